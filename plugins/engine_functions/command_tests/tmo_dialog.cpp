#include "tmo_dialog.h"

#include "calvane/framework/strings.h"
#include "calvane/platform/module.h"

namespace plgtmo {

namespace cp = calvane::platform;

COxaCalTmoDialog::COxaCalTmoDialog(cp::CWnd* parent, CTmoInstance* setting, std::wstring title,
                                   const std::vector<uint16_t>& table)
    : CDialog(kTemplate, parent), m_pSetting(setting), m_strTitle(std::move(title)),
      m_table(table.size() == kTestTableWords ? table : NormalModeTable()) {}

cp::BOOL COxaCalTmoDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    if (m_picture.SubclassDlgItem(IDC_PICTURE, this)) m_picture.SetImage(IDI_WARNING);
    SetDlgItemText(IDC_WARNING_TEXT, calvane::LoadResString(IDS_TESTS_WARNING));
    SetDlgItemText(IDC_HELP_TEXT, calvane::LoadResString(IDS_TESTS_HELP));
    for (int k = 0; k < kTestChannels; ++k) CheckDlgButton(IDC_CHANNEL_A + k, 0);
    if ((m_table[kCommand] & TEST_RUN) != 0) {
        // The ECU already works in test mode.
        OnReconfigured();
        m_bDisconnectSeen = true;
    }
    SetCommand(TEST_RUN, 0, 0);
    return cp::TRUE;
}

void COxaCalTmoDialog::SetCommand(uint16_t command, uint16_t value, uint16_t period) {
    m_table[kCommand] = command;
    m_table[kTestValue] = value;
    m_table[kTestPeriod] = period;
    m_pSetting->WriteTestCommand(m_table);
}

void COxaCalTmoDialog::EnableChannels(int count) {
    for (int k = 0; k < kTestChannels; ++k)
        if (cp::CWnd* radio = GetDlgItem(IDC_CHANNEL_A + k)) radio->EnableWindow(k < count ? cp::TRUE : cp::FALSE);
}

void COxaCalTmoDialog::OnReconfigured() {
    m_bReconfigured = true;
    if (cp::CWnd* waiting = GetDlgItem(IDC_WAITING)) waiting->ShowWindow(cp::SW_HIDE);
    if (cp::CWnd* button = GetDlgItem(IDC_RUN_STOP)) button->ShowWindow(cp::SW_SHOW);
    for (int k = 0; k < kTestChannels; ++k)
        if (cp::CWnd* radio = GetDlgItem(IDC_CHANNEL_A + k)) radio->ShowWindow(cp::SW_SHOW);
    EnableChannels(kTestChannels);
}

void COxaCalTmoDialog::OnDisconnect() {
    if (m_bDisconnectSeen) {
        m_table[kCommand] = m_table[kTestValue] = m_table[kTestPeriod] = 0;
        m_pSetting->WriteConfigIfChanged(m_table);
        EndDialog(cp::IDOK);
    }
    m_bDisconnectSeen = true;
}

void COxaCalTmoDialog::OnChannel(int k) {
    m_nCommand = TEST_CHANNEL_A + k;
    m_nCommandValue = m_nTestValue;
    m_nRunTextId = IDS_RUN_CHANNEL_A + static_cast<uint32_t>(k);
    m_nStopTextId = IDS_STOP_CHANNEL_A + static_cast<uint32_t>(k);
    SetDlgItemText(IDC_RUN_STOP, calvane::LoadResString(m_nRunTextId));
    if (cp::CWnd* button = GetDlgItem(IDC_RUN_STOP)) button->EnableWindow(cp::TRUE);
}

void COxaCalTmoDialog::OnRunStop() {
    if (m_nCommand == 0) return;  // the button is enabled only after a choice
    if (m_bRunning) {
        m_bRunning = false;
        SetDlgItemText(IDC_RUN_STOP, calvane::LoadResString(m_nRunTextId));
        EnableChannels(m_pSetting->m_nChannelCount);
        SetCommand(TEST_RUN, 0, 0);
        return;
    }
    m_bRunning = true;
    SetDlgItemText(IDC_RUN_STOP, calvane::LoadResString(m_nStopTextId));
    EnableChannels(0);
    SetCommand(static_cast<uint16_t>(TEST_RUN | m_nCommand), static_cast<uint16_t>(m_nCommandValue), TEST_PERIOD);
}

void COxaCalTmoDialog::OnOK() {
    if (!m_bReconfigured) {
        const std::wstring text =
            m_pSetting->m_strMachine + L"\n\n" + calvane::LoadResString(IDS_LEAVE_WAITING);
        if (cp::AfxMessageBox(text, cp::MB_YESNO | cp::MB_ICONEXCLAMATION) != cp::IDYES) return;
    }
    m_table[kCommand] = m_table[kTestValue] = m_table[kTestPeriod] = 0;
    m_pSetting->WriteConfigIfChanged(m_table);
    EndDialog(cp::IDOK);
}

cp::BOOL COxaCalTmoDialog::OnCommand(int id, int notifyCode) {
    if (notifyCode == cp::BN_CLICKED) {
        if (id >= IDC_CHANNEL_A && id < IDC_CHANNEL_A + kTestChannels) {
            OnChannel(id - IDC_CHANNEL_A);
            return cp::TRUE;
        }
        if (id == IDC_RUN_STOP) {
            OnRunStop();
            return cp::TRUE;
        }
    }
    return CDialog::OnCommand(id, notifyCode);
}

}  // namespace plgtmo
