// Two PIDs run through the whole check as the setting runs it: set table,
// labels, command and link texts, then for each PID the configuration and
// target-map checks, the update of commands, scales and links, and the
// status text.
#include <gtest/gtest.h>

#include <algorithm>

#include "fake_pid_host.h"
#include "pid_check.h"
#include "pid_rules.h"
#include "pid_tables.h"

namespace pid {
namespace {

using calvane::HOST_QUERY_RECORD_B;
using calvane::HOST_QUERY_RECORD_C;
using test::FakePidHost;
using test::LoadPidString;
using Names = std::vector<std::string>;

constexpr int32_t kSel = 0x1, kRme = 0x2;
constexpr int32_t kLoop = 0x3000;
const char* const kBlockNames[kSetBlockWords] = {"STATUS", "CONFIG", "TARGET", "PROP", "DIFF", "INC", "RESET",
                                                 "SETPOINT", "DEVIATION", "X1", "X2", "X3", "X4"};

std::string BlockName(size_t p, size_t w) { return std::string("PID_") + kBlockNames[w] + "_" + std::to_string(p); }
int32_t BlockId(size_t p, size_t w) { return static_cast<int32_t>(0x1000 * (p + 1) + w); }

struct PidRun {
    PidConfigOutcome config;
    PidTargetMapOutcome map;
    Names sends;
    int32_t linked = -1;
    std::string status;
};

class TwoPidFixture : public ::testing::Test {
protected:
    void SetUp() override {
        set = {0, 0x100, 0x101};  // the command and link texts
        set.resize(kSetHeaderWords + 2 * kSetBlockWords);
        set[0] = static_cast<uint32_t>(set.size() * 4);
        for (size_t p = 0; p < 2; ++p) {
            for (size_t w = 0; w < kSetBlockWords; ++w) {
                set[3 + kSetBlockWords * p + w] = static_cast<uint32_t>(BlockId(p, w));
                host.Add(BlockName(p, w), {BlockId(p, w)});
            }
        }
        host.Add("PID_COMMANDS", {0x100});
        host.Add("PID_LINKS", {0x101});
        host.Add("LOOP_VAR", {kLoop, 0x80000000u, kSel, std::pair{0, 4000}, "Boost pressure"});
        for (int32_t k = 1; k <= 7; ++k) host.Add("SCALE_" + std::to_string(k), {kLoop + k, 0x80000000u, k <= 2 ? kSel : kRme});
        host.records = {{{HOST_QUERY_RECORD_B, "F_PID1"}, 1},
                        {{HOST_QUERY_RECORD_B, "F_PID2"}, 1},
                        {{HOST_QUERY_RECORD_C, "D_LOOP"}, 1}};

        configs[0] = test::ConfigTable(kLoop, {kLoop + 1, kLoop + 2, kLoop + 3, kLoop + 4, kLoop + 5, kLoop + 6, kLoop + 7});
        configs[1] = test::ConfigTable(-1);  // not activated
        maps[0] = test::MapTable(2, 2, {1000, 5000, 2000, 3000});
        maps[1] = test::MapTable(2, 2, {1000, 5000, 2000, 3000});
    }

    PidRun RunPid(size_t p, int32_t& linked) {
        PidRun run;
        const PidBlock& ids = table.pids[p];
        auto name = [&](size_t w) {
            std::string n;
            EXPECT_TRUE(host.GetVariableName(ids[w], n));
            return n;
        };
        host.sends.clear();
        run.config = CheckPidConfig({name(kConfigTable), configs[p], kStateNotChecked, lists}, host);
        run.map = CheckPidTargetMap(
            {name(kTargetMap), maps[p], run.config.state, kStateNotChecked, run.config.loopId, run.config.loopName}, host);
        PidUpdateInput update;
        update.configState = run.config.state;
        update.loopId = run.config.loopId;
        update.table = configs[p];
        update.names = {name(kTargetMap),        name(kProportionalMap), name(kDifferentialMap), name(kIntegralIncrementMap),
                        name(kIntegralResetMap), name(kSetpoint),        name(kDeviation)};
        update.commandRule = RuleOfPid(commands, p);
        update.linkRule = RuleOfPid(links, p);
        update.lists = lists;
        UpdateMapScaleVariables(update, linked, host);
        run.sends = host.sends;
        run.linked = linked;
        run.status = PidStatusText({true, run.config.state, run.config.loopId, run.config.loopName, configs[p]}, host,
                                   LoadPidString);
        return run;
    }

    FakePidHost host;
    std::vector<uint32_t> set;
    PidSetTable table;
    std::vector<CPidCommandRule> commands, links;
    std::vector<uint16_t> configs[2], maps[2];
    UserLists lists{kSel, kRme, 0};
};

TEST_F(TwoPidFixture, CheckOfEveryPid) {
    ASSERT_TRUE(ReadPidSetTable(set, table));
    ASSERT_EQ(table.pids.size(), 2u);
    ASSERT_TRUE(ParsePidEntryText(test::TextReply("CN0 = 0 FNC = F_PID1\nCN0 = 1 FNC = F_PID2\n"), host, commands));
    ASSERT_TRUE(ParsePidEntryText(test::TextReply("CN0 = 0 DLG = D_LOOP 5\n"), host, links));
    ASSERT_TRUE(LinkRulesHaveValues(links));

    // The labels of the PID variables' titles.
    for (size_t p = 0; p < 2; ++p) {
        std::string setpoint, label;
        ASSERT_TRUE(host.GetVariableName(table.pids[p][kSetpoint], setpoint));
        ASSERT_TRUE(PidLabelOfName(setpoint, label));
        EXPECT_EQ(label, p == 0 ? "(PID1) " : "(PID2) ");
    }

    int32_t linked[2] = {-1, -1};
    const PidRun pid0 = RunPid(0, linked[0]);
    const PidRun pid1 = RunPid(1, linked[1]);

    // PID 0: configuration valid, target map out of the loop variable's range.
    EXPECT_TRUE(pid0.config.result);
    EXPECT_EQ(pid0.config.state, kStateGood);
    EXPECT_EQ(pid0.config.mark, ErrorMark::Clear);
    EXPECT_EQ(pid0.config.loopId, kLoop);
    EXPECT_EQ(pid0.map.state, kStateRefused);
    EXPECT_EQ(pid0.map.mark, ErrorMark::Set);
    EXPECT_TRUE(pid0.map.toReport);
    EXPECT_EQ(ReportText(pid0.map.messages, LoadPidString),
              L"Target map value out of working limits of the looping target variable");
    EXPECT_EQ(pid0.status, "PID calculation activated on variable\nBoost pressure");
    EXPECT_EQ(pid0.sends, (Names{
                              "HOST_SET_ENTRY_ATTR_B F_PID1 1",
                              "HOST_SET_SCALE_X PID_TARGET_0 12289",
                              "HOST_SET_SCALE_Y PID_TARGET_0 12290",
                              "HOST_SET_SCALE_Y PID_PROP_0 12291",
                              "HOST_SET_SCALE_Y PID_DIFF_0 12292",
                              "HOST_SET_SCALE_Y PID_INC_0 12293",
                              "HOST_SET_SCALE_X PID_RESET_0 12294",
                              "HOST_SET_SCALE_Y PID_RESET_0 12295",
                              "add-link D_LOOP 12288 5",
                          }));
    EXPECT_EQ(pid0.linked, kLoop);

    // PID 1: not activated; its map is checked for structure only.
    EXPECT_TRUE(pid1.config.result);
    EXPECT_EQ(pid1.config.state, kStateGood);
    EXPECT_EQ(pid1.map.state, kStateGood);
    EXPECT_EQ(pid1.map.mark, ErrorMark::Clear);
    EXPECT_TRUE(pid1.map.messages.empty());
    EXPECT_EQ(pid1.status, "PID calculation not activated\n");
    EXPECT_EQ(pid1.sends, (Names{
                              "HOST_SET_ENTRY_ATTR_B F_PID2 0",
                              "HOST_SET_SCALE_X PID_TARGET_1 -1",
                              "HOST_SET_SCALE_Y PID_TARGET_1 -1",
                              "HOST_SET_SCALE_Y PID_PROP_1 -1",
                              "HOST_SET_SCALE_Y PID_DIFF_1 -1",
                              "HOST_SET_SCALE_Y PID_INC_1 -1",
                              "HOST_SET_SCALE_X PID_RESET_1 -1",
                              "HOST_SET_SCALE_Y PID_RESET_1 -1",
                          }));
    EXPECT_EQ(pid1.linked, -1);
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "range LOOP_VAR"), 1);
}

}  // namespace
}  // namespace pid
