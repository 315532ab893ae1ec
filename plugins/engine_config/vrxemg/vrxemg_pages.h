// The choices of the engine configuration dialog's pages, kept apart from
// the windows: what the engine page and the phase page offer for a given
// crank and phase table and capability masks, how their texts convert, and
// what they write back into the edited copies.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "../common/page_helpers.h"
#include "vrxemg_tables.h"

namespace vrxemg {

// ---- texts -----------------------------------------------------------------

// Whole numbers and angles as the tuner types them (shared with PlgEmg).
using emg::FormatAngle;
using emg::ParseWordText;

// An angle typed in degrees: the middle of the units that display as the
// typed value, so that showing the angle again gives back the same text.
inline int64_t ParseAngleText(const std::wstring& text) {
    return emg::ParseAngleText(text, emg::AngleUnits::Middle);
}

// ---- engine page -----------------------------------------------------------

// The cylinder counts whose bit (0 to 8) is set in the cylinder-and-angle mask.
using emg::AllowedCylinderCounts;

// Specific angles may be chosen: bit 15 of the mask, for phase types 1, 2, 4, 5.
bool SpecificAngleAllowed(uint16_t mask, int phaseType);

// "All the same teeth" may be chosen: phase types 2, 4 and 5 with one reference.
bool RegularTargetAllowed(int phaseType, int refsMinus1);

// The total teeth counts offered: 10 to 58, divisible by R and, for one
// extra tooth (k = 1), at least 3R.
std::vector<int> AllowedTeethCounts(int references, int kind);

// The engine page's starting choices read from the copies. Without any
// allowed cylinder count the page holds 0 cylinders.
struct EngineChoices {
    int phaseType = 0;
    int teeth = 10;       // N
    int refsMinus1 = 0;   // R - 1
    int kind = -2;        // k
    int cylinders = 0;
    int angle = 0;        // 720/65536 degree units
    bool specific = false;
    int rpm = 0;
};
EngineChoices ReadEngineChoices(const std::vector<uint16_t>& t2, const std::vector<uint16_t>& t1,
                                uint16_t cylinderMask);

// T2 word 1 for N teeth, R references and kind k (16 bits).
uint16_t EncodeFlywheelWord(int teeth, int references, int kind);

// ---- phase page --------------------------------------------------------------

// The phase types offered: 0, then each allowed type of the mask; 3 to 6
// only with a single reference.
std::vector<int> AllowedPhaseTypes(uint16_t phaseMask, const std::vector<uint16_t>& t2);

// The phase teeth offered for a type: 0 alone for type 0; empty when the
// range of types 4 and 5 is empty (fewer than 10 positions).
std::vector<int> PhaseTeethChoices(int phaseType, const std::vector<uint16_t>& t2);

// The highest start tooth for a type (0 when no start tooth applies).
int HighestStartTooth(int phaseType, const std::vector<uint16_t>& t2);

// Writes the phase choices into the T2 copy (words 11 to 16).
void WritePhaseChoices(std::vector<uint16_t>& t2, int phaseType, int phaseTeeth, int startTooth);

}  // namespace vrxemg
