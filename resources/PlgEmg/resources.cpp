// Resources of PlgEmg: string table, the report window, the configuration
// dialog with its two pages and version information.
#include "common/engine_help_texts.h"
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "plgemg_ids.h"
#include "plgemg_dialogs.h"

namespace {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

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
constexpr plgemgres::DialogTexts kTexts = {
    .emg =
        {
            .caption = L"ENGINE CONFIGURATION",
            .placementStatic = L"Function placement",
            .noteGroup = L"Configuration note",
            .ok = L"OK",
            .cancel = L"Cancel",
        },
    .engine =
        {
            .engineGroup = L"Engine setting",
            .cylinderLabel = L"Engine cylinder #",
            .cylinderLabelWidth = 120,
            .regularRadio = L"Regular angle between cylinders",
            .specificRadio = L"Specific angle",
            .specificRadioWidth = 70,
            .angleLabel = L"Angle between 1st and 2nd cylinder",
            .angleLabelWidth = 140,
            .flywheelGroup = L"Flywheel setting",
            .sameTeethRadio = L"All the same teeth",
            .sameTeethRadioWidth = 130,
            .extraToothRadio = L"One extra tooth",
            .extraToothRadioWidth = 130,
            .missing1Radio = L"One missing tooth",
            .missing1RadioWidth = 130,
            .missing2Radio = L"Two adjoining missing teeth",
            .missing2RadioWidth = 130,
            .teethLabel = L"Actual total teeth # on flywheel",
            .teethLabelWidth = 160,
            .syncGroup = L"Synchronisation setting",
            .rpmLabel = L"Synchronisation test minimum RPM (0 à 65535)",
            .rpmLabelWidth = 200,
        },
    .phase =
        {
            .intakeGroup = L"Intake camshaft phase setting",
            .intakeTypeLabel = L"Intake phase type",
            .intakeTypeLabelWidth = 120,
            .intakeMarksLabel = L"Actual phase marks # on intake camshaft",
            .intakeMarksLabelWidth = 200,
            .exhaustGroup = L"Exhaust camshaft phase setting",
            .exhaustTypeLabel = L"Exhaust phase type",
            .exhaustTypeLabelWidth = 120,
            .exhaustMarksLabel = L"Actual phase marks # on exhaust camshaft",
            .exhaustMarksLabelWidth = 200,
            .leadingGroup = L"Leading phase selection",
            .leadIntakeRadio = L"Leading phase is on intake camshaft",
            .leadIntakeRadioWidth = 200,
            .leadExhaustRadio = L"Leading phase is on exhaust camshaft",
            .leadExhaustRadioWidth = 200,
        },
    .report = &cr::kReportEnglish,
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgEmg", kStrings, plgemgres::kDialogs<kTexts>,
                        std::size(plgemgres::kDialogs<kTexts>), &kVersion);
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
