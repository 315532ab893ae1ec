#include "vrxemg_setting.h"

#include <utility>

#include "vrxemg_dialog.h"

namespace vrxemg {

namespace {

emg::EngineSettingTexts Texts() {
    emg::EngineSettingTexts t;
    t.majorError = kTextMajorError;
    t.dialogTitle = kTextDialogTitle;
    t.commandFormat = kTextCommandFormat;
    t.notReceived = kTextNotReceived;
    t.tablesUpdating = kTextTablesUpdating;
    t.reportTitle = kTextReportTitle;
    t.resetFailed = kTextResetFailed;
    t.resetQuestion = kTextResetQuestion;
    t.engineRunning = kTextEngineRunning;
    t.reportTemplate = kReportTemplate;
    t.reportList = kReportList;
    return t;
}

}  // namespace

CEmgInstance::CEmgInstance(int32_t index, calvane::CPluginApp* app) : CEngineSetting(index, app, Texts()) {}

CEmgInstance::~CEmgInstance() = default;

bool CEmgInstance::ParseCommandText(calvane::framework::CommandTextHost& host, const calvane::Reply& text) {
    return ParseEngineCommandTable(host, text, m_rules);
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

void CEmgInstance::ConvertLegacyTable() {
    if (m_itemConfigs.size() < kItemCount) return;
    // Every check opens with the data test of the crank and phase table,
    // whatever the slot and the table's layout.
    const bool received = HasReceivedData(Name(kItemT2));
    if (!LegacyConversionApplies(m_nIndex, received, m_itemConfigs[kItemT2])) return;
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

int CEmgInstance::CheckConfiguration() {
    if (!HasTables()) return 0;
    ConvertLegacyTable();
    const bool received = DataReceived();
    return ApplyCheckOutcome(vrxemg::CheckConfiguration(Tables(), Capabilities(), m_nIndex, received, m_nCheck));
}

void CEmgInstance::Check() {
    if (CheckConfiguration() == 1) ApplyCommandRules();
}

int CEmgInstance::ApplyCommandRules() {
    emg::SettingSwitchHost host(*this);
    vrxemg::ApplyCommandRules(m_rules, Table(kItemT1), Table(kItemT2), host);
    return 1;
}

// ---- the edit -----------------------------------------------------------------------

std::unique_ptr<calvane::platform::CDialog> CEmgInstance::CreateEditor(calvane::platform::CWnd* parent,
                                                                       int32_t /*item*/, const std::wstring& title) {
    if (m_itemConfigs.size() < kItemCount) return nullptr;
    return std::make_unique<COxaCalEmgDialog>(parent, this, title, m_itemConfigs, m_cylinderMask, m_phaseMask,
                                              m_secondPhaseMask);
}

}  // namespace vrxemg
