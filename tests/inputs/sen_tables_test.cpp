// The measurement tables: descriptor, channel table, settings table, values,
// average configuration, labels and the channel-list rules.
#include "sen_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "calvane/framework/host_link.h"
#include "calvane/protocol.h"

namespace sen {
namespace {

// A settings table for the measurement ids, each record {id, code, flags}.
std::vector<uint16_t> SettingsTable(const std::vector<uint32_t>& ids, uint16_t code = 0x200, uint16_t flags = 0) {
    const size_t n = ids.size();
    std::vector<uint16_t> t(SettingsTableWordCount(n), 0);
    t[0] = static_cast<uint16_t>(2 * t.size());
    t[1] = static_cast<uint16_t>(4 * n);
    for (size_t k = 0; k < n; ++k) {
        const auto offsets = SettingsOffsets(n, k);
        for (size_t q = 0; q < 4; ++q) t[2 + 4 * k + q] = offsets[q];
        const size_t r = SettingsRecordStart(n, k);
        t[r] = IdLow(ids[k]);
        t[r + 1] = IdHigh(ids[k]);
        t[r + kSetChannel] = code;
        t[r + kSetFlags] = flags;
        t[r + kSetSource + 1] = 0xFFFF;
    }
    return t;
}

TEST(DescriptorTest, WordCountRules) {
    struct Case {
        size_t words;
        bool sizeMatches;
        std::optional<size_t> measurements;
    };
    const Case cases[] = {{7, true, std::nullopt}, {8, true, std::nullopt}, {17, true, 1},
                          {18, true, std::nullopt}, {27, true, 2},        {17, false, std::nullopt}};
    for (const Case& c : cases) {
        std::vector<uint32_t> d(c.words, 0);
        d[0] = static_cast<uint32_t>(4 * c.words + (c.sizeMatches ? 0 : 4));
        EXPECT_EQ(DescriptorMeasurementCount(d), c.measurements) << c.words;
    }
}

TEST(DescriptorTest, RecordFieldsAndMasks) {
    std::vector<uint32_t> d(27, 0);
    d[0] = 27 * 4;
    for (uint32_t k = 0; k < 10; ++k) d[17 + k] = 0x100 + k;
    const MeasurementDescriptor m = DescriptorRecord(d, 1);
    EXPECT_EQ(m.measurementId, 0x100u);
    EXPECT_EQ(m.conversionMapId, 0x103u);
    EXPECT_EQ(m.descriptionId, 0x107u);
    EXPECT_EQ(m.flags, 0x109u);
    // Past the end: zeros, never a read outside the words.
    EXPECT_EQ(DescriptorRecord(d, 5).measurementId, 0u);

    struct Case {
        uint32_t r8, r9;
        bool valid;
    };
    const Case cases[] = {{0x0008, 0, true},  {0xF1FC, 0x7103, true}, {0, 0, false},
                          {0x0200, 0, false}, {0x0008, 0x0004, false}};
    for (const Case& c : cases) {
        MeasurementDescriptor r;
        r.allowedClasses = c.r8;
        r.flags = c.r9;
        EXPECT_EQ(IsDescriptorRecordValid(r), c.valid) << std::hex << c.r8 << " " << c.r9;
    }
}

TEST(DescriptorTest, LastFlaggedMeasurementWins) {
    const std::vector<uint32_t> flags = {kMeasGearPosition, 0, kMeasGearPosition | kMeasGearSwitch, 0};
    EXPECT_EQ(LastMeasurementWithFlag(flags, kMeasGearPosition), 2);
    EXPECT_EQ(LastMeasurementWithFlag(flags, kMeasGearSwitch), 2);
    EXPECT_EQ(LastMeasurementWithFlag(std::vector<uint32_t>{0, 0}, kMeasGearSwitch), -1);
}

TEST(ChannelTest, ClassOfEveryCodeRange) {
    const std::pair<uint32_t, std::optional<uint32_t>> cases[] = {
        {0x00FF, std::nullopt}, {0x0100, 0x0004}, {0x01FF, 0x0004}, {0x0200, 0x0008}, {0x0300, 0x0010},
        {0x0400, 0x0028},       {0x0500, 0x0018}, {0x0600, 0x0080}, {0x0700, 0x0040}, {0x08FF, 0x00C0},
        {0x0900, 0x0100},       {0x0A00, std::nullopt}, {0xFFFB, std::nullopt}, {0xFFFC, 0x1000},
        {0xFFFD, 0x2000},       {0xFFFE, 0x4000}, {0xFFFF, 0x8000}, {0x10000, std::nullopt}, {0x10200, std::nullopt},
    };
    for (const auto& [code, cls] : cases) EXPECT_EQ(ChannelClassOf(code), cls) << std::hex << code;
}

TEST(ChannelTest, TableRules) {
    const std::vector<uint32_t> good = {20, 0x200, 0x11, 0xFFFE, 0x12};
    const auto channels = ParseChannelTable(good);
    ASSERT_TRUE(channels);
    ASSERT_EQ(channels->size(), 2u);
    EXPECT_EQ((*channels)[1].cls, 0x4000u);
    EXPECT_EQ((*channels)[1].variableId, 0x12u);
    const ChannelList list(*channels);
    EXPECT_EQ(list.ClassOf(0xFFFE), 0x4000u);
    EXPECT_EQ(list.ClassOf(0x300), kClassNotConnected);
    EXPECT_EQ(list.IndexOf(0xFFFE), 1);

    // A code listed twice: the first channel is the one found.
    const ChannelList twice({{0x200, 0x08, 0x11, "A"}, {0x200, 0x08, 0x12, "B"}});
    EXPECT_EQ(twice.Find(0x200)->name, "A");

    EXPECT_FALSE(ParseChannelTable(std::vector<uint32_t>{4}));                    // no channel
    EXPECT_FALSE(ParseChannelTable(std::vector<uint32_t>{16, 0x200, 0x11, 0}));   // even count
    EXPECT_FALSE(ParseChannelTable(std::vector<uint32_t>{16, 0x200, 0x11}));      // size is not word 0
    EXPECT_FALSE(ParseChannelTable(std::vector<uint32_t>{12, 0x0A00, 0x11}));     // refused code
    EXPECT_FALSE(ParseChannelTable(std::vector<uint32_t>{12, 0x00FF, 0x11}));
}

TEST(SettingsTableTest, Validation) {
    const std::vector<uint32_t> ids = {0x10001, 0x10002, 0x10003};
    const auto good = SettingsTable(ids);
    EXPECT_TRUE(IsSettingsTableValid(good, ids));
    EXPECT_EQ(good[2], 13u);  // b - 1 with b = 4n + 2
    EXPECT_EQ(good[5], 21u);

    auto longer = good;  // 16n + 4 words
    longer.insert(longer.end(), {0, 0});
    EXPECT_FALSE(IsSettingsTableValid(longer, ids));
    auto word1 = good;
    word1[1] |= 1;
    EXPECT_FALSE(IsSettingsTableValid(word1, ids));
    auto offset = good;
    offset[2 + 4 * 2 + 3] += 1;
    EXPECT_FALSE(IsSettingsTableValid(offset, ids));
    // Record 2 carrying the id of measurement 3.
    auto swapped = SettingsTable({0x10001, 0x10003, 0x10003});
    EXPECT_FALSE(IsSettingsTableValid(swapped, ids));
    EXPECT_FALSE(IsSettingsTableValid(std::vector<uint16_t>{4, 0}, std::vector<uint32_t>{}));
}

TEST(SettingsTableTest, RecordViewIsClipped) {
    const auto t = SettingsTable({0x00050004}, 0x600, 0x3C80);
    const SettingRecord r = SettingsRecordAt(t, 1, 0);
    EXPECT_EQ(r.measurementId(), 0x00050004u);
    EXPECT_EQ(r.channel(), 0x600);
    EXPECT_EQ(r.sensorType(), 0x80);
    EXPECT_EQ(r.teeth(), 60u);
    EXPECT_EQ(r.id(kSetSource), kIdNone);
    // A table cut short reads zeros; a record past the end is empty.
    const std::vector<uint16_t> cut(t.begin(), t.begin() + 8);  // the record's words 0 and 1 only
    EXPECT_EQ(SettingsRecordAt(cut, 1, 0).channel(), 0);
    EXPECT_EQ(SettingsRecordAt(t, 1, 4).measurementId(), 0u);
}

TEST(SettingsTableTest, MergeByIdFromAnotherMachine) {
    const std::vector<uint32_t> ids = {0x10001, 0x10002};
    const auto accepted = SettingsTable(ids, 0x200);
    // The other machine lists the same ids the other way round, with its own
    // channels, and one more measurement this setting does not know.
    auto received = SettingsTable({0x10002, 0x10009, 0x10001}, 0x300);
    received[SettingsRecordStart(3, 0) + kSetChannel] = 0x600;
    const SettingsMerge merge = MergeSettingsTable(received, accepted, ids);
    EXPECT_TRUE(merge.write);
    ASSERT_TRUE(IsSettingsTableValid(merge.table, ids));
    EXPECT_EQ(SettingsRecordAt(merge.table, 2, 0).channel(), 0x300);
    EXPECT_EQ(SettingsRecordAt(merge.table, 2, 1).channel(), 0x600);

    // The same table again: nothing to write.
    const SettingsMerge again = MergeSettingsTable(merge.table, merge.table, ids);
    EXPECT_FALSE(again.write);
    EXPECT_EQ(again.table, merge.table);
}

TEST(SettingsTableTest, MergeOfAnUnusableTableRestoresTheCopy) {
    const std::vector<uint32_t> ids = {0x10001};
    const auto accepted = SettingsTable(ids, 0x200);
    auto badOffset = SettingsTable(ids, 0x300);
    badOffset[3] += 1;
    auto emptyTable = std::vector<uint16_t>{4, 0};
    const std::vector<std::vector<uint16_t>> received = {{}, {2}, badOffset, emptyTable, {6, 5, 0}};
    for (const auto& r : received) {
        const SettingsMerge merge = MergeSettingsTable(r, accepted, ids);
        EXPECT_TRUE(merge.write) << r.size();
        EXPECT_EQ(merge.table, accepted);
    }
}

TEST(ValuesTest, TableIsTheReferenceWhenItFits) {
    const std::vector<uint16_t> image = BuildValuesImage(std::vector<uint16_t>{7, 8, 9});
    EXPECT_EQ(image, (std::vector<uint16_t>{8, 7, 8, 9}));
    const ValuesSync same = SyncValues(image, image);
    EXPECT_FALSE(same.writeImage);
    EXPECT_TRUE(same.variableWrites.empty());

    const ValuesSync changed = SyncValues(std::vector<uint16_t>{8, 7, 5, 9}, image);
    EXPECT_FALSE(changed.writeImage);
    ASSERT_EQ(changed.variableWrites.size(), 1u);
    EXPECT_EQ(changed.variableWrites[0], (std::pair<size_t, uint16_t>{1, 5}));

    EXPECT_TRUE(SyncValues(std::vector<uint16_t>{6, 7, 8}, image).writeImage);     // shorter
    EXPECT_TRUE(SyncValues(std::vector<uint16_t>{10, 7, 8, 9}, image).writeImage); // word 0 wrong
    EXPECT_TRUE(SyncValues(std::vector<uint16_t>{}, image).writeImage);
}

TEST(AverageConfigTest, Layout) {
    EXPECT_TRUE(IsAverageConfigLayout(std::vector<uint16_t>{10, 1, 2, 0, 0}));
    EXPECT_TRUE(IsAverageConfigLayout(kDefaultAverageConfig));
    EXPECT_FALSE(IsAverageConfigLayout(std::vector<uint16_t>{12, 1, 2, 0, 0, 0}));
    EXPECT_FALSE(IsAverageConfigLayout(std::vector<uint16_t>{10, 2, 1, 0, 0}));
    EXPECT_EQ(AverageScaleId(std::vector<uint16_t>{10, 1, 2, 0x34, 0x12}), 0x120034u);
    EXPECT_EQ(AverageScaleId(std::vector<uint16_t>{10, 1}), 0u);
}

TEST(LabelTest, NetworkSensors) {
    EXPECT_EQ(NetworkSensorLabel("NETSENS_A"), "(WS11) ");
    EXPECT_EQ(NetworkSensorLabel("NET_1_7"), "(WS2) ");  // the first underscore; "1_7" reads 1
    EXPECT_EQ(NetworkSensorLabel("NETSENS"), std::nullopt);
    EXPECT_EQ(NetworkSensorLabel("NET_"), std::nullopt);
    EXPECT_EQ(NetworkSensorLabel("NET_ZZ"), std::nullopt);
}

TEST(LabelTest, InputChannelsFirstMatchingMaskDecides) {
    const InputLabelMasks masks{0x1, 0x2, 0x4, 0x8};
    struct Case {
        const char* name;
        int32_t category;
        bool ok;
        std::optional<std::string> label;
    };
    const Case cases[] = {
        {"AN_IN_3", 0x1, true, "(AN4) "},  {"RS_IN_F", 0x2, true, "(AR16) "}, {"MX_0", 0x4, true, "(AM1) "},
        {"SP_IN_1", 0x8, true, "(AS2) "},  {"BOTH_1", 0x9, true, "(AN2) "},   {"OTHER_1", 0x10, true, std::nullopt},
        {"NOUNDERSCORE", 0x1, false, std::nullopt}, {"AN_IN_", 0x1, false, std::nullopt},
        {"NOUNDERSCORE", 0x10, true, std::nullopt},  // left alone: its name is never read
    };
    for (const Case& c : cases) {
        const InputLabel label = InputChannelLabel(c.name, c.category, masks);
        EXPECT_EQ(label.ok, c.ok) << c.name;
        EXPECT_EQ(label.label, c.label) << c.name;
    }
}

// ---- channel-list descriptions ------------------------------------------------------------

class RuleHost : public calvane::framework::CommandTextHost {
public:
    std::map<std::string, int32_t> ids = {{"MES_P", 0x20001}, {"DAT_A", 0x30001}};
    bool GetHostConstant(const std::string& name, int32_t& value) override {
        if (name != "K_CLASS") return false;
        value = 0x80;
        return true;
    }
    bool VariableExists(const std::string& name) override { return ids.count(name) != 0; }
    bool ReadVariableId(const std::string& name, int32_t& id) override {
        const auto it = ids.find(name);
        if (it == ids.end()) return false;
        id = it->second;
        return true;
    }
    int32_t SendRecordReadInt(int32_t, const std::string& name) override { return name == "F_OK" ? 1 : 0; }
    bool ReadVariableAttrB(const std::string&, int32_t& value, bool) override {
        value = 1;
        return true;
    }
};

calvane::Reply Text(const std::string& text) {
    calvane::Reply r;
    r.hadBuffer = true;
    r.bytes.assign(text.begin(), text.end());
    r.bytes.push_back(0);
    r.count = static_cast<int32_t>(r.bytes.size());
    return r;
}

TEST(RuleTest, ParseWithTheSixConditions) {
    RuleHost host;
    std::vector<calvane::framework::CCommandRule> rules;
    ASSERT_TRUE(ParseCommandTable(Text("CN0 = 0x10|0x20 CN1 = K_CLASS CN4 = MES_P FNC = F_OK FNC = F_NO DAT = DAT_A "
                                       "CN2 = 3 SUP = F_OK CN5 = 1"),
                                  host, SenCommandKeywords(), rules));
    ASSERT_EQ(rules.size(), 3u);
    EXPECT_EQ(rules[0].values, (std::vector<int32_t>{0x30, 0x80, 0, 0, 0x20001, 0}));
    EXPECT_EQ(rules[0].fnc(), (std::vector<std::string>{"F_OK"}));
    EXPECT_EQ(rules[0].dat(), (std::vector<std::string>{"DAT_A"}));
    EXPECT_EQ(rules[1].values[2], 3);
    EXPECT_EQ(rules[2].values[5], 1);

    const char* bad[] = {"FNC = F_OK CN0 = 1", "CN0 = NOT_KNOWN", "CN6 = 1", "CN0 1", "CN0 = 1 DAT ="};
    for (const char* text : bad) {
        EXPECT_FALSE(ParseCommandTable(Text(text), host, SenCommandKeywords(), rules)) << text;
        EXPECT_TRUE(rules.empty()) << text;
    }
}

TEST(RuleTest, ConditionsAndScaleSelection) {
    // Measurement 0x20001 has class 0x08 (analog), 0x20002 class 0x80 (speed).
    const MeasurementClassLookup lookup = [](uint32_t id) -> std::optional<uint32_t> {
        if (id == 0x20001) return 0x08;
        if (id == 0x20002) return 0x80;
        return std::nullopt;
    };
    auto rule = [](std::vector<int32_t> v) {
        calvane::framework::CCommandRule r(6, 3, 0);
        r.values = std::move(v);
        return r;
    };
    struct Case {
        std::vector<int32_t> values;
        bool holds;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0}, true},                     // A and B empty
        {{0x20001, 0x08, 0, 0, 0, 0}, true},
        {{0x20001, 0x80, 0, 0, 0, 0}, false},
        {{0x20001, 0x08, 0x20002, 0x08, 0, 0}, false},  // B fails
        {{0x20001, 0x08, 0x20002, 0x08, 0x20002, 0xC0}, true},  // C rescues
        {{0x20009, 0xFF, 0, 0, 0, 0}, false},           // unknown measurement
        {{0x20009, 0xFF, 0, 0, 0x20001, 0}, false},     // C with an empty mask
    };
    for (const Case& c : cases) EXPECT_EQ(RuleConditionHolds(rule(c.values), lookup), c.holds);

    const std::vector<calvane::framework::CCommandRule> scale = {rule({0x20001, 0x80, 0x20002, 0x80, 0, 0}),
                                                                 rule({0x20001, 0x08, 0, 0, 0, 0})};
    EXPECT_EQ(ScaleRuleSelection(scale, 1, lookup), 0x20002);  // only the first rule counts
    EXPECT_EQ(ScaleRuleSelection(scale, -1, lookup), -1);
    EXPECT_EQ(ScaleRuleSelection(std::span(scale).first(0), 1, lookup), std::nullopt);
    const std::vector<calvane::framework::CCommandRule> none = {rule({0x20001, 0x80, 0, 0, 0, 0})};
    EXPECT_EQ(ScaleRuleSelection(none, 0, lookup), -1);
}

}  // namespace
}  // namespace sen
