// The supplementary modifications plug-in through the bench host: load,
// check with one report section per group, group titles, the edit gate,
// change notices, save and close.
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include "bench_test.h"
#include "plugin_fixture.h"
#include "french_run.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using calbench::Bench;
using calbench::Calpack;
using calbench::Value;

constexpr uint32_t kIndex = 8;
const std::string kSet = "SET_MDS";
const std::string kTable = "TAB_CNFMDS";
const std::string kTitle = "TXT_MDSTITLE";
const std::string kEdit = "MDS_EDIT";
// Activation variables: two with a range and a label, one with neither.
const std::string kThrottle = "THROTTLE_POS";
const std::string kSwitch = "MAP_SWITCH";
const std::string kBare = "BARE_VAR";
constexpr uint16_t kThrottleId = 0x31;
constexpr uint16_t kSwitchId = 0x32;
constexpr uint16_t kBareId = 0x33;
constexpr uint16_t kUnknownId = 0x77;

const std::wstring kMachine = L"Bench ECU";
const std::wstring k17014 =
    L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of supplementary "
    L"modifications calibration aborted.\nContact Torvel";
const std::vector<std::wstring> k18000Rows = {
    L"CALPACK MAJOR ERROR", L"This Calpack cannot be used and cannot be saved:",
    L"RPM supplementary modifications configuration not known by the ECU"};
const std::wstring k18001 = L"Modification management data not known by the ECU";
const std::wstring k18002 = L"Error in selected activation values of modification";
const std::wstring k18004 = L"Unknown modifications configuration table structure";
std::wstring Section(int n) { return L"Supplementary modification #" + std::to_wstring(n) + L" configuration"; }

std::string PluginPath() { return benchtest::PluginPath("PlgMds"); }

struct Group {
    uint16_t id = 0;  // 0: not enabled
    uint16_t minimum = 0, maximum = 0;
};

std::vector<uint16_t> Table(Group g1, Group g2 = {}, Group g3 = {}) {
    std::vector<uint16_t> t = {34, 3, 4, 6, 8};
    for (const Group& g : {g1, g2, g3}) {
        t.push_back(g.id);
        t.push_back(g.id == 0 ? 0xFFFF : 0);
    }
    for (const Group& g : {g1, g2, g3}) {
        t.push_back(g.minimum);
        t.push_back(g.maximum);
    }
    return t;
}

Calpack Pack(std::vector<uint16_t> table, std::vector<uint32_t> set = {12, 21, 22}, uint32_t flags = 0x80000000u) {
    Calpack pack;
    pack.machine.name = "Bench ECU";
    pack.constants = {{"VALUSER_LSTSEL", 0x1}, {"VALUSER_LSTSXC", 0x2}, {"VALUSER_LSTPIL", 0x4},
                      {"VALUSER_LSTPID", 0x8}};
    calbench::Variable s;
    s.name = kSet;
    s.id = 20;
    s.value = Value::Dwords(std::move(set));
    pack.Add(s);
    calbench::Variable t;
    t.name = kTable;
    t.id = 21;
    t.value = Value::Words(std::move(table));
    t.flags = flags;
    pack.Add(t);
    calbench::Variable title;
    title.name = kTitle;
    title.id = 22;
    title.value = Value::Text("");
    pack.Add(title);
    calbench::Variable v;
    v.name = kThrottle;
    v.id = kThrottleId;
    v.label = "Throttle position";
    v.range = std::array<int32_t, 2>{0, 1000};
    v.value = Value::Int(0);
    pack.Add(v);
    v.name = kSwitch;
    v.id = kSwitchId;
    v.label = "Map switch";
    v.range = std::array<int32_t, 2>{1, 3};
    pack.Add(v);
    calbench::Variable bare;
    bare.name = kBare;
    bare.id = kBareId;
    bare.label = "Bare";
    bare.value = Value::Int(0);
    pack.Add(bare);
    return pack;
}

const std::string kLine1Throttle = "Modification group #1\tactivated on \"Throttle position\"";
std::string NotEnabled(int n) { return "Modification group #" + std::to_string(n) + "\tnot enabled"; }

class Modifications : public benchtest::PluginTest {
protected:
    Modifications() : PluginTest("PlgMds", kIndex) {}
    Bench& Start(Calpack pack, uint32_t index = kIndex) { return PluginTest::Start(std::move(pack), kSet, index); }

    std::optional<int32_t> Mark() const { return bench_->calpack().Find(kTable)->mark; }
    std::string Titles() const { return bench_->calpack().Find(kTitle)->value.text; }
    int TitleWrites() const {
        int n = 0;
        for (const auto& w : bench_->writes()) n += w.name == kTitle ? 1 : 0;
        return n;
    }
    void SetTable(std::vector<uint16_t> table) { bench_->calpack().Find(kTable)->value = Value::Words(std::move(table)); }
};

// ---- RUN and the check --------------------------------------------------------

TEST_F(Modifications, GoodTableWritesTitlesClearsTheMarkAndHidesTheReport) {
    Bench& b = Start(Pack(Table({kThrottleId, 100, 900})));
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_EQ(Mark(), 0);
    EXPECT_EQ(Titles(), kLine1Throttle + "\n" + NotEnabled(2) + "\n" + NotEnabled(3));
    EXPECT_EQ(Ends(kSet), 0);  // the RUN action stays open
    b.Call("SAV", kIndex, kSet);
    EXPECT_EQ(b.refusedSaves(), 0);
    const auto w = b.reportWindow();
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->templateId, 1009);
    EXPECT_EQ(w->caption, L"Supplementary modifications configuration errors Bench ECU");
}

TEST_F(Modifications, DisabledGroupIsNeitherCheckedNorNamedWhateverItsLimits) {
    std::vector<uint16_t> table = Table({}, {kSwitchId, 1, 3});
    table[11] = 900;  // group 1 (disabled) carries limits outside any range
    table[12] = 5;
    table[5] = 0;
    table[6] = 0x1234;  // a high word with a low word of 0 still means no variable
    Start(Pack(table));
    EXPECT_EQ(Mark(), 0);
    EXPECT_EQ(Titles(), NotEnabled(1) + "\nModification group #2\tactivated on \"Map switch\"\n" + NotEnabled(3));
}

struct CheckCase {
    const char* what;
    std::vector<uint16_t> table;
    std::vector<std::wstring> rows;
    int32_t mark;
    std::string titles;
};

class ModificationsCheck : public Modifications, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(ModificationsCheck, ReportMarkAndTitles) {
    const CheckCase& c = GetParam();
    Bench& b = Start(Pack(c.table));
    EXPECT_EQ(ReportRows(), c.rows) << c.what;
    EXPECT_EQ(Mark(), c.mark) << c.what;
    EXPECT_EQ(Titles(), c.titles) << c.what;
    EXPECT_EQ(TitleWrites(), 1) << c.what;
    b.Call("SAV", kIndex, kSet);
    EXPECT_EQ(b.refusedSaves(), c.mark) << c.what;
}

std::vector<uint16_t> Resized(std::vector<uint16_t> t, size_t words) {
    t.resize(words, 0);
    t[0] = static_cast<uint16_t>(2 * words);
    return t;
}
std::vector<uint16_t> WithWord(std::vector<uint16_t> t, size_t i, uint16_t v) {
    t[i] = v;
    return t;
}

const std::string kAllDisabled = NotEnabled(1) + "\n" + NotEnabled(2) + "\n" + NotEnabled(3);

INSTANTIATE_TEST_SUITE_P(
    Cases, ModificationsCheck,
    ::testing::Values(
        CheckCase{"16 words", Resized(Table({kThrottleId}), 16),
                  {k18000Rows[0], k18000Rows[1], k18000Rows[2], L""}, 1, ""},
        CheckCase{"18 words", Resized(Table({kThrottleId}), 18),
                  {k18000Rows[0], k18000Rows[1], k18000Rows[2], L""}, 1, ""},
        // The marks are wrong: no group is examined, but the titles are written.
        CheckCase{"marks 3 4 6 9", WithWord(Table({kUnknownId}, {kSwitchId, 10, 5}), 4, 9), {k18004, L""}, 1,
                  NotEnabled(1) + "\nModification group #2\tactivated on \"Map switch\"\n" + NotEnabled(3)},
        CheckCase{"group 2 minimum above maximum", Table({kThrottleId, 0, 10}, {kThrottleId, 10, 5}, {}),
                  {Section(2), k18002, L""}, 1,
                  kLine1Throttle + "\nModification group #2\tactivated on \"Throttle position\"\n" + NotEnabled(3)},
        CheckCase{"limits outside the range", Table({}, {}, {kSwitchId, 0, 3}), {Section(3), k18002, L""}, 1,
                  NotEnabled(1) + "\n" + NotEnabled(2) + "\nModification group #3\tactivated on \"Map switch\""},
        // Low word 0xFFFF is not 0: the slot names a variable, which has no name.
        CheckCase{"id slot 0xFFFF 0xFFFF", WithWord(Table({0xFFFF}), 6, 0xFFFF), {Section(1), k18001, L""}, 1,
                  kAllDisabled},
        // An unreadable range leaves the limits unchecked.
        CheckCase{"unknown id, and no range to check", Table({kUnknownId}, {kBareId, 9, 1}), {Section(1), k18001, L""},
                  1, NotEnabled(1) + "\nModification group #2\tactivated on \"Bare\"\n" + NotEnabled(3)}));

TEST_F(Modifications, WrongSizeLaterKeepsTheSectionsAndEmptiesTheTitles) {
    Bench& b = Start(Pack(Table({}, {kThrottleId, 10, 5})));
    ASSERT_EQ(ReportRows(), (std::vector<std::wstring>{Section(2), k18002, L""}));
    SetTable(Resized(Table({}), 16));
    b.Call("VAL", kIndex, kTable);
    EXPECT_EQ(ReportRows(), (std::vector<std::wstring>{k18000Rows[0], k18000Rows[1], k18000Rows[2], L"", Section(2),
                                                       k18002, L""}));
    EXPECT_EQ(Titles(), "");
    // A good table again replaces every text.
    SetTable(Table({kThrottleId, 1, 2}));
    b.Call("VAL", kIndex, kTable);
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_EQ(Mark(), 0);
}

TEST_F(Modifications, AbsentTableKeepsTheStateWritesNoMarkAndEmptyTitles) {
    Bench& b = Start(Pack(Table({kThrottleId}), {12, 21, 22}, 0x20000000u));
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_FALSE(Mark().has_value());
    EXPECT_EQ(TitleWrites(), 1);
    EXPECT_EQ(Titles(), "");
    b.Call("SAV", kIndex, kSet);
    EXPECT_EQ(b.refusedSaves(), 0);
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{kMachine + L"\nThe data to be tuned has not been received from the "
                                                               L"machine\n\nThe setting can not be done yet"});
    EXPECT_EQ(Ends(kEdit), 1);
}

TEST_F(Modifications, UnreadableLabelGivesTheVariableName) {
    Calpack pack = Pack(Table({kThrottleId, 0, 1000}));
    bench_ = std::make_unique<Bench>(pack);
    ASSERT_TRUE(bench_->Load(PluginPath()));
    bench_->Handshake();
    bench_->AddFault(calbench::Fault::Error(calvane::HOST_READ_VAR_LABEL, kThrottle, calvane::HOST_ERR_ACTION));
    bench_->Call("RUN", kIndex, kSet);
    EXPECT_EQ(Titles(), "Modification group #1\tactivated on \"" + kThrottle + "\"\n" + NotEnabled(2) + "\n" +
                            NotEnabled(3));
    EXPECT_EQ(bench_->boxes().size(), 1u);  // the wrapper's box
}

struct RunFailure {
    const char* what;
    std::vector<uint32_t> set;
    bool dropList;
    std::vector<uint16_t> table = Table({});
};

class ModificationsRunFailure : public Modifications, public ::testing::WithParamInterface<RunFailure> {};

TEST_P(ModificationsRunFailure, EndsTheRunAndRefusesTheSave) {
    const RunFailure& c = GetParam();
    Calpack pack = Pack(c.table, c.set);
    if (c.dropList) pack.constants.erase("VALUSER_LSTPID");
    Bench& b = Start(pack);
    const auto boxes = BoxTexts();
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), kMachine + L"\n" + k17014), 1) << c.what;
    EXPECT_EQ(Ends(kSet), 1) << c.what;
    EXPECT_EQ(TitleWrites(), 0) << c.what;
    b.Call("SAV", kIndex, kSet);
    EXPECT_EQ(b.refusedSaves(), 1) << c.what;
    const auto rows = ReportRows();
    ASSERT_FALSE(rows.empty()) << c.what;
    EXPECT_EQ(rows.front(), L"CALPACK MAJOR ERROR") << c.what;
    // DEB on a setting that is not running.
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(b.boxes().back().text, kMachine + L"\n" + k17014) << c.what;
    EXPECT_EQ(Ends(kEdit), 1) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, ModificationsRunFailure,
                         ::testing::Values(RunFailure{"descriptor of 8 bytes", {8, 21}, false},
                                           RunFailure{"descriptor size word 16", {16, 21, 22}, false},
                                           RunFailure{"unknown table id", {12, 99, 22}, false},
                                           RunFailure{"unknown title id", {12, 21, 99}, false},
                                           RunFailure{"user list missing", {12, 21, 22}, true},
                                           // A table whose size word is not its byte count is refused by the read.
                                           RunFailure{"table size word 35", {12, 21, 22}, false,
                                                      WithWord(Table({}), 0, 35)},
                                           RunFailure{"table size word 36", {12, 21, 22}, false,
                                                      WithWord(Table({}), 0, 36)}));

// Incomplete user lists fail the RUN after the load has run: the load's own
// box comes before the major error.
TEST_F(Modifications, LoadRunsAfterIncompleteListsAndShowsItsBoxFirst) {
    Calpack pack = Pack(Table({}), {16, 21, 22});
    pack.constants.erase("VALUSER_LSTPID");
    Start(pack);
    const auto boxes = BoxTexts();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes.back(), kMachine + L"\n" + k17014);
    EXPECT_EQ(Ends(kSet), 1);
    EXPECT_EQ(TitleWrites(), 0);
}

// ---- TIT ------------------------------------------------------------------------

TEST_F(Modifications, TitleNoticeRewritesOnlyForAnActivationVariable) {
    Bench& b = Start(Pack(Table({}, {}, {kSwitchId, 1, 2})));
    const size_t calls = b.calls().size();
    b.CallExport("TITSETMDS", kIndex, kThrottle);
    b.CallExport("TITSETMDS", kIndex, kTable);
    EXPECT_EQ(b.calls().size(), calls);
    b.calpack().Find(kSwitch)->label = "Map selector";
    b.CallExport("TITSETMDS", kIndex, kSwitch);
    EXPECT_EQ(Titles(), NotEnabled(1) + "\n" + NotEnabled(2) + "\nModification group #3\tactivated on \"Map selector\"");
    EXPECT_EQ(TitleWrites(), 2);
    // After CLS the notice does nothing.
    b.Call("CLS", kIndex, kSet);
    const size_t closed = b.calls().size();
    b.CallExport("TITSETMDS", kIndex, kSwitch);
    EXPECT_EQ(b.calls().size(), closed);
}

TEST_F(Modifications, TitleNoticeAfterAWrongSizeCheckDoesNothing) {
    Bench& b = Start(Pack(Table({kSwitchId, 1, 2})));
    SetTable(Resized(Table({}), 18));
    b.Call("VAL", kIndex, kTable);
    const size_t calls = b.calls().size();
    b.CallExport("TITSETMDS", kIndex, kSwitch);
    EXPECT_EQ(b.calls().size(), calls);
}

// ---- the edit gate, deferred checks, RST ---------------------------------------------

TEST_F(Modifications, EditOnAWrongSizeTablePassesTheGateAndOneEditAtATime) {
    Bench& b = Start(Pack(Resized(Table({}), 16)));
    b.Call("DEB", kIndex, kEdit);
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(Ends(kEdit), 1);  // the unscripted dialog is cancelled: the action ends
    b.Call("DEB", kIndex, "SECOND");
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{kMachine + L"\nThis function can not be executed\nAn other "
                                                               L"calibration is running on this machine"});
    EXPECT_EQ(Ends("SECOND"), 1);
    EXPECT_EQ(Ends(kEdit), 1);
    // RST for another name leaves the session open.
    b.Call("RST", kIndex, "SECOND");
    b.Call("DEB", kIndex, "THIRD");
    EXPECT_EQ(b.boxes().size(), 2u);
    b.Call("RST", kIndex, kEdit);
    b.Call("DEB", kIndex, "FOURTH");
    EXPECT_EQ(b.boxes().size(), 2u);
    EXPECT_EQ(Ends("FOURTH"), 1);
}

TEST_F(Modifications, ValueChangeDuringAnEditIsCheckedAtReset) {
    Bench& b = Start(Pack(Table({kThrottleId, 0, 10})));
    b.Call("DEB", kIndex, kEdit);
    SetTable(Resized(Table({}), 16));
    b.Call("VAL", kIndex, kTable);
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_EQ(Mark(), 0);
    // The titles built from the re-read short table while the check waits.
    b.CallExport("TITSETMDS", kIndex, kThrottle);
    EXPECT_EQ(Titles(), kAllDisabled);
    b.Call("RST", kIndex, kEdit);
    EXPECT_EQ(ReportRows(), (std::vector<std::wstring>{k18000Rows[0], k18000Rows[1], k18000Rows[2], L""}));
    EXPECT_EQ(Mark(), 1);
    EXPECT_EQ(Titles(), "");
}

TEST_F(Modifications, ValueNoticeForAnotherNameOrAnInvalidValueDoesNothing) {
    Bench& b = Start(Pack(Table({kThrottleId, 0, 10})));
    SetTable(Resized(Table({}), 16));
    b.calpack().Find(kTable)->valid = 0;
    b.Call("VAL", kIndex, kTable);
    b.Call("VAL", kIndex, kSet);
    EXPECT_EQ(Mark(), 0);
    EXPECT_EQ(TitleWrites(), 1);
}

TEST_F(Modifications, CloseAfterAFaultyCheckRefusesTheSave) {
    Bench& b = Start(Pack(Table({kUnknownId})));
    b.Call("CLS", kIndex, kSet);
    EXPECT_FALSE(b.reportWindow().has_value());
    b.Call("SAV", kIndex, kSet);
    EXPECT_EQ(b.refusedSaves(), 1);
    EXPECT_EQ(ReportRows().front(), L"CALPACK MAJOR ERROR");
    // A save of another name is not this setting's.
    b.Call("SAV", kIndex, "OTHER");
    EXPECT_EQ(b.refusedSaves(), 1);
}

TEST_F(Modifications, TimerConnectionAndDecNeverCallTheHost) {
    Bench& b = Start(Pack(Table({})));
    const size_t calls = b.calls().size();
    for (const char* verb : {"TIM", "CON", "DEC"}) EXPECT_TRUE(b.Call(verb, kIndex, kSet)) << verb;
    EXPECT_EQ(b.calls().size(), calls);
    // An index past the slots, or an empty slot, is ignored.
    EXPECT_TRUE(b.Call("VAL", 1024, kTable));
    EXPECT_TRUE(b.CallExport("TITSETMDS", 9, kThrottle));
    EXPECT_EQ(b.calls().size(), calls);
}

// ---- fault sweep ---------------------------------------------------------------------

TEST(ModificationsSweep, RunSaveNoticesAndTheEditGateSurviveEveryFailingCall) {
    struct Case {
        const char* what;
        std::vector<uint16_t> table;
        std::function<void(Bench&)> drive;
    };
    const Case cases[] = {
        {"RUN, SAV on a faulty table", Table({kUnknownId}, {kThrottleId, 10, 5}),
         [](Bench& b) {
             b.Call("RUN", kIndex, kSet);
             b.Call("SAV", kIndex, kSet);
         }},
        {"RUN, VAL, TIT", Table({kThrottleId, 0, 10}, {}, {kSwitchId, 1, 3}),
         [](Bench& b) {
             b.Call("RUN", kIndex, kSet);
             b.Call("VAL", kIndex, kTable);
             b.CallExport("TITSETMDS", kIndex, kSwitch);
         }},
        {"edit gate", Table({kThrottleId, 0, 10}),
         [](Bench& b) {
             b.Call("RUN", kIndex, kSet);
             if (!b.actionsDone().empty()) return;
             b.Call("DEB", kIndex, kEdit);
             b.Call("VAL", kIndex, kTable);
             b.Call("RST", kIndex, kEdit);
             b.Call("CLS", kIndex, kSet);
         }},
    };
    for (const Case& c : cases) {
        // A label that cannot be read is replaced by the variable's name (tested
        // above); with labels equal to the names that fallback writes the same
        // titles, so every other difference in the written text is a fault.
        Calpack pack = Pack(c.table);
        for (const std::string& name : {kThrottle, kSwitch, kBare}) pack.Find(name)->label = name;
        const auto result = benchtest::Sweep(PluginPath(), pack, c.drive);
        EXPECT_GT(result.runs, 0) << c.what;
        EXPECT_TRUE(result.ok()) << c.what << "\n" << result.Text();
    }
}


// ---- the activation dialog -------------------------------------------------------------

using benchtest::Check;
using benchtest::Click;
using benchtest::Dialog;
using benchtest::Help;
using benchtest::Select;

constexpr int kActivation = 1010;
const std::wstring k17420 = L"The activation minimum value must not be higher than the activation maximum value";

calbench::Act SetPos(int id, int pos) {
    calbench::Act a;
    a.kind = calbench::Act::SetPos;
    a.control = id;
    a.value = pos;
    return a;
}
calbench::Act Spin(int id, int delta) {
    calbench::Act a;
    a.kind = calbench::Act::Spin;
    a.control = id;
    a.value = delta;
    return a;
}
calbench::Act Redraw(int id) {
    calbench::Act a;
    a.kind = calbench::Act::Notify;
    a.control = id;
    a.value = -12;  // NM_CUSTOMDRAW
    return a;
}
// A slider moved by the tuner: the new position, then the repaint that reads it.
std::vector<calbench::Act> Slide(int id, int pos) { return {SetPos(id, pos), Redraw(id)}; }
std::vector<calbench::Act> Acts(std::initializer_list<std::vector<calbench::Act>> parts) {
    std::vector<calbench::Act> acts;
    for (const auto& p : parts) acts.insert(acts.end(), p.begin(), p.end());
    return acts;
}

// Throttle and map switch selectable (category in VALUSER_LSTSEL); the bare
// variable also in VALUSER_LSTSXC, so locked for a user without full access.
Calpack EditPack(std::vector<uint16_t> table, int32_t accessLevel = 4) {
    Calpack pack = Pack(std::move(table));
    pack.Find(kThrottle)->category = 0x1;
    pack.Find(kSwitch)->category = 0x1;
    pack.Find(kBare)->category = 0x3;
    pack.Find(kBare)->range = std::array<int32_t, 2>{0, 50};
    pack.machine.accessLevel = accessLevel;
    return pack;
}

class ActivationDialog : public Modifications {
protected:
    // The line of a control of the activation dialog when it opened, or when
    // it ended.
    std::string ControlLine(int controlId, bool atEnd = false) const {
        const std::string mark = atEnd ? "dialog end " : "dialog open ";
        const std::string key = "  control " + std::to_string(controlId) + " ";
        bool inside = false;
        for (const auto& line : bench_->transcript()) {
            if (line.rfind("dialog ", 0) == 0) inside = line.rfind(mark + std::to_string(kActivation), 0) == 0;
            else if (inside && line.rfind(key, 0) == 0) return line;
        }
        return {};
    }
    std::vector<uint16_t> Written() const { return bench_->calpack().Find(kTable)->value.words; }
    int TableWrites() const {
        int n = 0;
        for (const auto& w : bench_->writes()) n += w.name == kTable && w.code == calvane::HOST_WRITE_VAR_DATA ? 1 : 0;
        return n;
    }
    Bench& Edit(Calpack pack, std::vector<calbench::Act> acts) {
        Bench& b = Start(std::move(pack));
        b.QueueDialog(Dialog(kActivation, std::move(acts)));
        b.Call("DEB", kIndex, kEdit);
        return b;
    }
};

TEST_F(ActivationDialog, ChoosingAVariableAndLimitsWritesTheTable) {
    Bench& b = Edit(EditPack(Table({kThrottleId, 100, 900})),
                    Acts({{Select(1086, 1), Select(1072, 2)}, Slide(1083, 3), {Click(1)}}));
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_NE(std::find(b.transcript().begin(), b.transcript().end(),
                        "dialog open 1010 \"Suplementary modifications activation setting Bench ECU\""),
              b.transcript().end());
    EXPECT_NE(ControlLine(1072).find("items=[\"MODIFICATION NOT ENABLED\", \"Bare\", \"Map switch\", "
                                     "\"Throttle position\"] sel=3"),
              std::string::npos)
        << ControlLine(1072);
    EXPECT_NE(ControlLine(1077).find("range=0..1000 pos=100"), std::string::npos) << ControlLine(1077);
    EXPECT_NE(ControlLine(1086).find("items=[\"Modification group  1\", \"Modification group  2\", "
                                     "\"Modification group  3\"]"),
              std::string::npos)
        << ControlLine(1086);
    // Group 2 takes the map switch: its zero limits are pulled into 1..3.
    EXPECT_EQ(Written(), Table({kThrottleId, 100, 900}, {kSwitchId, 1, 3}));
    EXPECT_EQ(TableWrites(), 1);
}

TEST_F(ActivationDialog, WrongSizeTableIsEditedFromTheDefaultTable) {
    Edit(EditPack(Resized(Table({kThrottleId, 1, 2}), 16)), {Click(1)});
    EXPECT_NE(ControlLine(1072).find("items=[\"MODIFICATION NOT ENABLED\", \"Bare\", \"Map switch\", "
                                     "\"Throttle position\"] sel=0"),
              std::string::npos);
    for (int id : {1076, 1077, 1082, 1083, 1084})
        EXPECT_NE(ControlLine(id).find(" disabled"), std::string::npos) << ControlLine(id);
    EXPECT_EQ(Written(), Table({}));
}

TEST_F(ActivationDialog, FaultyTableIsRepairedBeforeEditing) {
    // Group 1 has no name, group 2 limits outside 1..3 and reversed.
    Edit(EditPack(Table({kUnknownId, 5, 6}, {kSwitchId, 7, 0})), {Click(1)});
    EXPECT_EQ(Written(), Table({}, {kSwitchId, 3, 3}));
}

TEST_F(ActivationDialog, SameVariableForAllGroupsClampsEveryGroupIntoItsRange) {
    Edit(EditPack(Table({kThrottleId, 100, 900}, {}, {kThrottleId, 0, 2})),
         {Check(1084, 1), Select(1072, 2), Click(1)});
    EXPECT_EQ(Written(), Table({kSwitchId, 3, 3}, {kSwitchId, 1, 1}, {kSwitchId, 1, 2}));
}

TEST_F(ActivationDialog, SameVariableAndNoVariableDisablesAllGroups) {
    const auto table = Table({kSwitchId, 1, 2}, {kSwitchId, 1, 3}, {kSwitchId, 2, 3});
    Edit(EditPack(table), {Select(1072, 0), Click(1)});
    EXPECT_NE(ControlLine(1084).find("check=1"), std::string::npos) << ControlLine(1084);
    for (int id : {1077, 1083, 1084})
        EXPECT_NE(ControlLine(id, true).find(" disabled"), std::string::npos) << ControlLine(id, true);
    EXPECT_EQ(Written(), Table({}));
}

TEST_F(ActivationDialog, UpDownStepsStopAtTheRangeAndTheSliderFollows) {
    // Map switch 1..3: the up-down's negative steps raise the minimum.
    Edit(EditPack(Table({kSwitchId, 1, 3})),
         {Spin(1076, -1), Spin(1076, -1), Spin(1076, -1), Spin(1076, 1), Spin(1082, -1), Click(1)});
    // The minimum goes 2, 3, stays at 3, then comes down to 2; the maximum
    // stays at 3.
    EXPECT_NE(ControlLine(1077, true).find("range=1..3 pos=2"), std::string::npos) << ControlLine(1077, true);
    EXPECT_NE(ControlLine(1074, true).find("\"2\""), std::string::npos) << ControlLine(1074, true);
    EXPECT_EQ(Written(), Table({kSwitchId, 2, 3}));
}

TEST_F(ActivationDialog, RefusedRangeReadKeepsTheShownGroupsLimits) {
    Calpack pack = EditPack(Table({kThrottleId, 100, 900}));
    Bench& b = Start(pack);
    b.AddFault(calbench::Fault::Error(calvane::HOST_READ_VAR_RANGE, kThrottle, calvane::HOST_ERR_ACTION));
    b.QueueDialog(Dialog(kActivation, {Redraw(1077), Redraw(1083), Click(1)}));
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(Written(), Table({kThrottleId, 100, 900}));
    EXPECT_EQ(TableWrites(), 0);
    EXPECT_TRUE(b.triggered().empty());
}

TEST_F(ActivationDialog, RefusedIdReadOfTheChosenVariableKeepsTheGroup) {
    // The id read is the last question about the map switch when it is
    // chosen: a first run counts them.
    int asked = 0;
    {
        Bench& dry = Start(EditPack(Table({kThrottleId, 100, 900})));
        const size_t from = dry.calls().size();
        dry.QueueDialog(Dialog(kActivation, {Select(1072, 2), Click(2)}));
        dry.Call("DEB", kIndex, kEdit);
        for (size_t i = from; i < dry.calls().size(); ++i)
            asked += dry.calls()[i].code == calvane::HOST_VAR_EXISTS && dry.calls()[i].name == kSwitch ? 1 : 0;
        Finish();
    }
    ASSERT_GT(asked, 0);
    Bench& b = Start(EditPack(Table({kThrottleId, 100, 900})));
    b.AddFault(calbench::Fault::Error(calvane::HOST_VAR_EXISTS, kSwitch, calvane::HOST_ERR_ACTION, asked));
    const size_t boxes = b.boxes().size();
    b.QueueDialog(Dialog(kActivation, {Select(1072, 2), Click(1)}));
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(b.boxes().size(), boxes + 1);  // the read's box
    EXPECT_NE(ControlLine(1072, true).find("sel=3"), std::string::npos) << ControlLine(1072, true);
    EXPECT_EQ(TableWrites(), 0);
    EXPECT_TRUE(b.triggered().empty());
}

TEST_F(ActivationDialog, LimitsOfAVariableBeyondSixteenBitsStopAt65535) {
    Calpack pack = EditPack(Table({kThrottleId, 100, 65535}));
    pack.Find(kThrottle)->range = std::array<int32_t, 2>{0, 100000};
    // The maximum's up-down step up at 65535, then the minimum's slider
    // dragged to 70000.
    Edit(std::move(pack), Acts({{Spin(1082, -1)}, Slide(1077, 70000), {Click(1)}}));
    EXPECT_EQ(Written(), Table({kThrottleId, 65535, 65535}));
}

TEST_F(ActivationDialog, LockedVariableIsShownAloneWithItsLimitsDisabled) {
    Edit(EditPack(Table({kBareId, 5, 10}), 5), {Click(1)});
    EXPECT_NE(ControlLine(1072).find("items=[\"Bare\"] sel=0"), std::string::npos) << ControlLine(1072);
    for (int id : {1076, 1077, 1082, 1083, 1084})
        EXPECT_NE(ControlLine(id).find(" disabled"), std::string::npos) << ControlLine(id);
    EXPECT_EQ(TableWrites(), 0);
    EXPECT_EQ(Ends(kEdit), 1);
}

TEST_F(ActivationDialog, ReversedLimitsKeepTheTabAndTheDialog) {
    Bench& b = Edit(EditPack(Table({kThrottleId, 0, 10}, {}, {kThrottleId, 10, 20})),
                    Acts({{Select(1086, 2)}, Slide(1083, 4), {Select(1086, 0), Select(1086, 0), Click(1), Click(2)}}));
    EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{k17420, k17420, k17420}));
    EXPECT_NE(ControlLine(1086, true).find("sel=2"), std::string::npos) << ControlLine(1086, true);
    EXPECT_EQ(TableWrites(), 0);
    EXPECT_EQ(Ends(kEdit), 1);
    // The session ends at RST; a next edit opens again.
    b.Call("RST", kIndex, kEdit);
    b.QueueDialog(Dialog(kActivation, {Click(1)}));
    b.Call("DEB", kIndex, "NEXT");
    EXPECT_EQ(TableWrites(), 0);
    EXPECT_EQ(Ends("NEXT"), 1);  // nothing changed: the action ends without a write
}

TEST_F(ActivationDialog, HelpTextsOfTheVariableTheSameBoxAndTheLimits) {
    Bench& b = Edit(EditPack(Table({kThrottleId, 0, 10})),
                    {Help(1072), Help(1086), Help(1084), Help(1077), Help(1088), Click(2)});
    std::vector<std::string> helps;
    for (const auto& line : b.transcript())
        if (line.rfind("help ", 0) == 0) helps.push_back(line.substr(0, 40));
    ASSERT_EQ(helps.size(), 4u);
    EXPECT_EQ(helps[0], helps[1]);
    EXPECT_EQ(helps[0].rfind("help \"Choose the ECU variable", 0), 0u) << helps[0];
    EXPECT_EQ(helps[2].rfind("help \"When checked", 0), 0u) << helps[2];
    EXPECT_EQ(helps[3].rfind("help \"The modification group is active", 0), 0u) << helps[3];
}

TEST_F(ActivationDialog, FaultSweepOverTheEditRoad) {
    Calpack pack = EditPack(Table({kThrottleId, 100, 900}, {kUnknownId, 1, 2}));
    // No restricted variable: the offered list does not depend on the access level.
    pack.Find(kBare)->category = 0x1;
    const auto result = benchtest::Sweep(PluginPath(), pack, [](Bench& b) {
        b.Call("RUN", kIndex, kSet);
        if (!b.actionsDone().empty()) return;
        b.QueueDialog(Dialog(kActivation, Acts({{Select(1086, 1), Select(1072, 2)}, Slide(1077, 2),
                                                {SetPos(1082, 49), Check(1084, 1), Click(1)}})));
        b.Call("DEB", kIndex, kEdit);
        b.Call("FEM", kIndex, kTable);
    });
    EXPECT_GT(result.runs, 0);
    // A failed read changes what the tuner's scripted acts choose, so under a
    // fault the edit may write another whole table (and the check other
    // titles). Every other finding (a crash, a leak, an action left open, a
    // table cut short or with broken marks) is a fault.
    std::vector<std::string> faults;
    for (const std::string& f : result.failures)
        if (f.find("variable " + kTable + " left half-written: words 34 3 4 6 8 ") == std::string::npos &&
            f.find("variable " + kTitle + " left half-written: text \"Modification group #1") == std::string::npos)
            faults.push_back(f);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TEST_F(Modifications, ChangeNoticeWhoseRereadFailsLeavesATableOfUnknownFormat) {
    for (const calbench::Fault& fault : benchtest::FailedRereads(kTable)) {
        Finish();  // one bench at a time
        Bench& b = Start(Pack(Table({kThrottleId, 100, 900})));
        ASSERT_FALSE(benchtest::ReportHasRow(b, L"CALPACK MAJOR ERROR"));
        b.AddFault(fault);
        b.Call("VAL", kIndex, kTable);
        benchtest::ExpectUnknownFormatAfterFailedReread(b, kTable, kSet, kIndex);
    }
}

TEST_F(ActivationDialog, FrenchRunShowsNoEnglishText) {
    Calpack pack = EditPack(Table({}, {kThrottleId, 10, 5}));
    pack.machine.language = 1036;
    Bench& b = Edit(pack, {Click(2)});
    benchtest::ExpectShownInFrench(b, "PlgMds");
}

}  // namespace
