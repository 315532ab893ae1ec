// The texts that a plug-in's French library keeps exactly as the plug-in
// words them, on purpose: names (of products, makers, controls, keys),
// units, numbers, variable names, and words that French writes the same.
// Any other text with letters that is the same in both libraries has been
// left untranslated, and a French run that shows it fails (french_run.h).
// The list of each plug-in stands here, and only here.
#pragma once

#include <map>
#include <set>
#include <string>

namespace benchtest {

// Texts (whole, UTF-8) meant to stay as in English, by plug-in.
inline const std::map<std::string, std::set<std::string>>& SameInFrenchLists() {
    static const std::map<std::string, std::set<std::string>> lists = {
        // The captions "Machine" and "MACHINE" stand for the machine's name.
        {"EtaPnl", {"Machine", "Type", "Variable"}},
        // The English library words its Cancel button "Annuler".
        {"PlgCal", {"Machine", "Annuler"}},
        {"PlgCmd", {"Machine", "Programmable"}},
        {"PlgEmg", {"Phases"}},
        {"PlgPid", {" ERRSYST"}},
        {"PlgPil", {"MACHINE", "Initialisation"}},
        {"PlgSen", {"Annuler"}},
        {"PnlDisp", {"Synchronisation"}},
        {"VrxEmg", {"Phases", "TCDM"}},
    };
    return lists;
}

// The texts of every plug-in's list: the dialogs' "OK" button.
inline const std::set<std::string>& SameInFrenchEverywhere() {
    static const std::set<std::string> texts = {"OK"};
    return texts;
}

// The texts meant to stay as in English in one plug-in's French library.
inline std::set<std::string> SameInFrench(const std::string& stem) {
    std::set<std::string> texts = SameInFrenchEverywhere();
    const auto& lists = SameInFrenchLists();
    if (const auto it = lists.find(stem); it != lists.end()) texts.insert(it->second.begin(), it->second.end());
    return texts;
}

}  // namespace benchtest
