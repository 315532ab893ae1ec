// The homogeneity control of the measurement inputs as pure functions: the
// rules of one measurement with the sensor-configuration record it gets, the
// conversion-map and average-configuration checks, and what the state texts
// and the save test ask for. The setting supplies the tables and a small host
// interface for the reads the rules make on their way, then carries out the
// outcome (description writes, marks, scales, report rows, table writes).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "calvane/framework/sensor_config.h"
#include "sen_tables.h"

namespace sen {

// Check states of the settings, a conversion map or an average configuration.
inline constexpr int kStateNotReceived = -2;
inline constexpr int kStateUnknown = -1;
inline constexpr int kStateErrors = 0;
inline constexpr int kStateGood = 1;

// ---- status classes and marks ------------------------------------------------------

// A variable's status class (bits 0xE8000000 of its flags) as the checks read
// it: 0 not received (also a variable that does not exist), -1 faulty, 1
// received. 0x88000000 reads 1 when lenient, -1 when strict.
enum class StatusReading { Lenient, Strict };
int StatusClass(bool exists, uint32_t flags, StatusReading reading);

enum class ErrorMark {
    Keep,   // nothing written
    Clear,  // 0, written whatever the status
    Set,    // 1, written only when the lenient status class is 1 (MarkAllowed)
};
bool MarkAllowed(bool exists, uint32_t flags);

// ---- texts -------------------------------------------------------------------------

using WideTextLoader = std::function<std::wstring(uint32_t id)>;

// A report row's text: the messages' texts joined by line feeds.
std::wstring ReportText(std::span<const uint32_t> messages, const WideTextLoader& load);

// ---- the host reads of the rules -----------------------------------------------------

// Each gives nullopt when Calvane does not answer (after the error box where
// the implementation shows one); the rules then take the value as missing.
class SenCheckHost {
public:
    virtual ~SenCheckHost() = default;
    // The name of an id (HOST_GET_VAR_NAME, then the silent list search).
    virtual std::optional<std::string> VariableName(uint32_t id) = 0;
    virtual std::optional<int32_t> VariableCategory(const std::string& name) = 0;
    virtual std::optional<std::string> VariableLabel(const std::string& name) = 0;
    virtual std::optional<std::string> VariableComment(const std::string& name) = 0;
};

// The user masks the rules test categories against.
struct CategoryMasks {
    int32_t sel = 0;  // VALUSER_LSTSEL
    int32_t sic = 0;  // VALUSER_LSTSIC
    int32_t pil = 0;  // VALUSER_LSTPIL
    int32_t rme = 0;  // VALUSER_LSTRME
    int32_t rxc = 0;  // VALUSER_LSTRXC
};

// ---- the settings table as a whole ----------------------------------------------------

// The check of a received settings table before the measurements are looked
// at: validated (first check, or slot 8 and up) or merged (slots 0 to 7 with
// a last accepted copy).
struct SettingsAcceptance {
    bool accepted = false;              // false: 18010, state -1, mark, stop
    std::vector<uint16_t> table;        // the new last accepted copy (and received table)
    bool writeBack = false;             // merge: write table to the settings variable
};
SettingsAcceptance AcceptSettingsTable(std::span<const uint16_t> received, std::span<const uint16_t> lastAccepted,
                                       unsigned slot, std::span<const uint32_t> measurementIds);

// ---- one measurement -------------------------------------------------------------------

// The sets of one full check, empty at its start.
struct CheckSets {
    std::set<uint32_t> measurementChannels;  // channel codes
    std::set<uint32_t> speedChannels;        // channel codes
    std::set<uint32_t> networkVariables;     // ids
    std::set<uint32_t> replacementVariables; // ids
};

struct MeasurementCheckInput {
    MeasurementDescriptor descriptor;
    std::optional<uint32_t> furtherId;        // r6 when kept
    std::optional<uint32_t> conversionMapId;  // r3 when taken
    SettingRecord setting;
    const ChannelList* channels = nullptr;  // not owned
    bool isGearSwitch = false;                       // the gearbox switch measurement
    uint32_t gearPositionClass = kClassNotConnected; // its channel class; 0x8000 when none
    uint32_t maxTeeth = 128;                         // NBMAX_DNTVIT
    CategoryMasks masks;
};

struct MeasurementOutcome {
    std::vector<uint32_t> messages;  // in order; empty: no error
    bool ok = true;
    bool writeDescription = false;   // write label and text to the description variable (r7)
    std::string label;
    std::string text;
    // A calculation or network variable whose label names this measurement.
    std::optional<std::string> mappedName;
    calvane::framework::SensorRecord record;
};

MeasurementOutcome CheckMeasurement(const MeasurementCheckInput& input, CheckSets& sets, SenCheckHost& host,
                                    const TextLoader& load);

// The table the full check writes: word 0 = 2 + 32n, then the records.
std::vector<uint16_t> EncodeSensorConfigTable(std::span<const calvane::framework::SensorRecord> records);

// ---- maps ------------------------------------------------------------------------------

// A map whose word count is word 0 / 2 = 9 + n + m + n x m with n, m >= 1
// (no axis-order test).
bool IsMapSizeValid(std::span<const uint16_t> map);
inline constexpr uint16_t kMapOnOff = 0x40;  // on-off hysteresis map (flags, word 3)
// A map of valid size whose flags have 0x40.
bool IsOnOffMap(std::span<const uint16_t> map);

struct ConversionMapInput {
    bool hasMap = false;              // id not -1
    int statusClass = 0;              // lenient reading
    std::span<const uint16_t> map;
    int previousState = kStateNotReceived;
    uint32_t allowedClasses = 0;      // r8
    uint32_t flags = 0;               // r9
    int settingsState = kStateNotReceived;
    SettingRecord setting;            // the measurement's record in the last accepted copy
    const ChannelList* channels = nullptr;  // not owned
    int32_t sel = 0;                  // VALUSER_LSTSEL
};

struct ConversionMapOutcome {
    bool checked = false;    // false: no map, nothing to do
    bool result = false;
    int state = kStateNotReceived;
    std::vector<uint32_t> messages;
    ErrorMark mark = ErrorMark::Keep;
    bool setScale = false;   // HOST_SET_SCALE_X on the map with scaleId
    int32_t scaleId = -1;
};

ConversionMapOutcome CheckConversionMap(const ConversionMapInput& input, SenCheckHost& host);

struct AverageInput {
    bool hasConfig = false;
    int statusClass = 0;  // lenient reading
    std::span<const uint16_t> content;
    int previousState = kStateNotReceived;
};

struct AverageOutcome {
    bool checked = false;
    bool result = false;
    int state = kStateNotReceived;
    std::vector<uint32_t> messages;
    ErrorMark mark = ErrorMark::Keep;
    int32_t scaleId = -1;  // HOST_SET_SCALE_X of the average map
};

AverageOutcome CheckAverageConfig(const AverageInput& input, SenCheckHost& host);

// ---- state texts and the save test --------------------------------------------------------

enum class StateTexts { None, Speed, Sensor };
struct StateTextsAction {
    StateTexts list = StateTexts::None;
    bool write = false;  // true: HOST_WRITE_VAR_TEXTS2 of the list; false: the read with -1
};
StateTextsAction StateTextsFor(uint32_t allowedClasses, uint32_t flags, uint32_t channelClass,
                               const SettingRecord& setting);

// No measurement with a conversion map or an average configuration (id not
// -1) in state 0 or -1, and the settings state neither 0 nor -1 (-2 counts
// as good).
bool AllChecksGood(int settingsState, std::span<const int> mapStates, std::span<const int32_t> mapIds,
                   std::span<const int> averageStates, std::span<const int32_t> averageIds);

}  // namespace sen
