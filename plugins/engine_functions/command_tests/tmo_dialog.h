// The test dialog: asks the ECU to work in test mode, waits for its
// reconfiguration, fires and stops the injection channels, and puts the ECU
// back in normal mode when the tests end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calvane/platform/windows.h"
#include "tmo_setting.h"

namespace plgtmo {

class COxaCalTmoDialog : public calvane::platform::CDialog, public CTmoTestsWindow {
public:
    static constexpr int kTemplate = IDD_TESTS;

    COxaCalTmoDialog(calvane::platform::CWnd* parent, CTmoInstance* setting, std::wstring title,
                     const std::vector<uint16_t>& table);

    CTmoInstance* m_pSetting;
    std::wstring m_strTitle;
    int32_t m_nTestValue = TEST_PERIOD;
    int32_t m_nCommand = 0;
    int32_t m_nCommandValue = 0;
    bool m_bRunning = false;
    bool m_bDisconnectSeen = false;
    bool m_bReconfigured = false;
    uint32_t m_nRunTextId = 0;
    uint32_t m_nStopTextId = 0;
    std::vector<uint16_t> m_table;
    calvane::platform::CStatic m_picture;

    calvane::platform::BOOL OnInitDialog() override;
    void OnOK() override;
    // Escape and the close box do not end the tests.
    void OnCancel() override {}
    calvane::platform::BOOL OnCommand(int id, int notifyCode) override;

    void OnReconfigured() override;
    void OnDisconnect() override;
    void OnChannel(int k);
    void OnRunStop();

private:
    void SetCommand(uint16_t command, uint16_t value, uint16_t period);
    void EnableChannels(int count);
};

}  // namespace plgtmo
