#include "gea_check.h"

#include <bit>

namespace gea {

namespace fw = calvane::framework;

namespace {

struct Range {
    int32_t minimum = kMeasuredMinimum;
    int32_t maximum = kMeasuredMaximum;
    bool Holds(uint16_t value) const { return minimum <= int32_t{value} && int32_t{value} <= maximum; }
};

// The range of a calculated input's source variable. A failed read keeps
// the range the host read starts from, the whole 16-bit span.
Range SourceRange(GearboxCheckHost& host, const std::string& source) {
    Range range{0, 0xFFFF};
    int32_t minimum = range.minimum, maximum = range.maximum;
    if (host.ReadVariableRange(source, minimum, maximum)) range = Range{minimum, maximum};
    return range;
}

class Check {
public:
    Check(const GearboxCheckInput& input, GearboxCheckHost& host) : in_(input), host_(host) {
        out_.check = input.previousCheck;
    }

    GearboxCheckOutcome Run() {
        if (Judge()) {
            BindScales();
        } else {
            out_.result = 0;
            ClearScales();
        }
        out_.mark = ErrorMarkFor(out_.check);
        out_.commandKind = CommandSwitchKind(in_.table, in_.switchKind);
        out_.commandReady = CommandInputsReady(in_.positionKind, in_.switchKind);
        return out_;
    }

private:
    void Fail(uint32_t message, int check) {
        out_.messages.push_back(message);
        out_.check = check;
        out_.result = 0;
    }

    // Steps up to the scale inputs; false when the check stops.
    bool Judge() {
        const std::span<const uint16_t> t = in_.table;
        if (!in_.positionKnown) {
            out_.clearMarkFirst = in_.tableSign != 0;
            if (out_.clearMarkFirst) host_.ClearErrorMark();
            out_.check = -2;
            return false;
        }
        if (in_.tableSign == 0) return false;
        if (!IsGearboxTableFormat(t)) {
            Fail(kMsgFormatUnknown, -1);
            return false;
        }
        const size_t gears = GearCount(t);
        if (gears > in_.maxGears) {
            Fail(kMsgTooManyGears, 0);
            return false;
        }
        if (gears == 0) {
            Fail(kMsgNoGear, 0);
            return false;
        }

        const Range positions =
            (in_.positionKind & kKindCalculated) ? SourceRange(host_, in_.positionSource) : Range{};
        for (size_t i = 0; i < gears; ++i) {
            const GearEntry gear = GearAt(t, i);
            if (gear.name < kGearReverse || uint64_t{gear.name} > uint64_t{kGearNeutral} + in_.maxGears) {
                Fail(kMsgGearNames, 0);
                break;
            }
            if (!positions.Holds(gear.low) || !positions.Holds(gear.high) || gear.low > gear.high) {
                Fail(kMsgGearPositions, 0);
                break;
            }
        }

        if (t[kWordBlankingTime] > kMaxBlankingTime || t[kWordDownshiftRpm] > kMaxRpm ||
            t[kWordUpshiftRpm] > kMaxRpm || t[kWordUpshiftPedal] > kMaxPedal)
            Fail(kMsgChangingValues, 0);

        const uint16_t kind = t[kWordSwitchKind];
        const bool calculated = (in_.switchKind & kKindCalculated) != 0;
        if (in_.switchKind & kKindNoInput) {
            Fail(kMsgNoSwitchInput, 0);
            return false;
        }
        if (!calculated) {
            if (kind & ~in_.allowedSwitchKinds) Fail(kMsgSwitchKindUnknown, 0);
            const int bits = std::popcount(static_cast<unsigned>(kind & (kSwitchOnOff | kSwitchAnalog)));
            if (bits == 0) {
                Fail(kMsgNoSwitchKind, 0);
                return false;
            }
            if (bits == 2) {
                Fail(kMsgSeveralSwitchKinds, 0);
                return false;
            }
        }
        if (out_.result == 0) return false;

        if (kind & kSwitchAnalog) {
            if ((in_.switchKind & kAnalogSwitchMask) == 0) {
                Fail(kMsgSwitchInvalid, 0);
                return false;
            }
        } else if (kind & kSwitchOnOff) {
            if ((in_.switchKind & kOnOffSwitchMask) == 0) {
                Fail(kMsgSwitchInvalid, 0);
                return false;
            }
        }

        if ((kind & kSwitchAnalog) || calculated) {
            const Range levels = calculated ? SourceRange(host_, in_.switchSource) : Range{};
            if (!levels.Holds(t[kWordDownshiftLevel]) || !levels.Holds(t[kWordUpshiftLevel])) {
                Fail(kMsgChangingValues, 0);
                return false;
            }
        }
        out_.check = 1;
        return true;
    }

    // A slot's input once tested: its id, or -1 with the map's message.
    int32_t TestedInput(size_t slot) {
        const int32_t id = fw::ReadIdSlot(in_.table, kGearboxLayout, slot);
        if (id == fw::NO_VARIABLE_ID) return id;
        std::string name;
        int32_t category = 0;
        if (host_.GetVariableName(id, name) && host_.ReadVariableCategory(name, category) &&
            (category & in_.lstSel) != 0)
            return id;
        Fail(kMsgScaleFirst + static_cast<uint32_t>(kSlotUse[slot].map), 0);
        return fw::NO_VARIABLE_ID;
    }

    void BindScales() {
        for (size_t map = 0; map < kMapCount; ++map) {
            if (in_.maps[map].empty()) continue;
            for (Axis axis : {Axis::Vertical, Axis::Horizontal}) {
                const int slot = SlotOfMap(map, axis);
                if (slot < 0) continue;
                Bind(ScaleBinding{map, axis, TestedInput(static_cast<size_t>(slot))});
            }
        }
    }

    void ClearScales() {
        for (size_t map = 0; map < kMapCount; ++map) {
            if (in_.maps[map].empty()) continue;
            Bind(ScaleBinding{map, Axis::Vertical, fw::NO_VARIABLE_ID});
            if (MapHasHorizontalInput(map)) Bind(ScaleBinding{map, Axis::Horizontal, fw::NO_VARIABLE_ID});
        }
    }

    void Bind(const ScaleBinding& binding) {
        out_.bindings.push_back(binding);
        host_.BindScale(binding);
    }

    const GearboxCheckInput& in_;
    GearboxCheckHost& host_;
    GearboxCheckOutcome out_;
};

}  // namespace

ErrorMark ErrorMarkFor(int check) {
    if (check == 1) return ErrorMark::Clear;
    if (check == 0 || check == -1) return ErrorMark::Set;
    return ErrorMark::Keep;
}

GearboxCheckOutcome CheckGearboxTable(const GearboxCheckInput& input, GearboxCheckHost& host) {
    return Check(input, host).Run();
}

std::wstring ReportText(const std::vector<uint32_t>& messages, const StringLoader& load) {
    std::wstring text;
    for (uint32_t id : messages) text += L'\n' + load(id);
    if (!text.empty()) text.erase(0, 1);  // the leading new line
    return text;
}

uint16_t CommandSwitchKind(std::span<const uint16_t> table, uint32_t switchKind) {
    uint16_t kind = WordOrZero(table, kWordSwitchKind);
    if ((switchKind & kKindCalculated) && kind == 0) kind = kSwitchAnalog;
    return kind;
}

bool CommandInputsReady(uint32_t positionKind, uint32_t switchKind) {
    return (switchKind & kPositionUsableMask) != 0 && (positionKind & kPositionUsableMask) != 0;
}

int32_t CommandRuleValue(int32_t ruleMask, uint16_t kind, bool ready, int check) {
    return ready && check == 1 && (ruleMask & kind) != 0 ? 1 : 0;
}

}  // namespace gea
