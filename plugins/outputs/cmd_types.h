// Output command types: the 16-bit command type codes of the auxiliary
// outputs, the attributes every part of the plug-in asks about a code, the
// parameter limits they depend on, and the list of codes an output may take.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "cmd_ids.h"

namespace plgcmd {

// High byte: category; low byte: variant within the category.
using CommandTypeCode = uint16_t;

inline constexpr CommandTypeCode kCodeNotUsed = 0x0001;
inline constexpr CommandTypeCode kCodeFixedState = 0x1000;
// The codes that regulate the high fuel pressure: at most one output may
// hold any of them.
inline constexpr CommandTypeCode kFuelHighPressureCodes[] = {0x2006, 0x2802, 0x4001};
inline constexpr CommandTypeCode kCodeSyncFuelPressure = 0x4001;
// Word 16 counts Hz up to this code and pulses per engine cycle above it.
inline constexpr CommandTypeCode kLastFrequencyCode = 0x280F;

bool IsFuelHighPressureCode(uint32_t code);

// Mode bits of word 7 of an output's table and of its description's word 1.
inline constexpr uint16_t kModeInverted = 0x0001;
inline constexpr uint16_t kModePeakHoldFixed = 0x0400;
inline constexpr uint16_t kModePushPullFixed = 0x0800;
inline constexpr uint16_t kModePeakHoldChosen = 0x4000;
inline constexpr uint16_t kModePushPullChosen = 0x8000;

// Map bits of the MapFlags attribute.
inline constexpr uint32_t kMapFlag1 = 0x1;               // map 1 (scale inputs in words 8-11)
inline constexpr uint32_t kMapFlag2 = 0x2;               // map 2 (words 12-15)
inline constexpr uint32_t kMapFlagThrottle1 = 0x10000;
inline constexpr uint32_t kMapFlagThrottle2 = 0x20000;
inline constexpr uint32_t kMapFlagPhaseMap = 0x40000;    // "MAP_PHASE_MPC"
inline constexpr uint32_t kMapFlagMotor1 = 0x1000000;
inline constexpr uint32_t kMapFlagMotor2 = 0x2000000;

// The limits of the numeric parameter (word 16), from Calvane's constants.
struct CommandLimits {
    int32_t minNrel = 0, maxNrel = 0xFFFF;
    int32_t minPrel = 10, maxPrel = 10000;
    int32_t minPsft = 10, maxPsft = 1000;
    int32_t minPpit = 10, maxPpit = 1000;
    int32_t minArel = 1, maxArel = 8;
    int32_t minSrel = 1, maxSrel = 8;
};

// The host constant of each limit, in the order they are read, with the
// member it fills and its default.
struct CommandLimitConstant {
    const char* name;
    int32_t CommandLimits::*member;
};
std::span<const CommandLimitConstant> CommandLimitConstants();

// Which limit pair bounds a type's parameter.
enum class LimitPair : uint8_t { None, Nrel, Prel, Psft, Ppit, Arel, Srel };

// Attribute indexes of CommandTypeAttribute.
enum CommandAttribute : int {
    kAttrModeMask = 0,
    kAttrTwin = 1,
    kAttrRepeatable = 2,
    kAttrParamMin = 3,
    kAttrParamMax = 4,
    kAttrShortNameId = 5,
    kAttrNegativeShortNameId = 6,
    kAttrHelpId = 7,
    kAttrNegativeHelpId = 8,
    kAttrLongNameId = 9,
    kAttrNegativeLongNameId = 10,
    kAttrMapFlags = 11,
};
inline constexpr int kAttributeCount = 12;

// One listed command type. The string ids follow from the code
// (CommandStringIds).
struct CommandTypeRow {
    CommandTypeCode code;
    uint16_t modeMask;
    bool twin;
    bool repeatable;
    LimitPair limits;
    uint32_t mapFlags;
};

// Every listed type, in code order.
std::span<const CommandTypeRow> CommandTypeTable();
// The row of a listed code; nullptr for an unlisted one.
const CommandTypeRow* FindCommandType(uint32_t code);

// Category index k of a code's high byte (0x00 -> 0, 0x10 -> 1, 0x18 -> 2,
// ... 0x48 -> 8); -1 for any other category.
int CategoryIndex(uint32_t code);

struct CommandStringIds {
    uint32_t longName = 0, negativeLongName = 0;
    uint32_t shortName = 0, negativeShortName = 0;
    uint32_t help = 0, negativeHelp = 0;
};
// Long name 21000 + 100k + v, negative long name 22000 + 100k + v, short
// name 23000 + ..., negative short name 24000 + ..., help 25000 + ...,
// negative help 26000; the negative names only for twins. The code 0x0001
// has long name 21002, short name 23002 and help 25000. All 0 for an
// unlisted code.
CommandStringIds StringIdsOf(uint32_t code);

inline constexpr uint32_t kTextConfigurationError = IDS_CONFIGURATION_ERROR;  // "Error or unknown configuration"
inline constexpr uint32_t kTextNotUsed = IDS_NOT_USED;             // "Not used command"
inline constexpr uint32_t kTextNegativeHelp = IDS_NEGATIVE_HELP;

// The attribute of a code; 0 for an unlisted code and for an attribute the
// code leaves empty. The parameter limits are read from limits at the call.
int CommandTypeAttribute(const CommandLimits& limits, uint32_t code, int attribute);

// Twin attribute of the code (0 for unlisted codes).
bool IsTwinType(uint32_t code);
// Repeatable attribute of the code (0 for unlisted codes).
bool IsRepeatableType(uint32_t code);

// The highest value each allowed-variant mask (description words 2 to 9)
// may hold.
inline constexpr uint16_t kVariantMaskLimits[8] = {15, 1, 8191, 4095, 3, 1, 3, 1};
// The first code of each allowed-variant mask (description words 2 to 9).
inline constexpr CommandTypeCode kVariantMaskBase[8] = {0x1000, 0x1800, 0x2000, 0x2800,
                                                        0x3000, 0x3800, 0x4000, 0x4800};

// The codes an output may take, from its 14-word description: 0x0001, then
// for words 2 to 9 in order the code of each set bit, lowest bit first.
// Never empty. A description shorter than 10 words counts its missing
// masks as 0.
std::vector<CommandTypeCode> BuildAllowedTypes(std::span<const uint16_t> description);

}  // namespace plgcmd
