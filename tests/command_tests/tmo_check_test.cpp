// The homogeneity control of the command test table, as a pure function of
// its words.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tmo_setting.h"

namespace {

using namespace plgtmo;

struct Case {
    const char* what;
    std::vector<uint16_t> table;
    int state;
    std::vector<uint32_t> messages;
};

TEST(TestTableCheck, StateAndMessagesOfEachTable) {
    const Case cases[] = {
        {"normal mode", {kTestTableBytes, 0, 0, 0}, calvane::CHECK_GOOD, {}},
        {"a running test of the last channel", {kTestTableBytes, TEST_RUN | (kTestChannels - 1), 0, 0},
         calvane::CHECK_GOOD, {}},
        {"empty", {}, calvane::CHECK_FORMAT_WRONG, {kTextSizeWrong}},
        {"one word short", {kTestTableBytes, 0, 0}, calvane::CHECK_FORMAT_WRONG, {kTextSizeWrong}},
        {"size word disagrees", {6, 0, 0, 0}, calvane::CHECK_FORMAT_WRONG, {kTextSizeWrong}},
        {"unknown command bit", {kTestTableBytes, 0x0100, 0, 0}, calvane::CHECK_FAULTY, {kTextTypeUnknown}},
        {"unknown bit beside a bad channel", {kTestTableBytes, 0x4000 | kTestChannels, 0, 0}, calvane::CHECK_FAULTY,
         {kTextTypeUnknown}},
        {"channel past the tests", {kTestTableBytes, TEST_RUN | kTestChannels, 0, 0}, calvane::CHECK_FAULTY,
         {kTextChannelWrong}},
    };
    for (const Case& c : cases) {
        const calvane::CheckOutcome outcome = CheckTestTableWords(c.table);
        EXPECT_EQ(outcome.state, c.state) << c.what;
        EXPECT_EQ(outcome.messages, c.messages) << c.what;
    }
}

}  // namespace
