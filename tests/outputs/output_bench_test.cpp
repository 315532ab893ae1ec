// The auxiliary outputs plug-in through the bench host: RUN with its
// summary, marks, texts, rules and report; SAV and CLS; the change notices
// (VAL, MOT, SEN); the sending on connection (CON); the "MAP_PHASE_MPC" pair;
// a setting of more than 32 outputs; the fault sweep.
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include "bench_test.h"
#include "plugin_fixture.h"
#include "temp_dir.h"
#include "french_run.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "calvane/protocol.h"

namespace {

using calbench::Bench;
using calbench::Calpack;
using calbench::Value;
using benchtest::Select;
using Words = std::vector<uint16_t>;

constexpr uint32_t kIndex = 8;
const std::string kSet = "CMD_SET";
const std::string kSummary = "TAB_CMD_SUM";
const std::string kSensors = "TAB_SENSORS";
const std::string kPhaseMap = "MAP_PHASE_MPC";
constexpr int32_t kSetId = 0x00030000, kSummaryId = 0x00030001, kSensorsId = 0x00030002;
constexpr int32_t kTextAId = 0x00030003, kTextBId = 0x00030004;
constexpr int32_t kNoText = 0x00099999;
constexpr int32_t kSensorP = 0x00060001;  // a measurement of class 8 in the sensor table

const std::wstring kMachine = L"Bench ECU";
const std::wstring k17014 =
    L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of auxiliary "
    L"commands configurations aborted.\nContact Torvel";
const std::string kFuelPumpText = "Fuel pressure PWM command (pump flow) (100 Hz)\nPush-Pull command mode";

std::string TableName(size_t i) { return "TAB_CMD_" + std::to_string(i); }
std::string TextName(size_t i) { return "TXT_CMD_" + std::to_string(i); }
int32_t TableId(size_t i) { return 0x00010000 + static_cast<int32_t>(i); }
int32_t TextId(size_t i) { return 0x00020000 + static_cast<int32_t>(i); }

Words Table(uint16_t type, uint16_t mode, uint16_t parameter) {
    Words t(20, 0);
    t[0] = 40;
    t[1] = 4, t[2] = 7, t[3] = 9, t[4] = 11, t[5] = 13;
    t[6] = type, t[7] = mode, t[16] = parameter;
    return t;
}

// A 2 x 2 map with increasing axes.
Words Map(uint16_t first) { return {34, 2, 2, 0, 0, 0, 0, 0, 0, 10, 20, 1, 2, first, 2, 3, 4}; }

struct Output {
    Words table;
    Words description = Words(14, 0);  // words 1 .. 13 used
    int32_t map1 = 0, map2 = 0, companion1 = 0, companion2 = 0;
};

// Push-pull may be chosen; the PWM variants 0 and 6 and the twin PWM
// variant 0 allowed; no partner.
Output Pwm(uint16_t type, uint16_t mode = 0x8000, uint16_t parameter = 100) {
    Output o;
    o.table = Table(type, mode, parameter);
    o.description[1] = 0x8000;
    o.description[4] = 0x0041;
    o.description[5] = 0x0001;
    o.description[10] = 0xFFFF;
    return o;
}

calbench::Variable Var(const std::string& name, int32_t id, Value value) {
    calbench::Variable v;
    v.name = name;
    v.id = id;
    v.value = std::move(value);
    return v;
}

// The Calpack of a setting: its table, the summary, the sensor table and
// every output's table and text variable. With rules, definition text A
// switches F_HP by 0x2006 and S_PWM by 0x2000, and text B gives MAP_X the
// horizontal input 77 when the sensor is of class 8.
Calpack Pack(const std::vector<Output>& outputs, bool rules = true) {
    Calpack pack;
    pack.machine.name = "Bench ECU";
    for (const char* c : {"VALUSER_LSTSEL", "VALUSER_LSTSXC", "VALUSER_LSTPIL", "VALUSER_LSTPID"})
        pack.constants[c] = 1;
    std::vector<uint32_t> set{0, static_cast<uint32_t>(rules ? kTextAId : kNoText),
                              static_cast<uint32_t>(rules ? kTextBId : kNoText), kSummaryId, kSensorsId};
    for (size_t i = 0; i < outputs.size(); ++i) {
        const Output& o = outputs[i];
        auto t = Var(TableName(i), TableId(i), Value::Words(o.table));
        t.label = "Output " + std::to_string(i);
        pack.Add(t);
        pack.Add(Var(TextName(i), TextId(i), Value::Text("")));
        for (uint32_t w : {static_cast<uint32_t>(TableId(i)), static_cast<uint32_t>(o.map1),
                           static_cast<uint32_t>(o.map2), static_cast<uint32_t>(o.companion1),
                           static_cast<uint32_t>(o.companion2), static_cast<uint32_t>(TextId(i))})
            set.push_back(w);
        for (size_t w = 1; w < 14; ++w) set.push_back(o.description[w]);
    }
    set[0] = static_cast<uint32_t>(set.size() * 4);
    pack.Add(Var(kSet, kSetId, Value::Dwords(set)));
    pack.Add(Var(kSummary, kSummaryId, Value::Words({2})));
    Words sensors(17, 0);
    sensors[0] = 34;
    sensors[1] = static_cast<uint16_t>(kSensorP), sensors[2] = static_cast<uint16_t>(kSensorP >> 16);
    sensors[7] = 0x0200;
    pack.Add(Var(kSensors, kSensorsId, Value::Words(sensors)));
    if (rules) {
        pack.Add(Var("DEF_A", kTextAId, Value::Text("CN0 = 0x2006 FNC = F_HP  CN0 = 0x2000 SUP = S_PWM")));
        pack.Add(Var("DEF_B", kTextBId, Value::Text("CN0 = TAB_SENSORS_P CN1 = 8 CN2 = 77 DAT = MAP_X")));
        pack.Add(Var("TAB_SENSORS_P", kSensorP, Value::Int(0)));
        pack.Add(Var("MAP_X", 0x00070001, Value::Int(0)));
        pack.functions["F_HP"] = {1, 0};
        pack.entries["S_PWM"] = {1, 0};
    }
    return pack;
}

// Two outputs of the same unique type: each passes, the unique-type
// checks do not.
Calpack TwoPumps() {
    Calpack pack = Pack({Pwm(0x2006), Pwm(0x2006)});
    // What RUN writes, so that a run whose later write fails leaves the
    // value as it was.
    pack.Find(kSummary)->value = Value::Words({14, 0x2006, 0x0000, 0x0001, 0x2006, 0x0001, 0x0001});
    for (size_t i = 0; i < 2; ++i) pack.Find(TextName(i))->value = Value::Text(kFuelPumpText);
    return pack;
}

class Outputs : public benchtest::PluginTest {
protected:
    Outputs() : PluginTest("PlgCmd", kIndex) {}
    Bench& Start(Calpack pack, uint32_t index = kIndex) { return PluginTest::Start(std::move(pack), kSet, index); }

    // The calls made since mark, as "CODE NAME".
    std::vector<std::string> CallsSince(size_t mark) const {
        std::vector<std::string> out;
        const auto& calls = bench_->calls();
        for (size_t i = mark; i < calls.size(); ++i) out.push_back(calbench::CodeName(calls[i].code) + " " + calls[i].name);
        return out;
    }
    bool Called(size_t mark, int32_t code, const std::string& name) const {
        const auto& calls = bench_->calls();
        return std::any_of(calls.begin() + static_cast<long>(mark), calls.end(),
                           [&](const calbench::ServiceCall& c) { return c.code == code && c.name == name; });
    }
    size_t Mark() const { return bench_->calls().size(); }
};

TEST_F(Outputs, RunChecksEveryOutputAndRefusesTheSaveOfRepeatedUniqueTypes) {
    Calpack pack = TwoPumps();
    pack.Find(kSummary)->value = Value::Words({2});
    for (size_t i = 0; i < 2; ++i) pack.Find(TextName(i))->value = Value::Text("");
    Bench& b = Start(pack);

    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(Ends(kSet), 0);  // a successful RUN leaves its action open
    EXPECT_EQ(V(kSummary).value.words, (Words{14, 0x2006, 0x0000, 0x0001, 0x2006, 0x0001, 0x0001}));
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(V(TableName(i)).mark, 0) << i;
        EXPECT_EQ(V(TextName(i)).value.text, kFuelPumpText) << i;
    }
    // Rule list A: 0x2006 is in use, 0x2000 is not; list B: a fuel
    // high-pressure command and a sensor of class 8.
    EXPECT_EQ(b.calpack().functions["F_HP"].attribute, 1);
    EXPECT_EQ(b.calpack().entries["S_PWM"].attribute, 0);
    EXPECT_EQ(V("MAP_X").scaleY, 77);

    const auto report = b.reportWindow();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->templateId, 1010);
    EXPECT_EQ(report->caption, L"Auxiliary outputs configuration errors Bench ECU");
    EXPECT_EQ(ReportRows(), (std::vector<std::wstring>{L"Unique configurations selected more than once",
                                                       L"More than one fuel high pressure configurations are selected",
                                                       L""}));

    // A second RUN while running is ignored.
    size_t mark = Mark();
    b.Call("RUN", kIndex, kSet);
    EXPECT_TRUE(CallsSince(mark).empty());

    b.Call("SAV", kIndex, "OTHER");
    EXPECT_EQ(b.refusedSaves(), 0);
    mark = Mark();
    b.Call("SAV", kIndex, kSet);
    ASSERT_EQ(b.refusedSaves(), 1);
    const auto& refuse = b.calls().back();
    EXPECT_EQ(refuse.code, calvane::HOST_REFUSE_SAVE);
    EXPECT_EQ(refuse.sent, "{-1, -3}");
    EXPECT_EQ(CallsSince(mark).size(), 1u);

    // Closed while faulty: the save stays refused, with a report of 17014.
    b.Call("CLS", kIndex, kSet);
    EXPECT_FALSE(b.reportWindow());
    b.Call("SAV", kIndex, kSet);
    EXPECT_EQ(b.refusedSaves(), 2);
    EXPECT_EQ(ReportRows().front(), L"CALPACK MAJOR ERROR");

    // RUN after CLS parses everything again; a good pair then saves.
    V(TableName(1)).value = Value::Words(Table(0x2000, 0x8000, 100));
    mark = Mark();
    b.Call("RUN", kIndex, kSet);
    EXPECT_TRUE(Called(mark, calvane::HOST_READ_VAR_ARRAY, kSet));
    EXPECT_EQ(V(kSummary).value.words, (Words{14, 0x2006, 0x0000, 0x0001, 0x2000, 0x0001, 0x0001}));
    EXPECT_EQ(V(TextName(1)).value.text, "PWM programmable command (100 Hz)\nPush-Pull command mode");
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_EQ(b.calpack().entries["S_PWM"].attribute, 1);
    b.Call("SAV", kIndex, kSet);
    EXPECT_EQ(b.refusedSaves(), 2);
}

TEST_F(Outputs, OutputFaultsAreListedInTheOutputsSection) {
    Bench& b = Start(Pack({Pwm(0x2000), Pwm(0x2000, 0x8000, 5)}));
    EXPECT_EQ(V(TableName(0)).mark, 0);
    EXPECT_EQ(V(TableName(1)).mark, 1);
    EXPECT_EQ(V(kSummary).value.words, (Words{14, 0x2000, 0x0000, 0x0001, 0x0001, 0x0001, 0x0001}));
    EXPECT_EQ(ReportRows(), (std::vector<std::wstring>{L"OUTPUT 1", L"Parametric value out off limits", L""}));
    b.Call("SAV", kIndex, kSet);
    EXPECT_EQ(b.refusedSaves(), 1);
}

TEST_F(Outputs, RunFailsWithoutAnyOfTheFourUserLists) {
    for (const char* missing : {"VALUSER_LSTSEL", "VALUSER_LSTSXC", "VALUSER_LSTPIL", "VALUSER_LSTPID"}) {
        SCOPED_TRACE(missing);
        Calpack pack = TwoPumps();
        pack.constants.erase(missing);
        Bench& b = Start(pack);
        EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{kMachine + L"\n" + k17014});
        EXPECT_EQ(b.boxes().front().type & 0xF0u, 0x10u);  // the stop icon
        EXPECT_EQ(Ends(kSet), 1);
        EXPECT_FALSE(Called(0, calvane::HOST_READ_VAR_ARRAY, kSet));
        EXPECT_FALSE(b.reportWindow());
        b.Call("SAV", kIndex, kSet);
        EXPECT_EQ(b.refusedSaves(), 1);
        Finish();
    }
}

TEST_F(Outputs, RunFailsOnAMalformedSetTable) {
    Calpack pack = TwoPumps();
    pack.Find(kSet)->value.dwords.push_back(0);  // one word past the last record
    pack.Find(kSet)->value.dwords[0] += 4;
    Bench& b = Start(pack);
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{kMachine + L"\n" + k17014});
    EXPECT_EQ(Ends(kSet), 1);
    // The setting is not running: the change notices do nothing.
    const size_t mark = Mark();
    for (const char* verb : {"VAL", "SEN", "CON"}) b.Call(verb, kIndex, TableName(0));
    b.CallExport("MOTSETCMD", kIndex, "");
    EXPECT_TRUE(CallsSince(mark).empty());
}

TEST_F(Outputs, ValReChecksAfterTheOutputsTableChanged) {
    Bench& b = Start(TwoPumps());
    // A name that is not an output's table, and a table that is not valid.
    size_t mark = Mark();
    b.Call("VAL", kIndex, "SOMETHING_ELSE");
    b.Call("VAL", kIndex, kSummary);
    EXPECT_TRUE(CallsSince(mark).empty());
    V(TableName(1)).valid = 0;
    b.Call("VAL", kIndex, TableName(1));
    EXPECT_EQ(CallsSince(mark), std::vector<std::string>{"HOST_READ_VAR_VALID " + TableName(1)});

    V(TableName(1)).valid = 1;
    V(TableName(1)).value = Value::Words(Table(0x2000, 0x8000, 100));
    b.Call("VAL", kIndex, TableName(1));
    EXPECT_EQ(V(kSummary).value.words, (Words{14, 0x2006, 0x0000, 0x0001, 0x2000, 0x0001, 0x0001}));
    EXPECT_EQ(V(TextName(1)).value.text, "PWM programmable command (100 Hz)\nPush-Pull command mode");
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_EQ(b.calpack().entries["S_PWM"].attribute, 1);
    b.Call("SAV", kIndex, kSet);
    EXPECT_EQ(b.refusedSaves(), 0);
}

// An output whose allowed list holds the engine-synchronous fuel pressure
// command 0x4001 (pulses per cycle in word 16), with its map 2 mirrored by
// "MAP_PHASE_MPC".
Calpack SyncPressure(uint16_t pulses = 6) {
    Output o;
    o.table = Table(0x4001, 0x8000, pulses);
    o.description[1] = 0x8000;
    o.description[8] = 0x0002;
    o.description[10] = 0xFFFF;
    o.map2 = 0x00030100;
    o.companion2 = 0x00030101;
    Calpack pack = Pack({o}, false);
    auto map2 = Var("MAP_CMD_0_2", o.map2, Value::Words(Map(3)));
    map2.stateB = 1;
    pack.Add(map2);
    pack.Add(Var("CMP_CMD_0_2", o.companion2, Value::Int(0)));
    pack.Add(Var(kPhaseMap, 0x00030102, Value::Words(Map(0))));
    pack.constants["MAX_CMDSREL"] = 8;
    return pack;
}

// "TAB_CNFVLM" in its 18-word layout: word 2 = 60 (a = 120), word 9 as given.
Words EngineConfig(uint16_t word9) {
    Words t(18, 0);
    t[0] = 36;
    t[2] = 60;
    t[9] = word9;
    return t;
}

TEST_F(Outputs, TheEngineConfigurationCapsTheSynchronousPulses) {
    // c = 120 x 15838 = 29 x 65536 + 16: n = 30, cap = 4, below the host's 8.
    Calpack pack = SyncPressure(6);
    pack.Add(Var("TAB_CNFVLM", 0x00080000, Value::Words(EngineConfig(15838))));
    Bench& b = Start(pack);
    EXPECT_EQ(V(TableName(0)).mark, 1);
    EXPECT_EQ(ReportRows(), (std::vector<std::wstring>{L"OUTPUT 0", L"Parametric value out off limits", L""}));

    // Word 9 = 0: n = 1, cap 120: the host's 8 holds again.
    V("TAB_CNFVLM").value = Value::Words(EngineConfig(0));
    b.CallExport("MOTSETCMD", kIndex, "ignored");
    EXPECT_EQ(V(TableName(0)).mark, 0);
    EXPECT_TRUE(ReportRows().empty());

    // A table of another layout, or one that is not selectable, changes
    // nothing (the check still runs).
    for (int step = 0; step < 2; ++step) {
        V("TAB_CNFVLM").value = Value::Words(step == 0 ? Words{4, 1} : EngineConfig(15838));
        V("TAB_CNFVLM").attrB = step == 0 ? 1 : 0;
        const size_t mark = Mark();
        b.CallExport("MOTSETCMD", kIndex, "");
        EXPECT_EQ(V(TableName(0)).mark, 0) << step;
        EXPECT_TRUE(Called(mark, calvane::HOST_WRITE_VAR_DATA, kSummary)) << step;
    }
}

TEST_F(Outputs, ThePhaseMapPairIsKeptInStep) {
    Bench& b = Start(SyncPressure());
    // The first copy, at the parse: map 2 and its state.
    EXPECT_EQ(V(kPhaseMap).value.words, Map(3));
    EXPECT_EQ(V(kPhaseMap).writtenState, 1);
    EXPECT_EQ(V(TableName(0)).mark, 0);

    // Calvane changed "MAP_PHASE_MPC": copied to map 2, which is sent.
    V(kPhaseMap).value = Value::Words(Map(7));
    b.CallExport("VALMPCCMD", kIndex, kPhaseMap);
    EXPECT_EQ(V("MAP_CMD_0_2").value.words, Map(7));
    EXPECT_EQ(Triggers("MAP_CMD_0_2"), 1);
    // The notice of that write only clears the echo ...
    size_t mark = Mark();
    b.CallExport("VALMPCCMD", kIndex, "MAP_CMD_0_2");
    EXPECT_TRUE(CallsSince(mark).empty());
    // ... and the next change is copied again, map 2 to "MAP_PHASE_MPC"
    // without a send.
    V("MAP_CMD_0_2").value = Value::Words(Map(9));
    b.CallExport("VALMPCCMD", kIndex, "MAP_CMD_0_2");
    EXPECT_EQ(V(kPhaseMap).value.words, Map(9));
    b.CallExport("VALMPCCMD", kIndex, kPhaseMap);  // the echo
    EXPECT_EQ(Triggers("MAP_CMD_0_2"), 1);
    EXPECT_EQ(Triggers(kPhaseMap), 0);

    // A map whose axis is not increasing is not copied; another name does
    // nothing.
    Words bad = Map(11);
    bad[10] = 5;
    V(kPhaseMap).value = Value::Words(bad);
    b.CallExport("VALMPCCMD", kIndex, kPhaseMap);
    EXPECT_EQ(V("MAP_CMD_0_2").value.words, Map(9));
    mark = Mark();
    b.CallExport("VALMPCCMD", kIndex, TableName(0));
    EXPECT_TRUE(CallsSince(mark).empty());

    // STAMPC: the state of map 2 follows.
    V("MAP_CMD_0_2").stateB = 0;
    b.CallExport("STAMPCCMD", kIndex, kPhaseMap);
    EXPECT_EQ(V(kPhaseMap).writtenState, 1);
    b.CallExport("STAMPCCMD", kIndex, "MAP_CMD_0_2");
    EXPECT_EQ(V(kPhaseMap).writtenState, 0);
}

TEST_F(Outputs, ThePhaseMapIsNotSentWithoutALiveMachine) {
    Bench& b = Start(SyncPressure(), 3);
    V(kPhaseMap).value = Value::Words(Map(7));
    b.CallExport("VALMPCCMD", 3, kPhaseMap);
    EXPECT_EQ(V("MAP_CMD_0_2").value.words, Map(7));
    EXPECT_TRUE(b.triggered().empty());
}

TEST_F(Outputs, SenReappliesTheRulesWithoutReChecking) {
    Bench& b = Start(TwoPumps());
    ASSERT_EQ(V("MAP_X").scaleY, 77);
    // The sensor became of class 4: rule B no longer holds.
    V(kSensors).value.words[7] = 0x0100;
    size_t mark = Mark();
    b.Call("SEN", kIndex, kSensors);
    EXPECT_EQ(V("MAP_X").scaleY, -1);
    EXPECT_FALSE(Called(mark, calvane::HOST_WRITE_VAR_DATA, kSummary));
    EXPECT_FALSE(Called(mark, calvane::HOST_WRITE_VAR_INT, TableName(0)));

    // Another name, or a table that is not valid, changes nothing.
    V(kSensors).value.words[7] = 0x0200;
    mark = Mark();
    b.Call("SEN", kIndex, TableName(0));
    EXPECT_TRUE(CallsSince(mark).empty());
    V(kSensors).valid = 0;
    b.Call("SEN", kIndex, kSensors);
    EXPECT_EQ(CallsSince(mark), std::vector<std::string>{"HOST_READ_VAR_VALID " + kSensors});
    EXPECT_EQ(V("MAP_X").scaleY, -1);
}

// One PWM output with map 1 and its companion (sent on connection), and a
// rule naming variables of every sort.
Calpack Connected(uint16_t parameter) {
    Output o = Pwm(0x2000, 0x8000, parameter);
    o.map1 = 0x00031000;
    o.companion1 = 0x00031001;
    Calpack pack = Pack({o}, false);
    pack.Add(Var("MAP_CMD_0_1", o.map1, Value::Words(Map(3))));
    auto companion = Var("CMP_CMD_0_1", o.companion1, Value::Int(0));
    companion.syncA = companion.syncB = 0;
    pack.Add(companion);
    pack.Find(kSet)->value.dwords[1] = kTextAId;
    pack.Add(Var("DEF_A", kTextAId,
                 Value::Text("CN0 = 0x2000 DAT = VSYS_A DAT = VSYS_B DAT = VSYS_C DAT = VSYS_D "
                             "CN0 = 0x2006 DAT = VSYS_E")));
    const struct {
        const char* name;
        int32_t id, kind, syncA;
    } vars[] = {
        {"VSYS_A", 0x00030010, 0, 0},  // sent
        {"VSYS_B", 0x00040010, 1, 0},  // a configuration variable
        {"VSYS_C", 0x00050010, 0, 0},  // id class 5
        {"VSYS_D", 0x00030011, 0, 1},  // already in step
        {"VSYS_E", 0x00030012, 0, 0},  // its rule does not hold
    };
    for (const auto& v : vars) {
        auto var = Var(v.name, v.id, Value::Int(0));
        var.kind = v.kind;
        var.syncA = v.syncA;
        var.syncB = 0;
        pack.Add(var);
    }
    return pack;
}

TEST_F(Outputs, ConSendsWhatTheMachineHasNotReceived) {
    Bench& b = Start(Connected(100));
    ASSERT_EQ(V(TableName(0)).mark, 0);
    b.Call("CON", kIndex, "ignored");
    EXPECT_EQ(b.triggered(), (std::vector<std::string>{"VSYS_A", "CMP_CMD_0_1"}));
    const auto& calls = b.calls();
    for (const auto& c : calls) {
        if (c.code == calvane::HOST_TRIGGER_VAR) {
            EXPECT_EQ(c.sent, "{-1, 3}") << c.name;
        }
    }
    // Nothing is left to send: the next check sends nothing.
    b.CallExport("MOTSETCMD", kIndex, "");
    EXPECT_EQ(b.triggered().size(), 2u);
}

TEST_F(Outputs, ConWaitsForGoodOutputsAndSendsAfterTheCheck) {
    Bench& b = Start(Connected(5));  // the parameter is out of its limits: state 0
    ASSERT_EQ(V(TableName(0)).mark, 1);
    b.Call("CON", kIndex, "");
    EXPECT_TRUE(b.triggered().empty());
    V(TableName(0)).value = Value::Words(Table(0x2000, 0x8000, 100));
    b.Call("VAL", kIndex, TableName(0));
    EXPECT_EQ(b.triggered(), (std::vector<std::string>{"VSYS_A", "CMP_CMD_0_1"}));
}

TEST_F(Outputs, ConWaitsForAUsableSensorTableAndSenRetries) {
    Calpack pack = Connected(100);
    pack.Find(kSensors)->flags = 0x40000000u;  // present, not received
    Bench& b = Start(pack);
    b.Call("CON", kIndex, "");
    EXPECT_TRUE(b.triggered().empty());
    V(kSensors).flags = 0x80000000u;
    b.Call("SEN", kIndex, kSensors);
    EXPECT_EQ(b.triggered(), (std::vector<std::string>{"VSYS_A", "CMP_CMD_0_1"}));
}

TEST_F(Outputs, ConDoesNothingWithoutALiveMachine) {
    Bench& b = Start(Connected(100), 7);
    const size_t mark = Mark();
    b.Call("CON", 7, "");
    EXPECT_TRUE(CallsSince(mark).empty());
}

// A twin output whose description names itself as its partner: the same
// table gets the same verdict at every check.
TEST_F(Outputs, AnOutputNamingItselfAsItsTwinPassesAtEveryCheck) {
    Output o = Pwm(0x2800);
    o.description[10] = 0;
    Bench& b = Start(Pack({o}, false));
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(V(TableName(0)).mark, 0);
        EXPECT_EQ(V(kSummary).value.words, (Words{8, 0x2800, 0x0000, 0x0001}));
        EXPECT_EQ(V(TextName(0)).value.text, "PWM programmable twin command positive output (100 Hz)\nPush-Pull command mode");
        EXPECT_TRUE(ReportRows().empty());
        b.CallExport("MOTSETCMD", kIndex, "");
    }
}

TEST_F(Outputs, MoreThanThirtyTwoOutputs) {
    constexpr size_t kCount = 33;
    Bench& b = Start(Pack(std::vector<Output>(kCount, Pwm(0x2000)), false));
    const Words& summary = V(kSummary).value.words;
    ASSERT_EQ(summary.size(), 1 + 3 * kCount);
    EXPECT_EQ(summary[0], 2 + 6 * kCount);
    EXPECT_EQ(summary[1 + 3 * 32], 0x2000);
    EXPECT_EQ(summary[2 + 3 * 32], 32);
    for (size_t i = 0; i < kCount; ++i) EXPECT_EQ(V(TableName(i)).mark, 0) << i;
    EXPECT_TRUE(ReportRows().empty());

    // The last output changes: only it is read again, and its section shows.
    V(TableName(32)).value = Value::Words(Table(0x2000, 0x8000, 5));
    const size_t mark = Mark();
    b.Call("VAL", kIndex, TableName(32));
    EXPECT_TRUE(Called(mark, calvane::HOST_READ_VAR_ARRAY, TableName(32)));
    EXPECT_FALSE(Called(mark, calvane::HOST_READ_VAR_ARRAY, TableName(0)));
    EXPECT_EQ(V(TableName(32)).mark, 1);
    EXPECT_EQ(V(kSummary).value.words[1 + 3 * 32], 0x0001);
    EXPECT_EQ(ReportRows(), (std::vector<std::wstring>{L"OUTPUT 32", L"Parametric value out off limits", L""}));
    b.Call("DEB", kIndex, "EDIT");
    EXPECT_EQ(Ends("EDIT"), 1);
}

TEST_F(Outputs, EditActionsEndAtOnceAndRstClosesThem) {
    Bench& b = Start(TwoPumps());
    // An entry whose variable Calvane cannot name: its read's box, the end.
    b.Call("DEB", kIndex, "EDIT");
    EXPECT_EQ(Ends("EDIT"), 1);
    ASSERT_EQ(b.boxes().size(), 1u);
    // Until RST, a further action is refused with 17010.
    b.Call("NOR", kIndex, "NORM");
    EXPECT_EQ(Ends("NORM"), 1);
    ASSERT_EQ(b.boxes().size(), 2u);
    EXPECT_NE(b.boxes().back().text.find(L"An other action is running on this machine"), std::wstring::npos);
    b.Call("RST", kIndex, "EDIT");
    // The rev-counter dialog, left with Cancel.
    b.Call("CTO", kIndex, "CTO_" + TableName(0));
    EXPECT_EQ(Ends("CTO_" + TableName(0)), 1);
    EXPECT_EQ(b.boxes().size(), 2u);
    b.Call("RST", kIndex, "CTO_" + TableName(0));
    // Not running: 17014.
    b.Call("CLS", kIndex, kSet);
    b.Call("DEB", kIndex, "EDIT2");
    EXPECT_EQ(Ends("EDIT2"), 1);
    EXPECT_EQ(b.boxes().back().text, kMachine + L"\n" + k17014);
}

// The sweep's failures but the rewrites that a run without the status of
// an output's table makes on purpose: a refused HOST_VAR_EXISTS means the
// table is absent, and a status that cannot be read counts as no data, so
// the summary and that output's text then say that the output did not pass.
std::vector<std::string> UnexpectedFailures(const calbench::SweepResult& result) {
    static const std::regex kStatusUnknown(
        R"re(^call \d+ HOST_(VAR_EXISTS|READ_VAR_FLAGS) "TAB_CMD_(\d+)" .*: variable (TAB_CMD_SUM|TXT_CMD_\2) left half-written: .*)re");
    std::vector<std::string> out;
    for (const std::string& f : result.failures)
        if (!std::regex_match(f, kStatusUnknown)) out.push_back(f);
    return out;
}

TEST_F(Outputs, FaultSweepOfRun) {
    const auto result = benchtest::Sweep(benchtest::PluginPath("PlgCmd"), TwoPumps(),
                                         [](Bench& b) { b.Call("RUN", kIndex, kSet); });
    EXPECT_GT(result.calls, 20);
    EXPECT_EQ(UnexpectedFailures(result), std::vector<std::string>{}) << result.Text();
}

TEST_F(Outputs, FaultSweepOfVal) {
    const auto result = benchtest::Sweep(benchtest::PluginPath("PlgCmd"), TwoPumps(), [](Bench& b) {
        b.Call("RUN", kIndex, kSet);
        b.calpack().Find(TableName(1))->value = Value::Words(Table(0x2000, 0x8000, 100));
        b.Call("VAL", kIndex, TableName(1));
    });
    EXPECT_GT(result.calls, 30);
    EXPECT_EQ(UnexpectedFailures(result), std::vector<std::string>{}) << result.Text();
}

// The synchronous pressure command's text has an 8-bit character ("débit",
// 0xE9 in the ANSI code page): it is saved as UTF-8, loads back to the same
// bytes, and the sweep, where a refused status question makes RUN rewrite the
// summary and the text whole, passes with those rewrites named as prescribed.
TEST_F(Outputs, EightBitTextsAreSavedAndTheSweepTellsPrescribedRewrites) {
    Start(SyncPressure());
    const std::string text = V(TextName(0)).value.text;
    ASSERT_NE(text.find("d\xE9" "bit pompe"), std::string::npos) << text;
    const std::string file = benchtest::OwnTempDir() + "/outputs_ansi.json";
    bench_->calpack().Save(file);
    EXPECT_EQ(Calpack::FromFile(file).Find(TextName(0))->value.text, text);
    std::remove(file.c_str());
    benchtest::ExpectNoAuditProblem(*bench_);
    Finish();  // unloaded: each sweep run starts the library afresh

    const auto result = benchtest::Sweep(benchtest::PluginPath("PlgCmd"), TwoPumps(),
                                         [](Bench& b) { b.Call("RUN", kIndex, kSet); });
    EXPECT_TRUE(result.ok()) << result.Text();
    EXPECT_NE(result.Text().find("HOST_VAR_EXISTS \"TAB_CMD_0\" failing with 3: variable TXT_CMD_0 "
                                 "rewritten: text \"Error or unknown configuration\\n\""),
              std::string::npos)
        << result.Text();
    const auto sync = benchtest::Sweep(benchtest::PluginPath("PlgCmd"), SyncPressure(),
                                       [](Bench& b) { b.Call("RUN", kIndex, kSet); });
    EXPECT_TRUE(sync.ok()) << sync.Text();
}

}  // namespace

// ---- editing actions ------------------------------------------------------------

namespace {

constexpr int32_t kMapAId = 0x00040001, kMapBId = 0x00040002, kInputId = 0x00050001;

// An action variable whose related name is `related`.
calbench::Variable Action(const std::string& name, int32_t id, const std::string& related) {
    auto v = Var(name, id, Value::Int(0));
    v.related = related;
    return v;
}

// A map of x by 1 points holding `values`.
Words Map1D(const Words& values) {
    Words m{0, static_cast<uint16_t>(values.size()), 1, 0, 0, 0, 0, 0, 0};
    for (size_t i = 0; i < values.size(); ++i) m.push_back(static_cast<uint16_t>(10 * (i + 1)));
    m.push_back(1);
    m.insert(m.end(), values.begin(), values.end());
    m[0] = static_cast<uint16_t>(m.size() * 2);
    return m;
}

// Output 0 with map 1 "MAP_A" and map 2 "MAP_B"; the actions' variables.
Calpack EditPack(uint16_t type, const Words& mapValues) {
    const bool onOff = (type >> 8) == 0x10;
    Output o = Pwm(type, 0x8000, onOff ? 0 : 100);
    if (onOff) o.description[2] = 0x0001;  // on-off variant 0 allowed
    o.map1 = kMapAId;
    o.map2 = kMapBId;
    o.companion1 = kMapBId + 1;
    o.companion2 = kMapBId + 2;
    Calpack pack = Pack({o, Pwm(0x2006)}, false);
    pack.Add(Var("CMP_A", kMapBId + 1, Value::Int(0)));
    pack.Add(Var("CMP_B", kMapBId + 2, Value::Int(0)));
    pack.Add(Var("MAP_A", kMapAId, Value::Words(Map1D(mapValues))));
    pack.Add(Var("MAP_B", kMapBId, Value::Words(Map1D({1, 2}))));
    pack.Add(Var("IN_P", kInputId, Value::Int(0)));
    pack.Find("IN_P")->label = "Input P";
    pack.Add(Action("NORM", 0x00080001, "MAP_A"));
    pack.Add(Action("EDIT_MAP2", 0x00080002, "MAP_B"));
    pack.Add(Action("EDIT_TEXT", 0x00080003, TextName(0)));
    pack.Add(Action("EDIT_NONE", 0x00080004, "SOMETHING"));
    return pack;
}

}  // namespace

TEST_F(Outputs, NorCapsMapValuesByCommandType) {
    struct Case {
        const char* what;
        uint16_t type;
        Words values, expected;
        bool written;
    };
    const Case cases[] = {
        {"on-off", 0x1000, {0, 1, 5}, {0, 1, 1}, true},
        {"pwm", 0x2000, {0, 0x8000, 0x9000}, {0, 0x8000, 0x8000}, true},
        {"pwm unchanged", 0x2000, {0, 1, 5}, {0, 1, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bench& b = Start(EditPack(c.type, c.values));
        ASSERT_EQ(V(TableName(0)).mark, 0) << b.TranscriptText();
        const size_t mark = Mark();
        b.Call("NOR", kIndex, "NORM");
        EXPECT_EQ(Ends("NORM"), 1);
        EXPECT_TRUE(BoxTexts().empty());
        const Words& map = V("MAP_A").value.words;
        EXPECT_EQ(Words(map.end() - 3, map.end()), c.expected);
        EXPECT_EQ(Called(mark, calvane::HOST_WRITE_VAR_DATA, "MAP_A"), c.written);
        EXPECT_EQ(Triggers("MAP_A"), c.written ? 1 : 0);
        // Until RST a further action is refused.
        b.Call("NOR", kIndex, "NORM2");
        EXPECT_EQ(Ends("NORM2"), 1);
        ASSERT_EQ(BoxTexts().size(), 1u);
        EXPECT_EQ(BoxTexts()[0], kMachine + L"\nThis function can not be executed\nAn other action is running on this machine");
        b.Call("RST", kIndex, "NORM");
        Finish();
    }
}

// A French run shows its boxes and the rev-counter dialog in French.
TEST_F(Outputs, FrenchRunShowsNoEnglishText) {
    Calpack pack = EditPack(0x2000, {0, 1});
    pack.machine.language = 1036;
    Bench& b = Start(pack);
    b.Call("CTO", kIndex, "CTOX");
    b.Call("RST", kIndex, "CTOX");
    b.QueueDialog(benchtest::Dialog(1011, {benchtest::Click(2)}));
    b.Call("CTO", kIndex, "CTO_" + TableName(0));
    benchtest::ExpectShownInFrench(b, "PlgCmd");
}

TEST_F(Outputs, RevCounterDialogMakesTheOutputARevCounter) {
    Bench& b = Start(EditPack(0x2000, {0, 1}));
    // No "_", or a name after it that no output's table carries: 17503.
    for (const char* name : {"CTOX", "CTO_NOTHING"}) {
        b.Call("CTO", kIndex, name);
        EXPECT_EQ(Ends(name), 1) << name;
        EXPECT_EQ(BoxTexts().back(), kMachine + L"\nNo rev-counter output is known by the ECU") << name;
        b.Call("RST", kIndex, name);
    }
    const std::string action = "CTO_" + TableName(0);
    b.QueueDialog(benchtest::Dialog(1011, {Select(1069, 3), benchtest::Click(1)}));
    b.Call("CTO", kIndex, action);
    const std::string text = b.TranscriptText();
    EXPECT_NE(text.find("dialog open 1011 \"RPM counter configuration Bench ECU\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"01\""), std::string::npos);
    EXPECT_NE(text.find("\"08\""), std::string::npos);
    EXPECT_EQ(text.find("\"09\""), std::string::npos);
    const Words& t = V(TableName(0)).value.words;
    EXPECT_EQ(t[6], 0x3001);
    EXPECT_EQ(t[16], 4);
    EXPECT_EQ(t[7], 0x8000);  // push-pull offered
    EXPECT_EQ(Triggers(TableName(0)), 1);
    EXPECT_EQ(Triggers(TableName(1)), 0);
    EXPECT_EQ(Ends(action), 0);  // waits for its FEM
    b.Call("FEM", kIndex, TableName(1));
    EXPECT_EQ(Ends(action), 0);
    b.Call("FEM", kIndex, TableName(0));
    EXPECT_EQ(Ends(action), 1);
    b.Call("FEM", kIndex, TableName(0));
    b.Call("RST", kIndex, action);
    EXPECT_EQ(Ends(action), 1);
}

TEST_F(Outputs, MapScaleDialogOfMap2ChangesOnlyItsWords) {
    Bench& b = Start(EditPack(0x2000, {0, 1}));
    const Words before = V(TableName(0)).value.words;
    b.QueueDialog(benchtest::Dialog(1012, {Select(1022, 1), benchtest::Click(1)}));
    b.Call("DEB", kIndex, "EDIT_MAP2");
    EXPECT_NE(b.TranscriptText().find("dialog open 1012 \"Output 0 Bench ECU\""), std::string::npos);
    const Words& after = V(TableName(0)).value.words;
    ASSERT_EQ(after.size(), before.size());
    for (size_t w = 0; w < after.size(); ++w)
        if (w < 12 || w > 15) {
            EXPECT_EQ(after[w], before[w]) << w;
        }
    EXPECT_NE(Words(after.begin() + 12, after.begin() + 16), Words(before.begin() + 12, before.begin() + 16));
    EXPECT_EQ(Triggers(TableName(0)), 1);
    // A transmission error code of 0 is no error; another ends the action.
    V(TableName(0)).errorCode = 0;
    b.Call("ERR", kIndex, TableName(0));
    EXPECT_EQ(Ends("EDIT_MAP2"), 0);
    EXPECT_TRUE(BoxTexts().empty());
    V(TableName(0)).errorCode = 5;
    V(TableName(0)).errorText = "Timeout";
    b.Call("ERR", kIndex, TableName(0));
    EXPECT_EQ(Ends("EDIT_MAP2"), 1);
    EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{kMachine + L"\nFinal transmission error\nTimeout\nAction aborted"}));
    b.Call("FEM", kIndex, TableName(0));
    EXPECT_EQ(Ends("EDIT_MAP2"), 1);
    b.Call("RST", kIndex, "EDIT_MAP2");
}

TEST_F(Outputs, RestartWhileAnEditWaitsForItsTransmissionEndsItOnce) {
    Bench& b = Start(EditPack(0x2000, {0, 1}));
    b.QueueDialog(benchtest::Dialog(1012, {Select(1022, 1), benchtest::Click(1)}));
    b.Call("DEB", kIndex, "EDIT_MAP2");
    ASSERT_EQ(Triggers(TableName(0)), 1);
    ASSERT_EQ(Ends("EDIT_MAP2"), 0);
    b.Call("CLS", kIndex, kSet);
    b.Call("RUN", kIndex, kSet);
    EXPECT_EQ(Ends("EDIT_MAP2"), 1);
    b.Call("FEM", kIndex, TableName(0));
    b.Call("RST", kIndex, "EDIT_MAP2");
    EXPECT_EQ(Ends("EDIT_MAP2"), 1);
}

TEST_F(Outputs, EditEndsOnceWhateverWayItGoes) {
    // RST while the dialog is open: nothing written, ended once.
    {
        Bench& b = Start(EditPack(0x2000, {0, 1}));
        const Words before = V(TableName(0)).value.words;
        b.QueueDialog(benchtest::Dialog(1012, {Select(1022, 1), benchtest::Call("RST", "EDIT_MAP2")}));
        b.Call("DEB", kIndex, "EDIT_MAP2");
        EXPECT_EQ(Ends("EDIT_MAP2"), 1);
        EXPECT_EQ(V(TableName(0)).value.words, before);
        // A further edit is accepted again.
        b.Call("DEB", kIndex, "EDIT_NONE");
        EXPECT_EQ(Ends("EDIT_NONE"), 1);
        EXPECT_TRUE(BoxTexts().empty());
        Finish();
    }
    // A refused write at OK: its box, ended once, nothing sent.
    {
        Calpack pack = EditPack(0x2000, {0, 1});
        Bench& b = Start(pack);
        b.AddFault(calbench::Fault::Error(calvane::HOST_WRITE_VAR_DATA, TableName(0), 3));
        b.QueueDialog(benchtest::Dialog(1012, {Select(1022, 1), benchtest::Click(1)}));
        b.Call("DEB", kIndex, "EDIT_MAP2");
        EXPECT_EQ(Ends("EDIT_MAP2"), 1);
        EXPECT_EQ(Triggers(TableName(0)), 0);
        EXPECT_EQ(BoxTexts().size(), 1u);
        b.Call("RST", kIndex, "EDIT_MAP2");
        Finish();
    }
    // OK without a change, and a setting below index 8: no send, ended at once.
    for (uint32_t index : {kIndex, 7u}) {
        Bench& b = Start(EditPack(0x2000, {0, 1}), index);
        b.QueueDialog(benchtest::Dialog(1011, {benchtest::Click(1)}));
        if (index == kIndex) b.QueueDialog(benchtest::Dialog(1012, {benchtest::Click(1)}));
        b.Call(index == kIndex ? "DEB" : "CTO", index, index == kIndex ? "EDIT_MAP2" : "CTO_" + TableName(0));
        EXPECT_EQ(Ends(index == kIndex ? "EDIT_MAP2" : "CTO_" + TableName(0)), 1) << index;
        EXPECT_TRUE(bench_->triggered().empty()) << index;
        Finish();
    }
}

TEST_F(Outputs, OutputNotReceivedBlocksEveryEditor) {
    Calpack pack = EditPack(0x2000, {0, 1});
    pack.Find(TableName(1))->flags = 0;  // not received
    Bench& b = Start(pack);
    for (const char* verb : {"DEB", "NOR"}) {
        const std::string name = verb == std::string("DEB") ? "EDIT_MAP2" : "NORM";
        b.Call(verb, kIndex, name);
        EXPECT_EQ(Ends(name), 1) << verb;
        EXPECT_EQ(BoxTexts().back(), kMachine + L"\nOutput 1\nThe data to be tuned has not been received from the "
                                                L"machine\n\nThe setting can not be done yet")
            << verb;
        b.Call("RST", kIndex, name);
    }
}

// ---- output settings and peak-and-hold dialogs ------------------------------------

namespace {

using benchtest::Click;
using benchtest::Dialog;
using benchtest::Help;
using benchtest::Spin;

constexpr unsigned kIconMask = 0xF0u, kIconStop = 0x10u, kIconExclamation = 0x30u;
constexpr uint16_t kNone = 0xFFFF;

// The line of control `id` in the n-th block of the transcript that
// begins with `marker` ("dialog open 1013", "dialog end 1014"); "" when none.
std::string ControlIn(const Bench& b, const std::string& marker, int id, int nth = 0) {
    const std::string key = "  control " + std::to_string(id) + " ";
    int seen = -1;
    bool inside = false;
    for (const auto& line : b.transcript()) {
        if (line.rfind("  control ", 0) != 0) {
            inside = line.rfind(marker + " ", 0) == 0 && ++seen == nth;
            continue;
        }
        if (inside && line.rfind(key, 0) == 0) return line;
    }
    return {};
}

// The texts of the help pop-ups shown, quoted as the transcript has them.
std::vector<std::string> Helps(const Bench& b) {
    std::vector<std::string> out;
    for (const auto& line : b.transcript())
        if (line.rfind("help \"", 0) == 0) out.push_back(line.substr(5, line.rfind(" at ") - 5));
    return out;
}

// The DEB actions on each output's text variable: "EDIT_TEXT_<i>".
void AddTextActions(Calpack& pack, size_t outputs) {
    for (size_t i = 0; i < outputs; ++i)
        pack.Add(Action("EDIT_TEXT_" + std::to_string(i), 0x00080100 + static_cast<int32_t>(i), TextName(i)));
}

// Outputs 0 and 1, each other's twin partner, both offering the PWM
// variants 0 and 6 and the twin PWM variant 0; output 1's parameter as given.
Calpack TwinPack(uint16_t type0, uint16_t type1, uint16_t parameter1 = 100) {
    Output a = type0 == 0x0001 ? Pwm(type0, 0, 0) : Pwm(type0);
    Output b = Pwm(type1, 0x8000, parameter1);
    a.description[10] = 1;
    b.description[10] = 0;
    Calpack pack = Pack({a, b}, false);
    AddTextActions(pack, 2);
    return pack;
}

// A PWM output that offers push-pull and peak and hold (largest duration
// 5000, largest current 1000, step 300) and the fixed-state on-off type.
Calpack PeakHoldPack(uint16_t duration, uint16_t peak, uint16_t hold) {
    Output o = Pwm(0x2000, 0x4000, 100);
    o.description[1] = 0xC000;
    o.description[2] = 0x0001;
    o.description[11] = 5000, o.description[12] = 1000, o.description[13] = 300;
    o.table[17] = duration, o.table[18] = peak, o.table[19] = hold;
    Calpack pack = Pack({o}, false);
    AddTextActions(pack, 1);
    return pack;
}

Words NotUsedTable() {
    Words t = Table(0x0001, 0, 0);
    for (size_t w = 8; w < 16; w += 2) t[w + 1] = kNone;
    return t;
}

const std::wstring k17801 = L"It should be better to CANCEL and first correct the other twin command";

}  // namespace

TEST_F(Outputs, OutputSettingsDialogRefusesAValueOutOfRangeAndWritesTheChoice) {
    struct Case {
        const char* what;
        bool writeRefused;
    };
    for (const Case& c : {Case{"written", false}, Case{"write refused", true}}) {
        SCOPED_TRACE(c.what);
        Calpack pack = Pack({Pwm(0x0001, 0, 0)}, false);
        AddTextActions(pack, 1);
        Bench& b = Start(pack);
        ASSERT_EQ(V(TableName(0)).mark, 0);
        if (c.writeRefused) b.AddFault(calbench::Fault::Error(calvane::HOST_WRITE_VAR_DATA, TableName(0), 3));
        b.QueueDialog(Dialog(1013, {Select(1024, 1), benchtest::Text(1028, L"9"), Click(1),
                                    benchtest::Text(1028, L"500"), Click(1)}));
        b.Call("DEB", kIndex, "EDIT_TEXT_0");
        EXPECT_NE(b.TranscriptText().find("dialog open 1013 \"Output 0 Bench ECU\""), std::string::npos);
        // Not used: no parameter, no inversion.
        EXPECT_NE(ControlIn(b, "dialog open 1013", 1028).find(" hidden"), std::string::npos);
        EXPECT_NE(ControlIn(b, "dialog open 1013", 1082).find(" hidden"), std::string::npos);
        EXPECT_EQ(ControlIn(b, "dialog end 1013", 1037),
                  "  control 1037 Static \"PWM frequency (10 - 10000)\"");
        EXPECT_EQ(ControlIn(b, "dialog end 1013", 1082), "  control 1082 Button \"Command output inverted\"");
        ASSERT_GE(b.boxes().size(), 1u);
        // The value box stands alone, with the stop icon; the dialog stayed.
        EXPECT_EQ(b.boxes()[0].text, L"Value edition error.\nPlease, repeat again.");
        EXPECT_EQ(b.boxes()[0].type & kIconMask, kIconStop);
        // A refused write ends the action at once; a written table waits for its FEM.
        EXPECT_EQ(Ends("EDIT_TEXT_0"), c.writeRefused ? 1 : 0);
        if (c.writeRefused) {
            EXPECT_EQ(b.boxes().size(), 2u);
            EXPECT_EQ(Triggers(TableName(0)), 0);
        } else {
            Words expected = Table(0x2000, 0, 500);
            for (size_t w = 12; w < 16; w += 2) expected[w + 1] = kNone;  // map 2 unused by the type
            EXPECT_EQ(V(TableName(0)).value.words, expected);
            EXPECT_EQ(b.boxes().size(), 1u);
            EXPECT_EQ(Triggers(TableName(0)), 1);
        }
        b.Call("FEM", kIndex, TableName(0));
        EXPECT_EQ(Ends("EDIT_TEXT_0"), 1);
        b.Call("RST", kIndex, "EDIT_TEXT_0");
        Finish();
    }
}

TEST_F(Outputs, OutputSettingsDialogCancelAndRstWriteNothing) {
    enum class Way { Cancel, Rst, RstDuringTuning };
    for (const Way way : {Way::Cancel, Way::Rst, Way::RstDuringTuning}) {
        SCOPED_TRACE(static_cast<int>(way));
        Bench& b = Start(PeakHoldPack(100, 300, 300));
        const Words before = V(TableName(0)).value.words;
        const auto rst = benchtest::Call("RST", "EDIT_TEXT_0");
        switch (way) {
            case Way::Cancel: b.QueueDialog(Dialog(1013, {Select(1024, 2), Click(2)})); break;
            case Way::Rst: b.QueueDialog(Dialog(1013, {Select(1024, 2), rst})); break;
            case Way::RstDuringTuning:
                // The tuning ends with the dialog it was opened from.
                b.QueueDialog(Dialog(1013, {Select(1024, 2), Click(1083)}));
                b.QueueDialog(Dialog(1014, {Spin(1095, -1), rst}));
                break;
        }
        b.Call("DEB", kIndex, "EDIT_TEXT_0");
        EXPECT_EQ(Ends("EDIT_TEXT_0"), 1);
        EXPECT_EQ(V(TableName(0)).value.words, before);
        EXPECT_TRUE(b.triggered().empty());
        EXPECT_TRUE(b.scriptErrors().empty()) << ::testing::PrintToString(b.scriptErrors());
        // No dialog was left for the bench to close.
        if (way != Way::Cancel) {
            EXPECT_EQ(b.TranscriptText().find("act click 2"), std::string::npos) << b.TranscriptText();
        }
        if (way == Way::Cancel) b.Call("RST", kIndex, "EDIT_TEXT_0");
        EXPECT_EQ(Ends("EDIT_TEXT_0"), 1);
        Finish();
    }
}

TEST_F(Outputs, TwinNegativeOutputOnlyShowsAndWritesItselfAsNotUsed) {
    Bench& b = Start(TwinPack(0x0001, 0x2800));
    ASSERT_EQ(V(TableName(0)).mark, 0);
    ASSERT_EQ(V(TableName(1)).mark, 0);
    b.QueueDialog(Dialog(1013, {Click(1)}));
    b.Call("DEB", kIndex, "EDIT_TEXT_0");
    EXPECT_EQ(ControlIn(b, "dialog open 1013", 1024),
              "  control 1024 ComboBox \"Programmable twin negative output\" disabled "
              "items=[\"Programmable twin negative output\"] sel=0");
    for (int combo : {1025, 1075, 1077})
        EXPECT_EQ(ControlIn(b, "dialog open 1013", combo),
                  "  control " + std::to_string(combo) + " ComboBox \"Command not used\" disabled "
                  "items=[\"Command not used\"] sel=0");
    EXPECT_NE(ControlIn(b, "dialog open 1013", 1080).find("This command is the negative part of a twin command"),
              std::string::npos);
    // The partner's push-pull shown, not chosen here.
    EXPECT_EQ(ControlIn(b, "dialog open 1013", 1086), "  control 1086 Button \"Push-Pull mode\" disabled check=1");
    EXPECT_EQ(V(TableName(0)).value.words, NotUsedTable());
    EXPECT_EQ(V(TableName(1)).value.words, Table(0x2800, 0x8000, 100));
    EXPECT_FALSE(Called(0, calvane::HOST_WRITE_VAR_DATA, TableName(1)));
    EXPECT_EQ(b.triggered(), std::vector<std::string>{TableName(0)});
    b.Call("FEM", kIndex, TableName(0));
    EXPECT_EQ(Ends("EDIT_TEXT_0"), 1);
    b.Call("RST", kIndex, "EDIT_TEXT_0");

    // The positive output's OK writes the partner as not used as well.
    V(TableName(0)).value = Value::Words(Table(0x0001, 0, 0));
    b.Call("VAL", kIndex, TableName(0));
    b.QueueDialog(Dialog(1013, {Click(1)}));
    b.Call("DEB", kIndex, "EDIT_TEXT_1");
    EXPECT_EQ(V(TableName(0)).value.words, NotUsedTable());
    Words positive = Table(0x2800, 0x8000, 100);
    for (size_t w = 12; w < 16; w += 2) positive[w + 1] = kNone;
    EXPECT_EQ(V(TableName(1)).value.words, positive);
    EXPECT_EQ(Triggers(TableName(0)), 2);
    EXPECT_EQ(Triggers(TableName(1)), 1);
    b.Call("FEM", kIndex, TableName(1));
    EXPECT_EQ(Ends("EDIT_TEXT_1"), 0);
    b.Call("FEM", kIndex, TableName(0));
    EXPECT_EQ(Ends("EDIT_TEXT_1"), 1);
    b.Call("RST", kIndex, "EDIT_TEXT_1");
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(Outputs, APartnerThatFailedItsCheckIsWarnedOfWhenTheDialogOpens) {
    struct Case {
        const char* what;
        uint16_t type;
        std::wstring warning;
        std::string pwmCombo;
    };
    const Case cases[] = {
        {"twin type withheld", 0x2800,
         L"Twin command configuration cannot work\nYou cannot acces to positive command configurations until the "
         L"other twin command is corrected",
         "  control 1024 ComboBox \"Command not used\" items=[\"Command not used\", \"Programmable\", \"Fuel "
         "pressure (pump flow)\"] sel=0"},
        {"partner may be twin", 0x2000,
         L"Twin command configuration cannot work\nIt is better to first tune the positive twin command if you "
         L"need this one to be the negative command part",
         "  control 1024 ComboBox \"Programmable\" items=[\"Command not used\", \"Programmable\", \"Fuel pressure "
         "(pump flow)\", \"Programmable twin positive output\"] sel=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bench& b = Start(TwinPack(c.type, 0x2000, 5));  // the partner's parameter is out of its limits
        ASSERT_EQ(V(TableName(1)).mark, 1);
        b.Call("DEB", kIndex, "EDIT_TEXT_0");  // left with Cancel
        ASSERT_EQ(b.boxes().size(), 1u);
        EXPECT_EQ(b.boxes()[0].text, c.warning + L"\n" + k17801);
        EXPECT_EQ(b.boxes()[0].type & kIconMask, kIconExclamation);
        EXPECT_EQ(ControlIn(b, "dialog open 1013", 1024), c.pwmCombo);
        EXPECT_EQ(Ends("EDIT_TEXT_0"), 1);
        b.Call("RST", kIndex, "EDIT_TEXT_0");
        Finish();
    }
}

TEST_F(Outputs, PeakHoldTuningCountsStepsAndCutsTheLastOne) {
    // Stored: the largest duration, one step of peak current, no hold.
    Bench& b = Start(PeakHoldPack(5000, 300, 0));
    ASSERT_EQ(V(TableName(0)).mark, 0);
    b.QueueDialog(Dialog(1013, {Click(1083), Click(1)}));
    b.QueueDialog(Dialog(1014, {Spin(1095, -1), Spin(1095, -1), Spin(1095, -1), Spin(1095, -1), Spin(1090, -1),
                                benchtest::Pos(1099, 2), Click(1)}));
    b.Call("DEB", kIndex, "EDIT_TEXT_0");
    const std::string t = b.TranscriptText();
    EXPECT_NE(t.find("dialog open 1014 \"Peak and hold device command Bench ECU\""), std::string::npos) << t;
    EXPECT_EQ(ControlIn(b, "dialog open 1014", 1087), "  control 1087 Static \"5000\"");
    EXPECT_EQ(ControlIn(b, "dialog open 1014", 1092), "  control 1092 Static \"300\"");
    EXPECT_EQ(ControlIn(b, "dialog open 1014", 1097), "  control 1097 Static \"No hold regulation\"");
    EXPECT_EQ(ControlIn(b, "dialog open 1014", 1094), "  control 1094 msctls_trackbar32 \"\" range=0..4 pos=1");
    EXPECT_EQ(ControlIn(b, "dialog open 1014", 1089), "  control 1089 msctls_trackbar32 \"\" range=0..5000 pos=5000");
    // Four steps at most; the duration stays at its largest value.
    EXPECT_EQ(ControlIn(b, "dialog end 1014", 1094), "  control 1094 msctls_trackbar32 \"\" range=0..4 pos=4");
    EXPECT_EQ(ControlIn(b, "dialog end 1014", 1092), "  control 1092 Static \"1200\"");
    EXPECT_EQ(ControlIn(b, "dialog end 1014", 1087), "  control 1087 Static \"5000\"");
    EXPECT_EQ(ControlIn(b, "dialog end 1014", 1097), "  control 1097 Static \"600\"");
    const Words& w = V(TableName(0)).value.words;
    EXPECT_EQ(w[7], 0x4000);
    EXPECT_EQ(w[17], 5000);
    EXPECT_EQ(w[18], 1000);  // 4 x 300 cut to the largest current
    EXPECT_EQ(w[19], 600);
    b.Call("FEM", kIndex, TableName(0));
    EXPECT_EQ(Ends("EDIT_TEXT_0"), 1);
    EXPECT_TRUE(BoxTexts().empty());
    b.Call("RST", kIndex, "EDIT_TEXT_0");
}

TEST_F(Outputs, PeakHoldWithoutPeakNorHoldIsAnOnOffCommand) {
    // No duration and no hold: the peak current opens as 0 and the mode as
    // not chosen.
    Bench& b = Start(PeakHoldPack(0, 300, 0));
    b.QueueDialog(Dialog(1013, {Click(1081), Click(1083), Click(1)}));
    b.QueueDialog(Dialog(1014, {Click(1)}));
    b.Call("DEB", kIndex, "EDIT_TEXT_0");
    EXPECT_EQ(ControlIn(b, "dialog open 1013", 1081), "  control 1081 Button \"Peak and Hold mode\"");
    EXPECT_EQ(ControlIn(b, "dialog open 1013", 1083), "  control 1083 Button \"Peak and Hold tuning\" disabled");
    EXPECT_EQ(ControlIn(b, "dialog open 1014", 1087), "  control 1087 Static \"No peak\"");
    EXPECT_EQ(ControlIn(b, "dialog open 1014", 1092), "  control 1092 Static \"No peak regulation\"");
    EXPECT_EQ(ControlIn(b, "dialog open 1014", 1097), "  control 1097 Static \"No hold regulation\"");
    EXPECT_EQ(ControlIn(b, "dialog end 1013", 1081), "  control 1081 Button \"Peak and Hold mode\"");
    const Words& w = V(TableName(0)).value.words;
    EXPECT_EQ(w[7], 0);
    EXPECT_EQ(Words(w.begin() + 17, w.end()), (Words{0, 0, 0}));
    b.Call("FEM", kIndex, TableName(0));
    b.Call("RST", kIndex, "EDIT_TEXT_0");
}

TEST_F(Outputs, DialogsShowTheirContextHelp) {
    Bench& b = Start(PeakHoldPack(100, 300, 300));
    b.QueueDialog(Dialog(1013, {Help(1025), Help(1028), Help(1081), Help(1086), Help(1082), Click(1083),
                                Select(1025, 1), Help(1082), Help(1074), Click(2)}));
    b.QueueDialog(Dialog(1014, {Help(1088), Help(1094), Help(1099), Click(2)}));
    b.Call("DEB", kIndex, "EDIT_TEXT_0");
    const std::vector<std::wstring> expected = {
        L"Select an availiable configuration of the output between the four categories.\nAll the outputs do not have "
        L"the same capabilities.\nNote that following the engine configuration, the configuration is fixed and the "
        L"choice is not enabled.\nIf you do not need this output, select 'Not used command' for all the four "
        L"categories.",
        L"This is used to set the pulses number by engine cycle or the PWM frequency.",
        L"This ECU output supports two modes of piloting, On-Off or Peak and Hold.\nPEAK and HOLD:\nThe output "
        L"regulates the device current.\nMust be used with low impedance devices, when command current is over 3 "
        L"amps.\nON-OFF:\nThe ouput sets the ground, which is the standard command use.",
        L"This ECU output supports two modes of piloting, On-Off or Push-Pull.\nPUSH-PULL:\nThe output sets ground or "
        L"+15 (alimentation tension).\nON-OFF:\nThe ouput sets the ground, which is the standard command use.",
        L"The output can be direct or inverted.\nDIRECT:\nThe 1st part of the command is active (device commanded to "
        L"ground), and the 2nd part is not.\nINVERTED:\nThe 1st part of the command is passive (device not commanded "
        L"to ground), and the 2nd active.\nWhen inverted, the device goes reverse.",
        L"The peak is the start of the command.\nIt is used to set a short time strong current to get the device "
        L"starting.\nThis peak time tuning is the time on witch the strong current will be allowed at the command "
        L"start.\nTo get no peak and go directly to the command hold, select 'No peak'.",
        L"The peak is the start of the command.\nIt is used to set a short time strong current to get the device "
        L"starting.\nThis peak level tuning is the current level that will be allowed at the command start.\nTo get "
        L"a maximum level, select 'no regulation'.",
        L"The hold is the command body, following the peak.\nIt is used to set a weaker current to get the device "
        L"keep on going, without breaking it.\nThis hold level tuning is the current level that will be allowed for "
        L"the remaining of the command.\nFor a maximum level, select 'no regulation'.\n\nA null peak time (no peak) "
        L"and no hold regulation is an ON-OFF command.",
        L"You have selected a fixed ouput mode.\nIt will output ground if this box is checked.\nIf this box is not "
        L"checked, it will output the 12 volts battery tension if it is a push-pull output, or nothing if it is an "
        L"open drain output.",
    };
    std::vector<std::string> quoted;
    for (const auto& text : expected) quoted.push_back(calbench::Quote(text));
    EXPECT_EQ(Helps(b), quoted);
    // The fixed-state type names its box by the ground.
    EXPECT_EQ(ControlIn(b, "dialog end 1013", 1082), "  control 1082 Button \"Output state to Ground\"");
    EXPECT_EQ(Ends("EDIT_TEXT_0"), 1);
    b.Call("RST", kIndex, "EDIT_TEXT_0");
}

namespace {

// A position-setting electric motor output (twin PWM variants 10 and 11
// allowed, always push-pull) holding `type`; a `parameter` outside 10 ..
// 10000 fails its check, `words` other than 20 give the table the wrong size.
Output Motor(uint16_t type, uint16_t parameter = 1000, size_t words = 20) {
    Output o;
    o.table = Table(type, 0x0800, parameter);
    o.table.resize(words, 0);
    o.table[0] = static_cast<uint16_t>(2 * words);
    o.description[1] = 0x0800;
    o.description[5] = 0x0C00;
    o.description[10] = 0xFFFF;
    return o;
}

// The maps whose scale inputs the motor outputs set, and an action on each
// motor's set point map.
Calpack MotorPack(const std::vector<Output>& outputs) {
    Calpack pack = Pack(outputs, false);
    int32_t id = 0x00090000;
    for (const char* name : {"MAP_ELMOT_CONS_0", "MAP_ELMOT_CONS_1", "MAP_ELMOT_DERI_0", "MAP_ELMOT_DERI_1",
                             "MAP_ELMOT_INTC_0", "MAP_ELMOT_INTC_1", "DIF_ELMOT_0"})
        pack.Add(Var(name, ++id, Value::Int(0)));
    pack.Add(Action("EDIT_MOTOR_0", ++id, "MAP_ELMOT_CONS_0"));
    pack.Add(Action("EDIT_MOTOR_1", ++id, "MAP_ELMOT_CONS_1"));
    return pack;
}

}  // namespace

TEST_F(Outputs, MotorSetPointMapsOpenTheFirstCheckedOutputOfTheirType) {
    struct Case {
        const char* what;
        std::vector<Output> outputs;
        const char* action;
        int edited;  // -1: no editor, the action just ends
    };
    const Case cases[] = {
        {"a failed output counts", {Pwm(0x2000), Motor(0x280A, 5), Motor(0x280A)}, "EDIT_MOTOR_0", 1},
        {"motor 2", {Motor(0x280A), Motor(0x280B)}, "EDIT_MOTOR_1", 1},
        {"no output of the type", {Motor(0x280A)}, "EDIT_MOTOR_1", -1},
        {"a table of the wrong size is passed over", {Motor(0x280A, 1000, 21)}, "EDIT_MOTOR_0", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bench& b = Start(MotorPack(c.outputs));
        b.Call("DEB", kIndex, c.action);
        const std::string t = b.TranscriptText();
        if (c.edited >= 0) {
            EXPECT_NE(t.find("dialog open 1012 \"Output " + std::to_string(c.edited) + " Bench ECU\""),
                      std::string::npos)
                << t;
        } else {
            EXPECT_EQ(t.find("dialog open"), std::string::npos) << t;
        }
        EXPECT_EQ(Ends(c.action), 1);
        EXPECT_TRUE(BoxTexts().empty());
        b.Call("RST", kIndex, c.action);
        Finish();
    }
}

TEST_F(Outputs, RefusalsAndCaptionsCarryTheirTexts) {
    struct Case {
        const char* what;
        std::function<Calpack()> pack;
        const char* verb;
        std::string action;
        std::vector<std::wstring> boxes;
        std::string shown;  // a part of the transcript
        std::vector<calbench::Fault> faults = {};
    };
    const auto wrongSize = [] {
        Output bad = Pwm(0x2000);
        bad.table.push_back(0);
        bad.table[0] = 42;
        Calpack pack = Pack({bad, Pwm(0x2000)}, false);
        AddTextActions(pack, 2);
        return pack;
    };
    const auto failedMap = [] {
        Calpack pack = EditPack(0x2000, {0, 1});
        pack.Find(TableName(0))->value.words[16] = 5;  // out of its limits
        return pack;
    };
    const auto angular = [] {
        Output o = Pwm(0x0001, 0, 0);
        o.description[6] = 0x0001;
        Calpack pack = Pack({o}, false);
        AddTextActions(pack, 1);
        return pack;
    };
    const Case cases[] = {
        {"an output of the wrong size", wrongSize, "DEB", "EDIT_TEXT_1",
         {kMachine + L"\nOutput 0\nCALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nCommand "
                     L"table format unknown\nAction canceled"},
         ""},
        {"a map of a failed output", failedMap, "NOR", "NORM",
         {kMachine + L"\nOutput 0\nThe configuration has first to be corrected before operating on the map\nAction "
                     L"canceled"},
         ""},
        {"a rev counter paired with a twin", [] { return TwinPack(0x0001, 0x2800); }, "CTO", "CTO_" + TableName(0),
         {L"RPM counter configuration Bench ECU\nThe command paired with the rev-counter output does not allow to set "
          L"the configuration.\nYou have first to unpair the twin command"},
         ""},
        {"a label that cannot be read", [] { return TwinPack(0x0001, 0x2800); }, "DEB", "EDIT_TEXT_1",
         {L"Bench ECU\nAction canceled\nDll action error"},
         "dialog open 1013 \"Auxiliary output configuration Bench ECU\"",
         {calbench::Fault::Error(calvane::HOST_READ_VAR_LABEL, TableName(1), 3)}},
        {"an input without a variable", [] { return EditPack(0x2000, {0, 1}); }, "DEB", "EDIT_MAP2", {},
         "  control 1022 ComboBox \"NO DATA\" items=[\"NO DATA\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bench& b = Start(c.pack());
        for (const auto& f : c.faults) b.AddFault(f);
        b.Call(c.verb, kIndex, c.action);
        const std::string t = b.TranscriptText();
        EXPECT_EQ(BoxTexts(), c.boxes) << t;
        if (!c.shown.empty()) {
            EXPECT_NE(t.find(c.shown), std::string::npos) << t;
        }
        EXPECT_EQ(Ends(c.action), 1);
        EXPECT_TRUE(b.triggered().empty());
        b.Call("RST", kIndex, c.action);
        Finish();
    }
    // The parameter of an angular type counts pulses.
    Bench& b = Start(angular());
    b.QueueDialog(Dialog(1013, {Select(1075, 1), Click(2)}));
    b.Call("DEB", kIndex, "EDIT_TEXT_0");
    EXPECT_EQ(ControlIn(b, "dialog end 1013", 1037),
              "  control 1037 Static \"Pulses # for 720\u00b0 engine cycle (1 - 8)\"");
    b.Call("RST", kIndex, "EDIT_TEXT_0");
}

TEST_F(Outputs, FaultSweepOfTheOutputSettingsDialog) {
    const auto result = benchtest::Sweep(benchtest::PluginPath("PlgCmd"), PeakHoldPack(100, 300, 300), [](Bench& b) {
        b.SetActionVerbs({"RUN", "DEB"});
        b.Call("RUN", kIndex, kSet);
        b.QueueDialog(Dialog(1013, {benchtest::Text(1028, L"500"), Click(1083), Click(1)}));
        b.QueueDialog(Dialog(1014, {Spin(1095, -1), Click(1)}));
        b.Call("DEB", kIndex, "EDIT_TEXT_0");
        b.Call("FEM", kIndex, TableName(0));
        b.Call("RST", kIndex, "EDIT_TEXT_0");
    });
    EXPECT_GT(result.calls, 20);
    EXPECT_EQ(UnexpectedFailures(result), std::vector<std::string>{}) << result.Text();
}

TEST_F(Outputs, AHiddenInversionBoxInvertsNothing) {
    // An inverted PWM output that may become a motorised throttle, which
    // cannot be inverted and always works push-pull.
    Output o = Pwm(0x2000, 0x8001, 100);
    o.description[5] = 0x0100;  // twin PWM variant 8
    Calpack pack = Pack({o}, false);
    AddTextActions(pack, 1);
    Bench& b = Start(pack);
    b.QueueDialog(Dialog(1013, {Select(1024, 3), Click(1)}));
    b.Call("DEB", kIndex, "EDIT_TEXT_0");
    EXPECT_EQ(ControlIn(b, "dialog open 1013", 1082), "  control 1082 Button \"Command output inverted\" check=1");
    EXPECT_NE(ControlIn(b, "dialog end 1013", 1082).find(" hidden"), std::string::npos);
    EXPECT_EQ(ControlIn(b, "dialog end 1013", 1086), "  control 1086 Button \"Push-Pull mode\" disabled check=1");
    const Words& w = V(TableName(0)).value.words;
    EXPECT_EQ(w[6], 0x2808);
    EXPECT_EQ(w[7], 0x8000);
    b.Call("FEM", kIndex, TableName(0));
    b.Call("RST", kIndex, "EDIT_TEXT_0");
}

// A French run of both dialogs, their warnings, value box and help, shows
// nothing of the English texts.
TEST_F(Outputs, FrenchRunOfTheDialogsShowsNoEnglishText) {
    Calpack pack = PeakHoldPack(100, 300, 300);
    pack.machine.language = 1036;
    Bench& b = Start(pack);
    b.QueueDialog(Dialog(1013, {Help(1025), Help(1028), Help(1081), Help(1086), Help(1082), benchtest::Text(1028, L"9"),
                                Click(1), Click(1083), Select(1025, 1), Help(1082), Click(2)}));
    b.QueueDialog(Dialog(1014, {Help(1088), Help(1094), Help(1099), Spin(1090, 1), Click(2)}));
    b.Call("DEB", kIndex, "EDIT_TEXT_0");
    b.Call("RST", kIndex, "EDIT_TEXT_0");
    benchtest::ExpectShownInFrench(b, "PlgCmd");
    EXPECT_EQ(Helps(b).size(), 9u);
    EXPECT_NE(b.TranscriptText().find("dialog open 1014 \"Commande d'actionneur cr\u00eate et maintien Bench ECU\""),
              std::string::npos);
}

TEST_F(Outputs, OpeningBringsTheTableInsideWhatTheOutputOffers) {
    struct Case {
        const char* what;
        Output output;
        Words written;
        std::string pushPull;  // box 1086 when the dialog opens
    };
    Output angular = Pwm(0x3000, 0x8000, 4);  // a type the output does not offer
    angular.table[8] = 5, angular.table[10] = 6;
    Output fixed = Pwm(0x2000, 0, 100);
    fixed.description[1] = 0x0800;  // always push-pull
    Output peak = Pwm(0x2000, 0x4000, 100);
    peak.description[1] = 0x4000;
    peak.description[11] = 5000, peak.description[12] = 1000, peak.description[13] = 50;
    peak.table[17] = 100, peak.table[18] = 120;

    Words fixedWritten = Table(0x2000, 0x0800, 100);
    Words peakWritten = Table(0x2000, 0x4000, 100);
    peakWritten[17] = 100, peakWritten[18] = 150;  // raised to the next step
    for (Words* w : {&fixedWritten, &peakWritten})
        for (size_t k = 12; k < 16; k += 2) (*w)[k + 1] = kNone;
    const Case cases[] = {
        {"a type not offered opens as not used", angular, NotUsedTable(),
         "  control 1086 Button \"Push-Pull mode\" disabled"},
        {"a fixed push-pull is checked", fixed, fixedWritten, "  control 1086 Button \"Push-Pull mode\" disabled check=1"},
        {"a peak current between two steps", peak, peakWritten, "  control 1086 Button \"Push-Pull mode\" disabled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Calpack pack = Pack({c.output}, false);
        AddTextActions(pack, 1);
        Bench& b = Start(pack);
        ASSERT_EQ(V(TableName(0)).mark, 1);  // each fails its check, and may still be edited
        b.QueueDialog(Dialog(1013, {Click(1)}));
        b.Call("DEB", kIndex, "EDIT_TEXT_0");
        EXPECT_EQ(ControlIn(b, "dialog open 1013", 1086), c.pushPull);
        EXPECT_EQ(V(TableName(0)).value.words, c.written);
        b.Call("FEM", kIndex, TableName(0));
        EXPECT_EQ(Ends("EDIT_TEXT_0"), 1);
        b.Call("RST", kIndex, "EDIT_TEXT_0");
        Finish();
    }
}
