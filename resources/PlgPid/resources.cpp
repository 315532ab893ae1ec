// Resources of PlgPid: string table, the report window, the PID editor, the
// map-scale editor and version information.
#include <iterator>

#include "common/framework_strings.h"
#include "common/map_scale_template.h"
#include "common/report_template.h"
#include "pid_ids.h"
#include "pid_ids.h"
#include "pid_dialogs.h"

namespace {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

constexpr calvane::platform::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_OWN_TEXTS,
    CALVANE_SESSION_TEXTS(CALVANE_TEXT_17010_ACTION, CALVANE_TEXT_17011_ACTION,
                          CALVANE_TEXT_17015_COMMAND, CALVANE_TEXT_17016_HAS),
    CALVANE_RESET_TEXTS,
    {IDS_MAJOR_ERROR, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of "
            L"auxiliairy PID configurations aborted.\nContact Torvel"},
    {IDS_NOT_RECEIVED, L"The data to be tuned has not been received from the machine\n\nThe setting can not be done yet"},
    {IDS_REPORT_TITLE, L"Auxiliary PID configuration errors"},
    {IDS_PID_TITLE, L"Auxiliary PID configuration"},
    {IDS_TARGET_MAP_TITLE, L"Auxiliary PID target map configuration"},
    {IDS_PROPORTIONAL_MAP_TITLE, L"Auxiliary PID proportionnal map configuration"},
    {IDS_DIFFERENTIAL_MAP_TITLE, L"Auxiliary PID differencial map configuration"},
    {IDS_INCREMENT_MAP_TITLE, L"Auxiliary PID integral increment map configuration"},
    {IDS_RESET_MAP_TITLE, L"Auxiliary PID integral reset map configuration"},
    {IDS_PID_NOTE, L"Select in the list of the allowed variable the one on which the PID will work.\nSo, when the PID "
            L"configuration maps are correctly tuned, its value will follow the target value given in the PID target "
            L"map.\nThe operation maps of the PID appear separately when the PID is activated by the selection of its "
            L"looping variable."},
    {IDS_NO_DATA, L"NO DATA"},
    {IDS_CONFIG_UNKNOWN, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nAuxiliary PID configuration not "
            L"known by the ECU"},
    {IDS_CONFIG_STRUCTURE, L"Unknown configuration table structure"},
    {IDS_LOOP_VARIABLE, L"Unknown looping target variable"},
    {IDS_TARGET_VERTICAL_UNKNOWN, L"Vertical scale variable of target map unknown"},
    {18004, L"Horizontal scale variable of target map unknown"},
    {18005, L"Horizontal scale variable of proportional map unknown"},
    {18006, L"Horizontal scale variable of differencial map unknown"},
    {18007, L"Horizontal scale variable of integral increment map unknown"},
    {18008, L"Vertical scale variable of integral reset map unknown"},
    {18009, L"Horizontal scale variable of integral reset map unknown"},
    {IDS_TARGET_MAP_STRUCTURE, L"Unknown target map structure"},
    {IDS_TARGET_MAP_LIMITS, L"Target map value out of working limits of the looping target variable"},
    {IDS_STATUS_CONFIG_ERROR, L"Error or unknown configuration"},
    {IDS_STATUS_NOT_ACTIVATED, L"PID calculation not activated"},
    {IDS_STATUS_LOOP_ERROR, L"Looping target variable error or unknown"},
    {IDS_STATUS_ACTIVATED, L"PID calculation activated on variable"},
    {IDS_ABOVE_MAXIMUM, L"  ERROR+"},
    {IDS_BELOW_MINIMUM, L"  ERROR-"},
    {IDS_INACTIVE, L"INACTIVE"},
    {IDS_FORMAT_REFUSED, L" ERRSYST"},
    {IDS_RESET_LET, L"     LET"},
    {IDS_RESET_RESET, L"   RESET"},
    {IDS_RESET_ERROR, L"  ERROR+"},
    {IDS_TO_STABLE, L"->STABLE"},
    {IDS_TO_LET, L"   ->LET"},
    {IDS_TO_RESET, L" ->RESET"},
};
// The editors (their captions are replaced by the edited table's label).
constexpr pidres::DialogTexts kTexts = {
    .pid =
        {
            .caption = L"Auxiliary PID configuration",
            .ok = L"OK",
            .cancel = L"Cancel",
            .targetGroup = L"Selection of the target variable of the PID looping",
            .targetLabel = L"Target variable of the PID",
            .configurationNote = L"Configuration note",
            .pidNoteStatic = L"Help",
        },
    .report = &cr::kReportEnglish,
    .mapScale = &cr::kMapScaleEnglish,
    .scaleCaption = L"Auxiliary PID map configuration",
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgPid", kStrings, pidres::kDialogs<kTexts>,
                        std::size(pidres::kDialogs<kTexts>), &kVersion);
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
