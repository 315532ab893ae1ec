// The flywheel description builder: worked targets of both generations'
// window sizes, the computed crank and phase words, refusals, and the
// expected phase check value.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/flywheel.h"
#include "vrxemg/vrxemg_tables.h"

namespace {

using Words = std::vector<uint16_t>;

uint16_t FlywheelWordOf(int teeth, int nominal, int references) {
    return static_cast<uint16_t>(nominal << 8 | (references - 1) << 6 | teeth);
}

struct Entry {
    int table;  // 3 to 6
    size_t index;  // entry index (word index - 1)
    uint16_t value;
};

struct BuildCase {
    std::string name;
    int teeth, nominal, references;
    uint16_t cylinders, angle;
    bool ok;
    // Expected T2 words 2, 5, 6 and the 32-bit values of words 7-8 and 9-10
    // (nullopt: not stated for this target).
    std::optional<uint16_t> w2, w5, w6;
    std::optional<uint32_t> w78, w910;
    size_t t3Words, t4Words, t5Words, t6Words;
    std::vector<Entry> entries;
};

uint32_t Dword(const Words& t, size_t at) { return t[at] | uint32_t{t[at + 1]} << 16; }

TEST(BuildFlywheelTables, WorkedTargets) {
    const std::vector<BuildCase> cases = {
        {"60-2, 4 cylinders", 58, 60, 1, 4, 0, true, 14648, 32768, 2185, 3000000, 15000000, 118, 117, 121, 117,
         {{3, 0, 52454}, {4, 0, 0}, {4, 1, 546}, {4, 2, 1092}, {4, 3, 1638}, {4, 4, 2185},
          {5, 0, 24691}, {5, 1, 8192}, {6, 0, 228}}},
        {"60-2, specific angle", 58, 60, 1, 4, 16000, true, 14648, 32768, 2185, 3000000, 30000000, 118, 117, 121,
         117, {}},
        {"36+1, 4 cylinders", 37, 36, 1, 4, 0, true, 9251, 49152, 1820, 1666666, std::nullopt, 76, 75, 73, 75,
         {{6, 71, 140}, {6, 72, 140}, {6, 73, 140}}},
        {"regular 12, 4 cylinders", 12, 12, 1, 4, 0, true, 2826, 0, 5461, 5000000, std::nullopt, 26, 25, 25, 25,
         {{3, 0, 10286}, {5, 0, 8192 + 23}, {5, 1, 8192}, {5, 12, 8192 + 11}, {5, 23, 8192 + 22}}},
        // Gaps after teeth 10 and 21 (32 and 43): the empty slot after tooth
        // 10 is slot 11; tooth 11 sits two slots after tooth 10.
        {"24-2 with two references", 22, 24, 2, 4, 0, true, std::nullopt, 49152, std::nullopt, std::nullopt,
         std::nullopt, 46, 45, 49, 45,
         {{5, 11, 8192 + 10}, {5, 12, 16384 + 10}, {5, 23, 8192 + 21}, {5, 35, 8192 + 32}, {5, 47, 8192 + 43},
          {6, 0, 84}, {6, 11, 18}, {6, 22, 40}, {6, 33, 62}}},
        {"one missing tooth", 35, 36, 1, 4, 0, true, std::nullopt, 49152, std::nullopt, std::nullopt, std::nullopt,
         72, 71, 73, 71, {}},
        {"three missing teeth", 33, 36, 1, 4, 0, true, std::nullopt, 24576, std::nullopt, std::nullopt,
         std::nullopt, 68, 67, 73, 67, {}},
        {"four missing teeth", 32, 36, 1, 4, 0, true, std::nullopt, 19660, std::nullopt, std::nullopt,
         std::nullopt, 66, 65, 73, 65, {}},
        {"kind -5", 12, 17, 1, 4, 0, false, {}, {}, {}, {}, {}, 0, 0, 0, 0, {}},
        {"kind 2", 12, 10, 1, 4, 0, false, {}, {}, {}, {}, {}, 0, 0, 0, 0, {}},
        {"no cylinders", 58, 60, 1, 0, 0, false, {}, {}, {}, {}, {}, 0, 0, 0, 0, {}},
        {"no teeth", 0, 0, 1, 4, 0, false, {}, {}, {}, {}, {}, 0, 0, 0, 0, {}},
        {"no window of exactly h teeth", 12, 24, 3, 2, 0, false, {}, {}, {}, {}, {}, 0, 0, 0, 0, {}},
        {"supplementary tooth, segment too short", 8, 4, 4, 4, 0, false, {}, {}, {}, {}, {}, 0, 0, 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Words t2(17, 0x5555);
        t2[0] = 34;
        t2[1] = FlywheelWordOf(c.teeth, c.nominal, c.references);
        const Words before = t2;
        const Words t1 = {6, c.cylinders, c.angle};
        Words t3 = {1, 2}, t4 = {1, 2}, t5 = {1, 2}, t6 = {1, 2};
        ASSERT_EQ(vrxemg::BuildFlywheelTables(t2, t1, t3, t4, t5, t6), c.ok);
        if (!c.ok) {
            EXPECT_EQ(t2, before);
            EXPECT_TRUE(t3.empty() && t4.empty() && t5.empty() && t6.empty());
            continue;
        }
        if (c.w2) {
            EXPECT_EQ(t2[2], *c.w2);
        }
        if (c.w5) {
            EXPECT_EQ(t2[5], *c.w5);
        }
        if (c.w6) {
            EXPECT_EQ(t2[6], *c.w6);
        }
        if (c.w78) {
            EXPECT_EQ(Dword(t2, 7), *c.w78);
        }
        if (c.w910) {
            EXPECT_EQ(Dword(t2, 9), *c.w910);
        }
        for (size_t w : {3u, 4u, 11u, 12u, 13u, 14u, 15u, 16u}) EXPECT_EQ(t2[w], before[w]) << "word " << w;
        const Words* tables[] = {&t3, &t4, &t5, &t6};
        const size_t sizes[] = {c.t3Words, c.t4Words, c.t5Words, c.t6Words};
        for (int i = 0; i < 4; ++i) {
            ASSERT_EQ(tables[i]->size(), sizes[i]) << "T" << i + 3;
            EXPECT_EQ((*tables[i])[0], sizes[i] * 2) << "T" << i + 3;
        }
        EXPECT_EQ(t3[1], t3.back()) << "entry 2N repeats entry 0";
        for (const auto& e : c.entries) {
            EXPECT_EQ((*tables[e.table - 3])[1 + e.index], e.value) << "T" << e.table << " entry " << e.index;
        }
    }
}

TEST(BuildFlywheelTables, RegularTargetSlotsFollowTheirTeeth) {
    Words t2(17, 0);
    t2[0] = 34;
    t2[1] = FlywheelWordOf(12, 12, 1);
    const Words t1 = {6, 4, 0};
    Words t3, t4, t5, t6;
    ASSERT_TRUE(vrxemg::BuildFlywheelTables(t2, t1, t3, t4, t5, t6));
    for (size_t j = 0; j < 24; ++j) {
        EXPECT_EQ(t5[1 + j], 8192 + (j + 23) % 24) << j;
        EXPECT_EQ(t6[1 + j], 2 * ((j + 23) % 24)) << j;
        EXPECT_EQ(t3[1 + j], ((j + 24 - 1 - 3) % 24) * 512 + ((j + 23) % 24) * 2) << j;
    }
}

// Every target the check accepts is built or refused (never a loop without
// end), and built tables keep their invariants.
TEST(BuildFlywheelTables, EveryAcceptedTargetBuilds) {
    for (int r = 1; r <= 4; ++r) {
        for (int n = 10; n <= 58; ++n) {
            if (n % r != 0) continue;
            for (int k = -4; k <= 1; ++k) {
                if ((k == 1 && n < 3 * r) || (k == 0 && r != 1)) continue;
                const int q = n - k * r;
                if (q > 255) continue;
                for (uint16_t c : {1, 2, 3, 4, 5, 6, 8, 10, 12}) {
                    for (uint16_t angle : {0, 3000}) {
                        Words t2(17, 0);
                        t2[0] = 34;
                        t2[1] = FlywheelWordOf(n, q, r);
                        const Words before = t2;
                        Words t3, t4, t5, t6;
                        const Words t1 = {6, c, angle};
                        if (!vrxemg::BuildFlywheelTables(t2, t1, t3, t4, t5, t6)) {
                            // Only some short segments with a wide gap leave no window
                            // of exactly h teeth (N = 12, R = 3, k = -4 on 2 cylinders).
                            ASSERT_TRUE(r >= 3 && k <= -3) << n << " " << q << " " << r << " " << c;
                            ASSERT_EQ(t2, before);
                            ASSERT_TRUE(t3.empty() && t4.empty() && t5.empty() && t6.empty());
                            continue;
                        }
                        const int p = n - k * r;
                        ASSERT_EQ(t5.size(), static_cast<size_t>(2 * p + 1));
                        for (size_t j = 1; j < t5.size(); ++j) ASSERT_LE(t5[j] >> 13, 5);
                        for (size_t j = 2; j < t4.size(); ++j) ASSERT_GT(t4[j], t4[j - 1]);
                    }
                }
            }
        }
    }
}

// The older generation shares the geometry with a window twice as long:
// h = ceil(2P / c), c the cylinder count for a regular angle.
TEST(FlywheelDescription, OlderWindowSize) {
    struct Case {
        std::string name;
        emg::FlywheelGeometry g;
        int divisor;
        uint16_t window0;
        emg::FlywheelTimings timings;
    };
    const std::vector<Case> cases = {
        {"60-2", {58, 1, -2}, 4, 44774, {32768, 546, 2185, 3000000, 30000000}},
        {"60-2, specific angle", {58, 1, -2}, 2, 0, {32768, 546, 2185, 3000000, 60000000}},
        {"regular 36", {36, 1, 0}, 4, 27278, {0, 910, 1820, 1666666, 0}},
        {"36+1", {37, 1, 1}, 4, 0, {49152, 910, 1820, 1666666, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        emg::FlywheelDescription d;
        ASSERT_TRUE(emg::BuildFlywheelDescription(c.g, emg::WindowTeeth(c.g.positions(), c.divisor), d));
        if (c.window0 != 0) {
            EXPECT_EQ(d.window[1], c.window0);
        }
        const emg::FlywheelTimings t = emg::ComputeFlywheelTimings(c.g, d.windowRatio);
        EXPECT_EQ(t.gapRatio, c.timings.gapRatio);
        EXPECT_EQ(t.toothAngle, c.timings.toothAngle);
        EXPECT_EQ(t.referenceAngle, c.timings.referenceAngle);
        EXPECT_EQ(t.referencePeriod, c.timings.referencePeriod);
        if (c.timings.windowPeriod != 0) {
            EXPECT_EQ(t.windowPeriod, c.timings.windowPeriod);
        }
    }
    EXPECT_EQ(emg::WindowTeeth(36, 4), 18);
    EXPECT_EQ(emg::WindowTeeth(60, 0), 0);
}

TEST(ComputePhaseReference, ByTypeAndKind) {
    struct Case {
        int teeth;
        uint8_t phaseTeeth;
        int positions, kind, typeIndex, expected;
    };
    const Case cases[] = {
        {58, 1, 60, -2, 3, 117},  // one missing tooth: 60 x 4 / 2 - 3
        {58, 16, 60, -2, 3, 11},  // 240 / 17 - 3
        {58, 1, 60, -2, 4, 58},   // one supplementary tooth, one phase tooth
        {58, 3, 60, -2, 4, 57},   // 120 / 2 - 3
        {58, 1, 60, -2, 0, 58},
        {58, 1, 60, -2, 2, 58},
        {12, 3, 12, 0, 4, 11},    // kind 0: x - 1
        {37, 4, 36, 1, 3, 27},    // kind 1: 144 / 5 - 1
        {32, 1, 36, -4, 3, 67},   // kind -4: 72 - 5
        {35, 1, 36, -1, 3, 70},   // kind -1: 72 - 2
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vrxemg::ComputePhaseReference(c.teeth, c.phaseTeeth, c.positions, c.kind, c.typeIndex), c.expected)
            << c.teeth << " " << int{c.phaseTeeth} << " " << c.typeIndex;
    }
}

}  // namespace
