// The PID's editors through the bench host: the looping target variable
// chosen, cleared, left alone and cancelled; what the combos offer and the
// note; the map-scale editors with a free and a fixed vertical axis; RST and
// a refused write while editing; and the fault sweep over the edit road.
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_test.h"
#include "plugin_fixture.h"
#include "french_run.h"
#include "fake_pid_host.h"
#include "calvane/platform/text.h"
#include "pid_bench_pack.h"

namespace {

using namespace pid::bench;
using benchtest::Click;
using benchtest::Dialog;
using benchtest::Select;

constexpr int kPidTemplate = 1021, kMapTemplate = 1012;
constexpr int kVariableCombo = 1122, kVerticalCombo = 1022, kHorizontalCombo = 1023;
const std::string kEditConfig = "XPID_CONFIG_0";
const std::wstring k17300 =
    L"Select in the list of the allowed variable the one on which the PID will work.\nSo, when the PID configuration "
    L"maps are correctly tuned, its value will follow the target value given in the PID target map.\nThe operation "
    L"maps of the PID appear separately when the PID is activated by the selection of its looping variable.";

// The bench's Calpack with labels on the scale variables and the setpoint.
Calpack EditorPack() {
    Calpack pack = Pack();
    for (int k = 1; k <= 7; ++k) pack.Find("SCALE_" + std::to_string(k))->label = "Scale " + std::to_string(k);
    pack.Find("PID_SETPOINT_0")->label = "Setpoint 1";
    pack.Find("PID_PROP_0")->label = "Gain map 1";
    return pack;
}

// PID 0's configuration table with the ids at these words replaced (-1:
// none, low word 0 and high word 0xFFFF).
std::vector<uint16_t> ConfigWith(std::vector<std::pair<size_t, int32_t>> ids) {
    std::vector<uint16_t> t = ActiveConfig();
    for (const auto& [word, id] : ids) {
        const auto u = static_cast<uint32_t>(id);
        t[word] = id == -1 ? uint16_t{0} : static_cast<uint16_t>(u & 0xFFFFu);
        t[word + 1] = static_cast<uint16_t>(u >> 16);
    }
    return t;
}

class PidEditor : public benchtest::PluginTest {
protected:
    PidEditor() : PluginTest("PlgPid", kIndex) {}
    // One bench at a time is the current one.
    Bench& Start(Calpack pack = EditorPack()) { return PluginTest::Start(std::move(pack), kSet); }

    // The line of a control as the first dialog of that template showed it
    // when it opened, behind its id; "" when not found.
    std::string AtOpen(int templateId, int control) const {
        const std::string open = "dialog open " + std::to_string(templateId) + " ";
        const std::string key = "  control " + std::to_string(control) + " ";
        bool inside = false;
        for (const auto& line : bench_->transcript()) {
            if (line.rfind("dialog ", 0) == 0) {
                inside = line.rfind(open, 0) == 0;
                continue;
            }
            if (inside && line.rfind(key, 0) == 0) return line.substr(key.size());
        }
        return "";
    }
    std::string Caption(int templateId) const {
        const std::string open = "dialog open " + std::to_string(templateId) + " ";
        for (const auto& line : bench_->transcript())
            if (line.rfind(open, 0) == 0) return line.substr(open.size());
        return "";
    }
    size_t Triggers(const std::string& name) const {
        size_t n = 0;
        for (const auto& c : bench_->calls()) n += c.code == calvane::HOST_TRIGGER_VAR && c.name == name ? 1 : 0;
        return n;
    }
    size_t ConfigWrites() const {
        size_t n = 0;
        for (const auto& c : bench_->calls()) n += c.code == calvane::HOST_WRITE_VAR_DATA && c.name == "PID_CONFIG_0";
        return n;
    }
    std::vector<uint16_t> Config0() const { return bench_->calpack().Find("PID_CONFIG_0")->value.words; }
    int Ends(const std::string& name) const { return benchtest::Ends(*bench_, name); }
};

TEST_F(PidEditor, OkWritesTheChosenLoopingVariableAndSendsIt) {
    struct Case {
        const char* what;
        std::vector<calbench::Act> acts;
        std::vector<uint16_t> table;  // the table afterwards
        bool sent;
    };
    const Case cases[] = {
        {"another variable", {Select(kVariableCombo, 2), Click(1)}, ConfigWith({{10, kLoop + 1}}), true},
        // "NO DATA": the PID is not activated any more.
        {"no variable", {Select(kVariableCombo, 0), Click(1)}, ConfigWith({{10, -1}}), true},
        {"untouched", {Click(1)}, ActiveConfig(), false},
        {"chosen again", {Select(kVariableCombo, 2), Select(kVariableCombo, 1), Click(1)}, ActiveConfig(), false},
        {"cancelled", {Select(kVariableCombo, 2), Click(2)}, ActiveConfig(), false},
    };
    for (const Case& c : cases) {
        Bench& b = Start();
        b.QueueDialog(Dialog(kPidTemplate, c.acts));
        b.Call("DEB", kIndex, kEditConfig);
        EXPECT_EQ(Config0(), c.table) << c.what;
        EXPECT_EQ(Triggers("PID_CONFIG_0"), c.sent ? 1u : 0u) << c.what;
        // A sent table ends the action at its FEM, otherwise it ends at once.
        EXPECT_EQ(Ends(kEditConfig), c.sent ? 0 : 1) << c.what;
        b.Call("FEM", kIndex, "PID_CONFIG_0");
        EXPECT_EQ(Ends(kEditConfig), 1) << c.what;
        EXPECT_TRUE(b.boxes().empty()) << c.what;
        b.Call("RST", kIndex, kEditConfig);
        Finish();
    }
}

TEST_F(PidEditor, TransmissionErrorOnAPidPastTheThirtySecondEndsItsActionOnce) {
    // 34 PIDs: the edits of the 33rd and the 34th are sent and fail.
    for (const size_t p : {32u, 33u}) {
        const std::string config = Var("CONFIG", p);
        const std::string action = "X" + config;
        Calpack pack = Pack({}, "CN0 = 0 DLG = D_LOOP 5\n", 34);
        pack.Find("LOOP_VAR")->label = "Boost pressure";
        calbench::Variable& table = *pack.Find(config);
        table.errorCode = 5;
        table.errorText = "line down";
        Bench& b = Start(pack);
        b.QueueDialog(Dialog(kPidTemplate, {Select(kVariableCombo, 1), Click(1)}));
        b.Call("DEB", kIndex, action);
        ASSERT_EQ(Triggers(config), 1u) << p;
        EXPECT_EQ(Ends(action), 0) << p;
        // Another PID's table is not this transmission.
        b.Call("ERR", kIndex, Var("CONFIG", p == 32 ? 33 : 32));
        EXPECT_EQ(Ends(action), 0) << p;
        b.Call("ERR", kIndex, config);
        b.Call("ERR", kIndex, config);
        b.Call("FEM", kIndex, config);
        EXPECT_EQ(Ends(action), 1) << p;
        ASSERT_FALSE(b.boxes().empty()) << p;
        EXPECT_EQ(b.boxes().back().text, kMachine + L"\nBoost PID " + std::to_wstring(p + 1) +
                                             L"\nFinal transmission error\nline down\nAction aborted");
        EXPECT_EQ(b.boxes().size(), 1u) << p;
        b.Call("RST", kIndex, action);
        Finish();
    }
}

TEST_F(PidEditor, CloseWhileTheEditIsSentEndsItsActionOnce) {
    // After CLS the PIDs are gone: neither the FEM nor the ERR of the table
    // sent can be matched any more.
    for (const char* after : {"", "FEM", "ERR"}) {
        Calpack pack = EditorPack();
        pack.Find("PID_CONFIG_0")->errorCode = 5;
        Bench& b = Start(pack);
        b.QueueDialog(Dialog(kPidTemplate, {Select(kVariableCombo, 2), Click(1)}));
        b.Call("DEB", kIndex, kEditConfig);
        ASSERT_EQ(Triggers("PID_CONFIG_0"), 1u) << after;
        EXPECT_EQ(Ends(kEditConfig), 0) << after;
        b.Call("CLS", kIndex, kSet);
        EXPECT_EQ(Ends(kEditConfig), 1) << after;
        if (*after != '\0') b.Call(after, kIndex, "PID_CONFIG_0");
        b.Call("RST", kIndex, kEditConfig);
        EXPECT_EQ(Ends(kEditConfig), 1) << after;
        EXPECT_TRUE(b.boxes().empty()) << after;
        Finish();
    }
}

TEST_F(PidEditor, NoticeForTheEditedPidWaitsForRstAnotherPidIsCheckedAtOnce) {
    Bench& b = Start();
    const auto writes = [&b](int32_t code, const std::string& name, size_t from) {
        size_t n = 0;
        for (size_t i = from; i < b.calls().size(); ++i) n += b.calls()[i].code == code && b.calls()[i].name == name;
        return n;
    };
    const size_t from = b.calls().size();
    b.QueueDialog(Dialog(kMapTemplate, {benchtest::Call("VAL", "PID_CONFIG_0"), benchtest::Call("MAP", "PID_TARGET_0"),
                                        benchtest::Call("MAP", "PID_TARGET_1"), Click(2)}));
    b.Call("DEB", kIndex, "XPID_TARGET_0");
    EXPECT_EQ(Ends("XPID_TARGET_0"), 1);
    // PID 0 is being edited: neither notice checks it now.
    EXPECT_EQ(writes(calvane::HOST_WRITE_VAR_DATA, "PID_STATUS_0", from), 0u);
    EXPECT_EQ(writes(calvane::HOST_WRITE_VAR_INT, "PID_TARGET_0", from), 0u);
    // The target map of PID 1 is checked at once, alone.
    EXPECT_EQ(writes(calvane::HOST_WRITE_VAR_INT, "PID_TARGET_1", from), 1u);
    EXPECT_EQ(writes(calvane::HOST_WRITE_VAR_DATA, "PID_STATUS_1", from), 0u);
    // RST runs the whole check of PID 0 once.
    b.Call("RST", kIndex, "XPID_TARGET_0");
    b.Call("RST", kIndex, "XPID_TARGET_0");
    EXPECT_EQ(writes(calvane::HOST_WRITE_VAR_DATA, "PID_STATUS_0", from), 1u);
    EXPECT_EQ(writes(calvane::HOST_WRITE_VAR_INT, "PID_CONFIG_0", from), 1u);
    EXPECT_EQ(writes(calvane::HOST_WRITE_VAR_INT, "PID_TARGET_0", from), 1u);
}

TEST_F(PidEditor, OffersTheSelectListAndShowsTheNote) {
    Bench& b = Start();
    // A label that cannot be read shows "NO DATA" after the host's error box.
    b.AddFault(calbench::Fault::Error(calvane::HOST_READ_VAR_LABEL, "SCALE_2", 5));
    b.QueueDialog(Dialog(kPidTemplate, {}));
    b.Call("DEB", kIndex, kEditConfig);
    EXPECT_EQ(Caption(kPidTemplate), "\"Boost PID 1 - Bench ECU\"");
    // SCALE_3 to SCALE_7 are in another list; the configured LOOP_VAR is selected.
    EXPECT_EQ(AtOpen(kPidTemplate, kVariableCombo),
              "ComboBox \"Boost pressure\" items=[\"NO DATA\", \"Boost pressure\", \"Scale 1\", \"NO DATA\"] sel=1");
    EXPECT_EQ(b.boxes().size(), 1u);
    std::string note = calvane::platform::NarrowAnsi(k17300);  // as the transcript escapes it
    for (size_t at = note.find('\n'); at != std::string::npos; at = note.find('\n', at + 2)) note.replace(at, 1, "\\n");
    EXPECT_EQ(AtOpen(kPidTemplate, 1125), "Static \"" + note + "\"");
    EXPECT_EQ(Ends(kEditConfig), 1);
    EXPECT_EQ(ConfigWrites(), 0u);
}

TEST_F(PidEditor, ConfiguredVariableNotOfferedOpensOnNoDataAndOkKeepsIt) {
    Calpack pack = EditorPack();
    pack.Find("LOOP_VAR")->category = kRme;
    Bench& b = Start(pack);
    b.QueueDialog(Dialog(kPidTemplate, {Click(1)}));
    b.Call("DEB", kIndex, kEditConfig);
    EXPECT_EQ(AtOpen(kPidTemplate, kVariableCombo), "ComboBox \"NO DATA\" items=[\"NO DATA\", \"Scale 1\", \"Scale 2\"] sel=0");
    EXPECT_EQ(Config0(), ActiveConfig());
    EXPECT_EQ(Ends(kEditConfig), 1);
}

TEST_F(PidEditor, MapScaleEditorWritesItsFreeAxesOnly) {
    struct Case {
        std::string edit;
        std::vector<calbench::Act> acts;
        std::string vertical, horizontal;  // the combos at open
        std::vector<uint16_t> table;
    };
    const std::string all = "\"NO DATA\", \"Boost pressure\", \"Scale 1\", \"Scale 2\", \"Scale 3\", \"Scale 4\", "
                            "\"Scale 5\", \"Scale 6\", \"Scale 7\"";
    const Case cases[] = {
        {"XPID_TARGET_0",
         {Select(kVerticalCombo, 0), Select(kHorizontalCombo, 1), Click(1)},
         "ComboBox \"Scale 1\" items=[" + all + "] sel=2",
         "ComboBox \"Scale 2\" items=[" + all + "] sel=3",
         ConfigWith({{12, -1}, {14, kLoop}})},
        // The proportional map reads along the PID's setpoint: shown alone,
        // never written.
        {"XPID_PROP_0",
         {Select(kVerticalCombo, 0), Select(kHorizontalCombo, 2), Click(1)},
         "ComboBox \"Setpoint 1\" disabled items=[\"Setpoint 1\"] sel=0",
         "ComboBox \"Scale 3\" items=[" + all + "] sel=4",
         ConfigWith({{16, kLoop + 1}})},
        {"XPID_RESET_0",
         {Select(kVerticalCombo, 8), Click(1)},
         "ComboBox \"Scale 6\" items=[" + all + "] sel=7",
         "ComboBox \"Scale 7\" items=[" + all + "] sel=8",
         ConfigWith({{22, kLoop + 7}})},
    };
    for (const Case& c : cases) {
        Bench& b = Start();
        b.QueueDialog(Dialog(kMapTemplate, c.acts));
        b.Call("DEB", kIndex, c.edit);
        if (c.edit == "XPID_PROP_0") {
            EXPECT_EQ(Caption(kMapTemplate), "\"Gain map 1 Bench ECU\"");
        }
        EXPECT_EQ(AtOpen(kMapTemplate, kVerticalCombo), c.vertical) << c.edit;
        EXPECT_EQ(AtOpen(kMapTemplate, kHorizontalCombo), c.horizontal) << c.edit;
        EXPECT_EQ(Config0(), c.table) << c.edit;
        EXPECT_EQ(Triggers("PID_CONFIG_0"), 1u) << c.edit;
        b.Call("FEM", kIndex, "PID_CONFIG_0");
        EXPECT_EQ(Ends(c.edit), 1) << c.edit;
        b.Call("RST", kIndex, c.edit);
        Finish();
    }
}

TEST_F(PidEditor, RstCancelsAndRefusedReadsAndWritesLoseNothing) {
    for (const std::string& edit : {kEditConfig, std::string("XPID_TARGET_0")}) {
        Bench& b = Start();
        const int combo = edit == kEditConfig ? kVariableCombo : kHorizontalCombo;
        b.QueueDialog(Dialog(0, {Select(combo, 2), benchtest::Call("RST", edit), Click(1)}));
        b.Call("DEB", kIndex, edit);
        EXPECT_EQ(ConfigWrites(), 0u) << edit;
        EXPECT_EQ(Ends(edit), 1) << edit;
        Finish();
    }
    {
        Bench& b = Start();
        b.AddFault(calbench::Fault::Error(calvane::HOST_WRITE_VAR_DATA, "PID_CONFIG_0", 5));
        b.QueueDialog(Dialog(kPidTemplate, {Select(kVariableCombo, 2), Click(1)}));
        b.Call("DEB", kIndex, kEditConfig);
        EXPECT_EQ(Config0(), ActiveConfig());
        EXPECT_EQ(Triggers("PID_CONFIG_0"), 0u);
        EXPECT_EQ(Ends(kEditConfig), 1);
        Finish();
    }
    // A chosen variable whose id cannot be read is not taken: the PID keeps
    // its looping variable instead of losing it.
    Bench& b = Start();
    b.AddFault(calbench::Fault::Error(calvane::HOST_VAR_EXISTS, "SCALE_1", 5, 2));
    b.QueueDialog(Dialog(kPidTemplate, {Select(kVariableCombo, 2), Click(1)}));
    b.Call("DEB", kIndex, kEditConfig);
    EXPECT_EQ(ConfigWrites(), 0u);
    EXPECT_EQ(b.boxes().size(), 1u);
    EXPECT_EQ(Ends(kEditConfig), 1);
}

TEST(PidEditorSweep, EditRoadSurvivesEveryFailingCall) {
    struct Case {
        const char* edit;
        int templateId, combo;
    };
    const Case cases[] = {{"XPID_CONFIG_0", kPidTemplate, kVariableCombo}, {"XPID_PROP_0", kMapTemplate, kHorizontalCombo}};
    for (const Case& c : cases) {
        const auto drive = [&c](Bench& b) {
            b.Call("RUN", kIndex, kSet);
            // A refused RUN leaves no setting: the host would not offer the edit.
            if (!b.actionsDone().empty()) return;
            // "NO DATA": a failing read drops a variable from the list, so
            // only entry 0 is the same choice in every run.
            b.QueueDialog(Dialog(c.templateId, {Select(c.combo, 0), Click(1)}));
            b.Call("DEB", kIndex, c.edit);
            b.Call("FEM", kIndex, "PID_CONFIG_0");
            b.Call("RST", kIndex, c.edit);
            // A check rewrites a status text whole: a complete one is set
            // back before the sweep compares the variables.
            calbench::Variable* status = b.calpack().Find("PID_STATUS_0");
            if (status != nullptr && (status->value.text.rfind("PID calculation", 0) == 0 ||
                                      status->value.text.rfind("Error or unknown", 0) == 0 ||
                                      status->value.text.rfind("Looping target", 0) == 0 ||
                                      status->value.text == " \n"))
                status->value = calbench::Value::Text("");
            if (calbench::Variable* other = b.calpack().Find("PID_STATUS_1")) other->value = calbench::Value::Text("");
        };
        const auto result = benchtest::Sweep(PluginPath(), EditorPack(), drive);
        EXPECT_GT(result.runs, 0) << c.edit;
        EXPECT_TRUE(result.ok()) << c.edit << "\n" << result.Text();
    }
}

TEST_F(PidEditor, FrenchRunShowsNoEnglishText) {
    Calpack pack = EditorPack();
    pack.machine.language = 1036;
    Bench& b = Start(pack);
    b.QueueDialog(Dialog(kPidTemplate, {Click(2)}));
    b.Call("DEB", kIndex, kEditConfig);
    benchtest::ExpectShownInFrench(b, "PlgPid");
}

}  // namespace
