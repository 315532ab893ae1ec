// The numbers of the value texts against printf, whose texts they must give
// character for character.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "calvane/framework/number_text.h"

namespace {

std::string Printf(const char* format, long long value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Ours(int64_t value, bool withSign, size_t width, size_t minDigits) {
    std::string text;
    calvane::AppendNumber(text, withSign ? calvane::Magnitude(value) : static_cast<uint64_t>(value),
                          withSign ? calvane::PlusSign(value) : 0, width, minDigits);
    return text;
}

TEST(NumberText, GivesWhatPrintfGives) {
    std::vector<int64_t> values = {0, 1, 9, 10, 99, 100, 999, 1000, 12345, 32767, 32768, 65535, 99999999,
                                   123456789, INT32_MAX, -1, -9, -10, -250, -32768, -99999999, INT32_MIN};
    for (const int64_t v : values) {
        SCOPED_TRACE(v);
        EXPECT_EQ(Ours(v, true, 8, 1), Printf("%+8lld", v));
        EXPECT_EQ(Ours(v, true, 7, 3), Printf("%+7.3lld", v));
        if (v < 0) continue;
        EXPECT_EQ(Ours(v, false, 8, 1), Printf("%8llu", v));
        EXPECT_EQ(Ours(v, false, 1, 1), Printf("%1llu", v));
        EXPECT_EQ(Ours(v, false, 0, 6), Printf("%.6llu", v));
        EXPECT_EQ(Ours(v, false, 4, 1), Printf("%4llu", v));
    }
    EXPECT_EQ(Ours(0, false, 0, 2), "00");
}

// A buffer too small keeps what fits and never writes past its end.
TEST(NumberText, StopsAtTheEndOfTheBuffer) {
    char text[6] = {'x', 'x', 'x', 'x', 'x', '#'};
    EXPECT_EQ(calvane::AppendNumber(text, 2, 5, 123456, 0, 0, 1), 5u);
    EXPECT_EQ(std::string(text, 6), "xx123#");
}

}  // namespace
