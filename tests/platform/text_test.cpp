#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "calvane/platform/module.h"
#include "calvane/platform/text.h"

using namespace calvane::platform;

namespace {

struct IntCase {
    const wchar_t* text;
    unsigned flags;
    bool ok;
    int value;
};

TEST(StrToIntExW, ReadsTheLeadingNumberAsThePlatformDoes) {
    const IntCase cases[] = {
        {L"123", STIF_DEFAULT, true, 123},
        {L"  42abc", STIF_DEFAULT, true, 42},
        {L"\t\r\n-17", STIF_DEFAULT, true, -17},
        {L"+8", STIF_DEFAULT, true, 8},
        {L"- 5", STIF_DEFAULT, false, 0},
        {L"", STIF_DEFAULT, false, 0},
        {L"   ", STIF_DEFAULT, false, 0},
        {L"abc", STIF_DEFAULT, false, 0},
        {L"-2147483648", STIF_DEFAULT, true, INT_MIN},
        {L"4294967297", STIF_DEFAULT, true, 1},  // the low 32 bits
        {L"0x1A", STIF_DEFAULT, true, 0},        // no hex without the flag
        {L"12", STIF_SUPPORT_HEX, true, 12},
        {L"0x1A", STIF_SUPPORT_HEX, true, 26},
        {L"  0X1aZ", STIF_SUPPORT_HEX, true, 26},
        {L"0x00am123", STIF_SUPPORT_HEX, true, 10},
        {L"-0x1", STIF_SUPPORT_HEX, true, 1},  // the sign of a hex number is ignored
        {L"+0x10", STIF_SUPPORT_HEX, true, 16},
        {L"0xFFFFFFFF", STIF_SUPPORT_HEX, true, -1},
        {L"0x", STIF_SUPPORT_HEX, false, 0},
        {L"0xg", STIF_SUPPORT_HEX, false, 0},
        {L"x10", STIF_SUPPORT_HEX, false, 0},
        {L"007", STIF_SUPPORT_HEX, true, 7},
    };
    for (const IntCase& c : cases) {
        int value = 12345;
        EXPECT_EQ(StrToIntExW(c.text, c.flags, &value), c.ok) << "text: \"" << PathToNative(c.text) << '"';
        if (c.ok) {
            EXPECT_EQ(value, c.value) << "text: \"" << PathToNative(c.text) << '"';
        }
    }
    EXPECT_FALSE(StrToIntExW(nullptr, STIF_SUPPORT_HEX, nullptr));
}

TEST(CodePage1252, EveryByteRoundTrips) {
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(NarrowAnsi(WidenAnsi(one)), one) << "byte " << b;
    }
}

TEST(CodePage1252, TheHighControlBlockMapsToItsCharacters) {
    const std::wstring wide = WidenAnsi("\x80\x81\x8A\x8C\x91\x94\x96\x99\x9C\x9F\xE9");
    EXPECT_EQ(wide, L"\u20AC\u0081\u0160\u0152\u2018\u201D\u2013\u2122\u0153\u0178\u00E9");
    EXPECT_EQ(NarrowAnsi(L"\u20AC 10\u2030"), "\x80 10\x89");
    EXPECT_EQ(NarrowAnsi(L"\u4E00A\u0100"), "?A?");  // no 1252 form
}

TEST(FormatString, ReplacesThePlaceholders) {
    EXPECT_EQ(FormatString1(L"Value %1 of %1", L"x"), L"Value x of x");
    EXPECT_EQ(FormatString1(L"50%% %1", L"a"), L"50%% a");
    EXPECT_EQ(FormatString1(L"%2 and %d", L"a"), L"%2 and %d");
    EXPECT_EQ(FormatString1(L"end %", L"a"), L"end %");
    EXPECT_EQ(FormatString2(L"Please enter an integer between %1 and %2.", L"0", L"100"),
              L"Please enter an integer between 0 and 100.");
}

TEST(FormatW, TakesWideTextsForPercentS) {
    EXPECT_EQ(FormatW(L"%s=%d", L"rpm", 42), L"rpm=42");
    EXPECT_EQ(FormatW(L"[%5s|%-4d]", L"ab", -3), L"[   ab|-3  ]");
    EXPECT_EQ(FormatW(L"%c%c %ls", L'\u00E9', L'x', L"wide"), L"\u00E9x wide");
    EXPECT_EQ(FormatW(L"%S/%hs", "narrow", "too"), L"narrow/too");
    EXPECT_EQ(FormatW(L"%04X %u %I64d 100%%", 255u, 7u, static_cast<long long>(1) << 40),
              L"00FF 7 1099511627776 100%");
    const std::wstring longText(5000, L'z');
    EXPECT_EQ(FormatW(L"<%s>", longText.c_str()), L"<" + longText + L">");
}

TEST(Text, ToUpperCoversTheLatinLetters) {
    EXPECT_EQ(ToUpper(L"r\u00E9glage \u0153uvre \u00FF x1"), L"R\u00C9GLAGE \u0152UVRE \u0178 X1");
}

TEST(Locale, AbbreviatedLanguageNames) {
    EXPECT_EQ(GetLocaleAbbrevLangName(1033), L"ENU");
    EXPECT_EQ(GetLocaleAbbrevLangName(1036), L"FRA");
    EXPECT_EQ(GetLocaleAbbrevLangName(1031), L"DEU");
    EXPECT_EQ(GetLocaleAbbrevLangName(1040), L"ITA");
    EXPECT_EQ(GetLocaleAbbrevLangName(1034), L"ESP");
    EXPECT_EQ(GetLocaleAbbrevLangName(2057), L"ENG");
    EXPECT_EQ(GetLocaleAbbrevLangName(0), L"");
    EXPECT_EQ(GetLocaleAbbrevLangName(9999), L"");
}

}  // namespace
