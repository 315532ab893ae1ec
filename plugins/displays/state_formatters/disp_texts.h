// Display texts of the state formatter plug-in: string ids and loading.
#pragma once

#include <cstdint>
#include <string>

#include "disp_ids.h"

namespace pnldisp {

// The number of injection control states (from IDS_QIC_FIRST) and of
// heating states (from IDS_HEAT_FIRST).
inline constexpr int32_t kQicStateCount = 7;
inline constexpr int32_t kHeatStateCount = 8;

// The display text of an id from the current resource module, in the ANSI
// code page; loaded at each use, empty when the string table lacks it.
std::string LoadDisplayText(uint32_t id);

}  // namespace pnldisp
