// Resources of PlgCni: string table, the report window and version
// information.
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "cni_ids.h"

namespace {

namespace cp = calvane::platform;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_OWN_TEXTS,
    CALVANE_SESSION_TEXTS(CALVANE_TEXT_17010_ACTION, CALVANE_TEXT_17011_CALIBRATION,
                          CALVANE_TEXT_17015_CONFIG, CALVANE_TEXT_17016_HAVE),
    CALVANE_RESET_TEXTS,
    {17014, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of "
            L"injectors configurations aborted.\nContact Torvel"},
    {IDS_REPORT_TITLE, L"Injectors configuration errors"},
    {IDS_TABLE_UNKNOWN, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nUnknown command configuration "
            L"structure"},
    {IDS_INJECTION_UNKNOWN, L"Unknown injection time command structure"},
    {IDS_WAIT_UNKNOWN, L"Unknown wait time command structure"},
    {IDS_WAIT_TOO_LARGE, L"Wait time command structure too large"},
    {IDS_NO_PACK, L"The injectors are not configured : the ECU cannot work\nSelect an injectors pack configuration"},
    {IDS_PACK_NOT_SELECTED, L"INJECTORS PACK CONFIGURATION NOT SELECTED"},
    {IDS_DIALOG_TITLE, L"Injectors configuration"},
    // The key of the pack files: sixteen characters.
    {IDS_PACK_KEY, L"Tarnished Plover"},
    {IDS_DIALOG_NOTE, L"The ECU needs injectors operation tables to drive them correctly.\nThese tables are injector type "
            L"specific and must precisely match with the injectors set on the engine.\nSelect the table that fits "
            L"with your injectors."},
    {IDS_OPEN_TITLE, L"Read injectors configuration file"},
    {IDS_SAVE_TITLE, L"Save injectors configuration file"},
    {IDS_RETRY_SAVE, L"Do you want to retry to save %1 ?"},
    {IDS_PACK_DAMAGED, L"Impossible to open this injector configuration, damaged file"},
    {IDS_PACK_VERSION, L"Impossible to open this injector configuration, unknown version"},
    {IDS_PACK_LOAD_FAILED, L"Impossible to load this injector configuration, system error"},
    {IDS_PACK_WAIT_TOO_LARGE, L"Impossible to load this injector configuration, wait time structure too large"},
    {IDS_PACK_NAME_FAILED, L"System error\nImpossible to create the injector configuration"},
    {IDS_PACK_WAIT_MAP_TOO_LARGE, L"Wait time map too large\nImpossible to create the injector configuration"},
};

constexpr uint32_t kVisible = cp::WS_VISIBLE;
constexpr uint32_t kButton = kVisible | cp::WS_TABSTOP;

constexpr cp::DialogControl kPackControls[] = {
    {IDC_SELECT_BUTTON, L"Button", L"Injectors selection", kButton, 7, 7, 100, 14},
    {1088, L"Static", L"Select an existing injector type", kVisible, 112, 10, 150, 8},
    {1089, L"Button", L"Configuration note", kVisible | cp::BS_GROUPBOX, 7, 28, 255, 90},
    {IDC_HELP_STATIC, L"Static", L"Help", kVisible, 14, 40, 241, 72},
    {1, L"Button", L"OK", cp::WS_DISABLED, 150, 124, 50, 14},
    {2, L"Button", L"Cancel", kButton, 212, 124, 50, 14},
};

constexpr cp::DialogTemplate kDialogs[] = {
    {IDD_INJECTORS, L"Injectors calibration", 0, kPackControls, std::size(kPackControls)},
    CALVANE_REPORT_TEMPLATE(IDD_REPORT, IDC_REPORT_LIST, 1081),
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgCni", kStrings, kDialogs, std::size(kDialogs), &kVersion);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
