#include "pid_check.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "fake_pid_host.h"

namespace pid {
namespace {

using test::ConfigTable;
using test::FakePidHost;
using test::LoadPidString;
using test::MapTable;

constexpr int32_t kSel = 0x1, kRme = 0x2, kRxc = 0x4;
constexpr int32_t kLoop = 0x3000;

class PidCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.Add("CFG", {0x100});
        host.Add("MAP", {0x101});
        host.Add("LOOP", {kLoop, 0x80000000u, kSel, std::pair{100, 200}, "Boost"});
        host.Add("SEL_VAR", {0x3001, 0x80000000u, kSel});
        host.Add("RME_VAR", {0x3002, 0x80000000u, kRme});
        host.Add("RXC_VAR", {0x3003, 0x80000000u, kRxc});
        host.Add("NOCAT_VAR", {0x3004, 0x80000000u, std::nullopt});
    }

    PidConfigOutcome Config(const std::vector<uint16_t>& table, int previous = kStateNotChecked) {
        return CheckPidConfig({"CFG", table, previous, lists}, host);
    }

    bool Called(const std::string& call) const {
        return std::find(host.calls.begin(), host.calls.end(), call) != host.calls.end();
    }

    FakePidHost host;
    UserLists lists{kSel, kRme, kRxc};
};

TEST_F(PidCheckTest, NotActivatedPassesWhateverTheSlotsHold) {
    for (uint16_t high : {uint16_t{0}, uint16_t{0xFFFF}}) {
        std::vector<uint16_t> t = ConfigTable(-1, {0x7777, 0x7778, 0x7779, 0x777A, 0x777B, 0x777C, 0x777D});
        t[11] = high;
        host.calls.clear();
        const PidConfigOutcome out = Config(t);
        EXPECT_TRUE(out.result);
        EXPECT_EQ(out.state, kStateGood);
        EXPECT_EQ(out.mark, ErrorMark::Clear);
        EXPECT_TRUE(out.messages.empty());
        EXPECT_EQ(out.loopId, -1);
        EXPECT_EQ(host.calls, std::vector<std::string>{"sign1 CFG"});  // no variable looked at
    }
}

TEST_F(PidCheckTest, RefusedVariables) {
    struct Case {
        const char* what;
        std::vector<uint16_t> table;
        std::vector<uint32_t> messages;
    };
    const Case cases[] = {
        {"loop outside m_lstSel, every scale wrong", ConfigTable(0x3002, {0x9999, 0x9999, 0x9999, 0x9999, 0x9999, 0x9999, 0x9999}),
         {18002}},
        {"loop not named", ConfigTable(0x9999), {18002}},
        {"target and reset vertical in m_lstRme only", ConfigTable(kLoop, {0x3002, -1, -1, -1, -1, 0x3002}), {18003}},
        {"every other scale accepts m_lstRxc", ConfigTable(kLoop, {0x3001, 0x3001, 0x3003, 0x3003, 0x3003, 0x3003, 0x3003}),
         {}},
        {"each refused slot its message",
         ConfigTable(kLoop, {0x9999, 0x3003, 0x9999, 0x3004, 0x3001, 0x9999, 0x3002}), {18003, 18004, 18005, 18006, 18008}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PidConfigOutcome out = Config(c.table);
        EXPECT_EQ(out.messages, c.messages);
        EXPECT_EQ(out.result, c.messages.empty());
        EXPECT_EQ(out.state, c.messages.empty() ? kStateGood : kStateRefused);
        EXPECT_EQ(out.mark, c.messages.empty() ? ErrorMark::Clear : ErrorMark::Set);
        const bool loopValid = c.messages.empty() || c.messages[0] != 18002;
        EXPECT_EQ(out.loopId, loopValid ? kLoop : -1);
        EXPECT_EQ(out.loopName, loopValid ? "LOOP" : "");
    }
}

TEST_F(PidCheckTest, FormatAndPresence) {
    const std::vector<uint16_t> full = ConfigTable(0x9999);
    std::vector<uint16_t> t24(full.begin(), full.begin() + 24);
    t24[0] = 48;
    PidConfigOutcome out = Config(t24, kStateGood);
    EXPECT_EQ(out.messages, std::vector<uint32_t>{18000});
    EXPECT_EQ(out.state, kStateWrongFormat);
    EXPECT_EQ(out.mark, ErrorMark::Set);
    EXPECT_FALSE(Called("name 39321"));

    std::vector<uint16_t> layout = ConfigTable(kLoop);
    layout[2] = 10;
    out = Config(layout);
    EXPECT_EQ(out.messages, std::vector<uint32_t>{18001});
    EXPECT_EQ(out.state, kStateWrongFormat);

    // The mark goes only on a variable received from the machine.
    host.vars["CFG"].statusClass = 0x40000000u;
    EXPECT_EQ(Config(t24).mark, ErrorMark::Keep);
    host.vars["CFG"].statusClass = 0x88000000u;
    EXPECT_EQ(Config(t24).mark, ErrorMark::Set);

    // Absent or not received: no message, no mark, the state as it was.
    host.vars["CFG"].statusClass = 0x20000000u;
    out = Config(t24, kStateNotChecked);
    EXPECT_FALSE(out.result);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(out.state, kStateNotChecked);
    EXPECT_EQ(out.mark, ErrorMark::Keep);
    host.vars.erase("CFG");
    EXPECT_EQ(Config(ConfigTable(kLoop), kStateRefused).state, kStateRefused);
}

TEST_F(PidCheckTest, TargetMap) {
    auto check = [&](const std::vector<uint16_t>& map, int configState, int32_t loop, int previous = kStateNotChecked) {
        return CheckPidTargetMap({"MAP", map, configState, previous, loop, loop == -1 ? "" : "LOOP"}, host);
    };
    PidTargetMapOutcome out = check(MapTable(2, 3, {100, 200, 150, 99, 300, 100}), kStateGood, kLoop);
    EXPECT_EQ(out.messages, std::vector<uint32_t>{18011});  // the first value out of range only
    EXPECT_EQ(out.state, kStateRefused);
    EXPECT_EQ(out.mark, ErrorMark::Set);
    EXPECT_TRUE(out.toReport);

    out = check(MapTable(2, 3, {100, 200, 150, 150, 200, 100}), kStateRefused, kLoop);
    EXPECT_TRUE(out.result);
    EXPECT_EQ(out.state, kStateGood);
    EXPECT_EQ(out.mark, ErrorMark::Clear);
    EXPECT_FALSE(out.toReport);  // the configuration's messages stay in the section

    // Without a looping target variable, or without its range, every value passes.
    host.calls.clear();
    EXPECT_TRUE(check(MapTable(1, 1, {0xFFFF}), kStateGood, -1).result);
    EXPECT_FALSE(Called("range LOOP"));
    host.vars["LOOP"].range.reset();
    EXPECT_TRUE(check(MapTable(1, 1, {0xFFFF}), kStateGood, kLoop).result);
    EXPECT_TRUE(Called("range LOOP"));

    std::vector<uint16_t> broken = MapTable(2, 3);
    broken.pop_back();
    out = check(broken, kStateGood, kLoop);
    EXPECT_EQ(out.messages, std::vector<uint32_t>{18010});
    EXPECT_EQ(out.state, kStateWrongFormat);
    EXPECT_EQ(out.mark, ErrorMark::Set);

    // A configuration of wrong format leaves the map alone.
    host.calls.clear();
    out = check(broken, kStateWrongFormat, -1, kStateGood);
    EXPECT_FALSE(out.result);
    EXPECT_FALSE(out.checked);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(out.state, kStateGood);
    EXPECT_EQ(out.mark, ErrorMark::Keep);
    EXPECT_TRUE(host.calls.empty());

    // An absent map keeps its state; a faulty state still asks for the mark.
    host.vars["MAP"].statusClass = 0;
    out = check(broken, kStateGood, kLoop, kStateGood);
    EXPECT_EQ(out.state, kStateGood);
    EXPECT_EQ(out.mark, ErrorMark::Keep);
    EXPECT_TRUE(out.messages.empty());
}

TEST_F(PidCheckTest, StatusTexts) {
    const std::vector<uint16_t> active = ConfigTable(kLoop);
    const std::vector<uint16_t> inactive = ConfigTable(-1);
    struct Case {
        bool known;
        int state;
        int32_t loop;
        std::span<const uint16_t> table;
        std::string text;
    };
    const Case cases[] = {
        {false, kStateGood, kLoop, active, " \n"},
        {true, kStateNotChecked, -1, active, " \n"},
        {true, kStateWrongFormat, -1, active, "Error or unknown configuration\n"},
        {true, kStateRefused, kLoop, active, "PID calculation activated on variable\nBoost"},
        {true, kStateRefused, -1, active, "Looping target variable error or unknown\n"},
        {true, kStateGood, -1, inactive, "PID calculation not activated\n"},
        // A table re-read shorter than its format since the last check:
        // word 10 is not read past the table's end.
        {true, kStateGood, -1, std::span<const uint16_t>(active.data(), 10), "PID calculation not activated\n"},
        {true, kStateGood, -1, {}, "PID calculation not activated\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PidStatusText({c.known, c.state, c.loop, "LOOP", c.table}, host, LoadPidString), c.text);
    }
    host.vars["LOOP"].label.reset();  // the label cannot be read
    EXPECT_EQ(PidStatusText({true, kStateGood, kLoop, "LOOP", active}, host, LoadPidString),
              "Looping target variable error or unknown\n");
}

TEST(PidReportText, OneMessagePerLine) {
    EXPECT_EQ(ReportText({}, LoadPidString), L"");
    EXPECT_EQ(ReportText({18003, 18009}, LoadPidString),
              L"Vertical scale variable of target map unknown\nHorizontal scale variable of integral reset map unknown");
    EXPECT_EQ(ReportText({18000}, LoadPidString),
              L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nAuxiliary PID configuration not "
              L"known by the ECU");
}

}  // namespace
}  // namespace pid
