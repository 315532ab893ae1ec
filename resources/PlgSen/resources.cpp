// Resources of PlgSen: string table, the report and map-scale dialogs and
// version information. The machine reset texts stand at 17015, 17020 and
// 17021: 18100 to 18102 are the captions of the three reports.
#include "common/framework_strings.h"
#include "common/map_scale_template.h"
#include "common/report_template.h"
#include "sen_ids.h"

namespace {

namespace cp = calvane::platform;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_SESSION_TEXTS(CALVANE_TEXT_17010_ACTION, CALVANE_TEXT_17011_ACTION,
                          L"Machine reset failed\nSorry, you have to switch off machine by hand",
                          L"The data to be tuned has not been received from the machine\n\nThe setting cannot yet be done"),
    {IDS_MAJOR_ERROR, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control "
                          L"of measurement inputs management aborted\nContact Torvel"},
    {IDS_TABLE_FORMAT_UNKNOWN, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nInputs "
                                  L"configuration table format unknown\nAction canceled"},
    {IDS_CORRECT_ERRORS_FIRST, L"Inputs configuration cannot be used by the ECU\nPlease first correct the remaining "
                                  L"errors"},
    {IDS_NO_SPEED_INVERSION, L"The requested configuration of this measurement input does not allow to use a speed "
                                L"inversion variable"},
    {IDS_RESET_QUESTION, L"The machine must be reset to activate this configuration\nDo you want that Calvane do it "
                             L"now ?"},
    {IDS_SWITCH_OFF, L"The machine must be switched off and engine stopped to activate this configuration"},

    {IDS_ON, L"      ON"},
    {IDS_OFF, L"     OFF"},
    {IDS_STABLE, L"->STABLE"},
    {IDS_UNKNOWN, L" UNKNOWN"},
    {IDS_TO_ON, L"    ->ON"},
    {IDS_TO_OFF, L"   ->OFF"},
    {IDS_NO_DATA, L"NO DATA"},
    {IDS_INDUCTIVE, L"inductive"},
    {IDS_HALL, L"Hall"},
    {IDS_TOOTH, L"tooth"},
    {IDS_TEETH, L"teeth"},
    {IDS_NOT_USED, L"NOT USED"},
    {IDS_FORCED_RESISTIVE, L" (Input forced to Resistive for this measurement)"},
    {IDS_FORCED_ANALOGIC, L" (Input forced to Analogic for this measurement)"},

    {IDS_MAP_FORMAT_UNKNOWN, L"Conversion map format unknown : You have to reload this map"},
    {IDS_MAP_ERROR_STRATEGY, L"Map with more than one line : Error strategies are not allowed directly on this map, "
                                L"you have to define them in the input configuration"},
    {IDS_MAP_NO_INVERSION_HERE, L"Map with more than one line : Speed inversion strategies are not allowed on this "
                                  L"configuration"},
    {IDS_MAP_NO_INVERSION_VARIABLE, L"Map with more than one line : Speed inversion variable not defined"},
    {IDS_MAP_ONE_LINE_INVERSION, L"Map with only one line : defined speed invertion variable can not operate"},
    {IDS_MAP_NOT_ON_OFF, L"Map datas are not only ON-OFF : on this hyteresis map, all the non zero values are "
                           L"considered as ON and zero values as OFF"},
    {IDS_AVERAGE_UNKNOWN, L"Unknown average configuration structure : you have to configure the average map "
                              L"vertical scale variable"},
    {IDS_AVERAGE_SCALE_UNKNOWN, L"Unknown average map vertical scale variable : you have to configure the average "
                                   L"map vertical scale variable"},
    {IDS_SETTINGS_UNKNOWN, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nUnknown inputs "
                               L"configuration"},
    {IDS_CHANNEL_UNKNOWN, L"Unknown measurement channel"},
    {IDS_SENSOR_TYPE, L"Channel configuration type not declared or not allowed (Inductive - Hall)"},
    {IDS_NETWORK_MISSING, L"Communication variable does not exist (with measurement on transmission)"},
    {IDS_NETWORK_CATEGORY, L"Communication variable does not fit with selected transmission channel"},
    {IDS_CALCULATION_MISSING, L"Calculation variable does not exist (with measurement on calculation)"},
    {IDS_CALCULATION_CATEGORY, L"Calculation variable does not fit with calculation measurement"},
    {IDS_CHANNEL_NOT_ALLOWED, L"Input channel type not allowed by the measurement type"},
    {IDS_NETWORK_USED, L"Communication variable already used"},
    {IDS_CHANNEL_USED, L"Measurement channel already used"},
    {IDS_SPEED_CHANNEL_USED, L"Speed channel already used"},
    {IDS_TEETH_WRONG, L"Incorrect number of teeth on target wheel"},
    {IDS_INVERSION_VARIABLE, L"Speed inversion variable not correct"},
    {IDS_REPLACEMENT_VARIABLE, L"Error replacement variable not correct"},
    {IDS_TRIGGER_VARIABLE, L"Error activation variable not correct"},
    {IDS_REPLACEMENT_NOT_ALLOWED, L"Requested error replacement is not allowed"},
    {IDS_REPLACEMENT_USED, L"Error replacement variable already used"},
    {IDS_NOT_FORCEABLE, L"Measurement channel does not accept to be forced to analogic"},
    {IDS_GEAR_SWITCH_ALONE, L"Sequential gearbox switch cannot be activated without a gear position measurement"},

    {IDS_CONVERSION_REPORT, L"Sensors maps conversion errors"},
    {IDS_CONFIGURATION_REPORT, L"Inputs configuration errors"},
    {IDS_AVERAGE_REPORT, L"Inputs average maps configuration errors"},
    {IDS_CONFIGURATION_CAPTION, L"Inputs configuration"},
    {IDS_CONFIGURATION_ERROR, L"Configuration error or unknown configuration"},
    {IDS_FROM_NETWORK, L"Measurement from external Corvix sensor"},
    {IDS_FROM_CALCULATION, L"Mesurement from calculation"},

    // States of a speed measurement: bit 0 invalid input, bit 1 accel-decel
    // exceeded, bit 2 speed exceeded, bit 3 intermittent.
    {21000, L"No error"},
    {21001, L"Invalid input"},
    {21002, L"Accel-decel exceeded"},
    {21003, L"Invalid input and accel-decel exceeded"},
    {21004, L"Speed exceeded"},
    {21005, L"Invalid input and speed exceeded"},
    {21006, L"Accel-decel and speed exceeded"},
    {21007, L"Invalid input and accel-decel and speed exceeded"},
    {21008, L"Intermittent error"},
    {21009, L"Intermittent  invalid input"},
    {21010, L"Intermittent  accel-decel exceeded"},
    {21011, L"Intermittent  invalid input and accel-decel exceeded"},
    {21012, L"Intermittent  speed exceeded"},
    {21013, L"Intermittent  invalid input and speed exceeded"},
    {21014, L"Intermittent  accel-decel and speed exceeded"},
    {21015, L"Intermittent  invalid input and accel-decel and speed exceeded"},

    // States of a sensor: 1 to 7 permanent, 9 to 15 the same intermittently.
    {21100, L"No error"},
    {21101, L"Short-circuit"},
    {21102, L"Black-out"},
    {21103, L"Short-circuit and black-out"},
    {21104, L"Error activated"},
    {21105, L"Short-circuit and error activated"},
    {21106, L"Black-out and error activated"},
    {21107, L"Sensor missing or damaged"},
    {21108, L"Intermittent error"},
    {21109, L"Short-circuit intermittently"},
    {21110, L"Black-out intermittently"},
    {21111, L"Short-circuit and black-out intermittently"},
    {21112, L"Error activated intermittently"},
    {21113, L"Short-circuit and error activated intermittently"},
    {21114, L"Black-out and error activated intermittently"},
    {21115, L"Sensor missing or damaged intermittenly"},
};

constexpr cp::DialogTemplate kDialogs[] = {
    CALVANE_REPORT_TEMPLATE(IDD_REPORT, IDC_REPORT_LIST, IDC_REPORT_GROUP),
    CALVANE_MAP_SCALE_TEMPLATE(IDD_MAP_SCALE, L"Dialog", IDC_SCALE_GROUP, IDC_VERTICAL_COMBO,
                               IDC_VERTICAL_LABEL, IDC_HORIZONTAL_COMBO, IDC_HORIZONTAL_LABEL),
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgSen", kStrings, kDialogs, std::size(kDialogs), &kVersion);
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
