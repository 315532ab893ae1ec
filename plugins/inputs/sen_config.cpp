#include "sen_config.h"

#include <algorithm>
#include <set>

#include "sen_ids.h"

namespace sen {

namespace {

constexpr uint16_t kNoIdHigh = 0xFFFF;
constexpr uint32_t kCodeNotConnected = 0xFFFF;
constexpr uint32_t kCodeNetwork = 0xFFFE;

// Words 4-5, 6-7, 8-9 set to "no variable".
void ClearId(ConfigTable& t, size_t i, size_t k) {
    t.set(i, k, 0);
    t.set(i, k + 1, kNoIdHigh);
}

}  // namespace

uint32_t ConfigStateText(int state) {
    switch (state) {
        case kConfigUnknownChannel: return IDS_CHANNEL_UNKNOWN;
        case kConfigClassNotAllowed: return IDS_CHANNEL_NOT_ALLOWED;
        case kConfigNotForceable: return IDS_NOT_FORCEABLE;
        case kConfigGearSwitchAlone: return IDS_GEAR_SWITCH_ALONE;
        case kConfigCalculationMissing: return IDS_CALCULATION_MISSING;
        case kConfigNetworkMissing: return IDS_NETWORK_MISSING;
        case kConfigNetworkUsed: return IDS_NETWORK_USED;
        case kConfigSpeedChannelUsed: return IDS_SPEED_CHANNEL_USED;
        case kConfigSensorType: return IDS_SENSOR_TYPE;
        case kConfigTeethWrong: return IDS_TEETH_WRONG;
        case kConfigChannelUsed: return IDS_CHANNEL_USED;
        case kConfigReplacementWrong: return IDS_REPLACEMENT_VARIABLE;
        case kConfigReplacementUsed: return IDS_REPLACEMENT_USED;
        case kConfigTriggerWrong: return IDS_TRIGGER_VARIABLE;
        case kConfigInversionWrong: return IDS_INVERSION_VARIABLE;
        case kConfigReplacementNotAllowed: return IDS_REPLACEMENT_NOT_ALLOWED;
        default: return 0;
    }
}

uint32_t CommentaryText(int state, bool speedList) {
    if (speedList && state == kConfigNotForceable) return 0;
    if (!speedList && (state == kConfigSpeedChannelUsed || state == kConfigSensorType ||
                       state == kConfigTeethWrong || state == kConfigInversionWrong))
        return 0;
    return ConfigStateText(state);
}

// ---- candidates ---------------------------------------------------------------------------------

void CandidateSet::Add(const std::string& name, uint32_t id) {
    index_.emplace(id, ids_.size());
    names_.push_back(name);
    ids_.push_back(id);
}

int CandidateSet::IndexOf(uint32_t id) const {
    const auto it = index_.find(id);
    return it == index_.end() ? -1 : static_cast<int>(it->second);
}

void CandidateSets::Add(const std::string& name, uint32_t id, int32_t category, const CategoryMasks& masks) {
    if ((category & masks.sel) != 0) calculation.Add(name, id);
    if ((category & masks.pil) != 0) replacement.Add(name, id);
    if ((category & (masks.sel | masks.rme | masks.rxc)) != 0) activation.Add(name, id);
    if ((category & masks.sel) != 0) inversion.Add(name, id);
    if ((category & masks.sic) != 0) network.Add(name, id);
}

// ---- the table ------------------------------------------------------------------------------------

uint16_t ConfigTable::get(size_t i, size_t k) const {
    if (i >= count_ || k >= kSettingWords) return 0;
    const uint64_t at = SettingsRecordStart(count_, i) + k;
    return at < words_.size() ? words_[at] : uint16_t{0};
}

void ConfigTable::set(size_t i, size_t k, uint16_t value) {
    if (i >= count_ || k >= kSettingWords) return;
    const uint64_t at = SettingsRecordStart(count_, i) + k;
    if (at < words_.size()) words_[at] = value;
}

uint32_t ConfigContext::ClassOrZero(uint32_t code) const {
    if (channels == nullptr) return 0;
    const Channel* c = channels->Find(code);
    return c == nullptr ? 0 : c->cls;
}

uint32_t TeethChoiceCount(uint32_t maxTeeth) { return std::min<uint32_t>(maxTeeth, 255); }

// ---- the check ---------------------------------------------------------------------------------------

namespace {

int CheckOne(const ConfigTable& t, const ConfigContext& ctx, size_t i, CheckSets& used) {
    static const CandidateSets kNoSets;
    const CandidateSets& sets = ctx.sets != nullptr ? *ctx.sets : kNoSets;
    const uint32_t code = t.get(i, kSetChannel);
    const Channel* channel = ctx.channels != nullptr ? ctx.channels->Find(code) : nullptr;
    if (channel == nullptr) return kConfigUnknownChannel;
    const uint32_t c = channel->cls;
    const uint32_t flags = ctx.FlagsOf(i);
    const uint16_t w3 = t.get(i, kSetFlags);
    if ((c & ctx.AllowedOf(i)) == 0) return kConfigClassNotAllowed;
    if ((c & kClassConnected) != 0 && ctx.gearSwitch >= 0 && i == static_cast<size_t>(ctx.gearSwitch)) {
        uint32_t gear = kClassNotConnected;
        if (ctx.gearPosition >= 0 && ctx.channels != nullptr)
            gear = ctx.channels->ClassOf(t.get(static_cast<size_t>(ctx.gearPosition), kSetChannel));
        if ((gear & kClassNotConnected) != 0) return kConfigGearSwitchAlone;
    }
    const uint32_t source = t.id(i, kSetSource);
    if ((c & kClassCalculation) != 0) {
        if (t.get(i, kSetSource) == 0 || !sets.calculation.Contains(source)) return kConfigCalculationMissing;
    } else if ((c & kClassNetwork) != 0) {
        if (t.get(i, kSetSource) == 0 || !sets.network.Contains(source)) return kConfigNetworkMissing;
        if (!used.networkVariables.insert(source).second) return kConfigNetworkUsed;
    } else if ((c & kClassSpeed) != 0) {
        if (!used.speedChannels.insert(code).second) return kConfigSpeedChannelUsed;
        const uint32_t type = w3 & kSetSensorType;
        if ((type != kClassHall && type != kClassInductive) || (c & w3) == 0) return kConfigSensorType;
        const uint32_t teeth = w3 >> kSetTeethShift;
        if (teeth == 0 || teeth > ctx.maxTeeth) return kConfigTeethWrong;
    } else if ((c & (kClassNotConnected | kClassSpecial)) == 0) {
        if (!used.measurementChannels.insert(code).second) return kConfigChannelUsed;
        if ((w3 & kSetForcedAnalogic) != 0 && ((flags & kMeasForceable) == 0 || (c & kClassMixed) != kClassMixed))
            return kConfigNotForceable;
    }
    if ((c & kClassNotConnected) == 0) {
        if ((flags & kMeasErrorKind) == 0) {
            if ((w3 & kSetCustomStrategy) != 0) return kConfigReplacementNotAllowed;
        } else {
            if ((w3 & kSetCustomStrategy) != 0 && t.get(i, kSetReplacement) != 0) {
                const uint32_t replacement = t.id(i, kSetReplacement);
                if (!sets.replacement.Contains(replacement)) return kConfigReplacementWrong;
                if (!used.replacementVariables.insert(replacement).second) return kConfigReplacementUsed;
            }
            if ((w3 & kSetCustomTrigger) != 0 && t.get(i, kSetTrigger) != 0 &&
                !sets.activation.Contains(t.id(i, kSetTrigger)))
                return kConfigTriggerWrong;
        }
        if ((c & kClassPhysical) != 0 && (flags & kMeasInversionAllowed) != 0 && t.get(i, kSetSource) != 0 &&
            !sets.inversion.Contains(source))
            return kConfigInversionWrong;
    }
    return code == kCodeNotConnected ? kConfigNotConnected : kConfigConnected;
}

}  // namespace

std::vector<int> CheckConfiguration(const ConfigTable& table, const ConfigContext& context) {
    CheckSets used;
    std::vector<int> states(table.count());
    for (size_t i = 0; i < table.count(); ++i) states[i] = CheckOne(table, context, i, used);
    return states;
}

bool AllConfigStatesGood(const std::vector<int>& states) {
    return std::all_of(states.begin(), states.end(), IsConfigStateGood);
}

void TidyRecords(ConfigTable& t, const ConfigContext& ctx) {
    for (size_t i = 0; i < t.count(); ++i) {
        const uint32_t c = ctx.ClassOrZero(t.get(i, kSetChannel));
        const uint32_t flags = ctx.FlagsOf(i);
        uint16_t w3 = t.get(i, kSetFlags);
        if ((c & kClassNotConnected) != 0) {
            w3 = 0;
            for (size_t k : {kSetSource, kSetReplacement, kSetTrigger, kSetBlackout}) ClearId(t, i, k);
        } else {
            w3 &= static_cast<uint16_t>(~0x0030u);
        }
        if ((c & kClassSpeed) == 0) {
            w3 &= 0x00BF;  // teeth and the Hall bit
            if (!((flags & kMeasForceable) != 0 && (c & kClassMixed) == kClassMixed)) w3 &= 0x007F;
        }
        t.set(i, kSetFlags, w3);
        if ((flags & kMeasInversionAllowed) == 0 && (c & (kClassCalculation | kClassNetwork)) == 0)
            ClearId(t, i, kSetSource);
        if ((w3 & kSetCustomStrategy) == 0) {
            w3 &= static_cast<uint16_t>(~kSetCustomTrigger);
            t.set(i, kSetFlags, w3);
            ClearId(t, i, kSetReplacement);
            ClearId(t, i, kSetBlackout);
        }
        if ((w3 & kSetCustomTrigger) == 0) ClearId(t, i, kSetTrigger);
    }
}

// ---- the in-place editor -------------------------------------------------------------------------------

CellBuilder BuilderForCell(bool speedList, int column, int state, uint32_t c, uint32_t flags) {
    if (column == kColumnChannel) return CellBuilder::Channels;
    const bool closed = state == kConfigNotConnected || state == kConfigUnknownChannel ||
                        state == kConfigClassNotAllowed || state == kConfigGearSwitchAlone;
    if (closed) return CellBuilder::None;
    if (column == kColumnUse) {
        if ((c & kClassCalculation) != 0) return CellBuilder::Calculation;
        if ((c & kClassNetwork) != 0) return CellBuilder::Network;
        if (!speedList && (flags & kMeasForceable) != 0 && (c & kClassMixed) == kClassMixed)
            return CellBuilder::ForcedType;
        if (speedList && (c & kClassSpeed) != 0) return CellBuilder::SensorType;
        return CellBuilder::None;
    }
    if (!speedList) return CellBuilder::None;
    if (column == kColumnTeeth && (c & kClassSpeed) != 0) return CellBuilder::Teeth;
    if (column == kColumnInversion && (flags & kMeasInversionAllowed) != 0 && (c & kClassPhysical) != 0)
        return CellBuilder::Inversion;
    return CellBuilder::None;
}

ChannelChoices ChannelChoicesFor(const ConfigTable& t, const ConfigContext& ctx, size_t m) {
    ChannelChoices out;
    if (ctx.channels == nullptr) return out;
    const uint32_t allowed = ctx.AllowedOf(m);
    std::set<uint32_t> taken;
    for (size_t k = 0; k < t.count(); ++k) {
        if (k == m) continue;
        const uint32_t code = t.get(k, kSetChannel);
        const Channel* channel = ctx.channels->Find(code);
        if (channel != nullptr && (channel->cls & allowed) != 0 && (channel->cls & kClassPhysical) != 0)
            taken.insert(code);
    }
    const uint32_t current = t.get(m, kSetChannel);
    for (const Channel& channel : ctx.channels->channels()) {
        if ((channel.cls & allowed) == 0 || taken.count(channel.code) != 0) continue;
        if (channel.code == current) out.selection = static_cast<int>(out.codes.size());
        out.codes.push_back(channel.code);
    }
    if (out.codes.empty()) out.codes.push_back(kCodeNotConnected);
    return out;
}

std::vector<size_t> NetworkChoicesFor(const ConfigTable& t, const ConfigContext& ctx, size_t m) {
    std::vector<size_t> out;
    if (ctx.sets == nullptr) return out;
    const CandidateSet& network = ctx.sets->network;
    std::set<uint32_t> inUse;
    for (size_t k = 0; k < t.count(); ++k) {
        if (k == m || t.get(k, kSetChannel) != kCodeNetwork) continue;
        const uint32_t id = t.id(k, kSetSource);
        if (network.Contains(id)) inUse.insert(id);
    }
    for (size_t k = 0; k < network.size(); ++k)
        if (inUse.count(network.id(k)) == 0) out.push_back(k);
    return out;
}

bool ApplyCellChoice(ConfigTable& t, const ConfigContext& ctx, size_t m, EditKind kind, uint32_t value) {
    const uint16_t w3 = t.get(m, kSetFlags);
    switch (kind) {
        case EditKind::Source:
        case EditKind::Inversion: t.setId(m, kSetSource, value); return false;
        case EditKind::ForcedType:
            t.set(m, kSetFlags, static_cast<uint16_t>((w3 & ~0x0080u) | (value & 0x0080u)));
            return false;
        case EditKind::SensorType:
            t.set(m, kSetFlags, static_cast<uint16_t>((w3 & ~0x00C0u) | (value & 0x00C0u)));
            return false;
        case EditKind::Teeth:
            t.set(m, kSetFlags, static_cast<uint16_t>((w3 & 0x00FFu) | ((value & 0xFFu) << kSetTeethShift)));
            return false;
        case EditKind::Channel: {
            const uint32_t before = ctx.ClassOrZero(t.get(m, kSetChannel));
            if (before != ctx.ClassOrZero(value)) t.set(m, kSetFlags, static_cast<uint16_t>(w3 & 0x0003u));
            t.set(m, kSetChannel, static_cast<uint16_t>(value));
            return true;
        }
    }
    return false;
}

bool TidySensorBits(ConfigTable& t, const ConfigContext& ctx, size_t m) {
    const uint32_t c = ctx.ClassOrZero(t.get(m, kSetChannel));
    const uint16_t w3 = t.get(m, kSetFlags);
    const bool forceable = (ctx.FlagsOf(m) & kMeasForceable) != 0 && (c & kClassMixed) == kClassMixed;
    if ((c & kClassSpeed) != 0 || forceable || (w3 & kSetSensorType) == 0) return false;
    t.set(m, kSetFlags, static_cast<uint16_t>(w3 & ~0x00C0u));
    return true;
}

}  // namespace sen
