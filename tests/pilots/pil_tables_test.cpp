// The pure rules of the pilot tables: the module table's and the limits
// table's layout, the masks, the module numbers, the configuration check,
// the order and the value texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pil_ids.h"
#include "pil_tables.h"
#include "pil_values.h"

namespace {

using namespace pil;

std::vector<uint32_t> ModuleTable(size_t words) {
    std::vector<uint32_t> t(words, 0);
    t[0] = static_cast<uint32_t>(words * 4);
    return t;
}

TEST(PilTables, ModuleTableSizes) {
    PilotModuleTable table;
    EXPECT_TRUE(ReadPilotModuleTable(ModuleTable(9), table));
    EXPECT_EQ(table.modules.size(), 1u);
    for (size_t words : {4u, 8u, 10u, 13u}) EXPECT_FALSE(ReadPilotModuleTable(ModuleTable(words), table)) << words;
    auto wrongSize = ModuleTable(9);
    wrongSize[0] = 40;
    EXPECT_FALSE(ReadPilotModuleTable(wrongSize, table));
}

TEST(PilTables, MasksAndLimits) {
    for (uint32_t good : {0xE03Fu, 0x0001u, 0x8002u}) EXPECT_TRUE(IsMaskAllowed(good)) << good;
    for (uint32_t bad : {0x2000u, 0x0040u, 0x10001u, 0u}) EXPECT_FALSE(IsMaskAllowed(bad)) << bad;

    std::vector<uint32_t> limits(19, 7);
    limits[0] = 76;
    std::array<uint16_t, kLimitsWords> out{};
    EXPECT_TRUE(ReadPilotLimits(limits, out));  // minimum equal to maximum
    EXPECT_EQ(LimitCount(out, 5), 7);
    limits[1] = 5;
    limits[2] = 4;
    EXPECT_FALSE(ReadPilotLimits(limits, out));
    std::vector<uint32_t> longer(20, 0);
    longer[0] = 80;
    EXPECT_FALSE(ReadPilotLimits(longer, out));
}

TEST(PilTables, ModuleNumbers) {
    uint32_t n = 0;
    ASSERT_TRUE(ModuleNumberOfName("PIL_0A", n));
    EXPECT_EQ(ModuleLabel(n), "(MD11) ");
    EXPECT_FALSE(ModuleNumberOfName("PIL0A", n));
    EXPECT_FALSE(ModuleNumberOfName("PIL_Z", n));
}

class Names final : public ModuleCheckHost {
public:
    bool GetVariableName(int32_t id, std::string& name) override {
        if (id != 0x1234) return false;
        name = "KNOWN";
        return true;
    }
};

std::vector<uint16_t> Table(uint16_t word, uint16_t vertical = 0, uint16_t horizontal = 0) {
    return {22, 2, 6, 8, word, 0, 0, vertical, 0, horizontal, 0};
}

TEST(PilTables, ConfigurationCheck) {
    struct Case {
        std::vector<uint16_t> table;
        uint16_t mask;
        int status;
        std::vector<uint32_t> messages;
    };
    const uint32_t type = IDS_CONFIG_TYPE;
    const Case cases[] = {
        {Table(0x8002), 0xE03F, 1, {}},
        {Table(0x4002), 0xE03F, 0, {type}},
        {Table(0x8001), 0xE03F, 0, {type}},
        {Table(0x2002), 0xE03F, 0, {type}},
        {Table(0x6004), 0x0004, 0, {type, type, type, type}},
        {Table(0x0003), 0xE03F, 0, {IDS_MANY_TYPES}},
        {Table(0x2000), 0xE001, 0, {IDS_INIT_WITHOUT_TYPE}},
        {Table(0), 0x0001, 1, {}},
        {Table(0, 0x1234), 0x0001, 0, {IDS_VERTICAL_WITHOUT_TYPE}},
        {Table(0x0002, 0, 0x1234), 0x0002, 0, {IDS_AVERAGE_WITHOUT_GOAL}},
        {Table(0x0004, 0, 0x1234), 0x0004, 0, {IDS_DIFFERENTIAL_WITHOUT_GOAL}},
        {Table(0x0001, 0x9999, 0x9999), 0x0001, 0, {IDS_VERTICAL_UNKNOWN, IDS_HORIZONTAL_UNKNOWN}},
        {{22, 2, 6, 9, 1, 0, 0, 0, 0, 0, 0}, 0xE03F, 0, {IDS_CONFIG_STRUCTURE}},
        {{24, 2, 6, 8, 1, 0, 0, 0, 0, 0, 0, 0}, 0xE03F, -1, {IDS_CONFIG_UNKNOWN}},
    };
    Names host;
    for (const Case& c : cases) {
        const ModuleCheckResult r = CheckModuleConfig(c.table, c.mask, host);
        EXPECT_EQ(r.status, c.status) << c.table[4];
        EXPECT_EQ(r.valid, c.status == 1) << c.table[4];
        EXPECT_EQ(r.messages, c.messages) << c.table[4];
    }
}

TEST(PilTables, CalculationOrder) {
    const std::vector<uint16_t> good{6, 1, 0}, twice{6, 0, 0}, out{6, 2, 0}, longer{8, 0, 1, 2};
    EXPECT_TRUE(IsOrderLayout(good, 2));
    EXPECT_EQ(OrderFault(good, 2), 0u);
    EXPECT_EQ(OrderFault(twice, 2), IDS_ORDER_TWICE);
    EXPECT_EQ(OrderFault(out, 2), IDS_ORDER_OUT_OF_LIMITS);
    EXPECT_FALSE(IsOrderLayout(longer, 2));
    // A shorter table is completed with the natural ordinals.
    EXPECT_EQ(CompleteOrder(std::vector<uint16_t>{8, 2, 1, 0}, std::vector<uint16_t>{6, 1, 0}),
              (std::vector<uint16_t>{8, 1, 0, 2}));
}

TEST(PilValues, Formats) {
    EXPECT_EQ(SignedText(0), "      +0");
    EXPECT_EQ(SignedText(-1), "      -1");
    EXPECT_EQ(UnsignedText(0x8000), "   32768");
    EXPECT_EQ(HexText(0xAB), "  0x00AB");
    EXPECT_EQ(WeightText(1536), " 1.50000");
    EXPECT_EQ(HundredthsText(250), "   2.500");
    EXPECT_EQ(TemporalDeltaText(0x8000 + 1234), " +12.340");
    EXPECT_EQ(TemporalDeltaText(0x8000 + 5), "  +0.050");
    EXPECT_EQ(TemporalDeltaText(0x8000 - 5), "  -0.050");
}

}  // namespace
