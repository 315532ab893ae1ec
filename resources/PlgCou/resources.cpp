// Resources of PlgCou: string table, the report window, the map-scale
// dialog and version information.
#include "common/framework_strings.h"
#include "common/map_scale_template.h"
#include "common/report_template.h"
#include "cou_ids.h"
#include "cou_dialogs.h"

namespace {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_OWN_TEXTS,
    CALVANE_SESSION_TEXTS(CALVANE_TEXT_17010_ACTION, CALVANE_TEXT_17011_ACTION,
                          CALVANE_TEXT_17015_COMMAND, CALVANE_TEXT_17016_HAS),
    CALVANE_RESET_TEXTS,
    {17014, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of "
            L"deceleration cutoff configuration aborted.\nContact Torvel"},
    {17017, CALVANE_TEXT_17016_HAS},
    {IDS_REPORT_TITLE, L"Deceleration cutoff configuration errors"},
    {IDS_DIALOG_TITLE, L"Deceleration cutoff configuration"},
    {IDS_NO_DATA, L"NO DATA"},
    {IDS_SIZE_WRONG, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nDeceleration cutoff "
            L"configuration not known by the ECU"},
    {IDS_MARKS_WRONG, L"Unknown configuration table structure"},
    {IDS_VERTICAL_UNKNOWN, L"Vertical scale variable of fuel quantity coefficient map unknown"},
    {IDS_HORIZONTAL_UNKNOWN, L"Horizontal scale variable of fuel quantity coefficient map unknown"},
};

constexpr coures::DialogTexts kTexts = {
    .report = &cr::kReportEnglish,
    .mapScale = &cr::kMapScaleEnglish,
    .scaleCaption = L"Dialog",
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgCou", kStrings, coures::kDialogs<kTexts>,
                        std::size(coures::kDialogs<kTexts>), &kVersion);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
