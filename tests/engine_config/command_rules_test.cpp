// Command rules of both generations: the command texts they accept, and the
// entries an applied rule switches, recorded by a fake host.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "calvane/protocol.h"
#include "plgemg/plgemg_rules.h"
#include "vrxemg/vrxemg_rules.h"

namespace {

using calvane::Reply;
using Names = std::vector<std::string>;
using Words = std::vector<uint16_t>;

// Answers the name tests and value terms from small tables and records
// every entry switch it is sent.
class FakeHost : public calvane::framework::CommandTextHost, public emg::EntrySwitchHost {
public:
    std::map<std::string, int32_t> constants = {{"CYL4", 8}};
    std::map<std::string, std::pair<int32_t, int32_t>> variables = {  // id, attribute B
        {"VSYS_PHASE", {0x2000, 1}},
        {"VSYS_HIDDEN", {0x3000, 0}},
    };
    std::map<std::pair<int32_t, std::string>, int32_t> records = {
        {{calvane::HOST_QUERY_RECORD_B, "F_SEQ_INJ"}, 1},
        {{calvane::HOST_QUERY_RECORD_B, "F_NONE"}, 0},
        {{calvane::HOST_QUERY_RECORD, "Reset phase"}, 1},
    };
    std::set<std::string> refused;  // entries whose switch the host refuses

    using Call = std::tuple<int32_t, std::string, int32_t>;
    std::vector<Call> calls;

    bool GetHostConstant(const std::string& name, int32_t& value) override {
        auto it = constants.find(name);
        if (it == constants.end()) return false;
        value = it->second;
        return true;
    }
    bool VariableExists(const std::string& name) override { return variables.count(name) != 0; }
    bool ReadVariableId(const std::string& name, int32_t& id) override {
        auto it = variables.find(name);
        if (it == variables.end()) return false;
        id = it->second.first;
        return true;
    }
    int32_t SendRecordReadInt(int32_t code, const std::string& name) override {
        auto it = records.find({code, name});
        return it == records.end() ? 0 : it->second;
    }
    bool ReadVariableAttrB(const std::string& name, int32_t& value, bool) override {
        auto it = variables.find(name);
        if (it == variables.end()) return false;
        value = it->second.second;
        return true;
    }
    bool SendEntryState(int32_t code, const std::string& name, int32_t on) override {
        calls.emplace_back(code, name, on);
        return refused.count(name) == 0;
    }
};

Reply TextAnswer(const std::string& text) {
    Reply r;
    r.hadBuffer = true;
    r.bytes.assign(text.begin(), text.end());
    r.bytes.push_back(0);
    r.count = static_cast<int32_t>(r.bytes.size());
    return r;
}

struct ExpectedRule {
    uint32_t cylinders, phases;
    Names functions, actions, variables;
};

TEST(EngineCommandTable, Texts) {
    struct Case {
        std::string text;
        bool accepted;
        std::vector<ExpectedRule> rules;
    };
    const std::vector<Case> cases = {
        {"", true, {}},
        {"  \r\n ", true, {}},
        {"CN0 = 8|32 FNC = F_SEQ_INJ CN1 = 2 SUP = \"Reset phase\"", true,
         {{40, 0, {"F_SEQ_INJ"}, {}, {}}, {0, 2, {}, {"Reset phase"}, {}}}},
        {"CN0 = 1 CN1 = 4 DAT = VSYS_PHASE", true, {{1, 4, {}, {}, {"VSYS_PHASE"}}}},
        // Consecutive value lines fill one rule; a second CN0 replaces the first.
        {"CN0 = 4 CN1 = 0x10 CN0 = CYL4|VSYS_PHASE FNC = F_SEQ_INJ", true, {{0x2008, 16, {"F_SEQ_INJ"}, {}, {}}}},
        // Names the host does not accept are dropped silently.
        {"CN0=8 FNC=F_NONE FNC=F_UNKNOWN SUP=Unknown DAT=VSYS_HIDDEN DAT=VSYS_NONE FNC=F_SEQ_INJ", true,
         {{8, 0, {"F_SEQ_INJ"}, {}, {}}}},
        {"FNC = F_SEQ_INJ", false, {}},
        {"CN0 = 8 FNC F_SEQ_INJ", false, {}},
        {"CN0 = 8 FNC =", false, {}},
        {"CN0 = UNKNOWN_NAME FNC = F_SEQ_INJ", false, {}},
        {"cn0 = 8 FNC = F_SEQ_INJ", false, {}},
        {"CN0 = 8 CN2 = 1 FNC = F_SEQ_INJ", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FakeHost host;
        vrxemg::EngineCommandRules rules(3);  // left over from an earlier read
        EXPECT_EQ(vrxemg::ParseEngineCommandTable(host, TextAnswer(c.text), rules), c.accepted);
        ASSERT_EQ(rules.size(), c.rules.size());
        for (size_t i = 0; i < rules.size(); ++i) {
            EXPECT_EQ(rules[i].cylinderMask, c.rules[i].cylinders) << i;
            EXPECT_EQ(rules[i].phaseMask, c.rules[i].phases) << i;
            EXPECT_EQ(rules[i].functions, c.rules[i].functions) << i;
            EXPECT_EQ(rules[i].actions, c.rules[i].actions) << i;
            EXPECT_EQ(rules[i].variables, c.rules[i].variables) << i;
        }
        EXPECT_TRUE(host.calls.empty());
    }
}

TEST(EngineCommandTable, Answers) {
    FakeHost host;
    vrxemg::EngineCommandRules rules(2);
    // No command table text: no rules.
    EXPECT_TRUE(vrxemg::ParseEngineCommandTable(host, Reply{}, rules));
    EXPECT_TRUE(rules.empty());
    // A text without its closing NUL, or no byte at all, is refused.
    Reply unclosed = TextAnswer("CN0 = 8 FNC = F_SEQ_INJ");
    unclosed.bytes.back() = ' ';
    rules.resize(2);
    EXPECT_FALSE(vrxemg::ParseEngineCommandTable(host, unclosed, rules));
    EXPECT_TRUE(rules.empty());
    Reply empty;
    empty.hadBuffer = true;
    EXPECT_FALSE(vrxemg::ParseEngineCommandTable(host, empty, rules));
}

using Call = FakeHost::Call;
constexpr int32_t kFnc = calvane::HOST_SET_ENTRY_ATTR_B;
constexpr int32_t kSup = calvane::HOST_SET_ENTRY_ATTR;
constexpr int32_t kDat = calvane::HOST_SET_VAR_STATE;

// T2 of a 60-2 target with the phase type in word 11.
Words CrankPhaseWithPhase(uint16_t phaseType) {
    Words t2(17, 0);
    t2[0] = 34;
    t2[1] = 60 << 8 | 58;
    t2[11] = phaseType;
    return t2;
}

TEST(EngineCommandRules, SwitchEntriesForTheEngine) {
    const std::string text =
        "CN0 = 8|32 FNC = F_SEQ_INJ\n"
        "CN1 = 8 SUP = \"Reset phase\"\n"
        "CN0 = 1 CN1 = 4 DAT = VSYS_PHASE\n";
    struct Case {
        std::string name;
        uint16_t cylinders, phaseType;
        std::vector<Call> calls;
    };
    const std::vector<Case> cases = {
        {"60-2, 4 cylinders, one missing tooth", 4, 4,
         {{kFnc, "F_SEQ_INJ", 1}, {kSup, "Reset phase", 1}, {kDat, "VSYS_PHASE", 0}}},
        {"6 cylinders", 6, 4, {{kFnc, "F_SEQ_INJ", 1}, {kSup, "Reset phase", 1}, {kDat, "VSYS_PHASE", 0}}},
        {"no phase: every rule with a phase mask is off", 4, 0,
         {{kFnc, "F_SEQ_INJ", 1}, {kSup, "Reset phase", 0}, {kDat, "VSYS_PHASE", 0}}},
        {"one cylinder, regular teeth", 1, 3,
         {{kFnc, "F_SEQ_INJ", 0}, {kSup, "Reset phase", 0}, {kDat, "VSYS_PHASE", 1}}},
        {"count outside the cylinder list", 7, 4,
         {{kFnc, "F_SEQ_INJ", 0}, {kSup, "Reset phase", 1}, {kDat, "VSYS_PHASE", 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHost host;
        vrxemg::EngineCommandRules rules;
        ASSERT_TRUE(vrxemg::ParseEngineCommandTable(host, TextAnswer(text), rules));
        const Words t1 = {6, c.cylinders, 0};
        vrxemg::ApplyCommandRules(rules, t1, CrankPhaseWithPhase(c.phaseType), host);
        EXPECT_EQ(host.calls, c.calls);
    }
}

TEST(EngineCommandRules, OrderRefusalsAndTheLastRuleWins) {
    FakeHost host;
    host.records[{calvane::HOST_QUERY_RECORD_B, "F_OTHER"}] = 1;
    host.refused = {"F_SEQ_INJ"};
    vrxemg::EngineCommandRules rules;
    ASSERT_TRUE(vrxemg::ParseEngineCommandTable(
        host, TextAnswer("CN0 = 8 DAT = VSYS_PHASE SUP = \"Reset phase\" FNC = F_SEQ_INJ FNC = F_OTHER "
                         "CN0 = 1 FNC = F_SEQ_INJ"),
        rules));
    vrxemg::ApplyCommandRules(rules, Words{6, 4, 0}, CrankPhaseWithPhase(4), host);
    // Functions, then actions, then variables; a refused switch does not
    // stop the others; the second rule switches F_SEQ_INJ off again.
    const std::vector<Call> expected = {{kFnc, "F_SEQ_INJ", 1}, {kFnc, "F_OTHER", 1}, {kSup, "Reset phase", 1},
                                        {kDat, "VSYS_PHASE", 1}, {kFnc, "F_SEQ_INJ", 0}};
    EXPECT_EQ(host.calls, expected);

    // No rules: nothing is sent.
    FakeHost quiet;
    vrxemg::ApplyCommandRules({}, Words{6, 4, 0}, CrankPhaseWithPhase(4), quiet);
    EXPECT_TRUE(quiet.calls.empty());
}

TEST(OlderCommandRules, CylinderMaskAlone) {
    FakeHost host;
    plgemg::CommandRules rules;
    const std::string text = "CN0 = 0 FNC = F_SEQ_INJ CN0 = CYL4 SUP = \"Reset phase\" DAT = VSYS_PHASE";
    ASSERT_TRUE(plgemg::ParseCommandTable(host, TextAnswer(text), rules));
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0].value(), 0);
    EXPECT_EQ(rules[1].value(), 8);
    EXPECT_EQ(rules[1].sup(), Names{"Reset phase"});

    // A mask of 0 is off on every engine; 8 is on for four cylinders only.
    plgemg::ApplyCommandRules(rules, Words{6, 4, 0}, host);
    EXPECT_EQ(host.calls,
              (std::vector<Call>{{kFnc, "F_SEQ_INJ", 0}, {kSup, "Reset phase", 1}, {kDat, "VSYS_PHASE", 1}}));
    host.calls.clear();
    plgemg::ApplyCommandRules(rules, Words{6, 6, 0}, host);
    EXPECT_EQ(host.calls,
              (std::vector<Call>{{kFnc, "F_SEQ_INJ", 0}, {kSup, "Reset phase", 0}, {kDat, "VSYS_PHASE", 0}}));

    // The phase keyword of the newer generation refuses the whole text.
    rules.resize(1);
    EXPECT_FALSE(plgemg::ParseCommandTable(host, TextAnswer("CN0 = 8 CN1 = 2 FNC = F_SEQ_INJ"), rules));
    EXPECT_TRUE(rules.empty());
    EXPECT_TRUE(plgemg::ParseCommandTable(host, Reply{}, rules));
    EXPECT_TRUE(rules.empty());
}

}  // namespace
