#include "cmd_check.h"

#include <algorithm>
#include <bit>
#include <tuple>

#include "calvane/protocol.h"

namespace plgcmd {

uint32_t StatusClassOf(bool known, uint32_t flags) {
    return known ? (flags & calvane::STATUS_CLASS_MASK) : 0u;
}

bool IsStatusWithData(uint32_t statusClass) {
    return statusClass == calvane::STATUS_RECEIVED || statusClass == calvane::STATUS_RECEIVED_B ||
           statusClass == calvane::STATUS_PRESENT_C;
}

bool IsStatusMarkable(uint32_t statusClass) {
    return statusClass == calvane::STATUS_RECEIVED || statusClass == calvane::STATUS_RECEIVED_B;
}

namespace {

// Runs the content checks of a table of the right size; false when a check
// failed (messages say which).
bool CheckContent(const OutputCheckInput& in, MessageIds& messages) {
    const auto& t = in.table;
    const Description& d = in.description;
    bool ok = true;

    const bool marks = std::equal(std::begin(kLayoutMarks), std::end(kLayoutMarks), t.begin() + 1);
    if (!marks) {
        messages.push_back(kMsgLayoutUnknown);
        ok = false;
    } else {
        const auto inputOk = [&](size_t low) {
            if (t[low] == 0) return true;
            const uint32_t id = uint32_t{t[low + 1]} << 16 | t[low];
            return in.inputKnown && in.inputKnown(id);
        };
        for (const auto& [present, vertical, horizontal] :
             {std::tuple{in.map1Present, kTabMap1Vertical, kTabMap1Horizontal},
              std::tuple{in.map2Present, kTabMap2Vertical, kTabMap2Horizontal}}) {
            if (!present) continue;
            if (!inputOk(vertical)) {
                messages.push_back(kMsgVerticalInputUnknown);
                ok = false;
            }
            if (!inputOk(horizontal)) {
                messages.push_back(kMsgHorizontalInputUnknown);
                ok = false;
            }
        }
    }

    const CommandTypeCode type = t[kTabType];
    const auto allowed = BuildAllowedTypes(d);
    if (std::find(allowed.begin(), allowed.end(), type) == allowed.end()) {
        messages.push_back(kMsgTypeNotAllowed);
        return false;
    }

    const uint32_t lo = static_cast<uint32_t>(CommandTypeAttribute(in.limits, type, kAttrParamMin));
    const uint32_t hi = static_cast<uint32_t>(CommandTypeAttribute(in.limits, type, kAttrParamMax));
    const uint32_t parameter = t[kTabParameter];
    if (parameter < lo || parameter > hi) {
        messages.push_back(kMsgParameterOutOfLimits);
        ok = false;
    }

    const uint16_t offered = d[kDescModes];
    const uint16_t m = static_cast<uint16_t>(t[kTabMode] & 0xFFFEu);
    if (m & ~offered) {
        messages.push_back(kMsgModeUnknown);
        return false;
    }
    if (std::popcount(m) >= 2) {
        messages.push_back(kMsgSeveralModes);
        return false;
    }
    const uint32_t needs = static_cast<uint32_t>(CommandTypeAttribute(in.limits, type, kAttrModeMask));
    if ((needs & kModePushPullFixed) && !(m & (kModePushPullChosen | kModePushPullFixed))) {
        messages.push_back(kMsgModeMismatch);
        ok = false;
    } else if ((needs & kModePeakHoldFixed) && !(m & (kModePeakHoldChosen | kModePeakHoldFixed))) {
        messages.push_back(kMsgModeMismatch);
        ok = false;
    }
    if ((offered & kModePushPullFixed) && !(m & kModePushPullFixed)) {
        messages.push_back(kMsgModeUnknown);
        return false;
    }
    if ((offered & kModePeakHoldFixed) && !(m & kModePeakHoldFixed)) {
        messages.push_back(kMsgModeUnknown);
        return false;
    }

    if ((m & (kModePeakHoldChosen | kModePeakHoldFixed)) && d[kDescCurrentStep] != 0) {
        const uint16_t step = d[kDescCurrentStep];
        if (t[kTabPeakDuration] > d[kDescPeakDuration] || t[kTabPeakCurrent] > d[kDescPeakCurrent] ||
            t[kTabHoldCurrent] > d[kDescPeakCurrent] || t[kTabPeakCurrent] % step != 0 ||
            t[kTabHoldCurrent] % step != 0) {
            messages.push_back(kMsgPeakHoldError);
            return false;
        }
    }

    if (ok && in.partnerValid && in.partnerState == kStatePassed) {
        if (IsTwinType(type) && in.partnerType != kCodeNotUsed) {
            messages.push_back(kMsgTwinConflict);
            return false;
        }
        if (IsTwinType(in.partnerType) && type != kCodeNotUsed) {
            messages.push_back(kMsgTwinConflict);
            return false;
        }
    }
    return ok;
}

}  // namespace

OutputCheckResult CheckOutputTable(const OutputCheckInput& in) {
    OutputCheckResult r;
    r.state = in.previousState;
    if (!IsStatusWithData(in.statusClass)) {
        r.passed = false;
    } else if (in.table.size() != kTableWords || in.table[0] != kTableBytes) {
        r.messages.push_back(kMsgTableUnknown);
        r.state = kStateSizeWrong;
    } else {
        r.passed = CheckContent(in, r.messages);
        r.state = r.passed ? kStatePassed : kStateFailed;
    }
    if (r.passed) {
        r.mark = ErrorMark::Clear;
    } else if ((r.state == kStateFailed || r.state == kStateSizeWrong) && IsStatusMarkable(in.statusClass)) {
        r.mark = ErrorMark::Set;
    }
    return r;
}

UniqueTypeResult CheckUniqueTypes(std::span<const int> states, std::span<const CommandTypeCode> types,
                                  const std::unordered_map<size_t, CommandTypeCode>& passed) {
    UniqueTypeResult r;
    const size_t n = types.size();
    if (states.size() < n || std::any_of(states.begin(), states.begin() + n, [](int s) { return s < 0; })) {
        r.check = -2;
        return r;
    }
    // One pass over the passed tables counts each type and the high-pressure
    // ones, so the whole check stays linear in the number of outputs.
    std::unordered_map<CommandTypeCode, size_t> passedCount;
    passedCount.reserve(passed.size());
    size_t highPressure = 0;
    for (const auto& [index, type] : passed) {
        ++passedCount[type];
        if (IsFuelHighPressureCode(type)) ++highPressure;
    }
    for (size_t i = 0; i < n; ++i) {
        const CommandTypeCode type = types[i];
        if (IsRepeatableType(type)) continue;
        const auto found = passedCount.find(type);
        if (found != passedCount.end() && found->second >= 2) {
            r.messages.push_back(kMsgUniqueRepeated);
            break;
        }
    }
    for (size_t i = 0; i < n && highPressure > 0; ++i) {
        if (!IsFuelHighPressureCode(types[i])) continue;
        // Another output than this one passed with a high-pressure type.
        const auto own = passed.find(i);
        const size_t ownCount = own != passed.end() && IsFuelHighPressureCode(own->second) ? 1 : 0;
        if (highPressure > ownCount) {
            r.messages.push_back(kMsgSeveralHighPressure);
            break;
        }
    }
    r.ok = r.messages.empty();
    r.check = r.ok ? 1 : -1;
    return r;
}

bool IsSaveable(std::span<const int> states, int check) {
    if (check == -1 || check == 0) return false;
    return std::none_of(states.begin(), states.end(), [](int s) { return s == -1 || s == 0; });
}

}  // namespace plgcmd
