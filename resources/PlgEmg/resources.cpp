// Resources of PlgEmg: string table, the report window and version information.
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "plgemg_ids.h"

namespace {
constexpr calvane::platform::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_SESSION_TEXTS(CALVANE_TEXT_17010_ACTION, CALVANE_TEXT_17011_ACTION,
                          CALVANE_TEXT_17015_COMMAND, CALVANE_TEXT_17016_HAS),
    // Texts of the engine configuration setting.
    {IDS_MAJOR_ERROR, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nEngine management homogeneity "
            L"control aborted.\nContact Torvel"},
    {IDS_DIALOG_TITLE, L"Engine management configuration"},
    {IDS_COMMAND_FORMAT, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nCommand table format unknown\n"
            L"Action canceled"},
    {IDS_NOT_RECEIVED, L"The data to be tuned has not been received from the machine\n\nThe setting can not be done yet"},
    {IDS_TABLES_UPDATING, L"The flywheel description tables are being automatically updated\nWait for some seconds and try again "
            L"to run this configuration function"},
    {IDS_REPORT_TITLE, L"Engine configuration errors"},
    // Machine reset texts of the engine configuration setting.
    {18000, L"Machine reset failed\nSorry, you have to switch off machine by hand"},
    {18001, L"The machine must be reset to activate this configuration\nDo you want that Calvane do it now ?"},
    {18002, L"The machine must be switched off and engine stopped to activate this configuration"},
    // Messages of the engine configuration check.
    {IDS_SEQUENTIAL_NEEDS_PHASE, L"Sequential injection cannot be executed without engine phased configuration"},
    {IDS_CYLINDERS_NOT_ALLOWED, L"The ecu cannot manage en engine with 0 cylinder"},
    {IDS_SPECIFIC_ANGLE_NOT_ALLOWED, L"The ECU does not allow specific angles selected between cylinders"},
    {IDS_ANGLE_NEEDS_EVEN_CYLINDERS, L"Selected cylinder # does not allow requested specific angles between cylinders"},
    {IDS_ANGLE_OUT_OF_RANGE, L"The requested specific angle between cylinders is impossible"},
    {IDS_TEETH_NOT_ALLOWED, L"The ECU does not allow the selected teeth # for the flywheel"},
    {IDS_FLYWHEEL_TABLES_DIFFER, L"Flywheel description tables are erroneous or not optimized : the engine does not run correctly or at its best"},
    {IDS_CONFIGURATION_UNKNOWN, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nEngine configuration not known by the ECU"},
    {IDS_FLYWHEEL_TABLES_SIZE, L"FlyWheel tables configuration general error"},
    {IDS_INTAKE_MARKS, L"The ECU does not allow the intake phase marks # selected"},
    {IDS_INTAKE_TYPE_UNKNOWN, L"Selected intake phase type mark is not known"},
    {IDS_PHASE_REGULAR_FLYWHEEL, L"Selected intake phase type does not match with flywheel teeth configuration"},
    {IDS_PHASES_INCOMPATIBLE, L"Intake and exhaust phases are not compatible"},
    {IDS_BOTH_PRINCIPAL, L"Intake and exhaust phases are alltogether declared as principal"},
    {IDS_BOTH_AUXILIARY, L"Intake and exhaust phases are alltogether declared as auxiliary"},
    {IDS_EXHAUST_MARKS, L"The ECU does not allow the exhaust phase marks # selected"},
    {IDS_EXHAUST_TYPE_UNKNOWN, L"Selected exhaust phase type mark is not known"},
};
constexpr calvane::platform::DialogTemplate kDialogs[] = {
    CALVANE_REPORT_TEMPLATE(IDD_REPORT, IDC_REPORT_LIST, IDC_REPORT_GROUP),
};
CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgEmg", kStrings, kDialogs, std::size(kDialogs), &kVersion);
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
