// Geometry of a crankshaft target and the four flywheel description tables
// the ECU expects (window, tooth angle, position slot, previous tooth), with
// the timing values derived from them. Both generations of the engine
// configuration plug-in describe their target with the same geometry; they
// differ in how they pick the window size and where they store the timings.
//
// Over one engine cycle (720 degrees) the target shows 2N teeth, numbered
// 0 to 2N - 1. Each revolution is split into R segments of N / R teeth;
// the last teeth of a segment carry the reference mark:
//   kind  0      all teeth the same (P = N positions per revolution)
//   kind  1      one supplementary tooth halfway between teeth s*N/R - 3
//                and s*N/R - 1 (it is tooth s*N/R - 2)
//   kind -1..-4  that many adjoining missing teeth after tooth s*N/R - 1
// P = N - kind * R is the number of tooth positions per revolution.
// Angles are in units of 720/65536 degree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace emg {

struct FlywheelGeometry {
    int teeth = 0;       // N, actual teeth per revolution
    int references = 1;  // R, reference marks per revolution
    int kind = 0;        // k, FlywheelKind: -4 to 1
    int positions() const { return teeth - kind * references; }
};

// The largest tooth count the tables can describe: a window entry holds
// the byte offset of a tooth (2 x its index) in one byte.
inline constexpr int kMaxFlywheelTeeth = 63;

struct FlywheelDescription {
    std::vector<uint16_t> window;         // FlywheelWindowTable (T3), 2N + 2 words
    std::vector<uint16_t> toothAngle;     // ToothAngleTable (T4), 2N + 1 words
    std::vector<uint16_t> positionSlot;   // PositionSlotTable (T5), 2P + 1 words
    std::vector<uint16_t> previousTooth;  // PreviousToothTable (T6), 2N + 1 words
    uint32_t windowRatio = 0;             // r = round(P x 65536 / h)
};

// Values the crank and phase table stores beside the flywheel description.
struct FlywheelTimings {
    uint32_t gapRatio = 0;         // 0xF0000 / (10 - 10k) for missing teeth, / (10k + 10) for k = 1, 0 for k = 0
    uint32_t toothAngle = 0;       // round(65536 / 2P)
    uint32_t referenceAngle = 0;   // round(w x 65536 / 2P), w = 2 - k for missing teeth, 2 otherwise
    uint32_t referencePeriod = 0;  // 60000000 x (1 - k) / P for missing teeth, 60000000 / P otherwise
    uint32_t windowPeriod = 0;     // 60000000 x 65536 / r
};

// round(x / d) with halves going up: floor(x / d) plus 1 when the remainder
// is at least d / 2 (integer division). d must not be 0.
uint64_t RoundHalfUp(uint64_t x, uint64_t d);

// The window size h in teeth: ceil(2P / divisor) limited to at most P; 0
// when the divisor or P is not positive.
int WindowTeeth(int positions, int divisor);

// Builds the four tables for a window of h teeth (2h half positions for
// kind 1). Returns false and leaves out empty when the geometry cannot be
// described: no teeth, more than kMaxFlywheelTeeth, a kind outside -4 to
// 1, a segment too short for its reference mark (kind 1 needs three teeth
// a segment, missing teeth one), or no window of exactly h.
bool BuildFlywheelDescription(const FlywheelGeometry& geometry, int windowTeeth,
                              FlywheelDescription& out);

// The timing values of a geometry that BuildFlywheelDescription accepted,
// with the window ratio it returned.
FlywheelTimings ComputeFlywheelTimings(const FlywheelGeometry& geometry, uint32_t windowRatio);

}  // namespace emg
