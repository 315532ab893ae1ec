#include "engine_setting.h"

#include "calvane/framework/setting_command_host.h"
#include "calvane/framework/strings.h"

namespace emg {

namespace {
const std::vector<uint16_t> kNoTable;
}  // namespace

CEngineSetting::CEngineSetting(int32_t index, calvane::CPluginApp* app, const EngineSettingTexts& texts)
    : CSettingInstance(index, app), m_texts(texts) {
    using calvane::SettingOptions;
    m_options.texts.majorErrorText = texts.majorError;
    m_options.texts.dialogTitleText = texts.dialogTitle;
    m_options.report = calvane::ReportOptions::Simple(texts.reportTemplate, texts.reportList, texts.reportTitle);
    // CheckBeforeEdit makes the plug-in's own refusals.
    m_options.gate.refuse = SettingOptions::EditGate::None;
    m_options.edit.keepSameName = true;
    // Six tables, each written and transmitted on its own; SF_CHANGED's bit
    // is SF_TABLES_REWRITE here.
    m_options.changes.itemWise = true;
    m_options.edit.writeBack = SettingOptions::WriteBack::Items;
    m_options.edit.itemsMarkChanged = false;
    m_options.changes.rereadOnlyBit = SF_TABLES_REWRITE;
    m_options.edit.errorNames = SettingOptions::TransmitErrorMatch::AnyName;
    m_options.texts.resetFailedText = texts.resetFailed;
    m_options.texts.resetQuestionText = texts.resetQuestion;
    m_options.texts.engineRunningText = texts.engineRunning;
    // RST keeps the plug-in's own flags.
    m_options.edit.resetClearMask = calvane::SF_CALIBRATE_PENDING | calvane::SF_SESSION_OPEN | calvane::SF_RESET_NEEDED;
}

CEngineSetting::~CEngineSetting() = default;

// ---- reading ------------------------------------------------------------------

bool CEngineSetting::Load(const std::string& name) {
    m_cylinderMask = {};
    m_phaseMask = {};
    m_secondPhaseMask = {};
    ClearCommandRules();
    return ReadConfiguration(name) && ReadEngineTables();
}

bool CEngineSetting::ReadConfiguration(const std::string& name) {
    std::vector<uint32_t> words;
    if (!ReadVariableInts(name, words)) return false;
    const auto ids = ReadEngineConfigTable(words);
    if (!ids) return false;

    std::string capability;
    if (!GetVariableName(static_cast<int32_t>(ids->capabilityA), capability) ||
        !ReadVariableInts(capability, words))
        return false;
    const auto cylinders = ReadCapabilityA(words);
    if (!cylinders) return false;
    if (!GetVariableName(static_cast<int32_t>(ids->capabilityB), capability) ||
        !ReadVariableInts(capability, words))
        return false;
    const auto phases = ReadCapabilityB(words);
    if (!phases) return false;
    m_cylinderMask = MakeCapabilityMask(*cylinders);
    m_phaseMask = MakeCapabilityMask(phases->first);
    m_secondPhaseMask = MakeCapabilityMask(phases->second);

    m_lstItems.assign(kItemCount, std::string());
    m_itemConfigs.assign(kItemCount, std::vector<uint16_t>());
    for (int n = 1; n <= 6; ++n) {
        const size_t item = ItemOfTable(n);
        if (!GetVariableName(static_cast<int32_t>(ids->tables[static_cast<size_t>(n - 1)]), m_lstItems[item]) ||
            !ReadVariableShorts(m_lstItems[item], m_itemConfigs[item]))
            return false;
    }

    // An id that names no variable: the configuration has no command rules.
    std::string command;
    if (GetVariableName(static_cast<int32_t>(ids->commandTable), command)) {
        calvane::Reply text;
        // An answer without a buffer is a text without rules.
        if (!ReadVariableArrayRaw(command, text, /*acceptNoBuffer=*/true)) return false;
        calvane::framework::SettingCommandHost<> host(*this);
        if (!ParseCommandText(host, text)) return false;
    }
    m_nCheck = calvane::CHECK_NOT_RECEIVED;
    return true;
}

bool CEngineSetting::ReadEngineTables() {
    if (m_lstItems.size() < kItemCount) return false;
    for (int n = 1; n <= 6; ++n) {
        const size_t item = ItemOfTable(n);
        if (!ReadVariableShorts(m_lstItems[item], m_itemConfigs[item])) return false;
    }
    return true;
}

bool CEngineSetting::RereadEngineTable(const std::string& name) {
    for (int n = 1; n <= 6; ++n) {
        const size_t item = ItemOfTable(n);
        if (item < m_lstItems.size() && m_lstItems[item] == name) return ReloadItem(item);
    }
    return false;
}

const std::vector<uint16_t>& CEngineSetting::Table(EmgItem item) const {
    return item < m_itemConfigs.size() ? m_itemConfigs[item] : kNoTable;
}

EngineTables CEngineSetting::Tables() const {
    return {Table(kItemT1), Table(kItemT2), Table(kItemT3), Table(kItemT4), Table(kItemT5), Table(kItemT6)};
}

// ---- the check --------------------------------------------------------------------

bool CEngineSetting::HasReceivedData(const std::string& name) {
    if (!VariableExists(name)) return false;
    int32_t flags = static_cast<int32_t>(kStatusUnreadable);
    if (!ReadVariableFlags(name, flags)) flags = static_cast<int32_t>(kStatusUnreadable);
    return HasReceivedStatus(static_cast<uint32_t>(flags));
}

bool CEngineSetting::DataReceived() {
    if (m_lstItems.size() < kItemCount || !HasReceivedData(Name(kItemT1))) return false;
    for (int n = 2; n <= 6; ++n)
        if (GetVariableSign(m_lstItems[ItemOfTable(n)], true) == 0) return false;
    return true;
}

void CEngineSetting::RewriteFlywheelTables(const EngineCheckOutcome& outcome) {
    const std::vector<uint16_t>* rebuilt[] = {&outcome.rebuilt.t2, &outcome.rebuilt.t3, &outcome.rebuilt.t4,
                                              &outcome.rebuilt.t5, &outcome.rebuilt.t6};
    m_nFlags |= SF_TABLES_REWRITE;
    for (size_t item = kItemT2; item <= kItemT6; ++item) {
        if ((outcome.tables.differences & (1u << item)) == 0) continue;
        // A refusal shows the host error box; the other tables are still written.
        if (WriteVariableShorts(*rebuilt[item], m_lstItems[item])) m_itemConfigs[item] = *rebuilt[item];
    }
    m_nFlags &= ~SF_TABLES_REWRITE;
}

int CEngineSetting::ApplyCheckOutcome(const EngineCheckOutcome& outcome) {
    if (outcome.tables.rewrite) RewriteFlywheelTables(outcome);
    m_nCheck = outcome.state;
    const std::string& t1 = m_lstItems[kItemT1];
    if (outcome.valid) WriteVariableInt(t1, calvane::HOST_WRITE_VAR_INT, 0);
    if (WantsErrorMark(m_nCheck) && GetVariableSign(t1, false) == 1)
        WriteVariableInt(t1, calvane::HOST_WRITE_VAR_INT, 1);
    SetReportText(ComposeReportText(outcome.messages, [](uint32_t id) { return calvane::LoadResString(id); }));
    return outcome.valid ? 1 : 0;
}

// ---- the edit -----------------------------------------------------------------------

bool CEngineSetting::CheckBeforeEdit() {
    uint32_t refusal = 0;
    if (!DataReceived()) {
        refusal = m_texts.notReceived;
    } else if ((m_nFlags & SF_TABLES_REWRITE) != 0) {
        refusal = m_texts.tablesUpdating;
    } else if (m_nCheck == calvane::CHECK_FORMAT_WRONG) {
        refusal = m_texts.commandFormat;
    }
    if (refusal == 0) return true;
    ShowMachineError(refusal);
    EndEditAction();
    return false;
}

void CEngineSetting::RunEditor() {
    if (CheckBeforeEdit()) RunSettingDialog();
}

bool CEngineSetting::WriteChangedTables(const std::vector<std::vector<uint16_t>>& edited) {
    return WriteItemsIfChanged(edited);
}

}  // namespace emg
