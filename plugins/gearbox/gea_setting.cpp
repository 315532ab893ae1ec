#include "gea_setting.h"

#include <utility>

#include "calvane/framework/setting_command_host.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/text.h"
#include "gea_check.h"
#include "gea_editor.h"

namespace gea {

namespace fw = calvane::framework;
using calvane::CSettingInstance;

namespace {

// The reads of the command-text reader, through the setting's wrappers.
using CommandHost = fw::SettingCommandHost<>;

// The reads and writes the check makes on its way.
class CheckHost final : public GearboxCheckHost {
public:
    explicit CheckHost(CGeaInstance& s) : s_(s) {}
    bool ReadVariableRange(const std::string& name, int32_t& minimum, int32_t& maximum) override {
        return s_.ReadVariableRange(name, minimum, maximum);
    }
    bool GetVariableName(int32_t id, std::string& name) override { return s_.GetVariableName(id, name); }
    bool ReadVariableCategory(const std::string& name, int32_t& category) override {
        return s_.ReadVariableCategory(name, category);
    }
    void ClearErrorMark() override { s_.WriteVariableInt(s_.m_strTable, calvane::HOST_WRITE_VAR_INT, 0); }
    void BindScale(const ScaleBinding& b) override {
        const int32_t code = b.axis == Axis::Vertical ? calvane::HOST_SET_SCALE_X : calvane::HOST_SET_SCALE_Y;
        s_.WriteVariableInt(s_.m_strMap[b.map], code, b.id);
    }

private:
    CGeaInstance& s_;
};

}  // namespace

fw::CommandKeywordSet GearboxCommandKeywords() {
    fw::CommandKeywordSet set;
    set.AddValue("CN0", 0)
        .AddName("FNC", fw::RULE_LIST_FNC, fw::AcceptWhenRecordNonZero(calvane::HOST_QUERY_RECORD_B))
        .AddName("SUP", fw::RULE_LIST_SUP, fw::AcceptWhenRecordNonZero(calvane::HOST_QUERY_RECORD))
        .AddName("DAT", fw::RULE_LIST_DAT, fw::AcceptWhenVariableAttrB(/*silent=*/false));
    set.new_rule_value = 0;  // a new rule's mask
    // A "CN0" line may close the text.
    set.expression.require_following_token = false;
    return set;
}

CGeaInstance::CGeaInstance(int32_t index, calvane::CPluginApp* app)
    : CSettingInstance(index, app), m_scale(AddEditAction(kScaleKind)) {
    m_options.texts.majorErrorText = kTextMajorError;
    m_options.texts.notReceivedText = kTextNotReceived;
    m_options.texts.formatText = kTextFormatUnknown;
    m_options.report = calvane::ReportOptions::Simple(kReportTemplate, kReportList, kTextReportTitle);
    m_options.texts.dialogTitleText = kTextEditorTitle;
    // RUN: the machine name, both access flags (one query each, the full
    // editor's first), the check
    // state -2 and the four user lists, all of which must be non-zero.
    m_options.prepare.build = calvane::SettingOptions::Prepare::UserLists;
    m_options.prepare.accessLevels = true;
    m_options.prepare.askModeTwice = true;
    // The first answer gives the full editor, the second the full access.
    m_options.prepare.level5AskedFirst = true;
    m_options.prepare.userLists = calvane::UL_BASIC;
    m_options.prepare.requiredLists = calvane::UL_BASIC;
    // DEB makes its own data test (RunEditor).
    m_options.gate.refuse = calvane::SettingOptions::EditGate::None;
    // Two actions, one open at a time: the edit action (SF_SESSION_OPEN) and
    // the map-scale action (SF_SCALE_SESSION, kScaleKind).
}

// ---- RUN ----------------------------------------------------------------------

bool CGeaInstance::Load(const std::string& name) {
    m_bFullEditor = m_bAccessLevel5;
    m_bFullAccess = m_bAccessLevel4;
    if (!ReadDescriptor(name)) return false;
    m_nCheck = calvane::CHECK_NOT_RECEIVED;
    ReadInputKinds();
    return true;
}

bool CGeaInstance::ReadDescriptor(const std::string& name) {
    std::vector<uint32_t> words;
    GearboxDescriptor d;
    if (!ReadVariableInts(name, words) || !ReadGearboxDescriptor(words, d)) return false;
    m_nMaxGears = d.maxGears;
    m_nAllowedSwitchKinds = d.allowedSwitchKinds;

    if (!GetVariableName(d.tableId, m_strTable) || !ReadVariableShorts(m_strTable, m_config)) return false;
    m_nPositionId = d.positionId;
    m_nSwitchId = d.switchId;
    if (!GetVariableName(d.positionId, m_strPositionInput) || !GetVariableName(d.switchId, m_strSwitchInput) ||
        !GetVariableName(d.levelId, m_strLevelVar))
        return false;
    for (size_t m = 0; m < kMapCount; ++m) {
        if (!GetVariableName(d.mapIds[m], m_strMap[m])) return false;
        // Without the full editor no map scale is chosen or bound.
        if (!m_bFullEditor) m_strMap[m].clear();
    }
    if (!GetVariableName(d.sensorTableId, m_strSensorTable) || !ReadVariableShorts(m_strSensorTable, m_sensorTable))
        return false;

    m_rules.clear();
    std::string command;
    if (GetVariableName(d.commandTextId, command)) {
        calvane::Reply text;
        if (!ReadVariableArrayRaw(command, text) || !ParseCommandTable(text)) return false;
    }
    m_nCheck = calvane::CHECK_NOT_RECEIVED;
    return true;
}

bool CGeaInstance::ParseCommandTable(const calvane::Reply& text) {
    CommandHost host(*this);
    return fw::ParseCommandTable(text, host, GearboxCommandKeywords(), m_rules);
}

void CGeaInstance::ReleaseData() {
    m_rules.clear();
    m_config.clear();
    m_sensorTable.clear();
}

// ---- input kinds ----------------------------------------------------------------

bool CGeaInstance::ReloadSensorTable() { return ReadVariableShorts(m_strSensorTable, m_sensorTable); }

int CGeaInstance::ReadInputKinds() {
    m_bPositionKnown = false;
    m_nPositionKind = kKindNoInput;
    m_nPositionSourceId = -1;
    m_strPositionSource.clear();
    m_nSwitchKind = kKindNoInput;
    m_nSwitchSourceId = -1;
    m_strSwitchSource.clear();

    bool received = false;
    if (VariableExists(m_strSensorTable)) {
        int32_t word = static_cast<int32_t>(calvane::STATUS_UNREADABLE);
        if (!ReadVariableFlags(m_strSensorTable, word)) word = static_cast<int32_t>(calvane::STATUS_UNREADABLE);
        received = (static_cast<uint32_t>(word) & calvane::STATUS_CLASS_MASK) == calvane::STATUS_RECEIVED;
    }
    const InputKinds kinds = gea::ReadInputKinds(m_sensorTable, received, m_nPositionId, m_nSwitchId);
    if (!kinds.usable) return 0;
    m_bPositionKnown = kinds.positionKnown;
    m_nPositionKind = kinds.positionKind;
    m_nSwitchKind = kinds.switchKind;
    // Each calculated record's source is named as its record is read; a
    // later record of the same input overrides it.
    for (const auto& [position, id] : kinds.sources) {
        (position ? m_nPositionSourceId : m_nSwitchSourceId) = id;
        std::string& source = position ? m_strPositionSource : m_strSwitchSource;
        if (!GetVariableName(id, source)) source.clear();
    }
    return 1;
}

// ---- the check --------------------------------------------------------------------

void CGeaInstance::Check() { CheckGearboxTable(); }

int CGeaInstance::CheckGearboxTable() {
    GearboxCheckInput in;
    in.table = m_config;
    in.tableSign = GetVariableSign(m_strTable, true);
    in.previousCheck = m_nCheck;
    in.maxGears = m_nMaxGears;
    in.allowedSwitchKinds = m_nAllowedSwitchKinds;
    in.positionKnown = m_bPositionKnown;
    in.positionKind = m_nPositionKind;
    in.positionSource = m_strPositionSource;
    in.switchKind = m_nSwitchKind;
    in.switchSource = m_strSwitchSource;
    in.maps = m_strMap;
    in.lstSel = m_lstSel;
    CheckHost host(*this);
    const GearboxCheckOutcome out = gea::CheckGearboxTable(in, host);

    // The mark of an unusable input and the bindings went out on the way.
    m_nCheck = out.check;
    WriteErrorMark(m_strTable, m_nCheck);
    ApplyCommandTable(out.commandKind, out.commandReady);
    SetReportText(ReportText(out.messages, [](uint32_t id) { return calvane::LoadResString(id); }));
    return out.result;
}

void CGeaInstance::ApplyCommandTable(uint16_t kind, bool ready) {
    for (const fw::CCommandRule& rule : m_rules) {
        const int32_t value = CommandRuleValue(rule.value(), kind, ready, m_nCheck);
        for (const std::string& name : rule.fnc()) WriteVariableInt(name, calvane::HOST_SET_ENTRY_ATTR_B, value);
        for (const std::string& name : rule.sup()) WriteVariableInt(name, calvane::HOST_SET_ENTRY_ATTR, value);
        for (const std::string& name : rule.dat()) WriteVariableInt(name, calvane::HOST_SET_VAR_STATE, value);
    }
}

// ---- the edit action ------------------------------------------------------------

void CGeaInstance::RunEditor() {
    // The data test on the gear box table's status.
    if (GetVariableSign(m_strTable, true) == 0) {
        ShowMachineError(kTextNotReceived);
        EndEditAction();
        return;
    }
    // Only the full editor starts over from the default table.
    if (m_nCheck == calvane::CHECK_FORMAT_WRONG && !m_bFullEditor) {
        ShowMachineError(kTextMajorError);
        EndEditAction();
        return;
    }
    RunSettingDialog();
}

std::unique_ptr<calvane::platform::CDialog> CGeaInstance::CreateEditor(calvane::platform::CWnd* parent,
                                                                       int32_t /*item*/, const std::wstring& title) {
    // Level 5 or below the full editor, else the restricted one.
    return std::make_unique<CGeaEditor>(*this, parent, title, m_bFullEditor);
}

void CGeaInstance::OnTimer(const std::string& name) {
    // The gear-position recording is the only receiver of the ticks.
    if (!EditAction().IsOpen() || name != EditAction().Name()) return;
    if (auto* editor = dynamic_cast<CGeaEditor*>(OpenDialog()); editor != nullptr && editor->m_pRecord != nullptr)
        editor->m_pRecord->OnRecordingTick();
}

void CGeaInstance::OnLevelChanged(const std::string& name) {
    if ((m_nFlags & calvane::SF_SESSION_OPEN) == 0 || name != m_strLevelVar) return;
    int32_t level = m_liveLevel;
    if (ReadVariableArrayHead(name, level)) m_liveLevel = level;
}

void CGeaInstance::OnDisconnect(const std::string& name) {
    // A disconnection cancels an open gear-position recording.
    if (!EditAction().IsOpen() || name != EditAction().Name()) return;
    if (auto* editor = dynamic_cast<CGeaEditor*>(OpenDialog()); editor != nullptr && editor->m_pRecord != nullptr) {
        calvane::ShowErrorBox(calvane::LoadResString(IDS_NO_CONNECTION));
        editor->m_pRecord->EndDialog(calvane::platform::IDCANCEL);
    }
}

// ---- the map-scale action -----------------------------------------------------------

void CGeaInstance::BeginScale(const std::string& name) {
    if (!OpenEditAction(m_scale, name)) return;
    m_nScaleMap = FindScaleMap(name);
    if (m_nScaleMap < 0) {
        EndEditAction();
        return;
    }
    MarkEdit();
    calvane::ShowMapScaleState(*this, kScaleAction, [this] { return OpenScaleDialog(); });
}

int CGeaInstance::FindScaleMap(const std::string& action) {
    std::string map;
    std::string related;
    if (ReadRelatedName(action, related) && VariableExists(related)) {
        map = related;
    } else if (const size_t underscore = action.find('_'); underscore != std::string::npos) {
        const std::string tail = action.substr(underscore + 1);
        if (VariableExists(tail)) map = tail;
    }
    if (map.empty()) return -1;
    for (size_t m = 0; m < kMapCount; ++m)
        if (m_strMap[m] == map) return static_cast<int>(m);
    return -1;
}

int CGeaInstance::OpenScaleDialog() {
    calvane::MapScaleAxes axes;
    if (m_nScaleMap < 0 || !GearMapScaleAxes(m_nScaleMap, m_strPositionInput, axes)) {
        EndEditAction();
        return 0;
    }
    const std::string& map = m_strMap[static_cast<size_t>(m_nScaleMap)];
    std::string label;
    if (!ReadVariableLabel(map, label)) label.clear();
    const std::wstring title = calvane::platform::WidenAnsi(label) + L" " + m_strMachine;
    auto write = [this](const std::vector<uint16_t>& edited) { return WriteConfigIfChanged(edited); };
    auto dialog = std::make_unique<calvane::COxaCalMapDialog>(calvane::platform::AfxGetMainWnd(), *this, title,
                                                              m_config, axes, GearMapScaleOptions(), write);
    return calvane::RunMapScaleDialog(*this, std::move(dialog));
}

void CGeaInstance::OnScaleReset(const std::string& name) { ResetEditAction(m_scale, name); }

void CGeaInstance::EndScale(const std::string& name) { TransmitEnd(m_scale, name); }

void CGeaInstance::OnScaleError(const std::string& name) { TransmitError(m_scale, name); }

}  // namespace gea
