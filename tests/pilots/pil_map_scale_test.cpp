// Where a pilot module's map finds its input ids.
#include <gtest/gtest.h>

#include <utility>

#include "map_scale_words.h"
#include "pil_map_scale.h"

namespace {

TEST(PilotMapScale, TheMapEditsBothInputs) {
    EXPECT_EQ(testsupport::Words(plgpil::PilotMapScaleAxes()), std::make_pair(7, 9));
}

}  // namespace
