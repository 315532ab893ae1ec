// The turbo pack's build of the map-scale dialog and where each of its five
// maps finds its input ids in the pack table.
#pragma once

#include <cstddef>
#include <cstdint>

#include "calvane/framework/map_scale.h"
#include "tur_ids.h"

namespace plgtur {

// Template 1012, combos 1022/1023, "NO DATA" 17700; the pack table's id-slot
// header (ten slots, slot k at word 1 + 11 + 2k) set in the copy.
inline calvane::MapScaleDialogOptions TurboMapScaleOptions() {
    auto o =
        calvane::MapScaleDialogOptions::OnTemplate(IDD_SCALE, IDC_SCALE_VERTICAL, IDC_SCALE_HORIZONTAL, IDS_NO_DATA);
    o.selectLists = calvane::UL_SEL | calvane::UL_RXC | calvane::UL_RME;
    o.restrictedLists = calvane::UL_SXC | calvane::UL_PIL | calvane::UL_PID | calvane::UL_RXC;
    o.labelRead = calvane::LabelRead::Query;
    o.headerWords = {{1, 10}};
    for (uint16_t k = 0; k < 10; ++k) o.headerWords.emplace_back(2 + k, static_cast<uint16_t>(11 + 2 * k));
    return o;
}

// A pack map of type 0 to 4; false for another type. The pack table's id
// slots k = 0..9 begin at word 12 + 2k; each map owns two of them (vertical,
// horizontal).
inline bool TurboMapScaleAxes(int mapType, calvane::MapScaleAxes& axes) {
    static constexpr size_t kVerticalSlot[] = {6, 4, 2, 0, 8};
    if (mapType < 0 || mapType >= 5) return false;
    const size_t word = 12 + 2 * kVerticalSlot[mapType];
    axes = {calvane::MapScaleAxis::At(word), calvane::MapScaleAxis::At(word + 2)};
    return true;
}

}  // namespace plgtur
