#include "pil_values.h"

#include "calvane/framework/number_text.h"

namespace pil {

using calvane::AppendNumber;

std::string SignedText(int64_t value) {
    std::string out;
    AppendNumber(out, calvane::Magnitude(value), calvane::PlusSign(value), 8, 1);
    return out;
}

std::string UnsignedText(uint32_t value) {
    std::string out;
    AppendNumber(out, value, 0, 8, 1);
    return out;
}

std::string HexText(uint32_t raw) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out = "  0x";
    for (int shift = 12; shift >= 0; shift -= 4) out += kDigits[(raw >> shift) & 0xF];
    return out;
}

std::string WeightText(uint32_t raw) {
    std::string out;
    AppendNumber(out, raw / 1024, 0, 2, 1);
    out += '.';
    AppendNumber(out, (static_cast<uint64_t>(raw % 1024) * 100000) / 1024, 0, 0, 5);
    return out;
}

std::string HundredthsText(uint32_t value) {
    std::string out;
    AppendNumber(out, value / 100, 0, 4, 1);
    out += '.';
    AppendNumber(out, (value % 100) * 10, 0, 0, 3);
    return out;
}

std::string TemporalDeltaText(uint32_t raw) {
    const int64_t tenths = Offset(raw) * 10;
    std::string out;
    AppendNumber(out, calvane::Magnitude(tenths), calvane::PlusSign(tenths), 7, 4);
    out.insert(out.size() < 4 ? out.size() : 4, 1, '.');
    return out;
}

}  // namespace pil
