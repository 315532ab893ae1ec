// The setting object's pure operations: item look-ups and the reset mask.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calvane/framework/setting.h"

namespace {

using calvane::CSettingInstance;

TEST(Items, ListLookupsPastTheEnd) {
    const std::vector<std::string> names{"A", "B"};
    EXPECT_EQ(CSettingInstance::GetListItemOrEmpty(names, 1), "B");
    EXPECT_EQ(CSettingInstance::GetListItemOrEmpty(names, 2), "");
    const std::vector<int32_t> ints{4, 5};
    EXPECT_EQ(CSettingInstance::GetIntAtOrMinusOne(ints, 0), 4);
    EXPECT_EQ(CSettingInstance::GetIntAtOrMinusOne(ints, 2), -1);
    EXPECT_EQ(CSettingInstance::FindItemIndex({"A", "B", "B"}, "B"), 1);
    EXPECT_EQ(CSettingInstance::FindItemIndex({"A", "B"}, "b"), -1);
}

TEST(Items, MaskOfAnItemName) {
    CSettingInstance s(8, nullptr);
    s.m_lstItems = {"M0", "M1", "M2", "M3"};
    EXPECT_EQ(s.FindItemMask("M3"), calvane::ItemSet::Of(3));
    EXPECT_EQ(s.FindItemMask("M0"), calvane::ItemSet::Of(0));
    EXPECT_TRUE(s.FindItemMask("M9").Empty());
    // Items past 32 or 64 have their bit too.
    s.m_lstItems.clear();
    for (int i = 0; i < 70; ++i) s.m_lstItems.push_back("M" + std::to_string(i));
    for (size_t i : {31u, 32u, 63u, 64u, 69u}) {
        const calvane::ItemSet mask = s.FindItemMask("M" + std::to_string(i));
        EXPECT_EQ(mask, calvane::ItemSet::Of(i));
        EXPECT_TRUE(mask.Test(i));
        EXPECT_EQ(mask.Count(), 1u);
    }
}

TEST(Items, SetsCompareByTheirPositions) {
    calvane::ItemSet a = calvane::ItemSet::Of(70);
    a.Set(70, false);
    EXPECT_EQ(a, calvane::ItemSet());  // no trailing empty words
    a = calvane::ItemSet::FirstN(33);
    EXPECT_TRUE(a.HoldsFirst(33));
    EXPECT_FALSE(a.HoldsFirst(34));
    a |= calvane::ItemSet::Of(33);
    EXPECT_TRUE(a.HoldsFirst(34));
    EXPECT_NE(a, calvane::ItemSet::FirstN(33));
}

TEST(Items, AllItemsChecked) {
    struct Case {
        std::vector<int32_t> states;
        bool all;
    };
    for (const Case& c : {Case{{1, 0, 1}, false}, Case{{}, true}, Case{{1, -2, 1}, true}, Case{{-1}, false}}) {
        CSettingInstance s(8, nullptr);
        s.m_lstItemCheck = c.states;
        EXPECT_EQ(s.AllItemsChecked(), c.all) << ::testing::PrintToString(c.states);
    }
}

class Counting : public CSettingInstance {
public:
    using CSettingInstance::CSettingInstance;
    std::vector<size_t> checked;
    bool CheckItem(size_t i) override {
        checked.push_back(i);
        return i != 1;
    }
};

TEST(Items, CheckAllItemsGoesOnAfterAFailure) {
    Counting s(8, nullptr);
    s.m_lstItems = {"A", "B", "C"};
    EXPECT_FALSE(s.CheckAllItems());
    EXPECT_EQ(s.checked, (std::vector<size_t>{0, 1, 2}));
    s.m_lstItems.clear();
    EXPECT_TRUE(s.CheckAllItems());
}

TEST(Reset, ClearsTheChosenMaskAndKeepsThePluginBits) {
    struct Case {
        uint32_t mask;
        uint32_t after;
    };
    // Running, checked, session open, reset needed, changed, a plug-in bit;
    // no check pending, so the reset asks nothing of the host.
    const uint32_t before = 0x1 | 0x2 | 0x10 | 0x20 | 0x40 | 0x100;
    for (const Case& c : {Case{calvane::SF_RESET_MASK, 0x103}, Case{0x38, 0x143}}) {
        CSettingInstance s(8, nullptr);
        s.m_options.edit.resetClearMask = c.mask;
        s.m_nFlags = calvane::SF_RUNNING;
        ASSERT_TRUE(s.OpenEditAction(s.EditAction(), "EDIT"));
        s.m_nFlags = before;
        s.MarkEdit();
        s.OnReset("EDIT");
        EXPECT_EQ(s.m_nFlags, c.after) << std::hex << c.mask;
        EXPECT_FALSE(s.EditMarked());
    }
}

}  // namespace
