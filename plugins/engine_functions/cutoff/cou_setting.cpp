#include "cou_setting.h"

#include <functional>

#include "calvane/framework/map_scale.h"
#include "calvane/framework/map_table.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/text.h"
#include "calvane/platform/windows.h"
#include "cou_map_scale.h"

namespace plgcou {

namespace fw = calvane::framework;

namespace {

bool Failed(int check) { return check == calvane::CHECK_FORMAT_WRONG || check == calvane::CHECK_FAULTY; }

}  // namespace

calvane::CheckOutcome CheckCutoffLayout(const std::vector<uint16_t>& table) {
    if (table.size() != kCutoffWords || table[kLength] / 2 != kCutoffWords)
        return {calvane::CHECK_FORMAT_WRONG, {kTextSizeWrong}};
    if (fw::CheckIdSlotHeader(table, kCutoffLayout) != fw::IdSlotFault::None)
        return {calvane::CHECK_FORMAT_WRONG, {kTextMarksWrong}};
    return {};
}

bool MapValuesInRange(const std::vector<uint16_t>& map, int32_t minimum, int32_t maximum) {
    for (const uint16_t value : fw::MapTable(map).values())
        if (int64_t{value} < minimum || int64_t{value} > maximum) return false;
    return true;
}

CCouInstance::CCouInstance(int32_t index, calvane::CPluginApp* app) : CSettingInstance(index, app) {
    m_options.report = calvane::ReportOptions::Simple(kReportTemplate, kReportList, kTextReportTitle);
    m_options.texts.dialogTitleText = kTextDialogTitle;
    m_options.prepare.build = calvane::SettingOptions::Prepare::UserLists;
    m_options.prepare.fullAccess = true;
    m_options.prepare.userLists = calvane::UL_ALL;
    m_options.prepare.requiredLists = calvane::UL_BASIC;
    // The load runs whether the lists were read or not.
    m_options.prepare.loadAfterFailure = true;
    m_options.texts.notReceivedText = kTextNotReceived;
    // The refusal box carries the table's label, read as QueryVariableLabel
    // does (its own error box first when it fails).
    m_options.gate.labelLine = true;
    m_options.labelRead = calvane::LabelRead::Query;
    m_options.gate.labelErrorBox = true;
    // The map-scale dialog edits the eight words of the table.
    m_options.gate.tableWords = kCutoffWords;
    // A table that VAL cannot read again is one of unknown format.
    m_options.changes.unreadableTableUnknown = true;
    m_options.check.absent = calvane::SettingOptions::CheckRoad::Absent::KeepStateMarked;
    m_options.check.order = calvane::SettingOptions::CheckRoad::Order::MarkReportFollow;
    // An edited table stays marked for transmission until the next RUN.
    m_options.edit.resetClearMask = calvane::SF_CALIBRATE_PENDING | calvane::SF_SESSION_OPEN | calvane::SF_RESET_NEEDED;
}

// ---- RUN, CLS, SAV -------------------------------------------------------------

bool CCouInstance::Load(const std::string& name) {
    std::vector<uint32_t> descriptor;
    if (!ReadVariableInts(name, descriptor)) return false;
    if (descriptor.size() != kDescriptorDwords || descriptor[0] / 4 != kDescriptorDwords) return false;
    std::string table;
    if (!GetVariableName(static_cast<int32_t>(descriptor[1]), table)) return false;
    m_strTable = table;
    if (!ReadVariableShorts(m_strTable, m_config)) return false;
    std::string map;
    if (!GetVariableName(static_cast<int32_t>(descriptor[2]), map)) return false;
    m_strMapName = map;
    m_nCheck = calvane::CHECK_NOT_RECEIVED;
    m_nMapCheck = calvane::CHECK_NOT_RECEIVED;
    return true;
}

void CCouInstance::ReleaseData() { m_config.clear(); }

bool CCouInstance::FaultyAtClose() const { return Failed(m_nCheck) || Failed(m_nMapCheck); }

void CCouInstance::OnSave(const std::string& name) {
    if (name != m_strCommand) return;
    if ((m_nFlags & calvane::SF_RUNNING) == 0) {
        CSettingInstance::OnSave(name);  // after a failed RUN or a failed check
        return;
    }
    if (m_pReport) m_pReport->ShowIfText();
    if (Failed(m_nCheck) || Failed(m_nMapCheck)) RefuseSave();
}

// ---- checks ----------------------------------------------------------------------

bool CCouInstance::ValuePresent(const std::string& name) { return GetVariableSign(name, false) != 0; }

bool CCouInstance::ScaleSelectable(int32_t id) {
    std::string name;
    if (!GetVariableName(id, name)) return false;
    int32_t category = 0;
    if (!ReadVariableCategory(name, category)) return false;
    return (category & (m_lstSel | m_lstRme | m_lstRxc)) != 0;
}

void CCouInstance::CheckCutoffTable() {
    // An absent table keeps its state (its failed mark written again); the
    // mark, then the report, then the map's scales.
    RunCheck(
        [this] {
            calvane::CheckOutcome outcome = CheckCutoffLayout(m_config);
            if (!outcome.Good()) return outcome;
            // Both scales are always examined; an empty slot is not.
            const struct {
                size_t slot;
                size_t lowWord;
                uint32_t text;
            } scales[] = {{0, kVerticalLow, kTextVerticalUnknown}, {1, kHorizontalLow, kTextHorizontalUnknown}};
            for (const auto& scale : scales) {
                if (m_config[scale.lowWord] == 0) continue;
                if (ScaleSelectable(fw::ReadIdSlot(m_config, kCutoffLayout, scale.slot))) continue;
                outcome.Fail(calvane::CHECK_FAULTY, scale.text);
            }
            return outcome;
        },
        [this](bool /*checked*/) { BindMapAxes(); });
}

void CCouInstance::BindMapAxes() {
    int32_t vertical = fw::NO_VARIABLE_ID;
    int32_t horizontal = fw::NO_VARIABLE_ID;
    if (m_nCheck == calvane::CHECK_GOOD) {
        vertical = fw::ReadIdSlot(m_config, kCutoffLayout, 0);
        horizontal = fw::ReadIdSlot(m_config, kCutoffLayout, 1);
    }
    WriteVariableInt(m_strMapName, calvane::HOST_SET_SCALE_X, vertical);
    WriteVariableInt(m_strMapName, calvane::HOST_SET_SCALE_Y, horizontal);
}

void CCouInstance::CheckMap() {
    if (!ValuePresent(m_strMapName)) return;
    std::vector<uint16_t> map;
    if (!ReadVariableShorts(m_strMapName, map)) map.clear();
    if (map.size() < fw::MAP_HEADER_WORDS || !fw::CheckTableHeader(map)) {
        m_nMapCheck = calvane::CHECK_FORMAT_WRONG;
    } else {
        int32_t minimum = 0;
        int32_t maximum = 0xFFFF;
        if (!ReadVariableRange(m_strMapName, minimum, maximum)) {
            minimum = 0;
            maximum = 0xFFFF;
        }
        m_nMapCheck = MapValuesInRange(map, minimum, maximum) ? calvane::CHECK_GOOD : calvane::CHECK_FAULTY;
    }
    WriteErrorMark(m_strMapName, m_nMapCheck);
}

void CCouInstance::OnMapChanged(const std::string& name) {
    if ((m_nFlags & calvane::SF_RUNNING) == 0 || name != m_strMapName) return;
    int32_t valid = 0;
    if (ReadVariableValid(name, valid) && valid != 0) CheckMap();
}

// ---- the map-scale edit ----------------------------------------------------------

bool CCouInstance::AcceptEditAction(const std::string& name) {
    // The action names the map behind one leading character; any other
    // action ends at once and the session stays open until RST.
    return !name.empty() && name.compare(1, std::string::npos, m_strMapName) == 0;
}

void CCouInstance::RunEditor() {
    const std::wstring title = calvane::LoadResString(m_options.texts.dialogTitleText) + L" " + m_strMachine;
    const calvane::MapScaleAxes axes{calvane::MapScaleAxis::At(kVerticalLow), calvane::MapScaleAxis::At(kHorizontalLow)};
    auto dialog = std::make_unique<calvane::COxaCalMapDialog>(
        calvane::platform::AfxGetMainWnd(), *this, title, m_config, axes, CutoffMapScaleOptions(),
        [this](const std::vector<uint16_t>& edited) { return WriteConfigIfChanged(edited); });
    calvane::RunMapScaleDialog(*this, std::move(dialog));
}

}  // namespace plgcou
