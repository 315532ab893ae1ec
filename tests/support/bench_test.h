// Shared pieces of the tests that drive a plug-in through the bench host:
// where the plug-ins are, the tuner's acts on a dialog, what ended, and the
// fault sweep over a scenario.
#pragma once

#include <gtest/gtest.h>

#include <calbench/bench.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace benchtest {

// A deliverable plug-in of the build, or a test plug-in.
inline std::string PluginPath(const std::string& stem) { return std::string(CALVANE_PLUGIN_DIR) + "/" + stem + ".so"; }
inline std::string TestPluginPath(const std::string& stem) {
    return std::string(CALVANE_TEST_PLUGIN_DIR) + "/" + stem + ".so";
}

// The tuner's acts.
inline calbench::Act Text(int id, const std::wstring& text) {
    calbench::Act a;
    a.kind = calbench::Act::SetText;
    a.control = id;
    a.text = text;
    return a;
}
inline calbench::Act Click(int id) {
    calbench::Act a;
    a.kind = calbench::Act::Click;
    a.control = id;
    return a;
}
inline calbench::Act Check(int id, int state) {
    calbench::Act a;
    a.kind = calbench::Act::Check;
    a.control = id;
    a.value = state;
    return a;
}
inline calbench::Act Select(int id, int index) {
    calbench::Act a;
    a.kind = calbench::Act::Select;
    a.control = id;
    a.value = index;
    return a;
}
inline calbench::Act Help(int id, int x = 10, int y = 20) {
    calbench::Act a;
    a.kind = calbench::Act::Help;
    a.control = id;
    a.x = x;
    a.y = y;
    return a;
}
// A trackbar's new position, or an up-down's target position (the change
// from its position is the notification's delta).
// An up-down's arrow pressed: -1 up, +1 down.
inline calbench::Act Spin(int id, int delta) {
    calbench::Act a;
    a.kind = calbench::Act::Spin;
    a.control = id;
    a.value = delta;
    return a;
}
inline calbench::Act Pos(int id, int pos) {
    calbench::Act a;
    a.kind = calbench::Act::SetPos;
    a.control = id;
    a.value = pos;
    return a;
}
// An export of the same plug-in called while the dialog is open.
inline calbench::Act Call(const std::string& verb, const std::string& name) {
    calbench::Act a;
    a.kind = calbench::Act::Call;
    a.verb = verb;
    a.name = name;
    return a;
}
// An export of the same plug-in by its full name while the dialog is open.
inline calbench::Act Export(const std::string& exportName, const std::string& name) {
    calbench::Act a;
    a.kind = calbench::Act::Export;
    a.exportName = exportName;
    a.name = name;
    return a;
}
inline calbench::DialogScript Dialog(int templateId, std::vector<calbench::Act> acts) {
    calbench::DialogScript d;
    d.templateId = templateId;
    d.acts = std::move(acts);
    return d;
}

// What the machine last received of a variable: the record of the last
// write that succeeded before the last transmission that went out, as it was
// sent ("{-1, 65535}", "{8, words 8 0 0 0}"); nullopt when none went out.
inline std::optional<std::string> LastSent(const calbench::Bench& bench, const std::string& name) {
    std::optional<std::string> written, sent;
    for (const auto& c : bench.calls()) {
        if (c.name != name || c.ret != 0) continue;
        if (c.code == calvane::HOST_WRITE_VAR_DATA) written = c.sent;
        if (c.code == calvane::HOST_TRIGGER_VAR) sent = written;
    }
    return sent;
}

// How often the action of that name was ended.
inline int Ends(const calbench::Bench& bench, const std::string& name) {
    int n = 0;
    for (const auto& [handle, done] : bench.actionsDone()) n += done == name ? 1 : 0;
    return n;
}

// The texts of every message box so far.
inline std::vector<std::wstring> BoxTexts(const calbench::Bench& bench) {
    std::vector<std::wstring> out;
    for (const auto& b : bench.boxes()) out.push_back(b.text);
    return out;
}

// The first column of the report window's rows while it is visible.
inline std::vector<std::wstring> ReportRows(const calbench::Bench& bench) {
    std::vector<std::wstring> rows;
    const auto w = bench.reportWindow();
    if (!w || !w->visible) return rows;
    for (const auto& r : w->rows) rows.push_back(r.empty() ? L"" : r[0]);
    return rows;
}

// Whether the visible report window has a row of that first column.
inline bool ReportHasRow(const calbench::Bench& bench, const std::wstring& row) {
    for (const auto& r : ReportRows(bench))
        if (r == row) return true;
    return false;
}

// The two ways the re-read of a present table fails: refused, and answered
// with a size word that disagrees with the byte count.
inline std::vector<calbench::Fault> FailedRereads(const std::string& name) {
    return {calbench::Fault::Error(calvane::HOST_READ_VAR_ARRAY, name, calvane::HOST_ERR_ACTION),
            calbench::Fault::Ill(calvane::HOST_READ_VAR_ARRAY, name, calbench::Shape::OddTable)};
}

// After a change notice whose re-read failed: the table of unknown format,
// reported, marked, and its save refused.
inline void ExpectUnknownFormatAfterFailedReread(calbench::Bench& bench, const std::string& table,
                                                 const std::string& command, uint32_t index) {
    EXPECT_TRUE(ReportHasRow(bench, L"CALPACK MAJOR ERROR")) << bench.TranscriptText();
    EXPECT_EQ(bench.calpack().Find(table)->mark, 1);
    const int refused = bench.refusedSaves();
    bench.Call("SAV", index, command);
    EXPECT_EQ(bench.refusedSaves(), refused + 1);
}

inline bool ReportVisible(const calbench::Bench& bench) {
    const auto w = bench.reportWindow();
    return w && w->visible;
}

// A bench with the plug-in loaded, its handshake answered and the creating
// verb sent with the index and name.
inline calbench::Bench& StartBench(std::unique_ptr<calbench::Bench>& bench, const std::string& pluginPath,
                                   calbench::Calpack pack, uint32_t index, const std::string& name,
                                   const std::string& verb = "RUN") {
    bench = std::make_unique<calbench::Bench>(std::move(pack));
    std::string error;
    EXPECT_TRUE(bench->Load(pluginPath, &error)) << error;
    EXPECT_TRUE(bench->Handshake().ok());
    bench->Call(verb, index, name);
    return *bench;
}

inline void ExpectNoAuditProblem(const calbench::Bench& bench) {
    const auto problems = bench.audit();
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

// The fault sweep of a scenario on a plug-in: load, handshake, drive.
inline calbench::SweepResult Sweep(const std::string& pluginPath, calbench::Calpack pack,
                                   std::function<void(calbench::Bench&)> drive) {
    calbench::SweepOptions options;
    options.calpack = std::move(pack);
    return calbench::FaultSweep(
        [pluginPath, drive](calbench::Bench& bench) {
            if (!bench.Load(pluginPath)) return;
            bench.Handshake();
            drive(bench);
        },
        options);
}

}  // namespace benchtest

namespace benchtest {

// The rows of a list view as the n-th modal dialog of that template showed
// it when it opened (columns joined by " | "), from the transcript.
inline std::vector<std::string> ListRowsAtOpen(const calbench::Bench& bench, int templateId, int controlId,
                                               int nth = 0) {
    const std::string open = "dialog open " + std::to_string(templateId) + " ";
    const std::string key = "  control " + std::to_string(controlId) + " ";
    int seen = -1;
    bool inside = false;
    for (const auto& line : bench.transcript()) {
        if (line.rfind("dialog open ", 0) == 0) {
            inside = line.rfind(open, 0) == 0 && ++seen == nth;
            continue;
        }
        if (!inside || line.rfind(key, 0) != 0) continue;
        std::vector<std::string> rows;
        const size_t at = line.find(" rows=[");
        if (at == std::string::npos) return rows;
        // Quoted strings, with \" and \\ escaped.
        for (size_t i = at + 7; i < line.size(); ++i) {
            if (line[i] != '"') continue;
            std::string row;
            for (++i; i < line.size() && line[i] != '"'; ++i) {
                if (line[i] == '\\' && i + 1 < line.size()) ++i;
                row += line[i];
            }
            rows.push_back(row);
        }
        return rows;
    }
    return {};
}

}  // namespace benchtest
