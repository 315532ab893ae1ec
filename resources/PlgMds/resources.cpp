// Resources of PlgMds: string table, the activation dialog, the report
// window and version information.
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "mds_ids.h"
#include "mds_ids.h"

namespace {

namespace cp = calvane::platform;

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

constexpr uint32_t kVisible = cp::WS_VISIBLE;
constexpr uint32_t kGroup = kVisible | cp::BS_GROUPBOX;
constexpr uint32_t kButton = kVisible | cp::WS_TABSTOP;

constexpr cp::DialogControl kActivationControls[] = {
    {IDC_TABS, L"SysTabControl32", L"", kButton, 7, 7, 250, 14},
    {IDC_VARIABLE_LABEL, L"Static", L"Modification activation variable", kVisible, 14, 28, 120, 8},
    {IDC_VARIABLE_COMBO, L"ComboBox", L"", kButton | 0x3u /* CBS_DROPDOWNLIST */, 14, 38, 236, 100},
    {IDC_SAME_CHECK, L"Button", L"", kButton | cp::BS_AUTOCHECKBOX, 14, 56, 10, 10},
    {IDC_SAME_LABEL, L"Static", L"Same activation variable for all modifications", kVisible, 28, 57, 200, 8},
    {1073, L"Button", L"Selection of minimum value for activation", kGroup, 7, 72, 250, 46},
    {1075, L"Static", L"Minimum value to activate the modification", kVisible, 14, 84, 150, 8},
    {IDC_MIN_TEXT, L"Static", L"", kVisible, 170, 83, 60, 10},
    {IDC_MIN_SPIN, L"msctls_updown32", L"", kButton, 232, 82, 10, 12},
    {IDC_MIN_SLIDER, L"msctls_trackbar32", L"", kButton, 14, 98, 236, 14},
    {1079, L"Button", L"Selection of maximum value for activation", kGroup, 7, 122, 250, 46},
    {1081, L"Static", L"Maximum value to activate the modification", kVisible, 14, 134, 150, 8},
    {IDC_MAX_TEXT, L"Static", L"", kVisible, 170, 133, 60, 10},
    {IDC_MAX_SPIN, L"msctls_updown32", L"", kButton, 232, 132, 10, 12},
    {IDC_MAX_SLIDER, L"msctls_trackbar32", L"", kButton, 14, 148, 236, 14},
    {1087, L"Button", L"Configuration note", kGroup, 264, 7, 130, 161},
    {IDC_NOTE, L"Static", L"", kVisible, 270, 18, 118, 146},
    {1, L"Button", L"OK", kButton, 264, 174, 50, 14},
    {2, L"Button", L"Cancel", kButton, 344, 174, 50, 14},
};

constexpr cp::DialogTemplate kDialogs[] = {
    {IDD_MODIFICATIONS, L"Suplementary modifications activation setting", 0, kActivationControls, std::size(kActivationControls)},
    CALVANE_REPORT_TEMPLATE(IDD_REPORT, IDC_REPORT_LIST, 1014),
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgMds", kStrings, kDialogs, std::size(kDialogs), &kVersion);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
