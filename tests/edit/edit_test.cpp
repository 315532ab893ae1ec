// The edit road of a setting (DEB, the modal editor, write-back, commit,
// FEM, ERR, RST and the machine reset), driven through the bench host and the
// real test plug-ins: PlgTst (one table), PlgTstItm (several items edited
// together) and PlgTstOne (the one item an action names).
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include "bench_test.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using calbench::Act;
using calbench::Bench;
using calbench::Calpack;
using calbench::DialogScript;
using calbench::Fault;
using calbench::Value;
using calbench::Variable;
namespace ui = calvane::ui;

constexpr const char* kTable = "TAB_TST";
constexpr const char* kEdit = "EDIT_TST";
constexpr uint32_t kIndex = 8;
constexpr const wchar_t* kMachine = L"Bench M1";

constexpr uint32_t SF_CALIBRATE_PENDING = 0x8;
constexpr uint32_t SF_SESSION_OPEN = 0x10;
constexpr uint32_t SF_RESET_NEEDED = 0x20;
constexpr uint32_t SF_CHANGED = 0x40;
constexpr uint32_t kEditFlags = SF_CALIBRATE_PENDING | SF_SESSION_OPEN | SF_RESET_NEEDED | SF_CHANGED;

// Controls of the editors.
constexpr int kValueEdit = 1101;
constexpr int kLimitEdit = 1102;
constexpr int kOptionCheck = 1103;
constexpr int kTableEditor = 1100;
constexpr int kItemsEditor = 1110;

const std::wstring kBusy = L"This function can not be executed\nAn other action is running on this machine";
const std::wstring kTransmitError = L"Final transmission error";
const std::wstring kAborted = L"Action aborted";

std::string PluginPath(const std::string& stem) { return std::string(CALVANE_TEST_PLUGIN_DIR) + "/" + stem + ".so"; }

template <class Fn>
Fn Export(const std::string& stem, const char* name) {
    void* handle = dlopen(PluginPath(stem).c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(handle, nullptr) << stem << " is not loaded";
    if (handle == nullptr) return nullptr;
    void* sym = dlsym(handle, name);
    dlclose(handle);  // the bench keeps its own reference
    EXPECT_NE(sym, nullptr) << name;
    return reinterpret_cast<Fn>(sym);
}

struct TstState {
    int flags, check, editing, starts, report, configWords;
};
uint32_t FlagsOf(uint32_t index) {
    TstState s{};
    auto fn = Export<int (*)(uint32_t, TstState*)>("PlgTst", "TST_STATE");
    return fn != nullptr && fn(index, &s) != 0 ? static_cast<uint32_t>(s.flags) : 0xFFFFFFFFu;
}

Variable Var(const std::string& name, int32_t id, Value value) {
    Variable v;
    v.name = name;
    v.id = id;
    v.value = std::move(value);
    return v;
}

// The test table: words 2 and 3 edited as numbers, bit 0 of word 4 the
// option that needs a machine reset.
Calpack TablePack(std::vector<uint16_t> payload = {0, 10, 20, 0}) {
    Calpack pack;
    pack.machine.name = "Bench M1";
    pack.Add(Var(kTable, 100, Value::Table(payload)));
    pack.Add(Var("VSYS_RSTMAC", 101, Value::Int(0)));
    pack.Add(Var("ENGINE_RPMMES_0", 102, Value::Int(0)));
    return pack;
}

// The tuner's acts (tests/support/bench_test.h).
Act SetText(int control, const std::wstring& text) { return benchtest::Text(control, text); }
using benchtest::Check;
using benchtest::Click;
Act CallVerb(const std::string& verb, const std::string& name) { return benchtest::Call(verb, name); }
DialogScript Script(int templateId, std::vector<Act> acts) { return {templateId, std::move(acts)}; }

// HOST_ACTION_DONE calls for a name.
int Ends(const Bench& bench, const std::string& name) {
    const auto& done = bench.actionsDone();
    return static_cast<int>(std::count_if(done.begin(), done.end(), [&](const auto& d) { return d.second == name; }));
}
int CallsOf(const Bench& bench, int32_t code, const std::string& name) {
    const auto& calls = bench.calls();
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const auto& c) { return c.code == code && c.name == name; }));
}
int DataWrites(const Bench& bench, const std::string& name) {
    const auto& writes = bench.writes();
    return static_cast<int>(std::count_if(writes.begin(), writes.end(), [&](const auto& w) {
        return w.code == calvane::HOST_WRITE_VAR_DATA && w.name == name;
    }));
}
bool HasBox(const Bench& bench, const std::wstring& text) {
    const auto& boxes = bench.boxes();
    return std::any_of(boxes.begin(), boxes.end(), [&](const auto& b) { return b.text == text; });
}
std::wstring Box(const std::wstring& text) { return std::wstring(kMachine) + L"\n" + text; }

void ExpectClean(const Bench& bench) {
    EXPECT_TRUE(bench.audit().empty()) << ::testing::PrintToString(bench.audit());
    EXPECT_TRUE(bench.ActionProblems().empty()) << ::testing::PrintToString(bench.ActionProblems());
}

// A bench with PlgTst loaded and its table setting running at `index`.
class TableEdit : public ::testing::Test {
protected:
    void Start(Calpack pack = TablePack(), uint32_t index = kIndex) {
        bench.reset();  // one bench at a time is the process's host
        bench = std::make_unique<Bench>(std::move(pack));
        ASSERT_TRUE(bench->Load(PluginPath("PlgTst")));
        bench->Handshake();
        bench->Call("RUN", index, kTable);
    }
    std::vector<uint16_t> Words() { return bench->calpack().Find(kTable)->value.words; }

    std::unique_ptr<Bench> bench;
};

TEST_F(TableEdit, ScriptedChangeIsWrittenTransmittedAndEndedByFem) {
    Start();
    bench->QueueDialog(Script(kTableEditor, {SetText(kValueEdit, L"42"), Click(ui::IDOK)}));
    bench->Call("DEB", kIndex, kEdit);

    EXPECT_NE(bench->TranscriptText().find("dialog open 1100 \"Test table Bench M1\""), std::string::npos);
    EXPECT_EQ(Words(), (std::vector<uint16_t>{10, 0, 42, 20, 0}));
    EXPECT_EQ(CallsOf(*bench, calvane::HOST_READ_CONNECTION, ""), 1);
    EXPECT_EQ(bench->triggered(), (std::vector<std::string>{kTable}));
    EXPECT_EQ(Ends(*bench, kEdit), 0) << "the action waits for the end of the transmission";
    EXPECT_EQ(FlagsOf(kIndex) & (SF_SESSION_OPEN | SF_CHANGED), SF_SESSION_OPEN | SF_CHANGED);

    bench->Call("FEM", kIndex, "TAB_OTHER");
    EXPECT_EQ(Ends(*bench, kEdit), 0);
    bench->Call("FEM", kIndex, kTable);
    EXPECT_EQ(Ends(*bench, kEdit), 1);
    EXPECT_EQ(bench->actionsDone().back(), (std::pair<int32_t, std::string>{kIndex, kEdit}));
    // Later notices of the transmission end nothing again.
    bench->Call("FEM", kIndex, kTable);
    bench->Call("ERR", kIndex, kTable);
    EXPECT_EQ(Ends(*bench, kEdit), 1);

    EXPECT_NE(FlagsOf(kIndex) & SF_SESSION_OPEN, 0u) << "open until RST";
    bench->Call("RST", kIndex, "edit_tst");  // another name: nothing
    EXPECT_NE(FlagsOf(kIndex) & SF_SESSION_OPEN, 0u);
    bench->Call("RST", kIndex, kEdit);
    EXPECT_EQ(FlagsOf(kIndex) & kEditFlags, 0u);
    ExpectClean(*bench);
}

TEST_F(TableEdit, AWrittenTableIsTheCopyTheNextEditOpensOn) {
    // No change notice follows the write: the next edit still starts from
    // what was written, and its OK keeps the first edit's value.
    Start();
    bench->QueueDialog(Script(kTableEditor, {SetText(kValueEdit, L"42"), Click(ui::IDOK)}));
    bench->Call("DEB", kIndex, kEdit);
    bench->Call("FEM", kIndex, kTable);
    bench->Call("RST", kIndex, kEdit);
    bench->QueueDialog(Script(kTableEditor, {SetText(kLimitEdit, L"99"), Click(ui::IDOK)}));
    bench->Call("DEB", kIndex, "EDIT_2");
    EXPECT_EQ(Words(), (std::vector<uint16_t>{10, 0, 42, 99, 0}));
    bench->Call("FEM", kIndex, kTable);
    bench->Call("RST", kIndex, "EDIT_2");
    ExpectClean(*bench);
}

TEST_F(TableEdit, OkWithoutChangeWritesNothingAndEndsAtOnce) {
    Start();
    bench->QueueDialog(Script(kTableEditor, {SetText(kValueEdit, L"10"), Click(ui::IDOK)}));
    bench->Call("DEB", kIndex, kEdit);
    EXPECT_EQ(DataWrites(*bench, kTable), 0);
    EXPECT_TRUE(bench->triggered().empty());
    EXPECT_EQ(Ends(*bench, kEdit), 1);
    EXPECT_EQ(FlagsOf(kIndex) & SF_CHANGED, 0u);
    ExpectClean(*bench);
}

TEST_F(TableEdit, CancelEndsTheActionAndTheSessionWaitsForRst) {
    Start();
    bench->QueueDialog(Script(kTableEditor, {SetText(kValueEdit, L"42"), Click(ui::IDCANCEL)}));
    bench->Call("DEB", kIndex, kEdit);
    EXPECT_EQ(DataWrites(*bench, kTable), 0);
    EXPECT_EQ(Ends(*bench, kEdit), 1);
    // Until RST every further edit is refused.
    bench->Call("DEB", kIndex, "EDIT_2");
    EXPECT_TRUE(HasBox(*bench, Box(kBusy)));
    EXPECT_EQ(Ends(*bench, "EDIT_2"), 1);
    bench->Call("RST", kIndex, kEdit);
    bench->QueueDialog(Script(kTableEditor, {Click(ui::IDOK)}));
    bench->Call("DEB", kIndex, "EDIT_3");
    EXPECT_EQ(Ends(*bench, "EDIT_3"), 1);
    ExpectClean(*bench);
}

// Written into the data set, but not transmitted: no live machine.
TEST_F(TableEdit, WrittenButNotTransmittedWithoutALiveMachine) {
    struct Case {
        const char* what;
        uint32_t index;
        bool connected;
    } const cases[] = {{"index 5", 5, true}, {"machine disconnected", kIndex, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Calpack pack = TablePack();
        pack.machine.connected = c.connected;
        Start(std::move(pack), c.index);
        bench->QueueDialog(Script(kTableEditor, {SetText(kValueEdit, L"42"), Click(ui::IDOK)}));
        bench->Call("DEB", c.index, kEdit);
        EXPECT_EQ(DataWrites(*bench, kTable), 1);
        EXPECT_TRUE(bench->triggered().empty());
        EXPECT_EQ(Ends(*bench, kEdit), 1);
        ExpectClean(*bench);
    }
}

TEST_F(TableEdit, GateRefusesBeforeRunAndOnAnUnknownFormat) {
    // Before RUN: the major error, the action ends, no dialog.
    bench = std::make_unique<Bench>(TablePack());
    ASSERT_TRUE(bench->Load(PluginPath("PlgTst")));
    bench->Call("RUN", kIndex, "TAB_MISSING");
    bench->Call("DEB", kIndex, kEdit);
    EXPECT_TRUE(HasBox(*bench, Box(L"Test setting\nTable format unknown")));
    EXPECT_EQ(Ends(*bench, kEdit), 1);
    EXPECT_EQ(bench->TranscriptText().find("dialog open"), std::string::npos);

    // A table whose format is not recognised.
    ExpectClean(*bench);
    Calpack pack = TablePack();
    pack.Find(kTable)->value = Value::Words({99, 0, 1});
    Start(std::move(pack));
    bench->Call("DEB", kIndex, kEdit);
    EXPECT_TRUE(HasBox(*bench, Box(L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\n"
                                   L"Command table format unknown\nAction canceled")));
    EXPECT_EQ(Ends(*bench, kEdit), 1);
    EXPECT_EQ(bench->TranscriptText().find("dialog open"), std::string::npos);
    EXPECT_NE(FlagsOf(kIndex) & SF_SESSION_OPEN, 0u) << "the session stays until RST";
    ExpectClean(*bench);
}

TEST_F(TableEdit, TransmissionErrors) {
    struct Case {
        const char* what;
        int32_t code;
        bool textReadable;
        std::wstring box;  // empty: no box, the action stays open
    } const cases[] = {
        {"code 7", 7, true, Box(kTransmitError + L"\nTimeout\n" + kAborted)},
        {"code 0", 0, true, L""},
        {"text unreadable", 7, false, Box(kTransmitError + L"\n" + kAborted)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start();
        bench->QueueDialog(Script(kTableEditor, {SetText(kValueEdit, L"42"), Click(ui::IDOK)}));
        bench->Call("DEB", kIndex, kEdit);
        ASSERT_EQ(bench->triggered().size(), 1u);
        Variable* table = bench->calpack().Find(kTable);
        table->errorCode = c.code;
        table->errorText = "Timeout";
        if (!c.textReadable) bench->AddFault(Fault::Error(calvane::HOST_READ_VAR_ERROR_TEXT, kTable, 2));
        bench->Call("ERR", kIndex, "TAB_OTHER");  // not the table: nothing
        EXPECT_EQ(CallsOf(*bench, calvane::HOST_READ_VAR_ERROR_CODE, "TAB_OTHER"), 0);
        const size_t boxes = bench->boxes().size();
        bench->Call("ERR", kIndex, kTable);
        if (c.box.empty()) {
            EXPECT_EQ(bench->boxes().size(), boxes);
            EXPECT_EQ(Ends(*bench, kEdit), 0);
            bench->Call("FEM", kIndex, kTable);  // the transmission still ends normally
        } else {
            ASSERT_FALSE(bench->boxes().empty());
            EXPECT_EQ(bench->boxes().back().text, c.box);
            EXPECT_EQ(bench->boxes().back().type & 0xF0u, ui::MB_ICONSTOP);
        }
        EXPECT_EQ(Ends(*bench, kEdit), 1);
        ExpectClean(*bench);
    }
}

TEST_F(TableEdit, RstWhileTheDialogIsOpenEndsItWithCancel) {
    Start();
    bench->QueueDialog(Script(kTableEditor, {SetText(kValueEdit, L"42"), CallVerb("RST", kEdit), Click(ui::IDOK)}));
    bench->Call("DEB", kIndex, kEdit);
    EXPECT_NE(bench->TranscriptText().find("dialog end 1100 -> 2"), std::string::npos);
    EXPECT_EQ(DataWrites(*bench, kTable), 0);
    EXPECT_TRUE(bench->triggered().empty());
    EXPECT_EQ(Ends(*bench, kEdit), 1);
    EXPECT_EQ(FlagsOf(kIndex) & kEditFlags, 0u);
    ExpectClean(*bench);
}

TEST_F(TableEdit, ValueChangeWhileTheDialogIsOpenIsCheckedAtRst) {
    Start();
    const int readsBefore = CallsOf(*bench, calvane::HOST_READ_VAR_ARRAY, kTable);
    const int marksBefore = CallsOf(*bench, calvane::HOST_WRITE_VAR_INT, kTable);
    bench->QueueDialog(Script(kTableEditor, {CallVerb("VAL", kTable), Click(ui::IDOK)}));
    bench->Call("DEB", kIndex, kEdit);
    EXPECT_EQ(CallsOf(*bench, calvane::HOST_READ_VAR_ARRAY, kTable), readsBefore + 1) << "re-read at once";
    EXPECT_EQ(CallsOf(*bench, calvane::HOST_WRITE_VAR_INT, kTable), marksBefore) << "no check during the edit";
    EXPECT_NE(FlagsOf(kIndex) & SF_CALIBRATE_PENDING, 0u);
    bench->Call("RST", kIndex, kEdit);
    EXPECT_EQ(CallsOf(*bench, calvane::HOST_WRITE_VAR_INT, kTable), marksBefore + 1) << "checked at RST";
    EXPECT_EQ(FlagsOf(kIndex) & kEditFlags, 0u);
    ExpectClean(*bench);
}

// A second DEB while an edit is open: refused, the new action ends, the
// open edit keeps its name and its dialog.
TEST_F(TableEdit, SecondEditWhileOneIsOpenIsRefused) {
    Start();
    bench->QueueDialog(
        Script(kTableEditor, {CallVerb("DEB", "EDIT_2"), SetText(kValueEdit, L"42"), Click(ui::IDOK)}));
    bench->Call("DEB", kIndex, kEdit);
    EXPECT_TRUE(HasBox(*bench, Box(kBusy)));
    EXPECT_EQ(Ends(*bench, "EDIT_2"), 1);
    EXPECT_EQ(std::count(bench->transcript().begin(), bench->transcript().end(), "dialog open 1100 \"Test table Bench M1\""),
              1);
    // The first edit went on: written, transmitted, ended by its FEM under its own name.
    EXPECT_EQ(DataWrites(*bench, kTable), 1);
    EXPECT_EQ(bench->triggered().size(), 1u);
    bench->Call("FEM", kIndex, kTable);
    EXPECT_EQ(Ends(*bench, kEdit), 1);
    bench->Call("RST", kIndex, "EDIT_2");  // not the session's name
    EXPECT_NE(FlagsOf(kIndex) & SF_SESSION_OPEN, 0u);
    bench->Call("RST", kIndex, kEdit);
    EXPECT_EQ(FlagsOf(kIndex) & SF_SESSION_OPEN, 0u);
    ExpectClean(*bench);
}

// The build that lets a DEB take over an open edit does so only while no
// dialog of the setting is open.
TEST_F(TableEdit, ReopenOptionTakesOverOnlyWithoutADialog) {
    Start();
    auto setOptions = Export<int (*)(uint32_t, int)>("PlgTst", "TST_SET_EDIT_OPTIONS");
    ASSERT_NE(setOptions, nullptr);
    ASSERT_EQ(setOptions(kIndex, 1), 1);
    bench->QueueDialog(Script(kTableEditor, {CallVerb("DEB", "EDIT_2"), Click(ui::IDCANCEL)}));
    bench->Call("DEB", kIndex, kEdit);
    EXPECT_EQ(Ends(*bench, "EDIT_2"), 1) << "a dialog was open: refused";
    EXPECT_EQ(Ends(*bench, kEdit), 1);

    // The session is open, no dialog: the box, then the editor under the new name.
    bench->QueueDialog(Script(kTableEditor, {SetText(kValueEdit, L"42"), Click(ui::IDOK)}));
    bench->Call("DEB", kIndex, "EDIT_3");
    EXPECT_EQ(bench->boxes().back().text, Box(kBusy));
    EXPECT_EQ(bench->triggered().size(), 1u);
    bench->Call("FEM", kIndex, kTable);
    EXPECT_EQ(Ends(*bench, "EDIT_3"), 1);
    bench->Call("RST", kIndex, "EDIT_3");
    EXPECT_EQ(FlagsOf(kIndex) & SF_SESSION_OPEN, 0u);
    ExpectClean(*bench);
}

TEST_F(TableEdit, RefusedWriteEndsTheActionOnceAndTransmitsNothing) {
    Start();
    bench->AddFault(Fault::Error(calvane::HOST_WRITE_VAR_DATA, kTable, 1));
    bench->QueueDialog(Script(kTableEditor, {SetText(kValueEdit, L"42"), Click(ui::IDOK)}));
    bench->Call("DEB", kIndex, kEdit);
    EXPECT_TRUE(HasBox(*bench, Box(L"Action canceled\nDll data error")));
    EXPECT_EQ(Words(), (std::vector<uint16_t>{10, 0, 10, 20, 0}));
    EXPECT_TRUE(bench->triggered().empty());
    EXPECT_EQ(Ends(*bench, kEdit), 1);
    bench->Call("FEM", kIndex, kTable);
    bench->Call("ERR", kIndex, kTable);
    EXPECT_EQ(Ends(*bench, kEdit), 1);
    bench->Call("RST", kIndex, kEdit);
    EXPECT_EQ(FlagsOf(kIndex) & kEditFlags, 0u);
    ExpectClean(*bench);
}

TEST_F(TableEdit, RefusedTransmissionEndsTheActionOnce) {
    Start();
    bench->AddFault(Fault::Error(calvane::HOST_TRIGGER_VAR, kTable, 3));
    bench->QueueDialog(Script(kTableEditor, {SetText(kValueEdit, L"42"), Click(ui::IDOK)}));
    bench->Call("DEB", kIndex, kEdit);
    EXPECT_TRUE(HasBox(*bench, Box(L"Action canceled\nDll action error")));
    EXPECT_EQ(Ends(*bench, kEdit), 1);
    bench->Call("FEM", kIndex, kTable);
    EXPECT_EQ(Ends(*bench, kEdit), 1);
    ExpectClean(*bench);
}

// The option bit needs a machine reset. A running engine gets the notice
// instead of the question; the reset is still asked for at FEM.
TEST_F(TableEdit, MachineReset) {
    const std::wstring running = Box(L"The machine must be switched off and engine stopped to activate this configuration");
    const std::wstring question =
        Box(L"The machine must be reset to activate this configuration\nDo you want that Calvane do it now ?");
    struct Case {
        const char* what;
        int32_t rpm;
        int answer;        // to the question (0: none asked)
        bool resetRefused;
        bool reset;        // VSYS_RSTMAC triggered at FEM
    } const cases[] = {
        {"engine running", 1500, 0, false, true},
        {"stopped, yes", 0, ui::IDYES, false, true},
        {"stopped, no", 0, ui::IDNO, false, false},
        {"stopped, yes, reset refused", 0, ui::IDYES, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Calpack pack = TablePack();
        pack.Find("ENGINE_RPMMES_0")->value = Value::Int(c.rpm);
        Start(std::move(pack));
        if (c.answer != 0) bench->QueueBoxAnswer(c.answer);
        if (c.resetRefused) bench->AddFault(Fault::Error(calvane::HOST_TRIGGER_VAR, "VSYS_RSTMAC", 4));
        bench->QueueDialog(Script(kTableEditor, {Check(kOptionCheck, 1), Click(ui::IDOK)}));
        bench->Call("DEB", kIndex, kEdit);
        ASSERT_FALSE(bench->boxes().empty());
        const auto& box = bench->boxes().back();
        if (c.rpm != 0) {
            EXPECT_EQ(box.text, running);
            EXPECT_EQ(box.type & 0xF0u, ui::MB_ICONINFORMATION);
            EXPECT_NE(FlagsOf(kIndex) & SF_RESET_NEEDED, 0u);
        } else {
            EXPECT_EQ(box.text, question);
            EXPECT_EQ(box.type & 0xFu, ui::MB_YESNO);
        }
        EXPECT_EQ(bench->triggered(), (std::vector<std::string>{kTable})) << "the table is sent in every case";
        bench->Call("FEM", kIndex, kTable);
        const bool resetAsked = CallsOf(*bench, calvane::HOST_TRIGGER_VAR, "VSYS_RSTMAC") > 0;
        EXPECT_EQ(resetAsked, c.reset);
        EXPECT_EQ(HasBox(*bench, Box(L"Machine reset failed\nSorry, you have to switch off machine by hand")),
                  c.resetRefused);
        EXPECT_EQ(Ends(*bench, kEdit), 1);
        ExpectClean(*bench);
    }
}

// A setting closed and started again while its edit is still open: the
// action the new start leaves behind ends once, and nothing answers for it
// afterwards.
TEST_F(TableEdit, RestartWhileAnEditIsOpenEndsItOnce) {
    struct Case {
        const char* what;
        std::vector<Act> acts;  // in the editor
    } const cases[] = {
        {"waiting for its transmission", {SetText(kValueEdit, L"42"), Click(ui::IDOK)}},
        {"inside the editor, then OK",
         {SetText(kValueEdit, L"42"), CallVerb("CLS", kTable), CallVerb("RUN", kTable), Click(ui::IDOK)}},
        {"inside the editor, then Cancel", {CallVerb("CLS", kTable), CallVerb("RUN", kTable), Click(ui::IDCANCEL)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start();
        bench->QueueDialog(Script(kTableEditor, c.acts));
        bench->Call("DEB", kIndex, kEdit);
        bench->Call("CLS", kIndex, kTable);
        bench->Call("RUN", kIndex, kTable);
        EXPECT_EQ(Ends(*bench, kEdit), 1);
        bench->Call("FEM", kIndex, kTable);
        bench->Call("ERR", kIndex, kTable);
        bench->Call("RST", kIndex, kEdit);
        EXPECT_EQ(Ends(*bench, kEdit), 1);
        EXPECT_EQ(FlagsOf(kIndex) & kEditFlags, 0u);
        ExpectClean(*bench);
    }
}

TEST(EditSweep, FaultSweepOfTheTableEdit) {
    calbench::SweepOptions options;
    options.calpack = TablePack();
    const calbench::SweepResult result = calbench::FaultSweep(
        [](Bench& bench) {
            if (!bench.Load(PluginPath("PlgTst"))) return;
            bench.Handshake();
            bench.Call("RUN", kIndex, kTable);
            // A refused RUN may leave the slot empty: the edit verbs then do nothing at all.
            if (Ends(bench, kTable) != 0) return;
            bench.QueueBoxAnswer(ui::IDYES);
            bench.QueueDialog(Script(kTableEditor, {SetText(kValueEdit, L"42"), Check(kOptionCheck, 1), Click(ui::IDOK)}));
            bench.Call("DEB", kIndex, kEdit);
            bench.Call("ERR", kIndex, kTable);
            bench.Call("FEM", kIndex, kTable);
            bench.Call("RST", kIndex, kEdit);
        },
        options);
    EXPECT_GT(result.runs, 0);
    EXPECT_TRUE(result.ok()) << result.Text();
}

// ---- several items ---------------------------------------------------------------

constexpr const char* kList = "LST_ITEMS";

Calpack ItemsPack() {
    Calpack pack = TablePack();
    pack.Add(Var(kList, 200, Value::Dwords({16, 201, 202, 203})));
    for (int i = 0; i < 3; ++i) {
        Variable item = Var("TAB_I" + std::to_string(i), 201 + i, Value::Table({0, 0, static_cast<uint16_t>(i), 0}));
        item.label = "Label I" + std::to_string(i);
        pack.Add(item);
    }
    Variable action = Var("ACT_I1", 210, Value::Int(0));
    action.related = "TAB_I1";
    pack.Add(action);
    return pack;
}

class ItemsEdit : public ::testing::Test {
protected:
    void Start(const std::string& stem, Calpack pack = ItemsPack()) {
        bench.reset();  // one bench at a time is the process's host
        bench = std::make_unique<Bench>(std::move(pack));
        ASSERT_TRUE(bench->Load(PluginPath(stem)));
        bench->Handshake();
        bench->Call("RUN", kIndex, kList);
    }
    std::unique_ptr<Bench> bench;
};

TEST_F(ItemsEdit, TwoChangedItemsAreSentAndTheLastFemEndsTheAction) {
    Start("PlgTstItm");
    bench->QueueDialog(Script(kItemsEditor, {SetText(1111, L"11"), SetText(1113, L"33"), Click(ui::IDOK)}));
    bench->Call("DEB", kIndex, kEdit);
    EXPECT_EQ(DataWrites(*bench, "TAB_I0"), 1);
    EXPECT_EQ(DataWrites(*bench, "TAB_I1"), 0);
    EXPECT_EQ(DataWrites(*bench, "TAB_I2"), 1);
    EXPECT_EQ(bench->triggered(), (std::vector<std::string>{"TAB_I0", "TAB_I2"}));
    bench->Call("FEM", kIndex, "TAB_I0");
    EXPECT_EQ(Ends(*bench, kEdit), 0) << "the first FEM only marks its item";
    bench->Call("FEM", kIndex, "TAB_I1");  // not sent: changes nothing
    EXPECT_EQ(Ends(*bench, kEdit), 0);
    bench->Call("FEM", kIndex, "TAB_I2");
    EXPECT_EQ(Ends(*bench, kEdit), 1);
    bench->Call("RST", kIndex, kEdit);
    ExpectClean(*bench);
}

TEST_F(ItemsEdit, NoChangedItemEndsAtOnce) {
    Start("PlgTstItm");
    bench->QueueDialog(Script(kItemsEditor, {Click(ui::IDOK)}));
    bench->Call("DEB", kIndex, kEdit);
    EXPECT_EQ(DataWrites(*bench, "TAB_I0") + DataWrites(*bench, "TAB_I1") + DataWrites(*bench, "TAB_I2"), 0);
    EXPECT_TRUE(bench->triggered().empty());
    EXPECT_EQ(Ends(*bench, kEdit), 1);
    ExpectClean(*bench);
}

TEST_F(ItemsEdit, RefusedItemWriteEndsOnceAndTransmitsNothing) {
    Start("PlgTstItm");
    bench->AddFault(Fault::Error(calvane::HOST_WRITE_VAR_DATA, "TAB_I2", 2));
    bench->QueueDialog(Script(kItemsEditor, {SetText(1111, L"11"), SetText(1113, L"33"), Click(ui::IDOK)}));
    bench->Call("DEB", kIndex, kEdit);
    EXPECT_TRUE(bench->triggered().empty());
    EXPECT_EQ(Ends(*bench, kEdit), 1);
    bench->Call("FEM", kIndex, "TAB_I0");
    bench->Call("FEM", kIndex, "TAB_I2");
    bench->Call("ERR", kIndex, "TAB_I2");
    EXPECT_EQ(Ends(*bench, kEdit), 1);
    ExpectClean(*bench);
}

TEST_F(ItemsEdit, AnyErrNameActsOnTheOpenEdit) {
    Start("PlgTstItm");
    bench->QueueDialog(Script(kItemsEditor, {SetText(1112, L"22"), Click(ui::IDOK)}));
    bench->Call("DEB", kIndex, kEdit);
    bench->calpack().Find("TAB_I0")->errorCode = 3;
    bench->calpack().Find("TAB_I0")->errorText = "Lost";
    bench->Call("ERR", kIndex, "TAB_I0");
    EXPECT_EQ(bench->boxes().back().text, Box(kTransmitError + L"\nLost\n" + kAborted));
    EXPECT_EQ(Ends(*bench, kEdit), 1);
    ExpectClean(*bench);
}

TEST_F(ItemsEdit, ItemWiseEditOfTheNamedItem) {
    Start("PlgTstOne");
    bench->QueueDialog(Script(kTableEditor, {SetText(kValueEdit, L"77"), Click(ui::IDOK)}));
    bench->Call("DEB", kIndex, "ACT_I1");
    EXPECT_NE(bench->TranscriptText().find("dialog open 1100 \"Label I1 Bench M1\""), std::string::npos);
    EXPECT_EQ(DataWrites(*bench, "TAB_I1"), 1);
    EXPECT_EQ(DataWrites(*bench, "TAB_I0"), 0);
    EXPECT_EQ(bench->triggered(), (std::vector<std::string>{"TAB_I1"}));

    bench->calpack().Find("TAB_I0")->errorCode = 7;
    bench->calpack().Find("TAB_I1")->errorCode = 7;
    bench->calpack().Find("TAB_I1")->errorText = "Timeout";
    bench->Call("ERR", kIndex, "TAB_I0");  // another item: nothing
    EXPECT_EQ(Ends(*bench, "ACT_I1"), 0);
    bench->Call("ERR", kIndex, "TAB_I1");
    EXPECT_EQ(bench->boxes().back().text, Box(L"Label I1\n" + kTransmitError + L"\nTimeout\n" + kAborted));
    EXPECT_EQ(Ends(*bench, "ACT_I1"), 1);
    ExpectClean(*bench);
}

TEST_F(ItemsEdit, ItemWiseRefusals) {
    // An action whose related name is no item: the action ends.
    Calpack pack = ItemsPack();
    Variable stray = Var("ACT_X", 211, Value::Int(0));
    stray.related = "TAB_TST";
    pack.Add(stray);
    Start("PlgTstOne", pack);
    bench->Call("DEB", kIndex, "ACT_X");
    EXPECT_EQ(Ends(*bench, "ACT_X"), 1);
    EXPECT_EQ(bench->TranscriptText().find("dialog open"), std::string::npos);

    // An item not received: its label line and the item text.
    bench.reset();
    bench = std::make_unique<Bench>(ItemsPack());
    ASSERT_TRUE(bench->Load(PluginPath("PlgTstOne")));
    bench->AddFault(Fault::Error(calvane::HOST_READ_VAR_ARRAY, "TAB_I1", 4));
    bench->Call("RUN", kIndex, kList);
    bench->ClearFaults();
    bench->Call("DEB", kIndex, "ACT_I1");
    EXPECT_EQ(bench->boxes().back().text,
              Box(L"Label I1\nThe item to be tuned has not been received from the machine\n\nThe setting can not be "
                  L"done yet"));
    EXPECT_EQ(Ends(*bench, "ACT_I1"), 1);
    EXPECT_EQ(bench->TranscriptText().find("dialog open"), std::string::npos);
    ExpectClean(*bench);
}

TEST(EditSweep, FaultSweepOfTheItemsEdit) {
    calbench::SweepOptions options;
    options.calpack = ItemsPack();
    const calbench::SweepResult result = calbench::FaultSweep(
        [](Bench& bench) {
            if (!bench.Load(PluginPath("PlgTstItm"))) return;
            bench.Handshake();
            bench.Call("RUN", kIndex, kList);
            if (Ends(bench, kList) != 0) return;  // refused RUN
            bench.QueueDialog(Script(kItemsEditor, {SetText(1111, L"11"), SetText(1113, L"33"), Click(ui::IDOK)}));
            bench.Call("DEB", kIndex, kEdit);
            bench.Call("FEM", kIndex, "TAB_I0");
            bench.Call("FEM", kIndex, "TAB_I2");
            bench.Call("RST", kIndex, kEdit);
        },
        options);
    EXPECT_GT(result.runs, 0);
    EXPECT_TRUE(result.ok()) << result.Text();
}

}  // namespace
