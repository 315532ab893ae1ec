// The command type table: every listed code with its names, modes, twin
// and repeatable flags, parameter limits and maps; the string-id rule and
// its exception; the allowed-type lists of a description.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cmd_types.h"
#include "fake_output_host.h"

namespace {

using namespace plgcmd;
using plgcmd_test::PlgCmdTextW;

struct TypeRow {
    CommandTypeCode code;
    const wchar_t* longName;
    const wchar_t* shortName;
    const wchar_t* negativeLongName;   // "" for a non-twin
    const wchar_t* negativeShortName;  // "" for a non-twin
    int modeMask, twin, repeatable;
    int paramMin, paramMax;  // under the distinct limits below
    int mapFlags;
};

// Each limit pair distinct, so that a type bound by the wrong pair shows.
CommandLimits DistinctLimits() {
    CommandLimits l;
    l.minNrel = 1, l.maxNrel = 2;
    l.minPrel = 3, l.maxPrel = 4;
    l.minPsft = 5, l.maxPsft = 6;
    l.minPpit = 7, l.maxPpit = 8;
    l.minArel = 9, l.maxArel = 10;
    l.minSrel = 11, l.maxSrel = 12;
    return l;
}

const TypeRow kRows[] = {
    {0x0001, L"Not used command", L"Command not used", L"", L"", 0xC001, 0, 1, 0, 0, 0},
    {0x1000, L"On-Off fixed state command", L"Fixed state", L"", L"", 0xC001, 0, 1, 0, 0, 0},
    {0x1001, L"On-Off programmable command", L"Programmable", L"", L"", 0xC001, 0, 1, 0, 0, 0x1},
    {0x1002, L"On-Off FISA fuel pump command", L"Fuel pump FISA", L"", L"", 0xC001, 0, 0, 0, 0, 0},
    {0x1003, L"On-Off Diesel glow plugs heating command", L"Diesel glow plugs heating", L"", L"", 0xC001, 0, 0, 0, 0, 0},
    {0x1800, L"On-Off programmable twin command positive output", L"Programmable twin positive output", L"On-Off programmable twin command négative output", L"Programmable twin negative output", 0xC001, 1, 1, 0, 0, 0x1},
    {0x2000, L"PWM programmable command", L"Programmable", L"", L"", 0xC001, 0, 1, 3, 4, 0x1},
    {0x2001, L"Software PWM programmable command", L"Software programmable", L"", L"", 0xC001, 0, 1, 5, 6, 0x1},
    {0x2002, L"Intake camshaft PWM command (bank 1)", L"Intake camshaft (bank 1)", L"", L"", 0xC001, 0, 0, 3, 4, 0},
    {0x2003, L"Intake camshaft PWM command (bank 2)", L"Intake camshaft (bank 2)", L"", L"", 0xC001, 0, 0, 3, 4, 0},
    {0x2004, L"Exhaust camshaft PWM command (bank 1)", L"Exhaust camshaft (Bank 1)", L"", L"", 0xC001, 0, 0, 3, 4, 0},
    {0x2005, L"Exhaust camshaft PWM command (bank 2)", L"Exhaust camshaft (Bank 2)", L"", L"", 0xC001, 0, 0, 3, 4, 0},
    {0x2006, L"Fuel pressure PWM command (pump flow)", L"Fuel pressure (pump flow)", L"", L"", 0xC001, 0, 0, 3, 4, 0},
    {0x2007, L"PWM turbo pressure command (bank 1)", L"Turbo pressure (bank 1)", L"", L"", 0xC001, 0, 0, 3, 4, 0},
    {0x2008, L"PWM turbo pressure command (bank 2)", L"Turbo pressure (bank 2)", L"", L"", 0xC001, 0, 0, 3, 4, 0},
    {0x2009, L"PWM turbo pressure command (sequential)", L"Turbo pressure (sequential)", L"", L"", 0xC001, 0, 0, 3, 4, 0},
    {0x200A, L"Fuel pressure PWM command (rail leak)", L"Fuel pressure (rail leak)", L"", L"", 0xC001, 0, 0, 3, 4, 0},
    {0x200B, L"EGR PWM command", L"EGR valve", L"", L"", 0xC001, 0, 0, 3, 4, 0},
    {0x200C, L"PWM Diesel glow plugs heating command", L"Diesel glow plugs heating", L"", L"", 0xC001, 0, 0, 3, 4, 0},
    {0x2800, L"PWM programmable twin command positive output", L"Programmable twin positive output", L"PWM programmable twin command negatve output", L"Programmable twin negative output", 0xC001, 1, 1, 3, 4, 0x1},
    {0x2801, L"Proportionnal valve PWM twin command positive output", L"Proportionnal electrovalve twin positive output", L"Proportionnal valve PWM twin command negatve output", L"Proportionnal electrovalve twin negative output", 0x4001, 1, 1, 7, 8, 0x1},
    {0x2802, L"Fuel pressure PWM twin command positive output", L"Fuel pressure twin positive output", L"Fuel pressure PWM twin command negative output", L"Fuel pressure twin negative output", 0xC001, 1, 0, 3, 4, 0},
    {0x2803, L"Intake camshaft PWM twin command positive output (banK 1)", L"Intake camshaft twin positive output (bank 1)", L"Intake camshaft PWM twin command negative output (banK 1)", L"Intake camshaft twin negative output (bank 1)", 0xC001, 1, 0, 3, 4, 0},
    {0x2804, L"Intake camshaft PWM twin command positive output (banK 2)", L"Intake camshaft twin positive output (bank 2)", L"Intake camshaft PWM twin command negative output (banK 2)", L"Intake camshaft twin negative output (bank 2)", 0xC001, 1, 0, 3, 4, 0},
    {0x2805, L"Exhaust camshaft PWM twin command positive output (banK 1)", L"Exhaust camshaft twin positive output (bank 1)", L"Exhaust camshaft PWM twin command negative output (banK 1)", L"Exhaust camshaft twin negative output (bank 1)", 0xC001, 1, 0, 3, 4, 0},
    {0x2806, L"Exhaust camshaft PWM twin command positive output (banK 2)", L"Exhaust camshaft twin positive output (bank 2)", L"Exhaust camshaft PWM twin command negative output (banK 2)", L"Exhaust camshaft twin negative output (bank 2)", 0xC001, 1, 0, 3, 4, 0},
    {0x2807, L"Tick over proportionnal valve twin command positive output", L"Tick over proportionnal electrovalve twin positive output", L"Tick over proportionnal valve twin command negative output", L"Tick over proportionnal electrovalve twin negative output", 0x4001, 1, 0, 7, 8, 0},
    {0x2808, L"Motorised throttle PWM twin command positive output (banc 1)", L"Motorised throttle twin positive output (banc 1)", L"Motorised throttle PWM twin command negative output (banc 1)", L"Motorised throttle twin negative output (banc 1)", 0x0800, 1, 0, 3, 4, 0x10000},
    {0x2809, L"Motorised throttle PWM twin command positive output (banc 2)", L"Motorised throttle twin positive output (banc 2)", L"Motorised throttle PWM twin command negative output (banc 2)", L"Motorised throttle twin negative output (banc 2)", 0x0800, 1, 0, 3, 4, 0x20000},
    {0x280A, L"Position setting electric motor PWM twin command positive output (motor 1)", L"Position setting electric motor twin positive output (motor 1)", L"Position setting electric motor PWM twin command negative output (motor 1)", L"Position setting electric motor twin negative output (motor 1)", 0x0800, 1, 0, 3, 4, 0x1000000},
    {0x280B, L"Position setting electric motor PWM twin command positive output (motor 2)", L"Position setting electric motor twin positive output (motor 2)", L"Position setting electric motor PWM twin command negative output (motor 2)", L"Position setting electric motor twin negative output (motor 2)", 0x0800, 1, 0, 3, 4, 0x2000000},
    {0x3000, L"Angular programmable command", L"Programmable", L"", L"", 0xC001, 0, 1, 9, 10, 0x1},
    {0x3001, L"Revcounter command", L"Revcounter", L"", L"", 0x0800, 0, 0, 9, 10, 0},
    {0x3800, L"Angular programmable twin command positive output", L"Programmable twin positive output", L"Angular programmable twin command negative output", L"Programmable twin negative output", 0xC001, 1, 1, 9, 10, 0x1},
    {0x4000, L"Engine synchrone programmable command", L"Programmable", L"", L"", 0xC001, 0, 1, 11, 12, 0x3},
    {0x4001, L"Engine synchrone fuel pressure command (débit pompe)", L"Fuel pressure", L"", L"", 0xC001, 0, 0, 11, 12, 0x40000},
    {0x4800, L"Engine sychrone programmable twin command positive output", L"Programmable twin positive output", L"Engine sychrone programmable twin command negative output", L"Programmable twin negative output", 0xC001, 1, 1, 11, 12, 0x3},
};

int Offset(CommandTypeCode code) {
    static const std::pair<int, int> kCategories[] = {{0x10, 1}, {0x18, 2}, {0x20, 3}, {0x28, 4},
                                                      {0x30, 5}, {0x38, 6}, {0x40, 7}, {0x48, 8}};
    for (auto [high, k] : kCategories) {
        if (code >> 8 == high) return 100 * k + (code & 0xFF);
    }
    return -1;
}

TEST(CommandTypes, TableMatchesEveryListedType) {
    const CommandLimits limits = DistinctLimits();
    ASSERT_EQ(CommandTypeTable().size(), std::size(kRows));
    for (const TypeRow& row : kRows) {
        SCOPED_TRACE(testing::Message() << std::hex << "code 0x" << row.code);
        const auto attr = [&](int a) { return CommandTypeAttribute(limits, row.code, a); };
        EXPECT_EQ(attr(kAttrModeMask), row.modeMask);
        EXPECT_EQ(attr(kAttrTwin), row.twin);
        EXPECT_EQ(attr(kAttrRepeatable), row.repeatable);
        EXPECT_EQ(attr(kAttrParamMin), row.paramMin);
        EXPECT_EQ(attr(kAttrParamMax), row.paramMax);
        EXPECT_EQ(attr(kAttrMapFlags), row.mapFlags);
        EXPECT_EQ(attr(kAttrNegativeHelpId), 26000);

        const int off = Offset(row.code);
        if (row.code == kCodeNotUsed) {
            EXPECT_EQ(attr(kAttrLongNameId), 21002);
            EXPECT_EQ(attr(kAttrShortNameId), 23002);
            EXPECT_EQ(attr(kAttrHelpId), 25000);
        } else {
            EXPECT_EQ(attr(kAttrLongNameId), 21000 + off);
            EXPECT_EQ(attr(kAttrShortNameId), 23000 + off);
            EXPECT_EQ(attr(kAttrHelpId), 25000 + off);
        }
        EXPECT_EQ(attr(kAttrNegativeLongNameId), row.twin ? 22000 + off : 0);
        EXPECT_EQ(attr(kAttrNegativeShortNameId), row.twin ? 24000 + off : 0);

        EXPECT_EQ(PlgCmdTextW(attr(kAttrLongNameId)), row.longName);
        EXPECT_EQ(PlgCmdTextW(attr(kAttrShortNameId)), row.shortName);
        EXPECT_FALSE(PlgCmdTextW(attr(kAttrHelpId)).empty());
        if (row.twin) {
            EXPECT_EQ(PlgCmdTextW(attr(kAttrNegativeLongNameId)), row.negativeLongName);
            EXPECT_EQ(PlgCmdTextW(attr(kAttrNegativeShortNameId)), row.negativeShortName);
        }
    }
    EXPECT_EQ(PlgCmdTextW(21000), L"Error or unknown configuration");
    EXPECT_EQ(PlgCmdTextW(26000).rfind(L"This command is the negative part of a twin command", 0), 0u);
}

TEST(CommandTypes, UnlistedCodesHaveNoAttributes) {
    const CommandLimits limits = DistinctLimits();
    for (CommandTypeCode code : {0x0000, 0x0002, 0x1004, 0x200D, 0x280C, 0x3002, 0x4002, 0x5000, 0xFFFF}) {
        for (int a = 0; a < kAttributeCount; ++a) EXPECT_EQ(CommandTypeAttribute(limits, code, a), 0) << code;
    }
    EXPECT_EQ(CommandTypeAttribute(limits, 0x2006, kAttributeCount), 0);
}

TEST(CommandTypes, LimitsAreReadAtTheCall) {
    CommandLimits limits;
    EXPECT_EQ(CommandTypeAttribute(limits, 0x4000, kAttrParamMax), 8);
    limits.maxSrel = 5;
    EXPECT_EQ(CommandTypeAttribute(limits, 0x4000, kAttrParamMax), 5);
    EXPECT_EQ(CommandTypeAttribute(limits, 0x2000, kAttrParamMin), 10);
    EXPECT_EQ(CommandTypeAttribute(limits, 0x2000, kAttrParamMax), 10000);
}

TEST(CommandTypes, AllowedTypesFollowTheMasksInOrder) {
    const struct {
        std::vector<uint16_t> masks;  // description words 2 to 9
        std::vector<CommandTypeCode> allowed;
    } cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0}, {0x0001}},
        {{0, 0, 0x1001, 0, 0, 0, 0, 0}, {0x0001, 0x2000, 0x200C}},
        {{0x3, 0x1, 0x2000, 0x800, 0x2, 0x1, 0x2, 0x1},
         {0x0001, 0x1000, 0x1001, 0x1800, 0x200D, 0x280B, 0x3001, 0x3800, 0x4001, 0x4800}},
        {{0x8000, 0, 0, 0, 0, 0, 0, 0}, {0x0001, 0x100F}},
    };
    for (const auto& c : cases) {
        std::vector<uint16_t> description(14, 0);
        std::copy(c.masks.begin(), c.masks.end(), description.begin() + 2);
        EXPECT_EQ(BuildAllowedTypes(description), c.allowed);
    }
}

}  // namespace
