// Resources of PlgTmo: string table, the report window, the test dialog
// with its warning picture, and version information.
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "tmo_ids.h"
#include "warning_picture.h"
#include "tmo_dialogs.h"

namespace {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_OWN_TEXTS,
    CALVANE_SESSION_TEXTS(CALVANE_TEXT_17010_CALIBRATION, CALVANE_TEXT_17011_CALIBRATION,
                          CALVANE_TEXT_17015_CONFIG, CALVANE_TEXT_17016_HAS),
    CALVANE_RESET_TEXTS,
    {17014, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of engine "
            L"commands tests calibration aborted.\nContact Torvel"},
    {IDS_REPORT_TITLE, L"Engine commands  tests configuration errors"},
    {IDS_DIALOG_TITLE, L"Engine commands tests execution"},
    {IDS_SIZE_WRONG, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nEngine commands tests "
            L"configuration not known by the ECU"},
    {IDS_CHANNEL_WRONG, L"Error in engine commands tests configuration"},
    {IDS_TYPE_UNKNOWN, L"Unknown engine commands tests configuration type"},
    {IDS_RUN_CHANNEL_A + 0, L"RUN test injection A"},
    {IDS_RUN_CHANNEL_A + 1, L"RUN test injection B"},
    {IDS_RUN_CHANNEL_A + 2, L"RUN test injection C"},
    {IDS_RUN_CHANNEL_A + 3, L"RUN test injection D"},
    {IDS_RUN_CHANNEL_A + 4, L"RUN test injection E"},
    {IDS_RUN_CHANNEL_A + 5, L"RUN test injection F"},
    {IDS_STOP_CHANNEL_A + 0, L"STOP test injection A"},
    {IDS_STOP_CHANNEL_A + 1, L"STOP test injection B"},
    {IDS_STOP_CHANNEL_A + 2, L"STOP test injection C"},
    {IDS_STOP_CHANNEL_A + 3, L"STOP test injection D"},
    {IDS_STOP_CHANNEL_A + 4, L"STOP test injection E"},
    {IDS_STOP_CHANNEL_A + 5, L"STOP test injection F"},
    {IDS_LEAVE_WAITING, L"IT IS NOT RECOMMENDED to leave this function while waiting for reconfiguration of ECU in "
            L"test mode.\nUnless you have a real problem, switch the ECU back on if you have switched it off, wait for "
            L"the ECU reconfiguration is complete before exiting this test function.\n\nIf you exit now, the ECU will "
            L"not receive the order of reconfiguration in normal mode and the engine will not start.\nIf you still want "
            L"to leave the test function, YOU WILL HAVE TO SWITCH THE ECU ON TWICE.\n\nDO YOU STILL WANT TO LEAVE THE "
            L"TEST FUNCTION ?"},
    {IDS_TESTS_WARNING, L"WARNING:\nThe engine should never turn during the test of injection commands."},
    {IDS_TESTS_HELP, L"During the command test, the selected ECU command is executed every second.\nThe injection commands "
            L"are activated 1 millisecond.\n\nTO PERFORM A TEST:\n- First select the command to test\n- The button "
            L"\"Run test\" allow to begin the test\n- Once the test is launched, the button \"Stop test\" allows to "
            L"stop the running test."},
};

constexpr tmores::DialogTexts kTexts = {
    .test =
        {
            .caption = L"ENGINE COMMANDS TESTS",
            .testsGroup = L"Engine commands test",
            .selectionGroup = L"Selection of the command to test",
            .waiting = L"WAITING FOR THE RECONFIGURATION OF THE ECU",
            .injectionChannelA = L"Injection channel A",
            .injectionChannelB = L"Injection channel B",
            .injectionChannelC = L"Injection channel C",
            .injectionChannelD = L"Injection channel D",
            .injectionChannelE = L"Injection channel E",
            .injectionChannelF = L"Injection channel F",
            .runStop = L"S\u00e9lect a command type before running a test",
            .noteGroup = L"Use note",
            .warningText = L"warning",
            .helpText = L"Help",
            .ok = L"Exit tests",
        },
    .report = &cr::kReportEnglish,
};

constexpr auto kWarningPicture = calvane::resources::WarningPicture();
constexpr cp::ImageResource kImages[] = {{IDI_WARNING, kWarningPicture.data(), kWarningPicture.size()}};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
constexpr auto kModule_sorted = cp::SortedById(kStrings);
constexpr cp::ResourceModule kModule{L"PlgTmo", kModule_sorted.data(), kModule_sorted.size(), tmores::kDialogs<kTexts>,
                                     std::size(tmores::kDialogs<kTexts>), &kVersion, true, kImages, std::size(kImages)};

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
