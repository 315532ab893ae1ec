// The complementary commands plug-in through the bench host: the load of
// the command configuration, each command's check, its section, pilot map
// scales and state text, the state formatters, the map-scale edit and the
// other verbs.
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include "bench_test.h"
#include "plugin_fixture.h"
#include "french_run.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using calbench::Bench;
using calbench::Calpack;
using calbench::Value;
using benchtest::Click;
using benchtest::Select;

constexpr uint32_t kIndex = 8;
constexpr int kDialog = 1012;
constexpr int kVerticalCombo = 1022;
constexpr int kHorizontalCombo = 1023;
const std::string kConfig = "CNF_CMP";
const std::string kTables[] = {"TAB_CMPBNG", "TAB_CMPEGR", "TAB_CMPHEA"};
const std::string kMaps[] = {"MAP_CMPBNG", "MAP_CMPEGR", "MAP_CMPHEA"};
constexpr int32_t kTableIds[] = {201, 202, 203};
constexpr int32_t kMapIds[] = {301, 302, 303};
// Scale inputs: A and B selectable, N in no user list, P in the pilot list.
constexpr int32_t kVarA = 0x10401, kVarB = 402, kVarN = 403, kVarP = 404;
constexpr int32_t kUnknown = 999;
constexpr int32_t kNone = -1;

const std::wstring kMachine = L"Bench ECU";
const std::wstring k17014 =
    L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of complementary "
    L"commands configurations aborted.\nContact Torvel";

std::string PluginPath() { return benchtest::PluginPath("PlgCmp"); }

// A command table naming two scale inputs (kNone: no input).
std::vector<uint16_t> Table(int32_t vertical, int32_t horizontal, uint16_t lastMark = 5) {
    const auto lo = [](int32_t id) { return static_cast<uint16_t>(id == kNone ? 0 : id & 0xFFFF); };
    const auto hi = [](int32_t id) { return static_cast<uint16_t>(id == kNone ? 0xFFFF : (id >> 16) & 0xFFFF); };
    return {16, 2, 3, lastMark, lo(vertical), hi(vertical), lo(horizontal), hi(horizontal)};
}

std::vector<uint32_t> Config(size_t commands) {
    std::vector<uint32_t> c{static_cast<uint32_t>(4 * (1 + 2 * commands))};
    for (size_t k = 0; k < commands; ++k) {
        c.push_back(static_cast<uint32_t>(kTableIds[k]));
        c.push_back(static_cast<uint32_t>(kMapIds[k]));
    }
    return c;
}

calbench::Variable Var(const std::string& name, int32_t id, Value value, int32_t category = 0) {
    calbench::Variable v;
    v.name = name;
    v.id = id;
    v.value = std::move(value);
    v.category = category;
    v.label = name + " label";
    return v;
}

// Three commands; the tables as given.
Calpack Pack(std::vector<std::vector<uint16_t>> tables = {Table(kVarA, kVarB), Table(kVarB, kNone),
                                                          Table(kNone, kNone)},
             std::vector<uint32_t> config = Config(3)) {
    Calpack pack;
    pack.machine.name = "Bench ECU";
    pack.machine.accessLevel = 6;  // no full access
    pack.constants = {{"VALUSER_LSTSEL", 0x1}, {"VALUSER_LSTSXC", 0x2}, {"VALUSER_LSTPIL", 0x4},
                      {"VALUSER_LSTPID", 0x8}};
    pack.Add(Var(kConfig, 100, Value::Dwords(std::move(config))));
    for (size_t k = 0; k < 3; ++k) {
        pack.Add(Var(kTables[k], kTableIds[k], Value::Words(k < tables.size() ? tables[k] : Table(kNone, kNone))));
        pack.Add(Var(kMaps[k], kMapIds[k], Value::Words({10, 0, 0, 0, 0})));
        pack.Add(Var("ETAT_" + kTables[k], 500 + static_cast<int32_t>(k), Value::Text("")));
    }
    pack.Add(Var("VAR_A", kVarA, Value::Int(0), 0x1));
    pack.Add(Var("VAR_B", kVarB, Value::Int(0), 0x1));
    pack.Add(Var("VAR_N", kVarN, Value::Int(0), 0x10));
    pack.Add(Var("VAR_P", kVarP, Value::Int(0), 0x1 | 0x4));
    return pack;
}

class Complementary : public benchtest::PluginTest {
protected:
    Complementary() : PluginTest("PlgCmp", kIndex) {}
    Bench& Start(Calpack pack, uint32_t index = kIndex) { return PluginTest::Start(std::move(pack), kConfig, index); }

    const calbench::Variable& V(const std::string& name) const { return *bench_->calpack().Find(name); }
    std::string State(size_t k) const { return V("ETAT_" + kTables[k]).value.text; }
    std::pair<int32_t, int32_t> Scales(size_t k) const { return {V(kMaps[k]).scaleX, V(kMaps[k]).scaleY}; }
    // The transcript lines of a control while the dialog was open.
    std::vector<std::string> ControlLines(int id) const {
        const std::string key = "  control " + std::to_string(id) + " ";
        std::vector<std::string> out;
        for (const auto& line : bench_->transcript())
            if (line.rfind(key, 0) == 0) out.push_back(line);
        return out;
    }
};

// ---- RUN and the check ---------------------------------------------------------------

TEST_F(Complementary, GoodCommandsBindTheirScalesAndWriteTheirStateTexts) {
    Bench& b = Start(Pack());
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(Ends(kConfig), 0);  // the RUN action stays open
    EXPECT_FALSE(ReportVisible());
    EXPECT_EQ(Scales(0), std::make_pair(kVarA, kVarB));
    EXPECT_EQ(Scales(1), std::make_pair(kVarB, kNone));
    EXPECT_EQ(Scales(2), std::make_pair(kNone, kNone));
    EXPECT_EQ(State(0), "Configuration activated\n");
    EXPECT_EQ(State(1), "Configuration activated\n");
    EXPECT_EQ(State(2), "Configuration not activated\n");
    for (const auto& t : kTables) EXPECT_EQ(V(t).mark, 0) << t;
    // Calvane is asked about each good command's map before its scales are bound.
    int asked = 0;
    for (const auto& c : b.calls()) asked += c.code == calvane::HOST_READ_VAR_ATTR_39 ? 1 : 0;
    EXPECT_EQ(asked, 3);
    b.Call("SAV", kIndex, kConfig);
    EXPECT_EQ(b.refusedSaves(), 0);
}

TEST_F(Complementary, ConfigurationShapesThatFailTheLoad) {
    struct Case {
        const char* what;
        std::vector<uint32_t> config;
    };
    const Case cases[] = {
        {"two dwords", {8, 201}},
        {"four dwords", {16, 201, 301, 202}},
        {"size word disagrees", {12, 201, 301, 202, 302}},
        {"one dword", {4}},
    };
    for (const Case& c : cases) {
        Bench& b = Start(Pack({}, c.config));
        // A size word that disagrees is already refused by the read (its own box first).
        ASSERT_FALSE(BoxTexts().empty()) << c.what;
        EXPECT_EQ(BoxTexts().back(), kMachine + L"\n" + k17014) << c.what;
        EXPECT_EQ(Ends(kConfig), 1) << c.what;
        // Nothing of a command was written.
        EXPECT_EQ(State(0), "") << c.what;
        b.Call("SAV", kIndex, kConfig);
        EXPECT_EQ(b.refusedSaves(), 1) << c.what;
        EXPECT_EQ(ReportRows().front(), L"CALPACK MAJOR ERROR") << c.what;
    }
}

TEST_F(Complementary, ThreeDwordsGiveOneCommand) {
    Bench& b = Start(Pack({Table(kVarB, kVarA)}, Config(1)));
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(Scales(0), std::make_pair(kVarB, kVarA));
    EXPECT_EQ(State(1), "");  // not a command of this configuration
    b.Call("VAL", kIndex, kTables[1]);
    EXPECT_EQ(State(1), "");
}

TEST_F(Complementary, MissingStateVariableFailsTheWholeLoad) {
    Calpack pack = Pack();
    pack.variables.erase("ETAT_" + kTables[2]);
    Start(pack);
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{kMachine + L"\n" + k17014});
    EXPECT_EQ(Ends(kConfig), 1);
    EXPECT_EQ(State(0), "");
}

TEST_F(Complementary, IncompleteUserListsFailTheRun) {
    Calpack pack = Pack();
    pack.constants.erase("VALUSER_LSTPID");
    Start(pack);
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{kMachine + L"\n" + k17014});
    EXPECT_EQ(Ends(kConfig), 1);
}

TEST_F(Complementary, FaultyCommandsGetTheirOwnSectionsMarksAndStates) {
    std::vector<uint16_t> tooLong = Table(kVarA, kVarB);
    tooLong.push_back(0);
    tooLong[0] = 18;
    Bench& b = Start(Pack({Table(kVarA, kVarB), Table(kUnknown, kVarB, 6), tooLong}));
    EXPECT_EQ(ReportRows(), (std::vector<std::wstring>{
                                L"TAB_CMPEGR LABEL",
                                L"Unknown configuration table structure",
                                L"Complementary command map verticale scale input data not known by the ECU",
                                L"",
                                L"TAB_CMPHEA LABEL",
                                L"CALPACK MAJOR ERROR",
                                L"This Calpack cannot be used and cannot be saved:",
                                L"Complementary command configuration not known by the ECU",
                                L"",
                            }));
    EXPECT_EQ(b.reportWindow()->caption, L"Complementary commands configuration errors Bench ECU");
    EXPECT_EQ(V(kTables[0]).mark, 0);
    EXPECT_EQ(V(kTables[1]).mark, 1);
    EXPECT_EQ(V(kTables[2]).mark, 1);
    EXPECT_EQ(Scales(0), std::make_pair(kVarA, kVarB));
    EXPECT_EQ(Scales(1), std::make_pair(kNone, kNone));
    EXPECT_EQ(Scales(2), std::make_pair(kNone, kNone));
    EXPECT_EQ(State(1), "Error or unknown configuration\n");
    EXPECT_EQ(State(2), "Error or unknown configuration\n");
    b.Call("SAV", kIndex, kConfig);
    EXPECT_EQ(b.refusedSaves(), 1);
    // After CLS the failed check still refuses the save.
    b.Call("CLS", kIndex, kConfig);
    EXPECT_FALSE(b.reportWindow().has_value());
    b.Call("SAV", kIndex, kConfig);
    EXPECT_EQ(b.refusedSaves(), 2);
    EXPECT_EQ(ReportRows().front(), L"CALPACK MAJOR ERROR");
}

TEST_F(Complementary, ScaleInNoUserListPassesTheCheckButIsNotOffered) {
    Bench& b = Start(Pack({Table(kVarN, kNone)}));
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_EQ(Scales(0), std::make_pair(kVarN, kNone));
    b.QueueDialog(benchtest::Dialog(kDialog, {Click(2)}));
    b.Call("DEB", kIndex, "E_" + kMaps[0]);
    const auto lines = ControlLines(kHorizontalCombo);
    ASSERT_FALSE(lines.empty());
    // Offered: NO DATA, then the selectable A and B; never N nor P (pilot list, no full access).
    EXPECT_NE(lines.front().find("VAR_A label"), std::string::npos) << lines.front();
    EXPECT_NE(lines.front().find("VAR_B label"), std::string::npos) << lines.front();
    EXPECT_EQ(lines.front().find("VAR_N label"), std::string::npos) << lines.front();
    EXPECT_EQ(lines.front().find("VAR_P label"), std::string::npos) << lines.front();
    EXPECT_EQ(Ends("E_" + kMaps[0]), 1);  // Cancel ends the action
}

// ---- formatters ------------------------------------------------------------------------

TEST(ComplementaryFormat, StateAndTransitionTexts) {
    struct Case {
        const char* exportName;
        int32_t value, mode;
        const char* text;    // with the plug-in's own resources
        const char* french;  // with the French resource library loaded
    };
    const Case cases[] = {
        {"AFFCBNG", 0, 0, "     LET", "  LAISSE"},      {"AFFCEGR", 1, 0, "     CUT", "   COUPE"},
        {"AFFCHEA", 2, 0, "  ERROR+", " ERREUR+"},      {"AFFCLMB", -1, 0, "  ERROR+", " ERREUR+"},
        {"AFFCRGN", 0, 0, "     LET", "  LAISSE"},      {"AFFCRGN", 1, 0, "  FORBID", "  INTERD"},
        {"AFFCRGN", 5, 0, "  ERROR+", " ERREUR+"},      {"AFFCLMB", 0x8000, 1, "->STABLE", "->INCHGE"},
        {"AFFCLMB", 0x8001, 1, "   ->CUT", " ->COUPE"}, {"AFFCLMB", -5, 1, "   ->LET", "->LAISSE"},
        {"AFFCBNG", 0, 3, "   ->LET", "->LAISSE"},      {"AFFCRGN", 0x8000, 2, "->STABLE", "->INCHGE"},
        {"AFFCRGN", 0x9000, 1, "->FORBID", "->INTERD"}, {"AFFCRGN", 0x7FFF, 1, "   ->LET", "->LAISSE"},
    };
    for (const int32_t language : {1033, 1036}) {
        Calpack pack = Pack();
        pack.machine.language = language;
        Bench b(pack);
        ASSERT_TRUE(b.Load(PluginPath()));
        b.Handshake();
        for (const Case& c : cases) {
            const auto text = b.Format(c.exportName, {c.value, c.mode});
            ASSERT_TRUE(text.has_value()) << c.exportName;
            EXPECT_EQ(*text, language == 1036 ? c.french : c.text)
                << c.exportName << " " << c.value << " " << c.mode << " " << language;
            EXPECT_EQ(text->size(), 8u) << c.exportName;
        }
        benchtest::ExpectNoAuditProblem(b);
    }
}

// ---- the edit road -----------------------------------------------------------------------

TEST_F(Complementary, EditByTheTextAfterTheFirstBarWritesTransmitsAndEndsAtFem) {
    Bench& b = Start(Pack({Table(kVarA, kVarB), Table(kVarB, kNone), Table(kNone, kNone, 6)}));
    // Entry 1 of the vertical list is VAR_A (entry 0 is NO DATA).
    b.QueueDialog(benchtest::Dialog(kDialog, {Select(kVerticalCombo, 1), Click(1)}));
    const std::string action = "X_" + kMaps[2];
    b.Call("DEB", kIndex, action);
    // The related-name read of an unknown name failed first.
    ASSERT_EQ(b.boxes().size(), 1u);
    EXPECT_EQ(b.boxes()[0].text.rfind(kMachine + L"\n", 0), 0u);
    EXPECT_EQ(V(kTables[2]).value.words, Table(kVarA, kNone));  // the marks repaired too
    EXPECT_EQ(b.triggered(), std::vector<std::string>{kTables[2]});
    EXPECT_EQ(Ends(action), 0);
    // The dialog was titled by the table's label.
    bool titled = false;
    for (const auto& line : b.transcript())
        titled = titled || line.find("TAB_CMPHEA label Bench ECU") != std::string::npos;
    EXPECT_TRUE(titled);
    b.Call("FEM", kIndex, kTables[0]);  // another command's table
    EXPECT_EQ(Ends(action), 0);
    b.Call("FEM", kIndex, kTables[2]);
    EXPECT_EQ(Ends(action), 1);
    b.Call("RST", kIndex, action);
    b.Call("VAL", kIndex, kTables[2]);
    EXPECT_EQ(State(2), "Configuration activated\n");
    EXPECT_EQ(Scales(2), std::make_pair(kVarA, kNone));
    EXPECT_TRUE(ReportRows().empty());
}

TEST_F(Complementary, RelatedNameChoosesTheCommand) {
    Calpack pack = Pack();
    calbench::Variable action = Var("EDIT_ACTION", 600, Value::Int(0));
    action.related = kMaps[1];
    pack.Add(action);
    Bench& b = Start(pack);
    b.QueueDialog(benchtest::Dialog(kDialog, {Select(kHorizontalCombo, 2), Click(1)}));
    b.Call("DEB", kIndex, "EDIT_ACTION");
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(V(kTables[1]).value.words, Table(kVarB, kVarB));
    b.Call("ERR", kIndex, kTables[1]);  // error code 0: not an error
    EXPECT_EQ(Ends("EDIT_ACTION"), 0);
    b.Call("FEM", kIndex, kTables[1]);
    EXPECT_EQ(Ends("EDIT_ACTION"), 1);
}

TEST_F(Complementary, EditNamesThatResolveToNoCommandEndAtOnce) {
    Bench& b = Start(Pack());
    int refused = 0;
    for (const std::string& name : std::vector<std::string>{"NOBAR", "X_VAR_A", "X_NOT_A_VARIABLE"}) {
        b.Call("DEB", kIndex, name);
        EXPECT_EQ(Ends(name), 1) << name;
        // The session stays open until RST: a further DEB is refused.
        b.Call("DEB", kIndex, "X_" + kMaps[0]);
        EXPECT_EQ(BoxTexts().back(),
                  kMachine + L"\nThis function can not be executed\nAn other action is running on this machine");
        EXPECT_EQ(Ends("X_" + kMaps[0]), ++refused);
        b.Call("RST", kIndex, name);
        b.Call("RST", kIndex, "X_" + kMaps[0]);
    }
    EXPECT_EQ(Ends("X_" + kMaps[0]), 3);
    EXPECT_TRUE(b.windows().size() <= 1u);  // no dialog was opened
}

TEST_F(Complementary, EditRefusedOnUnreceivedAndWrongSizeTables) {
    std::vector<uint16_t> tooShort(6, 0);
    tooShort[0] = 12;
    Calpack pack = Pack({Table(kVarA, kVarB), tooShort, Table(kNone, kNone)});
    pack.Find(kTables[0])->flags = 0x20000000u;  // no value received
    Bench& b = Start(pack);
    b.Call("DEB", kIndex, "E_" + kMaps[0]);
    b.Call("RST", kIndex, "E_" + kMaps[0]);
    b.Call("DEB", kIndex, "E_" + kMaps[1]);
    // Each DEB first shows the box of its failed related-name read.
    ASSERT_EQ(BoxTexts().size(), 4u);
    EXPECT_EQ(BoxTexts()[1], kMachine + L"\nTAB_CMPBNG label\nThe data to be tuned has not been received from the "
                                        L"machine\n\nThe setting can not be done yet");
    EXPECT_EQ(BoxTexts()[3], kMachine + L"\nTAB_CMPEGR label\nCALPACK MAJOR ERROR\nThis Calpack cannot be used and "
                                        L"cannot be saved:\nCommand table format unknown\nAction canceled");
    EXPECT_EQ(Ends("E_" + kMaps[0]), 1);
    EXPECT_EQ(Ends("E_" + kMaps[1]), 1);
    // An unreceived table is neither checked nor marked, and does not refuse the save.
    EXPECT_FALSE(V(kTables[0]).mark.has_value());
    EXPECT_EQ(State(0), "Error or unknown configuration\n");
}

TEST_F(Complementary, EditWhileNotRunningIsRefused) {
    Bench& b = Start(Pack({}, {8, 201}));
    b.Call("DEB", kIndex, "E_" + kMaps[0]);
    EXPECT_EQ(BoxTexts().back(), kMachine + L"\n" + k17014);
    EXPECT_EQ(Ends("E_" + kMaps[0]), 1);
}

TEST_F(Complementary, ValueChangesDuringTheDialog) {
    std::vector<uint16_t> bad = Table(kUnknown, kNone);
    Bench& b = Start(Pack());
    // While command 0's dialog runs: a change of command 1 is checked at once,
    // a change of command 0 waits for RST.
    b.calpack().Find(kTables[1])->value = Value::Words(bad);
    b.calpack().Find(kTables[0])->value = Value::Words(bad);
    b.QueueDialog(benchtest::Dialog(kDialog, {benchtest::Call("VAL", kTables[1]), benchtest::Call("VAL", kTables[0]),
                                              benchtest::Call("RST", "E_" + kMaps[0])}));
    b.Call("DEB", kIndex, "E_" + kMaps[0]);
    EXPECT_EQ(Ends("E_" + kMaps[0]), 1);  // RST cancelled the dialog
    EXPECT_EQ(State(1), "Error or unknown configuration\n");
    EXPECT_EQ(Scales(1), std::make_pair(kNone, kNone));
    EXPECT_EQ(State(0), "Error or unknown configuration\n");  // checked at RST
    EXPECT_EQ(ReportRows(), (std::vector<std::wstring>{
                                L"TAB_CMPBNG LABEL",
                                L"Complementary command map verticale scale input data not known by the ECU",
                                L"",
                                L"TAB_CMPEGR LABEL",
                                L"Complementary command map verticale scale input data not known by the ECU",
                                L"",
                            }));
}

TEST_F(Complementary, RefusedWriteEndsTheEditOnceAndTransmitsNothing) {
    Calpack pack = Pack();
    Bench& b = Start(pack);
    b.AddFault(calbench::Fault::Error(calvane::HOST_WRITE_VAR_DATA, kTables[0], 2));
    b.QueueDialog(benchtest::Dialog(kDialog, {Select(kVerticalCombo, 0), Click(1)}));
    b.Call("DEB", kIndex, "E_" + kMaps[0]);
    EXPECT_EQ(Ends("E_" + kMaps[0]), 1);
    EXPECT_TRUE(b.triggered().empty());
    EXPECT_EQ(V(kTables[0]).value.words, Table(kVarA, kVarB));
}

TEST_F(Complementary, TimerConnectionAndDecNeverCallTheHost) {
    Bench& b = Start(Pack());
    const size_t calls = b.calls().size();
    for (const char* verb : {"TIM", "CON", "DEC"}) EXPECT_TRUE(b.Call(verb, kIndex, kConfig)) << verb;
    EXPECT_EQ(b.calls().size(), calls);
}

// ---- fault sweep -----------------------------------------------------------------------------

TEST(ComplementarySweep, RunSaveValueAndTheEditRoadSurviveEveryFailingCall) {
    struct Case {
        const char* what;
        std::vector<std::vector<uint16_t>> tables;
        std::function<void(Bench&)> drive;
    };
    const Case cases[] = {
        {"RUN, SAV, CLS", {Table(kVarA, kVarB), Table(kUnknown, kNone, 6), Table(kNone, kNone)},
         [](Bench& b) {
             b.Call("RUN", kIndex, kConfig);
             b.Call("SAV", kIndex, kConfig);
             b.Call("CLS", kIndex, kConfig);
         }},
        {"RUN, VAL", {Table(kVarA, kVarB), Table(kVarB, kNone), Table(kNone, kNone)},
         [](Bench& b) {
             b.Call("RUN", kIndex, kConfig);
             b.Call("VAL", kIndex, kTables[1]);
         }},
        {"edit road", {Table(kVarA, kVarB), Table(kVarB, kNone), Table(kNone, kNone)},
         [](Bench& b) {
             b.Call("RUN", kIndex, kConfig);
             if (!b.actionsDone().empty()) return;
             b.QueueDialog(benchtest::Dialog(kDialog, {Select(kVerticalCombo, 0), Click(1)}));
             b.Call("DEB", kIndex, "E_" + kMaps[0]);
             b.Call("FEM", kIndex, kTables[0]);
             b.Call("RST", kIndex, "E_" + kMaps[0]);
         }},
    };
    for (const Case& c : cases) {
        // The state texts start as those of an unchecked command: a fault that
        // keeps a command from being checked leaves that text, as a complete write.
        Calpack pack = Pack(c.tables);
        for (const auto& t : kTables) pack.Find("ETAT_" + t)->value = Value::Text("Error or unknown configuration\n");
        const auto result = benchtest::Sweep(PluginPath(), pack, c.drive);
        EXPECT_GT(result.runs, 0) << c.what;
        EXPECT_TRUE(result.ok()) << c.what << "\n" << result.Text();
    }
}

TEST_F(Complementary, ChangeNoticeWhoseRereadFailsLeavesATableOfUnknownFormat) {
    for (const calbench::Fault& fault : benchtest::FailedRereads(kTables[0])) {
        Finish();  // one bench at a time
        Bench& b = Start(Pack());
        ASSERT_FALSE(benchtest::ReportHasRow(b, L"CALPACK MAJOR ERROR"));
        b.AddFault(fault);
        b.Call("VAL", kIndex, kTables[0]);
        benchtest::ExpectUnknownFormatAfterFailedReread(b, kTables[0], kConfig, kIndex);
    }
}

TEST_F(Complementary, FrenchRunShowsNoEnglishText) {
    Calpack pack = Pack({Table(kVarA, kVarB), Table(kUnknown, kVarB, 6), Table(kNone, kNone)});
    pack.machine.language = 1036;
    Bench& b = Start(pack);
    b.QueueDialog(benchtest::Dialog(kDialog, {Click(2)}));
    b.Call("DEB", kIndex, "E_" + kMaps[0]);
    benchtest::ExpectShownInFrench(b, "PlgCmp");
}

}  // namespace
