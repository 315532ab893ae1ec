// Resources of PlgCmp: string table, the report window, the map-scale
// dialog and version information.
#include "common/framework_strings.h"
#include "common/map_scale_template.h"
#include "common/report_template.h"
#include "cmp_ids.h"
#include "cmp_ids.h"
#include "cmp_dialogs.h"

namespace {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_OWN_TEXTS,
    CALVANE_SESSION_TEXTS(CALVANE_TEXT_17010_ACTION, CALVANE_TEXT_17011_ACTION,
                          CALVANE_TEXT_17015_COMMAND, CALVANE_TEXT_17016_HAS),
    CALVANE_RESET_TEXTS,
    {IDS_MAJOR_ERROR, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of "
            L"complementary commands configurations aborted.\nContact Torvel"},
    {IDS_DIALOG_TITLE, L"Complementary command"},
    {IDS_REPORT_TITLE, L"Complementary commands configuration errors"},
    {IDS_NO_DATA, L"NO DATA"},
    {IDS_SIZE_WRONG, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nComplementary command "
            L"configuration not known by the ECU"},
    {IDS_VERTICAL_UNKNOWN, L"Complementary command map verticale scale input data not known by the ECU"},
    {IDS_HORIZONTAL_UNKNOWN, L"Complementary command map horizontal scale input data not known by the ECU"},
    {IDS_MARKS_WRONG, L"Unknown configuration table structure"},
    {IDS_STATE_ERROR, L"Error or unknown configuration"},
    {IDS_STATE_ACTIVATED, L"Configuration activated"},
    {IDS_STATE_NOT_ACTIVATED, L"Configuration not activated"},
    {IDS_STATUS_LET, L"     LET"},
    {IDS_STATUS_CUT, L"     CUT"},
    {IDS_STATUS_ERROR, L"  ERROR+"},
    {IDS_STATUS_FORBID, L"  FORBID"},
    {IDS_TREND_STABLE, L"->STABLE"},
    {IDS_TREND_LET, L"   ->LET"},
    {IDS_TREND_CUT, L"   ->CUT"},
    {IDS_TREND_FORBID, L"->FORBID"},
};

constexpr cmpres::DialogTexts kTexts = {
    .report = &cr::kReportEnglish,
    .mapScale = &cr::kMapScaleEnglish,
    .scaleCaption = L"Complementary command",
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgCmp", kStrings, cmpres::kDialogs<kTexts>,
                        std::size(cmpres::kDialogs<kTexts>), &kVersion);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
