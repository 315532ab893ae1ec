// The gear box descriptor, the table format, the default table, the input
// kinds and the gear names.
#include "gea_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<uint32_t> Descriptor() {
    return {60, 0, 0x101, 0x102, 0x103, 0x104, 0x105, 0x201, 0x202, 0x203, 0x204, 0x205, 0x206, 6, 3};
}

TEST(GearboxDescriptor, ReadsTheIdsAndLimits) {
    gea::GearboxDescriptor d;
    ASSERT_TRUE(gea::ReadGearboxDescriptor(Descriptor(), d));
    EXPECT_EQ(d.tableId, 0x101);
    EXPECT_EQ(d.sensorTableId, 0x102);
    EXPECT_EQ(d.positionId, 0x103);
    EXPECT_EQ(d.switchId, 0x104);
    EXPECT_EQ(d.levelId, 0x105);
    EXPECT_EQ(d.mapIds[0], 0x201);
    EXPECT_EQ(d.mapIds[5], 0x206);
    EXPECT_EQ(d.maxGears, 6u);
    EXPECT_EQ(d.allowedSwitchKinds, 3u);
}

TEST(GearboxDescriptor, RefusesBrokenRules) {
    struct Case {
        const char* what;
        size_t word;
        uint32_t value;
    };
    for (const Case& c : {Case{"size word", 0, 64}, Case{"no gears", 13, 0}, Case{"no switch kind", 14, 0},
                          Case{"unknown switch kind", 14, 4}}) {
        auto words = Descriptor();
        words[c.word] = c.value;
        gea::GearboxDescriptor d;
        d.maxGears = 99;
        EXPECT_FALSE(gea::ReadGearboxDescriptor(words, d)) << c.what;
        EXPECT_EQ(d.maxGears, 99u) << c.what;
    }
    auto longer = Descriptor();
    longer.push_back(0);
    longer[0] = 64;
    gea::GearboxDescriptor d;
    EXPECT_FALSE(gea::ReadGearboxDescriptor(longer, d));
}

std::vector<uint16_t> TableOfWords(size_t count, uint16_t sizeWord) {
    auto t = gea::DefaultGearboxTable();
    t.resize(count, 0);
    t[0] = sizeWord;
    return t;
}

TEST(GearboxTable, FormatTest) {
    struct Case {
        const char* what;
        size_t count;
        uint16_t sizeWord;
        bool good;
    };
    for (const Case& c : {Case{"no gear at all", 39, 78, true}, Case{"one gear", 42, 84, true},
                          Case{"odd byte size", 42, 85, true}, Case{"two words of a gear", 41, 82, false},
                          Case{"size word wrong", 42, 86, false}, Case{"too short for the slots", 38, 76, false}}) {
        EXPECT_EQ(gea::IsGearboxTableFormat(TableOfWords(c.count, c.sizeWord)), c.good) << c.what;
    }
    auto marks = gea::DefaultGearboxTable();
    marks[11] = 38;
    EXPECT_FALSE(gea::IsGearboxTableFormat(marks));
}

TEST(GearboxTable, DefaultTable) {
    const auto t = gea::DefaultGearboxTable();
    ASSERT_EQ(t.size(), 42u);
    const std::vector<uint16_t> expected = {84,    10,    18,    20,     22, 24, 26, 28, 30, 32, 34,     36,
                                            10000, 60000, 60000, 1000,   0,  0,  0,  0,  0xFFFF, 0, 0xFFFF, 0,
                                            0xFFFF, 0,    0xFFFF, 0,     0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF,
                                            0,     0xFFFF, 0,    0xFFFF, 0,  0,  0x8000};
    EXPECT_EQ(t, expected);
    EXPECT_TRUE(gea::IsGearboxTableFormat(t));
    EXPECT_EQ(gea::GearCount(t), 1u);
}

TEST(GearboxTable, GearsPastTheEndReadAsZeros) {
    const auto t = gea::DefaultGearboxTable();
    const gea::GearEntry g = gea::GearAt(t, 5);
    EXPECT_EQ(g.low, 0);
    EXPECT_EQ(g.name, 0);
}

TEST(InputKinds, ClassesAndSwitchLabels) {
    struct Case {
        uint16_t code;
        uint32_t kind;
        uint32_t label;
    };
    for (const Case& c : {Case{100, 0, 18204}, Case{300, 0x4, 18204}, Case{600, 0x8, 18201}, Case{800, 0x10, 18202},
                          Case{1100, 0x28, 18201}, Case{1300, 0x18, 18203}, Case{2400, 0x100, 18202},
                          Case{3000, 0, 18204}, Case{0xFFFD, 0x2000, 18204}, Case{0xFFFE, 0x4000, 18205},
                          Case{0xFFFF, 0x8000, 18204}}) {
        EXPECT_EQ(gea::InputKindClass(c.code), c.kind) << c.code;
        EXPECT_EQ(gea::SwitchKindLabelId(gea::InputKindClass(c.code)), c.label) << c.code;
    }
    EXPECT_EQ(gea::SwitchKindLabelId(0x20), 18206u);
}

// A sensor table of records (id, type code, source id).
struct Record {
    uint32_t id;
    uint16_t code;
    uint32_t source = 0;
};
std::vector<uint16_t> SensorTable(const std::vector<Record>& records) {
    std::vector<uint16_t> t(1 + 16 * records.size(), 0);
    t[0] = static_cast<uint16_t>(t.size() * 2);
    for (size_t r = 0; r < records.size(); ++r) {
        uint16_t* w = &t[1 + 16 * r];
        w[0] = static_cast<uint16_t>(records[r].id);
        w[1] = static_cast<uint16_t>(records[r].id >> 16);
        w[6] = records[r].code;
        w[8] = static_cast<uint16_t>(records[r].source);
        w[9] = static_cast<uint16_t>(records[r].source >> 16);
    }
    return t;
}

TEST(InputKinds, ReadsBothInputsFromTheRecords) {
    const auto t = SensorTable({{0x10005, 600}, {0x20006, 0xFFFD, 0x30007}, {0x99, 800}});
    const auto k = gea::ReadInputKinds(t, true, 0x10005, 0x20006);
    EXPECT_TRUE(k.usable);
    EXPECT_TRUE(k.positionKnown);
    EXPECT_EQ(k.positionKind, 0x8u);
    EXPECT_EQ(k.positionSourceId, -1);
    EXPECT_EQ(k.switchKind, 0x2000u);
    EXPECT_EQ(k.switchSourceId, 0x30007);
}

TEST(InputKinds, LaterRecordOverridesAndPositionIsNeverTheSwitch) {
    // The same id for both inputs: only the position takes it.
    const auto t = SensorTable({{7, 0xFFFD, 0x44}, {7, 0xFFFF}});
    const auto k = gea::ReadInputKinds(t, true, 7, 7);
    EXPECT_FALSE(k.positionKnown);
    EXPECT_EQ(k.positionKind, 0x8000u);
    EXPECT_EQ(k.positionSourceId, 0x44);  // kept from the calculated record
    EXPECT_EQ(k.switchKind, 0x8000u);
}

TEST(InputKinds, UnusableTableLeavesTheKindsUnknown) {
    auto shortByOne = SensorTable({{7, 600}});
    shortByOne.pop_back();
    for (const auto& [t, received] : {std::pair{SensorTable({{7, 600}}), false}, std::pair{shortByOne, true},
                                      std::pair{std::vector<uint16_t>{2}, true}}) {
        const auto k = gea::ReadInputKinds(t, received, 7, 8);
        EXPECT_FALSE(k.usable);
        EXPECT_FALSE(k.positionKnown);
        EXPECT_EQ(k.positionKind, 0x8000u);
        EXPECT_EQ(k.switchKind, 0x8000u);
    }
}

TEST(GearNames, Texts) {
    const gea::StringLoader load = [](uint32_t id) {
        return id == 17410 ? std::wstring(L"Gear") : id == 17420 ? std::wstring(L"REVERSE") : std::wstring(L"NEUTRAL");
    };
    EXPECT_EQ(gea::FormatGearName(0x7FFF, load), L"REVERSE");
    EXPECT_EQ(gea::FormatGearName(0x8000, load), L"NEUTRAL");
    EXPECT_EQ(gea::FormatGearName(0x8001, load), L"Gear 1");
    EXPECT_EQ(gea::FormatGearName(0x800C, load), L"Gear 12");
}

}  // namespace
