// Resources of VrxEmg: string table, the report window, the configuration dialog
// and version information.
#include "common/engine_help_texts.h"
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "emg_ids.h"
#include "emg_ids.h"

namespace {

namespace cp = calvane::platform;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_OWN_TEXTS,
    CALVANE_SESSION_TEXTS(CALVANE_TEXT_17010_ACTION, CALVANE_TEXT_17011_ACTION,
                          CALVANE_TEXT_17015_COMMAND, CALVANE_TEXT_17016_HAS),
    CALVANE_RESET_TEXTS,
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
    {IDS_RESET_FAILED, L"Machine reset failed\nSorry, you have to switch off machine by hand"},
    {IDS_RESET_QUESTION, L"The machine must be reset to activate this configuration\nDo you want that Calvane do it now ?"},
    {IDS_ENGINE_RUNNING, L"The machine must be switched off and engine stopped to activate this configuration"},
    // Messages of the engine configuration check.
    {IDS_PHASE_NONE, L"No phase"},
    {IDS_PHASE_MARKS_POSITION, L"On marks position"},
    {IDS_PHASE_MARKS_STATE, L"On marks state"},
    {IDS_PHASE_REGULAR_TEETH, L"Regular teeth"},
    {IDS_PHASE_MISSING_TOOTH, L"One missing tooth"},
    {IDS_PHASE_SUPPLEMENTARY_TOOTH, L"One supplementary tooth"},
    {IDS_PHASE_DYNAMIC, L"Dynamic synchronization"},
    {IDS_CYLINDERS_NOT_ALLOWED, L"The ecu cannot manage en engine with 0 cylinder"},
    {IDS_SPECIFIC_ANGLE_NOT_ALLOWED, L"The ECU does not allow specific angles selected between cylinders"},
    {IDS_ANGLE_NEEDS_EVEN_CYLINDERS, L"Selected number of cylinders does not allow requested specific angles between cylinders"},
    {IDS_ANGLE_OUT_OF_RANGE, L"The requested specific angle between cylinders is not allowed"},
    {IDS_TEETH_NOT_ALLOWED, L"The ECU does not allow the selected teeth number for the flywheel"},
    {IDS_FLYWHEEL_TABLES_DIFFER, L"Flywheel description tables are erroneous or not optimized : the engine does not run correctly or at its best"},
    {IDS_TEETH_NOT_DIVISIBLE, L"The number of teeth of the flywheel cannot fit with the selected number of references"},
    {IDS_KIND_REFERENCES, L"The flywheel type cannot fit with the selected number of references"},
    {IDS_CONFIGURATION_UNKNOWN, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nEngine configuration not known by the ECU"},
    {IDS_FLYWHEEL_TABLES_SIZE, L"FlyWheel tables configuration general error"},
    {IDS_PHASE_TEETH, L"The ECU does not allow the selected phase teeth number"},
    {IDS_PHASE_START_TOOTH, L"Camshaft tooth of phase measurement not correct"},
    {IDS_PHASE_TYPE_UNKNOWN, L"Selected phase type mark is not known"},
    {IDS_PHASE_FLYWHEEL_TOO_SMALL, L"Selected phase teeth number does not match with flywheel teeth number"},
    {IDS_PHASE_MARK, L"Phase mark is not identified by the ECU"},
    {IDS_PHASE_REGULAR_FLYWHEEL, L"Selected phase type does not match with flywheel teeth configuration"},
    {IDS_PHASE_ASSIGNMENT, L"The phase assignment is not correct"},
    {IDS_AUXILIARY_PHASE, L"The ECU cannot manage auxiliary phase"},
    {IDS_SYNC_ROUNDS, L"The ECU does not allow the synchronization engine rounds number selected"},
    {IDS_PHASE_REFERENCES, L"Selected phase type does not match with a flywheel with more than one reference"},
    // Texts of the engine configuration dialog.
    {IDS_ENGINE_TAB, L"Engine"},
    {IDS_ENGINE_HELP, CALVANE_ENGINE_ENGINE_HELP_EN},
    {IDS_PHASE_TAB, L"Phases"},
    {IDS_PHASE_HELP, CALVANE_ENGINE_PHASE_HELP_EN},
    {IDS_RPM_RANGE, L"The RPM synchronization test value must be between 0 and 65535"},
    {IDS_MINIMUM_ANGLE, L"The minimum specific angle between cylinders is 30°"},
    {IDS_ANGLE_RANGE, L"The specific angle between cylinders must be at least 30° and less than 720°"},
    {IDS_PHASE_MARKS, L"Actual phase marks number on intake camshaft"},
    {IDS_SYNC_ROUNDS_18301, L"Maximum engine rounds number for dynamic synchronization"},
    {IDS_START_TOOTH, L"TCDM"},
    {IDS_PHASE_CONTROLS_HELP, CALVANE_ENGINE_PHASE_CONTROLS_HELP_EN},
    {IDS_FLYWHEEL_CONTROLS_HELP, CALVANE_ENGINE_FLYWHEEL_HELP_EN},
    {IDS_ANGLE_CONTROLS_HELP, CALVANE_ENGINE_ANGLE_HELP_EN},
    {IDS_SYNC_CONTROLS_HELP, CALVANE_ENGINE_SYNC_HELP_EN},
};
constexpr uint32_t kVisible = cp::WS_VISIBLE;
constexpr uint32_t kEdit = kVisible | cp::WS_TABSTOP | cp::ES_NUMBER | 0x80u;  // ES_AUTOHSCROLL
constexpr uint32_t kButton = kVisible | cp::WS_TABSTOP;

constexpr uint32_t kGroup = kVisible | cp::BS_GROUPBOX;
constexpr uint32_t kRadio = kVisible | cp::WS_TABSTOP | 0x4u;  // BS_RADIOBUTTON: the dialog sets the checks
constexpr uint32_t kList = kVisible | cp::WS_TABSTOP | cp::CBS_DROPDOWNLIST;
constexpr uint32_t kText = kEdit & ~cp::ES_NUMBER;

// The engine configuration dialog: the tab control, the help note and the
// controls of both pages on the same place (the tab shows one page).
constexpr cp::DialogControl kEmgControls[] = {
    {IDC_TAB, L"SysTabControl32", L"", kVisible | cp::WS_TABSTOP, 7, 7, 330, 230},
    {IDC_PLACEMENT_STATIC, L"Static", L"Function placement", 0, 12, 24, 320, 208},
    // Engine page.
    {IDC_ENGINE_GROUP, L"Button", L"Engine setting", kGroup, 12, 24, 320, 62},
    {IDC_CYLINDER_LABEL, L"Static", L"Engine cylinder #", kVisible, 18, 38, 120, 8},
    {IDC_CYLINDER_COMBO, L"ComboBox", L"", kList, 150, 36, 40, 80},
    {IDC_REGULAR_RADIO, L"Button", L"Regular angle between cylinders", kRadio, 18, 52, 140, 10},
    {IDC_SPECIFIC_RADIO, L"Button", L"Specific angle", kRadio, 18, 64, 80, 10},
    {IDC_ANGLE_LABEL, L"Static", L"Angle between 1st and 2nd injected cylinder", kVisible, 100, 66, 160, 8},
    {IDC_ANGLE_EDIT, L"Edit", L"", kText, 270, 64, 50, 12},
    {IDC_FLYWHEEL_GROUP, L"Button", L"Flywheel setting", kGroup, 12, 90, 320, 100},
    {IDC_SAME_TEETH_RADIO, L"Button", L"All the same teeth", kRadio, 18, 102, 140, 10},
    {IDC_EXTRA_TOOTH_RADIO, L"Button", L"One extra tooth", kRadio, 18, 114, 140, 10},
    {IDC_MISSING_1_RADIO, L"Button", L"One missing tooth", kRadio, 18, 126, 140, 10},
    {IDC_MISSING_2_RADIO, L"Button", L"Two adjoining missing teeth", kRadio, 170, 102, 140, 10},
    {IDC_MISSING_3_RADIO, L"Button", L"Three adjoining missing teeth", kRadio, 170, 114, 140, 10},
    {IDC_MISSING_4_RADIO, L"Button", L"Four adjoining missing teeth", kRadio, 170, 126, 140, 10},
    {IDC_OCCURRENCE_LABEL, L"Static", L"Number of occurences of the mark on the flywheel", kVisible, 18, 146, 200, 8},
    {IDC_OCCURRENCE_COMBO, L"ComboBox", L"", kList, 270, 144, 40, 80},
    {IDC_TEETH_LABEL, L"Static", L"Actual total number of teeth on the flywheel", kVisible, 18, 166, 200, 8},
    {IDC_TEETH_COMBO, L"ComboBox", L"", kList, 270, 164, 40, 120},
    {IDC_SYNC_GROUP, L"Button", L"Synchronization setting", kGroup, 12, 194, 320, 36},
    {IDC_RPM_LABEL, L"Static", L"Synchronization test minimum RPM (0 à 65535)", kVisible, 18, 210, 200, 8},
    {IDC_RPM_EDIT, L"Edit", L"", kText, 270, 208, 50, 12},
    // Phase page.
    {IDC_PHASE_GROUP, L"Button", L"Phase on which engine is synchronized", 0 | cp::BS_GROUPBOX, 12, 24, 320, 90},
    {IDC_TYPE_LABEL, L"Static", L"Phase type", 0, 18, 40, 120, 8},
    {IDC_TYPE_COMBO, L"ComboBox", L"", cp::WS_TABSTOP | cp::CBS_DROPDOWNLIST, 150, 38, 160, 80},
    {IDC_PHASE_TEETH_LABEL, L"Static", L"Actual number of teeth on the camshaft", 0, 18, 60, 200, 8},
    {IDC_PHASE_TEETH_COMBO, L"ComboBox", L"", cp::WS_TABSTOP | cp::CBS_DROPDOWNLIST, 250, 58, 60, 120},
    {IDC_START_LABEL, L"Static", L"Crankshaft tooth of phase measurement start", 0, 18, 80, 200, 8},
    {IDC_START_COMBO, L"ComboBox", L"", cp::WS_TABSTOP | cp::CBS_DROPDOWNLIST, 250, 78, 60, 120},
    // The note of the page shown.
    {IDC_NOTE_GROUP, L"Button", L"Configuration note", kGroup, 344, 7, 160, 230},
    {IDC_HELP_STATIC, L"Static", L"Help", kVisible, 350, 20, 148, 212},
    {1, L"Button", L"OK", kButton, 344, 242, 50, 14},
    {2, L"Button", L"Cancel", kButton, 454, 242, 50, 14},
};

constexpr cp::DialogTemplate kDialogs[] = {
    {IDD_ENGINE_CONFIG, L"ENGINE CONFIGURATION", 0, kEmgControls, std::size(kEmgControls)},
    CALVANE_REPORT_TEMPLATE(IDD_REPORT, IDC_REPORT_LIST, IDC_REPORT_GROUP),
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"VrxEmg", kStrings, kDialogs, std::size(kDialogs), &kVersion);
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
