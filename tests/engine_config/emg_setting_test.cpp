// The engine configuration setting of VrxEmg through the bench host: RUN
// with its check, rewrite and conversion, the command rules, SAV, the
// change notices, the edit road with the configuration dialog, and fault sweeps.
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include "bench_test.h"
#include "engine_setting_fixture.h"
#include "french_run.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "vrxemg/vrxemg_tables.h"

namespace {

using namespace enginetest;
using calbench::Bench;
using calbench::Calpack;
using calbench::Echo;
using calbench::Value;
using Words = std::vector<uint16_t>;

const std::string kCommands = "TAB_CNFEMGCMD";
const std::string kCapA = "TAB_CNFEMGCAPA";
const std::string kCapB = "TAB_CNFEMGCAPB";
const std::string kT2 = "TAB_CNFVLM";
const std::string kT3 = "TAB_CNFVLMFEN";
const std::string kT4 = "TAB_CNFVLMANG";
const std::string kT5 = "TAB_CNFVLMPOS";
const std::string kT6 = "TAB_CNFVLMPRE";
constexpr uint32_t kOffline = 3;
constexpr int kCylinderCombo = 1052;  // 1, 2, 3, 4, 5, 6, 8, 10, 12 under the default mask
constexpr int kSyncRpmEdit = 1050;

const std::wstring kMachine = L"Bench ECU";
const std::wstring k17014 =
    L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nEngine management homogeneity control "
    L"aborted.\nContact Torvel";
const std::wstring k18114 =
    L"Flywheel description tables are erroneous or not optimized : the engine does not run correctly or at its best";

std::string PluginPath() { return benchtest::PluginPath("VrxEmg"); }

// The six engine tables of a 60-2 target on four cylinders at a regular
// angle, a camshaft with one missing tooth among 3, as the builder makes
// them.
struct Engine {
    Words t1{6, 4, 0}, t2, t3, t4, t5, t6;
};

Engine Consistent() {
    Engine e;
    e.t2.assign(17, 0);
    e.t2[0] = 34;
    e.t2[1] = 60 << 8 | 58;
    e.t2[3] = 400;
    e.t2[4] = 0xFFFF;
    e.t2[11] = 4;
    e.t2[12] = 57;  // 60 x 4 / (3 + 1) - 3
    e.t2[13] = 3;
    EXPECT_TRUE(vrxemg::BuildFlywheelTables(e.t2, e.t1, e.t3, e.t4, e.t5, e.t6));
    return e;
}

// The older 18-word layout of the same crank and phase table.
Words Legacy(const Words& t2) {
    Words old(18, 0);
    old[0] = 36;
    old[1] = t2[1] & 0x3F;
    old[2] = t2[1] >> 8;
    old[3] = t2[2] >> 8;
    old[4] = t2[2] & 0xFF;
    old[5] = t2[3];
    old[6] = t2[4];
    old[7] = t2[5];
    for (size_t w = 6; w <= 10; ++w) old[w + 3] = t2[w];
    old[14] = t2[11];
    old[15] = t2[13];
    return old;
}

// One rule on for four cylinders (F_FOUR), one for phase type 4
// (S_MISSING), one for a single cylinder (F_SINGLE).
const std::string kRulesText = "CN0 = 8 FNC = F_FOUR CN1 = 8 SUP = S_MISSING CN0 = 1 FNC = F_SINGLE";

Calpack Pack(const Engine& e, uint32_t capA = 0x81FF, uint32_t capB = 0x003F003F) {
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
    add(kCommands, 101, Value::Text(kRulesText));
    add(kCapA, 102, Value::Dwords({8, capA}));
    add(kCapB, 103, Value::Dwords({8, capB}));
    add(kT1, 104, Value::Words(e.t1));
    add(kT2, 105, Value::Words(e.t2));
    add(kT3, 106, Value::Words(e.t3));
    add(kT4, 107, Value::Words(e.t4));
    add(kT5, 108, Value::Words(e.t5));
    add(kT6, 109, Value::Words(e.t6));
    pack.functions["F_FOUR"] = {1, -1};
    pack.functions["F_SINGLE"] = {1, -1};
    pack.entries["S_MISSING"] = {1, -1};
    return pack;
}

class EmgSetting : public enginetest::EngineSettingTest {
protected:
    EmgSetting() : EngineSettingTest("VrxEmg") {}
    int Function(const std::string& name) const { return bench_->calpack().functions.at(name).attribute; }
    int Entry(const std::string& name) const { return bench_->calpack().entries.at(name).attribute; }
    bool SaveRefusedWithMinusThree() const {
        for (const auto& c : bench_->calls())
            if (c.code == calvane::HOST_REFUSE_SAVE && c.sent == "{-1, -3}") return true;
        return false;
    }
};

// ---- RUN ------------------------------------------------------------------------

TEST_F(EmgSetting, ConsistentConfigurationMarksZeroAndSwitchesTheRuleEntries) {
    Bench& b = Start(Pack(Consistent()));
    EXPECT_TRUE(Boxes().empty()) << ::testing::PrintToString(b.TranscriptText());
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Mark(), 0);
    EXPECT_TRUE(TablesWritten().empty());
    EXPECT_EQ(Function("F_FOUR"), 1);
    EXPECT_EQ(Entry("S_MISSING"), 1);
    EXPECT_EQ(Function("F_SINGLE"), 0);
    EXPECT_EQ(Ends(kConfig), 0);  // the RUN action stays open
    b.Call("SAV", kLive, kConfig);
    EXPECT_EQ(b.refusedSaves(), 0);
    // A second RUN without CLS does nothing; VAL of the configuration table is ignored.
    const size_t calls = b.calls().size();
    b.Call("RUN", kLive, kConfig);
    b.Call("VAL", kLive, kConfig);
    EXPECT_EQ(b.calls().size(), calls);
}

TEST_F(EmgSetting, StaleWindowTableOnALiveMachineIsReportedNotWritten) {
    Engine e = Consistent();
    e.t3[5] ^= 2;
    Bench& b = Start(Pack(e));
    EXPECT_EQ(Rows(), std::vector<std::wstring>{k18114});
    // The report window is the plug-in's own template (1009 is the engine
    // page's), whose list shows the rows above.
    ASSERT_TRUE(b.reportWindow().has_value());
    EXPECT_EQ(b.reportWindow()->templateId, 1010);
    EXPECT_EQ(Mark(), 1);
    EXPECT_TRUE(TablesWritten().empty());
    // The rules are applied only after a valid check.
    EXPECT_EQ(Function("F_FOUR"), -1);
    b.Call("SAV", kLive, kConfig);
    EXPECT_EQ(b.refusedSaves(), 1);
    EXPECT_TRUE(SaveRefusedWithMinusThree());
    // Closed with faulty data, the setting still refuses the save.
    b.Call("CLS", kLive, kConfig);
    EXPECT_FALSE(b.reportWindow().has_value());
    b.Call("SAV", kLive, kConfig);
    EXPECT_EQ(b.refusedSaves(), 2);
    EXPECT_EQ(Rows().front(), L"CALPACK MAJOR ERROR");
}

class EmgRewrite : public EmgSetting, public ::testing::WithParamInterface<Echo> {};

TEST_P(EmgRewrite, StaleTablesWithoutALiveMachineAreRewrittenSilentlyInOrder) {
    const Engine good = Consistent();
    Engine e = good;
    e.t2[5] = 1;
    e.t3[5] ^= 2;
    e.t5[1] ^= 1;
    Bench& b = Start(Pack(e), kOffline, GetParam());
    EXPECT_EQ(TablesWritten(), (std::vector<std::string>{kT2, kT3, kT5})) << b.TranscriptText();
    EXPECT_EQ(Now(kT2), good.t2);
    EXPECT_EQ(Now(kT3), good.t3);
    EXPECT_EQ(Now(kT5), good.t5);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Mark(), 0);
    EXPECT_EQ(Function("F_FOUR"), 1);
    // The copies are the tables now in the Calpack: a later check finds nothing to write.
    b.Call("VAL", kOffline, kT4);
    EXPECT_EQ(TablesWritten().size(), 3u);
    EXPECT_TRUE(Rows().empty());
}

INSTANTIATE_TEST_SUITE_P(Echoes, EmgRewrite, ::testing::Values(Echo::Off, Echo::Inside, Echo::After));

TEST_F(EmgSetting, RefusedCapabilityWordEndsTheRunAndTheSaveIsRefused) {
    Bench& b = Start(Pack(Consistent(), 0x00010001));
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{kMachine + L"\n" + k17014});
    EXPECT_EQ(Ends(kConfig), 1);
    EXPECT_FALSE(Mark().has_value());
    b.Call("SAV", kLive, kConfig);
    EXPECT_EQ(b.refusedSaves(), 1);
    EXPECT_EQ(Rows().front(), L"CALPACK MAJOR ERROR");
    // The setting does not run: an edit is refused with the same text.
    b.Call("DEB", kLive, kEdit);
    EXPECT_EQ(Boxes().back(), kMachine + L"\n" + k17014);
    EXPECT_EQ(Ends(kEdit), 1);
}

TEST_F(EmgSetting, RefusedCommandTextFailsTheRun) {
    Calpack pack = Pack(Consistent());
    pack.Find(kCommands)->value = Value::Text("FNC = F_FOUR");
    Start(std::move(pack));
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{kMachine + L"\n" + k17014});
    EXPECT_EQ(Ends(kConfig), 1);
}

TEST_F(EmgSetting, CommandTableAnsweredWithoutBufferHasNoRules) {
    Calpack pack = Pack(Consistent());
    calbench::Answer empty;
    empty.buffer = false;
    pack.Find(kCommands)->answers[calvane::HOST_READ_VAR_ARRAY] = empty;
    Start(std::move(pack));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Ends(kConfig), 0);  // the RUN went on
}

// The data test of the crank and phase table opens every check, on every
// slot and layout: its existence and status class are asked before T1's.
TEST_F(EmgSetting, EveryCheckOpensWithTheDataTestOfTheCrankPhaseTable) {
    const auto firstStatusRead = [](const Bench& b, size_t from) {
        for (size_t i = from; i < b.calls().size(); ++i)
            if (b.calls()[i].code == calvane::HOST_READ_VAR_FLAGS) return b.calls()[i].name;
        return std::string();
    };
    for (uint32_t index : {kLive, kOffline}) {
        SCOPED_TRACE(index);
        Bench& b = Start(Pack(Consistent()), index);
        EXPECT_EQ(firstStatusRead(b, 0), kT2) << b.TranscriptText();
        const size_t before = b.calls().size();
        b.Call("VAL", index, kT4);
        EXPECT_EQ(firstStatusRead(b, before), kT2);
        EXPECT_EQ(Mark(), 0);
    }
}

// ---- the older crank and phase table ------------------------------------------------

class EmgLegacy : public EmgSetting, public ::testing::WithParamInterface<Echo> {};

TEST_P(EmgLegacy, OlderTableIsConvertedWrittenBackAndTheCheckGoesOn) {
    const Engine good = Consistent();
    Engine e = good;
    e.t2 = Legacy(good.t2);
    Bench& b = Start(Pack(e), kOffline, GetParam());
    EXPECT_EQ(TablesWritten(), std::vector<std::string>{kT2}) << b.TranscriptText();
    EXPECT_EQ(Now(kT2), good.t2);
    // No "CALPACK MAJOR ERROR" after the conversion: the check saw the converted table.
    EXPECT_TRUE(Rows().empty()) << b.TranscriptText();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Mark(), 0);
    EXPECT_EQ(Function("F_FOUR"), 1);
    // The notice of the write re-read the table without a second check.
    int zeroMarks = 0;
    for (const auto& c : b.calls()) zeroMarks += c.code == calvane::HOST_WRITE_VAR_INT && c.sent == "{-1, 0}";
    EXPECT_EQ(zeroMarks, 1);
    b.Call("SAV", kOffline, kConfig);
    EXPECT_EQ(b.refusedSaves(), 0);
}

INSTANTIATE_TEST_SUITE_P(Echoes, EmgLegacy, ::testing::Values(Echo::Off, Echo::Inside, Echo::After));

TEST_F(EmgSetting, OlderTableOnALiveMachineIsNotConverted) {
    Engine e = Consistent();
    e.t2 = Legacy(e.t2);
    Bench& b = Start(Pack(e), kLive);
    EXPECT_TRUE(TablesWritten().empty());
    EXPECT_EQ(Rows().front(), L"CALPACK MAJOR ERROR");
    EXPECT_EQ(Mark(), 1);
    // Check state -1 refuses the edit.
    b.Call("DEB", kLive, kEdit);
    EXPECT_NE(Boxes().back().find(L"Command table format unknown"), std::wstring::npos);
    EXPECT_EQ(Ends(kEdit), 1);
}

TEST_F(EmgSetting, RefusedConversionWriteLeavesNoNoticeAwaited) {
    const Engine good = Consistent();
    Engine e = good;
    e.t2 = Legacy(good.t2);
    bench_ = std::make_unique<Bench>(Pack(e));
    ASSERT_TRUE(bench_->Load(PluginPath()));
    bench_->Handshake();
    bench_->AddFault(calbench::Fault::Error(calvane::HOST_WRITE_VAR_DATA, kT2, 3, 1));
    bench_->Call("RUN", kOffline, kConfig);
    ASSERT_EQ(Boxes().size(), 1u);  // the host error box of the refused write
    EXPECT_EQ(Rows().front(), L"CALPACK MAJOR ERROR");
    EXPECT_EQ(Mark(), 1);
    // The next change of T2 is checked as any other: the flag was not left set.
    bench_->calpack().Find(kT2)->value = Value::Words(good.t2);
    bench_->Call("VAL", kOffline, kT2);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Mark(), 0);
}

// ---- the edit road --------------------------------------------------------------------

TEST_F(EmgSetting, ChangedTablesAreWrittenInOrderTransmittedAndEndedByTheLastFem) {
    Bench& b = Start(Pack(Consistent()), kLive);
    // Six cylinders: the engine table and the flywheel tables built from it change.
    Edit({benchtest::Select(kCylinderCombo, 5), benchtest::Click(1)});
    Engine six = Consistent();
    six.t1[1] = 6;
    ASSERT_TRUE(vrxemg::BuildFlywheelTables(six.t2, six.t1, six.t3, six.t4, six.t5, six.t6));
    EXPECT_EQ(TablesWritten(), (std::vector<std::string>{kT2, kT3, kT1}));
    EXPECT_EQ(Now(kT1), (Words{6, 6, 0}));
    EXPECT_EQ(Now(kT2), six.t2);
    EXPECT_EQ(Now(kT3), six.t3);
    EXPECT_EQ(b.triggered(), (std::vector<std::string>{kT2, kT3, kT1}));
    b.Call("FEM", kLive, "SOMETHING_ELSE");
    b.Call("FEM", kLive, kT1);
    b.Call("FEM", kLive, kT2);
    EXPECT_EQ(Ends(kEdit), 0);
    b.Call("FEM", kLive, kT3);
    EXPECT_EQ(Ends(kEdit), 1);
    b.Call("RST", kLive, kEdit);
    EXPECT_EQ(Ends(kEdit), 1);
    EXPECT_TRUE(b.ActionProblems().empty()) << ::testing::PrintToString(b.ActionProblems());
}

TEST_F(EmgSetting, ChangeWithoutALiveMachineIsWrittenAndEndsAtOnce) {
    Bench& b = Start(Pack(Consistent()), kOffline);
    Edit({benchtest::Select(kCylinderCombo, 5), benchtest::Click(1)});
    EXPECT_EQ(TablesWritten(), (std::vector<std::string>{kT2, kT3, kT1}));
    EXPECT_TRUE(b.triggered().empty());
    EXPECT_EQ(Ends(kEdit), 1);
}

TEST_F(EmgSetting, SynchronisationRpmAloneChangesTheCrankPhaseTable) {
    Bench& b = Start(Pack(Consistent()), kLive);
    Edit({benchtest::Text(kSyncRpmEdit, L"0x1F4"), benchtest::Click(1)});
    EXPECT_EQ(TablesWritten(), std::vector<std::string>{kT2});
    EXPECT_EQ(Now(kT2)[3], 500);
    b.Call("FEM", kLive, kT2);
    EXPECT_EQ(Ends(kEdit), 1);
}

TEST_F(EmgSetting, TransmissionErrorOfAnyTableEndsTheEdit) {
    Calpack pack = Pack(Consistent());
    pack.Find(kT1)->errorCode = 0;
    pack.Find(kT2)->errorCode = 5;
    pack.Find(kT2)->errorText = "Timeout";
    Bench& b = Start(std::move(pack), kLive);
    Edit({benchtest::Select(kCylinderCombo, 5), benchtest::Text(kSyncRpmEdit, L"500"), benchtest::Click(1)});
    // Error code 0 is no error.
    b.Call("ERR", kLive, kT1);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Ends(kEdit), 0);
    b.Call("ERR", kLive, kT2);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{kMachine + L"\nFinal transmission error\nTimeout\nAction aborted"});
    EXPECT_EQ(Ends(kEdit), 1);
    b.Call("FEM", kLive, kT2);
    b.Call("FEM", kLive, kT1);
    EXPECT_EQ(Ends(kEdit), 1);
}

TEST_F(EmgSetting, RefusedWriteDuringTheCommitEndsOnceAndTransmitsNothing) {
    Bench& b = Start(Pack(Consistent()), kLive);
    b.AddFault(calbench::Fault::Error(calvane::HOST_WRITE_VAR_DATA, kT2, 3));
    Edit({benchtest::Select(kCylinderCombo, 5), benchtest::Text(kSyncRpmEdit, L"500"), benchtest::Click(1)});
    EXPECT_TRUE(b.triggered().empty());
    EXPECT_EQ(Ends(kEdit), 1);
    b.Call("RST", kLive, kEdit);
    EXPECT_EQ(Ends(kEdit), 1);
}

TEST_F(EmgSetting, ChangeNoticeDuringTheEditReReadsAndChecksAtReset) {
    Engine e = Consistent();
    Bench& b = Start(Pack(e), kLive);
    ASSERT_TRUE(Rows().empty());
    e.t4[3] += 1;
    b.calpack().Find(kT4)->value = Value::Words(e.t4);
    Edit({benchtest::Call("VAL", kT4), benchtest::Call("RST", kEdit)});
    // The notice inside the dialog only re-read T4; the check ran at RST.
    const auto& lines = b.transcript();
    const auto val = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& l) { return l.rfind("export VALSETEMG", 0) == 0; });
    const auto rst = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& l) { return l.rfind("export RSTSETEMG", 0) == 0; });
    ASSERT_NE(val, lines.end());
    ASSERT_NE(rst, lines.end());
    EXPECT_TRUE(std::none_of(val, rst, [](const std::string& l) { return l.find("HOST_WRITE_VAR_INT") != std::string::npos; }));
    EXPECT_EQ(Rows(), std::vector<std::wstring>{k18114});
    EXPECT_EQ(Mark(), 1);
    EXPECT_EQ(Ends(kEdit), 1);  // the cancelled dialog ended the action
}

TEST_F(EmgSetting, SecondEditRequestIsRefusedAndTheOpenEditGoesOn) {
    Start(Pack(Consistent()), kLive);
    Edit({benchtest::Call("DEB", kEdit), benchtest::Call("DEB", "OTHER_EDIT"), benchtest::Click(1)});
    const std::wstring busy = kMachine + L"\nThis function can not be executed\nAn other action is running on this machine";
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{busy, busy}));
    EXPECT_EQ(Ends("OTHER_EDIT"), 1);
    // Nothing changed: the OK ends the open edit, once.
    EXPECT_EQ(Ends(kEdit), 1);
}

TEST_F(EmgSetting, DataNotReceivedRefusesTheEdit) {
    Calpack pack = Pack(Consistent());
    pack.Find(kT5)->flags = 0x20000000u;
    Bench& b = Start(std::move(pack), kLive);
    EXPECT_FALSE(Mark().has_value());
    b.Call("SAV", kLive, kConfig);
    EXPECT_EQ(b.refusedSaves(), 0);
    b.Call("DEB", kLive, kEdit);
    EXPECT_NE(Boxes().back().find(L"has not been received"), std::wstring::npos);
    EXPECT_EQ(Ends(kEdit), 1);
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
std::vector<std::string> HelpLines(const Bench& b) {
    std::vector<std::string> out;
    for (const auto& l : b.transcript())
        if (l.rfind("help ", 0) == 0) out.push_back(l);
    return out;
}

TEST_F(EmgSetting, DialogOpensOnTheEnginePageWithTheCopiesChoices) {
    Bench& b = Start(Pack(Consistent()), kLive);
    Edit({});
    EXPECT_TRUE(Has(ControlLine(b, 1046, false), "items=[\"Engine\", \"Phases\"] sel=0"));
    EXPECT_TRUE(Has(ControlLine(b, 1052, false), "sel=3"));  // 4 cylinders
    EXPECT_TRUE(Has(ControlLine(b, 1023, false), "check=1"));  // 60-2: two missing teeth
    EXPECT_TRUE(Has(ControlLine(b, 1025, false), "check=1"));
    EXPECT_TRUE(Has(ControlLine(b, 1026, false), "sel=48"));  // 58 teeth of 10..58
    EXPECT_TRUE(Has(ControlLine(b, 1029, false), "items=[\"01\"] sel=0"));  // type 4: one reference
    EXPECT_TRUE(Has(ControlLine(b, 1021, false), "disabled") == false);  // type 4 allows a regular target
    EXPECT_TRUE(Has(ControlLine(b, 1042, false), "disabled"));
    EXPECT_TRUE(Has(ControlLine(b, 1050, false), "\"400\""));
    EXPECT_TRUE(Has(ControlLine(b, 1040, false), "hidden"));
    EXPECT_TRUE(Has(ControlLine(b, 1030, false), "ENGINE SETTING :"));
    // Cancelled: nothing written, the action ended.
    EXPECT_TRUE(TablesWritten().empty());
    EXPECT_EQ(Ends(kEdit), 1);
}

TEST_F(EmgSetting, RefusedEngineValuesKeepTheDialogOpenAndWriteNothing) {
    const struct { std::vector<calbench::Act> acts; std::wstring box; std::vector<std::wstring> rows; } cases[] = {
        {{benchtest::Text(kSyncRpmEdit, L"70000"), benchtest::Click(1)},
         L"The RPM synchronization test value must be between 0 and 65535", {}},
        {{benchtest::Text(kSyncRpmEdit, L"-1"), benchtest::Select(1046, 1)},
         L"The RPM synchronization test value must be between 0 and 65535", {}},
        {{benchtest::Click(1032), benchtest::Text(1042, L"29.99"), benchtest::Click(1)},
         L"The minimum specific angle between cylinders is 30°", {}},
        // 720 degrees or more does not fit the angle word.
        {{benchtest::Click(1032), benchtest::Text(1042, L"760"), benchtest::Click(1)},
         L"The specific angle between cylinders must be at least 30° and less than 720°", {}},
        {{benchtest::Click(1032), benchtest::Text(1042, L"1440.01"), benchtest::Select(1046, 1)},
         L"The specific angle between cylinders must be at least 30° and less than 720°", {}},
        // 180 degrees on four cylinders passes the page, the rules refuse it.
        {{benchtest::Click(1032), benchtest::Text(1042, L"180"), benchtest::Click(1)},
         L"", {L"The requested specific angle between cylinders is not allowed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.box) + ::testing::PrintToString(c.rows));
        Bench& b = Start(Pack(Consistent()), kLive);
        Edit(c.acts);
        EXPECT_EQ(Boxes(), c.box.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{c.box});
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_TRUE(Has(ControlLine(b, 1046), "sel=0"));
        EXPECT_TRUE(TablesWritten().empty());
        EXPECT_EQ(Ends(kEdit), 1);  // closed by the cancel
    }
}

TEST_F(EmgSetting, PhasePageOffersTheTypesAndRangesOfTheCopies) {
    Bench& b = Start(Pack(Consistent()), kLive);
    // Type 4 on the 60-2 target, then dynamic synchronisation.
    Edit({benchtest::Select(1046, 1)});
    EXPECT_TRUE(Has(ControlLine(b, 1030), "PHASE:"));
    EXPECT_TRUE(Has(ControlLine(b, 1052), "hidden"));
    const std::string teeth4 = ControlLine(b, 1033);
    EXPECT_TRUE(Has(teeth4, "items=[\"03\", \"04\"")) << teeth4;
    EXPECT_TRUE(Has(teeth4, "\"16\"] sel=0")) << teeth4;
    const std::string start4 = ControlLine(b, 1035);
    EXPECT_TRUE(Has(start4, "items=[\"TCDM\", \"TCDM+1\"")) << start4;
    EXPECT_TRUE(Has(start4, "\"TCDM+115\"] sel=0")) << start4;

    Start(Pack(Consistent()), kLive);
    Edit({benchtest::Select(1046, 1), benchtest::Select(1040, 6), benchtest::Select(1033, 8), benchtest::Click(1)});
    EXPECT_TRUE(Has(ControlLine(*bench_, 1038), "Maximum engine rounds number for dynamic synchronization"));
    EXPECT_TRUE(Has(ControlLine(*bench_, 1033), "\"100\"] sel=8"));
    EXPECT_TRUE(Has(ControlLine(*bench_, 1035), "disabled"));
    // 18 rounds pass the page; the rules refuse them.
    EXPECT_EQ(Rows(), std::vector<std::wstring>{L"The ECU does not allow the selected phase teeth number"});
    EXPECT_TRUE(TablesWritten().empty());
}

TEST_F(EmgSetting, PhaseTypeMaskWithoutTypesLeavesOnlyNoPhase) {
    Bench& b = Start(Pack(Consistent(), 0x81FF, 0x00000000), kLive);
    Edit({benchtest::Select(1046, 1)});
    const std::string types = ControlLine(b, 1040);
    EXPECT_TRUE(Has(types, "items=[\"No phase\"] sel=0")) << types;
    EXPECT_TRUE(Has(types, "disabled"));
    EXPECT_TRUE(Has(ControlLine(b, 1033), "disabled"));
}

TEST_F(EmgSetting, EnginePageKeepsItsChoicesConsistentWithThePhaseType) {
    // Phase on marks position: a regular target with one reference; two
    // occurrences take it away and turn it into two missing teeth.
    Engine two = Consistent();
    two.t2[11] = 2;
    Bench& b = Start(Pack(two), kLive);
    Edit({benchtest::Click(1021), benchtest::Select(1029, 1)});
    EXPECT_TRUE(Has(ControlLine(b, 1021), "disabled"));
    EXPECT_TRUE(Has(ControlLine(b, 1023), "check=1"));
    EXPECT_TRUE(Has(ControlLine(b, 1026), "items=[\"10\", \"12\", \"14\""));
    EXPECT_TRUE(Has(ControlLine(b, 1026), "\"58\"] sel=24"));  // 58 kept
    // One extra tooth with three occurrences: 12, 15, ..., 57.
    Start(Pack(two), kLive);
    Edit({benchtest::Click(1024), benchtest::Select(1029, 2)});
    EXPECT_TRUE(Has(ControlLine(*bench_, 1026), "items=[\"12\", \"15\", \"18\""));
    EXPECT_TRUE(Has(ControlLine(*bench_, 1026), "\"57\"] sel=0"));

    // Dynamic synchronisation: no specific angle, one occurrence, no regular target.
    Engine six = Consistent();
    six.t1[2] = 6555;
    six.t2[11] = 6;
    Start(Pack(six), kLive);
    Edit({});
    EXPECT_TRUE(Has(ControlLine(*bench_, 1032, false), "disabled"));
    EXPECT_TRUE(Has(ControlLine(*bench_, 1025, false), "check=1"));
    EXPECT_TRUE(Has(ControlLine(*bench_, 1029, false), "items=[\"01\"]"));
    EXPECT_TRUE(Has(ControlLine(*bench_, 1021, false), "disabled"));
}

TEST_F(EmgSetting, OccurrencesFollowThePhaseTypeOfTheCopy) {
    // One reference for the types that need one; the others (a type the
    // ECU does not know among them) offer up to four.
    const struct { uint16_t type; const char* items; } cases[] = {
        {0, "items=[\"01\"] sel=0"},
        {1, "items=[\"01\", \"02\", \"03\", \"04\"] sel=0"},
        {3, "items=[\"01\"] sel=0"},
        {6, "items=[\"01\"] sel=0"},
        {7, "items=[\"01\", \"02\", \"03\", \"04\"] sel=0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Engine e = Consistent();
        e.t2[11] = c.type;
        Bench& b = Start(Pack(e), kLive);
        Edit({});
        const std::string line = ControlLine(b, 1029, false);
        EXPECT_TRUE(Has(line, c.items)) << line;
        EXPECT_EQ(Ends(kEdit), 1);
    }
}

TEST_F(EmgSetting, TargetWithoutAFlywheelDescriptionIsNeverWritten) {
    // 12 teeth, three references of four missing teeth each, on two
    // cylinders: the rules take it, but no window of the size the cylinders
    // ask for exists on it. The OK is refused as the check would report it.
    Engine e = Consistent();
    e.t2[11] = 1;
    e.t2[12] = 58;  // marks state: the teeth count
    Bench& b = Start(Pack(e), kLive);
    ASSERT_TRUE(Rows().empty());
    Edit({benchtest::Select(1029, 2), benchtest::Click(1036), benchtest::Select(kCylinderCombo, 1),
          benchtest::Click(1)});
    EXPECT_TRUE(Has(ControlLine(b, 1026), "items=[\"12\", \"15\"")) << ControlLine(b, 1026);
    EXPECT_TRUE(Has(ControlLine(b, 1026), "sel=0"));
    EXPECT_EQ(Rows(), std::vector<std::wstring>{k18114});
    EXPECT_TRUE(TablesWritten().empty());
    EXPECT_TRUE(b.triggered().empty());
    EXPECT_EQ(Ends(kEdit), 1);  // closed by the cancel
}

TEST_F(EmgSetting, SpecificAngleIsShownAndWrittenInItsUnits) {
    Engine e = Consistent();
    e.t2[11] = 2;
    e.t2[12] = 0;
    Bench& b = Start(Pack(e), kOffline);
    Edit({benchtest::Click(1032), benchtest::Text(1042, L"72"), benchtest::Click(1)});
    EXPECT_TRUE(Has(ControlLine(b, 1032), "check=1"));
    EXPECT_EQ(Now(kT1)[2], 6555);
}

TEST_F(EmgSetting, AngleTheEditShowsKeepsItsUnitsAndATypedOneIsRead) {
    // The edit shows an angle rounded to a tenth of a degree; as long as it
    // holds that text, the units it came from stand. A typed text is read.
    const auto roundTrip = [](const std::wstring& text) {
        return std::vector<calbench::Act>{benchtest::Click(1032), benchtest::Text(1042, text),
                                          benchtest::Select(1046, 1), benchtest::Select(1046, 0), benchtest::Click(1)};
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
        {"100.999 typed, shown again", 0, roundTrip(L"100.999"), 9192, "101.00", {}},
        {"4110 stored, plain OK", 4110, {benchtest::Click(1)}, 4110, "45.20", {}},
        {"4110 stored, OK from the phase page", 4110, {benchtest::Select(1046, 1), benchtest::Click(1)}, 4110, "45.20",
         {}},
        {"180 typed on four cylinders",
         4110,
         {benchtest::Text(1042, L"180"), benchtest::Click(1)},
         4110,
         "180",
         {L"The requested specific angle between cylinders is not allowed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine e = Consistent();
        e.t1[2] = c.stored;
        ASSERT_TRUE(vrxemg::BuildFlywheelTables(e.t2, e.t1, e.t3, e.t4, e.t5, e.t6));
        Bench& b = Start(Pack(e), kOffline);
        Edit(c.acts);
        EXPECT_TRUE(Has(ControlLine(b, 1042), "\"" + c.shown + "\"")) << ControlLine(b, 1042);
        EXPECT_TRUE(Boxes().empty()) << ::testing::PrintToString(Boxes());
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(Now(kT1), (Words{6, 4, c.written}));
        if (c.stored == c.written) {
            EXPECT_TRUE(TablesWritten().empty());
        }
        EXPECT_EQ(Ends(kEdit), 1);
    }
}

TEST_F(EmgSetting, HelpTextsFollowTheControl) {
    Bench& b = Start(Pack(Consistent()), kLive);
    Edit({benchtest::Help(1052, 5, 6), benchtest::Help(1046), benchtest::Help(1030), benchtest::Help(1026),
          benchtest::Help(1050)});
    const auto lines = HelpLines(b);
    ASSERT_EQ(lines.size(), 3u) << ::testing::PrintToString(lines);
    EXPECT_TRUE(Has(lines[0], "REGULAR ANGLE:") && Has(lines[0], " at 5,6"));
    EXPECT_TRUE(Has(lines[1], "The flywheel mark allows the ECU"));
    EXPECT_TRUE(Has(lines[2], "A test of lost of synchronization"));
}

// ---- fault sweeps ---------------------------------------------------------------------

TEST(EmgSettingSweep, RunWithRulesRewriteAndConversion) {
    Engine e = Consistent();
    e.t2 = Legacy(e.t2);
    e.t3[5] ^= 2;
    const auto live = benchtest::Sweep(PluginPath(), Pack(Consistent()), [](Bench& b) {
        b.Call("RUN", kLive, kConfig);
        b.Call("SAV", kLive, kConfig);
        b.Call("CLS", kLive, kConfig);
    });
    EXPECT_TRUE(live.ok()) << live.Text();
    const auto offline = benchtest::Sweep(PluginPath(), Pack(e), [](Bench& b) {
        b.SetEcho(Echo::After);
        b.Call("RUN", kOffline, kConfig);
    });
    EXPECT_TRUE(offline.ok()) << offline.Text();
}

TEST(EmgSettingSweep, EditRoad) {
    const auto result = benchtest::Sweep(PluginPath(), Pack(Consistent()), [](Bench& b) {
        b.Call("RUN", kLive, kConfig);
        // A refused RUN leaves no running setting: the host would not offer the edit.
        if (!b.actionsDone().empty()) return;
        b.QueueDialog(benchtest::Dialog(kEditor, {benchtest::Select(kCylinderCombo, 5),
                                                  benchtest::Text(kSyncRpmEdit, L"500"), benchtest::Select(1046, 1),
                                                  benchtest::Select(1046, 0), benchtest::Click(1)}));
        b.Call("DEB", kLive, kEdit);
        b.Call("FEM", kLive, kT2);
        b.Call("FEM", kLive, kT3);
        b.Call("FEM", kLive, kT1);
        b.Call("RST", kLive, kEdit);
    });
    EXPECT_TRUE(result.ok()) << result.Text();
}

TEST_F(EmgSetting, FrenchRunShowsNoEnglishText) {
    Engine e = Consistent();
    e.t3[5] ^= 2;
    Calpack pack = Pack(e);
    pack.machine.language = 1036;
    Start(pack);
    Edit({benchtest::Click(2)});
    benchtest::ExpectShownInFrench(*bench_, "VrxEmg");
}

}  // namespace
