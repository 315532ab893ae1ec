// The gear box plug-in's tables: the descriptor named by RUN, the gear box
// table (an id-slot table), the default table the editors start from, the
// kind classes of the two inputs read from the sensor-configuration table,
// and the displayed gear names. Pure logic over the words the host gave.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "calvane/framework/id_slots.h"
#include "gea_ids.h"

namespace gea {

// ---- descriptor ---------------------------------------------------------

inline constexpr size_t kDescriptorWords = 15;
inline constexpr size_t kMapCount = 6;

// The descriptor: fifteen 32-bit words. Ids are variable ids; the setting
// turns them into names.
struct GearboxDescriptor {
    int32_t commandTextId = -1;  // word 1: optional command text
    int32_t tableId = -1;        // word 2: the gear box table
    int32_t sensorTableId = -1;  // word 3: the sensor-configuration table
    int32_t positionId = -1;     // word 4: the gear-position input
    int32_t switchId = -1;       // word 5: the shift-switch input
    int32_t levelId = -1;        // word 6: live value of the gear-position input
    std::array<int32_t, kMapCount> mapIds{};  // words 7 to 12: maps 1 to 6
    uint32_t maxGears = 0;            // word 13: not 0
    uint32_t allowedSwitchKinds = 0;  // word 14: SwitchKind bits, 1 to 3
};

// The descriptor of the words read: exactly 15 elements, word 0 / 4 = 15, a
// maximum gear count other than 0 and allowed switch kinds of 1, 2 or 3.
// False (out untouched) otherwise.
bool ReadGearboxDescriptor(std::span<const uint32_t> dwords, GearboxDescriptor& out);

// ---- gear box table -----------------------------------------------------

// Words of the gear box table.
inline constexpr size_t kWordBlankingTime = 12;   // ms; 0: robotised gear box
inline constexpr size_t kWordDownshiftRpm = 13;   // no downshift intervention below
inline constexpr size_t kWordUpshiftRpm = 14;     // no upshift intervention below
inline constexpr size_t kWordUpshiftPedal = 15;   // no upshift intervention below
inline constexpr size_t kWordSwitchKind = 16;     // SwitchKind bits; 0: calculated switch
inline constexpr size_t kWordDownshiftLevel = 17;
inline constexpr size_t kWordUpshiftLevel = 18;
inline constexpr size_t kFixedWords = 39;  // header, settings and the ten slots
inline constexpr size_t kGearWords = 3;    // low position, high position, name code
// The most gears a table can hold (its byte size is a 16-bit word), and the
// highest gear number a name code can carry (0x8000 + n).
inline constexpr size_t kMaxTableGears = (0xFFFF / 2 - kFixedWords) / kGearWords;
inline constexpr uint32_t kMaxGearNumber = 0x7FFF;

inline constexpr uint16_t kMaxBlankingTime = 10000;
inline constexpr uint16_t kMaxRpm = 60000;
inline constexpr uint16_t kMaxPedal = 1000;
// The range of a measured (not calculated) position or switch input, in mV.
inline constexpr int32_t kMeasuredMinimum = 0;
inline constexpr int32_t kMeasuredMaximum = 5000;

// SwitchKind bits of word 16 and of the descriptor's allowed kinds.
inline constexpr uint16_t kSwitchOnOff = 0x1;
inline constexpr uint16_t kSwitchAnalog = 0x2;

// The ten id slots: at words 19-20, 21-22, ... 37-38.
inline constexpr uint16_t kSlotOffsets[10] = {18, 20, 22, 24, 26, 28, 30, 32, 34, 36};
inline constexpr calvane::framework::IdSlotLayout kGearboxLayout{kSlotOffsets};
inline constexpr size_t kSlotCount = std::size(kSlotOffsets);

// Which map and axis each slot feeds: slot 0 map 1 vertical, slot 1 map 2
// vertical, then maps 3 to 6 vertical and horizontal in turn.
enum class Axis { Vertical, Horizontal };
struct SlotUse {
    size_t map;  // 0 to 5
    Axis axis;
};
inline constexpr SlotUse kSlotUse[kSlotCount] = {
    {0, Axis::Vertical},   {1, Axis::Vertical},   {2, Axis::Vertical}, {2, Axis::Horizontal},
    {3, Axis::Vertical},   {3, Axis::Horizontal}, {4, Axis::Vertical}, {4, Axis::Horizontal},
    {5, Axis::Vertical},   {5, Axis::Horizontal},
};
// Maps 1 and 2 have a vertical input only (their horizontal scale is the
// gear-position input); maps 3 to 6 have both.
inline constexpr bool MapHasHorizontalInput(size_t map) { return map >= 2; }
// The slot of a map's input; -1 for the horizontal input of maps 1 and 2.
int SlotOfMap(size_t map, Axis axis);

// Gear name codes.
inline constexpr uint16_t kGearReverse = 0x7FFF;
inline constexpr uint16_t kGearNeutral = 0x8000;

struct GearEntry {
    uint16_t low = 0;
    uint16_t high = 0;
    uint16_t name = 0;
};

// The format test of the check: the id-slot header of the gear box table
// (word count = word 0 / 2, ten slots at 18, 20, ... 36), at least 39 words
// and whole gears after them.
bool IsGearboxTableFormat(std::span<const uint16_t> words);

// (word count - 39) / 3; 0 for a shorter table.
size_t GearCount(std::span<const uint16_t> words);
// Gear i; a gear past the table's end reads as zeros.
GearEntry GearAt(std::span<const uint16_t> words, size_t i);
void SetGear(std::vector<uint16_t>& words, size_t i, const GearEntry& gear);

// Word i of a table, 0 past its end.
inline uint16_t WordOrZero(std::span<const uint16_t> words, size_t i) { return i < words.size() ? words[i] : 0; }

// The table the editors put in place of one whose format was not
// recognised: 42 words, the limits at their maxima, no switch, ten empty
// slots and one neutral gear at 0.
std::vector<uint16_t> DefaultGearboxTable();

// ---- input kinds --------------------------------------------------------

inline constexpr uint32_t kKindCalculated = 0x2000;  // value from a source variable
inline constexpr uint32_t kKindNoInput = 0x8000;
inline constexpr uint32_t kKindTransmission = 0x4000;
inline constexpr uint32_t kPositionUsableMask = 0x71FC;  // a usable gear-position input
inline constexpr uint32_t kOnOffSwitchMask = 0x6138;     // a shift switch usable on-off
inline constexpr uint32_t kAnalogSwitchMask = 0x6028;    // a shift switch usable analog

// The kind class of a measurement type code: 0 below 256, else the class
// of its step of 256 or of its special code.
uint32_t InputKindClass(uint16_t typeCode);

// The string id of a switch input's kind word on the switch page:
// 18201 analog, 18202 logic, 18203 mixed, 18204 calculated, 18205
// transmission, 18206 differential.
uint32_t SwitchKindLabelId(uint32_t kindClass);

inline constexpr size_t kSensorRecordWords = 16;

// What the sensor-configuration table says of the two inputs.
struct InputKinds {
    bool usable = false;        // the table was received and well sized
    bool positionKnown = false;
    uint32_t positionKind = kKindNoInput;
    int32_t positionSourceId = -1;
    uint32_t switchKind = kKindNoInput;
    int32_t switchSourceId = -1;
    // Every calculated record's source, in table order (true: the
    // position's), so that the setting names them in the order read.
    std::vector<std::pair<bool, int32_t>> sources;
};

// Walks the 16-word records (from word 1) of a received table
// (`received`: the variable exists with status class 0x80000000). A record
// whose id is the position's sets the position's kind (and source, for a
// calculated one); else one whose id is the switch's sets the switch's. A
// later record overrides an earlier one. A table not received, or whose
// word count minus 1 is not a non-zero multiple of 16, leaves the kinds
// unknown (usable false).
InputKinds ReadInputKinds(std::span<const uint16_t> sensorTable, bool received, int32_t positionId,
                          int32_t switchId);

// ---- gear names ---------------------------------------------------------

inline constexpr uint32_t kTextGear = IDS_GEAR;     // "Gear"
inline constexpr uint32_t kTextReverse = IDS_REVERSE;  // "REVERSE"
inline constexpr uint32_t kTextNeutral = IDS_NEUTRAL;  // "NEUTRAL"

using StringLoader = std::function<std::wstring(uint32_t)>;

// 0x7FFF the reverse text, 0x8000 the neutral text, any other code the
// gear text followed by " %u" of code - 0x8000.
std::wstring FormatGearName(uint16_t code, const StringLoader& load);

}  // namespace gea
