// Resources of PlgSen: string table, the report and map-scale dialogs and
// version information. The machine reset texts stand at 17015, 17020 and
// 17021: 18100 to 18102 are the captions of the three reports.
#include "common/framework_strings.h"
#include "common/map_scale_template.h"
#include "common/report_template.h"
#include "sen_ids.h"

namespace {

namespace cp = calvane::platform;
namespace ids = sen::ids;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_SESSION_TEXTS(CALVANE_TEXT_17010_ACTION, CALVANE_TEXT_17011_ACTION,
                          L"Machine reset failed\nSorry, you have to switch off machine by hand",
                          L"The data to be tuned has not been received from the machine\n\nThe setting cannot yet be done"),
    {ids::kStrMajorError, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control "
                          L"of measurement inputs management aborted\nContact Torvel"},
    {ids::kStrTableFormatUnknown, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nInputs "
                                  L"configuration table format unknown\nAction canceled"},
    {ids::kStrCorrectErrorsFirst, L"Inputs configuration cannot be used by the ECU\nPlease first correct the remaining "
                                  L"errors"},
    {ids::kStrNoSpeedInversion, L"The requested configuration of this measurement input does not allow to use a speed "
                                L"inversion variable"},
    {ids::kStrResetQuestion, L"The machine must be reset to activate this configuration\nDo you want that Calvane do it "
                             L"now ?"},
    {ids::kStrSwitchOff, L"The machine must be switched off and engine stopped to activate this configuration"},

    {ids::kStrOn, L"      ON"},
    {ids::kStrOff, L"     OFF"},
    {ids::kStrStable, L"->STABLE"},
    {ids::kStrUnknown, L" UNKNOWN"},
    {ids::kStrToOn, L"    ->ON"},
    {ids::kStrToOff, L"   ->OFF"},
    {ids::kStrNoData, L"NO DATA"},
    {ids::kStrInductive, L"inductive"},
    {ids::kStrHall, L"Hall"},
    {ids::kStrTooth, L"tooth"},
    {ids::kStrTeeth, L"teeth"},
    {ids::kStrNotUsed, L"NOT USED"},
    {ids::kStrForcedResistive, L" (Input forced to Resistive for this measurement)"},
    {ids::kStrForcedAnalogic, L" (Input forced to Analogic for this measurement)"},

    {ids::kMsgMapFormatUnknown, L"Conversion map format unknown : You have to reload this map"},
    {ids::kMsgMapErrorStrategy, L"Map with more than one line : Error strategies are not allowed directly on this map, "
                                L"you have to define them in the input configuration"},
    {ids::kMsgMapNoInversionHere, L"Map with more than one line : Speed inversion strategies are not allowed on this "
                                  L"configuration"},
    {ids::kMsgMapNoInversionVariable, L"Map with more than one line : Speed inversion variable not defined"},
    {ids::kMsgMapOneLineInversion, L"Map with only one line : defined speed invertion variable can not operate"},
    {ids::kMsgMapNotOnOff, L"Map datas are not only ON-OFF : on this hyteresis map, all the non zero values are "
                           L"considered as ON and zero values as OFF"},
    {ids::kMsgAverageUnknown, L"Unknown average configuration structure : you have to configure the average map "
                              L"vertical scale variable"},
    {ids::kMsgAverageScaleUnknown, L"Unknown average map vertical scale variable : you have to configure the average "
                                   L"map vertical scale variable"},
    {ids::kMsgSettingsUnknown, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nUnknown inputs "
                               L"configuration"},
    {ids::kMsgChannelUnknown, L"Unknown measurement channel"},
    {ids::kMsgSensorType, L"Channel configuration type not declared or not allowed (Inductive - Hall)"},
    {ids::kMsgNetworkMissing, L"Communication variable does not exist (with measurement on transmission)"},
    {ids::kMsgNetworkCategory, L"Communication variable does not fit with selected transmission channel"},
    {ids::kMsgCalculationMissing, L"Calculation variable does not exist (with measurement on calculation)"},
    {ids::kMsgCalculationCategory, L"Calculation variable does not fit with calculation measurement"},
    {ids::kMsgChannelNotAllowed, L"Input channel type not allowed by the measurement type"},
    {ids::kMsgNetworkUsed, L"Communication variable already used"},
    {ids::kMsgChannelUsed, L"Measurement channel already used"},
    {ids::kMsgSpeedChannelUsed, L"Speed channel already used"},
    {ids::kMsgTeeth, L"Incorrect number of teeth on target wheel"},
    {ids::kMsgInversionVariable, L"Speed inversion variable not correct"},
    {ids::kMsgReplacementVariable, L"Error replacement variable not correct"},
    {ids::kMsgTriggerVariable, L"Error activation variable not correct"},
    {ids::kMsgReplacementNotAllowed, L"Requested error replacement is not allowed"},
    {ids::kMsgReplacementUsed, L"Error replacement variable already used"},
    {ids::kMsgNotForceable, L"Measurement channel does not accept to be forced to analogic"},
    {ids::kMsgGearSwitchAlone, L"Sequential gearbox switch cannot be activated without a gear position measurement"},

    {ids::kStrConversionReport, L"Sensors maps conversion errors"},
    {ids::kStrConfigurationReport, L"Inputs configuration errors"},
    {ids::kStrAverageReport, L"Inputs average maps configuration errors"},
    {ids::kStrConfigurationCaption, L"Inputs configuration"},
    {ids::kStrConfigurationError, L"Configuration error or unknown configuration"},
    {ids::kStrFromNetwork, L"Measurement from external Corvix sensor"},
    {ids::kStrFromCalculation, L"Mesurement from calculation"},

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
    CALVANE_REPORT_TEMPLATE(ids::kDlgReport, ids::kReportList, ids::kReportGroup),
    CALVANE_MAP_SCALE_TEMPLATE(ids::kDlgMapScale, L"Dialog", ids::kMapScaleGroup, ids::kMapScaleVertical,
                               ids::kMapScaleVerticalLabel, ids::kMapScaleHorizontal, ids::kMapScaleHorizontalLabel),
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgSen", kStrings, kDialogs, std::size(kDialogs), &kVersion);
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
