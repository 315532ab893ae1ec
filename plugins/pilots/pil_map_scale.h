// The pilot modules' build of the map-scale dialog and where a module table
// finds its input ids (for the pilot modules' setting to use).
#pragma once

#include "calvane/framework/map_scale.h"
#include "pil_ids.h"

namespace plgpil {

// Template 1012, combos 1022/1023, "NO DATA" 17700; words 1-3 = 2, 6, 8 set
// in the copy; no access test (no input is locked).
inline calvane::MapScaleDialogOptions PilotMapScaleOptions() {
    auto o = calvane::MapScaleDialogOptions::OnTemplate(IDD_MAP_DIALOG, IDC_MAP_VERTICAL_COMBO, IDC_MAP_HORIZONTAL_COMBO,
                                                        IDS_NO_DATA);
    o.selectLists = calvane::UL_SEL | calvane::UL_RME | calvane::UL_RXC;
    o.accessTest = false;
    o.headerWords = {{1, 2}, {2, 6}, {3, 8}};
    return o;
}

// The module table: vertical input at words 7-8, horizontal at words 9-10.
inline calvane::MapScaleAxes PilotMapScaleAxes() {
    return {calvane::MapScaleAxis::At(7), calvane::MapScaleAxis::At(9)};
}

}  // namespace plgpil
