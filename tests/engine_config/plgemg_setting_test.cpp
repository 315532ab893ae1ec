// The engine configuration setting of PlgEmg through the bench host: RUN
// with its check and flywheel table rewrite, the phase rules in the report,
// the command rules and their refused keywords, the size rule of the older
// crank and phase table, SAV, the change notices and the edit road.
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include "bench_test.h"
#include "french_run.h"

#include <memory>
#include <string>
#include <vector>

#include "plgemg/plgemg_tables.h"

namespace {

using calbench::Bench;
using calbench::Calpack;
using calbench::Value;
using Words = std::vector<uint16_t>;

const std::string kConfig = "TAB_CNFEMG";
const std::string kCommands = "TAB_CNFEMGCMD";
const std::string kT1 = "TAB_CNFCYL";
const std::string kT2 = "TAB_CNFVLM";
const std::string kT3 = "TAB_CNFVLMFEN";
const std::string kT4 = "TAB_CNFVLMANG";
const std::string kT5 = "TAB_CNFVLMPOS";
const std::string kT6 = "TAB_CNFVLMPRE";
const std::string kEdit = "EMG_EDIT";
constexpr uint32_t kLive = 8;
constexpr uint32_t kOffline = 5;

const std::wstring k17014 =
    L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nEngine management homogeneity control "
    L"aborted.\nContact Torvel";
const std::wstring k18114 =
    L"Flywheel description tables are erroneous or not optimized : the engine does not run correctly or at its best";

// A 60-2 target on four cylinders at a regular angle, the intake phase
// leading on marks position with one mark, no exhaust phase.
struct Engine {
    Words t1{6, 4, 0}, t2, t3, t4, t5, t6;
};

Engine Consistent() {
    Engine e;
    e.t2.assign(18, 0);
    e.t2[0] = 36;
    e.t2[plgemg::kT2Teeth] = 58;
    e.t2[plgemg::kT2Positions] = 60;
    e.t2[plgemg::kT2SyncRpm] = 400;
    e.t2[plgemg::kT2Rebuilt] = 0xFFFF;
    e.t2[plgemg::kT2IntakeType] = plgemg::kPhaseMarksPosition;
    e.t2[plgemg::kT2IntakeMarks] = 1;
    EXPECT_TRUE(plgemg::BuildFlywheelTables(e.t2, e.t1, e.t3, e.t4, e.t5, e.t6));
    return e;
}

// The same target whose flywheel description tables were never built.
Engine Stale() {
    Engine e = Consistent();
    for (size_t w : {3u, 4u, 7u, 8u, 9u, 10u, 11u, 12u, 13u}) e.t2[w] = 0;
    e.t3 = e.t4 = e.t5 = e.t6 = Words{4, 0};
    return e;
}

const std::string kRulesText = "CN0 = 8 FNC = F_FOUR CN0 = 0 FNC = F_NEVER CN0 = 1 SUP = S_SINGLE";

Calpack Pack(const Engine& e, const std::string& rules = kRulesText) {
    Calpack pack;
    pack.machine.name = "Bench ECU";
    auto add = [&](const std::string& name, int32_t id, Value value) {
        calbench::Variable v;
        v.name = name;
        v.id = id;
        v.value = std::move(value);
        pack.Add(v);
    };
    add(kConfig, 100, Value::Dwords({40, 101, 102, 103, 104, 105, 106, 107, 108, 109}));
    add(kCommands, 101, Value::Text(rules));
    add("TAB_CNFEMGCAPA", 102, Value::Dwords({8, 0x81FF}));
    add("TAB_CNFEMGCAPB", 103, Value::Dwords({8, 0x001F001F}));
    add(kT1, 104, Value::Words(e.t1));
    add(kT2, 105, Value::Words(e.t2));
    add(kT3, 106, Value::Words(e.t3));
    add(kT4, 107, Value::Words(e.t4));
    add(kT5, 108, Value::Words(e.t5));
    add(kT6, 109, Value::Words(e.t6));
    pack.functions["F_FOUR"] = {1, 0};
    pack.functions["F_NEVER"] = {1, 1};
    pack.entries["S_SINGLE"] = {1, 1};
    return pack;
}

class PlgEmgSetting : public ::testing::Test {
protected:
    Bench& Start(Calpack pack, uint32_t index = kLive) {
        index_ = index;
        if (bench_) benchtest::ExpectNoAuditProblem(*bench_);
        bench_.reset();  // one bench at a time
        bench_ = std::make_unique<Bench>(std::move(pack));
        std::string error;
        EXPECT_TRUE(bench_->Load(benchtest::PluginPath("PlgEmg"), &error)) << error;
        EXPECT_TRUE(bench_->Handshake().ok());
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
    Words Now(const std::string& name) const { return bench_->calpack().Find(name)->value.words; }
    std::vector<std::string> TablesWritten() const {
        std::vector<std::string> out;
        for (const auto& w : bench_->writes())
            if (w.code == calvane::HOST_WRITE_VAR_DATA) out.push_back(w.name);
        return out;
    }
    int Ends(const std::string& name) const { return benchtest::Ends(*bench_, name); }

    uint32_t index_ = kLive;
    std::unique_ptr<Bench> bench_;
};

// A French run shows its report and its boxes in French.
TEST_F(PlgEmgSetting, FrenchRunShowsNoEnglishText) {
    Calpack pack = Pack(Stale());
    pack.machine.language = 1036;
    Bench& b = Start(pack);
    b.Call("DEB", kLive, kEdit);
    benchtest::ExpectShownInFrench(b, "PlgEmg");
}

TEST_F(PlgEmgSetting, ConsistentConfigurationMarksZeroAndSwitchesByCylinderMask) {
    Bench& b = Start(Pack(Consistent()));
    EXPECT_TRUE(Boxes().empty()) << ::testing::PrintToString(b.TranscriptText());
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Mark(), 0);
    EXPECT_TRUE(TablesWritten().empty());
    // CN0 = 8 is four cylinders; a mask of 0 is never on; CN0 = 1 is one cylinder.
    EXPECT_EQ(b.calpack().functions.at("F_FOUR").attribute, 1);
    EXPECT_EQ(b.calpack().functions.at("F_NEVER").attribute, 0);
    EXPECT_EQ(b.calpack().entries.at("S_SINGLE").attribute, 0);
    EXPECT_EQ(Ends(kConfig), 0);
    b.Call("SAV", kLive, kConfig);
    EXPECT_EQ(b.refusedSaves(), 0);
}

TEST_F(PlgEmgSetting, StaleFlywheelTablesAreRewrittenOfflineAndReportedLive) {
    const Engine good = Consistent();
    Start(Pack(Stale()), kOffline);
    EXPECT_EQ(TablesWritten(), (std::vector<std::string>{kT2, kT3, kT4, kT5, kT6}));
    const Words t2 = Now(kT2);
    EXPECT_EQ(t2[3], 57);
    EXPECT_EQ(t2[8], 546);
    EXPECT_EQ(t2[12], 50048);
    EXPECT_EQ(t2[13], 457);
    EXPECT_EQ(t2, good.t2);
    EXPECT_EQ(Now(kT3)[1], 44774);
    EXPECT_EQ(Now(kT3), good.t3);
    EXPECT_EQ(Now(kT6), good.t6);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Mark(), 0);
    // The notices of the plug-in's own writes came while it was writing: a
    // later notice of a table checks again and finds it good.
    bench_->Call("VAL", kOffline, kT2);
    EXPECT_TRUE(Rows().empty());

    Start(Pack(Stale()), kLive);
    EXPECT_TRUE(TablesWritten().empty());
    EXPECT_EQ(Rows(), std::vector<std::wstring>{k18114});
    const auto w = bench_->reportWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->templateId, 1013);
    EXPECT_EQ(w->caption, L"Engine configuration errors Bench ECU");
}

TEST_F(PlgEmgSetting, PhaseAndSizeFaultsInTheReport) {
    struct Case {
        const char* what;
        size_t word;
        uint16_t value;
        std::wstring row;
    };
    const Case cases[] = {
        {"intake 1 and exhaust 5, both principal", 16, 5, L"Intake and exhaust phases are alltogether declared as principal"},
        {"intake 4 with 4 marks", 14, 4, L"The ECU does not allow the intake phase marks # selected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine e = Consistent();
        e.t2[14] = 1;
        e.t2[15] = 4;
        e.t2[17] = 4;
        e.t2[c.word] = c.value;
        Start(Pack(e));
        EXPECT_EQ(Rows(), std::vector<std::wstring>{c.row});
        EXPECT_EQ(Mark(), 1);
        EXPECT_EQ(bench_->calpack().functions.at("F_FOUR").attribute, 0);  // no rules after a failed check
    }

    // The newer 34-byte layout is not this ECU's configuration: state -1, no save.
    Engine e = Consistent();
    e.t2.resize(17);
    e.t2[0] = 34;
    Bench& b = Start(Pack(e));
    EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"CALPACK MAJOR ERROR",
                                                 L"This Calpack cannot be used and cannot be saved:",
                                                 L"Engine configuration not known by the ECU"}));
    b.Call("SAV", kLive, kConfig);
    EXPECT_EQ(b.refusedSaves(), 1);
    b.Call("DEB", kLive, kEdit);
    EXPECT_EQ(Ends(kEdit), 1);
}

TEST_F(PlgEmgSetting, AnUnknownKeywordRefusesTheConfiguration) {
    for (const std::string text : {"CN1 = 8 FNC = F_FOUR", "CN0 = 8 PHA = F_FOUR"}) {
        SCOPED_TRACE(text);
        Bench& b = Start(Pack(Consistent(), text));
        EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"Bench ECU\n" + k17014});
        EXPECT_EQ(Ends(kConfig), 1);
        b.Call("CLS", kLive, kConfig);
        b.Call("SAV", kLive, kConfig);
        EXPECT_EQ(b.refusedSaves(), 1);
    }
}

TEST_F(PlgEmgSetting, ChangeNoticeChecksAgainAndEditEndsOnce) {
    Bench& b = Start(Pack(Consistent()));
    Words t1{6, 0, 0};
    b.calpack().Find(kT1)->value = Value::Words(t1);
    b.Call("VAL", kLive, kT1);
    EXPECT_EQ(Rows(), std::vector<std::wstring>{L"The ecu cannot manage en engine with 0 cylinder"});
    EXPECT_EQ(Mark(), 1);
    // Every edit ends exactly once, whatever becomes of it.
    b.Call("DEB", kLive, kEdit);
    EXPECT_EQ(Ends(kEdit), 1);
    b.Call("CLS", kLive, kConfig);
    b.Call("SAV", kLive, kConfig);
    EXPECT_EQ(b.refusedSaves(), 1);
}

}  // namespace
