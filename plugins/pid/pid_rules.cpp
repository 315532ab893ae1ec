#include "pid_rules.h"

#include "calvane/protocol.h"

namespace pid {

namespace fw = calvane::framework;

fw::CommandKeywordSet PidCommandKeywords() {
    fw::CommandKeywordSet set;
    set.AddValue("CN0", 0)
        .AddName("FNC", fw::RULE_LIST_FNC, fw::AcceptWhenRecordNonZero(calvane::HOST_QUERY_RECORD_B))
        .AddName("SUP", fw::RULE_LIST_SUP, fw::AcceptWhenRecordNonZero(calvane::HOST_QUERY_RECORD))
        .AddName("DLG", RULE_LIST_DLG, fw::AcceptWhenRecordNonZero(calvane::HOST_QUERY_RECORD_C))
        .AddName("DAT", fw::RULE_LIST_DAT, fw::AcceptWhenVariableAttrB(false));
    return set;
}

namespace {

class EntryTextParser {
public:
    EntryTextParser(fw::CommandTextReader& reader, fw::CommandTextHost& host, std::vector<CPidCommandRule>& rules)
        : reader_(reader), host_(host), rules_(rules), keywords_(PidCommandKeywords()) {
        // "CN0 = value" may close the text.
        options_.require_following_token = false;
    }

    bool Run() {
        std::string token;
        fw::ReadNextConfigToken(reader_, 0, token);
        while (!token.empty()) {
            const fw::CommandKeyword* keyword = keywords_.Find(token);
            const bool ok = !keyword                                        ? Value(token)
                            : keyword->kind == fw::CommandKeyword::Kind::Value ? Key(*keyword, token)
                                                                              : Name(*keyword, token);
            if (!ok) return false;
        }
        return true;
    }

private:
    // "CN0 = value": a new rule, or the same one re-keyed right after a CN0.
    bool Key(const fw::CommandKeyword& keyword, std::string& token) {
        if (!afterKey_ || rules_.empty()) {
            rules_.emplace_back();
            dlgKept_.clear();
            valueTokens_ = 0;
        }
        afterKey_ = true;
        CPidCommandRule& rule = rules_.back();
        if (keyword.slot >= rule.values.size()) return false;
        return fw::EvalValueExpression(token, reader_, host_, rule.values[keyword.slot], options_);
    }

    // "FNC = name" and its kin: the name joins its list when the host
    // confirms it.
    bool Name(const fw::CommandKeyword& keyword, std::string& token) {
        if (rules_.empty()) return false;
        afterKey_ = false;
        if (!fw::ReadFollowingToken(reader_, token) || fw::IsEqualsToken(token) != 0) return false;
        std::string name;
        if (!fw::ReadFollowingToken(reader_, name)) return false;
        CPidCommandRule& rule = rules_.back();
        if (keyword.slot >= rule.names.size()) return false;
        const bool kept = !keyword.accept || keyword.accept(host_, name);
        if (kept) rule.names[keyword.slot].push_back(name);
        if (keyword.slot == RULE_LIST_DLG) dlgKept_.push_back(kept);
        fw::ReadFollowingToken(reader_, token);  // none: the end of the text
        return true;
    }

    // Any other token: a value of the rule, dropped with its DLG entry when
    // the host did not confirm that entry.
    bool Value(std::string& token) {
        if (rules_.empty()) return false;
        afterKey_ = false;
        CPidCommandRule& rule = rules_.back();
        int32_t value = 0;
        const bool ok = fw::EvalValueTerms(host_, token, value);
        const size_t position = valueTokens_++;
        const bool dropped = position < dlgKept_.size() && !dlgKept_[position];
        if (!dropped || !ok) rule.entryValues.push_back(value);
        if (!ok) return false;
        fw::ReadFollowingToken(reader_, token);
        return true;
    }

    fw::CommandTextReader& reader_;
    fw::CommandTextHost& host_;
    std::vector<CPidCommandRule>& rules_;
    fw::CommandKeywordSet keywords_;
    fw::ValueExpressionOptions options_;
    bool afterKey_ = false;       // the statement before was a CN0 line
    std::vector<bool> dlgKept_;   // of the last rule: whether each DLG entry was kept
    size_t valueTokens_ = 0;      // of the last rule: value tokens read
};

void UnlinkAll(const CPidCommandRule& rule, int32_t id, PidHost& host) {
    for (const std::string& entry : rule.dlg()) {
        int32_t answer = -1;
        if (host.QueryDlgLink(entry, id, answer) && answer == 0) host.RemoveDlgLink(entry, id);
    }
}

}  // namespace

bool ParsePidEntryText(const calvane::Reply& text, fw::CommandTextHost& host, std::vector<CPidCommandRule>& rules) {
    rules.clear();
    if (!text.hadBuffer || text.count < 1 || text.bytes.size() != static_cast<size_t>(text.count) ||
        text.bytes.back() != 0)
        return false;
    fw::CommandTextReader reader(reinterpret_cast<const char*>(text.bytes.data()), text.bytes.size());
    const bool ok = EntryTextParser(reader, host, rules).Run();
    fw::FreeTokenBuffer(reader);
    if (!ok) rules.clear();
    return ok;
}

bool LinkRulesHaveValues(const std::vector<CPidCommandRule>& rules) {
    for (const CPidCommandRule& rule : rules) {
        if (rule.entryValues.size() < rule.dlg().size()) return false;
    }
    return true;
}

const CPidCommandRule* RuleOfPid(const std::vector<CPidCommandRule>& rules, size_t p) {
    if (p >= rules.size() || rules[p].key() < 0 || static_cast<size_t>(rules[p].key()) != p) return nullptr;
    return &rules[p];
}

const std::string& PidMapNames::Of(PidMap map) const {
    switch (map) {
        case PidMap::Target: return target;
        case PidMap::Proportional: return proportional;
        case PidMap::Differential: return differential;
        case PidMap::IntegralIncrement: return increment;
        case PidMap::IntegralReset: break;
    }
    return reset;
}

int32_t ScaleIdOf(const ScaleBinding& binding, const PidUpdateInput& input, PidHost& host) {
    const auto id = ConfigSlotId(input.table, binding.slot);
    if (!id) return -1;
    std::string name;
    return IsVariableValid(host, *id, RoleMask(binding.slot, input.lists), name) ? *id : -1;
}

void UpdateMapScaleVariables(const PidUpdateInput& in, int32_t& linkedLoopId, PidHost& host) {
    const bool checked = in.configState == kStateRefused || in.configState == kStateGood;
    const bool active = checked && in.loopId != -1;

    if (checked && in.commandRule) {
        const int32_t on = active ? 1 : 0;
        for (const std::string& name : in.commandRule->fnc())
            host.WriteVariableInt(name, calvane::HOST_SET_ENTRY_ATTR_B, on);
        for (const std::string& name : in.commandRule->sup())
            host.WriteVariableInt(name, calvane::HOST_SET_ENTRY_ATTR, on);
        for (const std::string& name : in.commandRule->dat())
            host.WriteVariableInt(name, calvane::HOST_SET_VAR_STATE, on);
    }

    if (active) {
        for (const ScaleBinding& binding : kScaleBindings)
            host.WriteVariableInt(in.names.Of(binding.map), binding.code, ScaleIdOf(binding, in, host));
        if (in.linkRule) {
            const CPidCommandRule& rule = *in.linkRule;
            if (linkedLoopId != -1 && linkedLoopId != in.loopId) UnlinkAll(rule, linkedLoopId, host);
            const std::vector<std::string>& entries = rule.dlg();
            for (size_t i = 0; i < entries.size(); ++i) {
                int32_t answer = -1;
                if (host.QueryDlgLink(entries[i], in.loopId, answer) && answer != -1) continue;
                if (i < rule.entryValues.size()) host.AddDlgLink(entries[i], in.loopId, rule.entryValues[i]);
            }
            linkedLoopId = in.loopId;
        }
    } else {
        for (const ScaleBinding& binding : kScaleBindings)
            host.WriteVariableInt(in.names.Of(binding.map), binding.code, -1);
        if (linkedLoopId != -1 && in.linkRule) {
            UnlinkAll(*in.linkRule, linkedLoopId, host);
            linkedLoopId = -1;
        }
    }

    host.RequestVariableAttr(calvane::HOST_READ_VAR_ATTR_39, in.names.target);
    host.RequestVariableAttr(calvane::HOST_READ_VAR_ATTR_39, in.names.setpoint);
    host.RequestVariableAttr(calvane::HOST_READ_VAR_ATTR_39, in.names.deviation);
    host.RequestVariableAttr(calvane::HOST_READ_VAR_ATTR_3A, in.names.setpoint);
    host.RequestVariableAttr(calvane::HOST_READ_VAR_ATTR_3A, in.names.deviation);
}

}  // namespace pid
