#include "emg_setting.h"

#include <utility>

#include "calvane/framework/setting_command_host.h"
#include "calvane/framework/strings.h"
#include "emg_dialog.h"

namespace vrxemg {

namespace fw = calvane::framework;
using calvane::CSettingInstance;

namespace {

// The reads of the command-text reader, through the setting's wrappers.
using CommandHost = fw::SettingCommandHost<>;

// The switches of the command rules: one int for a name; a refusal shows
// the host error box.
class SwitchHost final : public emg::EntrySwitchHost {
public:
    explicit SwitchHost(CSettingInstance& s) : s_(s) {}
    bool SendEntryState(int32_t code, const std::string& name, int32_t on) override {
        return s_.WriteVariableInt(name, code, on);
    }

private:
    CSettingInstance& s_;
};

const std::vector<uint16_t> kNoTable;

}  // namespace

CEmgInstance::CEmgInstance(int32_t index, calvane::CPluginApp* app) : CSettingInstance(index, app) {
    using calvane::SettingOptions;
    m_options.texts.majorErrorText = kTextMajorError;
    m_options.texts.dialogTitleText = kTextDialogTitle;
    m_options.report = calvane::ReportOptions::Simple(kReportTemplate, kReportList, kTextReportTitle);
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
    m_options.texts.resetFailedText = kTextResetFailed;
    m_options.texts.resetQuestionText = kTextResetQuestion;
    m_options.texts.engineRunningText = kTextEngineRunning;
    // RST keeps SF_TABLES_REWRITE and SF_LEGACY_CONVERTED.
    m_options.edit.resetClearMask = calvane::SF_CALIBRATE_PENDING | calvane::SF_SESSION_OPEN | calvane::SF_RESET_NEEDED;
}

CEmgInstance::~CEmgInstance() = default;

// ---- reading ------------------------------------------------------------------

bool CEmgInstance::Load(const std::string& name) {
    m_cylinderMask = {};
    m_phaseMask = {};
    m_secondPhaseMask = {};
    m_rules.clear();
    return ReadConfiguration(name) && ReadEngineTables();
}

bool CEmgInstance::ReadConfiguration(const std::string& name) {
    std::vector<uint32_t> words;
    if (!ReadVariableInts(name, words)) return false;
    const auto ids = emg::ReadEngineConfigTable(words);
    if (!ids) return false;

    std::string capability;
    if (!GetVariableName(static_cast<int32_t>(ids->capabilityA), capability) ||
        !ReadVariableInts(capability, words))
        return false;
    const auto cylinders = emg::ReadCapabilityA(words);
    if (!cylinders) return false;
    if (!GetVariableName(static_cast<int32_t>(ids->capabilityB), capability) ||
        !ReadVariableInts(capability, words))
        return false;
    const auto phases = emg::ReadCapabilityB(words);
    if (!phases) return false;
    m_cylinderMask = emg::MakeCapabilityMask(*cylinders);
    m_phaseMask = emg::MakeCapabilityMask(phases->first);
    m_secondPhaseMask = emg::MakeCapabilityMask(phases->second);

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
        CommandHost host(*this);
        if (!ParseEngineCommandTable(host, text, m_rules)) return false;
    }
    m_nCheck = calvane::CHECK_NOT_RECEIVED;
    return true;
}

bool CEmgInstance::ReadEngineTables() {
    if (m_lstItems.size() < kItemCount) return false;
    for (int n = 1; n <= 6; ++n) {
        const size_t item = ItemOfTable(n);
        if (!ReadVariableShorts(m_lstItems[item], m_itemConfigs[item])) return false;
    }
    return true;
}

bool CEmgInstance::RereadEngineTable(const std::string& name) {
    for (int n = 1; n <= 6; ++n) {
        const size_t item = ItemOfTable(n);
        if (item < m_lstItems.size() && m_lstItems[item] == name) return ReloadItem(item);
    }
    return false;
}

void CEmgInstance::ReleaseData() { m_rules.clear(); }

const std::vector<uint16_t>& CEmgInstance::Table(EmgItem item) const {
    return item < m_itemConfigs.size() ? m_itemConfigs[item] : kNoTable;
}

emg::EngineTables CEmgInstance::Tables() const {
    return {Table(kItemT1), Table(kItemT2), Table(kItemT3), Table(kItemT4), Table(kItemT5), Table(kItemT6)};
}

EngineCapabilities CEmgInstance::Capabilities() const {
    return {m_cylinderMask[1], m_phaseMask[1], m_secondPhaseMask[1]};
}

// ---- change notices -------------------------------------------------------------

bool CEmgInstance::AcceptValueChange(const std::string& name) {
    if ((m_nFlags & SF_LEGACY_CONVERTED) != 0 && name == Name(kItemT2)) {
        m_nFlags &= ~SF_LEGACY_CONVERTED;
        ReloadItem(kItemT2);
        return false;
    }
    return true;
}

// ---- the check --------------------------------------------------------------------

bool CEmgInstance::HasReceivedData(const std::string& name) {
    if (!VariableExists(name)) return false;
    int32_t flags = static_cast<int32_t>(emg::kStatusUnreadable);
    if (!ReadVariableFlags(name, flags)) flags = static_cast<int32_t>(emg::kStatusUnreadable);
    return emg::HasReceivedStatus(static_cast<uint32_t>(flags));
}

bool CEmgInstance::DataReceived() {
    if (m_lstItems.size() < kItemCount || !HasReceivedData(Name(kItemT1))) return false;
    for (int n = 2; n <= 6; ++n)
        if (GetVariableSign(m_lstItems[ItemOfTable(n)], true) == 0) return false;
    return true;
}

void CEmgInstance::ConvertLegacyTable() {
    if (m_itemConfigs.size() < kItemCount) return;
    // The cheap conditions first: most checks end here without a host call.
    if (!LegacyConversionApplies(m_nIndex, true, m_itemConfigs[kItemT2])) return;
    if (!HasReceivedData(Name(kItemT2))) return;
    const auto converted = ConvertLegacyCrankPhaseTable(m_itemConfigs[kItemT2]);
    if (!converted) return;
    // Calvane announces the write, during the call or later; the flag makes
    // that notice a plain re-read.
    m_nFlags |= SF_LEGACY_CONVERTED;
    if (WriteVariableShorts(*converted, Name(kItemT2))) {
        // The check goes on with the table as it now stands in the Calpack.
        m_itemConfigs[kItemT2] = *converted;
    } else {
        // Nothing written: no notice will come.
        m_nFlags &= ~SF_LEGACY_CONVERTED;
    }
}

void CEmgInstance::RewriteFlywheelTables(const emg::EngineCheckOutcome& outcome) {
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

int CEmgInstance::CheckConfiguration() {
    if (m_lstItems.size() < kItemCount || m_itemConfigs.size() < kItemCount) return 0;
    ConvertLegacyTable();
    const bool received = DataReceived();
    const emg::EngineCheckOutcome outcome =
        vrxemg::CheckConfiguration(Tables(), Capabilities(), m_nIndex, received, m_nCheck);
    if (outcome.tables.rewrite) RewriteFlywheelTables(outcome);
    m_nCheck = outcome.state;
    const std::string& t1 = m_lstItems[kItemT1];
    if (outcome.valid) WriteVariableInt(t1, calvane::HOST_WRITE_VAR_INT, 0);
    if (emg::WantsErrorMark(m_nCheck) && GetVariableSign(t1, false) == 1)
        WriteVariableInt(t1, calvane::HOST_WRITE_VAR_INT, 1);
    SetReportText(emg::ComposeReportText(outcome.messages, [](uint32_t id) { return calvane::LoadResString(id); }));
    return outcome.valid ? 1 : 0;
}

void CEmgInstance::Check() {
    if (CheckConfiguration() == 1) ApplyCommandRules();
}

int CEmgInstance::ApplyCommandRules() {
    SwitchHost host(*this);
    vrxemg::ApplyCommandRules(m_rules, Table(kItemT1), Table(kItemT2), host);
    return 1;
}

// ---- the edit -----------------------------------------------------------------------

bool CEmgInstance::CheckBeforeEdit() {
    uint32_t refusal = 0;
    if (!DataReceived()) {
        refusal = kTextNotReceived;
    } else if ((m_nFlags & SF_TABLES_REWRITE) != 0) {
        refusal = kTextTablesUpdating;
    } else if (m_nCheck == calvane::CHECK_FORMAT_WRONG) {
        refusal = kTextCommandFormat;
    }
    if (refusal == 0) return true;
    ShowMachineError(refusal);
    EndEditAction();
    return false;
}

void CEmgInstance::RunEditor() {
    if (CheckBeforeEdit()) RunSettingDialog();
}

std::unique_ptr<calvane::platform::CDialog> CEmgInstance::CreateEditor(calvane::platform::CWnd* parent,
                                                                       int32_t /*item*/, const std::wstring& title) {
    if (m_itemConfigs.size() < kItemCount) return nullptr;
    return std::make_unique<COxaCalEmgDialog>(parent, this, title, m_itemConfigs, m_cylinderMask, m_phaseMask,
                                              m_secondPhaseMask);
}

bool CEmgInstance::WriteChangedTables(const std::vector<std::vector<uint16_t>>& edited) {
    return WriteItemsIfChanged(edited);
}

}  // namespace vrxemg
