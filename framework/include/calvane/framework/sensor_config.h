// The sensor-configuration table: the list of the ECU's measurement inputs
// that the sensor plug-in builds and that the pilot, calibration, output,
// gear box and turbo plug-ins read.
//
// An array of unsigned 16-bit words:
//   word 0          size of the table in bytes
//   1 + 16m ...     record of measurement m, 16 words (r0 .. r15 below)
// The sensor plug-in writes it whole (SensorTableBuilder, WriteSensorTable).
// A reader takes the table only when its variable is of the status class
// "received" and the word count minus one is a non-zero multiple of 16.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace calvane {
class CSettingInstance;
}

namespace calvane::framework {

inline constexpr size_t SENSOR_RECORD_WORDS = 16;
// Channel codes with a meaning of their own (r6).
inline constexpr uint16_t SENSOR_CODE_CALCULATED = 0xFFFD;  // calculated from another variable
inline constexpr uint16_t SENSOR_CODE_NONE = 0xFFFF;        // no channel, or the measurement failed
// The class of a measurement that the table does not hold: every bit set,
// so that a class test of an absent sensor passes for any non-zero mask.
inline constexpr uint32_t SENSOR_CLASS_ABSENT = 0xFFFFFFFFu;
// A variable reference that names nothing: the words 0 and 0xFFFF.
inline constexpr uint32_t SENSOR_NO_VARIABLE = 0xFFFF0000u;
// The most records a table holds: its byte size must fit word 0.
inline constexpr size_t SENSOR_MAX_RECORDS = (0xFFFFu - 2) / (2 * SENSOR_RECORD_WORDS);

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

// The record of a measurement that is not used or failed its check: its
// own, second and conversion-map variables kept; no channel (0xFFFF), flags
// 0, no source, replacement or trigger variable, limits 0 and 0xFFFF.
SensorRecord DefaultSensorRecord(uint32_t id, uint32_t secondId, uint32_t conversionMapId);

// The 16 words of a record, 32-bit values low word first.
std::array<uint16_t, SENSOR_RECORD_WORDS> SensorRecordWords(const SensorRecord& record);

// Builds a table record by record, in measurement order.
class SensorTableBuilder {
public:
    // Appends a record; false (and nothing appended) when the table already
    // holds SENSOR_MAX_RECORDS.
    bool Add(const SensorRecord& record);
    size_t size() const { return (words_.size() - 1) / SENSOR_RECORD_WORDS; }
    // The whole table: word 0 its byte size (2 + 32 n), then the records.
    std::vector<uint16_t> Words() const;

private:
    std::vector<uint16_t> words_{0};
};

// Writes the whole table into the variable with HOST_WRITE_VAR_DATA; false
// when the host refuses it (its error box shown).
bool WriteSensorTable(CSettingInstance& setting, const std::string& name, const SensorTableBuilder& table);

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
