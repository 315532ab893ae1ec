// The peak-and-hold dialog: the peak duration, the peak current and the hold
// current of a peak-and-hold output, the currents counted in steps of the
// output's current step. It changes only the caller's exchange list.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "calvane/platform/windows.h"
#include "cmd_ids.h"

namespace plgcmd {

// The caller's exchange list: the output's largest peak duration, largest
// current and current step, then the peak duration, peak current and hold
// current, which OK replaces.
enum PeakHoldWord : size_t {
    kPeakMaxDuration = 0,
    kPeakMaxCurrent = 1,
    kPeakStep = 2,
    kPeakDuration = 3,
    kPeakCurrent = 4,
    kHoldCurrent = 5,
};
using PeakHoldValues = std::array<uint16_t, 6>;

// The help text of a control of the dialog; 0 for none.
uint32_t PeakHoldHelpText(int controlId);

class COxaPeakHoldDialog : public calvane::platform::CDialog {
public:
    static constexpr int kTemplate = IDD_PEAK_HOLD;

    COxaPeakHoldDialog(PeakHoldValues* values, calvane::platform::CWnd* parent, std::wstring title);

    PeakHoldValues* m_pValues;
    std::wstring m_strTitle;
    uint32_t m_nMaxDuration = 0;
    uint32_t m_nDuration = 0;
    uint32_t m_nStep = 0;
    uint32_t m_nMaxCurrentSteps = 0;  // largest current / step, rounded up
    uint32_t m_nPeakSteps = 0;        // rounded down
    uint32_t m_nHoldSteps = 0;        // rounded down

    calvane::platform::BOOL OnInitDialog() override;
    void OnOK() override;
    calvane::platform::BOOL OnNotify(int id, int code, calvane::platform::NMHDR* header,
                                     calvane::platform::LRESULT* result) override;
    calvane::platform::BOOL OnHelpInfo(const calvane::platform::HELPINFO& info) override;

private:
    // The member, its largest value and the controls of one of the three rows.
    struct Row {
        uint32_t* value;
        uint32_t maximum;
        int slider, spin;
    };
    bool RowOf(int controlId, Row& row);
    void ShowValues();
};

}  // namespace plgcmd
