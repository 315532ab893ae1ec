// The PID plug-in's tables: the PID set table named by RUN, the PID
// configuration table (an id-slot table), the target map and the labels
// written into the titles of each PID's variables. Pure logic over the words
// the host gave.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calvane/framework/id_slots.h"

namespace pid {

// ---- PID set table ----------------------------------------------------------

inline constexpr size_t kSetHeaderWords = 3;  // byte size, command table, link table
inline constexpr size_t kSetBlockWords = 13;  // the variables of one PID

// The variables of a PID's block, in block order.
enum PidVariable : size_t {
    kStatusText = 0,
    kConfigTable = 1,
    kTargetMap = 2,
    kProportionalMap = 3,
    kDifferentialMap = 4,
    kIntegralIncrementMap = 5,
    kIntegralResetMap = 6,
    kSetpoint = 7,
    kDeviation = 8,
    kExtra1 = 9,
    kExtra2 = 10,
    kExtra3 = 11,
    kExtra4 = 12,
};

using PidBlock = std::array<int32_t, kSetBlockWords>;

struct PidSetTable {
    int32_t commandTableId = -1;  // word 1: the command text (optional)
    int32_t linkTableId = -1;     // word 2: the link text (optional)
    std::vector<PidBlock> pids;   // at least one
};

// The set table of the 32-bit words read: word 0 / 4 elements, more than 3,
// and whole blocks of 13 after the three header words. False (out
// untouched) otherwise.
bool ReadPidSetTable(std::span<const uint32_t> dwords, PidSetTable& out);

// ---- PID configuration table ----------------------------------------------

inline constexpr size_t kConfigWords = 26;  // 52 bytes

// Eight id slots at words 10-11, 12-13, ... 24-25.
inline constexpr uint16_t kConfigSlotOffsets[8] = {9, 11, 13, 15, 17, 19, 21, 23};
inline constexpr calvane::framework::IdSlotLayout kConfigLayout{kConfigSlotOffsets};
inline constexpr size_t kConfigSlotCount = std::size(kConfigSlotOffsets);

// Slot 0 is the looping target variable; slots 1 to 7 are the scale
// variables of the maps.
inline constexpr size_t kSlotLoopVariable = 0;
inline constexpr size_t kSlotTargetMapVertical = 1;
inline constexpr size_t kSlotTargetMapHorizontal = 2;
inline constexpr size_t kSlotProportionalMapHorizontal = 3;
inline constexpr size_t kSlotDifferentialMapHorizontal = 4;
inline constexpr size_t kSlotIntegralIncrementMapHorizontal = 5;
inline constexpr size_t kSlotIntegralResetMapVertical = 6;
inline constexpr size_t kSlotIntegralResetMapHorizontal = 7;

// Word 10: the low word of the looping target variable; 0 when the PID is
// not activated.
inline constexpr size_t kWordLoopLow = 10;

// Word i of a table, 0 past its end. Every fixed word of a PID table is read
// through it (or through ConfigSlotId): a table re-read since its last check
// may be shorter than its format says.
inline uint16_t WordOrZero(std::span<const uint16_t> words, size_t i) { return i < words.size() ? words[i] : 0; }

// Why a configuration table's format was refused.
enum class ConfigFormat {
    Good,
    Size,    // not 26 words, or word 0 / 2 is not 26
    Layout,  // the slot count or an offset differs from 8 slots at 9, 11, ... 23
};
ConfigFormat CheckConfigFormat(std::span<const uint16_t> words);

// Word 10 is not 0 (0 when the table is too short to hold it).
inline bool IsPidActivated(std::span<const uint16_t> words) { return WordOrZero(words, kWordLoopLow) != 0; }

// The id of slot k when its low word is not 0: low | high << 16. Nothing
// for an empty slot, a slot past the table's end or a k past the slots.
std::optional<int32_t> ConfigSlotId(std::span<const uint16_t> words, size_t k);

// The word of slot k's low word (10, 12, ... 24).
inline size_t ConfigSlotWord(size_t k) { return calvane::framework::IdSlotWord(kConfigLayout, k); }

// ---- target map ---------------------------------------------------------------

inline constexpr size_t kMapHeaderWords = 9;

// At least 9 words, word count = word 0 / 2 = 9 + nX + nY + nX * nY, with
// nX (word 1) and nY (word 2) both non-zero.
bool IsTargetMapStructure(std::span<const uint16_t> words);

// The nX * nY values of a map of good structure (empty otherwise).
std::span<const uint16_t> TargetMapValues(std::span<const uint16_t> words);

// ---- labels ---------------------------------------------------------------

// "(PID%u) " of the PID number a variable's name carries: the text after its
// last "_", read as a hexadecimal number, plus 1 (tail "0" gives "(PID1) ",
// "A" gives "(PID11) "). False for a name without "_" or whose tail does not
// start with a hexadecimal digit.
bool PidLabelOfName(const std::string& name, std::string& label);

}  // namespace pid
