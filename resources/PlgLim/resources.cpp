// Resources of PlgLim: string table, the limiter dialog, the report window
// and version information.
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "lim_ids.h"

namespace {

namespace cp = calvane::platform;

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

constexpr uint32_t kVisible = cp::WS_VISIBLE;
constexpr uint32_t kGroup = kVisible | cp::BS_GROUPBOX;
constexpr uint32_t kLabel = kVisible;
constexpr uint32_t kEdit = kVisible | cp::WS_TABSTOP | cp::ES_NUMBER | 0x80u;  // ES_AUTOHSCROLL
constexpr uint32_t kButton = kVisible | cp::WS_TABSTOP;

constexpr cp::DialogControl kLimiterControls[] = {
    {IDC_PERMISSION_GROUP, L"Button", L"Launch limiter permission", kGroup, 7, 7, 170, 30},
    {IDC_LAUNCH_CHECK, L"Button", L"Enable launch limiter", kButton | cp::BS_AUTOCHECKBOX, 14, 18, 150, 10},
    {IDC_RPM_GROUP, L"Button", L"Limiter RPM configuration", kGroup, 7, 42, 170, 46},
    {1035, L"Static", L"Race RPM limit", kLabel, 14, 54, 100, 8},
    {IDC_RACE_EDIT, L"Edit", L"", kEdit, 120, 52, 50, 12},
    {IDC_LAUNCH_LABEL, L"Static", L"Launch RPM limit", kLabel, 14, 70, 100, 8},
    {IDC_LAUNCH_EDIT, L"Edit", L"", kEdit, 120, 68, 50, 12},
    {IDC_LEAVE_GROUP, L"Button", L"Launch limiter leave conditions", kGroup, 7, 93, 170, 46},
    {1041, L"Static", L"Minimum time length of launch limiter in milliseconds", kLabel, 14, 105, 100, 8},
    {IDC_MIN_TIME_EDIT, L"Edit", L"", kEdit, 120, 103, 50, 12},
    {1042, L"Static", L"RPM decay at RPM launch limiter ending", kLabel, 14, 121, 100, 8},
    {IDC_DECAY_EDIT, L"Edit", L"", kEdit, 120, 119, 50, 12},
    {IDC_ENTER_BACK_GROUP, L"Button", L"Launch limiter enter back conditions", kGroup, 7, 144, 170, 46},
    {1047, L"Static", L"Launch limiter reinitialisation RPM limit", kLabel, 14, 156, 100, 8},
    {IDC_REINIT_RPM_EDIT, L"Edit", L"", kEdit, 120, 154, 50, 12},
    {1048, L"Static", L"Waiting time before launch reinitialisation in millisecond", kLabel, 14, 172, 100, 8},
    {IDC_REINIT_WAIT_EDIT, L"Edit", L"", kEdit, 120, 170, 50, 12},
    {IDC_ACTION_BAND_GROUP, L"Button", L"Limiter rpm activity band", kGroup, 7, 195, 170, 30},
    {IDC_ACTION_BAND_LABEL, L"Static", L"Limiter actions rpm band", kLabel, 14, 207, 100, 8},
    {IDC_ACTION_BAND_EDIT, L"Edit", L"", kEdit, 120, 205, 50, 12},
    {1071, L"Button", L"Configuration  note", kGroup, 184, 7, 150, 218},
    {IDC_NOTE_STATIC, L"Static", L"Help", kLabel, 190, 18, 138, 200},
    {1, L"Button", L"OK", kButton, 184, 230, 50, 14},
    {2, L"Button", L"Cancel", kButton, 284, 230, 50, 14},
};

constexpr cp::DialogTemplate kDialogs[] = {
    {IDD_LIMITER, L"RPM limitor configuration", 0, kLimiterControls, std::size(kLimiterControls)},
    CALVANE_REPORT_TEMPLATE(IDD_REPORT, IDC_REPORT_LIST, 1014),
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgLim", kStrings, kDialogs, std::size(kDialogs), &kVersion);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
