// Resources of PlgTur: string table, the report window, the map-scale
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
    {17014, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of turbo "
            L"configurations aborted.\nContact Torvel"},
    {17017, L"The data to be tuned has not been received from the machine\n\nThe setting can not be done yet"},
    {17100, L"Turbo packs configuration errors"},
    {17200, L"Turbo management pack configuration"},
    {17700, L"NO DATA"},
    {18000, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nTurbo configuration not known "
            L"by the ECU"},
    {18001, L"Unknown configuration table structure"},
    {18002, L"Vertical scale variable of management mode map unknown"},
    {18003, L"Horizontal scale variable of management mode map unknown"},
    {18004, L"Vertical scale variable of integration reset map unknown"},
    {18005, L"Horizontal scale variable of integration reset map unknown"},
    {18006, L"Vertical scale variable of rpm target map unknown"},
    {18007, L"Horizontal scale variable of rpm target map unknown"},
    {18008, L"Vertical scale variable of pressure target map unknown"},
    {18009, L"Horizontal scale variable of pressure target map unknown"},
    {18010, L"Vertical scale variable of RCO limit map unknown"},
    {18011, L"Horizontal scale variable of RCO limit map unknown"},
};


constexpr cp::DialogTemplate kDialogs[] = {
    CALVANE_REPORT_TEMPLATE(1010, 1001, 1000),
    CALVANE_MAP_SCALE_TEMPLATE(1012, L"Dialog", 1036, 1022, 1033, 1023, 1035),
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgTur", kStrings, kDialogs, std::size(kDialogs), &kVersion);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
