// The editors' copy of the gear box table: the repair before the editor
// opens and the change of the gear count.
#include "gea_edit_table.h"

#include <gtest/gtest.h>

#include <vector>

#include "gea_tables.h"

namespace {

constexpr uint32_t kMeasuredBoth = 0x0008 | 0x0010;  // analog and on-off capable switch
constexpr uint32_t kNeitherKind = 0x0004;  // usable as position, not as a shift switch

gea::EditLimits Limits(uint32_t switchKind = kMeasuredBoth, uint32_t maxGears = 6, uint32_t allowed = 3) {
    gea::EditLimits l;
    l.maxGears = maxGears;
    l.allowedSwitchKinds = allowed;
    l.switchKind = switchKind;
    return l;
}

std::vector<uint16_t> Table(std::vector<gea::GearEntry> gears, uint16_t kind = gea::kSwitchAnalog) {
    std::vector<uint16_t> t = gea::DefaultGearboxTable();
    t.resize(gea::kFixedWords);
    for (size_t i = 0; i < gears.size(); ++i) {
        t.resize(t.size() + gea::kGearWords);
        gea::SetGear(t, i, gears[i]);
    }
    t[0] = static_cast<uint16_t>(t.size() * 2);
    t[gea::kWordSwitchKind] = kind;
    t[gea::kWordDownshiftLevel] = 1000;
    t[gea::kWordUpshiftLevel] = 4000;
    return t;
}

TEST(EditedTable, AGoodTableIsCopiedUnchanged) {
    const auto t = Table({{9000, 1, 0x1234}}, 3);  // faulty, but judged good
    EXPECT_EQ(gea::PrepareEditedTable(t, 1, Limits()), t);
}

TEST(EditedTable, AnUnrecognisedTableBecomesTheDefaultOne) {
    struct Case {
        const char* what;
        gea::EditLimits limits;
        uint16_t kind, low, high;
    };
    gea::EditLimits calculated = Limits(0x2000 | 0x8);
    calculated.positionMin = 100;
    calculated.positionMax = 200;
    const Case cases[] = {
        {"on-off when allowed and supported", Limits(), gea::kSwitchOnOff, 0, 0},
        {"analog when on-off is not allowed", Limits(kMeasuredBoth, 6, 2), gea::kSwitchAnalog, 0, 0},
        {"analog when on-off is not supported", Limits(kNeitherKind), gea::kSwitchAnalog, 0, 0},
        {"none for a calculated switch, window at the range minimum", calculated, 0, 100, 100},
    };
    for (const Case& c : cases) {
        const auto t = gea::PrepareEditedTable({1, 2, 3}, -1, c.limits);
        ASSERT_EQ(t.size(), gea::kFixedWords + 3) << c.what;
        EXPECT_EQ(t[0], t.size() * 2) << c.what;
        EXPECT_EQ(t[gea::kWordSwitchKind], c.kind) << c.what;
        EXPECT_EQ(t[gea::kWordBlankingTime], 10000) << c.what;
        EXPECT_EQ(t[gea::kWordDownshiftRpm], 60000) << c.what;
        EXPECT_EQ(t[gea::kWordUpshiftRpm], 60000) << c.what;
        EXPECT_EQ(t[gea::kWordUpshiftPedal], 1000) << c.what;
        const gea::GearEntry g = gea::GearAt(t, 0);
        EXPECT_EQ(g.low, c.low) << c.what;
        EXPECT_EQ(g.high, c.high) << c.what;
        EXPECT_EQ(g.name, gea::kGearNeutral) << c.what;
    }
}

TEST(EditedTable, RepairsGearsNamesKindLevelsAndLimits) {
    auto t = Table({{6000, 7000, 0x7FFE}, {3000, 2000, 0x8009}, {10, 20, 0x7FFF}, {1, 2, 0x8001}}, 3);
    t[gea::kWordBlankingTime] = 10001;
    t[gea::kWordDownshiftRpm] = 60001;
    t[gea::kWordUpshiftRpm] = 60000;
    t[gea::kWordUpshiftPedal] = 1001;
    t[gea::kWordUpshiftLevel] = 6000;
    const auto r = gea::PrepareEditedTable(t, 0, Limits(kMeasuredBoth, 3));
    ASSERT_EQ(r.size(), gea::kFixedWords + 9u);  // truncated to three gears
    EXPECT_EQ(r[0], r.size() * 2);
    const gea::GearEntry g0 = gea::GearAt(r, 0), g1 = gea::GearAt(r, 1), g2 = gea::GearAt(r, 2);
    EXPECT_EQ(g0.low, 5000);
    EXPECT_EQ(g0.high, 5000);
    EXPECT_EQ(g0.name, gea::kGearNeutral);  // 0x7FFE
    EXPECT_EQ(g1.low, 2000);                // high below low
    EXPECT_EQ(g1.high, 2000);
    EXPECT_EQ(g1.name, 0x8003);             // the last allowed gear
    EXPECT_EQ(g2.name, gea::kGearReverse);
    EXPECT_EQ(r[gea::kWordSwitchKind], gea::kSwitchOnOff);  // two bits: chosen again
    EXPECT_EQ(r[gea::kWordDownshiftLevel], 0);
    EXPECT_EQ(r[gea::kWordUpshiftLevel], 0xFFFF);
    EXPECT_EQ(r[gea::kWordBlankingTime], 10000);
    EXPECT_EQ(r[gea::kWordDownshiftRpm], 60000);
    EXPECT_EQ(r[gea::kWordUpshiftRpm], 60000);
    EXPECT_EQ(r[gea::kWordUpshiftPedal], 1000);

    // An analog switch keeps its kind; its levels are clamped into the switch range.
    gea::EditLimits calc = Limits(0x2000 | 0x8);
    calc.switchMin = 1500;
    calc.switchMax = 3000;
    const auto a = gea::PrepareEditedTable(Table({{1, 2, 0x8001}}, gea::kSwitchAnalog), -2, calc);
    EXPECT_EQ(a[gea::kWordSwitchKind], 0);  // calculated switch: no kind bits
    EXPECT_EQ(a[gea::kWordDownshiftLevel], 1500);
    EXPECT_EQ(a[gea::kWordUpshiftLevel], 3000);
}

TEST(EditedTable, AnUncheckedShortTableStartsFromTheDefault) {
    const auto r = gea::PrepareEditedTable(std::vector<uint16_t>(10, 0xFFFF), -2, Limits());
    EXPECT_EQ(r.size(), gea::kFixedWords + 3u);
    EXPECT_EQ(gea::GearAt(r, 0).name, gea::kGearNeutral);
    const auto none = gea::PrepareEditedTable(Table({}), 0, Limits());  // no gear at all
    ASSERT_EQ(gea::GearCount(none), 1u);
    EXPECT_EQ(gea::GearAt(none, 0).high, 5000);
}

TEST(GearCount, AddsGearsWithTheWholeRangeAndRemovesFromTheEnd) {
    auto t = Table({{0, 10, gea::kGearReverse}, {20, 30, gea::kGearNeutral}});
    gea::ApplyGearCount(t, 4, 0, 5000);
    ASSERT_EQ(gea::GearCount(t), 4u);
    EXPECT_EQ(t[0], t.size() * 2);
    EXPECT_EQ(gea::GearAt(t, 2).name, 0x8001);
    EXPECT_EQ(gea::GearAt(t, 3).name, 0x8002);
    EXPECT_EQ(gea::GearAt(t, 3).low, 0);
    EXPECT_EQ(gea::GearAt(t, 3).high, 5000);
    gea::ApplyGearCount(t, 1, 0, 5000);
    ASSERT_EQ(gea::GearCount(t), 1u);
    EXPECT_EQ(t[0], t.size() * 2);
    EXPECT_EQ(gea::GearAt(t, 0).high, 10);
    gea::ApplyGearCount(t, 0, 0, 5000);  // ignored
    EXPECT_EQ(gea::GearCount(t), 1u);
}

}  // namespace
