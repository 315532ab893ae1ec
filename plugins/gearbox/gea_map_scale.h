// The gear box's build of the map-scale dialog and action, and where each of
// its maps finds its input ids in the gear box table.
#pragma once

#include <cstddef>
#include <string>

#include "calvane/framework/map_scale.h"
#include "gea_ids.h"

namespace gea {

// Template 1010, combos 1071/1073, "NO DATA" 17200.
inline calvane::MapScaleDialogOptions GearMapScaleOptions() {
    return calvane::MapScaleDialogOptions::OnTemplate(IDD_MAP_SCALE, IDC_SCALE_VERTICAL, IDC_SCALE_HORIZONTAL, 17200);
}

// The map-scale action's entry texts: 17402 (not received) and 17401.
inline calvane::MapScaleActionOptions GearMapScaleActionOptions() { return {IDS_NOT_RECEIVED, IDS_FORMAT_UNKNOWN}; }

// Map types 0 and 1 choose the vertical input (words 19-20, 21-22), their
// horizontal input is fixed to `fixedHorizontal`; types 2 to 5 choose both
// (words 23-26 ... 35-38). False for another map type.
inline bool GearMapScaleAxes(int mapType, const std::string& fixedHorizontal, calvane::MapScaleAxes& axes) {
    using calvane::MapScaleAxis;
    switch (mapType) {
        case 0: axes = {MapScaleAxis::At(19), MapScaleAxis::FixedTo(fixedHorizontal)}; return true;
        case 1: axes = {MapScaleAxis::At(21), MapScaleAxis::FixedTo(fixedHorizontal)}; return true;
        case 2:
        case 3:
        case 4:
        case 5: {
            const size_t first = 23 + 4 * static_cast<size_t>(mapType - 2);
            axes = {MapScaleAxis::At(first), MapScaleAxis::At(first + 2)};
            return true;
        }
        default: return false;
    }
}

}  // namespace gea
