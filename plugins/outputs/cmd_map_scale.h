// The auxiliary outputs' build of the map-scale dialog and where an output
// table's two maps find their input ids.
#pragma once

#include <cstddef>

#include "calvane/framework/map_scale.h"
#include "cmd_ids.h"

namespace plgcmd {

// Template 1012, combos 1022/1023, "NO DATA" 17700.
inline calvane::MapScaleDialogOptions CommandMapScaleOptions() {
    return calvane::MapScaleDialogOptions::OnTemplate(IDD_MAP_SCALE, IDC_SCALE_VERTICAL, IDC_SCALE_HORIZONTAL, IDS_NO_DATA);
}

// An output table: map 1 at words 8-11, map 2 at words 12-15.
inline calvane::MapScaleAxes CommandMapScaleAxes(bool secondMap) {
    const size_t first = secondMap ? 12 : 8;
    return {calvane::MapScaleAxis::At(first), calvane::MapScaleAxis::At(first + 2)};
}

}  // namespace plgcmd
