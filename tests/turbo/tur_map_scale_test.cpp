// Where each turbo pack map finds its input ids.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "map_scale_words.h"
#include "tur_map_scale.h"

namespace {

using testsupport::Words;

TEST(TurboMapScale, EachMapEditsTheWordsOfItsPackTable) {
    calvane::MapScaleAxes a;
    // The pack table's ids stand at byte offsets 48/52, 40/44, 32/36, 24/28 and 56/60.
    const std::pair<int, int> words[] = {{24, 26}, {20, 22}, {16, 18}, {12, 14}, {28, 30}};
    for (int type = 0; type < 5; ++type) {
        ASSERT_TRUE(plgtur::TurboMapScaleAxes(type, a));
        EXPECT_EQ(Words(a), words[type]) << "turbo map type " << type;
    }
    for (int type : {-1, 5}) EXPECT_FALSE(plgtur::TurboMapScaleAxes(type, a)) << type;
}

TEST(TurboMapScale, HeaderNamesTheSlotsItsMapsUse) {
    // Word 1 = 10 slots, words 2..11 the offsets: slot k begins at word 1 + offset.
    std::vector<uint16_t> table(32, 0);
    for (const auto& [word, value] : plgtur::TurboMapScaleOptions().headerWords) table.at(word) = value;
    EXPECT_EQ(table[1], 10);
    calvane::MapScaleAxes a;
    for (int type = 0; type < 5; ++type) {
        ASSERT_TRUE(plgtur::TurboMapScaleAxes(type, a));
        bool found = false;
        for (size_t k = 0; k < 10; ++k) found |= 1u + table[2 + k] == a.vertical.word;
        EXPECT_TRUE(found) << "map type " << type;
    }
}

}  // namespace
