// The map-scale dialog's template, the same in every plug-in that has one but
// for its resource numbers: one line in a plug-in's dialog table, e.g.
//
//   CALVANE_MAP_SCALE_TEMPLATE(1012, L"Dialog", 1036, 1022, 1033, 1023, 1035),
//
// (template, caption, group box, vertical combo and its label, horizontal
// combo and its label). The caption is replaced by the setting's title.
#pragma once

#include <cstdint>

#include "common/report_template.h"

namespace calvane::resources {

inline constexpr uint32_t kMapScaleStyle = kWsPopup | kWsCaption | kWsSysMenu | kDsModalFrame | kDsSetFont;
inline constexpr uint32_t kMapScaleButton = platform::WS_VISIBLE | platform::WS_TABSTOP;
inline constexpr uint32_t kMapScaleCombo =
    platform::WS_VISIBLE | platform::WS_TABSTOP | platform::CBS_DROPDOWNLIST | 0x00200000u;  // WS_VSCROLL

template <int GroupId, int VerticalCombo, int VerticalLabel, int HorizontalCombo, int HorizontalLabel>
inline constexpr platform::DialogControl kMapScaleControls[] = {
    {1, L"Button", L"OK", kMapScaleButton | kBsDefPushButton, 30, 65, 50, 14},
    {2, L"Button", L"Cancel", kMapScaleButton, 107, 65, 50, 14},
    {GroupId, L"Button", L"Map scale input data selection", platform::WS_VISIBLE | platform::BS_GROUPBOX, 7, 7, 353,
     50},
    {VerticalCombo, L"ComboBox", L"", kMapScaleCombo, 14, 19, 150, 120},
    {VerticalLabel, L"Static", L"Map vertical data", platform::WS_VISIBLE, 166, 19, 186, 12},
    {HorizontalCombo, L"ComboBox", L"", kMapScaleCombo, 14, 35, 150, 120},
    {HorizontalLabel, L"Static", L"Map horizontal data", platform::WS_VISIBLE, 166, 35, 186, 12},
};

template <int GroupId, int VerticalCombo, int VerticalLabel, int HorizontalCombo, int HorizontalLabel>
inline constexpr platform::DialogControl kMapScaleControlsFra[] = {
    {1, L"Button", L"OK", kMapScaleButton | kBsDefPushButton, 30, 65, 50, 14},
    {2, L"Button", L"Annuler", kMapScaleButton, 107, 65, 50, 14},
    {GroupId, L"Button", L"Choix des entrées de la cartographie", platform::WS_VISIBLE | platform::BS_GROUPBOX, 7, 7,
     353, 50},
    {VerticalCombo, L"ComboBox", L"", kMapScaleCombo, 14, 19, 150, 120},
    {VerticalLabel, L"Static", L"Entrée verticale de la cartographie", platform::WS_VISIBLE, 166, 19, 186, 12},
    {HorizontalCombo, L"ComboBox", L"", kMapScaleCombo, 14, 35, 150, 120},
    {HorizontalLabel, L"Static", L"Entrée horizontale de la cartographie", platform::WS_VISIBLE, 166, 35, 186, 12},
};

}  // namespace calvane::resources

#define CALVANE_MAP_SCALE_TEMPLATE(templateId, caption, group, vCombo, vLabel, hCombo, hLabel)                    \
    ::calvane::platform::DialogTemplate {                                                                      \
        templateId, caption, ::calvane::resources::kMapScaleStyle,                                             \
            ::calvane::resources::kMapScaleControls<group, vCombo, vLabel, hCombo, hLabel>,                    \
            std::size(::calvane::resources::kMapScaleControls<group, vCombo, vLabel, hCombo, hLabel>)           \
    }

// The same template in French (its caption, too, is replaced by the title).
#define CALVANE_MAP_SCALE_TEMPLATE_FRA(templateId, caption, group, vCombo, vLabel, hCombo, hLabel)                \
    ::calvane::platform::DialogTemplate {                                                                      \
        templateId, caption, ::calvane::resources::kMapScaleStyle,                                             \
            ::calvane::resources::kMapScaleControlsFra<group, vCombo, vLabel, hCombo, hLabel>,                 \
            std::size(::calvane::resources::kMapScaleControlsFra<group, vCombo, vLabel, hCombo, hLabel>)        \
    }
