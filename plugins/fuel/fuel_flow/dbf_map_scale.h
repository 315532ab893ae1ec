// The fuel flow configuration's build of the map-scale dialog and where each
// of its four maps finds its input id.
#pragma once

#include <cstddef>

#include "calvane/framework/map_scale.h"
#include "dbf_ids.h"

namespace plgdbf {

// Template 1010, the horizontal combo 1067 alone, "NO DATA" 18200.
inline calvane::MapScaleDialogOptions FuelFlowMapScaleOptions() {
    calvane::MapScaleDialogOptions o;
    o.horizontalCombo = IDC_SCALE_HORIZONTAL;
    o.noDataText = IDS_NO_DATA;
    return o;
}

// Map types 0 to 3: the horizontal input alone at words 6-7, 8-9, 10-11 or
// 12-13; false for another type.
inline bool FuelFlowMapScaleAxes(int mapType, calvane::MapScaleAxes& axes) {
    if (mapType < 0 || mapType >= 4) return false;
    axes = {calvane::MapScaleAxis::None(), calvane::MapScaleAxis::At(6 + 2 * static_cast<size_t>(mapType))};
    return true;
}

}  // namespace plgdbf
