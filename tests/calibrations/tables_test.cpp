// The pure rules of the calibrations: configuration size, curve check,
// tensions, the forced sequence and the angle steps.
#include <gtest/gtest.h>

#include "cal_tables.h"

namespace {

using namespace plgcal;

TEST(CalibrationTables, ConfigurationSize) {
    struct Case {
        std::vector<uint32_t> dwords;
        std::optional<size_t> entries;
    } cases[] = {
        {{20, 0, 0, 0, 0}, std::nullopt},     // 5 dwords: odd
        {{24, 0, 0, 0, 0, 0}, 1},             // 6 dwords: one entry
        {{28, 0, 0, 0, 0, 0}, std::nullopt},  // size word disagrees
        {{16, 0, 0, 0}, std::nullopt},        // below 20 bytes
        {{32, 0, 0, 0, 0, 0, 0, 0}, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(ConfigEntryCount(c.dwords), c.entries) << c.dwords.size();
}

TEST(CalibrationTables, CurveCheck) {
    const std::vector<uint16_t> good{28, 1, 2, 0, 0, 0, 0, 0, 1000, 0, 800, 4200, 1000, 0};
    auto outputs = good;
    outputs[13] = 500;
    outputs[12] = 0;
    const std::vector<uint16_t> twoByOne{28, 2, 1, 0, 0, 0, 0, 0, 1000, 0, 5, 800, 1000, 0};
    auto equal = good;
    equal[11] = equal[10];
    EXPECT_EQ(CheckCurve(good), ENTRY_VALID);
    EXPECT_EQ(CheckCurve(outputs), ENTRY_WRONG_OUTPUTS);
    EXPECT_EQ(CheckCurve(twoByOne), ENTRY_WRONG_SHAPE);
    EXPECT_EQ(CheckCurve(equal), ENTRY_WRONG_SHAPE);  // axis not increasing
    EXPECT_EQ(CheckCurve(std::vector<uint16_t>{16, 1, 2, 0, 0, 0, 0, 0}), ENTRY_WRONG_SHAPE);
}

TEST(CalibrationTables, CurveToEditTakesTheDefaultUnlessFullSize) {
    const std::vector<uint16_t> good{28, 1, 2, 7, 0, 0, 0, 0, 1000, 0, 800, 4200, 1000, 0};
    EXPECT_EQ(CurveToEdit(good, ENTRY_VALID), good);
    EXPECT_EQ(CurveToEdit(good, ENTRY_WRONG_SHAPE), DefaultCurve());
    EXPECT_EQ(CurveToEdit(std::vector<uint16_t>{22, 1, 1, 0, 0, 0, 0, 0, 1000, 0, 5}, ENTRY_WRONG_OUTPUTS),
              DefaultCurve());
}

TEST(CalibrationTables, TensionsLowerFirst) {
    auto curve = DefaultCurve();
    StoreTensions(curve, 4000, 900);
    EXPECT_EQ(std::vector<uint16_t>(curve.begin() + 10, curve.end()), (std::vector<uint16_t>{900, 4000, 1000, 0}));
    StoreTensions(curve, 900, 4000);
    EXPECT_EQ(std::vector<uint16_t>(curve.begin() + 10, curve.end()), (std::vector<uint16_t>{900, 4000, 0, 1000}));
}

TEST(CalibrationTables, RuleConditions) {
    const std::set<int32_t> none, twelve{12};
    EXPECT_TRUE(RuleConditionHolds(0, 0, twelve));
    EXPECT_TRUE(RuleConditionHolds(0, 12, none));
    EXPECT_FALSE(RuleConditionHolds(0, 12, twelve));
    EXPECT_TRUE(RuleConditionHolds(12, 0, twelve));
    EXPECT_FALSE(RuleConditionHolds(12, 0, none));
}

TEST(CalibrationTables, MotorSequence) {
    MotorSequence s;
    s.settleMs = 500;
    s.state = MOTOR_FORCE_HIGH;
    // {clock, live, forced, state after}
    struct Tick {
        uint32_t now;
        int live;
        std::optional<int> force;
        int state;
    } ticks[] = {
        {0, 0, POT_FORCE_HIGH, MOTOR_SETTLE_HIGH}, {100, 0, {}, MOTOR_SETTLE_HIGH},
        {600, 4000, {}, MOTOR_AVERAGE_HIGH},      {700, 4200, {}, MOTOR_AVERAGE_HIGH},
        {860, 4400, POT_FORCE_LOW, MOTOR_SETTLE_LOW}, {900, 0, {}, MOTOR_SETTLE_LOW},
        {1900, 800, {}, MOTOR_AVERAGE_LOW},       {2000, 1000, {}, MOTOR_AVERAGE_LOW},
        {2160, 0, POT_FORCE_RELEASE, MOTOR_IDLE},
    };
    for (const auto& t : ticks) {
        const auto step = s.Tick(t.now, t.live);
        EXPECT_EQ(step.force, t.force) << t.now;
        EXPECT_EQ(s.state, t.state) << t.now;
    }
    EXPECT_EQ(s.max, 4100);
    EXPECT_EQ(s.min, 900);
}

TEST(CalibrationTables, AngleSteps) {
    EXPECT_EQ(StepTenth(36000, true), 36010);
    EXPECT_EQ(CentidegreesToRaw(36010), 32777u);
    EXPECT_EQ(StepTenth(71990, true), 0);
    EXPECT_EQ(StepWholeDegree(0, false), 71900);
    EXPECT_EQ(StepWholeDegree(12340, true), 12400);
    EXPECT_EQ(StepWholeDegree(12340, false), 12300);
    EXPECT_EQ(CentidegreesToRaw(StepWholeDegree(36000, true)), 32859u);
    EXPECT_EQ(DegreesToRaw(SliderDegrees(720)), 0u);
    EXPECT_EQ(DegreesToRaw(SliderDegrees(1)), 91u);
    EXPECT_EQ(DegreesText(32768), L" 360");
    EXPECT_EQ(HundredthsText(32768), L"00");
    EXPECT_EQ(HundredthsText(32777), L"10");
}

TEST(CalibrationTables, FixedPhase) {
    EXPECT_EQ(FixedPhaseText(360), L"+  0");
    EXPECT_EQ(StepFixedPhase(360, false), 359);
    EXPECT_EQ(FixedPhaseRaw(359), 32676);
    EXPECT_EQ(FixedPhaseText(359), L"-  1");
    EXPECT_EQ(FixedPhaseRaw(0), 1);
    EXPECT_EQ(StepFixedPhase(719, true), 0);
    EXPECT_EQ(FixedPhaseText(0), L"-360");
}

}  // namespace
