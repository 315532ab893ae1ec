// Resources of the test plug-in and its variants.
#include "common/framework_strings.h"
#include "common/report_template.h"

namespace {
constexpr calvane::platform::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_OWN_TEXTS,
    CALVANE_SESSION_TEXTS(CALVANE_TEXT_17010_ACTION, CALVANE_TEXT_17011_ACTION, CALVANE_TEXT_17015_COMMAND,
                          CALVANE_TEXT_17016_HAS),
    CALVANE_RESET_TEXTS,
    {17014, L"Test setting\nTable format unknown"},
    {17300, L"Test report"},
    {17400, L"Limit %1 reached"},
    {17401, L"engine"},
    {17500, L"Test table: word 1 is set\nClear it"},
    {17017, L"The item to be tuned has not been received from the machine\n\nThe setting can not be done yet"},
    {17100, L"Test table"},
    {17200, L"NO DATA"},
    {17402, L"Test table has not been received from the machine\n\nThe setting can not be done yet"},
    {17403, L"Test table format unknown\nAction canceled"},
};

// The editor of one table: two words as numbers and a reset option bit;
// the editor of three items: one word of each.
using calvane::platform::DialogControl;
constexpr uint32_t kEditStyle = calvane::platform::WS_VISIBLE | calvane::platform::WS_TABSTOP;
constexpr uint32_t kCheckStyle = kEditStyle | calvane::platform::BS_AUTOCHECKBOX;
constexpr DialogControl kTableEditor[] = {
    {-1, L"Static", L"Value", calvane::platform::WS_VISIBLE, 7, 7, 60, 10},
    {1101, L"Edit", L"", kEditStyle, 70, 7, 50, 12},
    {-1, L"Static", L"Limit", calvane::platform::WS_VISIBLE, 7, 23, 60, 10},
    {1102, L"Edit", L"", kEditStyle, 70, 23, 50, 12},
    {1103, L"Button", L"Option (needs a machine reset)", kCheckStyle, 7, 39, 120, 10},
    {1, L"Button", L"OK", kEditStyle, 7, 55, 50, 14},
    {2, L"Button", L"Cancel", kEditStyle, 70, 55, 50, 14},
};
constexpr DialogControl kItemsEditor[] = {
    {1111, L"Edit", L"", kEditStyle, 7, 7, 50, 12},
    {1112, L"Edit", L"", kEditStyle, 7, 23, 50, 12},
    {1113, L"Edit", L"", kEditStyle, 7, 39, 50, 12},
    {1, L"Button", L"OK", kEditStyle, 7, 55, 50, 14},
    {2, L"Button", L"Cancel", kEditStyle, 70, 55, 50, 14},
};
constexpr uint32_t kEditorStyle = 0x80000000u | 0x00C00000u | 0x80u;
// The map-scale dialog of the gear box's build (caption replaced by the title).
constexpr uint32_t kComboStyle = kEditStyle | calvane::platform::CBS_DROPDOWNLIST | 0x00200000u;
constexpr DialogControl kMapScaleDialog[] = {
    {1, L"Button", L"OK", kEditStyle | 0x1u, 30, 65, 50, 14},
    {2, L"Button", L"Cancel", kEditStyle, 107, 65, 50, 14},
    {1070, L"Button", L"Map scale input data selection", calvane::platform::WS_VISIBLE | calvane::platform::BS_GROUPBOX, 7, 7, 353, 50},
    {1071, L"ComboBox", L"", kComboStyle, 14, 19, 150, 120},
    {1072, L"Static", L"Map vertical data", calvane::platform::WS_VISIBLE, 166, 19, 186, 12},
    {1073, L"ComboBox", L"", kComboStyle, 14, 35, 150, 120},
    {1075, L"Static", L"Map horizontal data", calvane::platform::WS_VISIBLE, 166, 35, 186, 12},
};
constexpr uint32_t kMapScaleStyle = 0x80000000u | 0x00C00000u | 0x00080000u | 0x80u;

constexpr calvane::platform::DialogTemplate kDialogs[] = {
    CALVANE_REPORT_TEMPLATE(1009, 1015, 1014),
    {1100, L"Test table", kEditorStyle, kTableEditor, std::size(kTableEditor)},
    {1110, L"Test items", kEditorStyle, kItemsEditor, std::size(kItemsEditor)},
    {1010, L"Dialog", kMapScaleStyle, kMapScaleDialog, std::size(kMapScaleDialog)},
};

#if defined(TST_NO_VERSION)
constexpr const calvane::platform::VersionInfo* kVersionPtr = nullptr;
#elif defined(TST_NO_TRANSLATION)
constexpr calvane::platform::VersionInfo kVersion{0x10003, 0, 0x10003, 0, nullptr, 0};
constexpr const calvane::platform::VersionInfo* kVersionPtr = &kVersion;
#elif defined(TST_VERSION_1_0_4_0)
CALVANE_VERSION_INFO(kVersion, 1, 0, 4, 0);
constexpr const calvane::platform::VersionInfo* kVersionPtr = &kVersion;
#else
CALVANE_VERSION_INFO(kVersion, 1, 3, 0, 0);
constexpr const calvane::platform::VersionInfo* kVersionPtr = &kVersion;
#endif

CALVANE_RESOURCE_MODULE(kModule, L"PlgTst", kStrings, kDialogs, std::size(kDialogs), kVersionPtr);
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
