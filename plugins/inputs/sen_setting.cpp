#include "sen_setting.h"

#include <algorithm>
#include <cwctype>
#include <memory>

#include "calvane/framework/map_scale.h"
#include "calvane/framework/setting_command_host.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/text.h"
#include "calvane/platform/windows.h"
#include "sen_dialog.h"
#include "sen_edit.h"
#include "sen_ids.h"
#include "sen_values.h"

namespace sen {

namespace cv = calvane;
namespace fw = calvane::framework;
namespace p = calvane::platform;

namespace {

constexpr size_t kConfigurationReport = 0;
constexpr size_t kConversionReport = 1;
constexpr size_t kAverageReport = 2;
constexpr const char* kCatalystName = "PRS_CATEXHAUST_0";

// The three edits, each with its own bits.
cv::EditActionKind SetKind() {
    cv::EditActionKind k;
    k.sessionBit = SF_SET_SESSION;
    k.changedBit = SF_SET_CHANGED;
    k.resetNeededBit = SF_SET_RESET_NEEDED;
    k.pendingBit = cv::SF_CALIBRATE_PENDING;
    k.busyMask = SF_ANY_SESSION;
    k.resetClearMask = cv::SF_CALIBRATE_PENDING | SF_SET_SESSION | SF_SET_RESET_NEEDED | SF_SET_CHANGED;
    k.reopenWhileOpen = true;
    k.endTakenOver = true;  // the action a begin takes over ends, once
    return k;
}

const cv::EditActionKind& InvKind() {
    static const cv::EditActionKind kind = [] {
        cv::EditActionKind k;
        k.sessionBit = SF_INV_SESSION;
        k.changedBit = SF_INV_CHANGED;
        k.resetNeededBit = SF_INV_RESET_NEEDED;
        k.pendingBit = cv::SF_CALIBRATE_PENDING;
        k.busyMask = SF_ANY_SESSION;
        k.resetClearMask = cv::SF_CALIBRATE_PENDING | SF_INV_SESSION | SF_INV_RESET_NEEDED | SF_INV_CHANGED;
        k.reopenWhileOpen = true;
        k.endTakenOver = true;
        k.settingVerbs = false;
        return k;
    }();
    return kind;
}

const cv::EditActionKind& ModKind() {
    static const cv::EditActionKind kind = [] {
        cv::EditActionKind k;
        k.sessionBit = SF_MOD_SESSION;
        k.changedBit = SF_MOD_CHANGED;
        k.resetNeededBit = SF_MOD_RESET_NEEDED;
        k.pendingBit = SF_MOD_RECHECK;
        k.busyMask = SF_ANY_SESSION;
        k.resetClearMask = SF_MOD_SESSION | SF_MOD_RESET_NEEDED | SF_MOD_CHANGED | SF_MOD_RECHECK;
        k.reopenWhileOpen = true;
        k.endTakenOver = true;
        k.writeBack = cv::EditActionKind::WriteBack::OneItem;
        k.settingVerbs = false;
        return k;
    }();
    return kind;
}

cv::ReportOptions SenReport(uint32_t title, bool configuration) {
    auto o = cv::ReportOptions::Sections(IDD_REPORT, IDC_REPORT_LIST, title);
    o.headings.labelRead = cv::ReportOptions::Headings::LabelRead::Plain;
    o.headings.noReadForEmptyName = !configuration;
    o.texts.generalClearsSections = configuration;
    o.texts.untitledKeepsNoText = !configuration;
    return o;
}

std::string LoadA(uint32_t id) { return cv::LoadResStringA(id); }

std::wstring Joined(const std::vector<uint32_t>& messages) {
    return ReportText(messages, [](uint32_t id) { return cv::LoadResString(id); });
}

}  // namespace

CSenInstance::CSenInstance(int32_t index, cv::CPluginApp* app)
    : CSettingInstance(index, app), m_inv(AddEditAction(InvKind())), m_mod(AddEditAction(ModKind())) {
    auto& o = m_options;
    o.texts.majorErrorText = IDS_MAJOR_ERROR;
    o.texts.formatText = IDS_TABLE_FORMAT_UNKNOWN;
    o.texts.notReceivedText = IDS_NOT_RECEIVED;
    o.texts.resetFailedText = IDS_RESET_FAILED;
    o.texts.resetQuestionText = IDS_RESET_QUESTION;
    o.texts.engineRunningText = IDS_SWITCH_OFF;
    o.report = SenReport(IDS_CONFIGURATION_REPORT, true);
    o.moreReports = {SenReport(IDS_CONVERSION_REPORT, false), SenReport(IDS_AVERAGE_REPORT, false)};
    o.prepare.build = cv::SettingOptions::Prepare::UserLists;
    o.prepare.accessLevels = true;
    o.prepare.userLists = cv::UL_ALL | cv::UL_INPUTS;
    o.prepare.requiredLists = cv::UL_ALL | cv::UL_INPUTS;
    o.gate.refuse = cv::SettingOptions::EditGate::None;
    o.edit = SetKind();
}

// ---- host reads of the loader and the checks ----------------------------------------------

std::optional<std::string> CSenInstance::VariableName(uint32_t id) {
    std::string name;
    if (!GetVariableName(static_cast<int32_t>(id), name)) return std::nullopt;
    return name;
}

std::optional<std::vector<uint32_t>> CSenInstance::ReadDwords(const std::string& name) {
    std::vector<uint32_t> words;
    if (!ReadVariableInts(name, words)) return std::nullopt;
    return words;
}

std::optional<std::vector<uint16_t>> CSenInstance::ReadWords(const std::string& name) {
    std::vector<uint16_t> words;
    if (!ReadVariableShorts(name, words)) return std::nullopt;
    return words;
}

bool CSenInstance::AttrB(const std::string& name) {
    int32_t v = 0;
    return ReadVariableAttrB(name, v) && v != 0;
}

std::optional<int32_t> CSenInstance::ReadInt(const std::string& name) {
    int32_t v = 0;
    if (!ReadVariableArrayHead(name, v)) return std::nullopt;
    return v;
}

bool CSenInstance::ReadRules(const std::string& name, std::vector<fw::CCommandRule>& rules) {
    rules.clear();
    cv::Reply text;
    if (!ReadVariableArrayRaw(name, text)) return false;
    fw::SettingCommandHost<> host(*this);
    return fw::ParseCommandTable(text, host, SenCommandKeywords(), rules);
}

std::optional<int32_t> CSenInstance::VariableCategory(const std::string& name) {
    int32_t v = 0;
    if (!ReadVariableCategory(name, v)) return std::nullopt;
    return v;
}

std::optional<std::string> CSenInstance::VariableLabel(const std::string& name) {
    std::string text;
    if (!ReadVariableLabel(name, text)) return std::nullopt;
    return text;
}

std::optional<std::string> CSenInstance::VariableComment(const std::string& name) {
    std::string text;
    if (!ReadVariableComment(name, text)) return std::nullopt;
    return text;
}

int CSenInstance::StatusOf(const std::string& name, StatusReading reading) {
    if (name.empty() || !VariableExists(name)) return StatusClass(false, 0, reading);
    int32_t flags = 0;
    if (!ReadVariableFlags(name, flags)) return StatusClass(false, 0, reading);
    return StatusClass(true, static_cast<uint32_t>(flags), reading);
}

void CSenInstance::ApplyMark(const std::string& name, ErrorMark mark) {
    if (mark == ErrorMark::Clear) {
        WriteVariableInt(name, cv::HOST_WRITE_VAR_INT, 0);
    } else if (mark == ErrorMark::Set) {
        if (StatusOf(name, StatusReading::Lenient) == 1) WriteVariableInt(name, cv::HOST_WRITE_VAR_INT, 1);
    }
}

void CSenInstance::SetReportRow(size_t report, int index, const std::wstring& text) {
    if (cv::COxaReportBase* r = Report(report)) r->SetSectionText(index, text);
}

bool CSenInstance::Valid(const std::string& name) {
    int32_t valid = 0;
    return ReadVariableValid(name, valid) && valid != 0;
}

void CSenInstance::RequestAttrs(const std::string& name) {
    if (name.empty()) return;
    Call(cv::HOST_READ_VAR_ATTR_39, name, cv::Sent::None(), cv::Shape::Nothing, nullptr);
    Call(cv::HOST_READ_VAR_ATTR_3A, name, cv::Sent::None(), cv::Shape::Nothing, nullptr);
}

// ---- RUN, CLS, SAV -------------------------------------------------------------------------

bool CSenInstance::Load(const std::string& name) {
    m_model.Clear();
    m_conRecheck = false;
    m_invMeasurement = m_modMeasurement = m_averageEdit = -1;
    m_lstItems.clear();
    // Above 4 the dialogs bar some categories.
    m_bFullAccess = m_bAccessLevel4;
    m_maxTeeth = static_cast<uint32_t>(GetHostConstant(cv::kMaxSpeedTeeth));
    if (!LoadConfiguration(name, m_bAccessLevel5, *this, m_model)) return false;
    m_strTable = m_model.settingsName;
    for (const auto& m : m_model.measurements) m_lstItems.push_back(m.averageName);
    if (VariableExists(kCatalystName)) m_model.catalystName = kCatalystName;
    WriteCatalystPressure();
    if (!LabelNetworkSensors() || !LabelInputChannels()) {
        m_model.Clear();
        m_lstItems.clear();
        return false;
    }
    return true;
}

void CSenInstance::Check() {
    CheckInputs();
    CheckAllConversionMaps();
    CheckAllAverageMaps();
    SyncValuesTable();
}

void CSenInstance::ReleaseData() {
    m_model.Clear();
    m_lstItems.clear();
}

cv::ReportItems CSenInstance::ReportSections(size_t report) {
    if ((m_nFlags & cv::SF_RUNNING) == 0) return cv::ReportItems();
    std::vector<std::string> names;
    std::vector<bool> nameWhenUnread;
    for (const auto& m : m_model.measurements) {
        const bool byAverage = report == kAverageReport && m.mapName.empty();
        if (report == kConfigurationReport) {
            names.push_back(m.name);
        } else if (byAverage) {
            // A measurement without a conversion map is headed by its average
            // configuration (its name when the label cannot be read), so that
            // its faults are listed.
            names.push_back(m.averageName);
        } else {
            names.push_back(m.mapName);
        }
        nameWhenUnread.push_back(byAverage);
    }
    cv::ReportItems items(std::move(names));
    items.nameWhenUnread = std::move(nameWhenUnread);
    return items;
}

bool CSenInstance::AllStatesGood() const {
    std::vector<int> mapStates, averageStates;
    std::vector<int32_t> mapIds, averageIds;
    for (const auto& m : m_model.measurements) {
        mapStates.push_back(m.mapState);
        mapIds.push_back(m.mapId);
        averageStates.push_back(m.averageState);
        averageIds.push_back(m.averageId);
    }
    return sen::AllChecksGood(m_model.settingsState, mapStates, mapIds, averageStates, averageIds);
}

void CSenInstance::OnSave(const std::string& name) {
    if ((m_nFlags & cv::SF_RUNNING) != 0) m_nCheck = AllStatesGood() ? cv::CHECK_GOOD : cv::CHECK_FAULTY;
    CSettingInstance::OnSave(name);
}

// ---- the full check ----------------------------------------------------------------------

bool CSenInstance::WriteSettingsTable(const std::vector<uint16_t>& table, bool echo) {
    if (!echo) return WriteVariableShorts(table, m_model.settingsName);
    m_nFlags |= SF_TABLE_ECHO;
    if (WriteVariableShorts(table, m_model.settingsName)) return true;
    // A refused write brings no echo: the next real change must not be taken for one.
    m_nFlags &= ~SF_TABLE_ECHO;
    return false;
}

void CSenInstance::WriteDescription(size_t j, const std::string& label, const std::string& text) {
    const std::string& name = m_model.measurements[j].descriptionName;
    if (name.empty()) return;
    WriteVariableLabel(name, label);
    WriteVariableText(text, name);
}

void CSenInstance::CheckInputs() {
    m_model.sourceMeasurements.clear();
    if (StatusOf(m_model.settingsName, StatusReading::Strict) == 0) {
        SetReportRow(kConfigurationReport, -1, L"");
        return;
    }
    const SettingsAcceptance acceptance =
        AcceptSettingsTable(m_model.settings, m_model.accepted, static_cast<unsigned>(m_nIndex), m_model.MeasurementIds());
    if (!acceptance.accepted) {
        SetReportRow(kConfigurationReport, -1, cv::LoadResString(IDS_SETTINGS_UNKNOWN));
        m_model.settingsState = kStateUnknown;
        ApplyMark(m_model.settingsName, ErrorMark::Set);
        return;
    }
    m_model.accepted = acceptance.table;
    if (acceptance.writeBack) {
        m_model.settings = acceptance.table;
        WriteSettingsTable(m_model.settings, true);
    }
    SetReportRow(kConfigurationReport, -1, L"");
    const CategoryMasks masks{m_lstSel, m_lstSic, m_lstPil, m_lstRme, m_lstRxc};
    AllMeasurementsResult result =
        CheckAllMeasurements(m_model, m_maxTeeth, masks, *this, LoadA, [&](size_t j, const MeasurementOutcome& o) {
            if (o.writeDescription) WriteDescription(j, o.label, o.text);
            SetReportRow(kConfigurationReport, static_cast<int>(j), Joined(o.messages));
        });
    m_model.settingsState = result.settingsState;
    m_model.sourceMeasurements = std::move(result.sourceMeasurements);
    if (!m_model.sensorTableName.empty()) {
        fw::SensorTableBuilder table;
        for (const auto& record : result.records) table.Add(record);
        fw::WriteSensorTable(*this, m_model.sensorTableName, table);
    }
    CheckAllConversionMaps();
    if (m_model.settingsState == kStateGood) {
        ApplyMark(m_model.settingsName, ErrorMark::Clear);
        WriteStateTexts();
    } else {
        ApplyMark(m_model.settingsName, ErrorMark::Set);
    }
    if (m_model.settingsState == kStateGood && m_conRecheck) ApplyChannelRules();
    for (const auto& m : m_model.measurements) RequestAttrs(m.furtherName);
    ApplyEntryRules();
    ApplyScaleRule();
}

bool CSenInstance::CheckConversionMapOf(size_t i) {
    if (i >= m_model.count()) return false;
    SenMeasurement& m = m_model.measurements[i];
    if (m.mapId == -1) return false;
    ConversionMapInput in;
    in.hasMap = true;
    in.statusClass = StatusOf(m.mapName, StatusReading::Lenient);
    in.map = m.map;
    in.previousState = m.mapState;
    in.allowedClasses = m.allowedClasses;
    in.flags = m.flags;
    in.settingsState = m_model.settingsState;
    in.setting = m_model.AcceptedRecord(i);
    in.channels = &m_model.channels;
    in.sel = m_lstSel;
    const ConversionMapOutcome out = sen::CheckConversionMap(in, *this);
    if (!out.checked) return false;
    m.mapState = out.state;
    ApplyMark(m.mapName, out.mark);
    SetReportRow(kConversionReport, static_cast<int>(i), Joined(out.messages));
    if (out.setScale) WriteVariableInt(m.mapName, cv::HOST_SET_SCALE_X, out.scaleId);
    RequestAttrs(m.name);
    return out.result;
}

bool CSenInstance::CheckAllConversionMaps() {
    bool all = true;
    for (size_t i = 0; i < m_model.count(); ++i) all = CheckConversionMapOf(i) && all;
    return all;
}

bool CSenInstance::CheckAverageMap(size_t i) {
    if (i >= m_model.count()) return false;
    SenMeasurement& m = m_model.measurements[i];
    if (m.averageId == -1) return false;
    AverageInput in;
    in.hasConfig = true;
    in.statusClass = StatusOf(m.averageName, StatusReading::Lenient);
    in.content = m.average;
    in.previousState = m.averageState;
    const AverageOutcome out = CheckAverageConfig(in, *this);
    if (!out.checked) return false;
    m.averageState = out.state;
    ApplyMark(m.averageName, out.mark);
    SetReportRow(kAverageReport, static_cast<int>(i), Joined(out.messages));
    if (!m.averageMapName.empty()) WriteVariableInt(m.averageMapName, cv::HOST_SET_SCALE_X, out.scaleId);
    return out.result;
}

bool CSenInstance::CheckAllAverageMaps() {
    bool all = true;
    for (size_t i = 0; i < m_model.count(); ++i) all = CheckAverageMap(i) && all;
    return all;
}

bool CSenInstance::SyncValuesTable() {
    if (StatusOf(m_model.valuesName, StatusReading::Strict) == 0) return false;
    const ValuesSync sync = SyncValues(m_model.values, m_model.valuesImage);
    for (const auto& [j, value] : sync.variableWrites) {
        if (j >= m_model.count() || j + 1 >= m_model.valuesImage.size()) continue;
        WriteVariableInt(m_model.measurements[j].valueName, cv::HOST_WRITE_VAR_DATA, value);
        m_model.valuesImage[j + 1] = value;
    }
    if (sync.writeImage) {
        m_nFlags |= SF_VALUES_ECHO;
        if (!WriteVariableShorts(m_model.valuesImage, m_model.valuesName)) {
            m_nFlags &= ~SF_VALUES_ECHO;
        } else {
            m_model.values = m_model.valuesImage;
            if (m_nIndex < cv::kFirstLiveIndex)
                ApplyMark(m_model.valuesName, ErrorMark::Set);
            else
                TriggerVariable(m_model.valuesName, -1);
        }
    }
    return true;
}

void CSenInstance::WriteStateTexts() {
    for (size_t j = 0; j < m_model.count(); ++j) {
        const SenMeasurement& m = m_model.measurements[j];
        const StateTextsAction a =
            StateTextsFor(m.allowedClasses, m.flags, m_model.MeasurementChannelClass(static_cast<int>(j)),
                          m_model.AcceptedRecord(j));
        if (a.list == StateTexts::None) continue;
        if (!a.write) {
            WriteVariableInt(m.name, cv::HOST_RESET_VAR_TEXTS2, -1);
            continue;
        }
        const uint32_t first = a.list == StateTexts::Speed ? IDS_SPEED_STATES : IDS_SENSOR_STATES;
        std::vector<std::string> lines;
        for (uint32_t k = 0; k < STATE_TEXT_COUNT; ++k) lines.push_back(LoadA(first + k));
        WriteTextLines(m.name, lines, cv::HOST_WRITE_VAR_TEXTS2);
    }
}

// ---- rules and labels ------------------------------------------------------------------------

void CSenInstance::ApplyEntryRules() {
    if (m_model.settingsState < 0) return;
    const auto lookup = m_model.ClassLookup();
    for (const auto& rule : m_model.entryRules) {
        const int32_t v = RuleConditionHolds(rule, lookup) ? 1 : 0;
        for (const auto& name : rule.fnc()) WriteVariableInt(name, cv::HOST_SET_ENTRY_ATTR_B, v);
        for (const auto& name : rule.sup()) WriteVariableInt(name, cv::HOST_SET_ENTRY_ATTR, v);
        for (const auto& name : rule.dat()) WriteVariableInt(name, cv::HOST_SET_VAR_STATE, v);
    }
}

void CSenInstance::ApplyChannelRules() {
    const auto lookup = m_model.ClassLookup();
    for (const auto& rule : m_model.entryRules) {
        if (!RuleConditionHolds(rule, lookup)) continue;
        for (const auto& name : rule.dat()) {
            int32_t kind = -1;
            if (!CSettingInstance::ReadInt(cv::HOST_READ_VAR_KIND, name, kind) || kind != 0) continue;
            const int32_t id = ReadVariableIdIfExists(name);
            if (id < 0 || id >= 0x40000) continue;
            int32_t a = 1, b = 1;
            if (!CSettingInstance::ReadInt(cv::HOST_READ_VAR_SYNC_A, name, a)) a = 1;
            if (!CSettingInstance::ReadInt(cv::HOST_READ_VAR_SYNC_B, name, b)) b = 1;
            if (a == 0 && b == 0) TriggerVariable(name, 3);
        }
    }
    m_conRecheck = false;
}

void CSenInstance::ApplyScaleRule() {
    if (m_model.scaleRules.empty()) return;
    const auto& rule = m_model.scaleRules.front();
    int32_t selected = -1;
    if (m_model.settingsState >= 0) {
        const auto lookup = m_model.ClassLookup();
        const auto value = [&](size_t k) { return k < rule.values.size() ? rule.values[k] : 0; };
        if (RulePairHolds(value(0), value(1), lookup))
            selected = value(0);
        else if (RulePairHolds(value(2), value(3), lookup))
            selected = value(2);
    }
    for (const auto& name : rule.dat()) {
        int32_t kind = -1;
        if (CSettingInstance::ReadInt(cv::HOST_READ_VAR_KIND, name, kind) && kind == 2)
            WriteVariableInt(name, cv::HOST_SET_SCALE_Y, selected);
    }
}

bool CSenInstance::LabelVariables(bool network) {
    std::vector<std::string> names;
    if (!GetVariableList(names)) return true;
    const InputLabelMasks masks{m_lstAan, m_lstArs, m_lstAmx, m_lstAsp};
    for (const auto& name : names) {
        int32_t kind = -1, b = 0, a = 0, category = 0;
        if (!CSettingInstance::ReadInt(cv::HOST_READ_VAR_KIND, name, kind) || kind != 0) continue;
        if (!ReadVariableAttrB(name, b) || b == 0 || !ReadVariableAttrA(name, a) || a == 0) continue;
        if (!ReadVariableCategory(name, category)) continue;
        std::optional<std::string> label;
        if (network) {
            if ((category & m_lstSic) == 0) continue;
            label = NetworkSensorLabel(name);
            if (!label) return false;
        } else {
            const InputLabel l = InputChannelLabel(name, category, masks);
            if (!l.ok) return false;
            label = l.label;
            if (!label) continue;
        }
        std::vector<std::string> titles;
        if (!ReadTextLines(name, titles, cv::HOST_READ_VAR_TITLES)) continue;
        WriteTextLines(name, std::vector<std::string>(titles.size(), *label), cv::HOST_WRITE_VAR_TEXTS);
    }
    return true;
}

bool CSenInstance::LabelNetworkSensors() { return LabelVariables(true); }
bool CSenInstance::LabelInputChannels() { return LabelVariables(false); }

void CSenInstance::WriteCatalystPressure() {
    if (m_model.catalystName.empty()) return;
    const int32_t value = CatalystPressure(static_cast<unsigned>(m_nIndex), m_model.atmosphericPressure,
                                           m_model.exhaustOffset);
    WriteVariableInt(m_model.catalystName, cv::HOST_WRITE_VAR_DATA, value);
}

// ---- change notices ------------------------------------------------------------------------

void CSenInstance::OnTabSet(const std::string& name) {
    if ((m_nFlags & cv::SF_RUNNING) == 0 || name != m_model.settingsName) return;
    if ((m_nFlags & SF_TABLE_ECHO) != 0) {
        m_nFlags &= ~SF_TABLE_ECHO;
        return;
    }
    if (!Valid(name)) return;
    std::vector<uint16_t> table;
    if (!ReadVariableShorts(name, table)) return;
    m_model.settings = std::move(table);
    if (EditMarked())
        DeferCheck(EditAction());
    else
        CheckInputs();
}

void CSenInstance::OnVer(const std::string& name) {
    if ((m_nFlags & cv::SF_RUNNING) == 0 || name != m_model.valuesName) return;
    if ((m_nFlags & SF_VALUES_ECHO) != 0) {
        m_nFlags &= ~SF_VALUES_ECHO;
        return;
    }
    if (!Valid(name)) return;
    std::vector<uint16_t> table;
    if (!ReadVariableShorts(name, table)) return;
    m_model.values = std::move(table);
    SyncValuesTable();
}

void CSenInstance::OnTitSet(const std::string& name) {
    if ((m_nFlags & cv::SF_RUNNING) == 0) return;
    const auto it = m_model.sourceMeasurements.find(name);
    if (it == m_model.sourceMeasurements.end()) return;
    const auto j = static_cast<size_t>(it->second);
    if (j >= m_model.count()) return;
    const SettingRecord record = m_model.AcceptedRecord(j);
    if (m_model.FindChannelIndex(record.channel()) < 0) return;
    const auto labelId = TitleLabelId(m_model.measurements[j].allowedClasses,
                                      m_model.MeasurementChannelClass(static_cast<int>(j)));
    if (!labelId) return;
    std::string text;
    if (!ReadVariableLabel(name, text)) return;
    WriteDescription(j, LoadA(*labelId), text);
}

void CSenInstance::OnMapSet(const std::string& name) {
    if ((m_nFlags & cv::SF_RUNNING) == 0) return;
    const int j = m_model.FindByMapName(name);
    if (j < 0 || !Valid(name)) return;
    SenMeasurement& m = m_model.measurements[static_cast<size_t>(j)];
    if (m.mapEditing) return;
    std::vector<uint16_t> map;
    if (!ReadVariableShorts(name, map)) return;
    m.map = std::move(map);
    CheckConversionMapOf(static_cast<size_t>(j));
}

void CSenInstance::OnMapEdit(const std::string& name) {
    if ((m_nFlags & cv::SF_RUNNING) == 0) return;
    const int j = m_model.FindByMapName(name);
    if (j < 0) return;
    SenMeasurement& m = m_model.measurements[static_cast<size_t>(j)];
    int32_t editing = 0;
    if (!CSettingInstance::ReadInt(cv::HOST_READ_LINK_C, name, editing)) editing = 0;
    if (editing != 0) {
        // The map as the tuner is editing it: its content until the edit ends.
        std::vector<uint16_t> map;
        if (ReadVariableShorts(name, map, cv::HOST_READ_LINK_66)) {
            m.map = std::move(map);
            m.mapEditing = true;
        }
        return;
    }
    if (!m.mapEditing) return;
    m.mapEditing = false;
    std::vector<uint16_t> map;
    if (!ReadVariableShorts(name, map)) return;
    m.map = std::move(map);
    CheckConversionMapOf(static_cast<size_t>(j));
}

void CSenInstance::OnModSet(const std::string& name) {
    if ((m_nFlags & cv::SF_RUNNING) == 0) return;
    const int j = m_model.FindByAverageName(name);
    if (j < 0 || !Valid(name)) return;
    std::vector<uint16_t> content;
    if (!ReadVariableShorts(name, content)) return;
    m_model.measurements[static_cast<size_t>(j)].average = std::move(content);
    if (j == m_averageEdit)
        m_nFlags |= SF_MOD_RECHECK;
    else
        CheckAverageMap(static_cast<size_t>(j));
}

void CSenInstance::OnStaSet(const std::string& name) {
    if ((m_nFlags & cv::SF_RUNNING) == 0) return;
    const int j = m_model.FindByName(name);
    if (j < 0) return;
    int32_t state = 0;
    if (!CSettingInstance::ReadInt(cv::HOST_READ_VAR_STATE_B, name, state)) return;
    WriteVariableInt(m_model.measurements[static_cast<size_t>(j)].valueName, cv::HOST_WRITE_VAR_STATE,
                     state != 0 ? 1 : 0);
}

void CSenInstance::OnPatSet(const std::string& name) {
    if ((m_nFlags & cv::SF_RUNNING) == 0 || !Valid(name)) return;
    int32_t value = 0;
    if (!ReadVariableArrayHead(name, value)) return;
    m_model.atmosphericPressure = value;
    WriteCatalystPressure();
}

void CSenInstance::OnPexSet(const std::string& name) {
    if ((m_nFlags & cv::SF_RUNNING) == 0 || !Valid(name)) return;
    int32_t value = 0;
    if (!ReadVariableArrayHead(name, value)) return;
    m_model.exhaustOffset = value;
    WriteCatalystPressure();
}

void CSenInstance::OnConnect(const std::string& /*name*/) {
    if ((m_nFlags & cv::SF_RUNNING) == 0 || m_nIndex < cv::kFirstLiveIndex) return;
    if (m_model.settingsState == kStateGood)
        ApplyChannelRules();
    else
        m_conRecheck = true;
}

void CSenInstance::OnDec() {
    if ((m_nFlags & cv::SF_RUNNING) == 0 || m_nIndex < cv::kFirstLiveIndex) return;
    int32_t a = 1, b = 1;
    if (!CSettingInstance::ReadInt(cv::HOST_READ_VAR_SYNC_A, m_model.valuesName, a)) a = 1;
    if (!CSettingInstance::ReadInt(cv::HOST_READ_VAR_SYNC_B, m_model.valuesName, b)) b = 1;
    if (a != 0 && b != 0) TriggerVariable(m_model.valuesName, 1);
}

// ---- the edits ---------------------------------------------------------------------------------

bool CSenInstance::IsTransmissionName(const cv::CEditAction& action, const std::string& name) const {
    if (&action == &m_mod) {
        return m_modMeasurement >= 0 && static_cast<size_t>(m_modMeasurement) < m_model.count() &&
               name == m_model.measurements[static_cast<size_t>(m_modMeasurement)].averageName;
    }
    return name == m_model.settingsName;
}

void CSenInstance::RunDeferredCheck(cv::CEditAction& action) {
    if ((m_nFlags & cv::SF_RUNNING) == 0) return;
    if (&action == &m_mod) {
        if (m_modMeasurement >= 0) CheckAverageMap(static_cast<size_t>(m_modMeasurement));
        return;
    }
    CheckInputs();
}

void CSenInstance::OnEditReset(cv::CEditAction& action) {
    if (&action == &m_mod) m_averageEdit = -1;
}

void CSenInstance::OnBeginEdit(const std::string& name) {
    if (!OpenEditAction(EditAction(), name)) return;
    MarkEdit();
    if (const auto refusal = SetBeginRefusal(m_model.settingsState)) {
        ShowMachineError(*refusal);
        EndEditAction();
        return;
    }
    // The dialog edits the last accepted table: records are never taken
    // from a table the check has not passed.
    const std::wstring title = cv::LoadResString(IDS_CONFIGURATION_CAPTION) + L" " + m_strMachine;
    RunEditorDialog(std::make_unique<COxaCalSenDialog>(p::AfxGetMainWnd(), *this, title, m_model.accepted));
}

bool CSenInstance::ApplySetChanges(const std::vector<uint16_t>& edited) {
    if ((m_nFlags & SF_SET_SESSION) == 0) return false;
    const bool written = WriteBackIfChanged(edited != m_model.accepted, [&] { return WriteSettingsTable(edited, false); });
    if (written && edited != m_model.accepted) m_model.settings = m_model.accepted = edited;
    ClearEditMark();
    return written;
}

bool CSenInstance::ApplyInvChanges(const std::vector<uint16_t>& edited) {
    if ((m_nFlags & SF_INV_SESSION) == 0) return false;
    const bool differs = edited != m_model.accepted;
    const bool written = WriteBackIfChanged(differs, [&] { return WriteSettingsTable(edited, false); });
    if (written && differs) m_model.settings = m_model.accepted = edited;
    ClearEditMark();
    return written;
}

bool CSenInstance::ApplyModChanges(const std::vector<uint16_t>& edited) {
    if ((m_nFlags & SF_MOD_SESSION) == 0 || m_modMeasurement < 0) return false;
    const auto j = static_cast<size_t>(m_modMeasurement);
    const SenMeasurement& m = m_model.measurements[j];
    const bool written = WriteBackIfChanged(edited != m.average, [&] { return WriteVariableShorts(edited, m.averageName); });
    if (!written) return false;
    SelectEditItem(m_modMeasurement);
    m_averageEdit = -1;
    return true;
}

std::string CSenInstance::EditedMapName(const std::string& action) {
    std::string related;
    if (ReadRelatedName(action, related) && !related.empty() && VariableExists(related)) return related;
    const std::string after = NameAfterFirstUnderscore(action);
    if (!after.empty() && VariableExists(after)) return after;
    return {};
}

namespace {

// The speed-inversion and average-map dialogs: the framework's map-scale
// dialog on template 1012, the vertical input chosen, the horizontal one
// shown; the average-map dialog may forbid Cancel.
cv::MapScaleDialogOptions SenScaleOptions() {
    cv::MapScaleDialogOptions o;
    o.templateId = IDD_MAP_SCALE;
    o.verticalCombo = IDC_VERTICAL_COMBO;
    o.horizontalCombo = IDC_HORIZONTAL_COMBO;
    o.noDataText = IDS_NO_DATA;
    return o;
}

class CScaleDialog : public cv::COxaCalMapDialog {
public:
    CScaleDialog(p::CWnd* parent, cv::CSettingInstance& setting, std::wstring title,
                 const std::vector<uint16_t>& table, const cv::MapScaleAxes& axes, cv::MapScaleWrite write,
                 bool cancelAllowed)
        : COxaCalMapDialog(parent, setting, std::move(title), table, axes, SenScaleOptions(), std::move(write)),
          m_bCancelAllowed(cancelAllowed) {}

    p::BOOL OnInitDialog() override {
        const p::BOOL result = COxaCalMapDialog::OnInitDialog();
        if (!m_bCancelAllowed)
            if (p::CWnd* cancel = GetDlgItem(p::IDCANCEL)) cancel->EnableWindow(p::FALSE);
        return result;
    }

    bool m_bCancelAllowed;
};

}  // namespace

std::optional<int32_t> CSenInstance::LinkedId(const std::string& name) {
    int32_t id = -1;
    if (name.empty() || !CSettingInstance::ReadInt(cv::HOST_READ_LINK_B, name, id)) return std::nullopt;
    return id;
}

void CSenInstance::BeginInv(const std::string& name) {
    if (!OpenEditAction(m_inv, name)) return;
    const std::string map = EditedMapName(name);
    const int j = map.empty() ? -1 : m_model.FindByMapName(map);
    if (j < 0 || (m_model.measurements[static_cast<size_t>(j)].flags & kMeasInversionAllowed) == 0) {
        EndEditAction(m_inv);
        return;
    }
    m_invMeasurement = j;
    MarkEdit();
    if (const auto refusal = InvBeginRefusal(m_model.settingsState, m_model.MeasurementChannelClass(j))) {
        ShowMachineError(*refusal);
        EndEditAction(m_inv);
        return;
    }
    std::string label;
    std::wstring title = ReadVariableLabel(map, label) ? p::WidenAnsi(label) : std::wstring();
    title += L" " + m_strMachine;
    std::string horizontal;
    if (const auto id = LinkedId(map); !id || !GetVariableName(*id, horizontal)) horizontal.clear();
    const size_t low = m_model.recordBase() + kSettingWords * static_cast<size_t>(j) + kSetSource;
    const cv::MapScaleAxes axes{cv::MapScaleAxis::At(low), cv::MapScaleAxis::FixedTo(horizontal)};
    auto dialog = std::make_unique<CScaleDialog>(p::AfxGetMainWnd(), *this, title, m_model.accepted, axes,
                                                 [this](const std::vector<uint16_t>& t) { return ApplyInvChanges(t); },
                                                 true);
    RunEditorDialog(std::move(dialog));
}

void CSenInstance::ResetInv(const std::string& name) { ResetEditAction(m_inv, name); }
void CSenInstance::EndInv(const std::string& name) { TransmitEnd(m_inv, name); }
void CSenInstance::ErrorInv(const std::string& name) { TransmitError(m_inv, name); }

void CSenInstance::BeginMod(const std::string& name) {
    if (!OpenEditAction(m_mod, name)) return;
    const std::string map = EditedMapName(name);
    const int j = map.empty() ? -1 : m_model.FindByAverageMapName(map);
    if (j < 0) {
        EndEditAction(m_mod);
        return;
    }
    m_modMeasurement = m_averageEdit = j;
    SelectEditItem(j);
    const SenMeasurement& m = m_model.measurements[static_cast<size_t>(j)];
    if (m.averageState == kStateNotReceived) {
        ShowMachineError(LabelLine(m.averageName) + cv::LoadResString(IDS_NOT_RECEIVED));
        EndEditAction(m_mod);
        return;
    }
    std::string label;
    std::wstring title = ReadVariableLabel(m.averageName, label) ? p::WidenAnsi(label) : std::wstring();
    title += L" " + m_strMachine;
    const AverageEditStart start = AverageEditStartFor(m.averageState, m.average);
    const std::vector<uint16_t>& table = start.table;
    std::string horizontal;
    if (const auto id = LinkedId(m.averageMapName); !id || !GetVariableName(*id, horizontal)) horizontal.clear();
    const cv::MapScaleAxes axes{cv::MapScaleAxis::At(3), cv::MapScaleAxis::FixedTo(horizontal)};
    auto dialog = std::make_unique<CScaleDialog>(p::AfxGetMainWnd(), *this, title, table, axes,
                                                 [this](const std::vector<uint16_t>& t) { return ApplyModChanges(t); },
                                                 start.cancelAllowed);
    RunEditorDialog(std::move(dialog));
}

void CSenInstance::ResetMod(const std::string& name) { ResetEditAction(m_mod, name); }
void CSenInstance::EndMod(const std::string& name) { TransmitEnd(m_mod, name); }
void CSenInstance::ErrorMod(const std::string& name) { TransmitError(m_mod, name); }

// ---- value texts -----------------------------------------------------------------------------------

namespace {

std::string LoadValueText(uint32_t id) { return cv::LoadResStringA(id); }

}  // namespace

std::string CSenInstance::FormatAdcValue(int32_t id, int32_t raw, int32_t delta) {
    int j = m_model.FindByFurtherId(id);
    for (size_t k = 0; j < 0 && k < m_model.count(); ++k)
        if (m_model.measurements[k].mapId != -1 && m_model.measurements[k].mapId == id) j = static_cast<int>(k);
    if (j < 0) {
        std::string name;
        if (GetVariableName(id, name)) {
            if (const auto linked = MapLinkTarget(name)) {
                std::string linkedName;
                if (GetVariableName(*linked, linkedName)) j = m_model.FindByFurtherId(*linked);
            }
        }
    }
    if (j < 0) return kBlankValue;
    const auto jj = static_cast<size_t>(j);
    const SettingRecord record = m_model.AcceptedRecord(jj);
    const bool known = m_model.FindChannelIndex(record.channel()) >= 0;
    if (AdcUsesCalculationText(m_model.settingsState, known, m_model.MeasurementChannelClass(j),
                               m_model.measurements[jj].allowedClasses)) {
        std::string calc;
        if (IsIdPresent(record.id(kSetSource)) && GetVariableName(static_cast<int32_t>(record.id(kSetSource)), calc)) {
            std::string text;
            const bool ok = delta == 1 ? FormatValueTextEx(calc, raw, 0, 0, 1, text) : FormatValueText(calc, raw, 0, 0, text);
            if (ok) return text;
        }
    }
    return FormatFixedPoint(raw, delta);
}

std::optional<int32_t> CSenInstance::MapLinkTarget(const std::string& name) {
    int32_t kind = -1;
    if (!CSettingInstance::ReadInt(cv::HOST_READ_VAR_KIND, name, kind) || kind != 2) return std::nullopt;
    int32_t first = 0, second = 0;
    if (!ReadVariableLinkPair(name, first, second)) return std::nullopt;
    const MapLink link = MapLinkOf(static_cast<uint16_t>(first), static_cast<uint16_t>(second));
    if (link == MapLink::None) return std::nullopt;
    int32_t edited = 0;
    if (!CSettingInstance::ReadInt(cv::HOST_READ_LINK_C, name, edited)) edited = 0;
    int32_t id = -1;
    if (!CSettingInstance::ReadInt(MapLinkCode(link, edited != 0), name, id)) return std::nullopt;
    return id;
}

std::string CSenInstance::FormatAuxValue(int32_t id, int32_t raw, int32_t delta) {
    const auto goodOnOff = [this](const SenMeasurement& m) { return m.mapState == kStateGood && IsOnOffMap(m.map); };
    int j = m_model.FindById(static_cast<uint32_t>(id));
    if (j >= 0) return AuxValueText(goodOnOff(m_model.measurements[static_cast<size_t>(j)]), true, raw, delta, LoadValueText);
    std::string name;
    if (!GetVariableName(id, name) || !VariableExists(name)) return kBlankValue;
    const auto linked = MapLinkTarget(name);
    if (!linked) return kBlankValue;
    j = m_model.FindById(static_cast<uint32_t>(*linked));
    if (j < 0) return kBlankValue;
    return AuxValueText(goodOnOff(m_model.measurements[static_cast<size_t>(j)]), false, raw, delta, LoadValueText);
}

std::string CSenInstance::FormatAuxMapValue(int32_t id, int32_t raw, int32_t delta) {
    for (const auto& m : m_model.measurements) {
        if (m.mapId == -1 || m.mapId != id) continue;
        return AuxMapValueText(m.mapState, IsOnOffMap(m.map), raw, delta, LoadValueText);
    }
    return kBlankValue;
}

std::string CSenInstance::FormatUnsignedValue(int32_t, int32_t raw, int32_t delta) { return FormatFixedPoint(raw, delta); }
std::string CSenInstance::FormatSignedValue(int32_t, int32_t raw, int32_t) { return FormatSignedFixedPoint(raw); }
std::string CSenInstance::FormatReferenceValue(int32_t, int32_t raw, int32_t delta) {
    return FormatFixedPointOrUnused(raw, delta, LoadValueText(IDS_NOT_USED));
}

}  // namespace sen
