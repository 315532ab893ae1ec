// Resources of PlgGea: string table, the report window, the map-scale
// dialog and version information.
#include "common/framework_strings.h"
#include "common/map_scale_template.h"
#include "common/report_template.h"
#include "gea_ids.h"

namespace {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_OWN_TEXTS,
    CALVANE_SESSION_TEXTS(CALVANE_TEXT_17010_ACTION, CALVANE_TEXT_17011_ACTION,
                          CALVANE_TEXT_17015_COMMAND, CALVANE_TEXT_17016_HAS),
    CALVANE_RESET_TEXTS,
    {IDS_MAJOR_ERROR, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of gearbox "
            L"calibration aborted.\nContact Torvel"},
    {17200, L"NO DATA"},
    {IDS_REPORT_TITLE, L"Gearbox configuration errors"},
    {IDS_EDITOR_TITLE, L"Gearbox setting"},
    {IDS_FORMAT_UNKNOWN, L"Gearbox configuration format unknown\nYou first have to configure the gearbox\nAction canceled"},
    {IDS_NOT_RECEIVED, L"Gearbox configuration has not been received from the machine\n\nThe setting can not be done yet"},
    {IDS_GEAR, L"Gear"},
    {IDS_REVERSE, L"REVERSE"},
    {IDS_NEUTRAL, L"NEUTRAL"},
    {IDS_ON_OFF_SWITCH, L"On-Off switch"},
    {IDS_ANALOG_SWITCH, L"Analog switch"},
    {IDS_RECORD_TITLE, L"Gears potentiometer values recording"},
    {IDS_WAITING_TO_RECORD, L"Waiting to record"},
    {IDS_RECORD_TOO_HIGH, L"Gearbox potentiometer value reading error\nThe value is higher than 5 volts\nAction canceled"},
    {IDS_RPM_OUT_OF_LIMITS, L"Minimum RPM value out of limits"},
    {IDS_THROTTLE_OUT_OF_LIMITS, L"Minimum throttle value out of limits"},
    {IDS_BLANKING_OUT_OF_LIMITS, L"Minimum blanking time out of limits"},
    {IDS_GEAR_WINDOW_REVERSED, L"Minimum gear position value higher than the maximum one"},
    {IDS_FORMAT_UNKNOWN_18000, L"Gearbox configuration not known by the ECU, gear box is to be configured"},
    {IDS_NO_GEAR, L"No gear in the gearbox configuration, gear box is to be configured"},
    {IDS_TOO_MANY_GEARS, L"Too many gears in the gearbox configuration, gear box is to be configured"},
    {IDS_CHANGING_VALUES, L"Error in gear changing configuration values, gear box is to be configured"},
    {18004, L"Gearbox configuration not yet received from the ECU"},
    {IDS_SWITCH_KIND_UNKNOWN, L"Gear shift signal switch configuration not known by the ECU, gear box is to be configured"},
    {IDS_NO_SWITCH_INPUT, L"Gear shift signal switch does not exist, input measurement is to be configured"},
    {IDS_NO_SWITCH_KIND, L"No gear shift signal switch configuration, gear box is to be configured"},
    {IDS_SEVERAL_SWITCH_KINDS, L"More than one gear shift signal switch configuration, gear box is to be configured"},
    {IDS_SWITCH_INVALID, L"Invalid gear shift signal switch configuration, gear box is to be configured"},
    {IDS_GEAR_NAMES, L"Error in gear names, gear box is to be configured"},
    {IDS_GEAR_POSITIONS, L"Error in gear positions measurements, gear box is to be configured"},
    {IDS_SCALE_FIRST, L"Scale input data configuration error on upshift intervent time map, map inputs are to be configured"},
    {18023, L"Scale input data configuration error on downshift intervent time map, map inputs are to be configured"},
    {18024, L"Scale input data configuration error on upshift injection quantity map, map inputs are to be "
            L"configured"},
    {18025, L"Scale input data configuration error on upshift back slope map, map inputs are to be configured"},
    {18026, L"Scale input data configuration error on downshift injection quantity map, map inputs are to be "
            L"configured"},
    {18027, L"Scale input data configuration error on downshift back slope map, map inputs are to be configured"},
    {18200, L"Type of switch selection (availiable from the %1 input selected)"},
    {IDS_KIND_ANALOG, L"analog"},
    {IDS_KIND_LOGIC, L"logic"},
    {IDS_KIND_MIXED, L"mixed"},
    {IDS_KIND_CALCULATED, L"calculated"},
    {IDS_KIND_TRANSMISSION, L"transmission"},
    {IDS_KIND_DIFFERENTIAL, L"diifferencial"},
    {IDS_HELP_GEAR_COUNT, L"Number of gears of the gearbox, reverse and neutral included. Raising it adds gears whose window is the whole position range; lowering it removes the last gears."},
    {IDS_HELP_GEAR_TABS, L"One tab per gear: choose the gear whose name and position window are shown below."},
    {IDS_HELP_GEAR_WINDOW, L"Position window of the gear: the gear is engaged while the position input lies between the low and the high limit (millivolts for a measured input, input values for a calculated one). The low limit may not be above the high limit."},
    {IDS_HELP_DOWN_RPM, L"Engine speed below which no intervention is made at gear downshifting (0 to 60000 rpm)."},
    {IDS_HELP_UP_RPM, L"Engine speed below which no intervention is made at gear upshifting (0 to 60000 rpm)."},
    {IDS_HELP_UP_PEDAL, L"Accelerator pedal value below which no intervention is made at gear upshifting (0 to 1000)."},
    {IDS_HELP_BLANKING, L"Time in milliseconds after a gear shift before a new one is allowed (0 to 10000 ms). 0 selects the robotised mode."},
    {IDS_HELP_SWITCH_KIND, L"Kind of the gear shift switch: an on-off switch gives the shift request directly, an analog switch is compared with the two levels below."},
    {IDS_HELP_GEAR_NAME, L"Name of the selected gear: reverse, neutral or a gear number."},
    {IDS_HELP_UP_LEVEL, L"Switch value outside of which the gear state is up switching."},
    {IDS_HELP_DOWN_LEVEL, L"Switch value outside of which the gear state is down switching."},
    {IDS_HELP_RECORD, L"Records the position input for every gear in turn and sets each gear's window around the average measured."},
    {IDS_HELP_EDITOR, L"Gearbox setting: gears, shift limits and shift switch. OK checks every page and writes the configuration."},
    {IDS_NOTE_GEARS, L"Set the number of gears, then for each gear its name and the window of position measurement values in which it is engaged. The windows can also be recorded on the running machine."},
    {IDS_NOTE_SHIFT, L"Limits below which the ECU does not intervene at gear shifting, and the time between two shifts (0: robotised mode)."},
    {IDS_NOTE_SWITCH, L"Choose the kind of the gear shift switch; for an analog switch set the up and down shifting levels."},
    {IDS_NOTE_RECORD, L"Engage the gear shown, press Record and Next and keep the gear engaged for five seconds while its position is measured; then the next gear. After the last gear each gear's window is placed between the averages of its neighbours."},
    {IDS_HELP_LIMITED_TABS, L"One tab per gear: choose the gear whose position window is shown below. The windows can also be recorded on the running machine."},
    {IDS_HELP_LIMITED_EDITOR, L"Your access rights allow changing neither the number nor the names of the gears, nor the four shift limits."},
    {IDS_NOTE_LIMITED_GEARS, L"For each gear set the window of position measurement values in which it is engaged, by hand or by recording them on the running machine."},
    {IDS_NOTE_LIMITED_SWITCH, L"For an analog gear shift switch, set the up and down shifting levels."},
};

constexpr uint32_t kVisible = cp::WS_VISIBLE;
constexpr uint32_t kTab = kVisible | cp::WS_TABSTOP;
constexpr uint32_t kGroup = kVisible | cp::BS_GROUPBOX;
constexpr uint32_t kList = kTab | cp::CBS_DROPDOWNLIST;
constexpr uint32_t kNumber = kTab | cp::ES_NUMBER | 0x80u;  // ES_AUTOHSCROLL
constexpr uint32_t kPage = 0;

constexpr cp::DialogControl kEditorControls[] = {
    {IDC_GEA_GROUP, L"Button", L"Gearbox management", kGroup, 7, 7, 330, 236},
    {IDC_GEA_SHEET_PLACE, L"Static", L"Property Sheet", 0, 12, 18, 320, 220},
    {1, L"Button", L"OK", kTab | 0x1u, 230, 248, 50, 14},
    {2, L"Button", L"Cancel", kTab, 287, 248, 50, 14},
};

constexpr cp::DialogControl kGearControls[] = {
    {IDC_GEAR_COUNT_LABEL, L"Static", L"Total number of gears including reverse and neutral", kVisible, 7, 9, 200, 8},
    {IDC_GEAR_COUNT, L"ComboBox", L"", kList, 210, 7, 40, 100},
    {IDC_GEAR_TABS, L"SysTabControl32", L"", kTab, 7, 24, 300, 140},
    {IDC_GEAR_NAME_LABEL, L"Static", L"Gear name", kVisible, 14, 44, 60, 8},
    {IDC_GEAR_NAME, L"ComboBox", L"", kList, 80, 42, 60, 100},
    {IDC_GEAR_LOW_GROUP, L"Button", L"Gear measurement position low limit", kGroup, 14, 60, 286, 48},
    {IDC_GEAR_LOW_SLIDER, L"msctls_trackbar32", L"", kTab, 20, 72, 180, 14},
    {IDC_GEAR_LOW_SPIN, L"msctls_updown32", L"", kVisible, 204, 72, 10, 14},
    {IDC_GEAR_LOW_TEXT, L"Static", L"", kVisible, 220, 74, 70, 10},
    {IDC_GEAR_LOW_LABEL, L"Static", L"Minimum position measurement value for this gear", kVisible, 20, 92, 270, 8},
    {IDC_GEAR_HIGH_GROUP, L"Button", L"Gear measurement position high limit", kGroup, 14, 112, 286, 48},
    {IDC_GEAR_HIGH_SLIDER, L"msctls_trackbar32", L"", kTab, 20, 124, 180, 14},
    {IDC_GEAR_HIGH_SPIN, L"msctls_updown32", L"", kVisible, 204, 124, 10, 14},
    {IDC_GEAR_HIGH_TEXT, L"Static", L"", kVisible, 220, 126, 70, 10},
    {IDC_GEAR_HIGH_LABEL, L"Static", L"Maximum position measurement value for this gear", kVisible, 20, 144, 270, 8},
    {IDC_GEAR_RECORD, L"Button", L"Record gears", kTab, 7, 170, 60, 14},
    {IDC_GEAR_RECORD_LABEL, L"Static", L"Measures the input position values for all gears and calculates their mini maxi values", kVisible, 72, 170, 235, 16},
    {IDC_GEAR_HELP, L"Static", L"", kVisible, 7, 190, 300, 24},
};

constexpr cp::DialogControl kShiftControls[] = {
    {IDC_SHIFT_UP_GROUP, L"Button", L"Up shift", kGroup, 7, 7, 300, 56},
    {IDC_SHIFT_UP_RPM_LABEL, L"Static", L"Minimum RPM value at gear upshifting to intervene (max 60000 rpm)", kVisible, 14, 20, 230, 8},
    {IDC_SHIFT_UP_RPM, L"Edit", L"", kNumber, 250, 18, 50, 12},
    {IDC_SHIFT_UP_PEDAL_LABEL, L"Static", L"Minimum accelerator pedal value at gear upshifting to intervene (max 1000)", kVisible, 14, 40, 230, 16},
    {IDC_SHIFT_UP_PEDAL, L"Edit", L"", kNumber, 250, 38, 50, 12},
    {IDC_SHIFT_DOWN_GROUP, L"Button", L"Down shift", kGroup, 7, 68, 300, 32},
    {IDC_SHIFT_DOWN_RPM_LABEL, L"Static", L"Minimum RPM value at gear downshifting to intervene (max 60000 rpm)", kVisible, 14, 82, 230, 8},
    {IDC_SHIFT_DOWN_RPM, L"Edit", L"", kNumber, 250, 80, 50, 12},
    {IDC_SHIFT_POST_GROUP, L"Button", L"Post shift", kGroup, 7, 106, 300, 40},
    {IDC_SHIFT_BLANKING_LABEL, L"Static", L"Gap time in milliseconds after a gear shift before a new one can be allowed (max 10000 ms)", kVisible, 14, 120, 230, 16},
    {IDC_SHIFT_BLANKING, L"Edit", L"", kNumber, 250, 118, 50, 12},
    {IDC_SHIFT_HELP, L"Static", L"", kVisible, 7, 152, 300, 40},
};

constexpr cp::DialogControl kSwitchControls[] = {
    {IDC_SWITCH_KIND_LABEL, L"Static", L"", kVisible, 7, 9, 200, 16},
    {IDC_SWITCH_KIND, L"ComboBox", L"", kList, 210, 7, 90, 60},
    {IDC_SWITCH_UP_GROUP, L"Button", L"Level for up shifting tuning", kGroup, 7, 30, 300, 48},
    {IDC_SWITCH_UP_SLIDER, L"msctls_trackbar32", L"", kTab, 14, 42, 180, 14},
    {IDC_SWITCH_UP_SPIN, L"msctls_updown32", L"", kVisible, 198, 42, 10, 14},
    {IDC_SWITCH_UP_TEXT, L"Static", L"", kVisible, 214, 44, 80, 10},
    {IDC_SWITCH_UP_LABEL, L"Static", L"Limit switch value outside of which the gear state is up switching", kVisible, 14, 62, 280, 8},
    {IDC_SWITCH_DOWN_GROUP, L"Button", L"Level for down shifting tuning", kGroup, 7, 84, 300, 48},
    {IDC_SWITCH_DOWN_SLIDER, L"msctls_trackbar32", L"", kTab, 14, 96, 180, 14},
    {IDC_SWITCH_DOWN_SPIN, L"msctls_updown32", L"", kVisible, 198, 96, 10, 14},
    {IDC_SWITCH_DOWN_TEXT, L"Static", L"", kVisible, 214, 98, 80, 10},
    {IDC_SWITCH_DOWN_LABEL, L"Static", L"Limit switch value outside of which the gear state is down switching", kVisible, 14, 116, 280, 8},
    {IDC_SWITCH_HELP, L"Static", L"", kVisible, 7, 140, 300, 40},
};

constexpr cp::DialogControl kLimitedGearControls[] = {
    {IDC_LGEAR_TABS, L"SysTabControl32", L"", kTab, 7, 7, 300, 130},
    {IDC_LGEAR_LOW_GROUP, L"Button", L"Gear measurement position low limit", kGroup, 14, 28, 286, 48},
    {IDC_LGEAR_LOW_SLIDER, L"msctls_trackbar32", L"", kTab, 20, 40, 180, 14},
    {IDC_LGEAR_LOW_SPIN, L"msctls_updown32", L"", kVisible, 204, 40, 10, 14},
    {IDC_LGEAR_LOW_TEXT, L"Static", L"", kVisible, 220, 42, 70, 10},
    {IDC_LGEAR_LOW_LABEL, L"Static", L"Minimum position measurement value for this gear", kVisible, 20, 60, 270, 8},
    {IDC_LGEAR_HIGH_GROUP, L"Button", L"Gear measurement position high limit", kGroup, 14, 80, 286, 48},
    {IDC_LGEAR_HIGH_SLIDER, L"msctls_trackbar32", L"", kTab, 20, 92, 180, 14},
    {IDC_LGEAR_HIGH_SPIN, L"msctls_updown32", L"", kVisible, 204, 92, 10, 14},
    {IDC_LGEAR_HIGH_TEXT, L"Static", L"", kVisible, 220, 94, 70, 10},
    {IDC_LGEAR_HIGH_LABEL, L"Static", L"Maximum position measurement value for this gear", kVisible, 20, 112, 270, 8},
    {IDC_LGEAR_RECORD, L"Button", L"Record gears", kTab, 7, 144, 60, 14},
    {IDC_LGEAR_RECORD_LABEL, L"Static", L"Measures the input position values for all gears and calculates their mini maxi values", kVisible, 72, 144, 235, 16},
    {IDC_LGEAR_HELP, L"Static", L"", kVisible, 7, 166, 300, 40},
};

constexpr cp::DialogControl kLimitedSwitchControls[] = {
    {IDC_LSWITCH_UP_GROUP, L"Button", L"Level for up shifting tuning", kGroup, 7, 7, 300, 48},
    {IDC_LSWITCH_UP_SLIDER, L"msctls_trackbar32", L"", kTab, 14, 19, 180, 14},
    {IDC_LSWITCH_UP_SPIN, L"msctls_updown32", L"", kVisible, 198, 19, 10, 14},
    {IDC_LSWITCH_UP_TEXT, L"Static", L"", kVisible, 214, 21, 80, 10},
    {IDC_LSWITCH_UP_LABEL, L"Static", L"Limit switch value outside of which the gear state is up switching", kVisible, 14, 39, 280, 8},
    {IDC_LSWITCH_DOWN_GROUP, L"Button", L"Level for down shifting tuning", kGroup, 7, 61, 300, 48},
    {IDC_LSWITCH_DOWN_SLIDER, L"msctls_trackbar32", L"", kTab, 14, 73, 180, 14},
    {IDC_LSWITCH_DOWN_SPIN, L"msctls_updown32", L"", kVisible, 198, 73, 10, 14},
    {IDC_LSWITCH_DOWN_TEXT, L"Static", L"", kVisible, 214, 75, 80, 10},
    {IDC_LSWITCH_DOWN_LABEL, L"Static", L"Limit switch value outside of which the gear state is down switching", kVisible, 14, 93, 280, 8},
    {IDC_LSWITCH_HELP, L"Static", L"", kVisible, 7, 117, 300, 40},
};

constexpr cp::DialogControl kRecordControls[] = {
    {IDC_REC_GROUP, L"Button", L"Gear to record", kGroup, 7, 7, 200, 60},
    {IDC_REC_GEAR, L"Static", L"", kVisible, 14, 20, 80, 8},
    {IDC_REC_GEAR_LABEL, L"Static", L"Name of the gear to be recorded", kVisible, 100, 20, 100, 8},
    {IDC_REC_NEXT, L"Button", L"Record and Next", kTab, 14, 34, 70, 14},
    {IDC_REC_NEXT_LABEL, L"Static", L"Record this gear and go to the next one", kVisible, 90, 36, 110, 8},
    {IDC_REC_VALUE, L"Static", L"", kVisible, 14, 52, 80, 8},
    {IDC_REC_VALUE_LABEL, L"Static", L"Gearbox pot value", kVisible, 100, 52, 100, 8},
    {IDC_REC_PROGRESS, L"msctls_progress32", L"", kVisible, 7, 72, 200, 10},
    {IDC_REC_HOW_GROUP, L"Button", L"How to use", kGroup, 214, 7, 150, 100},
    {IDC_REC_HELP, L"Static", L"", kVisible, 220, 18, 138, 86},
    {1, L"Button", L"OK", 0x1u, 100, 90, 50, 14},
    {2, L"Button", L"Cancel", kTab, 157, 90, 50, 14},
};

constexpr cp::DialogTemplate kDialogs[] = {
    {IDD_GEA_RECORD, L"Gears recording", 0, kRecordControls, std::size(kRecordControls)},
    CALVANE_REPORT_TEMPLATE(IDD_REPORT, IDC_REPORT_LIST, IDC_MAX_PEDAL),
    CALVANE_MAP_SCALE_TEMPLATE(1010, L"Dialog", 1070, 1071, 1072, 1073, 1075),
    {IDD_GEA_EDITOR, L"Gearbox management", 0, kEditorControls, std::size(kEditorControls)},
    {IDD_GEA_GEARS, L"Gears management", kPage, kGearControls, std::size(kGearControls)},
    {IDD_GEA_SHIFT, L"Shift management", kPage, kShiftControls, std::size(kShiftControls)},
    {IDD_GEA_SWITCH, L"Switch management", kPage, kSwitchControls, std::size(kSwitchControls)},
    {IDD_GEA_LIMITED_GEARS, L"Gears management", kPage, kLimitedGearControls, std::size(kLimitedGearControls)},
    {IDD_GEA_LIMITED_SWITCH, L"Switch management", kPage, kLimitedSwitchControls, std::size(kLimitedSwitchControls)},
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgGea", kStrings, kDialogs, std::size(kDialogs), &kVersion);
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
