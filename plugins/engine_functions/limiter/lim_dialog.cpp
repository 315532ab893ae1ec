#include "lim_dialog.h"

#include "calvane/framework/context_help.h"
#include "calvane/framework/strings.h"
#include "calvane/framework/word_edit.h"
#include "lim_setting.h"
#include "lim_ids.h"

namespace plglim {

namespace cp = calvane::platform;

namespace {

constexpr int kLaunchCheck = IDC_LAUNCH_CHECK;
constexpr int kRaceEdit = IDC_RACE_EDIT;
constexpr int kLaunchEdit = IDC_LAUNCH_EDIT;
constexpr int kMinTimeEdit = IDC_MIN_TIME_EDIT;
constexpr int kDecayEdit = IDC_DECAY_EDIT;
constexpr int kReinitRpmEdit = IDC_REINIT_RPM_EDIT;
constexpr int kReinitWaitEdit = IDC_REINIT_WAIT_EDIT;
constexpr int kActionBandEdit = IDC_ACTION_BAND_EDIT;
constexpr int kNoteStatic = IDC_NOTE_STATIC;
constexpr uint32_t kNoteText = IDS_NOTE_TEXT;

constexpr calvane::HelpRange kHelp[] = {
    {IDC_PERMISSION_GROUP, IDC_PERMISSION_GROUP, IDS_HELP_PERMISSION},
    {IDC_LAUNCH_CHECK, IDC_LAUNCH_CHECK, IDS_HELP_PERMISSION},
    {IDC_RPM_GROUP, IDC_LAUNCH_LABEL, IDS_HELP_RPM},
    {IDC_LEAVE_GROUP, IDC_DECAY_EDIT, IDS_HELP_LEAVE},
    {IDC_ENTER_BACK_GROUP, IDC_REINIT_WAIT_EDIT, IDS_HELP_ENTER_BACK},
    {IDC_ACTION_BAND_EDIT, IDC_ACTION_BAND_LABEL, IDS_HELP_ACTION_BAND},
    {IDC_ACTION_BAND_GROUP, IDC_ACTION_BAND_GROUP, IDS_HELP_ACTION_BAND},
};

}  // namespace

uint32_t LimiterHelpText(int controlId) { return calvane::FindHelpText(kHelp, controlId); }

COxaCalLimDialog::COxaCalLimDialog(cp::CWnd* parent, CLimInstance* setting, std::wstring title,
                                   const std::vector<uint16_t>& table)
    : CDialog(kTemplate, parent), m_pSetting(setting), m_strTitle(std::move(title)), m_table(table) {
    // The dialog writes the nine words of the limiter table, whatever size
    // the copy had.
    m_table.resize(kLimiterWords, 0);
    m_table[kLength] = static_cast<uint16_t>(kLimiterWords * 2);
    m_table[kType] &= LAUNCH_LIMITER_ENABLED;
    m_nLaunchEnabled = m_table[kType] & LAUNCH_LIMITER_ENABLED;
    m_nRaceRpmLimit = m_table[kRaceRpmLimit];
    m_nLaunchRpmLimit = m_table[kLaunchRpmLimit];
    m_nLaunchMinTimeMs = m_table[kLaunchMinTimeMs];
    m_nLaunchEndRpmDecay = m_table[kLaunchEndRpmDecay];
    m_nLaunchReinitRpm = m_table[kLaunchReinitRpm];
    m_nLaunchReinitWaitMs = m_table[kLaunchReinitWaitMs];
    m_nActionBand = m_table[kActionBand];
}

void COxaCalLimDialog::DoDataExchange(cp::CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    calvane::DDX_Word(dx, kRaceEdit, m_nRaceRpmLimit);
    calvane::DDX_Word(dx, kLaunchEdit, m_nLaunchRpmLimit);
    calvane::DDX_Word(dx, kMinTimeEdit, m_nLaunchMinTimeMs);
    calvane::DDX_Word(dx, kDecayEdit, m_nLaunchEndRpmDecay);
    calvane::DDX_Word(dx, kReinitRpmEdit, m_nLaunchReinitRpm);
    calvane::DDX_Word(dx, kReinitWaitEdit, m_nLaunchReinitWaitMs);
    calvane::DDX_Word(dx, kActionBandEdit, m_nActionBand);
}

cp::BOOL COxaCalLimDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    SetDlgItemText(kNoteStatic, calvane::LoadResString(kNoteText));
    CheckDlgButton(kLaunchCheck, m_nLaunchEnabled != 0 ? 1 : 0);
    UpdateLaunchControls();
    if (cp::CWnd* box = GetDlgItem(kLaunchCheck)) box->SetFocus();
    return cp::FALSE;
}

cp::BOOL COxaCalLimDialog::OnCommand(int id, int notifyCode) {
    if (id == kLaunchCheck && notifyCode == cp::BN_CLICKED) {
        OnLaunchEnableClicked();
        return cp::TRUE;
    }
    return CDialog::OnCommand(id, notifyCode);
}

void COxaCalLimDialog::OnLaunchEnableClicked() {
    m_nLaunchEnabled = IsDlgButtonChecked(kLaunchCheck) != 0 ? 1 : 0;
    UpdateLaunchControls();
}

void COxaCalLimDialog::UpdateLaunchControls() {
    const bool enable = m_nLaunchEnabled != 0;
    for (int id : {kLaunchEdit, kMinTimeEdit, kDecayEdit, kReinitRpmEdit, kReinitWaitEdit})
        if (cp::CWnd* edit = GetDlgItem(id)) edit->EnableWindow(enable);
}

void COxaCalLimDialog::OnOK() {
    // A refused exchange keeps the dialog open and writes nothing.
    if (!UpdateData(cp::TRUE)) return;
    EndDialog(cp::IDOK);
    m_table[kType] = static_cast<uint16_t>(m_nLaunchEnabled != 0 ? 1 : 0);
    m_table[kRaceRpmLimit] = static_cast<uint16_t>(m_nRaceRpmLimit);
    m_table[kLaunchRpmLimit] = static_cast<uint16_t>(m_nLaunchRpmLimit);
    m_table[kLaunchMinTimeMs] = static_cast<uint16_t>(m_nLaunchMinTimeMs);
    m_table[kLaunchEndRpmDecay] = static_cast<uint16_t>(m_nLaunchEndRpmDecay);
    m_table[kLaunchReinitRpm] = static_cast<uint16_t>(m_nLaunchReinitRpm);
    m_table[kLaunchReinitWaitMs] = static_cast<uint16_t>(m_nLaunchReinitWaitMs);
    m_table[kActionBand] = static_cast<uint16_t>(m_nActionBand);
    m_pSetting->WriteConfigIfChanged(m_table);
}

cp::BOOL COxaCalLimDialog::OnHelpInfo(const cp::HELPINFO& info) {
    return calvane::ShowContextHelp(LimiterHelpText(info.iCtrlId), info);
}

}  // namespace plglim
