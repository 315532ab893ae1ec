// The words a build of the map-scale dialog edits, for the plug-ins' tests
// of where their maps find their input ids.
#pragma once

#include <utility>

#include "calvane/framework/map_scale.h"

namespace testsupport {

// (vertical low word, horizontal low word); -1 for an input not edited.
inline std::pair<int, int> Words(const calvane::MapScaleAxes& a) {
    const auto w = [](const calvane::MapScaleAxis& x) { return x.edited() ? static_cast<int>(x.word) : -1; };
    return {w(a.vertical), w(a.horizontal)};
}

}  // namespace testsupport
