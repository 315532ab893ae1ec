#include "cmd_values.h"

#include <cstdio>

#include "cmd_check.h"

namespace plgcmd {

namespace {

template <class... Args>
std::string Printed(const char* format, Args... args) {
    char text[32];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

}  // namespace

std::string FormatCommandValue(int state, CommandTypeCode type, int32_t raw, bool delta,
                               const std::function<std::string(uint32_t)>& loadText) {
    // Calvane passes unsigned 16-bit values; wider ones are taken as they
    // come (a value below 0 reads as a large unsigned one), never wrapped.
    if (delta) return Printed("%+8lld", static_cast<long long>(raw) - static_cast<long long>(kFractionOne));
    const auto value = static_cast<uint32_t>(raw);
    if (state != kStatePassed) return Printed("%8u", value);
    if (type > kLastOnOffType) {
        if (value > kFractionOne) return loadText(kTextValueError);
        const auto micro = static_cast<unsigned>((uint64_t{value & 0x7FFFu} * 1000000u) >> 15);
        return Printed("%1u.%.6u", value / kFractionOne, micro);
    }
    switch (value) {
        case 0: return loadText(kTextValueOff);
        case 1: return loadText(kTextValueOn);
        default: return loadText(kTextValueError);
    }
}

}  // namespace plgcmd
