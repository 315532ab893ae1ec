// PlgEmg's crank and phase table (T2, LegacyCrankPhaseTable, 18 words) and
// its flywheel description builder. The target has one reference mark per
// revolution and one of four kinds k = N - Q: 0 all teeth the same, 1 one
// supplementary tooth, -1 one missing tooth, -2 two adjoining missing
// teeth.
//
// LegacyCrankPhaseTable:
//   0       size in bytes: 36
//   1       N, actual teeth per revolution
//   2       Q, tooth positions per revolution
//   3       N - 1                                          built
//   4       N - 2                                          built
//   5       synchronisation test minimum RPM
//   6       0xFFFF once the dialog rebuilt the table
//   7       gap ratio                                      built
//   8       tooth angle                                    built
//   9       reference angle                                built
//   10, 11  reference period, 32 bits, low word first      built
//   12, 13  window period, 32 bits, low word first         built
//   14      intake phase type (0 to 5)
//   15      intake phase marks: low byte the number of marks, bit 15 the
//           auxiliary mark (this phase is not the leading one)
//   16      exhaust phase type (0 to 5)
//   17      exhaust phase marks, as word 15
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace plgemg {

inline constexpr size_t kCrankPhaseBytes = 36;

inline constexpr size_t kT2Teeth = 1;
inline constexpr size_t kT2Positions = 2;
inline constexpr size_t kT2LastTooth = 3;
inline constexpr size_t kT2SecondLastTooth = 4;
inline constexpr size_t kT2SyncRpm = 5;
inline constexpr size_t kT2Rebuilt = 6;
inline constexpr size_t kT2GapRatio = 7;
inline constexpr size_t kT2ToothAngle = 8;
inline constexpr size_t kT2ReferenceAngle = 9;
inline constexpr size_t kT2ReferencePeriod = 10;
inline constexpr size_t kT2WindowPeriod = 12;
inline constexpr size_t kT2IntakeType = 14;
inline constexpr size_t kT2IntakeMarks = 15;
inline constexpr size_t kT2ExhaustType = 16;
inline constexpr size_t kT2ExhaustMarks = 17;

// Bit 15 of a phase marks word: the phase is auxiliary, not the leading one.
inline constexpr uint16_t kAuxiliaryMark = 0x8000;

// PhaseType values and the ids of their texts in the phase type lists.
inline constexpr int kPhaseNone = 0;
inline constexpr int kPhaseMarksState = 1;
inline constexpr int kPhaseMarksPosition = 2;
inline constexpr int kPhaseRegularTeeth = 3;
inline constexpr int kPhaseMissingTooth = 4;
inline constexpr int kPhaseSupplementaryTooth = 5;
inline constexpr int kLastPhaseType = kPhaseSupplementaryTooth;
inline constexpr uint32_t kPhaseTypeTextIds[6] = {17210, 17212, 17211, 17213, 17214, 17215};

// Types 1, 2, 4 and 5 read marks of their own; regular teeth and no phase
// do not.
constexpr bool IsMarkedPhase(int type) {
    return type == kPhaseMarksState || type == kPhaseMarksPosition || type == kPhaseMissingTooth ||
           type == kPhaseSupplementaryTooth;
}

// The kinds this table can describe.
constexpr bool IsLegacyFlywheelKind(int kind) { return kind >= -2 && kind <= 1; }

// Computes T2 words 3, 4 and 7 to 13 from T2 words 1 and 2 and T1
// (cylinder count, specific angle), and replaces T3 to T6. The window
// covers 2P / c positions (rounded up, at most P), c being the cylinder
// count for a regular angle and half of it for a specific one. When the
// kind is not one of the four, when c is 0, when T1 or T2 is too short or
// the target cannot be described, T3 to T6 come back empty, T2 is left
// untouched and the result is false.
bool BuildFlywheelTables(std::vector<uint16_t>& t2, std::span<const uint16_t> t1, std::vector<uint16_t>& t3,
                         std::vector<uint16_t>& t4, std::vector<uint16_t>& t5, std::vector<uint16_t>& t6);

}  // namespace plgemg
