#include "cmd_values.h"

#include "calvane/framework/number_text.h"

#include "cmd_check.h"

namespace plgcmd {

namespace {

// A number written by fill(out, room) -> length straight into the text (at
// most 15 characters, held inside the string itself), never copied on the way.
template <class Fill>
std::string Written(Fill&& fill) {
    std::string text(15, ' ');
    text.resize(fill(text.data(), text.size()));
    return text;
}

}  // namespace

std::string FormatCommandValue(int state, CommandTypeCode type, int32_t raw, bool delta, TextLoader loadText) {
    // Calvane passes unsigned 16-bit values; wider ones are taken as they
    // come (a value below 0 reads as a large unsigned one), never wrapped.
    if (delta) {
        const int64_t change = int64_t{raw} - int64_t{kFractionOne};
        return Written([&](char* out, size_t room) {  // "%+8d"
            return calvane::AppendNumber(out, 0, room, calvane::Magnitude(change), calvane::PlusSign(change), 8, 1);
        });
    }
    const auto value = static_cast<uint32_t>(raw);
    if (state != kStatePassed)
        return Written([&](char* out, size_t room) { return calvane::AppendNumber(out, 0, room, value, 0, 8, 1); });  // "%8u"
    if (type > kLastOnOffType) {
        if (value > kFractionOne) return loadText(kTextValueError);
        const auto micro = static_cast<unsigned>((uint64_t{value & 0x7FFFu} * 1000000u) >> 15);
        return Written([&](char* out, size_t room) {  // "%1u.%.6u"
            size_t length = calvane::AppendNumber(out, 0, room, value / kFractionOne, 0, 1, 1);
            if (length < room) out[length++] = '.';
            return calvane::AppendNumber(out, length, room, micro, 0, 0, 6);
        });
    }
    switch (value) {
        case 0: return loadText(kTextValueOff);
        case 1: return loadText(kTextValueOn);
        default: return loadText(kTextValueError);
    }
}

}  // namespace plgcmd
