// The deceleration cutoff plug-in through the bench host: the table check,
// the scale bindings, the map range check, the map-scale edit, save, close
// and reset.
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

using calbench::Act;
using calbench::Bench;
using calbench::Calpack;
using calbench::DialogScript;
using calbench::Value;
using benchtest::Click;
using benchtest::Select;

constexpr uint32_t kIndex = 8;
const std::string kDesc = "COU_DESC";
const std::string kTable = "TAB_CNFCOU";
const std::string kMap = "MAP_FQCOEF";
const std::string kEdit = "#MAP_FQCOEF";  // the map's name behind one character
constexpr int kDialog = 1011;
constexpr int kVertical = 1022;
constexpr int kHorizontal = 1023;

// Scale variables: selectable through VALUSER_LSTSEL, VALUSER_LSTRME and
// VALUSER_LSTRXC alone; the first id uses its high word.
constexpr int32_t kRpm = 0x20001;
constexpr int32_t kLoad = 42;
constexpr int32_t kRxc = 43;
constexpr int32_t kNone = -1;

const std::wstring kMachine = L"Bench ECU";
const std::wstring k17010 = L"This function can not be executed\nAn other action is running on this machine";
const std::wstring k17014 =
    L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of deceleration "
    L"cutoff configuration aborted.\nContact Torvel";
const std::wstring k17015 =
    L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nCommand table format unknown\nAction "
    L"canceled";
const std::wstring k17017 = L"The data to be tuned has not been received from the machine\n\nThe setting can not be done yet";
const std::vector<std::wstring> k18000Rows = {L"CALPACK MAJOR ERROR", L"This Calpack cannot be used and cannot be saved:",
                                              L"Deceleration cutoff configuration not known by the ECU"};
const std::wstring k18001 = L"Unknown configuration table structure";
const std::wstring k18002 = L"Vertical scale variable of fuel quantity coefficient map unknown";
const std::wstring k18003 = L"Horizontal scale variable of fuel quantity coefficient map unknown";

std::string PluginPath() { return benchtest::PluginPath("PlgCou"); }

uint16_t Low(int32_t id) { return id == kNone ? 0 : static_cast<uint16_t>(id & 0xFFFF); }
uint16_t High(int32_t id) { return id == kNone ? 0xFFFF : static_cast<uint16_t>(static_cast<uint32_t>(id) >> 16); }

std::vector<uint16_t> Table(int32_t vertical, int32_t horizontal) {
    return {16, 2, 3, 5, Low(vertical), High(vertical), Low(horizontal), High(horizontal)};
}

// A 2 x 2 map; the range of its variable is 0 to 1000.
std::vector<uint16_t> Map(std::vector<uint16_t> values = {0, 500, 999, 1000}) {
    std::vector<uint16_t> map = {34, 2, 2, 0, 0, 0, 0, 0, 0, 10, 20, 1, 2};
    map.insert(map.end(), values.begin(), values.end());
    return map;
}

calbench::Variable Var(const std::string& name, int32_t id, Value value, int32_t category = 0,
                       const std::string& label = "") {
    calbench::Variable v;
    v.name = name;
    v.id = id;
    v.value = std::move(value);
    v.category = category;
    v.label = label.empty() ? name : label;
    return v;
}

Calpack Pack(std::vector<uint16_t> table = Table(kRpm, kLoad), std::vector<uint16_t> map = Map(),
             std::vector<uint32_t> descriptor = {12, 31, 32}) {
    Calpack pack;
    pack.machine.name = "Bench ECU";
    pack.constants = {{"VALUSER_LSTSEL", 0x1},  {"VALUSER_LSTSXC", 0x2}, {"VALUSER_LSTPIL", 0x4},
                      {"VALUSER_LSTPID", 0x8},  {"VALUSER_LSTRME", 0x10}, {"VALUSER_LSTRXC", 0x20}};
    pack.Add(Var(kDesc, 30, Value::Dwords(std::move(descriptor))));
    pack.Add(Var(kTable, 31, Value::Words(std::move(table)), 0, "Cutoff table"));
    calbench::Variable m = Var(kMap, 32, Value::Words(std::move(map)));
    m.range = std::array<int32_t, 2>{0, 1000};
    pack.Add(m);
    pack.Add(Var("A_RPM", kRpm, Value::Int(0), 0x1, "Engine rpm"));
    pack.Add(Var("B_LOAD", kLoad, Value::Int(0), 0x10, "Load"));
    pack.Add(Var("C_RXC", kRxc, Value::Int(0), 0x20, "Rxc"));
    return pack;
}

DialogScript Dialog(std::vector<Act> acts) { return benchtest::Dialog(kDialog, std::move(acts)); }

class Cutoff : public benchtest::PluginTest {
protected:
    Cutoff() : PluginTest("PlgCou", kIndex) {}
    Bench& Start(Calpack pack) { return PluginTest::Start(std::move(pack), kDesc); }

    calbench::Variable& Var(const std::string& name) { return *bench_->calpack().Find(name); }
    using PluginTest::TableNow;
    std::vector<uint16_t> TableNow() { return Var(kTable).value.words; }
    std::pair<int32_t, int32_t> Scales() { return {Var(kMap).scaleX, Var(kMap).scaleY}; }
    bool DialogOpened() const {
        for (const auto& line : bench_->transcript())
            if (line.rfind("dialog open", 0) == 0) return true;
        return false;
    }
    // The transcript line of a control as the dialog showed it when it opened.
    std::string ControlAtOpen(int id) const {
        const std::string key = "  control " + std::to_string(id) + " ";
        bool open = false;
        for (const auto& line : bench_->transcript()) {
            if (line.rfind("dialog open", 0) == 0) open = true;
            if (open && line.rfind(key, 0) == 0) return line;
        }
        return {};
    }
};

TEST_F(Cutoff, GoodTableClearsTheMarksBindsBothScalesAndLeavesTheSaveFree) {
    Bench& b = Start(Pack());
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(Ends(kDesc), 0);  // the RUN action stays open
    ASSERT_TRUE(b.reportWindow().has_value());
    EXPECT_EQ(b.reportWindow()->caption, L"Deceleration cutoff configuration errors Bench ECU");
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_EQ(Var(kTable).mark, 0);
    EXPECT_EQ(Var(kMap).mark, 0);
    EXPECT_EQ(Scales(), std::make_pair(kRpm, kLoad));
    b.Call("SAV", kIndex, kDesc);
    EXPECT_EQ(b.refusedSaves(), 0);
}

struct LayoutCase {
    const char* what;
    std::vector<uint16_t> table;
    std::vector<std::wstring> rows;
};

class CutoffLayout : public Cutoff, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(CutoffLayout, WrongLayoutIsReportedMarkedUnboundAndRefusesEditAndSave) {
    const LayoutCase& c = GetParam();
    Bench& b = Start(Pack(c.table));
    EXPECT_EQ(ReportRows(), c.rows);
    EXPECT_EQ(Var(kTable).mark, 1);
    EXPECT_EQ(Scales(), std::make_pair(kNone, kNone));
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{kMachine + L"\nCutoff table\n" + k17015});
    EXPECT_EQ(Ends(kEdit), 1);
    EXPECT_FALSE(DialogOpened());
    b.Call("SAV", kIndex, kDesc);
    EXPECT_EQ(b.refusedSaves(), 1);
}

std::vector<uint16_t> Sixteen() {
    std::vector<uint16_t> t = Table(kRpm, kLoad);
    t.resize(16, 0);
    t[0] = 32;
    return t;
}
std::vector<uint16_t> WithWord(std::vector<uint16_t> t, size_t i, uint16_t v) {
    t[i] = v;
    return t;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, CutoffLayout,
    ::testing::Values(LayoutCase{"sixteen words", Sixteen(), k18000Rows},
                      LayoutCase{"seven words", std::vector<uint16_t>{14, 2, 3, 5, 1, 2, 42}, k18000Rows},
                      // Wrong marks: no scale line even for unknown scales.
                      LayoutCase{"marks 2 3 6", WithWord(Table(99, 98), 3, 6), {k18001}},
                      LayoutCase{"three slots", WithWord(Table(kRpm, kLoad), 1, 3), {k18001}}),
    [](const auto& info) {
        std::string n = info.param.what;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST_F(Cutoff, TableWhoseSizeWordIsNotItsByteCountFailsTheRun) {
    // The word-table reader refuses such an answer, so the check never sees it.
    Bench& b = Start(Pack(WithWord(Table(kRpm, kLoad), 0, 18)));
    ASSERT_EQ(BoxTexts().size(), 2u);
    EXPECT_EQ(BoxTexts().back(), kMachine + L"\n" + k17014);
    EXPECT_EQ(Ends(kDesc), 1);
    EXPECT_EQ(Scales(), std::make_pair(kNone, kNone));
    b.Call("SAV", kIndex, kDesc);
    EXPECT_EQ(b.refusedSaves(), 1);
}

TEST_F(Cutoff, UnknownOrUnselectableScalesGiveBothLinesInOrderAndUnbindTheMap) {
    // 99 names no variable; the descriptor (category 0) is not selectable.
    Bench& b = Start(Pack(Table(99, 30)));
    EXPECT_EQ(ReportRows(), (std::vector<std::wstring>{k18002, k18003}));
    EXPECT_EQ(Var(kTable).mark, 1);
    EXPECT_EQ(Scales(), std::make_pair(kNone, kNone));
    b.Call("SAV", kIndex, kDesc);
    EXPECT_EQ(b.refusedSaves(), 1);
    // A content fault still lets the tuner repair the scales.
    b.QueueDialog(Dialog({Click(2)}));
    b.Call("DEB", kIndex, kEdit);
    EXPECT_TRUE(DialogOpened());
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(Ends(kEdit), 1);
}

TEST_F(Cutoff, FaultyTableThatIsNotReceivedGetsNoMark) {
    Calpack pack = Pack(Table(kRpm, 99));
    pack.Find(kTable)->flags = 0x40000000u;  // present, not received
    Start(pack);
    EXPECT_EQ(ReportRows(), std::vector<std::wstring>{k18003});
    EXPECT_FALSE(Var(kTable).mark.has_value());
}

TEST_F(Cutoff, EmptySlotIsNeitherCheckedNorBound) {
    Start(Pack(Table(kNone, kLoad)));
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_EQ(Var(kTable).mark, 0);
    EXPECT_EQ(Scales(), std::make_pair(kNone, kLoad));
}

TEST_F(Cutoff, RxcScalePassesTheCheckAndIsOfferedWithFullAccess) {
    Bench& b = Start(Pack(Table(kRxc, kLoad)));
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_EQ(Scales(), std::make_pair(kRxc, kLoad));
    b.SetEcho(calbench::Echo::After);
    b.QueueDialog(Dialog({Click(2)}));
    b.Call("DEB", kIndex, kEdit);
    EXPECT_NE(ControlAtOpen(kVertical).find("items=[\"NO DATA\", \"Engine rpm\", \"Load\", \"Rxc\"] sel=3"),
              std::string::npos)
        << ControlAtOpen(kVertical);
}

TEST_F(Cutoff, WithoutFullAccessAnRxcScaleIsLockedAndNotOffered) {
    Calpack pack = Pack(Table(kRxc, kLoad));
    pack.machine.accessLevel = 6;
    Bench& b = Start(pack);
    EXPECT_TRUE(ReportRows().empty());
    b.QueueDialog(Dialog({Click(2)}));
    b.Call("DEB", kIndex, kEdit);
    EXPECT_NE(ControlAtOpen(kVertical).find("items=[\"Rxc\"] sel=0"), std::string::npos) << ControlAtOpen(kVertical);
    EXPECT_NE(ControlAtOpen(kHorizontal).find("items=[\"NO DATA\", \"Engine rpm\", \"Load\"] sel=2"),
              std::string::npos)
        << ControlAtOpen(kHorizontal);
}

TEST_F(Cutoff, MapValueAboveTheRangeRefusesTheSaveWithoutReportUntilTheMapIsFixed) {
    Bench& b = Start(Pack(Table(kRpm, kLoad), Map({0, 500, 1001, 1000})));
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_EQ(Var(kMap).mark, 1);
    EXPECT_EQ(Var(kTable).mark, 0);
    EXPECT_EQ(Scales(), std::make_pair(kRpm, kLoad));
    b.Call("SAV", kIndex, kDesc);
    EXPECT_EQ(b.refusedSaves(), 1);
    // MAP for another name does nothing; for the map it checks again.
    Var(kMap).value = Value::Words(Map());
    b.Call("MAP", kIndex, kTable);
    b.Call("SAV", kIndex, kDesc);
    EXPECT_EQ(b.refusedSaves(), 2);
    b.Call("MAP", kIndex, kMap);
    EXPECT_EQ(Var(kMap).mark, 0);
    EXPECT_EQ(Scales(), std::make_pair(kRpm, kLoad));  // the map check never rebinds
    b.Call("SAV", kIndex, kDesc);
    EXPECT_EQ(b.refusedSaves(), 2);
}

TEST_F(Cutoff, IllFormedMapIsMarkedAndRefusesTheSave) {
    std::vector<uint16_t> map = Map();
    map[10] = 5;  // the first axis decreases
    Bench& b = Start(Pack(Table(kRpm, kLoad), map));
    EXPECT_EQ(Var(kMap).mark, 1);
    b.Call("SAV", kIndex, kDesc);
    EXPECT_EQ(b.refusedSaves(), 1);
}

TEST_F(Cutoff, MapWithoutPresentValueIsNotCheckedAndTheSaveIsFree) {
    Calpack pack = Pack(Table(kRpm, kLoad), Map({5000, 5000, 5000, 5000}));
    pack.Find(kMap)->flags = 0x20000000u;
    Bench& b = Start(pack);
    EXPECT_FALSE(Var(kMap).mark.has_value());
    b.Call("SAV", kIndex, kDesc);
    EXPECT_EQ(b.refusedSaves(), 0);
}

TEST_F(Cutoff, EditRoadWritesTheChosenScalesTransmitsAndRebindsAfterTheValueNotice) {
    Bench& b = Start(Pack());
    b.QueueDialog(Dialog({Select(kVertical, 0), Select(kHorizontal, 3), Click(1)}));
    b.Call("DEB", kIndex, kEdit);
    bool titled = false;
    for (const auto& line : b.transcript())
        titled = titled || line == "dialog open 1011 \"Deceleration cutoff configuration Bench ECU\"";
    EXPECT_TRUE(titled);
    EXPECT_EQ(TableNow(), (std::vector<uint16_t>{16, 2, 3, 5, 0, 0xFFFF, kRxc, 0}));
    EXPECT_EQ(b.triggered(), std::vector<std::string>{kTable});
    EXPECT_EQ(Ends(kEdit), 0);
    b.Call("FEM", kIndex, kTable);
    EXPECT_EQ(Ends(kEdit), 1);
    b.Call("VAL", kIndex, kTable);
    EXPECT_EQ(Scales(), std::make_pair(kNone, kRxc));
    b.Call("RST", kIndex, kEdit);
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(Cutoff, OkWithoutChangeTransmitsOnlyOnceASessionHasWritten) {
    Bench& b = Start(Pack());
    b.QueueDialog(Dialog({Click(1)}));
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(Writes(), 0);
    EXPECT_TRUE(b.triggered().empty());
    EXPECT_EQ(Ends(kEdit), 1);
    b.Call("RST", kIndex, kEdit);

    b.QueueDialog(Dialog({Select(kHorizontal, 1), Click(1)}));
    b.Call("DEB", kIndex, kEdit);
    b.Call("FEM", kIndex, kTable);
    b.Call("VAL", kIndex, kTable);
    b.Call("RST", kIndex, kEdit);
    EXPECT_EQ(Writes(), 1);
    EXPECT_EQ(Ends(kEdit), 2);

    // The written table is marked until the next RUN: it goes out again.
    b.QueueDialog(Dialog({Click(1)}));
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(Writes(), 1);
    EXPECT_EQ(b.triggered(), (std::vector<std::string>{kTable, kTable}));
    EXPECT_EQ(Ends(kEdit), 2);
    b.Call("FEM", kIndex, kTable);
    EXPECT_EQ(Ends(kEdit), 3);
}

TEST_F(Cutoff, ActionNotNamingTheMapEndsAtOnceAndKeepsTheSessionUntilReset) {
    Bench& b = Start(Pack());
    b.Call("DEB", kIndex, kMap);  // the bare name
    EXPECT_EQ(Ends(kMap), 1);
    EXPECT_FALSE(DialogOpened());
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{kMachine + L"\n" + k17010});
    EXPECT_EQ(Ends(kEdit), 1);
    b.Call("RST", kIndex, kEdit);  // not the open session: nothing
    b.Call("DEB", kIndex, "*MAP_FQCOEF");
    EXPECT_EQ(Ends("*MAP_FQCOEF"), 1);
    EXPECT_EQ(BoxTexts().size(), 2u);
    b.Call("RST", kIndex, kMap);
    b.QueueDialog(Dialog({Click(2)}));
    b.Call("DEB", kIndex, "*MAP_FQCOEF");
    EXPECT_TRUE(DialogOpened());
    EXPECT_EQ(Ends("*MAP_FQCOEF"), 2);
    EXPECT_EQ(BoxTexts().size(), 2u);
}

TEST_F(Cutoff, EmptyActionNameEndsAtOnce) {
    Bench& b = Start(Pack());
    b.Call("DEB", kIndex, "");
    EXPECT_EQ(Ends(""), 1);
    EXPECT_FALSE(DialogOpened());
}

TEST_F(Cutoff, TableNotReceivedRefusesTheEditWithItsLabel) {
    Calpack pack = Pack();
    pack.Find(kTable)->flags = 0x20000000u;
    Bench& b = Start(pack);
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_FALSE(Var(kTable).mark.has_value());
    EXPECT_EQ(Scales(), std::make_pair(kNone, kNone));
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{kMachine + L"\nCutoff table\n" + k17017});
    EXPECT_EQ(Ends(kEdit), 1);
    EXPECT_FALSE(DialogOpened());
}

struct RunFailure {
    const char* what;
    std::function<void(Calpack&)> spoil;
    size_t boxes = 1;  // 2: the reader's own box comes first
};

class CutoffRunFailure : public Cutoff, public ::testing::WithParamInterface<RunFailure> {};

TEST_P(CutoffRunFailure, FailedRunEndsTheActionAndRefusesTheSaveWithTheMajorError) {
    Calpack pack = Pack();
    GetParam().spoil(pack);
    Bench& b = Start(pack);
    ASSERT_EQ(BoxTexts().size(), GetParam().boxes);
    EXPECT_EQ(BoxTexts().back(), kMachine + L"\n" + k17014);
    EXPECT_EQ(Ends(kDesc), 1);
    b.Call("SAV", kIndex, kDesc);
    EXPECT_EQ(b.refusedSaves(), 1);
    const auto rows = ReportRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), L"CALPACK MAJOR ERROR");
    // Not running: the edit is refused with the same text.
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(BoxTexts().back(), kMachine + L"\n" + k17014);
    EXPECT_EQ(Ends(kEdit), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, CutoffRunFailure,
    ::testing::Values(
        RunFailure{"descriptor_of_four", [](Calpack& p) { p.Find(kDesc)->value = Value::Dwords({16, 31, 32, 0}); }},
        RunFailure{"descriptor_of_two", [](Calpack& p) { p.Find(kDesc)->value = Value::Dwords({8, 31}); }},
        RunFailure{"descriptor_size_word_not_its_byte_count",
                   [](Calpack& p) { p.Find(kDesc)->value = Value::Dwords({16, 31, 32}); }, 2},
        RunFailure{"unknown_table", [](Calpack& p) { p.Find(kDesc)->value = Value::Dwords({12, 77, 32}); }},
        RunFailure{"unknown_map", [](Calpack& p) { p.Find(kDesc)->value = Value::Dwords({12, 31, 77}); }},
        RunFailure{"pid_list_missing", [](Calpack& p) { p.constants.erase("VALUSER_LSTPID"); }},
        // The load runs after incomplete lists too: its reader's box comes first.
        RunFailure{"pid_list_missing_and_descriptor_unreadable",
                   [](Calpack& p) {
                       p.constants.erase("VALUSER_LSTPID");
                       p.Find(kDesc)->value = Value::Dwords({16, 31, 32});
                   },
                   2}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Cutoff, ListsRmeAndRxcMayBeMissing) {
    Calpack pack = Pack(Table(kRpm, kNone));
    pack.constants.erase("VALUSER_LSTRME");
    pack.constants.erase("VALUSER_LSTRXC");
    Start(pack);
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_TRUE(ReportRows().empty());
}

TEST_F(Cutoff, CloseAfterAFailedMapCheckRefusesTheSave) {
    Bench& b = Start(Pack(Table(kRpm, kLoad), Map({2000, 0, 0, 0})));
    b.Call("CLS", kIndex, kDesc);
    EXPECT_FALSE(b.reportWindow().has_value() && b.reportWindow()->visible);
    b.Call("SAV", kIndex, kDesc);
    EXPECT_EQ(b.refusedSaves(), 1);
    const auto rows = ReportRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), L"CALPACK MAJOR ERROR");
}

TEST_F(Cutoff, CloseAfterGoodChecksLeavesTheSaveFree) {
    Bench& b = Start(Pack());
    b.Call("CLS", kIndex, kDesc);
    b.Call("SAV", kIndex, kDesc);
    EXPECT_EQ(b.refusedSaves(), 0);
    // Closed: VAL and MAP do nothing.
    const size_t calls = b.calls().size();
    b.Call("VAL", kIndex, kTable);
    b.Call("MAP", kIndex, kMap);
    EXPECT_EQ(b.calls().size(), calls);
}

TEST_F(Cutoff, ValueNoticeDuringTheEditDefersTheCheckToReset) {
    Bench& b = Start(Pack());
    Var(kTable).value = Value::Words(Table(99, kLoad));
    b.QueueDialog(Dialog({benchtest::Call("VAL", kTable), Click(2)}));
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(Ends(kEdit), 1);
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_EQ(Scales(), std::make_pair(kRpm, kLoad));
    b.Call("RST", kIndex, kEdit);
    EXPECT_EQ(ReportRows(), std::vector<std::wstring>{k18002});
    EXPECT_EQ(Var(kTable).mark, 1);
    EXPECT_EQ(Scales(), std::make_pair(kNone, kNone));
}

TEST_F(Cutoff, ResetDuringTheDialogCancelsItAndWritesNothing) {
    Bench& b = Start(Pack());
    b.QueueDialog(Dialog({Select(kHorizontal, 1), benchtest::Call("RST", kEdit), Click(1)}));
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(Writes(), 0);
    EXPECT_TRUE(b.triggered().empty());
    EXPECT_EQ(Ends(kEdit), 1);
    // The session is closed: the next edit opens.
    b.QueueDialog(Dialog({Click(2)}));
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(Ends(kEdit), 2);
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(Cutoff, TimerConnectionAndDecNeverCallTheHost) {
    Bench& b = Start(Pack());
    const size_t calls = b.calls().size();
    for (const char* verb : {"TIM", "CON", "DEC"}) EXPECT_TRUE(b.Call(verb, kIndex, kDesc)) << verb;
    EXPECT_EQ(b.calls().size(), calls);
}

TEST(CutoffSweep, RunChecksAndTheEditRoadSurviveEveryFailingCall) {
    struct Case {
        const char* what;
        Calpack pack;
        std::function<void(Bench&)> drive;
    };
    const Case cases[] = {
        {"RUN, MAP, SAV, CLS", Pack(Table(kRpm, 99), Map({0, 0, 1001, 0})),
         [](Bench& b) {
             b.Call("RUN", kIndex, kDesc);
             b.Call("MAP", kIndex, kMap);
             b.Call("SAV", kIndex, kDesc);
             b.Call("CLS", kIndex, kDesc);
             b.Call("SAV", kIndex, kDesc);
         }},
        {"RUN, VAL", Pack(),
         [](Bench& b) {
             b.Call("RUN", kIndex, kDesc);
             b.Call("VAL", kIndex, kTable);
         }},
        {"edit road", Pack(),
         [](Bench& b) {
             b.Call("RUN", kIndex, kDesc);
             // A refused RUN leaves no setting: the host would not offer the edit.
             if (!b.actionsDone().empty()) return;
             // Entry 0 is there whatever the host lists.
             b.QueueDialog(Dialog({Select(kVertical, 0), Select(kHorizontal, 0), Click(1)}));
             b.Call("DEB", kIndex, kEdit);
             b.Call("FEM", kIndex, kTable);
             b.Call("VAL", kIndex, kTable);
             b.Call("RST", kIndex, kEdit);
         }},
    };
    for (const Case& c : cases) {
        const auto result = benchtest::Sweep(PluginPath(), c.pack, c.drive);
        EXPECT_GT(result.runs, 0) << c.what;
        EXPECT_TRUE(result.ok()) << c.what << "\n" << result.Text();
    }
}

TEST_F(Cutoff, ChangeNoticeWhoseRereadFailsLeavesATableOfUnknownFormat) {
    for (const calbench::Fault& fault : benchtest::FailedRereads(kTable)) {
        Finish();  // one bench at a time
        Bench& b = Start(Pack());
        ASSERT_FALSE(benchtest::ReportHasRow(b, L"CALPACK MAJOR ERROR"));
        b.AddFault(fault);
        b.Call("VAL", kIndex, kTable);
        benchtest::ExpectUnknownFormatAfterFailedReread(b, kTable, kDesc, kIndex);
    }
}

TEST_F(Cutoff, FrenchRunShowsNoEnglishText) {
    Calpack pack = Pack(Table(99, 30));
    pack.machine.language = 1036;
    Bench& b = Start(pack);
    b.QueueDialog(Dialog({Click(2)}));
    b.Call("DEB", kIndex, kEdit);
    EXPECT_TRUE(DialogOpened());
    benchtest::ExpectShownInFrench(b, "PlgCou");
}

}  // namespace

namespace {

// A good state outlives a re-read table of another size while the table's
// value is absent (the check then leaves the state alone): the dialog, which
// edits the eight words of the table, is not opened on such a copy, and
// nothing is written with its size word.
TEST_F(Cutoff, CopyOfAnotherSizeLeftByAnAbsentTableIsNotEdited) {
    for (const std::vector<uint16_t>& other :
         {std::vector<uint16_t>{4, 1}, std::vector<uint16_t>{20, 2, 3, 5, 1, 0, 42, 0, 0, 0}}) {
        Finish();  // one bench at a time
        Bench& b = Start(Pack());
        auto& table = Var(kTable);
        table.value.words = other;
        table.flags = 0x20000000u;
        b.Call("VAL", kIndex, kTable);
        b.QueueDialog(Dialog({Select(kHorizontal, 1), Click(1)}));
        b.Call("DEB", kIndex, kEdit);
        EXPECT_FALSE(DialogOpened()) << b.TranscriptText();
        EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{kMachine + L"\nCutoff table\n" + k17015});
        EXPECT_EQ(Ends(kEdit), 1);
        EXPECT_EQ(Writes(), 0);
        EXPECT_EQ(TableNow(), other);
    }
}

}  // namespace
