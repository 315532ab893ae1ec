// The PID command text and link text, and the update that follows every PID
// check: the command entries of an activated PID are switched on, the ids of
// the configuration table become the scale variables of the PID's maps, and
// the link text's DLG entries are linked to the looping target variable.
//
// Both texts share one syntax:
//     CN0 = 0  FNC = F_PID1  DAT = VPID_X      rule of PID 0
//     CN0 = 1  DLG = D_LOOP  5  DLG = D_ALT 0x10|2
// "CN0 = value" opens the rule of a PID (a CN0 right after a CN0 re-keys the
// same rule); FNC, SUP, DLG and DAT add a name the host confirms; any other
// token is a value, appended to the rule's values. In the link text the
// i-th DLG entry of a rule goes with its i-th value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "calvane/framework/command_table.h"
#include "calvane/framework/host_link.h"
#include "pid_check.h"
#include "pid_host.h"

namespace pid {

// The name lists of a rule: FNC, SUP and DAT as in every command text, and
// the DLG entries of the link text.
inline constexpr size_t RULE_LIST_DLG = 3;

class CPidCommandRule : public calvane::framework::CCommandRule {
public:
    CPidCommandRule() : CCommandRule(1, 4, -1) {}

    // The PID the rule belongs to (its CN0 value); -1 until one is read.
    int32_t key() const { return values[0]; }
    const std::vector<std::string>& dlg() const { return names.at(RULE_LIST_DLG); }

    // One value per value token kept, in text order.
    std::vector<int32_t> entryValues;
};

// CN0, and the FNC (HOST_QUERY_RECORD_B non-zero), SUP (HOST_QUERY_RECORD
// non-zero), DLG (HOST_QUERY_RECORD_C non-zero) and DAT names (the variable
// exists and ReadVariableAttrB gives non-zero; a failed read shows the host
// error box).
calvane::framework::CommandKeywordSet PidCommandKeywords();

// Parses the host's answer to the raw read of a command or link text into
// rules (replaced). The text must be non-empty and end with its NUL. False,
// with no rules, for a malformed text: a name or value before any CN0, a
// keyword without "=" or without its name, or a value term that is neither
// a number, a host constant nor a variable.
//
// A DLG entry the host does not confirm is dropped together with the value
// that goes with it (the value token at its position among the rule's
// values), so every entry kept keeps its own value.
bool ParsePidEntryText(const calvane::Reply& text, calvane::framework::CommandTextHost& host,
                       std::vector<CPidCommandRule>& rules);

// Every rule holds at least as many values as DLG entries.
bool LinkRulesHaveValues(const std::vector<CPidCommandRule>& rules);

// Rule number p when the list holds it and its key is p; otherwise none.
const CPidCommandRule* RuleOfPid(const std::vector<CPidCommandRule>& rules, size_t p);

// ---- map scales ---------------------------------------------------------------

enum class PidMap { Target, Proportional, Differential, IntegralIncrement, IntegralReset };

// One scale binding: a slot of the configuration table sets the vertical
// (HOST_SET_SCALE_X) or horizontal (HOST_SET_SCALE_Y) scale of a map.
struct ScaleBinding {
    size_t slot;
    PidMap map;
    int32_t code;
};

// The seven bindings, in the order they are sent.
inline constexpr ScaleBinding kScaleBindings[7] = {
    {kSlotTargetMapVertical, PidMap::Target, calvane::HOST_SET_SCALE_X},
    {kSlotTargetMapHorizontal, PidMap::Target, calvane::HOST_SET_SCALE_Y},
    {kSlotProportionalMapHorizontal, PidMap::Proportional, calvane::HOST_SET_SCALE_Y},
    {kSlotDifferentialMapHorizontal, PidMap::Differential, calvane::HOST_SET_SCALE_Y},
    {kSlotIntegralIncrementMapHorizontal, PidMap::IntegralIncrement, calvane::HOST_SET_SCALE_Y},
    {kSlotIntegralResetMapVertical, PidMap::IntegralReset, calvane::HOST_SET_SCALE_X},
    {kSlotIntegralResetMapHorizontal, PidMap::IntegralReset, calvane::HOST_SET_SCALE_Y},
};

// The names of one PID's maps and of the two variables whose attributes are
// requested after each update.
struct PidMapNames {
    std::string target, proportional, differential, increment, reset;
    std::string setpoint, deviation;
    const std::string& Of(PidMap map) const;
};

struct PidUpdateInput {
    int configState = kStateNotChecked;
    int32_t loopId = -1;              // the valid looping target variable, or -1
    std::span<const uint16_t> table;  // the configuration table
    PidMapNames names;
    const CPidCommandRule* commandRule = nullptr;  // RuleOfPid of the command rules
    const CPidCommandRule* linkRule = nullptr;     // RuleOfPid of the link rules
    UserLists lists;
};

// The scale a binding receives for an active PID: the slot's id when the
// slot is set and the id is valid for its role; -1 otherwise.
int32_t ScaleIdOf(const ScaleBinding& binding, const PidUpdateInput& input, PidHost& host);

// The update after a PID's check: the command entries (states 0 and 1), the
// seven scales, the DLG links (linkedLoopId: the variable the entries were
// last linked to, updated) and the attribute requests on the target map and
// on the setpoint and deviation variables. Refused calls never stop it.
void UpdateMapScaleVariables(const PidUpdateInput& input, int32_t& linkedLoopId, PidHost& host);

}  // namespace pid
