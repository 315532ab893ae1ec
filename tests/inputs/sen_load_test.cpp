// Loading the model from the descriptor and the tables it names.
#include "sen_load.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace sen {
namespace {

class FakeLoadHost : public SenLoadHost {
public:
    std::map<uint32_t, std::string> names;
    std::map<std::string, std::vector<uint32_t>> dwords;
    std::map<std::string, std::vector<uint16_t>> words;
    std::map<std::string, int32_t> ints;
    std::set<std::string> attrOff;
    std::set<std::string> badRules;
    std::vector<std::string> reads;

    void Name(uint32_t id, const std::string& name) { names[id] = name; }

    std::optional<std::string> VariableName(uint32_t id) override {
        const auto it = names.find(id);
        if (it == names.end()) return std::nullopt;
        return it->second;
    }
    std::optional<std::vector<uint32_t>> ReadDwords(const std::string& name) override {
        reads.push_back(name);
        const auto it = dwords.find(name);
        if (it == dwords.end()) return std::nullopt;
        return it->second;
    }
    std::optional<std::vector<uint16_t>> ReadWords(const std::string& name) override {
        reads.push_back(name);
        const auto it = words.find(name);
        if (it == words.end()) return std::nullopt;
        return it->second;
    }
    bool AttrB(const std::string& name) override { return attrOff.count(name) == 0; }
    std::optional<int32_t> ReadInt(const std::string& name) override {
        const auto it = ints.find(name);
        if (it == ints.end()) return std::nullopt;
        return it->second;
    }
    bool ReadRules(const std::string& name, std::vector<calvane::framework::CCommandRule>& rules) override {
        rules.clear();
        if (badRules.count(name)) return false;
        rules.emplace_back(6, 3, 0);
        return true;
    }
};

// Ids: 0x1xx tables, 0x2xx measurement variables, 0x3xx channels.
constexpr uint32_t kDesc = 0x100, kList1 = 0x101, kSettings = 0x103, kSensors = 0x104, kChannels = 0x105,
                   kValues = 0x106, kMapP = 0x201, kMapN = 0x202, kAvgN = 0x203, kAvgMapN = 0x204, kFurther = 0x205,
                   kCompanion = 0x206;

struct Fixture {
    FakeLoadHost host;
    std::vector<uint32_t> desc;

    Fixture() {
        for (auto [id, name] : std::map<uint32_t, std::string>{
                 {kDesc, "DESC"}, {kList1, "LIST_1"}, {kSettings, "TAB_SET"}, {kSensors, "TAB_SENS"},
                 {kChannels, "TAB_CH"}, {kValues, "TAB_VAL"}, {kMapP, "MAP_P"}, {kMapN, "MAP_N"}, {kAvgN, "AVG_N"},
                 {kAvgMapN, "AVGMAP_N"}, {kFurther, "FURTHER_N"}, {kCompanion, "COMP_P"}, {0x210, "MES_P"},
                 {0x211, "VAL_P"}, {0x212, "DESC_P"}, {0x220, "MES_N"}, {0x221, "VAL_N"}, {0x222, "DESC_N"},
                 {0x300, "CH_AN_0"}, {0x301, "CH_SP_0"}})
            host.Name(id, name);
        desc = {27 * 4, kList1, 0, kSettings, kSensors, kChannels, kValues,
                // M0: analog with MAP_P and a companion
                0x210, kCompanion, 0x211, kMapP, 0, 0, 0, 0x212, 0x0008, 0x2000,
                // M1: speed with MAP_N, an average configuration and r6
                0x220, 0, 0x221, kMapN, kAvgN, kAvgMapN, kFurther, 0x222, 0x0080, 0x0102};
        host.dwords["TAB_CH"] = {20, 0x200, 0x300, 0x600, 0x301};
        host.words["TAB_SET"] = {4, 0};
        host.words["TAB_VAL"] = {6, 0, 0};
        host.words["MAP_P"] = {2, 0};
        host.words["MAP_N"] = {2, 0};
        host.words["AVG_N"] = {10, 1, 2, 0, 0};
        host.ints["VAL_P"] = 0x12345;
    }
    bool Load(SenModel& model, bool readMaps = true) {
        host.dwords["DESC"] = desc;
        return LoadConfiguration("DESC", readMaps, host, model);
    }
};

TEST(LoadTest, FillsTheModel) {
    Fixture f;
    SenModel model;
    ASSERT_TRUE(f.Load(model));
    ASSERT_EQ(model.count(), 2u);
    EXPECT_EQ(model.settingsName, "TAB_SET");
    EXPECT_EQ(model.sensorTableName, "TAB_SENS");
    EXPECT_EQ(model.valuesName, "TAB_VAL");
    ASSERT_EQ(model.channels.size(), 2u);
    EXPECT_EQ(model.channels[1].name, "CH_SP_0");
    EXPECT_EQ(model.entryRules.size(), 1u);
    EXPECT_TRUE(model.scaleRules.empty());  // word 2 names nothing: silent

    const SenMeasurement& p = model.measurements[0];
    EXPECT_EQ(p.name, "MES_P");
    EXPECT_EQ(p.companionName, "COMP_P");
    EXPECT_EQ(p.mapName, "MAP_P");
    EXPECT_EQ(p.mapId, static_cast<int32_t>(kMapP));
    EXPECT_EQ(p.furtherId, -1);
    EXPECT_EQ(p.averageId, -1);
    const SenMeasurement& n = model.measurements[1];
    EXPECT_EQ(n.averageName, "AVG_N");
    EXPECT_EQ(n.average, (std::vector<uint16_t>{10, 1, 2, 0, 0}));
    EXPECT_EQ(n.averageMapName, "AVGMAP_N");
    EXPECT_EQ(n.furtherName, "FURTHER_N");
    EXPECT_EQ(n.descriptionName, "DESC_N");
    EXPECT_EQ(n.mapState, kStateNotReceived);

    EXPECT_EQ(model.gearPosition, 0);
    EXPECT_EQ(model.gearSwitch, -1);
    EXPECT_EQ(model.settingsState, kStateNotReceived);
    // The value of VAL_P in its low 16 bits; VAL_N unreadable repeats it.
    EXPECT_EQ(model.valuesImage, (std::vector<uint16_t>{6, 0x2345, 0x2345}));
}

TEST(LoadTest, MapsOnlyForTheWiderAccess) {
    Fixture f;
    SenModel model;
    ASSERT_TRUE(f.Load(model, false));
    for (const SenMeasurement& m : model.measurements) {
        EXPECT_EQ(m.mapId, -1);
        EXPECT_EQ(m.mapName, "");
    }
    for (const std::string& read : f.host.reads) EXPECT_NE(read.rfind("MAP_", 0), 0u) << read;
}

TEST(LoadTest, OptionalVariablesWithoutAttributeAreAbsent) {
    Fixture f;
    f.host.attrOff = {"COMP_P", "FURTHER_N"};
    SenModel model;
    ASSERT_TRUE(f.Load(model));
    EXPECT_EQ(model.measurements[0].companionName, "");
    EXPECT_EQ(model.measurements[1].furtherId, -1);
}

TEST(LoadTest, Refusals) {
    struct Case {
        const char* name;
        std::function<void(Fixture&)> change;
    };
    const Case cases[] = {
        {"7 words", [](Fixture& f) { f.desc = {28, 0, 0, kSettings, kSensors, kChannels, kValues}; }},
        {"18 words", [](Fixture& f) { f.desc.push_back(0); f.desc[0] = 28 * 4; }},
        {"size word", [](Fixture& f) { f.desc[0] += 4; }},
        {"code 0x0A00", [](Fixture& f) { f.host.dwords["TAB_CH"][1] = 0x0A00; }},
        {"channel without a name", [](Fixture& f) { f.host.dwords["TAB_CH"][2] = 0x399; }},
        {"r8 0x0200", [](Fixture& f) { f.desc[7 + 8] = 0x0200; }},
        {"r8 0", [](Fixture& f) { f.desc[7 + 8] = 0; }},
        {"r9 0x0004", [](Fixture& f) { f.desc[7 + 9] = 0x0004; }},
        {"average without its map", [](Fixture& f) { f.host.attrOff = {"AVGMAP_N"}; }},
        {"average unreadable", [](Fixture& f) { f.host.words.erase("AVG_N"); }},
        {"map unreadable", [](Fixture& f) { f.host.words.erase("MAP_N"); }},
        {"r6 without a name", [](Fixture& f) { f.host.names.erase(kFurther); }},
        {"r7 without a name", [](Fixture& f) { f.host.names.erase(0x222); }},
        {"malformed description", [](Fixture& f) { f.host.badRules = {"LIST_1"}; }},
        {"no settings table", [](Fixture& f) { f.host.words.erase("TAB_SET"); }},
    };
    for (const Case& c : cases) {
        Fixture f;
        c.change(f);
        SenModel model;
        model.measurements.resize(3);  // whatever was there goes
        EXPECT_FALSE(f.Load(model)) << c.name;
        EXPECT_EQ(model.count(), 0u) << c.name;
        EXPECT_TRUE(model.channels.empty()) << c.name;
        EXPECT_TRUE(model.entryRules.empty()) << c.name;
    }
}

TEST(LoadTest, CatalystPressure) {
    EXPECT_EQ(CatalystPressure(3, 1013, 20), 0);
    EXPECT_EQ(CatalystPressure(8, 1013, 20), 1033);
}

}  // namespace
}  // namespace sen
