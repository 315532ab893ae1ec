// Resources of VrxEmg: string table, the report window, the table editor
// and version information.
#include "common/framework_strings.h"
#include "common/report_template.h"

namespace {

namespace cp = calvane::platform;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_SESSION_TEXTS(CALVANE_TEXT_17010_ACTION, CALVANE_TEXT_17011_ACTION,
                          CALVANE_TEXT_17015_COMMAND, CALVANE_TEXT_17016_HAS),
    CALVANE_RESET_TEXTS,
    // Texts of the engine configuration setting.
    {17014, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nEngine management homogeneity "
            L"control aborted.\nContact Torvel"},
    {17100, L"Engine management configuration"},
    {17101, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nCommand table format unknown\n"
            L"Action canceled"},
    {17103, L"The data to be tuned has not been received from the machine\n\nThe setting can not be done yet"},
    {17104, L"The flywheel description tables are being automatically updated\nWait for some seconds and try again "
            L"to run this configuration function"},
    {17900, L"Engine configuration errors"},
    // Machine reset texts of the engine configuration setting.
    {18000, L"Machine reset failed\nSorry, you have to switch off machine by hand"},
    {18001, L"The machine must be reset to activate this configuration\nDo you want that Calvane do it now ?"},
    {18002, L"The machine must be switched off and engine stopped to activate this configuration"},
    // Messages of the engine configuration check.
    {17210, L"No phase"},
    {17211, L"On marks position"},
    {17212, L"On marks state"},
    {17213, L"Regular teeth"},
    {17214, L"One missing tooth"},
    {17215, L"One supplementary tooth"},
    {17216, L"Dynamic synchronization"},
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
constexpr uint32_t kVisible = cp::WS_VISIBLE;
constexpr uint32_t kEdit = kVisible | cp::WS_TABSTOP | cp::ES_NUMBER | 0x80u;  // ES_AUTOHSCROLL
constexpr uint32_t kButton = kVisible | cp::WS_TABSTOP;

// The table editor: cylinders and specific angle, synchronisation test RPM.
constexpr cp::DialogControl kEditorControls[] = {
    {1004, L"Static", L"Number of cylinders", kVisible, 7, 9, 110, 8},
    {1001, L"Edit", L"", kEdit, 120, 7, 50, 12},
    {1005, L"Static", L"Specific angle between cylinders", kVisible, 7, 25, 110, 8},
    {1002, L"Edit", L"", kEdit, 120, 23, 50, 12},
    {1006, L"Static", L"Synchronisation test minimum RPM", kVisible, 7, 41, 110, 8},
    {1003, L"Edit", L"", kEdit, 120, 39, 50, 12},
    {1, L"Button", L"OK", kButton, 7, 60, 50, 14},
    {2, L"Button", L"Cancel", kButton, 120, 60, 50, 14},
};

constexpr cp::DialogTemplate kDialogs[] = {
    {1900, L"ENGINE CONFIGURATION", 0, kEditorControls, std::size(kEditorControls)},
    CALVANE_REPORT_TEMPLATE(1009, 1015, 1014),
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"VrxEmg", kStrings, kDialogs, std::size(kDialogs), &kVersion);
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
