// Resources of PlgMds: string table, the activation dialog, the report
// window and version information.
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "mds_ids.h"
#include "mds_ids.h"
#include "mds_dialogs.h"

namespace {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_OWN_TEXTS,
    CALVANE_SESSION_TEXTS(CALVANE_TEXT_17010_CALIBRATION, CALVANE_TEXT_17011_CALIBRATION,
                          CALVANE_TEXT_17015_CONFIG, CALVANE_TEXT_17016_HAS),
    CALVANE_RESET_TEXTS,
    {17014, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of "
            L"supplementary modifications calibration aborted.\nContact Torvel"},
    {IDS_REPORT_TITLE, L"Supplementary modifications configuration errors"},
    {IDS_SECTION_TITLE, L"Supplementary modification #%1 configuration"},
    {IDS_DIALOG_TITLE, L"Suplementary modifications activation setting"},
    {IDS_NOTE, L"Each modification group switches its own operation maps on while its activation variable lies "
            L"between the minimum and the maximum value chosen here. A group without activation variable is not "
            L"enabled."},
    {IDS_LIMITS_REVERSED, L"The activation minimum value must not be higher than the activation maximum value"},
    {IDS_TAB, L"Modification group"},
    {IDS_GROUP_TITLE, L"Modification group #%1"},
    {IDS_ACTIVATED_ON, L"activated on \"%1\""},
    {IDS_NOT_ENABLED, L"not enabled"},
    {IDS_SIZE_WRONG, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nRPM supplementary "
            L"modifications configuration not known by the ECU"},
    {IDS_VARIABLE_UNKNOWN, L"Modification management data not known by the ECU"},
    {IDS_LIMITS_WRONG, L"Error in selected activation values of modification"},
    {IDS_MARKS_WRONG, L"Unknown modifications configuration table structure"},
    {IDS_NO_VARIABLE, L"MODIFICATION NOT ENABLED"},
    {IDS_HELP_VARIABLE, L"Choose the ECU variable that activates the modification group of this tab, or \"MODIFICATION NOT "
            L"ENABLED\" to switch the group off."},
    {IDS_HELP_SAME, L"When checked, the variable chosen applies to the three modification groups."},
    {IDS_HELP_LIMITS, L"The modification group is active while its activation variable lies between the minimum and the "
            L"maximum value. The minimum must not be higher than the maximum."},
};

constexpr mdsres::DialogTexts kTexts = {
    .activation =
        {
            .caption = L"Suplementary modifications activation setting",
            .variableLabel = L"Modification activation variable",
            .sameLabel = L"Same activation variable for all modifications",
            .minGroup = L"Selection of minimum value for activation",
            .minLabel = L"Minimum value to activate the modification",
            .maxGroup = L"Selection of maximum value for activation",
            .maxLabel = L"Maximum value to activate the modification",
            .configurationNote = L"Configuration note",
            .ok = L"OK",
            .cancel = L"Cancel",
        },
    .report = &cr::kReportEnglish,
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgMds", kStrings, mdsres::kDialogs<kTexts>,
                        std::size(mdsres::kDialogs<kTexts>), &kVersion);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
