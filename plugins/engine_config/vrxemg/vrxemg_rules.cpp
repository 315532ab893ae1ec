#include "vrxemg_rules.h"

#include "../common/engine_tables.h"
#include "vrxemg_tables.h"

namespace vrxemg {

using calvane::framework::CCommandRule;
using calvane::framework::CommandKeywordSet;

const CommandKeywordSet& EngineCommandKeywords() {
    static const CommandKeywordSet keywords = [] {
        CommandKeywordSet set = calvane::framework::StandardCommandKeywords();
        set.AddValue("CN1", kRulePhases);
        set.new_rule_value = 0;
        return set;
    }();
    return keywords;
}

bool ParseEngineCommandTable(calvane::framework::CommandTextHost& host, const calvane::Reply& answer,
                             EngineCommandRules& rules) {
    rules.clear();
    std::vector<CCommandRule> parsed;
    if (!calvane::framework::ParseCommandTable(answer, host, EngineCommandKeywords(), parsed)) return false;
    rules.reserve(parsed.size());
    for (auto& p : parsed) {
        CEmgCommandRule rule;
        rule.cylinderMask = static_cast<uint32_t>(p.values[kRuleCylinders]);
        rule.phaseMask = static_cast<uint32_t>(p.values[kRulePhases]);
        rule.functions = std::move(p.names[calvane::framework::RULE_LIST_FNC]);
        rule.actions = std::move(p.names[calvane::framework::RULE_LIST_SUP]);
        rule.variables = std::move(p.names[calvane::framework::RULE_LIST_DAT]);
        rules.push_back(std::move(rule));
    }
    return true;
}

bool IsRuleOn(const CEmgCommandRule& rule, uint32_t cylinderBit, uint32_t phaseBit) {
    const bool cylinders = rule.cylinderMask == 0 || (rule.cylinderMask & cylinderBit) != 0;
    const bool phases = rule.phaseMask == 0 || (rule.phaseMask & phaseBit) != 0;
    return cylinders && phases;
}

void ApplyCommandRules(const EngineCommandRules& rules, std::span<const uint16_t> t1, std::span<const uint16_t> t2,
                       emg::EntrySwitchHost& host) {
    const uint32_t cylinderBit = emg::CylinderBit(t1.size() > 1 ? t1[1] : 0u);
    const uint32_t phaseBit = PhaseTypeBit(t2.size() > kT2PhaseType ? t2[kT2PhaseType] : uint16_t{0});
    for (const auto& rule : rules) {
        emg::SwitchRuleEntries(rule.entries(), IsRuleOn(rule, cylinderBit, phaseBit) ? 1 : 0, host);
    }
}

}  // namespace vrxemg
