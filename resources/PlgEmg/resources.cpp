// Resources of PlgEmg: string table and version information.
#include "common/framework_strings.h"

namespace {
constexpr calvane::platform::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_SESSION_TEXTS(CALVANE_TEXT_17010_ACTION, CALVANE_TEXT_17011_ACTION,
                          CALVANE_TEXT_17015_COMMAND, CALVANE_TEXT_17016_HAS),
    // Machine reset texts of the engine configuration setting.
    {18000, L"Machine reset failed\nSorry, you have to switch off machine by hand"},
    {18001, L"The machine must be reset to activate this configuration\nDo you want that Calvane do it now ?"},
    {18002, L"The machine must be switched off and engine stopped to activate this configuration"},
    // Messages of the engine configuration check.
    {18100, L"Sequential injection cannot be executed without engine phased configuration"},
    {18103, L"The ecu cannot manage en engine with 0 cylinder"},
    {18107, L"The ECU does not allow specific angles selected between cylinders"},
    {18108, L"Selected cylinder # does not allow requested specific angles between cylinders"},
    {18112, L"The requested specific angle between cylinders is impossible"},
    {18113, L"The ECU does not allow the selected teeth # for the flywheel"},
    {18114, L"Flywheel description tables are erroneous or not optimized : the engine does not run correctly or at its best"},
    {18120, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nEngine configuration not known by the ECU"},
    {18125, L"FlyWheel tables configuration general error"},
    {18200, L"The ECU does not allow the intake phase marks # selected"},
    {18201, L"Selected intake phase type mark is not known"},
    {18203, L"Selected intake phase type does not match with flywheel teeth configuration"},
    {18204, L"Intake and exhaust phases are not compatible"},
    {18205, L"Intake and exhaust phases are alltogether declared as principal"},
    {18206, L"Intake and exhaust phases are alltogether declared as auxiliary"},
    {18207, L"The ECU does not allow the exhaust phase marks # selected"},
    {18208, L"Selected exhaust phase type mark is not known"},
};
CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgEmg", kStrings, nullptr, 0, &kVersion);
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
