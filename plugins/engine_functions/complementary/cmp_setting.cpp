#include "cmp_setting.h"

#include <cstring>

#include "calvane/framework/id_slots.h"
#include "calvane/framework/map_scale.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/text.h"
#include "cmp_ids.h"

namespace plgcmp {

namespace {

namespace cv = calvane;
namespace p = calvane::platform;

// The slot marks every command table carries: two slots, at words 4 and 6.
constexpr uint16_t kMarks[] = {2, 3, 5};

// The transition value of a stable command.
constexpr int32_t kStable = 0x8000;

bool Failed(int state) { return state == cv::CHECK_FORMAT_WRONG || state == cv::CHECK_FAULTY; }

int32_t IdAt(const std::vector<uint16_t>& table, size_t low) {
    return cv::framework::ReadIdAt(table, low);
}

}  // namespace

std::string MakeStateVariableName(const std::string& tableName) { return kStatePrefix + tableName; }

uint32_t StatusTextId(int32_t value, int32_t mode, bool forbid) {
    if (mode == 0) {
        if (value == 0) return IDS_STATUS_LET;
        if (value == 1) return forbid ? IDS_STATUS_FORBID : IDS_STATUS_CUT;
        return IDS_STATUS_ERROR;
    }
    if (value == kStable) return IDS_TREND_STABLE;
    if (value < kStable) return IDS_TREND_LET;
    return forbid ? IDS_TREND_FORBID : IDS_TREND_CUT;
}

char* StatusText(int32_t value, int32_t mode, bool forbid) {
    const std::string text = cv::LoadResStringA(StatusTextId(value, mode, forbid));
    char* block = new char[text.size() + 1];
    std::memcpy(block, text.c_str(), text.size() + 1);
    return block;
}

CCmpInstance::CCmpInstance(int32_t index, cv::CPluginApp* app) : CSettingInstance(index, app) {
    using cv::SettingOptions;
    m_options.texts.majorErrorText = kTextMajorError;
    // One section per command, titled with the label of its table variable.
    m_options.report = cv::ReportOptions::Sections(kReportTemplate, kReportList, kTextReportTitle);
    // Full access from the access level, then the four basic user lists.
    m_options.prepare.build = SettingOptions::Prepare::UserLists;
    m_options.prepare.fullAccess = true;
    m_options.prepare.userLists = cv::UL_BASIC;
    m_options.prepare.requiredLists = cv::UL_BASIC;
    // DEB names a pilot map; the gate judges its command, the refusal box
    // headed by the command table's label (its read failure boxed).
    m_options.gate.namesItem = true;
    m_options.gate.labelLine = true;
    m_options.gate.refusalLabelErrorBox = true;
    m_options.gate.titleByItem = true;
    m_options.texts.dialogTitleText = kTextDialogTitle;
    // The dialog writes and transmits the one table of its command.
    m_options.edit.writeBack = SettingOptions::WriteBack::OneItem;
    m_options.edit.errorNames = SettingOptions::TransmitErrorMatch::TableName;
}

// ---- load -----------------------------------------------------------------------

void CCmpInstance::ClearCommands() {
    m_pairs.clear();
    m_itemConfigs.clear();
    m_lstItemCheck.clear();
    m_lstItems.clear();
    m_mapNames.clear();
    m_stateNames.clear();
}

bool CCmpInstance::ReadCommandConfig(const std::string& name) {
    ClearCommands();
    std::vector<uint32_t> config;
    if (!ReadVariableInts(name, config) || config.empty()) return false;
    // The size word, then one pair of ids per command: an odd count above one.
    const size_t count = config[0] / 4;
    if (config.size() != count || count <= 1 || count % 2 == 0) return false;
    const size_t n = (count - 1) / 2;
    m_lstItems.resize(n);
    m_mapNames.resize(n);
    m_stateNames.resize(n);
    for (size_t k = 0; k < n; ++k) {
        const uint32_t tableId = config[1 + 2 * k];
        const uint32_t mapId = config[2 + 2 * k];
        m_pairs.push_back({10, static_cast<uint16_t>(tableId & 0xFFFF), static_cast<uint16_t>(tableId >> 16),
                           static_cast<uint16_t>(mapId & 0xFFFF), static_cast<uint16_t>(mapId >> 16)});
        bool ok = GetVariableName(static_cast<int32_t>(tableId), m_lstItems[k]);
        m_itemConfigs.emplace_back();
        ok = ok && ReadVariableShorts(m_lstItems[k], m_itemConfigs.back());
        m_lstItemCheck.push_back(cv::CHECK_NOT_RECEIVED);
        if (ok) {
            m_stateNames[k] = MakeStateVariableName(m_lstItems[k]);
            ok = VariableExists(m_stateNames[k]);
        }
        ok = ok && GetVariableName(static_cast<int32_t>(mapId), m_mapNames[k]);
        if (!ok) {
            ClearCommands();
            return false;
        }
    }
    return true;
}

bool CCmpInstance::Load(const std::string& name) {
    if (!ReadCommandConfig(name)) return false;
    m_nCommand = -1;
    m_nEditCommand = -1;
    return true;
}

cv::ReportItems CCmpInstance::ReportSections(size_t /*report*/) { return cv::ReportItems(m_lstItems); }

void CCmpInstance::ReleaseData() { ClearCommands(); }

// ---- check ----------------------------------------------------------------------

bool CCmpInstance::CheckCommand(size_t k) {
    if (k >= CommandCount()) return false;
    const std::string& table = m_lstItems[k];
    const std::vector<uint16_t>& words = m_itemConfigs[k];
    int32_t& state = m_lstItemCheck[k];
    cv::CheckOutcome outcome;
    // Not received: the state stays as it was.
    const bool present = GetVariableSign(table, false) != 0;
    if (present) {
        if (words.size() != kCommandWords || words[kSize] / 2 != kCommandWords) {
            outcome.Fail(cv::CHECK_FORMAT_WRONG, kTextSizeWrong);
        } else {
            if (words[kSlotCount] != kMarks[0] || words[kFirstOffset] != kMarks[1] ||
                words[kSecondOffset] != kMarks[2])
                outcome.Fail(cv::CHECK_FAULTY, kTextMarksWrong);
            // Scale inputs: an input that is named must be known (no category test).
            const struct {
                size_t low;
                uint32_t text;
            } scales[] = {{kVerticalLow, kTextVerticalUnknown}, {kHorizontalLow, kTextHorizontalUnknown}};
            for (const auto& scale : scales) {
                if (words[scale.low] == 0) continue;
                std::string scaleName;
                if (!GetVariableName(IdAt(words, scale.low), scaleName)) outcome.Fail(cv::CHECK_FAULTY, scale.text);
            }
        }
        state = outcome.state;
    }
    const bool good = present && outcome.Good();
    // A kept failed state is marked again.
    if (good || Failed(state)) WriteErrorMark(table, state);
    SetPilotMapInputs(k);
    WriteStateText(k);
    if (m_pReport) m_pReport->SetSectionText(static_cast<int>(k), cv::JoinMessages(outcome.messages));
    return good;
}

bool CCmpInstance::CheckAllCommands() {
    bool all = true;
    for (size_t k = 0; k < CommandCount(); ++k) all = CheckCommand(k) && all;
    UpdateOverallCheck();
    return all;
}

void CCmpInstance::Check() { CheckAllCommands(); }

void CCmpInstance::UpdateOverallCheck() {
    m_nCheck = AllCommandsChecked() ? cv::CHECK_GOOD : cv::CHECK_FAULTY;
}

void CCmpInstance::SetPilotMapInputs(size_t k) {
    if (k >= CommandCount()) return;
    const std::string& map = m_mapNames[k];
    int32_t vertical = cv::framework::NO_VARIABLE_ID;
    int32_t horizontal = cv::framework::NO_VARIABLE_ID;
    if (m_lstItemCheck[k] == cv::CHECK_GOOD) {
        // Calvane is asked about the map first; its answer is not used.
        Call(cv::HOST_READ_VAR_ATTR_39, map, cv::Sent::None(), cv::Shape::Nothing, nullptr);
        vertical = IdAt(m_itemConfigs[k], kVerticalLow);
        horizontal = IdAt(m_itemConfigs[k], kHorizontalLow);
    }
    WriteVariableInt(map, cv::HOST_SET_SCALE_X, vertical);
    WriteVariableInt(map, cv::HOST_SET_SCALE_Y, horizontal);
}

void CCmpInstance::WriteStateText(size_t k) {
    if (k >= CommandCount()) return;
    uint32_t id = kTextStateError;
    if (m_lstItemCheck[k] == cv::CHECK_GOOD) {
        const std::vector<uint16_t>& words = m_itemConfigs[k];
        id = words[kVerticalLow] == 0 && words[kHorizontalLow] == 0 ? kTextStateNotActivated : kTextStateActivated;
    }
    WriteVariableText(cv::LoadResStringA(id) + "\n", m_stateNames[k]);
}

// ---- edit road ---------------------------------------------------------------------

bool CCmpInstance::IsTableName(const std::string& name) const {
    return m_nCommand >= 0 && name == GetCommandTableName(static_cast<size_t>(m_nCommand));
}

int32_t CCmpInstance::FindEditItem(const std::string& action) {
    // The pilot map: Calvane's related name, else the text after the first "_".
    std::string map;
    std::string related;
    if (ReadRelatedName(action, related) && VariableExists(related)) {
        map = related;
    } else if (const size_t bar = action.find('_'); bar != std::string::npos) {
        const std::string rest = action.substr(bar + 1);
        if (VariableExists(rest)) map = rest;
    }
    if (map.empty()) return -1;
    m_nCommand = FindMapIndex(map);
    m_nEditCommand = m_nCommand;
    return m_nCommand;
}

std::unique_ptr<p::CDialog> CCmpInstance::CreateEditor(p::CWnd* parent, int32_t item, const std::wstring& title) {
    if (item < 0 || static_cast<size_t>(item) >= CommandCount()) return nullptr;
    // Template 1012, combos 1022/1023, "NO DATA" 17700; the command table's
    // id-slot header set in the copy.
    cv::MapScaleDialogOptions options =
        cv::MapScaleDialogOptions::OnTemplate(IDD_SCALE, IDC_SCALE_VERTICAL, IDC_SCALE_HORIZONTAL, IDS_NO_DATA);
    options.headerWords = {{kSlotCount, kMarks[0]}, {kFirstOffset, kMarks[1]}, {kSecondOffset, kMarks[2]}};
    const cv::MapScaleAxes axes{cv::MapScaleAxis::At(kVerticalLow), cv::MapScaleAxis::At(kHorizontalLow)};
    auto write = [this, item](const std::vector<uint16_t>& edited) {
        if (!WriteItemIfChanged(item, edited)) return false;
        m_nEditCommand = -1;
        return true;
    };
    return std::make_unique<cv::COxaCalMapDialog>(parent, *this, title, m_itemConfigs[static_cast<size_t>(item)],
                                                  axes, std::move(options), std::move(write));
}

// ---- other verbs --------------------------------------------------------------------

void CCmpInstance::OnValueChanged(const std::string& name) {
    if ((m_nFlags & cv::SF_RUNNING) == 0) return;
    const int32_t k = FindTableIndex(name);
    if (k < 0) return;
    int32_t valid = 0;
    if (!ReadVariableValid(name, valid) || valid == 0) return;
    // A present table that cannot be read again is one of unknown format:
    // its check reports it (the old copy is not kept as if still good).
    if (!ReloadItem(static_cast<size_t>(k))) m_itemConfigs[static_cast<size_t>(k)].clear();
    // The command being edited is checked when its edit closes.
    if (k == m_nEditCommand) {
        DeferCheck();
        return;
    }
    CheckCommand(static_cast<size_t>(k));
    UpdateOverallCheck();
}

void CCmpInstance::RunDeferredCheck(cv::CEditAction& /*action*/) {
    // A change of the edited command's table deferred its check to here.
    if ((m_nFlags & cv::SF_RUNNING) != 0 && m_nCommand >= 0) {
        CheckCommand(static_cast<size_t>(m_nCommand));
        UpdateOverallCheck();
    }
}

}  // namespace plgcmp
