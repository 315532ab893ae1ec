// The special-paste dialog: the parts of the copied module that the tuner
// pastes into the target module (the four text-line arrays, which he may
// edit first, the configuration and map, the initialisation, the two scale
// inputs). It works on its own copy of the clipboard.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calvane/framework/color_static.h"
#include "calvane/platform/windows.h"
#include "pil_app.h"
#include "pil_ids.h"

namespace pil {

class CPilInstance;

// The target's configuration table after the paste of configuration table
// `copied` (the copy boxes: configuration and map, initialisation); the
// scale inputs are the caller's.
std::vector<uint16_t> PasteConfiguration(std::vector<uint16_t> target, const std::vector<uint16_t>& copied,
                                         bool configuration, bool initialisation);

class COxaCalCosDialog : public calvane::platform::CDialog {
public:
    COxaCalCosDialog(calvane::platform::CWnd* parent, CPilInstance* setting, std::wstring title, int module);

    // One text combo: its array, the line shown, the edit not yet stored and
    // its copy box.
    struct TextCombo {
        int combo;
        int copyBox;
        std::vector<std::string>* lines;
        int shown = 0;
        bool edited = false;
        std::wstring editText;
    };

    CPilInstance* m_pInstance;
    std::wstring m_strTitle;
    int m_bReady = 0;
    int m_nModule;
    std::string m_strVerticalLabel, m_strHorizontalLabel;
    int32_t m_nVerticalId = -1, m_nHorizontalId = -1;
    std::vector<uint16_t> m_maskTable;
    std::vector<uint16_t> m_editTable;
    CPilotClipboard m_clip;
    std::array<TextCombo, 4> m_texts;
    std::array<calvane::CColorStatic, 4> m_values;  // 1043, 1065, 1045, 1047

    calvane::platform::BOOL OnInitDialog() override;
    void OnOK() override;
    calvane::platform::BOOL OnCommand(int id, int notifyCode) override;
    void PostNcDestroy() override;

    void ShowCopiedModule();
    void StoreEditedLine(TextCombo& text, bool tick = true);

private:
    TextCombo* FindText(int combo);
    void OnTextNotify(TextCombo& text, int code);
    void ReadInput(const std::string& name, int32_t& id, std::string& label);
};

}  // namespace pil
