#include "cal_setting.h"

#include <algorithm>

#include "cal_ids.h"
#include "cal_pages.h"
#include "calvane/framework/map_table.h"
#include "calvane/framework/sensor_config.h"
#include "calvane/framework/setting_command_host.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/text.h"

namespace plgcal {



namespace cp = calvane::platform;
namespace fw = calvane::framework;
using calvane::CEditAction;
using calvane::EditActionKind;

namespace {

constexpr PotPageInfo kPotPages[] = {
    {CF_PED_PAGE, IDD_CAL_PEDAL, nullptr, 0, IDS_PED_HELP, IDS_PED_MISSING, IDS_PED_TOO_CLOSE, IDS_PED_CLOSE_WARNING},
    {CF_PEL_PAGE, IDD_CAL_FORCED, "FORCE_ELMOT_0", 500, IDS_PEL_HELP, IDS_PEL_MISSING, IDS_PEL_TOO_CLOSE,
     IDS_PEL_CLOSE_WARNING},
    {CF_PAP_PAGE, IDD_CAL_FORCED, "FORCE_ELMOT_0", 1000, IDS_PAP_HELP, IDS_PAP_MISSING, IDS_PAP_TOO_CLOSE,
     IDS_PAP_CLOSE_WARNING},
    {CF_EGR_PAGE, IDD_CAL_FORCED, "FORCE_EGR_0", 1000, IDS_EGR_HELP, IDS_EGR_MISSING, IDS_EGR_TOO_CLOSE,
     IDS_EGR_CLOSE_WARNING},
};

constexpr MarkPageInfo kMarkPages[] = {
    {CF_PMH_PAGE, CF_PMH_DIALOG, "AVANCE_RPMH_0", IDD_CAL_TDC, IDS_TDC_TITLE, IDC_TDC_SLIDER, IDC_TDC_DEGREE_SPIN,
     IDC_TDC_TENTH_SPIN, IDC_TDC_DEGREES, IDC_TDC_HUNDREDTHS},
    {CF_PHA_PAGE, CF_PHA_DIALOG, "AVANCE_RPHA_0", IDD_CAL_INTAKE, IDS_PHA_TITLE, IDC_PHA_SLIDER, IDC_PHA_DEGREE_SPIN,
     IDC_PHA_TENTH_SPIN, IDC_PHA_DEGREES, IDC_PHA_HUNDREDTHS},
    {CF_PHE_PAGE, CF_PHE_DIALOG, "AVANCE_RPHE_0", IDD_CAL_EXHAUST, IDS_PHE_TITLE, IDC_PHE_SLIDER, IDC_PHE_DEGREE_SPIN,
     IDC_PHE_TENTH_SPIN, IDC_PHE_DEGREES, IDC_PHE_HUNDREDTHS},
};

// One kind per page: its bit, the common busy mask; the page's own exports
// serve it. Nothing of the framework's write-back is used, so the kinds have
// no changed or reset-needed bit.
constexpr EditActionKind PageKind(uint32_t pageBit, uint32_t resetClear, bool requiresRunning) {
    EditActionKind kind;
    kind.sessionBit = pageBit;
    kind.changedBit = 0;
    kind.resetNeededBit = 0;
    kind.pendingBit = calvane::SF_CALIBRATE_PENDING;
    kind.busyMask = CAL_BUSY_MASK;
    kind.resetClearMask = resetClear;
    kind.reopenWhileOpen = true;
    kind.keepSameName = true;  // a begin under the open action's name ends nothing
    kind.endTakenOver = true;  // a page begun again ends the action it takes over
    kind.errorBoxAfterEnd = true;
    kind.requiresRunning = requiresRunning;
    kind.errorNames = EditActionKind::ErrorNames::AnyName;
    kind.settingVerbs = false;
    return kind;
}

constexpr EditActionKind kPotKinds[] = {
    PageKind(CF_PED_PAGE, CF_PED_PAGE | calvane::SF_CALIBRATE_PENDING, true),
    PageKind(CF_PEL_PAGE, CF_PEL_PAGE | calvane::SF_CALIBRATE_PENDING, true),
    PageKind(CF_PAP_PAGE, CF_PAP_PAGE | calvane::SF_CALIBRATE_PENDING, true),
    PageKind(CF_EGR_PAGE, CF_EGR_PAGE | calvane::SF_CALIBRATE_PENDING, true),
};
constexpr EditActionKind kRacKind = PageKind(CF_RAC_PAGE, CF_RAC_ALL, true);
constexpr EditActionKind kMarkKinds[] = {
    PageKind(CF_PMH_PAGE, CF_PMH_PAGE | CF_PMH_DIALOG, false),
    PageKind(CF_PHA_PAGE, CF_PHA_PAGE | CF_PHA_DIALOG, false),
    PageKind(CF_PHE_PAGE, CF_PHE_PAGE | CF_PHE_DIALOG, false),
};

size_t Index(PotPage page) { return static_cast<size_t>(page); }
size_t Index(MarkPage page) { return static_cast<size_t>(page); }

// The host reads of the command-text reader, with the DAT test's failed
// attribute read shown.
class CalCommandHost final : public fw::SettingCommandHost<> {
public:
    using SettingCommandHost::SettingCommandHost;
};

}  // namespace

const PotPageInfo& InfoOf(PotPage page) { return kPotPages[Index(page)]; }
const MarkPageInfo& InfoOf(MarkPage page) { return kMarkPages[Index(page)]; }

const fw::CommandKeywordSet& CalibrationKeywords() {
    static const fw::CommandKeywordSet set = [] {
        fw::CommandKeywordSet s;
        s.value_count = 4;
        s.new_rule_value = 0;
        s.AddValue("CN0", 0)
            .AddValue("CN1", 1)
            .AddValue("CN2", 2)
            .AddValue("CN3", 3)
            .AddName("FNC", fw::RULE_LIST_FNC, fw::AcceptWhenRecordNonZero(calvane::HOST_QUERY_RECORD_B))
            .AddName("SUP", fw::RULE_LIST_SUP, fw::AcceptWhenRecordNonZero(calvane::HOST_QUERY_RECORD))
            .AddName("DAT", fw::RULE_LIST_DAT, fw::AcceptWhenVariableAttrB(/*silent=*/false));
        return s;
    }();
    return set;
}

CCalInstance::CCalInstance(int32_t index, calvane::CPluginApp* app) : CSettingInstance(index, app) {
    // This plug-in's 17014 and 17015 mean the reverse of the framework's.
    m_options.texts.majorErrorText = IDS_MAJOR_ERROR;
    m_options.texts.notReceivedText = IDS_NOT_RECEIVED;
    m_options.gate.labelLine = true;
    m_options.gate.refusalLabelErrorBox = true;
    // The report reads its headings itself (a refused or empty label: 17001).
    m_options.report = calvane::ReportOptions::Sections(IDD_CAL_REPORT, IDC_REPORT_LIST, IDS_REPORT_TITLE);
    m_options.changes.itemWise = true;
    m_options.edit = kPotKinds[0];
    m_pot[0] = &EditAction();
    for (size_t k = 1; k < 4; ++k) m_pot[k] = &AddEditAction(kPotKinds[k]);
    m_rac = &AddEditAction(kRacKind);
    for (size_t k = 0; k < 3; ++k) m_mark[k] = &AddEditAction(kMarkKinds[k]);
}

CCalInstance::~CCalInstance() = default;

CEditAction& CCalInstance::PotAction(PotPage page) { return *m_pot[Index(page)]; }
CEditAction& CCalInstance::MarkAction(MarkPage page) { return *m_mark[Index(page)]; }

// ---- configuration -----------------------------------------------------------------

bool CCalInstance::ParseConfiguration(const std::string& name) {
    std::vector<uint32_t> dwords;
    if (!ReadVariableInts(name, dwords)) return false;
    const auto count = ConfigEntryCount(dwords);
    if (!count) return false;
    const auto idAt = [&](size_t k) { return static_cast<int32_t>(dwords[k]); };
    bool ok = GetVariableName(idAt(CONFIG_SENSOR_LIST), m_strSensorList) &&
              ReadVariableShorts(m_strSensorList, m_sensorTable) &&
              GetVariableName(idAt(CONFIG_COMMAND_LIST), m_strCommandList) &&
              ReadVariableShorts(m_strCommandList, m_commandList);
    std::string commandText;
    if (ok && GetVariableName(idAt(CONFIG_COMMAND_TEXT), commandText)) {
        calvane::Reply answer;
        // An answer without a text is a configuration without rules.
        ok = ReadVariableArrayRaw(commandText, answer, /*acceptNoBuffer=*/true) && ParseCalibrationRules(answer);
    }
    for (size_t i = 0; ok && i < *count; ++i) {
        std::string curve, live;
        std::vector<uint16_t> words;
        ok = GetVariableName(idAt(CONFIG_FIRST_ENTRY + 2 * i), curve) && ReadVariableShorts(curve, words) &&
             GetVariableName(idAt(CONFIG_FIRST_ENTRY + 2 * i + 1), live);
        if (!ok) break;
        m_lstItems.push_back(curve);
        m_itemConfigs.push_back(std::move(words));
        m_liveNames.push_back(live);
        m_displayNames.emplace_back();
        m_liveIds.push_back(dwords[CONFIG_FIRST_ENTRY + 2 * i + 1]);
        m_lstItemCheck.push_back(ENTRY_NOT_RECEIVED);
        m_entryClasses.push_back(0x8000);
    }
    if (!ok) ReleaseData();
    return ok;
}

bool CCalInstance::ParseCalibrationRules(const calvane::Reply& answer) {
    m_rules.clear();
    CalCommandHost host(*this);
    std::vector<fw::CCommandRule> rules;
    if (!fw::ParseCommandTable(answer, host, CalibrationKeywords(), rules)) return false;
    for (const auto& r : rules) {
        CalibrationRule rule;
        rule.cn0 = r.values[0];
        rule.cn1 = r.values[1];
        rule.cn2 = r.values[2];
        rule.cn3 = r.values[3];
        rule.fnc = r.fnc();
        rule.sup = r.sup();
        rule.dat = r.dat();
        m_rules.push_back(std::move(rule));
    }
    return true;
}

bool CCalInstance::ListUsable(const std::string& name, const std::vector<uint16_t>& words, size_t record) {
    if (!VariableExists(name)) return false;
    int32_t status = static_cast<int32_t>(calvane::STATUS_UNREADABLE);
    if (!ReadVariableFlags(name, status)) status = static_cast<int32_t>(calvane::STATUS_UNREADABLE);
    if ((static_cast<uint32_t>(status) & calvane::STATUS_CLASS_MASK) != calvane::STATUS_RECEIVED) return false;
    return words.size() > 1 && (words.size() - 1) % record == 0 && words[0] == 2 * words.size();
}

bool CCalInstance::CheckCommandList() {
    m_commandTypes.clear();
    if (!ListUsable(m_strCommandList, m_commandList, COMMAND_RECORD_WORDS)) return true;
    for (size_t k = 1; k < m_commandList.size(); k += COMMAND_RECORD_WORDS) m_commandTypes.insert(m_commandList[k]);
    ApplyConfigurationRules();
    return true;
}

bool CCalInstance::CheckSensorList() {
    m_sensorKeys.clear();
    if (!ListUsable(m_strSensorList, m_sensorTable, fw::SENSOR_RECORD_WORDS)) return true;
    for (const fw::SensorRecord& record : fw::ReadSensorRecords(m_sensorTable)) {
        const uint32_t cls = record.channel > 255 ? fw::ClassifyBy256(record.channel) : 0;
        if ((cls & 0x71FC) != 0) m_sensorKeys.insert(static_cast<int32_t>(record.id));
        const auto at = std::find(m_liveIds.begin(), m_liveIds.end(), record.id);
        if (at == m_liveIds.end()) continue;
        const size_t i = static_cast<size_t>(at - m_liveIds.begin());
        m_entryClasses[i] = cls;
        if ((cls & 0x2000) != 0) {
            std::string source;
            if (GetVariableName(static_cast<int32_t>(record.sourceId), source)) m_displayNames[i] = source;
        } else {
            m_displayNames[i].clear();
        }
    }
    ApplyConfigurationRules();
    return true;
}

void CCalInstance::ApplyConfigurationRules() {
    for (const CalibrationRule& rule : m_rules) {
        const bool on = RuleConditionHolds(rule.cn0, rule.cn1, m_commandTypes) &&
                        RuleConditionHolds(rule.cn2, rule.cn3, m_sensorKeys);
        const int32_t v = on ? 1 : 0;
        const auto send = [&](int32_t code, const std::vector<std::string>& names) {
            for (const auto& n : names) Call(code, n, calvane::Sent::Int(v), calvane::Shape::Nothing, nullptr);
        };
        send(calvane::HOST_SET_ENTRY_ATTR_B, rule.fnc);
        send(calvane::HOST_SET_ENTRY_ATTR, rule.sup);
        send(calvane::HOST_SET_VAR_STATE, rule.dat);
    }
}

bool CCalInstance::CheckPotEntries() {
    bool result = true;
    for (size_t i = 0; i < m_lstItems.size(); ++i) {
        const std::string& name = m_lstItems[i];
        std::wstring text;
        uint32_t status = calvane::STATUS_UNREADABLE;
        const bool exists = VariableExists(name);
        if (exists) {
            int32_t word = 0;
            if (ReadVariableFlags(name, word)) status = static_cast<uint32_t>(word) & calvane::STATUS_CLASS_MASK;
        }
        const bool present = exists && (status == calvane::STATUS_RECEIVED || status == calvane::STATUS_PRESENT_C ||
                                        status == calvane::STATUS_RECEIVED_B);
        if (!present) {
            // No line for it: a message it had before goes.
            result = false;
            if (m_pReport) m_pReport->SetSectionText(static_cast<int>(i), text);
            continue;
        }
        const int check = CheckCurve(m_itemConfigs[i]);
        m_lstItemCheck[i] = check;
        if (check == ENTRY_WRONG_SHAPE) text = calvane::LoadResString(IDS_CURVE_NOT_KNOWN);
        if (check == ENTRY_WRONG_OUTPUTS) text = calvane::LoadResString(IDS_CURVE_OUTPUTS);
        if (check == ENTRY_VALID) {
            WriteVariableInt(name, calvane::HOST_WRITE_VAR_INT, 0);
        } else {
            result = false;
            if (status == calvane::STATUS_RECEIVED || status == calvane::STATUS_RECEIVED_B)
                WriteVariableInt(name, calvane::HOST_WRITE_VAR_INT, 1);
        }
        if (m_pReport) m_pReport->SetSectionText(static_cast<int>(i), text);
    }
    return result;
}

bool CCalInstance::AllEntriesKnown() const {
    return std::none_of(m_lstItemCheck.begin(), m_lstItemCheck.end(),
                        [](int s) { return s == ENTRY_WRONG_OUTPUTS || s == ENTRY_WRONG_SHAPE; });
}

void CCalInstance::Check() {
    CheckSensorList();
    CheckCommandList();
    CheckPotEntries();
    m_nCheck = AllEntriesKnown() ? calvane::CHECK_GOOD : calvane::CHECK_FAULTY;
}

void CCalInstance::CheckEntries() {
    CheckPotEntries();
    m_nCheck = AllEntriesKnown() ? calvane::CHECK_GOOD : calvane::CHECK_FAULTY;
}

void CCalInstance::RunDeferredCheck(CEditAction&) {
    if ((m_nFlags & calvane::SF_RUNNING) != 0) CheckEntries();
}

void CCalInstance::ReleaseData() {
    m_rules.clear();
    m_lstItems.clear();
    m_itemConfigs.clear();
    m_lstItemCheck.clear();
    m_liveNames.clear();
    m_displayNames.clear();
    m_liveIds.clear();
    m_entryClasses.clear();
    m_sensorTable.clear();
    m_commandList.clear();
    m_commandTypes.clear();
    m_sensorKeys.clear();
}

void CCalInstance::DestroyWindows() {
    for (size_t k = 0; k < m_markDialogs.size(); ++k) {
        if (!m_markDialogs[k]) continue;
        m_page = m_mark[k];
        m_markDialogs[k]->ReleaseFixedPhase();
        m_markDialogs[k]->DestroyWindow();
        m_markDialogs[k].reset();
        SetActionWindow(*m_mark[k], nullptr);
    }
    // The base releases what is still forced and ends the page actions
    // still waiting for their end.
    CSettingInstance::DestroyWindows();
}

// ---- setting-wide verbs ------------------------------------------------------------

uint32_t CCalInstance::FlagsKeptAtStart() const {
    // A page begun while the setting was closed (a mark page, or a page
    // waiting for its transmission or its RST) keeps its bits: its window
    // and forced phase can still be put back by RST, and its action ends.
    return CAL_BUSY_MASK | CF_PMH_DIALOG | CF_PHA_DIALOG | CF_PHE_DIALOG | CF_RAC_ACK_BASE | CF_RAC_ACK_OFFSET |
           CF_RAC_ACK_ANGLE;
}

void CCalInstance::OnSensorListChanged(const std::string& name) {
    if ((m_nFlags & calvane::SF_RUNNING) == 0 || name != m_strSensorList) return;
    int32_t valid = 0;
    if (!ReadVariableValid(name, valid) || valid == 0) return;
    if (ReadVariableShorts(name, m_sensorTable)) CheckSensorList();
}

void CCalInstance::OnCommandListChanged(const std::string& name) {
    if ((m_nFlags & calvane::SF_RUNNING) == 0 || name != m_strCommandList) return;
    int32_t valid = 0;
    if (!ReadVariableValid(name, valid) || valid == 0) return;
    if (ReadVariableShorts(name, m_commandList)) CheckCommandList();
}

void CCalInstance::OnTimer(const std::string& name) {
    for (const PotPage page : {PotPage::Throttle, PotPage::Egr, PotPage::Motor}) {
        CEditAction& a = PotAction(page);
        COxaCalPotDialog* dialog = DialogOf(page);
        if ((m_nFlags & InfoOf(page).bit) != 0 && a.Name() == name && dialog != nullptr) {
            m_page = &a;
            dialog->OnTimerStep();
        }
    }
    if ((m_nFlags & CF_RAC_PAGE) != 0 && m_rac->Name() == name && m_pRacDialog != nullptr) m_pRacDialog->OnTimerStep();
}

void CCalInstance::OnConnectionLost(const std::string& name) {
    for (const PotPage page : {PotPage::Pedal, PotPage::Motor, PotPage::Throttle, PotPage::Egr}) {
        CEditAction& a = PotAction(page);
        if ((m_nFlags & InfoOf(page).bit) == 0 || a.Name() != name) continue;
        ShowMachineError(IDS_CONNECTION_LOST);
        EndEditAction(a);
        return;
    }
}

// ---- operations ---------------------------------------------------------------------

bool CCalInstance::SendOutput(const char* output, int value) {
    const int32_t code = Call(calvane::HOST_WRITE_VAR_DATA, output, calvane::Sent::Int(value), calvane::Shape::Nothing,
                              nullptr);
    return code == 0 && TriggerVariable(output);
}

bool CCalInstance::ForceOutput(const char* output, int value) {
    if (SendOutput(output, value)) return true;
    NotifyPageDone();
    return false;
}

bool CCalInstance::ForcePageOutput(PotPage page, int value) {
    const char* output = InfoOf(page).output;
    CEditAction& action = PotAction(page);
    m_page = &action;
    // Registered first: a refused write may still have reached the machine.
    m_forced.Force(output, &action, [this, output] { return SendOutput(output, POT_FORCE_RELEASE); });
    return ForceOutput(output, value);
}

bool CCalInstance::ReleasePageOutput(PotPage page) {
    m_page = &PotAction(page);
    if (m_forced.ReleaseOutput(InfoOf(page).output)) return true;
    NotifyPageDone();
    return false;
}

bool CCalInstance::IsLive() {
    int32_t connection = -1;
    return ReadConnectionState(connection) && connection != -1 && m_nIndex >= calvane::kFirstLiveIndex;
}

bool CCalInstance::CheckPageConnected() {
    int32_t connection = -1;
    if (ReadConnectionState(connection) && connection != -1) return true;
    ShowMachineError(IDS_CONNECTION_LOST);
    NotifyPageDone();
    return false;
}

bool CCalInstance::ReadOneInt(const std::string& name, int32_t& value) {
    calvane::Reply reply;
    if (Call(calvane::HOST_READ_VAR_ARRAY, name, calvane::Sent::None(), calvane::Shape::Integer, &reply) != 0) return false;
    value = reply.Int();
    return true;
}

int32_t CCalInstance::ClockNow() {
    int32_t now = 0;
    if (!ReadHostClock(now)) now = 0;
    return now;
}

bool CCalInstance::FixedPhaseExists() {
    calvane::Reply reply;
    return Call(calvane::HOST_VAR_EXISTS, kFixedPhase, calvane::Sent::None(), calvane::Shape::Presence, &reply, true) == 0;
}

// ---- potentiometer pages -------------------------------------------------------------

COxaCalPotDialog* CCalInstance::DialogOf(PotPage page) const { return m_potDialogs[Index(page)]; }

void CCalInstance::BeginPot(PotPage page, const std::string& name) {
    CEditAction& action = PotAction(page);
    if (!OpenEditAction(action, name)) return;
    m_page = &action;
    if (!CheckPageConnected()) return;
    m_nEntry = FindEntry(name);
    if (m_nEntry < 0) {
        NotifyPageDone();
        return;
    }
    MarkEdit(action);
    // An entry not received refuses the page, its box headed by the label of
    // the action's variable.
    if (!PassEditGate(m_nEntry, calvane::SettingOptions::EditGate::NotReceived)) return;
    std::string title;
    ReadText(calvane::HOST_READ_VAR_TITLE_UPPER, name, title);
    std::transform(title.begin(), title.end(), title.begin(), [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    auto dialog = MakePotDialog(page, cp::AfxGetMainWnd(), this, cp::WidenAnsi(title) + L" " + m_strMachine, m_nEntry);
    intptr_t result = 0;
    {
        struct Shown {
            CCalInstance& s;
            PotPage p;
            ~Shown() { s.m_potDialogs[Index(p)] = nullptr; }
        } shown{*this, page};
        m_potDialogs[Index(page)] = dialog.get();
        result = RunActionDialog(action, *dialog);
    }
    dialog.reset();
    m_page = &action;  // the release and the sending below serve this page's action
    // Whatever way the page was left, an output it forced is released (a
    // refusal stays pending: tried again at RST, CLS, RUN and unload).
    const char* output = InfoOf(page).output;
    const bool released = output == nullptr || !m_forced.IsForced(output) || m_forced.IsPending(output) ||
                          m_forced.ReleaseOutput(output);
    if (result == cp::IDCANCEL || !released) {
        // After an RST or a CLS the action was ended there.
        if (action.IsOpen()) EndEditAction(action);
        return;
    }
    // A setting closed under the page sends nothing.
    if ((m_nFlags & InfoOf(page).bit) != 0 && (m_nFlags & calvane::SF_RUNNING) != 0) {
        SendSelectedEntry();
    } else if (action.IsOpen()) {
        EndEditAction(action);
    }
}

void CCalInstance::WritePotTable(PotPage page, const std::vector<uint16_t>& curve) {
    if ((m_nFlags & InfoOf(page).bit) == 0 || m_nEntry < 0) return;
    const size_t entry = static_cast<size_t>(m_nEntry);
    if (entry >= m_itemConfigs.size() || entry >= m_lstItems.size() || (m_nFlags & calvane::SF_RUNNING) == 0) {
        // The setting was closed while the page ran: nothing to write or send.
        EndEditAction(PotAction(page));
        return;
    }
    if (curve == m_itemConfigs[entry]) {
        ClearEditMark(PotAction(page));
        return;
    }
    if (!WriteVariableShorts(curve, m_lstItems[entry])) {
        // Refused: the action ends here and nothing is sent for it.
        EndEditAction(PotAction(page));
        return;
    }
    ClearEditMark(PotAction(page));
}

bool CCalInstance::SendSelectedEntry() {
    CEditAction& action = *m_page;
    if (action.Stage() == calvane::EditStage::Ended) return false;  // a refused write sends nothing
    if (TriggerVariable(GetEntryName(static_cast<size_t>(m_nEntry)))) return true;
    NotifyPageDone();
    return false;
}

void CCalInstance::TransmitEndPot(PotPage page, const std::string& name) {
    if ((m_nFlags & InfoOf(page).bit) == 0 || m_nEntry < 0 || name != GetEntryName(static_cast<size_t>(m_nEntry)))
        return;
    EndEditAction(PotAction(page));
}

void CCalInstance::ValuePot(PotPage page, const std::string& name) {
    if ((m_nFlags & InfoOf(page).bit) == 0) return;
    int32_t value = 0;
    if (!ReadOneInt(name, value)) return;
    if (COxaCalPotDialog* dialog = DialogOf(page)) dialog->SetLiveValue(value);
}

void CCalInstance::ErrorPage(CEditAction& action, const std::string& name) {
    if ((m_nFlags & action.Kind().sessionBit) == 0) return;
    TransmitError(action, name);
}

void CCalInstance::ResetPot(PotPage page, const std::string& name) {
    CEditAction& action = PotAction(page);
    if ((m_nFlags & InfoOf(page).bit) == 0 || action.Name() != name) return;
    // An open dialog ends as by Cancel: its output released, the action
    // ended once, here.
    m_page = &action;
    ResetEditAction(action, name);
}

// ---- tick-over page ----------------------------------------------------------------------

void CCalInstance::BeginTickOver(const std::string& name) {
    if (!OpenEditAction(*m_rac, name)) return;
    m_page = m_rac;
    // A page begun again counts the acknowledgements of its own sending.
    m_nFlags &= ~(CF_RAC_ACK_BASE | CF_RAC_ACK_OFFSET | CF_RAC_ACK_ANGLE);
    int32_t* const values[3] = {&m_baseRegral, &m_offsetRegral, &m_offsetAngral};
    for (size_t k = 0; k < 3; ++k) {
        if (!ReadOneInt(kTickOverNames[k], *values[k])) {
            NotifyPageDone();
            return;
        }
    }
    const std::wstring title = calvane::LoadResString(IDS_RAC_TITLE) + L" " + m_strMachine;
    auto dialog = std::make_unique<COxaCalRacDialog>(cp::AfxGetMainWnd(), this, title, m_baseRegral, m_offsetRegral,
                                                     m_offsetAngral);
    intptr_t result = 0;
    {
        struct Shown {
            CCalInstance& s;
            ~Shown() { s.m_pRacDialog = nullptr; }
        } shown{*this};
        m_pRacDialog = dialog.get();
        result = RunActionDialog(*m_rac, *dialog);
    }
    dialog.reset();
    if (result == cp::IDCANCEL) {
        if (m_rac->IsOpen()) EndEditAction(*m_rac);
        return;
    }
    if ((m_nFlags & CF_RAC_PAGE) != 0 && (m_nFlags & calvane::SF_RUNNING) != 0) {
        SendTickOverValues();
    } else if (m_rac->IsOpen()) {
        EndEditAction(*m_rac);
    }
}

void CCalInstance::WriteTickOverValues(int base, int offset, int pedal) {
    if ((m_nFlags & CF_RAC_PAGE) == 0 || (m_nFlags & calvane::SF_RUNNING) == 0) return;
    const int values[3] = {base, offset, pedal};
    int32_t* const stored[3] = {&m_baseRegral, &m_offsetRegral, &m_offsetAngral};
    for (size_t k = 0; k < 3; ++k) {
        *stored[k] = values[k];
        if (!WriteVariableInt(kTickOverNames[k], calvane::HOST_WRITE_VAR_DATA, values[k])) {
            EndEditAction(*m_rac);
            return;
        }
    }
}

void CCalInstance::SendTickOverValues() {
    // A refused write ended the action: nothing is sent for it.
    if (m_rac->Stage() == calvane::EditStage::Ended) return;
    if (!IsLive()) {
        EndEditAction(*m_rac);
        return;
    }
    for (const char* name : kTickOverNames) {
        if (!TriggerVariable(name)) {
            EndEditAction(*m_rac);
            return;
        }
    }
}

void CCalInstance::TickOverSent(const std::string& name) {
    if ((m_nFlags & CF_RAC_PAGE) == 0) return;
    if (name == kTickOverNames[0]) m_nFlags |= CF_RAC_ACK_BASE;
    if (name == kTickOverNames[1]) m_nFlags |= CF_RAC_ACK_OFFSET;
    if (name == kTickOverNames[2]) m_nFlags |= CF_RAC_ACK_ANGLE;
    if ((m_nFlags & CF_RAC_ALL) == CF_RAC_ALL) EndEditAction(*m_rac);
}

void CCalInstance::ValueTickOver(const std::string& name) {
    if ((m_nFlags & CF_RAC_PAGE) == 0) return;
    int32_t value = 0;
    if (!ReadOneInt(name, value)) return;
    if (m_pRacDialog != nullptr) m_pRacDialog->SetLivePosition(value);
}

void CCalInstance::ResetTickOver(const std::string& name) {
    if ((m_nFlags & CF_RAC_PAGE) == 0 || m_rac->Name() != name) return;
    // An open dialog ends as by Cancel, its action ended once, here.
    ResetEditAction(*m_rac, name);
}

// ---- engine mark pages ---------------------------------------------------------------------

void CCalInstance::BeginMark(MarkPage page, const std::string& name) {
    const MarkPageInfo& info = InfoOf(page);
    CEditAction& action = MarkAction(page);
    // Never a second window of the same page.
    if (m_markDialogs[Index(page)] && (m_nFlags & info.pageBit) != 0) {
        ShowMachineError(IDS_BUSY);
        if (name != action.Name()) NotifyActionDone(name);
        return;
    }
    if (!OpenEditAction(action, name)) return;
    m_page = &action;
    int32_t* const saved[3] = {&m_savedTdc, &m_savedIntake, &m_savedExhaust};
    int32_t& value = *saved[Index(page)];
    if (!ReadOneInt(info.variable, value)) {
        NotifyPageDone();
        return;
    }
    if (GetVariableSign(info.variable, true) == 0) {
        ShowMachineError(IDS_NOT_RECEIVED);
        NotifyPageDone();
        return;
    }
    const std::wstring title = calvane::LoadResString(info.titleText) + L" " + m_strMachine;
    std::unique_ptr<COxaCalMarkDialog> dialog;
    switch (page) {
        case MarkPage::Tdc: dialog = std::make_unique<COxaCalPmhDialog>(cp::AfxGetMainWnd(), this, title, value); break;
        case MarkPage::Intake: dialog = std::make_unique<COxaCalPhaDialog>(cp::AfxGetMainWnd(), this, title, value); break;
        case MarkPage::Exhaust: dialog = std::make_unique<COxaCalPheDialog>(cp::AfxGetMainWnd(), this, title, value); break;
    }
    COxaCalMarkDialog* shown = dialog.get();
    m_markDialogs[Index(page)] = std::move(dialog);
    if (page == MarkPage::Tdc) m_nFlags |= info.windowBit;
    if (!shown->Create(info.templateId, cp::AfxGetMainWnd())) {
        m_markDialogs[Index(page)].reset();
        m_nFlags &= ~info.windowBit;
        NotifyPageDone();
        return;
    }
    shown->ShowWindow(cp::SW_SHOW);
    m_nFlags |= info.windowBit;
    SetActionWindow(action, shown);
}

void CCalInstance::SetMarkAdvance(MarkPage page, int32_t raw) {
    const MarkPageInfo& info = InfoOf(page);
    if (!PageOpen(info.pageBit | info.windowBit)) return;
    m_page = &MarkAction(page);
    if (!WriteVariableInt(info.variable, calvane::HOST_WRITE_VAR_DATA, raw)) {
        NotifyPageDone();
        return;
    }
    if (IsLive() && !TriggerVariable(info.variable)) NotifyPageDone();
}

void CCalInstance::CancelMark(MarkPage page) {
    const MarkPageInfo& info = InfoOf(page);
    if (!PageOpen(info.pageBit | info.windowBit)) return;
    m_page = &MarkAction(page);
    const int32_t saved[3] = {m_savedTdc, m_savedIntake, m_savedExhaust};
    if (!WriteVariableInt(info.variable, calvane::HOST_WRITE_VAR_DATA, saved[Index(page)])) {
        NotifyPageDone();
        return;
    }
    int32_t connection = -1;
    if (!ReadConnectionState(connection) || connection == -1 || m_nIndex < calvane::kFirstLiveIndex) NotifyPageDone();
    m_nFlags &= ~info.windowBit;
    if (!TriggerVariable(info.variable)) NotifyPageDone();
}

void CCalInstance::SetFixedPhase(int32_t raw) {
    if (!PageOpen(CF_PMH_PAGE | CF_PMH_DIALOG)) return;
    m_page = &MarkAction(MarkPage::Tdc);
    if (raw == 0) {
        // Nothing fixed: the phase the page opens with, or a release.
        if (SendFixedPhase(0)) {
            m_forced.Settle(kFixedPhase);
        } else {
            NotifyPageDone();
        }
        return;
    }
    // Registered first: a refused write may still have reached the machine.
    m_forced.Force(kFixedPhase, m_page, [this] { return SendFixedPhase(0); });
    if (!SendFixedPhase(raw)) NotifyPageDone();
}

bool CCalInstance::SendFixedPhase(int32_t raw) {
    if (!WriteVariableInt(kFixedPhase, calvane::HOST_WRITE_VAR_DATA, raw)) return false;
    return m_nIndex < calvane::kFirstLiveIndex || TriggerVariable(kFixedPhase);
}

bool CCalInstance::ReleaseFixedPhase() { return m_forced.ReleaseOutput(kFixedPhase); }

void CCalInstance::TransmitEndMark(MarkPage page, const std::string& name) {
    const MarkPageInfo& info = InfoOf(page);
    if ((m_nFlags & info.pageBit) == 0 || (m_nFlags & info.windowBit) != 0 || name != info.variable) return;
    EndEditAction(MarkAction(page));
}

void CCalInstance::ResetMark(MarkPage page, const std::string& name) {
    const MarkPageInfo& info = InfoOf(page);
    CEditAction& action = MarkAction(page);
    if ((m_nFlags & info.pageBit) == 0 || action.Name() != name) return;
    if (auto& dialog = m_markDialogs[Index(page)]) {
        m_page = &action;
        dialog->ReleaseFixedPhase();
        dialog->DestroyWindow();
        dialog.reset();
        SetActionWindow(action, nullptr);
        // The window closed from outside ends an action that OK or Cancel
        // had not ended, as RST does to the modal pages.
        EndEditAction(action);
    }
    ResetEditAction(action, name);
}

}  // namespace plgcal
