// The measurement tables of the ECU, their readers and the small rules over
// them (channel classes, variable labels, the channel-list descriptions).
//
// Ids: a 32-bit variable id stored in two 16-bit words, low word first; an id
// whose low 16 bits are 0 is absent; (0, 0xFFFF) is the usual "none".
//
// Inputs descriptor (unsigned 32-bit words; the variable RUN names):
//   word 0            byte size = 4 x count
//   1, 2              ids of the two channel-list description texts (optional)
//   3                 id of the inputs settings table
//   4                 id of the sensor-configuration table written by the check
//   5                 id of the channel table
//   6                 id of the inputs values table
//   7 + 10i .. 16+10i descriptor of measurement i, r0 .. r9 (MeasurementDescriptor)
//   count >= 8 and (count - 7) a multiple of 10.
//
// Channel table (unsigned 32-bit words): word 0 byte size = 4 x count, then
// pairs {channel code, id of the channel's variable}; count odd and >= 3.
//
// Inputs settings table (unsigned 16-bit words), for n measurements:
//   word 0            byte size = 2 x (16n + 2)
//   1                 4n
//   2+4k .. 5+4k      offsets, counted from word 1, of record k's words 0, 4,
//                     6 and 8: b + 12k - 1, + 3, + 5, + 7 with b = 4n + 2
//   4n + 2 + 12k ..   record k, 12 words (SettingRecord)
//
// Inputs values table (unsigned 16-bit words): word 0 byte size 2n + 2, then
// one value per measurement.
//
// Average configuration (5 unsigned 16-bit words): {10, 1, 2, id low, id high},
// the id naming the vertical scale variable of the average map.
//
// Every view below clips to the words present: a short or malformed table
// reads as zeros past its end, never past the buffer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "calvane/framework/command_table.h"

namespace sen {

// A resource text in the code page that crosses to Calvane.
using TextLoader = std::function<std::string(uint32_t id)>;

// ---- ids ------------------------------------------------------------------------

inline constexpr uint32_t kIdNone = 0xFFFF0000u;  // (0, 0xFFFF)

constexpr uint32_t IdFromWords(uint16_t low, uint16_t high) { return uint32_t{low} | (uint32_t{high} << 16); }
constexpr bool IsIdPresent(uint32_t id) { return (id & 0xFFFFu) != 0; }
constexpr uint16_t IdLow(uint32_t id) { return static_cast<uint16_t>(id & 0xFFFFu); }
constexpr uint16_t IdHigh(uint32_t id) { return static_cast<uint16_t>(id >> 16); }

// ---- channel classes --------------------------------------------------------------

inline constexpr uint32_t kClassHall = 0x0040;
inline constexpr uint32_t kClassInductive = 0x0080;
inline constexpr uint32_t kClassSpeed = 0x00C0;          // either speed sensor
inline constexpr uint32_t kClassMixed = 0x0018;          // analogic or resistive
inline constexpr uint32_t kClassPhysical = 0x01FC;
inline constexpr uint32_t kClassSpecial = 0x1000;
inline constexpr uint32_t kClassCalculation = 0x2000;
inline constexpr uint32_t kClassNetwork = 0x4000;
inline constexpr uint32_t kClassNotConnected = 0x8000;
inline constexpr uint32_t kClassConnected = 0x71FC;      // physical and the three special classes
inline constexpr uint32_t kClassNotPhysical = 0xE000;
inline constexpr uint32_t kClassAllowedMask = 0xF1FC;    // what r8 may hold

// The class of a channel code; nullopt for the refused codes (below 0x100,
// 0xA00 up to 0xFFFC exclusive, above 0xFFFF).
std::optional<uint32_t> ChannelClassOf(uint32_t code);

// ---- inputs descriptor --------------------------------------------------------------

inline constexpr size_t kDescHeaderWords = 7;
inline constexpr size_t kDescRecordWords = 10;
inline constexpr size_t kDescWordFirstList = 1;
inline constexpr size_t kDescWordSecondList = 2;
inline constexpr size_t kDescWordSettings = 3;
inline constexpr size_t kDescWordSensorTable = 4;
inline constexpr size_t kDescWordChannels = 5;
inline constexpr size_t kDescWordValues = 6;

// Measurement flags (r9).
inline constexpr uint32_t kMeasErrorKind = 0x0003;        // 0: no custom error strategy
inline constexpr uint32_t kMeasSensorStates = 0x0002;     // also selects the sensor state texts
inline constexpr uint32_t kMeasInversionAllowed = 0x0100;
inline constexpr uint32_t kMeasForceable = 0x1000;        // analogic or resistive on a mixed channel
inline constexpr uint32_t kMeasGearPosition = 0x2000;
inline constexpr uint32_t kMeasGearSwitch = 0x4000;
inline constexpr uint32_t kMeasFlagsAllowed = 0x7103;

struct MeasurementDescriptor {
    uint32_t measurementId = 0;    // r0
    uint32_t companionId = 0;      // r1 (optional)
    uint32_t valueId = 0;          // r2
    uint32_t conversionMapId = 0;  // r3 (optional)
    uint32_t averageConfigId = 0;  // r4 (optional)
    uint32_t averageMapId = 0;     // r5 (optional)
    uint32_t furtherId = 0;        // r6 (optional)
    uint32_t descriptionId = 0;    // r7
    uint32_t allowedClasses = 0;   // r8
    uint32_t flags = 0;            // r9
};

// The number of measurements of a descriptor; nullopt when the words break
// the count rules or word 0 is not their byte size.
std::optional<size_t> DescriptorMeasurementCount(std::span<const uint32_t> words);
// Measurement i (zeros past the end of the words).
MeasurementDescriptor DescriptorRecord(std::span<const uint32_t> words, size_t i);
// r8 non-zero within 0xF1FC; r9 within 0x7103; both.
constexpr bool AreAllowedClassesValid(uint32_t r8) { return r8 != 0 && (r8 & ~kClassAllowedMask) == 0; }
constexpr bool AreMeasurementFlagsValid(uint32_t r9) { return (r9 & ~kMeasFlagsAllowed) == 0; }
bool IsDescriptorRecordValid(const MeasurementDescriptor& d);

// The last measurement (record order) with the flag, -1 when none: the gear
// position (kMeasGearPosition) and gearbox switch (kMeasGearSwitch) measurements.
int LastMeasurementWithFlag(std::span<const uint32_t> measurementFlags, uint32_t flag);

// ---- channel table --------------------------------------------------------------------

struct Channel {
    uint32_t code = 0;
    uint32_t cls = 0;
    uint32_t variableId = 0;
    std::string name;  // the channel variable's name, filled by the loader
};

// The channels of a channel table, names left empty; nullopt when the words
// break the size rules or a code is refused.
std::optional<std::vector<Channel>> ParseChannelTable(std::span<const uint32_t> words);

// The channel list with an index by code, so that a check over every
// measurement stays linear.
class ChannelList {
public:
    ChannelList() = default;
    explicit ChannelList(std::vector<Channel> channels);

    size_t size() const { return channels_.size(); }
    bool empty() const { return channels_.empty(); }
    const Channel& operator[](size_t i) const { return channels_[i]; }
    // The names may be filled in later; the codes stay.
    void SetName(size_t i, std::string name) { channels_.at(i).name = std::move(name); }
    const std::vector<Channel>& channels() const { return channels_; }

    // Index of the first channel with that code, -1 when none.
    int IndexOf(uint32_t code) const;
    // The first channel with that code, nullptr when none.
    const Channel* Find(uint32_t code) const;
    // Its class; 0x8000 when no channel has that code.
    uint32_t ClassOf(uint32_t code) const;

private:
    std::vector<Channel> channels_;
    std::unordered_map<uint32_t, size_t> first_;
};

// ---- inputs settings table -----------------------------------------------------------

inline constexpr size_t kSettingWords = 12;

// Record words.
inline constexpr size_t kSetId = 0;            // and 1
inline constexpr size_t kSetChannel = 2;
inline constexpr size_t kSetFlags = 3;
inline constexpr size_t kSetSource = 4;        // and 5
inline constexpr size_t kSetReplacement = 6;   // and 7
inline constexpr size_t kSetTrigger = 8;       // and 9
inline constexpr size_t kSetBlackout = 10;
inline constexpr size_t kSetShortCircuit = 11;

// Bits of word 3.
inline constexpr uint16_t kSetCustomStrategy = 0x0001;
inline constexpr uint16_t kSetCustomTrigger = 0x0002;
inline constexpr uint16_t kSetSensorType = 0x00C0;  // 0x40 Hall, 0x80 inductive
inline constexpr uint16_t kSetForcedAnalogic = 0x0080;
inline constexpr unsigned kSetTeethShift = 8;

constexpr uint64_t SettingsTableWordCount(uint64_t n) { return 16 * n + 2; }
constexpr uint64_t SettingsRecordStart(uint64_t n, uint64_t k) { return 4 * n + 2 + kSettingWords * k; }
// The four offsets of record k among n.
std::array<uint16_t, 4> SettingsOffsets(size_t n, size_t k);

// The layout of a table of n measurements: 16n + 2 words, word 1 = 4n and
// every offset quadruple exact.
bool IsSettingsTableLayout(std::span<const uint16_t> words, size_t n);
// The layout, and record k's id equal to measurement k's (r0).
bool IsSettingsTableValid(std::span<const uint16_t> words, std::span<const uint32_t> measurementIds);

// One measurement's record (12 words, zeros past the end).
class SettingRecord {
public:
    SettingRecord() = default;
    explicit SettingRecord(std::span<const uint16_t> words) : words_(words) {}

    uint16_t word(size_t i) const { return i < words_.size() && i < kSettingWords ? words_[i] : uint16_t{0}; }
    uint32_t id(size_t first) const { return IdFromWords(word(first), word(first + 1)); }
    uint32_t measurementId() const { return id(kSetId); }
    uint16_t channel() const { return word(kSetChannel); }
    uint16_t flags() const { return word(kSetFlags); }
    uint16_t sensorType() const { return flags() & kSetSensorType; }
    unsigned teeth() const { return flags() >> kSetTeethShift; }
    bool customStrategy() const { return (flags() & kSetCustomStrategy) != 0; }
    // Word 3 bit 1 with word 8 non-zero.
    bool customTrigger() const { return (flags() & kSetCustomTrigger) != 0 && word(kSetTrigger) != 0; }

private:
    std::span<const uint16_t> words_;
};

// Record k of a table laid out for n measurements.
SettingRecord SettingsRecordAt(std::span<const uint16_t> words, size_t n, size_t k);

struct SettingsMerge {
    std::vector<uint16_t> table;  // the merged copy: the new last accepted copy and received table
    bool write = false;           // it differs from the received table: write it back
};
// The merge of a received table (slots 0 to 7) into the last accepted copy:
// a received table of no usable layout is replaced by the copy; otherwise
// words 2 to 11 of each of its records whose id is one of the measurements'
// replace that measurement's record words (other records are dropped).
SettingsMerge MergeSettingsTable(std::span<const uint16_t> received, std::span<const uint16_t> accepted,
                                 std::span<const uint32_t> measurementIds);

// ---- values ------------------------------------------------------------------------------

// The values image: word 0 = 2n + 2, then the values.
std::vector<uint16_t> BuildValuesImage(std::span<const uint16_t> values);

struct ValuesSync {
    bool writeImage = false;  // write the image as the values table
    // Measurement and value to write to its value variable (and the image).
    std::vector<std::pair<size_t, uint16_t>> variableWrites;
};
// The table is the reference when it has the image's word count and word 0
// gives that count; otherwise the image is written as the table.
ValuesSync SyncValues(std::span<const uint16_t> table, std::span<const uint16_t> image);

// ---- average configuration --------------------------------------------------------------

inline constexpr size_t kAverageWords = 5;
inline constexpr std::array<uint16_t, kAverageWords> kDefaultAverageConfig = {10, 1, 2, 0, 0xFFFF};
// Five words {10, 1, 2, ...}.
bool IsAverageConfigLayout(std::span<const uint16_t> words);
// The id of words 3-4 (0 past the end).
uint32_t AverageScaleId(std::span<const uint16_t> words);

// ---- variable labels ----------------------------------------------------------------------

// The number of a variable from its name: the text after its first (or last)
// "_" read as hexadecimal; nullopt without "_" or when it does not convert.
enum class NumberPart { AfterFirst, AfterLast };
std::optional<uint32_t> VariableNumber(const std::string& name, NumberPart part);

// "(WS%u) " of the number after the first "_" + 1.
std::optional<std::string> NetworkSensorLabel(const std::string& name);

struct InputLabelMasks {
    int32_t analog = 0;     // VALUSER_LSTAAN: "(AN%u) "
    int32_t resistive = 0;  // VALUSER_LSTARS: "(AR%u) "
    int32_t mixed = 0;      // VALUSER_LSTAMX: "(AM%u) "
    int32_t speed = 0;      // VALUSER_LSTASP: "(AS%u) "
};
struct InputLabel {
    bool ok = true;                    // false: the name gives no number
    std::optional<std::string> label;  // none: the variable is left alone
};
// The first mask sharing a bit with the category decides; the number is the
// text after the last "_" + 1.
InputLabel InputChannelLabel(const std::string& name, int32_t category, const InputLabelMasks& masks);

// ---- channel-list descriptions ----------------------------------------------------------

// CN0 .. CN5 (values, 0 when not given) and FNC, SUP, DAT with the host tests.
calvane::framework::CommandKeywordSet SenCommandKeywords();

// What a condition pair needs of the setting: for a measurement id, the class
// of its channel ANDed with its allowed classes; nullopt when no measurement
// has that id.
using MeasurementClassLookup = std::function<std::optional<uint32_t>(uint32_t id)>;

// Pair (id, mask) holds when the measurement exists and its class shares a
// bit with the mask.
bool RulePairHolds(int32_t id, int32_t mask, const MeasurementClassLookup& lookup);
// (A and B) or C, with A = pair (CN0, CN1) true when CN0 is 0, B = (CN2, CN3)
// true when CN2 is 0, C = (CN4, CN5) false when CN4 is 0.
bool RuleConditionHolds(const calvane::framework::CCommandRule& rule, const MeasurementClassLookup& lookup);
// The id the second list's first rule selects: CN0 when its pair holds, else
// CN2 when its pair holds, else -1; -1 with a settings state below 0; nullopt
// when the list is empty.
std::optional<int32_t> ScaleRuleSelection(std::span<const calvane::framework::CCommandRule> rules,
                                          int settingsState, const MeasurementClassLookup& lookup);

}  // namespace sen
