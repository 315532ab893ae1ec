#include "rgn_setting.h"

#include "calvane/framework/sensor_config.h"
#include "calvane/framework/setting_command_host.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/text.h"
#include "rgn_ids.h"

namespace plgrgn {

namespace cp = calvane::platform;
namespace fw = calvane::framework;

namespace {

using CommandHost = fw::SettingCommandHost<>;

constexpr size_t kRecordWords = fw::SENSOR_RECORD_WORDS;
constexpr size_t kRecordType = 6;

// Measurement kinds that the command table counts as configured.
bool CountsAsPresent(uint16_t type) { return (type >= 256 && type <= 2559) || (type >= 0xFFFC && type <= 0xFFFE); }

}  // namespace

fw::CommandKeywordSet RgnCommandKeywords() {
    fw::CommandKeywordSet set;
    set.AddValue("CN0", 0)
        .AddValue("CN1", 1)
        .AddValue("CN2", 2)
        .AddName("FNC", fw::RULE_LIST_FNC, fw::AcceptWhenRecordNonZero(calvane::HOST_QUERY_RECORD_B))
        .AddName("SUP", fw::RULE_LIST_SUP, fw::AcceptWhenRecordNonZero(calvane::HOST_QUERY_RECORD))
        .AddName("DAT", fw::RULE_LIST_DAT, fw::AcceptWhenVariableAttrB(true));
    set.new_rule_value = 0;
    return set;
}

bool ParseRgnCommandTable(const calvane::Reply& text, fw::CommandTextHost& host, std::vector<RgnCommandRule>& rules) {
    return fw::ParseCommandTable(text, host, RgnCommandKeywords(), rules);
}

std::set<uint32_t> PresentSensors(const std::vector<uint16_t>& table) {
    std::set<uint32_t> present;
    if (table.size() <= 1 || (table.size() - 1) % kRecordWords != 0) return present;
    for (size_t at = 1; at + kRecordWords <= table.size(); at += kRecordWords) {
        if (!CountsAsPresent(table[at + kRecordType])) continue;
        present.insert(static_cast<uint32_t>(table[at]) | (static_cast<uint32_t>(table[at + 1]) << 16));
    }
    return present;
}

int32_t RuleValue(const RgnCommandRule& rule, int32_t permission, const std::set<uint32_t>& present) {
    if (permission == 0) return 0;
    const auto condition = [&rule](size_t i) { return i < rule.values.size() ? rule.values[i] : 0; };
    const int32_t cn1 = condition(1);
    const int32_t cn2 = condition(2);
    if (cn1 == 0 && cn2 == 0) return permission;
    for (const int32_t id : {cn1, cn2})
        if (id != 0 && present.count(static_cast<uint32_t>(id)) != 0) return 1;
    return 0;
}

// ---- the setting ---------------------------------------------------------------

CRgnInstance::CRgnInstance(int32_t index, calvane::CPluginApp* app) : CSettingInstance(index, app) {
    m_options.report = calvane::ReportOptions::Simple(IDD_REPORT, IDC_REPORT_LIST, kTextReportTitle);
    m_options.texts.notReceivedText = kTextNotReceived;
    m_options.texts.dialogTitleText = kTextDialogTitle;
    // Only a permission not received refuses the edit, its box headed by the
    // permission's label (nothing when it cannot be read).
    m_options.gate.refuse = calvane::SettingOptions::EditGate::NotReceived;
    m_options.gate.labelLine = true;
    // ERR of the permission variable; its box carries the variable's label.
    m_options.edit.errorLabelLine = true;
}

uint32_t CRgnInstance::StatusClass(const std::string& name) {
    if (!VariableExists(name)) return 0;
    int32_t word = static_cast<int32_t>(calvane::STATUS_UNREADABLE);
    if (!ReadVariableFlags(name, word)) word = static_cast<int32_t>(calvane::STATUS_UNREADABLE);
    return static_cast<uint32_t>(word) & calvane::STATUS_CLASS_MASK;
}

bool CRgnInstance::ReadCommandConfig(const std::string& name) {
    std::vector<uint32_t> descriptor;
    if (!ReadVariableInts(name, descriptor)) return false;
    if (descriptor.size() != kDescriptorWords || descriptor[kDescriptorSize] != kDescriptorBytes) return false;

    m_rules.clear();
    if (!GetVariableName(static_cast<int32_t>(descriptor[kSensorTableId]), m_strSensorTable) || !BuildStatusSet())
        return false;

    std::string command;
    if (GetVariableName(static_cast<int32_t>(descriptor[kCommandTableId]), command)) {
        calvane::Reply text;
        CommandHost host(*this);
        if (!ReadVariableArrayRaw(command, text, /*acceptNoBuffer=*/true) || !ParseRgnCommandTable(text, host, m_rules)) {
            m_rules.clear();
            return false;
        }
    }

    if (!GetVariableName(static_cast<int32_t>(descriptor[kPermissionId]), m_strPermission) || !ReadPermission()) {
        m_rules.clear();
        return false;
    }
    m_strTable = m_strPermission;
    m_nCheck = calvane::CHECK_NOT_RECEIVED;
    return true;
}

bool CRgnInstance::BuildStatusSet() {
    m_presentSensors.clear();
    if (!ReadVariableShorts(m_strSensorTable, m_sensorTable)) return false;
    if (StatusClass(m_strSensorTable) == calvane::STATUS_RECEIVED) m_presentSensors = PresentSensors(m_sensorTable);
    return true;
}

bool CRgnInstance::ReadPermission() {
    int32_t value = 0;
    if (!ReadVariableArrayHead(m_strPermission, value)) return false;
    m_permission = value;
    return true;
}

bool CRgnInstance::CheckConfig() {
    std::wstring report;
    bool result = true;
    const uint32_t status = StatusClass(m_strPermission);
    if (status != calvane::STATUS_PRESENT_C && status != calvane::STATUS_RECEIVED &&
        status != calvane::STATUS_RECEIVED_B) {
        // Not examined: no message; the state stays, and a failed state is
        // marked when the status read again allows it.
        result = false;
        if (m_nCheck == calvane::CHECK_FORMAT_WRONG || m_nCheck == calvane::CHECK_FAULTY)
            WriteErrorMark(m_strPermission, m_nCheck);
    } else if (m_permission != 0 && m_permission != 1) {
        report += L"\n" + calvane::LoadResString(kTextPermissionUnknown);
        m_nCheck = calvane::CHECK_FORMAT_WRONG;
        result = false;
        WriteErrorMark(m_strPermission, m_nCheck);
    } else {
        m_nCheck = calvane::CHECK_GOOD;
        WriteErrorMark(m_strPermission, m_nCheck);
    }
    ApplyCommandTable();
    if (!report.empty() && report.front() == L'\n') report.erase(0, 1);
    SetReportText(report);
    return result;
}

void CRgnInstance::ApplyCommandTable() {
    for (const RgnCommandRule& rule : m_rules) {
        const int32_t v = RuleValue(rule, m_permission, m_presentSensors);
        // A refused write shows its box; the other names are still written.
        for (const auto& name : rule.fnc()) WriteVariableInt(name, calvane::HOST_SET_ENTRY_ATTR_B, v);
        for (const auto& name : rule.sup()) WriteVariableInt(name, calvane::HOST_SET_ENTRY_ATTR, v);
        for (const auto& name : rule.dat()) WriteVariableInt(name, calvane::HOST_SET_VAR_STATE, v);
    }
}

// ---- edit --------------------------------------------------------------------------

std::unique_ptr<cp::CDialog> CRgnInstance::CreateEditor(cp::CWnd* parent, int32_t /*item*/,
                                                        const std::wstring& /*title*/) {
    std::wstring title = calvane::LoadResString(kTextDialogTitle);
    calvane::Reply label;
    if (Call(calvane::HOST_READ_VAR_LABEL, m_strPermission, calvane::Sent::None(), calvane::Shape::Text, &label,
             /*silent=*/true) == 0 &&
        !label.Text().empty())
        title = cp::WidenAnsi(label.Text());
    title += L" - " + m_strMachine;
    return std::make_unique<COxaCalRgnDialog>(parent, this, title, m_permission);
}

void CRgnInstance::WritePermissionIfChanged(int32_t value) {
    // m_permission stays as read: Calvane's VAL re-reads it.
    WriteBackIfChanged(value != m_permission, [&] {
        return WriteVariableInt(m_strPermission, calvane::HOST_WRITE_VAR_DATA, value);
    });
}

// ---- notices -----------------------------------------------------------------------

void CRgnInstance::OnPermissionChanged(const std::string& name) {
    if ((m_nFlags & calvane::SF_RUNNING) == 0 || name != m_strPermission) return;
    int32_t valid = 0;
    if (!ReadVariableValid(name, valid) || valid == 0) return;
    if (!ReadPermission()) return;
    if (EditMarked()) {
        DeferCheck();
        return;
    }
    CheckConfig();
}

void CRgnInstance::OnSensorTableChanged(const std::string& name) {
    if ((m_nFlags & calvane::SF_RUNNING) == 0 || name != m_strSensorTable) return;
    int32_t valid = 0;
    if (!ReadVariableValid(name, valid) || valid == 0) return;
    if (BuildStatusSet()) ApplyCommandTable();
}

// ---- dialog ------------------------------------------------------------------------

COxaCalRgnDialog::COxaCalRgnDialog(cp::CWnd* parent, CRgnInstance* setting, std::wstring title, int32_t permission)
    : CDialog(kTemplate, parent), m_pSetting(setting), m_strTitle(std::move(title)), m_nPermission(permission) {}

cp::BOOL COxaCalRgnDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    SetDlgItemText(kNoteStatic, calvane::LoadResString(kTextNote));
    CheckDlgButton(kPermissionCheck, m_nPermission != 0 ? 1 : 0);
    return cp::TRUE;
}

void COxaCalRgnDialog::OnOK() {
    const int32_t value = IsDlgButtonChecked(kPermissionCheck) != 0 ? 1 : 0;
    CDialog::OnOK();
    m_pSetting->WritePermissionIfChanged(value);
}

}  // namespace plgrgn
