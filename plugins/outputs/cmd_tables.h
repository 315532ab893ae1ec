// The tables of the auxiliary-output setting: the setting's table with one
// record per output, the description the ECU gives of each output, the
// output's configuration table and the summary table the plug-in writes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "cmd_types.h"

namespace plgcmd {

// ---- the setting's table (32-bit words) -----------------------------------
//   0        byte size
//   1, 2     ids of definition texts A and B (optional)
//   3        id of the summary table
//   4        id of the sensor-configuration table
//   5 + 19i  record of output i (AuxOutputRecord, below)
inline constexpr size_t kSetHeaderWords = 5;
inline constexpr size_t kRecordWords = 19;
inline constexpr size_t kSetWordTextA = 1;
inline constexpr size_t kSetWordTextB = 2;
inline constexpr size_t kSetWordSummary = 3;
inline constexpr size_t kSetWordSensors = 4;
inline constexpr uint32_t kSetMinBytes = 24;

// Record words.
inline constexpr size_t kRecTable = 0;
inline constexpr size_t kRecMap1 = 1;
inline constexpr size_t kRecMap2 = 2;
inline constexpr size_t kRecCompanion1 = 3;
inline constexpr size_t kRecCompanion2 = 4;
inline constexpr size_t kRecText = 5;
inline constexpr size_t kRecDescription = 6;  // words 6 .. 18: description words 1 .. 13

// The largest number of outputs whose summary table's byte size (2 + 6n)
// still fits its 16-bit word 0.
inline constexpr size_t kMaxOutputs = (0xFFFF - 2) / 6;

// The number of outputs of a setting table; nullopt when the words are not
// one: the count must equal word 0 / 4, word 0 must be at least 24, the
// count minus 5 a multiple of 19, and the outputs at most kMaxOutputs.
std::optional<size_t> SetTableOutputCount(std::span<const uint32_t> words);

// Record i of a setting table of good layout.
std::span<const uint32_t> SetTableRecord(std::span<const uint32_t> words, size_t i);

// A record's map or companion word names a variable when its low 16 bits
// are not 0.
inline bool RecordIdPresent(uint32_t id) { return (id & 0xFFFFu) != 0; }

// ---- the output description (14 words) --------------------------------------
inline constexpr size_t kDescriptionWords = 14;
inline constexpr size_t kDescModes = 1;
inline constexpr size_t kDescPartner = 10;
inline constexpr size_t kDescPeakDuration = 11;
inline constexpr size_t kDescPeakCurrent = 12;
inline constexpr size_t kDescCurrentStep = 13;
inline constexpr uint16_t kNoPartner = 0xFFFF;
inline constexpr uint16_t kDescModeBits = 0xCC00;

using Description = std::array<uint16_t, kDescriptionWords>;

// Word 0 = 28, words 1 .. 13 the low halves of record words 6 .. 18.
Description BuildDescription(std::span<const uint32_t> record);

// The parse limits of a description among n outputs: word 1 only bits of
// 0xCC00 and not both the chosen and the fixed bit of a mode; each mask at
// most its limit; word 10 0xFFFF or below n.
bool IsDescriptionValid(const Description& description, size_t outputs);

// Each description's partner names it back.
bool ArePartnersSymmetric(std::span<const Description> descriptions);

// ---- the output configuration table (20 words) ------------------------------
inline constexpr size_t kTableWords = 20;
inline constexpr uint16_t kTableBytes = 40;
inline constexpr uint16_t kLayoutMarks[5] = {4, 7, 9, 11, 13};  // words 1 .. 5
inline constexpr size_t kTabType = 6;
inline constexpr size_t kTabMode = 7;
inline constexpr size_t kTabMap1Vertical = 8;     // and 9
inline constexpr size_t kTabMap1Horizontal = 10;  // and 11
inline constexpr size_t kTabMap2Vertical = 12;    // and 13
inline constexpr size_t kTabMap2Horizontal = 14;  // and 15
inline constexpr size_t kTabParameter = 16;
inline constexpr size_t kTabPeakDuration = 17;
inline constexpr size_t kTabPeakCurrent = 18;
inline constexpr size_t kTabHoldCurrent = 19;

// Word 6 of a table, 0 when the table is too short to hold it.
inline CommandTypeCode TableType(std::span<const uint16_t> table) {
    return table.size() > kTabType ? table[kTabType] : CommandTypeCode{0};
}

// The scale input at words low, low + 1: (high << 16 | low), or -1 when the
// low word is 0 or the table is too short.
int32_t ScaleInputId(std::span<const uint16_t> table, size_t low);

// ---- the summary table --------------------------------------------------------
// Word 0 the byte size 2 + 6n; per output its code when it passed (else 1)
// and the low and high halves of its table's id.
struct SummaryEntry {
    bool passed = false;
    CommandTypeCode type = 0;
    uint32_t tableId = 0;
};
std::vector<uint16_t> BuildSummaryTable(std::span<const SummaryEntry> outputs);

// ---- the engine-configuration cap of the synchronous pulses -----------------
// From "TAB_CNFVLM" in its 18-word layout: a = 2 x word 2, c = a x word 9,
// n = (c >> 16) + 1, one more when (c & 0xFFFF) is above 0x8000; the cap is
// a / n. nullopt for any other layout.
std::optional<uint32_t> SyncPulseCap(std::span<const uint16_t> cnfvlm);

// MAX_CMDSREL becomes the smaller of the host maximum and the cap, and
// MIN_CMDSREL is lowered to it when above; nothing changes without a cap.
void ApplySyncPulseCap(CommandLimits& limits, int32_t hostMaximum, std::optional<uint32_t> cap);

}  // namespace plgcmd
