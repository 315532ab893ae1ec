// The measurement inputs plug-in through the bench host: RUN's checks and
// reports, refused starts, the speed-inversion and average-map edits, the
// change notices and the value texts.
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "bench_test.h"
#include "plugin_fixture.h"
#include "french_run.h"

namespace {

using calbench::Bench;
using calbench::Calpack;
using calbench::Value;
using benchtest::BoxTexts;
using benchtest::Ends;

constexpr uint32_t kSlot = 9;
const std::string kDesc = "SEN_DESC";
const std::wstring kMajor =
    L"M1\nCALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of "
    L"measurement inputs management aborted\nContact Torvel";

std::string PluginPath() { return benchtest::PluginPath("PlgSen"); }

// The settings table of two measurements: 16 n + 2 words.
std::vector<uint16_t> Settings(uint16_t channel0 = 0x200, uint16_t flags0 = 0) {
    std::vector<uint16_t> t = {68, 8};
    for (uint16_t k = 0; k < 2; ++k) {
        const uint16_t b = 10 + 12 * k;
        for (uint16_t d : {uint16_t(b - 1), uint16_t(b + 3), uint16_t(b + 5), uint16_t(b + 7)}) t.push_back(d);
    }
    const std::vector<uint16_t> r0 = {200, 0, channel0, flags0, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF};
    const std::vector<uint16_t> r1 = {210, 0, 0x600, 0x3C80, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF};
    t.insert(t.end(), r0.begin(), r0.end());
    t.insert(t.end(), r1.begin(), r1.end());
    return t;
}

struct Options {
    std::vector<uint32_t> measurement1 = {210, 0, 211, 212, 213, 214, 0, 215, 0x00C0, 0x0100};
    std::vector<uint16_t> settings = Settings();
    std::vector<uint16_t> mapP = {24, 1, 1, 0, 0, 0, 0, 0, 0, 10, 20, 1};
    std::vector<uint16_t> average = {10, 1, 2, 0, 0};
    bool extraDword = false;
    bool noMeasurement = false;
    bool pid = true;
    std::string rules;  // the first channel-list description
    bool calculation = false;  // the pressure from the calculation channel
    uint32_t classes0 = 0x0008;  // the pressure's allowed classes (r8) and flags (r9)
    uint32_t flags0 = 0;
    bool candidates = false;     // variables the configuration dialog may offer
};

// The configuration dialog's fixture: the pressure may be not connected,
// and variables of each kind, attribute and category exist.
Options ConfigOptions() {
    Options o;
    o.classes0 = 0x8008;
    o.candidates = true;
    return o;
}

Calpack Pack(const Options& o = {}) {
    Calpack pack;
    pack.machine.name = "M1";
    pack.machine.accessLevel = 4;
    pack.constants = {{"VALUSER_LSTSEL", 1},    {"VALUSER_LSTSXC", 2},     {"VALUSER_LSTPIL", 4},
                      {"VALUSER_LSTRME", 0x10}, {"VALUSER_LSTRXC", 0x20},  {"VALUSER_LSTSIC", 0x40},
                      {"VALUSER_LSTAAN", 0x80}, {"VALUSER_LSTARS", 0x100}, {"VALUSER_LSTAMX", 0x200},
                      {"VALUSER_LSTASP", 0x400}};
    if (o.pid) pack.constants["VALUSER_LSTPID"] = 8;
    auto add = [&](const std::string& name, int32_t id, Value value, const std::string& label = "",
                   int32_t kind = 0) {
        calbench::Variable v;
        v.name = name;
        v.id = id;
        v.value = std::move(value);
        v.label = label;
        v.kind = kind;
        return &pack.Add(v);
    };
    std::vector<uint32_t> desc = {0, o.rules.empty() ? 0u : 105u, 0, 101, 102, 103, 104};
    if (!o.rules.empty()) add("TXT_RULES", 105, Value::Text(o.rules));
    if (!o.noMeasurement) {
        const uint32_t classes = o.classes0 | (o.calculation ? 0x2000u : 0u);
        for (uint32_t w : {200u, 0u, 201u, 202u, 0u, 0u, 0u, 203u, classes, o.flags0}) desc.push_back(w);
        desc.insert(desc.end(), o.measurement1.begin(), o.measurement1.end());
    }
    if (o.extraDword) desc.push_back(0);
    desc[0] = static_cast<uint32_t>(4 * desc.size());
    add(kDesc, 100, Value::Dwords(desc));
    add("TAB_SET", 101, Value::Words(o.settings));
    add("TAB_SENCFG", 102, Value::Words({2}));
    if (o.calculation) {
        add("TAB_CHAN", 103, Value::Dwords({44, 0x200, 300, 0x201, 301, 0x600, 302, 0xFFFF, 303, 0xFFFD, 304}));
        add("CH_CALC", 304, Value::Int(0), "Calculated");
        auto* calc = add("CALC_P", 401, Value::Int(0), "Pressure model");
        calc->category = 1;
        calc->formats = {{"32773", "1.2 bar"}};
    } else {
        add("TAB_CHAN", 103, Value::Dwords({36, 0x200, 300, 0x201, 301, 0x600, 302, 0xFFFF, 303}));
    }
    add("TAB_VAL", 104, Value::Words({6, 5, 7}));
    add("CH_AN_0", 300, Value::Int(0), "Analog 0")->comment = "Pressure input";
    add("CH_AN_1", 301, Value::Int(0), "Analog 1");
    add("CH_SP_0", 302, Value::Int(0), "Crank speed")->comment = "Crank wheel";
    add("CH_NC", 303, Value::Int(0), "Not connected");
    add("MES_P", 200, Value::Int(0), "Pressure");
    add("VAL_P", 201, Value::Int(5));
    add("MAP_P", 202, Value::Words(o.mapP), "Pressure map", 2);
    add("DESC_P", 203, Value::Text(""));
    add("MES_N", 210, Value::Int(0), "Engine speed");
    add("VAL_N", 211, Value::Int(7));
    add("MAP_N", 212, Value::Words({28, 2, 1, 0, 0, 0, 0, 0, 0, 10, 20, 5, 100, 200}), "Speed map", 2);
    add("AVG_N", 213, Value::Words(o.average), "Speed average");
    add("AVGMAP_N", 214, Value::Words({24, 1, 1, 0, 0, 0, 0, 0, 0, 10, 20, 1}), "Average map", 2);
    add("DESC_N", 215, Value::Text(""));
    add("SPD_INV", 400, Value::Int(0), "Inversion speed")->category = 1;
    if (o.candidates) {
        pack.Find("MES_P")->state = 1;
        pack.Find("MES_N")->state = 1;
        struct Candidate {
            const char* name;
            int32_t id, kind, attrA, category;
            const char* label;
        };
        const Candidate candidates[] = {
            {"CAND_CALC", 410, 0, 1, 0x01, "Calc candidate"},     // calculation, activation, inversion
            {"CAND_PIL", 411, 0, 1, 0x04, "Pilot value"},         // replacement
            {"CAND_RME", 412, 0, 1, 0x10, "Trigger variable"},    // activation
            {"NET_1", 413, 0, 1, 0x40, "Network variable"},       // network (numbered after its "_")
            {"CAND_KIND", 414, 1, 1, 0x55, "Configuration one"},  // not tunable: none
            {"CAND_ATTR", 415, 0, 0, 0x55, "Hidden one"},         // attribute A 0: none
        };
        for (const auto& c : candidates) {
            auto* v = add(c.name, c.id, Value::Int(0), c.label, c.kind);
            v->attrA = c.attrA;
            v->category = c.category;
        }
    }
    return pack;
}

class Sen : public benchtest::PluginTest {
protected:
    Sen() : PluginTest("PlgSen", kSlot) {}
    // One bench at a time: the library's slots are per load.
    Bench& Run(const Options& o = {}) { return StartAt(Pack(o), kSlot); }
    Bench& StartAt(Calpack pack, uint32_t index) { return Start(std::move(pack), kDesc, index); }
    const calbench::Variable& Var(const std::string& name) { return *bench_->calpack().Find(name); }
    std::vector<std::wstring> Rows(const std::wstring& captionStart) {
        for (const auto& w : bench_->windows()) {
            if (w.destroyed || w.caption.rfind(captionStart, 0) != 0) continue;
            std::vector<std::wstring> rows;
            for (const auto& r : w.rows) rows.push_back(r.empty() ? L"" : r[0]);
            return rows;
        }
        return {};
    }
};

// A French run shows its reports and the speed-inversion dialog in French.
TEST_F(Sen, FrenchRunShowsNoEnglishText) {
    Options shortMap;
    shortMap.mapP = {22, 1, 2, 0, 0, 0, 0, 0, 0, 10, 20};
    Calpack pack = Pack(shortMap);
    pack.machine.language = 1036;
    Bench& b = StartAt(pack, kSlot);
    b.SetActionVerbs({"RUN", "DEB", "DEBINVSEN", "DEBMODSEN"});
    b.QueueDialog(benchtest::Dialog(1012, {benchtest::Click(2)}));
    b.CallExport("DEBINVSEN", kSlot, "INV_MAP_N");
    benchtest::ExpectShownInFrench(b, "PlgSen");
}

TEST_F(Sen, RunChecksWritesAndCreatesThreeHiddenReports) {
    Bench& b = Run();
    EXPECT_TRUE(b.boxes().empty()) << ::testing::PrintToString(BoxTexts(b));
    EXPECT_EQ(Ends(b, kDesc), 0);
    const auto& sensors = Var("TAB_SENCFG").value.words;
    ASSERT_EQ(sensors.size(), 33u);
    EXPECT_EQ(sensors[0], 66);
    EXPECT_EQ(sensors[1 + 16 + 6], 1536);
    EXPECT_EQ(sensors[1 + 16 + 7], 15488);
    EXPECT_EQ(Var("DESC_N").label, "Crank speed");
    const std::string desc = Var("DESC_N").value.text;
    EXPECT_TRUE(desc.ends_with(" (inductive - 60 teeth)")) << desc;
    EXPECT_EQ(Var("TAB_SET").mark, 0);
    const auto& texts = Var("MES_N").texts2;
    ASSERT_EQ(texts.size(), 16u);
    EXPECT_EQ(texts.front(), "No error");
    EXPECT_EQ(texts.back(), "Intermittent  invalid input and accel-decel and speed exceeded");
    std::vector<std::wstring> captions;
    for (const auto& w : b.windows()) {
        EXPECT_FALSE(w.destroyed);
        if (w.caption.rfind(L"Sensors", 0) != 0) {
            EXPECT_FALSE(w.visible) << w.caption;
        }
        captions.push_back(w.caption);
    }
    EXPECT_EQ(captions, (std::vector<std::wstring>{L"Inputs configuration errors M1", L"Sensors maps conversion errors M1",
                                                   L"Inputs average maps configuration errors M1"}));
    const auto rows = Rows(L"Sensors maps");
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], L"SPEED MAP");
    EXPECT_EQ(rows[1], L"Map with more than one line : Speed inversion variable not defined");
    // SAV while the conversion map is faulty refuses the save.
    b.Call("SAV", kSlot, kDesc);
    EXPECT_EQ(b.refusedSaves(), 1);
    benchtest::ExpectNoAuditProblem(b);
}

TEST_F(Sen, SecondMeasurementOnAnUsedChannelGetsDefaultRecord) {
    Options o;
    o.measurement1 = {210, 0, 211, 0, 0, 0, 0, 215, 0x0008, 0};
    std::vector<uint16_t> s = Settings();
    s[22 + 2] = 0x200;
    s[22 + 3] = 0;
    o.settings = s;
    Bench& b = Run(o);
    const auto rows = Rows(L"Inputs configuration");
    EXPECT_EQ(rows, (std::vector<std::wstring>{L"ENGINE SPEED", L"Measurement channel already used", L""}));
    const auto& sensors = Var("TAB_SENCFG").value.words;
    ASSERT_EQ(sensors.size(), 33u);
    EXPECT_EQ(sensors[1 + 16 + 6], 65535);
    EXPECT_EQ(sensors[1 + 16 + 7], 0);
    EXPECT_EQ(Var("TAB_SET").mark, 1);
    b.Call("SAV", kSlot, kDesc);
    EXPECT_EQ(b.refusedSaves(), 1);
}

TEST_F(Sen, UnknownSettingsTableLayoutIsReportedAndNothingWritten) {
    Options o;
    o.settings = Settings();
    o.settings.push_back(0);
    o.settings.push_back(0);
    o.settings[0] = 72;
    Run(o);
    const auto rows = Rows(L"Inputs configuration");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], L"CALPACK MAJOR ERROR");
    EXPECT_EQ(Var("TAB_SENCFG").value.words, (std::vector<uint16_t>{2}));
}

TEST_F(Sen, BadDescriptorsRefuseTheStartAndTheSave) {
    struct Case {
        const char* what;
        Options options;
    };
    std::vector<Case> cases(4);
    cases[0] = {"7 dwords", {}};
    cases[0].options.noMeasurement = true;
    cases[1] = {"18 dwords", {}};
    cases[1].options.measurement1.clear();
    cases[1].options.extraDword = true;
    cases[2] = {"a record without its pair", {}};
    cases[2].options.measurement1 = {210, 0, 211, 212, 213, 0, 0, 215, 0x00C0, 0x0100};
    cases[3] = {"VALUSER_LSTPID absent", {}};
    cases[3].options.pid = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bench& b = Run(c.options);
        const auto boxes = BoxTexts(b);
        ASSERT_FALSE(boxes.empty()) << b.TranscriptText();
        EXPECT_EQ(boxes.back(), kMajor);
        EXPECT_EQ(Ends(b, kDesc), 1);
        b.Call("SAV", kSlot, kDesc);
        EXPECT_EQ(b.refusedSaves(), 1);
        const auto w = b.reportWindow();
        ASSERT_TRUE(w.has_value());
        EXPECT_TRUE(w->visible);
    }
}

TEST_F(Sen, MapChecksCatchOnOffValuesAndShortMaps) {
    Options onOff;
    onOff.mapP = {24, 1, 1, 0x40, 0, 0, 0, 0, 0, 10, 20, 2};
    Run(onOff);
    auto rows = Rows(L"Sensors maps");
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], L"PRESSURE MAP");
    EXPECT_EQ(rows[1].rfind(L"Map datas are not only ON-OFF", 0), 0u);

    Options shortMap;
    shortMap.mapP = {22, 1, 2, 0, 0, 0, 0, 0, 0, 10, 20};
    Run(shortMap);
    rows = Rows(L"Sensors maps");
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[1], L"Conversion map format unknown : You have to reload this map");
    EXPECT_EQ(Var("MAP_P").mark, 1);
}

TEST_F(Sen, SpeedInversionEditWritesTheChosenVariable) {
    Bench& b = Run();
    b.QueueDialog(benchtest::Dialog(1012, {benchtest::Select(1083, 1), benchtest::Click(1)}));
    b.CallExport("DEBINVSEN", kSlot, "INV_MAP_N");
    ASSERT_FALSE(b.windows().empty());
    bool sawDialog = false;
    for (const auto& line : b.transcript())
        if (line.rfind("dialog open 1012", 0) == 0) sawDialog = line.find("Speed map M1") != std::string::npos;
    EXPECT_TRUE(sawDialog);
    const auto& s = Var("TAB_SET").value.words;
    ASSERT_EQ(s.size(), 34u);
    EXPECT_EQ(s[22 + 4], 400);
    EXPECT_EQ(s[22 + 5], 0);
    EXPECT_EQ(b.triggered().back(), "TAB_SET");
    EXPECT_EQ(Ends(b, "INV_MAP_N"), 0);
    b.CallExport("FEMINVSEN", kSlot, "TAB_SET");
    b.CallExport("FEMINVSEN", kSlot, "TAB_SET");
    EXPECT_EQ(Ends(b, "INV_MAP_N"), 1);
    b.CallExport("RSTINVSEN", kSlot, "INV_MAP_N");
    // The notice of the edit's write re-checks at once: the map now has its
    // inversion variable.
    b.CallExport("TABSETSEN", kSlot, "TAB_SET");
    EXPECT_EQ(Var("MAP_N").scaleX, 400);
    EXPECT_TRUE(Rows(L"Sensors maps").empty());
    benchtest::ExpectNoAuditProblem(b);
}

TEST_F(Sen, SpeedInversionRefusalsAndBusyEdits) {
    Bench& b = Run();
    // A SET begin while the INV dialog is open ends only the new action.
    b.QueueDialog(benchtest::Dialog(1012, {benchtest::Export("DEBSETSEN", "SET_X"), benchtest::Click(2)}));
    b.CallExport("DEBINVSEN", kSlot, "INV_MAP_N");
    EXPECT_EQ(Ends(b, "SET_X"), 1);
    EXPECT_EQ(Ends(b, "INV_MAP_N"), 1);
    EXPECT_EQ(BoxTexts(b).back(), L"M1\nThis function can not be executed\nAn other action is running on this machine");
    b.CallExport("RSTINVSEN", kSlot, "INV_MAP_N");

    // A refused write at OK ends the action once and sends nothing.
    b.AddFault(calbench::Fault::Error(calvane::HOST_WRITE_VAR_DATA, "TAB_SET", 5));
    const size_t triggered = b.triggered().size();
    b.QueueDialog(benchtest::Dialog(1012, {benchtest::Select(1083, 1), benchtest::Click(1)}));
    b.CallExport("DEBINVSEN", kSlot, "INV_MAP_N");
    EXPECT_EQ(Ends(b, "INV_MAP_N"), 2);
    EXPECT_EQ(b.triggered().size(), triggered);
    b.ClearFaults();
    b.CallExport("RSTINVSEN", kSlot, "INV_MAP_N");
    benchtest::ExpectNoAuditProblem(b);
}

// A begin of the same edit while the last one waits for its transmission
// takes the edit over: the action it takes over ends, once.
TEST_F(Sen, BeginTakingOverATransmittingEditEndsItOnce) {
    struct Case {
        const char* begin;
        const char* first;
        const char* second;
        const char* reset;
    };
    const Case cases[] = {{"DEBINVSEN", "INV_MAP_N", "X_MAP_N", "RSTINVSEN"},
                          {"DEBMODSEN", "MOD_AVGMAP_N", "X_AVGMAP_N", "RSTMODSEN"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.begin);
        Bench& b = Run();
        b.QueueDialog(benchtest::Dialog(1012, {benchtest::Select(1083, 1), benchtest::Click(1)}));
        b.CallExport(c.begin, kSlot, c.first);
        ASSERT_EQ(Ends(b, c.first), 0);  // waits for the end of its transmission
        b.QueueDialog(benchtest::Dialog(1012, {benchtest::Click(2)}));
        const size_t boxes = b.boxes().size();
        b.CallExport(c.begin, kSlot, c.second);
        ASSERT_GT(b.boxes().size(), boxes);
        EXPECT_EQ(BoxTexts(b)[boxes],
                  L"M1\nThis function can not be executed\nAn other action is running on this machine");
        EXPECT_EQ(Ends(b, c.first), 1);
        EXPECT_EQ(Ends(b, c.second), 1);
        b.CallExport(c.reset, kSlot, c.second);
        benchtest::ExpectNoAuditProblem(b);
    }
}

// An edit that waits for its transmission when the setting restarts, or
// when the library unloads, ends then, once.
TEST_F(Sen, RestartOrUnloadWhileAnEditTransmitsEndsItOnce) {
    for (const bool unload : {false, true}) {
        SCOPED_TRACE(unload ? "unload" : "restart");
        Bench& b = Run();
        b.QueueDialog(benchtest::Dialog(1012, {benchtest::Select(1083, 1), benchtest::Click(1)}));
        b.CallExport("DEBINVSEN", kSlot, "INV_MAP_N");
        ASSERT_EQ(Ends(b, "INV_MAP_N"), 0);
        b.Call("CLS", kSlot, kDesc);
        if (unload) {
            b.Unload();
        } else {
            b.Call("RUN", kSlot, kDesc);
            b.CallExport("FEMINVSEN", kSlot, "TAB_SET");
            b.CallExport("RSTINVSEN", kSlot, "INV_MAP_N");
        }
        EXPECT_EQ(Ends(b, "INV_MAP_N"), 1);
    }
}

TEST_F(Sen, TransmissionErrorOfTheInversionEdit) {
    Bench& b = Run();
    b.calpack().Find("TAB_SET")->errorCode = 5;
    b.calpack().Find("TAB_SET")->errorText = "timeout";
    b.QueueDialog(benchtest::Dialog(1012, {benchtest::Select(1083, 1), benchtest::Click(1)}));
    b.CallExport("DEBINVSEN", kSlot, "INV_MAP_N");
    b.CallExport("ERRINVSEN", kSlot, "TAB_SET");
    EXPECT_EQ(BoxTexts(b).back(), L"M1\nFinal transmission error\ntimeout\nAction aborted");
    EXPECT_EQ(Ends(b, "INV_MAP_N"), 1);
}

TEST_F(Sen, EditBeginsRefusedByTheSettingsState) {
    struct Case {
        const char* what;
        std::vector<uint16_t> settings;
        const char* exportName;
        const char* action;
        std::wstring box;
    };
    std::vector<uint16_t> longTable = Settings();
    longTable.insert(longTable.end(), {0, 0});
    longTable[0] = 72;
    const std::vector<Case> cases = {
        {"unknown layout, SET", longTable, "DEBSETSEN", "SET_A",
         L"M1\nCALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nInputs configuration table "
         L"format unknown\nAction canceled"},
        {"errors, INV", Settings(0x600), "DEBINVSEN", "INV_MAP_N",
         L"M1\nInputs configuration cannot be used by the ECU\nPlease first correct the remaining errors"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Options o;
        o.settings = c.settings;
        Bench& b = Run(o);
        b.CallExport(c.exportName, kSlot, c.action);
        ASSERT_FALSE(b.boxes().empty());
        EXPECT_EQ(BoxTexts(b).back(), c.box);
        EXPECT_EQ(Ends(b, c.action), 1);
        benchtest::ExpectNoAuditProblem(b);
    }
}

TEST_F(Sen, TransmissionErrorCodeZeroIsNoError) {
    Bench& b = Run();
    b.QueueDialog(benchtest::Dialog(1012, {benchtest::Select(1083, 1), benchtest::Click(1)}));
    b.CallExport("DEBINVSEN", kSlot, "INV_MAP_N");
    const size_t boxes = b.boxes().size();
    b.CallExport("ERRINVSEN", kSlot, "TAB_SET");
    EXPECT_EQ(b.boxes().size(), boxes);
    EXPECT_EQ(Ends(b, "INV_MAP_N"), 0);
    b.CallExport("FEMINVSEN", kSlot, "TAB_SET");
    EXPECT_EQ(Ends(b, "INV_MAP_N"), 1);
}

TEST_F(Sen, RefusedMergeWriteDoesNotSwallowTheNextChange) {
    Finish();
    Bench& b = StartAt(Pack(), 3);
    // Another machine's table: the same ids in the other order.
    std::vector<uint16_t> swapped = Settings();
    std::swap_ranges(swapped.begin() + 10, swapped.begin() + 22, swapped.begin() + 22);
    b.calpack().Find("TAB_SET")->value = Value::Words(swapped);
    const auto writes = [&] {
        int n = 0;
        for (const auto& c : b.calls()) n += c.code == calvane::HOST_WRITE_VAR_DATA && c.name == "TAB_SET";
        return n;
    };
    b.AddFault(calbench::Fault::Error(calvane::HOST_WRITE_VAR_DATA, "TAB_SET", 5, 1));
    b.CallExport("TABSETSEN", 3, "TAB_SET");
    EXPECT_EQ(writes(), 1);
    b.CallExport("TABSETSEN", 3, "TAB_SET");
    EXPECT_EQ(writes(), 2);
    // That write went through: its echo is ignored, then a change is checked again.
    const auto& merged = Var("TAB_SET").value.words;
    EXPECT_EQ(merged, Settings());
    b.CallExport("TABSETSEN", 3, "TAB_SET");
    EXPECT_EQ(writes(), 2);
    benchtest::ExpectNoAuditProblem(b);
}

TEST_F(Sen, AverageMapEditStartsFromTheDefaultWhenUnusable) {
    Options o;
    o.average = {12, 1, 2, 0, 0, 0};
    Bench& b = Run(o);
    b.QueueDialog(benchtest::Dialog(1012, {benchtest::Click(1)}));
    b.CallExport("DEBMODSEN", kSlot, "MOD_AVGMAP_N");
    EXPECT_EQ(Var("AVG_N").value.words, (std::vector<uint16_t>{10, 1, 2, 0, 65535}));
    EXPECT_EQ(b.triggered().back(), "AVG_N");
    bool cancelDisabled = false;
    for (const auto& line : b.transcript())
        if (line.rfind("  control 2 ", 0) == 0 && line.find("disabled") != std::string::npos) cancelDisabled = true;
    EXPECT_TRUE(cancelDisabled);
    b.CallExport("FEMMODSEN", kSlot, "AVG_N");
    EXPECT_EQ(Ends(b, "MOD_AVGMAP_N"), 1);
    benchtest::ExpectNoAuditProblem(b);
}

TEST_F(Sen, NoticesOfPressureDecAndConnection) {
    Calpack pack = Pack();
    calbench::Variable cat;
    cat.name = "PRS_CATEXHAUST_0";
    cat.id = 500;
    cat.value = Value::Int(77);
    pack.Add(cat);
    calbench::Variable pat;
    pat.name = "PRS_ATM";
    pat.id = 501;
    pat.value = Value::Int(1000);
    pack.Add(pat);
    calbench::Variable pex;
    pex.name = "PRS_EXH";
    pex.id = 502;
    pex.value = Value::Int(25);
    pack.Add(pex);
    Bench& b3 = StartAt(pack, 3);
    b3.CallExport("PATSETSEN", 3, "PRS_ATM");
    EXPECT_EQ(Var("PRS_CATEXHAUST_0").value.integer, 0);
    b3.calpack().Find("PRS_CATEXHAUST_0")->value = Value::Int(77);
    b3.CallExport("PEXSETSEN", 3, "PRS_EXH");
    EXPECT_EQ(Var("PRS_CATEXHAUST_0").value.integer, 0);
    Finish();

    Bench& b = StartAt(pack, kSlot);
    b.CallExport("PATSETSEN", kSlot, "PRS_ATM");
    EXPECT_EQ(Var("PRS_CATEXHAUST_0").value.integer, 1000);
    b.CallExport("PEXSETSEN", kSlot, "PRS_EXH");
    EXPECT_EQ(Var("PRS_CATEXHAUST_0").value.integer, 1025);
    b.calpack().Find("PRS_EXH")->valid = 0;  // an invalid value is not taken
    b.calpack().Find("PRS_EXH")->value = Value::Int(90);
    b.CallExport("PEXSETSEN", kSlot, "PRS_EXH");
    b.CallExport("PATSETSEN", kSlot, "PRS_ATM");
    EXPECT_EQ(Var("PRS_CATEXHAUST_0").value.integer, 1025);
    const size_t before = b.triggered().size();
    b.CallExport("DECSETSEN", kSlot, "");
    ASSERT_EQ(b.triggered().size(), before + 1);
    EXPECT_EQ(b.triggered().back(), "TAB_VAL");
}

TEST_F(Sen, MapEditDefersItsCheckAndStateIsPassedOn) {
    Bench& b = Run();
    calbench::Variable& map = *b.calpack().Find("MAP_P");
    map.links[2] = 1;  // being edited, into an on-off map
    map.link66 = {24, 1, 1, 0x40, 0, 0, 0, 0, 0, 10, 20, 1};
    EXPECT_EQ(b.Format("MAPAUXSEN", {kSlot, 202, 1, 0}), "  -32767");
    b.CallExport("MAPEDISEN", kSlot, "MAP_P");
    // The cells are shown as the map being edited holds them.
    EXPECT_EQ(b.Format("MAPAUXSEN", {kSlot, 202, 1, 0}), "      ON");
    map.value = Value::Words({24, 1, 1, 0x40, 0, 0, 0, 0, 0, 10, 20, 2});
    b.CallExport("MAPSETSEN", kSlot, "MAP_P");
    EXPECT_EQ(Rows(L"Sensors maps").size(), 3u);  // MAP_N's row alone
    map.links[2] = 0;
    b.CallExport("MAPEDISEN", kSlot, "MAP_P");
    const auto rows = Rows(L"Sensors maps");
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], L"PRESSURE MAP");

    b.calpack().Find("MES_N")->stateB = 1;
    b.CallExport("STASETSEN", kSlot, "MES_N");
    EXPECT_EQ(Var("VAL_N").writtenState, 1);
}

TEST_F(Sen, ConnectionRulesWaitForAGoodCheck) {
    Options o;
    o.settings = Settings(0x600);  // the pressure on a speed channel: errors
    o.rules = "CN0 = 210 CN1 = 0x80 DAT = SYNC_V";
    Calpack pack = Pack(o);
    calbench::Variable sync;
    sync.name = "SYNC_V";
    sync.id = 600;
    sync.value = Value::Int(0);
    sync.syncA = sync.syncB = 0;
    pack.Add(sync);
    Finish();
    Bench& b = StartAt(pack, kSlot);
    const auto syncSent = [&] { return std::count(b.triggered().begin(), b.triggered().end(), "SYNC_V"); };
    b.Call("CON", kSlot, "");
    EXPECT_EQ(syncSent(), 0);
    b.calpack().Find("TAB_SET")->value = Value::Words(Settings());
    b.CallExport("TABSETSEN", kSlot, "TAB_SET");
    EXPECT_EQ(syncSent(), 1);
    b.Call("CON", kSlot, "");
    EXPECT_EQ(syncSent(), 2);
}

TEST_F(Sen, CalculatedMeasurementTakesTheHostText) {
    Options o;
    o.calculation = true;
    o.settings = Settings(0xFFFD);
    o.settings[10 + 4] = 401;
    o.settings[10 + 5] = 0;
    Bench& b = Run(o);
    EXPECT_EQ(Var("DESC_P").label, "Mesurement from calculation");
    EXPECT_EQ(b.Format("VALADCSEN", {kSlot, 202, 0x8005, 0}), "1.2 bar");
}

TEST_F(Sen, AverageFaultsListedWhenTheMapsAreNotRead) {
    // Without conversion maps the average configuration heads the section:
    // its label, or its name when the label cannot be read.
    for (const bool labelRefused : {false, true}) {
        SCOPED_TRACE(labelRefused ? "label refused" : "label read");
        Options o;
        o.average = {12, 1, 2, 0, 0, 0};
        Calpack pack = Pack(o);
        pack.machine.accessLevel = 6;  // conversion maps are not read
        if (labelRefused) pack.Find("AVG_N")->answers[calvane::HOST_READ_VAR_LABEL] = calbench::Answer::Fail(-1);
        Finish();
        Bench& b = StartAt(pack, kSlot);
        const auto rows = Rows(L"Inputs average maps");
        ASSERT_GE(rows.size(), 2u);
        EXPECT_EQ(rows[0], labelRefused ? L"AVG_N" : L"SPEED AVERAGE");
        EXPECT_EQ(rows[1].rfind(L"Unknown average configuration structure", 0), 0u);
        EXPECT_EQ(BoxTexts(b).empty(), !labelRefused);
        EXPECT_TRUE(b.actionsDone().empty());
    }
}

TEST_F(Sen, LabelChangeOfACalculationVariableRewritesTheDescription) {
    Options o;
    o.calculation = true;
    o.settings = Settings(0xFFFD);
    o.settings[10 + 4] = 401;
    o.settings[10 + 5] = 0;
    Bench& b = Run(o);
    b.calpack().Find("CALC_P")->label = "Pressure model B";
    b.CallExport("TITSETSEN", kSlot, "CALC_P");
    EXPECT_EQ(Var("DESC_P").label, "Mesurement from calculation");
    EXPECT_EQ(Var("DESC_P").value.text, "Pressure model B");
    // A variable that feeds no measurement changes nothing.
    const std::string before = Var("DESC_N").value.text;
    b.calpack().Find("CH_SP_0")->label = "Other";
    b.CallExport("TITSETSEN", kSlot, "CH_SP_0");
    EXPECT_EQ(Var("DESC_N").value.text, before);
    EXPECT_TRUE(b.boxes().empty());
}

TEST_F(Sen, ValuesTableChangesReachTheValueVariables) {
    Bench& b = Run();
    calbench::Variable& values = *b.calpack().Find("TAB_VAL");
    values.value = Value::Words({6, 9, 7});
    b.CallExport("VERSETSEN", kSlot, "TAB_VAL");
    EXPECT_EQ(Var("VAL_P").value.integer, 9);
    EXPECT_EQ(Var("VAL_N").value.integer, 7);
    // A table of the wrong size is put back from the image and sent; its
    // echo is not taken as a change.
    values.value = Value::Words({4, 1});
    const size_t sent = b.triggered().size();
    b.CallExport("VERSETSEN", kSlot, "TAB_VAL");
    EXPECT_EQ(Var("TAB_VAL").value.words, (std::vector<uint16_t>{6, 9, 7}));
    ASSERT_EQ(b.triggered().size(), sent + 1);
    EXPECT_EQ(b.triggered().back(), "TAB_VAL");
    values.value = Value::Words({6, 3, 7});
    b.CallExport("VERSETSEN", kSlot, "TAB_VAL");
    EXPECT_EQ(Var("VAL_P").value.integer, 9);
    b.CallExport("VERSETSEN", kSlot, "TAB_VAL");
    EXPECT_EQ(Var("VAL_P").value.integer, 3);
    benchtest::ExpectNoAuditProblem(b);
}

TEST_F(Sen, AverageChangeDuringTheMapEditIsCheckedAtReset) {
    Bench& b = Run();
    const auto averageRows = [&] { return Rows(L"Inputs average maps"); };
    ASSERT_TRUE(averageRows().empty());
    b.calpack().Find("AVG_N")->value = Value::Words({12, 1, 2, 0, 0, 0});
    b.QueueDialog(benchtest::Dialog(1012, {benchtest::Export("MODSETSEN", "AVG_N"), benchtest::Click(2)}));
    b.CallExport("DEBMODSEN", kSlot, "MOD_AVGMAP_N");
    EXPECT_EQ(Ends(b, "MOD_AVGMAP_N"), 1);
    EXPECT_TRUE(averageRows().empty());  // not checked while the edit is open
    b.CallExport("RSTMODSEN", kSlot, "MOD_AVGMAP_N");
    auto rows = averageRows();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[1].rfind(L"Unknown average configuration structure", 0), 0u);
    // Outside an edit the change is checked at once.
    b.calpack().Find("AVG_N")->value = Value::Words({10, 1, 2, 0, 0});
    b.CallExport("MODSETSEN", kSlot, "AVG_N");
    EXPECT_TRUE(averageRows().empty());
    EXPECT_EQ(Ends(b, "MOD_AVGMAP_N"), 1);
    benchtest::ExpectNoAuditProblem(b);
}

TEST_F(Sen, SettingsChangeDuringTheInversionDialogIsCheckedAtReset) {
    Bench& b = Run();
    const auto sensorWrites = [&] {
        int n = 0;
        for (const auto& c : b.calls()) n += c.code == calvane::HOST_WRITE_VAR_DATA && c.name == "TAB_SENCFG";
        return n;
    };
    const int before = sensorWrites();
    b.QueueDialog(benchtest::Dialog(1012, {benchtest::Export("TABSETSEN", "TAB_SET"), benchtest::Click(2)}));
    b.CallExport("DEBINVSEN", kSlot, "INV_MAP_N");
    EXPECT_EQ(sensorWrites(), before);
    b.CallExport("RSTINVSEN", kSlot, "INV_MAP_N");
    EXPECT_EQ(sensorWrites(), before + 1);
    EXPECT_EQ(Ends(b, "INV_MAP_N"), 1);
}

TEST_F(Sen, ValueTexts) {
    Bench& b = Run();
    EXPECT_EQ(b.Format("VALADCSEN", {kSlot, 202, 0x8005, 1}), "      +5");
    EXPECT_EQ(b.Format("VALADCSEN", {kSlot, 202, 0x8005, 0}), "   32773");
    EXPECT_EQ(b.Format("VALMPCREF", {kSlot, 0, 0, 0}), "NOT USED");
    EXPECT_EQ(b.Format("VALMPCREF", {kSlot, 0, 7, 0}), "       7");
    EXPECT_EQ(b.Format("VALMPCSIG", {500, 0, 7, 0}), "        ");
    EXPECT_EQ(b.Format("MAPAUXSEN", {kSlot, 999, 1, 0}), "        ");
    for (const std::string e : {"VALADCSEN", "VALAUXSEN", "MAPAUXSEN", "VALMPCUNS", "VALMPCSIG", "VALMPCREF"})
        for (int32_t raw : {0, 1, 2, 0x7FFF, 0x8000, 0x8001, 0xFFFF})
            for (int32_t delta : {0, 1})
                for (int32_t id : {200, 202, 212, 999}) {
                    const auto t = b.Format(e, {kSlot, id, raw, delta});
                    ASSERT_TRUE(t.has_value());
                    EXPECT_EQ(t->size(), 8u) << e << " " << raw << " " << *t;
                }
    benchtest::ExpectNoAuditProblem(b);
}

// ---- the configuration dialog ------------------------------------------------------------

constexpr int kConfig = 1013;

calbench::Act Cell(int id, int row, int column) {
    calbench::Act a;
    a.kind = calbench::Act::Cell;
    a.control = id;
    a.row = row;
    a.column = column;
    return a;
}

// Control `id` as the transcript showed it last (at the dialog's end).
std::string ControlLine(const Bench& b, int id) {
    const std::string head = "  control " + std::to_string(id) + " ";
    std::string last;
    for (const auto& line : b.transcript())
        if (line.rfind(head, 0) == 0) last = line;
    return last;
}

bool HasLine(const Bench& b, const std::string& line) {
    return std::find(b.transcript().begin(), b.transcript().end(), line) != b.transcript().end();
}

// The state writes of a variable, in order.
std::vector<std::string> StateWrites(const Bench& b, const std::string& name) {
    std::vector<std::string> out;
    for (const auto& c : b.calls())
        if (c.code == calvane::HOST_SET_VAR_STATE && c.name == name) out.push_back(c.sent);
    return out;
}

int Writes(const Bench& b, const std::string& name) {
    int n = 0;
    for (const auto& c : b.calls()) n += c.code == calvane::HOST_WRITE_VAR_DATA && c.name == name;
    return n;
}

// M0 and M1 both analog, both on CH_AN_0.
Options TwoOnOneChannel() {
    Options o = ConfigOptions();
    o.measurement1 = {210, 0, 211, 0, 0, 0, 0, 215, 0x0008, 0};
    o.settings = Settings();
    o.settings[22 + 2] = 0x200;
    o.settings[22 + 3] = 0;
    return o;
}

// The two help texts, whole.
const std::wstring kHelpLists =
    L"ECU MEASUREMENTS LIST:\n"
    L"Every measurement is described on one line of the list:\n"
    L"- its name\n"
    L"- the ECU channel by which it is done, or not connected if the measurement is not used\n"
    L"- the parameters of this channel\n"
    L"- the commentary\n"
    L"CONFIGURATION CHOICE:\n"
    L"To modify a measurement configuration, click on the cell of the configuration part  that you want to modify, in the measurement line.\n"
    L"In the combo list of the availiable choices that apears, select the desired configuration.\n"
    L"The configuration is then udated pointing out the errors to repair.\n"
    L"Note that the combo lists of selection only show the really availiable possibilities for the context.\n"
    L"For example:\n"
    L" - If you choose to execute a measurement by a transmission channel (Corvix sensor selection),\n"
    L" - or if you choose to execute a measurement by an already calculated value (internal calculation or auxiliary CAN selection),\n"
    L"You then have to point out in the 'Channel use' cell' which variable will give the channel input value.\n"
    L"You may also have to adapt the conversion map of this channel to its new input type.\n"
    L"ECU MEASUREMENTS CONFIGURATION:\n"
    L"Changing the channel of a measurement has some effects on the hardware and on the software.\n"
    L"HARDWARE EFFECTS:\n"
    L"Some measurement channels are the physical inputs of the ECU, which are its connector pins.\n"
    L"To change a channel on a measurement will force you to modify the ECU harness.\n"
    L"For example, if the throttle position, was set on the Analog channel 1 that comes from pin 'X',\n"
    L"and you select now Analog channel 2 that comes from pin 'Y', you will have to unplug the wire on pin 'X' ang plug it back in connector pin 'Y'.\n"
    L"If you need more measurements than availiable with the physical ECU intputs,\n"
    L" - you can add external sensors connected to the ECU through its main communication bus Corvix.\n"
    L" - you can also get measurements from the auxiliary CAN-BUS that would be sent by other devices types (vehicle ABS, ...).\n"
    L"SOFTWARE EFFECTS:\n"
    L"The application calculation (engine management or so) does not examine by which channel comes the measurements informations from.\n"
    L"What is important is that the measurement exists (an active channel is selected) or not (Measurement not connected).\n"
    L"The ECU will configure itself following the different measurements activity sates.\n"
    L"For example:\n"
    L"An ECU that can manage a gearbox will only do it if the gear position potentiometer and the switch are active.\n"
    L"If you unactive one of them, the ECU understands that there is no gearbox to manage.\n"
    L"Other example:\n"
    L"If you activate the accelerator pedale position measurement,\n"
    L"the ECU measures this pedal position (you will also have to execute the pedal calibration function).\n"
    L"And if you want that this measurement to be used to manage the intake motorised throttle, you also have to configure an output for motorised throttle management.\n"
    L"\n"
    L"For complementary details, see input configuration documentation.";
const std::wstring kHelpStrategy =
    L"MEASUREMENT ERROR STRATEGY:\n"
    L"A strategy of measurement error is made of two parts :\n"
    L" - Measurement error detection\n"
    L" - mending of measurement error\n"
    L"For each measurement, the ECU has de default error strategy.\n"
    L"Originally, it knows how to detect the electric problems of black-out and short circuit on it analogic or resistive inputs.\n"
    L"It also knows how to detect errors on communication busses when a device does not send any more the requested data.\n"
    L"When it detects one of these errors, it replaces the measurement by a standard value.\n"
    L"For example :\n"
    L"A measurement error on engine temperature sensor induces this temperature to be set to 80°C.\n"
    L"For complementary details on defaut errors strategies, see input configuration documentation.\n"
    L"\n"
    L"CONFIGURATION OF MEASUREMENT ERROR STRATEGY:\n"
    L"You can define your own error strategy for each measurement.\n"
    L"First, select the desired measurement in the measurements list.\n"
    L"REPLACEMENT VALUE:\n"
    L"In the combo box, select 'Fixed value' and set it with the slider and the spin, or for a more elaborated strategy, select a pilot module variable that will hold the replacement value when an error is detected.\n"
    L"So this value can be a value resulting of a complex calculation chain.\n"
    L"ERROR DETECTION:\n"
    L"When a replacement value is selected, you MUST define your own error detection.\n"
    L"Two possibilities :\n"
    L"1) operating range of the measurement input:\n"
    L"Select with the sliders and the spins the two limit values of the operating range.\n"
    L"Oustside this range, the measurement will be declared in error, either black-out, either short circuit.\n"
    L"For example,\n"
    L" - for an analogic sensor like a pressure sensor, the black-out value is 125 (millivolts) and the short circuit one is 4900.\n"
    L" - for a resistive sensor like a temperature sensor, the black-out value is 4900 (millivolts) and the short circuit one is 125.\n"
    L"2) Error triggering variable:\n"
    L"You can also defone an error triggering variable, that can also be a pilot module value, resulting from a complex calculation,\n"
    L"or a connexion error state variable, to be used if the measurement input is a value received from the auxiliary CAN-BUS,\n"
    L"or anyelse variable calculated or measure by the ECU.\n"
    L"So, the error wil not be no more detected on the measurement input value, but from the value of this error triggering variable.\n"
    L"Now, define in the same way the range of this error triggering variable for which the measurement is valid\n"
    L"and outside which the measurement will be declared in error.\n"
    L"\n"
    L"For complementary details, see input configuration documentation.";

Calpack PanelPack(uint32_t kind, int32_t access = 4, const std::vector<uint16_t>& settings = Settings()) {
    Options o = ConfigOptions();
    o.flags0 = kind;
    o.settings = settings;
    Calpack pack = Pack(o);
    pack.machine.accessLevel = access;
    calbench::Variable& p = *pack.Find("MES_P");
    p.range = std::array<int32_t, 2>{100, 5000};
    p.v27 = 50;
    p.formats = {{"100", "1.00 bar"}, {"101", "1.01 bar"}};
    return pack;
}

class SenConfig : public Sen {
protected:
    Bench& Open(const Options& o, std::vector<calbench::Act> acts) {
        Bench& b = Run(o);
        b.QueueDialog(benchtest::Dialog(kConfig, std::move(acts)));
        b.CallExport("DEBSETSEN", kSlot, "SET_EDIT");
        return b;
    }
    Bench& OpenPack(const Calpack& pack, std::vector<calbench::Act> acts) {
        Finish();
        Bench& b = StartAt(pack, kSlot);
        b.QueueDialog(benchtest::Dialog(kConfig, std::move(acts)));
        b.CallExport("DEBSETSEN", kSlot, "SET_EDIT");
        return b;
    }
};

TEST_F(SenConfig, ListsShowEveryMeasurementWithItsChannel) {
    Bench& b = Open(ConfigOptions(), {benchtest::Click(2)});
    EXPECT_TRUE(HasLine(b, "dialog open 1013 \"Inputs configuration M1\""));
    const std::string measurements = ControlLine(b, 1089);
    EXPECT_NE(measurements.find(R"(columns=["Mesurement name", "Channel name", "Channel use", "Commentary"])"),
              std::string::npos)
        << measurements;
    EXPECT_NE(measurements.find(R"(rows=["Pressure | Analog 0 | Direct measurement | Pressure input"])"),
              std::string::npos)
        << measurements;
    const std::string speeds = ControlLine(b, 1090);
    EXPECT_NE(speeds.find(R"(columns=["Mesurement name", "Channel name", "Channel use", "teeth #", )"
                          R"("Speed inversion on", "Commentary"])"),
              std::string::npos)
        << speeds;
    EXPECT_NE(speeds.find(R"(rows=["Engine speed | Crank speed | inductive | 60 | NO DATA | Crank wheel"])"),
              std::string::npos)
        << speeds;
    EXPECT_EQ(Ends(b, "SET_EDIT"), 1);
    benchtest::ExpectNoAuditProblem(b);
}

TEST_F(SenConfig, ChannelCellOffersFreeChannelsAndCancelRestoresTheState) {
    Bench& b = Open(ConfigOptions(), {Cell(1089, 0, 1), benchtest::Select(1091, 2), benchtest::Click(2)});
    const std::string combo = ControlLine(b, 1091);
    EXPECT_NE(combo.find(R"(items=["Analog 0", "Analog 1", "Not connected"])"), std::string::npos) << combo;
    EXPECT_EQ(StateWrites(b, "MES_P"), (std::vector<std::string>{"{-1, 0}", "{-1, 1}"}));
    EXPECT_EQ(Var("MES_P").state, 1);
    EXPECT_EQ(Var("TAB_SET").value.words, Settings());
    EXPECT_EQ(Ends(b, "SET_EDIT"), 1);
    benchtest::ExpectNoAuditProblem(b);
}

TEST_F(SenConfig, FaultyRowIsRedAndOkRefusedUntilTheChannelMoves) {
    Bench& b = Open(TwoOnOneChannel(), {benchtest::Click(1), Cell(1089, 1, 1), benchtest::Select(1091, 0),
                                        benchtest::Click(1)});
    const auto boxes = BoxTexts(b);
    ASSERT_EQ(boxes.size(), 1u) << b.TranscriptText();
    EXPECT_EQ(boxes[0], L"M1\nInputs configuration cannot be used by the ECU\nPlease first correct the remaining errors");
    // The first OK was refused while row 1's commentary was drawn red.
    bool redWhenRefused = false;
    for (const auto& line : b.transcript()) {
        if (line.rfind("box ", 0) == 0) break;
        if (line.rfind("  control 1089 ", 0) == 0)
            redWhenRefused = line.find("Engine speed | Analog 0 | ??? | Measurement channel already used") !=
                                 std::string::npos &&
                             line.find("colours=[1,3 #FF0000/#FFFFFF]") != std::string::npos;
    }
    EXPECT_TRUE(redWhenRefused) << b.TranscriptText();
    std::vector<uint16_t> expected = TwoOnOneChannel().settings;
    expected[22 + 2] = 0x201;
    EXPECT_EQ(Var("TAB_SET").value.words, expected);
    EXPECT_EQ(b.triggered().back(), "TAB_SET");
    EXPECT_EQ(Ends(b, "SET_EDIT"), 0);
    b.CallExport("FEMSETSEN", kSlot, "TAB_SET");
    b.CallExport("FEMSETSEN", kSlot, "TAB_SET");
    EXPECT_EQ(Ends(b, "SET_EDIT"), 1);
    b.CallExport("RSTSETSEN", kSlot, "SET_EDIT");
    // The notice of the dialog's write is no echo: the new table is checked.
    EXPECT_FALSE(Rows(L"Inputs configuration").empty());
    const int sensorWrites = ::Writes(b, "TAB_SENCFG");
    b.CallExport("TABSETSEN", kSlot, "TAB_SET");
    EXPECT_EQ(::Writes(b, "TAB_SENCFG"), sensorWrites + 1);
    EXPECT_TRUE(Rows(L"Inputs configuration").empty());
    EXPECT_EQ(Var("TAB_SENCFG").value.words[1 + 16 + 6], 0x201);
    benchtest::ExpectNoAuditProblem(b);
}

TEST_F(SenConfig, BeginTakingOverATransmittingEditEndsItOnce) {
    Bench& b = Open(TwoOnOneChannel(), {Cell(1089, 1, 1), benchtest::Select(1091, 0), benchtest::Click(1)});
    ASSERT_EQ(Ends(b, "SET_EDIT"), 0);  // waits for the end of its transmission
    b.QueueDialog(benchtest::Dialog(kConfig, {benchtest::Click(2)}));
    b.CallExport("DEBSETSEN", kSlot, "SET_AGAIN");
    EXPECT_EQ(BoxTexts(b).back(), L"M1\nThis function can not be executed\nAn other action is running on this machine");
    EXPECT_EQ(Ends(b, "SET_EDIT"), 1);
    EXPECT_EQ(Ends(b, "SET_AGAIN"), 1);
    b.CallExport("FEMSETSEN", kSlot, "TAB_SET");
    EXPECT_EQ(Ends(b, "SET_EDIT"), 1);
    benchtest::ExpectNoAuditProblem(b);
}

TEST_F(SenConfig, ContextHelpOfTheListsAndThePanel) {
    // The fixed-value slider is enabled once a fixed value is chosen; OK has no help.
    Bench& b = OpenPack(PanelPack(1), {benchtest::Help(1089), Cell(1089, 0, 0), benchtest::Select(1097, 1),
                                       benchtest::Help(1118), benchtest::Help(1), benchtest::Click(2)});
    std::vector<std::string> helps;
    for (const auto& line : b.transcript())
        if (line.rfind("help ", 0) == 0) helps.push_back(line);
    ASSERT_EQ(helps.size(), 2u) << b.TranscriptText();
    EXPECT_EQ(helps[0], "help " + calbench::Quote(kHelpLists) + " at 10,20");
    EXPECT_EQ(helps[1], "help " + calbench::Quote(kHelpStrategy) + " at 10,20");
}

TEST_F(SenConfig, ResetDuringTheDialogRunsTheDeferredCheckAndRestoresStates) {
    Bench& b = Run(ConfigOptions());
    const int sensorWrites = ::Writes(b, "TAB_SENCFG");
    b.QueueDialog(benchtest::Dialog(kConfig, {Cell(1089, 0, 1), benchtest::Select(1091, 2),
                                              benchtest::Export("TABSETSEN", "TAB_SET"),
                                              benchtest::Export("RSTSETSEN", "SET_EDIT")}));
    b.CallExport("DEBSETSEN", kSlot, "SET_EDIT");
    EXPECT_TRUE(HasLine(b, "dialog end 1013 -> 2"));
    EXPECT_EQ(::Writes(b, "TAB_SENCFG"), sensorWrites + 1);
    EXPECT_EQ(StateWrites(b, "MES_P"), (std::vector<std::string>{"{-1, 0}", "{-1, 1}"}));
    EXPECT_EQ(Var("MES_P").state, 1);
    EXPECT_EQ(::Writes(b, "TAB_SET"), 0);
    EXPECT_EQ(Ends(b, "SET_EDIT"), 1);
    benchtest::ExpectNoAuditProblem(b);
}

TEST_F(SenConfig, RefusedWriteAtOkEndsOnceAndPutsTheStatesBack) {
    Bench& b = Run(ConfigOptions());
    b.AddFault(calbench::Fault::Error(calvane::HOST_WRITE_VAR_DATA, "TAB_SET", 5));
    const size_t triggered = b.triggered().size();
    b.QueueDialog(benchtest::Dialog(kConfig, {Cell(1089, 0, 1), benchtest::Select(1091, 2), benchtest::Click(1)}));
    b.CallExport("DEBSETSEN", kSlot, "SET_EDIT");
    EXPECT_EQ(Ends(b, "SET_EDIT"), 1);
    EXPECT_EQ(b.triggered().size(), triggered);
    EXPECT_EQ(StateWrites(b, "MES_P"), (std::vector<std::string>{"{-1, 0}", "{-1, 1}"}));
    b.ClearFaults();
    b.CallExport("RSTSETSEN", kSlot, "SET_EDIT");
    EXPECT_EQ(Ends(b, "SET_EDIT"), 1);
    benchtest::ExpectNoAuditProblem(b);
}

TEST_F(SenConfig, SecondBeginWhileOpenIsRefused) {
    Bench& b = Open(ConfigOptions(), {benchtest::Export("DEBSETSEN", "SET_OTHER"), benchtest::Click(2)});
    EXPECT_EQ(BoxTexts(b).back(), L"M1\nThis function can not be executed\nAn other action is running on this machine");
    EXPECT_EQ(Ends(b, "SET_OTHER"), 1);
    EXPECT_EQ(Ends(b, "SET_EDIT"), 1);
    int opened = 0;
    for (const auto& line : b.transcript()) opened += line.rfind("dialog open 1013", 0) == 0;
    EXPECT_EQ(opened, 1);
}

TEST_F(SenConfig, TeethListIsBoundedByTheHostConstantAndEightBits) {
    const auto count = [](const std::string& line) {
        const size_t at = line.find("items=[");
        if (at == std::string::npos) return size_t{0};
        size_t n = 1;
        for (size_t i = at; i < line.find(']', at); ++i) n += line[i] == ',';
        return n;
    };
    const std::pair<int32_t, size_t> cases[] = {{-1, 128}, {100000, 255}, {40, 40}};
    for (const auto& [constant, expected] : cases) {
        SCOPED_TRACE(constant);
        Calpack pack = Pack(ConfigOptions());
        if (constant >= 0) pack.constants["NBMAX_DNTVIT"] = constant;
        Bench& b = OpenPack(pack, {Cell(1090, 0, 3), benchtest::Click(2)});
        EXPECT_EQ(count(ControlLine(b, 1091)), expected);
    }
}

// A French run of the dialog: lists, a refused OK, the panel and both helps.
TEST_F(SenConfig, FrenchRunShowsNoEnglishText) {
    Options o = TwoOnOneChannel();
    o.flags0 = 1;
    Calpack pack = Pack(o);
    pack.machine.language = 1036;
    pack.Find("MES_P")->range = std::array<int32_t, 2>{0, 5000};
    Bench& b = OpenPack(pack, {benchtest::Help(1089), Cell(1089, 0, 0), benchtest::Select(1097, 1),
                               benchtest::Help(1118), benchtest::Click(1), Cell(1090, 0, 2), benchtest::Click(2)});
    EXPECT_TRUE(HasLine(b, "dialog open 1013 \"Configuration des entrées M1\"")) << b.TranscriptText();
    EXPECT_EQ(BoxTexts(b).size(), 1u);
    benchtest::ExpectShownInFrench(b, "PlgSen");
}

// A calculated measurement on a pilot module variable, with an access answer
// above 4: its channel and its variable cannot be changed.
TEST_F(SenConfig, RestrictedAccessLocksAPilotCalculationVariable) {
    Options o = ConfigOptions();
    o.calculation = true;
    o.settings = Settings(0xFFFD);
    o.settings[10 + 4] = 401;
    o.settings[10 + 5] = 0;
    Calpack pack = Pack(o);
    pack.machine.accessLevel = 6;
    pack.Find("CALC_P")->category = 0x1 | 0x4;  // a calculation candidate of the pilot modules
    for (int column : {1, 2}) {
        SCOPED_TRACE(column);
        Bench& b = OpenPack(pack, {Cell(1089, 0, column), benchtest::Click(2)});
        const std::string combo = ControlLine(b, 1091);
        EXPECT_NE(combo.find(column == 1 ? R"(items=["Calculated"])" : R"(items=["Pressure model"])"),
                  std::string::npos)
            << combo;
    }
}

// ---- the error-strategy panel ------------------------------------------------------------------


TEST_F(SenConfig, PanelFixedValueAndLimitsReachTheRecord) {
    Bench& b = OpenPack(PanelPack(1), {Cell(1089, 0, 0), benchtest::Select(1097, 1), benchtest::Pos(1101, 125),
                                       benchtest::Pos(1107, 4900), benchtest::Spin(1119, -1), benchtest::Click(1)});
    EXPECT_NE(ControlLine(b, 1115).find(R"("ERROR STRATEGY on \"Pressure\"")"), std::string::npos)
        << ControlLine(b, 1115);
    EXPECT_NE(ControlLine(b, 1097).find(R"(items=["STANDARD ERROR STRATEGY", "FIXED VALUE SELECTION", "Pilot value"])"),
              std::string::npos)
        << ControlLine(b, 1097);
    EXPECT_NE(ControlLine(b, 1120).find("\"1.01 bar\""), std::string::npos) << ControlLine(b, 1120);
    EXPECT_NE(ControlLine(b, 1101).find("range=0..5000 pos=125"), std::string::npos) << ControlLine(b, 1101);
    const auto& s = Var("TAB_SET").value.words;
    ASSERT_EQ(s.size(), 34u);
    EXPECT_EQ(s[10 + 3] & 1, 1);
    EXPECT_EQ(s[10 + 6], 0);
    EXPECT_EQ(s[10 + 7], 101);  // Calvane's 50 clamped to 100, then one up
    EXPECT_EQ(s[10 + 10], 125);
    EXPECT_EQ(s[10 + 11], 4900);
    b.CallExport("FEMSETSEN", kSlot, "TAB_SET");
    EXPECT_EQ(Ends(b, "SET_EDIT"), 1);
    benchtest::ExpectNoAuditProblem(b);
}

TEST_F(SenConfig, PanelLambdaLimits) {
    Bench& b = OpenPack(PanelPack(2), {Cell(1089, 0, 0), benchtest::Select(1097, 1), benchtest::Click(2)});
    EXPECT_NE(ControlLine(b, 1111).find("\"Lambda error\""), std::string::npos) << ControlLine(b, 1111);
    EXPECT_NE(ControlLine(b, 1105).find("\"Richness minimum movement before error\""), std::string::npos);
    EXPECT_NE(ControlLine(b, 1101).find("range=0..1000"), std::string::npos) << ControlLine(b, 1101);
    EXPECT_NE(ControlLine(b, 1107).find("range=0..65535"), std::string::npos) << ControlLine(b, 1107);
}

TEST_F(SenConfig, PanelRestrictedAccessOffersStandardAndFixedOnly) {
    Bench& b = OpenPack(PanelPack(1, 6), {Cell(1089, 0, 0), benchtest::Click(2)});
    EXPECT_NE(ControlLine(b, 1097).find(R"(items=["STANDARD ERROR STRATEGY", "FIXED VALUE SELECTION"])"),
              std::string::npos)
        << ControlLine(b, 1097);
}

TEST_F(SenConfig, PanelBackToStandardResetsTheActivation) {
    std::vector<uint16_t> settings = Settings(0x200, 0x3);
    settings[10 + 7] = 200;
    settings[10 + 8] = 412;  // CAND_RME
    settings[10 + 9] = 0;
    settings[10 + 10] = 300;
    settings[10 + 11] = 400;
    Bench& b = OpenPack(PanelPack(1, 4, settings), {Cell(1089, 0, 0), benchtest::Select(1097, 0), benchtest::Click(1)});
    const auto& t = Var("TAB_SET").value.words;
    ASSERT_EQ(t.size(), 34u) << b.TranscriptText();
    EXPECT_EQ(std::vector<uint16_t>(t.begin() + 10 + 6, t.begin() + 10 + 12),
              (std::vector<uint16_t>{0, 65535, 0, 65535, 0, 65535}));
    EXPECT_EQ(t[10 + 3] & 3, 0);
}

}  // namespace

namespace {

// Every failing host call on the way: no crash, every action ended once, no
// half-written table.
TEST(SenSweep, RunEditsAndCloseSurviveEveryFailingCall) {
    Options o;
    o.average = {12, 1, 2, 0, 0, 0};
    calbench::SweepOptions options;
    options.calpack = Pack(o);
    // Other paths the Parts prescribe: without an access answer the
    // conversion maps are not read (no map ids in the sensor table, and the
    // inversion dialog never opens, so the average-map dialog takes its
    // script); a channel comment that cannot be read is taken as empty.
    // The table of RUN's check stays when the inversion edit's write, or the
    // check that its notice runs, did not go through.
    options.expected["TAB_SENCFG"] = {
        Value::Words({66, 200, 0, 0, 65535, 0, 65535, 512, 0, 0, 65535, 0, 65535, 0, 65535, 0, 65535,
                      210, 0, 0, 65535, 0, 65535, 1536, 15488, 0, 65535, 0, 65535, 0, 65535, 0, 65535})
            .Summary(),
        Value::Words({66, 200, 0, 0, 65535, 202, 0, 512, 0, 0, 65535, 0, 65535, 0, 65535, 0, 65535,
                      210, 0, 0, 65535, 212, 0, 1536, 15488, 0, 65535, 0, 65535, 0, 65535, 0, 65535})
            .Summary()};
    options.expected["AVG_N"] = {Value::Words({10, 1, 2, 400, 0}).Summary()};
    options.expected["DESC_N"] = {Value::Text(" (inductive - 60 teeth)").Summary()};
    const auto result = calbench::FaultSweep([](Bench& b) {
        if (!b.Load(PluginPath())) return;
        b.Handshake();
        b.SetActionVerbs({"RUN", "DEB", "DEBINVSEN", "DEBMODSEN"});
        b.Call("RUN", kSlot, kDesc);
        if (!b.actionsDone().empty()) return;
        b.QueueDialog(benchtest::Dialog(1012, {benchtest::Select(1083, 1), benchtest::Click(1)}));
        b.CallExport("DEBINVSEN", kSlot, "INV_MAP_N");
        b.CallExport("ERRINVSEN", kSlot, "TAB_SET");
        b.CallExport("FEMINVSEN", kSlot, "TAB_SET");
        b.CallExport("RSTINVSEN", kSlot, "INV_MAP_N");
        b.CallExport("TABSETSEN", kSlot, "TAB_SET");
        b.QueueDialog(benchtest::Dialog(1012, {benchtest::Click(1)}));
        b.CallExport("DEBMODSEN", kSlot, "MOD_AVGMAP_N");
        b.CallExport("FEMMODSEN", kSlot, "AVG_N");
        b.CallExport("RSTMODSEN", kSlot, "MOD_AVGMAP_N");
        b.Call("SAV", kSlot, kDesc);
        b.Call("CLS", kSlot, kDesc);
    }, options);
    EXPECT_GT(result.runs, 0);
    EXPECT_TRUE(result.ok()) << result.Text();
}


TEST(SenSweep, ConfigurationDialogSurvivesEveryFailingCall) {
    calbench::SweepOptions options;
    options.calpack = Pack(ConfigOptions());
    // Without an access answer the conversion maps are not read.
    // The table of RUN's check stays when the inversion edit's write, or the
    // check that its notice runs, did not go through.
    options.expected["TAB_SENCFG"] = {
        Value::Words({66, 200, 0, 0, 65535, 0, 65535, 512, 0, 0, 65535, 0, 65535, 0, 65535, 0, 65535,
                      210, 0, 0, 65535, 0, 65535, 1536, 15488, 0, 65535, 0, 65535, 0, 65535, 0, 65535})
            .Summary(),
        Value::Words({66, 200, 0, 0, 65535, 202, 0, 512, 0, 0, 65535, 0, 65535, 0, 65535, 0, 65535,
                      210, 0, 0, 65535, 212, 0, 1536, 15488, 0, 65535, 0, 65535, 0, 65535, 0, 65535})
            .Summary()};
    options.expected["DESC_N"] = {Value::Text(" (inductive - 60 teeth)").Summary()};
    const auto result = calbench::FaultSweep([](Bench& b) {
        if (!b.Load(PluginPath())) return;
        b.Handshake();
        b.SetActionVerbs({"RUN", "DEB"});
        b.Call("RUN", kSlot, kDesc);
        if (!b.actionsDone().empty()) return;
        // The pressure not connected, then moved to CH_AN_1 (a refused write
        // puts its state back).
        b.QueueDialog(benchtest::Dialog(kConfig, {Cell(1089, 0, 1), benchtest::Select(1091, 2), Cell(1089, 0, 1),
                                                  benchtest::Select(1091, 1), benchtest::Click(1)}));
        b.CallExport("DEBSETSEN", kSlot, "SET_EDIT");
        b.CallExport("ERRSETSEN", kSlot, "TAB_SET");
        b.CallExport("FEMSETSEN", kSlot, "TAB_SET");
        b.CallExport("RSTSETSEN", kSlot, "SET_EDIT");
        b.Call("CLS", kSlot, kDesc);
    }, options);
    EXPECT_GT(result.runs, 0);
    EXPECT_TRUE(result.ok()) << result.Text();
}

}  // namespace
