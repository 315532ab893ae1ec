// Export dispatch, setting slots and the setting object's life, driven
// through the bench host and the real test plug-in library PlgTst.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using calbench::Bench;
using calbench::Calpack;
using calbench::Fault;
using calbench::Value;
using calbench::Variable;

constexpr const char* kTable = "TAB_TST";
constexpr uint32_t kIndex = 8;

constexpr uint32_t SF_CHECKED = 0x1;
constexpr uint32_t SF_RUNNING = 0x2;
constexpr uint32_t SF_CALIBRATE_PENDING = 0x8;
constexpr uint32_t SF_SESSION_OPEN = 0x10;

// What TST_STATE reports of a slot's object.
struct TstState {
    int flags, check, editing, starts, report, configWords;
};

std::string PluginPath() { return std::string(CALVANE_TEST_PLUGIN_DIR) + "/PlgTst.so"; }

template <class Fn>
Fn Export(const char* name) {
    void* handle = dlopen(PluginPath().c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(handle, nullptr) << "PlgTst is not loaded";
    if (handle == nullptr) return nullptr;
    void* sym = dlsym(handle, name);
    dlclose(handle);  // the bench keeps its own reference
    EXPECT_NE(sym, nullptr) << name;
    return reinterpret_cast<Fn>(sym);
}

// The state of a slot's object; nullopt-like: ok false for an empty slot.
struct Slot {
    bool ok = false;
    TstState s{};
};
Slot StateOf(uint32_t index) {
    Slot slot;
    auto fn = Export<int (*)(uint32_t, TstState*)>("TST_STATE");
    if (fn != nullptr) slot.ok = fn(index, &slot.s) != 0;
    return slot;
}

std::pair<int, int> Instances() {
    int made = -1, alive = -1;
    if (auto fn = Export<void (*)(int*, int*)>("TST_INSTANCES")) fn(&made, &alive);
    return {made, alive};
}

// A table: its size word, then the payload.
std::vector<uint16_t> Table(std::vector<uint16_t> payload) { return Value::Table(payload).words; }
const std::vector<uint16_t> kGood = Table({0, 5, 7});
const std::vector<uint16_t> kFaulty = Table({1, 5, 7});
const std::vector<uint16_t> kWrongFormat = {99, 0, 7};  // size word disagrees with the length

Calpack Pack(std::vector<uint16_t> words, uint32_t flags = 0x80000000u) {
    Calpack pack;
    pack.machine.name = "Bench M1";
    Variable v;
    v.name = kTable;
    v.id = 100;
    v.value = Value::Words(std::move(words));
    v.flags = flags;
    pack.Add(v);
    return pack;
}

Variable& Var(Bench& bench) { return *bench.calpack().Find(kTable); }

void Open(Bench& bench) {
    ASSERT_TRUE(bench.Load(PluginPath()));
    ASSERT_TRUE(bench.Handshake().ok());
}

size_t CountCode(const Bench& bench, int32_t code, size_t from = 0) {
    size_t n = 0;
    for (size_t i = from; i < bench.calls().size(); ++i) n += bench.calls()[i].code == code ? 1 : 0;
    return n;
}

std::vector<std::wstring> Rows(const calbench::WindowState& w) {
    std::vector<std::wstring> rows;
    for (const auto& row : w.rows) rows.push_back(row.empty() ? L"" : row[0]);
    return rows;
}

void ExpectClean(const Bench& bench) {
    EXPECT_TRUE(bench.audit().empty()) << ::testing::PrintToString(bench.audit());
    EXPECT_TRUE(bench.ActionProblems().empty()) << ::testing::PrintToString(bench.ActionProblems());
}

// ---- dispatch and slots -----------------------------------------------------

TEST(Dispatch, RunBeyondTheSlotsEndsTheActionAndCreatesNothing) {
    for (uint32_t index : {1024u, 0xFFFFFFFFu}) {
        Bench bench(Pack(kGood));
        Open(bench);
        const size_t before = bench.calls().size();
        ASSERT_TRUE(bench.Call("RUN", index, kTable));
        using Done = std::vector<std::pair<int32_t, std::string>>;
        EXPECT_EQ(bench.actionsDone(), (Done{{static_cast<int32_t>(index), kTable}})) << index;
        EXPECT_EQ(bench.calls().size(), before + 1) << "only the end of the action";
        EXPECT_EQ(Instances().first, 0);
        ExpectClean(bench);
    }
}

TEST(Dispatch, RefusedCreationRemovesTheObjectAndEndsTheAction) {
    struct Case {
        const char* what;
        int32_t handleState;
        bool nameFails;
    };
    for (const Case& c : {Case{"handle state 2", 2, false}, Case{"machine name unreadable", 3, true}}) {
        Calpack pack = Pack(kGood);
        pack.machine.handleStates[kIndex] = c.handleState;
        Bench bench(pack);
        Open(bench);
        if (c.nameFails) bench.AddFault(Fault::Error(calvane::HOST_GET_MACHINE_NAME, "", calvane::HOST_ERR_ACTION));
        ASSERT_TRUE(bench.Call("RUN", kIndex, kTable));
        EXPECT_EQ(Instances(), std::make_pair(1, 0)) << c.what;
        EXPECT_FALSE(StateOf(kIndex).ok) << c.what;
        EXPECT_EQ(CountCode(bench, calvane::HOST_READ_VAR_ARRAY), 0u) << c.what << ": Start ran";
        ASSERT_EQ(bench.actionsDone().size(), 1u) << c.what;
        EXPECT_EQ(bench.actionsDone()[0], std::make_pair(static_cast<int32_t>(kIndex), std::string(kTable)));
        ExpectClean(bench);
    }
}

TEST(Dispatch, VerbsOtherThanRunTouchNoEmptyOrInvalidSlot) {
    Bench bench(Pack(kGood));
    Open(bench);
    ASSERT_TRUE(bench.Call("RUN", kIndex, kTable));  // slot 8 occupied, 9 empty
    const size_t before = bench.calls().size();
    for (uint32_t index : {0xFFFFFFFFu, 1024u, 9u})
        for (const char* verb : {"CLS", "SAV", "VAL", "RST", "FEM", "ERR", "CON", "DEC", "TIM", "VER"})
            ASSERT_TRUE(bench.Call(verb, index, kTable)) << verb;
    ASSERT_TRUE(bench.CallExport("EDTSETTST", 9, "EDIT"));
    EXPECT_EQ(bench.calls().size(), before);
    EXPECT_TRUE(bench.actionsDone().empty());
    EXPECT_TRUE(bench.boxes().empty());
    EXPECT_EQ(StateOf(kIndex).s.flags, static_cast<int>(SF_RUNNING));
}

// An edit request begins an action: on a slot without an object (a refused
// RUN, an index past the slots) it is ended at once and touches nothing else.
TEST(Dispatch, EditRequestOnAnEmptyOrInvalidSlotEndsItsAction) {
    Bench bench(Pack(kGood));
    Open(bench);
    ASSERT_TRUE(bench.Call("RUN", kIndex, kTable));
    for (uint32_t index : {0xFFFFFFFFu, 1024u, 9u}) ASSERT_TRUE(bench.Call("DEB", index, "EDIT"));
    const std::vector<std::pair<int32_t, std::string>> ended = {
        {-1, "EDIT"}, {1024, "EDIT"}, {9, "EDIT"}};
    EXPECT_EQ(bench.actionsDone(), ended);
    EXPECT_TRUE(bench.boxes().empty());
    EXPECT_EQ(StateOf(kIndex).s.flags, static_cast<int>(SF_RUNNING));
}

TEST(Dispatch, SecondRunReachesStartWhichIgnoresIt) {
    Bench bench(Pack(kGood));
    Open(bench);
    ASSERT_TRUE(bench.Call("RUN", kIndex, kTable));
    const size_t before = bench.calls().size();
    ASSERT_TRUE(bench.Call("RUN", kIndex, kTable));
    const Slot slot = StateOf(kIndex);
    EXPECT_EQ(slot.s.starts, 2);
    EXPECT_EQ(bench.calls().size(), before);
    EXPECT_TRUE(bench.actionsDone().empty());
    EXPECT_EQ(Instances().first, 1);
}

TEST(Dispatch, ValueTextOfAnEmptySlotOrBadIndexIsEightBlanks) {
    Bench bench(Pack(kGood));
    Open(bench);
    EXPECT_EQ(bench.Format("WRDTST", {3, 1}), "        ");
    EXPECT_EQ(bench.Format("WRDTST", {1024, 1}), "        ");
    EXPECT_EQ(bench.Format("WRDTST", {-1, 1}), "        ");
    ASSERT_TRUE(bench.Call("RUN", kIndex, kTable));
    EXPECT_EQ(bench.Format("WRDTST", {static_cast<int32_t>(kIndex), 3}), "       7");
    ExpectClean(bench);
}

TEST(Dispatch, WithoutTheHostServiceEveryExportDoesNothing) {
    const std::string command = std::string("\"") + CALVANE_NO_HOST_PROBE + "\" \"" + PluginPath() + "\" 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

// ---- RUN, SAV, CLS ------------------------------------------------------------

TEST(Lifecycle, FaultyTableShowsItsReportMarksItAndRefusesTheSave) {
    Bench bench(Pack(kFaulty));
    Open(bench);
    ASSERT_TRUE(bench.Call("RUN", kIndex, kTable));
    EXPECT_TRUE(bench.actionsDone().empty()) << "a RUN that loaded stays open";
    const auto report = bench.reportWindow();
    ASSERT_TRUE(report.has_value());
    EXPECT_TRUE(report->visible);
    EXPECT_EQ(report->caption, L"Test report Bench M1");
    EXPECT_EQ(Rows(*report), (std::vector<std::wstring>{L"Test table: word 1 is set", L"Clear it"}));
    EXPECT_EQ(Var(bench).mark, 1);
    Slot slot = StateOf(kIndex);
    EXPECT_EQ(slot.s.check, 0);
    EXPECT_EQ(slot.s.flags, static_cast<int>(SF_RUNNING));

    ASSERT_TRUE(bench.Call("SAV", kIndex, "OTHER"));
    EXPECT_EQ(bench.refusedSaves(), 0) << "another name: nothing";
    ASSERT_TRUE(bench.Call("SAV", kIndex, kTable));
    EXPECT_EQ(bench.refusedSaves(), 1);

    ASSERT_TRUE(bench.Call("CLS", kIndex, "OTHER"));
    EXPECT_EQ(StateOf(kIndex).s.flags, static_cast<int>(SF_RUNNING)) << "another name: still running";
    ASSERT_TRUE(bench.Call("CLS", kIndex, kTable));
    slot = StateOf(kIndex);
    ASSERT_TRUE(slot.ok) << "the object stays in its slot";
    EXPECT_EQ(slot.s.flags, static_cast<int>(SF_CHECKED));
    EXPECT_EQ(slot.s.report, 0);
    EXPECT_FALSE(bench.reportWindow().has_value());

    // Closed with faulty data: the save is refused again, the report shows the
    // major error.
    ASSERT_TRUE(bench.Call("SAV", kIndex, kTable));
    EXPECT_EQ(bench.refusedSaves(), 2);
    const auto again = bench.reportWindow();
    ASSERT_TRUE(again.has_value());
    EXPECT_TRUE(again->visible);
    EXPECT_EQ(Rows(*again), (std::vector<std::wstring>{L"Test setting", L"Table format unknown"}));
    ExpectClean(bench);
}

TEST(Lifecycle, ErrorMarkIsSetOnlyOnReceivedStatusClasses) {
    struct Case {
        uint32_t flags;
        bool marked;
    };
    const Case cases[] = {{0x80000000u, true},  {0x88000000u, true},  {0x8000FFFFu, true},
                          {0x40000000u, false}, {0x20000000u, false}, {0xC8000000u, false},
                          {0xA0000000u, false}, {0x00000000u, false}};
    for (const auto& table : {kFaulty, kWrongFormat}) {
        for (const Case& c : cases) {
            Bench bench(Pack(table, c.flags));
            Open(bench);
            ASSERT_TRUE(bench.Call("RUN", kIndex, kTable));
            if (c.marked) {
                EXPECT_EQ(Var(bench).mark, 1) << std::hex << c.flags;
            } else {
                EXPECT_FALSE(Var(bench).mark.has_value()) << std::hex << c.flags;
            }
            EXPECT_EQ(StateOf(kIndex).s.check, table == kFaulty ? 0 : -1);
        }
    }
}

TEST(Lifecycle, GoodTableClearsTheMarkOnEveryCheckAndSavesFreely) {
    Bench bench(Pack(kGood, 0x40000000u));  // cleared whatever the class
    Open(bench);
    ASSERT_TRUE(bench.Call("RUN", kIndex, kTable));
    EXPECT_EQ(Var(bench).mark, 0);
    EXPECT_EQ(CountCode(bench, calvane::HOST_WRITE_VAR_INT), 1u);
    const auto report = bench.reportWindow();
    ASSERT_TRUE(report.has_value());
    EXPECT_FALSE(report->visible);

    ASSERT_TRUE(bench.Call("VAL", kIndex, kTable));
    EXPECT_EQ(CountCode(bench, calvane::HOST_WRITE_VAR_INT), 2u);
    ASSERT_TRUE(bench.Call("SAV", kIndex, kTable));
    EXPECT_EQ(bench.refusedSaves(), 0);
    ASSERT_TRUE(bench.Call("CLS", kIndex, kTable));
    EXPECT_EQ(StateOf(kIndex).s.flags, 0);
    ASSERT_TRUE(bench.Call("SAV", kIndex, kTable));
    EXPECT_EQ(bench.refusedSaves(), 0);
    ExpectClean(bench);
}

TEST(Lifecycle, FailedLoadEndsTheRunAndLaterSavesAreRefused) {
    Calpack pack = Pack(kGood);
    Bench bench(pack);
    Open(bench);
    ASSERT_TRUE(bench.Call("RUN", kIndex, "TAB_MISSING"));
    ASSERT_EQ(bench.actionsDone().size(), 1u);
    EXPECT_EQ(bench.actionsDone()[0], std::make_pair(static_cast<int32_t>(kIndex), std::string("TAB_MISSING")));
    ASSERT_FALSE(bench.boxes().empty());
    EXPECT_EQ(bench.boxes().back().text, L"Bench M1\nTest setting\nTable format unknown");
    EXPECT_EQ(StateOf(kIndex).s.flags, static_cast<int>(SF_CHECKED));
    EXPECT_FALSE(bench.reportWindow().has_value());

    ASSERT_TRUE(bench.Call("SAV", kIndex, "TAB_MISSING"));
    EXPECT_EQ(bench.refusedSaves(), 1);
    const auto report = bench.reportWindow();
    ASSERT_TRUE(report.has_value());
    EXPECT_TRUE(report->visible);

    // A later RUN starts afresh.
    ASSERT_TRUE(bench.Call("RUN", kIndex, kTable));
    EXPECT_EQ(StateOf(kIndex).s.flags, static_cast<int>(SF_RUNNING));
    ExpectClean(bench);
}

// ---- exceptions never leave an export ----------------------------------------------

bool HasFaultBox(const Bench& bench) {
    for (const auto& b : bench.boxes())
        if (b.text.rfind(L"Bench M1\nInternal error of the plug-in\n", 0) == 0) return true;
    return false;
}

int EndsOf(const Bench& bench, const std::string& name) {
    int n = 0;
    for (const auto& [handle, done] : bench.actionsDone()) n += done == name ? 1 : 0;
    return n;
}

TEST(ExportGuard, RunThatThrowsIsReportedEndedOnceAndRefusesTheSave) {
    Calpack pack = Pack(kGood);
    Variable v = *pack.Find(kTable);
    v.name = "TAB_THROW";
    v.id = 101;
    pack.Add(v);
    Bench bench(pack);
    Open(bench);
    ASSERT_TRUE(bench.Call("RUN", kIndex, "TAB_THROW"));
    EXPECT_TRUE(HasFaultBox(bench)) << ::testing::PrintToString(bench.TranscriptText());
    EXPECT_EQ(EndsOf(bench, "TAB_THROW"), 1);
    EXPECT_EQ(StateOf(kIndex).s.flags, static_cast<int>(SF_CHECKED));
    ASSERT_TRUE(bench.Call("SAV", kIndex, "TAB_THROW"));
    EXPECT_EQ(bench.refusedSaves(), 1);
    ExpectClean(bench);
}

TEST(ExportGuard, EditThatThrowsEndsItsActionOnceAndResetClosesIt) {
    Bench bench(Pack(kGood));
    Open(bench);
    ASSERT_TRUE(bench.Call("RUN", kIndex, kTable));
    ASSERT_TRUE(bench.Call("DEB", kIndex, "EDIT_THROW"));
    EXPECT_TRUE(HasFaultBox(bench));
    EXPECT_EQ(EndsOf(bench, "EDIT_THROW"), 1);
    // The session stays until Calvane's RST, as for any ended edit.
    ASSERT_TRUE(bench.Call("RST", kIndex, "EDIT_THROW"));
    EXPECT_EQ(StateOf(kIndex).s.flags & static_cast<int>(SF_SESSION_OPEN), 0);
    EXPECT_EQ(EndsOf(bench, "EDIT_THROW"), 1);
    ExpectClean(bench);
}

// A further kind of edit action whose verbs are exports of their own: a
// fault in its begin or in its FEM ends that action once.
TEST(ExportGuard, AFaultInTheVerbOfAFurtherActionKindEndsThatActionOnce) {
    Bench bench(Pack(kGood));
    Open(bench);
    bench.AddActionVerb("DEBXTRTST");
    ASSERT_TRUE(bench.Call("RUN", kIndex, kTable));
    ASSERT_TRUE(bench.CallExport("DEBXTRTST", kIndex, "EDIT_THROW"));
    EXPECT_TRUE(HasFaultBox(bench));
    EXPECT_EQ(EndsOf(bench, "EDIT_THROW"), 1);
    ASSERT_TRUE(bench.CallExport("RSTXTRTST", kIndex, "EDIT_THROW"));

    ASSERT_TRUE(bench.CallExport("DEBXTRTST", kIndex, "EXTRA"));
    EXPECT_EQ(bench.triggered(), (std::vector<std::string>{kTable}));
    EXPECT_EQ(EndsOf(bench, "EXTRA"), 0);
    ASSERT_TRUE(bench.CallExport("FEMXTRTST", kIndex, "FEM_THROW"));
    EXPECT_EQ(EndsOf(bench, "EXTRA"), 1);
    ASSERT_TRUE(bench.CallExport("FEMXTRTST", kIndex, kTable));
    ASSERT_TRUE(bench.CallExport("RSTXTRTST", kIndex, "EXTRA"));
    EXPECT_EQ(EndsOf(bench, "EXTRA"), 1);
    ExpectClean(bench);
}

TEST(ExportGuard, ValueTextThatThrowsGivesTheBlanks) {
    Bench bench(Pack(kGood));
    Open(bench);
    ASSERT_TRUE(bench.Call("RUN", kIndex, kTable));
    EXPECT_EQ(bench.Format("WRDTST", {static_cast<int32_t>(kIndex), 999}), "        ");
    EXPECT_TRUE(HasFaultBox(bench));
    ExpectClean(bench);
}

// ---- change notices ---------------------------------------------------------------

TEST(Lifecycle, ValueChangeOfAnInvalidVariableReadsNothing) {
    Bench bench(Pack(kGood));
    Open(bench);
    ASSERT_TRUE(bench.Call("RUN", kIndex, kTable));
    Var(bench).value = Value::Words(kFaulty);
    Var(bench).valid = 0;
    const size_t before = bench.calls().size();
    ASSERT_TRUE(bench.Call("VAL", kIndex, kTable));
    EXPECT_EQ(CountCode(bench, calvane::HOST_READ_VAR_VALID, before), 1u);
    EXPECT_EQ(CountCode(bench, calvane::HOST_READ_VAR_ARRAY, before), 0u);
    EXPECT_EQ(StateOf(kIndex).s.check, 1);

    // Another name, or a closed setting: not even the validity is asked.
    Var(bench).valid = 1;
    const size_t later = bench.calls().size();
    ASSERT_TRUE(bench.Call("VAL", kIndex, "TAB_OTHER"));
    ASSERT_TRUE(bench.Call("CLS", kIndex, kTable));
    ASSERT_TRUE(bench.Call("VAL", kIndex, kTable));
    EXPECT_EQ(CountCode(bench, calvane::HOST_READ_VAR_VALID, later), 0u);
    ExpectClean(bench);
}

TEST(Lifecycle, ValueChangeDuringAnEditRereadsAndDefersTheCheckToReset) {
    Bench bench(Pack(kGood));
    Open(bench);
    ASSERT_TRUE(bench.Call("RUN", kIndex, kTable));
    ASSERT_TRUE(bench.CallExport("EDTSETTST", kIndex, "EDIT"));
    Var(bench).value = Value::Words(Table({1, 5, 7, 9}));
    const size_t marks = CountCode(bench, calvane::HOST_WRITE_VAR_INT);

    ASSERT_TRUE(bench.Call("VAL", kIndex, kTable));
    Slot slot = StateOf(kIndex);
    EXPECT_EQ(slot.s.configWords, 5) << "re-read at once";
    EXPECT_EQ(slot.s.check, 1) << "not checked yet";
    EXPECT_EQ(static_cast<uint32_t>(slot.s.flags) & SF_CALIBRATE_PENDING, SF_CALIBRATE_PENDING);
    EXPECT_EQ(CountCode(bench, calvane::HOST_WRITE_VAR_INT), marks);

    // RST of another name (letter case only) leaves the session as it is.
    ASSERT_TRUE(bench.Call("RST", kIndex, "edit"));
    EXPECT_EQ(StateOf(kIndex).s.editing, 1);

    ASSERT_TRUE(bench.Call("RST", kIndex, "EDIT"));
    slot = StateOf(kIndex);
    EXPECT_EQ(slot.s.check, 0) << "the deferred check ran";
    EXPECT_EQ(Var(bench).mark, 1);
    EXPECT_EQ(slot.s.flags, static_cast<int>(SF_RUNNING));
    EXPECT_EQ(slot.s.editing, 0);
    EXPECT_TRUE(bench.actionsDone().empty()) << "RST is the host's own end";

    // After the session a change is checked at once.
    Var(bench).value = Value::Words(kGood);
    ASSERT_TRUE(bench.Call("VAL", kIndex, kTable));
    EXPECT_EQ(StateOf(kIndex).s.check, 1);
    EXPECT_EQ(Var(bench).mark, 0);
    ExpectClean(bench);
}

TEST(Lifecycle, ResetWithoutSessionDoesNothing) {
    Bench bench(Pack(kGood));
    Open(bench);
    ASSERT_TRUE(bench.Call("RUN", kIndex, kTable));
    const size_t before = bench.calls().size();
    ASSERT_TRUE(bench.Call("RST", kIndex, ""));
    EXPECT_EQ(bench.calls().size(), before);
    EXPECT_EQ(StateOf(kIndex).s.flags & static_cast<int>(SF_SESSION_OPEN), 0);
}

// ---- DEC ----------------------------------------------------------------------------

TEST(Lifecycle, DecSendsTheTableOnlyOnALiveMachineWithBothConditions) {
    struct Case {
        uint32_t index;
        int32_t syncA, syncB;
        size_t calls;  // service calls of the DEC
        bool sent;
    };
    for (const Case& c : {Case{7, 1, 1, 0, false}, Case{0, 1, 1, 0, false}, Case{8, 1, 1, 3, true},
                          Case{8, 1, 0, 2, false}, Case{8, 0, 1, 2, false}}) {
        Bench bench(Pack(kGood));
        Open(bench);
        ASSERT_TRUE(bench.Call("RUN", c.index, kTable));
        Var(bench).syncA = c.syncA;
        Var(bench).syncB = c.syncB;
        const size_t before = bench.calls().size();
        ASSERT_TRUE(bench.Call("DEC", c.index, ""));
        EXPECT_EQ(bench.calls().size() - before, c.calls) << c.index << " " << c.syncA << c.syncB;
        EXPECT_EQ(bench.triggered(), c.sent ? std::vector<std::string>{kTable} : std::vector<std::string>{});
        EXPECT_TRUE(bench.actionsDone().empty());
        ExpectClean(bench);
    }
}

// ---- fault sweep ----------------------------------------------------------------

struct SweepCase {
    const char* what;
    std::vector<uint16_t> table;
    std::function<void(Bench&)> drive;
};

TEST(Lifecycle, FaultSweepOfRunSaveAndValueChange) {
    const SweepCase cases[] = {
        {"RUN good", kGood, [](Bench& b) { b.Call("RUN", kIndex, kTable); }},
        {"RUN faulty, SAV", kFaulty,
         [](Bench& b) {
             b.Call("RUN", kIndex, kTable);
             b.Call("SAV", kIndex, kTable);
         }},
        {"RUN failed, SAV", kGood,
         [](Bench& b) {
             b.Call("RUN", kIndex, "TAB_MISSING");
             b.Call("SAV", kIndex, "TAB_MISSING");
         }},
        {"RUN, VAL, CLS, SAV", kFaulty,
         [](Bench& b) {
             b.Call("RUN", kIndex, kTable);
             b.Call("VAL", kIndex, kTable);
             b.Call("CLS", kIndex, kTable);
             b.Call("SAV", kIndex, kTable);
         }},
    };
    for (const SweepCase& c : cases) {
        calbench::SweepOptions options;
        options.calpack = Pack(c.table);
        const auto drive = c.drive;
        const calbench::SweepResult result = calbench::FaultSweep(
            [drive](Bench& bench) {
                if (!bench.Load(PluginPath())) return;
                bench.Handshake();
                drive(bench);
            },
            options);
        EXPECT_GT(result.runs, 0) << c.what;
        EXPECT_TRUE(result.ok()) << c.what << "\n" << result.Text();
    }
}

}  // namespace
