// Resources of PlgCmd: string table, the report window, the editing
// dialogs and version information.
#include <iterator>

#include "common/framework_strings.h"
#include "common/map_scale_template.h"
#include "common/report_template.h"
#include "cmd_ids.h"
#include "cmd_dialogs.h"

namespace {
constexpr calvane::platform::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_OWN_TEXTS,
    CALVANE_SESSION_TEXTS(CALVANE_TEXT_17010_ACTION, CALVANE_TEXT_17011_ACTION,
                          CALVANE_TEXT_17015_COMMAND, CALVANE_TEXT_17016_HAS),
    CALVANE_RESET_TEXTS,

    // The setting.
    {IDS_MAJOR_ERROR, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\n"
            L"Homogeneity control of auxiliary commands configurations aborted.\nContact Torvel"},
    {IDS_REPORT_TITLE, L"Auxiliary outputs configuration errors"},

    // The editing actions and their dialogs.
    {IDS_MAP_NEEDS_GOOD_CONFIG, L"The configuration has first to be corrected before operating on the map\nAction "
            L"canceled"},
    {IDS_OUTPUT_TITLE, L"Auxiliary output configuration"},
    {IDS_REV_COUNTER_TITLE, L"RPM counter configuration"},
    {IDS_REV_COUNTER_TWIN, L"The command paired with the rev-counter output does not allow to set the configuration.\n"
            L"You have first to unpair the twin command"},
    {IDS_NO_REV_COUNTER, L"No rev-counter output is known by the ECU"},
    {IDS_NO_DATA, L"NO DATA"},

    // The output settings and peak-and-hold dialogs.
    {IDS_PEAK_HOLD_TITLE, L"Peak and hold device command"},
    {IDS_NO_PEAK, L"No peak"},
    {IDS_NO_PEAK_REGULATION, L"No peak regulation"},
    {IDS_NO_HOLD_REGULATION, L"No hold regulation"},
    {IDS_VALUE_EDIT_ERROR, L"Value edition error.\nPlease, repeat again."},
    {IDS_CORRECT_TWIN_FIRST, L"It should be better to CANCEL and first correct the other twin command"},
    {IDS_TUNE_POSITIVE_FIRST, L"Twin command configuration cannot work\nIt is better to first tune the positive twin "
            L"command if you need this one to be the negative command part"},
    {IDS_POSITIVE_WITHHELD, L"Twin command configuration cannot work\nYou cannot acces to positive command "
            L"configurations until the other twin command is corrected"},
    {IDS_OUTPUT_TO_GROUND, L"Output state to Ground"},
    {IDS_OUTPUT_INVERTED, L"Command output inverted"},
    {IDS_PWM_FREQUENCY, L"PWM frequency"},
    {IDS_PULSES_PER_CYCLE, L"Pulses # for 720\u00b0 engine cycle"},

    // Their context help.
    {IDS_HELP_TYPES, L"Select an availiable configuration of the output between the four categories.\nAll the outputs "
            L"do not have the same capabilities.\nNote that following the engine configuration, the configuration is "
            L"fixed and the choice is not enabled.\nIf you do not need this output, select 'Not used command' for all "
            L"the four categories."},
    {IDS_HELP_PARAMETER, L"This is used to set the pulses number by engine cycle or the PWM frequency."},
    {IDS_HELP_PEAK_HOLD_MODE, L"This ECU output supports two modes of piloting, On-Off or Peak and Hold.\nPEAK and "
            L"HOLD:\nThe output regulates the device current.\nMust be used with low impedance devices, when command "
            L"current is over 3 amps.\nON-OFF:\nThe ouput sets the ground, which is the standard command use."},
    {IDS_HELP_PUSH_PULL_MODE, L"This ECU output supports two modes of piloting, On-Off or Push-Pull.\nPUSH-PULL:\nThe "
            L"output sets ground or +15 (alimentation tension).\nON-OFF:\nThe ouput sets the ground, which is the "
            L"standard command use."},
    {IDS_HELP_INVERSION, L"The output can be direct or inverted.\nDIRECT:\nThe 1st part of the command is active "
            L"(device commanded to ground), and the 2nd part is not.\nINVERTED:\nThe 1st part of the command is "
            L"passive (device not commanded to ground), and the 2nd active.\nWhen inverted, the device goes reverse."},
    {IDS_HELP_FIXED_STATE, L"You have selected a fixed ouput mode.\nIt will output ground if this box is checked.\nIf "
            L"this box is not checked, it will output the 12 volts battery tension if it is a push-pull output, or "
            L"nothing if it is an open drain output."},
    {IDS_HELP_PEAK_DURATION, L"The peak is the start of the command.\nIt is used to set a short time strong current "
            L"to get the device starting.\nThis peak time tuning is the time on witch the strong current will be "
            L"allowed at the command start.\nTo get no peak and go directly to the command hold, select 'No peak'."},
    {IDS_HELP_PEAK_LEVEL, L"The peak is the start of the command.\nIt is used to set a short time strong current to "
            L"get the device starting.\nThis peak level tuning is the current level that will be allowed at the "
            L"command start.\nTo get a maximum level, select 'no regulation'."},
    {IDS_HELP_HOLD_LEVEL, L"The hold is the command body, following the peak.\nIt is used to set a weaker current to "
            L"get the device keep on going, without breaking it.\nThis hold level tuning is the current level that "
            L"will be allowed for the remaining of the command.\nFor a maximum level, select 'no regulation'.\n\nA "
            L"null peak time (no peak) and no hold regulation is an ON-OFF command."},

    // Messages of the homogeneity control.
    {IDS_TABLE_UNKNOWN, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\n"
            L"Command configuration not known by the ECU"},
    {IDS_LAYOUT_UNKNOWN, L"Unknown configuration table structure"},
    {IDS_TYPE_NOT_ALLOWED, L"Selected command configuration is not allowed"},
    {IDS_VERTICAL_INPUT_UNKNOWN, L"Map verticale scale input data not known by the ECU"},
    {IDS_HORIZONTAL_INPUT_UNKNOWN, L"Map horizontal scale input data not known by the ECU"},
    {IDS_PARAMETER_OUT_OF_LIMITS, L"Parametric value out off limits"},
    {IDS_TWIN_CONFLICT, L"Twin command configuration cannot work"},
    {IDS_MODE_UNKNOWN, L"Piloting mode unknown by the ECU"},
    {IDS_SEVERAL_MODES, L"More than one piloting modes selected together"},
    {IDS_MODE_MISMATCH, L"Piloting mode does not fit with selected command"},
    {IDS_PEAK_HOLD_ERROR, L"Peak and Hold tuning parameters error"},
    {IDS_SEVERAL_HIGH_PRESSURE, L"More than one fuel high pressure configurations are selected"},
    {IDS_UNIQUE_REPEATED, L"Unique configurations selected more than once"},

    // Pieces of the output description texts.
    {IDS_PUSH_PULL, L"Push-Pull command mode"},
    {IDS_PEAK_HOLD, L"Peak and Hold command mode"},
    {IDS_STANDARD, L"Standard command mode"},
    {IDS_INVERTED, L" inverted"},
    {IDS_TO_GROUND, L"to ground"},
    {IDS_NOT_TO_GROUND, L"not to ground"},

    // Value texts of the output commands.
    {IDS_VALUE_ON, L"      ON"},
    {IDS_VALUE_OFF, L"     OFF"},
    {IDS_VALUE_ERROR, L"  ERROR+"},

    // Command types: long names (21000 + 100k + v), negative long names
    // (22000 + ...), short names (23000 + ...), negative short names
    // (24000 + ...) and help texts (25000 + ...); the unused command has
    // 21002, 23002 and 25000.
    {IDS_CONFIGURATION_ERROR, L"Error or unknown configuration"},
    {IDS_NOT_USED, L"Not used command"},
    {21100, L"On-Off fixed state command"},
    {21101, L"On-Off programmable command"},
    {21102, L"On-Off FISA fuel pump command"},
    {21103, L"On-Off Diesel glow plugs heating command"},
    {21200, L"On-Off programmable twin command positive output"},
    {21300, L"PWM programmable command"},
    {21301, L"Software PWM programmable command"},
    {21302, L"Intake camshaft PWM command (bank 1)"},
    {21303, L"Intake camshaft PWM command (bank 2)"},
    {21304, L"Exhaust camshaft PWM command (bank 1)"},
    {21305, L"Exhaust camshaft PWM command (bank 2)"},
    {21306, L"Fuel pressure PWM command (pump flow)"},
    {21307, L"PWM turbo pressure command (bank 1)"},
    {21308, L"PWM turbo pressure command (bank 2)"},
    {21309, L"PWM turbo pressure command (sequential)"},
    {21310, L"Fuel pressure PWM command (rail leak)"},
    {21311, L"EGR PWM command"},
    {21312, L"PWM Diesel glow plugs heating command"},
    {21400, L"PWM programmable twin command positive output"},
    {21401, L"Proportionnal valve PWM twin command positive output"},
    {21402, L"Fuel pressure PWM twin command positive output"},
    {21403, L"Intake camshaft PWM twin command positive output (banK 1)"},
    {21404, L"Intake camshaft PWM twin command positive output (banK 2)"},
    {21405, L"Exhaust camshaft PWM twin command positive output (banK 1)"},
    {21406, L"Exhaust camshaft PWM twin command positive output (banK 2)"},
    {21407, L"Tick over proportionnal valve twin command positive output"},
    {21408, L"Motorised throttle PWM twin command positive output (banc 1)"},
    {21409, L"Motorised throttle PWM twin command positive output (banc 2)"},
    {21410, L"Position setting electric motor PWM twin command positive output (motor 1)"},
    {21411, L"Position setting electric motor PWM twin command positive output (motor 2)"},
    {21500, L"Angular programmable command"},
    {21501, L"Revcounter command"},
    {21600, L"Angular programmable twin command positive output"},
    {21700, L"Engine synchrone programmable command"},
    {21701, L"Engine synchrone fuel pressure command (débit pompe)"},
    {21800, L"Engine sychrone programmable twin command positive output"},
    {22200, L"On-Off programmable twin command négative output"},
    {22400, L"PWM programmable twin command negatve output"},
    {22401, L"Proportionnal valve PWM twin command negatve output"},
    {22402, L"Fuel pressure PWM twin command negative output"},
    {22403, L"Intake camshaft PWM twin command negative output (banK 1)"},
    {22404, L"Intake camshaft PWM twin command negative output (banK 2)"},
    {22405, L"Exhaust camshaft PWM twin command negative output (banK 1)"},
    {22406, L"Exhaust camshaft PWM twin command negative output (banK 2)"},
    {22407, L"Tick over proportionnal valve twin command negative output"},
    {22408, L"Motorised throttle PWM twin command negative output (banc 1)"},
    {22409, L"Motorised throttle PWM twin command negative output (banc 2)"},
    {22410, L"Position setting electric motor PWM twin command negative output (motor 1)"},
    {22411, L"Position setting electric motor PWM twin command negative output (motor 2)"},
    {22600, L"Angular programmable twin command negative output"},
    {22800, L"Engine sychrone programmable twin command negative output"},
    {IDS_SHORT_NOT_USED, L"Command not used"},
    {23100, L"Fixed state"},
    {23101, L"Programmable"},
    {23102, L"Fuel pump FISA"},
    {23103, L"Diesel glow plugs heating"},
    {23200, L"Programmable twin positive output"},
    {23300, L"Programmable"},
    {23301, L"Software programmable"},
    {23302, L"Intake camshaft (bank 1)"},
    {23303, L"Intake camshaft (bank 2)"},
    {23304, L"Exhaust camshaft (Bank 1)"},
    {23305, L"Exhaust camshaft (Bank 2)"},
    {23306, L"Fuel pressure (pump flow)"},
    {23307, L"Turbo pressure (bank 1)"},
    {23308, L"Turbo pressure (bank 2)"},
    {23309, L"Turbo pressure (sequential)"},
    {23310, L"Fuel pressure (rail leak)"},
    {23311, L"EGR valve"},
    {23312, L"Diesel glow plugs heating"},
    {23400, L"Programmable twin positive output"},
    {23401, L"Proportionnal electrovalve twin positive output"},
    {23402, L"Fuel pressure twin positive output"},
    {23403, L"Intake camshaft twin positive output (bank 1)"},
    {23404, L"Intake camshaft twin positive output (bank 2)"},
    {23405, L"Exhaust camshaft twin positive output (bank 1)"},
    {23406, L"Exhaust camshaft twin positive output (bank 2)"},
    {23407, L"Tick over proportionnal electrovalve twin positive output"},
    {23408, L"Motorised throttle twin positive output (banc 1)"},
    {23409, L"Motorised throttle twin positive output (banc 2)"},
    {23410, L"Position setting electric motor twin positive output (motor 1)"},
    {23411, L"Position setting electric motor twin positive output (motor 2)"},
    {23500, L"Programmable"},
    {23501, L"Revcounter"},
    {23600, L"Programmable twin positive output"},
    {23700, L"Programmable"},
    {23701, L"Fuel pressure"},
    {23800, L"Programmable twin positive output"},
    {24200, L"Programmable twin negative output"},
    {24400, L"Programmable twin negative output"},
    {24401, L"Proportionnal electrovalve twin negative output"},
    {24402, L"Fuel pressure twin negative output"},
    {24403, L"Intake camshaft twin negative output (bank 1)"},
    {24404, L"Intake camshaft twin negative output (bank 2)"},
    {24405, L"Exhaust camshaft twin negative output (bank 1)"},
    {24406, L"Exhaust camshaft twin negative output (bank 2)"},
    {24407, L"Tick over proportionnal electrovalve twin negative output"},
    {24408, L"Motorised throttle twin negative output (banc 1)"},
    {24409, L"Motorised throttle twin negative output (banc 2)"},
    {24410, L"Position setting electric motor twin negative output (motor 1)"},
    {24411, L"Position setting electric motor twin negative output (motor 2)"},
    {24600, L"Programmable twin negative output"},
    {24800, L"Programmable twin negative output"},
    {IDS_HELP_NOT_USED, L"This output is not used: no command drives it."},
    {25100, L"The output is held in one fixed state.\nChoose whether it is switched to ground or not."},
    {25101, L"The output is switched on or off by its command map.\nSet the vertical and horizontal scale inputs of map 1 to the variables that index the map."},
    {25102, L"Drives the fuel pump relay: the pump runs at key-on for priming and while the engine turns."},
    {25103, L"Drives the Diesel glow plugs relay before and after the engine start."},
    {25200, L"Positive output of an on-off twin command switched by its command map; its partner output is driven in opposition.\nSet the vertical and horizontal scale inputs of map 1 to the variables that index the map."},
    {25300, L"PWM output whose duty cycle comes from its command map.\nSet the vertical and horizontal scale inputs of map 1 to the variables that index the map, and the PWM frequency (usually 100 to 300 Hz)."},
    {25301, L"PWM output generated by software, whose duty cycle comes from its command map.\nSet the scale inputs of map 1 and a low PWM frequency (usually 10 to 50 Hz)."},
    {25302, L"Drives the intake camshaft phasing valve of bank 1.\nThe usual PWM frequency is 250 Hz."},
    {25303, L"Drives the intake camshaft phasing valve of bank 2.\nThe usual PWM frequency is 250 Hz."},
    {25304, L"Drives the exhaust camshaft phasing valve of bank 1.\nThe usual PWM frequency is 250 Hz."},
    {25305, L"Drives the exhaust camshaft phasing valve of bank 2.\nThe usual PWM frequency is 250 Hz."},
    {25306, L"Regulates the high fuel pressure through the flow valve of the high-pressure pump.\nThe usual PWM frequency is 100 to 200 Hz. Only one fuel high-pressure command may be configured."},
    {25307, L"Drives the boost pressure valve of the turbo of bank 1.\nThe usual PWM frequency is 20 to 50 Hz."},
    {25308, L"Drives the boost pressure valve of the turbo of bank 2.\nThe usual PWM frequency is 20 to 50 Hz."},
    {25309, L"Drives the valve of the sequential turbo stage.\nThe usual PWM frequency is 20 to 50 Hz."},
    {25310, L"Regulates the high fuel pressure through the pressure valve of the rail.\nThe usual PWM frequency is 1000 Hz."},
    {25311, L"Drives the exhaust gas recirculation valve.\nThe usual PWM frequency is 100 to 300 Hz."},
    {25312, L"Drives the Diesel glow plugs power stage in PWM.\nThe usual PWM frequency is 10 to 30 Hz."},
    {25400, L"Positive output of a PWM twin command whose duty cycle comes from its command map; its partner output is driven in opposition.\nSet the scale inputs of map 1 and the PWM frequency (usually 100 to 300 Hz)."},
    {25401, L"Positive output of a proportional electrovalve driven in PWM by its command map.\nSet the scale inputs of map 1 and the PWM frequency (usually 100 to 300 Hz)."},
    {25402, L"Positive output of the twin command that regulates the high fuel pressure.\nThe usual PWM frequency is 100 to 200 Hz. Only one fuel high-pressure command may be configured."},
    {25403, L"Positive output of the twin command of the intake camshaft phasing of bank 1.\nThe usual PWM frequency is 250 Hz."},
    {25404, L"Positive output of the twin command of the intake camshaft phasing of bank 2.\nThe usual PWM frequency is 250 Hz."},
    {25405, L"Positive output of the twin command of the exhaust camshaft phasing of bank 1.\nThe usual PWM frequency is 250 Hz."},
    {25406, L"Positive output of the twin command of the exhaust camshaft phasing of bank 2.\nThe usual PWM frequency is 250 Hz."},
    {25407, L"Positive output of the tick-over air proportional electrovalve.\nThe usual PWM frequency is 100 to 300 Hz."},
    {25408, L"Positive output of the H-bridge of the motorised throttle of bank 1; it always works push-pull.\nThe usual PWM frequency is 1000 to 2000 Hz."},
    {25409, L"Positive output of the H-bridge of the motorised throttle of bank 2; it always works push-pull.\nThe usual PWM frequency is 1000 to 2000 Hz."},
    {25410, L"Positive output of the H-bridge of position-controlled electric motor 1; it always works push-pull.\nSet the scale inputs of map 1 (the position set point map) and the PWM frequency (usually 1000 to 2000 Hz)."},
    {25411, L"Positive output of the H-bridge of position-controlled electric motor 2; it always works push-pull.\nSet the scale inputs of map 1 (the position set point map) and the PWM frequency (usually 1000 to 2000 Hz)."},
    {25500, L"Output pulsed at angular positions of the 720 degree engine cycle, driven by its command map.\nSet the scale inputs of map 1 and the number of pulses per engine cycle."},
    {25501, L"Drives the revcounter with pulses synchronous with the engine; it always works push-pull.\nSet the number of pulses per engine cycle that the revcounter expects."},
    {25600, L"Positive output of an angular twin command driven by its command map; its partner output is driven in opposition.\nSet the scale inputs of map 1 and the number of pulses per engine cycle."},
    {25700, L"Output synchronous with the engine cycle; map 1 gives the angle and map 2 the duration of each pulse.\nSet the scale inputs of both maps and the number of pulses per engine cycle."},
    {25701, L"Regulates the high fuel pressure with pulses synchronous with the pump strokes; map 2 is the fuel pressure map \"MAP_PHASE_MPC\".\nSet the scale inputs of map 2 and the number of pulses per engine cycle. Only one fuel high-pressure command may be configured."},
    {25800, L"Positive output of an engine-synchronous twin command; map 1 gives the angle and map 2 the duration of each pulse.\nSet the scale inputs of both maps and the number of pulses per engine cycle."},
    {IDS_NEGATIVE_HELP, L"This command is the negative part of a twin command (motorised throttle, air proportionnal "
            L"electrovalve, camshaft twin PWM, high pressure twin PWM, ...).\nIt cannot be a stand alone "
            L"function until it is coupled with the other one."},
};
namespace cp = calvane::platform;
namespace cr = calvane::resources;
constexpr cmdres::DialogTexts kTexts = {
    .revCounter =
        {
            .caption = L"Machine",
            .ctoGroup = L"Rev-counter configuration",
            .ctoPulsesLabel = L"Pulses # every engine 720\u00b0 cycle",
            .ctoNoteGroup = L"Configuration note",
            .ctoHelp = L"Help",
            .ok = L"OK",
            .cancel = L"Cancel",
        },
    .output =
        {
            .caption = L"Machine",
            .commandGroup = L"Command settings",
            .onoffLabel = L"On-Off commands types",
            .pwmLabel = L"PWM commands types",
            .angularLabel = L"Engine angular commands types",
            .syncLabel = L"Engine synchrone commands types",
            .parameterLabel = L"PWM frequency or cycle number of pulses",
            .inversion = L"Output signal inversion",
            .peakHoldMode = L"Peak and Hold mode",
            .pushPullMode = L"Push-Pull mode",
            .peakHoldTuningLabel = L"Peak and Hold regulation configuration",
            .peakHoldTuning = L"Peak and Hold tuning",
            .usageGroup = L"Selected command usage note",
            .usageHelp = L"Help",
            .ok = L"OK",
            .cancel = L"Cancel",
        },
    .peakHold =
        {
            .caption = L"Machine",
            .durationGroup = L"Peak duration setting",
            .durationValue = L"0",
            .durationLabel = L"Peak duration in microseconds",
            .peakGroup = L"Peak regulation level setting",
            .peakValue = L"0",
            .peakLabel = L"Peak level in milliAmps",
            .holdGroup = L"Hold regulation level setting",
            .holdValue = L"0",
            .holdLabel = L"Hold level in milliAmps",
            .ok = L"OK",
            .cancel = L"Cancel",
        },
    .report = &cr::kReportEnglish,
    .mapScale = &cr::kMapScaleEnglish,
    .scaleCaption = L"Machine",
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgCmd", kStrings, cmdres::kDialogs<kTexts>,
                        std::size(cmdres::kDialogs<kTexts>), &kVersion);
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
