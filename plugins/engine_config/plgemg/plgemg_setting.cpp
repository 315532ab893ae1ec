#include "plgemg_setting.h"

#include "plgemg_dialog.h"

namespace plgemg {

namespace {

emg::EngineSettingTexts Texts() {
    emg::EngineSettingTexts t;
    t.majorError = IDS_MAJOR_ERROR;
    t.dialogTitle = IDS_DIALOG_TITLE;
    t.commandFormat = IDS_COMMAND_FORMAT;
    t.notReceived = IDS_NOT_RECEIVED;
    t.tablesUpdating = IDS_TABLES_UPDATING;
    t.reportTitle = IDS_REPORT_TITLE;
    t.resetFailed = IDS_RESET_FAILED;
    t.resetQuestion = IDS_RESET_QUESTION;
    t.engineRunning = IDS_ENGINE_RUNNING;
    t.reportTemplate = IDD_REPORT;
    t.reportList = IDC_REPORT_LIST;
    return t;
}

}  // namespace

COldEmgInstance::COldEmgInstance(int32_t index, calvane::CPluginApp* app) : CEngineSetting(index, app, Texts()) {}

COldEmgInstance::~COldEmgInstance() = default;

bool COldEmgInstance::ParseCommandText(calvane::framework::CommandTextHost& host, const calvane::Reply& text) {
    return ParseCommandTable(host, text, m_rules);
}

EngineCapabilities COldEmgInstance::Capabilities() const {
    return {m_cylinderMask[1], m_phaseMask[1], m_secondPhaseMask[1]};
}

int COldEmgInstance::CheckConfiguration() {
    if (!HasTables()) return 0;
    const bool received = DataReceived();
    return ApplyCheckOutcome(plgemg::CheckConfiguration(Tables(), Capabilities(), m_nIndex, received, m_nCheck));
}

void COldEmgInstance::Check() {
    if (CheckConfiguration() == 1) ApplyCommandRules();
}

int COldEmgInstance::ApplyCommandRules() {
    emg::SettingSwitchHost host(*this);
    plgemg::ApplyCommandRules(m_rules, Table(emg::kItemT1), host);
    return 1;
}

std::unique_ptr<calvane::platform::CDialog> COldEmgInstance::CreateEditor(calvane::platform::CWnd* parent,
                                                                          int32_t /*item*/, const std::wstring& title) {
    if (m_itemConfigs.size() < emg::kItemCount) return nullptr;
    return std::make_unique<COxaCalEmgDialog>(parent, this, title, m_itemConfigs, m_cylinderMask, m_phaseMask,
                                              m_secondPhaseMask);
}

}  // namespace plgemg
