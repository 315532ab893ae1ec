// The output settings dialog: one output's command type, chosen in one of
// four category lists, its numeric parameter, inversion, push-pull and peak
// and hold with its tuning. It keeps a twin pair consistent and hands the
// edited table, with the partner's when there is one, to the setting at OK.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calvane/platform/windows.h"
#include "cmd_ids.h"
#include "cmd_types.h"

namespace plgcmd {

class CCmdInstance;
class COxaPeakHoldDialog;

class COxaCalAffDialog : public calvane::platform::CDialog {
public:
    static constexpr int kTemplate = IDD_OUTPUT;
    // The four category lists: on-off, PWM, angular, engine-synchronous.
    static constexpr size_t kCombos = 4;

    COxaCalAffDialog(calvane::platform::CWnd* parent, CCmdInstance* setting, std::wstring title, int32_t output,
                     int32_t outputCount);

    CCmdInstance* m_pSetting;
    std::wstring m_strTitle;
    int32_t m_nOutput;
    int32_t m_nOutputCount;
    int32_t m_nParamMin = 0;
    int32_t m_nParamMax = 0;
    int32_t m_nParamValue = 0;
    int32_t m_bParamShown = 0;
    std::vector<CommandTypeCode> m_allowedTypes;
    std::vector<uint16_t> m_description;
    std::vector<uint16_t> m_table;  // the edited copy
    std::vector<CommandTypeCode> m_partnerAllowedTypes;
    std::vector<uint16_t> m_partnerDescription;
    std::vector<uint16_t> m_partnerTable;  // the partner's table when it passed its check
    std::array<int32_t, kCombos> m_nSelection{-1, -1, -1, -1};
    int32_t m_bNegativePart = 0;
    int32_t m_bTwinTypesOffered = 1;
    int32_t m_bPartnerMayBeTwin = 0;
    std::array<std::vector<CommandTypeCode>, kCombos> m_comboTypes;

    void DoDataExchange(calvane::platform::CDataExchange* dx) override;
    calvane::platform::BOOL OnInitDialog() override;
    void OnOK() override;
    calvane::platform::BOOL OnCommand(int id, int notifyCode) override;
    calvane::platform::BOOL OnHelpInfo(const calvane::platform::HELPINFO& info) override;

    // The help text of a control for the current table; 0 for none.
    uint32_t HelpTextOf(int controlId) const;

private:
    int32_t Partner() const;       // D10, or -1 when it names no output
    bool PartnerPresent() const;   // the partner's 20 words are held
    uint16_t PartnerModes() const;  // PD1
    uint16_t PartnerMode() const;   // Pw7
    CommandTypeCode PartnerType() const;
    int Attribute(uint32_t code, int attribute) const;
    void LimitParameter();

    void FillCombos();
    void FillNegativeCombos();
    void UpdateParameterControls();
    void UpdateModeControls();
    void OnTypeSelected(size_t combo);
    void OnTypeCloseUp(size_t combo);
    void OnModeClicked(int id, uint16_t bit);
    void OnPeakHoldTuning();

};

}  // namespace plgcmd
