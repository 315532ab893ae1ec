// The configuration dialog's own check over its table copy, the tidying on
// OK and what the in-place editor offers and writes.
#include "sen_config.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sen {
namespace {

constexpr uint32_t kCalcVar = 0x501, kNetVar = 0x502, kInvVar = 0x503, kRepVar = 0x504, kTrigVar = 0x505;

ChannelList Channels() {
    return ChannelList({{0x200, 0x0008, 1, "CH_AN_0"},
                        {0x201, 0x0008, 2, "CH_AN_1"},
                        {0x500, 0x0018, 3, "CH_MX_0"},
                        {0x600, 0x0080, 4, "CH_SP_0"},
                        {0x700, 0x0040, 5, "CH_SP_1"},
                        {0xFFFD, 0x2000, 6, "CH_CALC"},
                        {0xFFFE, 0x4000, 7, "CH_NET"},
                        {0xFFFF, 0x8000, 8, "CH_NC"}});
}

CandidateSets Sets() {
    CandidateSets s;
    const CategoryMasks masks{0x1, 0x2, 0x4, 0x8, 0x10};
    s.Add("CALC_V", kCalcVar, 0x1, masks);  // calculation, activation, inversion
    s.Add("NET_V", kNetVar, 0x2, masks);
    s.Add("INV_V", kInvVar, 0x1, masks);
    s.Add("REP_V", kRepVar, 0x4, masks);
    s.Add("TRIG_V", kTrigVar, 0x8, masks);
    return s;
}

// A record: channel, word 3, then words 4 to 11 as given.
struct Record {
    uint16_t channel = 0xFFFF, flags = 0;
    uint32_t source = kIdNone, replacement = kIdNone, trigger = kIdNone;
    uint16_t blackout = 0, shortCircuit = 0xFFFF;
};

ConfigTable Table(const std::vector<Record>& records) {
    const size_t n = records.size();
    std::vector<uint16_t> words(16 * n + 2, 0);
    words[0] = static_cast<uint16_t>(2 * words.size());
    words[1] = static_cast<uint16_t>(4 * n);
    ConfigTable t(words, n);
    for (size_t i = 0; i < n; ++i) {
        const Record& r = records[i];
        t.set(i, kSetChannel, r.channel);
        t.set(i, kSetFlags, r.flags);
        t.setId(i, kSetSource, r.source);
        t.setId(i, kSetReplacement, r.replacement);
        t.setId(i, kSetTrigger, r.trigger);
        t.set(i, kSetBlackout, r.blackout);
        t.set(i, kSetShortCircuit, r.shortCircuit);
    }
    return t;
}

struct Fixture {
    ChannelList channels = Channels();
    CandidateSets sets = Sets();
    ConfigContext Context(std::vector<uint32_t> allowed, std::vector<uint32_t> flags) {
        ConfigContext c;
        c.channels = &channels;
        c.sets = &sets;
        c.allowedClasses = std::move(allowed);
        c.flags = std::move(flags);
        return c;
    }
};

TEST(SenConfigCheck, StatesOfTheEdgeCases) {
    struct Case {
        const char* what;
        std::vector<Record> records;
        std::vector<uint32_t> allowed, flags;
        std::vector<int> states;
        int gearPosition = -1, gearSwitch = -1;
    };
    const uint16_t hall60 = 0x40 | (60 << 8), ind60 = 0x80 | (60 << 8);
    const std::vector<Case> cases = {
        {"shared analog channel: the later one", {{0x200}, {0x200}}, {0x8, 0x8}, {0, 0}, {1, 12}},
        {"unknown code", {{0x300}}, {0x8}, {0}, {2}},
        {"not connected, not allowed", {{0xFFFF}}, {0x8}, {0}, {3}},
        {"not connected, allowed", {{0xFFFF}}, {0x8008}, {0}, {0}},
        {"inductive on a Hall channel", {{0x700, 0x80 | (60 << 8)}}, {0xC0}, {0}, {10}},
        {"Hall on a Hall channel", {{0x700, hall60}}, {0xC0}, {0}, {1}},
        {"teeth 0", {{0x600, 0x80}}, {0xC0}, {0}, {11}},
        {"teeth 129 above 128", {{0x600, static_cast<uint16_t>(0x80 | (129 << 8))}}, {0xC0}, {0}, {11}},
        {"shared speed channel", {{0x600, ind60}, {0x600, ind60}}, {0xC0, 0xC0}, {0, 0}, {1, 9}},
        {"calculation without variable", {{0xFFFD, 0, 0}}, {0x2000}, {0}, {6}},
        {"calculation on a candidate", {{0xFFFD, 0, kCalcVar}}, {0x2000}, {0}, {1}},
        {"network variable used twice", {{0xFFFE, 0, kNetVar}, {0xFFFE, 0, kNetVar}}, {0x4000, 0x4000}, {0, 0},
         {1, 8}},
        {"network variable not a candidate", {{0xFFFE, 0, kCalcVar}}, {0x4000}, {0}, {7}},
        {"forced analogic, not forceable", {{0x500, 0x80}}, {0x18}, {0}, {4}},
        {"forced analogic, forceable", {{0x500, 0x80}}, {0x18}, {0x1000}, {1}},
        {"replacement on kind 0", {{0x200, 1}}, {0x8}, {0}, {17}},
        {"replacement on kind 0, not connected", {{0xFFFF, 1}}, {0x8008}, {0}, {0}},
        {"replacement not a candidate", {{0x200, 1, kIdNone, kCalcVar}}, {0x8}, {1}, {13}},
        {"replacement used twice", {{0x200, 1, kIdNone, kRepVar}, {0x201, 1, kIdNone, kRepVar}}, {0x8, 0x8}, {1, 1},
         {1, 14}},
        {"trigger not a candidate", {{0x200, 3, kIdNone, kRepVar, kNetVar}}, {0x8}, {1}, {15}},
        {"trigger a candidate", {{0x200, 3, kIdNone, kRepVar, kTrigVar}}, {0x8}, {1}, {1}},
        {"inversion not a candidate", {{0x600, ind60, kNetVar}}, {0xC0}, {0x100}, {16}},
        {"inversion a candidate", {{0x600, ind60, kInvVar}}, {0xC0}, {0x100}, {1}},
        {"gear switch without gear position", {{0x200}}, {0x8}, {0x4000}, {5}, -1, 0},
        {"gear switch, gear position not connected", {{0xFFFF}, {0x201}}, {0x8008, 0x8}, {0x2000, 0x4000}, {0, 5},
         0, 1},
        {"gear switch, gear position connected", {{0x200}, {0x201}}, {0x8, 0x8}, {0x2000, 0x4000}, {1, 1}, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        ConfigContext ctx = f.Context(c.allowed, c.flags);
        ctx.gearPosition = c.gearPosition;
        ctx.gearSwitch = c.gearSwitch;
        EXPECT_EQ(CheckConfiguration(Table(c.records), ctx), c.states);
    }
}

TEST(SenConfigCheck, CommentaryTextsPerList) {
    EXPECT_EQ(CommentaryText(12, false), 18028u);
    EXPECT_EQ(CommentaryText(4, true), 0u);  // the channel's comment
    EXPECT_EQ(CommentaryText(4, false), 18036u);
    for (int s : {9, 10, 11, 16}) EXPECT_EQ(CommentaryText(s, false), 0u) << s;
    EXPECT_EQ(CommentaryText(11, true), 18030u);
    EXPECT_EQ(CommentaryText(1, true), 0u);
}

TEST(SenConfigTidy, UnusedWordsAreReset) {
    Fixture f;
    ConfigContext ctx = f.Context({0x8008, 0x8, 0xC0}, {1, 0x1001, 0});
    ConfigTable t = Table({{0xFFFF, 0x3F3, kCalcVar, kRepVar, kTrigVar, 125, 4900},
                           {0x200, 0xFFF1, kInvVar, 0x0000BEEF, kTrigVar, 125, 4900},
                           {0x600, 0x3CF0, kInvVar, kRepVar, kTrigVar, 7, 8}});
    TidyRecords(t, ctx);
    // Not connected: everything reset.
    EXPECT_EQ(t.get(0, kSetFlags), 0);
    for (size_t k : {kSetSource, kSetReplacement, kSetTrigger}) EXPECT_EQ(t.id(0, k), kIdNone) << k;
    EXPECT_EQ(t.get(0, kSetBlackout), 0);
    EXPECT_EQ(t.get(0, kSetShortCircuit), 0xFFFF);
    // Analog, no speed class, not forceable on a non-mixed channel: bits 4-15
    // but 0 go, the inversion variable too (r9 lacks 0x100); the fixed value
    // stays with its limits, the trigger goes with bit 1.
    EXPECT_EQ(t.get(1, kSetFlags), 0x0001);
    EXPECT_EQ(t.id(1, kSetSource), kIdNone);
    EXPECT_EQ(t.id(1, kSetReplacement), 0x0000BEEFu);
    EXPECT_EQ(t.id(1, kSetTrigger), kIdNone);
    EXPECT_EQ(t.get(1, kSetBlackout), 125);
    // Speed: teeth and sensor kept, bits 4-5 cleared; no replacement: its
    // words and limits reset.
    EXPECT_EQ(t.get(2, kSetFlags), 0x3CC0);
    EXPECT_EQ(t.id(2, kSetReplacement), kIdNone);
    EXPECT_EQ(t.get(2, kSetBlackout), 0);
    EXPECT_EQ(t.get(2, kSetShortCircuit), 0xFFFF);
    EXPECT_EQ(t.id(2, kSetSource), kIdNone);
}

TEST(SenConfigEditor, ChannelChangeKeepsOnlyTheStrategyBits) {
    Fixture f;
    ConfigContext ctx = f.Context({0x80C8, 0x8}, {0, 0});
    ConfigTable t = Table({{0x200, 0x0083}, {0x201}});
    EXPECT_TRUE(ApplyCellChoice(t, ctx, 0, EditKind::Channel, 0x600));
    EXPECT_EQ(t.get(0, kSetFlags), 0x0003);
    const auto states = CheckConfiguration(t, ctx);
    EXPECT_EQ(states[0], 10);  // a sensor type to choose
    ApplyCellChoice(t, ctx, 0, EditKind::SensorType, 0x80);
    EXPECT_EQ(CheckConfiguration(t, ctx)[0], 11);  // then a teeth count
    ApplyCellChoice(t, ctx, 0, EditKind::Teeth, 60);
    EXPECT_EQ(t.get(0, kSetFlags), 0x3C83);
    // The same class keeps every bit.
    EXPECT_TRUE(ApplyCellChoice(t, ctx, 1, EditKind::Channel, 0x200));
    EXPECT_FALSE(ApplyCellChoice(t, ctx, 1, EditKind::Source, kInvVar));
    EXPECT_EQ(t.id(1, kSetSource), kInvVar);
}

TEST(SenConfigEditor, ChannelChoicesLeaveOutTakenPhysicalChannels) {
    Fixture f;
    ConfigContext ctx = f.Context({0x8008, 0x0008, 0x00C0}, {0, 0, 0});
    ConfigTable t = Table({{0x200}, {0x201}, {0x600}});
    const ChannelChoices first = ChannelChoicesFor(t, ctx, 0);
    EXPECT_EQ(first.codes, (std::vector<uint32_t>{0x200, 0x500, 0xFFFF}));
    EXPECT_EQ(first.selection, 0);
    // Nothing free and no not-connected class: the not-connected code alone.
    ConfigContext narrow = f.Context({0x0008, 0x0008, 0x0008, 0x0018}, {0, 0, 0, 0});
    const ChannelChoices none = ChannelChoicesFor(Table({{0x200}, {0x600}, {0x201}, {0x500}}), narrow, 1);
    EXPECT_EQ(none.codes, (std::vector<uint32_t>{0xFFFF}));
}

TEST(SenConfigEditor, CellBuilders) {
    struct Case {
        bool speed;
        int column, state;
        uint32_t cls, flags;
        CellBuilder expected;
    };
    const Case cases[] = {
        {false, 1, 2, 0, 0, CellBuilder::Channels},
        {false, 2, 6, 0x2000, 0, CellBuilder::Calculation},
        {false, 2, 1, 0x4000, 0, CellBuilder::Network},
        {false, 2, 1, 0x18, 0x1000, CellBuilder::ForcedType},
        {false, 2, 1, 0x18, 0, CellBuilder::None},
        {false, 2, 3, 0x2000, 0, CellBuilder::None},
        {true, 2, 10, 0xC0, 0, CellBuilder::SensorType},
        {true, 3, 11, 0x80, 0, CellBuilder::Teeth},
        {true, 4, 1, 0x80, 0x100, CellBuilder::Inversion},
        {true, 4, 1, 0x80, 0, CellBuilder::None},
        {true, 4, 0, 0x80, 0x100, CellBuilder::None},
        {true, 5, 1, 0x80, 0x100, CellBuilder::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuilderForCell(c.speed, c.column, c.state, c.cls, c.flags), c.expected)
            << c.speed << " " << c.column << " " << c.state;
}

TEST(SenConfigEditor, TeethCountFitsEightBits) {
    EXPECT_EQ(TeethChoiceCount(128), 128u);
    EXPECT_EQ(TeethChoiceCount(100000), 255u);
    EXPECT_EQ(TeethChoiceCount(0xFFFFFFFFu), 255u);
}

TEST(SenConfigTable, ShortCopyIsNeverReadOrWrittenPastItsEnd) {
    ConfigTable t(std::vector<uint16_t>(5, 7), 2);
    EXPECT_EQ(t.get(1, kSetChannel), 0);
    t.set(1, kSetChannel, 0x200);
    t.set(0, 20, 1);
    EXPECT_EQ(t.words(), std::vector<uint16_t>(5, 7));
    Fixture f;
    EXPECT_EQ(CheckConfiguration(t, f.Context({0x8, 0x8}, {0, 0})), (std::vector<int>{2, 2}));
}

}  // namespace
}  // namespace sen
