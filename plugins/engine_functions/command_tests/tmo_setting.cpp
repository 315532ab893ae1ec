#include "tmo_setting.h"

#include "tmo_dialog.h"

#include "calvane/framework/strings.h"
#include "calvane/platform/windows.h"
#include "tmo_ids.h"

namespace plgtmo {

namespace {
constexpr size_t kRunVariableBytes = 8;
using calvane::kFirstLiveIndex;
constexpr const char* kChannelCountConstant = "NBTRK_ESS";
// The forced output of the tests: the ECU's test mode.
constexpr const char* kTestMode = "test mode";
}  // namespace

std::vector<uint16_t> NormalModeTable() { return {kTestTableBytes, 0, 0, 0}; }

std::vector<uint16_t> TestModeTable() { return {kTestTableBytes, TEST_RUN, 0, 0}; }

std::vector<uint16_t> FireChannelTable(int channel) {
    return {kTestTableBytes, static_cast<uint16_t>(TEST_RUN | (TEST_CHANNEL_A + channel)), TEST_PERIOD, TEST_PERIOD};
}

calvane::CheckOutcome CheckTestTableWords(const std::vector<uint16_t>& table) {
    if (table.size() != kTestTableWords || table[kLength] != kTestTableBytes)
        return {calvane::CHECK_FORMAT_WRONG, {kTextSizeWrong}};
    const uint16_t command = table[kCommand];
    if ((command & kUnknownCommandBits) != 0) return {calvane::CHECK_FAULTY, {kTextTypeUnknown}};
    // The channel of a command: one of the channels the tests fire, so that
    // a table holding a running test of any of them passes.
    if ((command & 0xFFu) >= static_cast<unsigned>(kTestChannels)) return {calvane::CHECK_FAULTY, {kTextChannelWrong}};
    return {};
}

CTmoInstance::CTmoInstance(int32_t index, calvane::CPluginApp* app) : CSettingInstance(index, app) {
    m_options.report = calvane::ReportOptions::Simple(IDD_REPORT, IDC_REPORT_LIST, kTextReportTitle);
    m_options.texts.dialogTitleText = kTextDialogTitle;
    m_options.prepare.build = calvane::SettingOptions::Prepare::UserLists;
    // The user list and the channel count are both read before either is
    // judged (Load).
    m_options.prepare.userLists = calvane::UL_SEL;
    m_options.prepare.requiredLists = 0;
    // The connection is tested before the check state: RunEditor.
    m_options.gate.refuse = calvane::SettingOptions::EditGate::None;
    m_options.check.absent = calvane::SettingOptions::CheckRoad::Absent::KeepState;
    m_options.check.order = calvane::SettingOptions::CheckRoad::Order::MarkReportFollow;
}

bool CTmoInstance::Load(const std::string& name) {
    m_nChannelCount = 0;
    int32_t channels = 0;
    if (GetHostConstant(kChannelCountConstant, channels)) m_nChannelCount = channels;
    if (m_lstSel == 0 || m_nChannelCount == 0) return false;

    // The RUN variable: its byte size, then the id of the command test table.
    std::vector<uint32_t> config;
    if (!ReadVariableInts(name, config)) return false;
    if (config.size() * 4 != kRunVariableBytes) return false;
    m_nTableId = static_cast<int32_t>(config[1]);
    std::string table;
    if (!GetVariableName(m_nTableId, table)) return false;
    std::vector<uint16_t> words;
    if (!ReadVariableShorts(table, words)) return false;
    m_strTable = table;
    m_config = std::move(words);
    m_nCheck = calvane::CHECK_NOT_RECEIVED;
    return true;
}

void CTmoInstance::Check() { CheckTestTable(); }

int CTmoInstance::CheckTestTable() {
    // No data from the machine yet: the report is hidden, the state and the
    // error mark stay as they were. Otherwise the error mark first, then the
    // report.
    if (!RunCheck([this] { return CheckTestTableWords(m_config); })) return 0;
    return m_nCheck == calvane::CHECK_GOOD ? 1 : 0;
}

CTmoTestsWindow* CTmoInstance::OpenTests() const {
    return OpenDialog() != nullptr ? dynamic_cast<CTmoTestsWindow*>(OpenDialog()) : nullptr;
}

void CTmoInstance::OnValueChanged(const std::string& name) {
    if ((m_nFlags & calvane::SF_RUNNING) == 0 || !IsTableName(name)) return;
    int32_t valid = 0;
    if (!ReadVariableValid(name, valid) || valid == 0) return;
    // A present table that cannot be read again is one of unknown format:
    // its check reports it (the old copy is not kept as if still good).
    if (!ReloadTable()) m_config.clear();
    if (!EditMarked()) {
        CheckTestTable();
        return;
    }
    DeferCheck();
    // The ECU has left test mode: the tests are over. A table back in normal
    // mode is owed nothing; what a test command left in it is replaced by
    // normal mode, which the commit sends. The echo of the plug-in's own
    // write of normal mode tells nothing of the machine: that write goes on
    // and the commit sends it.
    // The ECU has left test mode: the tests are over. Whether normal mode is
    // there is judged from what was last transmitted, not from the table
    // Calvane reports: while it is owed it is written, and the commit sends
    // it. The echo of the plug-in's own write tells nothing of the machine:
    // that write goes on and the commit sends it.
    if (OpenDialog() != nullptr && m_config.size() == kTestTableWords && (m_config[kCommand] & TEST_RUN) == 0) {
        if (!m_bOwnWrite && NormalModeOwed()) WriteConfigIfChanged(NormalModeTable());
        OpenDialog()->EndDialog(calvane::platform::IDOK);
    }
}

void CTmoInstance::OnConnect(const std::string& /*name*/) {
    if ((m_nFlags & calvane::SF_RUNNING) == 0 || m_nIndex < kFirstLiveIndex) return;
    if (CTmoTestsWindow* tests = OpenTests()) tests->OnReconfigured();
}

void CTmoInstance::OnDec() {
    if ((m_nFlags & calvane::SF_RUNNING) == 0 || m_nIndex < kFirstLiveIndex) return;
    CSettingInstance::OnDec();
    if (CTmoTestsWindow* tests = OpenTests()) tests->OnDisconnect();
}

void CTmoInstance::RunEditor() {
    if (!CheckMachineConnected()) {
        // The action is ended; nothing is being edited.
        ClearEditMark();
        return;
    }
    if (m_nCheck == calvane::CHECK_NOT_RECEIVED || m_nCheck == calvane::CHECK_FORMAT_WRONG) {
        ShowMachineError(m_nCheck == calvane::CHECK_NOT_RECEIVED ? m_options.texts.notReceivedText
                                                                 : m_options.texts.formatText);
        EndEditAction();
        return;
    }
    // New tests: what the machine holds is known again from their writes
    // (unless a release of an earlier test is still owed).
    if (!m_forced.IsForced(kTestMode)) {
        m_lastWritten.clear();
        m_lastSent.clear();
    }
    // Every way out of the dialog puts the ECU back in normal mode before
    // the action ends (the framework's release of the forced test mode).
    RunSettingDialog();
}

std::unique_ptr<calvane::platform::CDialog> CTmoInstance::CreateEditor(calvane::platform::CWnd* parent,
                                                                       int32_t /*item*/, const std::wstring& title) {
    return std::make_unique<COxaCalTmoDialog>(parent, this, title, m_config);
}

bool CTmoInstance::WriteTable(const std::vector<uint16_t>& table) {
    // A change notice that Calvane sends inside the write is the echo of it.
    const bool outer = m_bOwnWrite;
    m_bOwnWrite = true;
    const bool written = WriteVariableShorts(table, m_strTable);
    m_bOwnWrite = outer;
    return written;
}

bool CTmoInstance::SendIfLive() {
    if (m_nIndex < kFirstLiveIndex) return true;
    int32_t connection = -1;
    if (!ReadConnectionState(connection)) return false;
    if (connection == -1) return true;
    if (!TriggerVariable(m_strTable, -1)) return false;
    m_lastSent = m_lastWritten;
    return true;
}

bool CTmoInstance::NormalModeOwed() const { return m_forced.IsForced(kTestMode) && m_lastSent != NormalModeTable(); }

void CTmoInstance::WriteTestCommand(const std::vector<uint16_t>& table) {
    if ((m_nFlags & calvane::SF_SESSION_OPEN) == 0 || (m_nFlags & calvane::SF_CHANGED) != 0) return;
    if ((m_nFlags & calvane::SF_RUNNING) == 0) return;
    const bool normal = table == NormalModeTable();
    // A test command (also one the table already held when the tests began,
    // and one whose write is refused, which may have reached the machine's
    // table) owes normal mode to the machine.
    if (!normal) m_forced.Force(kTestMode, &EditAction(), [this] { return RestoreNormalMode(); });
    if (table == m_config) return;
    if (!WriteTable(table)) return;
    m_lastWritten = table;
    if (SendIfLive() && normal) m_forced.Settle(kTestMode);
}

bool CTmoInstance::WriteConfigIfChanged(const std::vector<uint16_t>& table) {
    if (!m_forced.IsForced(kTestMode)) return CSettingInstance::WriteConfigIfChanged(table);
    // Written now or by the last command: either way the commit sends it.
    const bool written = WriteBackIfChanged(true, [&] {
        if (table == m_lastWritten) return true;
        if (!WriteTable(table)) return false;
        m_lastWritten = table;
        return true;
    });
    // As for every write-back, the table written is the setting's copy.
    if (written) m_config = table;
    return written;
}

void CTmoInstance::OnTransmitted(const calvane::CEditAction& /*action*/, const std::string& name) {
    if (IsTableName(name)) m_lastSent = m_lastWritten;
}

bool CTmoInstance::RestoreNormalMode() {
    if (m_strTable.empty()) return true;
    const std::vector<uint16_t> normal = NormalModeTable();
    if (m_lastSent == normal) return true;
    if (m_lastWritten != normal) {
        if (!WriteTable(normal)) return false;
        m_lastWritten = normal;
    }
    return SendIfLive();
}

}  // namespace plgtmo
