// PlgEmg's command rules: the engine command table says which host
// functions, actions and ECU variables apply to which cylinder counts.
// Statements: "CN0 = value" opens a rule (a cylinder mask, bit i for entry
// i of the cylinder list), "FNC = name", "SUP = name" and "DAT = name" add
// names to the last rule. Any other keyword refuses the text. After every
// successful check each rule switches its names on for the cylinder counts
// of its mask and off for every other count.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "../common/command_rules.h"
#include "calvane/framework/command_table.h"
#include "calvane/framework/host_link.h"

namespace plgemg {

using calvane::framework::CCommandRule;
using CommandRules = std::vector<CCommandRule>;

// Parses the answer to the read of the command table into rules, which are
// replaced. True with the rules of the text (none for no text or an empty
// one); false with no rules when the text is refused: then the whole
// configuration read fails.
bool ParseCommandTable(calvane::framework::CommandTextHost& host, const calvane::Reply& answer,
                       CommandRules& rules);

// A rule is on when its cylinder mask holds the engine's cylinder bit; a
// mask of 0 is never on.
bool IsRuleOn(const CCommandRule& rule, uint32_t cylinderBit);

// Switches the names of every rule, in order, for the cylinder count of T1
// word 1. When several rules name one entry, the last one wins.
void ApplyCommandRules(const CommandRules& rules, std::span<const uint16_t> t1, emg::EntrySwitchHost& host);

}  // namespace plgemg
