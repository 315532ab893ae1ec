#include "lim_setting.h"

#include <memory>

#include "calvane/framework/strings.h"
#include "calvane/platform/windows.h"
#include "lim_dialog.h"
#include "lim_ids.h"

namespace plglim {

namespace {
constexpr size_t kSetVariableBytes = 8;
}

calvane::CheckOutcome CheckLimiterTable(const std::vector<uint16_t>& table) {
    if (table.size() != kLimiterWords || table[kLength] / 2 != kLimiterWords)
        return {calvane::CHECK_FORMAT_WRONG, {kTextSizeWrong}};
    if (table[kType] != 0 && table[kType] != 1) return {calvane::CHECK_FAULTY, {kTextTypeUnknown}};
    return {};
}

CLimInstance::CLimInstance(int32_t index, calvane::CPluginApp* app) : CSettingInstance(index, app) {
    m_options.report = calvane::ReportOptions::Simple(IDD_REPORT, IDC_REPORT_LIST, kTextReportTitle);
    m_options.texts.dialogTitleText = kTextDialogTitle;
    // The dialog edits the nine words of the table.
    m_options.gate.tableWords = kLimiterWords;
    // An absent table hides the report and leaves the state and mark alone;
    // otherwise the mark first, then the report window.
    m_options.check.absent = calvane::SettingOptions::CheckRoad::Absent::KeepState;
    m_options.check.order = calvane::SettingOptions::CheckRoad::Order::MarkReportFollow;
}

bool CLimInstance::Load(const std::string& name) {
    // The SET variable: its byte size, then the id of the limiter table.
    std::vector<uint32_t> set;
    if (!ReadVariableInts(name, set)) return false;
    if (set.size() * 4 != kSetVariableBytes) return false;
    m_nTableId = static_cast<int32_t>(set[1]);
    std::string table;
    if (!GetVariableName(m_nTableId, table)) return false;
    m_strTable = table;
    if (!ReadVariableShorts(m_strTable, m_config)) return false;
    m_nCheck = calvane::CHECK_NOT_RECEIVED;
    return true;
}

std::unique_ptr<calvane::platform::CDialog> CLimInstance::CreateEditor(calvane::platform::CWnd* parent,
                                                                       int32_t /*item*/, const std::wstring& title) {
    return std::make_unique<COxaCalLimDialog>(parent, this, title, m_config);
}

}  // namespace plglim
