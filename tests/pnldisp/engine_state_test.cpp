// Engine-state texts: the lines for a flag word and which texts a change
// rewrites.
#include <gtest/gtest.h>

#include <map>

#include "disp_engine_state.h"

namespace {

using pnldisp::StateLine;

std::string English(uint32_t id) {
    static const std::map<uint32_t, std::string> texts = {
        {19000, "Engine"},
        {19100, "Flywheel teeth"},
        {19200, "Synchronisation"},
        {19500, "Engine dynamic phase"},
        {20000, "stopped"},
        {20101, "not seen"},
        {20308, "not fetched"},
        {20400, "usage not ready"}};
    const auto it = texts.find(id);
    return it == texts.end() ? "?" : it->second;
}

TEST(EngineStateTexts, StoppedEngineWithDynamicPhase) {
    EXPECT_EQ(pnldisp::JoinLines(pnldisp::EngineLines(0x8002), English),
              "Engine\tstopped\nFlywheel teeth\tnot seen\nEngine dynamic phase\tnot fetched");
    EXPECT_EQ(pnldisp::JoinLines({pnldisp::UsageLine(0x8002)}, English), "Engine\tusage not ready");
}

struct LinesCase {
    uint32_t flags;
    std::vector<StateLine> lines;
};

TEST(EngineStateTexts, LinesFollowTheFlags) {
    const LinesCase cases[] = {
        // no phase lines: two lines only
        {0x0000, {{19000, 20002}, {19100, 20100}}},
        {0x4000, {{19000, 20001}, {19100, 20100}}},
        // synchronisation: lost before completed before searched again
        {0x3800, {{19000, 20002}, {19200, 20201}}},
        {0x3000, {{19000, 20002}, {19200, 20200}}},
        {0x2000, {{19000, 20002}, {19200, 20202}}},
        // stopped wins over starting
        {0xC000, {{19000, 20000}, {19100, 20101}}},
        // dynamic phase
        {0x0002, {{19000, 20002}, {19100, 20100}, {19500, 20307}}},
        {0x0202, {{19000, 20002}, {19100, 20100}, {19500, 20306}}},
        // both sensors in use
        {0x000E | 0x0100 | 0x0020, {{19000, 20002}, {19100, 20100}, {19301, 20302}, {19401, 20302}}},
        {0x800E, {{19000, 20000}, {19100, 20101}, {19300, 20304}, {19400, 20304}}},
        {0x000E, {{19000, 20002}, {19100, 20100}, {19300, 20305}, {19400, 20305}}},
        {0x000E | 0x0600 | 0x00C0, {{19000, 20002}, {19100, 20100}, {19301, 20300}, {19401, 20300}}},
        {0x000E | 0x0400 | 0x0080, {{19000, 20002}, {19100, 20100}, {19301, 20301}, {19401, 20301}}},
        // intake in use, exhaust not
        {0x000A | 0x0600, {{19000, 20002}, {19100, 20100}, {19301, 20300}, {19401, 20303}}},
    };
    for (const auto& c : cases) EXPECT_EQ(pnldisp::EngineLines(c.flags), c.lines) << std::hex << c.flags;
}

TEST(EngineStateTexts, IntakeLineIsNeverNotUsedWhileTheIntakeSensorIsInUse) {
    for (uint32_t low = 0; low <= 0xFFFF; ++low) {
        const uint32_t flags = low | 0x000A;
        const auto lines = pnldisp::EngineLines(flags);
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_NE(lines[2].state, 20303u) << std::hex << flags;
    }
}

TEST(EngineStateTexts, UsageLine) {
    EXPECT_EQ(pnldisp::UsageLine(0x0000), (StateLine{19000, 20400}));
    EXPECT_EQ(pnldisp::UsageLine(0x0002), (StateLine{19000, 20400}));
    EXPECT_EQ(pnldisp::UsageLine(0x0012), (StateLine{19000, 20401}));
    EXPECT_EQ(pnldisp::UsageLine(0x0010), (StateLine{19000, 20402}));
}

struct RewriteCase {
    uint32_t changedBits;
    unsigned texts;
};

TEST(EngineStateTexts, ChangeOfABitRewritesTheTextsThatReadIt) {
    using pnldisp::kRewriteRegime;
    using pnldisp::kRewriteUsage;
    const RewriteCase cases[] = {
        {0x1, 0},
        {0x2, kRewriteRegime | kRewriteUsage},
        // the exhaust and intake sensor bits change the phase lines too
        {0x4, kRewriteRegime | kRewriteUsage},
        {0x8, kRewriteRegime | kRewriteUsage},
        {0x10, kRewriteUsage},
        {0x20, kRewriteRegime},
        {0x8000, kRewriteRegime},
        {0x10000, kRewriteRegime | kRewriteUsage},
        {0x80000000u, kRewriteRegime | kRewriteUsage},
    };
    for (uint32_t base : {0x0000u, 0x800Eu, 0xFFFFFFFFu})
        for (const auto& c : cases)
            EXPECT_EQ(pnldisp::TextsToRewrite(base ^ c.changedBits, base, false), c.texts)
                << std::hex << base << " ^ " << c.changedBits;
    for (int bit = 5; bit <= 15; ++bit)
        EXPECT_EQ(pnldisp::TextsToRewrite(1u << bit, 0, false), kRewriteRegime) << bit;
}

// Bits 2 and 3 are read by the phase lines: a change of either alone
// changes the text, so it must rewrite it.
TEST(EngineStateTexts, SensorBitsAloneChangeTheEngineLines) {
    EXPECT_NE(pnldisp::EngineLines(0x000E), pnldisp::EngineLines(0x000A));
    EXPECT_NE(pnldisp::EngineLines(0x000E), pnldisp::EngineLines(0x0006));
}

TEST(EngineStateTexts, FirstTextsAreAlwaysWritten) {
    const unsigned both = pnldisp::kRewriteRegime | pnldisp::kRewriteUsage;
    EXPECT_EQ(pnldisp::TextsToRewrite(0xFFFFFFFFu, 0xFFFFFFFFu, true), both);
    EXPECT_EQ(pnldisp::TextsToRewrite(0, 0, true), both);
    EXPECT_EQ(pnldisp::TextsToRewrite(0xFFFFFFFFu, 0xFFFFFFFFu, false), 0u);
}

}  // namespace
