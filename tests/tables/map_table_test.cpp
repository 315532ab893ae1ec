#include "calvane/framework/map_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace calvane::framework {
namespace {

// A table of n x m points: the header, the axes, then n x m values counting
// down (the values are never examined). size_bytes < 0 puts the true size.
std::vector<uint16_t> MakeMap(uint16_t n, uint16_t m, uint16_t flags, std::vector<uint16_t> first,
                              std::vector<uint16_t> second, int size_bytes = -1) {
    std::vector<uint16_t> words = {0, n, m, flags, 0, 0, 0, 0, 0};
    words.insert(words.end(), first.begin(), first.end());
    words.insert(words.end(), second.begin(), second.end());
    for (int i = 0; i < n * m; ++i) words.push_back(static_cast<uint16_t>(1000 - i));
    words[0] = static_cast<uint16_t>(size_bytes < 0 ? 2 * words.size() : size_bytes);
    return words;
}

struct HeaderCase {
    const char* name;
    std::vector<uint16_t> words;
    bool expected;
};

class CheckTableHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(CheckTableHeaderTest, Verdict) {
    EXPECT_EQ(CheckTableHeader(GetParam().words), GetParam().expected);
}

// The size of an n = m = 0xFFFF header wraps to 8 words in 32 bits.
static_assert(static_cast<uint32_t>(MapTableWordCount(0xFFFF, 0xFFFF)) == 8);

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckTableHeaderTest,
    ::testing::Values(
        HeaderCase{"OneByOneExactSize", MakeMap(1, 1, 0, {7}, {9}, 24), true},
        HeaderCase{"OneByOneSizeShort", MakeMap(1, 1, 0, {7}, {9}, 22), false},
        HeaderCase{"OneByOneSizeLong", MakeMap(1, 1, 0, {7}, {9}, 26), false},
        HeaderCase{"OddByteSizeRoundedDown", MakeMap(1, 1, 0, {7}, {9}, 25), true},
        HeaderCase{"OneByTwoCurveIs28Bytes", MakeMap(1, 2, 0, {7}, {1, 2}, 28), true},
        HeaderCase{"ValuesNotExamined", MakeMap(3, 2, 0, {1, 2, 3}, {1, 2}), true},
        HeaderCase{"NZeroSizeMatches", MakeMap(0, 1, 0, {}, {5}), false},
        HeaderCase{"MZeroSizeMatches", MakeMap(1, 0, 0, {5}, {}), false},
        HeaderCase{"CountDiffersFromFormula", std::vector<uint16_t>{24, 2, 2, 0, 0, 0, 0, 0, 0, 1, 2, 1}, false},
        HeaderCase{"HugeHeaderRefusedNotWrapped", std::vector<uint16_t>{16, 0xFFFF, 0xFFFF, 0, 0, 0, 0, 0}, false},
        HeaderCase{"Empty", std::vector<uint16_t>{}, false},
        HeaderCase{"TooShortForHeader", std::vector<uint16_t>{6, 1, 1}, false},
        HeaderCase{"FirstAxisEqual", MakeMap(2, 1, 0, {10, 10}, {0}), false},
        HeaderCase{"FirstAxisIncreasing", MakeMap(2, 1, 0, {10, 11}, {0}), true},
        HeaderCase{"FirstAxisUnsignedWrap", MakeMap(2, 1, 0, {0xFFFF, 0}, {0}), false},
        HeaderCase{"SecondAxisEqual", MakeMap(1, 2, 0, {0}, {10, 10}), false},
        HeaderCase{"SecondAxisUnsignedWrap", MakeMap(1, 2, 0, {0}, {0xFFFF, 0}), false},
        HeaderCase{"Flag4ExemptsFirstAxis", MakeMap(2, 1, 4, {5, 3}, {0}), true},
        HeaderCase{"Flag1ExemptsFirstAxis", MakeMap(2, 1, 1, {5, 3}, {0}), true},
        HeaderCase{"Flag2DoesNotExemptFirstAxis", MakeMap(2, 1, 2, {5, 3}, {0}), false},
        HeaderCase{"Flag8DoesNotExemptFirstAxis", MakeMap(2, 1, 8, {5, 3}, {0}), false},
        HeaderCase{"Flag8ExemptsSecondAxis", MakeMap(1, 2, 8, {0}, {5, 3}), true},
        HeaderCase{"Flag2ExemptsSecondAxis", MakeMap(1, 2, 2, {0}, {5, 3}), true},
        HeaderCase{"Flag4DoesNotExemptSecondAxis", MakeMap(1, 2, 4, {0}, {5, 3}), false},
        HeaderCase{"OwnerFlagExemptsNothing", MakeMap(2, 2, 0x40, {5, 3}, {1, 2}), false},
        HeaderCase{"BothAxesExempt", MakeMap(2, 2, 5 | 10, {5, 3}, {2, 1}), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MapTableView, PartsOfAWellFormedTable) {
    const auto words = MakeMap(2, 3, 0, {10, 20}, {1, 2, 3});
    const MapTable map(words);
    EXPECT_TRUE(map.well_formed());
    EXPECT_TRUE(map.complete());
    EXPECT_EQ(map.size_bytes(), 2 * words.size());
    EXPECT_EQ(map.n(), 2);
    EXPECT_EQ(map.m(), 3);
    EXPECT_EQ(std::vector<uint16_t>(map.first_axis().begin(), map.first_axis().end()),
              (std::vector<uint16_t>{10, 20}));
    EXPECT_EQ(std::vector<uint16_t>(map.second_axis().begin(), map.second_axis().end()),
              (std::vector<uint16_t>{1, 2, 3}));
    ASSERT_EQ(map.values().size(), 6u);
    EXPECT_EQ(map.values().front(), 1000);
    EXPECT_EQ(map.values().back(), 995);
}

TEST(MapTableView, ShortTableGivesClippedParts) {
    // n = m = 0xFFFF claimed by a table of twelve words.
    std::vector<uint16_t> words = {24, 0xFFFF, 0xFFFF, 0, 0, 0, 0, 0, 0, 1, 2, 3};
    const MapTable map(words);
    EXPECT_FALSE(map.well_formed());
    EXPECT_FALSE(map.complete());
    EXPECT_EQ(map.first_axis().size(), 3u);
    EXPECT_TRUE(map.second_axis().empty());
    EXPECT_TRUE(map.values().empty());
    EXPECT_EQ(MapTable(std::span<const uint16_t>(words.data(), 2)).m(), 0);
}

TEST(MapTableView, MutableValuesWriteThrough) {
    auto words = MakeMap(1, 2, 0, {0}, {1, 2});
    MutableMapTable map(words);
    for (uint16_t& v : map.values()) v = 7;
    EXPECT_EQ(words.back(), 7);
    EXPECT_EQ(words[words.size() - 2], 7);
}

TEST(ClassifyBy256, ClassesBySteps) {
    const struct {
        uint32_t code, expected;
    } cases[] = {
        {0x0000, 4},    {0x00FF, 4},   {0x0100, 4},    {0x01FF, 4},    {0x0200, 8},    {0x02FF, 8},
        {0x0300, 16},   {0x0400, 40},  {0x04FF, 40},   {0x0500, 24},   {0x05FF, 24},   {0x0600, 128},
        {0x0700, 64},   {0x0800, 192}, {0x0900, 256},  {0x09FF, 256},  {0x0A00, 0},    {0x8000, 0},
        {0xFFFB, 0},    {0xFFFC, 4096}, {0xFFFD, 8192}, {0xFFFE, 0x4000}, {0xFFFF, 0x8000},
        {0x1FFFC, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ClassifyBy256(c.code), c.expected) << std::hex << c.code;
}

TEST(CountSetBits, LowSixteenBitsOnly) {
    const struct {
        uint32_t value;
        int expected;
    } cases[] = {{0, 0}, {3, 2}, {0x8001, 2}, {0xFFFF, 16}, {0x10000, 0}, {0xFFFFFFFF, 16}};
    for (const auto& c : cases) EXPECT_EQ(CountSetBits(c.value), c.expected) << std::hex << c.value;
}

TEST(AngleToCentidegrees, RoundsToWholeTenth) {
    const struct {
        uint32_t angle;
        int64_t expected;
    } cases[] = {
        {0, 0},         {4, 0},         {5, 10},        {13, 10},       {14, 20},
        {91, 100},      {32768, 36000}, {65535, 72000}, {65536, 72000},
        {0xFFFFFFFFu, 4718592000},  // the product needs 64 bits
    };
    for (const auto& c : cases) EXPECT_EQ(AngleToCentidegrees(c.angle), c.expected) << c.angle;
}

}  // namespace
}  // namespace calvane::framework
