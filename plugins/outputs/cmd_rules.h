// Definition texts: the two rule texts of the setting (A switches host
// entries, functions and variables by the command types in use and the
// kinds of the configured sensors; B chooses the horizontal scale input of
// maps when the engine has a fuel high-pressure command), and the one-line
// description text of each output.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "calvane/framework/command_table.h"
#include "calvane/framework/sensor_config.h"
#include "calvane/framework/host_link.h"
#include "cmd_types.h"
#include "cmd_ids.h"

namespace plgcmd {

using calvane::framework::CCommandRule;
using RuleList = std::vector<CCommandRule>;

// Value slots of a rule: CN0 .. CN9, CNA, CNB.
enum RuleValue : size_t {
    kCN0, kCN1, kCN2, kCN3, kCN4, kCN5, kCN6, kCN7, kCN8, kCN9, kCNA, kCNB,
    kRuleValueCount
};

// CN0 .. CNB (each rule starting at 0) and the FNC, SUP and DAT names with
// the usual host tests.
const calvane::framework::CommandKeywordSet& DefinitionTextKeywords();

// Parses a definition text (the raw answer of its variable's read) into
// rules, which are replaced. The answer must hold at least one byte and end
// with a NUL. False with no rules on any fault.
bool ParseDefinitionText(calvane::framework::CommandTextHost& host, const calvane::Reply& raw, RuleList& rules);

// Word 6 of every output's table.
using TypesInUse = std::unordered_set<uint32_t>;

// Rule of list A: 1 when its first condition (CN0 .. CN5) or its second
// (CN6 .. CNB) holds: the sensor test passes (no sensor, or its class meets
// the mask), one of the non-zero alternatives is in use and the needed type
// (when not 0) is in use.
int RuleVerdict(const CCommandRule& rule, const TypesInUse& inUse,
                const calvane::framework::SensorClassMap& sensors);

// Rule of list B: the horizontal scale input for its maps; -1 (no input)
// unless the engine has a fuel high-pressure command and a sensor test
// (CN0/CN1 choosing CN2, else CN3/CN4 choosing CN5) passes.
int32_t ScaleRuleInput(const CCommandRule& rule, bool highPressure,
                       const calvane::framework::SensorClassMap& sensors);

// String ids of the description texts.
inline constexpr uint32_t kTextPushPull = IDS_PUSH_PULL;
inline constexpr uint32_t kTextPeakHold = IDS_PEAK_HOLD;
inline constexpr uint32_t kTextStandard = IDS_STANDARD;
inline constexpr uint32_t kTextInverted = IDS_INVERTED;
inline constexpr uint32_t kTextToGround = IDS_TO_GROUND;
inline constexpr uint32_t kTextNotToGround = IDS_NOT_TO_GROUND;

struct OutputTextInput {
    int state = -2;
    std::span<const uint16_t> table;
    // The twin partner named by the description, when it is an output.
    bool partnerValid = false;
    int partnerState = -2;
    CommandTypeCode partnerType = 0;
};

// The description text of an output; texts come from loadText.
std::string BuildOutputText(const OutputTextInput& input, const std::function<std::string(uint32_t)>& loadText);

}  // namespace plgcmd
