// The table-word texts of the configuration display.
#include <gtest/gtest.h>

#include "eta_texts.h"

#include <string>
#include <vector>

namespace {

using etapnl::CommandTextId;
using etapnl::FlywheelText;
using etapnl::InjectorPackName;
using etapnl::TurboRowIds;

TEST(EtaTexts, FlywheelTexts) {
    const struct {
        uint16_t word;
        const wchar_t* text;
    } cases[] = {
        {0x3C3A, L"60-2 teeth"}, {0x243C, L"36+24 teeth"}, {0x3C3C, L"60 teeth all the same"},
        {0x2462, L"36-1-1 teeth"}, {0x0000, L"0 teeth all the same"}, {0xFFFF, L"255-48-48-48-48 teeth"},
    };
    for (const auto& c : cases) EXPECT_EQ(FlywheelText(c.word, L"teeth", L"teeth all the same"), c.text) << c.word;
}

TEST(EtaTexts, TurboRowsByOutputsAndMeasurements) {
    const struct {
        uint32_t c;
        std::vector<uint32_t> ids;
    } cases[] = {
        {0x00, {17330}},        {0x70, {17330}},        {0x01, {17331}},        {0x11, {17332}},
        {0x31, {17331}},        {0x44, {17332}},        {0x03, {17333}},        {0x33, {17334}},
        {0x45, {17335, 17338}}, {0x15, {17336, 17337}}, {0x26, {17336, 17337}}, {0x07, {17333, 17337}},
        {0x77, {17334, 17338}}, {0x37, {17334, 17337}},
    };
    for (const auto& c : cases) EXPECT_EQ(TurboRowIds(c.c), c.ids) << std::hex << c.c;
}

TEST(EtaTexts, CommandTextIds) {
    EXPECT_EQ(CommandTextId(0x1003, false), 20103u);
    EXPECT_EQ(CommandTextId(0x200C, false), 20312u);
    EXPECT_EQ(CommandTextId(0x200D, false), 20000u);
    EXPECT_EQ(CommandTextId(0x2807, true), 20407u);
    EXPECT_EQ(CommandTextId(0x2809, false), 20409u);
    EXPECT_EQ(CommandTextId(0x2809, true), 21409u);
    EXPECT_EQ(CommandTextId(0x280C, false), 20000u);
    EXPECT_EQ(CommandTextId(0x3001, false), 20501u);
    EXPECT_EQ(CommandTextId(0x4001, false), 20701u);
    EXPECT_EQ(CommandTextId(0xFFFF, false), 20000u);
}

// Two 1 x 1 maps, then the pack name "INJ7" in two words.
std::vector<uint16_t> InjectorTable(std::vector<uint16_t> name = {0x4E49, 0x374A}) {
    std::vector<uint16_t> t = {0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    t.insert(t.end(), name.begin(), name.end());
    t[0] = static_cast<uint16_t>(2 * t.size());
    return t;
}

TEST(EtaTexts, InjectorPackName) {
    EXPECT_EQ(InjectorPackName(InjectorTable()), "INJ7");
    // NUL bytes are left out.
    EXPECT_EQ(InjectorPackName(InjectorTable({0x0041, 0x4200})), "AB");
    EXPECT_EQ(InjectorPackName(InjectorTable({})), "");
}

// Whatever the counts claim, the reader stays inside the table.
TEST(EtaTexts, InjectorPackNameOfBadTablesIsEmpty) {
    auto sizeWrong = InjectorTable();
    sizeWrong[0] += 2;
    EXPECT_EQ(InjectorPackName(sizeWrong), "");
    auto firstTooLarge = InjectorTable();
    firstTooLarge[1] = firstTooLarge[2] = 0xFFFF;
    EXPECT_EQ(InjectorPackName(firstTooLarge), "");
    auto secondTooLarge = InjectorTable();
    secondTooLarge[12] = secondTooLarge[13] = 0xFFFF;
    EXPECT_EQ(InjectorPackName(secondTooLarge), "");
    auto secondNotAMap = InjectorTable();
    secondNotAMap[12] = 0;  // a map of no column
    EXPECT_EQ(InjectorPackName(secondNotAMap), "");
    std::vector<uint16_t> tiny = {6, 1, 1};
    EXPECT_EQ(InjectorPackName(tiny), "");
    EXPECT_EQ(InjectorPackName({}), "");
}

}  // namespace
