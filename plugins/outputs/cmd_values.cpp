#include "cmd_values.h"

#include "calvane/framework/dispatch.h"
#include "calvane/framework/number_text.h"
#include "calvane/framework/strings.h"

#include "cmd_check.h"

namespace plgcmd {

namespace {

// A number written by fill(out, room) -> length straight into the returned
// block (at most 15 characters), never copied on the way.
template <class Fill>
const char* Written(Fill&& fill) {
    char* text = calvane::NewValueTextBlock();
    text[fill(text, calvane::kValueTextRoom - 1)] = '\0';
    return text;
}

}  // namespace

const char* NewCommandValueText(int state, CommandTypeCode type, int32_t raw, bool delta) {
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
        if (value > kFractionOne) return calvane::NewResValueText(kTextValueError);
        const auto micro = static_cast<unsigned>((uint64_t{value & 0x7FFFu} * 1000000u) >> 15);
        return Written([&](char* out, size_t /*room*/) {  // "%1u.%.6u"
            // 0 or 1, then six digits of a micro below 1000000.
            out[0] = static_cast<char>('0' + value / kFractionOne);
            out[1] = '.';
            unsigned rest = micro;
            for (size_t k = 7; k >= 2; --k, rest /= 10) out[k] = static_cast<char>('0' + rest % 10);
            return size_t{8};
        });
    }
    switch (value) {
        case 0: return calvane::NewResValueText(kTextValueOff);
        case 1: return calvane::NewResValueText(kTextValueOn);
        default: return calvane::NewResValueText(kTextValueError);
    }
}

}  // namespace plgcmd
