// Where each PID map of the fuel flow finds its input id.
#include <gtest/gtest.h>

#include <utility>

#include "dbf_map_scale.h"
#include "map_scale_words.h"

namespace {

using testsupport::Words;

TEST(FuelFlowMapScale, EachPidMapEditsItsHorizontalInput) {
    calvane::MapScaleAxes a;
    for (int type = 0; type < 4; ++type) {
        ASSERT_TRUE(plgdbf::FuelFlowMapScaleAxes(type, a));
        EXPECT_EQ(Words(a), std::make_pair(-1, 6 + 2 * type)) << "fuel flow map type " << type;
    }
    for (int type : {-1, 4}) EXPECT_FALSE(plgdbf::FuelFlowMapScaleAxes(type, a)) << type;
}

}  // namespace
