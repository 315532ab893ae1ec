// Numbers of the value texts written as printf writes them ("%+8d", "%8u",
// "%.6u" ...), without printf: the formatters run at every display refresh.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace calvane {

// The digits of magnitude, at least minDigits of them (zeros in front), after
// the sign when it is not 0, right-aligned in width characters: what printf
// gives for "%+*.*d" / "%*.*u". Appended to out[length..room); returns the
// new length (characters that do not fit are dropped).
inline size_t AppendNumber(char* out, size_t length, size_t room, uint64_t magnitude, char sign, size_t width,
                           size_t minDigits) {
    char digits[24];
    size_t n = 0;
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    while (n < minDigits && n < sizeof digits) digits[n++] = '0';
    const auto put = [&](char c) {
        if (length < room) out[length++] = c;
    };
    for (size_t shown = n + (sign != 0 ? 1 : 0); shown < width; ++shown) put(' ');
    if (sign != 0) put(sign);
    while (n > 0) put(digits[--n]);
    return length;
}

// The same appended to a string.
inline void AppendNumber(std::string& out, uint64_t magnitude, char sign, size_t width, size_t minDigits) {
    char text[64];
    out.append(text, AppendNumber(text, 0, sizeof text, magnitude, sign, width, minDigits));
}

// The magnitude of a signed value, and its printf sign for "%+d".
inline uint64_t Magnitude(int64_t value) {
    return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}
inline char PlusSign(int64_t value) { return value < 0 ? '-' : '+'; }

}  // namespace calvane
