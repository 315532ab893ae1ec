#include "calvane/framework/map_table.h"

#include <iterator>

namespace calvane::framework {

namespace {

bool StrictlyIncreasing(std::span<const uint16_t> points) {
    for (size_t i = 1; i < points.size(); ++i) {
        if (points[i] <= points[i - 1]) return false;
    }
    return true;
}

}  // namespace

bool CheckTableHeader(std::span<const uint16_t> words) {
    if (words.empty() || words.size() != words[0] / 2u) return false;
    // Word 0 is at most 0xFFFF, so a table of fewer than four words cannot
    // hold n, m and the flags; it fails the size formula below in any case.
    if (words.size() < 4) return false;
    const uint64_t n = words[1];
    const uint64_t m = words[2];
    if (n == 0 || m == 0) return false;
    if (words.size() != MapTableWordCount(n, m)) return false;
    const MapTable table(words);
    if ((table.flags() & MAP_FLAGS_FIRST_AXIS_FREE) == 0 && !StrictlyIncreasing(table.first_axis()))
        return false;
    if ((table.flags() & MAP_FLAGS_SECOND_AXIS_FREE) == 0 && !StrictlyIncreasing(table.second_axis()))
        return false;
    return true;
}

uint32_t ClassifyBy256(uint32_t code) {
    switch (code) {
        case 0xFFFC: return 0x1000;
        case 0xFFFD: return 0x2000;
        case 0xFFFE: return 0x4000;
        case 0xFFFF: return 0x8000;
        default: break;
    }
    static constexpr uint32_t kByStep[] = {4, 4, 8, 16, 40, 24, 128, 64, 192, 256};
    const uint32_t step = code / 256;
    return step < std::size(kByStep) ? kByStep[step] : 0;
}

int CountSetBits(uint32_t value) {
    int count = 0;
    for (uint32_t v = value & 0xFFFFu; v != 0; v &= v - 1) ++count;
    return count;
}

int64_t AngleToCentidegrees(uint32_t angle) {
    const int64_t r = static_cast<int64_t>((uint64_t{angle} * 72000u) / 65536u);
    const int64_t q = r / 10;
    return (r - 10 * q < 5) ? 10 * q : 10 * q + 10;
}

}  // namespace calvane::framework
