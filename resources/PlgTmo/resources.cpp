// Resources of PlgTmo: string table, the report window and version
// information.
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "tmo_ids.h"
#include "tmo_ids.h"

namespace {

namespace cp = calvane::platform;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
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
    {19000, L"During the command test, the selected ECU command is executed every second.\nThe injection commands "
            L"are activated 1 millisecond.\n\nTO PERFORM A TEST:\n- First select the command to test\n- The button "
            L"\"Run test\" allow to begin the test\n- Once the test is launched, the button \"Stop test\" allows to "
            L"stop the running test."},
};

constexpr cp::DialogTemplate kDialogs[] = {
    CALVANE_REPORT_TEMPLATE(IDD_REPORT, IDC_REPORT_LIST, 1014),
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgTmo", kStrings, kDialogs, std::size(kDialogs), &kVersion);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
