// Resources of VrxEmg: string table, the report window, the configuration dialog
// and version information.
#include "common/engine_help_texts.h"
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "vrxemg_ids.h"
#include "vrxemg_ids.h"
#include "emg_dialogs.h"

namespace {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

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
constexpr emgres::DialogTexts kTexts = {
    .emg =
        {
            .caption = L"ENGINE CONFIGURATION",
            .placementStatic = L"Function placement",
            .engineGroup = L"Engine setting",
            .cylinderLabel = L"Engine cylinder #",
            .regularRadio = L"Regular angle between cylinders",
            .specificRadio = L"Specific angle",
            .angleLabel = L"Angle between 1st and 2nd injected cylinder",
            .flywheelGroup = L"Flywheel setting",
            .sameTeethRadio = L"All the same teeth",
            .extraToothRadio = L"One extra tooth",
            .missing1Radio = L"One missing tooth",
            .missing2Radio = L"Two adjoining missing teeth",
            .missing3Radio = L"Three adjoining missing teeth",
            .missing4Radio = L"Four adjoining missing teeth",
            .occurrenceLabel = L"Number of occurences of the mark on the flywheel",
            .teethLabel = L"Actual total number of teeth on the flywheel",
            .syncGroup = L"Synchronization setting",
            .rpmLabel = L"Synchronization test minimum RPM (0 à 65535)",
            .phaseGroup = L"Phase on which engine is synchronized",
            .typeLabel = L"Phase type",
            .phaseTeethLabel = L"Actual number of teeth on the camshaft",
            .startLabel = L"Crankshaft tooth of phase measurement start",
            .noteGroup = L"Configuration note",
            .helpStatic = L"Help",
            .ok = L"OK",
            .cancel = L"Cancel",
        },
    .report = &cr::kReportEnglish,
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"VrxEmg", kStrings, emgres::kDialogs<kTexts>,
                        std::size(emgres::kDialogs<kTexts>), &kVersion);
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
