// The sensor-configuration table: the list of the ECU's measurement inputs
// that the sensor plug-in builds and that the pilot, calibration, output,
// gear box and turbo plug-ins read.
//
// An array of unsigned 16-bit words:
//   word 0          size of the table in bytes
//   1 + 16m ...     record of measurement m, 16 words (r0 .. r15 below)
// A reader takes the table only when its variable is of the status class
// "received" and the word count minus one is a non-zero multiple of 16.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace calvane::framework {

inline constexpr size_t SENSOR_RECORD_WORDS = 16;
// Channel codes with a meaning of their own (r6).
inline constexpr uint16_t SENSOR_CODE_CALCULATED = 0xFFFD;  // calculated from another variable
inline constexpr uint16_t SENSOR_CODE_NONE = 0xFFFF;        // no channel, or the measurement failed
// The class of a measurement that the table does not hold: every bit set,
// so that a class test of an absent sensor passes for any non-zero mask.
inline constexpr uint32_t SENSOR_CLASS_ABSENT = 0xFFFFFFFFu;

// One measurement record.
struct SensorRecord {
    uint32_t id = 0;                 // r0-r1: the measurement's variable, low word first
    uint32_t secondId = 0;           // r2-r3: a second variable of the measurement (r2 = 0: none)
    uint32_t conversionMapId = 0;    // r4-r5: its conversion map
    uint16_t channel = 0;            // r6: channel (type) code
    uint16_t flags = 0;              // r7: bit 0 own error strategy, bit 1 own trigger,
                                     //     bits 6-7 speed sensor type, bits 8-15 teeth count
    uint32_t sourceId = 0;           // r8-r9: source variable (calculation, network, inversion)
    uint32_t replacement = 0;        // r10-r11: replacement variable id, or 0 and a fixed value
    uint32_t errorActivationId = 0;  // r12-r13
    uint16_t blackoutLimit = 0;      // r14
    uint16_t shortCircuitLimit = 0;  // r15

    // ClassifyBy256 of the channel code for codes above 255, else 0.
    uint32_t KindClass() const;
    bool IsCalculated() const { return channel == SENSOR_CODE_CALCULATED; }
    // r2 is not 0.
    bool HasSecondVariable() const { return (secondId & 0xFFFFu) != 0; }
    // r7 bit 0 is set and r10 is not 0: r10-r11 name a variable.
    bool HasReplacementVariable() const { return (flags & 0x1u) != 0 && (replacement & 0xFFFFu) != 0; }
};

// True when the words have the table's layout: word 0 is their byte size
// and their count minus one is a non-zero multiple of 16.
bool IsSensorTableLayout(std::span<const uint16_t> words);

// True when a table with this status word (the variable's flags) may be
// used: status class 0x80000000 exactly and the layout above.
bool IsSensorTableUsable(uint32_t statusWord, std::span<const uint16_t> words);

// The number of records; 0 when the layout is wrong.
size_t SensorRecordCount(std::span<const uint16_t> words);

// Record m of a table of good layout (m below SensorRecordCount).
SensorRecord SensorRecordAt(std::span<const uint16_t> words, size_t m);

// Every record, in table order; empty when the layout is wrong.
std::vector<SensorRecord> ReadSensorRecords(std::span<const uint16_t> words);

// Measurement id to kind class, over the records of a usable table.
class SensorClassMap {
public:
    SensorClassMap() = default;
    // Empty unless the table is usable (IsSensorTableUsable). A measurement
    // listed twice keeps its last record's class.
    static SensorClassMap Build(uint32_t statusWord, std::span<const uint16_t> words);

    bool valid() const { return valid_; }
    size_t size() const { return classes_.size(); }
    bool Contains(uint32_t id) const { return classes_.count(id) != 0; }
    // The class of the measurement; SENSOR_CLASS_ABSENT when it is not listed.
    uint32_t ClassOf(uint32_t id) const;
    // ClassOf(id) & mask is not 0.
    bool Matches(uint32_t id, uint32_t mask) const { return (ClassOf(id) & mask) != 0; }

private:
    bool valid_ = false;
    std::unordered_map<uint32_t, uint32_t> classes_;
};

}  // namespace calvane::framework
