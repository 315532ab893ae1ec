// The activation dialog of the supplementary modifications: per group, the
// variable that activates it (or none) and the two activation limits, kept
// inside that variable's value range.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calvane/framework/color_static.h"
#include "calvane/platform/windows.h"
#include "mds_ids.h"

namespace plgmds {

class CMdsInstance;

// The help text of a control of the dialog; 0 for a control without one.
uint32_t ActivationHelpText(int controlId);

// The table the dialog edits: the default table when the check found the
// size wrong; for a faulty table the named groups' limits are pulled into
// their variable's range and unnamed groups are disabled; disabled groups
// get zero limits.
std::vector<uint16_t> PrepareActivationTable(CMdsInstance& setting, std::vector<uint16_t> table);

class COxaCalMdsDialog : public calvane::platform::CDialog {
public:
    static constexpr int kTemplate = IDD_MODIFICATIONS;

    COxaCalMdsDialog(calvane::platform::CWnd* parent, CMdsInstance* setting, std::wstring title,
                     const std::vector<uint16_t>& table);
    ~COxaCalMdsDialog() override;

    CMdsInstance* m_pInstance;
    std::wstring m_strTitle;
    int m_nGroup = 0;
    int m_nSelection = 0;
    int m_nRangeMin = 0, m_nRangeMax = 0;
    int m_bReady = 0;
    std::vector<uint16_t> m_table;
    std::vector<std::string> m_variables;
    calvane::CColorStatic m_minText, m_maxText;

    void PostNcDestroy() override;
    calvane::platform::BOOL OnInitDialog() override;
    void OnOK() override;
    calvane::platform::BOOL OnCommand(int id, int notifyCode) override;
    calvane::platform::BOOL OnNotify(int id, int code, calvane::platform::NMHDR* header,
                                     calvane::platform::LRESULT* result) override;
    calvane::platform::BOOL OnHelpInfo(const calvane::platform::HELPINFO& info) override;

    void FillTabs();
    void ShowGroup();
    void FillVariableCombo();
    void ShowMinText();
    void ShowMaxText();
    void OnSliderDraw(bool maximum);
    void OnSpin(bool maximum, int delta);
    void OnSameVariableClicked();
    void OnVariableSelected();
    void OnVariableCloseUp();
    bool OnTabChanging();  // true: the change is refused
    void OnTabChange();

private:
    int32_t GroupId(size_t g) const;
    uint16_t& Minimum(size_t g) { return m_table[kLimits + 2 * g]; }
    uint16_t& Maximum(size_t g) { return m_table[kLimits + 2 * g + 1]; }
    void SetGroupVariable(size_t g, int32_t id);
    void ClampGroup(size_t g);
    void ShowValueText(bool maximum);
    void DetachTexts();
    static constexpr size_t kLimits = 11;
};

}  // namespace plgmds
