// Resources of EtaPnl: string table, the two display dialogs and version
// information.
#include "common/framework_strings.h"

namespace {

namespace cp = calvane::platform;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_SESSION_TEXTS(CALVANE_TEXT_17010_ACTION, CALVANE_TEXT_17011_CALIBRATION,
                          CALVANE_TEXT_17015_COMMAND, CALVANE_TEXT_17016_HAS),
    // No reset texts: the display never resets the machine, and its labels
    // use their ids (18100 to 18103).
    {17100, L"Machine configuration"},
    {17200, L"Cylinders #"},
    {17201, L"Angle between 1st and 2nd cylinder"},
    {17210, L"Flywheel type"},
    {17211, L"teeth all the same"},
    {17212, L"teeth"},
    {17220, L"Type of camshaft phase"},
    {17230, L"Unknown type"},
    {17231, L"Phase not used or not present"},
    {17232, L"Mark on teeth state"},
    {17233, L"Mark on one crankshaft round empty"},
    {17234, L"Mark on regular teeth"},
    {17235, L"Mark on one missing tooth"},
    {17236, L"Mark on one supplementary tooth"},
    {17237, L"Mark on dynamic search"},
    {17240, L"camshaft tooth"},
    {17241, L"camshaft teeth"},
    {17243, L"maximum engine rounds"},
    {17250, L"Top Dead Center advance"},
    {17300, L"Load calculation"},
    {17310, L"Intake pressure / RPM"},
    {17311, L"Airflow meter / RPM"},
    {17312, L"Throttle angle / RPM"},
    {17320, L"one fly by wire"},
    {17330, L"No turbo-charged"},
    {17331, L"One turbo"},
    {17332, L"One turbo with rpm measurement"},
    {17333, L"Two twin turbos"},
    {17334, L"Two twin turbos with rpm measurements"},
    {17335, L"One base turbo"},
    {17336, L"One base turbo with rpm measurement"},
    {17337, L"One sequential turbo"},
    {17338, L"One sequential turbo with rpm measurement"},
    {17339, L"Bang-bang enabled"},
    {17340, L"Bang-bang disabled"},
    {17350, L"Minimum RPM for synchronization lost test"},
    {17400, L"DPF regeneration calculations actvated"},
    {17500, L"Rev-counter pulses by engine cycle"},
    {17610, L"Inductive"},
    {17611, L"Hall effect"},
    {17700, L"Sequential gear box"},
    {17701, L"Robotized gear box"},
    {17710, L"gear(s)"},
    {17711, L"Analog switch"},
    {17712, L"On-Off switch"},
    {17800, L"Injectors"},
    {17801, L"Configuration not selected"},
    {18000, L"Fuel pressure management"},
    {18001, L"Fuel pressure following"},
    {18100, L"Cylinders bank 1 intake camshaft positioning management"},
    {18101, L"Cylinders bank 2 intake camshaft positioning management"},
    {18102, L"Cylinders bank 1 exhaust camshaft positioning management"},
    {18103, L"Cylinders bank 2 exhaust camshaft positioning management"},
    {18200, L"Tuning configuration"},
    {18210, L"Name"},
    {18211, L"Type"},
    {18212, L"Comment"},
    {18220, L"Map"},
    {18221, L"Variable"},
    {18400, L"Engine RPM limiter type"},
    {18401, L"With move off limiter"},
    {18402, L"Standard limiter (no move off limiter)"},
    {20000, L"Command not used or negative part of a twin command"},
    {20100, L"On-Off fixed state command"},
    {20101, L"On-Off programmable command"},
    {20102, L"On-Off FISA fuel low pressure pump command"},
    {20103, L"On-Off diesel glow plugs command"},
    {20200, L"On-Off programmable twin command positive output"},
    {20300, L"PWM programmable command"},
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
    {20400, L"PWM programmable twin command positive output"},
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
    {20500, L"Angular programmable command"},
    {20501, L"Revcounter command"},
    {20600, L"Angular programmable twin command positive output"},
    {20700, L"Engine synchronous programmable command"},
    {20701, L"Engine synchronous fuel pressure command (flow)"},
    {21408, L"Fly by wire PWM twin command positive asynchronous output (bank 1)"},
    {21409, L"Fly by wire PWM twin command positive asynchronous output (bank 2)"},
    {21410, L"Position setting electric motor PWM twin command positive asynchronous output (motor 1)"},
    {21411, L"Position setting electric motor PWM twin command positive asynchronous output (motor 2)"},
};

constexpr uint32_t kVisible = cp::WS_VISIBLE;
constexpr uint32_t kGroup = kVisible | cp::BS_GROUPBOX;
constexpr uint32_t kButton = kVisible | cp::WS_TABSTOP | 0x1u;  // BS_DEFPUSHBUTTON
// Border, single selection, selection always shown.
constexpr uint32_t kList = kVisible | cp::WS_TABSTOP | 0x00800000u | cp::LVS_REPORT | 0x4u | 0x8u;

constexpr cp::DialogControl kConfigurationControls[] = {
    {1073, L"Button", L"Engine configuration", kGroup, 7, 7, 366, 226},
    {1074, L"SysListView32", L"", kList | 0x4000u | 0x8000u, 14, 18, 352, 208},
    {1, L"Button", L"OK", kButton, 165, 238, 50, 14},
};

constexpr cp::DialogControl kTuningControls[] = {
    {1075, L"Button", L"Tuning datas", kGroup, 7, 7, 366, 226},
    {1076, L"SysListView32", L"", kList | 0x8000u, 14, 18, 352, 208},
    {1, L"Button", L"OK", kButton, 165, 238, 50, 14},
};

constexpr cp::DialogTemplate kDialogs[] = {
    {1010, L"Machine", 0, kConfigurationControls, std::size(kConfigurationControls)},
    {1011, L"Machine", 0, kTuningControls, std::size(kTuningControls)},
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"EtaPnl", kStrings, kDialogs, std::size(kDialogs), &kVersion);
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
