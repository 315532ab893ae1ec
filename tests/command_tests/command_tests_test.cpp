// The engine command tests plug-in through the bench host: the test table's
// check and report, the edit gates, the change notices, the disconnection
// send and the fault sweep.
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
const std::string kRun = "SET_TSTCMD";
const std::string kTable = "TAB_TSTCMD";
const std::string kEdit = "TSTCMD_EDIT";

const std::wstring kMachine = L"Bench ECU";
const std::wstring k17014 =
    L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of engine commands "
    L"tests calibration aborted.\nContact Torvel";
const std::wstring k17010 = L"This function can not be executed\nAn other calibration is running on this machine";
const std::wstring k17011 = L"Machine connection switch off\nCalibration aborted";
const std::wstring k17015 =
    L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nConfig table format unknown\nAction "
    L"canceled";
const std::wstring k17016 =
    L"The data to be tuned has not been received from the machine\n\nThe setting can not be done yet";

std::string PluginPath() { return benchtest::PluginPath("PlgTmo"); }

std::vector<uint16_t> Table(uint16_t command, uint16_t value = 0) { return {8, command, value, value}; }

Calpack Pack(std::vector<uint16_t> table, std::vector<uint32_t> run = {8, 31}, uint32_t flags = 0x80000000u) {
    Calpack pack;
    pack.machine.name = "Bench ECU";
    pack.constants["VALUSER_LSTSEL"] = 3;
    pack.constants["NBTRK_ESS"] = 4;
    calbench::Variable r;
    r.name = kRun;
    r.id = 30;
    r.value = Value::Dwords(std::move(run));
    pack.Add(r);
    calbench::Variable t;
    t.name = kTable;
    t.id = 31;
    t.value = Value::Words(std::move(table));
    t.flags = flags;
    pack.Add(t);
    return pack;
}

class CommandTests : public benchtest::PluginTest {
protected:
    CommandTests() : PluginTest("PlgTmo", kIndex) { WatchForced(benchtest::TestTableOutput(kTable)); }
    Bench& Start(Calpack pack, uint32_t index = kIndex) { return PluginTest::Start(std::move(pack), kRun, index); }

    std::optional<int32_t> Mark() const { return bench_->calpack().Find(kTable)->mark; }
    size_t Writes() const { return static_cast<size_t>(PluginTest::Writes()); }
};

// A refused RUN: the major error box, the RUN action ended, the save refused.
struct RunRefusal {
    const char* what;
    std::function<void(Calpack&)> spoil;
};

class CommandTestsRunRefused : public CommandTests, public ::testing::WithParamInterface<RunRefusal> {};

TEST_P(CommandTestsRunRefused, ShowsTheMajorErrorAndRefusesTheSave) {
    Calpack pack = Pack(Table(0));
    GetParam().spoil(pack);
    Bench& b = Start(pack);
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{kMachine + L"\n" + k17014});
    EXPECT_EQ(Ends(kRun), 1);
    b.Call("SAV", kIndex, kRun);
    EXPECT_EQ(b.refusedSaves(), 1);
    // The refused setting does not run: an edit is refused too.
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(BoxTexts().back(), kMachine + L"\n" + k17014);
    EXPECT_EQ(Ends(kEdit), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandTestsRunRefused,
    ::testing::Values(
        RunRefusal{"RUN variable of twelve bytes",
                   [](Calpack& p) { p.Find(kRun)->value = Value::Dwords({12, 31, 0}); }},
        RunRefusal{"user list unknown", [](Calpack& p) { p.constants.erase("VALUSER_LSTSEL"); }},
        RunRefusal{"no injection channel", [](Calpack& p) { p.constants["NBTRK_ESS"] = 0; }},
        RunRefusal{"table id unknown", [](Calpack& p) { p.Find(kRun)->value = Value::Dwords({8, 99}); }}),
    [](const auto& info) {
        std::string n = info.param.what;
        for (char& c : n)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

// The check of a received table: the report rows, the error mark, and
// whether the edit passes the gate (it then ends at once, without a box).
struct CheckCase {
    const char* what;
    std::vector<uint16_t> table;
    std::vector<std::wstring> rows;
    int32_t mark;
    std::wstring editBox;  // empty: the edit is accepted
};

class CommandTestsCheck : public CommandTests, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CommandTestsCheck, ReportsMarksAndGatesTheEdit) {
    const CheckCase& c = GetParam();
    Bench& b = Start(Pack(c.table));
    EXPECT_EQ(ReportRows(), c.rows);
    EXPECT_EQ(Mark(), c.mark);
    EXPECT_EQ(Ends(kRun), 0);
    // An accepted edit opens the test dialog, which asks for test mode;
    // RST ends it and puts the ECU back in normal mode.
    if (c.editBox.empty()) b.QueueDialog(benchtest::Dialog(1010, {benchtest::Call("RST", kEdit)}));
    b.Call("DEB", kIndex, kEdit);
    if (c.editBox.empty()) {
        EXPECT_TRUE(BoxTexts().empty());
        // A table already in test mode is not written again when the tests
        // begin; leaving them puts the ECU back in normal mode all the same.
        const bool inTestMode = c.table == Table(0x8000);
        EXPECT_EQ(Writes(), inTestMode ? 1u : 2u);
        EXPECT_EQ(b.calpack().Find(kTable)->value.words, Table(0));
    } else {
        EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{kMachine + L"\n" + c.editBox});
        EXPECT_EQ(Writes(), 0u);
        EXPECT_TRUE(b.triggered().empty());
    }
    EXPECT_EQ(Ends(kEdit), 1);
    b.Call("SAV", kIndex, kRun);
    EXPECT_EQ(b.refusedSaves(), c.mark == 1 ? 1 : 0);
}

const std::vector<std::wstring> kSizeRows{L"CALPACK MAJOR ERROR", L"This Calpack cannot be used and cannot be saved:",
                                          L"Engine commands tests configuration not known by the ECU"};

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandTestsCheck,
    ::testing::Values(
        CheckCase{"normal mode", Table(0), {}, 0, L""},
        CheckCase{"test mode", Table(0x8000), {}, 0, L""},
        CheckCase{"test mode low byte one", Table(0x8001), {}, 0, L""},
        // A running test of any of the six channels passes.
        CheckCase{"channel F running", Table(0xA005, 1000), {}, 0, L""},
        CheckCase{"channel past F", Table(0xA006, 1000), {L"Error in engine commands tests configuration"}, 1, L""},
        CheckCase{"bit 14", Table(0x4000), {L"Unknown engine commands tests configuration type"}, 1, L""},
        CheckCase{"bit 8", Table(0x8100), {L"Unknown engine commands tests configuration type"}, 1, L""},
        CheckCase{"five words", {10, 0, 0, 0, 0}, kSizeRows, 1, k17015}),
    [](const auto& info) {
        std::string n = info.param.what;
        for (char& c : n)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

TEST_F(CommandTests, TableNotReceivedHidesTheReportAndRefusesTheEdit) {
    Bench& b = Start(Pack({10, 0, 0, 0, 0}, {8, 31}, 0x20000000u));
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_FALSE(Mark().has_value());
    b.Call("SAV", kIndex, kRun);
    EXPECT_EQ(b.refusedSaves(), 0);
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{kMachine + L"\n" + k17016});
    EXPECT_EQ(Ends(kEdit), 1);
}

TEST_F(CommandTests, EditWithoutMachineEndsAndKeepsTheSessionUntilReset) {
    Calpack pack = Pack(Table(0));
    pack.machine.connected = false;
    Bench& b = Start(pack);
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{kMachine + L"\n" + k17011});
    EXPECT_EQ(Ends(kEdit), 1);
    b.Call("DEB", kIndex, "SECOND");
    EXPECT_EQ(BoxTexts().back(), kMachine + L"\n" + k17010);
    EXPECT_EQ(Ends("SECOND"), 1);
    EXPECT_EQ(Ends(kEdit), 1);
    // The session closes at RST of its own name only.
    b.Call("RST", kIndex, "SECOND");
    b.Call("DEB", kIndex, "THIRD");
    EXPECT_EQ(BoxTexts().back(), kMachine + L"\n" + k17010);
    b.Call("RST", kIndex, kEdit);
    b.calpack().machine.connected = true;
    const size_t boxes = b.boxes().size();
    b.Call("DEB", kIndex, "FOURTH");
    EXPECT_EQ(b.boxes().size(), boxes);
    EXPECT_EQ(Ends("FOURTH"), 1);
}

TEST_F(CommandTests, ValueChangeChecksAgainAndIsDeferredWhileTheSessionIsOpen) {
    Bench& b = Start(Pack(Table(0x8000)));
    EXPECT_EQ(Mark(), 0);
    b.calpack().Find(kTable)->value = Value::Words(Table(0x4000));
    b.Call("VAL", kIndex, kTable);
    EXPECT_EQ(ReportRows(), std::vector<std::wstring>{L"Unknown engine commands tests configuration type"});
    EXPECT_EQ(Mark(), 1);
    // VAL of another name does nothing.
    b.calpack().Find(kTable)->value = Value::Words(Table(0));
    b.Call("VAL", kIndex, kRun);
    EXPECT_EQ(Mark(), 1);

    b.Call("DEB", kIndex, kEdit);
    b.Call("VAL", kIndex, kTable);
    EXPECT_EQ(Mark(), 1);  // deferred
    b.Call("RST", kIndex, kEdit);
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_EQ(Mark(), 0);
}

TEST_F(CommandTests, ValueChangeOfAnInvalidVariableChecksNothing) {
    Bench& b = Start(Pack(Table(0)));
    b.calpack().Find(kTable)->value = Value::Words(Table(0x4000));
    b.calpack().Find(kTable)->valid = 0;
    b.Call("VAL", kIndex, kTable);
    EXPECT_EQ(Mark(), 0);
}

struct DecCase {
    const char* what;
    uint32_t index;
    int32_t syncA, syncB;
    bool sent;
};

class CommandTestsDec : public CommandTests, public ::testing::WithParamInterface<DecCase> {};

TEST_P(CommandTestsDec, SendsTheTableOnlyOnALiveIndexWithBothConditions) {
    const DecCase& c = GetParam();
    Calpack pack = Pack(Table(0x8000));
    pack.Find(kTable)->syncA = c.syncA;
    pack.Find(kTable)->syncB = c.syncB;
    Bench& b = Start(pack, c.index);
    const size_t calls = b.calls().size();
    b.Call("DEC", c.index, "");
    EXPECT_EQ(b.triggered(), c.sent ? std::vector<std::string>{kTable} : std::vector<std::string>{});
    if (c.index < 8) {
        EXPECT_EQ(b.calls().size(), calls);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandTestsDec,
                         ::testing::Values(DecCase{"live", 8, 1, 1, true}, DecCase{"index 5", 5, 1, 1, false},
                                           DecCase{"condition A off", 8, 0, 1, false},
                                           DecCase{"condition B off", 9, 1, 0, false}),
                         [](const auto& info) {
                             std::string n = info.param.what;
                             for (char& c : n)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

TEST_F(CommandTests, DecAfterCloseAndTimerAndConnectionCallNothing) {
    Bench& b = Start(Pack(Table(0)));
    size_t calls = b.calls().size();
    EXPECT_TRUE(b.Call("TIM", kIndex, kRun));
    EXPECT_TRUE(b.Call("CON", kIndex, kRun));
    EXPECT_EQ(b.calls().size(), calls);
    b.Call("CLS", kIndex, kRun);
    calls = b.calls().size();
    b.Call("DEC", kIndex, "");
    EXPECT_EQ(b.calls().size(), calls);
    EXPECT_TRUE(b.triggered().empty());
}

TEST_F(CommandTests, TransmissionVerbsAfterTheEndedEditEndNothingMore) {
    Bench& b = Start(Pack(Table(0)));
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(Ends(kEdit), 1);
    b.calpack().Find(kTable)->errorCode = 5;
    b.Call("FEM", kIndex, kTable);
    b.Call("ERR", kIndex, kTable);
    EXPECT_EQ(Ends(kEdit), 1);
    EXPECT_TRUE(BoxTexts().empty());
    b.Call("RST", kIndex, kEdit);
    EXPECT_TRUE(b.ActionProblems().empty()) << ::testing::PrintToString(b.ActionProblems());
}

TEST(CommandTestsSweep, RunSaveValueDecAndTheEditSurviveEveryFailingCall) {
    struct Case {
        const char* what;
        std::vector<uint16_t> table;
        std::function<void(Bench&)> drive;
    };
    const Case cases[] = {
        {"RUN, SAV", Table(0x4000),
         [](Bench& b) {
             b.Call("RUN", kIndex, kRun);
             b.Call("SAV", kIndex, kRun);
         }},
        {"RUN, VAL, DEC", Table(0x8000),
         [](Bench& b) {
             b.Call("RUN", kIndex, kRun);
             b.Call("VAL", kIndex, kTable);
             b.Call("DEC", kIndex, "");
         }},
        {"edit", Table(0x8000),
         [](Bench& b) {
             b.Call("RUN", kIndex, kRun);
             // A refused RUN leaves no setting: the host would not offer the edit.
             if (!b.actionsDone().empty()) return;
             b.Call("DEB", kIndex, kEdit);
             b.Call("VAL", kIndex, kTable);
             b.Call("RST", kIndex, kEdit);
             b.Call("CLS", kIndex, kRun);
         }},
        {"the tests, each write echoed inside it", Table(0),
         [](Bench& b) {
             b.SetEcho(calbench::Echo::Inside);
             b.Call("RUN", kIndex, kRun);
             if (!b.actionsDone().empty()) return;
             using benchtest::Click;
             b.QueueDialog(benchtest::Dialog(1010, {benchtest::Call("DEC", ""), benchtest::Call("CON", ""), Click(1020),
                                                    Click(1041), Click(1041), Click(1)}));
             b.Call("DEB", kIndex, kEdit);
             b.Call("FEM", kIndex, kTable);
             b.Call("RST", kIndex, kEdit);
         }},
    };
    for (const Case& c : cases) {
        // By the unload at the latest the test table is back in normal mode.
        const auto result = benchtest::Sweep(PluginPath(), Pack(c.table), [drive = c.drive](Bench& b) {
            drive(b);
            b.Unload();
            benchtest::MarkForcedProblems(b, {benchtest::TestTableOutput(kTable)});
        });
        EXPECT_GT(result.runs, 0) << c.what;
        EXPECT_TRUE(result.ok()) << c.what << "\n" << result.Text();
    }
}

TEST_F(CommandTests, ChangeNoticeWhoseRereadFailsLeavesATableOfUnknownFormat) {
    for (const calbench::Fault& fault : benchtest::FailedRereads(kTable)) {
        Finish();  // one bench at a time
        Bench& b = Start(Pack(Table(0x8000)));
        ASSERT_FALSE(benchtest::ReportHasRow(b, L"CALPACK MAJOR ERROR"));
        b.AddFault(fault);
        b.Call("VAL", kIndex, kTable);
        benchtest::ExpectUnknownFormatAfterFailedReread(b, kTable, kRun, kIndex);
    }
}

}  // namespace

namespace {

// The test commands written to the table, as the transcript gives them.
std::vector<std::string> TableWrites(const Bench& b) {
    std::vector<std::string> out;
    for (const auto& w : b.writes())
        if (w.code == calvane::HOST_WRITE_VAR_DATA && w.name == kTable) out.push_back(w.what);
    return out;
}

TEST_F(CommandTests, FrenchRunShowsNoEnglishText) {
    Calpack pack = Pack(Table(0x4000));
    pack.machine.language = 1036;
    Bench& b = Start(pack);
    b.QueueDialog(benchtest::Dialog(1010, {benchtest::Call("RST", kEdit)}));
    b.Call("DEB", kIndex, kEdit);
    benchtest::ExpectShownInFrench(b, "PlgTmo");
}

}  // namespace

TEST_F(CommandTests, TestDialogWaitsForTheEcuThenFiresAndStopsAChannel) {
    for (bool echo : {false, true}) {
        SCOPED_TRACE(echo ? "echo" : "no echo");
        Bench& b = Start(Pack(Table(0)));
        using benchtest::Click;
        std::vector<calbench::Act> acts{Click(1022)};  // not shown yet: nothing happens
        // The first disconnection only arms; the reconnection shows the radios.
        acts.push_back(benchtest::Call("DEC", ""));
        acts.push_back(benchtest::Call("CON", ""));
        acts.push_back(Click(1022));
        acts.push_back(Click(1041));
        if (echo) acts.push_back(benchtest::Call("VAL", kTable));
        acts.push_back(Click(1041));
        acts.push_back(Click(2));  // Escape: the tests go on
        acts.push_back(Click(1));
        b.QueueDialog(benchtest::Dialog(1010, acts));
        b.Call("DEB", kIndex, kEdit);
        const std::string text = b.TranscriptText();
        EXPECT_NE(text.find("RUN test injection C"), std::string::npos);
        const auto writes = TableWrites(b);
        ASSERT_EQ(writes.size(), 4u) << text;
        EXPECT_NE(writes[0].find("8 32768 0 0"), std::string::npos) << writes[0];
        EXPECT_NE(writes[1].find("8 40962 1000 1000"), std::string::npos) << writes[1];
        EXPECT_NE(writes[2].find("8 32768 0 0"), std::string::npos) << writes[2];
        EXPECT_NE(writes[3].find("8 0 0 0"), std::string::npos) << writes[3];
        EXPECT_EQ(b.calpack().Find(kTable)->value.words, Table(0));
        EXPECT_TRUE(BoxTexts().empty());
        EXPECT_EQ(Ends(kEdit), 0);  // the final table's FEM ends it
        b.Call("FEM", kIndex, kTable);
        EXPECT_EQ(Ends(kEdit), 1);
        b.Call("RST", kIndex, kEdit);
        EXPECT_EQ(Ends(kEdit), 1);
        Finish();
    }
}

TEST_F(CommandTests, LeavingBeforeTheReconfigurationAsksAndNoKeepsTheTests) {
    Bench& b = Start(Pack(Table(0)));
    b.QueueBoxAnswer(7);  // IDNO
    b.QueueDialog(benchtest::Dialog(1010, {benchtest::Click(1), benchtest::Call("RST", kEdit)}));
    b.Call("DEB", kIndex, kEdit);
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_EQ(BoxTexts()[0].rfind(kMachine + L"\n\nIT IS NOT RECOMMENDED to leave this function", 0), 0u);
    // Only test mode, then RST's normal mode: "no" wrote nothing.
    const auto writes = TableWrites(b);
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_NE(writes[1].find("8 0 0 0"), std::string::npos);
    EXPECT_EQ(Ends(kEdit), 1);
}

// The dialog closed with Cancel from outside (not by RST, not by "Exit
// tests"): the action ends once and the ECU is put back in normal mode at
// once, not only when the plug-in is unloaded.
TEST_F(CommandTests, DialogEndedWithCancelPutsTheEcuBackInNormalMode) {
    Bench& b = Start(Pack(Table(0)));
    b.QueueDialog(benchtest::Dialog(1010, {}));  // Escape is ignored; the dialog is ended with Cancel
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(Ends(kEdit), 1);
    const auto writes = TableWrites(b);
    ASSERT_EQ(writes.size(), 2u) << b.TranscriptText();
    EXPECT_NE(writes[0].find("8 32768 0 0"), std::string::npos);
    EXPECT_NE(writes[1].find("8 0 0 0"), std::string::npos);
    EXPECT_EQ(b.calpack().Find(kTable)->value.words, Table(0));
    b.Call("RST", kIndex, kEdit);
    EXPECT_EQ(TableWrites(b).size(), 2u);
}

TEST_F(CommandTests, RstWhileAChannelFiresWritesNormalModeBeforeTheDialogEnds) {
    Bench& b = Start(Pack(Table(0x8000)));  // already in test mode: radios shown at once
    using benchtest::Click;
    // A click on the warning picture opens nothing.
    b.QueueDialog(benchtest::Dialog(1010, {Click(1044), Click(1020), Click(1041), benchtest::Call("RST", kEdit)}));
    b.Call("DEB", kIndex, kEdit);
    const auto writes = TableWrites(b);
    // Test mode is already in the table: the fired channel, then normal mode.
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_NE(writes[0].find("8 40960 1000 1000"), std::string::npos);
    EXPECT_NE(writes[1].find("8 0 0 0"), std::string::npos);
    const std::string text = b.TranscriptText();
    EXPECT_LT(text.rfind("HOST_TRIGGER_VAR \"TAB_TSTCMD\""), text.find("dialog end 1010"));
    EXPECT_NE(text.find("image=1044"), std::string::npos);
    EXPECT_EQ(text.find("shell"), std::string::npos);
    EXPECT_EQ(Ends(kEdit), 1);
}

// A command sent while the tests run fails: the box, the action ended once;
// the tests go on and the way out still puts the ECU back in normal mode.
TEST_F(CommandTests, TransmissionErrorOfACommandEndsTheActionOnce) {
    Calpack pack = Pack(Table(0x8000));
    pack.Find(kTable)->errorCode = 5;
    pack.Find(kTable)->errorText = "line down";
    Bench& b = Start(pack);
    using benchtest::Click;
    b.QueueDialog(benchtest::Dialog(1010, {Click(1020), Click(1041), benchtest::Call("ERR", kTable),
                                           benchtest::Call("ERR", kTable), benchtest::Call("RST", kEdit)}));
    b.Call("DEB", kIndex, kEdit);
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_EQ(BoxTexts()[0], kMachine + L"\nFinal transmission error\nline down\nAction aborted");
    EXPECT_EQ(Ends(kEdit), 1);
    const auto writes = TableWrites(b);
    ASSERT_FALSE(writes.empty());
    EXPECT_NE(writes.back().find("8 0 0 0"), std::string::npos);
    b.Call("FEM", kIndex, kTable);
    EXPECT_EQ(Ends(kEdit), 1);
}

// Before any command was sent an ERR is not the tests' own: nothing happens.
TEST_F(CommandTests, TransmissionErrorBeforeAnyCommandDoesNothing) {
    Calpack pack = Pack(Table(0x8000));  // already in test mode: nothing written at the start
    pack.Find(kTable)->errorCode = 5;
    Bench& b = Start(pack);
    b.QueueDialog(benchtest::Dialog(1010, {benchtest::Call("ERR", kTable), benchtest::Call("RST", kEdit)}));
    b.Call("DEB", kIndex, kEdit);
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(Ends(kEdit), 1);  // RST's end
}

// RUN reads the user list and the channel count before it judges either.
TEST_F(CommandTests, RunReadsBothConstantsBeforeItRefusesAZeroOne) {
    Calpack pack = Pack(Table(0));
    pack.constants.erase("VALUSER_LSTSEL");
    Bench& b = Start(pack);
    std::vector<std::string> constants;
    for (const auto& c : b.calls())
        if (c.code == calvane::HOST_GET_CONSTANT) constants.push_back(c.name);
    EXPECT_EQ(constants, (std::vector<std::string>{"VALUSER_LSTSEL", "NBTRK_ESS"}));
    EXPECT_EQ(Ends(kRun), 1);
}

// A faulty table is marked, then its report is shown.
TEST_F(CommandTests, ReportIsShownAfterTheErrorMark) {
    Bench& b = Start(Pack(Table(0x4000)));
    const auto& lines = b.transcript();
    const auto mark = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("HOST_WRITE_VAR_INT \"TAB_TSTCMD\"") != std::string::npos;
    });
    const auto shown = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("window", 0) == 0 && l.find("show") != std::string::npos;
    });
    ASSERT_NE(mark, lines.end()) << b.TranscriptText();
    ASSERT_NE(shown, lines.end()) << b.TranscriptText();
    EXPECT_LT(mark - lines.begin(), shown - lines.begin()) << b.TranscriptText();
}

// The ECU comes back in normal mode while the tests wait: the dialog closes
// as OK. What the machine holds is judged from what it was last sent (test
// mode), not from the table Calvane reports: normal mode is written and sent.
TEST_F(CommandTests, EcuBackInNormalModeEndsTheTestsWithNormalModeSent) {
    Calpack pack = Pack(Table(0));
    // The ECU's table as Calvane reads it back: normal mode.
    pack.Find(kTable)->answers[calvane::HOST_READ_VAR_ARRAY] =
        calbench::Answer::FromJson(calbench::json{{"words", {8, 0, 0, 0}}});
    Bench& b = Start(pack);
    b.QueueDialog(benchtest::Dialog(1010, {benchtest::Call("VAL", kTable)}));
    b.Call("DEB", kIndex, kEdit);
    const auto writes = TableWrites(b);
    ASSERT_EQ(writes.size(), 2u) << b.TranscriptText();  // test mode at the opening, then normal mode
    EXPECT_NE(writes[0].find("8 32768 0 0"), std::string::npos);
    EXPECT_NE(writes[1].find("8 0 0 0"), std::string::npos);
    EXPECT_EQ(b.triggered().size(), 2u);
    EXPECT_NE(b.TranscriptText().find("dialog end 1010 -> 1"), std::string::npos) << b.TranscriptText();
    b.Call("FEM", kIndex, kTable);
    EXPECT_EQ(Ends(kEdit), 1);
}

// Calvane echoes each write inside it: the echo of the final normal mode is
// the plug-in's own and owes nothing. It is written once; when its send is
// refused, RST sends it again.
TEST_F(CommandTests, EchoOfTheFinalTableIsWrittenOnceAndARefusedSendIsRepeatedAtReset) {
    Bench& b = Start(Pack(Table(0)));
    b.SetEcho(calbench::Echo::Inside);
    using benchtest::Click;
    b.QueueDialog(benchtest::Dialog(
        1010, {benchtest::Call("DEC", ""), benchtest::Call("CON", ""), Click(1020), Click(1041), Click(1)}));
    // The fourth send (after test mode, the disconnection's and the fired
    // channel's): the final table's, and the release's right after it.
    b.AddFault(calbench::Fault::Error(calvane::HOST_TRIGGER_VAR, kTable, calvane::HOST_ERR_ACTION, 4));
    b.AddFault(calbench::Fault::Error(calvane::HOST_TRIGGER_VAR, kTable, calvane::HOST_ERR_ACTION, 5));
    b.Call("DEB", kIndex, kEdit);
    auto writes = TableWrites(b);
    ASSERT_EQ(writes.size(), 3u) << b.TranscriptText();
    EXPECT_NE(writes[2].find("8 0 0 0"), std::string::npos);
    EXPECT_EQ(Ends(kEdit), 1);
    const size_t sent = b.triggered().size();
    b.Call("RST", kIndex, kEdit);
    EXPECT_EQ(TableWrites(b).size(), 3u);
    EXPECT_EQ(b.triggered().size(), sent + 1) << b.TranscriptText();
    EXPECT_EQ(Ends(kEdit), 1);
}

namespace {

// The test table as the machine last received it.
std::optional<std::string> LastSentTable(const Bench& b) { return benchtest::LastSent(b, kTable); }

int ConnectionReads(const Bench& b) {
    return static_cast<int>(std::count_if(b.calls().begin(), b.calls().end(), [](const calbench::ServiceCall& c) {
        return c.code == calvane::HOST_READ_CONNECTION;
    }));
}

// The tests reconfigured, channel F fired ({8, 0xA005, 1000, 1000} written
// and sent), then `way` out.
calbench::DialogScript FireChannelF(calbench::Act way) {
    using benchtest::Click;
    return benchtest::Dialog(1010, {benchtest::Call("DEC", ""), benchtest::Call("CON", ""), Click(1025), Click(1041),
                                    std::move(way)});
}

}  // namespace

// RST, CLS or a Cancel while channel F fires, with the connection read of
// the normal-mode send refused: normal mode is written but not sent, stays
// owed, and is sent by the unload at the latest; the action ends once.
TEST_F(CommandTests, RefusedNormalModeSendIsRepeatedByTheUnloadAtTheLatest) {
    const std::vector<std::pair<const char*, calbench::Act>> ways{
        {"RST", benchtest::Call("RST", kEdit)}, {"CLS", benchtest::Call("CLS", kRun)}, {"Cancel", benchtest::Click(2)}};
    for (const auto& [what, way] : ways) {
        SCOPED_TRACE(what);
        Finish();
        // The clean road: its last connection read is the normal-mode send's.
        Bench& clean = Start(Pack(Table(0)));
        clean.QueueDialog(FireChannelF(way));
        clean.Call("DEB", kIndex, kEdit);
        const std::optional<std::string> normal = LastSentTable(clean);
        const int reads = ConnectionReads(clean);
        ASSERT_NE(clean.calpack().Find(kTable)->value.words, Table(0xA005, 1000));
        ASSERT_EQ(clean.calpack().Find(kTable)->value.words, Table(0));

        Finish();  // one bench at a time in the process
        Bench& b = Start(Pack(Table(0)));
        b.QueueDialog(FireChannelF(way));
        // RST and CLS try a pending release again at once: refused twice there.
        const bool retriedAtOnce = std::string(what) != "Cancel";
        for (int k = 0; k < (retriedAtOnce ? 2 : 1); ++k)
            b.AddFaultFromStart(calbench::Fault::Error(calvane::HOST_READ_CONNECTION, "", calvane::HOST_ERR_ACTION, reads + k));
        b.Call("DEB", kIndex, kEdit);
        EXPECT_EQ(b.calpack().Find(kTable)->value.words, Table(0));  // written ...
        EXPECT_NE(LastSentTable(b), normal);                         // ... not sent
        EXPECT_EQ(Ends(kEdit), 1);
        b.Unload();
        EXPECT_EQ(LastSentTable(b), normal) << b.TranscriptText();
        EXPECT_EQ(Ends(kEdit), 1);
        EXPECT_TRUE(b.ActionProblems().empty()) << ::testing::PrintToString(b.ActionProblems());
    }
}

// Whether normal mode is there is judged from the last table transmitted:
// a change notice bringing back {8, 0, 0, 0} while channel F fires still
// gets normal mode written and sent.
TEST_F(CommandTests, NormalModeReportedBackWhileAChannelFiresIsStillSent) {
    Bench& b = Start(Pack(Table(0)));
    b.QueueDialog(FireChannelF(benchtest::Call("VAL", kTable)));
    // Calvane's table reads normal mode back, the machine last received the firing command.
    b.calpack().Find(kTable)->answers[calvane::HOST_READ_VAR_ARRAY] =
        calbench::Answer::FromJson(calbench::json{{"words", {8, 0, 0, 0}}});
    b.Call("DEB", kIndex, kEdit);
    const auto& triggered = b.triggered();
    ASSERT_FALSE(triggered.empty());
    EXPECT_EQ(b.calpack().Find(kTable)->value.words, Table(0));
    EXPECT_NE(b.TranscriptText().find("dialog end 1010 -> 1"), std::string::npos) << b.TranscriptText();
    // The last table sent is normal mode, written after the firing command.
    const auto sent = LastSentTable(b);
    ASSERT_TRUE(sent.has_value());
    EXPECT_NE(sent->find("8 0 0 0"), std::string::npos) << *sent;
    b.Call("FEM", kIndex, kTable);
    EXPECT_EQ(Ends(kEdit), 1);
}

// A table already in test mode when the tests open: every way out from
// outside (RST, CLS, Cancel, unload while the dialog is open) puts the ECU
// in normal mode, written and sent, before the action ends.
TEST_F(CommandTests, TestModeFoundAtTheOpeningIsLeftInNormalModeOnEveryWayOut) {
    const std::vector<std::pair<const char*, calbench::Act>> ways{
        {"RST", benchtest::Call("RST", kEdit)}, {"CLS", benchtest::Call("CLS", kRun)}, {"Cancel", benchtest::Click(2)}};
    for (const auto& [what, way] : ways) {
        SCOPED_TRACE(what);
        Finish();
        Bench& b = Start(Pack(Table(0x8000)));
        b.QueueDialog(benchtest::Dialog(1010, {way}));
        b.Call("DEB", kIndex, kEdit);
        EXPECT_EQ(b.calpack().Find(kTable)->value.words, Table(0));
        const auto sent = LastSentTable(b);
        ASSERT_TRUE(sent.has_value()) << b.TranscriptText();
        EXPECT_NE(sent->find("8 0 0 0"), std::string::npos) << *sent;
        EXPECT_EQ(Ends(kEdit), 1);
        // The send comes before the end.
        const std::string t = b.TranscriptText();
        const size_t send = t.rfind("HOST_TRIGGER_VAR \"" + kTable + "\"");
        const size_t end = t.find("HOST_ACTION_DONE \"" + kEdit + "\"");
        ASSERT_NE(send, std::string::npos);
        ASSERT_NE(end, std::string::npos);
        EXPECT_LT(send, end) << t;
        EXPECT_TRUE(b.ActionProblems().empty()) << ::testing::PrintToString(b.ActionProblems());
    }
}
