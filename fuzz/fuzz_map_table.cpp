// Any bytes as the 16-bit words of a map table.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "calvane/framework/map_table.h"

using namespace calvane::framework;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint16_t> words(size / 2);
    if (!words.empty()) std::memcpy(words.data(), data, words.size() * 2);

    const bool ok = CheckTableHeader(words);
    const MapTable map(words);
    uint32_t sum = 0;
    for (uint16_t w : map.first_axis()) sum += w;
    for (uint16_t w : map.second_axis()) sum += w;
    for (uint16_t w : map.values()) sum += w;
    if (ok) {
        if (!map.complete() || map.values().size() != size_t{map.n()} * map.m() ||
            words.size() != MapTableWordCount(map.n(), map.m()) || map.well_formed() != ok)
            __builtin_trap();
    }
    for (uint16_t w : words) {
        sum += ClassifyBy256(w) + static_cast<uint32_t>(CountSetBits(w)) +
               static_cast<uint32_t>(AngleToCentidegrees(w));
    }
    volatile uint32_t sink = sum;
    (void)sink;
    return 0;
}
