// The calibration tables of PlgCal and the pure rules over them: the
// configuration table's layout, the potentiometer curve and its check, the
// rule conditions, the forced sequence of the motor pages and the angle
// steps of the mark pages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace plgcal {

// ---- CalibrationConfigTable --------------------------------------------------
// An array of 32-bit words:
//   dword 0        byte size (4 x the dword count)
//   dword 1        variable id of the command table text (none: no rules)
//   dword 2        variable id of the sensor configuration table
//   dword 3        variable id of the command list
//   dword 4 + 2i   variable id of entry i's potentiometer curve
//   dword 5 + 2i   variable id of entry i's live value
inline constexpr size_t CONFIG_COMMAND_TEXT = 1;
inline constexpr size_t CONFIG_SENSOR_LIST = 2;
inline constexpr size_t CONFIG_COMMAND_LIST = 3;
inline constexpr size_t CONFIG_FIRST_ENTRY = 4;

// The number of entries of a usable table: its size word agrees with its
// dword count, it is at least 20 bytes and the count is even. nullopt
// otherwise.
std::optional<size_t> ConfigEntryCount(std::span<const uint32_t> dwords);

// ---- CommandListTable ------------------------------------------------------------
// 16-bit words: word 0 byte size, then 3-word records whose first word is a
// command type.
inline constexpr size_t COMMAND_RECORD_WORDS = 3;

// ---- PotCurve ----------------------------------------------------------------
// A 1 x 2 map table of 14 words: header (words 0-8), the X breakpoint (9),
// the lower and upper tensions (10, 11) and their outputs (12, 13).
inline constexpr size_t CURVE_WORDS = 14;
inline constexpr size_t CURVE_LOW_TENSION = 10;
inline constexpr size_t CURVE_HIGH_TENSION = 11;
inline constexpr size_t CURVE_LOW_OUTPUT = 12;
inline constexpr size_t CURVE_HIGH_OUTPUT = 13;
std::vector<uint16_t> DefaultCurve();

// Check state of an entry.
enum CalibrationEntryStatus : int {
    ENTRY_NOT_RECEIVED = -2,
    ENTRY_WRONG_SHAPE = -1,  // message 18000
    ENTRY_WRONG_OUTPUTS = 0, // message 18001
    ENTRY_VALID = 1,
};
// The status of a present curve (never ENTRY_NOT_RECEIVED).
int CheckCurve(std::span<const uint16_t> curve);

// The curve the pages start from: a copy of the stored one, or the default
// curve when it has the wrong shape or is not the full 14 words (the pages
// index words 10 to 13).
std::vector<uint16_t> CurveToEdit(std::span<const uint16_t> stored, int status);

// Stores two recorded tensions: the lower one first; the output 0 goes with
// the low value a, 1000 with the high value b.
void StoreTensions(std::vector<uint16_t>& curve, int a, int b);

// ---- rules ---------------------------------------------------------------------
// A condition over a set: true when both values are 0, when `present` is
// non-zero and in the set, or when `absent` is non-zero and not in it.
bool RuleConditionHolds(int32_t present, int32_t absent, const std::set<int32_t>& set);

// ---- forced sequence (motor, throttle and EGR pages) -----------------------------
inline constexpr int POT_FORCE_HIGH = 26214;
inline constexpr int POT_FORCE_LOW = 6554;
inline constexpr int POT_FORCE_RELEASE = 0xFFFF;
inline constexpr uint32_t POT_AVERAGE_MS = 250;
inline constexpr int POT_MIN_SPAN = 1000;

enum MotorCalibrationState : int {
    MOTOR_IDLE = 0,
    MOTOR_FORCE_HIGH = 1,
    MOTOR_SETTLE_HIGH = 2,
    MOTOR_AVERAGE_HIGH = 4,
    MOTOR_SETTLE_LOW = 8,
    MOTOR_AVERAGE_LOW = 16,
};

struct MotorSequence {
    uint32_t settleMs = 500;
    int state = MOTOR_IDLE;
    uint32_t stamp = 0;
    int min = -1, minCount = 0;
    int max = -1, maxCount = 0;

    // What one tick did.
    struct Step {
        std::optional<int> force;  // the level to force now
        bool maxDone = false;      // the high average is complete
        bool minDone = false;      // the low average is complete (the sequence ended)
    };
    Step Tick(uint32_t now, int live);
    // Stops the sequence where it stands; a tension still being summed
    // counts as the average of the samples taken so far.
    void Stop();
};

// ---- engine angles (mark pages) -------------------------------------------------
// ECU units: 65536 = 720 degrees. Centidegrees: 0 to 71999.
uint32_t CentidegreesToRaw(int64_t c);
uint32_t DegreesToRaw(int64_t p);
// The whole-degree step: up to the next whole degree (or + 100 on one),
// down to the whole degree (or - 100 on one), wrapping over 72000.
int64_t StepWholeDegree(int64_t c, bool up);
// The tenth step: +/- 10, wrapping over 72000.
int64_t StepTenth(int64_t c, bool up);
// The degrees and hundredths texts of an angle in ECU units ("%4u", "%0.2u").
std::wstring DegreesText(uint32_t raw);
std::wstring HundredthsText(uint32_t raw);
// The fixed phase's offset from 360 degrees: "+  0", "-  1".
std::wstring FixedPhaseText(int degrees);
// The next fixed phase of a spin press (up: +1), wrapping over 720 degrees.
int StepFixedPhase(int degrees, bool up);
// The fixed phase in ECU units; 0 is sent as 1.
int32_t FixedPhaseRaw(int degrees);
// A slider position in 0..719 (720 is 0).
int64_t SliderDegrees(int position);

}  // namespace plgcal
