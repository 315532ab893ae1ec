#include "cmd_values.h"

#include "calvane/framework/number_text.h"

#include "cmd_check.h"

namespace plgcmd {

std::string FormatCommandValue(int state, CommandTypeCode type, int32_t raw, bool delta,
                               const std::function<std::string(uint32_t)>& loadText) {
    // Calvane passes unsigned 16-bit values; wider ones are taken as they
    // come (a value below 0 reads as a large unsigned one), never wrapped.
    std::string text;
    if (delta) {
        const int64_t change = int64_t{raw} - int64_t{kFractionOne};
        calvane::AppendNumber(text, calvane::Magnitude(change), calvane::PlusSign(change), 8, 1);  // "%+8d"
        return text;
    }
    const auto value = static_cast<uint32_t>(raw);
    if (state != kStatePassed) {
        calvane::AppendNumber(text, value, 0, 8, 1);  // "%8u"
        return text;
    }
    if (type > kLastOnOffType) {
        if (value > kFractionOne) return loadText(kTextValueError);
        const auto micro = static_cast<unsigned>((uint64_t{value & 0x7FFFu} * 1000000u) >> 15);
        calvane::AppendNumber(text, value / kFractionOne, 0, 1, 1);  // "%1u.%.6u"
        text += '.';
        calvane::AppendNumber(text, micro, 0, 0, 6);
        return text;
    }
    switch (value) {
        case 0: return loadText(kTextValueOff);
        case 1: return loadText(kTextValueOn);
        default: return loadText(kTextValueError);
    }
}

}  // namespace plgcmd
