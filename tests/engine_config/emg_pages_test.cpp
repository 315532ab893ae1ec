// The choices of the engine configuration dialog's pages.
#include "vrxemg/vrxemg_pages.h"

#include <gtest/gtest.h>

#include <numeric>

namespace vrxemg {
namespace {

// A crank and phase table of 17 words with the given FlywheelWord and phase type.
std::vector<uint16_t> T2(int teeth, int references, int kind, int phaseType = 0) {
    std::vector<uint16_t> t2(17, 0);
    t2[0] = 34;
    t2[kT2Flywheel] = EncodeFlywheelWord(teeth, references, kind);
    t2[kT2PhaseType] = static_cast<uint16_t>(phaseType);
    return t2;
}

std::vector<int> Range(int first, int last, int step = 1) {
    std::vector<int> v;
    for (int i = first; i <= last; i += step) v.push_back(i);
    return v;
}

TEST(EmgPages, AngleTextsGiveTheMiddleOfTheirDisplayedUnits) {
    const struct { const wchar_t* text; int64_t units; } cases[] = {
        {L"72", 6555}, {L"30", 2732}, {L"29.9", 2723}, {L"29.99", 2729}, {L"0", 1},
        {L"", 0},      {L"abc", 0},   {L"45.123", 4106}, {L"180", 16385}, {L"  72.00 ", 6555},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseAngleText(c.text), c.units) << c.text;
    EXPECT_EQ(FormatAngle(6555), L"72.00");
    EXPECT_EQ(FormatAngle(static_cast<uint32_t>(ParseAngleText(L"144.5"))), L"144.50");
}

TEST(EmgPages, ShownAngleStandsForItsUnitsUntilTheTextChanges) {
    emg::ShownAngle shown;
    EXPECT_EQ(shown.Show(16383), L"180.00");
    EXPECT_EQ(shown.Read(L"180.00", emg::AngleUnits::Middle), 16383);
    EXPECT_EQ(shown.Read(L"180.00", emg::AngleUnits::FirstShown), 16383);
    // Another text, even one that shows the same angle, is read.
    EXPECT_EQ(shown.Read(L"180", emg::AngleUnits::Middle), 16385);
    EXPECT_EQ(shown.Read(L"180", emg::AngleUnits::FirstShown), 16384);
    EXPECT_EQ(shown.Read(L" 180.00", emg::AngleUnits::Middle), 16385);
    // The last text shown counts; an emptied edit has none.
    EXPECT_EQ(shown.Show(4110), L"45.20");
    EXPECT_EQ(shown.Read(L"180.00", emg::AngleUnits::Middle), 16385);
    EXPECT_EQ(shown.Read(L"45.20", emg::AngleUnits::Middle), 4110);
    shown.Clear();
    EXPECT_EQ(shown.Read(L"45.20", emg::AngleUnits::Middle), 4116);
}

TEST(EmgPages, WordTextsAreDecimalOrHexadecimalUpTo65535) {
    EXPECT_EQ(ParseWordText(L"0x1F4"), 500u);
    EXPECT_EQ(ParseWordText(L" 65535 "), 65535u);
    EXPECT_EQ(ParseWordText(L"0"), 0u);
    for (const wchar_t* bad : {L"70000", L"-1", L"", L"12abc", L"0x", L"0x10000", L"99999999999999999999"})
        EXPECT_FALSE(ParseWordText(bad).has_value()) << bad;
}

TEST(EmgPages, TeethCountsFollowReferencesAndKind) {
    EXPECT_EQ(AllowedTeethCounts(3, 1), Range(12, 57, 3));
    EXPECT_EQ(AllowedTeethCounts(2, -2), Range(10, 58, 2));
    EXPECT_EQ(AllowedTeethCounts(1, -2), Range(10, 58));
}

TEST(EmgPages, EnginePageStartsFromTheCopiesWithinItsLimits) {
    const uint16_t mask = 0x8000 | 0x1FF;
    std::vector<uint16_t> t1{6, 4, 6555};
    // Teeth bits 0 and 63 start at 10 and 58.
    std::vector<uint16_t> t2 = T2(58, 1, -2, 2);
    t2[kT2Flywheel] = 0x3C00;
    EXPECT_EQ(ReadEngineChoices(t2, t1, mask).teeth, 10);
    t2[kT2Flywheel] = 0x3C3F;
    EXPECT_EQ(ReadEngineChoices(t2, t1, mask).teeth, 58);

    const EngineChoices two = ReadEngineChoices(T2(58, 1, -2, 2), t1, mask);
    EXPECT_EQ(two.cylinders, 4);
    EXPECT_TRUE(two.specific);
    EXPECT_EQ(two.angle, 6555);
    EXPECT_EQ(two.kind, -2);

    // Dynamic synchronisation: no specific angle, no regular target, one reference.
    const EngineChoices six = ReadEngineChoices(T2(58, 2, -1, 6), t1, mask);
    EXPECT_FALSE(six.specific);
    EXPECT_EQ(six.refsMinus1, 0);
    EXPECT_FALSE(SpecificAngleAllowed(mask, 6));
    EXPECT_FALSE(RegularTargetAllowed(6, 0));
    EXPECT_TRUE(RegularTargetAllowed(2, 0));
    EXPECT_FALSE(RegularTargetAllowed(2, 1));

    // A cylinder count the mask does not allow falls back to the first allowed.
    t1[1] = 7;
    EXPECT_EQ(ReadEngineChoices(T2(58, 1, -2, 2), t1, 0x0008 | 0x0020).cylinders, 4);
    EXPECT_EQ(AllowedCylinderCounts(0x1FF), (std::vector<int>{1, 2, 3, 4, 5, 6, 8, 10, 12}));
    EXPECT_TRUE(AllowedCylinderCounts(0x8000).empty());
}

TEST(EmgPages, FlywheelWordHoldsNominalReferencesAndTeeth) {
    EXPECT_EQ(EncodeFlywheelWord(58, 1, -2), 60 * 256 + 58);
    EXPECT_EQ(EncodeFlywheelWord(56, 2, -2), 60 * 256 + 64 + 56);
    const FlywheelWord fw = DecodeFlywheelWord(EncodeFlywheelWord(57, 3, 1));
    EXPECT_EQ(fw.teeth, 57);
    EXPECT_EQ(fw.references, 3);
    EXPECT_EQ(fw.kind, 1);
}

TEST(EmgPages, PhaseTypesFollowTheMaskAndTheReferences) {
    EXPECT_EQ(AllowedPhaseTypes(0, T2(58, 1, -2)), (std::vector<int>{0}));
    EXPECT_EQ(AllowedPhaseTypes(0x3F, T2(58, 1, -2)), Range(0, 6));
    EXPECT_EQ(AllowedPhaseTypes(0x01 | 0x04 | 0x20, T2(56, 2, -2)), (std::vector<int>{0, 1}));
}

TEST(EmgPages, PhaseTeethAndStartRangesByType) {
    const std::vector<uint16_t> t602 = T2(58, 1, -2);
    EXPECT_EQ(PhaseTeethChoices(0, t602), (std::vector<int>{0}));
    EXPECT_EQ(PhaseTeethChoices(1, t602), Range(1, 16));
    EXPECT_EQ(PhaseTeethChoices(3, t602), Range(2, 16));
    EXPECT_EQ(PhaseTeethChoices(4, t602), Range(3, 16));
    EXPECT_EQ(PhaseTeethChoices(5, t602), Range(3, 13));
    EXPECT_EQ(PhaseTeethChoices(6, t602), Range(2, 100, 2));
    EXPECT_EQ(HighestStartTooth(1, t602), 57);
    EXPECT_EQ(HighestStartTooth(2, t602), 115);
    EXPECT_EQ(HighestStartTooth(6, t602), 0);
    EXPECT_EQ(HighestStartTooth(1, T2(56, 2, -2)), 27);
}

TEST(EmgPages, PhaseChoicesAreWrittenIntoTheCopy) {
    std::vector<uint16_t> t2 = T2(58, 1, -2, 2);
    t2[12] = 7, t2[13] = 0x0102, t2[14] = 5, t2[16] = 9;
    WritePhaseChoices(t2, 0, 4, 3);
    EXPECT_EQ(std::vector<uint16_t>(t2.begin() + 11, t2.end()), std::vector<uint16_t>(6, 0));

    WritePhaseChoices(t2, 2, 4, 3);
    EXPECT_EQ(t2[11], 2);
    EXPECT_EQ(t2[13], 3 * 256 + 4);
    EXPECT_EQ(t2[12], static_cast<uint16_t>(ComputePhaseReference(58, 4, 60, -2, 1)));

    WritePhaseChoices(t2, 6, 18, 0);
    EXPECT_EQ(t2[12], 0);
    EXPECT_EQ(t2[13], 18);
}

}  // namespace
}  // namespace vrxemg
