// Resources of PlgPid: string table, the report window, the PID editor, the
// map-scale editor and version information.
#include <iterator>

#include "common/framework_strings.h"
#include "common/map_scale_template.h"
#include "common/report_template.h"
#include "pid_ids.h"
#include "pid_ids.h"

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
constexpr uint32_t kButton = cp::WS_VISIBLE | cp::WS_TABSTOP;
constexpr uint32_t kCombo = cp::WS_VISIBLE | cp::WS_TABSTOP | cp::CBS_DROPDOWNLIST | 0x00200000u;  // WS_VSCROLL
constexpr uint32_t kGroup = cp::WS_VISIBLE | cp::BS_GROUPBOX;
constexpr uint32_t kEditorStyle = cr::kWsPopup | cr::kWsCaption | cr::kWsSysMenu | cr::kDsModalFrame | cr::kDsSetFont;

constexpr cp::DialogControl kPidControls[] = {
    {1, L"Button", L"OK", kButton | cr::kBsDefPushButton, 60, 160, 50, 14},
    {2, L"Button", L"Cancel", kButton, 150, 160, 50, 14},
    {1121, L"Button", L"Selection of the target variable of the PID looping", kGroup, 7, 7, 300, 40},
    {IDC_PID_VARIABLE_COMBO, L"ComboBox", L"", kCombo, 14, 22, 150, 120},
    {1123, L"Static", L"Target variable of the PID", cp::WS_VISIBLE, 170, 22, 130, 12},
    {1124, L"Button", L"Configuration note", kGroup, 7, 52, 300, 100},
    {IDC_PID_NOTE_STATIC, L"Static", L"Help", cp::WS_VISIBLE, 14, 64, 286, 84},
};
constexpr calvane::platform::DialogTemplate kDialogs[] = {
    CALVANE_REPORT_TEMPLATE(IDD_REPORT, IDC_REPORT_LIST, 1000),
    CALVANE_MAP_SCALE_TEMPLATE(IDD_MAP_DIALOG, L"Auxiliary PID map configuration", 1036, IDC_MAP_VERTICAL_COMBO, 1033, IDC_MAP_HORIZONTAL_COMBO, 1035),
    {IDD_PID_DIALOG, L"Auxiliary PID configuration", kEditorStyle, kPidControls, std::size(kPidControls)},
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgPid", kStrings, kDialogs, std::size(kDialogs), &kVersion);
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
