// The gear-position recording: per-gear averages over the recording time
// and the windows placed between the averages.
#include "gea_record.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "gea_tables.h"

namespace {

using Windows = std::vector<std::pair<uint16_t, uint16_t>>;

struct WindowCase {
    const char* what;
    std::vector<uint32_t> averages;
    int32_t min, max;
    Windows expected;
};

TEST(GearWindows, BetweenNeighboursInAscendingOrder) {
    const WindowCase cases[] = {
        {"one gear reaches 40% to each end", {2000}, 0, 5000, {{1200, 3200}}},
        {"three gears, the last uses its lower gap", {1000, 2000, 4000}, 0, 5000,
         {{600, 1400}, {1600, 2800}, {3200, 4800}}},
        {"reverse recorded first with the highest value keeps its table place", {4000, 1000, 2000}, 0, 5000,
         {{3200, 4800}, {600, 1400}, {1600, 2800}}},
        {"clamped into a calculated input's range", {110, 150, 195}, 100, 200,
         {{100, 126}, {134, 168}, {177, 200}}},
        {"one gear below a calculated range", {50}, 100, 200, {{100, 110}}},
        {"equal averages stay on the average", {3000, 3000}, 0, 5000, {{3000, 3000}, {3000, 3000}}},
        {"shared lowest average: the first of them uses the gap to its twin", {1000, 1000, 3000}, 0, 5000,
         {{1000, 1000}, {200, 1800}, {2200, 3800}}},
        {"inverted range: the maximum wins", {2000}, 3000, 1000, {{1000, 1000}}},
    };
    for (const WindowCase& c : cases)
        EXPECT_EQ(gea::ComputeGearWindows(c.averages, c.min, c.max), c.expected) << c.what;
    EXPECT_TRUE(gea::ComputeGearWindows({}, 0, 5000).empty());
}

TEST(GearWindows, GoIntoTheGearWordsOnly) {
    std::vector<uint16_t> table(gea::kFixedWords + 2 * gea::kGearWords, 7);
    const Windows windows = {{10, 20}, {30, 40}, {50, 60}};  // one more than the table holds
    gea::ApplyGearWindows(table, windows);
    EXPECT_EQ(table[39], 10);
    EXPECT_EQ(table[40], 20);
    EXPECT_EQ(table[41], 7);  // name code
    EXPECT_EQ(table[42], 30);
    EXPECT_EQ(table[43], 40);
    EXPECT_EQ(table[44], 7);
    EXPECT_EQ(table[38], 7);
}

TEST(GearRecording, AveragesEachGearForTheRecordingTime) {
    gea::GearRecording rec(2);
    EXPECT_EQ(rec.OnTick(100, 0), gea::GearRecording::Tick::Idle);
    ASSERT_TRUE(rec.Start(1000, 0xFFFFF000u));  // the clock wraps while sampling
    EXPECT_FALSE(rec.Start(1, 0));
    EXPECT_EQ(rec.OnTick(2000, 0xFFFFF000u + 4999), gea::GearRecording::Tick::Running);
    EXPECT_EQ(rec.Average(), 1500u);
    EXPECT_EQ(rec.Elapsed(), 4999u);
    EXPECT_EQ(rec.OnTick(1001, 0xFFFFF000u + 5000), gea::GearRecording::Tick::GearStored);
    EXPECT_FALSE(rec.Sampling());
    EXPECT_EQ(rec.Gear(), 1u);
    EXPECT_EQ(rec.OnTick(4000, 9000), gea::GearRecording::Tick::Idle);  // waits for "Record and Next"
    ASSERT_TRUE(rec.Start(3000, 10000));
    EXPECT_EQ(rec.OnTick(3000, 16000), gea::GearRecording::Tick::Finished);
    EXPECT_EQ(rec.Averages(), (std::vector<uint32_t>{1333, 3000}));
    EXPECT_FALSE(rec.Start(1, 0));
}

TEST(GearRecording, AnAverageAboveTheMeasurementRangeCancels) {
    gea::GearRecording exact(1);
    exact.Start(5000, 0);
    EXPECT_EQ(exact.OnTick(5000, 5000), gea::GearRecording::Tick::Finished);
    gea::GearRecording over(1);
    over.Start(5000, 0);
    EXPECT_EQ(over.OnTick(5002, 10), gea::GearRecording::Tick::TooHigh);  // average 5001
    EXPECT_FALSE(over.Sampling());
    EXPECT_TRUE(over.Averages().empty());
    gea::GearRecording negative(1);  // a negative level read as unsigned
    negative.Start(static_cast<uint32_t>(-1), 0);
    EXPECT_EQ(negative.OnTick(static_cast<uint32_t>(-1), 10), gea::GearRecording::Tick::TooHigh);
}

}  // namespace
