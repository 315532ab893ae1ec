// The module configuration dialog: the calculation type of one pilot
// module, the transform of a Coordinate module and the initialisation of
// its pilot variable, edited on a copy of its configuration table that OK
// hands to the setting's write-back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calvane/framework/color_static.h"
#include "calvane/platform/windows.h"
#include "pil_ids.h"
#include "pil_tables.h"

namespace pil {

class CPilInstance;

// The copy as the dialog edits it: layout marks set, the word masked by
// the allowed configurations and normalised for its type.
std::vector<uint16_t> NormaliseEditTable(std::vector<uint16_t> table, uint16_t mask);

class COxaCalAffDialog : public calvane::platform::CDialog {
public:
    COxaCalAffDialog(calvane::platform::CWnd* parent, CPilInstance* setting, std::wstring title, int module);

    CPilInstance* m_pInstance;
    std::wstring m_strTitle;
    int m_nModule;
    int m_nSel = -1;
    std::vector<uint16_t> m_maskTable;
    std::vector<uint16_t> m_editTable;
    std::vector<uint16_t> m_entryTypes;
    calvane::CColorStatic m_valueStatic;

    calvane::platform::BOOL OnInitDialog() override;
    void OnOK() override;
    calvane::platform::BOOL OnCommand(int id, int notifyCode) override;
    calvane::platform::BOOL OnNotify(int id, int code, calvane::platform::NMHDR* header,
                                     calvane::platform::LRESULT* result) override;
    calvane::platform::BOOL OnHelpInfo(const calvane::platform::HELPINFO& info) override;
    void PostNcDestroy() override;

    void FillConfigCombo();
    void UpdateControls();
    void OnConfigSelEndOk();
    void OnInitValueDeltaPos(int delta);
    void OnInitValueSliderDraw();
    void WarnIfTypeOverLimit();
    void WarnIfTypeFull();

private:
    PilotType SelectedType() const;
    uint16_t SelectedValue() const;
    // The word the initialisation value edits (5 or 6), or 0 for none.
    size_t ValueWord() const;
    std::string ValueText();
    std::wstring PilotLabel();
    std::wstring InputLabel();
    void ShowValue();
    void Warn(uint16_t typeBit, uint32_t count);
};

}  // namespace pil
