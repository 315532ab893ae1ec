// The calls the test dialog makes on the setting while the tests run: the
// test commands written and sent, the final table, the commit and its end,
// and the notices that reach the open dialog. The setting object is driven
// directly against the bench host.
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include <memory>
#include <string>
#include <vector>

#include "calvane/framework/app.h"
#include "calvane/platform/windows.h"
#include "tmo_setting.h"

namespace {

using calbench::Bench;
using calbench::Calpack;
using calbench::Value;
using plgtmo::CTmoInstance;

const std::string kRun = "SET_TSTCMD";
const std::string kTable = "TAB_TSTCMD";
const std::string kEdit = "TSTCMD_EDIT";

class TestApp : public calvane::CPluginApp {
public:
    calvane::CSettingInstance* NewSettingObject(int32_t index) override { return new CTmoInstance(index, this); }
};

// The open test dialog as the setting sees it.
class FakeTests : public calvane::platform::CDialog, public plgtmo::CTmoTestsWindow {
public:
    int reconfigured = 0;
    int disconnected = 0;
    void OnReconfigured() override { ++reconfigured; }
    void OnDisconnect() override { ++disconnected; }
};

Calpack Pack(std::vector<uint16_t> table) {
    Calpack pack;
    pack.machine.name = "Bench ECU";
    pack.constants["VALUSER_LSTSEL"] = 3;
    pack.constants["NBTRK_ESS"] = 4;
    calbench::Variable r;
    r.name = kRun;
    r.id = 30;
    r.value = Value::Dwords({8, 31});
    pack.Add(r);
    calbench::Variable t;
    t.name = kTable;
    t.id = 31;
    t.value = Value::Words(std::move(table));
    pack.Add(t);
    return pack;
}

class TestRoad : public ::testing::Test {
protected:
    // A running setting whose edit session is open, as after an accepted DEB.
    CTmoInstance& Open(int32_t index = 8, std::vector<uint16_t> table = plgtmo::NormalModeTable()) {
        // One bench at a time: a bench's end restores the one before it.
        if (setting_) setting_->DestroyWindows();
        setting_.reset();
        bench_.reset();
        bench_ = std::make_unique<Bench>(Pack(std::move(table)));
        app_.m_pfnActionDll = &Bench::CallHost;
        setting_ = std::make_unique<CTmoInstance>(index, &app_);
        setting_->Start(kRun);
        EXPECT_NE(setting_->m_nFlags & calvane::SF_RUNNING, 0u) << bench_->TranscriptText();
        EXPECT_TRUE(setting_->OpenEditAction(setting_->EditAction(), kEdit));
        setting_->MarkEdit();
        return *setting_;
    }
    void TearDown() override {
        if (setting_) setting_->DestroyWindows();
    }
    std::vector<uint16_t> TableNow() const { return bench_->calpack().Find(kTable)->value.words; }
    int Ends() const {
        int n = 0;
        for (const auto& [handle, done] : bench_->actionsDone()) n += done == kEdit ? 1 : 0;
        return n;
    }
    // The ECU echoes the written table back (VAL).
    void Echo() { setting_->OnValueChanged(kTable); }

    TestApp app_;
    std::unique_ptr<Bench> bench_;
    std::unique_ptr<CTmoInstance> setting_;
};

TEST_F(TestRoad, CommandsAreWrittenAndSentAndTheFinalTableIsCommitted) {
    CTmoInstance& s = Open();
    s.WriteTestCommand(plgtmo::TestModeTable());
    EXPECT_EQ(TableNow(), (std::vector<uint16_t>{8, 0x8000, 0, 0}));
    EXPECT_EQ(bench_->triggered(), std::vector<std::string>{kTable});
    // The copy stays as read until Calvane brings the table back.
    EXPECT_EQ(s.m_config, plgtmo::NormalModeTable());
    Echo();
    s.WriteTestCommand(plgtmo::FireChannelTable(2));
    EXPECT_EQ(TableNow(), (std::vector<uint16_t>{8, 0xA002, 1000, 1000}));
    // The transmission of a test command ends nothing.
    s.OnTransmitEnd(kTable);
    EXPECT_EQ(Ends(), 0);
    Echo();
    // The same command again is neither written nor sent.
    const size_t sent = bench_->triggered().size();
    s.WriteTestCommand(plgtmo::FireChannelTable(2));
    EXPECT_EQ(bench_->triggered().size(), sent);
    EXPECT_TRUE(s.WriteConfigIfChanged(plgtmo::NormalModeTable()));
    EXPECT_EQ(TableNow(), plgtmo::NormalModeTable());
    EXPECT_FALSE(s.EditMarked());
    // After the final write no test command goes out any more.
    s.WriteTestCommand(plgtmo::TestModeTable());
    EXPECT_EQ(TableNow(), plgtmo::NormalModeTable());
    EXPECT_TRUE(s.CommitChanges());
    EXPECT_EQ(bench_->triggered().size(), sent + 1);
    EXPECT_EQ(Ends(), 0);
    s.OnTransmitEnd(kTable);
    EXPECT_EQ(Ends(), 1);
}

TEST_F(TestRoad, WithoutALiveConnectedMachineCommandsAreWrittenButNotSent) {
    for (const bool live : {false, true}) {
        CTmoInstance& s = Open(live ? 8 : 5);
        // Index 8 with the machine away, or index 5 with it there.
        bench_->calpack().machine.connected = !live;
        s.WriteTestCommand(plgtmo::TestModeTable());
        EXPECT_EQ(TableNow(), plgtmo::TestModeTable());
        EXPECT_TRUE(bench_->triggered().empty());
        // Nothing changed in the end: the action ends without a send.
        EXPECT_TRUE(s.CommitChanges());
        EXPECT_EQ(Ends(), 1);
    }
}

TEST_F(TestRoad, CommandsOutsideTheSessionAreDropped) {
    CTmoInstance& s = Open();
    s.m_nFlags &= ~calvane::SF_SESSION_OPEN;
    s.WriteTestCommand(plgtmo::TestModeTable());
    EXPECT_EQ(TableNow(), plgtmo::NormalModeTable());
    for (const auto& w : bench_->writes()) EXPECT_NE(w.code, calvane::HOST_WRITE_VAR_DATA);
}

TEST_F(TestRoad, RefusedFinalWriteEndsTheActionAndKeepsEditing) {
    CTmoInstance& s = Open(8, plgtmo::TestModeTable());
    bench_->AddFault(calbench::Fault::Error(calvane::HOST_WRITE_VAR_DATA, kTable, calvane::HOST_ERR_ACTION));
    EXPECT_FALSE(s.WriteConfigIfChanged(plgtmo::NormalModeTable()));
    EXPECT_EQ(Ends(), 1);
    EXPECT_TRUE(s.EditMarked());
    EXPECT_EQ(s.m_nFlags & calvane::SF_CHANGED, 0u);
    // The ended action is not committed.
    EXPECT_FALSE(s.CommitChanges());
    EXPECT_EQ(Ends(), 1);
}

// Every way out of the tests after channel D was fired, with the ECU's
// echo of each write, without it, and with an echo that finds the table not
// valid while the ECU reconfigures: each ends with normal mode written and
// sent, once.
TEST_F(TestRoad, EveryWayOutAfterAFiredChannelWritesAndSendsNormalMode) {
    enum class EchoKind { Off, On, NotValid };
    enum class Way { Exit, Reset, Unload, Close, RefusedExitThenReset, RefusedSendThenReset };
    const std::vector<uint16_t> fired = {8, 0xA003, 1000, 1000};
    for (const EchoKind echo : {EchoKind::Off, EchoKind::On, EchoKind::NotValid}) {
        for (const Way way : {Way::Exit, Way::Reset, Way::Unload, Way::Close, Way::RefusedExitThenReset,
                              Way::RefusedSendThenReset}) {
            SCOPED_TRACE(::testing::Message() << "echo " << static_cast<int>(echo) << " way " << static_cast<int>(way));
            CTmoInstance& s = Open();
            const auto echoNow = [&] {
                if (echo == EchoKind::Off) return;
                if (echo == EchoKind::NotValid) bench_->calpack().Find(kTable)->valid = 0;
                Echo();
            };
            s.WriteTestCommand(plgtmo::TestModeTable());
            echoNow();
            s.WriteTestCommand(plgtmo::FireChannelTable(3));
            echoNow();
            ASSERT_EQ(TableNow(), fired);
            const size_t sent = bench_->triggered().size();
            switch (way) {
                case Way::Exit:
                    EXPECT_TRUE(s.WriteConfigIfChanged(plgtmo::NormalModeTable()));
                    EXPECT_TRUE(s.CommitChanges());
                    s.OnTransmitEnd(kTable);
                    EXPECT_EQ(Ends(), 1);
                    break;
                case Way::Reset: s.OnReset(kEdit); break;
                case Way::Unload: s.DestroyWindows(); break;
                case Way::Close: s.OnClose(kRun); break;
                case Way::RefusedExitThenReset:
                    bench_->AddFault(
                        calbench::Fault::Error(calvane::HOST_WRITE_VAR_DATA, kTable, calvane::HOST_ERR_ACTION, 1));
                    EXPECT_FALSE(s.WriteConfigIfChanged(plgtmo::NormalModeTable()));
                    EXPECT_EQ(Ends(), 1);
                    EXPECT_EQ(TableNow(), fired);
                    s.OnReset(kEdit);
                    break;
                case Way::RefusedSendThenReset:
                    bench_->AddFault(
                        calbench::Fault::Error(calvane::HOST_TRIGGER_VAR, kTable, calvane::HOST_ERR_ACTION, 1));
                    EXPECT_TRUE(s.WriteConfigIfChanged(plgtmo::NormalModeTable()));
                    EXPECT_FALSE(s.CommitChanges());
                    EXPECT_EQ(Ends(), 1);
                    s.OnReset(kEdit);
                    break;
            }
            EXPECT_EQ(TableNow(), plgtmo::NormalModeTable());
            EXPECT_GT(bench_->triggered().size(), sent);
            EXPECT_EQ(bench_->triggered().back(), kTable);
            EXPECT_LE(Ends(), 1);
            // Nothing more is owed: a later way out writes and sends nothing.
            const size_t writes = bench_->writes().size();
            const size_t after = bench_->triggered().size();
            s.DestroyWindows();
            EXPECT_EQ(bench_->triggered().size(), after);
            EXPECT_EQ(bench_->writes().size(), writes);
        }
    }
}

TEST_F(TestRoad, TheEcuOutOfTestModeEndsTheTestsWithNormalModeSent) {
    CTmoInstance& s = Open();
    FakeTests dialog;
    s.SetOpenDialog(s.EditAction(), &dialog);
    s.WriteTestCommand(plgtmo::FireChannelTable(3));
    // The ECU's table comes back out of test mode while channel D fires.
    bench_->calpack().Find(kTable)->value.words = {8, 0x2003, 1000, 1000};
    Echo();
    // The tests end: normal mode is the final table, for the commit to send.
    EXPECT_NE(s.m_nFlags & calvane::SF_CHANGED, 0u);
    s.SetOpenDialog(s.EditAction(), nullptr);
    EXPECT_EQ(TableNow(), plgtmo::NormalModeTable());
    const size_t sent = bench_->triggered().size();
    EXPECT_TRUE(s.CommitChanges());
    EXPECT_EQ(bench_->triggered().size(), sent + 1);
}

TEST_F(TestRoad, WithoutATestCommandNoWayOutWritesAnything) {
    CTmoInstance& s = Open();
    s.OnReset(kEdit);
    s.DestroyWindows();
    for (const auto& w : bench_->writes()) EXPECT_NE(w.code, calvane::HOST_WRITE_VAR_DATA);
    EXPECT_TRUE(bench_->triggered().empty());
}

TEST_F(TestRoad, NoticesReachTheOpenDialog) {
    CTmoInstance& s = Open(8, plgtmo::TestModeTable());
    FakeTests dialog;
    s.SetOpenDialog(s.EditAction(), &dialog);
    s.OnConnect("");
    s.OnDec();
    EXPECT_EQ(dialog.reconfigured, 1);
    EXPECT_EQ(dialog.disconnected, 1);
    EXPECT_EQ(bench_->triggered(), std::vector<std::string>{kTable});
    // The ECU still in test mode: the dialog stays.
    Echo();
    EXPECT_FALSE(dialog.Ended());
    EXPECT_NE(s.m_nFlags & calvane::SF_CALIBRATE_PENDING, 0u);
    s.SetOpenDialog(s.EditAction(), nullptr);
}

TEST_F(TestRoad, NoticesOnASettingWithoutMachineReachNothing) {
    CTmoInstance& s = Open(5, plgtmo::TestModeTable());
    FakeTests dialog;
    s.SetOpenDialog(s.EditAction(), &dialog);
    s.OnConnect("");
    s.OnDec();
    EXPECT_EQ(dialog.reconfigured, 0);
    EXPECT_EQ(dialog.disconnected, 0);
    EXPECT_TRUE(bench_->triggered().empty());
    s.SetOpenDialog(s.EditAction(), nullptr);
}

}  // namespace
