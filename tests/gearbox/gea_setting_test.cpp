// The gear box plug-in through the bench host: RUN with its check, the
// scale bindings, the error mark and the command text; the access levels;
// the edit action's refusals; the map-scale action of the six gear maps.
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include "bench_test.h"
#include "plugin_fixture.h"
#include "french_run.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using calbench::Act;
using calbench::Bench;
using calbench::Calpack;
using calbench::DialogScript;
using calbench::Value;
using calbench::Variable;
namespace ui = calvane::ui;

constexpr uint32_t kIndex = 8;
const std::string kSet = "SET_GEA";
const std::string kTable = "TAB_CNFGEDSEQ";
const std::string kSensors = "TAB_CNFMES";
const std::string kCommand = "TXT_CNFGEA";
const std::string kEdit = "GEARBOX_EDIT";
const std::wstring kMachine = L"Bench ECU";
constexpr int kMapTemplate = 1010;
constexpr int kEditorTemplate = 1015;
constexpr int kSheetTab = 12320;
constexpr int kVertical = 1071, kHorizontal = 1073;

// The six gear maps, in descriptor order.
const std::vector<std::string> kMaps = {"MAP_UPTIME", "MAP_DOWNTIME", "MAP_UPQTY",
                                        "MAP_UPSLOPE", "MAP_DOWNQTY", "MAP_DOWNSLOPE"};
// A map-scale action whose related name is map 3 (both inputs chosen).
const std::string kScaleAction = "ECH_UPQTY";
constexpr int32_t kUntouched = 999;  // scale ids before the plug-in binds any

// Ids.
constexpr int32_t kTableId = 100, kSensorsId = 101, kCommandId = 102, kPositionId = 103, kSwitchId = 104,
                  kLevelId = 105, kFirstMapId = 110;
constexpr int32_t kSpeed = 201, kPedal = 202, kWater = 203;
// Category bits of the user lists.
constexpr int32_t kSel = 0x1, kSxc = 0x2, kPil = 0x4, kPid = 0x8;

const std::wstring k17010 = L"This function can not be executed\nAn other action is running on this machine";
const std::wstring k17014 =
    L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of gearbox "
    L"calibration aborted.\nContact Torvel";
const std::wstring k18000 = L"Gearbox configuration not known by the ECU, gear box is to be configured";
const std::wstring k18021 = L"Error in gear positions measurements, gear box is to be configured";

std::string PluginPath() { return std::string(CALVANE_PLUGIN_DIR) + "/PlgGea.so"; }

struct Gear {
    uint16_t low, high, name;
};

// A gear box table: limits within bounds, an on-off switch, map 1's
// vertical input ENGINE_SPEED, map 3's inputs ENGINE_SPEED and WATER, the
// other slots empty.
std::vector<uint16_t> GearTable(const std::vector<Gear>& gears) {
    std::vector<uint16_t> t = {0, 10, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 500, 3000, 3000, 100, 1, 0, 0};
    for (int slot = 0; slot < 10; ++slot) {
        t.push_back(0);
        t.push_back(0xFFFF);
    }
    t[19] = kSpeed, t[20] = 0;  // map 1 vertical
    t[23] = kSpeed, t[24] = 0;  // map 3 vertical
    t[25] = kWater, t[26] = 0;  // map 3 horizontal
    for (const Gear& g : gears) t.insert(t.end(), {g.low, g.high, g.name});
    t[0] = static_cast<uint16_t>(2 * t.size());
    return t;
}
const std::vector<uint16_t> kTwoGears = GearTable({{100, 900, 0x8000}, {1000, 1900, 0x8001}});

// One 16-word record of the sensor-configuration table.
std::vector<uint16_t> SensorRecord(int32_t id, uint16_t typeCode) {
    std::vector<uint16_t> r(16, 0);
    r[0] = static_cast<uint16_t>(id & 0xFFFF);
    r[1] = static_cast<uint16_t>(static_cast<uint32_t>(id) >> 16);
    r[6] = typeCode;
    return r;
}

Variable Var(const std::string& name, int32_t id, Value value, int32_t category = 0, const std::string& label = {}) {
    Variable v;
    v.name = name;
    v.id = id;
    v.value = std::move(value);
    v.category = category;
    v.label = label;
    return v;
}

// A running gear box: an analog position input, a logic shift switch, and
// the command text "CN0 = 1 FNC = F_SHIFT DAT = V_SHIFTINFO CN0 = 2 SUP = E_ANALOG".
Calpack Pack(std::vector<uint16_t> table = kTwoGears, int32_t level = 4) {
    Calpack pack;
    pack.machine.name = "Bench ECU";
    pack.machine.accessLevel = level;
    pack.constants = {{"VALUSER_LSTSEL", kSel}, {"VALUSER_LSTSXC", kSxc}, {"VALUSER_LSTPIL", kPil},
                      {"VALUSER_LSTPID", kPid}};
    std::vector<uint32_t> set = {60, kCommandId, kTableId, kSensorsId, kPositionId, kSwitchId, kLevelId};
    for (int32_t m = 0; m < 6; ++m) set.push_back(static_cast<uint32_t>(kFirstMapId + m));
    set.push_back(6);  // gears at most
    set.push_back(3);  // on-off and analog switches allowed
    pack.Add(Var(kSet, 99, Value::Dwords(set)));
    pack.Add(Var(kTable, kTableId, Value::Words(std::move(table))));
    std::vector<uint16_t> sensors = {0};
    for (const auto& r : {SensorRecord(kPositionId, 512), SensorRecord(kSwitchId, 768)})
        sensors.insert(sensors.end(), r.begin(), r.end());
    sensors[0] = static_cast<uint16_t>(2 * sensors.size());
    pack.Add(Var(kSensors, kSensorsId, Value::Words(sensors)));
    pack.Add(Var(kCommand, kCommandId, Value::Text("CN0 = 1 FNC = F_SHIFT DAT = V_SHIFTINFO CN0 = 2 SUP = E_ANALOG")));
    pack.Add(Var("GEAR_POS", kPositionId, Value::Int(0), 0, "Gear position"));
    pack.Add(Var("GEAR_SWITCH", kSwitchId, Value::Int(0)));
    pack.Add(Var("GEAR_LEVEL", kLevelId, Value::Int(0)));
    for (int32_t m = 0; m < 6; ++m) {
        Variable map = Var(kMaps[static_cast<size_t>(m)], kFirstMapId + m, Value::Int(0), 0, "Gear map");
        map.kind = 2;
        map.scaleX = map.scaleY = kUntouched;
        pack.Add(map);
    }
    pack.Add(Var("V_SHIFTINFO", 150, Value::Int(0)));
    pack.functions["F_SHIFT"] = {1, 0};
    pack.entries["E_ANALOG"] = {1, 1};
    // Scale inputs: the pedal's category is also a restricted one.
    pack.Add(Var("ENGINE_SPEED", kSpeed, Value::Int(0), kSel, "Engine speed"));
    pack.Add(Var("PEDAL", kPedal, Value::Int(0), kSel | kPid, "Pedal"));
    pack.Add(Var("WATER", kWater, Value::Int(0), kSel, "Water temperature"));
    // The map-scale action's tuning entry, behind which stands map 3.
    Variable action = Var(kScaleAction, 160, Value::Int(0));
    action.related = "MAP_UPQTY";
    pack.Add(action);
    return pack;
}

// The tuner's acts (tests/support/bench_test.h).
using benchtest::Click;
using benchtest::Help;
using benchtest::Pos;
using benchtest::Select;
using benchtest::Spin;
using benchtest::Text;

int Ends(const Bench& b, const std::string& name) {
    const auto& done = b.actionsDone();
    return static_cast<int>(std::count_if(done.begin(), done.end(), [&](const auto& d) { return d.second == name; }));
}
int CallsOf(const Bench& b, int32_t code) {
    const auto& calls = b.calls();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const auto& c) { return c.code == code; }));
}
int TableWrites(const Bench& b) {
    const auto& writes = b.writes();
    return static_cast<int>(std::count_if(writes.begin(), writes.end(), [](const auto& w) {
        return w.code == calvane::HOST_WRITE_VAR_DATA && w.name == kTable;
    }));
}
std::wstring Box(const std::wstring& text) { return kMachine + L"\n" + text; }

class Gearbox : public benchtest::PluginTest {
protected:
    Gearbox() : PluginTest("PlgGea", kIndex) {}
    // One bench at a time is the process's host.
    Bench& Start(Calpack pack) { return PluginTest::Start(std::move(pack), kSet); }
    void ExpectClean() const {
        EXPECT_TRUE(bench_->audit().empty()) << ::testing::PrintToString(bench_->audit());
        EXPECT_TRUE(bench_->ActionProblems().empty()) << ::testing::PrintToString(bench_->ActionProblems());
    }

    std::vector<std::wstring> Boxes() const {
        std::vector<std::wstring> out;
        for (const auto& b : bench_->boxes()) out.push_back(b.text);
        return out;
    }
    std::vector<std::wstring> ReportRows() const { return benchtest::ReportRows(*bench_); }
    const Variable& V(const std::string& name) const { return *bench_->calpack().Find(name); }
    // Scale X and Y of the six maps.
    std::vector<int32_t> Scales() const {
        std::vector<int32_t> out;
        for (const auto& m : kMaps) out.insert(out.end(), {V(m).scaleX, V(m).scaleY});
        return out;
    }
    std::vector<uint16_t> TableNow() const { return V(kTable).value.words; }
    // The transcript line of a control as the last dialog opened.
    std::string ControlAtOpen(int id) const {
        const auto& lines = bench_->transcript();
        auto open = std::find_if(lines.rbegin(), lines.rend(),
                                 [](const std::string& l) { return l.rfind("dialog open ", 0) == 0; });
        if (open == lines.rend()) return "(no dialog)";
        const std::string prefix = "  control " + std::to_string(id) + " ";
        for (auto it = open.base(); it != lines.end(); ++it)
            if (it->rfind(prefix, 0) == 0) return *it;
        return "(no control)";
    }
    void Scale(std::vector<Act> acts, const std::string& name = kScaleAction) {
        bench_->QueueDialog(DialogScript{kMapTemplate, std::move(acts)});
        ASSERT_TRUE(bench_->CallExport("DEBECHGEA", kIndex, name));
    }
};

// ---- RUN and the check --------------------------------------------------------

TEST_F(Gearbox, GoodTableMarksZeroBindsTheScalesAndSwitchesTheEntriesOn) {
    Start(Pack());
    EXPECT_TRUE(Boxes().empty()) << bench_->TranscriptText();
    EXPECT_EQ(Ends(*bench_, kSet), 0) << "a good RUN stays open";
    EXPECT_EQ(V(kTable).mark, 0);
    // Map 1: vertical ENGINE_SPEED (horizontal is the position input, never
    // bound); map 3: both inputs; every other input -1.
    EXPECT_EQ(Scales(), (std::vector<int32_t>{kSpeed, kUntouched, -1, kUntouched, kSpeed, kWater, -1, -1, -1, -1, -1, -1}));
    EXPECT_TRUE(ReportRows().empty());
    // Switch kind 1: the rule of mask 1 on, the rule of mask 2 off.
    EXPECT_EQ(bench_->calpack().functions["F_SHIFT"].attribute, 1);
    EXPECT_EQ(V("V_SHIFTINFO").state, 1);
    EXPECT_EQ(bench_->calpack().entries["E_ANALOG"].attribute, 0);

    // The table changes to a faulty one: every entry goes off again.
    bench_->calpack().Find(kTable)->value.words = GearTable({{900, 100, 0x8000}, {1000, 1900, 0x8001}});
    bench_->Call("VAL", kIndex, kTable);
    EXPECT_EQ(bench_->calpack().functions["F_SHIFT"].attribute, 0);
    EXPECT_EQ(V("V_SHIFTINFO").state, 0);
    EXPECT_EQ(V(kTable).mark, 1);
}

// The check's writes in the order it makes them, with the category reads
// of the scale inputs between them.
std::vector<std::string> CheckOrder(const Bench& b) {
    std::vector<std::string> order;
    for (const auto& c : b.calls()) {
        switch (c.code) {
            case calvane::HOST_READ_VAR_CATEGORY: order.push_back("category " + c.name); break;
            case calvane::HOST_SET_SCALE_X: order.push_back("X " + c.name); break;
            case calvane::HOST_SET_SCALE_Y: order.push_back("Y " + c.name); break;
            case calvane::HOST_WRITE_VAR_INT: order.push_back("mark " + c.name); break;
            case calvane::HOST_SET_ENTRY_ATTR_B: order.push_back("function " + c.name); break;
            default: break;
        }
    }
    return order;
}

TEST_F(Gearbox, EachScaleInputIsBoundRightAfterItsTestThenTheMarkAndTheEntriesFollow) {
    Start(Pack());
    EXPECT_EQ(CheckOrder(*bench_),
              (std::vector<std::string>{"category ENGINE_SPEED", "X MAP_UPTIME", "X MAP_DOWNTIME",
                                        "category ENGINE_SPEED", "X MAP_UPQTY", "category WATER", "Y MAP_UPQTY",
                                        "X MAP_UPSLOPE", "Y MAP_UPSLOPE", "X MAP_DOWNQTY", "Y MAP_DOWNQTY",
                                        "X MAP_DOWNSLOPE", "Y MAP_DOWNSLOPE", "mark " + kTable, "function F_SHIFT"}))
        << bench_->TranscriptText();
}

TEST_F(Gearbox, UnusablePositionInputClearsTheMarkBeforeItClearsTheScales) {
    Calpack pack = Pack();
    pack.Find(kSensors)->value.words[1 + 6] = 0;  // the position input's type code: no kind
    Start(std::move(pack));
    EXPECT_EQ(CheckOrder(*bench_),
              (std::vector<std::string>{"mark " + kTable, "X MAP_UPTIME", "X MAP_DOWNTIME", "X MAP_UPQTY",
                                        "Y MAP_UPQTY", "X MAP_UPSLOPE", "Y MAP_UPSLOPE", "X MAP_DOWNQTY",
                                        "Y MAP_DOWNQTY", "X MAP_DOWNSLOPE", "Y MAP_DOWNSLOPE", "function F_SHIFT"}))
        << bench_->TranscriptText();
    EXPECT_TRUE(ReportRows().empty());
}

// Both inputs calculated, each from a source variable of range 0 to 5000;
// the shift switch's record comes first.
Calpack CalculatedInputs() {
    Calpack pack = Pack();
    std::vector<uint16_t> sensors = {0};
    for (auto [id, source] : {std::pair{kSwitchId, 302}, std::pair{kPositionId, 301}}) {
        std::vector<uint16_t> r = SensorRecord(id, 0xFFFD);
        r[8] = static_cast<uint16_t>(source);
        sensors.insert(sensors.end(), r.begin(), r.end());
    }
    sensors[0] = static_cast<uint16_t>(2 * sensors.size());
    pack.Find(kSensors)->value = Value::Words(sensors);
    for (auto [name, id] : {std::pair{"POSITION_SOURCE", 301}, std::pair{"SWITCH_SOURCE", 302}}) {
        Variable v = Var(name, id, Value::Int(0));
        v.range = std::array<int32_t, 2>{0, 5000};
        pack.Add(v);
    }
    return pack;
}

TEST_F(Gearbox, CalculatedInputsAreNamedInTheOrderOfTheirRecords) {
    Start(CalculatedInputs());
    std::vector<std::string> named;
    for (const auto& c : bench_->calls())
        if (c.code == calvane::HOST_GET_VAR_NAME && c.answer.find("_SOURCE") != std::string::npos)
            named.push_back(c.answer);
    ASSERT_EQ(named.size(), 2u) << bench_->TranscriptText();
    EXPECT_NE(named[0].find("SWITCH_SOURCE"), std::string::npos) << named[0];
    EXPECT_NE(named[1].find("POSITION_SOURCE"), std::string::npos) << named[1];
    // The position's range is its source's.
    EXPECT_NE(bench_->TranscriptText().find("HOST_READ_VAR_RANGE \"POSITION_SOURCE\""), std::string::npos);
}

TEST_F(Gearbox, FaultyTablesReportMarkOneAndClearEveryScale) {
    struct Case {
        const char* what;
        std::vector<uint16_t> table;
        std::wstring row;
    };
    const Case cases[] = {
        {"high limit below the low limit", GearTable({{100, 900, 0x8000}, {1900, 1000, 0x8001}}), k18021},
        // Too short even for the switch kind the command rules read.
        {"ten words", {20, 10, 18, 20, 22, 24, 26, 28, 30, 32}, k18000},
    };
    for (const Case& c : cases) {
        Start(Pack(c.table));
        EXPECT_EQ(ReportRows(), std::vector<std::wstring>{c.row}) << c.what;
        EXPECT_EQ(V(kTable).mark, 1) << c.what;
        EXPECT_EQ(Scales(), (std::vector<int32_t>{-1, kUntouched, -1, kUntouched, -1, -1, -1, -1, -1, -1, -1, -1}))
            << c.what;
        EXPECT_EQ(bench_->calpack().functions["F_SHIFT"].attribute, 0) << c.what;
        EXPECT_EQ(Ends(*bench_, kSet), 0) << c.what;
        ExpectClean();
    }
}

TEST_F(Gearbox, BrokenDescriptorOrCommandTextFailsTheRun) {
    struct Case {
        const char* what;
        void (*spoil)(Calpack&);
    };
    const Case cases[] = {
        {"a user list of 0", [](Calpack& p) { p.constants["VALUSER_LSTPID"] = 0; }},
        {"fourteen descriptor words", [](Calpack& p) { p.Find(kSet)->value.dwords = {56, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 6}; }},
        {"no gears allowed", [](Calpack& p) { p.Find(kSet)->value.dwords[13] = 0; }},
        {"a name line before any CN0 line", [](Calpack& p) { p.Find(kCommand)->value = Value::Text("FNC = F_SHIFT CN0 = 1"); }},
        {"an unknown keyword", [](Calpack& p) { p.Find(kCommand)->value = Value::Text("CN0 = 1 XYZ = F_SHIFT"); }},
    };
    for (const Case& c : cases) {
        Calpack pack = Pack();
        c.spoil(pack);
        Start(std::move(pack));
        EXPECT_EQ(Boxes(), std::vector<std::wstring>{Box(k17014)}) << c.what;
        EXPECT_EQ(Ends(*bench_, kSet), 1) << c.what;
        EXPECT_EQ(Scales()[0], kUntouched) << c.what << ": nothing checked";
        bench_->Call("SAV", kIndex, kSet);
        EXPECT_EQ(bench_->refusedSaves(), 1) << c.what;
        ExpectClean();
    }
}

TEST_F(Gearbox, EmptyCommandTextGivesNoRulesAndTheRunSucceeds) {
    Calpack pack = Pack();
    pack.Find(kCommand)->value = Value::Text("");
    Start(std::move(pack));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(V(kTable).mark, 0);
    EXPECT_EQ(CallsOf(*bench_, calvane::HOST_SET_ENTRY_ATTR_B), 0);
}

// ---- access levels ------------------------------------------------------------

TEST_F(Gearbox, AboveLevelFiveNoScaleIsBoundAndTheMapScaleActionEndsAtOnce) {
    Start(Pack(kTwoGears, 6));
    EXPECT_EQ(V(kTable).mark, 0);
    EXPECT_EQ(CallsOf(*bench_, calvane::HOST_SET_SCALE_X), 0);
    EXPECT_EQ(CallsOf(*bench_, calvane::HOST_SET_SCALE_Y), 0);
    ASSERT_TRUE(bench_->CallExport("DEBECHGEA", kIndex, kScaleAction));
    EXPECT_EQ(Ends(*bench_, kScaleAction), 1);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(bench_->TranscriptText().find("dialog open"), std::string::npos);
    // The restricted editor refuses a table whose format it does not know.
    Start(Pack({20, 10, 18, 20, 22, 24, 26, 28, 30, 32}, 6));
    bench_->Call("DEB", kIndex, kEdit);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{Box(k17014)});
    EXPECT_EQ(Ends(*bench_, kEdit), 1);
}

TEST_F(Gearbox, RefusedFirstAccessQueryGivesTheRestrictedEditor) {
    // The first query gives the full editor, the second the full access:
    // with the first refused nothing is bound and the map-scale action ends.
    bench_ = std::make_unique<Bench>(Pack(kTwoGears, 4));
    ASSERT_TRUE(bench_->Load(benchtest::PluginPath("PlgGea")));
    bench_->Handshake();
    bench_->AddFault(calbench::Fault::Error(calvane::HOST_QUERY_MODE, "", calvane::HOST_ERR_ACTION, 1));
    bench_->Call("RUN", kIndex, kSet);
    EXPECT_EQ(V(kTable).mark, 0);
    EXPECT_EQ(CallsOf(*bench_, calvane::HOST_SET_SCALE_X), 0);
    EXPECT_EQ(CallsOf(*bench_, calvane::HOST_SET_SCALE_Y), 0);
    ASSERT_TRUE(bench_->CallExport("DEBECHGEA", kIndex, kScaleAction));
    EXPECT_EQ(Ends(*bench_, kScaleAction), 1);
    EXPECT_EQ(bench_->TranscriptText().find("dialog open"), std::string::npos);
}

// ---- the edit action ------------------------------------------------------------

TEST_F(Gearbox, EditorOkWithoutChangeEndsAndRefusesASecondActionUntilReset) {
    std::vector<uint16_t> table = kTwoGears;
    table[18] = 0xFFFF;  // an on-off switch's rest levels: nothing for the editor to change
    Start(Pack(table));
    bench_->QueueDialog(DialogScript{kEditorTemplate, {Click(ui::IDOK)}});
    bench_->Call("DEB", kIndex, kEdit);
    EXPECT_EQ(Ends(*bench_, kEdit), 1) << "nothing changed: the action ends";
    EXPECT_EQ(TableWrites(*bench_), 0);
    EXPECT_TRUE(Boxes().empty()) << bench_->TranscriptText();
    // Its session stays open until RST: a map-scale action is refused.
    ASSERT_TRUE(bench_->CallExport("DEBECHGEA", kIndex, kScaleAction));
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{Box(k17010)});
    EXPECT_EQ(Ends(*bench_, kScaleAction), 1);
    bench_->Call("RST", kIndex, kEdit);
    Scale({Click(ui::IDCANCEL)});
    EXPECT_EQ(Ends(*bench_, kScaleAction), 2);
    EXPECT_NE(bench_->TranscriptText().find("dialog open 1010"), std::string::npos);
}

TEST_F(Gearbox, LevelVariableIsReadOnlyWhileAnEditActionIsOpen) {
    Start(Pack());
    bench_->calpack().Find("GEAR_LEVEL")->value = Value::Int(1234);
    const int before = CallsOf(*bench_, calvane::HOST_READ_VAR_ARRAY);
    bench_->Call("NIV", kIndex, "GEAR_LEVEL");
    EXPECT_EQ(CallsOf(*bench_, calvane::HOST_READ_VAR_ARRAY), before);
    bench_->Call("DEB", kIndex, kEdit);
    bench_->Call("NIV", kIndex, "GEAR_LEVEL");
    EXPECT_EQ(CallsOf(*bench_, calvane::HOST_READ_VAR_ARRAY), before + 1);
}

// ---- the map-scale action ------------------------------------------------------

TEST_F(Gearbox, LevelFiveHidesARestrictedVariableThatLevelFourLists) {
    struct Case {
        int32_t level;
        std::string vertical;
    };
    const Case cases[] = {
        {4, R"(  control 1071 ComboBox "Engine speed" items=["NO DATA", "Engine speed", "Pedal", "Water temperature"] sel=1)"},
        {5, R"(  control 1071 ComboBox "Engine speed" items=["NO DATA", "Engine speed", "Water temperature"] sel=1)"},
    };
    for (const Case& c : cases) {
        Start(Pack(kTwoGears, c.level));
        Scale({Click(ui::IDCANCEL)});
        EXPECT_NE(bench_->TranscriptText().find("dialog open 1010 \"Gear map Bench ECU\""), std::string::npos)
            << bench_->TranscriptText();
        EXPECT_EQ(ControlAtOpen(kVertical), c.vertical) << "level " << c.level;
        EXPECT_TRUE(Boxes().empty()) << "level " << c.level;
        ExpectClean();
    }
}

TEST_F(Gearbox, MapOneShowsThePositionInputFixed) {
    Calpack pack = Pack();
    pack.Find(kScaleAction)->related = "MAP_UPTIME";
    Start(std::move(pack));
    Scale({Click(ui::IDCANCEL)});
    EXPECT_EQ(ControlAtOpen(kHorizontal), R"(  control 1073 ComboBox "Gear position" disabled items=["Gear position"] sel=0)");
}

TEST_F(Gearbox, WithoutARelatedNameThePartAfterTheFirstUnderscoreNamesTheMap) {
    Start(Pack());
    // "ECH_MAP_UPQTY" is no tuning entry: its related name cannot be read.
    Scale({Click(ui::IDCANCEL)}, "ECH_MAP_UPQTY");
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{Box(L"Action canceled\nDll action error")});
    EXPECT_NE(bench_->TranscriptText().find("dialog open 1010"), std::string::npos);
    EXPECT_EQ(ControlAtOpen(kHorizontal).find("  control 1073 ComboBox \"Water temperature\""), 0u);
    EXPECT_EQ(Ends(*bench_, "ECH_MAP_UPQTY"), 1);
}

TEST_F(Gearbox, NoDataAndOkWritesLowZeroHighFFFFAndTransmits) {
    Start(Pack());
    Scale({Select(kVertical, 0), Click(ui::IDOK)});
    std::vector<uint16_t> expected = kTwoGears;
    expected[23] = 0;
    expected[24] = 0xFFFF;
    EXPECT_EQ(TableNow(), expected);
    EXPECT_EQ(bench_->triggered(), std::vector<std::string>{kTable});
    EXPECT_EQ(Ends(*bench_, kScaleAction), 0) << "the action waits for the end of the transmission";
    // The edit action's FEM does not end the map-scale action; its own does.
    bench_->Call("FEM", kIndex, kTable);
    EXPECT_EQ(Ends(*bench_, kScaleAction), 0);
    bench_->CallExport("FEMECHGEA", kIndex, kTable);
    EXPECT_EQ(Ends(*bench_, kScaleAction), 1);
    // The new binding follows at the next check.
    bench_->Call("VAL", kIndex, kTable);
    EXPECT_EQ(V("MAP_UPQTY").scaleX, -1);
    EXPECT_EQ(V("MAP_UPQTY").scaleY, kWater);
    bench_->CallExport("RSTECHGEA", kIndex, kScaleAction);
    // Closed: a new action opens again.
    Scale({Click(ui::IDCANCEL)});
    EXPECT_EQ(Ends(*bench_, kScaleAction), 2);
}

TEST_F(Gearbox, EditRequestWhileTheMapScaleActionWaitsIsRefused) {
    Start(Pack());
    Scale({Select(kVertical, 0), Click(ui::IDOK)});
    const size_t boxes = bench_->boxes().size();
    bench_->Call("DEB", kIndex, "GEA_EDIT");
    ASSERT_EQ(bench_->boxes().size(), boxes + 1);
    EXPECT_NE(bench_->boxes().back().text.find(L"An other"), std::wstring::npos);
    EXPECT_EQ(Ends(*bench_, "GEA_EDIT"), 1);
    // The map-scale action keeps its name and ends at its own FEM.
    bench_->CallExport("FEMECHGEA", kIndex, kTable);
    EXPECT_EQ(Ends(*bench_, kScaleAction), 1);
}

TEST_F(Gearbox, OkWithoutChangeOrCancelWritesNothingAndEndsTheAction) {
    struct Case {
        const char* what;
        std::vector<Act> acts;
    };
    const Case cases[] = {
        {"OK", {Click(ui::IDOK)}},
        {"the same entry again and OK", {Select(kVertical, 1), Click(ui::IDOK)}},
        {"Cancel", {Select(kVertical, 0), Click(ui::IDCANCEL)}},
    };
    for (const Case& c : cases) {
        Start(Pack());
        Scale(c.acts);
        EXPECT_EQ(TableWrites(*bench_), 0) << c.what;
        EXPECT_TRUE(bench_->triggered().empty()) << c.what;
        EXPECT_EQ(Ends(*bench_, kScaleAction), 1) << c.what;
        ExpectClean();
    }
}

TEST_F(Gearbox, MapScaleActionRefusals) {
    struct Case {
        const char* what;
        std::vector<uint16_t> table;
        std::string related;
        std::vector<std::wstring> boxes;
    };
    const Case cases[] = {
        {"faulty table", GearTable({{100, 900, 0x8000}, {1900, 1000, 0x8001}}), "MAP_UPQTY",
         {Box(L"Gearbox configuration format unknown\nYou first have to configure the gearbox\nAction canceled")}},
        {"related name not a map", kTwoGears, "WATER", {}},
    };
    for (const Case& c : cases) {
        Calpack pack = Pack(c.table);
        pack.Find(kScaleAction)->related = c.related;
        Start(std::move(pack));
        ASSERT_TRUE(bench_->CallExport("DEBECHGEA", kIndex, kScaleAction));
        EXPECT_EQ(Boxes(), c.boxes) << c.what;
        EXPECT_EQ(Ends(*bench_, kScaleAction), 1) << c.what;
        EXPECT_EQ(bench_->TranscriptText().find("dialog open"), std::string::npos) << c.what;
        ExpectClean();
    }
    // Not running.
    Start(Pack());
    bench_->Call("CLS", kIndex, kSet);
    ASSERT_TRUE(bench_->CallExport("DEBECHGEA", kIndex, kScaleAction));
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{Box(k17014)});
    EXPECT_EQ(Ends(*bench_, kScaleAction), 1);
}

// ---- fault sweeps ----------------------------------------------------------------

// Every service call failing in turn, then answering ill-shaped: no crash,
// no leak, no partial write, and every action ended.
TEST(GearboxSweep, RunTheMapScaleActionAndTheEditorSurviveEveryFailingCall) {
    struct Case {
        const char* what;
        void (*drive)(Bench&);
        bool other = false;  // a failing call may lead to another whole table
    };
    const Case cases[] = {
        {"RUN", [](Bench& b) { b.Call("RUN", kIndex, kSet); }},
        {"map-scale action",
         [](Bench& b) {
             b.Call("RUN", kIndex, kSet);
             if (Ends(b, kSet) != 0) return;  // a refused RUN
             b.QueueDialog(DialogScript{kMapTemplate, {Select(kVertical, 0), Click(ui::IDOK)}});
             b.CallExport("DEBECHGEA", kIndex, kScaleAction);
             b.CallExport("FEMECHGEA", kIndex, kTable);
             b.CallExport("RSTECHGEA", kIndex, kScaleAction);
         }},
        {"edit action with a recording of both gears",
         [](Bench& b) {
             b.Call("RUN", kIndex, kSet);
             if (Ends(b, kSet) != 0) return;
             b.calpack().Find("GEAR_LEVEL")->value = Value::Int(3000);
             b.QueueDialog(DialogScript{kEditorTemplate, {Click(1082), Click(ui::IDOK)}});
             std::vector<Act> record;
             for (int gear = 0; gear < 2; ++gear) {
                 for (const Act& a : {benchtest::Call("NIV", "GEAR_LEVEL"), Click(1117), benchtest::Call("TIM", kEdit)})
                     record.push_back(a);
                 Act clock;
                 clock.kind = Act::Clock;
                 clock.value = 5000;
                 record.push_back(clock);
                 record.push_back(benchtest::Call("TIM", kEdit));
             }
             b.QueueDialog(DialogScript{1016, record});
             b.Call("DEB", kIndex, kEdit);
             b.Call("FEM", kIndex, kTable);
             b.Call("RST", kIndex, kEdit);
         },
         true},
    };
    for (const Case& c : cases) {
        calbench::SweepOptions options;
        options.calpack = Pack();
        const auto drive = c.drive;
        const auto result = calbench::FaultSweep(
            [drive](Bench& bench) {
                if (!bench.Load(PluginPath())) return;
                bench.Handshake();
                drive(bench);
            },
            options);
        EXPECT_GT(result.runs, 0) << c.what;
        // A failing call may take the edit another way (the restricted
        // editor, a recording with other samples): the table it writes is
        // then another whole table, never a part of one.
        for (const std::string& f : result.failures) {
            const size_t at = f.find("TAB_CNFGEDSEQ left half-written: words 90 ");
            const bool whole = c.other && at != std::string::npos &&
                               std::count(f.begin() + static_cast<std::ptrdiff_t>(at), f.end(), ' ') == 48;
            EXPECT_TRUE(whole) << c.what << ": " << f;
        }
    }
}

}  // namespace

// ---- the editors ------------------------------------------------------------------

namespace {
// Gear words of a table, from word 39.
std::vector<uint16_t> GearWords(const std::vector<uint16_t>& t) { return {t.begin() + 39, t.end()}; }
const std::vector<uint16_t> kReverseNeutral = GearTable({{100, 900, 0x7FFF}, {1000, 1900, 0x8000}});
}  // namespace

TEST_F(Gearbox, FullEditorRaisesTheCountAndOkWritesAndTransmits) {
    Start(Pack(kReverseNeutral));
    bench_->QueueDialog(DialogScript{kEditorTemplate, {Select(1050, 3), Click(ui::IDOK)}});
    bench_->Call("DEB", kIndex, kEdit);
    const std::string t = bench_->TranscriptText();
    for (const char* page : {"Gears management", "Shift management", "Switch management"})
        EXPECT_NE(t.find(page), std::string::npos) << page << "\n" << t;
    EXPECT_NE(t.find("\"04\""), std::string::npos);
    const std::vector<uint16_t> now = TableNow();
    ASSERT_EQ(now.size(), 51u) << t;
    EXPECT_EQ(now[0], 102);
    EXPECT_EQ(GearWords(now), (std::vector<uint16_t>{100, 900, 0x7FFF, 1000, 1900, 0x8000, 0, 5000, 0x8001, 0, 5000, 0x8002}));
    EXPECT_EQ(bench_->triggered(), std::vector<std::string>{kTable});
    EXPECT_EQ(Ends(*bench_, kEdit), 0);
    bench_->Call("FEM", kIndex, kTable);
    EXPECT_EQ(Ends(*bench_, kEdit), 1);
}

TEST_F(Gearbox, ShiftPageRefusesALimitAboveItsMaximumAndOkStays) {
    Start(Pack());
    const std::wstring k17502 = L"Minimum blanking time out of limits";
    bench_->QueueDialog(DialogScript{kEditorTemplate,
                                     {Select(kSheetTab, 1), Text(1065, L"10001"), Click(ui::IDOK),
                                      Text(1065, L"10000"), Click(ui::IDOK)}});
    bench_->Call("DEB", kIndex, kEdit);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{k17502}) << bench_->TranscriptText();
    EXPECT_EQ(TableNow()[12], 10000);
    // Other limits, each from the page left by a tab change.
    struct Case {
        int control;
        const wchar_t* value;
        std::wstring box;
    };
    const Case cases[] = {
        {1059, L"60001", L"Minimum RPM value out of limits"},
        {1056, L"70000", L"Minimum RPM value out of limits"},
        {1057, L"1001", L"Minimum throttle value out of limits"},
    };
    for (const Case& c : cases) {
        Start(Pack());
        bench_->QueueDialog(DialogScript{kEditorTemplate, {Select(kSheetTab, 1), Text(c.control, c.value),
                                                           Select(kSheetTab, 2), Click(ui::IDCANCEL)}});
        bench_->Call("DEB", kIndex, kEdit);
        EXPECT_EQ(Boxes(), std::vector<std::wstring>{c.box}) << c.control;
        EXPECT_EQ(TableWrites(*bench_), 0);
        EXPECT_EQ(Ends(*bench_, kEdit), 1);
        ExpectClean();
    }
}

// A shift limit that is not a number keeps the page with the number-entry
// prompt, in the run's language; the stored limit stays.
TEST_F(Gearbox, ShiftPageRefusesAnUnreadableLimitInTheRunsLanguage) {
    for (const auto& [language, box] : {std::pair<int32_t, std::wstring>{1033, L"Enter an integer."},
                                        std::pair<int32_t, std::wstring>{1036, L"Entrez un nombre entier."}}) {
        Calpack pack = Pack();
        pack.machine.language = language;
        Start(pack);
        const uint16_t stored = TableNow()[12];
        bench_->QueueDialog(DialogScript{kEditorTemplate, {Select(kSheetTab, 1), Text(1065, L"abc"),
                                                           Select(kSheetTab, 2), Click(ui::IDCANCEL)}});
        bench_->Call("DEB", kIndex, kEdit);
        EXPECT_EQ(Boxes(), std::vector<std::wstring>{box}) << language;
        EXPECT_EQ(TableNow()[12], stored);
        EXPECT_EQ(TableWrites(*bench_), 0);
        if (language == 1036) benchtest::ExpectShownInFrench(*bench_, "PlgGea");
        ExpectClean();
    }
}

TEST_F(Gearbox, ReversedWindowKeepsTheGearTabAndRefusesTheCount) {
    Start(Pack());
    const std::wstring k17503 = L"Minimum gear position value higher than the maximum one";
    // Gear 0 is 100-900: a low position of 3000 reverses it.
    bench_->QueueDialog(DialogScript{kEditorTemplate, {Pos(1125, 3000), Select(1049, 1), Select(1050, 3),
                                                       Click(ui::IDOK), Pos(1125, 500), Click(ui::IDOK)}});
    bench_->Call("DEB", kIndex, kEdit);
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{k17503, k17503, k17503})) << bench_->TranscriptText();
    const std::vector<uint16_t> now = TableNow();
    ASSERT_EQ(now.size(), kTwoGears.size()) << "the count stayed";
    EXPECT_EQ(GearWords(now), (std::vector<uint16_t>{500, 900, 0x8000, 1000, 1900, 0x8001}));
    bench_->Call("FEM", kIndex, kTable);
}

TEST_F(Gearbox, SpinsMoveOneStepWithinTheRangeAndNamesFollowTheCombo) {
    Start(Pack());
    bench_->QueueDialog(DialogScript{kEditorTemplate, {Spin(1123, -1), Spin(1131, 1), Select(1051, 0),
                                                       Click(ui::IDOK)}});
    bench_->Call("DEB", kIndex, kEdit);
    EXPECT_EQ(GearWords(TableNow()), (std::vector<uint16_t>{101, 899, 0x7FFF, 1000, 1900, 0x8001}))
        << bench_->TranscriptText();
    bench_->Call("FEM", kIndex, kTable);
}

TEST_F(Gearbox, OnOffSwitchShowsEmptyDisabledLevelsAndStoresTheirRestValues) {
    std::vector<uint16_t> table = kTwoGears;
    table[16] = 2;  // analog: levels 0 and 0 from the fixture
    table[17] = 300, table[18] = 4000;
    Start(Pack(table));
    // The analog entry first, then the on-off entry (entry 0).
    bench_->QueueDialog(DialogScript{kEditorTemplate, {Select(kSheetTab, 2), Select(1097, 0), Click(ui::IDOK)}});
    bench_->Call("DEB", kIndex, kEdit);
    const std::vector<uint16_t> now = TableNow();
    EXPECT_EQ(now[16], 1);
    EXPECT_EQ(now[17], 0);
    EXPECT_EQ(now[18], 0xFFFF);
    EXPECT_NE(bench_->TranscriptText().find("On-Off switch"), std::string::npos);
    EXPECT_NE(bench_->TranscriptText().find("Type of switch selection (availiable from the logic input selected)"),
              std::string::npos)
        << bench_->TranscriptText();
    bench_->Call("FEM", kIndex, kTable);
}

TEST_F(Gearbox, DescriptorAllowingMoreGearsThanATableHoldsOffersWhatATableHolds) {
    // The largest maximum gear count; gear 1's window is reversed, so that
    // the editor repairs the table.
    Calpack pack = Pack(GearTable({{900, 100, 0x8000}, {1000, 1900, 0x8001}}));
    pack.Find(kSet)->value.dwords[13] = 0xFFFFFFFF;
    Start(std::move(pack));
    // The last count a table can hold: 10909 gears in 32766 words.
    constexpr int kMostGears = (0xFFFF / 2 - 39) / 3;
    bench_->QueueDialog(DialogScript{kEditorTemplate, {Select(1050, kMostGears - 1), Click(ui::IDOK)}});
    bench_->Call("DEB", kIndex, kEdit);
    const std::vector<uint16_t> now = TableNow();
    ASSERT_EQ(now.size(), 39u + 3u * kMostGears) << bench_->scriptErrors().size();
    EXPECT_EQ(now[0], 2 * now.size());
    // The repair keeps the gear numbers as they are.
    EXPECT_EQ(std::vector<uint16_t>(now.begin() + 39, now.begin() + 45),
              (std::vector<uint16_t>{100, 100, 0x8000, 1000, 1900, 0x8001}));
    EXPECT_EQ(now.back(), 0x8000 + kMostGears - 1);
    bench_->Call("FEM", kIndex, kTable);
    EXPECT_EQ(Ends(*bench_, kEdit), 1);
}

// A good table is edited as it stands: only the pages read their inputs'
// ranges, the gears page the position's and the switch page the switch's.
TEST_F(Gearbox, EditorOfAGoodTableReadsEachRangeOnceOnItsPage) {
    Start(CalculatedInputs());
    ASSERT_EQ(V(kTable).mark, 0) << bench_->TranscriptText();
    const size_t before = bench_->calls().size();
    bench_->QueueDialog(DialogScript{kEditorTemplate, {Click(ui::IDCANCEL)}});
    bench_->Call("DEB", kIndex, kEdit);
    std::vector<std::string> ranges;
    for (size_t i = before; i < bench_->calls().size(); ++i)
        if (bench_->calls()[i].code == calvane::HOST_READ_VAR_RANGE) ranges.push_back(bench_->calls()[i].name);
    EXPECT_EQ(ranges, (std::vector<std::string>{"POSITION_SOURCE", "SWITCH_SOURCE"})) << bench_->TranscriptText();
    EXPECT_EQ(Ends(*bench_, kEdit), 1);
}

TEST_F(Gearbox, RestrictedEditorHasTwoPagesAndWritesATruncatedTable) {
    std::vector<Gear> gears;
    for (uint16_t g = 0; g < 8; ++g) gears.push_back({100, 200, static_cast<uint16_t>(0x8000 + g)});
    Start(Pack(GearTable(gears), 6));
    bench_->QueueDialog(DialogScript{kEditorTemplate, {Help(1133), Select(kSheetTab, 1), Click(ui::IDOK)}});
    bench_->Call("DEB", kIndex, kEdit);
    const std::string t = bench_->TranscriptText();
    EXPECT_EQ(t.find("Shift management"), std::string::npos) << t;
    EXPECT_NE(t.find("Switch management"), std::string::npos) << t;
    const std::vector<uint16_t> now = TableNow();
    ASSERT_EQ(now.size(), 39u + 3 * 6) << "six gears at most";
    EXPECT_EQ(now[0], 2 * now.size());
    EXPECT_NE(t.find("help \"One tab per gear"), std::string::npos) << t;
    bench_->Call("FEM", kIndex, kTable);
}

TEST_F(Gearbox, ContextHelpOfTheFullEditorFollowsTheControl) {
    Start(Pack());
    bench_->QueueDialog(DialogScript{kEditorTemplate, {Help(1050), Help(1129), Help(1), Click(ui::IDCANCEL)}});
    bench_->Call("DEB", kIndex, kEdit);
    const std::string t = bench_->TranscriptText();
    for (const char* text : {"help \"Number of gears", "help \"Position window", "help \"Gearbox setting: gears"})
        EXPECT_NE(t.find(text), std::string::npos) << text << "\n" << t;
    EXPECT_EQ(Ends(*bench_, kEdit), 1);
}

// ---- the gear-position recording ----------------------------------------------------

namespace {
calbench::Act ClockAct(int ms) {
    calbench::Act a;
    a.kind = calbench::Act::Clock;
    a.value = ms;
    return a;
}
TEST_F(Gearbox, FrenchRunShowsNoEnglishText) {
    Calpack pack = Pack(GearTable({{100, 900, 0x8000}, {1900, 1000, 0x8001}}));
    pack.machine.language = 1036;
    Start(pack);
    bench_->QueueDialog(DialogScript{kEditorTemplate, {Click(ui::IDCANCEL)}});
    bench_->Call("DEB", kIndex, kEdit);
    benchtest::ExpectShownInFrench(*bench_, "PlgGea");
}

}  // namespace

TEST_F(Gearbox, RecordingOneGearPlacesItsWindowFortyPercentToEachEnd) {
    Start(Pack(GearTable({{100, 900, 0x8000}})));
    bench_->calpack().Find("GEAR_LEVEL")->value = Value::Int(3000);
    bench_->QueueDialog(DialogScript{kEditorTemplate, {Click(1082), Click(ui::IDOK)}});
    bench_->QueueDialog(DialogScript{1016, {benchtest::Call("NIV", "GEAR_LEVEL"), Click(1117), benchtest::Call("TIM", kEdit),
                                            ClockAct(5000), benchtest::Call("TIM", kEdit)}});
    bench_->Call("DEB", kIndex, kEdit);
    const std::string t = bench_->TranscriptText();
    EXPECT_NE(t.find("Gears potentiometer values recording Bench ECU"), std::string::npos) << t;
    EXPECT_EQ(GearWords(TableNow()), (std::vector<uint16_t>{1800, 3800, 0x8000})) << t;
    bench_->Call("FEM", kIndex, kTable);
}

TEST_F(Gearbox, RecordingAboveFiveVoltsOrADisconnectionWritesNothing) {
    struct Case {
        const char* what;
        int32_t level;
        std::vector<Act> acts;
        std::wstring box;
    };
    const std::vector<Act> tooHigh = {benchtest::Call("NIV", "GEAR_LEVEL"), Click(1117), benchtest::Call("TIM", kEdit)};
    const std::vector<Act> disconnected = {Click(1117), benchtest::Call("DEC", kEdit)};
    const Case cases[] = {
        {"average 5001", 5001, tooHigh,
         L"Gearbox potentiometer value reading error\nThe value is higher than 5 volts\nAction canceled"},
        {"disconnection", 1000, disconnected, L"Machine connection switch off\nAction aborted"},
    };
    for (const Case& c : cases) {
        Start(Pack());
        bench_->calpack().Find("GEAR_LEVEL")->value = Value::Int(c.level);
        bench_->QueueDialog(DialogScript{kEditorTemplate, {Click(1082), Click(ui::IDCANCEL)}});
        bench_->QueueDialog(DialogScript{1016, c.acts});
        bench_->Call("DEB", kIndex, kEdit);
        EXPECT_EQ(Boxes(), std::vector<std::wstring>{c.box}) << c.what << "\n" << bench_->TranscriptText();
        EXPECT_EQ(TableWrites(*bench_), 0) << c.what;
        EXPECT_EQ(Ends(*bench_, kEdit), 1) << c.what;
        ExpectClean();
    }
}

TEST_F(Gearbox, RestrictedSwitchPageOfAnOnOffSwitchIsDisabledAndEmpty) {
    Start(Pack(kTwoGears, 6));  // word 16 = 1: on-off, levels 0 and 0
    bench_->QueueDialog(DialogScript{kEditorTemplate, {Select(kSheetTab, 1), Spin(1151, -1), Click(ui::IDOK)}});
    bench_->Call("DEB", kIndex, kEdit);
    const std::string t = bench_->TranscriptText();
    for (int id : {1148, 1150, 1151, 1153, 1155, 1156})
        EXPECT_NE(t.find("control " + std::to_string(id) + " "), std::string::npos) << id;
    EXPECT_NE(t.find("control 1148 Static \"\" disabled"), std::string::npos) << t;
    const std::vector<uint16_t> now = TableNow();
    EXPECT_EQ(now[17], 0);
    EXPECT_EQ(now[18], 0xFFFF);
    bench_->Call("FEM", kIndex, kTable);
}

TEST_F(Gearbox, RecordingNeedsALiveMachine) {
    Finish();
    bench_ = std::make_unique<Bench>(Pack());
    std::string error;
    ASSERT_TRUE(bench_->Load(PluginPath(), &error)) << error;
    ASSERT_TRUE(bench_->Handshake().ok());
    bench_->Call("RUN", 3, kSet);
    bench_->QueueDialog(DialogScript{kEditorTemplate, {Click(1082), Click(ui::IDCANCEL)}});
    bench_->Call("DEB", 3, kEdit);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"Machine connection switch off\nAction aborted"});
    EXPECT_EQ(bench_->TranscriptText().find("dialog open 1016"), std::string::npos);
    EXPECT_EQ(Ends(*bench_, kEdit), 1);
}
