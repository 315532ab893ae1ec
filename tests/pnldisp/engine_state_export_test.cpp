// The engine-state texts through DEBENGSTA, VALENGSTA and RSTENGSTA on the
// real library: what is written to ETAT_REGIME and ETAT_MOTEUR, and when.
#include <gtest/gtest.h>

#include <calvane/protocol.h>

#include "french_run.h"
#include "pnldisp_test.h"

namespace {

using calbench::Fault;
using calbench::Value;

constexpr uint32_t kIndex = 8;
const std::string kAction = "ENGINE_STATE";
const std::string kFlags = "FLAG_RPMMES_0";
const std::string kRegime = "ETAT_REGIME";
const std::string kMotor = "ETAT_MOTEUR";

calbench::Variable Var(const std::string& name, Value value) {
    calbench::Variable v;
    v.name = name;
    v.value = std::move(value);
    return v;
}

// A bench with PnlDisp and the three variables, the flag word at flags.
struct EngineBench {
    pnl::Loaded plugin;
    explicit EngineBench(uint32_t flags, int32_t language = 0) : plugin(language) {
        auto& pack = plugin.bench.calpack();
        pack.Add(Var(kFlags, Value::Int(static_cast<int32_t>(flags))));
        pack.Add(Var(kRegime, Value::Text("")));
        pack.Add(Var(kMotor, Value::Text("")));
    }
    calbench::Bench& bench() { return plugin.bench; }
    void Call(const std::string& verb, const std::string& name, uint32_t index = kIndex) {
        ASSERT_TRUE(bench().CallExport(verb + "ENGSTA", index, name));
    }
    void SetFlags(uint32_t flags) { bench().calpack().Find(kFlags)->value = Value::Int(static_cast<int32_t>(flags)); }
    std::string Text(const std::string& name) { return bench().calpack().Find(name)->value.text; }
    int Count(int32_t code, const std::string& name = {}) const {
        int n = 0;
        for (const auto& c : plugin.bench.calls())
            n += c.code == code && (name.empty() || c.name == name) && c.ret == 0 ? 1 : 0;
        return n;
    }
    int Writes(const std::string& name) const { return Count(calvane::HOST_WRITE_VAR_DATA, name); }
};

TEST(EngineStateExports, StartWritesBothTexts) {
    EngineBench b(0x8002);
    b.Call("DEB", kAction);
    EXPECT_EQ(b.Text(kRegime), "Engine\tstopped\nFlywheel teeth\tnot seen\nEngine dynamic phase\tnot fetched");
    EXPECT_EQ(b.Text(kMotor), "Engine\tusage not ready");
    EXPECT_EQ(b.Count(calvane::HOST_READ_HANDLE_STATE), 0);
    EXPECT_TRUE(b.bench().actionsDone().empty());
    EXPECT_TRUE(b.bench().boxes().empty());
    pnl::ExpectClean(b.bench());
}

// The first texts of a start are written even when the flag word reads as
// the initial -1.
TEST(EngineStateExports, StartWithAllBitsSetStillWritesBothTexts) {
    EngineBench b(0xFFFFFFFFu);
    b.Call("DEB", kAction);
    EXPECT_EQ(b.Text(kRegime),
              "Engine\tstopped\nSynchronisation\tlost\nIntake phase mark\tlost\nExhaust phase mark\tlost");
    EXPECT_EQ(b.Text(kMotor), "Engine\tphased");
}

struct ChangeCase {
    uint32_t from, to;
    bool regime, motor;
};

TEST(EngineStateExports, AChangeRewritesTheTextsThatReadTheChangedBits) {
    const ChangeCase cases[] = {
        {0x0002, 0x0003, false, false},  // bit 0
        {0x0002, 0x0000, true, true},    // bit 1
        {0x000A, 0x000E, true, true},    // bit 2: the exhaust sensor comes into use
        {0x0002, 0x000A, true, true},    // bit 3: the intake sensor comes into use
        {0x0002, 0x0012, false, true},   // bit 4
        {0x0002, 0x0202, true, false},   // bit 9
        {0x0002, 0x8002, true, false},   // bit 15
        {0x0002, 0x10002, true, true},   // bit 16
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.from << " -> " << c.to);
        EngineBench b(c.from);
        b.Call("DEB", kAction);
        ASSERT_EQ(b.Writes(kRegime), 1);
        ASSERT_EQ(b.Writes(kMotor), 1);
        b.SetFlags(c.to);
        b.Call("VAL", kFlags);
        EXPECT_EQ(b.Writes(kRegime), c.regime ? 2 : 1);
        EXPECT_EQ(b.Writes(kMotor), c.motor ? 2 : 1);
    }
    EngineBench b(0x000A);
    b.Call("DEB", kAction);
    b.SetFlags(0x000E);
    b.Call("VAL", kFlags);
    EXPECT_EQ(b.Text(kRegime),
              "Engine\trunning\nFlywheel teeth\tseen\nIntake phase teeth\tnot seen\nExhaust phase teeth\tnot seen");
}

TEST(EngineStateExports, ValueNoticeOfAnotherNameDoesNothing) {
    EngineBench b(0x0002);
    b.Call("DEB", kAction);
    const int reads = b.Count(calvane::HOST_READ_VAR_ARRAY);
    b.SetFlags(0x8002);
    for (const std::string& name : {std::string("flag_rpmmes_0"), kRegime, kAction, std::string()})
        b.Call("VAL", name);
    EXPECT_EQ(b.Count(calvane::HOST_READ_VAR_ARRAY), reads);
    // an empty slot too
    b.Call("VAL", kFlags, kIndex + 1);
    b.Call("VAL", kFlags, 1024);
    EXPECT_EQ(b.Count(calvane::HOST_READ_VAR_ARRAY), reads);
}

TEST(EngineStateExports, ResetStopsOnlyItsOwnAction) {
    EngineBench b(0x0002);
    b.Call("DEB", kAction);
    b.Call("RST", "OTHER");
    b.SetFlags(0x8002);
    b.Call("VAL", kFlags);
    EXPECT_EQ(b.Writes(kRegime), 2) << "still active";
    b.Call("RST", kAction);
    b.SetFlags(0x0002);
    b.Call("VAL", kFlags);
    EXPECT_EQ(b.Writes(kRegime), 2) << "stopped";
    // a new start writes both texts again
    b.Call("DEB", "AGAIN");
    EXPECT_EQ(b.Writes(kRegime), 3);
    EXPECT_EQ(b.Writes(kMotor), 2);
    EXPECT_TRUE(b.bench().actionsDone().empty());
    pnl::ExpectClean(b.bench());
}

TEST(EngineStateExports, SecondStartIsRefusedAndEndsOnlyItself) {
    EngineBench b(0x0002);
    b.Call("DEB", kAction);
    b.Call("DEB", "SECOND");
    ASSERT_EQ(b.bench().boxes().size(), 1u);
    EXPECT_EQ(b.bench().boxes()[0].text,
              L"Bench machine\nThis function can not be executed\nAn other action is running on this machine");
    EXPECT_EQ(b.bench().actionsDone(), (std::vector<std::pair<int32_t, std::string>>{{kIndex, "SECOND"}}));
    EXPECT_EQ(b.Writes(kRegime), 1);
    // the running start keeps its name
    b.Call("RST", "SECOND");
    b.SetFlags(0x8002);
    b.Call("VAL", kFlags);
    EXPECT_EQ(b.Writes(kRegime), 2);
}

TEST(EngineStateExports, StartAboveTheSlotsOnlyEndsTheAction) {
    EngineBench b(0x0002);
    b.Call("DEB", kAction, 1024);
    EXPECT_EQ(b.bench().actionsDone(), (std::vector<std::pair<int32_t, std::string>>{{1024, kAction}}));
    EXPECT_EQ(b.bench().calls().size(), 1u);
    EXPECT_EQ(b.Writes(kRegime), 0);
}

TEST(EngineStateExports, UnreadMachineNameEndsTheStartAndLeavesTheSlotEmpty) {
    EngineBench b(0x0002);
    b.bench().AddFault(Fault::Error(calvane::HOST_GET_MACHINE_NAME, "", calvane::HOST_ERR_ACTION, 1));
    b.Call("DEB", kAction);
    EXPECT_EQ(b.bench().actionsDone(), (std::vector<std::pair<int32_t, std::string>>{{kIndex, kAction}}));
    EXPECT_EQ(b.Writes(kRegime), 0);
    ASSERT_EQ(b.bench().boxes().size(), 1u);
    EXPECT_EQ(b.bench().boxes()[0].text.substr(b.bench().boxes()[0].text.find(L'\n') + 1),
              L"Action canceled\nDll action error");
    // the slot was emptied: the next start creates it again and is accepted
    b.Call("DEB", kAction);
    EXPECT_EQ(b.Writes(kRegime), 1);
    pnl::ExpectClean(b.bench());
}

// A failed read changes nothing, so the next notice retries and still
// writes the first texts.
TEST(EngineStateExports, FailedReadIsRetriedByTheNextNotice) {
    EngineBench b(0xFFFFFFFFu);
    b.bench().AddFault(Fault::Error(calvane::HOST_READ_VAR_ARRAY, kFlags, calvane::HOST_ERR_DATA, 1));
    b.Call("DEB", kAction);
    EXPECT_EQ(b.Writes(kRegime) + b.Writes(kMotor), 0);
    ASSERT_EQ(b.bench().boxes().size(), 1u);
    EXPECT_EQ(b.bench().boxes()[0].text, L"Bench machine\nAction canceled\nDll data error");
    b.Call("VAL", kFlags);
    EXPECT_EQ(b.Writes(kRegime), 1);
    EXPECT_EQ(b.Writes(kMotor), 1);
    pnl::ExpectClean(b.bench());
}

TEST(EngineStateExports, FailedWriteFreesItsBlockAndTheOtherTextIsStillWritten) {
    EngineBench b(0x8002);
    b.bench().AddFault(Fault::Error(calvane::HOST_WRITE_VAR_DATA, kRegime, calvane::HOST_ERR_TRANSFER));
    b.Call("DEB", kAction);
    EXPECT_EQ(b.Text(kRegime), "");
    EXPECT_EQ(b.Text(kMotor), "Engine\tusage not ready");
    ASSERT_EQ(b.bench().boxes().size(), 1u);
    EXPECT_EQ(b.bench().boxes()[0].text, L"Bench machine\nAction canceled\nDll transfert error");
    pnl::ExpectClean(b.bench());
}

TEST(EngineStateExports, FrenchTexts) {
    EngineBench b(0x8002, 1036);
    b.Call("DEB", kAction);
    // code page 1252
    EXPECT_EQ(b.Text(kMotor), "Moteur\tutilisation non pr\xEAte");
    EXPECT_EQ(b.Text(kRegime).substr(0, 14), "Moteur\tarr\xEAt\xE9\n");
}

// A French run: the engine-state texts, a refused start's box and the
// formatters' value texts, none of them in English.
TEST(EngineStateExports, FrenchRunShowsNoEnglishText) {
    EngineBench b(0x8002, 1036);
    b.Call("DEB", kAction);
    b.Call("DEB", "SECOND");
    for (const auto& name : pnl::FormatterNames())
        for (int32_t raw : {0, 1, 2, 3, 4, 0x8000, 0x8003}) b.plugin.Format(name, raw, 0);
    benchtest::ExpectShownInFrench(b.bench(), "PnlDisp");
    b.Call("RST", "SECOND");
}

}  // namespace
