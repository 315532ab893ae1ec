// The DPF regeneration plug-in through the bench host: load, permission
// check, command table, report, edit, transmission, notices, save and close.
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include "bench_test.h"
#include "plugin_fixture.h"
#include "french_run.h"

#include <map>
#include <string>
#include <vector>

namespace {

using benchtest::Call;
using benchtest::Check;
using benchtest::Click;
using calbench::Bench;
using calbench::Calpack;
using calbench::Value;

constexpr uint32_t kIndex = 8;
const std::string kSet = "SET_RGN";
const std::string kCommand = "TXT_CMDRGN";
const std::string kSensors = "TAB_CNFSEN";
const std::string kPermit = "VCNF_RGNPERMIT";
const std::string kEdit = "RGN_EDIT";
constexpr int kDialog = 1021;
constexpr int kBox = 1126;

const std::wstring kMachine = L"Bench ECU";
const std::wstring k17014 =
    L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of DPF regeneration "
    L"configuration aborted.\nContact Torvel";
const std::vector<std::wstring> k18000Rows = {L"CALPACK MAJOR ERROR", L"This Calpack cannot be used and cannot be saved:",
                                              L"DPF regeneration configuration not known by the ECU",
                                              L"Configure again the DPF regeneration calculation activity"};

// Rules: one without measurement conditions, one on a configured
// measurement, one on an OR-ed id, one on an absent id, one on a measurement
// whose kind does not count.
const std::string kText =
    "CN0 = 1\nFNC = F_ALWAYS\n"
    "CN1 = SENS_DP\nFNC = F_DP SUP = \"Regen reset\" DAT = VRGN_LOAD\n"
    "CN1 = 0x10|3 CN2 = 0\nFNC = F_OR\n"
    "CN2 = 99\nFNC = F_ABSENT\n"
    "CN1 = SENS_T\nFNC = F_LOWKIND\n";

constexpr uint32_t kSensDp = 40;
constexpr uint32_t kSensT = 41;

std::vector<uint16_t> Record(uint32_t id, uint16_t type) {
    std::vector<uint16_t> r(16, 0);
    r[0] = static_cast<uint16_t>(id & 0xFFFF);
    r[1] = static_cast<uint16_t>(id >> 16);
    r[6] = type;
    return r;
}

std::vector<uint16_t> SensorTable() {
    std::vector<uint16_t> t{0};
    for (const auto& r : {Record(kSensDp, 300), Record(0x13, 0xFFFD), Record(kSensT, 100), Record(0x10, 2560)})
        t.insert(t.end(), r.begin(), r.end());
    t[0] = static_cast<uint16_t>(t.size() * 2);
    return t;
}

struct PackOptions {
    std::vector<uint32_t> descriptor{16, 21, 22, 23};
    std::string text = kText;
    int32_t permission = 1;
    uint32_t permitFlags = 0x80000000u;
    uint32_t sensorFlags = 0x80000000u;
    std::string label = "DPF regeneration permission";
};

Calpack Pack(const PackOptions& o = {}) {
    Calpack pack;
    pack.machine.name = "Bench ECU";
    auto add = [&pack](const std::string& name, int32_t id, Value value, uint32_t flags = 0x80000000u) {
        calbench::Variable v;
        v.name = name;
        v.id = id;
        v.value = std::move(value);
        v.flags = flags;
        return &pack.Add(v);
    };
    add(kSet, 20, Value::Dwords(o.descriptor));
    add(kCommand, 21, Value::Text(o.text));
    add(kSensors, 22, Value::Words(SensorTable()), o.sensorFlags);
    add(kPermit, 23, Value::Int(o.permission), o.permitFlags)->label = o.label;
    add("SENS_DP", static_cast<int32_t>(kSensDp), Value::Int(0));
    add("SENS_T", static_cast<int32_t>(kSensT), Value::Int(0));
    add("VRGN_LOAD", 30, Value::Int(0))->state = -7;
    for (const char* f : {"F_ALWAYS", "F_DP", "F_OR", "F_ABSENT", "F_LOWKIND"}) pack.functions[f] = {1, -7};
    pack.entries["Regen reset"] = {1, -7};
    return pack;
}

std::string PluginPath() { return benchtest::PluginPath("PlgRgn"); }

calbench::DialogScript Dialog(std::vector<calbench::Act> acts) { return benchtest::Dialog(kDialog, std::move(acts)); }

class Regeneration : public benchtest::PluginTest {
protected:
    Regeneration() : PluginTest("PlgRgn", kIndex) {}
    Bench& Start(Calpack pack) { return PluginTest::Start(std::move(pack), kSet); }

    std::vector<std::wstring> BoxTexts() const { return benchtest::BoxTexts(*bench_); }
    std::vector<std::wstring> ReportRows() const { return benchtest::ReportRows(*bench_); }
    // What the command table left on every name (-7: never written).
    std::map<std::string, int32_t> Entries() const {
        const Calpack& p = bench_->calpack();
        std::map<std::string, int32_t> out;
        for (const auto& [name, e] : p.functions) out[name] = e.attribute;
        out["Regen reset"] = p.entries.at("Regen reset").attribute;
        out["VRGN_LOAD"] = p.Find("VRGN_LOAD")->state;
        return out;
    }
    int Count(int32_t code, const std::string& name) const {
        int n = 0;
        for (const auto& c : bench_->calls()) n += c.code == code && c.name == name ? 1 : 0;
        return n;
    }
    std::optional<int32_t> Mark() const { return bench_->calpack().Find(kPermit)->mark; }
    int Ends(const std::string& name) const { return benchtest::Ends(*bench_, name); }
};

// ---- load ---------------------------------------------------------------------

struct LoadFailure {
    const char* what;
    PackOptions options;
};

class RegenerationLoadFailure : public Regeneration, public ::testing::WithParamInterface<LoadFailure> {};

TEST_P(RegenerationLoadFailure, EndsTheRunWithTheMajorErrorAndRefusesTheSave) {
    Bench& b = Start(Pack(GetParam().options));
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{kMachine + L"\n" + k17014});
    EXPECT_EQ(Ends(kSet), 1);
    for (const auto& [name, value] : Entries()) EXPECT_EQ(value, -7) << name;
    b.Call("SAV", kIndex, kSet);
    EXPECT_EQ(b.refusedSaves(), 1);
    ASSERT_FALSE(ReportRows().empty());
    EXPECT_EQ(ReportRows().front(), L"CALPACK MAJOR ERROR");
    // The closed setting ignores the notices.
    const size_t calls = b.calls().size();
    b.Call("VAL", kIndex, kPermit);
    b.Call("SEN", kIndex, kSensors);
    EXPECT_EQ(b.calls().size(), calls);
}

PackOptions With(std::vector<uint32_t> descriptor, std::string text = kText) {
    PackOptions o;
    o.descriptor = std::move(descriptor);
    o.text = std::move(text);
    return o;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegenerationLoadFailure,
    ::testing::Values(LoadFailure{"twenty bytes", With({20, 21, 22, 23, 0})},
                      LoadFailure{"size word not 16", With({12, 21, 22})},
                      LoadFailure{"unknown sensor table", With({16, 21, 77, 23})},
                      LoadFailure{"unknown permission", With({16, 21, 22, 77})},
                      LoadFailure{"name before condition", With({16, 21, 22, 23}, "FNC = F_ALWAYS CN0 = 1 FNC = F_DP")},
                      LoadFailure{"unknown keyword", With({16, 21, 22, 23}, "CN0 = 1 XYZ = F_DP")},
                      LoadFailure{"unknown condition term", With({16, 21, 22, 23}, "CN1 = NOT_A_THING FNC = F_DP")},
                      LoadFailure{"name without equals", With({16, 21, 22, 23}, "CN0 = 1 FNC F_DP")}),
    [](const auto& info) {
        std::string n = info.param.what;
        for (char& c : n)
            if (c == ' ') c = '_';
        return n;
    });

TEST_F(Regeneration, CommandTableIdWithoutVariableLoadsWithoutRules) {
    Bench& b = Start(Pack(With({16, 99, 22, 23})));
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(Ends(kSet), 0);
    for (const auto& [name, value] : Entries()) EXPECT_EQ(value, -7) << name;
    EXPECT_EQ(Mark(), 0);
    b.Call("SAV", kIndex, kSet);
    EXPECT_EQ(b.refusedSaves(), 0);
}

// ---- command table --------------------------------------------------------------

struct TableCase {
    const char* what;
    int32_t permission;
    uint32_t sensorFlags;
    std::map<std::string, int32_t> expected;
};

class RegenerationTable : public Regeneration, public ::testing::WithParamInterface<TableCase> {};

TEST_P(RegenerationTable, RulesSwitchTheirNames) {
    PackOptions o;
    o.permission = GetParam().permission;
    o.sensorFlags = GetParam().sensorFlags;
    Start(Pack(o));
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(Entries(), GetParam().expected);
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_EQ(Mark(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegenerationTable,
    ::testing::Values(
        TableCase{"permitted",
                  1,
                  0x80000000u,
                  {{"F_ALWAYS", 1}, {"F_DP", 1}, {"Regen reset", 1}, {"VRGN_LOAD", 1}, {"F_OR", 1}, {"F_ABSENT", 0},
                   {"F_LOWKIND", 0}}},
        TableCase{"not_permitted",
                  0,
                  0x80000000u,
                  {{"F_ALWAYS", 0}, {"F_DP", 0}, {"Regen reset", 0}, {"VRGN_LOAD", 0}, {"F_OR", 0}, {"F_ABSENT", 0},
                   {"F_LOWKIND", 0}}},
        TableCase{"sensor_table_in_error",
                  1,
                  0x88000000u,
                  {{"F_ALWAYS", 1}, {"F_DP", 0}, {"Regen reset", 0}, {"VRGN_LOAD", 0}, {"F_OR", 0}, {"F_ABSENT", 0},
                   {"F_LOWKIND", 0}}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Regeneration, UnknownNamesAreSkippedAndRefusedWritesAreShownOneByOne) {
    Calpack pack = Pack();
    pack.functions.erase("F_ABSENT");        // Calvane does not know it: not kept
    pack.Find("VRGN_LOAD")->attrB = 0;       // attribute B 0: not kept
    Bench& b = Start(pack);
    EXPECT_EQ(Count(calvane::HOST_SET_ENTRY_ATTR_B, "F_ABSENT"), 0);
    EXPECT_EQ(Count(calvane::HOST_SET_VAR_STATE, "VRGN_LOAD"), 0);
    EXPECT_TRUE(BoxTexts().empty());

    // At the next check the first two writes are refused: each shows its box,
    // the remaining names are still written.
    b.AddFault(calbench::Fault::Error(calvane::HOST_SET_ENTRY_ATTR_B, "F_ALWAYS", 4));
    b.AddFault(calbench::Fault::Error(calvane::HOST_SET_ENTRY_ATTR_B, "F_DP", 4));
    b.calpack().Find(kPermit)->value = Value::Int(0);
    b.Call("VAL", kIndex, kPermit);
    EXPECT_EQ(b.boxes().size(), 2u);
    EXPECT_EQ(Entries()["Regen reset"], 0);
    EXPECT_EQ(Entries()["F_OR"], 0);
}

TEST_F(Regeneration, SensorNoticeReappliesTheTableWithoutACheck) {
    Bench& b = Start(Pack());
    EXPECT_EQ(Entries()["F_DP"], 1);
    const int marks = Count(calvane::HOST_WRITE_VAR_INT, kPermit);
    b.calpack().Find(kSensors)->flags = 0x88000000u;
    b.Call("SEN", kIndex, "OTHER_TABLE");
    EXPECT_EQ(Entries()["F_DP"], 1);
    b.Call("SEN", kIndex, kSensors);
    EXPECT_EQ(Entries()["F_DP"], 0);
    EXPECT_EQ(Entries()["F_ALWAYS"], 1);
    EXPECT_EQ(Count(calvane::HOST_WRITE_VAR_INT, kPermit), marks);
}

TEST_F(Regeneration, CloseDropsTheRulesAndTheNextRunReadsThemAgain) {
    Bench& b = Start(Pack());
    b.Call("CLS", kIndex, kSet);
    b.Call("SEN", kIndex, kSensors);  // closed: nothing
    EXPECT_EQ(Count(calvane::HOST_SET_ENTRY_ATTR_B, "F_DP"), 1);
    b.Call("RUN", kIndex, kSet);
    EXPECT_EQ(Count(calvane::HOST_READ_VAR_ARRAY, kCommand), 2);
    EXPECT_EQ(Count(calvane::HOST_SET_ENTRY_ATTR_B, "F_DP"), 2);
}

// ---- permission check ------------------------------------------------------------

TEST_F(Regeneration, PermissionTwoIsReportedMarkedAndRefusedUntilTheDialogSetsItBack) {
    PackOptions o;
    o.permission = 2;
    Bench& b = Start(Pack(o));
    EXPECT_EQ(ReportRows(), k18000Rows);
    EXPECT_EQ(Mark(), 1);
    b.Call("SAV", kIndex, kSet);
    EXPECT_EQ(b.refusedSaves(), 1);

    // The box shows the permission as set; OK writes 1 and transmits it.
    b.QueueDialog(Dialog({Click(1)}));
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(b.calpack().Find(kPermit)->value.integer, 1);
    EXPECT_EQ(Count(calvane::HOST_WRITE_VAR_DATA, kPermit), 1);
    EXPECT_EQ(b.triggered(), std::vector<std::string>{kPermit});
    EXPECT_EQ(Ends(kEdit), 0);
    b.Call("FEM", kIndex, kPermit);
    EXPECT_EQ(Ends(kEdit), 1);
    b.Call("VAL", kIndex, kPermit);
    b.Call("RST", kIndex, kEdit);
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_EQ(Mark(), 0);
    b.Call("SAV", kIndex, kSet);
    EXPECT_EQ(b.refusedSaves(), 1);
}

TEST_F(Regeneration, FailedCheckKeepsTheSaveRefusedAfterClose) {
    PackOptions o;
    o.permission = 5;
    Bench& b = Start(Pack(o));
    b.Call("CLS", kIndex, kSet);
    b.Call("SAV", kIndex, kSet);
    EXPECT_EQ(b.refusedSaves(), 1);
}

TEST_F(Regeneration, UnknownPermissionStatusIsNotExaminedAndRefusesTheEdit) {
    PackOptions o;
    o.permission = 7;
    o.permitFlags = 0x20000000u;
    Bench& b = Start(Pack(o));
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_FALSE(Mark().has_value());
    EXPECT_EQ(Entries()["F_ALWAYS"], 7);  // the table still applies the value read
    b.Call("SAV", kIndex, kSet);
    EXPECT_EQ(b.refusedSaves(), 0);
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{kMachine + L"\nDPF regeneration permission\nThe data to be tuned "
                                                               L"has not been received from the machine\n\nThe "
                                                               L"setting can not be done yet"});
    EXPECT_EQ(Ends(kEdit), 1);
}

// A check that cannot examine the permission (its status word unreadable)
// still marks it after a failed check, once the status read again allows a
// mark.
TEST_F(Regeneration, UnexaminedPermissionOfAFailedCheckIsMarkedWhenItsStatusAllows) {
    PackOptions o;
    o.permission = 2;
    Bench& b = Start(Pack(o));
    ASSERT_EQ(Mark(), 1);
    const int marks = Count(calvane::HOST_WRITE_VAR_INT, kPermit);
    b.AddFault(calbench::Fault::Error(calvane::HOST_READ_VAR_FLAGS, kPermit, calvane::HOST_ERR_ACTION, 1));
    b.Call("VAL", kIndex, kPermit);
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_EQ(Count(calvane::HOST_READ_VAR_FLAGS, kPermit), 4) << b.TranscriptText();
    EXPECT_EQ(Count(calvane::HOST_WRITE_VAR_INT, kPermit), marks + 1) << b.TranscriptText();
    EXPECT_EQ(Mark(), 1);
    b.Call("SAV", kIndex, kSet);
    EXPECT_EQ(b.refusedSaves(), 1);
}

TEST_F(Regeneration, PresentClassIsExaminedButNeverMarkedFaulty) {
    PackOptions o;
    o.permission = 3;
    o.permitFlags = 0x40000000u;
    Bench& b = Start(Pack(o));
    EXPECT_EQ(ReportRows(), k18000Rows);
    EXPECT_FALSE(Mark().has_value());
    b.Call("SAV", kIndex, kSet);
    EXPECT_EQ(b.refusedSaves(), 1);
}

// ---- edit ------------------------------------------------------------------------------

TEST_F(Regeneration, UncheckingAPermissionAlreadyZeroWritesNothing) {
    PackOptions o;
    o.permission = 0;
    Bench& b = Start(Pack(o));
    b.QueueDialog(Dialog({Check(kBox, 0), Click(1)}));
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(Count(calvane::HOST_WRITE_VAR_DATA, kPermit), 0);
    EXPECT_TRUE(b.triggered().empty());
    EXPECT_EQ(Ends(kEdit), 1);
}

TEST_F(Regeneration, UncheckingWritesZeroAndTitleCarriesLabelAndMachine) {
    Bench& b = Start(Pack());
    b.QueueDialog(Dialog({Check(kBox, 0), Click(1)}));
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(b.calpack().Find(kPermit)->value.integer, 0);
    EXPECT_EQ(b.triggered(), std::vector<std::string>{kPermit});
    bool titled = false, noted = false;
    for (const auto& line : b.transcript()) {
        titled = titled || line.find("DPF regeneration permission - Bench ECU") != std::string::npos;
        noted = noted || line.find("The permission of DPF (Diesel Particules Filter)") != std::string::npos;
    }
    EXPECT_TRUE(titled) << b.TranscriptText();
    EXPECT_TRUE(noted);
    b.Call("FEM", kIndex, kPermit);
    EXPECT_EQ(Ends(kEdit), 1);
}

TEST_F(Regeneration, TitleWithoutLabelUsesTheSettingsName) {
    PackOptions o;
    o.label = "";
    Bench& b = Start(Pack(o));
    b.QueueDialog(Dialog({Click(2)}));
    b.Call("DEB", kIndex, kEdit);
    bool titled = false;
    for (const auto& line : b.transcript())
        titled = titled || line.find("DPF regeneration calculation configuration - Bench ECU") != std::string::npos;
    EXPECT_TRUE(titled) << b.TranscriptText();
    EXPECT_EQ(Ends(kEdit), 1);  // Cancel ends the action
}

TEST_F(Regeneration, RefusedWriteEndsTheActionOnce) {
    Bench& b = Start(Pack());
    b.AddFault(calbench::Fault::Error(calvane::HOST_WRITE_VAR_DATA, kPermit, 4));
    b.QueueDialog(Dialog({Check(kBox, 0), Click(1)}));
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(b.boxes().size(), 1u);
    EXPECT_TRUE(b.triggered().empty());
    EXPECT_EQ(Ends(kEdit), 1);
    b.Call("RST", kIndex, kEdit);
    // The session is closed: a new edit opens the dialog again.
    b.QueueDialog(Dialog({Click(2)}));
    b.Call("DEB", kIndex, "RGN_EDIT_2");
    EXPECT_EQ(Ends("RGN_EDIT_2"), 1);
}

TEST_F(Regeneration, ValueNoticeDuringTheDialogWaitsForTheReset) {
    PackOptions o;
    o.permission = 2;
    Bench& b = Start(Pack(o));
    b.calpack().Find(kPermit)->value = Value::Int(1);
    b.QueueDialog(Dialog({Call("VAL", kPermit), Click(2)}));
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(ReportRows(), k18000Rows);
    EXPECT_EQ(Ends(kEdit), 1);
    b.Call("RST", kIndex, kEdit);
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_EQ(Mark(), 0);
}

TEST_F(Regeneration, SecondEditWhileOneIsOpenEndsOnlyItsOwnAction) {
    Bench& b = Start(Pack());
    b.QueueDialog(Dialog({Check(kBox, 0), Click(1)}));
    b.Call("DEB", kIndex, kEdit);
    b.Call("DEB", kIndex, "SECOND");
    ASSERT_EQ(b.boxes().size(), 1u);
    EXPECT_EQ(b.boxes()[0].text.rfind(kMachine + L"\nThis function can not be executed", 0), 0u);
    EXPECT_EQ(Ends("SECOND"), 1);
    EXPECT_EQ(Ends(kEdit), 0);
    b.Call("FEM", kIndex, kPermit);
    EXPECT_EQ(Ends(kEdit), 1);
}

TEST_F(Regeneration, TransmissionErrorShowsTheLabelAndEndsTheAction) {
    Calpack pack = Pack();
    Bench& b = Start(pack);
    b.QueueDialog(Dialog({Check(kBox, 0), Click(1)}));
    b.Call("DEB", kIndex, kEdit);
    b.Call("ERR", kIndex, kPermit);  // code 0: not an error
    EXPECT_EQ(Ends(kEdit), 0);
    EXPECT_TRUE(BoxTexts().empty());
    b.calpack().Find(kPermit)->errorCode = 3;
    b.calpack().Find(kPermit)->errorText = "Timeout";
    b.Call("ERR", kIndex, "OTHER");
    EXPECT_EQ(Ends(kEdit), 0);
    b.Call("ERR", kIndex, kPermit);
    ASSERT_EQ(b.boxes().size(), 1u);
    const std::wstring& text = b.boxes()[0].text;
    EXPECT_EQ(text.rfind(kMachine + L"\nDPF regeneration permission\n", 0), 0u) << text;
    EXPECT_NE(text.find(L"\nTimeout\n"), std::wstring::npos) << text;
    EXPECT_EQ(Ends(kEdit), 1);
    b.Call("ERR", kIndex, kPermit);  // ended already: no second end
    EXPECT_EQ(Ends(kEdit), 1);
}

TEST_F(Regeneration, TransmissionErrorWhileTheDialogRunsEndsTheActionOnce) {
    Calpack pack = Pack();
    pack.Find(kPermit)->errorCode = 3;
    pack.Find(kPermit)->errorText = "Timeout";
    Bench& b = Start(pack);
    // The error arrives before the OK: the action ends there, and the OK
    // then neither writes nor sends.
    b.QueueDialog(Dialog({Check(kBox, 0), benchtest::Call("ERR", kPermit), Click(1)}));
    b.Call("DEB", kIndex, kEdit);
    ASSERT_EQ(b.boxes().size(), 1u);
    EXPECT_NE(b.boxes()[0].text.find(L"\nTimeout\n"), std::wstring::npos) << b.boxes()[0].text;
    EXPECT_EQ(Ends(kEdit), 1);
    EXPECT_TRUE(b.triggered().empty());
    b.Call("FEM", kIndex, kPermit);
    EXPECT_EQ(Ends(kEdit), 1);
}

TEST_F(Regeneration, TimerConnectionAndDecNeverCallTheHost) {
    Bench& b = Start(Pack());
    const size_t calls = b.calls().size();
    for (const char* verb : {"TIM", "CON", "DEC"}) EXPECT_TRUE(b.Call(verb, kIndex, kSet)) << verb;
    EXPECT_EQ(b.calls().size(), calls);
}

// ---- fault sweep -------------------------------------------------------------------------

TEST(RegenerationSweep, RunNoticesAndTheEditRoadSurviveEveryFailingCall) {
    struct Case {
        const char* what;
        PackOptions options;
        std::function<void(Bench&)> drive;
    };
    PackOptions faulty;
    faulty.permission = 2;
    const Case cases[] = {
        {"RUN, SAV", faulty,
         [](Bench& b) {
             b.Call("RUN", kIndex, kSet);
             b.Call("SAV", kIndex, kSet);
         }},
        {"RUN, VAL, SEN, CLS", PackOptions{},
         [](Bench& b) {
             b.Call("RUN", kIndex, kSet);
             b.Call("VAL", kIndex, kPermit);
             b.Call("SEN", kIndex, kSensors);
             b.Call("CLS", kIndex, kSet);
         }},
        {"edit road", PackOptions{},
         [](Bench& b) {
             b.Call("RUN", kIndex, kSet);
             if (!b.actionsDone().empty()) return;  // a refused RUN leaves nothing to edit
             b.QueueDialog(Dialog({Check(kBox, 0), Click(1)}));
             b.Call("DEB", kIndex, kEdit);
             b.Call("ERR", kIndex, kPermit);
             b.Call("FEM", kIndex, kPermit);
             b.Call("RST", kIndex, kEdit);
         }},
    };
    for (const Case& c : cases) {
        const auto result = benchtest::Sweep(PluginPath(), Pack(c.options), c.drive);
        EXPECT_GT(result.runs, 0) << c.what;
        EXPECT_TRUE(result.ok()) << c.what << "\n" << result.Text();
    }
}

TEST_F(Regeneration, FrenchRunShowsNoEnglishText) {
    PackOptions o;
    o.permission = 2;
    Calpack pack = Pack(o);
    pack.machine.language = 1036;
    Bench& b = Start(pack);
    b.QueueDialog(Dialog({Click(2)}));
    b.Call("DEB", kIndex, kEdit);
    benchtest::ExpectShownInFrench(b, "PlgRgn");
}

}  // namespace
