// Resources of PlgEmg: string table, the report window, the configuration
// dialog with its two pages and version information.
#include "common/engine_help_texts.h"
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "plgemg_ids.h"

namespace {

namespace cp = calvane::platform;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_OWN_TEXTS,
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
    // Texts of the engine configuration dialog.
    {IDS_PAGES_FAILED, L"Impossible to create edition dialogs.\nFunction canceled."},
    {IDS_ENGINE_TAB, L"Engine"},
    {IDS_ENGINE_HELP, CALVANE_ENGINE_ENGINE_HELP_EN},
    {IDS_PHASE_NONE, L"No phase"},
    {IDS_PHASE_MARKS_POSITION, L"On marks position"},
    {IDS_PHASE_MARKS_STATE, L"On marks state"},
    {IDS_PHASE_REGULAR_TEETH, L"Regular teeth"},
    {IDS_PHASE_MISSING_TOOTH, L"One missing tooth"},
    {IDS_PHASE_SUPPLEMENTARY_TOOTH, L"One supplementary tooth"},
    {IDS_PHASE_TAB, L"Phases"},
    {IDS_PHASE_HELP, CALVANE_ENGINE_PHASE_HELP_EN},
    {IDS_RPM_RANGE, L"The RPM synchronisation test value must be between 0 and 65535"},
    {IDS_ANGLE_RANGE, L"The specific angle between cylinders must be less than 720°"},
    {IDS_INTAKE_PHASE_HELP, CALVANE_ENGINE_PHASE_CONTROLS_HELP_EN},
    {IDS_EXHAUST_PHASE_HELP, L"The exhaust phase signal is read on the exhaust camshaft, as the intake phase signal is read on the intake camshaft.\nTYPE OF PHASE:\nPlease select the type of phase in accordance with the marks of the exhaust camshaft, or No phase if no sensor reads this camshaft.\nACTUAL PHASE MARKS:\nSelect the number of marks carried by the exhaust camshaft.\nWhen both camshafts carry marks, one phase leads the engine synchronisation and the other one is auxiliary: see the leading phase selection."},
    {IDS_FLYWHEEL_HELP, CALVANE_ENGINE_FLYWHEEL_HELP_EN},
    {IDS_CYLINDERS_HELP, CALVANE_ENGINE_ANGLE_HELP_EN},
    {IDS_SYNC_HELP, CALVANE_ENGINE_SYNC_HELP_EN},
    {IDS_LEADING_PHASE_HELP, L"LEADING PHASE SELECTION:\nWhen both camshafts carry marks, the ECU synchronises the engine cycle on one of them, the leading phase; the other one is auxiliary.\nSelect the camshaft whose phase leads.\nWith a flywheel whose teeth are all the same, the leading phase must be of the type On marks position."},
};
constexpr uint32_t kVisible = cp::WS_VISIBLE;
constexpr uint32_t kTab = kVisible | cp::WS_TABSTOP;
constexpr uint32_t kGroup = kVisible | cp::BS_GROUPBOX;
constexpr uint32_t kList = kTab | cp::CBS_DROPDOWNLIST;
constexpr uint32_t kEdit = kTab | 0x80u;  // ES_AUTOHSCROLL: the pages read the whole text themselves
constexpr uint32_t kRadio = kTab | cp::BS_AUTORADIOBUTTON;
constexpr uint32_t kGroupStart = 0x00020000u;  // WS_GROUP
constexpr uint32_t kFirstRadio = kRadio | kGroupStart;
constexpr uint32_t kPage = 0x40000000u | 0x0400u;  // WS_CHILD | DS_CONTROL: hidden until the tab shows it

// The dialog: the tab control over the place of the pages, and the note of
// the page shown.
constexpr cp::DialogControl kEmgControls[] = {
    {IDC_TAB, L"SysTabControl32", L"", kTab, 7, 5, 321, 338},
    {IDC_PLACEMENT_STATIC, L"Static", L"Function placement", 0, 14, 19, 305, 160},
    {IDC_NOTE_GROUP, L"Button", L"Configuration note", kGroup, 14, 181, 305, 156},
    {IDC_HELP_STATIC, L"Static", L"", kVisible, 21, 192, 289, 139},
    {1, L"Button", L"OK", kTab | 0x1u, 21, 349, 50, 14},
    {2, L"Button", L"Cancel", kTab, 87, 349, 50, 14},
};

// The engine page.
constexpr cp::DialogControl kEngineControls[] = {
    {IDC_ENGINE_GROUP, L"Button", L"Engine setting", kGroup, 5, 3, 295, 52},
    {IDC_CYLINDER_LABEL, L"Static", L"Engine cylinder #", kVisible, 12, 16, 120, 8},
    {IDC_CYLINDER_COMBO, L"ComboBox", L"", kList | kGroupStart, 240, 14, 50, 80},
    {IDC_REGULAR_RADIO, L"Button", L"Regular angle between cylinders", kFirstRadio, 12, 28, 140, 10},
    {IDC_SPECIFIC_RADIO, L"Button", L"Specific angle", kRadio, 12, 40, 70, 10},
    {IDC_ANGLE_LABEL, L"Static", L"Angle between 1st and 2nd cylinder", kVisible | kGroupStart, 90, 41, 140, 8},
    {IDC_ANGLE_EDIT, L"Edit", L"", kEdit, 240, 39, 50, 12},
    {IDC_FLYWHEEL_GROUP, L"Button", L"Flywheel setting", kGroup | kGroupStart, 5, 58, 295, 58},
    {IDC_SAME_TEETH_RADIO, L"Button", L"All the same teeth", kFirstRadio, 12, 70, 130, 10},
    {IDC_EXTRA_TOOTH_RADIO, L"Button", L"One extra tooth", kRadio, 12, 82, 130, 10},
    {IDC_MISSING_1_RADIO, L"Button", L"One missing tooth", kRadio, 150, 70, 130, 10},
    {IDC_MISSING_2_RADIO, L"Button", L"Two adjoining missing teeth", kRadio, 150, 82, 130, 10},
    {IDC_TEETH_COMBO, L"ComboBox", L"", kList | kGroupStart, 240, 97, 50, 120},
    {IDC_TEETH_LABEL, L"Static", L"Actual total teeth # on flywheel", kVisible, 12, 99, 160, 8},
    {IDC_SYNC_GROUP, L"Button", L"Synchronisation setting", kGroup, 5, 120, 295, 36},
    {IDC_RPM_EDIT, L"Edit", L"", kEdit, 240, 134, 50, 12},
    {IDC_RPM_LABEL, L"Static", L"Synchronisation test minimum RPM (0 à 65535)", kVisible, 12, 136, 200, 8},
};

// The phase page.
constexpr cp::DialogControl kPhaseControls[] = {
    {IDC_INTAKE_GROUP, L"Button", L"Intake camshaft phase setting", kGroup, 5, 3, 295, 44},
    {IDC_INTAKE_TYPE_COMBO, L"ComboBox", L"", kList, 150, 14, 140, 80},
    {IDC_INTAKE_TYPE_LABEL, L"Static", L"Intake phase type", kVisible, 12, 16, 120, 8},
    {IDC_INTAKE_MARKS_COMBO, L"ComboBox", L"", kList, 240, 29, 50, 120},
    {IDC_INTAKE_MARKS_LABEL, L"Static", L"Actual phase marks # on intake camshaft", kVisible, 12, 31, 200, 8},
    {IDC_EXHAUST_GROUP, L"Button", L"Exhaust camshaft phase setting", kGroup, 5, 51, 295, 44},
    {IDC_EXHAUST_TYPE_COMBO, L"ComboBox", L"", kList, 150, 62, 140, 80},
    {IDC_EXHAUST_TYPE_LABEL, L"Static", L"Exhaust phase type", kVisible, 12, 64, 120, 8},
    {IDC_EXHAUST_MARKS_COMBO, L"ComboBox", L"", kList, 240, 77, 50, 120},
    {IDC_EXHAUST_MARKS_LABEL, L"Static", L"Actual phase marks # on exhaust camshaft", kVisible, 12, 79, 200, 8},
    {IDC_LEADING_GROUP, L"Button", L"Leading phase selection", kGroup, 5, 99, 295, 44},
    {IDC_LEAD_INTAKE_RADIO, L"Button", L"Leading phase is on intake camshaft", kFirstRadio, 12, 112, 200, 10},
    {IDC_LEAD_EXHAUST_RADIO, L"Button", L"Leading phase is on exhaust camshaft", kRadio, 12, 126, 200, 10},
};

constexpr cp::DialogTemplate kDialogs[] = {
    {IDD_ENGINE_CONFIG, L"ENGINE CONFIGURATION", 0, kEmgControls, std::size(kEmgControls)},
    {IDD_ENGINE_PAGE, L"", kPage, kEngineControls, std::size(kEngineControls)},
    CALVANE_REPORT_TEMPLATE(IDD_REPORT, IDC_REPORT_LIST, IDC_REPORT_GROUP),
    {IDD_PHASE_PAGE, L"", kPage, kPhaseControls, std::size(kPhaseControls)},
};
CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgEmg", kStrings, kDialogs, std::size(kDialogs), &kVersion);
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
