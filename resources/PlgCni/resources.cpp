// Resources of PlgCni: string table, the report window and version
// information.
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "cni_ids.h"
#include "cni_dialogs.h"

namespace {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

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

constexpr cnires::DialogTexts kTexts = {
    .pack =
        {
            .caption = L"Injectors calibration",
            .selectButton = L"Injectors selection",
            .selectLabel = L"Select an existing injector type",
            .configurationNote = L"Configuration note",
            .helpStatic = L"Help",
            .ok = L"OK",
            .cancel = L"Cancel",
        },
    .report = &cr::kReportEnglish,
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgCni", kStrings, cnires::kDialogs<kTexts>,
                        std::size(cnires::kDialogs<kTexts>), &kVersion);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
