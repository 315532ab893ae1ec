#include "cmd_setting.h"

#include <algorithm>

#include "calvane/framework/map_table.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/text.h"
#include "calvane/protocol.h"

namespace plgcmd {

namespace {

// A map copied between the two sides of the "MAP_PHASE_MPC" pair must be
// longer than its 17-byte header part.
constexpr size_t kMinCopyBytes = 18;
// Variables whose id has a class above this are never sent on connection.
constexpr uint32_t kMaxSendIdClass = 3;

bool IdClassSendable(int64_t id) { return (static_cast<uint32_t>(id) >> 16) <= kMaxSendIdClass; }

}  // namespace

// ---- host link ----------------------------------------------------------------

bool CmdHostLink::ReadInts(const std::string& name, std::vector<uint32_t>& words) {
    return s_.ReadVariableInts(name, words);
}
bool CmdHostLink::ReadShorts(const std::string& name, std::vector<uint16_t>& words) {
    return s_.ReadVariableShorts(name, words);
}
bool CmdHostLink::ReadRaw(const std::string& name, calvane::Reply& raw) { return s_.ReadVariableArrayRaw(name, raw); }
bool CmdHostLink::GetVariableName(uint32_t id, std::string& name) {
    return s_.GetVariableName(static_cast<int32_t>(id), name);
}
bool CmdHostLink::ReadFlags(const std::string& name, uint32_t& flags) {
    int32_t word = 0;
    if (!s_.ReadVariableFlags(name, word)) return false;
    flags = static_cast<uint32_t>(word);
    return true;
}
bool CmdHostLink::ReadInt(int32_t code, const std::string& name, int32_t& value) {
    return s_.ReadInt(code, name, value);
}
bool CmdHostLink::WriteInt(const std::string& name, int32_t code, int32_t value) {
    return s_.WriteVariableInt(name, code, value);
}
bool CmdHostLink::WriteShorts(const std::string& name, const std::vector<uint16_t>& words) {
    return s_.WriteVariableShorts(words, name);
}
bool CmdHostLink::WriteText(const std::string& name, const std::string& text) {
    return s_.WriteVariableText(text, name);
}
std::string CmdHostLink::LoadText(uint32_t id) { return calvane::LoadResStringA(id); }
CmdHostLink::CmdHostLink(CCmdInstance& setting) : SettingCommandHost(setting), s_(setting) {}

void CmdHostLink::SetReportText(int section, const std::string& text) {
    s_.SetSectionReportText(section, calvane::platform::WidenAnsi(text));
}
void CmdHostLink::SyncPhaseMap(size_t output) { s_.CopyPhaseMapAtParse(output); }

// ---- the setting ----------------------------------------------------------------

CCmdInstance::CCmdInstance(int32_t index, calvane::CPluginApp* app) : CSettingInstance(index, app) {
    using calvane::SettingOptions;
    m_options.texts.majorErrorText = kTextMajorError;
    m_options.report = calvane::ReportOptions::Sections(kReportTemplate, kReportList, kTextReportTitle);
    // Both access flags from two questions, then the four user lists.
    m_options.prepare.build = SettingOptions::Prepare::UserLists;
    m_options.prepare.accessLevels = true;
    m_options.prepare.askModeTwice = true;
    m_options.prepare.userLists = calvane::UL_BASIC;
    m_options.prepare.requiredLists = calvane::UL_BASIC;
    // VAL names one output's table, which is re-read alone.
    m_options.changes.itemWise = true;
    m_options.gate.refuse = SettingOptions::EditGate::None;
    m_options.edit.resetClearMask = kCmdResetClearMask;
    // An edit writes the changed output tables; each one's FEM settles it.
    // The changed bit is this plug-in's echo bit: the settled set tells
    // what changed.
    m_options.edit.writeBack = SettingOptions::WriteBack::Items;
    m_options.edit.itemsMarkChanged = false;
    m_options.texts.dialogTitleText = IDS_OUTPUT_TITLE;
}

// ---- RUN --------------------------------------------------------------------------

bool CCmdInstance::ReadHostLimits() {
    // Report dropped, machine name, both access questions, check state, the
    // four user lists.
    const bool lists = PrepareStart();
    m_bFullAccess = m_bAccessLevel4;
    m_bFullEditor = m_bAccessLevel5;
    m_bSyncPending = false;
    m_limits = CommandLimits{};
    for (const CommandLimitConstant& c : CommandLimitConstants()) {
        int32_t value = 0;
        if (GetHostConstant(c.name, value)) m_limits.*c.member = value;
    }
    m_nHostMaxSyncPulses = m_limits.maxSrel;
    return lists;
}

void CCmdInstance::OnEngineConfigChanged() {
    if (!VariableExists(kEngineConfigName)) return;
    int32_t selectable = 0;
    if (!ReadVariableAttrB(kEngineConfigName, selectable) || selectable == 0) return;
    std::vector<uint16_t> words;
    if (!ReadVariableShorts(kEngineConfigName, words)) return;
    ApplySyncPulseCap(m_limits, m_nHostMaxSyncPulses, SyncPulseCap(words));
}

bool CCmdInstance::ParseSetTable(const std::string& name) {
    OnEngineConfigChanged();
    const bool ok = m_outputs.Parse(link_, name, m_bFullEditor);
    m_nCheck = calvane::CHECK_NOT_RECEIVED;
    m_lstItems.clear();
    m_doneMask.Clear();
    for (const OutputData& o : m_outputs.outputs()) m_lstItems.push_back(o.tableName);
    return ok;
}

bool CCmdInstance::CheckAllOutputs() {
    const bool passed = m_outputs.CheckAll(link_, m_limits);
    m_nCheck = m_outputs.check();
    if (m_bSyncPending) SendUnsyncedVariables();
    return passed;
}

void CCmdInstance::SetSectionReportText(int section, const std::wstring& text) {
    if (m_pReport) m_pReport->SetSectionText(section, text);
}

// ---- CLS, SAV ------------------------------------------------------------------------

void CCmdInstance::ReleaseData() {
    m_outputs.Clear();
    m_lstItems.clear();
    m_doneMask.Clear();
}

calvane::ReportItems CCmdInstance::ReportSections(size_t /*report*/) {
    // One section per output of a running setting; a refusal report has none.
    if ((m_nFlags & calvane::SF_RUNNING) == 0) return {};
    return calvane::ReportItems(m_lstItems);
}

void CCmdInstance::OnSave(const std::string& name) {
    if (name != m_strCommand || (m_nFlags & calvane::SF_RUNNING) == 0) {
        // Not running: a setting that failed refuses the save (with a
        // report of no sections made for the purpose when there is none).
        CSettingInstance::OnSave(name);
        return;
    }
    const bool saveable = IsSaveable();
    if (m_pReport) m_pReport->ShowIfText();
    if (!saveable) RefuseSave();
}

// ---- change notices ----------------------------------------------------------------------

bool CCmdInstance::ReloadItem(size_t i) { return m_outputs.ReloadTable(link_, i); }

void CCmdInstance::OnEngineMotion(const std::string& /*name*/) {
    if ((m_nFlags & calvane::SF_RUNNING) == 0) return;
    OnEngineConfigChanged();
    // While an editor is open the re-check is not done (nor deferred).
    if (!EditMarked()) CheckAllOutputs();
}

void CCmdInstance::OnSensorListChanged(const std::string& name) {
    if ((m_nFlags & calvane::SF_RUNNING) == 0) return;
    if (m_outputs.sensorName().empty() || name != m_outputs.sensorName()) return;
    int32_t valid = 0;
    if (!ReadVariableValid(name, valid) || valid == 0) return;
    if (!m_outputs.ReloadSensorTable(link_)) return;
    m_outputs.ApplyCommandRules(link_);
    m_outputs.ApplyScaleRules(link_);
    if (m_bSyncPending) SendUnsyncedVariables();
}

void CCmdInstance::OnConnect(const std::string& /*name*/) {
    if ((m_nFlags & calvane::SF_RUNNING) == 0 || m_nIndex < kFirstLiveIndex) return;
    SendUnsyncedVariables();
}

// ---- sending on connection ---------------------------------------------------------------

void CCmdInstance::SendUnsyncedVariables() {
    const auto& outputs = m_outputs.outputs();
    if (std::any_of(outputs.begin(), outputs.end(), [](const OutputData& o) { return o.state != kStatePassed; })) {
        m_bSyncPending = true;
        return;
    }
    const calvane::framework::SensorClassMap sensors = m_outputs.BuildSensorClassMap(link_);
    if (!sensors.valid()) {
        m_bSyncPending = true;
        return;
    }
    const TypesInUse inUse = m_outputs.TypesInUseNow();
    for (const CCommandRule& rule : m_outputs.rulesA()) {
        if (RuleVerdict(rule, inUse, sensors) != 1) continue;
        for (const std::string& name : rule.dat()) SendIfUnsynced(name, kNoVariable);
    }
    for (const OutputData& o : outputs) {
        const auto mapFlags = static_cast<uint32_t>(CommandTypeAttribute(m_limits, o.Type(), kAttrMapFlags));
        if (o.companion1Id != kNoVariable && (mapFlags & kMapFlag1) != 0) SendIfUnsynced(o.companion1Name, o.companion1Id);
        if (o.companion2Id != kNoVariable && (mapFlags & kMapFlag2) != 0) SendIfUnsynced(o.companion2Name, o.companion2Id);
    }
    m_bSyncPending = false;
}

void CCmdInstance::SendIfUnsynced(const std::string& name, int64_t knownId) {
    // Each read shows the error box when it fails (text 17001 for an answer
    // of the wrong shape) and the variable is then skipped.
    int32_t kind = -1;
    if (!ReadInt(calvane::HOST_READ_VAR_KIND, name, kind) || kind != 0) return;
    int64_t id = knownId;
    if (id == kNoVariable) {
        int32_t read = 0;
        if (!ReadVariableId(name, read)) return;
        id = static_cast<uint32_t>(read);
    }
    if (!IdClassSendable(id)) return;
    // A refused read counts as 1; an answer of the wrong shape (the box of
    // text 17001) skips the variable.
    int32_t sync[2] = {1, 1};
    const int32_t codes[2] = {calvane::HOST_READ_VAR_SYNC_A, calvane::HOST_READ_VAR_SYNC_B};
    for (int k = 0; k < 2; ++k) {
        calvane::Reply reply;
        const int32_t r = Call(codes[k], name, calvane::Sent::None(), calvane::Shape::Integer, &reply);
        if (r == calvane::HOST_ERR_INTERNAL) return;
        if (r == 0) sync[k] = reply.Int();
    }
    if (sync[0] == 0 && sync[1] == 0) TriggerVariable(name, 3);
}

// ---- the "MAP_PHASE_MPC" pair -------------------------------------------------------------

const OutputData* CCmdInstance::PhaseMapOutput() const {
    const int i = m_outputs.syncPressureOutput();
    if (i < 0 || static_cast<size_t>(i) >= m_outputs.size()) return nullptr;
    const OutputData& o = m_outputs.outputs()[static_cast<size_t>(i)];
    return o.HasMap2() ? &o : nullptr;
}

bool CCmdInstance::ReadCopyableMap(const std::string& name, std::vector<uint16_t>& words) {
    if (!ReadVariableShorts(name, words)) return false;
    return words.size() * 2 >= kMinCopyBytes && calvane::framework::CheckTableHeader(words);
}

void CCmdInstance::CopyPhaseMapAtParse(size_t output) {
    if (output >= m_outputs.size()) return;
    const OutputData& o = m_outputs.outputs()[output];
    if (!o.HasMap2()) return;  // nothing to mirror
    std::vector<uint16_t> words;
    if (ReadCopyableMap(o.map2Name, words)) WriteVariableShorts(words, kPhaseMapName);
    int32_t state = 0;
    if (ReadInt(calvane::HOST_READ_VAR_STATE_B, o.map2Name, state))
        WriteVariableInt(kPhaseMapName, calvane::HOST_WRITE_VAR_STATE, state);
}

void CCmdInstance::OnPhaseMapChanged(const std::string& name) {
    if ((m_nFlags & calvane::SF_RUNNING) == 0) return;
    if ((m_nFlags & SF_MPC_ECHO) != 0) {
        m_nFlags &= ~SF_MPC_ECHO;  // the notice of our own write
        return;
    }
    const OutputData* o = PhaseMapOutput();
    if (o == nullptr) return;
    const bool fromPhaseMap = name == kPhaseMapName;
    if (!fromPhaseMap && name != o->map2Name) return;
    const std::string target = fromPhaseMap ? o->map2Name : std::string(kPhaseMapName);
    int32_t valid = 0;
    if (!ReadVariableValid(name, valid) || valid == 0) return;
    std::vector<uint16_t> words;
    if (!ReadCopyableMap(name, words)) return;
    m_nFlags |= SF_MPC_ECHO;
    if (!WriteVariableShorts(words, target)) {
        m_nFlags &= ~SF_MPC_ECHO;
        return;
    }
    if (fromPhaseMap && m_nIndex >= kFirstLiveIndex) TriggerVariable(target);
}

void CCmdInstance::OnPhaseMapState(const std::string& name) {
    if ((m_nFlags & calvane::SF_RUNNING) == 0) return;
    const OutputData* o = PhaseMapOutput();
    if (o == nullptr || name != o->map2Name) return;
    int32_t state = 0;
    if (ReadInt(calvane::HOST_READ_VAR_STATE_B, name, state))
        WriteVariableInt(kPhaseMapName, calvane::HOST_WRITE_VAR_STATE, state);
}

}  // namespace plgcmd
