#include "calvane/framework/command_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace calvane::framework {
namespace {

// A host that answers from small tables and records every call it gets.
class FakeHost : public CommandTextHost {
public:
    struct Variable {
        int32_t id;
        int32_t attr_b;
        bool id_read_fails = false;
        bool attr_read_fails = false;
    };
    std::map<std::string, int32_t> constants = {{"NAME", 0x100}, {"K4", 4}};
    std::map<std::string, Variable> variables = {
        {"VAR_A", {0x2000, 1}},
        {"VAR_OFF", {0x3000, 0}},
        {"VAR_BROKEN", {0x4000, 1, true, true}},
    };
    std::map<std::pair<int32_t, std::string>, int32_t> records = {
        {{HOST_QUERY_RECORD_B, "F1"}, 1},
        {{HOST_QUERY_RECORD_B, "F2"}, 5},
        {{HOST_QUERY_RECORD_B, "F0"}, 0},
        {{HOST_QUERY_RECORD, "S1"}, 1},
        {{HOST_QUERY_RECORD, "S 2"}, 1},
        {{HOST_QUERY_RECORD_C, "D1"}, 1},
    };
    std::vector<std::string> calls;

    bool GetHostConstant(const std::string& name, int32_t& value) override {
        calls.push_back("const " + name);
        auto it = constants.find(name);
        if (it == constants.end()) return false;
        value = it->second;
        return true;
    }
    bool VariableExists(const std::string& name) override {
        calls.push_back("exists " + name);
        return variables.count(name) != 0;
    }
    bool ReadVariableId(const std::string& name, int32_t& id) override {
        calls.push_back("id " + name);
        auto it = variables.find(name);
        if (it == variables.end() || it->second.id_read_fails) return false;
        id = it->second.id;
        return true;
    }
    int32_t SendRecordReadInt(int32_t code, const std::string& name) override {
        calls.push_back(std::string(HostCodeName(code)) + " " + name);
        auto it = records.find({code, name});
        return it == records.end() ? 0 : it->second;
    }
    bool ReadVariableAttrB(const std::string& name, int32_t& value, bool silent) override {
        calls.push_back(std::string(silent ? "attrB " : "attrB+box ") + name);
        auto it = variables.find(name);
        if (it == variables.end() || it->second.attr_read_fails) return false;
        value = it->second.attr_b;
        return true;
    }
};

// The host's answer to the read of a text variable, as the framework copies
// it out of the record: the text and its NUL.
calvane::Reply TextAnswer(const std::string& text) {
    calvane::Reply r;
    r.count = static_cast<int32_t>(text.size() + 1);
    r.hadBuffer = true;
    r.bytes.assign(text.begin(), text.end());
    r.bytes.push_back(0);
    return r;
}

struct Rule {
    std::vector<int32_t> values;
    std::vector<std::vector<std::string>> names;
    bool operator==(const Rule&) const = default;
};

std::vector<Rule> Simplify(const std::vector<CCommandRule>& rules) {
    std::vector<Rule> out;
    for (const auto& r : rules) out.push_back({r.values, r.names});
    return out;
}

// A rule of the usual set: its CN0 value and its FNC, SUP, DAT names.
Rule R(int32_t value, std::vector<std::string> fnc = {}, std::vector<std::string> sup = {},
       std::vector<std::string> dat = {}) {
    return {{value}, {std::move(fnc), std::move(sup), std::move(dat)}};
}

void PrintTo(const Rule& r, std::ostream* os) {
    *os << "{";
    for (int32_t v : r.values) *os << "0x" << std::hex << v << " ";
    for (const auto& list : r.names) {
        *os << "[";
        for (const auto& n : list) *os << n << ";";
        *os << "]";
    }
    *os << "}";
}

struct ParseCase {
    const char* name;
    std::string text;
    bool ok;
    std::vector<Rule> rules;
    std::vector<std::string> calls;
    bool require_following_token = true;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParseCommandTableTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseCommandTableTest, RulesAndHostCalls) {
    const ParseCase& c = GetParam();
    FakeHost host;
    CommandKeywordSet keywords = StandardCommandKeywords();
    keywords.expression.require_following_token = c.require_following_token;
    std::vector<CCommandRule> rules(2);  // whatever was there before goes
    calvane::Reply answer = TextAnswer(c.text);
    EXPECT_EQ(ParseCommandTable(answer, host, keywords, rules), c.ok);
    EXPECT_EQ(Simplify(rules), c.rules);
    EXPECT_EQ(host.calls, c.calls);
}

const std::string kRecB = "HOST_QUERY_RECORD_B ";
const std::string kRec = "HOST_QUERY_RECORD ";

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseCommandTableTest,
    ::testing::Values(
        ParseCase{"EmptyText", "", true, {}, {}},
        ParseCase{"SeparatorsOnly", " \t\r\n;-+.\x80\xff ", true, {}, {}},
        ParseCase{"TwoRules", "CN0 = 3\nFNC = F1\nCN0 = 4\nSUP = S1\n", true,
                  {R(3, {"F1"}), R(4, {}, {"S1"})}, {kRecB + "F1", kRec + "S1"}},
        ParseCase{"SeveralStatementsPerRule", "CN0=1 FNC=F1 FNC=F2 SUP=S1 DAT=VAR_A CN0=2 FNC=F2", true,
                  {R(1, {"F1", "F2"}, {"S1"}, {"VAR_A"}), R(2, {"F2"})},
                  {kRecB + "F1", kRecB + "F2", kRec + "S1", "exists VAR_A", "attrB VAR_A", kRecB + "F2"}},
        ParseCase{"SecondValueReplacesFirst", "CN0 = 3 CN0 = 4 FNC = F1", true, {R(4, {"F1"})},
                  {kRecB + "F1"}},
        ParseCase{"HexAndDecimal", "CN0 = 0x1F FNC = F1 CN0 = 12 FNC = F1 CN0 = 0XA FNC = F1", true,
                  {R(31, {"F1"}), R(12, {"F1"}), R(10, {"F1"})}, {kRecB + "F1", kRecB + "F1", kRecB + "F1"}},
        ParseCase{"LeadingNumberOfTermTaken", "CN0 = 12abc FNC = F1", true, {R(12, {"F1"})}, {kRecB + "F1"}},
        ParseCase{"OredExpressionWithConstant", "CN0 = 1|0x10|NAME FNC = F1", true, {R(0x111, {"F1"})},
                  {"const NAME", kRecB + "F1"}},
        ParseCase{"TermIsVariableId", "CN0 = VAR_A|K4 FNC = F1", true, {R(0x2004, {"F1"})},
                  {"const VAR_A", "exists VAR_A", "id VAR_A", "const K4", kRecB + "F1"}},
        ParseCase{"UnknownTermFails", "CN0 = 1|BOGUS FNC = F1", false, {},
                  {"const BOGUS", "exists BOGUS"}},
        ParseCase{"FailedIdReadFails", "CN0 = VAR_BROKEN FNC = F1", false, {},
                  {"const VAR_BROKEN", "exists VAR_BROKEN", "id VAR_BROKEN"}},
        ParseCase{"TrailingBarAddsNothing", "CN0 = 5| FNC = F1", true, {R(5, {"F1"})}, {kRecB + "F1"}},
        ParseCase{"DoubleBarFails", "CN0 = 1||2 FNC = F1", false, {}, {"const ", "exists "}},
        ParseCase{"LeadingBarFails", "CN0 = |2 FNC = F1", false, {}, {"const ", "exists "}},
        ParseCase{"RefusedNamesDropped",
                  "CN0 = 1 FNC = F0 FNC = NOPE SUP = NOPE DAT = VAR_OFF DAT = NOPE DAT = VAR_BROKEN", true,
                  {R(1)},
                  {kRecB + "F0", kRecB + "NOPE", kRec + "NOPE", "exists VAR_OFF", "attrB VAR_OFF",
                   "exists NOPE", "exists VAR_BROKEN", "attrB VAR_BROKEN"}},
        ParseCase{"DashAsSeparator", "CN0 = 3 - FNC = F1 - CN0 = 6-FNC=F2", true, {R(3, {"F1"}), R(6, {"F2"})},
                  {kRecB + "F1", kRecB + "F2"}},
        ParseCase{"QuotedNameKeepsBlanks", "CN0 = 1 SUP = \"S 2\" FNC = F1", true, {R(1, {"F1"}, {"S 2"})},
                  {kRec + "S 2", kRecB + "F1"}},
        ParseCase{"UnclosedQuoteRunsToEnd", "CN0 = 1 SUP = \"S1 FNC = F1", true, {R(1)},
                  {kRec + "S1 FNC = F1"}},
        ParseCase{"NameBeforeValueFails", "FNC = F1 CN0 = 3", false, {}, {}},
        ParseCase{"ValueWithoutEqualsFails", "CN0 3 FNC = F1", false, {}, {}},
        ParseCase{"ValueWithoutExpressionFails", "CN0 =", false, {}, {}},
        ParseCase{"NameWithoutEqualsFails", "CN0 = 1 FNC F1", false, {}, {}},
        ParseCase{"NameMissingFails", "CN0 = 1 FNC =", false, {}, {}},
        ParseCase{"DoubleEqualsFails", "CN0 == 1 FNC = F1", false, {}, {"const =", "exists ="}},
        ParseCase{"UnknownKeywordFails", "CN0 = 1 FNC = F1 CN1 = 2", false, {}, {kRecB + "F1"}},
        ParseCase{"PunctuationIsNoKeyword", "CN0 = 1, FNC = F1", false, {}, {}},
        ParseCase{"ValueStatementAtEndFails", "CN0 = 1 FNC = F1 CN0 = 2", false, {}, {kRecB + "F1"}},
        ParseCase{"ValueStatementAloneFails", "CN0 = 7", false, {}, {}},
        ParseCase{"ValueStatementAtEndAcceptedWhenAsked", "CN0 = 1 FNC = F1 CN0 = 2", true,
                  {R(1, {"F1"}), R(2)}, {kRecB + "F1"}, false},
        ParseCase{"NameStatementAtEndIsFine", "CN0 = 1 FNC = F1", true, {R(1, {"F1"})}, {kRecB + "F1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParseCommandTable, AnswerShapes) {
    FakeHost host;
    const CommandKeywordSet keywords = StandardCommandKeywords();
    std::vector<CCommandRule> rules(1);

    calvane::Reply none;
    EXPECT_TRUE(ParseCommandTable(none, host, keywords, rules));
    EXPECT_TRUE(rules.empty());

    // Answers that are not a closed text are refused.
    calvane::Reply unclosed;
    unclosed.count = 3;
    unclosed.hadBuffer = true;
    unclosed.bytes = {'C', 'N', '0'};
    rules.resize(1);
    EXPECT_FALSE(ParseCommandTable(unclosed, host, keywords, rules));
    EXPECT_TRUE(rules.empty());

    calvane::Reply integer;
    integer.count = -1;
    integer.hadBuffer = true;
    integer.bytes = {0, 0, 0, 0};
    EXPECT_FALSE(ParseCommandTable(integer, host, keywords, rules));

    // An empty quoted token reads as the end of the text.
    calvane::Reply quoted_empty = TextAnswer("CN0 = 1 FNC = F1 \"\" garbage");
    EXPECT_TRUE(ParseCommandTable(quoted_empty, host, keywords, rules));
    EXPECT_EQ(rules.size(), 1u);
    EXPECT_TRUE(host.calls.size() == 1 && host.calls[0] == kRecB + "F1");
}

TEST(ParseCommandTable, KeywordSetOfThePlugIn) {
    // Two values (new rules start at 0) and a fourth list tested with
    // HOST_QUERY_RECORD_C; the DAT test shows the host box on a failed read.
    CommandKeywordSet keywords;
    keywords.new_rule_value = 0;
    keywords.AddValue("CN0", 0)
        .AddValue("CN1", 1)
        .AddName("FNC", RULE_LIST_FNC, AcceptWhenRecordNonZero(HOST_QUERY_RECORD_B))
        .AddName("DAT", RULE_LIST_DAT, AcceptWhenVariableAttrB(false))
        .AddName("DLG", 3, AcceptWhenRecordNonZero(HOST_QUERY_RECORD_C))
        .AddName("ANY", 1, nullptr);
    FakeHost host;
    std::vector<CCommandRule> rules;
    calvane::Reply answer = TextAnswer("CN1 = 2 DLG = D1 ANY = x CN0 = 1 CN1 = 4 DAT = VAR_BROKEN FNC = F1\n");
    ASSERT_TRUE(ParseCommandTable(answer, host, keywords, rules));
    const std::vector<Rule> expected = {
        {{0, 2}, {{}, {"x"}, {}, {"D1"}}},
        {{1, 4}, {{"F1"}, {}, {}, {}}},
    };
    EXPECT_EQ(Simplify(rules), expected);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"HOST_QUERY_RECORD_C D1", "exists VAR_BROKEN",
                                                    "attrB+box VAR_BROKEN", kRecB + "F1"}));

    // The usual set knows no CN1.
    calvane::Reply other = TextAnswer("CN1 = 2 FNC = F1");
    EXPECT_FALSE(ParseCommandTable(other, host, StandardCommandKeywords(), rules));
    EXPECT_TRUE(rules.empty());
}

TEST(ParseCommandTable, EqualsAsCurrentTokenReadsTheSameTexts) {
    CommandKeywordSet keywords = StandardCommandKeywords();
    keywords.expression.equals = ValueExpressionOptions::Equals::CurrentToken;
    FakeHost host;
    std::vector<CCommandRule> rules;
    calvane::Reply answer = TextAnswer("CN0 = 3 CN0 = 1|K4 FNC = F1 CN0 = 2 SUP = S1");
    ASSERT_TRUE(ParseCommandTable(answer, host, keywords, rules));
    EXPECT_EQ(Simplify(rules), (std::vector<Rule>{R(5, {"F1"}), R(2, {}, {"S1"})}));
    calvane::Reply bad = TextAnswer("CN0 3 FNC = F1");
    EXPECT_FALSE(ParseCommandTable(bad, host, keywords, rules));
}

std::vector<std::string> AllTokens(const std::string& text) {
    CommandTextReader reader(text.c_str(), text.size() + 1);
    std::vector<std::string> tokens;
    std::string token;
    for (int k = 0; ReadNextToken(reader, k, token); ++k) tokens.push_back(token);
    EXPECT_TRUE(token.empty());
    return tokens;
}

TEST(ReadNextToken, Grammar) {
    using V = std::vector<std::string>;
    EXPECT_EQ(AllTokens(""), V{});
    EXPECT_EQ(AllTokens("NAME=12"), (V{"NAME", "=", "12"}));
    EXPECT_EQ(AllTokens("A|B&C_1 | D"), (V{"A|B&C_1", "|", "D"}));
    EXPECT_EQ(AllTokens("(a,b)[c]{d}"), (V{"(", "a", ",", "b", ")", "[", "c", "]", "{", "d", "}"}));
    EXPECT_EQ(AllTokens("x-y+z.w;v\tu\r\n\x80t\xffs"), (V{"x", "y", "z", "w", "v", "u", "t", "s"}));
    EXPECT_EQ(AllTokens("\"a b = c\"d \"\" \"open"), (V{"a b = c", "d", "", "open"}));
    EXPECT_EQ(AllTokens("\"\xe9t\xe9\""), (V{"\xe9t\xe9"}));
}

TEST(ReadNextToken, ReaderFieldsAndRescan) {
    const std::string text = "t0 \"t 1\" t2 = t4 t5 t6";
    CommandTextReader reader(text.c_str(), text.size() + 1);
    std::string token;
    ASSERT_TRUE(ReadNextToken(reader, 1, token));
    EXPECT_EQ(token, "t 1");
    EXPECT_EQ(reader.token_start(), 3u);
    EXPECT_EQ(reader.token_index(), 1);
    EXPECT_EQ(reader.next_position(), 8u);  // after the closing quote
    EXPECT_EQ(reader.next_index(), 2);
    ASSERT_TRUE(ReadNextToken(reader, 5, token));  // skips forward from the last token
    EXPECT_EQ(token, "t5");
    ASSERT_TRUE(ReadNextToken(reader, 2, token));  // an earlier one: rescans
    EXPECT_EQ(token, "t2");
    EXPECT_EQ(reader.token_index(), 2);
    EXPECT_EQ(reader.next_index(), 3);
    EXPECT_FALSE(ReadNextToken(reader, 7, token));
    EXPECT_TRUE(token.empty());
    ASSERT_TRUE(ReadNextConfigToken(reader, 3, token));  // a failed read moved nothing
    EXPECT_EQ(token, "=");
}

TEST(CommandTextReader, ClearedReaderReadsNothing) {
    const char text[] = "A B";
    CommandTextReader reader(text, sizeof text);
    FreeTokenBuffer(reader);
    EXPECT_EQ(reader.buffer(), nullptr);
    EXPECT_EQ(reader.length(), 0u);
    std::string token;
    EXPECT_FALSE(ReadNextToken(reader, 0, token));
}

TEST(IsEqualsToken, ExactlyOneEqualsSign) {
    EXPECT_EQ(IsEqualsToken("="), 0);
    EXPECT_EQ(IsEqualsToken("=="), 1);
    EXPECT_EQ(IsEqualsToken(""), 1);
    EXPECT_EQ(IsEqualsToken(" ="), 1);
}

TEST(EvalValueExpression, EqualsPositionAndFollowingToken) {
    FakeHost host;
    const std::string text = "CN0 = 0x10|NAME next = 3";
    CommandTextReader reader(text.c_str(), text.size() + 1);
    std::string token;
    ASSERT_TRUE(ReadNextToken(reader, 0, token));
    int32_t value = -1;
    ASSERT_TRUE(EvalValueExpression(token, reader, host, value));
    EXPECT_EQ(value, 0x110);
    EXPECT_EQ(token, "next");

    // The "=" already current; the expression ends the text.
    ValueExpressionOptions current;
    current.equals = ValueExpressionOptions::Equals::CurrentToken;
    ASSERT_TRUE(ReadFollowingToken(reader, token));
    EXPECT_FALSE(EvalValueExpression(token, reader, host, value, current));
    EXPECT_EQ(value, 3);  // the value was read; only the end of the statement is missing
    EXPECT_TRUE(token.empty());
    current.require_following_token = false;
    ASSERT_TRUE(ReadNextToken(reader, 4, token));
    EXPECT_TRUE(EvalValueExpression(token, reader, host, value, current));

    // A failing term leaves the value 0.
    value = 9;
    EXPECT_FALSE(EvalValueTerms(host, "1|NOPE", value));
    EXPECT_EQ(value, 0);
}

}  // namespace
}  // namespace calvane::framework
