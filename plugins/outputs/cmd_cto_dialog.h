// The rev-counter dialog: makes an output the rev-counter command and sets
// its number of pulses per 720 degree engine cycle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calvane/platform/windows.h"
#include "cmd_ids.h"
#include "cmd_tables.h"

namespace plgcmd {

class CCmdInstance;

// The rev-counter command type.
inline constexpr uint16_t kCodeRevCounter = 0x3001;

class COxaCalCtoDialog : public calvane::platform::CDialog {
public:
    static constexpr int kTemplate = IDD_REV_COUNTER;

    COxaCalCtoDialog(calvane::platform::CWnd* parent, CCmdInstance* setting, std::wstring title, int32_t output,
                     int32_t outputCount);

    CCmdInstance* m_pSetting;
    std::wstring m_strTitle;
    int32_t m_nOutput;
    int32_t m_nOutputCount;
    int32_t m_nParamMin = 0;
    int32_t m_nParamMax = 0;
    Description m_description{};
    std::vector<uint16_t> m_table;  // the edited copy
    std::wstring m_strPulses;

    void DoDataExchange(calvane::platform::CDataExchange* dx) override;
    calvane::platform::BOOL OnInitDialog() override;
    void OnOK() override;
};

// The pulse count of the combo's text: decimal, or hexadecimal after "0x";
// false for anything else.
bool ParsePulses(const std::wstring& text, uint16_t& value);

}  // namespace plgcmd
