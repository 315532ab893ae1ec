// The span of the controls (sliders and steps) with which a tuner sets a
// pair of 16-bit limits on the value of a chosen variable.
#pragma once

#include <cstdint>

namespace calvane::framework {

// Every value a 16-bit limit word holds.
inline constexpr int32_t kLimitWordMax = 0xFFFF;

// The span of the limit controls. Without a variable it is 0..0. With one,
// it is the variable's range as `readRange(minimum, maximum)` gives it;
// when that range cannot be read (the read showed its box), it is every
// value a limit word holds, so that the stored limits are shown and kept
// as they are rather than pulled into a span that was never read.
template <class ReadRange>
void LimitControlSpan(bool hasVariable, ReadRange&& readRange, int32_t& minimum, int32_t& maximum) {
    minimum = maximum = 0;
    if (!hasVariable) return;
    if (!readRange(minimum, maximum)) {
        minimum = 0;
        maximum = kLimitWordMax;
    }
}

}  // namespace calvane::framework
