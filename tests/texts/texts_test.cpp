// The texts of every plug-in library against its French library: nothing
// left as in English unless it is listed as meant to stay so; the
// framework's and the platform's own texts carried by every library in its
// language; the "calibration" wording of the session and major-error texts.
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include <string>
#include <vector>

#include "bench_test.h"
#include "french_run.h"
#include "french_same.h"

namespace {

using calbench::Bench;
using calbench::Calpack;
using calbench::Value;
using calbench::Variable;

const char* const kPlugins[] = {"PlgLim", "PnlDisp", "PlgGea", "PlgCmd", "VrxEmg", "PlgEmg", "PlgPid",
                                "PlgRgn", "PlgCni",  "PlgDbf", "PlgCou", "PlgCmp", "PlgFfl", "PlgMds",
                                "PlgTmo", "PlgTur",  "EtaPnl", "PlgSen", "PlgPil", "PlgCal"};

// The text of a string id in a library's resource table, or "<none>".
std::string StringOf(const std::string& stem, uint32_t id) {
    const benchtest::french_detail::Library lib(benchtest::PluginPath(stem));
    const auto* m = lib.module();
    if (!m) return "<no resources>";
    const wchar_t* text = benchtest::french_detail::FindString(*m, id);
    return text ? benchtest::french_detail::Utf8(text) : "<none>";
}

// ---- texts left as in English --------------------------------------------------------------

TEST(FrenchLibraries, EveryTextLeftAsInEnglishIsListed) {
    for (const char* stem : kPlugins) {
        std::vector<std::string> untranslated;
        for (const auto& t : benchtest::UntranslatedTexts(stem)) untranslated.push_back(t.where + " " + t.text);
        EXPECT_TRUE(untranslated.empty()) << stem << ": " << ::testing::PrintToString(untranslated);
        // The list holds only texts that are the same in both libraries.
        const auto& lists = benchtest::SameInFrenchLists();
        const auto it = lists.find(stem);
        if (it == lists.end()) continue;
        const auto same = benchtest::TextsSameInFrench(stem);
        for (const auto& listed : it->second) {
            bool found = false;
            for (const auto& t : same) found |= t.text == listed;
            EXPECT_TRUE(found) << stem << " lists \"" << listed << "\", which its French library words otherwise";
        }
    }
}

// ---- the framework's and the platform's own texts ------------------------------------------

TEST(FrameworkTexts, EveryLibraryCarriesThemInItsLanguage) {
    struct Text {
        uint32_t id;
        const char* english;
        const char* french;
    };
    const Text texts[] = {
        {17007, "Internal error of the plug-in", "Erreur interne du plug-in"},
        {17013, "Action aborted", "Action interrompue"},
        {61440, "Enter an integer.", "Entrez un nombre entier."},
        {61441, "Please enter an integer between %1 and %2.", "Entrez un nombre entier compris entre %1 et %2."},
        {61442, "Please enter a positive integer.", "Entrez un nombre entier positif."},
    };
    for (const char* stem : kPlugins) {
        for (const Text& t : texts) {
            EXPECT_EQ(StringOf(stem, t.id), t.english) << stem << " " << t.id;
            EXPECT_EQ(StringOf(std::string(stem) + "FRA", t.id), t.french) << stem << "FRA " << t.id;
        }
    }
}

// The box of an export that failed, in the run's language.
TEST(FrameworkTexts, ExportFaultBoxIsInTheRunsLanguage) {
    struct Case {
        int32_t language;
        std::wstring box;
    };
    const Case cases[] = {
        {1033, L"Bench M1\nInternal error of the plug-in\ntable reader failed\nAction aborted"},
        {1036, L"Bench M1\nErreur interne du plug-in\ntable reader failed\nAction interrompue"},
    };
    for (const Case& c : cases) {
        Calpack pack;
        pack.machine.name = "Bench M1";
        pack.machine.language = c.language;
        Variable v;
        v.name = "TAB_THROW";
        v.id = 101;
        v.value = Value::Words(Value::Table({0, 5, 7}).words);
        v.flags = 0x80000000u;
        pack.Add(v);
        Bench bench(pack);
        ASSERT_TRUE(bench.Load(benchtest::TestPluginPath("PlgTst")));
        ASSERT_TRUE(bench.Handshake().ok());
        ASSERT_TRUE(bench.Call("RUN", 8, "TAB_THROW"));
        EXPECT_EQ(benchtest::BoxTexts(bench), std::vector<std::wstring>{c.box}) << c.language;
        EXPECT_TRUE(bench.audit().empty()) << ::testing::PrintToString(bench.audit());
    }
}

// ---- the RPM limiter in English and in French ----------------------------------------------

constexpr uint32_t kIndex = 8;
const std::string kSet = "SET_LIMRAC";
const std::string kTable = "TAB_CNFLIMRAC";
const std::string kEdit = "LIMITER_EDIT";
constexpr int kDialog = 1006;
constexpr int kMaximumEdit = 1034;

Calpack LimiterPack(int32_t language, std::vector<uint32_t> set = {8, 21}) {
    Calpack pack;
    pack.machine.name = "Bench ECU";
    pack.machine.language = language;
    Variable s;
    s.name = kSet;
    s.id = 20;
    s.value = Value::Dwords(std::move(set));
    pack.Add(s);
    Variable t;
    t.name = kTable;
    t.id = 21;
    t.value = Value::Words({18, 1, 200, 7500, 4500, 500, 300, 1500, 1000});
    t.flags = 0x80000000u;
    pack.Add(t);
    return pack;
}

// The number-entry prompts of a word field that cannot be read or is out of
// range, in the run's language; the table word stays.
TEST(NumberEntry, PromptsAreInTheRunsLanguage) {
    struct Case {
        int32_t language;
        std::wstring typed;
        std::wstring box;
    };
    const Case cases[] = {
        {1033, L"abc", L"Please enter a positive integer."},
        {1033, L"70000", L"Please enter an integer between 0 and 65535."},
        {1036, L"abc", L"Entrez un nombre entier positif."},
        {1036, L"70000", L"Entrez un nombre entier compris entre 0 et 65535."},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Bench> bench;
        Bench& b = benchtest::StartBench(bench, benchtest::PluginPath("PlgLim"), LimiterPack(c.language), kIndex, kSet);
        b.QueueDialog(benchtest::Dialog(kDialog, {benchtest::Text(kMaximumEdit, c.typed), benchtest::Click(1),
                                                  benchtest::Click(2)}));
        b.Call("DEB", kIndex, kEdit);
        EXPECT_EQ(benchtest::BoxTexts(b), std::vector<std::wstring>{c.box}) << c.language;
        EXPECT_EQ(b.calpack().Find(kTable)->value.words[3], 7500) << c.language;
        if (c.language == 1036) benchtest::ExpectShownInFrench(b, "PlgLim");
        benchtest::ExpectNoAuditProblem(b);
    }
}

// A French run says "calibration" where the English does: the refusal of a
// second edit and the major error of a set variable of the wrong size.
TEST(CalibrationWording, FrenchLimiterRefusalsSayCalibration) {
    std::unique_ptr<Bench> bench;
    {
        Bench& b = benchtest::StartBench(bench, benchtest::PluginPath("PlgLim"), LimiterPack(1036), kIndex, kSet);
        b.Call("DEB", kIndex, kEdit);
        b.Call("DEB", kIndex, "SECOND");
        EXPECT_EQ(benchtest::BoxTexts(b).back(),
                  L"Bench ECU\nCette fonction ne peut pas être exécutée\nUne autre calibration est en cours sur cette "
                  L"machine");
        benchtest::ExpectShownInFrench(b, "PlgLim");
        b.Call("RST", kIndex, kEdit);
    }
    bench.reset();  // the library unloads before the next bench loads it
    Bench& f = benchtest::StartBench(bench, benchtest::PluginPath("PlgLim"), LimiterPack(1036, {12, 21, 0}), kIndex,
                                     kSet);
    EXPECT_EQ(benchtest::BoxTexts(f),
              std::vector<std::wstring>{L"Bench ECU\nERREUR MAJEURE DU CALPACK\nCe Calpack ne peut être ni utilisé ni "
                                        L"sauvegardé :\nContrôle d'homogénéité de la calibration du limiteur de "
                                        L"régime interrompu.\nContactez Torvel"});
    benchtest::ExpectShownInFrench(f, "PlgLim");
}

// The libraries whose English says "calibration" in 17010, 17011 and 17014
// say it in French too; "réglage" stays for "setting" (17016).
TEST(CalibrationWording, SessionAndMajorErrorTextsOfTheCalibrationLibraries) {
    struct Case {
        const char* stem;
        bool busyAndAborted;  // 17010 and 17011 in their "calibration" wording
        bool abortedOnly;     // only 17011 in it
        bool majorError;      // 17014 names the calibration
    };
    const Case cases[] = {
        {"PlgLim", true, false, true}, {"PlgMds", true, false, true}, {"PlgFfl", true, false, true},
        {"PlgDbf", true, false, true}, {"PlgTmo", true, false, true}, {"PlgGea", false, false, true},
        {"EtaPnl", false, true, false}, {"PlgCni", false, true, false},
    };
    for (const Case& c : cases) {
        const std::string fra = std::string(c.stem) + "FRA";
        if (c.busyAndAborted) {
            EXPECT_EQ(StringOf(fra, 17010),
                      "Cette fonction ne peut pas être exécutée\nUne autre calibration est en cours sur cette machine")
                << c.stem;
        }
        if (c.busyAndAborted || c.abortedOnly) {
            EXPECT_EQ(StringOf(fra, 17011), "Connexion machine coupée\nCalibration interrompue") << c.stem;
        }
        if (c.majorError) {
            const std::string major = StringOf(fra, 17014);
            EXPECT_NE(major.find("Contrôle d'homogénéité de la calibration "), std::string::npos) << c.stem << major;
            EXPECT_EQ(major.find("réglage"), std::string::npos) << c.stem << major;
        }
        EXPECT_NE(StringOf(fra, 17016).find("Le réglage ne peut pas encore être fait"), std::string::npos) << c.stem;
    }
}

}  // namespace
