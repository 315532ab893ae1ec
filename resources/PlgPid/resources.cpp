// Resources of PlgPid: string table, the report window, the PID editor, the
// map-scale editor and version information.
#include <iterator>

#include "common/framework_strings.h"
#include "common/map_scale_template.h"
#include "common/report_template.h"

namespace {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

constexpr calvane::platform::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_SESSION_TEXTS(CALVANE_TEXT_17010_ACTION, CALVANE_TEXT_17011_ACTION,
                          CALVANE_TEXT_17015_COMMAND, CALVANE_TEXT_17016_HAS),
    CALVANE_RESET_TEXTS,
    {17014, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of "
            L"auxiliairy PID configurations aborted.\nContact Torvel"},
    {17017, L"The data to be tuned has not been received from the machine\n\nThe setting can not be done yet"},
    {17100, L"Auxiliary PID configuration errors"},
    {17200, L"Auxiliary PID configuration"},
    {17201, L"Auxiliary PID target map configuration"},
    {17202, L"Auxiliary PID proportionnal map configuration"},
    {17203, L"Auxiliary PID differencial map configuration"},
    {17204, L"Auxiliary PID integral increment map configuration"},
    {17205, L"Auxiliary PID integral reset map configuration"},
    {17300, L"Select in the list of the allowed variable the one on which the PID will work.\nSo, when the PID "
            L"configuration maps are correctly tuned, its value will follow the target value given in the PID target "
            L"map.\nThe operation maps of the PID appear separately when the PID is activated by the selection of its "
            L"looping variable."},
    {17700, L"NO DATA"},
    {18000, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nAuxiliary PID configuration not "
            L"known by the ECU"},
    {18001, L"Unknown configuration table structure"},
    {18002, L"Unknown looping target variable"},
    {18003, L"Vertical scale variable of target map unknown"},
    {18004, L"Horizontal scale variable of target map unknown"},
    {18005, L"Horizontal scale variable of proportional map unknown"},
    {18006, L"Horizontal scale variable of differencial map unknown"},
    {18007, L"Horizontal scale variable of integral increment map unknown"},
    {18008, L"Vertical scale variable of integral reset map unknown"},
    {18009, L"Horizontal scale variable of integral reset map unknown"},
    {18010, L"Unknown target map structure"},
    {18011, L"Target map value out of working limits of the looping target variable"},
    {18200, L"Error or unknown configuration"},
    {18201, L"PID calculation not activated"},
    {18202, L"Looping target variable error or unknown"},
    {18203, L"PID calculation activated on variable"},
    {18500, L"  ERROR+"},
    {18501, L"  ERROR-"},
    {18502, L"INACTIVE"},
    {18503, L" ERRSYST"},
    {18600, L"     LET"},
    {18601, L"   RESET"},
    {18602, L"  ERROR+"},
    {18603, L"->STABLE"},
    {18604, L"   ->LET"},
    {18605, L" ->RESET"},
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
    {1122, L"ComboBox", L"", kCombo, 14, 22, 150, 120},
    {1123, L"Static", L"Target variable of the PID", cp::WS_VISIBLE, 170, 22, 130, 12},
    {1124, L"Button", L"Configuration note", kGroup, 7, 52, 300, 100},
    {1125, L"Static", L"Help", cp::WS_VISIBLE, 14, 64, 286, 84},
};
constexpr calvane::platform::DialogTemplate kDialogs[] = {
    CALVANE_REPORT_TEMPLATE(1010, 1001, 1000),
    CALVANE_MAP_SCALE_TEMPLATE(1012, L"Auxiliary PID map configuration", 1036, 1022, 1033, 1023, 1035),
    {1021, L"Auxiliary PID configuration", kEditorStyle, kPidControls, std::size(kPidControls)},
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgPid", kStrings, kDialogs, std::size(kDialogs), &kVersion);
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
