// Resources of PlgCmp: string table, the report window, the map-scale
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
    {17014, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of "
            L"complementary commands configurations aborted.\nContact Torvel"},
    {17100, L"Complementary command"},
    {17300, L"Complementary commands configuration errors"},
    {17700, L"NO DATA"},
    {18000, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nComplementary command "
            L"configuration not known by the ECU"},
    {18001, L"Complementary command map verticale scale input data not known by the ECU"},
    {18002, L"Complementary command map horizontal scale input data not known by the ECU"},
    {18004, L"Unknown configuration table structure"},
    {18200, L"Error or unknown configuration"},
    {18201, L"Configuration activated"},
    {18202, L"Configuration not activated"},
    {18500, L"     LET"},
    {18501, L"     CUT"},
    {18502, L"  ERROR+"},
    {18503, L"  FORBID"},
    {18510, L"->STABLE"},
    {18511, L"   ->LET"},
    {18512, L"   ->CUT"},
    {18513, L"->FORBID"},
};


constexpr cp::DialogTemplate kDialogs[] = {
    CALVANE_REPORT_TEMPLATE(1010, 1001, 1000),
    CALVANE_MAP_SCALE_TEMPLATE(1012, L"Complementary command", 1074, 1022, 1033, 1023, 1035),
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgCmp", kStrings, kDialogs, std::size(kDialogs), &kVersion);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
