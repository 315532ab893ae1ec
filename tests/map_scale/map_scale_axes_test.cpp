// Where each build of the map-scale dialog finds its input ids.
#include <gtest/gtest.h>

#include <calvane/framework/map_scale.h>

#include "engine_functions/turbo/tur_map_scale.h"
#include "fuel/fuel_flow/dbf_map_scale.h"
#include "outputs/cmd_map_scale.h"
#include "pilots/pil_map_scale.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using calvane::MapScaleAxes;
using calvane::MapScaleAxis;

// (vertical low word, horizontal low word); -1 for an input not edited.
std::pair<int, int> Words(const MapScaleAxes& a) {
    const auto w = [](const MapScaleAxis& x) { return x.edited() ? static_cast<int>(x.word) : -1; };
    return {w(a.vertical), w(a.horizontal)};
}

TEST(MapScaleAxes, EachBuildEditsTheWordsOfItsTable) {
    MapScaleAxes a;
    const std::pair<int, int> home[] = {{19, -1}, {21, -1}, {23, 25}, {27, 29}, {31, 33}, {35, 37}};
    for (int type = 0; type < 6; ++type) {
        ASSERT_TRUE(calvane::HomeMapScaleAxes(type, "POS", a));
        EXPECT_EQ(Words(a), home[type]) << "gear box map type " << type;
        if (type < 2) {
            EXPECT_EQ(a.horizontal.fixedName, "POS");
        }
    }
    // The pack table's ids stand at byte offsets 48/52, 40/44, 32/36, 24/28 and 56/60.
    const std::pair<int, int> turbo[] = {{24, 26}, {20, 22}, {16, 18}, {12, 14}, {28, 30}};
    for (int type = 0; type < 5; ++type) {
        ASSERT_TRUE(plgtur::TurboMapScaleAxes(type, a));
        EXPECT_EQ(Words(a), turbo[type]) << "turbo map type " << type;
    }
    for (int type = 0; type < 4; ++type) {
        ASSERT_TRUE(plgdbf::FuelFlowMapScaleAxes(type, a));
        EXPECT_EQ(Words(a), std::make_pair(-1, 6 + 2 * type)) << "fuel flow map type " << type;
    }
    EXPECT_EQ(Words(plgpil::PilotMapScaleAxes()), std::make_pair(7, 9));
    EXPECT_EQ(Words(plgcmd::CommandMapScaleAxes(false)), std::make_pair(8, 10));
    EXPECT_EQ(Words(plgcmd::CommandMapScaleAxes(true)), std::make_pair(12, 14));

    for (int type : {-1, 6}) EXPECT_FALSE(calvane::HomeMapScaleAxes(type, "POS", a)) << type;
    for (int type : {-1, 5}) EXPECT_FALSE(plgtur::TurboMapScaleAxes(type, a)) << type;
    for (int type : {-1, 4}) EXPECT_FALSE(plgdbf::FuelFlowMapScaleAxes(type, a)) << type;
}

TEST(MapScaleAxes, TurboHeaderNamesTheSlotsItsMapsUse) {
    // Word 1 = 10 slots, words 2..11 the offsets: slot k begins at word 1 + offset.
    std::vector<uint16_t> table(32, 0);
    for (const auto& [word, value] : plgtur::TurboMapScaleOptions().headerWords) table.at(word) = value;
    EXPECT_EQ(table[1], 10);
    MapScaleAxes a;
    for (int type = 0; type < 5; ++type) {
        ASSERT_TRUE(plgtur::TurboMapScaleAxes(type, a));
        bool found = false;
        for (size_t k = 0; k < 10; ++k) found |= 1u + table[2 + k] == a.vertical.word;
        EXPECT_TRUE(found) << "map type " << type;
    }
}

}  // namespace
