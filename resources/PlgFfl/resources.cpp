// Resources of PlgFfl: string table, the two editors, the report window and
// version information.
#include "common/framework_strings.h"
#include "common/report_template.h"

namespace {

namespace cp = calvane::platform;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_SESSION_TEXTS(CALVANE_TEXT_17010_CALIBRATION, CALVANE_TEXT_17011_CALIBRATION,
                          CALVANE_TEXT_17015_CONFIG, CALVANE_TEXT_17016_HAS),
    CALVANE_RESET_TEXTS,
    {17014, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of fuel "
            L"consumption calibration aborted.\nContact Torvel"},
    {17300, L"Fuel consumption configuration errors"},
    {17400, L"Fuel consumption configuration"},
    {18000, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nFuel consumption configuration "
            L"not known by the ECU"},
    {18001, L"Variable of consumption reset management not known by the ECU"},
    {18002, L"Error in selected values of consumption reset activation"},
    {18004, L"Unknown consumption configuration table structure"},
    {17410, L"To allow the ECU to perform the fuel consumption calculations, you ought to give it the flow of an "
            L"injector of the engine at the reference injection pressure used (see details in the ECU "
            L"documentation).\nIf you have two injectors rails, it is the flow of an injector of the rail 1.\n\nYou "
            L"can define which variable of the ECU will be used to activate a reset of the fuel consumption, and in "
            L"which range of values of this variable the reset will be activated.\nFor example an auxiliary CAN-Bus "
            L"variable receive for a dashboard or a manual switch.\nIf you don't want to use an external reset, "
            L"select 'RESET EXTERNAL CONTROL NOT ENABLED' in the list of the activation variables.\n\nSee details in "
            L"the ECU documentation."},
    {17411, L"This page displays the configuration of the fuel consumption calculation in the ECU, but you cannot "
            L"modify it because you don't have the access rights to do this.\nIf the consumption calculations have "
            L"been validated by the one who have the full access rights, you can reset to zero the consumption by "
            L"clicking on the reset to zero button."},
    {17420, L"The reset activation minimum value must not be higher than the reset activation maximum value"},
    {18200, L"RESET EXTERNAL CONTROL NOT ENABLED"},
    {20000, L"To control the reset of the fuel consumption by a device external to the ECU, choose the ECU variable "
            L"that will control the reset activation.\nThen set the values limits of this variable between which the "
            L"reset will be activated.\nIf you do not want to use the external reset, select 'RESET EXTERNAL CONTROL "
            L"NOT ENABLED' in the list of activation variables."},
    {20001, L"To allow the ECU to perform the fuel consumption calculations, you ought to check the box \"Activate "
            L"the calculations\".\nOtherwise, the tuning values are not available."},
    {20002, L"Once selected the variable which controls the activation of fuel consumption reset, set the minimum "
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
    {1091, L"Button", L"Configuration of fuel consumption calculation", kGroup, 7, 7, 230, 30},
    {1092, L"Button", L"Activate fuel consuption calculation", kButton | cp::BS_AUTOCHECKBOX, 14, 19, 200, 10},
    {1090, L"Button", L"Configuration of consumption external reset", kGroup, 7, 42, 230, 250},
    {1080, L"Static", L"Activation variable of consumption reset", kLabel, 14, 54, 200, 8},
    {1072, L"ComboBox", L"", kButton | cp::CBS_DROPDOWNLIST, 14, 64, 216, 120},
    {1073, L"Button", L"Selection of minimum value for reset activation", kGroup, 14, 84, 216, 90},
    {1075, L"Static", L"Minimum value to activate the reset", kLabel, 21, 96, 120, 8},
    {1074, L"Static", L"", kLabel, 150, 95, 70, 12},
    {1076, L"msctls_updown32", L"", kUpDown, 150, 112, 20, 14},
    {1077, L"msctls_updown32", L"", kUpDown, 175, 112, 20, 14},
    {1078, L"msctls_updown32", L"", kUpDown, 200, 112, 20, 14},
    {1079, L"msctls_trackbar32", L"", kSlider, 21, 135, 200, 20},
    {1081, L"Button", L"Selection of maximum value for reset activation", kGroup, 14, 180, 216, 90},
    {1083, L"Static", L"Maximum value to activate the reset", kLabel, 21, 192, 120, 8},
    {1082, L"Static", L"", kLabel, 150, 191, 70, 12},
    {1084, L"msctls_updown32", L"", kUpDown, 150, 208, 20, 14},
    {1085, L"msctls_updown32", L"", kUpDown, 175, 208, 20, 14},
    {1086, L"msctls_updown32", L"", kUpDown, 200, 208, 20, 14},
    {1087, L"msctls_trackbar32", L"", kSlider, 21, 231, 200, 20},
    {1093, L"Button", L"Reset consumption to zero now", kButton, 7, 300, 230, 14},
    {1088, L"Button", L"Configuration note", kGroup, 244, 7, 158, 320},
    {1089, L"Static", L"help", kLabel, 250, 18, 146, 300},
    {1, L"Button", L"OK", kButton, 244, 364, 50, 14},
    {2, L"Button", L"Cancel", kButton, 352, 364, 50, 14},
};

constexpr cp::DialogControl kRestrictedEditorControls[] = {
    {1094, L"Button", L"Configuration of the consumption calculation", kGroup, 7, 7, 230, 44},
    {1101, L"Button", L"Fuel consumption calculation not activated", kRadio | kFirstOfGroup, 14, 19, 210, 10},
    {1102, L"Button", L"Fuel consumption calculation activated", kRadio, 14, 33, 210, 10},
    {1095, L"Button", L"Configuration of consumption external reset", kGroup, 7, 56, 230, 44},
    {1096, L"Button", L"Fuel consumption reset not activated by an external device", kRadio | kFirstOfGroup, 14, 68,
     210, 10},
    {1097, L"Button", L"Fuel consumption reset activated by an external device", kRadio, 14, 82, 210, 10},
    {1098, L"Button", L"Reset consumption to zero now", kButton, 7, 108, 230, 14},
    {1099, L"Button", L"Configuration note", kGroup, 244, 7, 149, 200},
    {1100, L"Static", L"Help", kLabel, 250, 18, 137, 185},
    {1, L"Button", L"OK", kButton, 244, 216, 50, 14},
    {2, L"Button", L"Cancel", kButton, 343, 216, 50, 14},
};

constexpr cp::DialogTemplate kDialogs[] = {
    {1010, L"Fuel consumption setting", kFullEditorStyle, kFullEditorControls, std::size(kFullEditorControls)},
    {1011, L"Fuel consumption setting", 0, kRestrictedEditorControls, std::size(kRestrictedEditorControls)},
    CALVANE_REPORT_TEMPLATE(1009, 1015, 1014),
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgFfl", kStrings, kDialogs, std::size(kDialogs), &kVersion);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
