// Resources of PlgFfl: string table, the two editors, the report window and
// version information.
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "ffl_ids.h"
#include "ffl_ids.h"
#include "ffl_dialogs.h"

namespace {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_OWN_TEXTS,
    CALVANE_SESSION_TEXTS(CALVANE_TEXT_17010_CALIBRATION, CALVANE_TEXT_17011_CALIBRATION,
                          CALVANE_TEXT_17015_CONFIG, CALVANE_TEXT_17016_HAS),
    CALVANE_RESET_TEXTS,
    {17014, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of fuel "
            L"consumption calibration aborted.\nContact Torvel"},
    {IDS_REPORT_TITLE, L"Fuel consumption configuration errors"},
    {IDS_DIALOG_TITLE, L"Fuel consumption configuration"},
    {IDS_SIZE_WRONG, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nFuel consumption configuration "
            L"not known by the ECU"},
    {IDS_RESET_VARIABLE_UNKNOWN, L"Variable of consumption reset management not known by the ECU"},
    {IDS_RESET_VALUES, L"Error in selected values of consumption reset activation"},
    {IDS_STRUCTURE_UNKNOWN, L"Unknown consumption configuration table structure"},
    {IDS_FULL_NOTE, L"To allow the ECU to perform the fuel consumption calculations, you ought to give it the flow of an "
            L"injector of the engine at the reference injection pressure used (see details in the ECU "
            L"documentation).\nIf you have two injectors rails, it is the flow of an injector of the rail 1.\n\nYou "
            L"can define which variable of the ECU will be used to activate a reset of the fuel consumption, and in "
            L"which range of values of this variable the reset will be activated.\nFor example an auxiliary CAN-Bus "
            L"variable receive for a dashboard or a manual switch.\nIf you don't want to use an external reset, "
            L"select 'RESET EXTERNAL CONTROL NOT ENABLED' in the list of the activation variables.\n\nSee details in "
            L"the ECU documentation."},
    {IDS_RESTRICTED_NOTE, L"This page displays the configuration of the fuel consumption calculation in the ECU, but you cannot "
            L"modify it because you don't have the access rights to do this.\nIf the consumption calculations have "
            L"been validated by the one who have the full access rights, you can reset to zero the consumption by "
            L"clicking on the reset to zero button."},
    {IDS_MIN_ABOVE_MAX, L"The reset activation minimum value must not be higher than the reset activation maximum value"},
    {IDS_NO_EXTERNAL_RESET, L"RESET EXTERNAL CONTROL NOT ENABLED"},
    {IDS_HELP_RESET_VARIABLE, L"To control the reset of the fuel consumption by a device external to the ECU, choose the ECU variable "
            L"that will control the reset activation.\nThen set the values limits of this variable between which the "
            L"reset will be activated.\nIf you do not want to use the external reset, select 'RESET EXTERNAL CONTROL "
            L"NOT ENABLED' in the list of activation variables."},
    {IDS_HELP_CALCULATION, L"To allow the ECU to perform the fuel consumption calculations, you ought to check the box \"Activate "
            L"the calculations\".\nOtherwise, the tuning values are not available."},
    {IDS_HELP_LIMITS, L"Once selected the variable which controls the activation of fuel consumption reset, set the minimum "
            L"and the maximum value of this variable between which the reset will be activated.\nTo activate the "
            L"reset on only one value of this variable, set the minimum and the maximum to the same value.\nApproach "
            L"the values with the slider, and precise them with the spin."},
};

constexpr fflres::DialogTexts kTexts = {
    .fullEditor =
        {
            .caption = L"Fuel consumption setting",
            .calculationGroup = L"Configuration of fuel consumption calculation",
            .calculationCheck = L"Activate fuel consuption calculation",
            .resetGroup = L"Configuration of consumption external reset",
            .variableLabel = L"Activation variable of consumption reset",
            .minGroup = L"Selection of minimum value for reset activation",
            .minLabel = L"Minimum value to activate the reset",
            .maxGroup = L"Selection of maximum value for reset activation",
            .maxLabel = L"Maximum value to activate the reset",
            .fullResetButton = L"Reset consumption to zero now",
            .configurationNote = L"Configuration note",
            .noteStatic = L"help",
            .ok = L"OK",
            .cancel = L"Cancel",
        },
    .restrictedEditor =
        {
            .caption = L"Fuel consumption setting",
            .calculationGroup = L"Configuration of the consumption calculation",
            .cliNotActivated = L"Fuel consumption calculation not activated",
            .cliActivated = L"Fuel consumption calculation activated",
            .externalResetGroup = L"Configuration of consumption external reset",
            .cliNoExternal = L"Fuel consumption reset not activated by an external device",
            .cliExternal = L"Fuel consumption reset activated by an external device",
            .restrictedResetButton = L"Reset consumption to zero now",
            .configurationNote = L"Configuration note",
            .cliNoteStatic = L"Help",
            .ok = L"OK",
            .cancel = L"Cancel",
        },
    .report = &cr::kReportEnglish,
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgFfl", kStrings, fflres::kDialogs<kTexts>,
                        std::size(fflres::kDialogs<kTexts>), &kVersion);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
