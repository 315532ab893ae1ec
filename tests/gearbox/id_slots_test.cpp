// The id-slot header reader and the slot reads and writes.
#include "calvane/framework/id_slots.h"

#include <gtest/gtest.h>

#include <vector>

namespace fw = calvane::framework;

namespace {

constexpr uint16_t kTwoSlots[] = {3, 5};  // slots at words 4-5 and 6-7
constexpr fw::IdSlotLayout kLayout{kTwoSlots};

struct HeaderCase {
    const char* what;
    std::vector<uint16_t> words;
    fw::IdSlotFault fault;
};

class IdSlotHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(IdSlotHeaderTest, JudgesTheHeader) {
    EXPECT_EQ(fw::CheckIdSlotHeader(GetParam().words, kLayout), GetParam().fault) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IdSlotHeaderTest,
    ::testing::Values(
        HeaderCase{"good", {16, 2, 3, 5, 7, 0, 0, 0xFFFF}, fw::IdSlotFault::None},
        HeaderCase{"odd byte size rounds down", {17, 2, 3, 5, 7, 0, 0, 0xFFFF}, fw::IdSlotFault::None},
        HeaderCase{"empty", {}, fw::IdSlotFault::Size},
        HeaderCase{"size word says more", {18, 2, 3, 5, 7, 0, 0, 0}, fw::IdSlotFault::Size},
        HeaderCase{"size word says less", {14, 2, 3, 5, 7, 0, 0, 0}, fw::IdSlotFault::Size},
        HeaderCase{"no room for the offsets", {6, 2, 3}, fw::IdSlotFault::SlotCount},
        HeaderCase{"slot count", {16, 3, 3, 5, 7, 0, 0, 0}, fw::IdSlotFault::SlotCount},
        HeaderCase{"an offset differs", {16, 2, 3, 6, 7, 0, 0, 0}, fw::IdSlotFault::Offsets},
        // Header marks right, but the second slot (words 6 and 7) would run
        // past a six-word table: refused, not read.
        HeaderCase{"slot past the end", {12, 2, 3, 5, 7, 0}, fw::IdSlotFault::PastTheEnd},
        HeaderCase{"slot's high word past the end", {14, 2, 3, 5, 7, 0, 1}, fw::IdSlotFault::PastTheEnd}));

TEST(IdSlots, LowWordZeroMeansNoVariableWhateverTheHighWord) {
    const std::vector<uint16_t> words = {16, 2, 3, 5, 0, 0x1234, 0x0007, 0x0002};
    EXPECT_EQ(fw::ReadIdSlot(words, kLayout, 0), fw::NO_VARIABLE_ID);
    EXPECT_EQ(fw::ReadIdSlot(words, kLayout, 1), 0x00020007);
    EXPECT_EQ(fw::ReadIdSlot(words, kLayout, 2), fw::NO_VARIABLE_ID);  // no such slot
}

TEST(IdSlots, ReadsStayInsideTheWords) {
    const std::vector<uint16_t> words = {16, 2, 3, 5, 9};  // cut short after slot 0's low word
    EXPECT_EQ(fw::ReadIdSlot(words, kLayout, 0), fw::NO_VARIABLE_ID);
    EXPECT_EQ(fw::ReadIdSlot(words, kLayout, 1), fw::NO_VARIABLE_ID);
}

TEST(IdSlots, WritesNoVariableAsLowZeroHighFFFF) {
    std::vector<uint16_t> words = {16, 2, 3, 5, 1, 1, 1, 1};
    ASSERT_TRUE(fw::WriteIdSlot(words, kLayout, 0, fw::NO_VARIABLE_ID));
    ASSERT_TRUE(fw::WriteIdSlot(words, kLayout, 1, static_cast<int32_t>(0xABCD1234u)));
    EXPECT_EQ(words, (std::vector<uint16_t>{16, 2, 3, 5, 0, 0xFFFF, 0x1234, 0xABCD}));
    EXPECT_EQ(fw::ReadIdSlot(words, kLayout, 1), static_cast<int32_t>(0xABCD1234u));

    std::vector<uint16_t> tooShort = {12, 2, 3, 5, 0, 0};
    EXPECT_FALSE(fw::WriteIdSlot(tooShort, kLayout, 1, 5));
    EXPECT_EQ(tooShort, (std::vector<uint16_t>{12, 2, 3, 5, 0, 0}));
}

TEST(IdSlots, WritesTheHeaderMarks) {
    std::vector<uint16_t> words(8, 0);
    ASSERT_TRUE(fw::WriteIdSlotHeader(words, kLayout));
    words[0] = 16;
    EXPECT_EQ(fw::CheckIdSlotHeader(words, kLayout), fw::IdSlotFault::None);
    std::vector<uint16_t> shortOne(3, 0);
    EXPECT_FALSE(fw::WriteIdSlotHeader(shortOne, kLayout));
}

}  // namespace
