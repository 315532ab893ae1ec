// The older generation's flywheel description builder: worked targets, the
// computed words of the 18-word crank and phase table, and refusals.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "plgemg/plgemg_tables.h"

namespace {

using Words = std::vector<uint16_t>;

struct Entry {
    int table;     // 3 to 6
    size_t index;  // entry index (word index - 1)
    uint16_t value;
};

struct BuildCase {
    std::string name;
    uint16_t teeth, positions, cylinders, angle;
    bool ok;
    // Expected words 7, 8, 9 and the 32-bit values of words 10-11 and 12-13
    // (nullopt: not checked for this target).
    std::optional<uint16_t> w7, w8, w9;
    std::optional<uint32_t> w1011, w1213;
    size_t t3Words, t4Words, t5Words, t6Words;
    std::vector<Entry> entries;
};

uint32_t Dword(const Words& t, size_t at) { return t[at] | uint32_t{t[at + 1]} << 16; }

TEST(OlderFlywheelBuilder, WorkedTargets) {
    const std::vector<BuildCase> cases = {
        // Window of 30 positions ending at tooth 115 starts after tooth 87.
        {"60-2, 4 cylinders", 58, 60, 4, 0, true, 32768, 546, 2185, 3000000, 30000000, 118, 117, 121, 117,
         {{3, 0, 44774}, {3, 116, 44774}, {4, 0, 0}, {4, 1, 546}, {4, 2, 1092}, {4, 3, 1638}, {4, 4, 2185},
          {5, 0, 24691}, {5, 1, 8192}, {6, 0, 228}}},
        {"60-2, specific angle", 58, 60, 4, 16000, true, 32768, 546, 2185, 3000000, 60000000, 118, 117, 121, 117,
         {}},
        {"regular 36, 4 cylinders", 36, 36, 4, 0, true, 0, 910, 1820, 1666666, 30000000, 74, 73, 73, 73,
         {{3, 0, 27278}, {5, 0, 8192 + 71}, {6, 0, 142}, {6, 1, 0}}},
        {"36+1, 4 cylinders", 37, 36, 4, 0, true, 49152, 910, 1820, 1666666, 30000000, 76, 75, 73, 75, {}},
        {"36-1, 4 cylinders", 35, 36, 4, 0, true, 49152, 910, 2731, 3333333, std::nullopt, 72, 71, 73, 71, {}},
        {"8 teeth, one missing", 8, 9, 4, 0, true, 49152, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
         18, 17, 19, 17, {}},
        {"three missing teeth", 57, 60, 4, 0, false, {}, {}, {}, {}, {}, 0, 0, 0, 0, {}},
        {"two supplementary teeth", 38, 36, 4, 0, false, {}, {}, {}, {}, {}, 0, 0, 0, 0, {}},
        {"no cylinders", 58, 60, 0, 0, false, {}, {}, {}, {}, {}, 0, 0, 0, 0, {}},
        // A specific angle shares the window between pairs of cylinders:
        // a single cylinder leaves no pair.
        {"specific angle on one cylinder", 58, 60, 1, 16000, false, {}, {}, {}, {}, {}, 0, 0, 0, 0, {}},
        {"more teeth than a window entry holds", 64, 64, 4, 0, false, {}, {}, {}, {}, {}, 0, 0, 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Words t2(18, 0x5555);
        t2[0] = 36;
        t2[1] = c.teeth;
        t2[2] = c.positions;
        const Words before = t2;
        const Words t1 = {6, c.cylinders, c.angle};
        Words t3 = {1, 2}, t4 = {1, 2}, t5 = {1, 2}, t6 = {1, 2};
        ASSERT_EQ(plgemg::BuildFlywheelTables(t2, t1, t3, t4, t5, t6), c.ok);
        if (!c.ok) {
            EXPECT_EQ(t2, before);
            EXPECT_TRUE(t3.empty() && t4.empty() && t5.empty() && t6.empty());
            continue;
        }
        EXPECT_EQ(t2[3], c.teeth - 1);
        EXPECT_EQ(t2[4], c.teeth - 2);
        if (c.w7) { EXPECT_EQ(t2[7], *c.w7); }
        if (c.w8) { EXPECT_EQ(t2[8], *c.w8); }
        if (c.w9) { EXPECT_EQ(t2[9], *c.w9); }
        if (c.w1011) { EXPECT_EQ(Dword(t2, 10), *c.w1011); }
        if (c.w1213) { EXPECT_EQ(Dword(t2, 12), *c.w1213); }
        // Words the builder does not own keep their values.
        for (size_t w : {0u, 1u, 2u, 5u, 6u, 14u, 15u, 16u, 17u}) EXPECT_EQ(t2[w], before[w]) << w;
        ASSERT_EQ(t3.size(), c.t3Words);
        ASSERT_EQ(t4.size(), c.t4Words);
        ASSERT_EQ(t5.size(), c.t5Words);
        ASSERT_EQ(t6.size(), c.t6Words);
        for (const Words* t : {&t3, &t4, &t5, &t6}) EXPECT_EQ((*t)[0], t->size() * 2);
        for (const auto& e : c.entries) {
            const Words& t = e.table == 3 ? t3 : e.table == 4 ? t4 : e.table == 5 ? t5 : t6;
            EXPECT_EQ(t[1 + e.index], e.value) << "T" << e.table << " entry " << e.index;
        }
    }
}

TEST(OlderFlywheelBuilder, WorkedWordsOf60Minus2) {
    Words t2(18, 0);
    t2[0] = 36;
    t2[1] = 58;
    t2[2] = 60;
    Words t3, t4, t5, t6;
    ASSERT_TRUE(plgemg::BuildFlywheelTables(t2, Words{6, 4, 0}, t3, t4, t5, t6));
    EXPECT_EQ(t2[10], 50880);
    EXPECT_EQ(t2[11], 45);
    EXPECT_EQ(t2[12], 50048);
    EXPECT_EQ(t2[13], 457);
    // A table too short for the built words is left alone.
    Words shorter(13, 0);
    shorter[1] = 58;
    shorter[2] = 60;
    const Words before = shorter;
    EXPECT_FALSE(plgemg::BuildFlywheelTables(shorter, Words{6, 4, 0}, t3, t4, t5, t6));
    EXPECT_EQ(shorter, before);
    EXPECT_TRUE(t3.empty());
    EXPECT_FALSE(plgemg::BuildFlywheelTables(t2, Words{6, 4}, t3, t4, t5, t6));
}

}  // namespace
