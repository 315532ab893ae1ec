// Resources of PlgGea: string table, the report window, the map-scale
// dialog and version information.
#include "common/framework_strings.h"
#include "common/map_scale_template.h"
#include "common/report_template.h"

namespace {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_SESSION_TEXTS(CALVANE_TEXT_17010_ACTION, CALVANE_TEXT_17011_ACTION,
                          CALVANE_TEXT_17015_COMMAND, CALVANE_TEXT_17016_HAS),
    CALVANE_RESET_TEXTS,
    {17014, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of gearbox "
            L"calibration aborted.\nContact Torvel"},
    {17200, L"NO DATA"},
    {17300, L"Gearbox configuration errors"},
    {17400, L"Gearbox setting"},
    {17401, L"Gearbox configuration format unknown\nYou first have to configure the gearbox\nAction canceled"},
    {17402, L"Gearbox configuration has not been received from the machine\n\nThe setting can not be done yet"},
    {17410, L"Gear"},
    {17420, L"REVERSE"},
    {17421, L"NEUTRAL"},
    {18000, L"Gearbox configuration not known by the ECU, gear box is to be configured"},
    {18001, L"No gear in the gearbox configuration, gear box is to be configured"},
    {18002, L"Too many gears in the gearbox configuration, gear box is to be configured"},
    {18003, L"Error in gear changing configuration values, gear box is to be configured"},
    {18004, L"Gearbox configuration not yet received from the ECU"},
    {18010, L"Gear shift signal switch configuration not known by the ECU, gear box is to be configured"},
    {18011, L"Gear shift signal switch does not exist, input measurement is to be configured"},
    {18012, L"No gear shift signal switch configuration, gear box is to be configured"},
    {18013, L"More than one gear shift signal switch configuration, gear box is to be configured"},
    {18014, L"Invalid gear shift signal switch configuration, gear box is to be configured"},
    {18020, L"Error in gear names, gear box is to be configured"},
    {18021, L"Error in gear positions measurements, gear box is to be configured"},
    {18022, L"Scale input data configuration error on upshift intervent time map, map inputs are to be configured"},
    {18023, L"Scale input data configuration error on downshift intervent time map, map inputs are to be configured"},
    {18024, L"Scale input data configuration error on upshift injection quantity map, map inputs are to be "
            L"configured"},
    {18025, L"Scale input data configuration error on upshift back slope map, map inputs are to be configured"},
    {18026, L"Scale input data configuration error on downshift injection quantity map, map inputs are to be "
            L"configured"},
    {18027, L"Scale input data configuration error on downshift back slope map, map inputs are to be configured"},
    {18200, L"Type of switch selection (availiable from the %1 input selected)"},
    {18201, L"analog"},
    {18202, L"logic"},
    {18203, L"mixed"},
    {18204, L"calculated"},
    {18205, L"transmission"},
    {18206, L"diifferencial"},
};

constexpr cp::DialogTemplate kDialogs[] = {
    CALVANE_REPORT_TEMPLATE(1009, 1001, 1000),
    CALVANE_MAP_SCALE_TEMPLATE(1010, L"Dialog", 1070, 1071, 1072, 1073, 1075),
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgGea", kStrings, kDialogs, std::size(kDialogs), &kVersion);
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
