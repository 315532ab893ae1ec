// Resources of PlgMds: string table, the report window and version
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
    {17014, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of "
            L"supplementary modifications calibration aborted.\nContact Torvel"},
    {17300, L"Supplementary modifications configuration errors"},
    {17310, L"Supplementary modification #%1 configuration"},
    {17500, L"Modification group #%1"},
    {17501, L"activated on \"%1\""},
    {17502, L"not enabled"},
    {18000, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nRPM supplementary "
            L"modifications configuration not known by the ECU"},
    {18001, L"Modification management data not known by the ECU"},
    {18002, L"Error in selected activation values of modification"},
    {18004, L"Unknown modifications configuration table structure"},
};

constexpr cp::DialogTemplate kDialogs[] = {
    CALVANE_REPORT_TEMPLATE(1009, 1015, 1014),
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgMds", kStrings, kDialogs, std::size(kDialogs), &kVersion);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
