// The pure part of the SET, INV and MOD edits.
#include "sen_edit.h"

#include <gtest/gtest.h>

#include "sen_ids.h"

namespace sen {
namespace {

TEST(EditBeginTest, Refusals) {
    EXPECT_EQ(SetBeginRefusal(-2), IDS_NOT_RECEIVED);
    EXPECT_EQ(SetBeginRefusal(-1), IDS_TABLE_FORMAT_UNKNOWN);
    EXPECT_EQ(SetBeginRefusal(0), std::nullopt);
    EXPECT_EQ(SetBeginRefusal(1), std::nullopt);
    struct Case {
        int state;
        uint32_t cls;
        std::optional<uint32_t> refusal;
    };
    const Case cases[] = {{-2, 0x80, IDS_NOT_RECEIVED},        {-1, 0x80, IDS_TABLE_FORMAT_UNKNOWN},
                          {0, 0x80, IDS_CORRECT_ERRORS_FIRST}, {1, 0x2000, IDS_NO_SPEED_INVERSION},
                          {1, 0x8000, IDS_NO_SPEED_INVERSION}, {1, 0x80, std::nullopt},
                          {1, 0x40, std::nullopt},             {1, 0x08, std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(InvBeginRefusal(c.state, c.cls), c.refusal) << c.state << " " << c.cls;
}

TEST(EditBeginTest, NamesAndTitleLabels) {
    EXPECT_EQ(NameAfterFirstUnderscore("INV_MAP_N"), "MAP_N");
    EXPECT_EQ(NameAfterFirstUnderscore("INVMAP"), "");
    EXPECT_EQ(TitleLabelId(0x2008, 0x2000), IDS_FROM_CALCULATION);
    EXPECT_EQ(TitleLabelId(0x4000, 0x4000), IDS_FROM_NETWORK);
    EXPECT_EQ(TitleLabelId(0x0008, 0x2000), std::nullopt);  // a class the measurement does not allow
    EXPECT_EQ(TitleLabelId(0x00C0, 0x0080), std::nullopt);
}

TEST(ScaleChoiceTest, CandidatesAndLock) {
    const ChoiceMasks masks{0x1, 0x10, 0x20, 0x40};
    struct Case {
        int32_t kind, attrB, attrA;
        std::optional<int32_t> category;
        bool restricted, offered, locked;
    };
    const Case cases[] = {
        {0, 1, 1, 0x1, false, true, false},    {0, 1, 1, 0x1, true, true, false},
        {0, 1, 1, 0x21, false, true, false},   {0, 1, 1, 0x21, true, false, true},   // a pilot variable
        {0, 1, 1, 0x51, true, false, true},    {2, 1, 1, 0x1, false, false, false},  // a map
        {0, 0, 1, 0x1, false, false, false},   {0, 1, 0, 0x1, false, false, false},
        {0, 1, 1, std::nullopt, false, false, false}, {0, 1, 1, std::nullopt, true, false, true},
        {0, 1, 1, 0x2, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsScaleCandidate(c.kind, c.attrB, c.attrA, c.category, c.restricted, masks), c.offered);
        EXPECT_EQ(IsChoiceLocked(c.attrB, c.restricted, c.category, masks), c.locked);
    }
}

TEST(ScaleChoiceTest, IdWordsAndAverageStart) {
    std::vector<uint16_t> t(6, 7);
    WriteIdWords(t, 1, 0x00120034);
    WriteIdWords(t, 3, -1);
    WriteIdWords(t, 5, 0x00560078);  // its high word would be past the end
    EXPECT_EQ(t, (std::vector<uint16_t>{7, 0x34, 0x12, 0, 0xFFFF, 0x78}));

    const AverageEditStart good = AverageEditStartFor(1, {10, 1, 2, 0x34, 0x12});
    EXPECT_EQ(good.table, (std::vector<uint16_t>{10, 1, 2, 0x34, 0x12}));
    EXPECT_EQ(good.varId, 0x00120034);
    EXPECT_TRUE(good.cancelAllowed);
    for (int state : {-2, -1, 0}) {
        const AverageEditStart start = AverageEditStartFor(state, {12, 1, 2, 0, 0, 0});
        EXPECT_EQ(start.table, (std::vector<uint16_t>{10, 1, 2, 0, 0xFFFF}));
        EXPECT_EQ(start.varId, -1);
        EXPECT_FALSE(start.cancelAllowed);
    }
}

}  // namespace
}  // namespace sen
