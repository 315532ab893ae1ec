// Resources of PlgGea: string table, the report window, the map-scale
// dialog and version information.
#include "common/framework_strings.h"
#include "common/map_scale_template.h"
#include "common/report_template.h"
#include "gea_ids.h"
#include "gea_dialogs.h"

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

constexpr geares::DialogTexts kTexts = {
    .editor =
        {
            .caption = L"Gearbox management",
            .geaGroup = L"Gearbox management",
            .geaSheetPlace = L"Property Sheet",
            .ok = L"OK",
            .cancel = L"Cancel",
        },
    .gear =
        {
            .caption = L"Gears management",
            .gearCountLabel = L"Total number of gears including reverse and neutral",
            .gearNameLabel = L"Gear name",
            .gearLowGroup = L"Gear measurement position low limit",
            .gearLowLabel = L"Minimum position measurement value for this gear",
            .gearHighGroup = L"Gear measurement position high limit",
            .gearHighLabel = L"Maximum position measurement value for this gear",
            .gearRecord = L"Record gears",
            .gearRecordLabel = L"Measures the input position values for all gears and calculates their mini maxi "
                L"values",
        },
    .shift =
        {
            .caption = L"Shift management",
            .shiftUpGroup = L"Up shift",
            .shiftUpRpmLabel = L"Minimum RPM value at gear upshifting to intervene (max 60000 rpm)",
            .shiftUpPedalLabel = L"Minimum accelerator pedal value at gear upshifting to intervene (max 1000)",
            .shiftDownGroup = L"Down shift",
            .shiftDownRpmLabel = L"Minimum RPM value at gear downshifting to intervene (max 60000 rpm)",
            .shiftPostGroup = L"Post shift",
            .shiftBlankingLabel = L"Gap time in milliseconds after a gear shift before a new one can be allowed (max "
                L"10000 ms)",
        },
    .switchPage =
        {
            .caption = L"Switch management",
            .switchUpGroup = L"Level for up shifting tuning",
            .switchUpLabel = L"Limit switch value outside of which the gear state is up switching",
            .switchDownGroup = L"Level for down shifting tuning",
            .switchDownLabel = L"Limit switch value outside of which the gear state is down switching",
        },
    .limitedGear =
        {
            .caption = L"Gears management",
            .lgearLowGroup = L"Gear measurement position low limit",
            .lgearLowLabel = L"Minimum position measurement value for this gear",
            .lgearHighGroup = L"Gear measurement position high limit",
            .lgearHighLabel = L"Maximum position measurement value for this gear",
            .lgearRecord = L"Record gears",
            .lgearRecordLabel = L"Measures the input position values for all gears and calculates their mini maxi "
                L"values",
        },
    .limitedSwitch =
        {
            .caption = L"Switch management",
            .lswitchUpGroup = L"Level for up shifting tuning",
            .lswitchUpLabel = L"Limit switch value outside of which the gear state is up switching",
            .lswitchDownGroup = L"Level for down shifting tuning",
            .lswitchDownLabel = L"Limit switch value outside of which the gear state is down switching",
        },
    .record =
        {
            .caption = L"Gears recording",
            .recGroup = L"Gear to record",
            .recGearLabel = L"Name of the gear to be recorded",
            .recNext = L"Record and Next",
            .recNextLabel = L"Record this gear and go to the next one",
            .recValueLabel = L"Gearbox pot value",
            .recHowGroup = L"How to use",
            .ok = L"OK",
            .cancel = L"Cancel",
        },
    .report = &cr::kReportEnglish,
    .mapScale = &cr::kMapScaleEnglish,
    .scaleCaption = L"Dialog",
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgGea", kStrings, geares::kDialogs<kTexts>,
                        std::size(geares::kDialogs<kTexts>), &kVersion);
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
