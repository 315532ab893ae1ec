// The selectable-variable rule and the locked-input rule, over the answers
// of a scripted host.
#include "calvane/framework/selectable.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fw = calvane::framework;

namespace {

constexpr int32_t kSel = 0x1, kSxc = 0x10, kPil = 0x20, kPid = 0x40;

struct Answers {
    std::optional<int32_t> kind = 0, attrB = 1, attrA = 1, category = kSel;
};

class ScriptedHost : public fw::SelectableHost {
public:
    std::map<std::string, Answers> vars;
    std::vector<std::string> reads;

    bool ReadKind(const std::string& n, int32_t& v) override { return Read("kind", n, &Answers::kind, v); }
    bool ReadAttrB(const std::string& n, int32_t& v) override { return Read("attrB", n, &Answers::attrB, v); }
    bool ReadAttrA(const std::string& n, int32_t& v) override { return Read("attrA", n, &Answers::attrA, v); }
    bool ReadCategory(const std::string& n, int32_t& v) override {
        return Read("category", n, &Answers::category, v);
    }

private:
    bool Read(const char* what, const std::string& name, std::optional<int32_t> Answers::*field, int32_t& v) {
        reads.push_back(std::string(what) + " " + name);
        const auto it = vars.find(name);
        if (it == vars.end() || !(it->second.*field)) return false;
        v = *(it->second.*field);
        return true;
    }
};

fw::SelectableMasks MasksFor(int32_t accessLevel) {
    return fw::SelectableMasks::Standard(kSel, kSxc, kPil, kPid, fw::IsFullAccessLevel(accessLevel));
}

struct SelectCase {
    const char* what;
    Answers answers;
    int32_t level;
    bool selectable;
};

class SelectableRuleTest : public ::testing::TestWithParam<SelectCase> {};

TEST_P(SelectableRuleTest, KeepsOnlyWhatTheUserMayChoose) {
    const SelectCase& c = GetParam();
    ScriptedHost host;
    host.vars["VAR"] = c.answers;
    EXPECT_EQ(fw::IsSelectableVariable(host, "VAR", MasksFor(c.level)), c.selectable) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectableRuleTest,
    ::testing::Values(
        SelectCase{"plain selectable, level 5", {}, 5, true},
        SelectCase{"SEL and PID, level 4", {0, 1, 1, kSel | kPid}, 4, true},
        SelectCase{"SEL and PID, level 5", {0, 1, 1, kSel | kPid}, 5, false},
        SelectCase{"SEL and SXC, level 4", {0, 1, 1, kSel | kSxc}, 4, true},
        SelectCase{"SEL and SXC, level 5", {0, 1, 1, kSel | kSxc}, 5, false},
        SelectCase{"SEL and PIL, level 5", {0, 1, 1, kSel | kPil}, 5, false},
        SelectCase{"PID without SEL, level 4", {0, 1, 1, kPid}, 4, false},
        SelectCase{"no category bit, level 4", {0, 1, 1, 0}, 4, false},
        SelectCase{"level 0 has full access", {0, 1, 1, kSel | kPil}, 0, true},
        SelectCase{"negative level is no full access", {0, 1, 1, kSel | kPil}, -1, false},
        SelectCase{"configuration variable", {1, 1, 1, kSel}, 4, false},
        SelectCase{"map", {2, 1, 1, kSel}, 4, false},
        SelectCase{"attribute B 0", {0, 0, 1, kSel}, 4, false},
        SelectCase{"attribute A 0", {0, 1, 0, kSel}, 4, false},
        SelectCase{"kind unreadable", {std::nullopt, 1, 1, kSel}, 4, false},
        SelectCase{"attribute B unreadable", {0, std::nullopt, 1, kSel}, 4, false},
        SelectCase{"attribute A unreadable", {0, 1, std::nullopt, kSel}, 4, false},
        SelectCase{"category unreadable", {0, 1, 1, std::nullopt}, 4, false}));

TEST(SelectableRule, ReadsInOrderAndStopsAtTheFirstFailure) {
    ScriptedHost host;
    host.vars["A"] = Answers{1, 1, 1, kSel};
    host.vars["B"] = Answers{0, 1, 0, kSel};
    host.vars["C"] = Answers{};
    const auto kept = fw::SelectableVariables(host, {"A", "B", "C", "UNKNOWN"}, MasksFor(5));
    EXPECT_EQ(kept, (std::vector<std::string>{"C"}));
    EXPECT_EQ(host.reads, (std::vector<std::string>{"kind A", "kind B", "attrB B", "attrA B", "kind C", "attrB C",
                                                    "attrA C", "category C", "kind UNKNOWN"}));
}

struct LockCase {
    const char* what;
    std::string name;
    Answers answers;
    int32_t level;
    bool locked;
};

class LockedInputTest : public ::testing::TestWithParam<LockCase> {};

TEST_P(LockedInputTest, LocksAnInputTheUserMayNotChange) {
    const LockCase& c = GetParam();
    ScriptedHost host;
    host.vars["IN"] = c.answers;
    EXPECT_EQ(fw::IsLockedInput(host, c.name, MasksFor(c.level)), c.locked) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LockedInputTest,
    ::testing::Values(LockCase{"PID input, level 5", "IN", {0, 1, 1, kSel | kPid}, 5, true},
                      LockCase{"PID input, level 4", "IN", {0, 1, 1, kSel | kPid}, 4, false},
                      LockCase{"category unreadable, level 5", "IN", {0, 1, 1, std::nullopt}, 5, true},
                      LockCase{"plain input, level 5", "IN", {0, 1, 1, kSel}, 5, false},
                      LockCase{"attribute B 0", "IN", {0, 0, 1, kPid}, 5, false},
                      LockCase{"no current input", "", {0, 1, 1, kPid}, 5, false}));

TEST(LockedInput, FullAccessDoesNotReadTheCategory) {
    ScriptedHost host;
    host.vars["IN"] = Answers{0, 1, 1, kPid};
    EXPECT_FALSE(fw::IsLockedInput(host, "IN", MasksFor(4)));
    EXPECT_EQ(host.reads, (std::vector<std::string>{"attrB IN"}));
}

}  // namespace
