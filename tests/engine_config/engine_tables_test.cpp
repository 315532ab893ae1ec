// Readers and size rules of the engine configuration tables, and the
// conversion of the older crank and phase table.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "common/engine_tables.h"
#include "vrxemg/vrxemg_tables.h"

namespace {

using Words = std::vector<uint16_t>;
using Dwords = std::vector<uint32_t>;

TEST(EngineConfigTable, ReadsTheIdsOfExactlyTenWords) {
    const Dwords good = {40, 101, 102, 103, 104, 105, 106, 107, 108, 109};
    const auto ids = emg::ReadEngineConfigTable(good);
    ASSERT_TRUE(ids);
    EXPECT_EQ(ids->commandTable, 101u);
    EXPECT_EQ(ids->capabilityA, 102u);
    EXPECT_EQ(ids->capabilityB, 103u);
    EXPECT_EQ(ids->tables, (std::array<uint32_t, 6>{104, 105, 106, 107, 108, 109}));

    Dwords eleven = good;
    eleven.push_back(110);
    eleven[0] = 44;
    EXPECT_FALSE(emg::ReadEngineConfigTable(eleven));
    Dwords wrongSize = good;
    wrongSize[0] = 36;
    EXPECT_FALSE(emg::ReadEngineConfigTable(wrongSize));
    EXPECT_FALSE(emg::ReadEngineConfigTable(Dwords{}));
}

TEST(CapabilityTables, RefuseBitsOutsideTheirMasks) {
    EXPECT_EQ(emg::ReadCapabilityA(Dwords{8, 0x00008155}), uint16_t{0x8155});
    EXPECT_FALSE(emg::ReadCapabilityA(Dwords{8, 0x00010001}));
    EXPECT_FALSE(emg::ReadCapabilityA(Dwords{8, 0x00000200}));
    EXPECT_FALSE(emg::ReadCapabilityA(Dwords{12, 0x1}));
    EXPECT_FALSE(emg::ReadCapabilityA(Dwords{8, 0x1, 0}));

    const auto b = emg::ReadCapabilityB(Dwords{8, 0x003F0021});
    ASSERT_TRUE(b);
    EXPECT_EQ(b->first, 0x21);
    EXPECT_EQ(b->second, 0x3F);
    EXPECT_FALSE(emg::ReadCapabilityB(Dwords{8, 0x00400001}));
    EXPECT_FALSE(emg::ReadCapabilityB(Dwords{8, 0x00000040}));
    EXPECT_FALSE(emg::ReadCapabilityB(Dwords{4}));
}

TEST(TableSizes, WordTables) {
    EXPECT_TRUE(emg::IsEngineTableSized(Words{6, 4, 0}));
    EXPECT_TRUE(emg::IsEngineTableSized(Words{7, 4, 0}));  // word 0 >> 1 = 3
    EXPECT_FALSE(emg::IsEngineTableSized(Words{8, 4, 0, 0}));
    EXPECT_FALSE(emg::IsEngineTableSized(Words{8, 4, 0}));
    EXPECT_TRUE(emg::IsFlywheelTableSized(Words{4, 9}));
    EXPECT_FALSE(emg::IsFlywheelTableSized(Words{2}));
    EXPECT_FALSE(emg::IsFlywheelTableSized(Words{8, 1, 2}));
    EXPECT_FALSE(emg::IsFlywheelTableSized(Words{}));
}

TEST(StatusClass, OnlyTheClassesWithData) {
    EXPECT_TRUE(emg::HasReceivedStatus(0x40000000u));
    EXPECT_TRUE(emg::HasReceivedStatus(0x80000123u));
    EXPECT_TRUE(emg::HasReceivedStatus(0x88000000u));
    EXPECT_FALSE(emg::HasReceivedStatus(emg::kStatusUnreadable));
    EXPECT_FALSE(emg::HasReceivedStatus(0xC0000000u));
    EXPECT_FALSE(emg::HasReceivedStatus(0));
}

TEST(CylinderList, BitsFollowTheListOrder) {
    EXPECT_EQ(emg::CylinderBit(1), 0x1u);
    EXPECT_EQ(emg::CylinderBit(8), 0x40u);
    EXPECT_EQ(emg::CylinderBit(12), 0x100u);
    EXPECT_EQ(emg::CylinderBit(7), 0u);
    EXPECT_EQ(emg::CylinderBit(0), 0u);
}

Words Legacy(uint16_t teeth, uint16_t positions, uint16_t phaseType, uint16_t phaseMarks) {
    Words old(18, 0);
    old[0] = 36;
    old[1] = teeth;
    old[2] = positions;
    for (size_t w = 3; w <= 13; ++w) old[w] = static_cast<uint16_t>(0x100 + w);
    old[3] = 0x39;
    old[4] = 0x38;
    old[14] = phaseType;
    old[15] = phaseMarks;
    old[16] = 0x7777;
    old[17] = 0x8888;
    return old;
}

TEST(LegacyCrankPhaseTable, ConvertsTheOlderLayout) {
    const auto t = vrxemg::ConvertLegacyCrankPhaseTable(Legacy(60, 62, 4, 1));
    ASSERT_TRUE(t);
    const Words expected = {34,     0x3E3C, 0x3938, 0x105, 0x106, 0x107, 0x109, 0x10A, 0x10B,
                            0x10C, 0x10D,  4,      121,   1,     0,     0,     0};
    EXPECT_EQ(*t, expected);
}

TEST(LegacyCrankPhaseTable, PhaseWithoutMarksIsDropped) {
    struct Case {
        uint16_t type, marks;
        uint16_t w11, w12, w13;
    };
    const Case cases[] = {
        {3, 0x0100, 0, 0, 0},      // low byte 0: no phase
        {0, 3, 0, 0, 0},           // no type
        {3, 0x0103, 3, 58, 3},     // regular teeth: the tooth count
        {6, 2, 6, 0, 2},           // a type without check value
        {0x0105, 2, 0x0105, 117, 2},  // type 5 in the low byte: 60 x 2 / 1 - 3
    };
    for (const auto& c : cases) {
        const auto t = vrxemg::ConvertLegacyCrankPhaseTable(Legacy(58, 60, c.type, c.marks));
        ASSERT_TRUE(t);
        EXPECT_EQ((*t)[11], c.w11) << c.type;
        EXPECT_EQ((*t)[12], c.w12) << c.type;
        EXPECT_EQ((*t)[13], c.w13) << c.type;
    }
}

TEST(LegacyCrankPhaseTable, RunsOnlyOnOlderTablesOfOfflineSettings) {
    const Words old = Legacy(60, 62, 4, 1);
    Words current(17, 0);
    current[0] = 34;
    EXPECT_TRUE(vrxemg::LegacyConversionApplies(3, true, old));
    EXPECT_TRUE(vrxemg::LegacyConversionApplies(7, true, old));
    EXPECT_FALSE(vrxemg::LegacyConversionApplies(8, true, old));
    EXPECT_FALSE(vrxemg::LegacyConversionApplies(3, false, old));
    EXPECT_FALSE(vrxemg::LegacyConversionApplies(3, true, current));
    EXPECT_FALSE(vrxemg::ConvertLegacyCrankPhaseTable(current));
    Words misSized = old;
    misSized[0] = 34;
    EXPECT_FALSE(vrxemg::ConvertLegacyCrankPhaseTable(misSized));
}

TEST(ReportText, OneMessageALine) {
    const auto load = [](uint32_t id) { return id == 1 ? std::wstring(L"first\nline") : std::wstring(L"second"); };
    const std::vector<uint32_t> two = {1, 2};
    EXPECT_EQ(emg::ComposeReportText(two, load), L"first\nline\nsecond");
    EXPECT_EQ(emg::ComposeReportText(std::vector<uint32_t>{}, load), L"");
}

}  // namespace
