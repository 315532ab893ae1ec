// The pure part of the configuration dialog: the variables it offers, the
// check that gives every measurement of its table copy a state, the texts
// those states show, what the in-place editor offers for a cell and writes
// back, and the tidying of the copy on OK.
//
// The dialog edits a copy of the inputs settings table (sen_tables.h); record
// i of n starts at word 4n + 2 + 12i. Every access below is clipped to the
// words present, so a short copy reads as zeros and is never written past.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "sen_check.h"
#include "sen_tables.h"

namespace sen {

// Check states of the dialog: 0 not connected, 1 connected, both good; every
// other state is a fault with its own text.
enum ConfigState : int {
    kConfigNotConnected = 0,
    kConfigConnected = 1,
    kConfigUnknownChannel = 2,
    kConfigClassNotAllowed = 3,
    kConfigNotForceable = 4,
    kConfigGearSwitchAlone = 5,
    kConfigCalculationMissing = 6,
    kConfigNetworkMissing = 7,
    kConfigNetworkUsed = 8,
    kConfigSpeedChannelUsed = 9,
    kConfigSensorType = 10,
    kConfigTeethWrong = 11,
    kConfigChannelUsed = 12,
    kConfigReplacementWrong = 13,
    kConfigReplacementUsed = 14,
    kConfigTriggerWrong = 15,
    kConfigInversionWrong = 16,
    kConfigReplacementNotAllowed = 17,
};

constexpr bool IsConfigStateGood(int state) { return state == kConfigNotConnected || state == kConfigConnected; }

// The text of a state, 0 for the good states.
uint32_t ConfigStateText(int state);
// The commentary of a row: the state's text, or 0 (the channel's comment)
// for the good states and for the states a list has no text for (the speed
// list none for 4, the measurement list none for 9, 10, 11 and 16).
uint32_t CommentaryText(int state, bool speedList);

// ---- candidate variables --------------------------------------------------------------

// Names and ids in the order Calvane listed them, with a lookup by id.
class CandidateSet {
public:
    void Add(const std::string& name, uint32_t id);
    size_t size() const { return ids_.size(); }
    bool empty() const { return ids_.empty(); }
    const std::string& name(size_t k) const { return names_[k]; }
    uint32_t id(size_t k) const { return ids_[k]; }
    bool Contains(uint32_t id) const { return index_.count(id) != 0; }
    // Position of the first member with that id, -1 when none.
    int IndexOf(uint32_t id) const;

private:
    std::vector<std::string> names_;
    std::vector<uint32_t> ids_;
    std::unordered_map<uint32_t, size_t> index_;
};

struct CandidateSets {
    CandidateSet calculation;  // VALUSER_LSTSEL
    CandidateSet replacement;  // VALUSER_LSTPIL
    CandidateSet activation;   // VALUSER_LSTSEL, VALUSER_LSTRME or VALUSER_LSTRXC
    CandidateSet inversion;    // VALUSER_LSTSEL
    CandidateSet network;      // VALUSER_LSTSIC

    // Puts a variable (kind 0, both attributes non-zero) into every set
    // whose mask its category meets.
    void Add(const std::string& name, uint32_t id, int32_t category, const CategoryMasks& masks);
};

// ---- the table copy ----------------------------------------------------------------------

// The dialog's view of its settings copy: n records of 12 words.
class ConfigTable {
public:
    ConfigTable(std::vector<uint16_t> words, size_t count) : words_(std::move(words)), count_(count) {}

    size_t count() const { return count_; }
    const std::vector<uint16_t>& words() const { return words_; }
    // Word k of record i; 0 past the end.
    uint16_t get(size_t i, size_t k) const;
    // Writes word k of record i; nothing past the end.
    void set(size_t i, size_t k, uint16_t value);
    // The id of words k (low) and k + 1 (high).
    uint32_t id(size_t i, size_t k) const { return IdFromWords(get(i, k), get(i, k + 1)); }
    void setId(size_t i, size_t k, uint32_t id) {
        set(i, k, IdLow(id));
        set(i, k + 1, IdHigh(id));
    }

private:
    std::vector<uint16_t> words_;
    size_t count_;
};

// What the check and the builders know of the setting.
struct ConfigContext {
    const ChannelList* channels = nullptr;  // not owned
    std::vector<uint32_t> allowedClasses;   // r8 of each measurement
    std::vector<uint32_t> flags;            // r9 of each measurement
    int gearPosition = -1;                  // measurement indices, -1 when none
    int gearSwitch = -1;
    uint32_t maxTeeth = 128;                // NBMAX_DNTVIT
    const CandidateSets* sets = nullptr;    // not owned

    uint32_t AllowedOf(size_t i) const { return i < allowedClasses.size() ? allowedClasses[i] : 0; }
    uint32_t FlagsOf(size_t i) const { return i < flags.size() ? flags[i] : 0; }
    // The class of a channel code: 0 when it is not in the channel table.
    uint32_t ClassOrZero(uint32_t code) const;
};

// The teeth counts the list offers: 1 up to NBMAX_DNTVIT, at most 255 (the
// count is held in 8 bits of word 3).
uint32_t TeethChoiceCount(uint32_t maxTeeth);

// The check: every measurement's state, in record order; the first
// measurement keeps a shared channel or variable, each later one gets the fault.
std::vector<int> CheckConfiguration(const ConfigTable& table, const ConfigContext& context);
bool AllConfigStatesGood(const std::vector<int>& states);

// The record tidied for OK: what the chosen configuration does not use is
// reset, so that the table holds no stale channel parameters or variables.
void TidyRecords(ConfigTable& table, const ConfigContext& context);

// ---- the in-place editor ---------------------------------------------------------------------

enum class EditKind : int {
    Channel = 0,
    Source = 1,      // the calculation or network variable
    ForcedType = 2,
    SensorType = 3,
    Teeth = 4,
    Inversion = 5,
};

enum class CellBuilder { None, Channels, Calculation, Network, ForcedType, SensorType, Teeth, Inversion };

// Columns of the two lists.
inline constexpr int kColumnName = 0;
inline constexpr int kColumnChannel = 1;
inline constexpr int kColumnUse = 2;
inline constexpr int kMeasurementCommentary = 3;
inline constexpr int kColumnTeeth = 3;
inline constexpr int kColumnInversion = 4;
inline constexpr int kSpeedCommentary = 5;

// Which choice list a click on a cell opens; None leaves the cell closed.
CellBuilder BuilderForCell(bool speedList, int column, int state, uint32_t channelClass, uint32_t flags);

// The channels offered to measurement m (codes, in table order), and the
// position of its current channel among them (0 when absent). With none
// free, the not-connected code alone.
struct ChannelChoices {
    std::vector<uint32_t> codes;
    int selection = 0;
};
ChannelChoices ChannelChoicesFor(const ConfigTable& table, const ConfigContext& context, size_t m);

// The network variables offered to measurement m: the members of the network
// set that no other measurement on the network channel uses (positions in
// the set).
std::vector<size_t> NetworkChoicesFor(const ConfigTable& table, const ConfigContext& context, size_t m);

// A choice applied to measurement m's record; true when the channel changed
// (the measurement variable's state then follows: 0 for not connected).
bool ApplyCellChoice(ConfigTable& table, const ConfigContext& context, size_t m, EditKind kind, uint32_t value);

// The tidy step of a click on the measurement list that opens no editor:
// the sensor bits of a record whose channel takes none are cleared; true
// when the record changed.
bool TidySensorBits(ConfigTable& table, const ConfigContext& context, size_t m);

}  // namespace sen
