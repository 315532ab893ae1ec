// The setting's model: lookups and the channel class of a measurement, which
// only the last accepted settings table gives.
#include "sen_model.h"

#include <gtest/gtest.h>

namespace sen {
namespace {

std::vector<uint16_t> Table(const std::vector<std::pair<uint32_t, uint16_t>>& records) {
    const size_t n = records.size();
    std::vector<uint16_t> t(SettingsTableWordCount(n), 0);
    t[0] = static_cast<uint16_t>(2 * t.size());
    t[1] = static_cast<uint16_t>(4 * n);
    for (size_t k = 0; k < n; ++k) {
        const auto offsets = SettingsOffsets(n, k);
        for (size_t q = 0; q < 4; ++q) t[2 + 4 * k + q] = offsets[q];
        const size_t r = SettingsRecordStart(n, k);
        t[r] = IdLow(records[k].first);
        t[r + 1] = IdHigh(records[k].first);
        t[r + kSetChannel] = records[k].second;
    }
    return t;
}

SenModel TwoMeasurements() {
    SenModel model;
    SenMeasurement p;
    p.name = "MES_P";
    p.id = 0x20001;
    p.allowedClasses = 0x0008;
    p.mapName = "MAP_P";
    p.mapId = 0x60001;
    p.furtherId = 0x70001;
    SenMeasurement n;
    n.name = "MES_N";
    n.id = 0x20002;
    n.allowedClasses = 0x0080;
    n.mapName = "MAP_N";
    n.averageName = "AVG_N";
    n.averageMapName = "AVGMAP_N";
    model.measurements = {p, n};
    model.channels = ChannelList({{0x200, 0x08, 0x1001, "CH_AN_0"}, {0x600, 0x80, 0x1003, "CH_SP_0"}});
    return model;
}

TEST(SenModelTest, Lookups) {
    const SenModel model = TwoMeasurements();
    EXPECT_EQ(model.FindByMapName("MAP_N"), 1);
    EXPECT_EQ(model.FindByMapName(""), -1);  // a measurement without a map is not found by ""
    EXPECT_EQ(model.FindByAverageMapName("AVGMAP_N"), 1);
    EXPECT_EQ(model.FindByAverageName("AVG_N"), 1);
    EXPECT_EQ(model.FindByAverageName(""), -1);
    EXPECT_EQ(model.FindByName("MES_P"), 0);
    EXPECT_EQ(model.FindByName("mes_p"), -1);
    EXPECT_EQ(model.FindById(0x20002), 1);
    EXPECT_EQ(model.FindByFurtherId(0x70001), 0);
    EXPECT_EQ(model.FindByFurtherId(-1), -1);  // the absent r6 of measurement 1
    EXPECT_EQ(model.FindChannelIndex(0x600), 1);
    EXPECT_EQ(model.ChannelClassAt(1), 0x80u);
    EXPECT_EQ(model.ChannelClassAt(2), 0u);
    EXPECT_EQ(model.MeasurementFlagsAt(5), 0u);
    EXPECT_EQ(model.recordBase(), 10u);
    EXPECT_EQ(model.MeasurementIds(), (std::vector<uint32_t>{0x20001, 0x20002}));
}

TEST(SenModelTest, ChannelClassComesFromTheAcceptedCopy) {
    SenModel model = TwoMeasurements();
    model.settings = Table({{0x20001, 0x200}, {0x20002, 0x600}});
    // Nothing accepted yet: no measurement has a channel.
    EXPECT_EQ(model.MeasurementChannelClass(0), kClassNotConnected);
    model.accepted = model.settings;
    EXPECT_EQ(model.MeasurementChannelClass(0), 0x08u);
    EXPECT_EQ(model.MeasurementChannelClass(1), 0x80u);
    EXPECT_EQ(model.MeasurementChannelClass(2), kClassNotConnected);
    EXPECT_EQ(model.MeasurementChannelClass(-1), kClassNotConnected);
    // A table re-read during an edit changes nothing until it is accepted.
    model.settings = Table({{0x20001, 0x600}, {0x20002, 0x600}});
    EXPECT_EQ(model.MeasurementChannelClass(0), 0x08u);

    const MeasurementClassLookup lookup = model.ClassLookup();
    EXPECT_EQ(lookup(0x20001), 0x08u);
    EXPECT_EQ(lookup(0x20009), std::nullopt);
    model.measurements[0].allowedClasses = 0x80;
    EXPECT_EQ(lookup(0x20001), 0u);  // its channel is not one it allows

    model.Clear();
    EXPECT_EQ(model.count(), 0u);
    EXPECT_EQ(model.atmosphericPressure, 1013);
    EXPECT_EQ(model.settingsState, kStateNotReceived);
}

}  // namespace
}  // namespace sen

namespace sen {
namespace {

class NamesHost : public SenCheckHost {
public:
    std::optional<std::string> VariableName(uint32_t id) override {
        if (id == 0x50001) return std::string("CALC_V");
        return std::nullopt;
    }
    std::optional<int32_t> VariableCategory(const std::string&) override { return 1; }
    std::optional<std::string> VariableLabel(const std::string& name) override { return name + " label"; }
    std::optional<std::string> VariableComment(const std::string& name) override { return name + " comment"; }
};

TEST(SenModelTest, AllMeasurementsInOrderOnTheAcceptedTable) {
    SenModel model = TwoMeasurements();
    SenMeasurement calc;
    calc.name = "MES_C";
    calc.id = 0x20003;
    calc.allowedClasses = 0x2008;
    calc.flags = kMeasGearSwitch;
    model.measurements.push_back(calc);
    model.measurements[1].allowedClasses = 0x0008;  // MES_N as a second analog measurement
    model.channels = ChannelList({{0x200, 0x08, 0x1001, "CH_AN_0"}, {0xFFFD, 0x2000, 0x1002, "CH_CALC"}});
    model.gearSwitch = 2;
    model.gearPosition = 0;
    model.accepted = Table({{0x20001, 0x200}, {0x20002, 0x200}, {0x20003, 0xFFFD}});
    model.accepted[SettingsRecordStart(3, 2) + kSetSource] = 1;
    model.accepted[SettingsRecordStart(3, 2) + kSetSource + 1] = 5;
    model.settings = Table({{0x20001, 0x300}, {0x20002, 0x300}, {0x20003, 0x300}});  // not accepted: not used

    NamesHost host;
    std::vector<std::pair<size_t, std::vector<uint32_t>>> seen;
    const AllMeasurementsResult result = CheckAllMeasurements(
        model, 128, {1, 1, 1, 1, 1}, host, [](uint32_t id) { return std::to_string(id); },
        [&](size_t j, const MeasurementOutcome& out) { seen.emplace_back(j, out.messages); });
    EXPECT_EQ(result.settingsState, kStateErrors);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen[0].second.empty());
    EXPECT_EQ(seen[1].second, std::vector<uint32_t>{18028});
    EXPECT_TRUE(seen[2].second.empty());  // the gear position has a channel
    ASSERT_EQ(result.records.size(), 3u);
    EXPECT_EQ(result.records[1].channel, 0xFFFF);
    EXPECT_EQ(result.records[2].sourceId, 0x50001u);
    EXPECT_EQ(result.sourceMeasurements, (std::map<std::string, int>{{"CALC_V", 2}}));
    EXPECT_EQ(result.records[0].conversionMapId, 0x60001u);
    EXPECT_EQ(result.records[0].secondId, 0x70001u);
    EXPECT_EQ(result.records[1].secondId, kIdNone);
}

}  // namespace
}  // namespace sen
