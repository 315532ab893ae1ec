// The map-scale action of the test plug-in, in the gear box's way: its own
// verb DEBECHTST opens the framework's map-scale dialog (template 1010) on
// the setting's table, whose words 19 to 38 hold the scale inputs of six
// maps. The action is the setting's edit action (SF_SESSION_OPEN), so RST,
// FEM and ERR of the setting close it.
//
// The action's name says the map: the digit after its first "_" (0 to 5);
// maps 0 and 1 have their horizontal input fixed to TST_GEAR_POS. The user
// lists and the access level are read when the action starts.
#include <memory>
#include <string>
#include <vector>

#include "calvane/framework/dispatch.h"
#include "calvane/framework/exports.h"
#include "calvane/framework/map_scale.h"
#include "calvane/framework/selectable.h"

namespace {

using calvane::CSettingInstance;

constexpr const char* kFixedHorizontal = "TST_GEAR_POS";
// 17401 is another text of the test plug-in.
const calvane::MapScaleActionOptions kAction{17402, 17403};

// The map of an action name, or -1.
int MapOfName(const std::string& name) {
    const size_t underscore = name.find('_');
    if (underscore == std::string::npos || underscore + 2 != name.size()) return -1;
    const char c = name[underscore + 1];
    return c >= '0' && c <= '5' ? c - '0' : -1;
}

// Maps 0 and 1 choose the vertical input (words 19-20, 21-22) beside the
// fixed horizontal one; maps 2 to 5 choose both (words 23-26 ... 35-38).
bool ScaleAxes(int map, calvane::MapScaleAxes& axes) {
    using calvane::MapScaleAxis;
    if (map < 0 || map > 5) return false;
    if (map < 2) {
        axes = {MapScaleAxis::At(19 + 2 * static_cast<size_t>(map)), MapScaleAxis::FixedTo(kFixedHorizontal)};
        return true;
    }
    const size_t first = 23 + 4 * static_cast<size_t>(map - 2);
    axes = {MapScaleAxis::At(first), MapScaleAxis::At(first + 2)};
    return true;
}

int OpenScaleDialog(CSettingInstance& s, int map) {
    calvane::MapScaleAxes axes;
    if (!ScaleAxes(map, axes)) return 0;
    const std::wstring title = L"Map " + std::to_wstring(map) + L" " + s.m_strMachine;
    auto write = [&s](const std::vector<uint16_t>& edited) { return s.WriteConfigIfChanged(edited); };
    auto dialog = std::make_unique<calvane::COxaCalMapDialog>(calvane::platform::AfxGetMainWnd(), s, title, s.m_config,
                                                              axes, calvane::MapScaleDialogOptions::OnTemplate(1010, 1071, 1073, 17200),
                                                              write);
    return calvane::RunMapScaleDialog(s, std::move(dialog));
}

void BeginScale(CSettingInstance& s, const std::string& name) {
    if (!s.OpenEditAction(s.EditAction(), name)) return;
    s.ReadLists(calvane::UL_BASIC, 0);
    int32_t level = 5;
    s.m_bFullAccess = s.QueryMode(level) && calvane::framework::IsFullAccessLevel(level);
    const int map = MapOfName(name);
    if (map < 0) {
        s.EndEditAction();
        return;
    }
    s.MarkEdit();
    calvane::ShowMapScaleState(s, kAction, [&s, map] { return OpenScaleDialog(s, map); });
}

}  // namespace

CALVANE_EXPORT void DEBECHTST(uint32_t index, const char* name) {
    calvane::platform::ModuleStateGuard guard;
    if (CSettingInstance* s = calvane::SlotObject(calvane::ServingApp(), index))
        BeginScale(*s, name != nullptr ? name : "");
}
