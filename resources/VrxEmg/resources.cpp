// Resources of VrxEmg: string table and version information.
#include "common/framework_strings.h"

namespace {
constexpr calvane::platform::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_SESSION_TEXTS(CALVANE_TEXT_17010_ACTION, CALVANE_TEXT_17011_ACTION,
                          CALVANE_TEXT_17015_COMMAND, CALVANE_TEXT_17016_HAS),
    CALVANE_RESET_TEXTS,
    // Machine reset texts of the engine configuration setting.
    {18000, L"Machine reset failed\nSorry, you have to switch off machine by hand"},
    {18001, L"The machine must be reset to activate this configuration\nDo you want that Calvane do it now ?"},
    {18002, L"The machine must be switched off and engine stopped to activate this configuration"},
    // Messages of the engine configuration check.
    {18103, L"The ecu cannot manage en engine with 0 cylinder"},
    {18107, L"The ECU does not allow specific angles selected between cylinders"},
    {18108, L"Selected number of cylinders does not allow requested specific angles between cylinders"},
    {18112, L"The requested specific angle between cylinders is not allowed"},
    {18113, L"The ECU does not allow the selected teeth number for the flywheel"},
    {18114, L"Flywheel description tables are erroneous or not optimized : the engine does not run correctly or at its best"},
    {18116, L"The number of teeth of the flywheel cannot fit with the selected number of references"},
    {18117, L"The flywheel type cannot fit with the selected number of references"},
    {18120, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nEngine configuration not known by the ECU"},
    {18125, L"FlyWheel tables configuration general error"},
    {18200, L"The ECU does not allow the selected phase teeth number"},
    {18201, L"Camshaft tooth of phase measurement not correct"},
    {18202, L"Selected phase type mark is not known"},
    {18203, L"Selected phase teeth number does not match with flywheel teeth number"},
    {18204, L"Phase mark is not identified by the ECU"},
    {18205, L"Selected phase type does not match with flywheel teeth configuration"},
    {18206, L"The phase assignment is not correct"},
    {18207, L"The ECU cannot manage auxiliary phase"},
    {18208, L"The ECU does not allow the synchronization engine rounds number selected"},
    {18209, L"Selected phase type does not match with a flywheel with more than one reference"},
};
CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"VrxEmg", kStrings, nullptr, 0, &kVersion);
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
