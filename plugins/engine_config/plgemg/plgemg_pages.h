// The choices of PlgEmg's configuration pages, kept apart from the windows:
// what the engine page and the phase page offer for a given crank and phase
// table and capability masks, and what they write back into the copies.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "plgemg_check.h"
#include "plgemg_tables.h"

namespace plgemg {

// ---- engine page -----------------------------------------------------------

// A leading phase reads marks by position: the intake (word 14 = 2 without
// the auxiliary mark in word 15) or the exhaust (words 16 and 17). Only such
// a phase lets the flywheel have all its teeth the same.
bool HasLeadingMarksPosition(std::span<const uint16_t> t2);

// The teeth counts offered: 8 to 58.
std::vector<int> TeethCounts();

// The engine page's starting choices read from the copies. Without any
// allowed cylinder count the page holds 0 cylinders.
struct EngineChoices {
    int teeth = kMinTeeth;  // N, 8 to 58
    int kind = -2;               // k = N - Q: 0, 1, -1 or -2
    int cylinders = 0;
    int angle = 0;               // 720/65536 degree units
    bool specific = false;       // a specific angle is selected
    bool specificAvailable = false;
    int rpm = 0;
    bool regularAllowed = false;  // "All the same teeth" may be chosen
};
EngineChoices ReadEngineChoices(std::span<const uint16_t> t2, std::span<const uint16_t> t1, uint16_t cylinderMask);

// Writes the flywheel and synchronisation choices into the T2 copy (words
// 1, 2, 5 and 6) and rebuilds the flywheel description tables of the copies.
void UpdateFlywheelTables(std::vector<uint16_t>& t2, std::span<const uint16_t> t1, std::vector<uint16_t>& t3,
                          std::vector<uint16_t>& t4, std::vector<uint16_t>& t5, std::vector<uint16_t>& t6,
                          int teeth, int kind, int rpm);

// ---- phase page ------------------------------------------------------------

// The phase types offered: 0, then each type 1 to 5 that the mask allows.
std::vector<int> AllowedPhaseTypes(uint16_t mask);

// The numbers of marks offered for a phase type (the single value 0 for no phase).
struct MarksRange {
    int low = 0, high = 0;
    bool operator==(const MarksRange&) const = default;
};
MarksRange MarksRangeOf(int type);
// The value kept for a type: `marks` within the range, else the lowest value.
int MarksWithin(int type, int marks);

// Whether the intake phase leads, as the table holds it: with both phases
// marked, when the intake marks word carries no auxiliary mark; with only
// the exhaust marked, never; otherwise always.
bool LeadsOnIntake(int intakeType, int exhaustType, uint16_t intakeMarks);

// One phase as the page holds it.
struct PhaseChoice {
    int type = 0;
    int marks = 0;
};
// Writes both phases into the T2 copy (words 14 to 17): the phase that does
// not lead gets the auxiliary mark; a phase without type has no marks.
void WritePhaseChoices(std::vector<uint16_t>& t2, const PhaseChoice& intake, const PhaseChoice& exhaust,
                       bool leadIntake);

}  // namespace plgemg
