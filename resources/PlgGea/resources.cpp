// Resources of PlgGea: string table, the report window, the map-scale
// dialog and version information.
#include "common/framework_strings.h"
#include "common/map_scale_template.h"
#include "common/report_template.h"
#include "gea_ids.h"
#include "gea_ids.h"

namespace {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_SESSION_TEXTS(CALVANE_TEXT_17010_ACTION, CALVANE_TEXT_17011_ACTION,
                          CALVANE_TEXT_17015_COMMAND, CALVANE_TEXT_17016_HAS),
    CALVANE_RESET_TEXTS,
    {IDS_MAJOR_ERROR, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of gearbox "
            L"calibration aborted.\nContact Torvel"},
    {17200, L"NO DATA"},
    {IDS_REPORT_TITLE, L"Gearbox configuration errors"},
    {IDS_EDITOR_TITLE, L"Gearbox setting"},
    {IDS_FORMAT_UNKNOWN, L"Gearbox configuration format unknown\nYou first have to configure the gearbox\nAction canceled"},
    {IDS_NOT_RECEIVED, L"Gearbox configuration has not been received from the machine\n\nThe setting can not be done yet"},
    {IDS_GEAR, L"Gear"},
    {IDS_REVERSE, L"REVERSE"},
    {IDS_NEUTRAL, L"NEUTRAL"},
    {IDS_FORMAT_UNKNOWN_18000, L"Gearbox configuration not known by the ECU, gear box is to be configured"},
    {IDS_NO_GEAR, L"No gear in the gearbox configuration, gear box is to be configured"},
    {IDS_TOO_MANY_GEARS, L"Too many gears in the gearbox configuration, gear box is to be configured"},
    {IDS_CHANGING_VALUES, L"Error in gear changing configuration values, gear box is to be configured"},
    {18004, L"Gearbox configuration not yet received from the ECU"},
    {IDS_SWITCH_KIND_UNKNOWN, L"Gear shift signal switch configuration not known by the ECU, gear box is to be configured"},
    {IDS_NO_SWITCH_INPUT, L"Gear shift signal switch does not exist, input measurement is to be configured"},
    {IDS_NO_SWITCH_KIND, L"No gear shift signal switch configuration, gear box is to be configured"},
    {IDS_SEVERAL_SWITCH_KINDS, L"More than one gear shift signal switch configuration, gear box is to be configured"},
    {IDS_SWITCH_INVALID, L"Invalid gear shift signal switch configuration, gear box is to be configured"},
    {IDS_GEAR_NAMES, L"Error in gear names, gear box is to be configured"},
    {IDS_GEAR_POSITIONS, L"Error in gear positions measurements, gear box is to be configured"},
    {IDS_SCALE_FIRST, L"Scale input data configuration error on upshift intervent time map, map inputs are to be configured"},
    {18023, L"Scale input data configuration error on downshift intervent time map, map inputs are to be configured"},
    {18024, L"Scale input data configuration error on upshift injection quantity map, map inputs are to be "
            L"configured"},
    {18025, L"Scale input data configuration error on upshift back slope map, map inputs are to be configured"},
    {18026, L"Scale input data configuration error on downshift injection quantity map, map inputs are to be "
            L"configured"},
    {18027, L"Scale input data configuration error on downshift back slope map, map inputs are to be configured"},
    {18200, L"Type of switch selection (availiable from the %1 input selected)"},
    {IDS_KIND_ANALOG, L"analog"},
    {IDS_KIND_LOGIC, L"logic"},
    {IDS_KIND_MIXED, L"mixed"},
    {IDS_KIND_CALCULATED, L"calculated"},
    {IDS_KIND_TRANSMISSION, L"transmission"},
    {IDS_KIND_DIFFERENTIAL, L"diifferencial"},
};

constexpr cp::DialogTemplate kDialogs[] = {
    CALVANE_REPORT_TEMPLATE(IDD_REPORT, IDC_REPORT_LIST, IDC_MAX_PEDAL),
    CALVANE_MAP_SCALE_TEMPLATE(1010, L"Dialog", 1070, 1071, 1072, 1073, 1075),
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgGea", kStrings, kDialogs, std::size(kDialogs), &kVersion);
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
