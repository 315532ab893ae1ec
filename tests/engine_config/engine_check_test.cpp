// The engine configuration check: a consistent 60-2, four-cylinder
// configuration and faulty variants of it, the size rules and the
// flywheel table comparison; the check messages in the plug-in's strings.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "calvane/platform/resources.h"
#include "common/engine_check.h"
#include "vrxemg/vrxemg_check.h"

namespace {

using emg::EngineTables;
using vrxemg::EngineCapabilities;
using Words = std::vector<uint16_t>;
using Messages = std::vector<uint32_t>;

uint16_t FlywheelWordOf(int teeth, int nominal, int references) {
    return static_cast<uint16_t>(nominal << 8 | (references - 1) << 6 | teeth);
}

// Recomputes T2's built words and T3 to T6 from T1 and T2 word 1, as the
// dialog leaves them.
void Rebuild(EngineTables& t) {
    Words t2 = t.t2, t3, t4, t5, t6;
    if (!vrxemg::BuildFlywheelTables(t2, t.t1, t3, t4, t5, t6)) return;
    t.t2 = t2;
    t.t3 = t3;
    t.t4 = t4;
    t.t5 = t5;
    t.t6 = t6;
}

void SetTarget(EngineTables& t, int teeth, int nominal, int references) {
    t.t2[1] = FlywheelWordOf(teeth, nominal, references);
    Rebuild(t);
}

void SetPhase(EngineTables& t, uint16_t type, uint16_t teeth, uint16_t reference, uint16_t start = 0) {
    t.t2[11] = type;
    t.t2[12] = reference;
    t.t2[13] = static_cast<uint16_t>(start << 8 | teeth);
}

// 60-2 target, four cylinders at a regular angle, a camshaft with one
// missing tooth among 3 (check value 60 x 4 / 4 - 3).
EngineTables Consistent() {
    EngineTables t;
    t.t1 = {6, 4, 0};
    t.t2.assign(17, 0);
    t.t2[0] = 34;
    t.t2[3] = 400;
    t.t2[4] = 0xFFFF;
    SetPhase(t, 4, 3, 57);
    SetTarget(t, 58, 60, 1);
    return t;
}

constexpr EngineCapabilities kAllowAll = {0x81FF, 0x3F, 0x3F};

struct CheckCase {
    std::string name;
    std::function<void(EngineTables&, EngineCapabilities&)> change;
    Messages expected;
};

TEST(CheckConfiguration, RuleBlocks) {
    const std::vector<CheckCase> cases = {
        {"consistent", [](EngineTables&, EngineCapabilities&) {}, {}},
        // Phase block.
        {"phase word of 256 or more", [](EngineTables& t, EngineCapabilities&) { t.t2[11] = 0x0104; }, {18206}},
        {"phase word and auxiliary phase",
         [](EngineTables& t, EngineCapabilities&) { t.t2[11] = 0x0102; t.t2[15] = 1; }, {18206, 18207}},
        {"phase type not allowed", [](EngineTables&, EngineCapabilities& c) { c.phaseTypes = 0x37; }, {18202}},
        {"missing tooth, 16 phase teeth", [](EngineTables& t, EngineCapabilities&) { SetPhase(t, 4, 16, 11); }, {}},
        {"missing tooth, 17 phase teeth", [](EngineTables& t, EngineCapabilities&) { SetPhase(t, 4, 17, 10); },
         {18200}},
        {"wrong phase check value", [](EngineTables& t, EngineCapabilities&) { t.t2[12] = 58; }, {18204}},
        {"start tooth 115", [](EngineTables& t, EngineCapabilities&) { SetPhase(t, 4, 3, 57, 115); }, {}},
        {"start tooth past the cycle", [](EngineTables& t, EngineCapabilities&) { SetPhase(t, 4, 3, 57, 116); },
         {18201}},
        {"marks state, start 57", [](EngineTables& t, EngineCapabilities&) { SetPhase(t, 1, 1, 58, 57); }, {}},
        {"marks state, start 58", [](EngineTables& t, EngineCapabilities&) { SetPhase(t, 1, 1, 58, 58); },
         {18201}},
        {"dynamic, 8 rounds", [](EngineTables& t, EngineCapabilities&) { SetPhase(t, 6, 8, 0x1234); }, {}},
        {"dynamic, 7 rounds", [](EngineTables& t, EngineCapabilities&) { SetPhase(t, 6, 7, 0); }, {18208}},
        {"dynamic, 18 rounds", [](EngineTables& t, EngineCapabilities&) { SetPhase(t, 6, 18, 0); }, {18200}},
        {"regular teeth, one phase tooth", [](EngineTables& t, EngineCapabilities&) { SetPhase(t, 3, 1, 58); },
         {18200}},
        {"regular 12, supplementary tooth, 6 phase teeth",
         [](EngineTables& t, EngineCapabilities&) { SetTarget(t, 12, 12, 1); SetPhase(t, 5, 6, 0); },
         {18200, 18205}},
        {"regular 12, marks state",
         [](EngineTables& t, EngineCapabilities&) { SetTarget(t, 12, 12, 1); SetPhase(t, 1, 1, 12); }, {18205}},
        {"regular 12, marks position",
         [](EngineTables& t, EngineCapabilities&) { SetTarget(t, 12, 12, 1); SetPhase(t, 2, 1, 12); }, {}},
        {"regular teeth with two references",
         [](EngineTables& t, EngineCapabilities&) { SetTarget(t, 22, 24, 2); SetPhase(t, 3, 2, 22); }, {18209}},
        {"marks position with two references",
         [](EngineTables& t, EngineCapabilities&) { SetTarget(t, 22, 24, 2); SetPhase(t, 2, 1, 22); }, {}},
        {"refused phase type counts as none",
         [](EngineTables& t, EngineCapabilities&) { t.t2[1] = FlywheelWordOf(24, 24, 2); SetPhase(t, 3, 2, 24); },
         {18209, 18205, 18117}},
        {"flywheel too small for the camshaft",
         [](EngineTables& t, EngineCapabilities&) { t.t2[1] = FlywheelWordOf(9, 13, 1); SetPhase(t, 5, 3, 0); },
         {18203, 18113}},
        // Auxiliary phase.
        {"auxiliary phase", [](EngineTables& t, EngineCapabilities&) { t.t2[16] = 0x0002; }, {18207}},
        {"auxiliary high bytes", [](EngineTables& t, EngineCapabilities&) { t.t2[14] = 0xFF00; }, {}},
        // Cylinders and angle.
        {"7 cylinders", [](EngineTables& t, EngineCapabilities&) { t.t1[1] = 7; Rebuild(t); }, {18103}},
        {"no cylinder", [](EngineTables& t, EngineCapabilities&) { t.t1[1] = 0; }, {18103}},
        {"count not allowed", [](EngineTables&, EngineCapabilities& c) { c.cylinders = 0x8000 | 0x20; }, {18103}},
        {"angle on 3 cylinders", [](EngineTables& t, EngineCapabilities&) { t.t1 = {6, 3, 3000}; Rebuild(t); },
         {18108}},
        {"angle on a count not allowed",
         [](EngineTables& t, EngineCapabilities& c) { t.t1[2] = 3000; c.cylinders = 0x8000; }, {18103, 18108}},
        {"angle not allowed", [](EngineTables& t, EngineCapabilities& c) { t.t1[2] = 3000; c.cylinders = 0x1FF; },
         {18107}},
        {"angle 2730", [](EngineTables& t, EngineCapabilities&) { t.t1[2] = 2730; Rebuild(t); }, {18112}},
        {"angle 2731", [](EngineTables& t, EngineCapabilities&) { t.t1[2] = 2731; Rebuild(t); }, {}},
        {"angle 16383", [](EngineTables& t, EngineCapabilities&) { t.t1[2] = 16383; Rebuild(t); }, {}},
        {"angle 16384", [](EngineTables& t, EngineCapabilities&) { t.t1[2] = 16384; Rebuild(t); }, {18112}},
        // Flywheel.
        {"59 teeth", [](EngineTables& t, EngineCapabilities&) { SetTarget(t, 59, 60, 1); SetPhase(t, 4, 3, 58); },
         {18113}},
        {"8 regular teeth",
         [](EngineTables& t, EngineCapabilities&) { SetTarget(t, 8, 8, 1); SetPhase(t, 1, 1, 8); },
         {18113, 18205}},
        {"supplementary tooth on 11 teeth, 4 references",
         [](EngineTables& t, EngineCapabilities&) { t.t2[1] = FlywheelWordOf(11, 7, 4); SetPhase(t, 2, 1, 11); },
         {18116, 18117}},
        // Flywheel description tables of a live setting.
        {"tooth angle table differs", [](EngineTables& t, EngineCapabilities&) { t.t4[3] ^= 1; }, {18114}},
        {"target without a window of exactly h teeth",
         [](EngineTables& t, EngineCapabilities&) {
             t.t1[1] = 2;
             t.t2[1] = FlywheelWordOf(12, 24, 3);
             SetPhase(t, 2, 1, 12);
         },
         {18114}},
        {"built word differs", [](EngineTables& t, EngineCapabilities&) { t.t2[6] += 1; }, {18114}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineTables tables = Consistent();
        EngineCapabilities caps = kAllowAll;
        c.change(tables, caps);
        const auto out = vrxemg::CheckConfiguration(tables, caps, 8, true, emg::kCheckNotReceived);
        EXPECT_EQ(out.messages, c.expected);
        EXPECT_EQ(out.valid, c.expected.empty());
        EXPECT_EQ(out.state, c.expected.empty() ? emg::kCheckValid : emg::kCheckFaulty);
        EXPECT_FALSE(out.tables.rewrite);
        // The dialog's check of edited values gives the same rule messages.
        Messages edited = vrxemg::CheckEditedConfiguration(tables.t2, tables.t1, caps);
        Messages withoutTables = c.expected;
        std::erase(withoutTables, emg::kMsgFlywheelTablesDiffer);
        EXPECT_EQ(edited, withoutTables);
    }
}

TEST(CheckConfiguration, OfflineSettingRewritesDifferingTables) {
    const EngineTables good = Consistent();
    EngineTables tables = good;
    tables.t4[3] ^= 1;
    tables.t2[9] = 0;
    tables.t6.pop_back();
    tables.t6[0] -= 2;
    const auto out = vrxemg::CheckConfiguration(tables, kAllowAll, 3, true, emg::kCheckNotReceived);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_TRUE(out.valid);
    EXPECT_EQ(out.state, emg::kCheckValid);
    EXPECT_TRUE(out.tables.rewrite);
    EXPECT_EQ(out.tables.differences, emg::kTableT2 | emg::kTableT4 | emg::kTableT6);
    EXPECT_EQ(out.rebuilt.t2, good.t2);
    EXPECT_EQ(out.rebuilt.t4, good.t4);
    EXPECT_EQ(out.rebuilt.t6, good.t6);

    const auto live = vrxemg::CheckConfiguration(tables, kAllowAll, 8, true, emg::kCheckNotReceived);
    EXPECT_EQ(live.messages, Messages{emg::kMsgFlywheelTablesDiffer});
    EXPECT_EQ(live.tables.differences, emg::kTableT2 | emg::kTableT4 | emg::kTableT6);
    EXPECT_FALSE(live.tables.rewrite);

    // A target the builder refuses is reported and nothing is rewritten.
    EngineTables refused = good;
    refused.t1[1] = 2;
    refused.t2[1] = FlywheelWordOf(12, 24, 3);
    SetPhase(refused, 2, 1, 12);
    const auto notBuilt = vrxemg::CheckConfiguration(refused, kAllowAll, 3, true, emg::kCheckNotReceived);
    EXPECT_EQ(notBuilt.messages, Messages{emg::kMsgFlywheelTablesDiffer});
    EXPECT_FALSE(notBuilt.valid);
    EXPECT_FALSE(notBuilt.tables.rewrite);

    const auto same = vrxemg::CheckConfiguration(good, kAllowAll, 3, true, emg::kCheckNotReceived);
    EXPECT_TRUE(same.valid);
    EXPECT_EQ(same.tables.differences, 0u);
    EXPECT_FALSE(same.tables.rewrite);
}

TEST(CheckConfiguration, SizeRulesAndDataTest) {
    struct Case {
        std::string name;
        std::function<void(EngineTables&)> change;
        Messages expected;
        int state;
    };
    const std::vector<Case> cases = {
        {"T1 of 8 bytes", [](EngineTables& t) { t.t1 = {8, 4, 0, 0}; }, {18120}, emg::kCheckUnknownLayout},
        {"T2 in the older layout", [](EngineTables& t) { t.t2.resize(18); t.t2[0] = 36; }, {18120},
         emg::kCheckUnknownLayout},
        {"T2 size word wrong", [](EngineTables& t) { t.t2[0] = 36; }, {18120}, emg::kCheckUnknownLayout},
        {"T5 size word wrong", [](EngineTables& t) { t.t5[0] += 2; }, {18125}, emg::kCheckFaulty},
        {"T3 of one word", [](EngineTables& t) { t.t3 = {2}; }, {18125}, emg::kCheckFaulty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineTables tables = Consistent();
        c.change(tables);
        const auto out = vrxemg::CheckConfiguration(tables, kAllowAll, 8, true, emg::kCheckValid);
        EXPECT_EQ(out.messages, c.expected);
        EXPECT_EQ(out.state, c.state);
        EXPECT_FALSE(out.valid);
        EXPECT_TRUE(emg::WantsErrorMark(out.state));
    }
    // Data not received: no message, the state of the last check is kept.
    for (int previous : {emg::kCheckNotReceived, emg::kCheckFaulty, emg::kCheckValid}) {
        EngineTables tables = Consistent();
        tables.t1 = {8, 4, 0, 0};
        const auto out = vrxemg::CheckConfiguration(tables, kAllowAll, 8, false, previous);
        EXPECT_TRUE(out.messages.empty());
        EXPECT_EQ(out.state, previous);
        EXPECT_FALSE(out.valid);
    }
    EXPECT_FALSE(emg::WantsErrorMark(emg::kCheckNotReceived));
    EXPECT_FALSE(emg::WantsErrorMark(emg::kCheckValid));
}

// The check messages as the plug-in's string table words them.
TEST(CheckMessages, StandInThePluginStrings) {
    const std::string path = std::string(CALVANE_PLUGIN_DIR) + "/VrxEmg.so";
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
    for (uint32_t id : {18103u, 18107u, 18108u, 18112u, 18113u, 18114u, 18116u, 18117u, 18120u, 18125u, 18200u,
                        18201u, 18202u, 18203u, 18204u, 18205u, 18206u, 18207u, 18208u, 18209u}) {
        EXPECT_FALSE(load(id).empty()) << id;
    }
    EXPECT_EQ(load(18120),
              L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\n"
              L"Engine configuration not known by the ECU");
    EngineTables tables = Consistent();
    tables.t2[11] = 0x0102;
    tables.t2[15] = 1;
    const auto out = vrxemg::CheckConfiguration(tables, kAllowAll, 8, true, emg::kCheckNotReceived);
    EXPECT_EQ(emg::ComposeReportText(out.messages, load),
              L"The phase assignment is not correct\nThe ECU cannot manage auxiliary phase");
    dlclose(lib);
}

}  // namespace
