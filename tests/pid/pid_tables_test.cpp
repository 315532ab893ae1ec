#include "pid_tables.h"

#include <gtest/gtest.h>

#include "fake_pid_host.h"

namespace pid {
namespace {

using test::ConfigTable;
using test::MapTable;

std::vector<uint32_t> SetTable(size_t words, uint32_t byteSize) {
    std::vector<uint32_t> t(words);
    for (size_t i = 1; i < words; ++i) t[i] = static_cast<uint32_t>(0x100 + i);
    if (words) t[0] = byteSize;
    return t;
}

TEST(PidSetTable, SizeAndBlocks) {
    struct Case {
        size_t words;
        uint32_t byteSize;
        bool ok;
        size_t pids;
    };
    const Case cases[] = {
        {16, 64, true, 1}, {29, 116, true, 2}, {15, 60, false, 0}, {17, 68, false, 0},
        {16, 60, false, 0}, {3, 12, false, 0}, {0, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        PidSetTable out;
        out.commandTableId = 7;
        EXPECT_EQ(ReadPidSetTable(SetTable(c.words, c.byteSize), out), c.ok);
        EXPECT_EQ(out.pids.size(), c.pids);
        if (!c.ok) {
            EXPECT_EQ(out.commandTableId, 7);  // untouched
        }
    }
    PidSetTable two;
    ASSERT_TRUE(ReadPidSetTable(SetTable(29, 116), two));
    EXPECT_EQ(two.commandTableId, 0x101);
    EXPECT_EQ(two.linkTableId, 0x102);
    EXPECT_EQ(two.pids[0][kStatusText], 0x103);
    EXPECT_EQ(two.pids[0][kExtra4], 0x103 + 12);
    EXPECT_EQ(two.pids[1][kStatusText], 0x103 + 13);
    EXPECT_EQ(two.pids[1][kDeviation], 0x103 + 13 + 8);
}

TEST(PidConfigTable, Format) {
    const std::vector<uint16_t> good = ConfigTable(0x1234);
    EXPECT_EQ(CheckConfigFormat(good), ConfigFormat::Good);

    std::vector<uint16_t> short24(good.begin(), good.begin() + 24);
    short24[0] = 48;
    EXPECT_EQ(CheckConfigFormat(short24), ConfigFormat::Size);
    std::vector<uint16_t> wrongSize = good;
    wrongSize[0] = 50;
    EXPECT_EQ(CheckConfigFormat(wrongSize), ConfigFormat::Size);
    wrongSize[0] = 53;  // half of it is still 26
    EXPECT_EQ(CheckConfigFormat(wrongSize), ConfigFormat::Good);
    std::vector<uint16_t> slots = good;
    slots[1] = 7;
    EXPECT_EQ(CheckConfigFormat(slots), ConfigFormat::Layout);
    std::vector<uint16_t> offset = good;
    offset[9] = 22;
    EXPECT_EQ(CheckConfigFormat(offset), ConfigFormat::Layout);
    EXPECT_EQ(CheckConfigFormat({}), ConfigFormat::Size);
}

TEST(PidConfigTable, SlotsAreReadWithinTheTable) {
    std::vector<uint16_t> t = ConfigTable(0x00021234, {0x5678});
    EXPECT_EQ(ConfigSlotId(t, kSlotLoopVariable), 0x00021234);
    EXPECT_EQ(ConfigSlotId(t, kSlotTargetMapVertical), 0x5678);
    EXPECT_EQ(ConfigSlotId(t, kSlotTargetMapHorizontal), std::nullopt);  // low 0, high 0xFFFF
    t[14] = 0;
    t[15] = 0x1234;  // low word 0: empty whatever the high word
    EXPECT_EQ(ConfigSlotId(t, kSlotTargetMapHorizontal), std::nullopt);
    EXPECT_EQ(ConfigSlotId(t, kConfigSlotCount), std::nullopt);

    // A table shorter than its format: every slot and word 10 past the end
    // read as empty.
    const std::vector<uint16_t> cut(t.begin(), t.begin() + 11);
    EXPECT_EQ(ConfigSlotId(cut, kSlotLoopVariable), std::nullopt);
    EXPECT_EQ(ConfigSlotId(cut, kSlotIntegralResetMapHorizontal), std::nullopt);
    EXPECT_TRUE(IsPidActivated(cut));
    EXPECT_FALSE(IsPidActivated(std::span<const uint16_t>(t.data(), 10)));
}

TEST(PidTargetMap, Structure) {
    const std::vector<uint16_t> map = MapTable(2, 3, {1, 2, 3, 4, 5, 6});
    ASSERT_EQ(map.size(), 20u);
    EXPECT_TRUE(IsTargetMapStructure(map));
    EXPECT_EQ(std::vector<uint16_t>(TargetMapValues(map).begin(), TargetMapValues(map).end()),
              (std::vector<uint16_t>{1, 2, 3, 4, 5, 6}));

    std::vector<uint16_t> w19(map.begin(), map.end() - 1);
    w19[0] = 38;
    std::vector<uint16_t> w21 = map;
    w21.push_back(0);
    w21[0] = 42;
    std::vector<uint16_t> noX = MapTable(0, 3);
    std::vector<uint16_t> badSize = map;
    badSize[0] = 38;
    for (const auto& bad : {w19, w21, noX, badSize, std::vector<uint16_t>{16, 0, 0, 0, 0, 0, 0, 0}}) {
        EXPECT_FALSE(IsTargetMapStructure(bad));
        EXPECT_TRUE(TargetMapValues(bad).empty());
    }
}

TEST(PidLabels, NumberFromTheNameTail) {
    const std::pair<std::string, const char*> cases[] = {
        {"PID_SETPOINT_0", "(PID1) "}, {"PID_SETPOINT_1", "(PID2) "}, {"VPID_2", "(PID3) "},
        {"VPID_A", "(PID11) "},       {"A_B_1f", "(PID32) "},       {"V_3rest", "(PID4) "},
    };
    for (const auto& [name, label] : cases) {
        std::string out;
        EXPECT_TRUE(PidLabelOfName(name, out)) << name;
        EXPECT_EQ(out, label) << name;
    }
    for (const char* bad : {"NOUNDERSCORE", "VPID_", "VPID_zz", "VPID_-1"}) {
        std::string out = "kept";
        EXPECT_FALSE(PidLabelOfName(bad, out)) << bad;
        EXPECT_EQ(out, "kept");
    }
}

}  // namespace
}  // namespace pid
