// Resources of PlgCni: string table, the report window and version
// information.
#include "common/framework_strings.h"
#include "common/report_template.h"

namespace {

namespace cp = calvane::platform;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_SESSION_TEXTS(CALVANE_TEXT_17010_ACTION, CALVANE_TEXT_17011_CALIBRATION,
                          CALVANE_TEXT_17015_CONFIG, CALVANE_TEXT_17016_HAVE),
    CALVANE_RESET_TEXTS,
    {17014, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of "
            L"injectors configurations aborted.\nContact Torvel"},
    {17300, L"Injectors configuration errors"},
    {18000, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nUnknown command configuration "
            L"structure"},
    {18001, L"Unknown injection time command structure"},
    {18002, L"Unknown wait time command structure"},
    {18003, L"Wait time command structure too large"},
    {18004, L"The injectors are not configured : the ECU cannot work\nSelect an injectors pack configuration"},
    {19100, L"INJECTORS PACK CONFIGURATION NOT SELECTED"},
};

constexpr cp::DialogTemplate kDialogs[] = {
    CALVANE_REPORT_TEMPLATE(1010, 1079, 1081),
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgCni", kStrings, kDialogs, std::size(kDialogs), &kVersion);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
