// The sample machine that calbench embeds: every plug-in loads it and checks
// it without a fault, and every sample script plays a whole edit road
// (editor opened, a value changed, OK, write, transmission, end) with no
// audit problem, no action problem and no script error.
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include "bench_test.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sys/wait.h>
#include <string>
#include <vector>

namespace {

using calbench::Bench;
using calbench::Calpack;

const std::string kSamples = CALVANE_SAMPLES_DIR;

const std::vector<std::string> kPlugins = {"PlgLim", "PnlDisp", "PlgGea", "PlgCmd", "VrxEmg", "PlgEmg", "PlgPid",
                                           "PlgRgn", "PlgCni", "PlgDbf", "PlgCou", "PlgCmp", "PlgFfl", "PlgMds",
                                           "PlgTmo", "PlgTur", "EtaPnl", "PlgSen", "PlgPil", "PlgCal"};
// The plug-ins without a check of their own: the displays.
const std::set<std::string> kDisplays = {"EtaPnl", "PnlDisp"};

// The sample's setting of a plug-in (its "plugins" entry, kept by upper-case name).
const calbench::PluginSetting* SettingOf(const Calpack& pack, std::string plugin) {
    for (auto& c : plugin) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto it = pack.plugins.find(plugin);
    return it == pack.plugins.end() ? nullptr : &it->second;
}

std::vector<std::string> TranscriptLines(const Bench& bench, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& line : bench.transcript())
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

// No problem left after a run: blocks, actions (RUN, and the engine-state
// display's action, may stay open), failed acts, acts left over, script errors.
void ExpectNoProblem(const Bench& bench, const std::string& what) {
    EXPECT_TRUE(bench.audit().empty()) << what << ": " << ::testing::PrintToString(bench.audit());
    const auto actions = bench.ActionProblems(
        [&](const calbench::ActionRecord& a) { return a.verb == "RUN" || what == "PnlDisp"; });
    EXPECT_TRUE(actions.empty()) << what << ": " << ::testing::PrintToString(actions);
    for (const auto& line : bench.transcript()) {
        EXPECT_EQ(line.find("-> failed"), std::string::npos) << what << ": " << line;
        EXPECT_EQ(line.find("acts left"), std::string::npos) << what << ": " << line;
        EXPECT_NE(line.rfind("error ", 0), 0u) << what << ": " << line;
    }
}

// calbench's output and exit status, run from the project's folder.
std::string Calbench(const std::string& args, int* status) {
    const std::string root = std::filesystem::path(kSamples).parent_path().string();
    const std::string command = "cd '" + root + "' && '" + CALBENCH_EXE + "' " + args + " --plugins '" +
                                CALVANE_PLUGIN_DIR + "' 2>&1";
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (p == nullptr) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    const int st = pclose(p);
    *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return out;
}

TEST(SampleMachine, NamesASettingForEveryPlugin) {
    const Calpack pack = Calpack::Default();
    EXPECT_EQ(pack.plugins.size(), kPlugins.size());
    for (const auto& plugin : kPlugins) {
        const auto* setting = SettingOf(pack, plugin);
        ASSERT_NE(setting, nullptr) << plugin;
        EXPECT_FALSE(setting->name.empty()) << plugin;
    }
    // The embedded sample is the file.
    EXPECT_EQ(Calpack::FromFile(kSamples + "/default.calpack.json").ToJson(), pack.ToJson());
}

// Each plug-in's creating verb on its own setting: no box, the report window
// hidden, every mark written 0; the displays write their texts or show their
// dialog.
TEST(SampleMachine, EveryPluginChecksItWithoutAFault) {
    const Calpack pack = Calpack::Default();
    for (const auto& plugin : kPlugins) {
        SCOPED_TRACE(plugin);
        const auto* setting = SettingOf(pack, plugin);
        ASSERT_NE(setting, nullptr);
        Bench bench;
        std::string error;
        ASSERT_TRUE(bench.Load(benchtest::PluginPath(plugin), &error)) << error;
        ASSERT_TRUE(bench.Handshake().ok());
        const bool display = kDisplays.count(plugin) != 0;
        bench.Call(display ? "DEB" : "RUN", setting->index, setting->name);

        EXPECT_TRUE(bench.boxes().empty()) << bench.TranscriptText();
        for (const auto& w : bench.windows())
            EXPECT_TRUE(!w.visible || w.destroyed) << Bench::RenderWindow(w);
        int marks = 0;
        for (const auto& w : bench.writes()) {
            if (w.what.rfind("mark ", 0) != 0) continue;
            ++marks;
            EXPECT_EQ(w.what, "mark 0") << w.name;
        }
        if (plugin == "EtaPnl") {
            EXPECT_EQ(TranscriptLines(bench, "dialog open 1010 ").size(), 1u) << bench.TranscriptText();
            EXPECT_TRUE(bench.writes().empty());
        } else if (plugin == "PnlDisp") {
            EXPECT_EQ(bench.calpack().Find("ETAT_REGIME")->value.text,
                      "Engine\tstopped\nFlywheel teeth\tnot seen\nEngine dynamic phase\tnot fetched");
            EXPECT_EQ(bench.calpack().Find("ETAT_MOTEUR")->value.text, "Engine\tusage not ready");
        } else {
            EXPECT_GT(marks, 0) << "no check ran\n" << bench.TranscriptText();
        }
        ExpectNoProblem(bench, plugin);
    }
}

// What a developer types: `calbench run PLUGIN` without an option, and each
// sample script with --trace, exit 0 with no box, no report and no audit line.
TEST(SampleMachine, CalbenchRunsEveryPluginAndScriptCleanly) {
    for (const auto& plugin : kPlugins) {
        SCOPED_TRACE(plugin);
        int status = -1;
        std::string out = Calbench("run " + plugin, &status);
        EXPECT_EQ(status, 0) << out;
        EXPECT_EQ(out.find("\n["), std::string::npos) << out;  // a message box: "[stop] ..."
        EXPECT_EQ(out.find("audit: "), std::string::npos) << out;
        EXPECT_EQ(out.find(": mark 1\n"), std::string::npos) << out;
        if (kDisplays.count(plugin) == 0) {
            // Every report window is printed hidden.
            for (size_t at = out.find("\n== "); at != std::string::npos; at = out.find("\n== ", at + 1))
                EXPECT_NE(out.substr(at, out.find('\n', at + 1) - at).find(" (hidden) =="), std::string::npos) << out;
        }
        if (kDisplays.count(plugin) != 0) continue;
        out = Calbench("run " + plugin + " --script samples/scripts/" + plugin + ".json --trace", &status);
        EXPECT_EQ(status, 0) << out;
        EXPECT_EQ(out.find("\nbox "), std::string::npos) << out;
        EXPECT_EQ(out.find("audit: "), std::string::npos) << out;
        EXPECT_NE(out.find("\ntransmitted: "), std::string::npos) << out;
    }
}

// Every sample script: the plug-in's editor opens, OK ends it, the new value
// is written and transmitted, the end of the transmission ends the edit.
TEST(SampleScripts, EachPlaysAWholeEditRoad) {
    const Calpack pack = Calpack::Default();
    std::vector<std::string> scripts;
    for (const auto& entry : std::filesystem::directory_iterator(kSamples + "/scripts"))
        if (entry.path().extension() == ".json") scripts.push_back(entry.path().string());
    std::sort(scripts.begin(), scripts.end());
    // One for every plug-in with an editor (all but the displays).
    for (const auto& plugin : kPlugins) {
        if (kDisplays.count(plugin) == 0) {
            EXPECT_TRUE(std::filesystem::exists(kSamples + "/scripts/" + plugin + ".json")) << plugin;
        }
    }
    // The scripts name their files (an injector pack) from the project's folder.
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(kSamples).parent_path());
    for (const auto& path : scripts) {
        const std::string plugin = std::filesystem::path(path).stem().string();
        SCOPED_TRACE(path);
        const auto* setting = SettingOf(pack, plugin);
        ASSERT_NE(setting, nullptr) << "no setting for " << plugin;
        std::ifstream in(path);
        const calbench::json script = calbench::json::parse(in);
        Bench bench;
        std::string error;
        ASSERT_TRUE(bench.Load(benchtest::PluginPath(plugin), &error)) << error;
        ASSERT_TRUE(bench.Handshake().ok());
        try {
            calbench::RunScript(bench, script, setting->index, setting->name);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "script error: " << e.what();
        }
        ExpectNoProblem(bench, plugin);
        EXPECT_TRUE(bench.boxes().empty()) << bench.TranscriptText();
        // The editor ended with OK, something was written and transmitted.
        bool ok = false;
        for (const auto& line : bench.transcript())
            ok = ok || (line.rfind("dialog end ", 0) == 0 && line.ends_with(" -> 1"));
        EXPECT_TRUE(ok) << bench.TranscriptText();
        const bool wrote = std::any_of(bench.writes().begin(), bench.writes().end(),
                                       [](const calbench::WriteRecord& w) { return w.what.rfind("mark ", 0) != 0; });
        EXPECT_TRUE(wrote) << bench.TranscriptText();
        EXPECT_FALSE(bench.triggered().empty()) << bench.TranscriptText();
        // Every edit action (not the RUN) ended exactly once.
        int edits = 0;
        for (const auto& a : bench.actions()) {
            if (a.verb == "RUN") continue;
            ++edits;
            EXPECT_EQ(a.ends, 1) << a.exportName << " " << a.name;
        }
        EXPECT_GT(edits, 0);
    }
    std::filesystem::current_path(cwd);
}

}  // namespace
