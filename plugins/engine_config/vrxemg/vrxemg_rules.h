// VrxEmg's command rules: the engine command table text says which host
// functions, actions and ECU variables apply to which cylinder counts and
// phase types. Statements:
//   CN0 = value   opens a rule when none is open; its cylinder mask
//   CN1 = value   opens a rule when none is open; its phase mask
//   FNC = name    a host function of the last rule; closes the open rule
//   SUP = name    a host action of the last rule; closes the open rule
//   DAT = name    an ECU variable of the last rule; closes the open rule
// A name the host does not know is dropped. After every successful check
// each rule switches its names on or off for the engine's cylinder count
// and phase type.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "../common/command_rules.h"
#include "calvane/framework/command_table.h"
#include "calvane/framework/host_link.h"

namespace vrxemg {

// One rule of the engine command table.
struct CEmgCommandRule {
    // Bit i: entry i of the cylinder list (1, 2, 3, 4, 5, 6, 8, 10, 12);
    // 0: any cylinder count.
    uint32_t cylinderMask = 0;
    // Bit t - 1: phase type t (1 to 6); 0: any phase type.
    uint32_t phaseMask = 0;
    std::vector<std::string> functions;  // FNC names
    std::vector<std::string> actions;    // SUP names
    std::vector<std::string> variables;  // DAT names

    emg::RuleEntries entries() const { return {functions, actions, variables}; }
};
using EngineCommandRules = std::vector<CEmgCommandRule>;

// The value slots of VrxEmg's keyword set.
inline constexpr size_t kRuleCylinders = 0;  // CN0
inline constexpr size_t kRulePhases = 1;     // CN1

// CN0, CN1 (a new rule starts with both masks 0) and the FNC, SUP and DAT
// names with the usual host tests. Keywords are case-sensitive.
const calvane::framework::CommandKeywordSet& EngineCommandKeywords();

// Parses the answer to the read of the command table into rules, which are
// replaced. True with the rules of the text (none for no text or an empty
// one); false with no rules when the text is refused: then the whole
// configuration read fails.
bool ParseEngineCommandTable(calvane::framework::CommandTextHost& host, const calvane::Reply& answer,
                             EngineCommandRules& rules);

// Whether a rule is on for an engine: each mask is 0 or shares a bit with
// the engine's bit (CylinderBit of the count, PhaseTypeBit of the phase).
bool IsRuleOn(const CEmgCommandRule& rule, uint32_t cylinderBit, uint32_t phaseBit);

// Switches the names of every rule, in order, for the cylinder count of
// T1 word 1 and the phase type of the low byte of T2 word 11 (phase type 0
// has no bit: every rule with a phase mask is off). When several rules name
// one entry, the last one wins.
void ApplyCommandRules(const EngineCommandRules& rules, std::span<const uint16_t> t1, std::span<const uint16_t> t2,
                       emg::EntrySwitchHost& host);

}  // namespace vrxemg
