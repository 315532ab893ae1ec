// The bench fixture of both engine configuration plug-ins' suites: one
// bench at a time, started by RUN of the configuration table, and what the
// tests read back from it.
#pragma once

#include <gtest/gtest.h>

#include <calbench/bench.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench_test.h"

namespace enginetest {

inline const std::string kConfig = "TAB_CNFEMG";
inline const std::string kT1 = "TAB_CNFCYL";
inline const std::string kEdit = "EMG_EDIT";
inline constexpr uint32_t kLive = 8;
inline constexpr int kEditor = 1008;

class EngineSettingTest : public ::testing::Test {
protected:
    explicit EngineSettingTest(std::string plugin) : plugin_(std::move(plugin)) {}

    calbench::Bench& Start(calbench::Calpack pack, uint32_t index = kLive, calbench::Echo echo = calbench::Echo::Off) {
        index_ = index;
        if (bench_) benchtest::ExpectNoAuditProblem(*bench_);
        bench_.reset();  // one bench at a time
        bench_ = std::make_unique<calbench::Bench>(std::move(pack));
        std::string error;
        EXPECT_TRUE(bench_->Load(benchtest::PluginPath(plugin_), &error)) << error;
        EXPECT_TRUE(bench_->Handshake().ok());
        bench_->SetEcho(echo);
        bench_->Call("RUN", index, kConfig);
        return *bench_;
    }
    void TearDown() override {
        if (bench_) benchtest::ExpectNoAuditProblem(*bench_);
    }

    std::vector<std::wstring> Rows() const {
        std::vector<std::wstring> rows;
        const auto w = bench_->reportWindow();
        if (!w || !w->visible) return rows;
        for (const auto& r : w->rows) rows.push_back(r.empty() ? L"" : r[0]);
        return rows;
    }
    std::vector<std::wstring> Boxes() const {
        std::vector<std::wstring> out;
        for (const auto& b : bench_->boxes()) out.push_back(b.text);
        return out;
    }
    std::optional<int32_t> Mark() const { return bench_->calpack().Find(kT1)->mark; }
    std::vector<uint16_t> Now(const std::string& name) const { return bench_->calpack().Find(name)->value.words; }
    std::vector<std::string> TablesWritten() const {
        std::vector<std::string> out;
        for (const auto& w : bench_->writes())
            if (w.code == calvane::HOST_WRITE_VAR_DATA) out.push_back(w.name);
        return out;
    }
    int Ends(const std::string& name) const { return benchtest::Ends(*bench_, name); }
    void Edit(std::vector<calbench::Act> acts) {
        bench_->QueueDialog(benchtest::Dialog(kEditor, std::move(acts)));
        bench_->Call("DEB", index_, kEdit);
    }

    std::string plugin_;
    uint32_t index_ = kLive;
    std::unique_ptr<calbench::Bench> bench_;
};

}  // namespace enginetest
