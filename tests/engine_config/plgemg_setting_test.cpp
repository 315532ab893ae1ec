// The engine configuration setting of PlgEmg through the bench host: RUN
// with its check and flywheel table rewrite, the phase rules in the report,
// the command rules and their refused keywords, the size rule of the older
// crank and phase table, SAV, the change notices, the edit road with the
// configuration dialog and its two pages, and a fault sweep.
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include "bench_test.h"
#include "engine_setting_fixture.h"
#include "french_run.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "plgemg/plgemg_tables.h"

namespace {

using namespace enginetest;
using calbench::Bench;
using calbench::Calpack;
using calbench::Value;
using Words = std::vector<uint16_t>;

const std::string kCommands = "TAB_CNFEMGCMD";
const std::string kT2 = "TAB_CNFVLM";
const std::string kT3 = "TAB_CNFVLMFEN";
const std::string kT4 = "TAB_CNFVLMANG";
const std::string kT5 = "TAB_CNFVLMPOS";
const std::string kT6 = "TAB_CNFVLMPRE";
constexpr uint32_t kOffline = 5;
constexpr int kTab = 1078;
constexpr int kAngleEdit = 1074;
constexpr int kRpmEdit = 1107;

const std::wstring k17014 =
    L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nEngine management homogeneity control "
    L"aborted.\nContact Torvel";
const std::wstring k18122 = L"The RPM synchronisation test value must be between 0 and 65535";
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

class PlgEmgSetting : public enginetest::EngineSettingTest {
protected:
    PlgEmgSetting() : EngineSettingTest("PlgEmg") {}
};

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

// ---- the configuration dialog ----------------------------------------------------------

// The transcript line of a control of the configuration dialog when it
// opened (atEnd false) or when it closed.
std::string ControlLine(const Bench& b, int id, bool atEnd = true) {
    const std::string mark = atEnd ? "dialog end 1008 " : "dialog open 1008 ";
    const std::string key = "  control " + std::to_string(id) + " ";
    std::string found;
    bool inside = false;
    for (const auto& l : b.transcript()) {
        if (l.rfind("dialog ", 0) == 0) inside = l.rfind(mark, 0) == 0;
        else if (inside && l.rfind(key, 0) == 0) found = l;
    }
    return found;
}
bool Has(const std::string& line, const std::string& part) { return line.find(part) != std::string::npos; }

TEST_F(PlgEmgSetting, DialogShowsTheEnginePageThenThePhasePage) {
    Bench& b = Start(Pack(Consistent()));
    Edit({});
    const std::string tab = ControlLine(b, kTab, false);
    EXPECT_TRUE(Has(tab, "items=[\"Engine\", \"Phases\"] sel=0")) << tab;
    EXPECT_TRUE(Has(ControlLine(b, 1117, false), "sel=3")) << ControlLine(b, 1117, false);  // 4 of 1, 2, 3, 4, ...
    EXPECT_TRUE(Has(ControlLine(b, 1061, false), "sel=50"));  // 58 of 08..58
    EXPECT_TRUE(Has(ControlLine(b, 1058, false), "check=1"));  // 60-2: two missing teeth
    EXPECT_FALSE(Has(ControlLine(b, 1056, false), "disabled"));  // the intake leads on marks position
    EXPECT_TRUE(Has(ControlLine(b, 1060, false), "check=1"));
    EXPECT_TRUE(Has(ControlLine(b, kAngleEdit, false), "disabled"));
    EXPECT_TRUE(Has(ControlLine(b, kRpmEdit, false), "\"400\""));
    EXPECT_TRUE(Has(ControlLine(b, 1108, false), "\"Synchronisation test minimum RPM (0 \xC3\xA0 65535)\""))
        << ControlLine(b, 1108, false);
    EXPECT_TRUE(Has(ControlLine(b, 1064, false), "ENGINE SETTING :"));
    EXPECT_TRUE(ControlLine(b, 1071, false).empty());  // the phase page is hidden
    EXPECT_TRUE(TablesWritten().empty());
    EXPECT_EQ(Ends(kEdit), 1);  // cancelled

    // Each phase type by its own text: type 1 reads marks state, type 2 marks position.
    Start(Pack(Consistent()));
    Edit({benchtest::Select(kTab, 1)});
    const std::string intake = ControlLine(*bench_, 1071);
    EXPECT_TRUE(Has(intake, "items=[\"No phase\", \"On marks state\", \"On marks position\", \"Regular teeth\", "
                            "\"One missing tooth\", \"One supplementary tooth\"] sel=2"))
        << intake;
    EXPECT_TRUE(Has(ControlLine(*bench_, 1066), "sel=0"));  // one mark of 01..16
    EXPECT_TRUE(Has(ControlLine(*bench_, 1067), "disabled items=[\"00\"] sel=0")) << ControlLine(*bench_, 1067);
    EXPECT_TRUE(Has(ControlLine(*bench_, 1120), "check=1"));
    EXPECT_TRUE(Has(ControlLine(*bench_, 1121), "disabled"));  // the exhaust has no phase
    EXPECT_TRUE(Has(ControlLine(*bench_, 1064), "PHASE:"));
    EXPECT_TRUE(ControlLine(*bench_, 1117).empty());
    EXPECT_EQ(Ends(kEdit), 1);
}

TEST_F(PlgEmgSetting, SpecificAngleIsReadInItsUnitsAndShownAgain) {
    Bench& b = Start(Pack(Consistent()), kOffline);
    // Leaving the page and coming back shows the angle as the copies hold it.
    Edit({benchtest::Click(1065), benchtest::Text(kAngleEdit, L"10.5"), benchtest::Select(kTab, 1),
          benchtest::Select(kTab, 0), benchtest::Click(1)});
    EXPECT_TRUE(Has(ControlLine(b, kAngleEdit), "\"10.50\"")) << ControlLine(b, kAngleEdit);
    EXPECT_TRUE(Boxes().empty()) << ::testing::PrintToString(Boxes());
    EXPECT_EQ(Now(kT1), (Words{6, 4, 955}));
    // Half the cylinders share the window: the window table and its period follow.
    Engine e = Consistent();
    e.t1[2] = 955;
    ASSERT_TRUE(plgemg::BuildFlywheelTables(e.t2, e.t1, e.t3, e.t4, e.t5, e.t6));
    EXPECT_EQ(Now(kT3), e.t3);
    EXPECT_EQ(TablesWritten(), (std::vector<std::string>{kT2, kT3, kT1}));
    EXPECT_EQ(Ends(kEdit), 1);
}

TEST_F(PlgEmgSetting, AngleTheEditShowsKeepsItsUnitsAndATypedOneIsRead) {
    // The edit shows an angle rounded to a tenth of a degree; as long as it
    // holds that text, the units it came from stand. A typed text is read.
    const auto roundTrip = [](const std::wstring& text) {
        return std::vector<calbench::Act>{benchtest::Click(1065), benchtest::Text(kAngleEdit, text),
                                          benchtest::Select(kTab, 1), benchtest::Select(kTab, 0), benchtest::Click(1)};
    };
    const struct {
        const char* what;
        uint16_t stored;
        std::vector<calbench::Act> acts;
        uint16_t written;
        std::string shown;  // the edit at the end
        std::vector<std::wstring> rows;
    } cases[] = {
        {"179.99 typed, shown again", 0, roundTrip(L"179.99"), 16383, "180.00", {}},
        {"45.123 typed, shown again", 0, roundTrip(L"45.123"), 4110, "45.20", {}},
        {"16383 stored, plain OK", 16383, {benchtest::Click(1)}, 16383, "180.00", {}},
        {"180 typed on four cylinders",
         16383,
         {benchtest::Text(kAngleEdit, L"180"), benchtest::Click(1)},
         16383,
         "180",
         {L"The requested specific angle between cylinders is impossible"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine e = Consistent();
        e.t1[2] = c.stored;
        ASSERT_TRUE(plgemg::BuildFlywheelTables(e.t2, e.t1, e.t3, e.t4, e.t5, e.t6));
        Bench& b = Start(Pack(e), kOffline);
        Edit(c.acts);
        EXPECT_TRUE(Has(ControlLine(b, kAngleEdit), "\"" + c.shown + "\""))
            << ControlLine(b, kAngleEdit);
        EXPECT_TRUE(Boxes().empty()) << ::testing::PrintToString(Boxes());
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(Now(kT1), (Words{6, 4, c.written}));
        if (c.stored == c.written) {
            EXPECT_TRUE(TablesWritten().empty());
        }
        EXPECT_EQ(Ends(kEdit), 1);
    }
}

TEST_F(PlgEmgSetting, RefusedPageValuesKeepTheTabAndWriteNothing) {
    const struct {
        std::vector<calbench::Act> acts;
        std::wstring box;
    } cases[] = {
        {{benchtest::Text(kRpmEdit, L"70000"), benchtest::Select(kTab, 1)}, k18122},
        {{benchtest::Text(kRpmEdit, L"-1"), benchtest::Select(kTab, 1)}, k18122},
        {{benchtest::Text(kRpmEdit, L"12abc"), benchtest::Click(1)}, k18122},
        // 720 degrees does not fit the angle word: refused, never wrapped to 0.
        {{benchtest::Click(1065), benchtest::Text(kAngleEdit, L"720"), benchtest::Select(kTab, 1)},
         L"The specific angle between cylinders must be less than 720\u00B0"},
        {{benchtest::Click(1065), benchtest::Text(kAngleEdit, L"99999"), benchtest::Click(1)},
         L"The specific angle between cylinders must be less than 720\u00B0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.box));
        Bench& b = Start(Pack(Consistent()), kOffline);
        Edit(c.acts);
        EXPECT_EQ(Boxes(), std::vector<std::wstring>{c.box});
        EXPECT_TRUE(Has(ControlLine(b, kTab), "sel=0"));
        EXPECT_FALSE(ControlLine(b, 1117).empty());  // still on the engine page
        EXPECT_TRUE(TablesWritten().empty());
        EXPECT_EQ(Ends(kEdit), 1);  // closed by the cancel
    }

    // The whole text as a number: hexadecimal after 0x.
    Start(Pack(Consistent()), kOffline);
    Edit({benchtest::Text(kRpmEdit, L"0x10"), benchtest::Click(1)});
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(TablesWritten(), std::vector<std::string>{kT2});
    EXPECT_EQ(Now(kT2)[plgemg::kT2SyncRpm], 16);
    EXPECT_EQ(Ends(kEdit), 1);
}

TEST_F(PlgEmgSetting, PhasePageWritesWhichPhaseLeads) {
    // Intake on marks state with 4 marks, exhaust with one supplementary
    // tooth: leading on the exhaust marks the intake auxiliary.
    Engine e = Consistent();
    e.t2[plgemg::kT2IntakeType] = plgemg::kPhaseMarksState;
    e.t2[plgemg::kT2IntakeMarks] = 4;
    e.t2[plgemg::kT2ExhaustType] = plgemg::kPhaseSupplementaryTooth;
    e.t2[plgemg::kT2ExhaustMarks] = 0x8004;
    Bench& b = Start(Pack(e), kOffline);
    ASSERT_TRUE(Rows().empty());
    Edit({benchtest::Select(kTab, 1), benchtest::Click(1121), benchtest::Click(1)});
    EXPECT_TRUE(Has(ControlLine(b, 1121), "check=1"));
    const Words t2 = Now(kT2);
    EXPECT_EQ(t2[plgemg::kT2IntakeMarks], 0x8004);
    EXPECT_EQ(t2[plgemg::kT2ExhaustMarks], 4);
    EXPECT_EQ(Ends(kEdit), 1);

    // Intake with one missing tooth and 3 stored marks offers 05..16 and
    // writes 5; the configuration rules then report the two leading phases.
    e = Consistent();
    e.t2[plgemg::kT2IntakeType] = plgemg::kPhaseMissingTooth;
    e.t2[plgemg::kT2IntakeMarks] = 3;
    e.t2[plgemg::kT2ExhaustType] = plgemg::kPhaseMarksPosition;
    e.t2[plgemg::kT2ExhaustMarks] = 2;
    Start(Pack(e), kOffline);
    Edit({benchtest::Select(kTab, 1), benchtest::Click(1120), benchtest::Click(1)});
    EXPECT_TRUE(Has(ControlLine(*bench_, 1066), "items=[\"05\", \"06\"")) << ControlLine(*bench_, 1066);
    EXPECT_TRUE(Has(ControlLine(*bench_, 1066), "\"16\"] sel=0"));
    EXPECT_EQ(Now(kT2)[plgemg::kT2IntakeMarks], 5);
    EXPECT_EQ(Now(kT2)[plgemg::kT2ExhaustMarks], 0x8002);
    EXPECT_EQ(Ends(kEdit), 1);
}

// A marked phase that stands alone leads, whether or not the ECU offers a
// choice of the leading camshaft: it is never written as auxiliary.
TEST_F(PlgEmgSetting, LonePhaseChosenOnThePhasePageLeads) {
    const struct {
        const char* what;
        uint32_t phaseMasks;  // EngineCapabilityB halves 2 (intake) and 3 (exhaust)
        std::vector<calbench::Act> acts;
        uint16_t intakeType, intakeMarks, exhaustType, exhaustMarks;
    } cases[] = {
        // The intake may have no phase: no leading choice is offered.
        {"exhaust alone, no choice", 0x001F0000, {benchtest::Select(1072, 2)}, 0, 0, 2, 1},
        // The intake phase is removed and the exhaust one chosen.
        {"intake removed, exhaust chosen", 0x001F001F, {benchtest::Select(1071, 0), benchtest::Select(1072, 2)}, 0,
         0, 2, 1},
        // The exhaust leads, then goes: the intake alone leads again.
        {"exhaust removed after leading", 0x001F001F,
         {benchtest::Select(1072, 1), benchtest::Click(1121), benchtest::Select(1072, 0)}, 2, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Calpack pack = Pack(Consistent());
        pack.Find("TAB_CNFEMGCAPB")->value = Value::Dwords({8, c.phaseMasks});
        if ((c.phaseMasks & 0xFFFF) == 0) {
            Engine e = Consistent();
            e.t2[plgemg::kT2IntakeType] = 0;
            e.t2[plgemg::kT2IntakeMarks] = 0;
            pack.Find(kT2)->value = Value::Words(e.t2);
        }
        Start(std::move(pack), kOffline);
        std::vector<calbench::Act> acts{benchtest::Select(kTab, 1)};
        acts.insert(acts.end(), c.acts.begin(), c.acts.end());
        acts.push_back(benchtest::Click(1));
        Edit(acts);
        const Words t2 = Now(kT2);
        EXPECT_EQ(t2[plgemg::kT2IntakeType], c.intakeType);
        EXPECT_EQ(t2[plgemg::kT2IntakeMarks], c.intakeMarks);
        EXPECT_EQ(t2[plgemg::kT2ExhaustType], c.exhaustType);
        EXPECT_EQ(t2[plgemg::kT2ExhaustMarks], c.exhaustMarks);
        EXPECT_TRUE(Rows().empty()) << ::testing::PrintToString(Rows());
        EXPECT_EQ(Ends(kEdit), 1);
    }
}

TEST_F(PlgEmgSetting, RegularFlywheelWithoutLeadingMarksPositionOpensOnTwoMissingTeeth) {
    Engine e = Consistent();
    e.t2[plgemg::kT2Teeth] = 60;
    e.t2[plgemg::kT2IntakeType] = plgemg::kPhaseMarksState;
    Bench& b = Start(Pack(e));
    Edit({benchtest::Click(1)});
    EXPECT_TRUE(Has(ControlLine(b, 1058, false), "check=1"));
    EXPECT_TRUE(Has(ControlLine(b, 1056, false), "disabled"));
    // 60 teeth are more than the page offers: OK builds the 58 teeth of a
    // 60-2 target that the page shows, and nothing else is wrong with it.
    EXPECT_TRUE(Rows().empty()) << ::testing::PrintToString(Rows());
    EXPECT_EQ(Now(kT2)[plgemg::kT2Teeth], 58);
    EXPECT_EQ(Now(kT2)[plgemg::kT2Positions], 60);
}

TEST_F(PlgEmgSetting, EditedFaultsGoToTheReportAndTheDialogStays) {
    // Both phases marked and both leading: the rules refuse the OK.
    Engine e = Consistent();
    e.t2[plgemg::kT2ExhaustType] = plgemg::kPhaseMarksState;
    e.t2[plgemg::kT2ExhaustMarks] = 2;
    Bench& b = Start(Pack(e));
    ASSERT_EQ(Rows(), std::vector<std::wstring>{L"Intake and exhaust phases are alltogether declared as principal"});
    // The leading choice on the phase page mends it.
    Edit({benchtest::Click(1), benchtest::Select(kTab, 1), benchtest::Click(1121), benchtest::Click(1)});
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Now(kT2)[plgemg::kT2IntakeMarks], 0x8001);
    // Live: the changed table is transmitted, its FEM ends the action once.
    EXPECT_EQ(b.triggered(), std::vector<std::string>{kT2});
    EXPECT_EQ(Ends(kEdit), 0);
    b.Call("FEM", kLive, kT2);
    EXPECT_EQ(Ends(kEdit), 1);
    b.Call("FEM", kLive, kT2);
    EXPECT_EQ(Ends(kEdit), 1);
}

TEST_F(PlgEmgSetting, SecondEditWhileTheDialogIsOpenIsRefusedAndResetClosesIt) {
    Start(Pack(Consistent()));
    Edit({benchtest::Call("DEB", "OTHER_EDIT"), benchtest::Call("DEB", kEdit), benchtest::Click(2)});
    const std::wstring busy = L"Bench ECU\nThis function can not be executed\nAn other action is running on this machine";
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{busy, busy}));
    EXPECT_EQ(Ends("OTHER_EDIT"), 1);
    EXPECT_EQ(Ends(kEdit), 1);

    // RST closes the open dialog from outside: the action ends once, nothing is written.
    Bench& b = Start(Pack(Consistent()));
    Edit({benchtest::Text(kRpmEdit, L"500"), benchtest::Select(kTab, 1), benchtest::Call("RST", kEdit)});
    EXPECT_TRUE(TablesWritten().empty());
    EXPECT_EQ(Ends(kEdit), 1);
    b.Call("RST", kLive, kEdit);
    EXPECT_EQ(Ends(kEdit), 1);
}

TEST_F(PlgEmgSetting, HelpTextsFollowTheControl) {
    Bench& b = Start(Pack(Consistent()));
    Edit({benchtest::Help(1117, 5, 6), benchtest::Help(kTab), benchtest::Help(1108), benchtest::Select(kTab, 1),
          benchtest::Help(1120), benchtest::Help(1072), benchtest::Help(1064)});
    std::vector<std::string> help;
    for (const auto& l : b.transcript())
        if (l.rfind("help ", 0) == 0) help.push_back(l);
    ASSERT_EQ(help.size(), 4u) << ::testing::PrintToString(help);
    EXPECT_TRUE(Has(help[0], "REGULAR ANGLE:") && Has(help[0], " at 5,6"));
    EXPECT_TRUE(Has(help[1], "A test of lost of synchronization"));
    EXPECT_TRUE(Has(help[2], "LEADING PHASE SELECTION:"));
    EXPECT_TRUE(Has(help[3], "The exhaust phase signal"));
}

// A French run shows the report, both pages, a refusal and the help in
// French.
TEST_F(PlgEmgSetting, FrenchRunShowsNoEnglishText) {
    Engine e = Consistent();
    e.t2[plgemg::kT2ExhaustType] = plgemg::kPhaseMarksState;
    e.t2[plgemg::kT2ExhaustMarks] = 2;
    Calpack pack = Pack(e);
    pack.machine.language = 1036;
    Bench& b = Start(pack);
    ASSERT_EQ(Rows().size(), 1u);
    Edit({benchtest::Help(1117), benchtest::Text(kRpmEdit, L"70000"), benchtest::Select(kTab, 1),
          benchtest::Text(kRpmEdit, L"0"), benchtest::Select(kTab, 1), benchtest::Help(1120), benchtest::Click(1),
          benchtest::Click(2)});
    EXPECT_EQ(Boxes().size(), 1u);
    benchtest::ExpectShownInFrench(b, "PlgEmg");
}

TEST(PlgEmgSettingSweep, EditRoad) {
    const auto result = benchtest::Sweep(benchtest::PluginPath("PlgEmg"), Pack(Consistent()), [](Bench& b) {
        b.Call("RUN", kLive, kConfig);
        // A refused RUN leaves no running setting: the host would not offer the edit.
        if (!b.actionsDone().empty()) return;
        b.QueueDialog(benchtest::Dialog(kEditor, {benchtest::Select(1117, 5), benchtest::Text(kRpmEdit, L"500"),
                                                  benchtest::Select(kTab, 1), benchtest::Click(1121),
                                                  benchtest::Select(kTab, 0), benchtest::Click(1)}));
        b.Call("DEB", kLive, kEdit);
        for (const std::string& t : {kT2, kT3, kT4, kT5, kT6, kT1}) b.Call("FEM", kLive, t);
        b.Call("RST", kLive, kEdit);
    });
    EXPECT_TRUE(result.ok()) << result.Text();
}

}  // namespace
