// The resources of the test program itself: it stands in for a plug-in.
#include "test_resources.h"

#include <iterator>

#include "calvane/platform/windows.h"

namespace {
using namespace calvane::platform;

const StringResource kStrings[] = {
    {1, L"Hello"},
    {2, L"Value %1 of %1"},
};

constexpr uint32_t kChild = WS_VISIBLE | WS_TABSTOP;
const DialogControl kEditControls[] = {
    {IDOK, L"Button", L"OK", kChild | BS_DEFPUSHBUTTON, 10, 60, 50, 14},
    {IDCANCEL, L"Button", L"Cancel", kChild, 70, 60, 50, 14},
    {kEditNumber, L"Edit", L"", kChild, 10, 10, 40, 12},
    {kEditName, L"Edit", L"", kChild, 60, 10, 60, 12},
    {kCheck, L"Button", L"Active", kChild | BS_AUTOCHECKBOX, 10, 25, 60, 10},
    {kCombo, L"ComboBox", L"", kChild | CBS_DROPDOWNLIST, 10, 40, 60, 80},
    {-1, L"Static", L"Label", WS_VISIBLE, 80, 40, 40, 10},
};

const DialogControl kReportControls[] = {
    {IDOK, L"Button", L"Close", kChild, 27, 85, 50, 14},
    {kList, L"SysListView32", L"", kChild | LVS_REPORT, 14, 18, 327, 53},
};

const DialogControl kColourControls[] = {
    {kValue, L"Static", L"12.5", WS_VISIBLE, 10, 10, 40, 12},
};

const DialogTemplate kDialogs[] = {
    {kEditDialog, L"Edit values", WS_POPUP | WS_CAPTION, kEditControls, std::size(kEditControls)},
    {kReportDialog, L"Error configuration report", WS_POPUP | WS_CAPTION | WS_DISABLED, kReportControls,
     std::size(kReportControls)},
    {kColourDialog, L"Values", WS_POPUP | WS_VISIBLE, kColourControls, std::size(kColourControls)},
};

const uint16_t kTranslations[] = {1033, 1252};
const VersionInfo kVersion{0x10003, 0, 0x10003, 0, kTranslations, 2};

const ResourceModule kModule{L"PlatformTests", kStrings,          CountOf(kStrings),
                             kDialogs,         std::size(kDialogs), &kVersion};
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
