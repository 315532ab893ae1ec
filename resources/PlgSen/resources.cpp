// Resources of PlgSen: string table, the report and map-scale dialogs and
// version information. The machine reset texts stand at 17015, 17020 and
// 17021: 18100 to 18102 are the captions of the three reports.
#include "common/framework_strings.h"
#include "common/map_scale_template.h"
#include "common/report_template.h"
#include "sen_dialogs.h"
#include "sen_ids.h"

namespace {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_OWN_TEXTS,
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
    {IDS_NO_AVAILABLE_DATA, L"NO AVAILABLE DATA"},
    {IDS_NO_INVERSION_DATA, L"NO DATA"},
    {IDS_INDUCTIVE, L"inductive"},
    {IDS_HALL, L"Hall"},
    {IDS_TOOTH, L"tooth"},
    {IDS_TEETH, L"teeth"},
    {IDS_RESISTIVE_MEASUREMENT, L"Resistive measurement"},
    {IDS_ANALOGIC_MEASUREMENT, L"Analogic measurement"},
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
    {IDS_DIRECT_MEASUREMENT, L"Direct measurement"},

    {IDS_COLUMN_MEASUREMENT, L"Mesurement name"},
    {IDS_COLUMN_CHANNEL, L"Channel name"},
    {IDS_COLUMN_USE, L"Channel use"},
    {IDS_COLUMN_TEETH, L"teeth #"},
    {IDS_COLUMN_INVERSION, L"Speed inversion on"},
    {IDS_COLUMN_COMMENTARY, L"Commentary"},

    {IDS_STRATEGY_TITLE, L"ERROR STRATEGY on \"%1\""},
    {IDS_STANDARD_STRATEGY, L"STANDARD ERROR STRATEGY"},
    {IDS_FIXED_VALUE_SELECTION, L"FIXED VALUE SELECTION"},
    {IDS_STANDARD_TRIGGER, L"STANDARD ERROR TRIGGER"},
    {IDS_BLACKOUT_ERROR, L"Black-out error"},
    {IDS_BLACKOUT_INPUT_LIMIT, L"Limit value of input \"%1\" before black-out error triggering"},
    {IDS_SHORT_ERROR, L"Short circuit error"},
    {IDS_SHORT_INPUT_LIMIT, L"Limit value of input \"%1\" before short circuit error triggering"},
    {IDS_LAMBDA_ERROR_LOW, L"Lambda error"},
    {IDS_RICHNESS_MOVEMENT, L"Richness minimum movement before error"},
    {IDS_LAMBDA_ERROR_HIGH, L"Lambda error"},
    {IDS_GAP_TIME, L"Maximum gap time for movement before error, in milliseconds"},
    {IDS_BLACKOUT_TRIGGER_LIMIT, L"Limit value of trigger \"%1\" before black-out error triggering"},
    {IDS_SHORT_TRIGGER_LIMIT, L"Limit value of trigger \"%1\" before short circuit error triggering"},
    {IDS_BLACKOUT_CUSTOM, L"Black-out error custom triggering"},
    {IDS_SHORT_CUSTOM, L"Short circuit error custom triggering"},

    {IDS_HELP_LISTS,
     L"ECU MEASUREMENTS LIST:\n"
     L"Every measurement is described on one line of the list:\n"
     L"- its name\n"
     L"- the ECU channel by which it is done, or not connected if the measurement is not used\n"
     L"- the parameters of this channel\n"
     L"- the commentary\n"
     L"CONFIGURATION CHOICE:\n"
     L"To modify a measurement configuration, click on the cell of the configuration part  that you want to modify, in the measurement line.\n"
     L"In the combo list of the availiable choices that apears, select the desired configuration.\n"
     L"The configuration is then udated pointing out the errors to repair.\n"
     L"Note that the combo lists of selection only show the really availiable possibilities for the context.\n"
     L"For example:\n"
     L" - If you choose to execute a measurement by a transmission channel (Corvix sensor selection),\n"
     L" - or if you choose to execute a measurement by an already calculated value (internal calculation or auxiliary CAN selection),\n"
     L"You then have to point out in the 'Channel use' cell' which variable will give the channel input value.\n"
     L"You may also have to adapt the conversion map of this channel to its new input type.\n"
     L"ECU MEASUREMENTS CONFIGURATION:\n"
     L"Changing the channel of a measurement has some effects on the hardware and on the software.\n"
     L"HARDWARE EFFECTS:\n"
     L"Some measurement channels are the physical inputs of the ECU, which are its connector pins.\n"
     L"To change a channel on a measurement will force you to modify the ECU harness.\n"
     L"For example, if the throttle position, was set on the Analog channel 1 that comes from pin 'X',\n"
     L"and you select now Analog channel 2 that comes from pin 'Y', you will have to unplug the wire on pin 'X' ang plug it back in connector pin 'Y'.\n"
     L"If you need more measurements than availiable with the physical ECU intputs,\n"
     L" - you can add external sensors connected to the ECU through its main communication bus Corvix.\n"
     L" - you can also get measurements from the auxiliary CAN-BUS that would be sent by other devices types (vehicle ABS, ...).\n"
     L"SOFTWARE EFFECTS:\n"
     L"The application calculation (engine management or so) does not examine by which channel comes the measurements informations from.\n"
     L"What is important is that the measurement exists (an active channel is selected) or not (Measurement not connected).\n"
     L"The ECU will configure itself following the different measurements activity sates.\n"
     L"For example:\n"
     L"An ECU that can manage a gearbox will only do it if the gear position potentiometer and the switch are active.\n"
     L"If you unactive one of them, the ECU understands that there is no gearbox to manage.\n"
     L"Other example:\n"
     L"If you activate the accelerator pedale position measurement,\n"
     L"the ECU measures this pedal position (you will also have to execute the pedal calibration function).\n"
     L"And if you want that this measurement to be used to manage the intake motorised throttle, you also have to configure an output for motorised throttle management.\n"
     L"\n"
     L"For complementary details, see input configuration documentation."},
    {IDS_HELP_STRATEGY,
     L"MEASUREMENT ERROR STRATEGY:\n"
     L"A strategy of measurement error is made of two parts :\n"
     L" - Measurement error detection\n"
     L" - mending of measurement error\n"
     L"For each measurement, the ECU has de default error strategy.\n"
     L"Originally, it knows how to detect the electric problems of black-out and short circuit on it analogic or resistive inputs.\n"
     L"It also knows how to detect errors on communication busses when a device does not send any more the requested data.\n"
     L"When it detects one of these errors, it replaces the measurement by a standard value.\n"
     L"For example :\n"
     L"A measurement error on engine temperature sensor induces this temperature to be set to 80°C.\n"
     L"For complementary details on defaut errors strategies, see input configuration documentation.\n"
     L"\n"
     L"CONFIGURATION OF MEASUREMENT ERROR STRATEGY:\n"
     L"You can define your own error strategy for each measurement.\n"
     L"First, select the desired measurement in the measurements list.\n"
     L"REPLACEMENT VALUE:\n"
     L"In the combo box, select 'Fixed value' and set it with the slider and the spin, or for a more elaborated strategy, select a pilot module variable that will hold the replacement value when an error is detected.\n"
     L"So this value can be a value resulting of a complex calculation chain.\n"
     L"ERROR DETECTION:\n"
     L"When a replacement value is selected, you MUST define your own error detection.\n"
     L"Two possibilities :\n"
     L"1) operating range of the measurement input:\n"
     L"Select with the sliders and the spins the two limit values of the operating range.\n"
     L"Oustside this range, the measurement will be declared in error, either black-out, either short circuit.\n"
     L"For example,\n"
     L" - for an analogic sensor like a pressure sensor, the black-out value is 125 (millivolts) and the short circuit one is 4900.\n"
     L" - for a resistive sensor like a temperature sensor, the black-out value is 4900 (millivolts) and the short circuit one is 125.\n"
     L"2) Error triggering variable:\n"
     L"You can also defone an error triggering variable, that can also be a pilot module value, resulting from a complex calculation,\n"
     L"or a connexion error state variable, to be used if the measurement input is a value received from the auxiliary CAN-BUS,\n"
     L"or anyelse variable calculated or measure by the ECU.\n"
     L"So, the error wil not be no more detected on the measurement input value, but from the value of this error triggering variable.\n"
     L"Now, define in the same way the range of this error triggering variable for which the measurement is valid\n"
     L"and outside which the measurement will be declared in error.\n"
     L"\n"
     L"For complementary details, see input configuration documentation."},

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

constexpr senres::DialogTexts kTexts = {
    .configuration =
        {
            .caption = L"Dialog",
            .ok = L"OK",
            .cancel = L"Annuler",
            .measurementGroup = L"Mesurement channels selection",
            .speedGroup = L"Speed channels selection",
            .title = L"ERROR STRATEGY",
            .replacementGroup = L"Replacement value on error",
            .replacementText = L"Standard or fixed value, or variable to get value from on error measurement",
            .fixedHeading = L"Fixed value",
            .fixedText = L"Fixed value to set as measurement replacement  when an error is detected",
            .activationGroup = L"Error activation",
            .activationText = L"Standard activation, or variable selected to activate error measurement",
            .blackoutHeading = L"Black out error",
            .blackoutText = L"Limit value of error activation variable before black out error triggering",
            .shortHeading = L"Short circuit error",
            .shortText = L"Limit value of error activation variable before short circuit error triggering",
        },
    .report = &cr::kReportEnglish,
    .mapScale = &cr::kMapScaleEnglish,
    .scaleCaption = L"Dialog",
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgSen", kStrings, senres::kDialogs<kTexts>,
                        std::size(senres::kDialogs<kTexts>), &kVersion);
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
