// The PID plug-in through the bench host: a set of two PIDs loaded, labelled
// and checked at RUN, the save, the connection send, a re-check that
// de-activates a PID, a malformed set table, the edit's routing and the
// transmission error, and the fault sweep.
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_test.h"
#include "plugin_fixture.h"
#include "fake_pid_host.h"
#include "pid_bench_pack.h"

namespace {

using namespace pid::bench;

class PidSetting : public benchtest::PluginTest {
protected:
    PidSetting() : PluginTest("PlgPid", kIndex) {}
    // `beforeRun` prepares the loaded bench (faults) before RUN.
    Bench& Start(Calpack pack, const std::function<void(Bench&)>& beforeRun = {}) {
        Bench& b = Load(std::move(pack));  // one bench at a time is the current one
        if (beforeRun) beforeRun(b);
        b.Call("RUN", kIndex, kSet);
        return b;
    }

    const calbench::Variable& V(const std::string& name) const { return *bench_->calpack().Find(name); }
    std::vector<std::wstring> BoxTexts() const { return benchtest::BoxTexts(*bench_); }
    std::vector<std::wstring> ReportRows() const { return benchtest::ReportRows(*bench_); }
    // name: value of every call of that code since `from`.
    Names Sends(int32_t code, size_t from = 0) const {
        Names out;
        const auto& calls = bench_->calls();
        for (size_t i = from; i < calls.size(); ++i)
            if (calls[i].code == code) out.push_back(calls[i].name + " " + calls[i].sent);
        return out;
    }
    int Ends(const std::string& name) const { return benchtest::Ends(*bench_, name); }
};

TEST_F(PidSetting, RunLabelsChecksAndAppliesEveryPid) {
    Bench& b = Start(Pack());
    EXPECT_TRUE(BoxTexts().empty()) << ::testing::PrintToString(BoxTexts());
    EXPECT_EQ(Ends(kSet), 0);  // a successful RUN leaves its action open

    // Every labelled variable's title lines carry its PID's number.
    for (size_t p = 0; p < 2; ++p)
        for (const std::string& name : PidVariables(p))
            EXPECT_EQ(V(name).texts, Names(2, p == 0 ? "(PID1) " : "(PID2) ")) << name;

    EXPECT_EQ(V("PID_STATUS_0").value.text, "PID calculation activated on variable\nBoost pressure");
    EXPECT_EQ(V("PID_STATUS_1").value.text, "PID calculation not activated\n");
    EXPECT_EQ(V("PID_CONFIG_0").mark, 0);
    EXPECT_EQ(V("PID_TARGET_0").mark, 1);
    EXPECT_EQ(V("PID_CONFIG_1").mark, 0);
    EXPECT_EQ(V("PID_TARGET_1").mark, 0);

    EXPECT_EQ(ReportRows(), (std::vector<std::wstring>{
                                L"BOOST PID 1",
                                L"Target map value out of working limits of the looping target variable",
                                L"",
                            }));
    EXPECT_EQ(b.calpack().functions["F_PID1"].attribute, 1);
    EXPECT_EQ(b.calpack().functions["F_PID2"].attribute, 0);

    Names pid0Scales;
    for (const auto& c : b.calls())
        if ((c.code == calvane::HOST_SET_SCALE_X || c.code == calvane::HOST_SET_SCALE_Y) &&
            c.name.size() > 2 && c.name.substr(c.name.size() - 2) == "_0")
            pid0Scales.push_back(calvane::HostCodeName(c.code) + std::string(" ") + c.name + " " + c.sent);
    EXPECT_EQ(pid0Scales, (Names{
                              "HOST_SET_SCALE_X PID_TARGET_0 {-1, 12289}",
                              "HOST_SET_SCALE_Y PID_TARGET_0 {-1, 12290}",
                              "HOST_SET_SCALE_Y PID_PROP_0 {-1, 12291}",
                              "HOST_SET_SCALE_Y PID_DIFF_0 {-1, 12292}",
                              "HOST_SET_SCALE_Y PID_INC_0 {-1, 12293}",
                              "HOST_SET_SCALE_X PID_RESET_0 {-1, 12294}",
                              "HOST_SET_SCALE_Y PID_RESET_0 {-1, 12295}",
                          }));
    EXPECT_EQ(V("PID_PROP_1").scaleY, -1);
    EXPECT_EQ(b.calpack().dlgLinks["D_LOOP"], (std::map<int32_t, int32_t>{{kLoop, 5}}));

    // The map of PID 0 is faulty: the save is refused, and after CLS too,
    // with the major error in a report of no section.
    b.Call("SAV", kIndex, kSet);
    EXPECT_EQ(b.refusedSaves(), 1);
    b.Call("CLS", kIndex, kSet);
    EXPECT_TRUE(ReportRows().empty());
    b.Call("SAV", kIndex, kSet);
    EXPECT_EQ(b.refusedSaves(), 2);
    ASSERT_FALSE(ReportRows().empty());
    EXPECT_EQ(ReportRows().front(), L"CALPACK MAJOR ERROR");
    EXPECT_EQ(ReportRows().back(), L"");
}

TEST_F(PidSetting, ConnectionSendsTheVariablesOfEveryActivatedPid) {
    Calpack pack = Pack();
    for (size_t p = 0; p < 2; ++p)
        for (const std::string& name : PidVariables(p)) pack.Find(name)->syncA = pack.Find(name)->syncB = 0;
    Bench& b = Start(pack);
    const size_t from = b.calls().size();
    b.Call("CON", 5, kSet);  // no setting at index 5
    b.Call("CON", kIndex, kSet);
    EXPECT_EQ(b.triggered(), PidVariables(0));
    for (const std::string& s : Sends(calvane::HOST_TRIGGER_VAR, from))
        EXPECT_NE(s.find("{-1, 3}"), std::string::npos) << s;
}

TEST_F(PidSetting, ConnectionWaitsUntilEveryConfigurationPasses) {
    Calpack pack = Pack();
    for (const std::string& name : PidVariables(0)) pack.Find(name)->syncA = pack.Find(name)->syncB = 0;
    pack.Find("SCALE_1")->category = kRme;  // PID 0 refused: a target map scale outside the selectable list
    Bench& b = Start(pack);
    b.Call("CON", kIndex, kSet);
    EXPECT_TRUE(b.triggered().empty());
    b.calpack().Find("SCALE_1")->category = kSel;
    b.Call("VAL", kIndex, "PID_CONFIG_0");
    EXPECT_EQ(b.triggered(), PidVariables(0));
}

TEST_F(PidSetting, DeactivatingAPidRemovesItsLinkAndSwitchesItsFunctionOff) {
    Bench& b = Start(Pack({}, "CN0 = 0 DLG = D_LOOP 5\n"));
    ASSERT_EQ(b.calpack().dlgLinks["D_LOOP"], (std::map<int32_t, int32_t>{{kLoop, 5}}));
    b.calpack().Find("PID_CONFIG_0")->value = Value::Words(pid::test::ConfigTable(-1));
    b.Call("VAL", kIndex, "PID_CONFIG_0");
    EXPECT_TRUE(b.calpack().dlgLinks["D_LOOP"].empty());
    EXPECT_EQ(b.calpack().functions["F_PID1"].attribute, 0);
    EXPECT_EQ(V("PID_TARGET_0").scaleX, -1);
    EXPECT_EQ(V("PID_STATUS_0").value.text, "PID calculation not activated\n");
    // Without a looping variable the map passes: the report and the refusal go.
    EXPECT_EQ(V("PID_TARGET_0").mark, 0);
    EXPECT_TRUE(ReportRows().empty());
    b.Call("SAV", kIndex, kSet);
    EXPECT_EQ(b.refusedSaves(), 0);
}

TEST_F(PidSetting, SetTableOfFifteenWordsFailsTheRun) {
    std::vector<uint32_t> set(15, 0);
    set[0] = 60;
    Bench& b = Start(Pack(set));
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{kMachine + L"\n" + k17014});
    EXPECT_EQ(Ends(kSet), 1);
    EXPECT_TRUE(V("PID_STATUS_0").value.text.empty());
    b.Call("SAV", kIndex, kSet);
    EXPECT_EQ(b.refusedSaves(), 1);
    ASSERT_FALSE(ReportRows().empty());
    EXPECT_EQ(ReportRows().front(), L"CALPACK MAJOR ERROR");
}

TEST_F(PidSetting, EditIsRoutedByTheNameBehindItsFirstCharacter) {
    Calpack pack = Pack();
    pack.Find("PID_CONFIG_1")->value = Value::Words({4, 8});  // wrong format
    Bench& b = Start(pack);
    struct Case {
        std::string name;
        std::wstring box;  // empty: none
    };
    const Case cases[] = {
        {"XPID_CONFIG_0", L""},
        {"#PID_PROP_0", L""},
        {"PID_CONFIG_0", L""},  // "ID_CONFIG_0" names nothing
        {"XPID_CONFIG_1",
         kMachine + L"\nBoost PID 2\nCALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nCommand "
                    L"table format unknown\nAction canceled"},
    };
    for (const Case& c : cases) {
        const size_t boxes = b.boxes().size();
        b.Call("DEB", kIndex, c.name);
        EXPECT_EQ(Ends(c.name), 1) << c.name;
        if (c.box.empty()) {
            EXPECT_EQ(b.boxes().size(), boxes) << c.name;
        } else {
            ASSERT_EQ(b.boxes().size(), boxes + 1) << c.name;
            EXPECT_EQ(b.boxes().back().text, c.box);
        }
        b.Call("RST", kIndex, c.name);
    }
}

TEST_F(PidSetting, TransmissionErrorOfAnotherTableLeavesTheEditAlone) {
    Calpack pack = Pack();
    for (size_t p = 0; p < 2; ++p) pack.Find(Var("CONFIG", p))->errorCode = 5;
    Bench& b = Start(pack);
    b.Call("DEB", kIndex, "XPID_CONFIG_0");
    EXPECT_EQ(Ends("XPID_CONFIG_0"), 1);
    // Neither the other PID's table nor the session's own, which was never
    // sent, ends the action a second time or shows a box.
    b.Call("ERR", kIndex, "PID_CONFIG_1");
    b.Call("ERR", kIndex, "PID_CONFIG_0");
    b.Call("FEM", kIndex, "PID_CONFIG_0");
    EXPECT_EQ(Ends("XPID_CONFIG_0"), 1);
    EXPECT_TRUE(BoxTexts().empty()) << ::testing::PrintToString(BoxTexts());
    // A second edit is refused until RST closes the session.
    b.Call("DEB", kIndex, "XPID_TARGET_0");
    EXPECT_EQ(Ends("XPID_TARGET_0"), 1);
    EXPECT_EQ(b.boxes().size(), 1u);
}

TEST_F(PidSetting, RefusedLinkQueryShowsTheHostBoxAndStillLinks) {
    // Both queries of PID 0's link are refused: the one before the link is
    // added at RUN, and the one before it is removed when the PID stops.
    Bench& b = Start(Pack(), [](Bench& bench) {
        bench.AddFault(calbench::Fault::Error(calvane::HOST_QUERY_DLG_LINK, "D_LOOP", 1));
    });
    const std::wstring refused = kMachine + L"\nAction canceled\nDll data error";
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{refused});
    EXPECT_EQ(b.calpack().dlgLinks["D_LOOP"], (std::map<int32_t, int32_t>{{kLoop, 5}}));
    b.calpack().Find("PID_CONFIG_0")->value = Value::Words(pid::test::ConfigTable(-1));
    b.Call("VAL", kIndex, "PID_CONFIG_0");
    EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{refused, refused}));
    // Not known to be linked: the link is left, and the PID forgets it.
    EXPECT_EQ(b.calpack().dlgLinks["D_LOOP"], (std::map<int32_t, int32_t>{{kLoop, 5}}));
    EXPECT_EQ(V("PID_STATUS_0").value.text, "PID calculation not activated\n");
}

TEST_F(PidSetting, UnreadableLabelShowsTheHostBoxBeforeTheActionBox) {
    const std::wstring refused = kMachine + L"\nAction canceled\nDll data error";
    {
        // The edit of a PID whose configuration has a wrong format.
        Calpack pack = Pack();
        pack.Find("PID_CONFIG_1")->value = Value::Words({4, 8});
        Bench& b = Start(pack);
        b.AddFault(calbench::Fault::Error(calvane::HOST_READ_VAR_LABEL, "PID_CONFIG_1", 1));
        b.Call("DEB", kIndex, "XPID_CONFIG_1");
        EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{
                                  refused, kMachine + L"\nCALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be "
                                                      L"saved:\nCommand table format unknown\nAction canceled"}));
        EXPECT_EQ(Ends("XPID_CONFIG_1"), 1);
        b.Call("RST", kIndex, "XPID_CONFIG_1");
        benchtest::ExpectNoAuditProblem(b);
        EXPECT_TRUE(b.ActionProblems().empty()) << ::testing::PrintToString(b.ActionProblems());
    }
    {
        // A transmission error of the edited table.
        Calpack pack = Pack();
        pack.Find("PID_CONFIG_0")->errorCode = 5;
        pack.Find("PID_CONFIG_0")->errorText = "line down";
        Bench& b = Start(pack);
        b.QueueDialog(benchtest::Dialog(1021, {benchtest::Select(1122, 0), benchtest::Click(1)}));
        b.Call("DEB", kIndex, "XPID_CONFIG_0");
        ASSERT_EQ(Ends("XPID_CONFIG_0"), 0);
        b.AddFault(calbench::Fault::Error(calvane::HOST_READ_VAR_LABEL, "PID_CONFIG_0", 1));
        b.Call("ERR", kIndex, "PID_CONFIG_0");
        EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{
                                  refused, kMachine + L"\nFinal transmission error\nline down\nAction aborted"}));
        EXPECT_EQ(Ends("XPID_CONFIG_0"), 1);
        b.Call("RST", kIndex, "XPID_CONFIG_0");
    }
}

TEST(PidSettingSweep, RunValueAndConnectionSurviveEveryFailingCall) {
    struct Case {
        const char* what;
        std::function<void(Bench&)> drive;
    };
    const Case cases[] = {
        {"RUN", [](Bench& b) { b.Call("RUN", kIndex, kSet); }},
        {"RUN, VAL",
         [](Bench& b) {
             b.Call("RUN", kIndex, kSet);
             b.calpack().Find("PID_CONFIG_0")->value = Value::Words(pid::test::ConfigTable(-1));
             b.Call("VAL", kIndex, "PID_CONFIG_0");
         }},
        {"RUN, CON",
         [](Bench& b) {
             for (const std::string& name : PidVariables(0))
                 b.calpack().Find(name)->syncA = b.calpack().Find(name)->syncB = 0;
             b.Call("RUN", kIndex, kSet);
             b.Call("CON", kIndex, kSet);
         }},
    };
    // A status text is rewritten whole by every check from what the check
    // could read, so a failing read gives another complete status text, not
    // a half-written one: a complete one is set back before the sweep
    // compares the variables; anything else stays to be reported.
    const auto completeStatus = [](const std::string& text) {
        for (const char* s : {" \n", "Error or unknown configuration\n", "PID calculation not activated\n",
                              "Looping target variable error or unknown\n",
                              "PID calculation activated on variable\nBoost pressure", ""})
            if (text == s) return true;
        return false;
    };
    for (const Case& c : cases) {
        const auto drive = [&c, &completeStatus](Bench& b) {
            c.drive(b);
            for (size_t p = 0; p < 2; ++p) {
                calbench::Variable* status = b.calpack().Find(Var("STATUS", p));
                if (status != nullptr && completeStatus(status->value.text)) status->value = Value::Text("");
            }
        };
        const auto result = benchtest::Sweep(PluginPath(), Pack(), drive);
        EXPECT_GT(result.runs, 0) << c.what;
        EXPECT_TRUE(result.ok()) << c.what << "\n" << result.Text();
    }
}

}  // namespace
