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
    // The digits are made two at a time from the right.
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    char digits[24];
    char* const end = digits + sizeof digits;
    char* first = end;
    while (magnitude >= 100) {
        const auto pair = static_cast<size_t>(magnitude % 100) * 2;
        magnitude /= 100;
        first -= 2;
        first[0] = kPairs[pair];
        first[1] = kPairs[pair + 1];
    }
    if (magnitude >= 10) {
        const auto pair = static_cast<size_t>(magnitude) * 2;
        first -= 2;
        first[0] = kPairs[pair];
        first[1] = kPairs[pair + 1];
    } else {
        *--first = static_cast<char>('0' + magnitude);
    }
    while (static_cast<size_t>(end - first) < minDigits && first > digits) *--first = '0';
    const auto n = static_cast<size_t>(end - first);
    const auto put = [&](char c) {
        if (length < room) out[length++] = c;
    };
    for (size_t shown = n + (sign != 0 ? 1 : 0); shown < width; ++shown) put(' ');
    if (sign != 0) put(sign);
    for (const char* c = first; c != end; ++c) put(*c);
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
