// The RPM limiter plug-in through the bench host: load, check, report,
// edit, write, transmission, save and close.
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include "bench_test.h"
#include "french_run.h"
#include "plugin_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using calbench::Act;
using calbench::Bench;
using calbench::Calpack;
using calbench::DialogScript;
using calbench::Value;

constexpr uint32_t kIndex = 8;
const std::string kSet = "SET_LIMRAC";
const std::string kTable = "TAB_CNFLIMRAC";
const std::string kEdit = "LIMITER_EDIT";
constexpr int kDialog = 1006;

const std::wstring kMachine = L"Bench ECU";
const std::wstring k17014 =
    L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of RPM limiter "
    L"calibration aborted.\nContact Torvel";
const std::wstring k18000 =
    L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nRPM limiter configuration not known by the ECU";

std::string PluginPath() { return benchtest::PluginPath("PlgLim"); }

std::vector<uint16_t> Table(uint16_t type) { return {18, type, 200, 7500, 4500, 500, 300, 1500, 1000}; }

Calpack Pack(std::vector<uint16_t> table, std::vector<uint32_t> set = {8, 21}, uint32_t flags = 0x80000000u) {
    Calpack pack;
    pack.machine.name = "Bench ECU";
    calbench::Variable s;
    s.name = kSet;
    s.id = 20;
    s.value = Value::Dwords(std::move(set));
    pack.Add(s);
    calbench::Variable t;
    t.name = kTable;
    t.id = 21;
    t.value = Value::Words(std::move(table));
    t.flags = flags;
    pack.Add(t);
    return pack;
}

using benchtest::Click;
using benchtest::Help;
using benchtest::Text;

DialogScript Dialog(std::vector<Act> acts) { return benchtest::Dialog(kDialog, std::move(acts)); }

class Limiter : public benchtest::PluginTest {
protected:
    Limiter() : PluginTest("PlgLim", kIndex) {}
    Bench& Start(Calpack pack, uint32_t index = kIndex) { return PluginTest::Start(std::move(pack), kSet, index); }

    using PluginTest::TableNow;
    std::vector<uint16_t> TableNow() const { return TableNow(kTable); }
    std::optional<int32_t> Mark() const { return bench_->calpack().Find(kTable)->mark; }
    // The transcript line of a control as the dialog showed it when it opened.
    std::string ControlAtOpen(int id) const {
        const std::string key = "  control " + std::to_string(id) + " ";
        bool open = false;
        for (const auto& line : bench_->transcript()) {
            if (line.rfind("dialog open", 0) == 0) open = true;
            if (open && line.rfind(key, 0) == 0) return line;
        }
        return {};
    }
};

TEST_F(Limiter, SetVariableOfTwelveBytesFailsTheRunAndRefusesTheSave) {
    Bench& b = Start(Pack(Table(1), {12, 21, 0}));
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{kMachine + L"\n" + k17014});
    EXPECT_EQ(Ends(kSet), 1);
    b.Call("SAV", kIndex, kSet);
    EXPECT_EQ(b.refusedSaves(), 1);
    ASSERT_TRUE(ReportVisible());
    EXPECT_EQ(ReportRows().front(), L"CALPACK MAJOR ERROR");
}

TEST_F(Limiter, WrongSizeReportsTheWholeMessageAndRefusesTheEdit) {
    std::vector<uint16_t> table(10, 0);
    table[0] = 20;
    Bench& b = Start(Pack(table));
    EXPECT_EQ(ReportRows(), (std::vector<std::wstring>{L"CALPACK MAJOR ERROR",
                                                       L"This Calpack cannot be used and cannot be saved:",
                                                       L"RPM limiter configuration not known by the ECU"}));
    EXPECT_EQ(Mark(), 1);
    b.Call("DEB", kIndex, kEdit);
    ASSERT_FALSE(b.boxes().empty());
    EXPECT_NE(b.boxes().back().text.find(L"Config table format unknown"), std::wstring::npos);
    EXPECT_EQ(Ends(kEdit), 1);
    b.Call("SAV", kIndex, kSet);
    EXPECT_EQ(b.refusedSaves(), 1);
}

struct TypeCase {
    uint16_t type;
    int checkedAtOpen;
    uint16_t written;
};

class LimiterType : public Limiter, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(LimiterType, DialogRepairsTheTypeWord) {
    const TypeCase& c = GetParam();
    Bench& b = Start(Pack(Table(c.type)));
    EXPECT_EQ(ReportRows(), std::vector<std::wstring>{L"Unknown limiter configuration type"});
    EXPECT_EQ(Mark(), 1);
    b.SetEcho(calbench::Echo::After);
    b.QueueDialog(Dialog({Click(1)}));
    b.Call("DEB", kIndex, kEdit);
    EXPECT_NE(ControlAtOpen(1074).find(c.checkedAtOpen ? "check=1" : "Enable launch limiter\""), std::string::npos)
        << ControlAtOpen(1074);
    EXPECT_EQ(TableNow()[1], c.written);
    b.Call("FEM", kIndex, kTable);
    b.Call("RST", kIndex, kEdit);
    EXPECT_FALSE(ReportVisible());
    EXPECT_EQ(Mark(), 0);
}

INSTANTIATE_TEST_SUITE_P(Types, LimiterType, ::testing::Values(TypeCase{3, 1, 1}, TypeCase{2, 0, 0}));

TEST_F(Limiter, AbsentTableHidesTheReportWritesNoMarkAndLeavesTheSaveFree) {
    Bench& b = Start(Pack(Table(7), {8, 21}, 0x20000000u));
    EXPECT_FALSE(ReportVisible());
    EXPECT_FALSE(Mark().has_value());
    b.Call("SAV", kIndex, kSet);
    EXPECT_EQ(b.refusedSaves(), 0);
    b.Call("DEB", kIndex, kEdit);
    ASSERT_FALSE(b.boxes().empty());
    EXPECT_NE(b.boxes().back().text.find(L"has not been received"), std::wstring::npos);
}

TEST_F(Limiter, CopyOfAnotherSizeLeftByAnAbsentTableIsNotEdited) {
    // The good state stays while the re-read table of ten (or two) words is
    // absent; the edit is refused as a table of unknown format, and nothing
    // is written with the old size word.
    for (const std::vector<uint16_t>& other : {std::vector<uint16_t>{20, 1, 200, 7500, 4500, 500, 300, 1500, 1000, 0},
                                              std::vector<uint16_t>{4, 1}}) {
        Finish();  // one bench at a time
        Bench& b = Start(Pack(Table(1)));
        auto& var = *b.calpack().Find(kTable);
        var.value.words = other;
        var.flags = 0x20000000u;
        b.Call("VAL", kIndex, kTable);
        b.QueueDialog(Dialog({Text(1034, L"7200"), Click(1)}));
        b.Call("DEB", kIndex, kEdit);
        EXPECT_EQ(b.TranscriptText().find("dialog open 1006"), std::string::npos);
        ASSERT_FALSE(b.boxes().empty()) << b.TranscriptText();
        EXPECT_NE(b.boxes().back().text.find(L"Config table format unknown"), std::wstring::npos);
        EXPECT_EQ(Ends(kEdit), 1);
        EXPECT_EQ(Writes(), 0);
        EXPECT_EQ(TableNow(), other);
    }
}

// The check writes the error mark first and then hands its text to the
// report window, for a faulty table and for a table of the wrong size.
TEST_F(Limiter, CheckWritesTheMarkBeforeTheReportShowsIt) {
    std::vector<uint16_t> wrongSize(10, 0);
    wrongSize[0] = 20;
    for (const std::vector<uint16_t>& table : {Table(3), wrongSize}) {
        Finish();  // one bench at a time
        Bench& b = Start(Pack(table));
        size_t mark = 0, shown = 0;
        const auto& lines = b.transcript();
        for (size_t i = 0; i < lines.size(); ++i) {
            if (mark == 0 && lines[i].rfind("call 8 HOST_WRITE_VAR_INT \"" + kTable + "\" {-1, 1}", 0) == 0) mark = i;
            if (shown == 0 && lines[i].rfind("window shown 1009", 0) == 0) shown = i;
        }
        ASSERT_NE(mark, 0u) << b.TranscriptText();
        ASSERT_NE(shown, 0u) << b.TranscriptText();
        EXPECT_LT(mark, shown) << b.TranscriptText();
    }
}

TEST_F(Limiter, GoodTableWritesMarkZeroOnEveryCheck) {
    Bench& b = Start(Pack(Table(1)));
    b.Call("VAL", kIndex, kTable);
    int zeroMarks = 0;
    for (const auto& c : b.calls())
        zeroMarks += c.code == calvane::HOST_WRITE_VAR_INT && c.name == kTable && c.sent == "{-1, 0}" ? 1 : 0;
    EXPECT_EQ(zeroMarks, 2);
    // VAL for the RUN name does nothing.
    const size_t calls = b.calls().size();
    b.Call("VAL", kIndex, kSet);
    EXPECT_EQ(b.calls().size(), calls);
}

TEST_F(Limiter, EditRoadWritesTransmitsAndEndsAtFem) {
    Bench& b = Start(Pack(Table(1)));
    b.QueueDialog(Dialog({Text(1034, L"7200"), Click(1)}));
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(TableNow(), (std::vector<uint16_t>{18, 1, 200, 7200, 4500, 500, 300, 1500, 1000}));
    EXPECT_EQ(b.triggered(), std::vector<std::string>{kTable});
    EXPECT_EQ(Ends(kEdit), 0);
    b.Call("FEM", kIndex, kTable);
    EXPECT_EQ(Ends(kEdit), 1);
    b.Call("RST", kIndex, kEdit);
    // The session is closed: a new edit opens the dialog again.
    b.QueueDialog(Dialog({Click(2)}));
    b.Call("DEB", kIndex, "LIMITER_EDIT_2");
    EXPECT_EQ(Ends("LIMITER_EDIT_2"), 1);
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(Limiter, LaunchUncheckedDisablesTheLaunchEditsAndKeepsTheirValues) {
    Bench& b = Start(Pack(Table(1)));
    b.QueueDialog(Dialog({Click(1074), Text(1034, L"7000"), Click(1)}));
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(TableNow(), (std::vector<uint16_t>{18, 0, 200, 7000, 4500, 500, 300, 1500, 1000}));
    // The dialog at its end shows the five launch edits disabled.
    std::vector<std::string> closing;
    bool atEnd = false;
    for (const auto& line : b.transcript()) {
        if (line.rfind("dialog end", 0) == 0) atEnd = true;
        if (atEnd && line.find("disabled") != std::string::npos) closing.push_back(line.substr(10, 4));
    }
    EXPECT_EQ(closing, (std::vector<std::string>{"1036", "1040", "1043", "1046", "1049"}));
}

// A refused write ends the action once: the commit after the dialog sends
// nothing and does not end it again. The edit stays marked until RST, so a
// change notice meanwhile waits for RST.
TEST_F(Limiter, RefusedWriteEndsTheActionOnceAndTransmitsNothing) {
    Bench& b = Start(Pack(Table(1)));
    b.AddFault(calbench::Fault::Error(calvane::HOST_WRITE_VAR_DATA, kTable, calvane::HOST_ERR_ACTION));
    b.QueueDialog(Dialog({Text(1034, L"7200"), Click(1)}));
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{kMachine + L"\nAction canceled\nDll action error"});
    EXPECT_EQ(Ends(kEdit), 1);
    EXPECT_TRUE(b.triggered().empty());
    EXPECT_EQ(TableNow(), Table(1));
    b.calpack().Find(kTable)->value.words = Table(5);
    b.Call("VAL", kIndex, kTable);
    EXPECT_FALSE(ReportVisible());
    b.Call("RST", kIndex, kEdit);
    EXPECT_EQ(ReportRows(), std::vector<std::wstring>{L"Unknown limiter configuration type"});
    EXPECT_EQ(Ends(kEdit), 1);
}

TEST_F(Limiter, OkWithoutChangeWritesNothingAndEndsAtOnce) {
    Bench& b = Start(Pack(Table(1)));
    b.QueueDialog(Dialog({Click(1)}));
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(Writes(), 0);
    EXPECT_TRUE(b.triggered().empty());
    EXPECT_EQ(Ends(kEdit), 1);
}

TEST_F(Limiter, IndexBelowEightWritesWithoutTransmitting) {
    Bench& b = Start(Pack(Table(1)), 5);
    b.QueueDialog(Dialog({Text(1050, L"250"), Click(1)}));
    b.Call("DEB", 5, kEdit);
    EXPECT_EQ(TableNow()[2], 250);
    EXPECT_TRUE(b.triggered().empty());
    EXPECT_EQ(Ends(kEdit), 1);
}

TEST_F(Limiter, DisconnectedMachineWritesWithoutTransmitting) {
    Calpack pack = Pack(Table(1));
    pack.machine.connected = false;
    Bench& b = Start(pack);
    b.QueueDialog(Dialog({Text(1050, L"250"), Click(1)}));
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(TableNow()[2], 250);
    EXPECT_TRUE(b.triggered().empty());
    EXPECT_EQ(Ends(kEdit), 1);
}

TEST_F(Limiter, SecondEditBeforeResetEndsOnlyItsOwnAction) {
    Bench& b = Start(Pack(Table(1)));
    b.QueueDialog(Dialog({Text(1034, L"7200"), Click(1)}));
    b.Call("DEB", kIndex, kEdit);
    b.Call("DEB", kIndex, "SECOND");
    ASSERT_FALSE(b.boxes().empty());
    EXPECT_EQ(b.boxes().back().text,
              kMachine + L"\nThis function can not be executed\nAn other calibration is running on this machine");
    EXPECT_EQ(Ends("SECOND"), 1);
    EXPECT_EQ(Ends(kEdit), 0);
    b.Call("FEM", kIndex, kTable);
    EXPECT_EQ(Ends(kEdit), 1);
}

TEST_F(Limiter, ErrorCodeZeroLeavesTheActionOpen) {
    Bench& b = Start(Pack(Table(1)));
    b.QueueDialog(Dialog({Text(1034, L"7200"), Click(1)}));
    b.Call("DEB", kIndex, kEdit);
    b.Call("ERR", kIndex, kTable);
    EXPECT_EQ(Ends(kEdit), 0);
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(Limiter, ValueAboveAWordIsRefusedAndTheDialogStaysOpen) {
    Bench& b = Start(Pack(Table(1)));
    b.QueueDialog(Dialog({Text(1034, L"70000"), Click(1), Text(1034, L"7100"), Click(1)}));
    b.Call("DEB", kIndex, kEdit);
    ASSERT_EQ(b.boxes().size(), 1u);
    EXPECT_EQ(b.boxes()[0].text, L"Please enter an integer between 0 and 65535.");
    EXPECT_EQ(b.boxes()[0].type & 0xF0u, 0x10u);  // stop icon
    EXPECT_EQ(TableNow()[3], 7100);
}

TEST_F(Limiter, HelpShowsTheTextOfTheControlAndNothingOutsideTheTable) {
    Bench& b = Start(Pack(Table(1)));
    b.QueueDialog(Dialog({Help(1036), Help(1072), Click(2)}));
    b.Call("DEB", kIndex, kEdit);
    std::vector<std::string> helps;
    for (const auto& line : b.transcript())
        if (line.rfind("help ", 0) == 0) helps.push_back(line);
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps[0].rfind("help \"The launch limiter is used to limit power", 0), 0u) << helps[0];
    EXPECT_NE(helps[0].find(" at 10,20"), std::string::npos);
    EXPECT_EQ(Ends(kEdit), 1);  // Cancel ends the action
}

TEST_F(Limiter, TimerConnectionAndDecNeverCallTheHost) {
    Bench& b = Start(Pack(Table(1)));
    const size_t calls = b.calls().size();
    for (const char* verb : {"TIM", "CON", "DEC"}) EXPECT_TRUE(b.Call(verb, kIndex, kSet)) << verb;
    EXPECT_EQ(b.calls().size(), calls);
}

TEST(LimiterSweep, RunSaveValueAndTheEditRoadSurviveEveryFailingCall) {
    struct Case {
        const char* what;
        std::vector<uint16_t> table;
        std::function<void(Bench&)> drive;
    };
    const Case cases[] = {
        {"RUN, SAV", Table(3),
         [](Bench& b) {
             b.Call("RUN", kIndex, kSet);
             b.Call("SAV", kIndex, kSet);
         }},
        {"RUN, VAL", Table(1),
         [](Bench& b) {
             b.Call("RUN", kIndex, kSet);
             b.Call("VAL", kIndex, kTable);
         }},
        {"edit road", Table(1),
         [](Bench& b) {
             b.Call("RUN", kIndex, kSet);
             // A refused RUN leaves no setting: the host would not offer the edit.
             if (!b.actionsDone().empty()) return;
             b.QueueDialog(Dialog({Text(1034, L"7200"), Click(1)}));
             b.Call("DEB", kIndex, kEdit);
             b.Call("FEM", kIndex, kTable);
             b.Call("RST", kIndex, kEdit);
         }},
    };
    for (const Case& c : cases) {
        const auto result = benchtest::Sweep(PluginPath(), Pack(c.table), c.drive);
        EXPECT_GT(result.runs, 0) << c.what;
        EXPECT_TRUE(result.ok()) << c.what << "\n" << result.Text();
    }
}

// A French run shows the report, the dialog and its help in French; the same
// run in English is what the comparison catches.
TEST_F(Limiter, FrenchRunShowsNoEnglishText) {
    Calpack pack = Pack(Table(3));
    pack.machine.language = 1036;
    Bench& b = Start(pack);
    ASSERT_TRUE(ReportVisible());
    b.QueueDialog(Dialog({Help(1036), Click(2)}));
    b.Call("DEB", kIndex, kEdit);
    benchtest::ExpectShownInFrench(b, "PlgLim");
}

TEST_F(Limiter, EnglishRunShowsItsEnglishTexts) {
    Bench& b = Start(Pack(Table(3)));
    b.QueueDialog(Dialog({Help(1036), Click(2)}));
    b.Call("DEB", kIndex, kEdit);
    const auto left = benchtest::EnglishLeftovers(b, "PlgLim");
    for (const char* line : {"Unknown limiter configuration type", "Enable launch limiter",
                             "Engine RPM limiter configuration errors Bench ECU"})
        EXPECT_NE(std::find(left.begin(), left.end(), line), left.end()) << line;
}

}  // namespace
