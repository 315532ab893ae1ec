// The sensor-configuration table reader: its record layout, the tables it
// refuses and the class map the output, gear box and turbo plug-ins test.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "calvane/framework/sensor_config.h"

namespace {

using namespace calvane::framework;
using Words = std::vector<uint16_t>;

constexpr uint32_t kReceived = 0x80000000u;

Words Record(uint32_t id, uint16_t channel) {
    Words r(16, 0);
    r[0] = static_cast<uint16_t>(id);
    r[1] = static_cast<uint16_t>(id >> 16);
    r[2] = 0, r[3] = 0xFFFF;
    r[6] = channel;
    r[15] = 0xFFFF;
    return r;
}

Words Table(const std::vector<Words>& records) {
    Words t{0};
    for (const Words& r : records) t.insert(t.end(), r.begin(), r.end());
    t[0] = static_cast<uint16_t>(t.size() * 2);
    return t;
}

TEST(SensorConfig, RecordsKeepEveryField) {
    Words full(16);
    for (uint16_t k = 0; k < 16; ++k) full[k] = static_cast<uint16_t>(0x100 * (k + 1) + k);
    full[7] = 0x3C41;  // own strategy, teeth 0x3C
    const Words t = Table({Record(0x00020005, 0x0210), full});
    ASSERT_TRUE(IsSensorTableLayout(t));
    ASSERT_EQ(SensorRecordCount(t), 2u);

    const auto records = ReadSensorRecords(t);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].id, 0x00020005u);
    EXPECT_EQ(records[0].channel, 0x0210);
    EXPECT_EQ(records[0].KindClass(), 8u);
    EXPECT_FALSE(records[0].HasSecondVariable());

    const SensorRecord& r = records[1];
    EXPECT_EQ(r.id, 0x0201'0100u);
    EXPECT_EQ(r.secondId, 0x0403'0302u);
    EXPECT_EQ(r.conversionMapId, 0x0605'0504u);
    EXPECT_EQ(r.channel, 0x0706);
    EXPECT_EQ(r.flags, 0x3C41);
    EXPECT_EQ(r.sourceId, 0x0A09'0908u);
    EXPECT_EQ(r.replacement, 0x0C0B'0B0Au);
    EXPECT_EQ(r.errorActivationId, 0x0E0D'0D0Cu);
    EXPECT_EQ(r.blackoutLimit, 0x0F0E);
    EXPECT_EQ(r.shortCircuitLimit, 0x100F);
    EXPECT_TRUE(r.HasSecondVariable());
    EXPECT_TRUE(r.HasReplacementVariable());
}

TEST(SensorConfig, RefusesOtherLayoutsAndStatus) {
    const Words good = Table({Record(1, 300)});
    Words wrongSize = good;
    wrongSize[0] = 36;
    Words oneShort = good;
    oneShort.pop_back();
    oneShort[0] = static_cast<uint16_t>(oneShort.size() * 2);
    Words oneLong = good;
    oneLong.push_back(0);
    oneLong[0] = static_cast<uint16_t>(oneLong.size() * 2);
    const struct {
        const char* what;
        Words words;
    } refused[] = {
        {"empty", {}},
        {"header only", {2}},
        {"a record short of a word", oneShort},
        {"a word past the record", oneLong},
        {"word 0 not the byte size", wrongSize},
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(IsSensorTableLayout(c.words)) << c.what;
        EXPECT_EQ(SensorRecordCount(c.words), 0u) << c.what;
        EXPECT_TRUE(ReadSensorRecords(c.words).empty()) << c.what;
        EXPECT_FALSE(SensorClassMap::Build(kReceived, c.words).valid()) << c.what;
    }
    EXPECT_TRUE(IsSensorTableUsable(kReceived | 0x1234, good));
    for (uint32_t status : {0x88000000u, 0x40000000u, 0x20000000u, 0u}) {
        EXPECT_FALSE(IsSensorTableUsable(status, good)) << std::hex << status;
        EXPECT_FALSE(SensorClassMap::Build(status, good).valid());
    }
}

TEST(SensorConfig, ClassMapGivesKindsAndAbsentSensorsPass) {
    const Words t = Table({Record(0x10, 200), Record(0x11, 0x0300), Record(0x12, 0xFFFD), Record(0x13, 0xFFFF),
                           Record(0x14, 0x0450), Record(0x11, 0x0900)});
    const SensorClassMap map = SensorClassMap::Build(kReceived, t);
    ASSERT_TRUE(map.valid());
    EXPECT_EQ(map.size(), 5u);
    EXPECT_EQ(map.ClassOf(0x10), 0u);      // codes up to 255 have no class
    EXPECT_EQ(map.ClassOf(0x11), 256u);    // listed twice: the last record counts
    EXPECT_EQ(map.ClassOf(0x12), 8192u);   // calculated
    EXPECT_EQ(map.ClassOf(0x13), 32768u);  // no input
    EXPECT_EQ(map.ClassOf(0x14), 40u);
    EXPECT_EQ(map.ClassOf(0x99), SENSOR_CLASS_ABSENT);
    EXPECT_TRUE(map.Matches(0x99, 8));
    EXPECT_FALSE(map.Matches(0x99, 0));
    EXPECT_FALSE(map.Matches(0x10, 0xFFFF));
    EXPECT_TRUE(map.Matches(0x14, 8));
}

}  // namespace

namespace {

TEST(SensorConfigBuilder, BuiltTablesReadBackRecordForRecord) {
    SensorTableBuilder builder;
    EXPECT_EQ(builder.Words(), (Words{2}));  // no measurement: the size word alone
    SensorRecord full;
    full.id = 0x00030001;
    full.secondId = SENSOR_NO_VARIABLE;
    full.conversionMapId = 0x00040002;
    full.channel = 0x600;
    full.flags = 0x3C80;  // inductive, 60 teeth
    full.sourceId = 0x00050006;
    full.replacement = 0x00000007;  // no variable: a fixed value
    full.errorActivationId = SENSOR_NO_VARIABLE;
    full.blackoutLimit = 12;
    full.shortCircuitLimit = 900;
    ASSERT_TRUE(builder.Add(DefaultSensorRecord(0x00010009, SENSOR_NO_VARIABLE, 0x0002000A)));
    ASSERT_TRUE(builder.Add(full));

    const Words t = builder.Words();
    ASSERT_EQ(t.size(), 33u);
    EXPECT_EQ(t[0], 66);  // 2 + 32 n bytes
    // The default record, word by word.
    EXPECT_EQ(Words(t.begin() + 1, t.begin() + 17),
              (Words{9, 1, 0, 0xFFFF, 10, 2, 0xFFFF, 0, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF}));
    EXPECT_EQ(t[17 + 6], 1536);
    EXPECT_EQ(t[17 + 7], 15488);
    ASSERT_TRUE(IsSensorTableUsable(kReceived, t));
    const std::vector<SensorRecord> back = ReadSensorRecords(t);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(SensorRecordWords(back[1]), SensorRecordWords(full));
    EXPECT_EQ(back[0].channel, SENSOR_CODE_NONE);
}

TEST(SensorConfigBuilder, ATableWhoseSizeWouldNotFitItsFirstWordTakesNoMoreRecords) {
    SensorTableBuilder builder;
    for (size_t m = 0; m < SENSOR_MAX_RECORDS; ++m) ASSERT_TRUE(builder.Add(DefaultSensorRecord(1, 0, 0)));
    EXPECT_FALSE(builder.Add(DefaultSensorRecord(2, 0, 0)));
    EXPECT_EQ(builder.size(), SENSOR_MAX_RECORDS);
    const Words t = builder.Words();
    EXPECT_TRUE(IsSensorTableLayout(t));  // the byte size still tells the truth
    EXPECT_EQ(SensorRecordCount(t), SENSOR_MAX_RECORDS);
}

}  // namespace
