// The bench's acts on live values and modeless windows: a `set` act changes
// a Calpack variable while a dialog or window is open (then, if asked, its
// change notice), and a modeless window's controls are listed in the
// transcript as a dialog's are.
#include <calbench/bench.h>

#include "bench_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace calbench;

namespace {

Calpack ProbePack() {
    return Calpack::FromJson(json::parse(R"({
      "machine": {"name": "Test machine"},
      "variables": {"TAB_PRB": {"id": 20, "words": [8, 1, 2, 3]}, "LEVEL": {"id": 21, "int": 0}}
    })"));
}

Act SetAct(const std::string& json) { return Act::FromJson(json::parse(json)); }

std::vector<std::string> Marks(const Bench& b) {
    std::vector<std::string> out;
    for (const auto& w : b.writes())
        if (w.name == "TAB_PRB" && w.code == calvane::HOST_WRITE_VAR_INT) out.push_back(w.what);
    return out;
}

long IndexOf(const Bench& b, const std::string& line) {
    auto it = std::find(b.transcript().begin(), b.transcript().end(), line);
    return it == b.transcript().end() ? -1 : it - b.transcript().begin();
}

}  // namespace

// Three levels while the dialog is open: each read by the plug-in at its
// notice (by its own export, or the variable's echo export), the one
// without a notice unseen until then.
TEST(SetAct, ChangesTheValueWhileTheDialogRunsAndSendsItsNotice) {
    Bench b(ProbePack());
    ASSERT_TRUE(b.Load(PROBE_PLUGIN));
    b.Handshake();
    b.SetEchoExport("LEVEL", "NIVSETPRB");
    b.QueueDialog(benchtest::Dialog(300, {SetAct(R"({"act": "set", "var": "LEVEL", "int": 1000, "notice": "NIVSETPRB"})"),
                                          SetAct(R"({"act": "set", "var": "LEVEL", "int": 2000})"),
                                          SetAct(R"({"act": "set", "var": "LEVEL", "int": 3000, "notice": true})"),
                                          benchtest::Click(2)}));
    b.Call("DEB", 8, "E");
    EXPECT_EQ(Marks(b), (std::vector<std::string>{"mark 1000", "mark 3000"})) << b.TranscriptText();
    EXPECT_EQ(b.calpack().Find("LEVEL")->value, Value::Int(3000));
    const long set = IndexOf(b, "act set \"LEVEL\" int 1000");
    ASSERT_GE(set, 0) << b.TranscriptText();
    EXPECT_EQ(b.transcript()[static_cast<size_t>(set) + 1], "act notice NIVSETPRB 8 \"LEVEL\"");
    EXPECT_EQ(b.transcript()[static_cast<size_t>(set) + 2], "export NIVSETPRB 8 \"LEVEL\"");
    EXPECT_GE(IndexOf(b, "act set \"LEVEL\" int 2000"), 0);
    EXPECT_TRUE(b.scriptErrors().empty()) << b.TranscriptText();
    EXPECT_TRUE(b.ActionProblems().empty());
    EXPECT_TRUE(b.audit().empty());
}

TEST(SetAct, BadSetsAreErrors) {
    // Found when the act is read.
    for (const char* bad : {R"({"act": "set", "int": 1})", R"({"act": "set", "var": "LEVEL", "nit": 1})",
                            R"({"act": "set", "var": "LEVEL", "int": 1, "notice": 3})"})
        EXPECT_THROW(SetAct(bad), std::runtime_error) << bad;
    // Found when it is played: another variable's id, an export the plug-in lacks.
    Bench b(ProbePack());
    ASSERT_TRUE(b.Load(PROBE_PLUGIN));
    b.Handshake();
    b.QueueDialog(benchtest::Dialog(300, {SetAct(R"({"act": "set", "var": "LEVEL", "id": 20})"),
                                          SetAct(R"({"act": "set", "var": "LEVEL", "int": 5, "notice": "NOSUCH"})"),
                                          benchtest::Click(2)}));
    b.Call("DEB", 8, "E");
    EXPECT_EQ(b.scriptErrors(), (std::vector<std::string>{"set LEVEL: id 20 is already the id of TAB_PRB",
                                                          "set LEVEL: the plug-in has no export NOSUCH"}));
    EXPECT_EQ(b.calpack().Find("LEVEL")->id, 21);
    EXPECT_EQ(b.calpack().Find("LEVEL")->value, Value::Int(5));
}

// The TDC mark page of the calibrations, a modeless window: its controls at
// its creation, then each text that an act on it changes.
TEST(ModelessWindow, ControlsAreListedAndActsReachThem) {
    Calpack pack;
    pack.machine.name = "M1";
    for (const char* name : {"AVANCE_RPMH_0", "FIXED_PHASE_0"}) {
        Variable v;
        v.name = name;
        v.value = Value::Int(std::string(name) == "FIXED_PHASE_0" ? 0 : 32768);
        pack.Add(v);
    }
    std::unique_ptr<Bench> bench;
    Bench& b = benchtest::StartBench(bench, benchtest::PluginPath("PlgCal"), pack, 8, "TAB_CNFCAL");
    b.CallExport("DEBSETPMH", 8, "PMH");
    const long created = IndexOf(b, "window created 1003 \"Top Dead Center Reference tuning M1\" hidden rows=[]");
    ASSERT_GE(created, 0) << b.TranscriptText();
    for (const char* line : {"  control 1021 Static \" 360\"", "  control 1022 Static \"00\"", "  control 1023 Static \"???\""})
        EXPECT_GT(IndexOf(b, line), created) << line << "\n" << b.TranscriptText();
    // The hundredths up-down: its text changes and is listed after the window's line.
    ASSERT_TRUE(b.ActOnWindow(1003, {benchtest::Spin(1019, -1)}));
    const long changed = IndexOf(b, "window changed 1003 \"Top Dead Center Reference tuning M1\" visible rows=[]");
    ASSERT_GT(changed, created) << b.TranscriptText();
    EXPECT_EQ(b.transcript()[static_cast<size_t>(changed) + 1], "  control 1022 Static \"10\"") << b.TranscriptText();
    // The fixed phase: a value at the first press.
    ASSERT_TRUE(b.ActOnWindow(1003, {benchtest::Spin(1018, -1)}));
    EXPECT_EQ(std::count_if(b.transcript().begin(), b.transcript().end(),
                            [](const std::string& l) { return l.rfind("  control 1023 Static ", 0) == 0; }),
              2)
        << b.TranscriptText();
    // A set act among a window's acts.
    ASSERT_TRUE(b.ActOnWindow(1003, {SetAct(R"({"act": "set", "var": "AVANCE_RPMH_0", "int": 32800})")}));
    EXPECT_EQ(b.calpack().Find("AVANCE_RPMH_0")->value, Value::Int(32800));
    b.CallExport("RSTSETPMH", 8, "PMH");
    EXPECT_TRUE(b.scriptErrors().empty()) << b.TranscriptText();
    benchtest::ExpectNoAuditProblem(b);
}

// ---------------------------------------------------------------------------
// A bench that keeps no records (calbench run): the same audits, the same
// transcript on the trace, nothing kept that grows with the run.

namespace {

struct Played {
    std::string trace;
    std::vector<std::string> audit, actions, transcript;
    size_t calls = 0;
    int callCount = 0;
};

Played PlayLean(bool keep) {
    std::ostringstream trace;
    Bench b(ProbePack());
    b.KeepRecords(keep);
    b.SetTrace(&trace);
    b.Load(PROBE_PLUGIN);
    b.Handshake();
    b.SetActionVerbs({"RUN", "DEB", "TWO"});
    for (int round = 0; round < 3; ++round) {
        b.Call("RUN", 8, "TAB_PRB");
        b.Call("LEK", 8, "");  // a leak each round
    }
    b.Call("DBL", 8, "");  // a double free within one export
    b.Call("TWO", 8, "TAB_PRB");
    // A fault counted from the bench's first call: the fifth machine-name read fails.
    b.AddFaultFromStart(Fault::Error(calvane::HOST_GET_MACHINE_NAME, "", 3, 5));
    b.Call("LEK", 8, "");  // the fifth: refused, no leak
    Played p;
    p.trace = trace.str();
    p.audit = b.audit();
    p.actions = b.ActionProblems();
    p.transcript = b.transcript();
    p.calls = b.calls().size();
    p.callCount = b.callCount();
    return p;
}

}  // namespace

TEST(KeepRecords, WithoutRecordsTheAuditsAndTheTraceAreTheSame) {
    const Played full = PlayLean(true), lean = PlayLean(false);
    EXPECT_EQ(lean.trace, full.trace);
    EXPECT_EQ(lean.audit, full.audit);
    EXPECT_EQ(lean.actions, full.actions);
    EXPECT_EQ(lean.callCount, full.callCount);
    EXPECT_EQ(full.calls, static_cast<size_t>(full.callCount));
    EXPECT_TRUE(lean.transcript.empty());
    EXPECT_EQ(lean.calls, 0u);
    // Three leaks (the fifth read refused), one double free, TWO ended twice.
    ASSERT_EQ(lean.audit.size(), 4u) << ::testing::PrintToString(lean.audit);
    EXPECT_EQ(lean.audit[0], "double free: the answer of call 15 HOST_GET_MACHINE_NAME \"\" was freed twice");
    EXPECT_EQ(lean.audit[1], "leak: the answer of call 10 HOST_GET_MACHINE_NAME \"\" was never freed");
    EXPECT_EQ(lean.actions, (std::vector<std::string>{"action TWOSETPRB 8 \"TAB_PRB\" ended 2 times"}));
    EXPECT_NE(lean.trace.find("call 8 HOST_GET_MACHINE_NAME \"\" {0} -> 3 {0} fault"), std::string::npos) << lean.trace;
}

// ---------------------------------------------------------------------------
// The cell act on a list narrower than its columns: the list scrolls
// sideways until the cell shows and the click lands inside it; an act that
// hits no cell is an error.

TEST(CellAct, ScrollsSidewaysToTheCellAndAMissIsAnError) {
    struct Case {
        int row, column;
        std::string hit;   // what the dialog's hit test found ("" none)
        bool error;
    };
    const Case cases[] = {
        {0, 1, "0,1", false},
        {1, 2, "1,2", false},  // the 1000-pixel comment column
        {0, 3, "0,3", false},  // beyond the list's width
        {1, 0, "1,0", false},  // and back to the first column
        {0, 4, "", true},      // no such column
        {2, 0, "", true},      // no such row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column));
        Bench b;
        ASSERT_TRUE(b.Load(WIDE_LIST_PLUGIN));
        Act cell;
        cell.kind = Act::Cell;
        cell.control = 1010;
        cell.row = c.row;
        cell.column = c.column;
        std::vector<Act> acts;
        if (c.column == 0 && !c.error) acts.push_back([&] {  // first far to the right
            Act far = cell;
            far.column = 3;
            return far;
        }());
        acts.push_back(cell);
        acts.push_back(benchtest::Click(1));
        b.QueueDialog(benchtest::Dialog(100, acts));
        b.CallExport("WLSDLG", 0, "");
        std::string shown;
        bool atEnd = false;
        for (const auto& line : b.transcript()) {
            if (line.rfind("dialog end 100", 0) == 0) atEnd = true;
            if (atEnd && line.rfind("  control 1011 Static ", 0) == 0) shown = line.substr(22);
        }
        EXPECT_EQ(shown, "\"" + c.hit + "\"") << b.TranscriptText();
        EXPECT_EQ(!b.scriptErrors().empty(), c.error) << b.TranscriptText();
    }
}

// The gear-position recording of the sample's six-speed gear box, the gear
// level changed by set acts while the recording dialog runs, each followed
// by its change notice: each gear is recorded at its own level.
TEST(SetAct, GearRecordingOnTheSampleRecordsEachLevel) {
    json recording = json::array();
    const std::vector<int> levels = {250, 750, 1250, 1750, 2250, 2750};
    for (int level : levels)
        for (const json& a : {json{{"act", "set"}, {"var", "GEAR_LEVEL"}, {"int", level}, {"notice", "NIVSETGEA"}},
                              json{{"act", "click"}, {"id", 1117}}, json{{"act", "call"}, {"verb", "TIM"}, {"name", "EDIT"}},
                              json{{"act", "clock"}, {"ms", 5000}}, json{{"act", "call"}, {"verb", "TIM"}, {"name", "EDIT"}}})
            recording.push_back(a);
    const json script = {
        {"dialogs", {{{"template", 1015}, {"acts", {{{"act", "click"}, {"id", 1082}}, {{"act", "click"}, {"id", 1}}}}},
                     {{"template", 1016}, {"acts", recording}}}},
        {"steps", {{{"call", "RUN"}}, {{"call", "DEB"}, {"name", "EDIT"}}, {{"call", "FEM"}, {"name", "TAB_CNFGEDSEQ"}},
                   {{"call", "RST"}, {"name", "EDIT"}}}}};
    Bench b;
    ASSERT_TRUE(b.Load(benchtest::PluginPath("PlgGea")));
    b.Handshake();
    RunScript(b, script, 8, "SET_GEA");
    EXPECT_TRUE(b.scriptErrors().empty()) << b.TranscriptText();
    const auto& table = b.calpack().Find("TAB_CNFGEDSEQ")->value.words;
    ASSERT_GE(table.size(), 3 * levels.size()) << b.TranscriptText();
    // The gear words at the end: each gear's limits around its recorded level.
    for (size_t g = 0; g < levels.size(); ++g) {
        const size_t at = table.size() - 3 * (levels.size() - g);
        EXPECT_LT(table[at], levels[g]) << g;
        EXPECT_GT(table[at + 1], levels[g]) << g;
        EXPECT_EQ(table[at + 2], 0x8000 + g) << g;
    }
    EXPECT_TRUE(b.ActionProblems().empty()) << ::testing::PrintToString(b.ActionProblems());
    benchtest::ExpectNoAuditProblem(b);
}
