#include "cmd_peak_dialog.h"

#include <algorithm>
#include <iterator>

#include "calvane/framework/context_help.h"
#include "calvane/framework/strings.h"

namespace plgcmd {

namespace cp = calvane::platform;

namespace {

constexpr uint32_t kDurationTick = 1000;

constexpr calvane::HelpRange kHelp[] = {
    {IDC_DURATION_GROUP, IDC_DURATION_GROUP, IDS_HELP_PEAK_DURATION},
    {IDC_DURATION_VALUE, IDC_DURATION_SPIN, IDS_HELP_PEAK_DURATION},
    {IDC_PEAK_GROUP, IDC_PEAK_SPIN, IDS_HELP_PEAK_LEVEL},
    {IDC_HOLD_GROUP, IDC_HOLD_SPIN, IDS_HELP_HOLD_LEVEL},
};

// value as "%u", or the text for 0.
std::wstring ValueText(uint32_t shown, bool none, uint32_t noneText) {
    return none ? calvane::LoadResString(noneText) : std::to_wstring(shown);
}

}  // namespace

uint32_t PeakHoldHelpText(int controlId) { return calvane::FindHelpText(kHelp, controlId); }

COxaPeakHoldDialog::COxaPeakHoldDialog(PeakHoldValues* values, cp::CWnd* parent, std::wstring title)
    : CDialog(kTemplate, parent), m_pValues(values), m_strTitle(std::move(title)) {
    const PeakHoldValues& v = *values;
    m_nMaxDuration = v[kPeakMaxDuration];
    m_nDuration = v[kPeakDuration];
    m_nStep = v[kPeakStep];
    // A step of 0 never opens the dialog (its OnInitDialog cancels): no
    // division by it.
    if (m_nStep != 0) {
        m_nMaxCurrentSteps = (v[kPeakMaxCurrent] + m_nStep - 1) / m_nStep;
        m_nPeakSteps = v[kPeakCurrent] / m_nStep;
        m_nHoldSteps = v[kHoldCurrent] / m_nStep;
    }
}

cp::BOOL COxaPeakHoldDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    if (m_nStep == 0) {
        EndDialog(cp::IDCANCEL);
        return cp::TRUE;
    }
    const auto setUp = [this](int id, uint32_t maximum, uint32_t pos, uint32_t tick) {
        auto* slider = dynamic_cast<cp::CSliderCtrl*>(GetDlgItem(id));
        if (slider == nullptr) return;
        slider->SetRange(0, static_cast<int>(maximum));
        slider->SetPos(static_cast<int>(pos));
        slider->SetTicFreq(static_cast<int>(tick));
    };
    setUp(IDC_DURATION_SLIDER, m_nMaxDuration, m_nDuration, kDurationTick);
    // The current trackbars count steps: a tick on each.
    setUp(IDC_PEAK_SLIDER, m_nMaxCurrentSteps, m_nPeakSteps, 1);
    setUp(IDC_HOLD_SLIDER, m_nMaxCurrentSteps, m_nHoldSteps, 1);
    ShowValues();
    return cp::TRUE;
}

void COxaPeakHoldDialog::ShowValues() {
    SetDlgItemText(IDC_DURATION_VALUE, ValueText(m_nDuration, m_nDuration == 0, IDS_NO_PEAK));
    SetDlgItemText(IDC_PEAK_VALUE, ValueText(m_nPeakSteps * m_nStep, m_nPeakSteps == 0, IDS_NO_PEAK_REGULATION));
    SetDlgItemText(IDC_HOLD_VALUE, ValueText(m_nHoldSteps * m_nStep, m_nHoldSteps == 0, IDS_NO_HOLD_REGULATION));
}

bool COxaPeakHoldDialog::RowOf(int controlId, Row& row) {
    switch (controlId) {
        case IDC_DURATION_SLIDER:
        case IDC_DURATION_SPIN: row = {&m_nDuration, m_nMaxDuration, IDC_DURATION_SLIDER, IDC_DURATION_SPIN}; return true;
        case IDC_PEAK_SLIDER:
        case IDC_PEAK_SPIN: row = {&m_nPeakSteps, m_nMaxCurrentSteps, IDC_PEAK_SLIDER, IDC_PEAK_SPIN}; return true;
        case IDC_HOLD_SLIDER:
        case IDC_HOLD_SPIN: row = {&m_nHoldSteps, m_nMaxCurrentSteps, IDC_HOLD_SLIDER, IDC_HOLD_SPIN}; return true;
        default: return false;
    }
}

cp::BOOL COxaPeakHoldDialog::OnNotify(int id, int code, cp::NMHDR* header, cp::LRESULT* result) {
    Row row{};
    if (!RowOf(id, row)) return CDialog::OnNotify(id, code, header, result);
    if (code == cp::NM_CUSTOMDRAW && id == row.slider) {
        // The trackbar is drawn: its position is the value.
        if (auto* slider = dynamic_cast<cp::CSliderCtrl*>(GetDlgItem(id))) {
            const int pos = slider->GetPos();
            const auto now = static_cast<uint32_t>(std::max(pos, 0));
            if (now != *row.value) {
                *row.value = now;
                ShowValues();
            }
        }
        if (result != nullptr) *result = 0;
        return cp::TRUE;
    }
    if (code == cp::UDN_DELTAPOS && id == row.spin && header != nullptr) {
        const int delta = reinterpret_cast<cp::NMUPDOWN*>(header)->iDelta;
        bool changed = false;
        if (delta < 0 && *row.value < row.maximum) ++*row.value, changed = true;
        else if (delta > 0 && *row.value > 0) --*row.value, changed = true;
        if (changed) {
            ShowValues();
            if (auto* slider = dynamic_cast<cp::CSliderCtrl*>(GetDlgItem(row.slider)))
                slider->SetPos(static_cast<int>(*row.value));
        }
        if (result != nullptr) *result = 0;
        return cp::TRUE;
    }
    return CDialog::OnNotify(id, code, header, result);
}

void COxaPeakHoldDialog::OnOK() {
    CDialog::OnOK();
    PeakHoldValues& v = *m_pValues;
    const uint32_t largest = v[kPeakMaxCurrent];
    v[kPeakDuration] = static_cast<uint16_t>(std::min(m_nDuration, m_nMaxDuration));
    // A last step may pass the largest current: the value is cut to it.
    v[kPeakCurrent] = static_cast<uint16_t>(std::min(m_nPeakSteps * m_nStep, largest));
    v[kHoldCurrent] = static_cast<uint16_t>(std::min(m_nHoldSteps * m_nStep, largest));
}

cp::BOOL COxaPeakHoldDialog::OnHelpInfo(const cp::HELPINFO& info) {
    return calvane::ShowContextHelp(PeakHoldHelpText(info.iCtrlId), info);
}

}  // namespace plgcmd
