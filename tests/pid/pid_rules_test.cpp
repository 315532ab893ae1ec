#include "pid_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "fake_pid_host.h"

namespace pid {
namespace {

using calvane::HOST_QUERY_RECORD;
using calvane::HOST_QUERY_RECORD_B;
using calvane::HOST_QUERY_RECORD_C;
using test::ConfigTable;
using test::FakePidHost;
using test::TextReply;
using Names = std::vector<std::string>;

class PidRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.records = {{{HOST_QUERY_RECORD_B, "F1"}, 1}, {{HOST_QUERY_RECORD_B, "F2"}, 3},
                        {{HOST_QUERY_RECORD, "S1"}, 1},   {{HOST_QUERY_RECORD_C, "D1"}, 1},
                        {{HOST_QUERY_RECORD_C, "D2"}, 1}};
        host.constants = {{"K8", 8}};
        host.Add("VAR_ON", {0x500});
        host.Add("VAR_OFF", {0x501});
        host.vars["VAR_OFF"].attrB = 0;
    }

    bool Parse(const std::string& text) { return ParsePidEntryText(TextReply(text), host, rules); }

    FakePidHost host;
    std::vector<CPidCommandRule> rules;
};

struct Expected {
    int32_t key;
    Names fnc, sup, dlg, dat;
    std::vector<int32_t> values;
};

TEST_F(PidRulesTest, Parse) {
    struct Case {
        const char* text;
        bool ok;
        std::vector<Expected> rules;
    };
    const Case cases[] = {
        {"CN0 = 0 FNC = F1 CN0 = 1 FNC = F2", true, {{0, {"F1"}, {}, {}, {}, {}}, {1, {"F2"}, {}, {}, {}, {}}}},
        {"CN0 = 0 CN0 = 1 FNC = F1", true, {{1, {"F1"}, {}, {}, {}, {}}}},
        {"CN0 = 0 FNC = F0 SUP = S1 SUP = S9 DAT = VAR_ON DAT = VAR_OFF DAT = VAR_NONE", true,
         {{0, {}, {"S1"}, {}, {"VAR_ON"}, {}}}},
        {"CN0 = 2 DLG = D1 4|0x10 DLG = D2 K8|VAR_ON|1", true, {{2, {}, {}, {"D1", "D2"}, {}, {20, 0x509}}}},
        {"CN0 = K8|1", true, {{9, {}, {}, {}, {}, {}}}},
        {"", true, {}},
        {"FNC = F1", false, {}},
        {"5 CN0 = 1", false, {}},
        {"CN0 = 0 FNC F1", false, {}},
        {"CN0 = 0 FNC =", false, {}},
        {"CN0 0", false, {}},
        {"CN0 = NOTHING", false, {}},
        {"CN0 = 0 FNC = F1 CN0 = 1 NOTHING", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Parse(c.text), c.ok);
        ASSERT_EQ(rules.size(), c.rules.size());
        for (size_t i = 0; i < rules.size(); ++i) {
            EXPECT_EQ(rules[i].key(), c.rules[i].key);
            EXPECT_EQ(rules[i].fnc(), c.rules[i].fnc);
            EXPECT_EQ(rules[i].sup(), c.rules[i].sup);
            EXPECT_EQ(rules[i].dlg(), c.rules[i].dlg);
            EXPECT_EQ(rules[i].dat(), c.rules[i].dat);
            EXPECT_EQ(rules[i].entryValues, c.rules[i].values);
        }
    }
    // The DAT test reads the attribute with the host error box.
    host.calls.clear();
    ASSERT_TRUE(Parse("CN0 = 0 DAT = VAR_ON"));
    EXPECT_EQ(host.calls, (Names{"exists VAR_ON", "attrB+box VAR_ON"}));
}

TEST_F(PidRulesTest, AnswerShapes) {
    calvane::Reply none;
    EXPECT_FALSE(ParsePidEntryText(none, host, rules));
    calvane::Reply unclosed = TextReply("CN0 = 0");
    unclosed.bytes.back() = ' ';
    EXPECT_FALSE(ParsePidEntryText(unclosed, host, rules));
    calvane::Reply integer;
    integer.hadBuffer = true;
    integer.count = -1;
    integer.bytes = {0, 0, 0, 0};
    EXPECT_FALSE(ParsePidEntryText(integer, host, rules));
}

TEST_F(PidRulesTest, DroppedEntryTakesItsValueAlong) {
    // D_GONE is not confirmed: its value goes with it, so D1 keeps 7 and
    // D2 keeps 9.
    for (const char* text : {"CN0 = 0 DLG = D_GONE 3 DLG = D1 7 DLG = D2 9", "CN0 = 0 DLG = D_GONE DLG = D1 DLG = D2 3 7 9"}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(Parse(text));
        ASSERT_EQ(rules.size(), 1u);
        EXPECT_EQ(rules[0].dlg(), (Names{"D1", "D2"}));
        EXPECT_EQ(rules[0].entryValues, (std::vector<int32_t>{7, 9}));
        EXPECT_TRUE(LinkRulesHaveValues(rules));
    }
    // The only value belongs to the dropped entry: D1 has none.
    ASSERT_TRUE(Parse("CN0 = 0 DLG = D_GONE DLG = D1 3"));
    EXPECT_TRUE(rules[0].entryValues.empty());
    EXPECT_FALSE(LinkRulesHaveValues(rules));
}

TEST_F(PidRulesTest, LinkRulesNeedOneValuePerEntry) {
    ASSERT_TRUE(Parse("CN0 = 0 DLG = D1 5"));
    EXPECT_TRUE(LinkRulesHaveValues(rules));
    ASSERT_TRUE(Parse("CN0 = 0 DLG = D1 5 CN0 = 1 DLG = D1 DLG = D2 5"));
    EXPECT_FALSE(LinkRulesHaveValues(rules));
}

TEST_F(PidRulesTest, RuleOfPid) {
    ASSERT_TRUE(Parse("CN0 = 0 FNC = F1 CN0 = 2 FNC = F2"));
    EXPECT_EQ(RuleOfPid(rules, 0), &rules[0]);
    EXPECT_EQ(RuleOfPid(rules, 1), nullptr);  // rule 1 has the key 2
    EXPECT_EQ(RuleOfPid(rules, 2), nullptr);  // past the list
    EXPECT_EQ(RuleOfPid({}, 0), nullptr);
}

// ---- update of commands, scales and links -----------------------------------

constexpr int32_t kA = 0x3000, kB = 0x3100;

class PidUpdateTest : public PidRulesTest {
protected:
    void SetUp() override {
        PidRulesTest::SetUp();
        host.Add("LOOP_A", {kA});
        host.Add("LOOP_B", {kB});
        host.Add("SCALE", {0x3001});
        ASSERT_TRUE(ParsePidEntryText(TextReply("CN0 = 0 FNC = F1 SUP = S1 DAT = VAR_ON"), host, commands));
        ASSERT_TRUE(ParsePidEntryText(TextReply("CN0 = 0 DLG = D1 5 DLG = D2 6"), host, links));
        input.names = {"T", "P", "D", "I", "R", "SP", "DV"};
        input.commandRule = RuleOfPid(commands, 0);
        input.linkRule = RuleOfPid(links, 0);
        input.lists = {1, 0, 0};
    }

    Names Update(int state, int32_t loop, const std::vector<uint16_t>& table) {
        input.configState = state;
        input.loopId = loop;
        input.table = table;
        host.calls.clear();
        host.sends.clear();
        UpdateMapScaleVariables(input, linked, host);
        return host.sends;
    }

    static Names Scales(const std::string& vertical, const std::string& rest) {
        return {"HOST_SET_SCALE_X T " + vertical, "HOST_SET_SCALE_Y T " + rest, "HOST_SET_SCALE_Y P " + rest,
                "HOST_SET_SCALE_Y D " + rest,     "HOST_SET_SCALE_Y I " + rest, "HOST_SET_SCALE_X R " + rest,
                "HOST_SET_SCALE_Y R " + rest};
    }
    static Names Commands(int on) {
        const std::string v = std::to_string(on);
        return {"HOST_SET_ENTRY_ATTR_B F1 " + v, "HOST_SET_ENTRY_ATTR S1 " + v, "HOST_SET_VAR_STATE VAR_ON " + v};
    }
    static Names Join(Names a, const Names& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    std::vector<CPidCommandRule> commands, links;
    PidUpdateInput input;
    int32_t linked = -1;
};

TEST_F(PidUpdateTest, LoopVariableChanges) {
    // First update after RUN: links added, none removed; a slot the user
    // lists refuse gets -1.
    const std::vector<uint16_t> table = ConfigTable(kA, {0x3001, 0x9999, 0x3001, 0x3001, 0x3001, 0x3001, 0x3001});
    Names scales = Scales("12289", "12289");
    scales[1] = "HOST_SET_SCALE_Y T -1";
    EXPECT_EQ(Update(kStateRefused, kA, table),
              Join(Join(Commands(1), scales), {"add-link D1 12288 5", "add-link D2 12288 6"}));
    EXPECT_EQ(linked, kA);

    // Same variable again: only the queries; a missing link is added again.
    host.links.erase({"D2", kA});
    EXPECT_EQ(Update(kStateRefused, kA, table), Join(Join(Commands(1), scales), {"add-link D2 12288 6"}));
    EXPECT_EQ(std::count_if(host.calls.begin(), host.calls.end(),
                            [](const std::string& c) { return c.rfind("query-link", 0) == 0; }),
              2);

    // From A to B: unlinked from A, then linked to B with the values.
    EXPECT_EQ(Update(kStateGood, kB, table),
              Join(Join(Commands(1), scales),
                   {"remove-link D1 12288", "remove-link D2 12288", "add-link D1 12544 5", "add-link D2 12544 6"}));
    EXPECT_EQ(linked, kB);

    // Deactivated: the entries off, every scale -1, the links removed.
    EXPECT_EQ(Update(kStateGood, -1, ConfigTable(-1)),
              Join(Join(Commands(0), Scales("-1", "-1")), {"remove-link D1 12544", "remove-link D2 12544"}));
    EXPECT_EQ(linked, -1);
    EXPECT_TRUE(host.links.empty());
}

TEST_F(PidUpdateTest, UncheckedConfigurationLeavesTheCommandEntries) {
    for (int state : {kStateWrongFormat, kStateNotChecked}) {
        EXPECT_EQ(Update(state, -1, ConfigTable(kA)), Scales("-1", "-1"));
        // The attributes are requested whatever the state.
        EXPECT_EQ(Names(host.calls.end() - 5, host.calls.end()),
                  (Names{"HOST_READ_VAR_ATTR_39 T", "HOST_READ_VAR_ATTR_39 SP", "HOST_READ_VAR_ATTR_39 DV",
                         "HOST_READ_VAR_ATTR_3A SP", "HOST_READ_VAR_ATTR_3A DV"}));
    }
}

TEST_F(PidUpdateTest, MissingRulesAndRefusedQueries) {
    input.commandRule = nullptr;
    input.linkRule = nullptr;
    linked = kA;
    EXPECT_EQ(Update(kStateGood, kB, ConfigTable(kB)), Scales("-1", "-1"));
    EXPECT_EQ(linked, kA);  // no link rule: kept

    input.linkRule = RuleOfPid(links, 0);
    host.refusedLinkQueries = {"D1", "D2"};
    linked = -1;
    // A refused query adds the link; a refused query never removes one.
    EXPECT_EQ(Update(kStateGood, kA, ConfigTable(kA)),
              Join(Scales("-1", "-1"), {"add-link D1 12288 5", "add-link D2 12288 6"}));
    EXPECT_EQ(Update(kStateGood, -1, ConfigTable(-1)), Scales("-1", "-1"));
    EXPECT_EQ(linked, -1);
}

}  // namespace
}  // namespace pid
