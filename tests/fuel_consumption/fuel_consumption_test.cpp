// The fuel consumption plug-in through the bench host: load, check with its
// result states and its own rewrite of the table, report, the edit gate,
// the two editors, the change notices, save and close.
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include "bench_test.h"
#include "plugin_fixture.h"
#include "french_run.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using calbench::Bench;
using calbench::Calpack;
using calbench::Value;

constexpr uint32_t kIndex = 8;
const std::string kSet = "SET_CONSO";
const std::string kTable = "TAB_CNFCONSO";
const std::string kReset = "CMD_RAZCONSO";
const std::string kResult1 = "CONSO_RESULT_1";
const std::string kResult2 = "CONSO_RESULT_2";
const std::string kSwitch = "CAN_AUX_RAZ";  // the external reset variable, id 0x10005
const std::string kEdit = "CONSO_EDIT";
constexpr uint16_t kSwitchIdLow = 5;
constexpr uint16_t kSwitchIdHigh = 1;
constexpr int32_t kUntouchedState = 7;

const std::wstring kMachine = L"Bench ECU";
const std::wstring k17014 =
    L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of fuel consumption "
    L"calibration aborted.\nContact Torvel";
const std::wstring k18001 = L"Variable of consumption reset management not known by the ECU";
const std::wstring k18002 = L"Error in selected values of consumption reset activation";
const std::wstring k18004 = L"Unknown consumption configuration table structure";

std::string PluginPath() { return benchtest::PluginPath("PlgFfl"); }

// A table without external reset (low id 0) unless told.
std::vector<uint16_t> Table(uint16_t flags, uint16_t idLow = 0, uint16_t idHigh = 0xFFFF, uint16_t min = 0,
                            uint16_t max = 0) {
    return {16, 1, 2, idLow, idHigh, min, max, flags};
}
std::vector<uint16_t> SwitchTable(uint16_t flags, uint16_t min = 10, uint16_t max = 20) {
    return Table(flags, kSwitchIdLow, kSwitchIdHigh, min, max);
}

calbench::Variable Var(const std::string& name, int32_t id, Value value, uint32_t flags = 0x80000000u) {
    calbench::Variable v;
    v.name = name;
    v.id = id;
    v.value = std::move(value);
    v.flags = flags;
    v.state = kUntouchedState;
    return v;
}

Calpack Pack(std::vector<uint16_t> table, std::vector<uint32_t> set = {20, 21, 22, 23, 24},
             uint32_t tableFlags = 0x80000000u) {
    Calpack pack;
    pack.machine.name = "Bench ECU";
    for (const char* list : {"VALUSER_LSTSEL", "VALUSER_LSTSXC", "VALUSER_LSTPIL", "VALUSER_LSTPID",
                             "VALUSER_LSTAAN", "VALUSER_LSTARS"})
        pack.constants[list] = 1;
    pack.accessRights[kEdit] = 1;
    pack.Add(Var(kSet, 20, Value::Dwords(std::move(set))));
    pack.Add(Var(kTable, 21, Value::Words(std::move(table)), tableFlags));
    pack.Add(Var(kReset, 22, Value::Int(0)));
    pack.Add(Var(kResult1, 23, Value::Int(0)));
    pack.Add(Var(kResult2, 24, Value::Int(0)));
    calbench::Variable sw = Var(kSwitch, 0x10005, Value::Int(0));
    sw.range = std::array<int32_t, 2>{0, 100};
    pack.Add(sw);
    return pack;
}

class FuelConsumption : public benchtest::PluginTest {
protected:
    FuelConsumption() : PluginTest("PlgFfl", kIndex) {}
    // One bench at a time: a case of a table ends the bench of the one before.
    Bench& Start(Calpack pack, uint32_t index = kIndex) { return PluginTest::Start(std::move(pack), kSet, index); }

    std::optional<std::wstring> ReportCaption() const {
        const auto w = bench_->reportWindow();
        if (!w) return std::nullopt;
        return w->caption;
    }
    using PluginTest::TableNow;
    std::vector<uint16_t> TableNow() const { return TableNow(kTable); }
    std::optional<int32_t> Mark() const { return bench_->calpack().Find(kTable)->mark; }
    std::vector<int32_t> States() const {
        return {bench_->calpack().Find(kResult1)->state, bench_->calpack().Find(kResult2)->state};
    }
    int TableWrites() const {
        int n = 0;
        for (const auto& w : bench_->writes()) n += w.code == calvane::HOST_WRITE_VAR_DATA && w.name == kTable ? 1 : 0;
        return n;
    }
    int Calls(int32_t code, const std::string& name) const {
        int n = 0;
        for (const auto& c : bench_->calls()) n += c.code == code && c.name == name ? 1 : 0;
        return n;
    }
    int Saves() {
        bench_->Call("SAV", kIndex, kSet);
        return bench_->refusedSaves();
    }
};

// ---- load ---------------------------------------------------------------------

TEST_F(FuelConsumption, GoodTablePassesMarksZeroAndGivesBothResultsTheCalculationBit) {
    Bench& b = Start(Pack(Table(1)));
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(Ends(kSet), 0);  // the RUN action stays open
    EXPECT_EQ(ReportCaption(), L"Fuel consumption configuration errors Bench ECU");
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_EQ(Mark(), 0);
    EXPECT_EQ(States(), (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(TableWrites(), 0);
    // The lists are read in their order, after the access mode.
    std::vector<std::string> reads;
    for (const auto& c : b.calls())
        if (c.code == calvane::HOST_GET_CONSTANT || c.code == calvane::HOST_QUERY_MODE)
            reads.push_back(c.code == calvane::HOST_QUERY_MODE ? "mode " + c.sent : c.name);
    EXPECT_EQ(reads, (std::vector<std::string>{"mode {-1, 5}", "VALUSER_LSTSEL", "VALUSER_LSTSXC", "VALUSER_LSTPIL",
                                               "VALUSER_LSTPID", "VALUSER_LSTAAN", "VALUSER_LSTARS"}));
    EXPECT_EQ(Saves(), 0);
}

struct RunFailure {
    const char* what;
    std::function<void(Calpack&)> spoil;
};

TEST_F(FuelConsumption, RunFailsWithTheMajorErrorAndRefusesTheSave) {
    const RunFailure cases[] = {
        {"a basic list is 0", [](Calpack& p) { p.constants["VALUSER_LSTPID"] = 0; }},
        {"a basic list is missing", [](Calpack& p) { p.constants.erase("VALUSER_LSTSXC"); }},
        {"command configuration of 24 bytes",
         [](Calpack& p) { p.Find(kSet)->value = Value::Dwords({24, 21, 22, 23, 24, 0}); }},
        {"command configuration of 16 bytes", [](Calpack& p) { p.Find(kSet)->value = Value::Dwords({16, 21, 22, 23}); }},
        {"second result unknown", [](Calpack& p) { p.Find(kSet)->value = Value::Dwords({20, 21, 22, 23, 99}); }},
        {"table unknown", [](Calpack& p) { p.Find(kSet)->value = Value::Dwords({20, 98, 22, 23, 24}); }},
    };
    for (const RunFailure& c : cases) {
        SCOPED_TRACE(c.what);
        Calpack pack = Pack(Table(1));
        c.spoil(pack);
        Bench& b = Start(pack);
        EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{kMachine + L"\n" + k17014});
        EXPECT_EQ(Ends(kSet), 1);
        EXPECT_EQ(States(), (std::vector<int32_t>{kUntouchedState, kUntouchedState}));
        EXPECT_EQ(Saves(), 1);
        b.Call("DEB", kIndex, kEdit);  // not running
        EXPECT_EQ(Ends(kEdit), 1);
        EXPECT_EQ(BoxTexts().back(), kMachine + L"\n" + k17014);
    }
}

TEST_F(FuelConsumption, MissingExtraListsDoNotRefuseTheRun) {
    Calpack pack = Pack(Table(1));
    pack.constants.erase("VALUSER_LSTAAN");
    pack.constants["VALUSER_LSTARS"] = 0;
    Start(pack);
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(Mark(), 0);
}

// ---- check ----------------------------------------------------------------------

struct CheckCase {
    const char* what;
    std::vector<uint16_t> table;
    std::vector<std::wstring> rows;  // empty: the check passes
    std::vector<int32_t> states;
};

TEST_F(FuelConsumption, CheckCases) {
    const std::vector<std::wstring> sizeRows = {L"CALPACK MAJOR ERROR", L"This Calpack cannot be used and cannot be saved:",
                                                L"Fuel consumption configuration not known by the ECU"};
    const CheckCase cases[] = {
        {"flags 2 without external reset", Table(2), {}, {0, 0}},
        {"calculation off", Table(0), {}, {0, 0}},
        {"reset id 0 with any high word", Table(1, 0, 0x1234, 90, 3), {}, {1, 1}},
        {"reset values inside the range", SwitchTable(1, 0, 100), {}, {1, 1}},
        {"reset values equal", SwitchTable(1, 50, 50), {}, {1, 1}},
        {"nine words", {18, 1, 2, 0, 0xFFFF, 0, 0, 1, 0}, sizeRows, {0, 0}},
        {"seven words", {14, 1, 2, 0, 0xFFFF, 0, 1}, sizeRows, {0, 0}},
        {"first mark wrong", {16, 0, 2, 0, 0xFFFF, 0, 0, 1}, {k18004}, {0, 0}},
        {"second mark wrong", {16, 1, 3, 0, 0xFFFF, 0, 0, 1}, {k18004}, {0, 0}},
        {"reset variable unknown", Table(1, 6, 1, 10, 20), {k18001}, {0, 0}},
        {"minimum above maximum", SwitchTable(1, 50, 40), {k18002}, {0, 0}},
        {"maximum outside the range", SwitchTable(1, 10, 101), {k18002}, {0, 0}},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        Start(Pack(c.table));
        EXPECT_EQ(ReportRows(), c.rows);
        EXPECT_EQ(Mark(), c.rows.empty() ? 0 : 1);
        EXPECT_EQ(States(), c.states);
        EXPECT_EQ(TableWrites(), 0);
        EXPECT_EQ(Saves(), c.rows.empty() ? 0 : 1);
    }
}

TEST_F(FuelConsumption, RangeBelowZeroComparesSigned) {
    Calpack pack = Pack(SwitchTable(1, 0, 5));
    pack.Find(kSwitch)->range = std::array<int32_t, 2>{-10, 10};
    Start(pack);
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_EQ(Mark(), 0);
}

TEST_F(FuelConsumption, AbsentTableHidesTheReportZeroesTheResultsAndRefusesTheEdit) {
    Bench& b = Start(Pack(Table(1), {20, 21, 22, 23, 24}, 0x20000000u));
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_FALSE(Mark().has_value());
    EXPECT_EQ(States(), (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(Saves(), 0);
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(BoxTexts().back(), kMachine +
                                     L"\nThe data to be tuned has not been received from the machine\n\nThe setting "
                                     L"can not be done yet");
    EXPECT_EQ(Ends(kEdit), 1);
}

TEST_F(FuelConsumption, ExternalResetRewritesTheFlagsAndSkipsOnlyTheNextValueNotice) {
    Bench& b = Start(Pack(SwitchTable(2)));
    EXPECT_EQ(TableNow(), SwitchTable(1));
    EXPECT_EQ(TableWrites(), 1);
    EXPECT_EQ(States(), (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(Mark(), 0);
    // The notice of the check's own write changes nothing.
    const size_t calls = b.calls().size();
    b.Call("VAL", kIndex, kTable);
    EXPECT_EQ(b.calls().size(), calls);
    // The next one re-reads and checks again.
    b.calpack().Find(kTable)->value = Value::Words(SwitchTable(1, 50, 40));
    b.Call("VAL", kIndex, kTable);
    EXPECT_EQ(ReportRows(), std::vector<std::wstring>{k18002});
    EXPECT_EQ(States(), (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(Saves(), 1);
}

TEST_F(FuelConsumption, FaultyExternalResetStillRewritesTheFlags) {
    Start(Pack(Table(3, 6, 1, 10, 20)));
    EXPECT_EQ(ReportRows(), std::vector<std::wstring>{k18001});
    EXPECT_EQ(TableNow(), Table(1, 6, 1, 10, 20));
    EXPECT_EQ(States(), (std::vector<int32_t>{0, 0}));
}

TEST_F(FuelConsumption, RefusedRewriteLeavesTheNextValueNoticeEffective) {
    Bench& b = Load(Pack(SwitchTable(2)));
    b.AddFault(calbench::Fault::Error(calvane::HOST_WRITE_VAR_DATA, kTable, calvane::HOST_ERR_ACTION));
    b.Call("RUN", kIndex, kSet);
    EXPECT_EQ(BoxTexts().size(), 1u);  // the host error
    EXPECT_EQ(TableNow(), SwitchTable(2));
    b.ClearFaults();
    // No echo comes for a write that failed: the next notice is a real change.
    b.calpack().Find(kTable)->value = Value::Words({16, 0, 2, 0, 0xFFFF, 0, 0, 1});
    b.Call("VAL", kIndex, kTable);
    EXPECT_EQ(ReportRows(), std::vector<std::wstring>{k18004});
}

TEST_F(FuelConsumption, UnreadableRangeShowsItsBoxAndJudgesNoValues) {
    Calpack pack = Pack(SwitchTable(1, 50, 40));
    pack.Find(kSwitch)->range.reset();
    Start(pack);
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_EQ(States(), (std::vector<int32_t>{1, 1}));
}

TEST_F(FuelConsumption, RefusedResultStateShowsTheHostErrorAndStillSetsTheOther) {
    Bench& b = Load(Pack(Table(1)));
    b.AddFault(calbench::Fault::Error(calvane::HOST_SET_VAR_STATE, kResult1, calvane::HOST_ERR_ACTION));
    b.Call("RUN", kIndex, kSet);
    EXPECT_EQ(BoxTexts().size(), 1u);
    EXPECT_EQ(States(), (std::vector<int32_t>{kUntouchedState, 1}));
}

// ---- change notices, save, close ------------------------------------------------------

TEST_F(FuelConsumption, ValueNoticeRechecksOnlyTheValidTable) {
    Bench& b = Start(Pack(Table(1)));
    const size_t calls = b.calls().size();
    for (const std::string& other : {kSet, kReset, kResult1}) b.Call("VAL", kIndex, other);
    EXPECT_EQ(b.calls().size(), calls);
    b.calpack().Find(kTable)->value = Value::Words({16, 1, 3, 0, 0xFFFF, 0, 0, 1});
    b.calpack().Find(kTable)->valid = 0;
    b.Call("VAL", kIndex, kTable);
    EXPECT_TRUE(ReportRows().empty());
    b.calpack().Find(kTable)->valid = 1;
    b.Call("VAL", kIndex, kTable);
    EXPECT_EQ(ReportRows(), std::vector<std::wstring>{k18004});
    EXPECT_EQ(Mark(), 1);
}

TEST_F(FuelConsumption, CloseEndsTheNoticesAndAFaultyCloseRefusesTheSave) {
    Bench& b = Start(Pack({16, 0, 2, 0, 0xFFFF, 0, 0, 1}));
    b.Call("CLS", kIndex, kTable);  // not the RUN name
    const size_t calls = b.calls().size();
    b.Call("CLS", kIndex, kSet);
    EXPECT_FALSE(ReportCaption().has_value());
    b.Call("VAL", kIndex, kTable);
    EXPECT_EQ(b.calls().size(), calls);
    EXPECT_EQ(Saves(), 1);
    // A new RUN loads afresh.
    b.calpack().Find(kTable)->value = Value::Words(Table(1));
    b.Call("RUN", kIndex, kSet);
    EXPECT_EQ(Mark(), 0);
}

// ---- edit gate ---------------------------------------------------------------------------

TEST_F(FuelConsumption, EditOfAWrongSizedTablePassesTheGateAndCancelEndsTheAction) {
    Calpack pack = Pack({18, 1, 2, 0, 0xFFFF, 0, 0, 1, 0});
    pack.accessRights["THIRD"] = 0;
    Bench& b = Start(pack);
    b.Call("DEB", kIndex, kEdit);
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(Calls(calvane::HOST_READ_ACCESS_RIGHT, kEdit), 1);
    // A read of one int: the name alone, no record sent with it.
    for (const auto& c : b.calls()) {
        if (c.code == calvane::HOST_READ_ACCESS_RIGHT) {
            EXPECT_EQ(c.sent, "{0}");
        }
    }
    EXPECT_EQ(Ends(kEdit), 1);
    EXPECT_EQ(TableWrites(), 0);
    // The session stays open until RST.
    b.Call("DEB", kIndex, "SECOND");
    EXPECT_EQ(BoxTexts().back(),
              kMachine + L"\nThis function can not be executed\nAn other calibration is running on this machine");
    EXPECT_EQ(Ends("SECOND"), 1);
    EXPECT_EQ(Ends(kEdit), 1);
    b.Call("RST", kIndex, "SECOND");  // not the session's name
    b.Call("RST", kIndex, kEdit);
    b.Call("DEB", kIndex, "THIRD");
    EXPECT_EQ(Ends("THIRD"), 1);
    EXPECT_EQ(BoxTexts().size(), 1u);
}

TEST_F(FuelConsumption, UnreadableAccessRightShowsItsBoxAndEndsTheEditOnce) {
    Calpack pack = Pack(Table(1));
    pack.accessRights.clear();
    Bench& b = Start(pack);
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(BoxTexts().size(), 1u);
    EXPECT_EQ(Ends(kEdit), 1);
}

TEST_F(FuelConsumption, ValueNoticeDuringAnOpenSessionDefersTheCheckToReset) {
    Bench& b = Start(Pack(Table(1)));
    b.Call("DEB", kIndex, kEdit);
    b.calpack().Find(kTable)->value = Value::Words({16, 1, 3, 0, 0xFFFF, 0, 0, 1});
    b.Call("VAL", kIndex, kTable);
    EXPECT_TRUE(ReportRows().empty());
    b.Call("RST", kIndex, kEdit);
    EXPECT_EQ(ReportRows(), std::vector<std::wstring>{k18004});
}

TEST_F(FuelConsumption, ResetDoneAndTheEmptyVerbsCallNothing) {
    Bench& b = Start(Pack(Table(1)));
    const size_t calls = b.calls().size();
    b.Call("RAZ", kIndex, kReset);  // no session
    b.Call("DEB", kIndex, kEdit);
    const size_t afterEdit = b.calls().size();
    EXPECT_GT(afterEdit, calls);
    for (const std::string& name : {kReset, kTable}) EXPECT_TRUE(b.Call("RAZ", kIndex, name));
    for (const char* verb : {"TIM", "CON", "DEC"}) EXPECT_TRUE(b.Call(verb, kIndex, kSet)) << verb;
    EXPECT_EQ(b.calls().size(), afterEdit);
    // No transmission was started: FEM and ERR of the table find nothing to end.
    b.Call("FEM", kIndex, kTable);
    b.Call("ERR", kIndex, kTable);
    EXPECT_EQ(Ends(kEdit), 1);
}

// ---- editors ---------------------------------------------------------------------------

constexpr int kFull = 1010;
constexpr int kRestricted = 1011;
const std::wstring k17420 =
    L"The reset activation minimum value must not be higher than the reset activation maximum value";
const std::string kNoReset = "RESET EXTERNAL CONTROL NOT ENABLED";

// The reset switch offered in the combo (category of the select list) with
// a range, and a two-state one of its own list.
Calpack EditorPack(std::vector<uint16_t> table, int32_t right = 1, int32_t rangeMax = 100) {
    Calpack pack = Pack(std::move(table));
    pack.accessRights[kEdit] = right;
    pack.constants["VALUSER_LSTSXC"] = 4;
    pack.constants["VALUSER_LSTPIL"] = 4;
    pack.constants["VALUSER_LSTPID"] = 4;
    pack.constants["VALUSER_LSTAAN"] = 8;
    pack.constants["VALUSER_LSTARS"] = 16;
    calbench::Variable* sw = pack.Find(kSwitch);
    sw->category = 1;
    sw->label = "Aux switch";
    sw->range = std::array<int32_t, 2>{0, rangeMax};
    calbench::Variable two = Var("TWO_STATE", 0x10006, Value::Int(0));
    two.category = 1 | 16;
    two.label = "Two state";
    two.range = std::array<int32_t, 2>{0, 50};
    two.formats = {{"0", "OFF"}, {"1", "ON"}, {"2", "ON"}};
    pack.Add(two);
    return pack;
}

class FuelEditors : public FuelConsumption {
protected:
    // The transcript line of a control as the n-th dialog showed it when it opened.
    std::string ControlAtOpen(int id, int nth = 0) const {
        const std::string key = "  control " + std::to_string(id) + " ";
        int seen = -1;
        for (const auto& line : bench_->transcript()) {
            if (line.rfind("dialog open", 0) == 0) ++seen;
            if (seen == nth && line.rfind(key, 0) == 0) return line;
        }
        return {};
    }
    // The transcript line of a control as the last dialog left it.
    std::string ControlAtEnd(int id) const {
        const std::string key = "  control " + std::to_string(id) + " ";
        std::string found;
        bool end = false;
        for (const auto& line : bench_->transcript()) {
            if (line.rfind("dialog ", 0) == 0) end = line.rfind("dialog end", 0) == 0;
            if (end && line.rfind(key, 0) == 0) found = line;
        }
        return found;
    }
    bool Has(const std::string& line, const std::string& part) const { return line.find(part) != std::string::npos; }
};

using benchtest::Click;
using benchtest::Pos;
using benchtest::Spin;
using benchtest::Select;

TEST_F(FuelEditors, FullEditorShowsTheSwitchStepsAndSlidesAndWritesOnOk) {
    Bench& b = Start(EditorPack(SwitchTable(1, 10, 20)));
    // -1 is a click up, +1 a click down.
    b.QueueDialog(benchtest::Dialog(kFull, {Spin(1078, -1), Spin(1077, -1), Spin(1077, 1), Pos(1087, 42), Click(1)}));
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(ControlAtOpen(1072),
              "  control 1072 ComboBox \"Aux switch\" items=[\"" + kNoReset +
                  "\", \"Aux switch\", \"Two state\"] sel=1");
    EXPECT_TRUE(Has(ControlAtOpen(1079), "range=0..100 pos=10")) << ControlAtOpen(1079);
    EXPECT_TRUE(Has(ControlAtOpen(1082), "\"20\"")) << ControlAtOpen(1082);
    EXPECT_FALSE(Has(ControlAtOpen(1093), "disabled")) << ControlAtOpen(1093);
    EXPECT_EQ(TableNow(), SwitchTable(1, 11, 42));
    EXPECT_TRUE(BoxTexts().empty());
}

// The full editor is taller than three quarters of the desktop: it opens
// shrunk, scrolls by lines, pages and the thumb, keeps its width when sized
// and never grows beyond its height at opening.
TEST_F(FuelEditors, FullEditorFitsTheDesktopAndScrolls) {
    Bench& b = Start(EditorPack(SwitchTable(1, 10, 20)));
    const auto act = [](calbench::Act::Kind kind, int value, int x, int y) {
        calbench::Act a;
        a.kind = kind;
        a.value = value;
        a.x = x;
        a.y = y;
        return a;
    };
    using K = calbench::Act;
    b.QueueDialog(benchtest::Dialog(kFull, {act(K::ScrollBar, 1, 0, 0), act(K::ScrollBar, 3, 0, 0),
                                            act(K::ScrollBar, 5, 9999, 0), act(K::ScrollBar, 4, 3, 0),
                                            act(K::Size, 0, 100, 300), act(K::ScrollBar, 0, 0, 0),
                                            act(K::Size, 0, 800, 2000), Click(1)}));
    b.Call("DEB", kIndex, kEdit);
    const std::string t = b.TranscriptText();
    for (const char* line : {"act vscroll 1 0 -> ok, 613x576 scrolled 10\n", "act vscroll 3 0 -> ok, 613x576 scrolled 49\n",
                             "act vscroll 5 9999 -> ok, 613x576 scrolled 49\n", "act vscroll 4 3 -> ok, 613x576 scrolled 49\n",
                             "act size 100x300 -> ok, 613x300 scrolled 49\n", "act vscroll 0 0 -> ok, 613x300 scrolled 39\n",
                             "act size 800x2000 -> ok, 613x576 scrolled 39\n"})
        EXPECT_NE(t.find(line), std::string::npos) << line << t;
    EXPECT_EQ(TableNow(), SwitchTable(1, 10, 20));
}

TEST_F(FuelEditors, StepsStopAtTheRangeAndTheSlidersDoNotLimitEachOther) {
    Bench& b = Start(EditorPack(SwitchTable(1, 950, 1000), 1, 1000));
    // 950 + 100 stops at 1000; the minimum slider may pass the maximum, which OK refuses.
    b.QueueDialog(benchtest::Dialog(
        kFull, {Spin(1076, -1), Pos(1079, 1000), Pos(1087, 500), Click(1), Pos(1087, 1000), Click(1)}));
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{k17420});
    EXPECT_EQ(b.boxes()[0].type & 0xF0u, 0x10u);  // stop icon
    EXPECT_EQ(TableWrites(), 1);
    EXPECT_EQ(TableNow(), SwitchTable(1, 1000, 1000));
}

TEST_F(FuelEditors, MinimumAboveMaximumIsRefusedAndCancelWritesNothing) {
    Bench& b = Start(EditorPack(SwitchTable(1, 10, 20)));
    b.QueueDialog(benchtest::Dialog(kFull, {Pos(1079, 60), Click(1), Click(2)}));
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{k17420});
    EXPECT_EQ(TableWrites(), 0);
    EXPECT_EQ(Ends(kEdit), 1);
}

TEST_F(FuelEditors, CalculationOffOrNoResetVariableClearsTheResetWords) {
    struct Case {
        const char* what;
        std::vector<calbench::Act> acts;
        std::vector<uint16_t> written;
    };
    const Case cases[] = {
        {"calculation unchecked", {benchtest::Check(1092, 0), Click(1)}, Table(0)},
        {"entry 0 selected", {Select(1072, 0), Click(1)}, Table(1)},
        {"the two-state variable", {Select(1072, 2), Click(1)}, Table(1, 6, 1, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bench& b = Start(EditorPack(SwitchTable(1, 10, 20)));
        b.QueueDialog(benchtest::Dialog(kFull, c.acts));
        b.Call("DEB", kIndex, kEdit);
        EXPECT_EQ(TableNow(), c.written);
    }
}

TEST_F(FuelEditors, SelectionDecidesTheRangeAndTheEnabledControls) {
    struct Case {
        const char* what;
        std::vector<calbench::Act> acts;
        int control;
        std::vector<std::string> shows;
    };
    const Case cases[] = {
        {"entry 0 disables the sliders", {Select(1072, 0)}, 1079, {"range=0..0 pos=0", "disabled"}},
        {"entry 0 empties the display", {Select(1072, 0)}, 1074, {"Static \"\""}},
        {"the two-state variable slides from 0 to 1", {Select(1072, 2)}, 1087, {"range=0..1 pos=1"}},
        {"calculation off empties and disables the combo",
         {benchtest::Check(1092, 0)},
         1072,
         {"ComboBox \"\" disabled"}},
        {"calculation off disables the reset button", {benchtest::Check(1092, 0)}, 1093, {"disabled"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bench& b = Start(EditorPack(SwitchTable(1, 10, 20)));
        std::vector<calbench::Act> acts = c.acts;
        acts.push_back(Click(2));
        b.QueueDialog(benchtest::Dialog(kFull, acts));
        b.Call("DEB", kIndex, kEdit);
        const std::string line = ControlAtEnd(c.control);
        for (const auto& part : c.shows) EXPECT_TRUE(Has(line, part)) << line;
        EXPECT_EQ(TableWrites(), 0);
    }
}

TEST_F(FuelEditors, UnreadableCategoryStillGivesTheVariablesOwnRange) {
    Bench& b = Start(EditorPack(SwitchTable(1, 10, 20)));
    b.AddFault(calbench::Fault::Error(calvane::HOST_READ_VAR_CATEGORY, kSwitch, calvane::HOST_ERR_ACTION));
    b.QueueDialog(benchtest::Dialog(kFull, {Click(2)}));
    b.Call("DEB", kIndex, kEdit);
    EXPECT_TRUE(Has(ControlAtOpen(1079), "range=0..100 pos=10")) << ControlAtOpen(1079);
    EXPECT_TRUE(Has(ControlAtOpen(1087), "range=0..100 pos=20")) << ControlAtOpen(1087);
    EXPECT_EQ(TableWrites(), 0);
}

TEST_F(FuelEditors, UnreadableRangeKeepsTheStoredLimits) {
    // The check reads the switch's range first, the editor second. Without
    // a range the sliders span every word value and keep the stored limits:
    // an OK without change writes nothing, a step still moves a limit.
    struct Case {
        const char* what;
        calbench::Fault fault;
    };
    const Case cases[] = {
        {"second read refused", calbench::Fault::Error(calvane::HOST_READ_VAR_RANGE, kSwitch, calvane::HOST_ERR_ACTION, 2)},
        {"second read failed in transfer",
         calbench::Fault::Error(calvane::HOST_READ_VAR_RANGE, kSwitch, calvane::HOST_ERR_TRANSFER, 2)},
        {"second answer of the wrong count",
         calbench::Fault::Ill(calvane::HOST_READ_VAR_RANGE, kSwitch, calbench::Shape::WrongCount, 2)},
        {"every read refused", calbench::Fault::Error(calvane::HOST_READ_VAR_RANGE, kSwitch, calvane::HOST_ERR_ACTION)},
    };
    const auto redraw = [](int id) {
        calbench::Act a;
        a.kind = calbench::Act::Notify;
        a.control = id;
        a.value = -12;  // NM_CUSTOMDRAW
        return a;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bench& b = Load(EditorPack(SwitchTable(1, 10, 20)));
        b.AddFault(c.fault);
        b.Call("RUN", kIndex, kSet);
        b.QueueDialog(benchtest::Dialog(kFull, {redraw(1079), redraw(1087), Click(1)}));
        b.Call("DEB", kIndex, kEdit);
        EXPECT_TRUE(Has(ControlAtOpen(1079), "range=0..65535 pos=10")) << ControlAtOpen(1079);
        EXPECT_TRUE(Has(ControlAtOpen(1087), "range=0..65535 pos=20")) << ControlAtOpen(1087);
        EXPECT_FALSE(Has(ControlAtOpen(1079), "disabled")) << ControlAtOpen(1079);
        EXPECT_EQ(TableWrites(), 0);
        EXPECT_TRUE(b.triggered().empty());
        EXPECT_EQ(TableNow(), SwitchTable(1, 10, 20));
        EXPECT_EQ(Ends(kEdit), 1);

        Bench& again = Load(EditorPack(SwitchTable(1, 10, 20)));
        again.AddFault(c.fault);
        again.Call("RUN", kIndex, kSet);
        again.QueueDialog(benchtest::Dialog(kFull, {redraw(1079), Spin(1086, -1), redraw(1087), Click(1)}));
        again.Call("DEB", kIndex, kEdit);
        EXPECT_EQ(TableNow(), SwitchTable(1, 10, 21));
    }
}

TEST_F(FuelEditors, FaultyTableOpensEitherEditorOnTheDefaultAndOkWritesIt) {
    for (int32_t right : {1, 0}) {
        SCOPED_TRACE(right);
        Bench& b = Start(EditorPack({18, 1, 2, 0, 0xFFFF, 0, 0, 1, 0}, right));
        b.QueueDialog(benchtest::Dialog(right != 0 ? kFull : kRestricted, {Click(1)}));
        b.Call("DEB", kIndex, kEdit);
        EXPECT_EQ(TableNow(), Table(0));
        EXPECT_EQ(TableWrites(), 1);
    }
}

TEST_F(FuelEditors, RestrictedEditorWritesTheClampedTableAndShowsTheState) {
    Bench& b = Start(EditorPack(SwitchTable(1, 150, 200), 0));
    b.QueueDialog(benchtest::Dialog(kRestricted, {Click(1)}));
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(TableNow(), SwitchTable(1, 100, 100));
    EXPECT_TRUE(Has(ControlAtOpen(1102), "check=1"));
    EXPECT_TRUE(Has(ControlAtOpen(1101), "disabled"));
    EXPECT_TRUE(Has(ControlAtOpen(1097), "check=1"));
    EXPECT_TRUE(Has(ControlAtOpen(1096), "disabled"));
    EXPECT_TRUE(Has(ControlAtOpen(1100), "This page displays"));
}

TEST_F(FuelEditors, RestrictedEditorCountsAnyNonZeroFlagWordAsActivated) {
    Bench& b = Start(EditorPack(Table(2), 0));
    b.QueueDialog(benchtest::Dialog(kRestricted, {Click(2)}));
    b.Call("DEB", kIndex, kEdit);
    EXPECT_TRUE(Has(ControlAtOpen(1102), "check=1"));
    EXPECT_TRUE(Has(ControlAtOpen(1096), "check=1"));
    EXPECT_TRUE(Has(ControlAtOpen(1097), "disabled"));
    EXPECT_FALSE(Has(ControlAtOpen(1098), "disabled"));
}

TEST_F(FuelEditors, RestrictedEditorKeepsTheResetVariableWhenTheLookUpIsRefused) {
    // Only a variable that is really missing loses its place in the table;
    // a refused look-up leaves the table as it was and OK writes nothing.
    // The id is named by the host first, so a refused list alone does not
    // stop the values being clamped into the variable's range.
    struct Case {
        const char* what;
        std::vector<uint16_t> table;
        bool refuseName;
        bool refuseList;
        std::vector<uint16_t> after;
    };
    const Case cases[] = {
        {"refused look-up", SwitchTable(1, 150, 200), true, true, SwitchTable(1, 150, 200)},
        {"refused list, the id named", SwitchTable(1, 150, 200), false, true, SwitchTable(1, 100, 100)},
        {"missing variable", Table(1, 9, 1, 10, 20), false, false, Table(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bench& b = Start(EditorPack(c.table, 0));
        if (c.refuseName) b.AddFault(calbench::Fault::Error(calvane::HOST_GET_VAR_NAME, "", 3));
        if (c.refuseList) b.AddFault(calbench::Fault::Error(calvane::HOST_LIST_VARIABLES, "", 3));
        b.QueueDialog(benchtest::Dialog(kRestricted, {Click(1)}));
        b.Call("DEB", kIndex, kEdit);
        EXPECT_EQ(TableNow(), c.after);
        EXPECT_EQ(TableWrites(), c.after == c.table ? 0 : 1);
    }
}

TEST_F(FuelEditors, WithoutFullAccessAVariableOfAClosedListIsShownAlone) {
    Calpack pack = EditorPack(SwitchTable(1, 10, 20));
    pack.machine.accessLevel = 5;
    pack.Find(kSwitch)->category = 1 | 4;  // also in VALUSER_LSTSXC
    Bench& b = Start(pack);
    b.QueueDialog(benchtest::Dialog(kFull, {Click(1)}));
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(ControlAtOpen(1072), "  control 1072 ComboBox \"Aux switch\" items=[\"Aux switch\"] sel=0");
    EXPECT_EQ(TableWrites(), 0);
}

TEST_F(FuelEditors, ResetButtonsAreDisabledBelowTheLiveIndexes) {
    for (int32_t right : {1, 0}) {
        SCOPED_TRACE(right);
        Bench& b = Start(EditorPack(Table(1), right), 5);
        b.QueueDialog(benchtest::Dialog(right != 0 ? kFull : kRestricted, {Click(2)}));
        b.Call("DEB", 5, kEdit);
        EXPECT_TRUE(Has(ControlAtOpen(right != 0 ? 1093 : 1098), "disabled"));
    }
}

TEST_F(FuelEditors, ResetNowSendsTheCommandAndTheNoticeEnablesTheButtonAgain) {
    for (int32_t right : {1, 0}) {
        SCOPED_TRACE(right);
        const int button = right != 0 ? 1093 : 1098;
        Bench& b = Start(EditorPack(Table(1), right));
        b.QueueDialog(benchtest::Dialog(right != 0 ? kFull : kRestricted,
                                        {Click(button), Click(button), benchtest::Call("RAZ", kReset),
                                         Click(button), Click(2)}));
        b.Call("DEB", kIndex, kEdit);
        int triggers = 0;
        for (const auto& name : b.triggered()) triggers += name == kReset ? 1 : 0;
        // The second click found the button disabled.
        EXPECT_EQ(triggers, 2);
        EXPECT_EQ(b.calpack().Find(kReset)->value.integer, 1);
    }
}

TEST_F(FuelEditors, RefusedResetKeepsTheEditOpenAndOkStillWritesAndSends) {
    // Full editor: the calculation switched off; restricted editor: the
    // reset values clamped into the range (0 to 100).
    for (int32_t right : {1, 0}) {
        SCOPED_TRACE(right);
        const int button = right != 0 ? 1093 : 1098;
        Bench& b = Start(EditorPack(SwitchTable(1, 10, right != 0 ? 20 : 150), right));
        b.AddFault(calbench::Fault::Error(calvane::HOST_WRITE_VAR_DATA, kReset, calvane::HOST_ERR_ACTION));
        std::vector<calbench::Act> acts = {Click(button)};
        if (right != 0) acts.push_back(benchtest::Check(1092, 0));
        acts.push_back(Click(1));
        b.QueueDialog(benchtest::Dialog(right != 0 ? kFull : kRestricted, acts));
        const size_t boxes = b.boxes().size();
        b.Call("DEB", kIndex, kEdit);
        EXPECT_EQ(b.boxes().size(), boxes + 1);  // the refused write's box
        EXPECT_EQ(TableWrites(), 1);
        EXPECT_EQ(b.triggered(), std::vector<std::string>{kTable});
        EXPECT_EQ(benchtest::Ends(b, kEdit), 0);
        b.Call("FEM", kIndex, kTable);
        EXPECT_EQ(benchtest::Ends(b, kEdit), 1);
    }
}

TEST_F(FuelEditors, ResetOfTheActionClosesEitherEditorEndsItOnceAndRunsTheDeferredCheck) {
    for (int32_t right : {1, 0}) {
        SCOPED_TRACE(right);
        Bench& b = Start(EditorPack(Table(1), right));
        // A change notice while the editor is open, then the reset of the
        // action from inside it; the tuner's changes are not written.
        std::vector<calbench::Act> acts;
        if (right != 0) acts.push_back(benchtest::Check(1092, 0));
        acts.push_back(benchtest::Call("VAL", kTable));
        acts.push_back(benchtest::Call("RST", kEdit));
        b.QueueDialog(benchtest::Dialog(right != 0 ? kFull : kRestricted, acts));
        b.calpack().Find(kTable)->value = Value::Words({16, 1, 3, 0, 0xFFFF, 0, 0, 1});
        b.Call("DEB", kIndex, kEdit);
        EXPECT_EQ(Ends(kEdit), 1);
        EXPECT_EQ(TableWrites(), 0);
        EXPECT_TRUE(b.triggered().empty());
        EXPECT_EQ(ReportRows(), std::vector<std::wstring>{k18004});
        // The session is closed: a new edit opens (the restricted editor,
        // since the bench gives that action no right) and is cancelled.
        b.QueueDialog(benchtest::Dialog(kRestricted, {Click(2)}));
        b.Call("DEB", kIndex, "AGAIN");
        int opened = 0;
        for (const auto& line : b.transcript()) opened += line.rfind("dialog open", 0) == 0 ? 1 : 0;
        EXPECT_EQ(opened, 2);
        EXPECT_EQ(Ends("AGAIN"), 1);
        EXPECT_EQ(Ends(kEdit), 1);
    }
}

TEST_F(FuelEditors, HelpShowsTheTextOfTheControlGroup) {
    Bench& b = Start(EditorPack(SwitchTable(1)));
    b.QueueDialog(benchtest::Dialog(kFull, {benchtest::Help(1080), benchtest::Help(1085), benchtest::Help(1092),
                                            benchtest::Help(1093), Click(2)}));
    b.Call("DEB", kIndex, kEdit);
    std::vector<std::string> helps;
    for (const auto& line : b.transcript())
        if (line.rfind("help ", 0) == 0) helps.push_back(line.substr(0, 30));
    EXPECT_EQ(helps, (std::vector<std::string>{"help \"To control the reset of ", "help \"Once selected the variab",
                                               "help \"To allow the ECU to perf"}));
}

// ---- fault sweep ---------------------------------------------------------------------------

TEST(FuelConsumptionSweep, RunValueSaveAndTheEditSurviveEveryFailingCall) {
    struct Case {
        const char* what;
        std::vector<uint16_t> table;
        std::function<void(Bench&)> drive;
    };
    const Case cases[] = {
        {"RUN with rewrite, VAL, VAL, SAV", SwitchTable(2),
         [](Bench& b) {
             b.Call("RUN", kIndex, kSet);
             b.Call("VAL", kIndex, kTable);
             b.Call("VAL", kIndex, kTable);
             b.Call("SAV", kIndex, kSet);
         }},
        {"faulty RUN, SAV, CLS", SwitchTable(1, 50, 40),
         [](Bench& b) {
             b.Call("RUN", kIndex, kSet);
             b.Call("SAV", kIndex, kSet);
             b.Call("CLS", kIndex, kSet);
         }},
        {"edit", Table(1),
         [](Bench& b) {
             b.Call("RUN", kIndex, kSet);
             if (!b.actionsDone().empty()) return;  // no setting to edit
             b.Call("DEB", kIndex, kEdit);
             b.Call("RAZ", kIndex, kReset);
             b.Call("VAL", kIndex, kTable);
             b.Call("RST", kIndex, kEdit);
         }},
    };
    const Case editorCases[] = {
        {"full editor road", SwitchTable(1, 10, 20),
         [](Bench& b) {
             b.Call("RUN", kIndex, kSet);
             if (!b.actionsDone().empty()) return;
             // Whatever a failed read changed on the way, switching the
             // calculation off gives one table.
             b.QueueDialog(benchtest::Dialog(kFull, {Select(1072, 2), Select(1072, 1), Spin(1078, -1), Pos(1087, 30),
                                                     Click(1093), benchtest::Check(1092, 0), Click(1)}));
             b.Call("DEB", kIndex, kEdit);
             b.Call("FEM", kIndex, kTable);
             b.Call("RST", kIndex, kEdit);
         }},
        {"restricted editor road", SwitchTable(1, 150, 200),
         [](Bench& b) {
             b.Call("RUN", kIndex, kSet);
             if (!b.actionsDone().empty()) return;
             b.QueueDialog(benchtest::Dialog(kRestricted, {Click(1098), Click(1)}));
             b.Call("DEB", kIndex, kEdit);
             b.Call("FEM", kIndex, kTable);
             b.Call("RST", kIndex, kEdit);
         }},
    };
    for (const Case& c : editorCases) {
        Calpack pack = EditorPack(c.table, c.what[0] == 'f' ? 1 : 0);
        const auto result = benchtest::Sweep(PluginPath(), pack, c.drive);
        EXPECT_GT(result.runs, 0) << c.what;
        EXPECT_TRUE(result.ok()) << c.what << "\n" << result.Text();
    }
    for (const Case& c : cases) {
        const auto result = benchtest::Sweep(PluginPath(), Pack(c.table), c.drive);
        EXPECT_GT(result.runs, 0) << c.what;
        EXPECT_TRUE(result.ok()) << c.what << "\n" << result.Text();
    }
}

TEST_F(FuelEditors, FrenchRunShowsNoEnglishText) {
    Calpack pack = EditorPack(SwitchTable(1, 50, 40));
    pack.machine.language = 1036;
    Bench& b = Start(pack);
    b.QueueDialog(benchtest::Dialog(kFull, {Click(2)}));
    b.Call("DEB", kIndex, kEdit);
    benchtest::ExpectShownInFrench(b, "PlgFfl");
}

}  // namespace
