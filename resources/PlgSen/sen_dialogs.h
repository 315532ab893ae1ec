// The dialogs of PlgSen: one layout for the English and the French resources,
// whose files give the texts.
#pragma once

#include <cstdint>
#include <iterator>

#include "calvane/platform/resources.h"
#include "common/map_scale_template.h"
#include "common/report_template.h"
#include "sen_ids.h"

namespace senres {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

// The texts of the configuration dialog.
struct ConfigurationTexts {
    const wchar_t* caption;
    const wchar_t* ok;
    const wchar_t* cancel;
    const wchar_t* measurementGroup;
    const wchar_t* speedGroup;
    const wchar_t* title;
    const wchar_t* replacementGroup;
    const wchar_t* replacementText;
    const wchar_t* fixedHeading;
    const wchar_t* fixedText;
    const wchar_t* activationGroup;
    const wchar_t* activationText;
    const wchar_t* blackoutHeading;
    const wchar_t* blackoutText;
    const wchar_t* shortHeading;
    const wchar_t* shortText;
};

// Every text of the dialogs, in one language.
struct DialogTexts {
    ConfigurationTexts configuration;
    const cr::ReportTexts* report;
    const cr::MapScaleTexts* mapScale;
    const wchar_t* scaleCaption;
};

inline constexpr uint32_t kVisible = cp::WS_VISIBLE;
inline constexpr uint32_t kTab = kVisible | cp::WS_TABSTOP;
inline constexpr uint32_t kGroup = kVisible | cp::BS_GROUPBOX;
inline constexpr uint32_t kVScroll = 0x00200000u;
inline constexpr uint32_t kLine = kVisible | 0x10u;  // SS_ETCHEDHORZ
inline constexpr uint32_t kList = kTab | cr::kWsBorder | cp::LVS_REPORT | cr::kLvsSingleSel;
inline constexpr uint32_t kDropList = cp::CBS_DROPDOWNLIST | cp::CBS_SORT | kVScroll | cp::WS_TABSTOP;
inline constexpr uint32_t kUpDown = kVisible | cp::WS_DISABLED | 0x20u;  // UDS_ARROWKEYS
inline constexpr uint32_t kTrackbar = kTab | cp::WS_DISABLED | 0x10u;    // TBS_NOTICKS
inline constexpr uint32_t kDsContextHelp = 0x2000u;
inline constexpr uint32_t kConfigurationStyle =
    cr::kWsPopup | cr::kWsCaption | cr::kWsSysMenu | cr::kDsModalFrame | cr::kDsSetFont | kDsContextHelp;

template <const DialogTexts& T>
inline constexpr cp::DialogControl kConfigurationControls[] = {
    {1, L"Button", T.configuration.ok, kTab | cr::kBsDefPushButton, 30, 394, 70, 14},
    {2, L"Button", T.configuration.cancel, kTab, 130, 394, 70, 14},
    {IDC_MEASUREMENT_GROUP, L"Button", T.configuration.measurementGroup, kGroup, 7, 7, 616, 100},
    {IDC_MEASUREMENT_LIST, L"SysListView32", L"", kList, 14, 17, 602, 83},
    {IDC_SPEED_GROUP, L"Button", T.configuration.speedGroup, kGroup, 7, 110, 616, 100},
    {IDC_SPEED_LIST, L"SysListView32", L"", kList, 14, 120, 602, 83},
    {IDC_CELL_COMBO, L"ComboBox", L"", kDropList, 494, 396, 129, 120},
    {IDC_LINE_TITLE_LEFT, L"Static", L"", kLine, 7, 217, 9, 1},
    {IDC_LINE_TITLE_RIGHT, L"Static", L"", kLine, 85, 217, 538, 1},
    {IDC_STRATEGY_TITLE, L"Static", T.configuration.title, kVisible, 20, 213, 63, 8},
    {IDC_REPLACEMENT_GROUP, L"Button", T.configuration.replacementGroup, kGroup, 7, 221, 616, 63},
    {IDC_REPLACEMENT_COMBO, L"ComboBox", L"", kDropList | kVisible | cp::WS_DISABLED, 14, 231, 230, 120},
    {IDC_REPLACEMENT_TEXT, L"Static", T.configuration.replacementText, kVisible, 246, 231, 370, 12},
    {IDC_LINE_FIXED_LEFT, L"Static", L"", kLine, 15, 250, 10, 1},
    {IDC_LINE_FIXED_RIGHT, L"Static", L"", kLine, 96, 250, 520, 1},
    {IDC_FIXED_HEADING, L"Static", T.configuration.fixedHeading, kVisible, 29, 246, 63, 8},
    {IDC_FIXED_VALUE, L"Static", L"", kVisible | cp::WS_DISABLED, 15, 256, 50, 12},
    {IDC_FIXED_TEXT, L"Static", T.configuration.fixedText, kVisible, 67, 256, 549, 11},
    {IDC_FIXED_SPIN, L"msctls_updown32", L"", kUpDown, 15, 269, 12, 12},
    {IDC_FIXED_SLIDER, L"msctls_trackbar32", L"", kTrackbar, 27, 270, 589, 12},
    {IDC_ACTIVATION_GROUP, L"Button", T.configuration.activationGroup, kGroup, 7, 287, 616, 98},
    {IDC_ACTIVATION_COMBO, L"ComboBox", L"", kDropList | kVisible | cp::WS_DISABLED, 14, 297, 230, 120},
    {IDC_ACTIVATION_TEXT, L"Static", T.configuration.activationText, kVisible, 246, 297, 370, 12},
    {IDC_LINE_BLACKOUT_LEFT, L"Static", L"", kLine, 15, 316, 10, 1},
    {IDC_LINE_BLACKOUT_RIGHT, L"Static", L"", kLine, 96, 316, 369, 1},
    {IDC_BLACKOUT_HEADING, L"Static", T.configuration.blackoutHeading, kVisible, 29, 312, 63, 8},
    {IDC_BLACKOUT_VALUE, L"Static", L"", kVisible | cp::WS_DISABLED, 15, 322, 50, 12},
    {IDC_BLACKOUT_TEXT, L"Static", T.configuration.blackoutText, kVisible, 67, 322, 549, 11},
    {IDC_BLACKOUT_SPIN, L"msctls_updown32", L"", kUpDown, 15, 335, 12, 12},
    {IDC_BLACKOUT_SLIDER, L"msctls_trackbar32", L"", kTrackbar, 27, 336, 589, 12},
    {IDC_LINE_SHORT_LEFT, L"Static", L"", kLine, 15, 351, 10, 1},
    {IDC_LINE_SHORT_RIGHT, L"Static", L"", kLine, 96, 351, 520, 1},
    {IDC_SHORT_HEADING, L"Static", T.configuration.shortHeading, kVisible, 29, 347, 63, 8},
    {IDC_SHORT_VALUE, L"Static", L"", kVisible | cp::WS_DISABLED, 15, 357, 50, 12},
    {IDC_SHORT_TEXT, L"Static", T.configuration.shortText, kVisible, 67, 357, 549, 11},
    {IDC_SHORT_SPIN, L"msctls_updown32", L"", kUpDown, 15, 370, 12, 12},
    {IDC_SHORT_SLIDER, L"msctls_trackbar32", L"", kTrackbar, 27, 371, 589, 12},
};

// The dialog table of both languages.
template <const DialogTexts& T>
inline constexpr cp::DialogTemplate kDialogs[] = {
    CALVANE_REPORT_TEMPLATE_OF(*T.report, IDD_REPORT, IDC_REPORT_LIST, IDC_REPORT_GROUP),
    CALVANE_MAP_SCALE_TEMPLATE_OF(*T.mapScale, IDD_MAP_SCALE, T.scaleCaption, IDC_SCALE_GROUP, IDC_VERTICAL_COMBO,
                                  IDC_VERTICAL_LABEL, IDC_HORIZONTAL_COMBO, IDC_HORIZONTAL_LABEL),
    {IDD_CONFIGURATION, T.configuration.caption, kConfigurationStyle, kConfigurationControls<T>,
     std::size(kConfigurationControls<T>)},
};

}  // namespace senres
