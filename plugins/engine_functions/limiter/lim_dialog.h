// The limiter dialog: the launch permission and the seven limiter values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calvane/platform/windows.h"
#include "lim_ids.h"

namespace plglim {

class CLimInstance;

class COxaCalLimDialog : public calvane::platform::CDialog {
public:
    static constexpr int kTemplate = IDD_LIMITER;

    COxaCalLimDialog(calvane::platform::CWnd* parent, CLimInstance* setting, std::wstring title,
                     const std::vector<uint16_t>& table);

    CLimInstance* m_pSetting;
    std::wstring m_strTitle;
    std::vector<uint16_t> m_table;  // the edited copy
    int m_nLaunchEnabled = 0;
    int m_nRaceRpmLimit = 0;
    int m_nLaunchRpmLimit = 0;
    int m_nLaunchMinTimeMs = 0;
    int m_nLaunchEndRpmDecay = 0;
    int m_nLaunchReinitRpm = 0;
    int m_nLaunchReinitWaitMs = 0;
    int m_nActionBand = 0;

    void DoDataExchange(calvane::platform::CDataExchange* dx) override;
    calvane::platform::BOOL OnInitDialog() override;
    void OnOK() override;
    calvane::platform::BOOL OnCommand(int id, int notifyCode) override;
    calvane::platform::BOOL OnHelpInfo(const calvane::platform::HELPINFO& info) override;

    void OnLaunchEnableClicked();
    void UpdateLaunchControls();
};

// The help text of a control of the dialog; 0 for a control without one.
uint32_t LimiterHelpText(int controlId);

}  // namespace plglim
