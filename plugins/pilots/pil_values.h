// The eight-character value texts of the pilot modules, as pure functions of
// a raw ECU word (0 to 0xFFFF); the texts that come from string resources
// or from Calvane are the setting's.
#pragma once

#include <cstdint>
#include <string>

namespace pil {

std::string SignedText(int64_t value);        // "%+8d"
std::string UnsignedText(uint32_t value);     // "%8u"
std::string HexText(uint32_t raw);            // "  0x%.4X"
std::string WeightText(uint32_t raw);         // "% 2u.%0.5u" of raw / 1024 and its fraction
std::string HundredthsText(uint32_t value);   // "% 4u.%0.3u" of value / 100 and (value mod 100) x 10
std::string TemporalDeltaText(uint32_t raw);  // "%+7.4d" of (raw - 0x8000) x 10, a "." at position 4
inline int64_t Offset(uint32_t raw) { return static_cast<int64_t>(raw) - 0x8000; }

}  // namespace pil
