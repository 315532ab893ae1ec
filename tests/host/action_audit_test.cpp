// The bench's action audit on the roads of an edit: an action ends once,
// by the plug-in's HOST_ACTION_DONE or by Calvane's reset export (RST...),
// whichever comes first; the plug-in's end of a dialog that the reset closed
// is that same end, and an end after the reset is a second one.
#include <calbench/bench.h>

#include "bench_test.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace calbench;
using benchtest::Click;
using benchtest::Export;

namespace {

using End = ActionRecord::End;

Calpack ProbePack() {
    return Calpack::FromJson(json::parse(R"({
      "machine": {"name": "Test machine"},
      "variables": {"TAB_PRB": {"id": 20, "words": [8, 1, 2, 3]}}
    })"));
}

bool Has(const Bench& b, const std::string& line) {
    return std::find(b.transcript().begin(), b.transcript().end(), line) != b.transcript().end();
}

const ActionRecord* Edit(const Bench& b, const std::string& name) {
    for (const auto& a : b.actions())
        if (a.verb == "DEB" && a.name == name) return &a;
    return nullptr;
}

struct Road {
    const char* what;
    std::vector<Act> dialog;  // the acts of the DEB's dialog
    // After DEB: exports with their index and name.
    std::vector<std::tuple<std::string, uint32_t, std::string>> then;
    std::vector<std::string> problems;
    End endedBy;
    bool doneInReset;
    int pluginEnds;  // HOST_ACTION_DONE sent by the plug-in
};

}  // namespace

TEST(ActionAudit, ResetRoadsOfTheProbe) {
    const std::string reset = "RSTSETPRB";
    const std::vector<Road> roads = {
        {"OK, sent, then RST before FEM", {Click(1)}, {{reset, 8, "E"}}, {}, End::Reset, false, 0},
        {"the same, then a late FEM", {Click(1)}, {{reset, 8, "E"}, {"FEMSETPRB", 8, "TAB_PRB"}}, {}, End::Reset, false, 0},
        {"the same, then a late ERR", {Click(1)}, {{reset, 8, "E"}, {"ERRSETPRB", 8, "TAB_PRB"}}, {}, End::Reset, false, 0},
        {"OK, sent, FEM, then RST", {Click(1)}, {{"FEMSETPRB", 8, "TAB_PRB"}, {reset, 8, "E"}}, {}, End::Plugin, false, 1},
        {"Cancel, then RST", {Click(2)}, {{reset, 8, "E"}}, {}, End::Plugin, false, 1},
        {"the dialog ended by RST", {Export(reset, "E")}, {}, {}, End::Reset, true, 1},
        {"a reset that ends the action itself", {Click(1)}, {{"RSTENDPRB", 8, "E"}}, {}, End::Reset, true, 1},
        {"an end after the reset returned",
         {Click(1)},
         {{reset, 8, "E"}, {"FEMLATPRB", 8, "TAB_PRB"}},
         {"action DEBSETPRB 8 \"E\" ended 2 times (first by RSTSETPRB)"},
         End::Reset,
         false,
         1},
        {"the dialog ended by a reset that ends it, then its Cancel",
         {Export("RSTENDPRB", "E")},
         {},
         {"action DEBSETPRB 8 \"E\" ended 2 times (first by RSTENDPRB)"},
         End::Reset,
         true,
         2},
        {"RST of another name (letter case)", {Click(1)}, {{reset, 8, "e"}}, {"action DEBSETPRB 8 \"E\" never ended"},
         End::Open, false, 0},
        {"RST of another index", {Click(1)}, {{reset, 9, "E"}}, {"action DEBSETPRB 8 \"E\" never ended"}, End::Open,
         false, 0},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.what);
        Bench b(ProbePack());
        ASSERT_TRUE(b.Load(PROBE_PLUGIN));
        b.Handshake();
        b.QueueDialog(benchtest::Dialog(300, r.dialog));
        b.Call("DEB", 8, "E");
        for (const auto& [exportName, index, name] : r.then) b.CallExport(exportName, index, name);
        EXPECT_EQ(b.ActionProblems(), r.problems) << b.TranscriptText();
        const ActionRecord* a = Edit(b, "E");
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->endedBy, r.endedBy);
        EXPECT_EQ(a->doneInReset, r.doneInReset);
        EXPECT_EQ(benchtest::Ends(b, "E"), r.pluginEnds);
        EXPECT_EQ(Has(b, "reset ends DEBSETPRB 8 \"E\""), r.endedBy == End::Reset) << b.TranscriptText();
        EXPECT_TRUE(b.scriptErrors().empty()) << b.TranscriptText();
        EXPECT_TRUE(b.audit().empty()) << ::testing::PrintToString(b.audit());
    }
}

// A reset ends an edit, never the RUN of the same name.
TEST(ActionAudit, ResetLeavesARunAlone) {
    Bench b(ProbePack());
    ASSERT_TRUE(b.Load(PROBE_PLUGIN));
    b.Handshake();
    b.SetActionVerbs({"RUN", "DEB", "VAL"});
    b.Call("VAL", 8, "TAB_PRB");  // an action the probe never ends
    b.Call("RST", 8, "TAB_PRB");
    ASSERT_EQ(b.actions().size(), 1u);
    EXPECT_EQ(b.actions()[0].endedBy, End::Reset);
    b.SetActionVerbs({"RUN"});
    b.CallExport("RUNSETPRB", 8, "TAB_PRB");
    b.Call("RST", 8, "TAB_PRB");
    EXPECT_EQ(b.actions()[1].endedBy, End::Plugin);
    EXPECT_TRUE(b.ActionProblems().empty());
}

// ---------------------------------------------------------------------------
// The same roads through real plug-ins: the RPM limiter's edit (one table,
// ended at FEM) and the TDC mark page of the calibrations (modeless, ended
// by its RST).

namespace {

const std::string kLimSet = "SET_LIMRAC";
const std::string kLimTable = "TAB_CNFLIMRAC";
const std::string kLimEdit = "LIMITER_EDIT";

Calpack LimiterPack() {
    Calpack pack;
    pack.machine.name = "Bench ECU";
    Variable s;
    s.name = kLimSet;
    s.id = 20;
    s.value = Value::Dwords({8, 21});
    pack.Add(s);
    Variable t;
    t.name = kLimTable;
    t.id = 21;
    t.value = Value::Words({18, 1, 200, 7500, 4500, 500, 300, 1500, 1000});
    t.errorCode = 5;
    t.errorText = "Timeout";
    pack.Add(t);
    return pack;
}

}  // namespace

TEST(ActionAudit, ResetRoadsOfTheLimiter) {
    struct Case {
        const char* what;
        std::vector<Act> dialog;
        std::vector<std::string> then;  // exports after DEB: RST with the edit's name, FEM/ERR with the table's
        bool doneInReset;
        int pluginEnds;
    };
    const std::vector<Case> cases = {
        {"OK, written and sent, then RST before FEM", {benchtest::Text(1034, L"7200"), Click(1)}, {"RST"}, false, 0},
        {"the same, then a late FEM", {benchtest::Text(1034, L"7200"), Click(1)}, {"RST", "FEM"}, false, 0},
        {"the same, then a late ERR", {benchtest::Text(1034, L"7200"), Click(1)}, {"RST", "ERR"}, false, 0},
        {"the dialog ended by RST", {benchtest::Text(1034, L"7200"), benchtest::Call("RST", kLimEdit)}, {}, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<Bench> bench;
        Bench& b = benchtest::StartBench(bench, benchtest::PluginPath("PlgLim"), LimiterPack(), 8, kLimSet);
        b.QueueDialog(benchtest::Dialog(1006, c.dialog));
        b.Call("DEB", 8, kLimEdit);
        for (const auto& verb : c.then) b.Call(verb, 8, verb == "RST" ? kLimEdit : kLimTable);
        EXPECT_TRUE(b.ActionProblems().empty()) << ::testing::PrintToString(b.ActionProblems()) << b.TranscriptText();
        const ActionRecord* a = Edit(b, kLimEdit);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->endedBy, End::Reset);
        EXPECT_EQ(a->resetExport, "RSTSETLIM");
        EXPECT_EQ(a->doneInReset, c.doneInReset);
        EXPECT_EQ(benchtest::Ends(b, kLimEdit), c.pluginEnds) << b.TranscriptText();
        EXPECT_TRUE(b.boxes().empty()) << b.TranscriptText();  // the late ERR shows nothing either
        EXPECT_TRUE(b.scriptErrors().empty()) << b.TranscriptText();
        benchtest::ExpectNoAuditProblem(b);
    }
}

TEST(ActionAudit, TheMarkPageEndedByItsResetEndsOnce) {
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
    ASSERT_TRUE(b.reportWindow().has_value()) << b.TranscriptText();
    b.CallExport("RSTSETPMH", 8, "PMH");
    EXPECT_TRUE(b.ActionProblems().empty()) << ::testing::PrintToString(b.ActionProblems()) << b.TranscriptText();
    const ActionRecord* a = nullptr;
    for (const auto& x : b.actions())
        if (x.exportName == "DEBSETPMH") a = &x;
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->endedBy, End::Reset);
    EXPECT_EQ(a->doneInReset, benchtest::Ends(b, "PMH") == 1);
    EXPECT_LE(benchtest::Ends(b, "PMH"), 1);
    benchtest::ExpectNoAuditProblem(b);
}

// calbench run passes a reset road and fails an end after the reset.
TEST(ActionAudit, RunPassesTheResetRoad) {
    const std::string dir = benchtest::OwnTempDir();
    auto run = [&](const std::string& plugin, const std::string& script, int& status) {
        const std::string file = dir + "/calbench_reset_road.json";
        std::ofstream(file) << script;
        std::string out;
        FILE* p = popen((std::string(CALBENCH_EXE) + " run " + plugin + " --script " + file + " 2>&1").c_str(), "r");
        char buf[4096];
        for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        status = WEXITSTATUS(pclose(p));
        std::remove(file.c_str());
        return out;
    };
    int st = -1;
    std::string out = run(benchtest::PluginPath("PlgLim"), R"({
        "dialogs": [{"template": 1006, "acts": [{"act": "text", "id": 1034, "text": "7200"}, {"act": "click", "id": 1}]}],
        "steps": [{"call": "RUN"}, {"call": "DEB", "name": "EDIT"}, {"call": "RST", "name": "EDIT"},
                  {"call": "FEM", "name": "TAB_CNFLIMRAC"}]})",
                          st);
    EXPECT_EQ(st, 0) << out;
    EXPECT_EQ(out.find("audit:"), std::string::npos) << out;

    const std::string pack = dir + "/calbench_reset_pack.json";
    ProbePack().Save(pack);
    out = run(std::string(PROBE_PLUGIN) + " --calpack " + pack + " --name TAB_PRB", R"({
        "dialogs": [{"template": 300, "acts": [{"act": "click", "id": 1}]}],
        "steps": [{"call": "DEB", "name": "E"}, {"call": "RST", "name": "E"}, {"export": "FEMLATPRB"}]})",
              st);
    EXPECT_EQ(st, 1) << out;
    EXPECT_NE(out.find("audit: action DEBSETPRB 8 \"E\" ended 2 times (first by RSTSETPRB)"), std::string::npos) << out;
    std::remove(pack.c_str());
}
