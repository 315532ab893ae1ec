// The turbo pack tables without a host: descriptor sizes, the pack table's
// marks and the conversion of the eight-slot table.
#include <gtest/gtest.h>

#include <vector>

#include "tur_tables.h"

namespace {

using plgtur::ConvertEightSlotTable;
using plgtur::IsEightSlotTable;
using plgtur::IsPackTableHeader;
using plgtur::IsPackTableSize;
using plgtur::PackSlotId;
using plgtur::ParseDescriptor;

std::vector<uint32_t> Descriptor(size_t words) {
    std::vector<uint32_t> d(words);
    d[0] = static_cast<uint32_t>(words * 4);
    for (size_t i = 1; i < words; ++i) d[i] = static_cast<uint32_t>(100 + i);
    return d;
}

std::vector<uint16_t> PackTable() {
    std::vector<uint16_t> t = {64, 10, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29};
    for (uint16_t k = 0; k < 10; ++k) {
        t.push_back(static_cast<uint16_t>(k + 1));
        t.push_back(static_cast<uint16_t>(k));
    }
    return t;
}

TEST(TurboTables, DescriptorTakesOneOrTwoPacksOnly) {
    struct Case {
        size_t words;
        int packs;  // -1: refused
    };
    for (const Case c : {Case{11, 1}, Case{17, 2}, Case{5, -1}, Case{10, -1}, Case{12, -1}, Case{23, -1}}) {
        const auto d = ParseDescriptor(Descriptor(c.words));
        if (c.packs < 0) {
            EXPECT_FALSE(d) << c.words;
            continue;
        }
        ASSERT_TRUE(d) << c.words;
        ASSERT_EQ(d->packs.size(), static_cast<size_t>(c.packs));
        EXPECT_EQ(d->packs.back().maps[0], 100u + 5 + 6 * (c.packs - 1));
        EXPECT_EQ(d->packs.back().table, 100u + 10 + 6 * (c.packs - 1));
    }
    auto wrongSize = Descriptor(11);
    wrongSize[0] = 48;
    EXPECT_FALSE(ParseDescriptor(wrongSize));
    EXPECT_FALSE(ParseDescriptor(std::vector<uint32_t>{}));
}

TEST(TurboTables, PackTableSizeHeaderAndSlots) {
    auto t = PackTable();
    EXPECT_TRUE(IsPackTableSize(t));
    EXPECT_TRUE(IsPackTableHeader(t));
    EXPECT_EQ(PackSlotId(t, 0), 1);
    EXPECT_EQ(PackSlotId(t, 9), 10 + (9 << 16));
    t[12] = 0;
    t[13] = 0xFFFF;
    EXPECT_EQ(PackSlotId(t, 0), -1);
    EXPECT_EQ(PackSlotId(t, 10), -1);
    t[0] = 66;
    EXPECT_FALSE(IsPackTableSize(t));
    t[0] = 64;
    t[11] = 30;
    EXPECT_FALSE(IsPackTableHeader(t));
    EXPECT_FALSE(IsPackTableHeader(std::vector<uint16_t>{64, 10}));
}

TEST(TurboTables, EightSlotTableKeepsItsSlotsAndTakesTheLastFromTheSavedTable) {
    std::vector<uint16_t> eight = {52, 8, 9, 11, 13, 15, 17, 19, 21, 23};
    for (uint16_t w = 0; w < 16; ++w) eight.push_back(static_cast<uint16_t>(500 + w));
    ASSERT_TRUE(IsEightSlotTable(eight));
    const auto saved = PackTable();
    const auto t = ConvertEightSlotTable(eight, saved);
    ASSERT_TRUE(IsPackTableSize(t));
    EXPECT_TRUE(IsPackTableHeader(t));
    for (size_t w = 0; w < 16; ++w) EXPECT_EQ(t[12 + w], 500 + w);
    for (size_t w = 28; w < 32; ++w) EXPECT_EQ(t[w], saved[w]);
    eight[9] = 24;
    EXPECT_FALSE(IsEightSlotTable(eight));
}

}  // namespace
