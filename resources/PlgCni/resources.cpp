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
    {17200, L"Injectors configuration"},
    // The key of the pack files: sixteen characters.
    {19000, L"Tarnished Plover"},
    {20000, L"The ECU needs injectors operation tables to drive them correctly.\nThese tables are injector type "
            L"specific and must precisely match with the injectors set on the engine.\nSelect the table that fits "
            L"with your injectors."},
    {21000, L"Read injectors configuration file"},
    {21010, L"Save injectors configuration file"},
    {21011, L"Do you want to retry to save %1 ?"},
    {22000, L"Impossible to open this injector configuration, damaged file"},
    {22001, L"Impossible to open this injector configuration, unknown version"},
    {22002, L"Impossible to load this injector configuration, system error"},
    {22003, L"Impossible to load this injector configuration, wait time structure too large"},
    {22100, L"System error\nImpossible to create the injector configuration"},
    {22101, L"Wait time map too large\nImpossible to create the injector configuration"},
};

constexpr uint32_t kVisible = cp::WS_VISIBLE;
constexpr uint32_t kButton = kVisible | cp::WS_TABSTOP;

constexpr cp::DialogControl kPackControls[] = {
    {1087, L"Button", L"Injectors selection", kButton, 7, 7, 100, 14},
    {1088, L"Static", L"Select an existing injector type", kVisible, 112, 10, 150, 8},
    {1089, L"Button", L"Configuration note", kVisible | cp::BS_GROUPBOX, 7, 28, 255, 90},
    {1090, L"Static", L"Help", kVisible, 14, 40, 241, 72},
    {1, L"Button", L"OK", cp::WS_DISABLED, 150, 124, 50, 14},
    {2, L"Button", L"Cancel", kButton, 212, 124, 50, 14},
};

constexpr cp::DialogTemplate kDialogs[] = {
    {1019, L"Injectors calibration", 0, kPackControls, std::size(kPackControls)},
    CALVANE_REPORT_TEMPLATE(1010, 1079, 1081),
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgCni", kStrings, kDialogs, std::size(kDialogs), &kVersion);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
