#include "cmd_types.h"
#include "cmd_ids.h"

#include <algorithm>
#include <iterator>

namespace plgcmd {

namespace {

using L = LimitPair;

constexpr CommandTypeRow kTypes[] = {
    // code   modes   twin   repeat  limits    maps
    {0x0001, 0xC001, false, true, L::None, 0},
    {0x1000, 0xC001, false, true, L::None, 0},
    {0x1001, 0xC001, false, true, L::None, 0x1},
    {0x1002, 0xC001, false, false, L::None, 0},
    {0x1003, 0xC001, false, false, L::None, 0},
    {0x1800, 0xC001, true, true, L::None, 0x1},
    {0x2000, 0xC001, false, true, L::Prel, 0x1},
    {0x2001, 0xC001, false, true, L::Psft, 0x1},
    {0x2002, 0xC001, false, false, L::Prel, 0},
    {0x2003, 0xC001, false, false, L::Prel, 0},
    {0x2004, 0xC001, false, false, L::Prel, 0},
    {0x2005, 0xC001, false, false, L::Prel, 0},
    {0x2006, 0xC001, false, false, L::Prel, 0},
    {0x2007, 0xC001, false, false, L::Prel, 0},
    {0x2008, 0xC001, false, false, L::Prel, 0},
    {0x2009, 0xC001, false, false, L::Prel, 0},
    {0x200A, 0xC001, false, false, L::Prel, 0},
    {0x200B, 0xC001, false, false, L::Prel, 0},
    {0x200C, 0xC001, false, false, L::Prel, 0},
    {0x2800, 0xC001, true, true, L::Prel, 0x1},
    {0x2801, 0x4001, true, true, L::Ppit, 0x1},
    {0x2802, 0xC001, true, false, L::Prel, 0},
    {0x2803, 0xC001, true, false, L::Prel, 0},
    {0x2804, 0xC001, true, false, L::Prel, 0},
    {0x2805, 0xC001, true, false, L::Prel, 0},
    {0x2806, 0xC001, true, false, L::Prel, 0},
    {0x2807, 0x4001, true, false, L::Ppit, 0},
    {0x2808, 0x0800, true, false, L::Prel, kMapFlagThrottle1},
    {0x2809, 0x0800, true, false, L::Prel, kMapFlagThrottle2},
    {0x280A, 0x0800, true, false, L::Prel, kMapFlagMotor1},
    {0x280B, 0x0800, true, false, L::Prel, kMapFlagMotor2},
    {0x3000, 0xC001, false, true, L::Arel, 0x1},
    {0x3001, 0x0800, false, false, L::Arel, 0},
    {0x3800, 0xC001, true, true, L::Arel, 0x1},
    {0x4000, 0xC001, false, true, L::Srel, 0x3},
    {0x4001, 0xC001, false, false, L::Srel, kMapFlagPhaseMap},
    {0x4800, 0xC001, true, true, L::Srel, 0x3},
};

constexpr CommandLimitConstant kLimitConstants[] = {
    {"MIN_CMDNREL", &CommandLimits::minNrel}, {"MAX_CMDNREL", &CommandLimits::maxNrel},
    {"MIN_CMDPREL", &CommandLimits::minPrel}, {"MAX_CMDPREL", &CommandLimits::maxPrel},
    {"MIN_CMDPSFT", &CommandLimits::minPsft}, {"MAX_CMDPSFT", &CommandLimits::maxPsft},
    {"MIN_CMDPPIT", &CommandLimits::minPpit}, {"MAX_CMDPPIT", &CommandLimits::maxPpit},
    {"MIN_CMDAREL", &CommandLimits::minArel}, {"MAX_CMDAREL", &CommandLimits::maxArel},
    {"MIN_CMDSREL", &CommandLimits::minSrel}, {"MAX_CMDSREL", &CommandLimits::maxSrel},
};

void LimitsOf(const CommandLimits& limits, LimitPair pair, int32_t& lo, int32_t& hi) {
    switch (pair) {
        case L::None: lo = hi = 0; return;
        case L::Nrel: lo = limits.minNrel; hi = limits.maxNrel; return;
        case L::Prel: lo = limits.minPrel; hi = limits.maxPrel; return;
        case L::Psft: lo = limits.minPsft; hi = limits.maxPsft; return;
        case L::Ppit: lo = limits.minPpit; hi = limits.maxPpit; return;
        case L::Arel: lo = limits.minArel; hi = limits.maxArel; return;
        case L::Srel: lo = limits.minSrel; hi = limits.maxSrel; return;
    }
    lo = hi = 0;
}

}  // namespace

bool IsFuelHighPressureCode(uint32_t code) {
    return std::find(std::begin(kFuelHighPressureCodes), std::end(kFuelHighPressureCodes), code) !=
           std::end(kFuelHighPressureCodes);
}

std::span<const CommandLimitConstant> CommandLimitConstants() { return kLimitConstants; }

std::span<const CommandTypeRow> CommandTypeTable() { return kTypes; }

const CommandTypeRow* FindCommandType(uint32_t code) {
    const auto it = std::lower_bound(std::begin(kTypes), std::end(kTypes), code,
                                     [](const CommandTypeRow& row, uint32_t c) { return row.code < c; });
    return it != std::end(kTypes) && it->code == code ? &*it : nullptr;
}

int CategoryIndex(uint32_t code) {
    if (code > 0xFFFF) return -1;
    switch (code >> 8) {
        case 0x00: return 0;
        case 0x10: return 1;
        case 0x18: return 2;
        case 0x20: return 3;
        case 0x28: return 4;
        case 0x30: return 5;
        case 0x38: return 6;
        case 0x40: return 7;
        case 0x48: return 8;
        default: return -1;
    }
}

CommandStringIds StringIdsOf(uint32_t code) {
    CommandStringIds ids;
    const CommandTypeRow* row = FindCommandType(code);
    if (!row) return ids;
    ids.negativeHelp = kTextNegativeHelp;
    if (code == kCodeNotUsed) {
        ids.longName = kTextNotUsed;
        ids.shortName = IDS_SHORT_NOT_USED;
        ids.help = IDS_HELP_NOT_USED;
        return ids;
    }
    const uint32_t offset = 100u * static_cast<uint32_t>(CategoryIndex(code)) + (code & 0xFFu);
    ids.longName = 21000 + offset;
    ids.shortName = 23000 + offset;
    ids.help = 25000 + offset;
    if (row->twin) {
        ids.negativeLongName = 22000 + offset;
        ids.negativeShortName = 24000 + offset;
    }
    return ids;
}

int CommandTypeAttribute(const CommandLimits& limits, uint32_t code, int attribute) {
    const CommandTypeRow* row = FindCommandType(code);
    if (!row) return 0;
    int32_t lo = 0, hi = 0;
    LimitsOf(limits, row->limits, lo, hi);
    const CommandStringIds ids = StringIdsOf(code);
    switch (attribute) {
        case kAttrModeMask: return row->modeMask;
        case kAttrTwin: return row->twin ? 1 : 0;
        case kAttrRepeatable: return row->repeatable ? 1 : 0;
        case kAttrParamMin: return lo;
        case kAttrParamMax: return hi;
        case kAttrShortNameId: return static_cast<int>(ids.shortName);
        case kAttrNegativeShortNameId: return static_cast<int>(ids.negativeShortName);
        case kAttrHelpId: return static_cast<int>(ids.help);
        case kAttrNegativeHelpId: return static_cast<int>(ids.negativeHelp);
        case kAttrLongNameId: return static_cast<int>(ids.longName);
        case kAttrNegativeLongNameId: return static_cast<int>(ids.negativeLongName);
        case kAttrMapFlags: return static_cast<int>(row->mapFlags);
        default: return 0;
    }
}

bool IsTwinType(uint32_t code) {
    const CommandTypeRow* row = FindCommandType(code);
    return row && row->twin;
}

bool IsRepeatableType(uint32_t code) {
    const CommandTypeRow* row = FindCommandType(code);
    return row && row->repeatable;
}

std::vector<CommandTypeCode> BuildAllowedTypes(std::span<const uint16_t> description) {
    std::vector<CommandTypeCode> codes{kCodeNotUsed};
    for (size_t m = 0; m < 8; ++m) {
        const size_t word = 2 + m;
        const uint16_t mask = word < description.size() ? description[word] : uint16_t{0};
        for (unsigned v = 0; v < 16; ++v) {
            if (mask & (1u << v)) codes.push_back(static_cast<CommandTypeCode>(kVariantMaskBase[m] + v));
        }
    }
    return codes;
}

}  // namespace plgcmd
