// Resources of PlgTur: string table, the report window, the map-scale
// dialog and version information.
#include "common/framework_strings.h"
#include "common/map_scale_template.h"
#include "common/report_template.h"
#include "tur_ids.h"
#include "tur_ids.h"
#include "tur_dialogs.h"

namespace {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_OWN_TEXTS,
    CALVANE_SESSION_TEXTS(CALVANE_TEXT_17010_ACTION, CALVANE_TEXT_17011_ACTION,
                          CALVANE_TEXT_17015_COMMAND, CALVANE_TEXT_17016_HAS),
    CALVANE_RESET_TEXTS,
    {17014, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of turbo "
            L"configurations aborted.\nContact Torvel"},
    {IDS_PACK_NOT_RECEIVED, L"The data to be tuned has not been received from the machine\n\nThe setting can not be done yet"},
    {IDS_REPORT_TITLE, L"Turbo packs configuration errors"},
    {IDS_PACK_TITLE, L"Turbo management pack configuration"},
    {IDS_NO_DATA, L"NO DATA"},
    {IDS_SIZE_WRONG, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nTurbo configuration not known "
            L"by the ECU"},
    {IDS_HEADER_WRONG, L"Unknown configuration table structure"},
    {IDS_MODE_VERTICAL_UNKNOWN, L"Vertical scale variable of management mode map unknown"},
    {IDS_MODE_HORIZONTAL_UNKNOWN, L"Horizontal scale variable of management mode map unknown"},
    {IDS_RESET_VERTICAL_UNKNOWN, L"Vertical scale variable of integration reset map unknown"},
    {IDS_RESET_HORIZONTAL_UNKNOWN, L"Horizontal scale variable of integration reset map unknown"},
    {IDS_RPM_VERTICAL_UNKNOWN, L"Vertical scale variable of rpm target map unknown"},
    {IDS_RPM_HORIZONTAL_UNKNOWN, L"Horizontal scale variable of rpm target map unknown"},
    {IDS_PRESSURE_VERTICAL_UNKNOWN, L"Vertical scale variable of pressure target map unknown"},
    {IDS_PRESSURE_HORIZONTAL_UNKNOWN, L"Horizontal scale variable of pressure target map unknown"},
    {IDS_RCO_VERTICAL_UNKNOWN, L"Vertical scale variable of RCO limit map unknown"},
    {IDS_RCO_HORIZONTAL_UNKNOWN, L"Horizontal scale variable of RCO limit map unknown"},
};

constexpr turres::DialogTexts kTexts = {
    .report = &cr::kReportEnglish,
    .mapScale = &cr::kMapScaleEnglish,
    .scaleCaption = L"Dialog",
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgTur", kStrings, turres::kDialogs<kTexts>,
                        std::size(turres::kDialogs<kTexts>), &kVersion);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
