#include "cmd_rules.h"

#include "cmd_check.h"
#include "cmd_tables.h"

namespace plgcmd {

using calvane::framework::CommandKeywordSet;
using calvane::framework::SensorClassMap;

const CommandKeywordSet& DefinitionTextKeywords() {
    static const CommandKeywordSet keywords = [] {
        CommandKeywordSet set = calvane::framework::StandardCommandKeywords();
        static constexpr const char* kWords[kRuleValueCount] = {"CN0", "CN1", "CN2", "CN3", "CN4", "CN5",
                                                                "CN6", "CN7", "CN8", "CN9", "CNA", "CNB"};
        for (size_t slot = 1; slot < kRuleValueCount; ++slot) set.AddValue(kWords[slot], slot);
        set.new_rule_value = 0;
        // A value statement may end the text.
        set.expression.require_following_token = false;
        return set;
    }();
    return keywords;
}

bool ParseDefinitionText(calvane::framework::CommandTextHost& host, const calvane::Reply& raw, RuleList& rules) {
    rules.clear();
    if (!raw.hadBuffer || raw.count < 1 || raw.bytes.size() != static_cast<size_t>(raw.count) ||
        raw.bytes.back() != 0)
        return false;
    return calvane::framework::ParseCommandTable(raw, host, DefinitionTextKeywords(), rules);
}

namespace {

uint32_t U(int32_t v) { return static_cast<uint32_t>(v); }

bool Condition(const CCommandRule& rule, const TypesInUse& inUse, const SensorClassMap& sensors, size_t first,
               size_t sensor) {
    const auto& v = rule.values;
    const int32_t id = v[sensor], mask = v[sensor + 1];
    if (id != 0 && !sensors.Matches(U(id), U(mask))) return false;
    bool alternative = false;
    for (size_t k = first; k < first + 3; ++k) {
        if (v[k] != 0 && inUse.count(U(v[k]))) alternative = true;
    }
    if (!alternative) return false;
    const int32_t needed = v[first + 3];
    return needed == 0 || inUse.count(U(needed)) != 0;
}

}  // namespace

int RuleVerdict(const CCommandRule& rule, const TypesInUse& inUse, const SensorClassMap& sensors) {
    if (rule.values.size() < kRuleValueCount) return 0;
    return Condition(rule, inUse, sensors, kCN0, kCN4) || Condition(rule, inUse, sensors, kCN6, kCNA) ? 1 : 0;
}

int32_t ScaleRuleInput(const CCommandRule& rule, bool highPressure, const SensorClassMap& sensors) {
    if (!highPressure || rule.values.size() < kRuleValueCount) return -1;
    const auto& v = rule.values;
    int32_t input = -1;
    if (v[kCN0] != 0 && sensors.Matches(U(v[kCN0]), U(v[kCN1]))) input = v[kCN2];
    if (input != -1) return input;
    if (v[kCN3] != 0 && sensors.Matches(U(v[kCN3]), U(v[kCN4]))) input = v[kCN5];
    return input;
}

std::string BuildOutputText(const OutputTextInput& in, const std::function<std::string(uint32_t)>& loadText) {
    if (in.state != kStatePassed) return loadText(kTextConfigurationError) + "\n";
    const auto& t = in.table;
    const CommandTypeCode type = TableType(t);
    if (type == kCodeNotUsed) {
        if (in.partnerValid && in.partnerState == kStatePassed && IsTwinType(in.partnerType))
            return loadText(StringIdsOf(in.partnerType).negativeLongName);
        return loadText(kTextNotUsed) + "\n";
    }
    const uint16_t mode = t.size() > kTabMode ? t[kTabMode] : uint16_t{0};
    const uint16_t parameter = t.size() > kTabParameter ? t[kTabParameter] : uint16_t{0};
    const bool inverted = (mode & kModeInverted) != 0;
    std::string text = loadText(StringIdsOf(type).longName);
    if (type == kCodeFixedState) {
        text += " (" + loadText(inverted ? kTextToGround : kTextNotToGround) + ")";
    } else if (type > kCodeFixedState && type < 0x2000) {
        if (inverted) text += loadText(kTextInverted);
    } else if (type >= 0x2000) {
        if (inverted) text += loadText(kTextInverted);
        text += " (" + std::to_string(parameter) + (type <= kLastFrequencyCode ? " Hz)" : " Pls)");
    }
    text += "\n";
    if (mode & (kModePushPullChosen | kModePushPullFixed))
        text += loadText(kTextPushPull);
    else if (mode & (kModePeakHoldChosen | kModePeakHoldFixed))
        text += loadText(kTextPeakHold);
    else
        text += loadText(kTextStandard);
    return text;
}

}  // namespace plgcmd
