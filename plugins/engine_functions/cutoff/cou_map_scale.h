// The deceleration cutoff's build of the map-scale dialog.
#pragma once

#include "calvane/framework/map_scale.h"
#include "cou_ids.h"

namespace plgcou {

// Template 1011, combos 1022/1023, "NO DATA" 17700; the cutoff table's
// id-slot header (two slots, at words 4 and 6) set in the copy.
inline calvane::MapScaleDialogOptions CutoffMapScaleOptions() {
    auto o =
        calvane::MapScaleDialogOptions::OnTemplate(IDD_SCALE, IDC_SCALE_VERTICAL, IDC_SCALE_HORIZONTAL, IDS_NO_DATA);
    o.selectLists = calvane::UL_SEL | calvane::UL_RXC | calvane::UL_RME;
    o.restrictedLists = calvane::UL_SXC | calvane::UL_PIL | calvane::UL_PID | calvane::UL_RXC;
    o.labelRead = calvane::LabelRead::Query;
    o.headerWords = {{1, 2}, {2, 3}, {3, 5}};
    return o;
}

}  // namespace plgcou
