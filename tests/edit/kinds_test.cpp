// Two kinds of edit action on one setting (the test plug-in PlgTstKnd): a
// begin of one kind while the other is open, the same kind begun again with
// its dialog open, FEM ending the action of the table it sent once, and RST
// clearing each kind's own mask and running its deferred check.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench_test.h"
#include "plugin_fixture.h"

namespace {

using calbench::Bench;
using calbench::Calpack;
using calbench::Value;
using benchtest::Click;
using benchtest::Dialog;
namespace ui = calvane::ui;

constexpr const char* kTable = "TAB_TST";
constexpr uint32_t kIndex = 8;
constexpr uint32_t SF_RUNNING = 0x2, SF_CALIBRATE_PENDING = 0x8;
constexpr uint32_t kSessionA = 0x400, kChangedA = 0x1000, kResetA = 0x800;
constexpr uint32_t kSessionB = 0x2000, kChangedB = 0x8000, kResetB = 0x4000;
constexpr int kTableEditor = 1100, kValueEdit = 1101, kOptionCheck = 1103;
const std::wstring kBusy = L"Bench M1\nThis function can not be executed\nAn other action is running on this machine";

std::string PluginPath() { return std::string(CALVANE_TEST_PLUGIN_DIR) + "/PlgTstKnd.so"; }

struct State {
    uint32_t flags = 0;
    std::string deferred;
};
State StateOf(uint32_t index) {
    State state;
    void* handle = dlopen(PluginPath().c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(handle, nullptr);
    if (handle == nullptr) return state;
    auto fn = reinterpret_cast<int (*)(uint32_t, uint32_t*, char*, int)>(dlsym(handle, "KND_STATE"));
    dlclose(handle);
    char deferred[16] = {};
    if (fn != nullptr && fn(index, &state.flags, deferred, sizeof deferred) != 0) state.deferred = deferred;
    return state;
}

class EditKinds : public benchtest::PluginTest {
protected:
    EditKinds() : PluginTest("PlgTstKnd", kIndex, true) {}
    Bench& Start() {
        Calpack pack;
        pack.machine.name = "Bench M1";
        calbench::Variable table;
        table.name = kTable;
        table.id = 100;
        table.value = Value::Table({0, 10, 20, 0});
        pack.Add(table);
        for (const auto& [name, id] : {std::pair<const char*, int32_t>{"VSYS_RSTMAC", 101}, {"ENGINE_RPMMES_0", 102}}) {
            calbench::Variable v;
            v.name = name;
            v.id = id;
            v.value = Value::Int(0);
            pack.Add(v);
        }
        return PluginTest::Start(std::move(pack), kTable);
    }
    std::vector<std::wstring> Boxes() const { return benchtest::BoxTexts(*bench_); }
};

TEST_F(EditKinds, AnOpenKindRefusesTheOtherAndItsOwnWhileItsDialogRuns) {
    Bench& b = Start();
    // While A's dialog runs: a begin of B, then of A again; then OK.
    b.QueueDialog(Dialog(kTableEditor, {benchtest::Export("DEBINVKND", "EDIT_B"), benchtest::Call("DEB", "EDIT_A2"),
                                        benchtest::Text(kValueEdit, L"42"), Click(ui::IDOK)}));
    b.Call("DEB", kIndex, "EDIT_A");
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{kBusy, kBusy}));
    EXPECT_EQ(Ends("EDIT_B"), 1);
    EXPECT_EQ(Ends("EDIT_A2"), 1);
    EXPECT_EQ(Ends("EDIT_A"), 0) << "A was written and sent; it waits for FEM";
    EXPECT_EQ(b.triggered(), std::vector<std::string>{kTable});
    EXPECT_EQ(StateOf(kIndex).flags, SF_RUNNING | kSessionA | kChangedA);

    // FEM of A's table ends A once; later notices end nothing.
    b.Call("FEM", kIndex, kTable);
    b.Call("FEM", kIndex, kTable);
    b.Call("ERR", kIndex, kTable);
    EXPECT_EQ(Ends("EDIT_A"), 1);
    // A ended but open until RST: B is still refused, and ends only its name.
    b.CallExport("DEBINVKND", kIndex, "EDIT_B2");
    EXPECT_EQ(Ends("EDIT_B2"), 1);
    EXPECT_EQ(Ends("EDIT_A"), 1);
    EXPECT_EQ(Boxes().size(), 3u);
}

TEST_F(EditKinds, ResetClearsEachKindsMaskAndRunsItsDeferredCheck) {
    Bench& b = Start();
    // A: the option bit changed (reset needed), a change notice while editing.
    b.QueueDialog(Dialog(kTableEditor, {benchtest::Check(kOptionCheck, 1), benchtest::Call("VAL", kTable),
                                        Click(ui::IDOK)}));
    b.Call("DEB", kIndex, "EDIT_A");
    EXPECT_EQ(StateOf(kIndex).flags, SF_RUNNING | kSessionA | kChangedA | kResetA | SF_CALIBRATE_PENDING);
    b.Call("FEM", kIndex, kTable);
    EXPECT_EQ(Ends("EDIT_A"), 1);
    b.Call("RST", kIndex, "EDIT_B");  // not open: nothing
    EXPECT_EQ(StateOf(kIndex).flags, SF_RUNNING | kSessionA | kChangedA | kResetA | SF_CALIBRATE_PENDING);
    b.Call("RST", kIndex, "EDIT_A");
    State s = StateOf(kIndex);
    EXPECT_EQ(s.flags, SF_RUNNING | kChangedA) << "A's mask leaves its changed bit";
    EXPECT_EQ(s.deferred, "A");

    // B now opens; its write and its RST touch only its own bits.
    b.QueueDialog(Dialog(kTableEditor, {benchtest::Text(kValueEdit, L"7"), benchtest::Check(kOptionCheck, 0),
                                        Click(ui::IDOK)}));
    b.CallExport("DEBINVKND", kIndex, "EDIT_B");
    EXPECT_EQ(StateOf(kIndex).flags, SF_RUNNING | kChangedA | kSessionB | kChangedB | kResetB);
    b.Call("FEM", kIndex, kTable);
    EXPECT_EQ(Ends("EDIT_B"), 1);
    b.Call("RST", kIndex, "EDIT_B");
    s = StateOf(kIndex);
    EXPECT_EQ(s.flags, SF_RUNNING | kChangedA);
    EXPECT_EQ(s.deferred, "A") << "B deferred nothing";
}

TEST_F(EditKinds, AnActionWaitingForItsTransmissionEndsOnceWhenTheLibraryUnloads) {
    Bench& b = Start();
    b.QueueDialog(Dialog(kTableEditor, {benchtest::Text(kValueEdit, L"42"), Click(ui::IDOK)}));
    b.Call("DEB", kIndex, "EDIT_A");
    b.CallExport("DEBINVKND", kIndex, "EDIT_B");  // refused while A is open: ends at once
    ASSERT_EQ(Ends("EDIT_A"), 0);
    ASSERT_EQ(Ends("EDIT_B"), 1);
    b.Unload();
    EXPECT_EQ(Ends("EDIT_A"), 1) << "no FEM can come any more";
    EXPECT_EQ(Ends("EDIT_B"), 1);
}

}  // namespace
