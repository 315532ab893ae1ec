// Resources of PlgEmg: string table, the report window, the configuration
// dialog with its two pages and version information.
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "plgemg_ids.h"

namespace {

namespace cp = calvane::platform;

constexpr cp::StringResource kStrings[] = {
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
    // Texts of the engine configuration dialog.
    {IDS_PAGES_FAILED, L"Impossible to create edition dialogs.\nFunction canceled."},
    {IDS_ENGINE_TAB, L"Engine"},
    {IDS_ENGINE_HELP, L"ENGINE SETTING :\nFirst select the engine number of cylinders, then indicate if the angle between cylinders is regular or special, and if so, the angle value between 1st and 2nd injected cylinder.\nFLYWHEEL SETTING :\nFirst, select the target reference (regular, missing or added teeth).\nThen the number of occurrences of this reference in the round and the total number of teeth.\nExample : 60-2 flywheel\nSelect 2 missing teeth, 1 occurrence and total teeth number = 58.\nExample : 60-2-2 flywheel\nSelect 2 missing teeth, 2 occurences and total teeth number = 56.\nPHASE SETTING :\nSelect the type of phase according to your engine phase configuration.\nSYNCHRONIZATION SETTING:\nSelect the RPM below witch the synchronization lost test will not be done."},
    {IDS_PHASE_NONE, L"No phase"},
    {IDS_PHASE_MARKS_POSITION, L"On marks position"},
    {IDS_PHASE_MARKS_STATE, L"On marks state"},
    {IDS_PHASE_REGULAR_TEETH, L"Regular teeth"},
    {IDS_PHASE_MISSING_TOOTH, L"One missing tooth"},
    {IDS_PHASE_SUPPLEMENTARY_TOOTH, L"One supplementary tooth"},
    {IDS_PHASE_TAB, L"Phases"},
    {IDS_PHASE_HELP, L"PHASE:\nIs the signal that allows the ECU to phase its sequential injection on the compression top dead center of the cylinders.\nIt is also used by the ECU to manage the dynamic positioning of the camshaft\n.It is given by teeth read on the camshaft.\nIn all cases, the camshaft tooth used as phase mark must never change of crankshaft round even if its camshaft drifts by a dynamic positioning."},
    {IDS_RPM_RANGE, L"The RPM synchronisation test value must be between 0 and 65535"},
    {IDS_ANGLE_RANGE, L"The specific angle between cylinders must be less than 720°"},
    {IDS_INTAKE_PHASE_HELP, L"The phase signal allows the ECU to phase the sequential injection or static ignition on the cylinders compression top dead center.\nTYPE OF PHASE:\nPlease select the type of phase in accordance with your engine equipment, or DYNAMIC PHASE if no phase sensor exists.\nSelect the composition of the camshaft flywheel and also the number of teeth that compose it.\nCRANKSHAFT TOOTH OF PHASE MEASUREMENT START:\nThis is the tooth on the crankshaft flywheel from which the camshaft tooth to be used as phase mark is expected. You can so choose the camshaft tooth used as phase mark by choosing the crankshaft tooth from which this phase mark is expected. This is particularly important when the camshaft can be shifted by dynamic positioning.\n\nConsult the documentation for a detailed explanation and graphics of using this calibration."},
    {IDS_EXHAUST_PHASE_HELP, L"The exhaust phase signal is read on the exhaust camshaft, as the intake phase signal is read on the intake camshaft.\nTYPE OF PHASE:\nPlease select the type of phase in accordance with the marks of the exhaust camshaft, or No phase if no sensor reads this camshaft.\nACTUAL PHASE MARKS:\nSelect the number of marks carried by the exhaust camshaft.\nWhen both camshafts carry marks, one phase leads the engine synchronisation and the other one is auxiliary: see the leading phase selection."},
    {IDS_FLYWHEEL_HELP, L"The flywheel mark allows the ECU to recognize the engine round beginning.\nWith an inductive sensor, the ECU looks at teeth falling edges.\nWith an Hall effect sensor, the ECU looks at teeth rising edges.\nSo, following the sensor type, the mark will be the rising edge (Hall) or the falling edge (inductive) of the teeth.\nREGULAR TEETH:\nThe flywheel mark is the first tooth following the camshaft mark.\nThere must absolutely be a valid camshaft mark, exempt from parasites.\nThis kind of mark is the less reliable and should be used only at last resort.\nMISSING TEETH:\nOn the regular teeth of the flywheel, one, two, three or four consecutive teeth are removed.\nThe mark is the first tooth that follows the long tooth.\nONE EXTRA TOOTH:\nThe large teeth and the short teeth have the same 'hump'. It is the hole of the large teeth that is three times longer than the short teeth one.\nThis is the same thing than making all short teeth on the flywheel, then to remove one tooth every two teeth, except at the end, you let three consecutive short teeth.\nOn this flywheel, the mark is the SECOND large tooth that follows the short teeth.\n\nThis reference mark can be repeted several times on the flywheel: select the number of occurrences of the reference in the flywheel. Warning, multiple occurrences cannot fit with all the phase types."},
    {IDS_CYLINDERS_HELP, L"REGULAR ANGLE:\nThe angle between the cylinders is regularly shared on the engine cycle.\nFor a 4 cylinders engine, it is 180°, for a 5 cylinders one, it is 144°, ...\nSPECIFIC ANGLES:\nThis configuration can only be used with even number of cylinders.\nThe specific angle is the one that splits up the odd cylinders with the even cylinders: cylinders 1 and 2, 3 and 4, 5 and 6,...\nThe angle betweent the odd cylinders (1 and 3, 3 and 5, ...) is at for itself regular.\nIt is the engine cycle divided by the half number of cylinders (360° for a 4 cylinders engine, 240° for a 6 cyclinders one, ...)\nExemple:\nA 6 cylinders engine withe a 72° specific angle gets:\n72° between cylinders 1 and 2\n168° (240-72) between cylinders 2 et 3\n72° between cylinders 3 and 4\n168° (240-72) between cylinders 4 et 5..."},
    {IDS_SYNC_HELP, L"A test of lost of synchronization is done by the ECU at the end of every engine round, allowing to control that the flywheel is correctly read.\nIf a tooth as been missed or if too much teeth have been seen (big glitches), or if the RPM is too much disturbed, ignition and injection are stopped and the flywheel mark search is beginning again.\nGive the RPM below which the flywheel synchronization lost test will not be done.\nThis RPM is normally 0, and the synchronization test is done as soon as the engine is running.\nFor some engines with a very light flywheel or with few cylinders, it is better to not run this test at a higher RPM because the engine does not run regularly enough at low RPM, preventing the ECU to start the engine."},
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
