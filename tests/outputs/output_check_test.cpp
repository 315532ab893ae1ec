// The check of one output, the unique-type checks and the output
// description texts, as pure functions.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "cmd_check.h"
#include "cmd_rules.h"
#include "fake_output_host.h"

namespace {

using namespace plgcmd;
using Words = std::vector<uint16_t>;

Words Table(CommandTypeCode type, uint16_t mode, uint16_t parameter) {
    Words t(20, 0);
    t[0] = 40;
    t[1] = 4, t[2] = 7, t[3] = 9, t[4] = 11, t[5] = 13;
    t[6] = type;
    t[7] = mode;
    t[16] = parameter;
    return t;
}

// An output offering push-pull and peak and hold, every variant allowed.
Description OpenDescription() {
    Description d{};
    d[0] = 28;
    d[1] = 0xC000;
    const uint16_t masks[8] = {15, 1, 8191, 4095, 3, 1, 3, 1};
    for (int m = 0; m < 8; ++m) d[2 + m] = masks[m];
    d[10] = kNoPartner;
    d[11] = 100, d[12] = 200, d[13] = 10;
    return d;
}

struct Case {
    const char* what;
    Words table;
    std::function<void(OutputCheckInput&)> adjust;
    MessageIds messages;
    int state;
};

TEST(OutputCheck, MessagesAndStates) {
    const auto t = [](auto f) { return f; };
    Words badMarks = Table(0x0002, 0, 0);
    badMarks[3] = 8;
    Words shortTable = Table(0x2000, 0, 100);
    shortTable.pop_back();
    Words wrongSize = Table(0x2000, 0, 100);
    wrongSize[0] = 38;
    Words peakHold = Table(0x3001, 0x4000, 0);  // needs push-pull, no pulses
    peakHold[17] = 50, peakHold[18] = 15, peakHold[19] = 20;
    Words peakHoldOk = Table(0x2000, 0x4000, 100);
    peakHoldOk[17] = 100, peakHoldOk[18] = 200, peakHoldOk[19] = 10;
    Words peakTooLong = peakHoldOk;
    peakTooLong[17] = 101;
    Words scales = Table(0x2000, 0, 100);
    scales[8] = 0x0001, scales[9] = 0x0007;    // unknown
    scales[10] = 0x0002, scales[11] = 0x0007;  // known
    scales[12] = 0x0003, scales[13] = 0x0000;  // unknown
    scales[14] = 0x0000, scales[15] = 0x1234;  // none
    const Case cases[] = {
        {"a good PWM output", Table(0x2000, 0x8001, 100), {}, {}, 1},
        {"size wrong", shortTable, {}, {kMsgTableUnknown}, -1},
        {"word 0 wrong", wrongSize, {}, {kMsgTableUnknown}, -1},
        {"marks and type", badMarks, {}, {kMsgLayoutUnknown, kMsgTypeNotAllowed}, 0},
        {"type not offered", Table(0x2006, 0, 100), t([](OutputCheckInput& in) { in.description[4] = 1; }),
         {kMsgTypeNotAllowed}, 0},
        {"unlisted code with a parameter", Table(0x200D, 0, 100), t([](OutputCheckInput& in) { in.description[4] = 0x2000; }),
         {kMsgParameterOutOfLimits}, 0},
        {"unlisted code without one", Table(0x200D, 0, 0), t([](OutputCheckInput& in) { in.description[4] = 0x2000; }),
         {}, 1},
        {"frequency below the limit", Table(0x2000, 0, 9), {}, {kMsgParameterOutOfLimits}, 0},
        {"frequency at both limits", Table(0x2000, 0, 10000), {}, {}, 1},
        {"on-off with a parameter", Table(0x1000, 0, 1), {}, {kMsgParameterOutOfLimits}, 0},
        {"mode not offered", Table(0x2000, 0x8000, 100),
         t([](OutputCheckInput& in) { in.description[1] = 0x4000; }), {kMsgModeUnknown}, 0},
        {"two modes", Table(0x2000, 0xC000, 100), {}, {kMsgSeveralModes}, 0},
        {"push-pull needed", Table(0x2808, 0, 100), {}, {kMsgModeMismatch}, 0},
        {"push-pull fixed by the output", Table(0x2000, 0, 100),
         t([](OutputCheckInput& in) { in.description[1] = 0x0800; }), {kMsgModeUnknown}, 0},
        {"18005, 18012 and 18013 together", peakHold, {},
         {kMsgParameterOutOfLimits, kMsgModeMismatch, kMsgPeakHoldError}, 0},
        {"peak and hold within the limits", peakHoldOk, {}, {}, 1},
        {"peak too long", peakTooLong, {}, {kMsgPeakHoldError}, 0},
        {"peak and hold limits off", peakTooLong, t([](OutputCheckInput& in) { in.description[13] = 0; }), {}, 1},
        {"scale inputs of both maps", scales,
         t([](OutputCheckInput& in) { in.map1Present = in.map2Present = true; }),
         {kMsgVerticalInputUnknown, kMsgVerticalInputUnknown}, 0},
        {"scale inputs without maps", scales, {}, {}, 1},
        {"twin beside a passed command", Table(0x2800, 0, 100),
         t([](OutputCheckInput& in) { in.partnerValid = true, in.partnerState = 1, in.partnerType = 0x2000; }),
         {kMsgTwinConflict}, 0},
        {"twin beside a passed unused output", Table(0x2800, 0, 100),
         t([](OutputCheckInput& in) { in.partnerValid = true, in.partnerState = 1, in.partnerType = 0x0001; }),
         {}, 1},
        {"command beside a passed twin", Table(0x2000, 0, 100),
         t([](OutputCheckInput& in) { in.partnerValid = true, in.partnerState = 1, in.partnerType = 0x2800; }),
         {kMsgTwinConflict}, 0},
        {"unused beside a passed twin", Table(0x0001, 0, 0),
         t([](OutputCheckInput& in) { in.partnerValid = true, in.partnerState = 1, in.partnerType = 0x2800; }),
         {}, 1},
        {"partner not passed", Table(0x2000, 0, 100),
         t([](OutputCheckInput& in) { in.partnerValid = true, in.partnerState = -2, in.partnerType = 0x2800; }),
         {}, 1},
        {"no twin test after a failure", Table(0x2000, 0, 5),
         t([](OutputCheckInput& in) { in.partnerValid = true, in.partnerState = 1, in.partnerType = 0x2800; }),
         {kMsgParameterOutOfLimits}, 0},
    };
    for (const Case& c : cases) {
        OutputCheckInput in;
        in.statusClass = 0x80000000u;
        in.table = c.table;
        in.description = OpenDescription();
        in.inputKnown = [](uint32_t id) { return id == 0x00070002u; };
        if (c.adjust) c.adjust(in);
        const OutputCheckResult r = CheckOutputTable(in);
        EXPECT_EQ(r.messages, c.messages) << c.what;
        EXPECT_EQ(r.state, c.state) << c.what;
        EXPECT_EQ(r.passed, c.state == 1) << c.what;
        EXPECT_EQ(r.mark, c.state == 1 ? ErrorMark::Clear : ErrorMark::Set) << c.what;
    }
}

TEST(OutputCheck, StatusDecidesWhetherItRunsAndIsMarked) {
    const Words bad = Table(0x2000, 0, 5);
    const struct {
        uint32_t statusClass;
        int previous;
        int state;
        ErrorMark mark;
        size_t messages;
    } cases[] = {
        {0x80000000u, 1, 0, ErrorMark::Set, 1},
        {0x88000000u, 1, 0, ErrorMark::Set, 1},
        {0x40000000u, 1, 0, ErrorMark::Unchanged, 1},  // checked, but never marked
        {0x20000000u, 1, 1, ErrorMark::Unchanged, 0},  // no data: the state stays
        {0u, -2, -2, ErrorMark::Unchanged, 0},
    };
    for (const auto& c : cases) {
        OutputCheckInput in;
        in.statusClass = c.statusClass;
        in.table = bad;
        in.description = OpenDescription();
        in.previousState = c.previous;
        const OutputCheckResult r = CheckOutputTable(in);
        EXPECT_FALSE(r.passed);
        EXPECT_EQ(r.state, c.state) << std::hex << c.statusClass;
        EXPECT_EQ(r.mark, c.mark) << std::hex << c.statusClass;
        EXPECT_EQ(r.messages.size(), c.messages) << std::hex << c.statusClass;
    }
}

TEST(UniqueTypes, OneMessageEachAndNoneWhileNotReceived) {
    using Passed = std::unordered_map<size_t, CommandTypeCode>;
    const struct {
        const char* what;
        std::vector<int> states;
        std::vector<CommandTypeCode> types;
        Passed passed;
        MessageIds messages;
        int check;
    } cases[] = {
        {"high pressure twice", {1, 1}, {0x2006, 0x4001}, {{0, 0x2006}, {1, 0x4001}}, {kMsgSeveralHighPressure}, -1},
        {"unique twice", {1, 1, 1}, {0x2002, 0x2002, 0x2002}, {{0, 0x2002}, {1, 0x2002}, {2, 0x2002}},
         {kMsgUniqueRepeated}, -1},
        {"repeatable twice", {1, 1}, {0x2000, 0x2000}, {{0, 0x2000}, {1, 0x2000}}, {}, 1},
        {"the other one failed", {1, 0}, {0x2006, 0x2002}, {{0, 0x2006}}, {}, 1},
        // A failed output's type still counts as selected beside a passed one.
        {"a failed one beside a passed one", {1, 0}, {0x2802, 0x4001}, {{0, 0x2802}}, {kMsgSeveralHighPressure}, -1},
        {"both rules", {1, 1}, {0x2006, 0x2006}, {{0, 0x2006}, {1, 0x2006}},
         {kMsgUniqueRepeated, kMsgSeveralHighPressure}, -1},
        {"an output not received", {1, -2}, {0x2006, 0x2006}, {{0, 0x2006}}, {}, -2},
        {"a state missing", {1}, {0x2002, 0x2002}, {{0, 0x2002}}, {}, -2},
    };
    for (const auto& c : cases) {
        const UniqueTypeResult r = CheckUniqueTypes(c.states, c.types, c.passed);
        EXPECT_EQ(r.messages, c.messages) << c.what;
        EXPECT_EQ(r.check, c.check) << c.what;
        EXPECT_EQ(r.ok, c.messages.empty()) << c.what;
    }
    EXPECT_TRUE(IsSaveable(std::vector<int>{1, -2}, -2));
    EXPECT_FALSE(IsSaveable(std::vector<int>{1, 0}, 1));
    EXPECT_FALSE(IsSaveable(std::vector<int>{1, -1}, -2));
    EXPECT_FALSE(IsSaveable(std::vector<int>{1, 1}, -1));
}

TEST(OutputText, DescribesTypeParameterAndMode) {
    const auto load = [](uint32_t id) { return plgcmd_test::PlgCmdText(id); };
    Words negative = Table(0x0001, 0, 0);
    const struct {
        Words table;
        int state;
        const char* text;
    } cases[] = {
        {Table(0x2006, 0x8000, 100), 1, "Fuel pressure PWM command (pump flow) (100 Hz)\nPush-Pull command mode"},
        {Table(0x2000, 0x8001, 100), 1, "PWM programmable command inverted (100 Hz)\nPush-Pull command mode"},
        {Table(0x1000, 0, 0), 1, "On-Off fixed state command (not to ground)\nStandard command mode"},
        {Table(0x1000, 1, 0), 1, "On-Off fixed state command (to ground)\nStandard command mode"},
        {Table(0x1001, 0x4001, 0), 1, "On-Off programmable command inverted\nPeak and Hold command mode"},
        {Table(0x3000, 0x0400, 4), 1, "Angular programmable command (4 Pls)\nPeak and Hold command mode"},
        {Table(0x2808, 0x0800, 1000), 1,
         "Motorised throttle PWM twin command positive output (banc 1) (1000 Hz)\nPush-Pull command mode"},
        {Table(0x0001, 0, 0), 1, "Not used command\n"},
        {Table(0x2000, 0x8001, 100), 0, "Error or unknown configuration\n"},
        {Table(0x2000, 0x8001, 100), -2, "Error or unknown configuration\n"},
    };
    for (const auto& c : cases) {
        OutputTextInput in;
        in.state = c.state;
        in.table = c.table;
        EXPECT_EQ(BuildOutputText(in, load), c.text);
    }
    OutputTextInput in;
    in.state = 1;
    in.table = negative;
    in.partnerValid = true, in.partnerState = 1, in.partnerType = 0x2808;
    EXPECT_EQ(BuildOutputText(in, load), "Motorised throttle PWM twin command negative output (banc 1)");
    in.partnerState = 0;
    EXPECT_EQ(BuildOutputText(in, load), "Not used command\n");
}

}  // namespace
