#include "pid_setting.h"

#include "pid_dialog.h"

#include <algorithm>
#include <array>

#include "calvane/framework/setting_command_host.h"
#include "calvane/framework/command_table.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/text.h"
#include "calvane/platform/windows.h"
#include "pid_ids.h"

namespace pid {

namespace fw = calvane::framework;
using calvane::CSettingInstance;
using calvane::Reply;
using calvane::Sent;
using calvane::Shape;

namespace {

// Only the live-machine indexes send anything to the machine.
using calvane::kFirstLiveIndex;

// Map titles when the map has no label.
constexpr uint32_t kTextTargetMapTitle = IDS_TARGET_MAP_TITLE;
constexpr uint32_t kTextProportionalMapTitle = IDS_PROPORTIONAL_MAP_TITLE;
constexpr uint32_t kTextDifferentialMapTitle = IDS_DIFFERENTIAL_MAP_TITLE;
constexpr uint32_t kTextIncrementMapTitle = IDS_INCREMENT_MAP_TITLE;
constexpr uint32_t kTextResetMapTitle = IDS_RESET_MAP_TITLE;

std::wstring LoadString(uint32_t id) { return calvane::LoadResString(id); }

// The reads of the command-text reader, through the setting's wrappers.
using CommandHost = fw::SettingCommandHost<>;

// The host calls of the check and of the update, through the setting's
// wrappers (each showing the host error box where its wrapper does).
class SettingPidHost final : public PidHost {
public:
    explicit SettingPidHost(CSettingInstance& s) : s_(s) {}
    bool GetVariableName(int32_t id, std::string& name) override { return s_.GetVariableName(id, name); }
    bool ReadVariableCategory(const std::string& name, int32_t& category) override {
        return s_.ReadVariableCategory(name, category);
    }
    int GetVariableSign(const std::string& name, bool flag) override { return s_.GetVariableSign(name, flag); }
    bool ReadVariableRange(const std::string& name, int32_t& minimum, int32_t& maximum) override {
        return s_.ReadVariableRange(name, minimum, maximum);
    }
    bool QueryVariableLabel(const std::string& name, std::string& label) override {
        return s_.QueryVariableLabel(name, label);
    }
    bool WriteVariableInt(const std::string& name, int32_t code, int32_t value) override {
        return s_.WriteVariableInt(name, code, value);
    }
    // A refused query shows the host's error box like every refused call of
    // the update; the update then takes the entry as not linked.
    bool QueryDlgLink(const std::string& entry, int32_t id, int32_t& answer) override {
        Reply reply;
        if (s_.Call(calvane::HOST_QUERY_DLG_LINK, entry, Sent::Int(id), Shape::Integer, &reply) != 0) return false;
        answer = reply.Int();
        return true;
    }
    bool AddDlgLink(const std::string& entry, int32_t id, int32_t value) override {
        std::vector<uint8_t> block(8);
        for (size_t i = 0; i < 4; ++i) {
            block[i] = static_cast<uint8_t>(static_cast<uint32_t>(id) >> (8 * i));
            block[4 + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
        }
        return s_.SendData(calvane::HOST_ADD_DLG_LINK, entry, block);
    }
    bool RemoveDlgLink(const std::string& entry, int32_t id) override {
        return s_.WriteVariableInt(entry, calvane::HOST_REMOVE_DLG_LINK, id);
    }
    void RequestVariableAttr(int32_t code, const std::string& name) override {
        s_.Call(code, name, Sent::None(), Shape::Nothing, nullptr);
    }

private:
    CSettingInstance& s_;
};

bool InRange(int32_t p, size_t size) { return p >= 0 && static_cast<size_t>(p) < size; }

}  // namespace

CPidInstance::CPidInstance(int32_t index, calvane::CPluginApp* app) : CSettingInstance(index, app) {
    using calvane::ReportOptions;
    using calvane::SettingOptions;
    m_options.texts.majorErrorText = kTextMajorError;
    m_options.texts.formatText = kTextFormat;
    m_options.texts.notReceivedText = kTextNotReceived;
    // Sections headed by the labels of the configuration tables, read as the
    // setting reads them; a header text before the general one.
    m_options.report = ReportOptions::Sections(IDD_REPORT, IDC_REPORT_LIST, kTextReportTitle);
    m_options.report.headings.labelRead = ReportOptions::Headings::LabelRead::Plain;
    m_options.report.texts.headerText = true;
    m_options.prepare.build = SettingOptions::Prepare::UserLists;
    m_options.prepare.userLists = calvane::UL_SEL | calvane::UL_PID | calvane::UL_RME | calvane::UL_RXC;
    m_options.prepare.requiredLists = calvane::UL_SEL | calvane::UL_PID;
    // The PID's own gate runs once the edit's target is known.
    m_options.gate.refuse = SettingOptions::EditGate::None;
    m_options.labelRead = calvane::LabelRead::Query;
    // The label line of the refusal and transmission-error boxes is read as
    // every label of this setting: a refused read shows the host's box first.
    m_options.gate.labelErrorBox = true;
    // The edit writes, sends and answers FEM and ERR for the configuration
    // table of the session's PID alone, whose label heads the ERR box
    // (m_lstItems holds the configuration tables).
    m_options.edit.writeBack = SettingOptions::WriteBack::OneItem;
    m_options.edit.errorNames = SettingOptions::TransmitErrorMatch::Item;
    m_options.texts.dialogTitleText = kTextPidTitle;
}

// ---- RUN ----------------------------------------------------------------------

bool CPidInstance::Load(const std::string& name) {
    m_bSyncPending = 0;
    ClearPids();
    if (!ParseSetTable(name) || !BuildPidLabels()) {
        ClearPids();
        return false;
    }
    m_lstItems = m_configNames;
    return true;
}

calvane::ReportItems CPidInstance::ReportSections(size_t /*report*/) { return calvane::ReportItems(m_configNames); }

void CPidInstance::ClearPids() {
    for (auto* list : {&m_targetMapIds, &m_setpointIds, &m_deviationIds, &m_loopIds, &m_linkedLoopIds}) list->clear();
    m_configStates.clear();
    m_mapStates.clear();
    m_configTables.clear();
    m_targetMaps.clear();
    for (auto* list : {&m_configNames, &m_targetMapNames, &m_propMapNames, &m_diffMapNames, &m_incMapNames,
                       &m_resetMapNames, &m_statusNames, &m_setpointNames, &m_deviationNames, &m_extraNames1,
                       &m_extraNames2, &m_extraNames3, &m_extraNames4, &m_loopNames})
        list->clear();
    m_commandRules.clear();
    m_linkRules.clear();
    m_lstItems.clear();
}

void CPidInstance::ReleaseData() {
    // An edit still waiting for its transmission ends now: once the PIDs are
    // released, no FEM or ERR can be matched with its table.
    calvane::CEditAction& action = EditAction();
    if (action.IsOpen() && action.Stage() == calvane::EditStage::Transmitting) EndEditAction(action);
    ClearPids();
    m_bSyncPending = 0;
}

bool CPidInstance::ReadEntryText(int32_t id, std::vector<CPidCommandRule>& rules) {
    std::string name;
    if (!GetVariableName(id, name)) return true;  // the set has no such text
    Reply raw;
    CommandHost host(*this);
    return ReadVariableArrayRaw(name, raw) && ParsePidEntryText(raw, host, rules);
}

bool CPidInstance::ParseSetTable(const std::string& name) {
    std::vector<uint32_t> dwords;
    if (!ReadVariableInts(name, dwords)) return false;
    PidSetTable set;
    if (!ReadPidSetTable(dwords, set)) return false;
    if (!ReadEntryText(set.commandTableId, m_commandRules)) return false;
    if (!ReadEntryText(set.linkTableId, m_linkRules) || !LinkRulesHaveValues(m_linkRules)) {
        m_commandRules.clear();
        m_linkRules.clear();
        return false;
    }

    const size_t n = set.pids.size();
    for (auto* list : {&m_statusNames, &m_configNames, &m_targetMapNames, &m_propMapNames, &m_diffMapNames,
                       &m_incMapNames, &m_resetMapNames, &m_setpointNames, &m_deviationNames, &m_extraNames1,
                       &m_extraNames2, &m_extraNames3, &m_extraNames4, &m_loopNames})
        list->resize(n);

    std::vector<std::string>* const blockLists[kSetBlockWords] = {
        &m_statusNames,   &m_configNames,   &m_targetMapNames, &m_propMapNames, &m_diffMapNames,
        &m_incMapNames,   &m_resetMapNames, &m_setpointNames,  &m_deviationNames, &m_extraNames1,
        &m_extraNames2,   &m_extraNames3,   &m_extraNames4};
    for (size_t p = 0; p < n; ++p) {
        const PidBlock& block = set.pids[p];
        for (size_t w = 0; w < kSetBlockWords; ++w) {
            std::string& variable = (*blockLists[w])[p];
            if (!GetVariableName(block[w], variable)) {
                ClearPids();
                return false;
            }
            if (w == kConfigTable) {
                m_configTables.emplace_back();
                if (!ReadVariableShorts(variable, m_configTables.back())) {
                    ClearPids();
                    return false;
                }
            } else if (w == kTargetMap) {
                m_targetMapIds.push_back(block[w]);
                m_targetMaps.emplace_back();
                if (!ReadVariableShorts(variable, m_targetMaps.back())) {
                    ClearPids();
                    return false;
                }
            } else if (w == kSetpoint) {
                m_setpointIds.push_back(block[w]);
            } else if (w == kDeviation) {
                m_deviationIds.push_back(block[w]);
            }
        }
        m_loopIds.push_back(-1);
        m_linkedLoopIds.push_back(-1);
        m_configStates.push_back(kStateNotChecked);
        m_mapStates.push_back(kStateNotChecked);
    }
    return true;
}

bool CPidInstance::BuildPidLabels() {
    for (const auto* list : {&m_setpointNames, &m_deviationNames, &m_extraNames1, &m_extraNames2, &m_extraNames3,
                             &m_extraNames4}) {
        for (const std::string& name : *list) {
            std::string label;
            if (!PidLabelOfName(name, label)) return false;
            std::vector<std::string> lines;
            if (!ReadTextLines(name, lines, calvane::HOST_READ_VAR_TITLES)) continue;
            std::fill(lines.begin(), lines.end(), label);
            WriteTextLines(name, lines, calvane::HOST_WRITE_VAR_TEXTS);
        }
    }
    return true;
}

// ---- checks ---------------------------------------------------------------------

void CPidInstance::Check() { CheckAllPids(); }

bool CPidInstance::CheckAllPids() {
    bool all = true;
    for (size_t p = 0; p < m_configNames.size(); ++p) all = CheckPid(p) && all;
    return all;
}

void CPidInstance::WriteMark(const std::string& name, ErrorMark mark) {
    if (mark == ErrorMark::Keep) return;
    WriteVariableInt(name, calvane::HOST_WRITE_VAR_INT, mark == ErrorMark::Set ? 1 : 0);
}

void CPidInstance::SetSection(size_t p, const std::wstring& text) {
    if (m_pReport) m_pReport->SetSectionText(static_cast<int>(p), text);
}

bool CPidInstance::CheckPid(size_t p) {
    if (p >= m_configNames.size()) return false;
    SettingPidHost host(*this);
    const PidConfigOutcome config =
        CheckPidConfig({m_configNames[p], m_configTables[p], m_configStates[p], Lists()}, host);
    m_configStates[p] = config.state;
    m_loopIds[p] = config.loopId;
    m_loopNames[p] = config.loopName;
    WriteMark(m_configNames[p], config.mark);

    CheckTargetMap(p);
    UpdateMapScaleVariables(p);
    WriteStatusText(p);
    if (m_bSyncPending != 0) SyncOnConnect();
    // A passed configuration leaves the section to the target map's text.
    if (!config.result) SetSection(p, ReportText(config.messages, LoadString));
    return config.result;
}

bool CPidInstance::CheckTargetMap(size_t p) {
    if (p >= m_targetMapNames.size()) return false;
    SettingPidHost host(*this);
    const PidTargetMapOutcome map = CheckPidTargetMap(
        {m_targetMapNames[p], m_targetMaps[p], m_configStates[p], m_mapStates[p], m_loopIds[p], m_loopNames[p]}, host);
    if (!map.checked) return false;
    m_mapStates[p] = map.state;
    WriteMark(m_targetMapNames[p], map.mark);
    if (map.toReport) SetSection(p, ReportText(map.messages, LoadString));
    return map.result;
}

void CPidInstance::UpdateMapScaleVariables(size_t p) {
    if (p >= m_configNames.size()) return;
    PidUpdateInput input;
    input.configState = m_configStates[p];
    input.loopId = m_loopIds[p];
    input.table = m_configTables[p];
    input.names = {m_targetMapNames[p], m_propMapNames[p],  m_diffMapNames[p],  m_incMapNames[p],
                   m_resetMapNames[p],  m_setpointNames[p], m_deviationNames[p]};
    input.commandRule = RuleOfPid(m_commandRules, p);
    input.linkRule = RuleOfPid(m_linkRules, p);
    input.lists = Lists();
    SettingPidHost host(*this);
    pid::UpdateMapScaleVariables(input, m_linkedLoopIds[p], host);
}

void CPidInstance::WriteStatusText(size_t p) {
    if (p >= m_statusNames.size()) return;
    SettingPidHost host(*this);
    const bool known = p < m_configStates.size();
    const std::string text = PidStatusText(
        {known, known ? m_configStates[p] : kStateNotChecked, m_loopIds[p], m_loopNames[p], m_configTables[p]}, host,
        LoadString);
    WriteVariableText(text, m_statusNames[p]);
}

bool CPidInstance::AllPidsValid() const {
    const auto bad = [](int state) { return state == kStateRefused || state == kStateWrongFormat; };
    return std::none_of(m_configStates.begin(), m_configStates.end(), bad) &&
           std::none_of(m_mapStates.begin(), m_mapStates.end(), bad);
}

bool CPidInstance::ReloadConfigTable(size_t p) {
    return p < m_configTables.size() && ReadVariableShorts(m_configNames[p], m_configTables[p]);
}

bool CPidInstance::ReloadTargetMap(size_t p) {
    return p < m_targetMaps.size() && ReadVariableShorts(m_targetMapNames[p], m_targetMaps[p]);
}

// ---- CLS, SAV -------------------------------------------------------------------

void CPidInstance::OnSave(const std::string& name) {
    if (name != m_strCommand) return;
    if ((m_nFlags & calvane::SF_RUNNING) != 0) {
        const bool valid = AllPidsValid();
        if (m_pReport) m_pReport->ShowIfText();
        if (!valid) RefuseSave();
        return;
    }
    if ((m_nFlags & calvane::SF_CHECKED) == 0) return;
    if (m_pReport) {
        m_pReport->ShowIfText();
    } else {
        CreateReport();  // no section: the lists are empty
        SetReportText(LoadString(kTextMajorError));
    }
    RefuseSave();
}

// ---- change notices ---------------------------------------------------------------

void CPidInstance::OnValueChanged(const std::string& name) {
    if ((m_nFlags & calvane::SF_RUNNING) == 0) return;
    const int32_t p = FindConfigPid(name);
    if (p < 0) return;
    int32_t valid = 0;
    if (!ReadVariableValid(name, valid) || valid == 0 || !ReloadConfigTable(static_cast<size_t>(p))) return;
    if (p == m_nEditedPid) {
        DeferCheck();
        return;
    }
    CheckPid(static_cast<size_t>(p));
}

void CPidInstance::OnMapChanged(const std::string& name) {
    if ((m_nFlags & calvane::SF_RUNNING) == 0) return;
    const int32_t p = FindItemIndex(m_targetMapNames, name);
    if (p < 0) return;
    int32_t valid = 0;
    if (!ReadVariableValid(name, valid) || valid == 0 || !ReloadTargetMap(static_cast<size_t>(p))) return;
    if (p == m_nEditedPid) {
        DeferCheck();
        return;
    }
    CheckTargetMap(static_cast<size_t>(p));
}

// ---- connection ---------------------------------------------------------------------

void CPidInstance::OnConnect(const std::string& /*data*/) {
    if ((m_nFlags & calvane::SF_RUNNING) == 0 || m_nIndex < kFirstLiveIndex) return;
    SyncOnConnect();
}

void CPidInstance::SyncOnConnect() {
    const bool allPassed = m_configStates.size() >= m_configNames.size() &&
                           std::all_of(m_configStates.begin(), m_configStates.end(),
                                       [](int state) { return state == kStateGood; });
    if (!allPassed) {
        m_bSyncPending = 1;
        return;
    }
    for (size_t p = 0; p < m_configNames.size(); ++p) {
        if (!IsPidActivated(m_configTables[p])) continue;
        for (const auto* list : {&m_setpointNames, &m_deviationNames, &m_extraNames1, &m_extraNames2,
                                 &m_extraNames3, &m_extraNames4}) {
            const std::string& name = (*list)[p];
            int32_t a = 1;
            int32_t b = 1;
            ReadInt(calvane::HOST_READ_VAR_SYNC_A, name, a);
            ReadInt(calvane::HOST_READ_VAR_SYNC_B, name, b);
            if (a == 0 && b == 0) TriggerVariable(name, 3);
        }
    }
    m_bSyncPending = 0;
}

// ---- DEB ------------------------------------------------------------------------------

void CPidInstance::RunEditor() { BeginPid(GetSessionName()); }

void CPidInstance::BeginPid(const std::string& name) {
    // The action's name is the edited variable's behind one leading character.
    const std::string key = name.empty() ? std::string() : name.substr(1);
    const auto open = [this](int32_t p) {
        m_nSessionPid = p;
        m_nEditedPid = p;
        SelectEditItem(p);
    };

    open(FindConfigPid(key));
    if (m_nSessionPid >= 0) {
        EditPidConfiguration();
        return;
    }

    struct MapList {
        const std::vector<std::string>* names;
        int verticalWord;  // -1: fixed to the PID's variable in `fixed`
        int horizontalWord;
        const std::vector<std::string>* fixed;
        uint32_t title;
    };
    const auto word = [](size_t slot) { return static_cast<int>(ConfigSlotWord(slot)); };
    const std::array<MapList, 5> maps = {{
        {&m_targetMapNames, word(kSlotTargetMapVertical), word(kSlotTargetMapHorizontal), nullptr,
         kTextTargetMapTitle},
        {&m_propMapNames, -1, word(kSlotProportionalMapHorizontal), &m_setpointNames, kTextProportionalMapTitle},
        {&m_diffMapNames, -1, word(kSlotDifferentialMapHorizontal), &m_deviationNames, kTextDifferentialMapTitle},
        {&m_incMapNames, -1, word(kSlotIntegralIncrementMapHorizontal), &m_deviationNames, kTextIncrementMapTitle},
        {&m_resetMapNames, word(kSlotIntegralResetMapVertical), word(kSlotIntegralResetMapHorizontal), nullptr,
         kTextResetMapTitle},
    }};
    for (const MapList& map : maps) {
        open(FindItemIndex(*map.names, key));
        if (m_nSessionPid < 0) continue;
        const auto p = static_cast<size_t>(m_nSessionPid);
        MapEditTarget target;
        target.verticalWord = map.verticalWord;
        target.horizontalWord = map.horizontalWord;
        if (map.fixed != nullptr) target.fixedVertical = (*map.fixed)[p];
        std::string label;
        target.title = QueryVariableLabel(key, label) ? calvane::platform::WidenAnsi(label) : LoadString(map.title);
        EditMapScales(target);
        return;
    }
    EndEditAction();
}

bool CPidInstance::EditAllowed() {
    const int32_t p = m_nSessionPid;
    const bool known = InRange(p, m_configStates.size());
    const int state = known ? m_configStates[static_cast<size_t>(p)] : kStateNotChecked;
    if (state != kStateNotChecked && state != kStateWrongFormat) return true;
    const std::wstring label = known ? LabelLine(m_configNames[static_cast<size_t>(p)]) : std::wstring();
    ShowMachineError(label + LoadString(state == kStateNotChecked ? kTextNotReceived : kTextFormat));
    EndEditAction();
    return false;
}

void CPidInstance::EditPidConfiguration() {
    if (EditAllowed()) RunPidDialog();
}

void CPidInstance::EditMapScales(const MapEditTarget& target) {
    if (EditAllowed()) RunMapDialog(target);
}

// The editors run modally as the action's dialog, so that RST can end them
// with Cancel. Cancel ends the action and writes nothing; after OK the
// written table is sent (WritePidTable has ended the action when its write
// was refused). The session stays open until RST.
void CPidInstance::RunModalEditor(calvane::platform::CDialog& dialog) { RunEditorDialog(dialog); }

void CPidInstance::RunPidDialog() {
    const int32_t p = m_nSessionPid;
    const bool known = InRange(p, m_configNames.size());
    std::string label;
    const std::wstring title = known && QueryVariableLabel(m_configNames[static_cast<size_t>(p)], label)
                                   ? calvane::platform::WidenAnsi(label)
                                   : LoadString(kTextPidTitle);
    COxaCalPidDialog dialog(calvane::platform::AfxGetMainWnd(), this, title + L" - " + m_strMachine, p);
    RunModalEditor(dialog);
}

void CPidInstance::RunMapDialog(const MapEditTarget& target) {
    m_mapEdit = target;
    const int32_t p = m_nSessionPid;
    const std::vector<uint16_t> table =
        InRange(p, m_configTables.size()) ? m_configTables[static_cast<size_t>(p)] : std::vector<uint16_t>();
    auto write = [this](const std::vector<uint16_t>& edited) { return WritePidTable(edited); };
    calvane::COxaCalMapDialog dialog(calvane::platform::AfxGetMainWnd(), *this, target.title + L" " + m_strMachine, table,
                                     PidMapScaleAxes(target), PidMapScaleOptions(), write);
    RunModalEditor(dialog);
}

bool CPidInstance::WritePidTable(const std::vector<uint16_t>& edited) {
    if (!CurrentAction().IsEditing()) return false;
    const int32_t p = m_nSessionPid;
    if (!InRange(p, m_configTables.size())) {
        EndEditAction();
        return false;
    }
    const auto i = static_cast<size_t>(p);
    // The copy stays as read: Calvane's VAL for the written table re-reads it.
    if (!WriteBackIfChanged(edited != m_configTables[i], [&] { return WriteVariableShorts(edited, m_configNames[i]); }))
        return false;
    m_nEditedPid = -1;
    return true;
}

// ---- FEM, RST -------------------------------------------------------------------------

bool CPidInstance::IsTableName(const std::string& name) const {
    return InRange(m_nSessionPid, m_configNames.size()) && name == m_configNames[static_cast<size_t>(m_nSessionPid)];
}

void CPidInstance::RunDeferredCheck(calvane::CEditAction& /*action*/) {
    // A setting closed meanwhile has released its PIDs: nothing to check.
    if ((m_nFlags & calvane::SF_RUNNING) != 0 && m_nSessionPid >= 0) CheckPid(static_cast<size_t>(m_nSessionPid));
}

}  // namespace pid
