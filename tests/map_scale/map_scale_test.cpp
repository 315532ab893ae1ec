// The map-scale dialog and the map-scale action, driven through the bench
// host and the real test plug-in PlgTst: its verb DEBECHTST runs the
// framework's action on the gear box's build of the dialog (template 1010,
// combos 1071 and 1073, six maps at words 19 to 38 of the setting's table).
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include "bench_test.h"
#include "plugin_fixture.h"

#include <algorithm>
#include <map>
#include <memory>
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
constexpr const char* kScaleVerb = "DEBECHTST";
constexpr uint32_t kIndex = 8;
constexpr const wchar_t* kMachine = L"Bench M1";
constexpr int kTemplate = 1010;
constexpr int kVertical = 1071;
constexpr int kHorizontal = 1073;

constexpr uint32_t SF_SESSION_OPEN = 0x10;
constexpr uint32_t SF_CHANGED = 0x40;

// Category bits of the user lists.
constexpr int32_t kSel = 0x1, kSxc = 0x2, kPil = 0x4, kPid = 0x8;

// Variable ids.
constexpr int32_t kSpeed = 201, kPidOut = 202, kWater = 206, kGearPos = 207;

std::string PluginPath() { return std::string(CALVANE_TEST_PLUGIN_DIR) + "/PlgTst.so"; }

struct TstState {
    int flags, check, editing, starts, report, configWords;
};
uint32_t FlagsOf(uint32_t index) {
    void* handle = dlopen(PluginPath().c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) return 0xFFFFFFFFu;
    auto fn = reinterpret_cast<int (*)(uint32_t, TstState*)>(dlsym(handle, "TST_STATE"));
    dlclose(handle);  // the bench keeps its own reference
    TstState s{};
    return fn != nullptr && fn(index, &s) != 0 ? static_cast<uint32_t>(s.flags) : 0xFFFFFFFFu;
}

Variable Var(const std::string& name, int32_t id, int32_t category, const std::string& label) {
    Variable v;
    v.name = name;
    v.id = id;
    v.value = Value::Int(0);
    v.category = category;
    v.label = label;
    return v;
}

// The setting's table: 40 words, every map input empty (low 0, high 0xFFFF)
// but those given as (low word, id).
std::vector<uint16_t> Table(const std::map<size_t, int32_t>& ids, uint16_t word1 = 0) {
    std::vector<uint16_t> t(40, 0);
    t[0] = 80;
    t[1] = word1;
    for (size_t w = 19; w < 39; w += 2) t[w + 1] = 0xFFFF;
    for (const auto& [w, id] : ids) {
        t[w] = static_cast<uint16_t>(static_cast<uint32_t>(id) & 0xFFFF);
        t[w + 1] = static_cast<uint16_t>(static_cast<uint32_t>(id) >> 16);
    }
    return t;
}
// Map 2: the vertical input at words 23-24, the horizontal one at 25-26.
const std::vector<uint16_t> kMap2 = Table({{23, kSpeed}, {25, kPidOut}});

// Variables of several categories, in the host's (alphabetical) order.
Calpack Pack(int32_t accessLevel, std::vector<uint16_t> table = kMap2) {
    Calpack pack;
    pack.machine.name = "Bench M1";
    pack.machine.accessLevel = accessLevel;
    pack.constants = {{"VALUSER_LSTSEL", kSel}, {"VALUSER_LSTSXC", kSxc}, {"VALUSER_LSTPIL", kPil},
                      {"VALUSER_LSTPID", kPid}};
    pack.Add(Var("A_SPEED", kSpeed, kSel, "Engine speed"));
    pack.Add(Var("B_PIDOUT", kPidOut, kSel | kPid, "Pid output"));
    Variable map = Var("C_MAP", 203, kSel, "A map");
    map.kind = 2;
    pack.Add(map);
    pack.Add(Var("D_SXC", 204, kSxc, "Restricted only"));
    Variable hidden = Var("E_HIDDEN", 205, kSel, "Not selectable");
    hidden.attrA = 0;
    pack.Add(hidden);
    pack.Add(Var("F_WATER", kWater, kSel, "Water temperature"));
    Variable t;
    t.name = kTable;
    t.id = 100;
    t.value = Value::Words(std::move(table));
    pack.Add(t);
    pack.Add(Var("TST_GEAR_POS", kGearPos, kSel, "Gear position"));
    return pack;
}

// The tuner's acts (tests/support/bench_test.h).
using benchtest::Click;
using benchtest::Select;
Act CallExport(const std::string& exportName, const std::string& name) { return benchtest::Export(exportName, name); }
Act CallVerb(const std::string& verb, const std::string& name) { return benchtest::Call(verb, name); }

int Ends(const Bench& bench, const std::string& name) {
    const auto& done = bench.actionsDone();
    return static_cast<int>(std::count_if(done.begin(), done.end(), [&](const auto& d) { return d.second == name; }));
}
int DataWrites(const Bench& bench) {
    const auto& writes = bench.writes();
    return static_cast<int>(std::count_if(writes.begin(), writes.end(), [](const auto& w) {
        return w.code == calvane::HOST_WRITE_VAR_DATA && w.name == kTable;
    }));
}
std::wstring Box(const std::wstring& text) { return std::wstring(kMachine) + L"\n" + text; }
std::vector<std::wstring> Boxes(const Bench& bench) {
    std::vector<std::wstring> texts;
    for (const auto& b : bench.boxes()) texts.push_back(b.text);
    return texts;
}

// The transcript line of a control as the dialog opened.
std::string ControlAtOpen(const Bench& bench, int id) {
    const auto& lines = bench.transcript();
    const auto open = std::find_if(lines.begin(), lines.end(),
                                   [](const std::string& l) { return l.rfind("dialog open ", 0) == 0; });
    const std::string prefix = "  control " + std::to_string(id) + " ";
    for (auto it = open; it != lines.end(); ++it)
        if (it->rfind(prefix, 0) == 0) return *it;
    return "(no dialog)";
}

void ExpectClean(const Bench& bench) {
    EXPECT_TRUE(bench.audit().empty()) << ::testing::PrintToString(bench.audit());
    EXPECT_TRUE(bench.ActionProblems().empty()) << ::testing::PrintToString(bench.ActionProblems());
}

// A bench with PlgTst loaded and its setting running at kIndex.
class MapScale : public benchtest::PluginTest {
protected:
    MapScale() : PluginTest("PlgTst", kIndex, true) {}
    // One bench at a time is the process's host.
    void Start(Calpack pack) { PluginTest::Start(std::move(pack), kTable); }
    // The map-scale action with the tuner's acts on its dialog.
    void Scale(const std::string& name, std::vector<Act> acts) {
        bench_->QueueDialog(DialogScript{kTemplate, std::move(acts)});
        ASSERT_TRUE(bench_->CallExport(kScaleVerb, kIndex, name));
    }
    std::vector<uint16_t> Words() { return bench_->calpack().Find(kTable)->value.words; }
};

// ---- the lists ----------------------------------------------------------------

TEST_F(MapScale, AccessLevelFiveHidesWhatLevelFourListsAndLocksSuchAnInput) {
    struct Case {
        int32_t level;
        std::string vertical, horizontal;
    };
    const Case cases[] = {
        {4, R"(  control 1071 ComboBox "Engine speed" items=["NO DATA", "Engine speed", "Pid output", "Water temperature", "Gear position"] sel=1)",
         R"(  control 1073 ComboBox "Pid output" items=["NO DATA", "Engine speed", "Pid output", "Water temperature", "Gear position"] sel=2)"},
        // The current horizontal input is of a restricted category: shown alone.
        {5, R"(  control 1071 ComboBox "Engine speed" items=["NO DATA", "Engine speed", "Water temperature", "Gear position"] sel=1)",
         R"(  control 1073 ComboBox "Pid output" items=["Pid output"] sel=0)"},
    };
    for (const Case& c : cases) {
        Start(Pack(c.level));
        Scale("SCALE_2", {Click(ui::IDCANCEL)});
        EXPECT_NE(bench_->TranscriptText().find("dialog open 1010 \"Map 2 Bench M1\""), std::string::npos);
        EXPECT_EQ(ControlAtOpen(*bench_, kVertical), c.vertical) << "level " << c.level;
        EXPECT_EQ(ControlAtOpen(*bench_, kHorizontal), c.horizontal) << "level " << c.level;
        EXPECT_TRUE(bench_->boxes().empty());
        ExpectClean(*bench_);
    }
}

TEST_F(MapScale, UnreadableKindShowsOneBoxAndListsTheOthers) {
    Start(Pack(4));
    bench_->AddFault(Fault::Error(calvane::HOST_READ_VAR_KIND, "F_WATER", calvane::HOST_ERR_ACTION));
    Scale("SCALE_2", {Click(ui::IDCANCEL)});
    EXPECT_EQ(Boxes(*bench_), (std::vector<std::wstring>{Box(L"Action canceled\nDll action error")}));
    EXPECT_EQ(ControlAtOpen(*bench_, kVertical),
              R"(  control 1071 ComboBox "Engine speed" items=["NO DATA", "Engine speed", "Pid output", "Gear position"] sel=1)");
    ExpectClean(*bench_);
}

TEST_F(MapScale, UnknownStoredInputShowsNoDataAndOkStoresNoInput) {
    Start(Pack(4, Table({{23, 0x00010999}, {25, kPidOut}})));
    Scale("SCALE_2", {Click(ui::IDOK)});
    EXPECT_EQ(ControlAtOpen(*bench_, kVertical),
              R"(  control 1071 ComboBox "NO DATA" items=["NO DATA", "Engine speed", "Pid output", "Water temperature", "Gear position"] sel=0)");
    EXPECT_EQ(Words(), Table({{25, kPidOut}})) << "words 23-24 become 0, 0xFFFF";
    bench_->Call("FEM", kIndex, kTable);
    ExpectClean(*bench_);
}

// ---- choices and OK ------------------------------------------------------------

TEST_F(MapScale, ChoosingNoDataStoresLowZeroHighFFFFAndCommits) {
    Start(Pack(4));
    Scale("SCALE_2", {Select(kVertical, 0), Select(kHorizontal, 3), Click(ui::IDOK)});
    EXPECT_EQ(Words(), Table({{25, kWater}}));
    EXPECT_EQ(Words()[23], 0);
    EXPECT_EQ(Words()[24], 0xFFFF);
    EXPECT_EQ(FlagsOf(kIndex) & (SF_SESSION_OPEN | SF_CHANGED), SF_SESSION_OPEN | SF_CHANGED);
    EXPECT_EQ(bench_->triggered(), (std::vector<std::string>{kTable}));
    EXPECT_EQ(Ends(*bench_, "SCALE_2"), 0) << "the action waits for the end of the transmission";
    bench_->Call("FEM", kIndex, kTable);
    EXPECT_EQ(Ends(*bench_, "SCALE_2"), 1);
    bench_->Call("RST", kIndex, "SCALE_2");
    EXPECT_EQ(FlagsOf(kIndex) & (SF_SESSION_OPEN | SF_CHANGED), 0u);
    ExpectClean(*bench_);
}

TEST_F(MapScale, OkWithoutChangeWritesNothingAndStillEndsTheAction) {
    struct Case {
        const char* what;
        int32_t level;
        std::vector<Act> acts;
    };
    const Case cases[] = {
        {"no act", 4, {Click(ui::IDOK)}},
        {"the same entry chosen again", 4, {Select(kVertical, 1), Click(ui::IDOK)}},
        {"the locked input's single entry chosen", 5, {Select(kHorizontal, 0), Click(ui::IDOK)}},
    };
    for (const Case& c : cases) {
        Start(Pack(c.level));
        Scale("SCALE_2", c.acts);
        EXPECT_EQ(::DataWrites(*bench_), 0) << c.what;
        EXPECT_EQ(Words(), kMap2) << c.what;
        EXPECT_TRUE(bench_->triggered().empty()) << c.what;
        EXPECT_EQ(FlagsOf(kIndex) & SF_CHANGED, 0u) << c.what;
        EXPECT_EQ(Ends(*bench_, "SCALE_2"), 1) << c.what;
        ExpectClean(*bench_);
    }
}

TEST_F(MapScale, MapOneChangesOnlyItsVerticalInputAndShowsTheFixedOneDisabled) {
    Start(Pack(4, Table({{21, kWater}, {23, kSpeed}, {25, kPidOut}})));
    Scale("SCALE_1", {Select(kHorizontal, 1), Select(kVertical, 1), Click(ui::IDOK)});
    EXPECT_EQ(ControlAtOpen(*bench_, kHorizontal), R"(  control 1073 ComboBox "Gear position" disabled items=["Gear position"] sel=0)");
    EXPECT_NE(bench_->TranscriptText().find("act select 1073 1 -> failed"), std::string::npos)
        << bench_->TranscriptText();
    EXPECT_EQ(Words(), Table({{21, kSpeed}, {23, kSpeed}, {25, kPidOut}}));
    bench_->Call("FEM", kIndex, kTable);
    ExpectClean(*bench_);
}

// ---- ends of the action --------------------------------------------------------

TEST_F(MapScale, CancelOrResetEndsTheActionAndWritesNothing) {
    struct Case {
        const char* what;
        std::vector<Act> acts;
    };
    const Case cases[] = {
        {"cancel", {Select(kVertical, 0), Click(ui::IDCANCEL)}},
        {"RST while open", {Select(kVertical, 0), CallVerb("RST", "SCALE_2")}},
    };
    for (const Case& c : cases) {
        Start(Pack(4));
        Scale("SCALE_2", c.acts);
        EXPECT_EQ(::DataWrites(*bench_), 0) << c.what;
        EXPECT_EQ(Ends(*bench_, "SCALE_2"), 1) << c.what;
        EXPECT_NE(bench_->TranscriptText().find("dialog end 1010 -> 2"), std::string::npos) << c.what;
        ExpectClean(*bench_);
    }
}

TEST_F(MapScale, RefusalsEndOnlyTheNewAction) {
    const std::wstring format = L"Test table format unknown\nAction canceled";
    struct Case {
        const char* what;
        std::vector<uint16_t> table;
        std::string name;
        std::vector<std::wstring> boxes;
    };
    const Case cases[] = {
        {"table faulty", Table({}, 1), "SCALE_2", {Box(format)}},
        {"table format unknown", {90, 0, 0}, "SCALE_2", {Box(format)}},
        {"name names no map", kMap2, "SCALE_9", {}},
        {"name without a map", kMap2, "SCALE", {}},
    };
    for (const Case& c : cases) {
        Start(Pack(4, c.table));
        const size_t boxesAtRun = bench_->boxes().size();
        ASSERT_TRUE(bench_->CallExport(kScaleVerb, kIndex, c.name));
        const std::vector<std::wstring> all = Boxes(*bench_);
        EXPECT_EQ(std::vector<std::wstring>(all.begin() + static_cast<long>(boxesAtRun), all.end()), c.boxes)
            << c.what;
        EXPECT_EQ(bench_->TranscriptText().find("dialog open"), std::string::npos) << c.what;
        EXPECT_EQ(Ends(*bench_, c.name), 1) << c.what;
        EXPECT_NE(FlagsOf(kIndex) & SF_SESSION_OPEN, 0u) << c.what << ": open until RST";
        ExpectClean(*bench_);
    }

    // Not running: the setting's major error; a second action while one is
    // open: the busy text, and the open one goes on.
    Start(Pack(4));
    bench_->Call("CLS", kIndex, kTable);
    ASSERT_TRUE(bench_->CallExport(kScaleVerb, kIndex, "SCALE_3"));
    EXPECT_EQ(Boxes(*bench_), (std::vector<std::wstring>{Box(L"Test setting\nTable format unknown")}));
    EXPECT_EQ(Ends(*bench_, "SCALE_3"), 1);

    Start(Pack(4));
    Scale("SCALE_2", {CallExport(kScaleVerb, "SCALE_3"), Select(kVertical, 0), Click(ui::IDOK)});
    EXPECT_EQ(Boxes(*bench_), (std::vector<std::wstring>{Box(
                                 L"This function can not be executed\nAn other action is running on this machine")}));
    EXPECT_EQ(Ends(*bench_, "SCALE_3"), 1);
    EXPECT_EQ(Words()[23], 0) << "the open action's dialog went on";
    bench_->Call("FEM", kIndex, kTable);
    EXPECT_EQ(Ends(*bench_, "SCALE_2"), 1);
    ExpectClean(*bench_);
}

TEST_F(MapScale, RefusedWriteEndsTheActionOnceAndSendsNothing) {
    Start(Pack(4));
    bench_->AddFault(Fault::Error(calvane::HOST_WRITE_VAR_DATA, kTable, calvane::HOST_ERR_ACTION));
    Scale("SCALE_2", {Select(kVertical, 0), Click(ui::IDOK)});
    EXPECT_EQ(Words(), kMap2);
    EXPECT_EQ(Boxes(*bench_), (std::vector<std::wstring>{Box(L"Action canceled\nDll action error")}));
    EXPECT_EQ(FlagsOf(kIndex) & SF_CHANGED, 0u);
    EXPECT_TRUE(bench_->triggered().empty());
    EXPECT_EQ(Ends(*bench_, "SCALE_2"), 1);
    ExpectClean(*bench_);
}

TEST_F(MapScale, ChoiceWhoseIdCannotBeReadKeepsTheInput) {
    Start(Pack(4));
    bench_->AddFault(Fault::Error(calvane::HOST_VAR_EXISTS, "F_WATER", calvane::HOST_ERR_ACTION));
    Scale("SCALE_2", {Select(kVertical, 3), Click(ui::IDOK)});
    EXPECT_EQ(Boxes(*bench_), (std::vector<std::wstring>{Box(L"Action canceled\nDll action error")}));
    EXPECT_NE(bench_->TranscriptText().find(R"(  control 1071 ComboBox "Engine speed")"), std::string::npos)
        << "the combo shows the kept input again";
    EXPECT_EQ(::DataWrites(*bench_), 0);
    EXPECT_EQ(Ends(*bench_, "SCALE_2"), 1);
    ExpectClean(*bench_);
}

// A host whose every service call fails in turn: no crash, no leak, the
// table either as it was or as the fault-free run wrote it, and the action
// ended. The one selectable variable keeps the choice the same whatever a
// fault drops from the list.
TEST(MapScaleSweep, EveryFailingServiceCallLeavesNoLeakNoPartialWriteAndEndsTheAction) {
    Calpack pack = Pack(5, Table({}));
    for (const char* name : {"B_PIDOUT", "F_WATER", "TST_GEAR_POS"}) pack.Find(name)->category = kSxc;
    calbench::SweepOptions options;
    options.calpack = pack;
    const calbench::SweepResult result = calbench::FaultSweep(
        [](Bench& bench) {
            if (!bench.Load(PluginPath())) return;
            bench.Handshake();
            bench.Call("RUN", kIndex, kTable);
            if (Ends(bench, kTable) != 0) return;  // a refused RUN
            bench.QueueDialog(DialogScript{kTemplate, {Select(kVertical, 1), Click(ui::IDOK)}});
            bench.CallExport(kScaleVerb, kIndex, "SCALE_2");
            bench.Call("FEM", kIndex, kTable);
            bench.Call("RST", kIndex, "SCALE_2");
        },
        options);
    EXPECT_GT(result.runs, 0);
    EXPECT_TRUE(result.ok()) << result.Text();
}

}  // namespace
