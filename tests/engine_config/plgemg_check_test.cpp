// The older generation's configuration check: a consistent 60-2,
// four-cylinder configuration with an intake phase on one missing tooth,
// faulty variants of it, the size rules, and the messages in the plug-in's
// strings.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "calvane/platform/resources.h"
#include "common/engine_check.h"
#include "plgemg/plgemg_check.h"

namespace {

using emg::EngineTables;
using plgemg::EngineCapabilities;
using Words = std::vector<uint16_t>;
using Messages = std::vector<uint32_t>;

// Recomputes T2's built words and T3 to T6 from T1 and T2, as the dialog
// leaves them.
void Rebuild(EngineTables& t) {
    Words t2 = t.t2, t3, t4, t5, t6;
    if (!plgemg::BuildFlywheelTables(t2, t.t1, t3, t4, t5, t6)) return;
    t.t2 = t2;
    t.t3 = t3;
    t.t4 = t4;
    t.t5 = t5;
    t.t6 = t6;
}

void SetTarget(EngineTables& t, uint16_t teeth, uint16_t positions) {
    t.t2[1] = teeth;
    t.t2[2] = positions;
    Rebuild(t);
}

constexpr uint16_t kAux = 0x8000;

void SetPhases(EngineTables& t, uint16_t intake, uint16_t intakeMarks, uint16_t exhaust = 0,
               uint16_t exhaustMarks = 0) {
    t.t2[14] = intake;
    t.t2[15] = intakeMarks;
    t.t2[16] = exhaust;
    t.t2[17] = exhaustMarks;
}

EngineTables Consistent() {
    EngineTables t;
    t.t1 = {6, 4, 0};
    t.t2.assign(18, 0);
    t.t2[0] = 36;
    t.t2[5] = 400;
    t.t2[6] = 0xFFFF;
    SetPhases(t, 4, 5);
    SetTarget(t, 58, 60);
    return t;
}

constexpr EngineCapabilities kAllowAll = {0x81FF, 0x1F, 0x1F};

using Change = std::function<void(EngineTables&, EngineCapabilities&)>;

TEST(OlderCheck, RuleBlocks) {
    struct Case {
        std::string name;
        Change change;
        Messages expected;
    };
    const std::vector<Case> cases = {
        {"consistent", [](EngineTables&, EngineCapabilities&) {}, {}},
        // Phase types and marks.
        {"missing tooth, 4 marks", [](EngineTables& t, EngineCapabilities&) { SetPhases(t, 4, 4); }, {18200}},
        {"missing tooth, 16 marks", [](EngineTables& t, EngineCapabilities&) { SetPhases(t, 4, 16); }, {}},
        {"missing tooth, 17 marks", [](EngineTables& t, EngineCapabilities&) { SetPhases(t, 4, 17); }, {18200}},
        {"supplementary tooth, 3 marks", [](EngineTables& t, EngineCapabilities&) { SetPhases(t, 5, 3); },
         {18200}},
        {"marks state without marks", [](EngineTables& t, EngineCapabilities&) { SetPhases(t, 1, kAux); },
         {18200}},
        {"intake type not allowed", [](EngineTables&, EngineCapabilities& c) { c.intakePhases = 0x17; }, {18201}},
        {"intake type 6", [](EngineTables& t, EngineCapabilities& c) { c.intakePhases = 0x3F; SetPhases(t, 6, 5); },
         {18201}},
        {"exhaust type not allowed",
         [](EngineTables& t, EngineCapabilities& c) { c.exhaustPhases = 0x0F; SetPhases(t, 4, 5, 5, kAux | 4); },
         {18208}},
        {"exhaust marks", [](EngineTables& t, EngineCapabilities&) { SetPhases(t, 4, 5, 5, kAux | 3); }, {18207}},
        {"both marks wrong, no combination rule",
         [](EngineTables& t, EngineCapabilities&) { SetPhases(t, 4, 4, 4, 4); }, {18200, 18207}},
        // Combinations.
        {"regular teeth alone, 3 marks", [](EngineTables& t, EngineCapabilities&) { SetPhases(t, 3, 3); },
         {18204}},
        {"regular teeth alone, 16 marks", [](EngineTables& t, EngineCapabilities&) { SetPhases(t, 3, 16); },
         {18204}},
        {"regular teeth, 2 marks", [](EngineTables& t, EngineCapabilities&) { SetPhases(t, 3, 2); }, {18200}},
        {"regular teeth on both", [](EngineTables& t, EngineCapabilities&) { SetPhases(t, 3, 4, 3, 4); }, {18204}},
        {"regular exhaust alone", [](EngineTables& t, EngineCapabilities&) { SetPhases(t, 0, 0, 3, 4); }, {18204}},
        {"regular intake, marked exhaust", [](EngineTables& t, EngineCapabilities&) { SetPhases(t, 3, 4, 1, 1); },
         {}},
        {"exhaust alone", [](EngineTables& t, EngineCapabilities&) { SetPhases(t, 0, 0, 2, 4); }, {}},
        {"no phase", [](EngineTables& t, EngineCapabilities&) { SetPhases(t, 0, 0); }, {18100}},
        {"both principal", [](EngineTables& t, EngineCapabilities&) { SetPhases(t, 1, 1, 5, 4); }, {18205}},
        {"both auxiliary", [](EngineTables& t, EngineCapabilities&) { SetPhases(t, 1, kAux | 1, 5, kAux | 4); },
         {18206}},
        {"exhaust auxiliary", [](EngineTables& t, EngineCapabilities&) { SetPhases(t, 1, 1, 5, kAux | 4); }, {}},
        // Cylinders and angle.
        {"7 cylinders", [](EngineTables& t, EngineCapabilities&) { t.t1[1] = 7; Rebuild(t); }, {18103}},
        {"count not allowed", [](EngineTables&, EngineCapabilities& c) { c.cylinders = 0x8000 | 0x20; }, {18103}},
        {"angle of 1 unit", [](EngineTables& t, EngineCapabilities&) { t.t1[2] = 1; Rebuild(t); }, {}},
        {"angle 16383", [](EngineTables& t, EngineCapabilities&) { t.t1[2] = 16383; Rebuild(t); }, {}},
        {"angle 16384", [](EngineTables& t, EngineCapabilities&) { t.t1[2] = 16384; Rebuild(t); }, {18112}},
        {"angle on 3 cylinders", [](EngineTables& t, EngineCapabilities&) { t.t1 = {6, 3, 3000}; Rebuild(t); },
         {18108}},
        {"angle not allowed", [](EngineTables& t, EngineCapabilities& c) { t.t1[2] = 3000; c.cylinders = 0x1FF; },
         {18107}},
        // Flywheel.
        {"regular 36, leading marks position",
         [](EngineTables& t, EngineCapabilities&) { SetPhases(t, 2, 4); SetTarget(t, 36, 36); }, {}},
        {"regular 36, auxiliary marks position",
         [](EngineTables& t, EngineCapabilities&) { SetPhases(t, 2, kAux | 4); SetTarget(t, 36, 36); }, {18203}},
        {"regular 36, leading exhaust marks position",
         [](EngineTables& t, EngineCapabilities&) { SetPhases(t, 4, kAux | 5, 2, 4); SetTarget(t, 36, 36); }, {}},
        {"regular 36, missing tooth phase", [](EngineTables& t, EngineCapabilities&) { SetTarget(t, 36, 36); },
         {18203}},
        {"regular 36, faulty phase counts as none",
         [](EngineTables& t, EngineCapabilities&) { SetPhases(t, 2, 17); SetTarget(t, 36, 36); }, {18200, 18203}},
        {"8 teeth, one missing", [](EngineTables& t, EngineCapabilities&) { SetTarget(t, 8, 9); }, {}},
        {"7 teeth, one missing", [](EngineTables& t, EngineCapabilities&) { SetTarget(t, 7, 8); }, {18113}},
        {"7 regular teeth", [](EngineTables& t, EngineCapabilities&) { SetTarget(t, 7, 7); }, {18113, 18203}},
        {"59 teeth, one missing", [](EngineTables& t, EngineCapabilities&) { SetTarget(t, 59, 60); }, {18113}},
        {"three missing teeth", [](EngineTables& t, EngineCapabilities&) { SetTarget(t, 57, 60); }, {18113}},
        // Flywheel description tables of a live setting.
        {"tooth angle table differs", [](EngineTables& t, EngineCapabilities&) { t.t4[3] ^= 1; }, {18114}},
        {"built word differs", [](EngineTables& t, EngineCapabilities&) { t.t2[9] += 1; }, {18114}},
        {"rebuilt-mark word is not compared", [](EngineTables& t, EngineCapabilities&) { t.t2[6] = 0; }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineTables tables = Consistent();
        EngineCapabilities caps = kAllowAll;
        c.change(tables, caps);
        const auto out = plgemg::CheckConfiguration(tables, caps, 8, true, emg::kCheckNotReceived);
        EXPECT_EQ(out.messages, c.expected);
        EXPECT_EQ(out.valid, c.expected.empty());
        EXPECT_EQ(out.state, c.expected.empty() ? emg::kCheckValid : emg::kCheckFaulty);
        EXPECT_FALSE(out.tables.rewrite);
        // The dialog's check of edited values gives the same rule messages.
        Messages withoutTables = c.expected;
        std::erase(withoutTables, emg::kMsgFlywheelTablesDiffer);
        EXPECT_EQ(plgemg::CheckEditedConfiguration(tables.t2, tables.t1, caps), withoutTables);
    }
}

TEST(OlderCheck, OfflineSettingRewritesDifferingTables) {
    const EngineTables good = Consistent();
    EngineTables tables = good;
    tables.t2[12] = 0;
    tables.t5[7] ^= 1;
    const auto out = plgemg::CheckConfiguration(tables, kAllowAll, 3, true, emg::kCheckNotReceived);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_TRUE(out.valid);
    EXPECT_TRUE(out.tables.rewrite);
    EXPECT_EQ(out.tables.differences, emg::kTableT2 | emg::kTableT5);
    EXPECT_EQ(out.rebuilt.t2, good.t2);
    EXPECT_EQ(out.rebuilt.t5, good.t5);
}

TEST(OlderCheck, SizeRulesAndDataTest) {
    struct Case {
        std::string name;
        std::function<void(EngineTables&)> change;
        Messages expected;
        int state;
    };
    const std::vector<Case> cases = {
        {"T2 in the newer layout", [](EngineTables& t) { t.t2.resize(17); t.t2[0] = 34; }, {18120},
         emg::kCheckUnknownLayout},
        {"T2 size word wrong", [](EngineTables& t) { t.t2[0] = 34; }, {18120}, emg::kCheckUnknownLayout},
        {"T1 of 8 bytes", [](EngineTables& t) { t.t1 = {8, 4, 0, 0}; }, {18120}, emg::kCheckUnknownLayout},
        {"T6 size word wrong", [](EngineTables& t) { t.t6[0] += 2; }, {18125}, emg::kCheckFaulty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineTables tables = Consistent();
        c.change(tables);
        const auto out = plgemg::CheckConfiguration(tables, kAllowAll, 8, true, emg::kCheckValid);
        EXPECT_EQ(out.messages, c.expected);
        EXPECT_EQ(out.state, c.state);
        EXPECT_FALSE(out.valid);
    }
    const auto notReceived = plgemg::CheckConfiguration(Consistent(), kAllowAll, 8, false, emg::kCheckFaulty);
    EXPECT_TRUE(notReceived.messages.empty());
    EXPECT_EQ(notReceived.state, emg::kCheckFaulty);
    EXPECT_FALSE(notReceived.valid);
}

// The check messages as the older plug-in's string table words them.
TEST(OlderCheck, MessagesStandInThePluginStrings) {
    const std::string path = std::string(CALVANE_PLUGIN_DIR) + "/PlgEmg.so";
    void* lib = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    auto proc = reinterpret_cast<calvane::platform::ResourceProc>(dlsym(lib, calvane::platform::kResourceSymbol));
    ASSERT_NE(proc, nullptr);
    const calvane::platform::ResourceModule* module = proc();
    const auto load = [&](uint32_t id) {
        for (size_t i = 0; i < module->stringCount; ++i) {
            if (module->strings[i].id == id) return std::wstring(module->strings[i].text);
        }
        return std::wstring();
    };
    for (uint32_t id : {18100u, 18103u, 18107u, 18108u, 18112u, 18113u, 18114u, 18120u, 18125u, 18200u, 18201u,
                        18203u, 18204u, 18205u, 18206u, 18207u, 18208u}) {
        EXPECT_FALSE(load(id).empty()) << id;
    }
    // The machine reset texts stand at 18000 to 18002, clear of the check's 18100.
    EXPECT_EQ(load(18000), L"Machine reset failed\nSorry, you have to switch off machine by hand");
    EngineTables tables = Consistent();
    SetPhases(tables, 0, 0);
    tables.t1[1] = 7;
    const auto out = plgemg::CheckConfiguration(tables, kAllowAll, 8, true, emg::kCheckNotReceived);
    EXPECT_EQ(emg::ComposeReportText(out.messages, load),
              L"Sequential injection cannot be executed without engine phased configuration\n"
              L"The ecu cannot manage en engine with 0 cylinder");
    dlclose(lib);

    // In the French library too, 18100 is the check message, not a reset text.
    const std::string french = std::string(CALVANE_PLUGIN_DIR) + "/PlgEmgFRA.so";
    void* fra = dlopen(french.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(fra, nullptr) << dlerror();
    auto fraProc = reinterpret_cast<calvane::platform::ResourceProc>(dlsym(fra, calvane::platform::kResourceSymbol));
    ASSERT_NE(fraProc, nullptr);
    const calvane::platform::ResourceModule* fraModule = fraProc();
    std::wstring french18100;
    for (size_t i = 0; i < fraModule->stringCount; ++i)
        if (fraModule->strings[i].id == 18100u) french18100 = fraModule->strings[i].text;
    EXPECT_EQ(french18100, L"L'injection séquentielle ne peut pas fonctionner sans configuration moteur phasée");
    dlclose(fra);
}

}  // namespace
