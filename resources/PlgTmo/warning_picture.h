// The warning pictogram of the test dialog: a 265 x 265 pixel, 256-colour
// bitmap file, drawn when the library is built (a black-edged yellow
// triangle with an exclamation mark on white).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace calvane::resources {

inline constexpr int kWarningSide = 265;
inline constexpr size_t kWarningStride = 268;  // rows padded to 4 bytes
inline constexpr size_t kWarningPixelsAt = 14 + 40 + 256 * 4;
inline constexpr size_t kWarningBytes = kWarningPixelsAt + kWarningStride * kWarningSide;  // 72,098

constexpr std::array<unsigned char, kWarningBytes> WarningPicture() {
    std::array<unsigned char, kWarningBytes> b{};
    const auto put16 = [&b](size_t at, uint32_t v) {
        b[at] = static_cast<unsigned char>(v);
        b[at + 1] = static_cast<unsigned char>(v >> 8);
    };
    const auto put32 = [&](size_t at, uint32_t v) {
        put16(at, v & 0xFFFF);
        put16(at + 2, v >> 16);
    };
    // File header.
    b[0] = 'B', b[1] = 'M';
    put32(2, kWarningBytes);
    put32(10, kWarningPixelsAt);
    // Information header: bottom-up rows, 8 bits a pixel, no compression.
    put32(14, 40);
    put32(18, kWarningSide);
    put32(22, kWarningSide);
    put16(26, 1);
    put16(28, 8);
    put32(34, kWarningStride * kWarningSide);
    put32(38, 2835), put32(42, 2835);  // 72 dpi
    put32(46, 256);
    // Palette (blue, green, red, 0): 0 white, 1 black, 2 yellow.
    const size_t pal = 54;
    b[pal + 0] = b[pal + 1] = b[pal + 2] = 0xFF;
    b[pal + 8 + 1] = 0xCC, b[pal + 8 + 2] = 0xFF;
    constexpr unsigned char kWhite = 0, kBlack = 1, kYellow = 2;
    constexpr int kApex = 20, kBase = 240, kEdge = 14;
    for (int top = 0; top < kWarningSide; ++top) {
        const size_t row = kWarningPixelsAt + kWarningStride * static_cast<size_t>(kWarningSide - 1 - top);
        for (int x = 0; x < kWarningSide; ++x) {
            unsigned char c = kWhite;
            if (top >= kApex && top <= kBase) {
                // Half the width of the triangle at this row, in 1/2 pixels.
                const int half = (top - kApex) * 245 / (kBase - kApex);
                const int off = x * 2 + 1 - kWarningSide;
                const int dist = off < 0 ? -off : off;
                if (dist <= half) {
                    const bool edge = top > kBase - kEdge || dist > half - 2 * kEdge - 8;
                    c = edge ? kBlack : kYellow;
                    const bool bar = x >= 124 && x <= 141 && top >= 85 && top <= 178;
                    const bool dot = x >= 124 && x <= 141 && top >= 192 && top <= 209;
                    if (bar || dot) c = kBlack;
                }
            }
            b[row + static_cast<size_t>(x)] = c;
        }
    }
    return b;
}

}  // namespace calvane::resources
