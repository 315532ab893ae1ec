// The map-scale dialog's template, the same in every plug-in that has one but
// for its resource numbers: one line in a plug-in's dialog table, e.g.
//
//   CALVANE_MAP_SCALE_TEMPLATE_OF(cr::kMapScaleEnglish, IDD_SCALE, L"Dialog", IDC_SCALE_GROUP,
//                                 IDC_SCALE_VERTICAL, IDC_SCALE_VERTICAL_LABEL, IDC_SCALE_HORIZONTAL,
//                                 IDC_SCALE_HORIZONTAL_LABEL),
//
// (texts, template, caption, group box, vertical combo and its label,
// horizontal combo and its label). The caption is replaced by the setting's
// title.
#pragma once

#include <cstdint>
#include <iterator>

#include "common/report_template.h"

namespace calvane::resources {

inline constexpr uint32_t kMapScaleStyle = kWsPopup | kWsCaption | kWsSysMenu | kDsModalFrame | kDsSetFont;
inline constexpr uint32_t kMapScaleButton = platform::WS_VISIBLE | platform::WS_TABSTOP;
inline constexpr uint32_t kMapScaleCombo =
    platform::WS_VISIBLE | platform::WS_TABSTOP | platform::CBS_DROPDOWNLIST | 0x00200000u;  // WS_VSCROLL

// The texts of the map-scale dialog in one language.
struct MapScaleTexts {
    const wchar_t* ok;
    const wchar_t* cancel;
    const wchar_t* group;
    const wchar_t* vertical;
    const wchar_t* horizontal;
};

inline constexpr MapScaleTexts kMapScaleEnglish = {
    .ok = L"OK",
    .cancel = L"Cancel",
    .group = L"Map scale input data selection",
    .vertical = L"Map vertical data",
    .horizontal = L"Map horizontal data",
};

inline constexpr MapScaleTexts kMapScaleFrench = {
    .ok = L"OK",
    .cancel = L"Annuler",
    .group = L"Choix des entrées de la cartographie",
    .vertical = L"Entrée verticale de la cartographie",
    .horizontal = L"Entrée horizontale de la cartographie",
};

template <const MapScaleTexts& T, int GroupId, int VerticalCombo, int VerticalLabel, int HorizontalCombo,
          int HorizontalLabel>
inline constexpr platform::DialogControl kMapScaleControls[] = {
    {1, L"Button", T.ok, kMapScaleButton | kBsDefPushButton, 30, 65, 50, 14},
    {2, L"Button", T.cancel, kMapScaleButton, 107, 65, 50, 14},
    {GroupId, L"Button", T.group, platform::WS_VISIBLE | platform::BS_GROUPBOX, 7, 7, 353, 50},
    {VerticalCombo, L"ComboBox", L"", kMapScaleCombo, 14, 19, 150, 120},
    {VerticalLabel, L"Static", T.vertical, platform::WS_VISIBLE, 166, 19, 186, 12},
    {HorizontalCombo, L"ComboBox", L"", kMapScaleCombo, 14, 35, 150, 120},
    {HorizontalLabel, L"Static", T.horizontal, platform::WS_VISIBLE, 166, 35, 186, 12},
};

}  // namespace calvane::resources

#define CALVANE_MAP_SCALE_TEMPLATE_OF(texts, templateId, caption, group, vCombo, vLabel, hCombo, hLabel)         \
    ::calvane::platform::DialogTemplate {                                                                      \
        templateId, caption, ::calvane::resources::kMapScaleStyle,                                             \
            ::calvane::resources::kMapScaleControls<texts, group, vCombo, vLabel, hCombo, hLabel>,             \
            std::size(::calvane::resources::kMapScaleControls<texts, group, vCombo, vLabel, hCombo, hLabel>)    \
    }
