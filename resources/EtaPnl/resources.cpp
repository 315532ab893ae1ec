// Resources of EtaPnl: string table, the two display dialogs and version
// information.
#include "common/framework_strings.h"
#include "eta_ids.h"
#include "eta_ids.h"
#include "eta_dialogs.h"

namespace {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_OWN_TEXTS,
    CALVANE_SESSION_TEXTS(CALVANE_TEXT_17010_ACTION, CALVANE_TEXT_17011_CALIBRATION,
                          CALVANE_TEXT_17015_COMMAND, CALVANE_TEXT_17016_HAS),
    // No reset texts: the display never resets the machine, and its labels
    // use their ids (18100 to 18103).
    {IDS_CONFIG_TITLE, L"Machine configuration"},
    {IDS_CYLINDERS, L"Cylinders #"},
    {IDS_CYLINDER_ANGLE, L"Angle between 1st and 2nd cylinder"},
    {IDS_FLYWHEEL_TYPE, L"Flywheel type"},
    {IDS_TEETH_ALL_SAME, L"teeth all the same"},
    {IDS_TEETH, L"teeth"},
    {IDS_PHASE_TYPE, L"Type of camshaft phase"},
    {IDS_PHASE_UNKNOWN, L"Unknown type"},
    {IDS_PHASE_NOT_USED, L"Phase not used or not present"},
    {17232, L"Mark on teeth state"},
    {17233, L"Mark on one crankshaft round empty"},
    {17234, L"Mark on regular teeth"},
    {17235, L"Mark on one missing tooth"},
    {17236, L"Mark on one supplementary tooth"},
    {IDS_PHASE_DYNAMIC, L"Mark on dynamic search"},
    {IDS_CAMSHAFT_TOOTH, L"camshaft tooth"},
    {IDS_CAMSHAFT_TEETH, L"camshaft teeth"},
    {IDS_MAX_ENGINE_ROUNDS, L"maximum engine rounds"},
    {IDS_TDC_ADVANCE, L"Top Dead Center advance"},
    {IDS_LOAD_CALCULATION, L"Load calculation"},
    {IDS_LOAD_PRESSURE, L"Intake pressure / RPM"},
    {IDS_LOAD_AIRFLOW, L"Airflow meter / RPM"},
    {IDS_LOAD_THROTTLE, L"Throttle angle / RPM"},
    {IDS_FLY_BY_WIRE, L"one fly by wire"},
    {IDS_NO_TURBO, L"No turbo-charged"},
    {IDS_ONE_TURBO, L"One turbo"},
    {IDS_ONE_TURBO_RPM, L"One turbo with rpm measurement"},
    {IDS_TWIN_TURBOS, L"Two twin turbos"},
    {IDS_TWIN_TURBOS_RPM, L"Two twin turbos with rpm measurements"},
    {IDS_BASE_TURBO, L"One base turbo"},
    {IDS_BASE_TURBO_RPM, L"One base turbo with rpm measurement"},
    {IDS_SEQUENTIAL_TURBO, L"One sequential turbo"},
    {IDS_SEQUENTIAL_TURBO_RPM, L"One sequential turbo with rpm measurement"},
    {IDS_BANG_BANG_ENABLED, L"Bang-bang enabled"},
    {IDS_BANG_BANG_DISABLED, L"Bang-bang disabled"},
    {IDS_SYNC_TEST_RPM, L"Minimum RPM for synchronization lost test"},
    {IDS_REGENERATION, L"DPF regeneration calculations actvated"},
    {IDS_REV_COUNTER_PULSES, L"Rev-counter pulses by engine cycle"},
    {IDS_SENSOR_INDUCTIVE, L"Inductive"},
    {IDS_SENSOR_HALL, L"Hall effect"},
    {IDS_GEARBOX_SEQUENTIAL, L"Sequential gear box"},
    {IDS_GEARBOX_ROBOTIZED, L"Robotized gear box"},
    {IDS_GEARS, L"gear(s)"},
    {IDS_SWITCH_ANALOG, L"Analog switch"},
    {IDS_SWITCH_ON_OFF, L"On-Off switch"},
    {IDS_INJECTORS, L"Injectors"},
    {IDS_INJECTORS_NOT_SELECTED, L"Configuration not selected"},
    {IDS_FUEL_PRESSURE_MANAGEMENT, L"Fuel pressure management"},
    {IDS_FUEL_PRESSURE_FOLLOWING, L"Fuel pressure following"},
    {IDS_INTAKE_CAMSHAFT_BANK_1, L"Cylinders bank 1 intake camshaft positioning management"},
    {IDS_INTAKE_CAMSHAFT_BANK_2, L"Cylinders bank 2 intake camshaft positioning management"},
    {IDS_EXHAUST_CAMSHAFT_BANK_1, L"Cylinders bank 1 exhaust camshaft positioning management"},
    {IDS_EXHAUST_CAMSHAFT_BANK_2, L"Cylinders bank 2 exhaust camshaft positioning management"},
    {IDS_TUNING_TITLE, L"Tuning configuration"},
    {IDS_COLUMN_NAME, L"Name"},
    {IDS_COLUMN_TYPE, L"Type"},
    {IDS_COLUMN_COMMENT, L"Comment"},
    {18220, L"Map"},
    {18221, L"Variable"},
    {IDS_LIMITER_TYPE, L"Engine RPM limiter type"},
    {IDS_LIMITER_MOVE_OFF, L"With move off limiter"},
    {IDS_LIMITER_STANDARD, L"Standard limiter (no move off limiter)"},
    {IDS_COMMAND_NOT_USED, L"Command not used or negative part of a twin command"},
    {IDS_COMMAND_ON_OFF, L"On-Off fixed state command"},
    {20101, L"On-Off programmable command"},
    {20102, L"On-Off FISA fuel low pressure pump command"},
    {20103, L"On-Off diesel glow plugs command"},
    {IDS_COMMAND_ON_OFF_TWIN, L"On-Off programmable twin command positive output"},
    {IDS_COMMAND_PWM, L"PWM programmable command"},
    {20301, L"Software PWM programmable command"},
    {20302, L"Intake camshaft PWM command (bank 1)"},
    {20303, L"Intake camshaft PWM command (bank 2)"},
    {20304, L"Exhaust camshaft PWM command (bank 1)"},
    {20305, L"Exhaust camshaft PWM command (bank 2)"},
    {20306, L"Fuel pressure PWM command (flow)"},
    {20307, L"PWM turbo pressure command (bank 1)"},
    {20308, L"PWM turbo pressure command (bank 2)"},
    {20309, L"PWM turbo pressure command (sequential)"},
    {20310, L"Fuel pressure PWM command (rail leak)"},
    {20311, L"EGR valve PWM command"},
    {20312, L"PWM diesel glow plugs command"},
    {IDS_COMMAND_PWM_TWIN, L"PWM programmable twin command positive output"},
    {20401, L"Proportionnal valve PWM twin command positive output"},
    {20402, L"Fuel pressure PWM twin command positive output (flow)"},
    {20403, L"Intake camshaft PWM twin command positive output (bank 1)"},
    {20404, L"Intake camshaft PWM twin command positive output (bank 2)"},
    {20405, L"Exhaust camshaft PWM twin command positive output (bank 1)"},
    {20406, L"Exhaust camshaft PWM twin command positive output (bank 2)"},
    {20407, L"Tick over proportionnal valve twin command positive output"},
    {20408, L"Fly by wire PWM twin command positive synchronous output (bank 1)"},
    {20409, L"Fly by wire PWM twin command positive synchronous output (bank 2)"},
    {20410, L"Position setting electric motor PWM twin command positive synchronous output (motor 1)"},
    {20411, L"Position setting electric motor PWM twin command positive synchronous output (motor 2)"},
    {IDS_COMMAND_ANGULAR, L"Angular programmable command"},
    {20501, L"Revcounter command"},
    {IDS_COMMAND_ANGULAR_TWIN, L"Angular programmable twin command positive output"},
    {IDS_COMMAND_SYNCHRONOUS, L"Engine synchronous programmable command"},
    {20701, L"Engine synchronous fuel pressure command (flow)"},
    {21408, L"Fly by wire PWM twin command positive asynchronous output (bank 1)"},
    {21409, L"Fly by wire PWM twin command positive asynchronous output (bank 2)"},
    {21410, L"Position setting electric motor PWM twin command positive asynchronous output (motor 1)"},
    {21411, L"Position setting electric motor PWM twin command positive asynchronous output (motor 2)"},
};

constexpr etares::DialogTexts kTexts = {
    .configuration =
        {
            .caption = L"Machine",
            .configurationGroup = L"Engine configuration",
            .ok = L"OK",
        },
    .tuning =
        {
            .caption = L"Machine",
            .tuningGroup = L"Tuning datas",
            .ok = L"OK",
        },
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"EtaPnl", kStrings, etares::kDialogs<kTexts>,
                        std::size(etares::kDialogs<kTexts>), &kVersion);
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
