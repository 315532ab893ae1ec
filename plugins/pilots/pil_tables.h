// The pilot module tables and their pure rules.
//
// Module table (32-bit words): word 0 the byte size, word 1 the limits
// table's id, word 2 the calculation-order table's id, word 3 the sensor
// configuration table's id, then five words per module: configuration table,
// pilot map, pilot variable, entry variable, allowed-configuration mask.
//
// Limits table (32-bit words, 19 of them): per calculation type k in type-bit
// order, word 1 + 3k the lowest map value, 2 + 3k the highest, 3 + 3k the
// most modules of that type.
//
// Configuration table (16-bit words, 11 of them): size 22, layout marks 2, 6,
// 8, the configuration word, two values (transform, initialisation or forced
// value), the vertical input id (words 7-8) and the horizontal one (9-10),
// low word first; a low word of 0 means no input.
//
// Calculation-order table (16-bit words): size 2N + 2, then the ordinal of
// each module.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace pil {

inline constexpr size_t kTypeCount = 6;
inline constexpr std::array<uint16_t, kTypeCount> kTypeBits = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20};
inline constexpr uint16_t kTypeMask = 0x3F;
// Type indexes, in type-bit order.
enum PilotType : int { kNoType = -1, kCoordinate = 0, kAverage, kDifferential, kIntegral, kTemporal, kSignedDivision };

inline constexpr uint16_t kForcedAtStart = 0x2000;
inline constexpr uint16_t kReinitialise = 0x4000;
inline constexpr uint16_t kMemorised = 0x8000;

// Words of a configuration table.
inline constexpr size_t kConfigWords = 11;
inline constexpr size_t kWordConfig = 4, kWordValue = 5, kWordForced = 6;
inline constexpr size_t kWordVertical = 7, kWordHorizontal = 9;
inline constexpr size_t kLimitsWords = 19;
inline constexpr uint16_t kNoInputHigh = 0xFFFF;

// The lowest type bit of a configuration word, or kNoType.
PilotType TypeOf(uint16_t word);

struct PilotModuleRecord {
    uint32_t configId = 0;
    uint32_t mapId = 0;
    uint32_t pilotId = 0;
    uint32_t entryId = 0;
    uint32_t mask = 0;
};

struct PilotModuleTable {
    uint32_t limitsId = 0;
    uint32_t orderId = 0;
    uint32_t inputListId = 0;
    std::vector<PilotModuleRecord> modules;
};

// The module table's layout (the masks are judged by IsMaskAllowed); false
// for a table of the wrong size.
bool ReadPilotModuleTable(std::span<const uint32_t> words, PilotModuleTable& table);
// A mask uses only bits 0-5 and 13-15 and has at least one type bit.
bool IsMaskAllowed(uint32_t mask);
// The 18 limit values (low 16 bits) at positions 1 to 18; false for a table
// of the wrong size or a minimum above its maximum.
bool ReadPilotLimits(std::span<const uint32_t> words, std::array<uint16_t, kLimitsWords>& limits);
inline uint16_t LimitMinimum(const std::array<uint16_t, kLimitsWords>& l, int k) { return l[1 + 3 * k]; }
inline uint16_t LimitMaximum(const std::array<uint16_t, kLimitsWords>& l, int k) { return l[2 + 3 * k]; }
inline uint16_t LimitCount(const std::array<uint16_t, kLimitsWords>& l, int k) { return l[3 + 3 * k]; }

// The module number of a pilot variable: the text after its first "_", read
// as hexadecimal; false when there is none.
bool ModuleNumberOfName(const std::string& name, uint32_t& number);
// "(MD<number + 1>) ".
std::string ModuleLabel(uint32_t number);

// An input id of the configuration table (word at `first`, low word first);
// absent when its low word is 0 or the table is too short.
uint32_t InputId(std::span<const uint16_t> table, size_t first);
inline bool HasInput(std::span<const uint16_t> table, size_t first) {
    return first < table.size() && table[first] != 0;
}
inline uint16_t Word(std::span<const uint16_t> table, size_t i) { return i < table.size() ? table[i] : 0; }

// The check of one configuration table.
class ModuleCheckHost {
public:
    virtual ~ModuleCheckHost() = default;
    virtual bool GetVariableName(int32_t id, std::string& name) = 0;
};

struct ModuleCheckResult {
    bool valid = true;
    int status = 1;                   // -1 format, 0 faults, 1 valid
    std::vector<uint32_t> messages;  // string ids, in order
};

// Checks a received configuration table against its mask (the module's
// previous status is the caller's for a table not received).
ModuleCheckResult CheckModuleConfig(std::span<const uint16_t> table, uint16_t mask, ModuleCheckHost& host);

// The calculation-order table's size for n modules.
bool IsOrderLayout(std::span<const uint16_t> order, size_t n);
// The first fault of the ordinals (18021 out of limits, 18022 used twice), 0
// when the order is valid.
uint32_t OrderFault(std::span<const uint16_t> order, size_t n);
// The order table brought in line with the working order: each ordinal of
// `work` becomes the table's, or the module's natural place when the table
// has no such word.
std::vector<uint16_t> CompleteOrder(std::span<const uint16_t> work, std::span<const uint16_t> table);

}  // namespace pil
