#include "plgemg_rules.h"

#include "../common/engine_tables.h"

namespace plgemg {

namespace {

const calvane::framework::CommandKeywordSet& Keywords() {
    static const calvane::framework::CommandKeywordSet keywords = calvane::framework::StandardCommandKeywords();
    return keywords;
}

}  // namespace

bool ParseCommandTable(calvane::framework::CommandTextHost& host, const calvane::Reply& answer,
                       CommandRules& rules) {
    return calvane::framework::ParseCommandTable(answer, host, Keywords(), rules);
}

bool IsRuleOn(const CCommandRule& rule, uint32_t cylinderBit) {
    return (static_cast<uint32_t>(rule.value()) & cylinderBit) != 0;
}

void ApplyCommandRules(const CommandRules& rules, std::span<const uint16_t> t1, emg::EntrySwitchHost& host) {
    const uint32_t cylinderBit = emg::CylinderBit(t1.size() > 1 ? t1[1] : 0u);
    for (const auto& rule : rules) {
        emg::SwitchRuleEntries({rule.fnc(), rule.sup(), rule.dat()}, IsRuleOn(rule, cylinderBit) ? 1 : 0, host);
    }
}

}  // namespace plgemg
