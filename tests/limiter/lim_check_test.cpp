// The homogeneity control of a limiter table, as a pure function of its words.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "lim_setting.h"

namespace {

using namespace plglim;

std::vector<uint16_t> Table(uint16_t type) {
    std::vector<uint16_t> t(kLimiterWords, 0);
    t[kLength] = 2 * kLimiterWords;
    t[kType] = type;
    return t;
}

TEST(LimiterCheck, StateAndMessagesOfEachTable) {
    struct Case {
        const char* what;
        std::vector<uint16_t> table;
        int state;
        std::vector<uint32_t> messages;
    };
    std::vector<uint16_t> longer = Table(0);
    longer.push_back(0);
    longer[kLength] = 2 * (kLimiterWords + 1);
    std::vector<uint16_t> sizeWord = Table(0);
    sizeWord[kLength] = 2 * kLimiterWords - 2;
    const Case cases[] = {
        {"type 0", Table(0), calvane::CHECK_GOOD, {}},
        {"type 1", Table(1), calvane::CHECK_GOOD, {}},
        {"type 2", Table(2), calvane::CHECK_FAULTY, {kTextTypeUnknown}},
        {"type 0xFFFF", Table(0xFFFF), calvane::CHECK_FAULTY, {kTextTypeUnknown}},
        {"empty", {}, calvane::CHECK_FORMAT_WRONG, {kTextSizeWrong}},
        {"a word more", longer, calvane::CHECK_FORMAT_WRONG, {kTextSizeWrong}},
        {"size word disagrees", sizeWord, calvane::CHECK_FORMAT_WRONG, {kTextSizeWrong}},
    };
    for (const Case& c : cases) {
        const calvane::CheckOutcome outcome = CheckLimiterTable(c.table);
        EXPECT_EQ(outcome.state, c.state) << c.what;
        EXPECT_EQ(outcome.messages, c.messages) << c.what;
    }
}

}  // namespace
