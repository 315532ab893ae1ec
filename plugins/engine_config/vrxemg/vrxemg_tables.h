// VrxEmg's crank and phase table (T2, CrankPhaseTable, 17 words), the
// conversion of the older 18-word layout that PlgEmg keeps under the same
// variable, the flywheel description builder and the expected phase check
// value.
//
// CrankPhaseTable:
//   0      size in bytes: 34
//   1      FlywheelWord: bits 0-5 N (teeth per revolution), bits 6-7 R - 1
//          (reference marks), bits 8-15 Q (tooth positions of an even pitch)
//   2      (N - 1) x 256 + (N - 2)                        built
//   3      synchronisation test minimum RPM
//   4      0xFFFF once the dialog rebuilt the table
//   5      gap ratio                                      built
//   6      reference angle                                built
//   7, 8   reference period, 32 bits, low word first      built
//   9, 10  window period, 32 bits, low word first         built
//   11     PhaseType in the low byte (the word must be below 256)
//   12     phase check value (ComputePhaseReference for types 1 to 5)
//   13     low byte phase teeth (or dynamic synchronisation rounds),
//          high byte start tooth
//   14-16  auxiliary phase: low bytes must be 0
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "../common/flywheel.h"
#include "vrxemg_ids.h"

namespace vrxemg {

inline constexpr size_t kCrankPhaseBytes = 34;
inline constexpr size_t kLegacyCrankPhaseBytes = 36;

inline constexpr size_t kT2Flywheel = 1;
inline constexpr size_t kT2ToothBytes = 2;
inline constexpr size_t kT2SyncRpm = 3;
inline constexpr size_t kT2Rebuilt = 4;
inline constexpr size_t kT2GapRatio = 5;
inline constexpr size_t kT2ReferenceAngle = 6;
inline constexpr size_t kT2ReferencePeriod = 7;
inline constexpr size_t kT2WindowPeriod = 9;
inline constexpr size_t kT2PhaseType = 11;
inline constexpr size_t kT2PhaseReference = 12;
inline constexpr size_t kT2PhaseTeeth = 13;
inline constexpr size_t kT2AuxiliaryPhase = 14;  // words 14 to 16

// PhaseType values and the ids of their texts on the phase page.
inline constexpr int kPhaseNone = 0;
inline constexpr int kPhaseMarksState = 1;
inline constexpr int kPhaseMarksPosition = 2;
inline constexpr int kPhaseRegularTeeth = 3;
inline constexpr int kPhaseMissingTooth = 4;
inline constexpr int kPhaseSupplementaryTooth = 5;
inline constexpr int kPhaseDynamic = 6;
inline constexpr uint32_t kPhaseTypeTextIds[7] = {IDS_PHASE_NONE, IDS_PHASE_MARKS_STATE, IDS_PHASE_MARKS_POSITION,
                                                  IDS_PHASE_REGULAR_TEETH, IDS_PHASE_MISSING_TOOTH,
                                                  IDS_PHASE_SUPPLEMENTARY_TOOTH, IDS_PHASE_DYNAMIC};

// The fields of a FlywheelWord and the values derived from them.
struct FlywheelWord {
    int teeth = 0;          // N
    int references = 1;     // R
    int nominal = 0;        // Q
    int kind = 0;           // FlywheelKind k = (N - Q) / R, truncated toward zero
    int positions() const { return teeth - kind * references; }  // P
    emg::FlywheelGeometry geometry() const { return {teeth, references, kind}; }
};
FlywheelWord DecodeFlywheelWord(uint16_t word);

// 1 << (t - 1) for the phase type t (low byte of T2 word 11) when it is 1
// to 6, else 0: the bit of the phase masks of capability table and rules.
uint32_t PhaseTypeBit(uint16_t phaseWord);

// Computes T2 words 2 and 5 to 10 from T2 word 1 and T1 (cylinder count,
// specific angle), and replaces T3 to T6. When the kind lies outside -4 to
// 1, when the tooth or cylinder count is 0, when T1 or T2 is too short or
// the target cannot be described, T3 to T6 come back empty, T2 is left
// untouched and the result is false.
bool BuildFlywheelTables(std::vector<uint16_t>& t2, std::span<const uint16_t> t1, std::vector<uint16_t>& t3,
                         std::vector<uint16_t>& t4, std::vector<uint16_t>& t5, std::vector<uint16_t>& t6);

// The expected phase check value (T2 word 12). typeIndex is PhaseType - 1;
// phaseTeeth the low byte of T2 word 13. Divisions truncate toward zero.
int ComputePhaseReference(int teeth, uint8_t phaseTeeth, int positions, int kind, int typeIndex);

// The current table converted from the older layout (18 words, size 36),
// or nothing when old is not of that layout.
std::optional<std::vector<uint16_t>> ConvertLegacyCrankPhaseTable(std::span<const uint16_t> old);

// The conversion runs for a setting without a live machine (index below
// 8) whose T2 variable holds received data (dataReceived) and whose copy is
// in the older layout.
bool LegacyConversionApplies(int settingIndex, bool dataReceived, std::span<const uint16_t> t2);

}  // namespace vrxemg
