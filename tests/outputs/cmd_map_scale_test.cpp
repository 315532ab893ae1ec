// Where each map of an output finds its input ids.
#include <gtest/gtest.h>

#include <utility>

#include "cmd_map_scale.h"
#include "map_scale_words.h"

namespace {

TEST(CommandMapScale, EachMapEditsTheWordsOfItsOutputTable) {
    EXPECT_EQ(testsupport::Words(plgcmd::CommandMapScaleAxes(false)), std::make_pair(8, 10));
    EXPECT_EQ(testsupport::Words(plgcmd::CommandMapScaleAxes(true)), std::make_pair(12, 14));
}

}  // namespace
