// The homogeneity control of the gear box table, as a pure function: its
// messages, the check state, the scale input each map gets and the error
// mark to write. The setting supplies what it knows of the inputs and a
// small host interface for the reads the check makes on its way, and then
// carries out the outcome (scale bindings, error mark, command rules,
// report text).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "gea_tables.h"
#include "gea_ids.h"

namespace gea {

// Messages of the check (string ids).
inline constexpr uint32_t kMsgFormatUnknown = IDS_FORMAT_UNKNOWN_18000;
inline constexpr uint32_t kMsgNoGear = IDS_NO_GEAR;
inline constexpr uint32_t kMsgTooManyGears = IDS_TOO_MANY_GEARS;
inline constexpr uint32_t kMsgChangingValues = IDS_CHANGING_VALUES;
inline constexpr uint32_t kMsgSwitchKindUnknown = IDS_SWITCH_KIND_UNKNOWN;
inline constexpr uint32_t kMsgNoSwitchInput = IDS_NO_SWITCH_INPUT;
inline constexpr uint32_t kMsgNoSwitchKind = IDS_NO_SWITCH_KIND;
inline constexpr uint32_t kMsgSeveralSwitchKinds = IDS_SEVERAL_SWITCH_KINDS;
inline constexpr uint32_t kMsgSwitchInvalid = IDS_SWITCH_INVALID;
inline constexpr uint32_t kMsgGearNames = IDS_GEAR_NAMES;
inline constexpr uint32_t kMsgGearPositions = IDS_GEAR_POSITIONS;
inline constexpr uint32_t kMsgScaleFirst = IDS_SCALE_FIRST;  // + map index: 18022 to 18027

// One scale binding: HOST_SET_SCALE_X (vertical) or HOST_SET_SCALE_Y
// (horizontal) with the id (-1: no input) on the map's name.
struct ScaleBinding {
    size_t map = 0;
    Axis axis = Axis::Vertical;
    int32_t id = -1;
    bool operator==(const ScaleBinding&) const = default;
};

// The reads the check makes through the host. Each gives false when the
// call failed (after the host error box, where the implementer shows one).
class GearboxCheckHost {
public:
    virtual ~GearboxCheckHost() = default;
    virtual bool ReadVariableRange(const std::string& name, int32_t& minimum, int32_t& maximum) = 0;
    virtual bool GetVariableName(int32_t id, std::string& name) = 0;
    virtual bool ReadVariableCategory(const std::string& name, int32_t& category) = 0;
    // The outcome's writes as the check reaches them, so that each slot is
    // bound right after its test: the error mark cleared for an unusable
    // position input, then each scale binding.
    virtual void ClearErrorMark() {}
    virtual void BindScale(const ScaleBinding& /*binding*/) {}
};

struct GearboxCheckInput {
    std::span<const uint16_t> table;  // the gear box table as last read
    // GetVariableSign of the table variable with the flag set: 0 absent.
    int tableSign = 0;
    int previousCheck = -2;  // the check state before this check
    uint32_t maxGears = 0;
    uint32_t allowedSwitchKinds = 0;
    bool positionKnown = false;
    uint32_t positionKind = kKindNoInput;
    std::string positionSource;  // source variable of a calculated position input
    uint32_t switchKind = kKindNoInput;
    std::string switchSource;  // source variable of a calculated switch
    // Names of maps 1 to 6; an empty name (restricted access) is neither
    // tested nor bound.
    std::array<std::string, kMapCount> maps;
    int32_t lstSel = 0;  // a scale input's category must share a bit with it
};

// The error mark of the table variable.
enum class ErrorMark {
    Keep,   // nothing written
    Clear,  // 0
    Set,    // 1, written only on a variable of status class 0x80000000 or 0x88000000
};

// The mark a check state asks for: 1 clears; 0 and -1 set; -2 keeps.
ErrorMark ErrorMarkFor(int check);

struct GearboxCheckOutcome {
    int result = 1;  // 1 only when the table passed every test
    int check = -2;  // the new check state
    std::vector<uint32_t> messages;
    // An unusable position input clears the mark before the bindings when
    // the table variable is present.
    bool clearMarkFirst = false;
    // In order, for every map with a name: its vertical input, then (maps 3
    // to 6) its horizontal input.
    std::vector<ScaleBinding> bindings;
    ErrorMark mark = ErrorMark::Keep;  // after the bindings
    // What the command rules are applied with.
    uint16_t commandKind = 0;
    bool commandReady = false;
};

GearboxCheckOutcome CheckGearboxTable(const GearboxCheckInput& input, GearboxCheckHost& host);

// The report text: each message's text on a line of its own.
std::wstring ReportText(const std::vector<uint32_t>& messages, const StringLoader& load);

// ---- command rules ----------------------------------------------------------

// The switch kind the command rules test: word 16 of the table, 0 when the
// table is too short to hold it; 0 counts as 2 for a calculated switch.
uint16_t CommandSwitchKind(std::span<const uint16_t> table, uint32_t switchKind);
// Both inputs have a usable kind class.
bool CommandInputsReady(uint32_t positionKind, uint32_t switchKind);
// The value a rule's names get: 1 when the inputs are ready, the check is
// good and the rule's mask shares a bit with the kind.
int32_t CommandRuleValue(int32_t ruleMask, uint16_t kind, bool ready, int check);

}  // namespace gea
