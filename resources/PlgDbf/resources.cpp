// Resources of PlgDbf: string table, the report window, the map-scale
// dialog and version information.
#include "common/framework_strings.h"
#include "common/map_scale_template.h"
#include "common/report_template.h"
#include "dbf_ids.h"
#include "dbf_ids.h"
#include "dbf_dialogs.h"

namespace {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_OWN_TEXTS,
    CALVANE_SESSION_TEXTS(CALVANE_TEXT_17010_CALIBRATION, CALVANE_TEXT_17011_CALIBRATION,
                          CALVANE_TEXT_17015_CONFIG, CALVANE_TEXT_17016_HAS),
    CALVANE_RESET_TEXTS,
    {17014, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of Fuel flow "
            L"calibration aborted.\nContact Torvel"},
    {IDS_REPORT_TITLE, L"Fuel flow configuration errors"},
    {IDS_SIZE_WRONG, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nFuel flow configuration not known "
            L"by the ECU"},
    {IDS_STRUCTURE_WRONG, L"Unknown fuel flow configuration table structure"},
    {IDS_INPUT_UNKNOWN, L"Horizontal scale input variable of fuel flow PID Differential map not known by the ECU"},
    {18005, L"Horizontal scale input variable of fuel flow PID Integral map not known by the ECU"},
    {18006, L"Horizontal scale input variable of fuel flow PID mini limit map not known by the ECU"},
    {18007, L"Horizontal scale input variable of fuel flow PID maxi limit map not known by the ECU"},
    {IDS_NO_DATA, L"NO DATA"},
    // The import guard's boxes.
    {IDS_MAPS_CHANGED_HEAD, L"DANGEROUS OPERATION:\nThese maps of the fuel flow PID have been modified by the data importation:"},
    {IDS_MAPS_CHANGED_TAIL, L"VERIFY that the horizontal scale input variables of these two maps are compatible with the new values of these maps."},
    {IDS_MAP_CHANGED, L"DANGEROUS OPERATION:\nThe\n- Differential map\nof the fuel flow PID has been modified by the data importation.\nVERIFY that the horizontal scale input variable of this map is compatible with the new values of this maps."},
    {17403, L"DANGEROUS OPERATION:\nThe\n- Integral map\nof the fuel flow PID has been modified by the data importation.\nVERIFY that the horizontal scale input variable of this map is compatible with the new values of this maps."},
    {17404, L"DANGEROUS OPERATION:\nThe\n- Minimum Integral map\nof the fuel flow PID has been modified by the data importation.\nVERIFY that the horizontal scale input variable of this map is compatible with the new values of this maps."},
    {17405, L"DANGEROUS OPERATION:\nThe\n- Maximum Integral map\nof the fuel flow PID has been modified by the data importation.\nVERIFY that the horizontal scale input variable of this map is compatible with the new values of this maps."},
    {IDS_INPUTS_CHANGED_HEAD, L"DANGEROUS OPERATION:\nThe horizontal scale input variables of these maps of the fuel flow PID have been modified by the data importation:"},
    {IDS_INPUTS_CHANGED_TAIL, L"VERIFY that the values of these maps are compatible with these new input variables."},
    {IDS_INPUT_CHANGED, L"DANGEROUS OPERATION:\nThe horizontal scale input variable of the\n- Differential map\nof the fuel flow PID has been modified by the data importation.\nVERIFY that the values of this map are compatible with this new input variable."},
    {17413, L"DANGEROUS OPERATION:\nThe horizontal scale input variable of the\nIntegral map\nof the fuel flow PID has been modified by the data importation.\nVERIFY that the values of this map are compatible with this new input variable."},
    {17414, L"DANGEROUS OPERATION:\nThe horizontal scale input variable of the\nMinimum Integral map\nof the fuel flow PID has been modified by the data importation.\nVERIFY that the values of this map are compatible with this new input variable."},
    {17415, L"DANGEROUS OPERATION:\nThe horizontal scale input variable of the\nMaximum Integral map\nof the fuel flow PID has been modified by the data importation.\nVERIFY that the values of this map are compatible with this new input variable."},
    {IDS_MAPS_REFUSED_HEAD, L"DANGEROUS OPERATION:\nThe data importation has tried to modify these maps of the fuel flow PID:"},
    {IDS_MAPS_REFUSED_TAIL, L"The modification of these maps has been refused because the fuel flow management is not validated."},
    {IDS_MAP_REFUSED, L"DANGEROUS OPERATION:\nThe data importation has tried to modify the\n- Differential map\nof the fuel flow PID.\nThe modification of this map has been refused because the fuel flow management is not validated."},
    {17423, L"DANGEROUS OPERATION:\nThe data importation has tried to modify the\n- Integral map\nof the fuel flow PID.\nThe modification of this map has been refused because the fuel flow management is not validated."},
    {17424, L"DANGEROUS OPERATION:\nThe data importation has tried to modify the\n- Minimum Integral map\nof the fuel flow PID.\nThe modification of this map has been refused because the fuel flow management is not validated."},
    {17425, L"DANGEROUS OPERATION:\nThe data importation has tried to modify the\n- Maximum Integral map\nof the fuel flow PID.\nThe modification of this map has been refused because the fuel flow management is not validated."},
    {IDS_TARGET_REFUSED, L"DANGEROUS OPERATION:\nThe data importation has tried to modify the\n- Fuel pressure target on engine loaded.\nThe modification of this map has been refused because the fuel flow management is not validated."},
    {17427, L"DANGEROUS OPERATION:\nThe data importation has tried to modify the\n- Fuel pressure target on engine tick over.\nThe modification of this map has been refused because the fuel flow management is not validated."},
    {IDS_INPUTS_REFUSED_HEAD, L"DANGEROUS OPERATION:\nThe data importation has tried to modify the horizontal scale input variables of these maps of the fuel flow PID:"},
    {IDS_INPUTS_REFUSED_TAIL, L"These new input variables have been refused because the fuel flow management is not validated."},
    {IDS_INPUT_REFUSED, L"DANGEROUS OPERATION:\nThe data importation has tried to modify the horizontal scale input variable of the\n- Differential map\nof the fuel flow PID.\nThis new input variable has been refused because the fuel flow management is not validated."},
    {17433, L"DANGEROUS OPERATION:\nThe data importation has tried to modify the horizontal scale input variable of the\n- Integral map\nof the fuel flow PID.\nThis new input variable has been refused because the fuel flow management is not validated."},
    {17434, L"DANGEROUS OPERATION:\nThe data importation has tried to modify the horizontal scale input variable of the\n- Minimum Integral map\nof the fuel flow PID.\nThis new input variable has been refused because the fuel flow management is not validated."},
    {17435, L"DANGEROUS OPERATION:\nThe data importation has tried to modify the horizontal scale input variable of the\n- Maximum Integral map\nof the fuel flow PID.\nThis new input variable has been refused because the fuel flow management is not validated."},
    {IDS_TARGET_ALONE, L"DANGEROUS OPERATION:\nThe data importation has modified the map\n- Fuel pressure target on engine loaded.\nWithout modifying the map\n- Fuel pressure target on engine tick over.\nVERIFY that the two maps are compatible."},
    {17441, L"DANGEROUS OPERATION:\nThe data importation has modified the map\n- Fuel pressure target on engine tick over.\nWithout modifying the map\n- Fuel pressure target on engine loaded.\nVERIFY that the two maps are compatible."},
    {IDS_MAP_NAME, L"- Differential"},
    {17451, L"- Integral"},
    {17452, L"- Minimum Integral"},
    {17453, L"- Maximum Integral"},
};

constexpr dbfres::DialogTexts kTexts = {
    .report = &cr::kReportEnglish,
    .mapScale = &cr::kMapScaleEnglish,
    .scaleCaption = L"Dialog",
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgDbf", kStrings, dbfres::kDialogs<kTexts>,
                        std::size(dbfres::kDialogs<kTexts>), &kVersion);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
