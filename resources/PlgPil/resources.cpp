// Resources of PlgPil: string table, the report window, the map-scale
// dialog, the module configuration, special-paste, initialisation and
// calculation-order dialogs and version information.
#include <iterator>

#include "common/framework_strings.h"
#include "common/map_scale_template.h"
#include "common/report_template.h"
#include "pil_ids.h"

namespace {

constexpr calvane::platform::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_OWN_TEXTS,
    {17010, L"This function can not be executed\nAn other action is running on this machine"},
    {17012, L"Final transmission error"},
    {17013, L"Action aborted"},
    {17014, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of pilot modules configurations aborted.\nContact Torvel"},
    {17015, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nCommand table format unknown\nAction canceled"},
    {17016, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nCalculation order table format unknown\nAction canceled"},
    {17017, L"The data to be tuned has not been received from the machine\n\nThe setting can not be done yet"},
    {17100, L"Pilot modules"},
    {17200, L"Pilot module special paste operation"},
    {17201, L"Copy and Paste internal error.\nContact Torvel."},
    {17202, L"Copy operation is not possible from an erroneous module"},
    {17203, L"Copy operation is not possible from a module not yet received from the machine"},
    {17204, L"No data has been copied.\nNothing to paste."},
    {17300, L"Pilot modules values initialisation"},
    {17301, L"Reinitialisation is not possible as long as a module is erroneous"},
    {17302, L"Reinitialisation is not possible as long as a module is not yet received from the machine"},
    {17400, L"Order of modules calculation setting"},
    {17410, L"Pilot module name"},
    {17411, L"Actual ordinal"},
    {17412, L"Ordinal state"},
    {17420, L"Calculation position agreed"},
    {17421, L"Used more than one time"},
    {17422, L"Out of position limit"},
    {17430, L"The modules can be calculated in an other order than #1 first, then #2, then #3, ...\nThe list shows the order in which the modules will be calculated.\nThe calculation ordinal is the order number of calculation of each module at the start of this function.\nSelect the module(s) that you want to be calculated with a different order, and drag it (them) with the mouse up to the calculation place that you wish.\nWhen the order is correct, press the [Apply] button to verify. [OK] to validate.\nTo cancel a drag operation while running: while keeping mouse button down, hit the keyboard [ESC] key."},
    {17431, L"Verify the remainig errors in the calculation order then press [APPLY] button"},
    {17500, L"Pilot modules configuration errors"},
    {17700, L"NO DATA"},
    {17701, L"No data selected or unknown"},
    {17800, L"Initialisation"},
    {17801, L"Name of the module variable"},
    {17802, L"Execute"},
    {18000, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nPilot module configuration not known by the ECU"},
    {18001, L"Many pilot configurations selected together"},
    {18002, L"No configuration selected but the value is initialised or is memorized at ECU switch off"},
    {18003, L"Pilot module map verticale scale input data not known by the ECU"},
    {18004, L"Pilot module map horizontal scale input data not known by the ECU"},
    {18005, L"Pilot module average configuration without goal variable to average"},
    {18006, L"Pilot module map verticale scale selected with no configuration selected"},
    {18007, L"Pilot module map horizontale scale selected with no configuration selected"},
    {18008, L"Pilot module differential configuration without goal variable for calculation"},
    {18009, L"There are too many modules configured on the type \""},
    {18010, L"\" ("},
    {18011, L"). The ECU cannot accept more than"},
    {18013, L"Unknown configuration table structure"},
    {18014, L"Unknown configuration type"},
    {18020, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nPilot modules calculation order not known by the ECU"},
    {18021, L"Incorrect modules calculation order : some ordinals are out of limits, you must verify it."},
    {18022, L"Incorrect modules calculation order : some ordinals are used more than once, you must verify it."},
    {18100, L"Machine reset failed\nSorry, you have to switch off machine by hand"},
    {18101, L"The machine must be reset to activate this configuration\nDo you want that Calvane do it now ?"},
    {18102, L"The machine must be switched off and engine stopped to activate this configuration"},
    {18200, L"Error or unknown configuration"},
    {18201, L"Coordinate calculation"},
    {18202, L"Average calculation"},
    {18203, L"Differential calculation"},
    {18204, L"Integral calculation"},
    {18205, L"Temporal calculation"},
    {18206, L"Signed division with selection of exponent 10 calculation"},
    {18207, L"Calculation not activated"},
    {18208, L"Unsign transformation"},
    {18209, L"Hexadecimal transformation"},
    {18210, L"Replacement value on %1 measurement error"},
    {18220, L"Value memorized at ECU switch off"},
    {18221, L"Value reinitialized at ECU switch on"},
    {18222, L"Value forced at ECU switch on"},
    {18223, L"Value initialized on pilot map calculation"},
    {18224, L"Value automatically initialized (OFF)"},
    {18225, L"Value automatically initialized (+0)"},
    {18226, L"Value initialized by calculation on map input variables"},
    {18230, L"Unknown or error"},
    {18231, L"Memorised value"},
    {18232, L"Fixed value"},
    {18233, L"Made by ECU"},
    {18234, L"Reinitialisation of the memorisation"},
    {18235, L"Fixed value"},
    {18240, L"Module configuration selection"},
    {18241, L"On %1"},
    {18242, L"On a variable to be selected"},
    {18300, L"The variable value is a signed quantity or position.\nIt is the direct result of the pilot map of this module.\nThe calculation is done every 10 milliseconds.\nAt ECU switch on, if an initialisation value is not selected, the module map is used to calculate the module coordinate value.\n'Unsign' or 'Hexa' should only be checked if the module value is to be sent on Auxiliary CAN."},
    {18301, L"The module variable value is the average of another variable.\nThis other variable is the module map verticale scale input variable.\nThe average calculation is a ponderated average:\nnew average result = ((old average value * coefficient) + new value) / (coefficient + 1)\nwhere coefficient is the result of the map calculation (limited from 0 to 63).\nBeing the map result calculation, the ponderative coefficient can vary as needed.\nThe calculation is done every 10 milliseconds."},
    {18302, L"The module variable value is a time differencial (a speed) value of another variable.\nThis other variable is the module map verticale scale input variable.\nThe time interval for the differential calculation is given in seconds by the module map calculation result.\nBeing the map calculation result, the differential interval time can vary as desired (from 0 to 10 seconds).\nThe calculation is done every 10 milliseconds.\nNOTE:\nThis configuration cannot have a specific initialisation :\nAt ECU switch on, the module value is automatically set to +0."},
    {18303, L"The module variable value is an integral value.\nThe new value is signed added with the previous pilot variable value.\nThe pilot map gives the new value to be added to the previous one.\nThe calculation is done every 10 milliseconds."},
    {18304, L"The module variable value is based on a time counter.\nWhen it leaves 'OFF' state, it is set to 0 and begins to count every 10 milliseconds.\nThe pilot map gives the value that the time counter has to reach, and the variable value is the remainig time before to reach this goal.\nWhen this remainig time reaches 0, the count is stopped.\nThe calculation is done every 10 milliseconds.\nNOTE:\nThis configuration cannot have a specific initialisation :\nAt ECU switch on, the module counter value is automatically set to OFF."},
    {18305, L"The variable value is a signed quantity or position.\nIt is the result of the signed division of the map vertical scale input variable by the horizontal scale input variable.\nMore, the precision of the result is selectable: the calculation result is lifted to the power of 10 given by the map, between 0 and 4 :\nFor example, 1/2 = 0 with an exponent 0, = 5 with an exponent 1, = 50 with an exponent 2, ...\nThe calculation is done every 10 milliseconds.\nAt ECU switch on, if an initialisation value is not selected, the calculation is directly done on the map input variables.\nWARNING:\nThis operation should only be done on signed input variables, otherless the result is impredictable (consult documentation)."},
    {18306, L"The module is not active."},
    {18500, L"     OFF"},
    {18501, L"  ERROR+"},
    {18502, L"  ERROR-"},
    {18503, L"INACTIVE"},
    {18600, L"Initialisation value at ECU switch on when there is no memorisation"},
    {18601, L"Initialisation value at ECU switch on before beginning calculations"},
    {20000, L"Select the type of calculation that this pilot module has to execute.\nThe pilot variable is the container of this result and so, the meaning of its value depends onthe selected type."},
    {20001, L"For each type of configuration, the initialisation has a specific meaning.\nFor Average and Integral configurations, select the initialisation mode of the pilot variable at ECU switch on:\n\nINITIALISATION WITHOUT MEMORISATION:\nSelect the value by which the module variable has to be initialised at every start of the ECU.\nFor that purpose, approach the value with the slider.\nUse the spin to complete.\n\nMEMORISATION:\nThe variable value will be memorised at ECU switch off.\nWhen the ECU switches on, the variable retreives the memorised value,\neither to continue its calculation, or because it is a dynamic tuning value that must not be lost from a calculation session to the next one.\nNote that at the time 'memorisation' is checked, there is not yet a memorisation value and the 'force initialisation value' that is automatically checked should be let on. An initialisation value should be choosen, overwise the ECU will select one by itself.\n\nFORCED INITIALISATION:\nAllows to demand the ECU to start its calcualtion with the selected initialisation value.\nThis option should be selected at the beginning of the memorisation, or when you want to reinitialise the calculation when the memorisation already exists.\nThis initialisation will be done only one time by the ECU, and next calculations will be done with standard memorisation : as soon as the reinitialisation is done by the ECU, this option will be automatically deselected."},
    {20002, L"STANDARD:\nIs the standard coordinate module calculation.\nUNSIGN and HEXA:\nShould only be selected if this module is used as a transformation between an ECU value and an auxiliary CAN bus data."},
    {20003, L"For each type of configuration, the initialisation has a specific meaning.\nFor Coordinate or signed division configurations, select the initialisation mode of the pilote module at ECU switch on:\n\nINITIALISATION FROM CALCULATION:\nThe module value at ECU switch on is initialised with a fisrt module map calculation, from the input scales values that have themselves been initialised with standard value at ECU switch on: so the result of this first calculation may not fit with the actual state of the engine.\n\nFORCED INITIALISATION:\nAllows to demand the ECU to start its calcualtion with the selected initialisation value.\nWhen the result of the module calculmation is mainly important in a calculation sequence, as for example when the module is used to trigger some measurement error, it is better to use the forced initialisation.\nSelect the value with which the module variable has to be initialised  at every start of the ECU.\nFor that purpose, approach the value with the slider.\nUse the spin to complete."},
    {20004, L"For each type of configuration, the initialisation has a specific meaning.\nFor Differential and Temporal configurations, this option cannot be used."},
    {20100, L"MODULE STATE:\nDouble click on a module in the list to toggle its state.\nSELECTION:\nYou can select a module (colored background) or a group of modules by clicking on it ([CTRL] can be used by clicking to select some others), or you can use arrow keys ([SHIFT] to select some others) . Then, press a button to act on the selected group."},
    {20101, L"YES to SELECTED:\nSets initialisation for the selected modules (colored background)."},
    {20102, L"NO to SELECTED:\nRemoves initialisation for the selected modules (colored background)."},
    {20103, L"TOGGLE SELECTED:\nInverts the initialisation demand setting for the selected modules (colored background)."},
    {20104, L"YES to ALL:\nSets initialisation for all modules."},
    {20105, L"NO to ALL:\nRemoves initialisation for all modules."},
    {20106, L"When all the modules initialisations are in the state that you need (execute action or not), press 'OK to exit and run the states."},
    {20107, L"YES to ALL and OK:\nSets initialisation for all modules and EXIT to run the states."},
    {20108, L"NO to ALL and OK:\nRemoves initialisation for all modules and EXIT to run the states."},
    {20109, L"The goal is to determine for each module if the initialisation must be executed or not.\nTo execute initialisation for a module, you have to set its state to 'Execute'. An empty state means 'refused initialisation'.\nAt the begining, the modules are all set to the present initialisation demand state.\nConsult context help on this box components to get more details."},
};

namespace cp = calvane::platform;
namespace cr = calvane::resources;

constexpr uint32_t kVisible = cp::WS_VISIBLE;
constexpr uint32_t kButton = kVisible | cp::WS_TABSTOP;
constexpr uint32_t kGroup = kVisible | cp::BS_GROUPBOX;
constexpr uint32_t kFirstOfGroup = 0x00020000u;  // WS_GROUP
constexpr uint32_t kRadio = kButton | cp::BS_AUTORADIOBUTTON;
constexpr uint32_t kCheck = kButton | cp::BS_AUTOCHECKBOX;
constexpr uint32_t kCombo = kButton | cp::CBS_DROPDOWNLIST | 0x00200000u;  // WS_VSCROLL
// CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL: an editable drop-down combo.
constexpr uint32_t kTextCombo = kButton | 0x2u | 0x40u | 0x00200000u;
// A report list with several rows selectable, the selection always shown.
constexpr uint32_t kList = kButton | cr::kWsBorder | cp::LVS_REPORT | cr::kLvsShowSelAlways;
constexpr uint32_t kEditorStyle = cr::kWsPopup | cr::kWsCaption | cr::kWsSysMenu | cr::kDsModalFrame | cr::kDsSetFont;

// The module configuration dialog; its caption is replaced by the module's.
constexpr cp::DialogControl kConfigControls[] = {
    {1, L"Button", L"OK", kButton | cr::kBsDefPushButton, 90, 290, 50, 14},
    {2, L"Button", L"Cancel", kButton, 190, 290, 50, 14},
    {IDC_CONFIG_GROUP, L"Button", L"Module pilot configuration", kGroup, 7, 7, 320, 80},
    {IDC_TYPE_LABEL, L"Static", L"Configuration selection", kVisible, 14, 19, 300, 10},
    {IDC_TYPE_COMBO, L"ComboBox", L"", kCombo, 14, 32, 300, 120},
    {IDC_STANDARD_RADIO, L"Button", L"Standard coordinate", kRadio | kFirstOfGroup, 14, 52, 100, 10},
    {IDC_UNSIGN_RADIO, L"Button", L"Unsign transformation", kRadio, 118, 52, 100, 10},
    {IDC_HEXA_RADIO, L"Button", L"Hexadecimal transformation", kRadio, 222, 52, 100, 10},
    {IDC_INIT_GROUP, L"Button", L"Pilot value initialisation", kGroup, 7, 92, 320, 90},
    {IDC_MEMORISED_CHECK, L"Button", L"Value memorized on ECU switch off", kCheck, 14, 104, 200, 10},
    {IDC_FORCED_CHECK, L"Button", L"Initialisation of the value forced in the ECU", kCheck, 14, 118, 200, 10},
    {IDC_VALUE_CAPTION, L"Static", L"Initialisation value at ECU switch on when there is no memorisation", kVisible,
     14, 134, 300, 10},
    {IDC_VALUE_STATIC, L"Static", L"", kVisible, 14, 148, 60, 12},
    {IDC_VALUE_SPIN, L"msctls_updown32", L"", kVisible, 76, 148, 12, 12},
    {IDC_VALUE_SLIDER, L"msctls_trackbar32", L"", kButton, 92, 146, 220, 20},
    {IDC_NOTE_GROUP, L"Button", L"Selected calculation configuration note", kGroup, 7, 188, 320, 96},
    {IDC_NOTE_STATIC, L"Static", L"Help", kVisible, 14, 200, 306, 80},
};

// The special-paste dialog; its caption is replaced by the target module's.
constexpr cp::DialogControl kPasteControls[] = {
    {1, L"Button", L"OK", kButton | cr::kBsDefPushButton, 90, 262, 50, 14},
    {2, L"Button", L"Cancel", kButton, 190, 262, 50, 14},
    {IDC_PASTE_PILOT_GROUP, L"Button", L"Pilot variable texts", kGroup, 7, 7, 320, 60},
    {IDC_PASTE_PILOT_TITLES, L"Button", L"Copy Eading", kCheck, 14, 19, 80, 10},
    {IDC_PASTE_PILOT_TITLES_COMBO, L"ComboBox", L"", kTextCombo, 98, 18, 222, 80},
    {IDC_PASTE_PILOT_HELP, L"Button", L"Copy Comment", kCheck, 14, 41, 80, 10},
    {IDC_PASTE_PILOT_HELP_COMBO, L"ComboBox", L"", kTextCombo, 98, 40, 222, 80},
    {IDC_PASTE_MAP_GROUP, L"Button", L"Pilot map texts", kGroup, 7, 72, 320, 60},
    {IDC_PASTE_MAP_TITLES, L"Button", L"Copy Eading", kCheck, 14, 84, 80, 10},
    {IDC_PASTE_MAP_TITLES_COMBO, L"ComboBox", L"", kTextCombo, 98, 83, 222, 80},
    {IDC_PASTE_MAP_HELP, L"Button", L"Copy Comment", kCheck, 14, 106, 80, 10},
    {IDC_PASTE_MAP_HELP_COMBO, L"ComboBox", L"", kTextCombo, 98, 105, 222, 80},
    {IDC_PASTE_CONFIG_GROUP, L"Button", L"Pilot module configuration", kGroup, 7, 137, 320, 118},
    {IDC_PASTE_CONFIG, L"Button", L"Copy Configuration and map", kCheck, 14, 149, 200, 10},
    {IDC_PASTE_TYPE_VALUE, L"Static", L"", kVisible, 14, 162, 150, 10},
    {IDC_PASTE_TYPE_CAPTION, L"Static", L"Configuration type", kVisible, 170, 162, 150, 10},
    {IDC_PASTE_INIT, L"Button", L"Copy initialisation type", kCheck, 14, 176, 200, 10},
    {IDC_PASTE_INIT_VALUE, L"Static", L"", kVisible, 14, 189, 150, 10},
    {IDC_PASTE_INIT_CAPTION, L"Static", L"Initialisation type type (initialisation or memorisation)", kVisible, 170,
     189, 150, 10},
    {IDC_PASTE_VERTICAL, L"Button", L"Copy vertical variable type", kCheck, 14, 203, 200, 10},
    {IDC_PASTE_VERTICAL_VALUE, L"Static", L"", kVisible, 14, 216, 150, 10},
    {IDC_PASTE_VERTICAL_CAPTION, L"Static", L"Map vertical scale input variable", kVisible, 170, 216, 150, 10},
    {IDC_PASTE_HORIZONTAL, L"Button", L"Copy horizontal variable type", kCheck, 14, 229, 200, 10},
    {IDC_PASTE_HORIZONTAL_VALUE, L"Static", L"", kVisible, 14, 242, 150, 10},
    {IDC_PASTE_HORIZONTAL_CAPTION, L"Static", L"Map horizontal scale input variable", kVisible, 170, 242, 150, 10},
};

// The initialisation dialog: no Cancel button, Escape cancels.
constexpr cp::DialogControl kInitControls[] = {
    {1, L"Button", L"OK", kButton | cr::kBsDefPushButton, 270, 230, 50, 14},
    {IDC_INIT_LIST_GROUP, L"Button", L"Select modules that will have memorisation value reinitialised", kGroup, 7, 7,
     320, 150},
    {IDC_INIT_LIST, L"SysListView32", L"", kList, 14, 19, 306, 132},
    {IDC_INIT_EXECUTE_GROUP, L"Button", L"Select and execute", kGroup, 7, 162, 100, 60},
    {IDC_INIT_YES_ALL_OK, L"Button", L"YES to all and OK", kButton, 14, 174, 86, 14},
    {IDC_INIT_NO_ALL_OK, L"Button", L"NO to all and OK", kButton, 14, 196, 86, 14},
    {IDC_INIT_SELECT_GROUP, L"Button", L"Select then execute", kGroup, 112, 162, 215, 60},
    {IDC_INIT_YES_ALL, L"Button", L"Yes to all", kButton, 119, 174, 64, 14},
    {IDC_INIT_NO_ALL, L"Button", L"No to all", kButton, 119, 196, 64, 14},
    {IDC_INIT_YES_SELECTED, L"Button", L"Yes to selected", kButton, 187, 174, 64, 14},
    {IDC_INIT_NO_SELECTED, L"Button", L"No to selected", kButton, 187, 196, 64, 14},
    {IDC_INIT_TOGGLE_SELECTED, L"Button", L"Toggle selected", kButton, 255, 185, 64, 14},
};

// The calculation-order dialog; its caption is replaced by the setting's.
constexpr cp::DialogControl kOrderControls[] = {
    {1, L"Button", L"OK", kButton | cr::kBsDefPushButton, 60, 230, 50, 14},
    {2, L"Button", L"Cancel", kButton, 140, 230, 50, 14},
    {IDC_ORDER_APPLY, L"Button", L"Apply", kButton, 220, 230, 50, 14},
    {IDC_ORDER_GROUP, L"Button", L"Select for each module its calculation ordinal", kGroup, 7, 7, 320, 215},
    {IDC_ORDER_LIST, L"SysListView32", L"", kList, 14, 19, 306, 196},
};

constexpr calvane::platform::DialogTemplate kDialogs[] = {
    CALVANE_REPORT_TEMPLATE(IDD_REPORT, IDC_REPORT_LIST, 1000),
    CALVANE_MAP_SCALE_TEMPLATE(IDD_MAP_DIALOG, L"Pilot module map configuration", 1036, IDC_MAP_VERTICAL_COMBO, 1033,
                               IDC_MAP_HORIZONTAL_COMBO, 1035),
    {IDD_CONFIG_DIALOG, L"MACHINE", kEditorStyle, kConfigControls, std::size(kConfigControls)},
    {IDD_PASTE_DIALOG, L"MACHINE", kEditorStyle, kPasteControls, std::size(kPasteControls)},
    {IDD_INIT_DIALOG, L"MACHINE", kEditorStyle, kInitControls, std::size(kInitControls)},
    {IDD_ORDER_DIALOG, L"Order of calculation", kEditorStyle, kOrderControls, std::size(kOrderControls)},
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgPil", kStrings, kDialogs, std::size(kDialogs), &kVersion);
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
