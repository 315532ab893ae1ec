// The outputs of a setting driven through a recording host: the parse of
// the setting's table, the homogeneity control with its summary, marks,
// report and texts, the rule lists and the map attributes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "calvane/protocol.h"
#include "cmd_outputs.h"
#include "fake_output_host.h"

namespace {

using namespace plgcmd;
using plgcmd_test::FakeOutputHost;
using Words = std::vector<uint16_t>;

constexpr uint32_t kSetId = 0x00030000, kSummaryId = 0x00030001, kSensorsId = 0x00030002;
constexpr uint32_t kTextAId = 0x00030003, kTextBId = 0x00030004;
constexpr uint32_t kSensorP = 0x00060001;  // a sensor of class 8

Words Table(CommandTypeCode type, uint16_t mode, uint16_t parameter) {
    Words t(20, 0);
    t[0] = 40;
    t[1] = 4, t[2] = 7, t[3] = 9, t[4] = 11, t[5] = 13;
    t[6] = type, t[7] = mode, t[16] = parameter;
    return t;
}

struct OutputSetup {
    Words table;
    std::vector<uint16_t> description = std::vector<uint16_t>(14, 0);  // words 1 .. 13 used
    uint32_t map1 = 0, map2 = 0, companion1 = 0, companion2 = 0;
};

// Push-pull may be chosen; the PWM variants 0 and 6 and the twin PWM
// variant 0 allowed; no partner.
OutputSetup PwmOutput(CommandTypeCode type, uint16_t mode, uint16_t parameter) {
    OutputSetup o;
    o.table = Table(type, mode, parameter);
    o.description[1] = 0x8000;
    o.description[4] = 0x0041;
    o.description[5] = 0x0001;
    o.description[10] = kNoPartner;
    return o;
}

std::string TableName(size_t i) { return "TAB_CMD_" + std::to_string(i); }
std::string TextName(size_t i) { return "TXT_CMD_" + std::to_string(i); }
uint32_t TableId(size_t i) { return 0x00010000u + static_cast<uint32_t>(i); }

struct Setting : testing::Test {
    // Fills the host with the setting's table and every variable it names.
    void Build(const std::vector<OutputSetup>& outputs, bool texts = false) {
        std::vector<uint32_t> set{0, texts ? kTextAId : 0x00099999u, texts ? kTextBId : 0x00099998u, kSummaryId,
                                  kSensorsId};
        for (size_t i = 0; i < outputs.size(); ++i) {
            const OutputSetup& o = outputs[i];
            host.Add(TableName(i), TableId(i)).shorts = o.table;
            host.Add(TextName(i), 0x00020000u + static_cast<uint32_t>(i));
            set.insert(set.end(), {TableId(i), o.map1, o.map2, o.companion1, o.companion2,
                                   0x00020000u + static_cast<uint32_t>(i)});
            for (size_t w = 1; w < 14; ++w) set.push_back(o.description[w]);
        }
        set[0] = static_cast<uint32_t>(set.size() * 4);
        host.Add("CMD_SET", kSetId).ints = set;
        host.Add("TAB_CMD_SUM", kSummaryId);
        Words sensors(17, 0);
        sensors[0] = 34;
        sensors[1] = static_cast<uint16_t>(kSensorP), sensors[2] = static_cast<uint16_t>(kSensorP >> 16);
        sensors[7] = 0x0200;
        host.Add("TAB_SENSORS", kSensorsId).shorts = sensors;
    }

    FakeOutputHost host;
    AuxOutputs outputs;
    CommandLimits limits;
};

TEST_F(Setting, TwoFuelPressureOutputsBreakTheUniqueRules) {
    Build({PwmOutput(0x2006, 0x8000, 100), PwmOutput(0x2006, 0x8000, 100)}, true);
    host.Add("DEF_A", kTextAId).text = "CN0 = 0x2006 FNC = F_HP  CN0 = 0x2000 SUP = S_PWM";
    host.Add("DEF_B", kTextBId).text = "CN0 = TAB_SENSORS_P CN1 = 8 CN2 = 77 DAT = MAP_X";
    host.Add("TAB_SENSORS_P", kSensorP);
    host.Add("MAP_X", 0x00070001);
    host.records[std::to_string(calvane::HOST_QUERY_RECORD_B) + ":F_HP"] = 1;
    host.records[std::to_string(calvane::HOST_QUERY_RECORD) + ":S_PWM"] = 1;

    ASSERT_TRUE(outputs.Parse(host, "CMD_SET", false));
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(outputs.check(), -2);
    EXPECT_EQ(outputs.rulesA().size(), 2u);
    EXPECT_EQ(outputs.rulesB().size(), 1u);

    EXPECT_FALSE(outputs.CheckAll(host, limits));
    EXPECT_EQ(outputs.GetOutputState(0), 1);
    EXPECT_EQ(outputs.GetOutputState(1), 1);
    EXPECT_EQ(host.tables["TAB_CMD_SUM"], (Words{14, 0x2006, 0x0000, 0x0001, 0x2006, 0x0001, 0x0001}));
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(host.Written(TableName(i), calvane::HOST_WRITE_VAR_INT), 0) << i;
        EXPECT_EQ(host.texts[TextName(i)], "Fuel pressure PWM command (pump flow) (100 Hz)\nPush-Pull command mode");
        EXPECT_EQ(host.report[static_cast<int>(i)], "");
    }
    EXPECT_EQ(host.report[-1],
              "Unique configurations selected more than once\n"
              "More than one fuel high pressure configurations are selected");
    EXPECT_EQ(outputs.check(), -1);
    EXPECT_FALSE(outputs.IsSaveable());

    // Rule list A: 0x2006 is in use, 0x2000 is not; list B: a fuel
    // high-pressure command and a sensor of class 8.
    EXPECT_EQ(host.Written("F_HP", calvane::HOST_SET_ENTRY_ATTR_B), 1);
    EXPECT_EQ(host.Written("S_PWM", calvane::HOST_SET_ENTRY_ATTR), 0);
    EXPECT_EQ(host.Written("MAP_X", calvane::HOST_SET_SCALE_Y), 77);

    // The second output moved to a plain PWM command: the control passes.
    host.vars[TableName(1)].shorts = Table(0x2000, 0x8000, 100);
    ASSERT_TRUE(outputs.ReloadTable(host, 1));
    EXPECT_TRUE(outputs.CheckAll(host, limits));
    EXPECT_EQ(host.report[-1], "");
    EXPECT_EQ(outputs.check(), 1);
    EXPECT_TRUE(outputs.IsSaveable());
    EXPECT_EQ(host.Written("S_PWM", calvane::HOST_SET_ENTRY_ATTR), 1);
}

TEST_F(Setting, MoreThanThirtyTwoOutputs) {
    constexpr size_t n = 40;
    std::vector<OutputSetup> setups;
    for (size_t i = 0; i < n; ++i) setups.push_back(PwmOutput(0x2000, 0x8000, 100));
    setups[35].table[16] = 5;  // below the frequency limit
    setups[33] = PwmOutput(0x2800, 0x8000, 200);
    setups[33].description[10] = 38;
    setups[38] = PwmOutput(0x0001, 0, 0);
    setups[38].description[10] = 33;
    Build(setups);

    ASSERT_TRUE(outputs.Parse(host, "CMD_SET", false));
    ASSERT_EQ(outputs.size(), n);
    EXPECT_FALSE(outputs.CheckAll(host, limits));

    const Words& summary = host.tables["TAB_CMD_SUM"];
    ASSERT_EQ(summary.size(), 1 + 3 * n);
    EXPECT_EQ(summary[0], 2 + 6 * n);
    for (size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        const uint16_t type = i == 35 ? 1 : i == 33 ? 0x2800 : i == 38 ? 0x0001 : 0x2000;
        EXPECT_EQ(summary[1 + 3 * i], type);
        EXPECT_EQ(summary[2 + 3 * i], static_cast<uint16_t>(TableId(i)));
        EXPECT_EQ(summary[3 + 3 * i], 1);
        EXPECT_EQ(outputs.GetOutputState(i), i == 35 ? 0 : 1);
        EXPECT_EQ(host.Written(TableName(i), calvane::HOST_WRITE_VAR_INT), i == 35 ? 1 : 0);
    }
    EXPECT_EQ(outputs.passedTypes().size(), n - 1);
    EXPECT_EQ(host.report[35], "Parametric value out off limits");
    EXPECT_EQ(host.texts[TextName(38)], "PWM programmable twin command negatve output");
    EXPECT_EQ(host.texts[TextName(35)], "Error or unknown configuration\n");
    EXPECT_EQ(outputs.check(), 1);
    EXPECT_FALSE(outputs.IsSaveable());
    EXPECT_EQ(outputs.FindOutputByTable(TableName(39)), 39);
    EXPECT_EQ(outputs.FindOutputByText(TextName(36)), 36);
    EXPECT_EQ(outputs.GetOutputState(n), -1);

    // The partner now holds a command of its own. On the re-check the twin
    // meets a partner that passed the last control, so it reports the
    // conflict; after a fresh parse the output checked second does.
    host.vars[TableName(38)].shorts = Table(0x2000, 0x8000, 100);
    ASSERT_TRUE(outputs.ReloadTable(host, 38));
    outputs.CheckAll(host, limits);
    EXPECT_EQ(host.report[33], "Twin command configuration cannot work");
    EXPECT_EQ(outputs.GetOutputState(38), 1);

    ASSERT_TRUE(outputs.Parse(host, "CMD_SET", false));
    outputs.CheckAll(host, limits);
    EXPECT_EQ(outputs.GetOutputState(33), 1);
    EXPECT_EQ(host.report[33], "");
    EXPECT_EQ(outputs.GetOutputState(38), 0);
    EXPECT_EQ(host.report[38], "Twin command configuration cannot work");
}

TEST_F(Setting, NotReceivedOutputKeepsItsStateAndTheSettingSaveable) {
    Build({PwmOutput(0x2006, 0x8000, 100), PwmOutput(0x2006, 0x8000, 100)});
    host.vars[TableName(1)].flags = 0x20000000u;
    ASSERT_TRUE(outputs.Parse(host, "CMD_SET", false));
    EXPECT_FALSE(outputs.CheckAll(host, limits));
    EXPECT_EQ(outputs.GetOutputState(1), -2);
    EXPECT_FALSE(host.Written(TableName(1), calvane::HOST_WRITE_VAR_INT).has_value());
    EXPECT_EQ(host.tables["TAB_CMD_SUM"][4], 1);
    EXPECT_EQ(host.report[-1], "");
    EXPECT_EQ(outputs.check(), -2);
    EXPECT_TRUE(outputs.IsSaveable());
}

TEST_F(Setting, ParseRefusesMalformedSettings) {
    const struct {
        const char* what;
        bool fullEditor;
        std::function<void(std::vector<OutputSetup>&)> setups;
        std::function<void(FakeOutputHost&)> host;
    } cases[] = {
        {"a 24-byte table", false, {}, [](FakeOutputHost& h) { h.vars["CMD_SET"].ints = {24, 0, 0, kSummaryId, kSensorsId, 0}; }},
        {"word 0 not the size", false, {}, [](FakeOutputHost& h) { h.vars["CMD_SET"].ints[0] += 4; }},
        {"the table unreadable", false, {}, [](FakeOutputHost& h) { h.vars["CMD_SET"].readable = false; }},
        {"no summary variable", false, {}, [](FakeOutputHost& h) { h.vars.erase("TAB_CMD_SUM"); }},
        {"sensor table unreadable", false, {}, [](FakeOutputHost& h) { h.vars["TAB_SENSORS"].readable = false; }},
        {"text A unreadable", false, {}, [](FakeOutputHost& h) { h.Add("DEF_A", 0x00099999); }},
        {"text B malformed", false, {}, [](FakeOutputHost& h) { h.Add("DEF_B", 0x00099998).text = "FNC = X"; }},
        {"both push-pull modes", false, [](auto& s) { s[0].description[1] = 0x8800; }, {}},
        {"a mode bit unknown", false, [](auto& s) { s[0].description[1] = 0x8001; }, {}},
        {"a mask over its limit", false, [](auto& s) { s[0].description[4] = 8192; }, {}},
        {"a partner past the end", false, [](auto& s) { s[0].description[10] = 2; }, {}},
        {"partners not symmetric", false, [](auto& s) { s[0].description[10] = 1; }, {}},
        {"output table unknown", false, {}, [](FakeOutputHost& h) { h.vars.erase(TableName(1)); }},
        {"output text unknown", false, {}, [](FakeOutputHost& h) { h.vars.erase(TextName(0)); }},
        {"map without companion", true, [](auto& s) { s[0].map1 = 0x00080001; }, {}},
        {"companion without map", true, [](auto& s) { s[1].companion2 = 0x00080002; }, {}},
        {"map unknown", true, [](auto& s) { s[0].map2 = 0x00080009, s[0].companion2 = 0x00080002; }, {}},
        {"0x4001 without the phase map", true, [](auto& s) { s[1].description[8] = 0x2; }, {}},
    };
    for (const auto& c : cases) {
        host = FakeOutputHost{};
        std::vector<OutputSetup> setups{PwmOutput(0x2000, 0, 100), PwmOutput(0x2000, 0, 100)};
        if (c.setups) c.setups(setups);
        Build(setups);
        host.Add("MAP_1", 0x00080001);
        host.Add("COMP_2", 0x00080002);
        if (c.host) c.host(host);
        EXPECT_FALSE(outputs.Parse(host, "CMD_SET", c.fullEditor)) << c.what;
        EXPECT_EQ(outputs.size(), 0u) << c.what;
        EXPECT_TRUE(outputs.rulesA().empty() && outputs.rulesB().empty()) << c.what;
        EXPECT_EQ(outputs.check(), -2) << c.what;
    }
}

TEST_F(Setting, MapsAndCompanionsOnlyWithTheFullEditor) {
    std::vector<OutputSetup> setups{PwmOutput(0x2000, 0, 100), PwmOutput(0x2000, 0, 100)};
    setups[0].map1 = 0x00080001, setups[0].companion1 = 0x00080003;
    setups[1].map1 = 0x00010000;  // low half 0: no map, so no companion either
    setups[1].description[8] = 0x2;  // may take 0x4001
    Build(setups);
    host.Add("MAP_1", 0x00080001);
    host.Add("COMP_1", 0x00080003);

    ASSERT_TRUE(outputs.Parse(host, "CMD_SET", false));
    EXPECT_FALSE(outputs.outputs()[0].HasMap1());
    EXPECT_EQ(outputs.syncPressureOutput(), -1);

    EXPECT_FALSE(outputs.Parse(host, "CMD_SET", true));  // no "MAP_PHASE_MPC"
    host.Add(kPhaseMapName, 0x00080010);
    ASSERT_TRUE(outputs.Parse(host, "CMD_SET", true));
    EXPECT_EQ(outputs.outputs()[0].map1Name, "MAP_1");
    EXPECT_EQ(outputs.outputs()[0].companion1Name, "COMP_1");
    EXPECT_FALSE(outputs.outputs()[1].HasMap1());
    EXPECT_EQ(outputs.syncPressureOutput(), 1);
    EXPECT_EQ(host.LogOf("SYNC"), std::vector<std::string>{"SYNC 1"});
    EXPECT_EQ(outputs.FindOutputByMap1("MAP_1"), 0);
}

TEST_F(Setting, MapAttributesFollowTheCheckAndTheType) {
    std::vector<OutputSetup> setups{PwmOutput(0x2000, 0, 100), PwmOutput(0x2800, 0x8000, 100)};
    setups[0].map1 = 0x00080001, setups[0].companion1 = 0x00080003;
    setups[0].map2 = 0x00080002, setups[0].companion2 = 0x00080004;
    setups[0].table[8] = 0x0005, setups[0].table[9] = 0x0009;  // vertical input 0x90005
    setups[1].description[5] = 0x0400;                         // motor 1
    setups[1].table[6] = 0x280A;
    setups[1].table[10] = 0x0006, setups[1].table[11] = 0x0009;
    Build(setups);
    for (auto [name, id] : {std::pair{"MAP_1", 0x00080001u}, {"MAP_2", 0x00080002u}, {"COMP_1", 0x00080003u},
                            {"COMP_2", 0x00080004u}, {"IN_V", 0x00090005u}, {"IN_H", 0x00090006u}})
        host.Add(name, id);
    host.Add("DIF_ELMOT_0", 0x000A0001);
    ASSERT_TRUE(outputs.Parse(host, "CMD_SET", true));

    EXPECT_TRUE(outputs.CheckAll(host, limits));
    const auto w = [&](const char* name, int32_t code) { return host.Written(name, code); };
    EXPECT_EQ(w("MAP_1", calvane::HOST_SET_VAR_STATE), 1);
    EXPECT_EQ(w("COMP_1", calvane::HOST_SET_VAR_STATE), 1);
    EXPECT_EQ(w("MAP_1", calvane::HOST_SET_SCALE_X), 0x00090005);
    EXPECT_EQ(w("MAP_1", calvane::HOST_SET_SCALE_Y), -1);
    EXPECT_EQ(w("MAP_2", calvane::HOST_SET_VAR_STATE), 0);  // 0x2000 drives map 1 only
    EXPECT_EQ(w("MAP_2", calvane::HOST_SET_SCALE_X), -1);
    EXPECT_EQ(w("COMP_2", calvane::HOST_SET_VAR_STATE), 0);
    EXPECT_EQ(host.LogOf("READ HOST_READ_VAR_ATTR_3A").size(), 2u);
    EXPECT_EQ(w("MAP_ELMOT_CONS_0", calvane::HOST_SET_SCALE_X), -1);
    EXPECT_EQ(w("MAP_ELMOT_CONS_0", calvane::HOST_SET_SCALE_Y), 0x00090006);
    EXPECT_EQ(w("MAP_ELMOT_DERI_0", calvane::HOST_SET_SCALE_Y), 0x000A0001);
    EXPECT_EQ(w("MAP_ELMOT_INTC_0", calvane::HOST_SET_SCALE_Y), 0x000A0001);

    // A map already shown keeps its state; a failed output hides its maps.
    host.vars["MAP_1"].state = 1;
    host.ints.clear();
    host.log.clear();
    EXPECT_TRUE(outputs.CheckAll(host, limits));
    EXPECT_FALSE(w("MAP_1", calvane::HOST_SET_VAR_STATE).has_value());
    EXPECT_EQ(host.LogOf("READ HOST_READ_VAR_ATTR_39").size(), 2u);

    host.vars[TableName(0)].shorts[16] = 5;
    ASSERT_TRUE(outputs.ReloadTable(host, 0));
    host.vars.erase("DIF_ELMOT_0");
    EXPECT_FALSE(outputs.CheckAll(host, limits));
    for (const char* name : {"MAP_1", "COMP_1", "MAP_2", "COMP_2"}) EXPECT_EQ(w(name, calvane::HOST_SET_VAR_STATE), 0) << name;
    EXPECT_EQ(w("MAP_1", calvane::HOST_SET_SCALE_X), -1);
    EXPECT_EQ(w("MAP_ELMOT_DERI_0", calvane::HOST_SET_SCALE_Y), -1);
}

}  // namespace

namespace {

TEST(SyncPulseCap, FromTheOlderFlywheelTable) {
    using plgcmd::ApplySyncPulseCap;
    using plgcmd::SyncPulseCap;
    const auto cnfvlm = [](uint16_t w2, uint16_t w9) {
        std::vector<uint16_t> t(18, 0);
        t[0] = 36, t[2] = w2, t[9] = w9;
        return t;
    };
    EXPECT_EQ(SyncPulseCap(cnfvlm(60, 0)), 120u);
    EXPECT_EQ(SyncPulseCap(cnfvlm(60, 600)), 60u);  // c = 0x11940
    EXPECT_EQ(SyncPulseCap(cnfvlm(60, 820)), 40u);  // c = 0x18060: one more round
    EXPECT_EQ(SyncPulseCap(cnfvlm(0, 5)), 0u);
    std::vector<uint16_t> newer(17, 0);
    newer[0] = 34;
    EXPECT_FALSE(SyncPulseCap(newer).has_value());

    plgcmd::CommandLimits limits;
    ApplySyncPulseCap(limits, 8, SyncPulseCap(cnfvlm(60, 0)));
    EXPECT_EQ(limits.maxSrel, 8);  // the host's maximum is the smaller
    limits.minSrel = 50;
    ApplySyncPulseCap(limits, 200, SyncPulseCap(cnfvlm(60, 820)));
    EXPECT_EQ(limits.maxSrel, 40);
    EXPECT_EQ(limits.minSrel, 40);
    ApplySyncPulseCap(limits, 200, std::nullopt);
    EXPECT_EQ(limits.maxSrel, 40);
}

}  // namespace
