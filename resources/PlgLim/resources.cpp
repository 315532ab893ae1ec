// Resources of PlgLim: string table, the limiter dialog, the report window
// and version information.
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "lim_ids.h"
#include "lim_dialogs.h"

namespace {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_OWN_TEXTS,
    CALVANE_SESSION_TEXTS(CALVANE_TEXT_17010_CALIBRATION, CALVANE_TEXT_17011_CALIBRATION, CALVANE_TEXT_17015_CONFIG,
                          CALVANE_TEXT_17016_HAS),
    CALVANE_RESET_TEXTS,
    {17014, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of RPM "
            L"limiter calibration aborted.\nContact Torvel"},
    {IDS_REPORT_TITLE, L"Engine RPM limiter configuration errors"},
    {IDS_DIALOG_TITLE, L"RPM limiter configuration"},
    {IDS_SIZE_WRONG, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nRPM limiter configuration not "
            L"known by the ECU"},
    {IDS_TYPE_UNKNOWN, L"Unknown limiter configuration type"},
    {IDS_NOTE_TEXT, L"The rpm limiter is made by a management of injection quantity. No cylinders are cutoff, but a PID "
            L"gradually decreases the injection to limit the engine rpm to the limiter target. The PID configuration "
            L"maps will be founded in the general maps section.\nAn other map also gives the possibility to decrease "
            L"the limiter target with the time spent in the race limiter (not used in launch limiter), allowing to "
            L"manage an overshoot of engine rpm."},
    {IDS_HELP_PERMISSION, L"This box allows or not the ECU to use the launch limiter. If not, the limiter will be a standard one, "
            L"with only one limit. If yes, the launch limiter will be used, but only if the Race switch is set to ON."},
    {IDS_HELP_RPM, L"The launch limiter is used to limit power at vehicle take off to avoid weels to spin around. So this "
            L"limit is usually lower than race limiter which allows the engine to give full power."},
    {IDS_HELP_LEAVE, L"The minimum time length is used to avoid leaving launch limiter when the RPM oscillates during the "
            L"limiter, entering and leaving limiter very fast. This time must be longer than oscillation period.\nThe "
            L"rpm decay is rpm minimum decay the engine gets when the vehicle takes off, when the weels are gripping."},
    {IDS_HELP_ENTER_BACK, L"RPM limit is engine speed below which the launch limiter will be reinitialised when boost pedal is "
            L"released (normally, waiting for the start at tick over).\nAnd waiting time in milliseconds is the one "
            L"before reinitialize launch limiter, when engine speed is below the limit and pedal is released."},
    {IDS_HELP_ACTION_BAND, L"This value defines rpm actions bands around the rpm limiter target.\nBelow the rpm limiter, it defines "
            L"when the engine rpm leaves the limiter.\nAbove the limiter, it defines the maximum rpm overshoot before "
            L"full cutoff of injection.\nSee documentation for details."},
};

constexpr limres::DialogTexts kTexts = {
    .limiter =
        {
            .caption = L"RPM limitor configuration",
            .permissionGroup = L"Launch limiter permission",
            .launchCheck = L"Enable launch limiter",
            .rpmGroup = L"Limiter RPM configuration",
            .raceLabel = L"Race RPM limit",
            .launchLabel = L"Launch RPM limit",
            .leaveGroup = L"Launch limiter leave conditions",
            .minTimeLabel = L"Minimum time length of launch limiter in milliseconds",
            .decayLabel = L"RPM decay at RPM launch limiter ending",
            .enterBackGroup = L"Launch limiter enter back conditions",
            .reinitRpmLabel = L"Launch limiter reinitialisation RPM limit",
            .reinitWaitLabel = L"Waiting time before launch reinitialisation in millisecond",
            .actionBandGroup = L"Limiter rpm activity band",
            .actionBandLabel = L"Limiter actions rpm band",
            .configurationNote = L"Configuration  note",
            .noteStatic = L"Help",
            .ok = L"OK",
            .cancel = L"Cancel",
        },
    .report = &cr::kReportEnglish,
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgLim", kStrings, limres::kDialogs<kTexts>,
                        std::size(limres::kDialogs<kTexts>), &kVersion);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
