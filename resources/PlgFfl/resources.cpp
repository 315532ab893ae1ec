// Resources of PlgFfl: string table, the report window and version
// information.
#include "common/framework_strings.h"
#include "common/report_template.h"

namespace {

namespace cp = calvane::platform;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_SESSION_TEXTS(CALVANE_TEXT_17010_CALIBRATION, CALVANE_TEXT_17011_CALIBRATION,
                          CALVANE_TEXT_17015_CONFIG, CALVANE_TEXT_17016_HAS),
    CALVANE_RESET_TEXTS,
    {17014, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of fuel "
            L"consumption calibration aborted.\nContact Torvel"},
    {17300, L"Fuel consumption configuration errors"},
    {17400, L"Fuel consumption configuration"},
    {18000, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nFuel consumption configuration "
            L"not known by the ECU"},
    {18001, L"Variable of consumption reset management not known by the ECU"},
    {18002, L"Error in selected values of consumption reset activation"},
    {18004, L"Unknown consumption configuration table structure"},
};

constexpr cp::DialogTemplate kDialogs[] = {
    CALVANE_REPORT_TEMPLATE(1009, 1015, 1014),
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgFfl", kStrings, kDialogs, std::size(kDialogs), &kVersion);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
