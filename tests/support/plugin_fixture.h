// The base fixture of the plug-in suites: a bench with one plug-in loaded,
// its setting started, and what the tuner and the host saw. Its tear-down
// checks the rules that hold for every plug-in on every road: the bench's
// ownership audit before and after the plug-in unloads, every action ended
// exactly once (the plug-in's own begin exports included), and nothing left
// forced on the machine or in the Calpack.
#pragma once

#include <gtest/gtest.h>

#include <calbench/bench.h>

#include "bench_test.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace benchtest {

// The exports that begin an action, by plug-in: RUN and DEB (every DEB...
// export) for all, and each plug-in's own begin verbs beside them.
inline std::vector<std::string> BeginVerbs(const std::string& stem) {
    static const std::map<std::string, std::vector<std::string>> own = {
        {"PlgCmd", {"NOR", "CTO"}},                      // NORSETCMD, CTOSETCMD
        {"PlgPil", {"INI", "NOR", "COP", "COL", "COS"}},  // INISETPIL ... COSSETPIL (DEBORDPIL is a DEB)
        {"PlgCni", {"USI"}},                             // USIPAKCNI
    };
    std::vector<std::string> verbs{"RUN", "DEB"};
    if (auto it = own.find(stem); it != own.end()) verbs.insert(verbs.end(), it->second.begin(), it->second.end());
    return verbs;
}

// An output or mode a plug-in may force, and its safe state.
struct ForcedOutput {
    std::string variable;
    calbench::Value safe;
};

// What each plug-in may force by fixed name. PlgTmo's test table is named by
// its setting: its fixture adds it (TestTableOutput).
inline std::vector<ForcedOutput> ForcedOutputs(const std::string& stem) {
    if (stem == "PlgCal")
        return {{"FORCE_ELMOT_0", calbench::Value::Int(0xFFFF)},
                {"FORCE_EGR_0", calbench::Value::Int(0xFFFF)},
                {"FIXED_PHASE_0", calbench::Value::Int(0)}};
    return {};
}
inline ForcedOutput TestTableOutput(const std::string& table) {
    return {table, calbench::Value::Words({8, 0, 0, 0})};
}

// Problems of the outputs the plug-in forced (wrote another value than the
// safe one): the last value written to the Calpack is not the safe one, or
// the machine's last transmission of the variable (HOST_TRIGGER_VAR sends
// what the Calpack holds then) carried another value. An output the plug-in
// never forced is the Calpack's own, whatever it sends of it.
inline std::vector<std::string> ForcedProblems(const calbench::Bench& bench, const std::vector<ForcedOutput>& outputs) {
    std::vector<std::string> out;
    for (const auto& o : outputs) {
        const std::string safe = o.safe.Summary();
        // The values written, in order (only applied writes are recorded).
        std::vector<std::string> values;
        for (const auto& w : bench.writes())
            if (w.code == calvane::HOST_WRITE_VAR_DATA && w.name == o.variable) values.push_back(w.what);
        std::optional<std::string> now;
        if (auto it = bench.before().find(o.variable); it != bench.before().end()) now = it->second.Summary();
        std::optional<std::string> sent;
        size_t next = 0;
        for (const auto& c : bench.calls()) {
            if (c.name != o.variable || c.ret != 0) continue;
            if (c.code == calvane::HOST_WRITE_VAR_DATA && next < values.size()) now = values[next++];
            if (c.code == calvane::HOST_TRIGGER_VAR) sent = now.value_or("?");
        }
        const bool forcedOnce = std::any_of(values.begin(), values.end(), [&](const auto& v) { return v != safe; });
        if (forcedOnce && values.back() != safe)
            out.push_back(o.variable + " left " + values.back() + " in the Calpack (safe: " + safe + ")");
        if (forcedOnce && sent && *sent != safe) out.push_back(o.variable + " last transmitted as " + *sent + " (safe: " + safe + ")");
    }
    return out;
}

// For a fault sweep's scenario, at its end (the plug-in unloaded): each
// output left forced gets the text of its problem as its value, which the
// sweep reports as a half-written variable.
inline void MarkForcedProblems(calbench::Bench& bench, const std::vector<ForcedOutput>& outputs) {
    for (const auto& problem : ForcedProblems(bench, outputs))
        if (auto* v = bench.calpack().Find(problem.substr(0, problem.find(' '))))
            v->value = calbench::Value::Text("left forced: " + problem);
}

// Every rule on a bench whose plug-in is still loaded: the ownership audit
// now, then the plug-in unloaded (where what is still forced is released at
// the latest), the ownership audit again, every action ended exactly once,
// nothing forced.
inline void ExpectRulesKept(calbench::Bench& bench, const std::vector<ForcedOutput>& outputs,
                            const std::function<bool(const calbench::ActionRecord&)>& mayStayOpen = {}) {
    const auto before = bench.audit();
    EXPECT_TRUE(before.empty()) << "before unload: " << ::testing::PrintToString(before);
    bench.Unload();
    const auto after = bench.audit();
    EXPECT_TRUE(after.empty()) << "after unload: " << ::testing::PrintToString(after);
    const auto actions = bench.ActionProblems(mayStayOpen);
    EXPECT_TRUE(actions.empty()) << ::testing::PrintToString(actions);
    const auto forced = ForcedProblems(bench, outputs);
    EXPECT_TRUE(forced.empty()) << ::testing::PrintToString(forced);
}

class PluginTest : public ::testing::Test {
protected:
    // testPlugin: one of the test-only plug-ins of the build.
    explicit PluginTest(std::string stem, uint32_t index = 8, bool testPlugin = false)
        : stem_(std::move(stem)), index_(index), testPlugin_(testPlugin), forced_(ForcedOutputs(stem_)) {}

    // A fresh bench with the plug-in loaded and its handshake answered. The
    // bench before it (a test may start several) is checked and goes first.
    calbench::Bench& Load(calbench::Calpack pack) {
        Finish();
        bench_ = std::make_unique<calbench::Bench>(std::move(pack));
        bench_->SetActionVerbs(BeginVerbs(stem_));
        std::string error;
        EXPECT_TRUE(bench_->Load(Path(), &error)) << error;
        EXPECT_TRUE(bench_->Handshake().ok());
        return *bench_;
    }
    // Load, then the creating verb at the index with the name.
    calbench::Bench& Start(calbench::Calpack pack, const std::string& name, std::optional<uint32_t> index = {},
                           const std::string& verb = "RUN") {
        calbench::Bench& b = Load(std::move(pack));
        b.Call(verb, index.value_or(index_), name);
        return b;
    }
    void TearDown() override { Finish(); }

    // Checks the rules on the current bench and lets it go.
    void Finish() {
        if (!bench_) return;
        ExpectRulesKept(*bench_, forced_, mayStayOpen_);
        bench_.reset();
    }

    // An output the plug-in may force beside its fixed ones.
    void WatchForced(ForcedOutput o) { forced_.push_back(std::move(o)); }
    // The actions that may stay open after the plug-in unloaded (default:
    // RUN actions).
    void SetMayStayOpen(std::function<bool(const calbench::ActionRecord&)> f) { mayStayOpen_ = std::move(f); }

    std::string Path() const { return testPlugin_ ? TestPluginPath(stem_) : PluginPath(stem_); }
    calbench::Bench& B() { return *bench_; }
    const calbench::Bench& B() const { return *bench_; }
    calbench::Variable& V(const std::string& name) { return *bench_->calpack().Find(name); }

    std::vector<std::wstring> BoxTexts() const { return benchtest::BoxTexts(*bench_); }
    std::vector<std::wstring> ReportRows() const { return benchtest::ReportRows(*bench_); }
    static std::vector<std::wstring> BoxTexts(const calbench::Bench& b) { return benchtest::BoxTexts(b); }
    static std::vector<std::wstring> ReportRows(const calbench::Bench& b) { return benchtest::ReportRows(b); }
    bool ReportVisible() const { return benchtest::ReportVisible(*bench_); }
    bool ReportHasRow(const std::wstring& row) const { return benchtest::ReportHasRow(*bench_, row); }
    int Ends(const std::string& name) const { return benchtest::Ends(*bench_, name); }
    static int Ends(const calbench::Bench& bench, const std::string& name) { return benchtest::Ends(bench, name); }
    // The writes of that code (HOST_WRITE_VAR_DATA: the values written).
    int Writes(int32_t code = calvane::HOST_WRITE_VAR_DATA) const {
        int n = 0;
        for (const auto& w : bench_->writes()) n += w.code == code ? 1 : 0;
        return n;
    }
    // The values written to one variable, in order.
    std::vector<std::string> DataWrites(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& w : bench_->writes())
            if (w.code == calvane::HOST_WRITE_VAR_DATA && w.name == name) out.push_back(w.what);
        return out;
    }
    int Triggers(const std::string& name) const {
        const auto& t = bench_->triggered();
        return static_cast<int>(std::count(t.begin(), t.end(), name));
    }
    // A word table as the Calpack holds it now.
    std::vector<uint16_t> TableNow(const std::string& name) const { return bench_->calpack().Find(name)->value.words; }
    // How many modal dialogs of that template opened (0: any).
    int DialogsOpened(int templateId = 0) const {
        const std::string open = "dialog open " + (templateId ? std::to_string(templateId) + " " : std::string());
        int n = 0;
        for (const auto& line : bench_->transcript()) n += line.rfind(open, 0) == 0 ? 1 : 0;
        return n;
    }

    std::string stem_;
    uint32_t index_;
    bool testPlugin_;
    std::unique_ptr<calbench::Bench> bench_;

private:
    std::vector<ForcedOutput> forced_;
    std::function<bool(const calbench::ActionRecord&)> mayStayOpen_;
};

}  // namespace benchtest
