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
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    // The digits are written two at a time from the right, straight into
    // their place: first the count of digits, then what precedes them.
    static constexpr uint64_t kPowers[20] = {1ull,
                                             10ull,
                                             100ull,
                                             1000ull,
                                             10000ull,
                                             100000ull,
                                             1000000ull,
                                             10000000ull,
                                             100000000ull,
                                             1000000000ull,
                                             10000000000ull,
                                             100000000000ull,
                                             1000000000000ull,
                                             10000000000000ull,
                                             100000000000000ull,
                                             1000000000000000ull,
                                             10000000000000000ull,
                                             100000000000000000ull,
                                             1000000000000000000ull,
                                             10000000000000000000ull};
    size_t digits = 1;
    while (digits < 20 && magnitude >= kPowers[digits]) ++digits;
    const size_t shown = (digits < minDigits ? (minDigits < 24 ? minDigits : 24) : digits) + (sign != 0 ? 1 : 0);
    const size_t padding = shown < width ? width - shown : 0;
    if (length + padding + shown <= room) {
        for (size_t k = 0; k < padding; ++k) out[length++] = ' ';
        if (sign != 0) out[length++] = sign;
        for (size_t k = digits; k < minDigits && k < 24; ++k) out[length++] = '0';
        length += digits;
        char* end = out + length;
        while (magnitude >= 100) {
            const auto pair = static_cast<size_t>(magnitude % 100) * 2;
            magnitude /= 100;
            end -= 2;
            end[0] = kPairs[pair];
            end[1] = kPairs[pair + 1];
        }
        if (magnitude >= 10) {
            const auto pair = static_cast<size_t>(magnitude) * 2;
            end[-2] = kPairs[pair];
            end[-1] = kPairs[pair + 1];
        } else {
            end[-1] = static_cast<char>('0' + magnitude);
        }
        return length;
    }
    // Too long for the room: what fits, from the left.
    char text[24];
    size_t n = 0;
    do {
        text[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    while (n < minDigits && n < sizeof text) text[n++] = '0';
    const auto put = [&](char c) {
        if (length < room) out[length++] = c;
    };
    for (size_t k = 0; k < padding; ++k) put(' ');
    if (sign != 0) put(sign);
    while (n > 0) put(text[--n]);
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
