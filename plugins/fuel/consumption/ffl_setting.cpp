#include "ffl_setting.h"

#include "calvane/framework/strings.h"
#include "calvane/platform/windows.h"
#include "ffl_dialog.h"
#include "ffl_ids.h"

namespace plgffl {

namespace {
// Only the live-machine indexes send the reset command.
using calvane::kFirstLiveIndex;
}  // namespace

CFflInstance::CFflInstance(int32_t index, calvane::CPluginApp* app) : CSettingInstance(index, app) {
    m_options.report = calvane::ReportOptions::Simple(IDD_REPORT, IDC_REPORT_LIST, kTextReportTitle);
    m_options.texts.dialogTitleText = kTextDialogTitle;
    // The user lists are read by the load (ReadUserLists): two of them are
    // this setting's own.
    m_options.prepare.build = calvane::SettingOptions::Prepare::Basic;
    m_options.gate.refuse = calvane::SettingOptions::EditGate::NotReceived;
    m_options.changes.skipBit = SF_SKIP_NEXT_VAL;
    m_options.check.absent = calvane::SettingOptions::CheckRoad::Absent::KeepStateMarked;
    m_options.check.order = calvane::SettingOptions::CheckRoad::Order::MarkFollowReport;
}

bool CFflInstance::Load(const std::string& name) { return ReadUserLists() && ReadCommandConfig(name); }

bool CFflInstance::ReadUserLists() {
    // The report window, the machine name and the check state were reset
    // by the preparation of RUN.
    int32_t mode = 5;
    m_bFullAccess = QueryMode(mode) && static_cast<uint32_t>(mode) <= 4;
    const bool basic = ReadLists(calvane::UL_BASIC, calvane::UL_BASIC);
    m_lstAan = 0;
    m_lstArs = 0;
    int32_t value = 0;
    if (GetHostConstant("VALUSER_LSTAAN", value)) m_lstAan = value;
    if (GetHostConstant("VALUSER_LSTARS", value)) m_lstArs = value;
    return basic;
}

bool CFflInstance::ReadCommandConfig(const std::string& name) {
    std::vector<uint32_t> desc;
    if (!ReadVariableInts(name, desc)) return false;
    if (desc.size() * 4 != kDescriptorBytes) return false;
    std::string reset, result1, result2, table;
    if (!GetVariableName(static_cast<int32_t>(desc[kDescResetCommand]), reset)) return false;
    if (!GetVariableName(static_cast<int32_t>(desc[kDescResult1]), result1)) return false;
    if (!GetVariableName(static_cast<int32_t>(desc[kDescResult2]), result2)) return false;
    if (!GetVariableName(static_cast<int32_t>(desc[kDescTable]), table)) return false;
    m_strResetCommand = reset;
    m_strResult1 = result1;
    m_strResult2 = result2;
    m_strTable = table;
    if (!ReadConfigTable()) return false;
    m_nCheck = calvane::CHECK_NOT_RECEIVED;
    return true;
}

bool CFflInstance::ReadConfigTable() { return ReadVariableShorts(m_strTable, m_config); }

void CFflInstance::CheckConfigTable() {
    // An absent table keeps its state (its failed mark written again); the
    // mark, the two result states, then the report.
    RunCheck(
        [this] {
            calvane::CheckOutcome outcome;
            if (m_config.size() != kTableWords || m_config[kSize] / 2 != kTableWords) {
                outcome.Fail(calvane::CHECK_FORMAT_WRONG, kTextSizeWrong);
            } else if (m_config[kMark1] != 1 || m_config[kMark2] != 2) {
                outcome.Fail(calvane::CHECK_FAULTY, kTextStructureUnknown);
            } else if (m_config[kResetIdLow] != 0) {
                const auto id = static_cast<int32_t>((static_cast<uint32_t>(m_config[kResetIdHigh]) << 16) |
                                                     m_config[kResetIdLow]);
                std::string resetVariable;
                if (!GetVariableName(id, resetVariable)) {
                    outcome.Fail(calvane::CHECK_FAULTY, kTextResetVariableUnknown);
                } else {
                    int32_t minimum = 0;
                    int32_t maximum = 0;
                    // A failed read has shown its box; the values are not judged.
                    if (ReadVariableRange(resetVariable, minimum, maximum)) {
                        const int64_t low = m_config[kResetMin];
                        const int64_t high = m_config[kResetMax];
                        const bool inRange = minimum <= low && low <= maximum && minimum <= high && high <= maximum;
                        if (!inRange || low > high) {
                            outcome.Fail(calvane::CHECK_FAULTY, kTextResetValues);
                        }
                    }
                }
                // With an external reset the flag word holds only the calculation bit.
                if (m_config[kFlags] > 1) {
                    m_config[kFlags] = 1;
                    m_nFlags |= SF_SKIP_NEXT_VAL;
                    // No notice follows a write that did not happen: a later change
                    // of the table must not be taken for its echo.
                    if (!WriteVariableShorts(m_config, m_strTable)) m_nFlags &= ~SF_SKIP_NEXT_VAL;
                }
            }
            return outcome;
        },
        [this](bool checked) {
            const int32_t state =
                checked && m_nCheck == calvane::CHECK_GOOD ? m_config[kFlags] & CONSUMPTION_ENABLED : 0;
            WriteVariableInt(m_strResult1, calvane::HOST_SET_VAR_STATE, state);
            WriteVariableInt(m_strResult2, calvane::HOST_SET_VAR_STATE, state);
        });
}

std::unique_ptr<calvane::platform::CDialog> CFflInstance::CreateEditor(calvane::platform::CWnd* parent,
                                                                       int32_t /*item*/, const std::wstring& title) {
    return OpenSettingDialog(parent, title);
}

std::unique_ptr<calvane::platform::CDialog> CFflInstance::OpenSettingDialog(calvane::platform::CWnd* parent,
                                                                            const std::wstring& title) {
    // A failed read has shown its box and leaves the restricted editor.
    int32_t right = 0;
    m_bFullEditor = ReadInt(calvane::HOST_READ_ACCESS_RIGHT, GetSessionName(), right) && right != 0;
    if (m_bFullEditor) return std::make_unique<COxaCalFflDialog>(parent, this, title, m_config);
    return std::make_unique<COxaCliFflDialog>(parent, this, title, m_config);
}

void CFflInstance::OnResetDone(const std::string& name) {
    if ((m_nFlags & calvane::SF_SESSION_OPEN) == 0 || name != m_strResetCommand) return;
    if (m_pCalDialog != nullptr) {
        if (calvane::platform::CWnd* button = m_pCalDialog->GetDlgItem(kFullResetButton)) button->EnableWindow(calvane::platform::TRUE);
    }
    if (m_pCliDialog != nullptr) {
        if (calvane::platform::CWnd* button = m_pCliDialog->GetDlgItem(kRestrictedResetButton))
            button->EnableWindow(calvane::platform::TRUE);
    }
}

bool CFflInstance::ResetConsumptionNow() {
    // A refused reset shows its box and nothing more: the editor and its
    // action stay open, so that OK still writes the tuner's changes.
    if (!WriteVariableInt(m_strResetCommand, calvane::HOST_WRITE_VAR_DATA, 1)) return false;
    if (m_nIndex >= kFirstLiveIndex) TriggerVariable(m_strResetCommand);
    return true;
}

}  // namespace plgffl
