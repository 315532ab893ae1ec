// The formatter exports of PnlDisp, called through the bench host on the
// real library.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>

#include "pnldisp_test.h"

namespace {

struct Case {
    const char* exportName;
    int32_t raw;
    int32_t mode;
    const char* text;
};

std::ostream& operator<<(std::ostream& os, const Case& c) {
    return os << c.exportName << "(0x" << std::hex << c.raw << std::dec << ", " << c.mode << ")";
}

constexpr const char* kUnknown = " UNKNOWN";
constexpr const char* kStable = "->STABLE";

// Every value that a formatter names, its change forms and its number forms.
const Case kCases[] = {
    // signed fixed-point values, mode ignored
    {"PISIG_5", 0x8000, 0, "+0.00000"},
    {"PISIG_5", 0x8800, 0, "+1.00000"},
    {"PISIG_5", 0xD000, 0, "+10.0000"},
    {"PISIG_5", 0, 0, "-16.0000"},
    {"PISIG_5", 0xFFFF, 0, "+15.9995"},
    {"PISIG_5", 0x8001, 0, "+0.00048"},
    {"PISIG_5", 0x7800, 0, "-1.00000"},
    {"PISIG_5", 0x8800, 1, "+1.00000"},
    {"PISIG_2", 0, 0, "-2.00000"},
    {"PISIG_2", 0x9000, 0, "+0.25000"},
    {"PISIG_2", 0xFFFF, 0, "+1.99993"},
    {"PISIG_2", 0x9000, 1, "+0.25000"},
    // output forms
    {"CMDPSHPLL", 0, 0, "OPEN_DRN"},
    {"CMDPSHPLL", 1, 0, "PSH_PULL"},
    {"CMDPSHPLL", 5, 0, "PSH_PULL"},
    {"CMDPSHPLL", 0x8000, 1, kStable},
    {"CMDPSHPLL", 0x8001, 1, "->PSH_PL"},
    {"CMDPSHPLL", 0x7FFF, 1, "->OP-DRN"},
    {"CMDPKHLD", 0, 0, "OPEN_DRN"},
    {"CMDPKHLD", 3, 0, "PEAK_HLD"},
    {"CMDPKHLD", 0x8000, 1, kStable},
    {"CMDPKHLD", 0x9000, 1, "->PK_HLD"},
    {"CMDPKHLD", 0, 1, "->OP-DRN"},
    // gear box
    {"GEARPOS", 0, 0, "DISABLED"},
    {"GEARPOS", 0x7FFE, 0, "DISABLED"},
    {"GEARPOS", 0x7FFF, 0, " REVERSE"},
    {"GEARPOS", 0x8000, 0, " NEUTRAL"},
    {"GEARPOS", 0x8003, 0, "       3"},
    {"GEARPOS", 0x8000, 1, kStable},
    {"GEARPOS", 0x8002, 1, "      +2"},
    {"GEARPOS", 0x7FFE, 1, "      -2"},
    {"GEARPSH", 0x7FFF, 0, "    DOWN"},
    {"GEARPSH", 0x8000, 0, "     OFF"},
    {"GEARPSH", 0x8001, 0, "      UP"},
    {"GEARPSH", 0x8002, 0, kUnknown},
    {"GEARPSH", 0x7FFF, 1, "  ->DOWN"},
    {"GEARPSH", 0x8000, 1, kStable},
    {"GEARPSH", 0x8001, 1, "    ->UP"},
    {"GEARPSH", 0x8002, 1, kUnknown},
    // speed sensor type
    {"TYPCAPTVOL", 0, 0, "INDUCTIV"},
    {"TYPCAPTVOL", 1, 0, "    HALL"},
    {"TYPCAPTVOL", 2, 0, kUnknown},
    {"TYPCAPTVOL", 0x8000, 1, kStable},
    {"TYPCAPTVOL", 0x8001, 1, "  ->HALL"},
    {"TYPCAPTVOL", 0x7FFF, 1, "->INDUCT"},
    // turbo speed in hundredths, with a third decimal always 0
    {"TURBOSPEED", 12345, 0, " 123.450"},
    {"TURBOSPEED", 0, 0, "   0.000"},
    {"TURBOSPEED", 65535, 0, " 655.350"},
    {"TURBOSPEED", 0x8000, 1, "+  0.000"},
    {"TURBOSPEED", 0x8000 + 250, 1, "+  2.500"},
    {"TURBOSPEED", 0x8000 - 5, 1, "-  0.050"},
    {"TURBOSPEED", 0, 1, "-327.680"},
    {"TURBOACCEL", 0x8000, 0, "+  0.000"},
    {"TURBOACCEL", 0x8000 + 12345, 0, "+123.450"},
    {"TURBOACCEL", 0x8000 - 5, 1, "-  0.050"},
    // states with the generic change
    {"LOADSTATE", 0, 0, "TICK OVR"},
    {"LOADSTATE", 1, 0, " CUT OFF"},
    {"LOADSTATE", 2, 0, "  NORMAL"},
    {"LOADSTATE", 3, 0, kUnknown},
    {"LOADSTATE", 0x8000, 1, kStable},
    {"LOADSTATE", 0x8003, 1, "      +3"},
    {"ENGSTATE", 0, 0, "    STOP"},
    {"ENGSTATE", 1, 0, "   START"},
    {"ENGSTATE", 2, 0, " RUNNING"},
    {"ENGSTATE", 3, 0, kUnknown},
    {"ENGSTATE", 0x8000, 1, kStable},
    {"ENGSTATE", 0x7FFE, 1, "      -2"},
    {"ENGSTATE", 0, 1, "  -32768"},
    {"ENGSTATE", 0xFFFF, 1, "  +32767"},
    {"LIMSTATE", 0, 0, "  OFFLIM"},
    {"LIMSTATE", 1, 0, "  RUNLIM"},
    {"LIMSTATE", 2, 0, "  MOVLIM"},
    {"LIMSTATE", 3, 0, kUnknown},
    {"LIMSTATE", 0x8001, 1, "      +1"},
    {"LIMACTIV", 0, 0, "  RUNLIM"},
    {"LIMACTIV", 1, 0, "  MOVLIM"},
    {"LIMACTIV", 2, 0, kUnknown},
    {"LIMACTIV", 0x8000, 1, kStable},
    {"LMBSTATE", 0, 0, "    HEAT"},
    {"LMBSTATE", 1, 0, "    WAIT"},
    {"LMBSTATE", 2, 0, "    LOOP"},
    {"LMBSTATE", 3, 0, "DISABLED"},
    {"LMBSTATE", 4, 0, kUnknown},
    {"LMBSTATE", -1, 0, kUnknown},
    {"LMBSTATE", 0x8000, 1, kStable},
    {"EGRSTATE", 0, 0, "    OVER"},
    {"EGRSTATE", 1, 0, "     OFF"},
    {"EGRSTATE", 2, 0, "      ON"},
    {"EGRSTATE", 3, 0, kUnknown},
    {"EGRSTATE", 0x8010, 1, "     +16"},
    {"BANGSTATE", 0, 0, "    OVER"},
    {"BANGSTATE", 1, 0, "     OFF"},
    {"BANGSTATE", 2, 0, "      ON"},
    {"BANGSTATE", 0x8000, 1, kStable},
    {"ERRORSTATE", 0, 0, "   VALID"},
    {"ERRORSTATE", 1, 0, "   ERROR"},
    {"ERRORSTATE", 2, 0, kUnknown},
    {"ERRORSTATE", 0x8000, 1, kStable},
    {"ERVITSTATE", 0x7FFF, 0, " MOD_ACT"},
    {"ERVITSTATE", 0x8000, 0, "   VALID"},
    {"ERVITSTATE", 0x8001, 0, " ERR_HRD"},
    {"ERVITSTATE", 0x8002, 0, " ERR_ACC"},
    {"ERVITSTATE", 0x8003, 0, " ERR_SPD"},
    {"ERVITSTATE", 0x8004, 0, " ERR_A+S"},
    {"ERVITSTATE", 0x8005, 0, kUnknown},
    {"ERVITSTATE", 0, 0, kUnknown},
    {"ERVITSTATE", 0x8000, 1, kStable},
    {"ERVITSTATE", 0x8004, 1, "      +4"},
    {"TURBOMODE", 0, 0, "PRESSURE"},
    {"TURBOMODE", 1, 0, "     RPM"},
    {"TURBOMODE", 2, 0, kUnknown},
    {"TURBOMODE", 0x7FFF, 1, " ->PRESS"},
    {"TURBOMODE", 0x8000, 1, kStable},
    {"TURBOMODE", 0x8001, 1, "   ->RPM"},
    {"TURBOMODE", 0x8002, 1, kUnknown},
    {"COUPEDSTATE", 0, 0, "   NEVER"},
    {"COUPEDSTATE", 0x8000, 0, "  ALWAYS"},
    {"COUPEDSTATE", 0x8005, 0, "      +5"},
    {"COUPEDSTATE", 0x7FFB, 0, "      -5"},
    {"COUPEDSTATE", 0x8000, 1, kStable},
    {"COUPEDSTATE", 0x8005, 1, "      +5"},
    {"QICSTATE", 0, 0, "    STOP"},
    {"QICSTATE", 1, 0, "   START"},
    {"QICSTATE", 2, 0, "   PILOT"},
    {"QICSTATE", 3, 0, "TICKOVER"},
    {"QICSTATE", 4, 0, "GEAR_SHF"},
    {"QICSTATE", 5, 0, " PROTECT"},
    {"QICSTATE", 6, 0, "  LIMRPM"},
    {"QICSTATE", 7, 0, kUnknown},
    {"QICSTATE", -1, 0, kUnknown},
    {"QICSTATE", 0x8000, 1, kStable},
    {"REGENSTATE", 0, 0, "     OFF"},
    {"REGENSTATE", 1, 0, "  ACTIVE"},
    {"REGENSTATE", 2, 0, " VIRTUAL"},
    {"REGENSTATE", 3, 0, kUnknown},
    {"REGENSTATE", 0x7FFF, 1, "      -1"},
    {"RSTISTATE", 0, 0, "     LET"},
    {"RSTISTATE", 1, 0, "   RESET"},
    {"RSTISTATE", 2, 0, kUnknown},
    {"RSTISTATE", 0x8000, 1, kStable},
    {"RSTISTATE", 0x8001, 1, " ->RESET"},
    {"RSTISTATE", 0x7FFF, 1, "   ->LET"},
    {"HEATSTATE", 0, 0, "   ENDED"},
    {"HEATSTATE", 1, 0, "   ERROR"},
    {"HEATSTATE", 2, 0, " PRE_ACT"},
    {"HEATSTATE", 3, 0, "PR_STDBY"},
    {"HEATSTATE", 4, 0, "PRE_COMP"},
    {"HEATSTATE", 5, 0, "PRN_STRT"},
    {"HEATSTATE", 6, 0, "POST_ACT"},
    {"HEATSTATE", 7, 0, "PS_STDBY"},
    {"HEATSTATE", 8, 0, kUnknown},
    {"HEATSTATE", -1, 0, kUnknown},
    {"HEATSTATE", 0x8000, 1, kStable},
    // EGR maximum time in hundredths
    {"EGRMAXTIM", 0, 0, "   NEVER"},
    {"EGRMAXTIM", 0xFFFF, 0, "  ALWAYS"},
    {"EGRMAXTIM", 250, 0, "    2.50"},
    {"EGRMAXTIM", 65534, 0, "  655.34"},
    {"EGRMAXTIM", 0x8000, 1, kStable},
    {"EGRMAXTIM", 0x8000 + 250, 1, "   +2.50"},
    {"EGRMAXTIM", 0x8000 - 5, 1, "   -0.05"},
    {"EGRMAXTIM", 0xFFFF, 1, " +327.67"},
    {"EGRMAXTIM", 0, 1, " -327.68"},
    {"SMKLMBCOR", 0, 0, "    NOPE"},
    {"SMKLMBCOR", 1, 0, "COR_RICH"},
    {"SMKLMBCOR", 2, 0, " COR_SMK"},
    {"SMKLMBCOR", 3, 0, kUnknown},
    {"SMKLMBCOR", 0x8000, 1, kStable},
    {"RAZDIFELM", 0, 0, "STANDARD"},
    {"RAZDIFELM", 1234, 0, "    1234"},
    {"RAZDIFELM", 0x8000, 1, kStable},
    {"RAZDIFELM", 0x8004, 1, "      +4"},
    {"ATTMAXELM", 0, 0, "STANDARD"},
    {"ATTMAXELM", 65535, 0, "   65535"},
    {"ATTMAXELM", 0x8000, 1, kStable},
    // a factor biased by 0x4000
    {"RCOMAXELM", 0x4000, 0, "1.000000"},
    {"RCOMAXELM", 1, 0, "0.500030"},
    {"RCOMAXELM", 0, 0, "STANDARD"},
    {"RCOMAXELM", 65535, 0, "2.499969"},
    {"RCOMAXELM", 0x4000, 1, kStable},
    {"RCOMAXELM", 0x8000, 1, "  +16384"},
    {"RCOMAXELM", 0, 1, "  -16384"},
};

// Without a handshake: the formatters need nothing but the library.
TEST(Formatters, TableOfCases) {
    pnl::Loaded plugin;
    for (const Case& c : kCases) EXPECT_EQ(plugin.Format(c.exportName, c.raw, c.mode), c.text) << c;
    pnl::ExpectClean(plugin.bench);
}

// Any non-zero mode asks for a change, as mode 1 does.
TEST(Formatters, AnyNonZeroModeIsAChange) {
    pnl::Loaded plugin;
    for (const auto& name : pnl::FormatterNames()) {
        const pnl::FormatterFn fn = plugin.Export(name);
        ASSERT_NE(fn, nullptr);
        for (int32_t raw : {0, 1, 0x7FFF, 0x8000, 0x8001, 0x8002, 0xFFFF}) {
            std::unique_ptr<char[]> one(fn(raw, 1));
            for (int32_t mode : {-1, 2, INT_MIN}) {
                std::unique_ptr<char[]> other(fn(raw, mode));
                EXPECT_STREQ(other.get(), one.get()) << name << " raw " << raw << " mode " << mode;
            }
        }
    }
}

// Every raw value of the ECU's range gives exactly eight characters and a
// NUL, in both modes; EGRSTATE and BANGSTATE agree on every input.
void SweepRange(int32_t language) {
    pnl::Loaded plugin(language);
    for (const auto& name : pnl::FormatterNames()) {
        const pnl::FormatterFn fn = plugin.Export(name);
        ASSERT_NE(fn, nullptr);
        int bad = 0;
        for (int32_t mode : {0, 1}) {
            for (int32_t raw = 0; raw <= 0xFFFF && bad < 5; ++raw) {
                std::unique_ptr<char[]> text(fn(raw, mode));
                ASSERT_NE(text, nullptr) << name;
                if (std::strlen(text.get()) != 8) {
                    ADD_FAILURE() << name << "(" << raw << ", " << mode << ") gives \"" << text.get() << "\"";
                    ++bad;
                }
            }
        }
    }
    const pnl::FormatterFn egr = plugin.Export("EGRSTATE");
    const pnl::FormatterFn bang = plugin.Export("BANGSTATE");
    ASSERT_NE(egr, nullptr);
    ASSERT_NE(bang, nullptr);
    for (int32_t mode : {0, 1})
        for (int32_t raw = 0; raw <= 0xFFFF; ++raw) {
            std::unique_ptr<char[]> a(egr(raw, mode)), b(bang(raw, mode));
            ASSERT_STREQ(a.get(), b.get()) << raw;
        }
}

TEST(Formatters, EveryTextOfTheRangeIsEightCharacters) { SweepRange(0); }
TEST(Formatters, EveryFrenchTextOfTheRangeIsEightCharacters) { SweepRange(1036); }

// Values outside the ECU's range still give a whole text, never a crash or
// an overflow.
TEST(Formatters, ValuesOutsideTheRangeGiveAText) {
    pnl::Loaded plugin;
    for (const auto& name : pnl::FormatterNames()) {
        const pnl::FormatterFn fn = plugin.Export(name);
        ASSERT_NE(fn, nullptr);
        for (int32_t raw : {INT_MIN, INT_MIN + 1, -65536, -1, 0x10000, INT_MAX - 0x4000, INT_MAX})
            for (int32_t mode : {0, 1}) {
                std::unique_ptr<char[]> text(fn(raw, mode));
                ASSERT_NE(text, nullptr);
                EXPECT_GE(std::strlen(text.get()), 8u) << name << " " << raw;
            }
    }
    EXPECT_EQ(plugin.Format("ENGSTATE", INT_MIN, 1), "-2147516416");
    EXPECT_EQ(plugin.Format("GEARPOS", -1, 0), "DISABLED");
    EXPECT_EQ(plugin.Format("RAZDIFELM", -1, 0), "4294967295");
}

// With Calvane in French, the texts come from the French resource library;
// numbers keep their form.
TEST(Formatters, FrenchTextsComeFromTheFrenchLibrary) {
    pnl::Loaded plugin(1036);
    const Case french[] = {
        {"ENGSTATE", 0, 0, "   ARRET"},
        {"ENGSTATE", 3, 0, " INCONNU"},
        {"ENGSTATE", 0x8000, 1, "->INCHGE"},
        {"CMDPSHPLL", 5, 0, " SYMETR."},
        {"GEARPOS", 0, 0, " INACTIF"},
        {"GEARPOS", 0x8000, 0, " PT_MORT"},
        {"GEARPSH", 0x8001, 1, "  ->HAUT"},
        {"TURBOMODE", 0x8002, 1, " INCONNU"},
        {"EGRMAXTIM", 0xFFFF, 0, "TOUJOURS"},
        {"RCOMAXELM", 0, 0, "  DEFAUT"},
        {"HEATSTATE", 7, 0, "POST_ATT"},
        {"BANGSTATE", 2, 0, "  MARCHE"},
        // numbers are the same in both languages
        {"GEARPOS", 0x8003, 0, "       3"},
        {"PISIG_5", 0xD000, 0, "+10.0000"},
        {"EGRMAXTIM", 0x8000 + 250, 1, "   +2.50"},
    };
    for (const Case& c : french) EXPECT_EQ(plugin.Format(c.exportName, c.raw, c.mode), c.text) << c;
    pnl::ExpectClean(plugin.bench);
}

// A handshake in another language keeps the plug-in's own texts.
TEST(Formatters, OtherLanguagesKeepTheOwnTexts) {
    pnl::Loaded plugin(1031);
    EXPECT_EQ(plugin.Format("ENGSTATE", 0, 0), "    STOP");
}

}  // namespace
