#include "mds_setting.h"

#include <span>

#include "calvane/framework/report.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/windows.h"
#include "mds_dialog.h"

namespace plgmds {

namespace fw = calvane::framework;

namespace {

constexpr uint16_t kMarks[] = {3, 4, 6, 8};  // words 1 to 4

bool Failed(int check) { return check == calvane::CHECK_FORMAT_WRONG || check == calvane::CHECK_FAULTY; }

// A string of the plug-in with its "%1" replaced by an 8-bit argument.
std::string FormatA(uint32_t id, const std::string& argument) {
    std::string text = calvane::LoadResStringA(id);
    const size_t at = text.find("%1");
    if (at != std::string::npos) text.replace(at, 2, argument);
    return text;
}

}  // namespace

calvane::CheckOutcome CheckModificationLayout(const std::vector<uint16_t>& table) {
    if (table.size() != kModificationWords || table[kLength] / 2 != kModificationWords)
        return {calvane::CHECK_FORMAT_WRONG, {kTextSizeWrong}};
    for (size_t i = 0; i < std::size(kMarks); ++i)
        if (table[1 + i] != kMarks[i]) return {calvane::CHECK_FAULTY, {kTextMarksWrong}};
    return {};
}

bool GroupLimitsWrong(uint16_t minimum, uint16_t maximum, int32_t rangeMin, int32_t rangeMax) {
    const auto outside = [&](uint16_t v) { return int64_t{v} < rangeMin || int64_t{v} > rangeMax; };
    return outside(minimum) || outside(maximum) || minimum > maximum;
}

int32_t GroupVariableId(const std::vector<uint16_t>& table, size_t g) {
    return fw::ReadIdAt(std::span<const uint16_t>(table), kFirstVariableWord + 2 * g);
}

CMdsInstance::CMdsInstance(int32_t index, calvane::CPluginApp* app) : CSettingInstance(index, app) {
    // One section per group, headed by its number.
    m_options.report = calvane::ReportOptions::Sections(kReportTemplate, kReportList, kTextReportTitle,
                                                        calvane::ReportOptions::Headings::Source::Numbered);
    m_options.report.headings.numberedTextId = kTextSectionTitle;
    m_options.texts.dialogTitleText = kTextDialogTitle;
    m_options.prepare.build = calvane::SettingOptions::Prepare::UserLists;
    m_options.prepare.fullAccess = true;
    m_options.prepare.userLists = calvane::UL_BASIC;
    m_options.prepare.requiredLists = calvane::UL_BASIC;
    // The load runs whether the lists were read or not.
    m_options.prepare.loadAfterFailure = true;
    // Only a table not received refuses the edit; a table of the wrong size
    // is edited from the default table.
    m_options.gate.refuse = calvane::SettingOptions::EditGate::NotReceived;
    // A table that VAL cannot read again is one of unknown format.
    m_options.changes.unreadableTableUnknown = true;
}

// ---- RUN, CLS, SAV -------------------------------------------------------------

bool CMdsInstance::PrepareRun() {
    m_activationNames.clear();
    return CSettingInstance::PrepareRun();
}

bool CMdsInstance::Load(const std::string& name) {
    std::vector<uint32_t> descriptor;
    if (!ReadVariableInts(name, descriptor)) return false;
    if (descriptor.size() != kDescriptorDwords || descriptor[0] / 4 != kDescriptorDwords) return false;
    std::string title;
    if (!GetVariableName(static_cast<int32_t>(descriptor[2]), title)) return false;
    m_strTitleName = title;
    std::string table;
    if (!GetVariableName(static_cast<int32_t>(descriptor[1]), table)) return false;
    m_strTable = table;
    if (!ReadVariableShorts(m_strTable, m_config)) return false;
    m_nCheck = calvane::CHECK_NOT_RECEIVED;
    return true;
}

void CMdsInstance::ReleaseData() { m_config.clear(); }

calvane::ReportItems CMdsInstance::ReportSections(size_t /*report*/) { return calvane::ReportItems(kGroupCount); }

void CMdsInstance::OnSave(const std::string& name) {
    // A setting that is not running shows its refusal on a report without
    // sections.
    if (name == m_strCommand && (m_nFlags & calvane::SF_RUNNING) == 0 && (m_nFlags & calvane::SF_CHECKED) != 0 &&
        !m_pReport && m_options.reportWindow) {
        m_pReport = calvane::MakeReport(calvane::platform::AfxGetMainWnd(), this, m_options.report);
        if (m_pReport) {
            m_pReport->CreateWindow();
            m_pReport->SetReportText(calvane::LoadResString(m_options.texts.majorErrorText));
        }
        RefuseSave();
        return;
    }
    CSettingInstance::OnSave(name);
}

// ---- the check -------------------------------------------------------------------

void CMdsInstance::Check() { CheckModifications(); }

bool CMdsInstance::CheckModifications() {
    m_activationNames.clear();
    bool good = GetVariableSign(m_strTable, false) != 0;  // an absent table keeps its state
    if (good) {
        const calvane::CheckOutcome layout = CheckModificationLayout(m_config);
        if (!layout.Good()) {
            good = false;
            m_nCheck = layout.state;
        }
        if (m_pReport) m_pReport->SetSectionText(-1, calvane::JoinMessages(layout.messages));
    }
    if (good) {
        for (size_t g = 0; g < kGroupCount; ++g) {
            std::vector<uint32_t> section;
            // A slot whose low word is not 0 names a variable, even when its
            // two words read as the id of none (0xFFFF, 0xFFFF).
            if (m_config[kFirstVariableWord + 2 * g] != 0) {
                const int32_t id = GroupVariableId(m_config, g);
                std::string variable;
                if (id == fw::NO_VARIABLE_ID || !GetVariableName(id, variable)) {
                    section.push_back(kTextVariableUnknown);
                } else {
                    int32_t rangeMin = 0;
                    int32_t rangeMax = 0;
                    if (ReadVariableRange(variable, rangeMin, rangeMax) &&
                        GroupLimitsWrong(m_config[kFirstLimitWord + 2 * g], m_config[kFirstLimitWord + 2 * g + 1],
                                         rangeMin, rangeMax))
                        section.push_back(kTextLimitsWrong);
                }
            }
            // A group fault fails the whole table.
            if (!section.empty()) good = false;
            if (m_pReport) m_pReport->SetSectionText(static_cast<int>(g), calvane::JoinMessages(section));
        }
        m_nCheck = good ? calvane::CHECK_GOOD : calvane::CHECK_FAULTY;
    }
    if (good || Failed(m_nCheck)) WriteErrorMark(m_strTable, m_nCheck);

    const std::string titles = m_nCheck >= calvane::CHECK_FAULTY ? BuildGroupTitles(&m_activationNames) : std::string();
    WriteVariableText(titles, m_strTitleName);
    return good;
}

std::string CMdsInstance::BuildGroupTitles(std::map<std::string, int>* names) {
    std::string text;
    for (size_t g = 0; g < kGroupCount; ++g) {
        if (g != 0) text += "\n";
        text += FormatA(kTextGroupTitle, std::to_string(g + 1));
        text += "\t";
        const int32_t id = GroupVariableId(m_config, g);
        std::string variable;
        if (id == fw::NO_VARIABLE_ID || !GetVariableName(id, variable)) {
            text += calvane::LoadResStringA(kTextNotEnabled);
            continue;
        }
        if (names != nullptr) (*names)[variable] = static_cast<int>(g);
        std::string label;
        if (!ReadVariableLabel(variable, label)) label = variable;
        text += FormatA(kTextActivatedOn, label);
    }
    return text;
}

void CMdsInstance::UpdateGroupTitles(const std::string& name) {
    if ((m_nFlags & calvane::SF_RUNNING) == 0 || m_activationNames.count(name) == 0) return;
    WriteVariableText(BuildGroupTitles(nullptr), m_strTitleName);
}

// ---- the edit road ---------------------------------------------------------------

std::unique_ptr<calvane::platform::CDialog> CMdsInstance::CreateEditor(calvane::platform::CWnd* parent,
                                                                       int32_t /*item*/, const std::wstring& title) {
    return std::make_unique<COxaCalMdsDialog>(parent, this, title, m_config);
}

}  // namespace plgmds
