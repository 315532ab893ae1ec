// Where each gear box map finds its input ids.
#include <gtest/gtest.h>

#include <utility>

#include "gea_map_scale.h"
#include "map_scale_words.h"

namespace {

using testsupport::Words;

TEST(GearMapScale, EachMapEditsTheWordsOfItsTable) {
    calvane::MapScaleAxes a;
    const std::pair<int, int> words[] = {{19, -1}, {21, -1}, {23, 25}, {27, 29}, {31, 33}, {35, 37}};
    for (int type = 0; type < 6; ++type) {
        ASSERT_TRUE(gea::GearMapScaleAxes(type, "POS", a));
        EXPECT_EQ(Words(a), words[type]) << "gear box map type " << type;
        if (type < 2) {
            EXPECT_EQ(a.horizontal.fixedName, "POS");
        }
    }
    for (int type : {-1, 6}) EXPECT_FALSE(gea::GearMapScaleAxes(type, "POS", a)) << type;
}

}  // namespace
