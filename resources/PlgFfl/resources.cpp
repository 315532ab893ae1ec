// Resources of PlgFfl: string table, the two editors, the report window and
// version information.
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "ffl_ids.h"
#include "ffl_ids.h"

namespace {

namespace cp = calvane::platform;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_OWN_TEXTS,
    CALVANE_SESSION_TEXTS(CALVANE_TEXT_17010_CALIBRATION, CALVANE_TEXT_17011_CALIBRATION,
                          CALVANE_TEXT_17015_CONFIG, CALVANE_TEXT_17016_HAS),
    CALVANE_RESET_TEXTS,
    {17014, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of fuel "
            L"consumption calibration aborted.\nContact Torvel"},
    {IDS_REPORT_TITLE, L"Fuel consumption configuration errors"},
    {IDS_DIALOG_TITLE, L"Fuel consumption configuration"},
    {IDS_SIZE_WRONG, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nFuel consumption configuration "
            L"not known by the ECU"},
    {IDS_RESET_VARIABLE_UNKNOWN, L"Variable of consumption reset management not known by the ECU"},
    {IDS_RESET_VALUES, L"Error in selected values of consumption reset activation"},
    {IDS_STRUCTURE_UNKNOWN, L"Unknown consumption configuration table structure"},
    {IDS_FULL_NOTE, L"To allow the ECU to perform the fuel consumption calculations, you ought to give it the flow of an "
            L"injector of the engine at the reference injection pressure used (see details in the ECU "
            L"documentation).\nIf you have two injectors rails, it is the flow of an injector of the rail 1.\n\nYou "
            L"can define which variable of the ECU will be used to activate a reset of the fuel consumption, and in "
            L"which range of values of this variable the reset will be activated.\nFor example an auxiliary CAN-Bus "
            L"variable receive for a dashboard or a manual switch.\nIf you don't want to use an external reset, "
            L"select 'RESET EXTERNAL CONTROL NOT ENABLED' in the list of the activation variables.\n\nSee details in "
            L"the ECU documentation."},
    {IDS_RESTRICTED_NOTE, L"This page displays the configuration of the fuel consumption calculation in the ECU, but you cannot "
            L"modify it because you don't have the access rights to do this.\nIf the consumption calculations have "
            L"been validated by the one who have the full access rights, you can reset to zero the consumption by "
            L"clicking on the reset to zero button."},
    {IDS_MIN_ABOVE_MAX, L"The reset activation minimum value must not be higher than the reset activation maximum value"},
    {IDS_NO_EXTERNAL_RESET, L"RESET EXTERNAL CONTROL NOT ENABLED"},
    {IDS_HELP_RESET_VARIABLE, L"To control the reset of the fuel consumption by a device external to the ECU, choose the ECU variable "
            L"that will control the reset activation.\nThen set the values limits of this variable between which the "
            L"reset will be activated.\nIf you do not want to use the external reset, select 'RESET EXTERNAL CONTROL "
            L"NOT ENABLED' in the list of activation variables."},
    {IDS_HELP_CALCULATION, L"To allow the ECU to perform the fuel consumption calculations, you ought to check the box \"Activate "
            L"the calculations\".\nOtherwise, the tuning values are not available."},
    {IDS_HELP_LIMITS, L"Once selected the variable which controls the activation of fuel consumption reset, set the minimum "
            L"and the maximum value of this variable between which the reset will be activated.\nTo activate the "
            L"reset on only one value of this variable, set the minimum and the maximum to the same value.\nApproach "
            L"the values with the slider, and precise them with the spin."},
};

constexpr uint32_t kVisible = cp::WS_VISIBLE;
constexpr uint32_t kGroup = kVisible | cp::BS_GROUPBOX;
constexpr uint32_t kLabel = kVisible;
constexpr uint32_t kButton = kVisible | cp::WS_TABSTOP;
constexpr uint32_t kFirstOfGroup = 0x00020000u;  // WS_GROUP
constexpr uint32_t kRadio = kButton | cp::BS_AUTORADIOBUTTON;
constexpr uint32_t kSlider = kVisible | cp::WS_TABSTOP;
constexpr uint32_t kUpDown = kVisible;
// The full editor scrolls vertically and has a sizing frame and the
// caption's context-help button.
constexpr uint32_t kFullEditorStyle = 0x00200000u /* WS_VSCROLL */ | 0x00040000u /* WS_THICKFRAME */ |
                                      0x2000u /* DS_CONTEXTHELP */;

constexpr cp::DialogControl kFullEditorControls[] = {
    {IDC_CALCULATION_GROUP, L"Button", L"Configuration of fuel consumption calculation", kGroup, 7, 7, 230, 30},
    {IDC_CALCULATION_CHECK, L"Button", L"Activate fuel consuption calculation", kButton | cp::BS_AUTOCHECKBOX, 14, 19, 200, 10},
    {IDC_RESET_GROUP, L"Button", L"Configuration of consumption external reset", kGroup, 7, 42, 230, 250},
    {IDC_VARIABLE_LABEL, L"Static", L"Activation variable of consumption reset", kLabel, 14, 54, 200, 8},
    {IDC_COMBO, L"ComboBox", L"", kButton | cp::CBS_DROPDOWNLIST, 14, 64, 216, 120},
    {IDC_MIN_GROUP, L"Button", L"Selection of minimum value for reset activation", kGroup, 14, 84, 216, 90},
    {1075, L"Static", L"Minimum value to activate the reset", kLabel, 21, 96, 120, 8},
    {IDC_MIN_DISPLAY, L"Static", L"", kLabel, 150, 95, 70, 12},
    {IDC_MIN_STEP_100, L"msctls_updown32", L"", kUpDown, 150, 112, 20, 14},
    {IDC_MIN_STEP_10, L"msctls_updown32", L"", kUpDown, 175, 112, 20, 14},
    {IDC_MIN_STEP_1, L"msctls_updown32", L"", kUpDown, 200, 112, 20, 14},
    {IDC_MIN_SLIDER, L"msctls_trackbar32", L"", kSlider, 21, 135, 200, 20},
    {IDC_MAX_GROUP, L"Button", L"Selection of maximum value for reset activation", kGroup, 14, 180, 216, 90},
    {1083, L"Static", L"Maximum value to activate the reset", kLabel, 21, 192, 120, 8},
    {IDC_MAX_DISPLAY, L"Static", L"", kLabel, 150, 191, 70, 12},
    {IDC_MAX_STEP_100, L"msctls_updown32", L"", kUpDown, 150, 208, 20, 14},
    {IDC_MAX_STEP_10, L"msctls_updown32", L"", kUpDown, 175, 208, 20, 14},
    {IDC_MAX_STEP_1, L"msctls_updown32", L"", kUpDown, 200, 208, 20, 14},
    {IDC_MAX_SLIDER, L"msctls_trackbar32", L"", kSlider, 21, 231, 200, 20},
    {IDC_FULL_RESET_BUTTON, L"Button", L"Reset consumption to zero now", kButton, 7, 300, 230, 14},
    {1088, L"Button", L"Configuration note", kGroup, 244, 7, 158, 320},
    {IDC_NOTE_STATIC, L"Static", L"help", kLabel, 250, 18, 146, 300},
    {1, L"Button", L"OK", kButton, 244, 364, 50, 14},
    {2, L"Button", L"Cancel", kButton, 352, 364, 50, 14},
};

constexpr cp::DialogControl kRestrictedEditorControls[] = {
    {1094, L"Button", L"Configuration of the consumption calculation", kGroup, 7, 7, 230, 44},
    {IDC_CLI_NOT_ACTIVATED, L"Button", L"Fuel consumption calculation not activated", kRadio | kFirstOfGroup, 14, 19, 210, 10},
    {IDC_CLI_ACTIVATED, L"Button", L"Fuel consumption calculation activated", kRadio, 14, 33, 210, 10},
    {1095, L"Button", L"Configuration of consumption external reset", kGroup, 7, 56, 230, 44},
    {IDC_CLI_NO_EXTERNAL, L"Button", L"Fuel consumption reset not activated by an external device", kRadio | kFirstOfGroup, 14, 68,
     210, 10},
    {IDC_CLI_EXTERNAL, L"Button", L"Fuel consumption reset activated by an external device", kRadio, 14, 82, 210, 10},
    {IDC_RESTRICTED_RESET_BUTTON, L"Button", L"Reset consumption to zero now", kButton, 7, 108, 230, 14},
    {1099, L"Button", L"Configuration note", kGroup, 244, 7, 149, 200},
    {IDC_CLI_NOTE_STATIC, L"Static", L"Help", kLabel, 250, 18, 137, 185},
    {1, L"Button", L"OK", kButton, 244, 216, 50, 14},
    {2, L"Button", L"Cancel", kButton, 343, 216, 50, 14},
};

constexpr cp::DialogTemplate kDialogs[] = {
    {IDD_FULL_EDITOR, L"Fuel consumption setting", kFullEditorStyle, kFullEditorControls, std::size(kFullEditorControls)},
    {IDD_RESTRICTED_EDITOR, L"Fuel consumption setting", 0, kRestrictedEditorControls, std::size(kRestrictedEditorControls)},
    CALVANE_REPORT_TEMPLATE(IDD_REPORT, IDC_REPORT_LIST, 1014),
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgFfl", kStrings, kDialogs, std::size(kDialogs), &kVersion);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
