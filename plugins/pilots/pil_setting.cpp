#include "pil_setting.h"

#include <algorithm>

#include "calvane/framework/sensor_config.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/text.h"

namespace pil {

using calvane::Reply;
using calvane::Sent;
using calvane::Shape;

namespace {

std::wstring LoadString(uint32_t id) { return calvane::LoadResString(id); }

// The check's name look-ups, through the setting's wrapper (no box).
class SettingCheckHost final : public ModuleCheckHost {
public:
    explicit SettingCheckHost(calvane::CSettingInstance& s) : s_(s) {}
    bool GetVariableName(int32_t id, std::string& name) override { return s_.GetVariableName(id, name); }

private:
    calvane::CSettingInstance& s_;
};

// Fault lines, each a line feed and its message, without the first line feed.
std::wstring FaultText(const std::vector<uint32_t>& messages) {
    std::wstring text;
    for (uint32_t id : messages) {
        if (!text.empty()) text += L"\n";
        text += LoadString(id);
    }
    return text;
}

// The order action: its own bits; RST clears them all and the reset bit.
constexpr calvane::EditActionKind kOrderKind = [] {
    calvane::EditActionKind kind;
    kind.sessionBit = SF_ORDER_ACTION;
    kind.changedBit = SF_ORDER_WRITTEN;
    kind.pendingBit = SF_ORDER_PENDING;
    kind.resetNeededBit = calvane::SF_RESET_NEEDED;
    kind.busyMask = calvane::SF_SESSION_OPEN | SF_ORDER_ACTION;
    kind.resetClearMask = calvane::SF_RESET_NEEDED | SF_ORDER_PENDING | SF_ORDER_ACTION | SF_ORDER_WRITTEN;
    kind.reopenWhileOpen = true;
    kind.endTakenOver = true;  // an order still waiting for its transmission ends first
    kind.settingVerbs = false;
    return kind;
}();

}  // namespace

CPilInstance::CPilInstance(int32_t index, calvane::CPluginApp* app)
    : CSettingInstance(index, app), m_order(AddEditAction(kOrderKind)), m_configTables(m_itemConfigs) {
    using calvane::ReportOptions;
    using calvane::SettingOptions;
    m_options.texts.majorErrorText = IDS_MAJOR_ERROR;
    m_options.texts.formatText = IDS_COMMAND_FORMAT;
    m_options.texts.notReceivedText = IDS_NOT_RECEIVED;
    m_options.report = ReportOptions::Sections(IDD_REPORT, IDC_REPORT_LIST, IDS_REPORT_TITLE);
    m_options.report.headings.labelRead = ReportOptions::Headings::LabelRead::Plain;
    m_options.report.texts.headerText = true;
    m_options.prepare.build = SettingOptions::Prepare::UserLists;
    m_options.prepare.userLists = calvane::UL_SEL | calvane::UL_RME | calvane::UL_RXC;
    m_options.prepare.requiredLists = m_options.prepare.userLists;
    m_options.gate.refuse = SettingOptions::EditGate::None;
    m_options.texts.dialogTitleText = IDS_MODULE_TITLE;
    // The module actions: their writes are items (the configuration tables,
    // m_lstItems), each sent and awaited by its FEM; RST keeps the order
    // action's bits. A second module action goes on after the busy box
    // unless a dialog is open; an action it takes over that still waits for
    // its transmission is ended first, so that it too ends once.
    calvane::EditActionKind& module = m_options.edit;
    module.changedBit = 0;
    module.busyMask = calvane::SF_SESSION_OPEN | SF_ORDER_ACTION;
    module.resetClearMask = calvane::SF_CALIBRATE_PENDING | calvane::SF_SESSION_OPEN | calvane::SF_RESET_NEEDED;
    module.reopenWhileOpen = true;
    module.endTakenOver = true;
    module.writeBack = SettingOptions::WriteBack::Items;
    module.itemsMarkChanged = false;
    module.errorLabelLine = true;
}

// ---- RUN ------------------------------------------------------------------------

bool CPilInstance::Load(const std::string& name) {
    // The user lists were just read: every link and the working order start
    // anew, and so do the per-module lists (a failed RUN must not leave
    // modules for the next one to add to).
    m_workOrder.clear();
    m_bConnectPending = 0;
    m_orderStatus = -2;
    m_replacementMap.clear();
    m_sourceMap.clear();
    ClearModules();
    if (!LoadModuleTable(name) || !BuildModuleLabels()) {
        ClearModules();
        return false;
    }
    m_lstItems = m_configNames;
    m_strTable = m_strOrderName;  // what the order action writes and sends
    return true;
}

void CPilInstance::ClearModules() {
    m_mapIds.clear();
    m_pilotIds.clear();
    m_status.clear();
    m_limits.fill(0);
    m_linkFlags.clear();
    m_maskTables.clear();
    m_configTables.clear();
    for (auto* list : {&m_configNames, &m_mapNames, &m_pilotNames, &m_entryNames, &m_sourceNames}) list->clear();
    for (auto& list : m_typeLists) list.clear();
    m_typeCountOk.fill(0);
    m_orderTable.clear();
    m_lstItems.clear();
}

void CPilInstance::ReleaseData() {
    ClearModules();
    m_workOrder.clear();
    m_replacementMap.clear();
    m_sourceMap.clear();
}

calvane::ReportItems CPilInstance::ReportSections(size_t /*report*/) { return calvane::ReportItems(m_configNames); }

bool CPilInstance::LoadModuleTable(const std::string& name) {
    std::vector<uint32_t> words;
    PilotModuleTable table;
    if (!ReadVariableInts(name, words) || !ReadPilotModuleTable(words, table)) return false;
    if (!GetVariableName(static_cast<int32_t>(table.inputListId), m_strInputListName) ||
        !ReadVariableShorts(m_strInputListName, m_inputList))
        return false;
    if (!GetVariableName(static_cast<int32_t>(table.orderId), m_strOrderName) ||
        !ReadVariableShorts(m_strOrderName, m_orderTable))
        return false;
    std::string limitsName;
    std::vector<uint32_t> limits;
    if (!GetVariableName(static_cast<int32_t>(table.limitsId), limitsName) || !ReadVariableInts(limitsName, limits) ||
        !ReadPilotLimits(limits, m_limits))
        return false;

    const size_t n = table.modules.size();
    for (auto* list : {&m_configNames, &m_mapNames, &m_pilotNames, &m_entryNames, &m_sourceNames}) list->resize(n);
    for (size_t i = 0; i < n; ++i) {
        const PilotModuleRecord& record = table.modules[i];
        m_maskTables.push_back({4, static_cast<uint16_t>(record.mask)});
        if (!IsMaskAllowed(record.mask)) return false;
        if (!GetVariableName(static_cast<int32_t>(record.entryId), m_entryNames[i])) return false;
        if (!GetVariableName(static_cast<int32_t>(record.configId), m_configNames[i])) return false;
        m_configTables.emplace_back();
        if (!ReadVariableShorts(m_configNames[i], m_configTables.back())) return false;
        m_status.push_back(-2);
        m_mapIds.push_back(record.mapId);
        if (!GetVariableName(static_cast<int32_t>(record.mapId), m_mapNames[i])) return false;
        m_pilotIds.push_back(record.pilotId);
        if (!GetVariableName(static_cast<int32_t>(record.pilotId), m_pilotNames[i])) return false;
        m_linkFlags.push_back(0);
    }
    m_orderStatus = -2;
    m_typeCountOk.fill(0);
    return true;
}

bool CPilInstance::BuildModuleLabels() {
    std::vector<std::string> labels;
    for (const std::string& pilot : m_pilotNames) {
        uint32_t number = 0;
        if (!ModuleNumberOfName(pilot, number)) return false;
        labels.push_back(ModuleLabel(number));
    }
    for (const auto* names : {&m_configNames, &m_mapNames, &m_pilotNames}) {
        for (size_t i = 0; i < names->size(); ++i) {
            std::vector<std::string> lines;
            if (!ReadTextLines((*names)[i], lines, calvane::HOST_READ_VAR_TITLES)) continue;
            std::fill(lines.begin(), lines.end(), labels[i]);
            WriteTextLines((*names)[i], lines, calvane::HOST_WRITE_VAR_TEXTS);
        }
    }
    return true;
}

bool CPilInstance::ReloadModuleConfig(size_t i) {
    return i < m_configTables.size() && ReadVariableShorts(m_configNames[i], m_configTables[i]);
}

// ---- checks ---------------------------------------------------------------------

void CPilInstance::Check() {
    CheckAllModules();
    CheckCalculationOrder();
}

bool CPilInstance::CheckAllModules() {
    bool all = true;
    for (size_t i = 0; i < ModuleCount(); ++i) all = CheckModule(i) && all;
    return all;
}

bool CPilInstance::CheckModule(size_t i) {
    if (i >= ModuleCount()) return false;
    const std::string& config = m_configNames[i];
    bool result = false;
    std::vector<uint32_t> messages;
    if (GetVariableSign(config, true) == 0) {
        UnregisterModule(i);
    } else {
        SettingCheckHost host(*this);
        const ModuleCheckResult check = CheckModuleConfig(m_configTables[i], m_maskTables[i][1], host);
        messages = check.messages;
        m_status[i] = check.status;
        result = check.valid;
        if (result) {
            RegisterModuleType(i);
            MarkTable(config, false);
        } else {
            UnregisterModule(i);
        }
    }
    if (m_status[i] == 0 || m_status[i] == -1) MarkTable(config, true);

    LinkModuleInputs(i);
    SetModuleAttributes(i);
    DescribeModule(i);
    if (m_bConnectPending != 0) SyncOnConnect();
    if (m_pReport) m_pReport->SetSectionText(static_cast<int>(i), FaultText(messages));

    std::wstring general;
    for (size_t k = 0; k < kTypeCount; ++k) {
        uint32_t count = 0;
        if (CheckTypeCount(kTypeBits[k], count)) {
            m_typeCountOk[k] = 1;
            continue;
        }
        m_typeCountOk[k] = 0;
        result = false;
        general += L"\n" + LoadString(IDS_TOO_MANY_1) + LoadString(IDS_TYPE_NAME_FIRST + static_cast<uint32_t>(k)) +
                   LoadString(IDS_TOO_MANY_2) + std::to_wstring(count) + LoadString(IDS_TOO_MANY_3) + L" " +
                   std::to_wstring(LimitCount(m_limits, static_cast<int>(k)));
    }
    if (!general.empty()) general.erase(0, 1);
    if (m_pReport) m_pReport->SetSectionText(-1, general);
    return result;
}

void CPilInstance::RegisterModuleType(size_t i) {
    const PilotType type = TypeOf(static_cast<uint16_t>(ConfigWord(i) & 0xFF));
    if (type == kNoType) {
        UnregisterModule(i);
        return;
    }
    auto& list = m_typeLists[static_cast<size_t>(type)];
    if (list.count(m_configNames[i]) != 0) return;
    UnregisterModule(i);
    list.insert(m_configNames[i]);
}

void CPilInstance::UnregisterModule(size_t i) {
    if (i >= ModuleCount()) return;
    for (auto& list : m_typeLists)
        if (list.erase(m_configNames[i]) != 0) return;
}

bool CPilInstance::CheckTypeCount(uint16_t typeBit, uint32_t& count) const {
    const PilotType type = TypeOf(typeBit);
    count = 0;
    if (type == kNoType) return true;
    count = static_cast<uint32_t>(m_typeLists[static_cast<size_t>(type)].size());
    return count <= LimitCount(m_limits, type);
}

bool CPilInstance::CanTakeType(size_t i, uint16_t word, uint32_t& count) const {
    const PilotType type = TypeOf(word);
    count = 0;
    if (type == kNoType) return true;
    const auto& list = m_typeLists[static_cast<size_t>(type)];
    count = static_cast<uint32_t>(list.size());
    if (i < ModuleCount() && list.count(m_configNames[i]) != 0) return true;
    return count < LimitCount(m_limits, type);
}

bool CPilInstance::CheckCalculationOrder() {
    const auto header = [this](const std::wstring& text) {
        if (m_pReport) m_pReport->SetSectionText(-2, text);
    };
    if (GetVariableSign(m_strOrderName, true) == 0) {
        header(L"");
        return false;
    }
    const size_t n = ModuleCount();
    if (!m_workOrder.empty() && m_nIndex < calvane::kFirstLiveIndex) {
        WriteOrderTable();
    } else {
        if (!IsOrderLayout(m_orderTable, n)) {
            header(LoadString(IDS_ORDER_UNKNOWN));
            m_orderStatus = -1;
            MarkTable(m_strOrderName, true);
            return false;
        }
        m_workOrder = m_orderTable;
    }
    const uint32_t fault = OrderFault(m_orderTable, n);
    if (fault == 0) {
        m_orderStatus = 1;
        MarkTable(m_strOrderName, false);
    } else {
        m_orderStatus = 0;
        MarkTable(m_strOrderName, true);
    }
    header(fault == 0 ? std::wstring() : LoadString(fault));
    return fault == 0;
}

void CPilInstance::WriteOrderTable() {
    m_workOrder = CompleteOrder(m_workOrder, m_orderTable);
    if (m_orderTable == m_workOrder) return;
    // The notice of our own write is skipped only when the write went
    // through: a refused write is followed by no notice to skip.
    if (WriteVariableShorts(m_workOrder, m_strOrderName)) {
        m_orderTable = m_workOrder;
        m_nFlags |= SF_SKIP_ORDER_NOTICE;
    }
}

// ---- what a check writes back ------------------------------------------------------

void CPilInstance::DescribeModule(size_t i) {
    if (i >= ModuleCount()) return;
    std::wstring text;
    const int status = m_status[i];
    if (status == -2) {
        text = L" \n";
    } else if (status != 1) {
        text = LoadString(IDS_DESC_ERROR) + L"\n";
    } else {
        const auto& table = m_configTables[i];
        const uint16_t f = Word(table, kWordConfig);
        const auto valueText = [&](size_t word) {
            std::string v = FormatValue(Word(table, word), static_cast<int32_t>(i), f, false, 0);
            v.erase(0, v.find_first_not_of(' ') == std::string::npos ? v.size() : v.find_first_not_of(' '));
            return calvane::platform::WidenAnsi(v);
        };
        const auto forcedLine = [&] {
            return (f & kForcedAtStart) != 0 ? LoadString(IDS_DESC_FORCED) + L" (" + valueText(kWordForced) + L")"
                                             : LoadString(IDS_DESC_BY_MAP);
        };
        const auto memoLine = [&] {
            return (f & kMemorised) != 0 ? LoadString(IDS_DESC_MEMORIZED)
                                         : LoadString(IDS_DESC_REINITIALIZED) + L" (" + valueText(kWordValue) + L")";
        };
        switch (TypeOf(f)) {
            case kCoordinate: {
                std::wstring first;
                std::string label;
                if ((m_linkFlags[i] & kLinkReplacement) != 0) {
                    ReadVariableLabel(m_sourceNames[i], label);
                    first = calvane::platform::FormatString1(LoadString(IDS_DESC_REPLACEMENT),
                                                             calvane::platform::WidenAnsi(label));
                } else {
                    const uint16_t t = Word(table, kWordValue);
                    first = LoadString(t == 0 ? IDS_TYPE_NAME_FIRST : t < 0x8000 ? IDS_DESC_UNSIGN : IDS_DESC_HEXADECIMAL);
                }
                text = first + L"\n" + forcedLine();
                break;
            }
            case kSignedDivision: text = LoadString(IDS_TYPE_NAME_FIRST + 5) + L"\n" + forcedLine(); break;
            case kAverage: text = LoadString(IDS_TYPE_NAME_FIRST + 1) + L"\n" + memoLine(); break;
            case kDifferential:
                text = LoadString(IDS_TYPE_NAME_FIRST + 2) + L"\n" + LoadString(IDS_DESC_AUTO_ZERO);
                break;
            case kIntegral: text = LoadString(IDS_TYPE_NAME_FIRST + 3) + L"\n" + memoLine(); break;
            case kTemporal: text = LoadString(IDS_TYPE_NAME_FIRST + 4) + L"\n" + LoadString(IDS_DESC_AUTO_OFF); break;
            case kNoType: text = LoadString(IDS_DESC_NOT_ACTIVATED) + L"\n"; break;
        }
    }
    WriteVariableText(calvane::platform::NarrowAnsi(text), m_entryNames[i]);
}

void CPilInstance::RequestAttr(int32_t code, const std::string& name) {
    Call(code, name, Sent::None(), Shape::Nothing, nullptr);
}

void CPilInstance::SetModuleAttributes(size_t i) {
    if (i >= ModuleCount()) return;
    const std::string& map = m_mapNames[i];
    const std::string& pilot = m_pilotNames[i];
    const auto& table = m_configTables[i];
    if (m_status[i] == 1 && (Word(table, kWordConfig) & 0x1FFF) != 0) {
        int32_t state = 0;
        if (ReadInt(calvane::HOST_READ_VAR_STATE, map, state) && state != 0)
            RequestAttr(calvane::HOST_READ_VAR_ATTR_39, map);
        else
            WriteVariableInt(map, calvane::HOST_SET_VAR_STATE, 1);
        WriteVariableInt(map, calvane::HOST_SET_SCALE_X,
                         HasInput(table, kWordVertical) ? static_cast<int32_t>(InputId(table, kWordVertical)) : -1);
        WriteVariableInt(map, calvane::HOST_SET_SCALE_Y,
                         HasInput(table, kWordHorizontal) ? static_cast<int32_t>(InputId(table, kWordHorizontal)) : -1);
        WriteVariableInt(pilot, calvane::HOST_SET_VAR_STATE, 1);
        RequestAttr(calvane::HOST_READ_VAR_ATTR_39, pilot);
        RequestAttr(calvane::HOST_READ_VAR_ATTR_3A, pilot);
        return;
    }
    WriteVariableInt(map, calvane::HOST_SET_VAR_STATE, 0);
    WriteVariableInt(map, calvane::HOST_SET_SCALE_X, -1);
    WriteVariableInt(map, calvane::HOST_SET_SCALE_Y, -1);
    WriteVariableInt(pilot, calvane::HOST_SET_VAR_STATE, 0);
}

// ---- links to the measurements -------------------------------------------------------

bool CPilInstance::InputListUsable() {
    return GetVariableSign(m_strInputListName, true) == 1 && calvane::framework::SensorRecordCount(m_inputList) > 0;
}

void CPilInstance::LinkReplacement(size_t i) {
    const auto found = m_replacementMap.find(m_pilotIds[i]);
    const bool linked = found != m_replacementMap.end() && found->second != 0xFFFFFFFFu;
    bool refresh = false;
    if (linked && (m_linkFlags[i] & kLinkReplacement) == 0) {
        m_linkFlags[i] |= kLinkReplacement;
        m_sourceNames[i].clear();
        GetVariableName(static_cast<int32_t>(found->second), m_sourceNames[i]);
        refresh = true;
    } else if (!linked && (m_linkFlags[i] & kLinkReplacement) != 0) {
        m_linkFlags[i] &= ~kLinkReplacement;
        m_sourceNames[i].clear();
        refresh = true;
    }
    if (refresh && m_status[i] == 1 && TypeOf(ConfigWord(i)) == kCoordinate) {
        RequestAttr(calvane::HOST_READ_VAR_ATTR_39, m_mapNames[i]);
        RequestAttr(calvane::HOST_READ_VAR_ATTR_39, m_pilotNames[i]);
        RequestAttr(calvane::HOST_READ_VAR_ATTR_3A, m_pilotNames[i]);
    }
}

void CPilInstance::LinkSource(size_t i) {
    const auto found = m_sourceMap.find(m_pilotIds[i]);
    if (found == m_sourceMap.end() || found->second == 0xFFFFFFFFu) return;
    std::string name;
    if (!GetVariableName(static_cast<int32_t>(found->second), name) || m_status[i] != 1) return;
    RequestAttr(calvane::HOST_READ_VAR_ATTR_39, name);
    RequestAttr(calvane::HOST_READ_VAR_ATTR_3A, name);
}

bool CPilInstance::ReadInputVariables() {
    if (!InputListUsable()) return false;
    const auto records = calvane::framework::ReadSensorRecords(m_inputList);
    m_replacementMap.clear();
    for (const auto& r : records)
        if (r.HasReplacementVariable()) m_replacementMap[r.replacement] = r.id;
    for (size_t i = 0; i < ModuleCount(); ++i) LinkReplacement(i);
    m_sourceMap.clear();
    for (const auto& r : records)
        if (r.IsCalculated() && r.HasSecondVariable()) m_sourceMap[r.sourceId] = r.secondId;
    for (size_t i = 0; i < ModuleCount(); ++i) LinkSource(i);
    return true;
}

bool CPilInstance::LinkModuleInputs(size_t i) {
    if (i >= ModuleCount() || !InputListUsable()) return false;
    LinkReplacement(i);
    LinkSource(i);
    return true;
}

// ---- CLS, SAV ---------------------------------------------------------------------

bool CPilInstance::IsDataSetComplete() const {
    const auto bad = [](int s) { return s == 0 || s == -1; };
    return std::none_of(m_status.begin(), m_status.end(), bad) && !bad(m_orderStatus) &&
           std::all_of(m_typeCountOk.begin(), m_typeCountOk.end(), [](int ok) { return ok != 0; });
}

void CPilInstance::OnSave(const std::string& name) {
    if (name != m_strCommand) return;
    if ((m_nFlags & calvane::SF_RUNNING) != 0) {
        const bool complete = IsDataSetComplete();
        if (m_pReport) m_pReport->ShowIfText();
        if (!complete) RefuseSave();
        return;
    }
    if ((m_nFlags & calvane::SF_CHECKED) == 0) return;
    if (!m_pReport) {
        CreateReport();  // no section: the lists are empty
        SetReportText(LoadString(IDS_MAJOR_ERROR));
    }
    if (m_pReport) m_pReport->ShowIfText();
    RefuseSave();
}

// ---- change notices -------------------------------------------------------------------

void CPilInstance::OnValueChanged(const std::string& name) {
    if ((m_nFlags & calvane::SF_RUNNING) == 0) return;
    const int32_t i = FindConfigTable(name);
    if (i < 0) return;
    int32_t valid = 0;
    if (!ReadVariableValid(name, valid) || valid == 0 || !ReloadModuleConfig(static_cast<size_t>(i))) return;
    if (i == m_nEditModule) {
        DeferCheck(EditAction());
        return;
    }
    CheckModule(static_cast<size_t>(i));
}

void CPilInstance::OnOrderTableChanged(const std::string& name) {
    if ((m_nFlags & calvane::SF_RUNNING) == 0 || name != m_strOrderName) return;
    if ((m_nFlags & SF_SKIP_ORDER_NOTICE) != 0) {
        m_nFlags &= ~SF_SKIP_ORDER_NOTICE;
        return;
    }
    int32_t valid = 0;
    if (!ReadVariableValid(name, valid) || valid == 0 || !ReloadOrderTable()) return;
    if (m_bOrderEditOpen == 1) {
        DeferCheck(OrderAction());
        return;
    }
    CheckCalculationOrder();
}

void CPilInstance::OnSensorListChanged(const std::string& name) {
    if ((m_nFlags & calvane::SF_RUNNING) == 0 || name != m_strInputListName) return;
    int32_t valid = 0;
    if (!ReadVariableValid(name, valid) || valid == 0 || !ReloadInputList() || !ReadInputVariables()) return;
    for (size_t i = 0; i < ModuleCount(); ++i) DescribeModule(i);
}

// ---- connection ---------------------------------------------------------------------------

void CPilInstance::OnConnect(const std::string& /*name*/) {
    if ((m_nFlags & calvane::SF_RUNNING) == 0 || m_nIndex < calvane::kFirstLiveIndex) return;
    SyncOnConnect();
}

void CPilInstance::SyncOnConnect() {
    if (std::any_of(m_status.begin(), m_status.end(), [](int s) { return s != 1; })) {
        m_bConnectPending = 1;
        return;
    }
    for (size_t i = 0; i < ModuleCount(); ++i) {
        if ((ConfigWord(i) & 0x1FFF) == 0) continue;
        int32_t a = 1;
        int32_t b = 1;
        if (!ReadInt(calvane::HOST_READ_VAR_SYNC_A, m_pilotNames[i], a)) a = 1;
        if (!ReadInt(calvane::HOST_READ_VAR_SYNC_B, m_pilotNames[i], b)) b = 1;
        if (a == 0 && b == 0) TriggerVariable(m_pilotNames[i], 3);
    }
    m_bConnectPending = 0;
}

}  // namespace pil
