// The pilot plug-in's actions through the bench host: the configuration
// and map-scale edits with their write, send and end; a second begin while
// a dialog is open; normalisation, copy and paste; the order action's
// refusals.
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_test.h"
#include "plugin_fixture.h"
#include "french_run.h"
#include "pil_bench_pack.h"
#include "pil_ids.h"

namespace {

using namespace pil::bench;
using benchtest::Check;
using benchtest::Click;
using benchtest::Dialog;
using benchtest::Select;
using benchtest::Spin;

const std::wstring k17010 = L"This function can not be executed\nAn other action is running on this machine";

class PilActions : public benchtest::PluginTest {
protected:
    PilActions() : PluginTest("PlgPil", kIndex) {}
    // The library unloads before the next bench loads it.
    Bench& Start(Calpack pack, uint32_t index = kIndex) { return PluginTest::Start(std::move(pack), kTable, index); }
    calbench::Variable& V(const std::string& name) { return *bench_->calpack().Find(name); }
    std::vector<std::wstring> BoxTexts() const { return benchtest::BoxTexts(*bench_); }
    int Ends(const std::string& name) const { return benchtest::Ends(*bench_, name); }
    Names Writes(int32_t code, size_t from = 0) const {
        Names out;
        const auto& calls = bench_->calls();
        for (size_t i = from; i < calls.size(); ++i)
            if (calls[i].code == code) out.push_back(calls[i].name);
        return out;
    }
    // The line of a control as the dialog of that template showed it when it
    // opened.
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
    bool Opened(int templateId) const {
        const std::string open = "dialog open " + std::to_string(templateId) + " ";
        for (const auto& line : bench_->transcript())
            if (line.rfind(open, 0) == 0) return true;
        return false;
    }
};

// A French run shows its report and the configuration dialog in French.
TEST_F(PilActions, FrenchRunShowsNoEnglishText) {
    Calpack pack = Pack();
    pack.machine.language = 1036;
    Bench& b = Start(pack);
    b.QueueDialog(Dialog(IDD_CONFIG_DIALOG, {Click(2)}));
    b.Call("DEB", kIndex, "EDIT_1");
    EXPECT_TRUE(Opened(IDD_CONFIG_DIALOG));
    benchtest::ExpectShownInFrench(b, "PlgPil");
}

TEST_F(PilActions, ConfigurationEditWritesSendsAndEndsOnItsTransmission) {
    Bench& b = Start(Pack());
    b.QueueDialog(Dialog(IDD_CONFIG_DIALOG, {Check(IDC_MEMORISED_CHECK, 1), Click(1)}));
    const size_t from = b.calls().size();
    b.Call("DEB", kIndex, "EDIT_1");
    EXPECT_TRUE(Opened(IDD_CONFIG_DIALOG));
    EXPECT_EQ(V("CFG_1").value.words, Config(0xC002));  // memorised, and so forced
    EXPECT_EQ(b.triggered(), (Names{"CFG_1"}));
    EXPECT_EQ(Ends("EDIT_1"), 0);
    EXPECT_EQ(Writes(calvane::HOST_WRITE_VAR_DATA, from), (Names{"CFG_1"}));
    b.Call("FEM", kIndex, "CFG_0");  // not the one sent
    EXPECT_EQ(Ends("EDIT_1"), 0);
    b.Call("FEM", kIndex, "CFG_1");
    EXPECT_EQ(Ends("EDIT_1"), 1);
    b.Call("RST", kIndex, "EDIT_1");
    EXPECT_TRUE(BoxTexts().empty()) << ::testing::PrintToString(BoxTexts());
}

TEST_F(PilActions, EditWithoutLiveMachineOrRefusedWriteSendsNothing) {
    {
        Bench& b = Start(Pack(), 5);
        b.QueueDialog(Dialog(IDD_CONFIG_DIALOG, {Check(IDC_MEMORISED_CHECK, 1), Click(1)}));
        b.Call("DEB", 5, "EDIT_1");
        EXPECT_EQ(V("CFG_1").value.words, Config(0xC002));
        EXPECT_TRUE(b.triggered().empty());
        EXPECT_EQ(Ends("EDIT_1"), 1);
        b.Call("RST", 5, "EDIT_1");
    }
    {
        Bench& b = Start(Pack());
        b.AddFault(calbench::Fault::Error(calvane::HOST_WRITE_VAR_DATA, "CFG_1", 1));
        b.QueueDialog(Dialog(IDD_CONFIG_DIALOG, {Check(IDC_MEMORISED_CHECK, 1), Click(1)}));
        b.Call("DEB", kIndex, "EDIT_1");
        EXPECT_EQ(V("CFG_1").value.words, Config(0x4002));
        EXPECT_TRUE(b.triggered().empty());
        EXPECT_EQ(Ends("EDIT_1"), 1);
        b.Call("RST", kIndex, "EDIT_1");
    }
}

TEST_F(PilActions, InitialisationValueStopsAtItsEnds) {
    Bench& b = Start(Pack({Config(0x0002, 0xFFFF), Config(0x0002, 0)}));
    b.QueueDialog(Dialog(IDD_CONFIG_DIALOG, {Spin(IDC_VALUE_SPIN, -1), Spin(IDC_VALUE_SPIN, 1), Click(1)}));
    b.Call("DEB", kIndex, "EDIT_0");
    EXPECT_EQ(V("CFG_0").value.words, Config(0x0002, 0xFFFE));
    b.Call("FEM", kIndex, "CFG_0");
    b.Call("RST", kIndex, "EDIT_0");
    b.QueueDialog(Dialog(IDD_CONFIG_DIALOG, {Spin(IDC_VALUE_SPIN, 1), Spin(IDC_VALUE_SPIN, -1), Click(1)}));
    b.Call("DEB", kIndex, "EDIT_1");
    EXPECT_EQ(V("CFG_1").value.words, Config(0x0002, 1));
    b.Call("FEM", kIndex, "CFG_1");
    b.Call("RST", kIndex, "EDIT_1");
}

TEST_F(PilActions, NotActivatedClearsBothInputs) {
    std::vector<uint16_t> withInputs = Config(0x0001);
    withInputs[7] = static_cast<uint16_t>(kInput);
    withInputs[8] = 0;
    Bench& b = Start(Pack({withInputs, Config(0x8002)}));
    b.QueueDialog(Dialog(IDD_CONFIG_DIALOG, {Select(IDC_TYPE_COMBO, 0), Click(1)}));
    b.Call("DEB", kIndex, "EDIT_0");
    EXPECT_EQ(V("CFG_0").value.words, Config(0));
    b.Call("FEM", kIndex, "CFG_0");
    b.Call("RST", kIndex, "EDIT_0");
}

TEST_F(PilActions, ASecondBeginWhileTheDialogIsOpenIsRefused) {
    Bench& b = Start(Pack());
    b.QueueDialog(Dialog(IDD_CONFIG_DIALOG, {benchtest::Call("DEB", "EDIT_0"),
                                             benchtest::Export("DEBORDPIL", "ORDER_EDIT"), Click(2)}));
    b.Call("DEB", kIndex, "EDIT_1");
    EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{L"Bench ECU\n" + k17010, L"Bench ECU\n" + k17010}));
    EXPECT_EQ(Ends("EDIT_0"), 1);
    EXPECT_EQ(Ends("ORDER_EDIT"), 1);
    EXPECT_EQ(Ends("EDIT_1"), 1);  // its own Cancel
    size_t opened = 0;
    for (const auto& line : b.transcript()) opened += line.rfind("dialog open ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(opened, 1u);
    b.Call("RST", kIndex, "EDIT_1");
}

TEST_F(PilActions, MapScaleEditWritesTheChosenInput) {
    Bench& b = Start(Pack());
    b.QueueDialog(Dialog(IDD_MAP_DIALOG, {Select(IDC_MAP_VERTICAL_COMBO, 1), Click(1)}));
    b.Call("DEB", kIndex, "EDMAP_0");
    ASSERT_TRUE(Opened(IDD_MAP_DIALOG));
    // Both inputs offer "NO DATA" and the selectable variables by label.
    for (int combo : {IDC_MAP_VERTICAL_COMBO, IDC_MAP_HORIZONTAL_COMBO})
        EXPECT_NE(AtOpen(IDD_MAP_DIALOG, combo).find("items=[\"NO DATA\", \"Scale A\"] sel=0"), std::string::npos)
            << AtOpen(IDD_MAP_DIALOG, combo);
    std::vector<uint16_t> expected = Config(0x8002);
    expected[7] = static_cast<uint16_t>(kInput);
    expected[8] = 0;
    EXPECT_EQ(V("CFG_0").value.words, expected);
    EXPECT_EQ(b.triggered(), (Names{"CFG_0"}));
    b.Call("FEM", kIndex, "CFG_0");
    EXPECT_EQ(Ends("EDMAP_0"), 1);
    b.Call("RST", kIndex, "EDMAP_0");
}

TEST_F(PilActions, NormalisationClampsTheMapOnce) {
    Calpack pack = Pack({Config(0x8002), Config(0x0010)});
    // A 2 x 2 map: its cells from word 13.
    pack.Find("MAP_1")->value = Value::Words({34, 2, 2, 0, 0, 0, 0, 0, 0, 1, 2, 1, 2, 0, 5, 0x8000, 0xFFFF});
    Bench& b = Start(pack);
    const size_t from = b.calls().size();
    b.CallExport("NORSETPIL", kIndex, "EDMAP_1");
    EXPECT_EQ(V("MAP_1").value.words,
              (std::vector<uint16_t>{34, 2, 2, 0, 0, 0, 0, 0, 0, 1, 2, 1, 2, 0, 0x8000, 0x8000, 0xFFFF}));
    EXPECT_EQ(Writes(calvane::HOST_WRITE_VAR_DATA, from), (Names{"MAP_1"}));
    EXPECT_EQ(b.triggered(), (Names{"MAP_1"}));
    EXPECT_EQ(Ends("EDMAP_1"), 1);
    b.Call("RST", kIndex, "EDMAP_1");
    // Already in range: nothing written.
    b.CallExport("NORSETPIL", kIndex, "EDMAP_1");
    EXPECT_EQ(Writes(calvane::HOST_WRITE_VAR_DATA, from).size(), 1u);
    EXPECT_EQ(Ends("EDMAP_1"), 2);
    b.Call("RST", kIndex, "EDMAP_1");
}

TEST_F(PilActions, PasteWithAnEmptyClipboardIsRefused) {
    Bench& b = Start(Pack());
    b.CallExport("COLSETPIL", kIndex, "EDIT_0");
    EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{L"Bench ECU\nNo data has been copied.\nNothing to paste."}));
    EXPECT_EQ(Ends("EDIT_0"), 1);
    b.Call("RST", kIndex, "EDIT_0");
}

TEST_F(PilActions, CopyInOneSettingPastesInAnother) {
    std::vector<uint16_t> source = Config(0x8002);
    source[7] = static_cast<uint16_t>(kInput);
    source[8] = 0;
    source[9] = 0x2000;  // MEASURE
    source[10] = 0;
    Calpack pack = Pack({source, Config(0x0001)});
    pack.Find("MAP_0")->value = Value::Words({10, 1, 1, 0, 7});
    Bench& b = Start(pack);
    b.CallExport("COPSETPIL", kIndex, "EDIT_0");
    EXPECT_EQ(Ends("EDIT_0"), 1);
    b.Call("RST", kIndex, "EDIT_0");

    b.Call("RUN", 9, kTable);
    // The horizontal input is not on the target machine any more.
    b.calpack().variables.erase("MEASURE");
    b.calpack().Reindex();
    const size_t from = b.calls().size();
    b.CallExport("COLSETPIL", 9, "EDIT_1");
    EXPECT_TRUE(BoxTexts().empty()) << ::testing::PrintToString(BoxTexts());
    EXPECT_EQ(V("PIL_01").help, (Names{"Pilot help 0"}));
    EXPECT_EQ(V("MAP_1").value.words, (std::vector<uint16_t>{10, 1, 1, 0, 7}));
    std::vector<uint16_t> pasted = source;
    pasted[9] = 0;
    pasted[10] = 0xFFFF;
    EXPECT_EQ(V("CFG_1").value.words, pasted);
    EXPECT_EQ(Writes(calvane::HOST_TRIGGER_VAR, from), (Names{"MAP_1", "CFG_1"}));
    EXPECT_EQ(Ends("EDIT_1"), 0);
    b.Call("FEM", 9, "CFG_1");
    EXPECT_EQ(Ends("EDIT_1"), 1);
    b.Call("RST", 9, "EDIT_1");
}

TEST_F(PilActions, CopyOfAFaultyModuleIsRefused) {
    Bench& b = Start(Pack());
    b.CallExport("COPSETPIL", kIndex, "EDIT_1");
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::wstring>{L"Bench ECU\nCopy operation is not possible from an erroneous module"}));
    EXPECT_EQ(Ends("EDIT_1"), 1);
    b.Call("RST", kIndex, "EDIT_1");
    b.CallExport("COLSETPIL", kIndex, "EDIT_0");
    EXPECT_EQ(BoxTexts().back(), L"Bench ECU\nNo data has been copied.\nNothing to paste.");
    b.Call("RST", kIndex, "EDIT_0");
}

TEST_F(PilActions, AnEditOfTheLastOfManyModulesSendsOnlyIt) {
    Bench& b = Start(Pack(std::vector<std::vector<uint16_t>>(33, Config(0x0001))));
    b.QueueDialog(Dialog(IDD_CONFIG_DIALOG, {Check(IDC_FORCED_CHECK, 1), Click(1)}));
    const size_t from = b.calls().size();
    b.Call("DEB", kIndex, "EDIT_32");
    EXPECT_EQ(Writes(calvane::HOST_WRITE_VAR_DATA, from), (Names{"CFG_32"}));
    EXPECT_EQ(b.triggered(), (Names{"CFG_32"}));
    EXPECT_EQ(V("CFG_32").value.words, Config(0x2001, 0, 0));
    b.Call("FEM", kIndex, "CFG_32");
    EXPECT_EQ(Ends("EDIT_32"), 1);
    b.Call("RST", kIndex, "EDIT_32");
}

}  // namespace

namespace {

TEST_F(PilActions, OrderActionRefusesAnOrderOfUnknownFormatInEachLanguage) {
    for (int32_t language : {1033, 1036}) {
        Calpack pack = Pack();
        pack.machine.language = language;
        pack.Find(kOrder)->value = Value::Words({8, 0, 1, 2});
        Bench& b = Start(pack);
        b.CallExport("DEBORDPIL", kIndex, "ORDER_EDIT");
        ASSERT_EQ(BoxTexts().size(), 1u) << language;
        const std::wstring expected = language == 1036 ? L"Format de table d'ordre de calcul inconnu"
                                                       : L"Calculation order table format unknown";
        EXPECT_NE(BoxTexts()[0].find(expected), std::wstring::npos) << language;
        EXPECT_EQ(Ends("ORDER_EDIT"), 1) << language;
        b.CallExport("RSTORDPIL", kIndex, "ORDER_EDIT");
        benchtest::ExpectNoAuditProblem(b);
    }
}

}  // namespace

namespace {

TEST(PilSweep, RunEditsAndModuleActionsSurviveEveryFailingCall) {
    struct Case {
        const char* what;
        std::function<void(Bench&)> drive;
    };
    const Case cases[] = {
        {"RUN, SAV",
         [](Bench& b) {
             b.Call("RUN", kIndex, kTable);
             b.Call("SAV", kIndex, kTable);
         }},
        {"RUN, DEB, FEM, RST",
         [](Bench& b) {
             b.Call("RUN", kIndex, kTable);
             b.QueueDialog(Dialog(IDD_CONFIG_DIALOG, {Check(IDC_MEMORISED_CHECK, 1), Click(1)}));
             b.Call("DEB", kIndex, "EDIT_1");
             b.Call("FEM", kIndex, "CFG_1");
             b.Call("RST", kIndex, "EDIT_1");
         }},
        {"RUN, NOR, COP, COL",
         [](Bench& b) {
             for (const char* verb : {"NOR", "COP", "COL"}) b.AddActionVerb(verb);
             b.Call("RUN", kIndex, kTable);
             b.CallExport("NORSETPIL", kIndex, "EDMAP_0");
             b.Call("RST", kIndex, "EDMAP_0");
             b.CallExport("COPSETPIL", kIndex, "EDIT_0");
             b.Call("RST", kIndex, "EDIT_0");
             b.CallExport("COLSETPIL", kIndex, "EDIT_1");
             b.Call("FEM", kIndex, "CFG_1");
             b.Call("RST", kIndex, "EDIT_1");
         }},
    };
    for (const Case& c : cases) {
        const auto result = benchtest::Sweep(PluginPath(), Pack(), c.drive);
        EXPECT_GT(result.runs, 0) << c.what;
        EXPECT_TRUE(result.ok()) << c.what << "\n" << result.Text();
    }
}

}  // namespace

namespace {

TEST_F(PilActions, ANoticeDuringTheEditWaitsAndAnErrorEndsTheAction) {
    Bench& b = Start(Pack());
    // Calvane's notice of the edited module while its dialog is open: its
    // check waits for RST.
    b.QueueDialog(Dialog(IDD_CONFIG_DIALOG, {benchtest::Call("VAL", "CFG_1"), Check(IDC_MEMORISED_CHECK, 1), Click(1)}));
    b.calpack().Find("CFG_1")->value = Value::Words(Config(0x8002));
    b.Call("DEB", kIndex, "EDIT_1");
    EXPECT_EQ(V("CFG_1").mark, 1);  // not re-checked yet
    V("CFG_1").errorCode = 5;
    V("CFG_1").errorText = "Timeout";
    b.Call("ERR", kIndex, "CFG_1");
    EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{
                              L"Bench ECU\nPilot config 2\nFinal transmission error\nTimeout\nAction aborted"}));
    EXPECT_EQ(Ends("EDIT_1"), 1);
    b.Call("FEM", kIndex, "CFG_1");
    EXPECT_EQ(Ends("EDIT_1"), 1);
    b.Call("RST", kIndex, "EDIT_1");
    EXPECT_EQ(V("CFG_1").mark, 0);  // the deferred check ran
}

}  // namespace

namespace {

// A begin of the same kind after the box goes on; an action it takes over
// that still waits for its transmission ends first, once.
TEST_F(PilActions, ABeginWhileAnActionWaitsForItsTransmissionEndsThatActionOnce) {
    Bench& b = Start(Pack());
    b.QueueDialog(Dialog(IDD_CONFIG_DIALOG, {Check(IDC_MEMORISED_CHECK, 1), Click(1)}));
    b.Call("DEB", kIndex, "EDIT_1");
    ASSERT_EQ(b.triggered(), (Names{"CFG_1"}));
    EXPECT_EQ(Ends("EDIT_1"), 0);
    b.CallExport("COPSETPIL", kIndex, "EDIT_0");
    EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{L"Bench ECU\n" + k17010}));
    EXPECT_EQ(Ends("EDIT_1"), 1);
    EXPECT_EQ(Ends("EDIT_0"), 1);  // the copy ran
    b.Call("FEM", kIndex, "CFG_1");
    b.Call("RST", kIndex, "EDIT_0");
    EXPECT_EQ(Ends("EDIT_1"), 1);
    EXPECT_EQ(Ends("EDIT_0"), 1);
}

}  // namespace

namespace {

// A notice of the module of an ended copy waits for RST; a module action
// begun meanwhile on another module re-checks the waiting one at once.
TEST_F(PilActions, AWaitingRecheckOfAnotherModuleRunsWhenItsActionIsTakenOver) {
    Bench& b = Start(Pack());
    b.CallExport("COPSETPIL", kIndex, "EDIT_0");
    ASSERT_EQ(Ends("EDIT_0"), 1);
    ASSERT_EQ(V("CFG_0").mark, 0);
    b.calpack().Find("CFG_0")->value = Value::Words(Config(0x4002));  // now faulty
    b.Call("VAL", kIndex, "CFG_0");
    EXPECT_EQ(V("CFG_0").mark, 0);  // waits for the end of the copy
    b.QueueDialog(Dialog(IDD_CONFIG_DIALOG, {Click(2)}));
    b.Call("DEB", kIndex, "EDIT_1");
    EXPECT_EQ(V("CFG_0").mark, 1);
    b.Call("RST", kIndex, "EDIT_1");
    EXPECT_EQ(V("CFG_0").mark, 1);
    EXPECT_EQ(Ends("EDIT_1"), 1);
}

}  // namespace
