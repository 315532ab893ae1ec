// The value texts' arithmetic and the three reports' contents.
#include "sen_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calvane/protocol.h"
#include "fake_sen_host.h"
#include "sen_ids.h"
#include "sen_reports.h"

namespace sen {
namespace {

TEST(ValueTextTest, Formats) {
    struct Case {
        const char* what;
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"adc delta", FormatFixedPoint(0x8005, 1), "      +5"},
        {"adc value", FormatFixedPoint(0x8005, 0), "   32773"},
        {"negative delta", FormatFixedPoint(0x7FF0, 1), "     -16"},
        {"zero delta", FormatFixedPoint(0x8000, 2), "      +0"},
        {"signed", FormatSignedFixedPoint(0), "  -32768"},
        {"signed top", FormatSignedFixedPoint(0xFFFF), "  +32767"},
        {"reference unused", FormatFixedPointOrUnused(0, 0, "NOT USED"), "NOT USED"},
        {"reference unused delta", FormatFixedPointOrUnused(0, 1, "NOT USED"), "NOT USED"},
        {"reference", FormatFixedPointOrUnused(7, 0, "NOT USED"), "       7"},
        {"reference delta", FormatFixedPointOrUnused(0x8007, 1, "NOT USED"), "      +7"},
        // Beyond 16 bits nothing wraps or overflows; the number is printed whole.
        {"int min", FormatSigned(INT32_MIN), "-2147516416"},
        {"negative unsigned", FormatUnsigned(-1), "4294967295"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected) << c.what;
}

TEST(ValueTextTest, EightCharactersForEverySixteenBitValue) {
    for (int32_t raw = 0; raw <= 0xFFFF; raw += 7) {
        for (int32_t delta : {0, 1}) {
            ASSERT_EQ(FormatFixedPoint(raw, delta).size(), 8u) << raw;
            ASSERT_EQ(FormatSignedFixedPoint(raw).size(), 8u) << raw;
            ASSERT_EQ(FormatFixedPointOrUnused(raw, delta, "NOT USED").size(), 8u) << raw;
        }
    }
    EXPECT_EQ(FormatFixedPoint(0xFFFF, 0), "   65535");
    EXPECT_EQ(std::string(kBlankValue).size(), 8u);
}

TEST(ValueTextTest, OnOffTexts) {
    struct Case {
        int32_t raw, delta;
        bool anyNonZeroIsOn;
        uint32_t text;
    };
    const Case cases[] = {
        {0, 0, false, IDS_OFF},         {1, 0, false, IDS_ON},      {2, 0, false, IDS_UNKNOWN},
        {2, 0, true, IDS_ON},           {0, 1, false, IDS_TO_OFF},   {0x7FFF, 1, true, IDS_TO_OFF},
        {0x8000, 1, false, IDS_STABLE}, {0x8001, 1, false, IDS_TO_ON},
    };
    for (const Case& c : cases) EXPECT_EQ(OnOffTextId(c.raw, c.delta, c.anyNonZeroIsOn), c.text) << c.raw;
}

TEST(ValueTextTest, AuxiliaryAndMapCells) {
    const TextLoader load = test::LoadSenStringA;
    // A good on-off map: the live value 2 reads ON, the same cell UNKNOWN.
    EXPECT_EQ(AuxValueText(true, true, 2, 0, load), "      ON");
    EXPECT_EQ(AuxValueText(true, false, 2, 0, load), " UNKNOWN");
    EXPECT_EQ(AuxMapValueText(1, true, 2, 0, load), " UNKNOWN");
    EXPECT_EQ(AuxMapValueText(0, true, 0x8000, 1, load), "->STABLE");
    EXPECT_EQ(AuxValueText(false, true, 2, 0, load), "  -32766");
    EXPECT_EQ(AuxMapValueText(1, false, 0x8003, 0, load), "      +3");
    EXPECT_EQ(AuxMapValueText(-2, true, 1, 0, load), "        ");  // before its first check
    EXPECT_EQ(AuxMapValueText(-1, false, 1, 0, load), "        ");

    EXPECT_TRUE(AdcUsesCalculationText(0, true, 0x2000, 0x2008));
    EXPECT_FALSE(AdcUsesCalculationText(-1, true, 0x2000, 0x2008));
    EXPECT_FALSE(AdcUsesCalculationText(1, false, 0x2000, 0x2008));
    EXPECT_FALSE(AdcUsesCalculationText(1, true, 0x2000, 0x0008));
    EXPECT_FALSE(AdcUsesCalculationText(1, true, 0x0008, 0x2008));
}

TEST(ValueTextTest, MapLinks) {
    EXPECT_EQ(MapLinkOf(0xFFFF, 0xFFFF), MapLink::None);
    EXPECT_EQ(MapLinkOf(3, 4), MapLink::None);
    EXPECT_EQ(MapLinkOf(3, 0xFFFF), MapLink::First);
    EXPECT_EQ(MapLinkOf(0xFFFF, 4), MapLink::Second);
    EXPECT_EQ(MapLinkCode(MapLink::First, false), calvane::HOST_READ_LINK_A);
    EXPECT_EQ(MapLinkCode(MapLink::First, true), calvane::HOST_READ_LINK_D);
    EXPECT_EQ(MapLinkCode(MapLink::Second, false), calvane::HOST_READ_LINK_B);
    EXPECT_EQ(MapLinkCode(MapLink::Second, true), calvane::HOST_READ_LINK_E);
}

// ---- reports ---------------------------------------------------------------------------------

using Rows = std::vector<std::wstring>;

TEST(ReportTextsTest, ConfigurationGeneralTextClearsTheSections) {
    SenReportTexts report(SenReportKind::Configuration, {L"M0", L"M1", L"M2", L"M3", L"M4", L"M5"});
    EXPECT_TRUE(report.IsEmpty());
    report.SetItemError(2, L"a");
    report.SetItemError(5, L"b\nc");
    EXPECT_EQ(report.Rows(), (Rows{L"M2", L"a", L"", L"M5", L"b", L"c", L""}));
    report.SetItemError(-1, L"General");
    EXPECT_EQ(report.Rows(), (Rows{L"General", L""}));
    report.SetItemError(1, L"later");
    report.SetItemError(6, L"past the end");
    report.SetItemError(-2, L"no header text");
    EXPECT_EQ(report.Rows(), (Rows{L"General", L"", L"M1", L"later", L""}));
    report.SetItemError(-1, L"");
    report.SetItemError(1, L"");
    EXPECT_TRUE(report.IsEmpty());
    EXPECT_TRUE(report.Rows().empty());
}

TEST(ReportTextsTest, ConfigurationKeepsAnEmptyHeadingRow) {
    SenReportTexts report(SenReportKind::Configuration, {L"", L"M1"});
    report.SetItemError(0, L"Measurement channel already used");
    EXPECT_EQ(report.Rows(), (Rows{L"", L"Measurement channel already used", L""}));
}

TEST(ReportTextsTest, MapsListOnlyMeasurementsWithAHeading) {
    SenReportTexts report(SenReportKind::Maps, {L"", L"MAP N"});
    report.SetItemError(0, L"fault of a measurement without a map");
    EXPECT_TRUE(report.IsEmpty());
    report.SetItemError(-1, L"no general text here");
    EXPECT_TRUE(report.IsEmpty());
    report.SetItemError(1, L"Map with more than one line : Speed inversion variable not defined");
    EXPECT_EQ(report.Rows(), (Rows{L"MAP N", L"Map with more than one line : Speed inversion variable not defined", L""}));
}

TEST(ReportTextsTest, Headings) {
    EXPECT_EQ(ReportHeading(std::string("Map p")), L"MAP P");
    EXPECT_EQ(ReportHeading(std::nullopt), L"");
    // The average report takes the map's heading; without one, the average
    // configuration's label, or its name.
    EXPECT_EQ(AverageReportHeading(std::string("Map p"), "AVG_P", std::string("Avg p")), L"MAP P");
    EXPECT_EQ(AverageReportHeading(std::nullopt, "AVG_P", std::string("Avg p")), L"AVG P");
    EXPECT_EQ(AverageReportHeading(std::nullopt, "AVG_P", std::nullopt), L"AVG_P");
    EXPECT_EQ(AverageReportHeading(std::nullopt, "", std::nullopt), L"");
}

}  // namespace
}  // namespace sen
