// The value texts of the auxiliary outputs plug-in through the bench host:
// VALAUXCMD by the id of an output's map 1, VARAUXCMD by the id of its
// companion or of a map that Calvane links to one; the texts of every
// command sort, of deltas and of outputs that did not pass; the blanks of
// an empty slot, a slot index out of range and an unknown id; every raw
// value in eight characters; the fault sweep.
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include "bench_test.h"
#include "plugin_fixture.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

using calbench::Bench;
using calbench::Calpack;
using calbench::Value;
using Words = std::vector<uint16_t>;

constexpr uint32_t kIndex = 8;
const std::string kSet = "CMD_SET";
constexpr int32_t kSetId = 0x00030000, kSummaryId = 0x00030001, kSensorsId = 0x00030002;
constexpr int32_t kNoText = 0x00099999;
const std::string kBlank(8, ' ');

calbench::Variable Var(const std::string& name, int32_t id, Value value, int32_t kind = 0) {
    calbench::Variable v;
    v.name = name;
    v.id = id;
    v.kind = kind;
    v.value = std::move(value);
    return v;
}

// One output of the setting, with map 1 and its companion.
struct Output {
    uint16_t type;
    uint16_t mode;
    uint16_t parameter;
    Words description;  // words 1 .. 13
};

int32_t TableId(size_t i) { return 0x00010000 + static_cast<int32_t>(i); }
int32_t TextId(size_t i) { return 0x00020000 + static_cast<int32_t>(i); }
int32_t Map1Id(size_t i) { return 0x00031000 + 0x10 * static_cast<int32_t>(i); }
int32_t CompanionId(size_t i) { return Map1Id(i) + 1; }

Words Description(size_t word, uint16_t mask, uint16_t modes) {
    Words d(14, 0);
    d[1] = modes;
    d[word] = mask;
    d[10] = 0xFFFF;  // no partner
    return d;
}

// A PWM output that passes; an on-off output that passes; a PWM output
// whose parameter is out of its limits.
const std::vector<Output> kOutputs = {
    {0x2000, 0x8000, 100, Description(4, 0x0001, 0x8000)},
    {0x1001, 0x0000, 0, Description(2, 0x0002, 0x0000)},
    {0x2000, 0x8000, 5, Description(4, 0x0001, 0x8000)},
};
enum { kPwm, kOnOff, kFailed };

// Maps that Calvane links to a companion: through HOST_READ_LINK_A (first
// half -1, LINK_C 0) and HOST_READ_LINK_E (second half -1, LINK_C 1);
// maps whose links lead nowhere.
constexpr int32_t kLinkedA = 0x00032000, kLinkedE = 0x00032001, kBothLinks = 0x00032002, kNotAMap = 0x00032003,
                  kLinkedUnnamed = 0x00032004, kLinkedD = 0x00032005, kLinkedB = 0x00032006;

Calpack Pack() {
    Calpack pack;
    pack.machine.name = "Bench ECU";
    for (const char* c : {"VALUSER_LSTSEL", "VALUSER_LSTSXC", "VALUSER_LSTPIL", "VALUSER_LSTPID"})
        pack.constants[c] = 1;
    std::vector<uint32_t> set{0, kNoText, kNoText, kSummaryId, kSensorsId};
    for (size_t i = 0; i < kOutputs.size(); ++i) {
        const Output& o = kOutputs[i];
        Words table(20, 0);
        table[0] = 40;
        table[1] = 4, table[2] = 7, table[3] = 9, table[4] = 11, table[5] = 13;
        table[6] = o.type, table[7] = o.mode, table[16] = o.parameter;
        auto t = Var("TAB_CMD_" + std::to_string(i), TableId(i), Value::Words(table));
        t.label = "Output " + std::to_string(i);
        pack.Add(t);
        pack.Add(Var("TXT_CMD_" + std::to_string(i), TextId(i), Value::Text("")));
        pack.Add(Var("MAP_CMD_" + std::to_string(i), Map1Id(i),
                     Value::Words({34, 2, 2, 0, 0, 0, 0, 0, 0, 10, 20, 1, 2, 3, 2, 3, 4}), 2));
        pack.Add(Var("CMP_CMD_" + std::to_string(i), CompanionId(i), Value::Int(0)));
        for (int32_t w : {TableId(i), Map1Id(i), 0, CompanionId(i), 0, TextId(i)})
            set.push_back(static_cast<uint32_t>(w));
        for (size_t w = 1; w < 14; ++w) set.push_back(o.description[w]);
    }
    set[0] = static_cast<uint32_t>(set.size() * 4);
    pack.Add(Var(kSet, kSetId, Value::Dwords(set)));
    pack.Add(Var("TAB_CMD_SUM", kSummaryId, Value::Words({2})));
    Words sensors(17, 0);
    sensors[0] = 34;
    pack.Add(Var("TAB_SENSORS", kSensorsId, Value::Words(sensors)));

    const auto linked = [&](const std::string& name, int32_t id, int32_t kind, uint32_t link, int32_t selector,
                            std::array<int32_t, 5> links) {
        auto v = Var(name, id, Value::Words({34, 2, 2, 0, 0, 0, 0, 0, 0, 10, 20, 1, 2, 3, 2, 3, 4}), kind);
        v.link = link;
        links[2] = selector;
        v.links = links;
        pack.Add(v);
    };
    const int32_t c0 = CompanionId(kPwm), c1 = CompanionId(kOnOff);
    linked("MAP_LINK_A", kLinkedA, 2, 0xFFFF0003u, 0, {c0, c1, 0, c1, c1});
    linked("MAP_LINK_E", kLinkedE, 2, 0x0003FFFFu, 1, {c0, c0, 0, c0, c1});
    linked("MAP_LINK_D", kLinkedD, 2, 0xFFFF0003u, 7, {c0, c0, 0, c1, c0});
    linked("MAP_LINK_B", kLinkedB, 2, 0x0003FFFFu, 0, {c0, c1, 0, c0, c0});
    linked("MAP_LINK_BOTH", kBothLinks, 2, 0x00030003u, 0, {c0, c0, 0, c0, c0});
    linked("VAL_NOT_MAP", kNotAMap, 0, 0xFFFF0003u, 0, {c0, c0, 0, c0, c0});
    linked("MAP_LINK_NONE", kLinkedUnnamed, 2, 0xFFFF0003u, 0, {0x00077777, c0, 0, c0, c0});
    return pack;
}

class ValueTexts : public benchtest::PluginTest {
protected:
    ValueTexts() : PluginTest("PlgCmd", kIndex) {}
    Bench& Start(Calpack pack = Pack()) { return PluginTest::Start(std::move(pack), kSet); }
    std::string Val(int32_t id, int32_t raw, int32_t delta = 0, uint32_t index = kIndex) {
        return Text("VALAUXCMD", index, id, raw, delta);
    }
    std::string Var(int32_t id, int32_t raw, int32_t delta = 0, uint32_t index = kIndex) {
        return Text("VARAUXCMD", index, id, raw, delta);
    }
    std::string Text(const std::string& exportName, uint32_t index, int32_t id, int32_t raw, int32_t delta) {
        const auto text = bench_->Format(exportName, {static_cast<int32_t>(index), id, raw, delta});
        EXPECT_TRUE(text.has_value()) << exportName;
        return text.value_or("<none>");
    }
};

TEST_F(ValueTexts, TextsOfEveryCommandSortByMap1) {
    Start();
    ASSERT_TRUE(bench_->boxes().empty());
    const struct {
        int output;
        int32_t raw, delta;
        const char* text;
    } cases[] = {
        // Fractions with six decimals; above full scale an error.
        {kPwm, 0x8000, 0, "1.000000"},
        {kPwm, 0x4000, 0, "0.500000"},
        {kPwm, 0x0000, 0, "0.000000"},
        {kPwm, 0x0001, 0, "0.000030"},
        {kPwm, 0x7FFF, 0, "0.999969"},
        {kPwm, 0x8001, 0, "  ERROR+"},
        {kPwm, 0xFFFF, 0, "  ERROR+"},
        {kPwm, -1, 0, "  ERROR+"},  // below 0: not a fraction
        // On-off commands.
        {kOnOff, 1, 0, "      ON"},
        {kOnOff, 0, 0, "     OFF"},
        {kOnOff, 2, 0, "  ERROR+"},
        {kOnOff, 0x8000, 0, "  ERROR+"},
        // Deltas, whatever the command sort.
        {kPwm, 0x7FFF, 1, "      -1"},
        {kPwm, 0x8000, 1, "      +0"},
        {kPwm, 0xFFFF, -5, "  +32767"},
        {kOnOff, 0x0000, 1, "  -32768"},
        {kFailed, 0x8001, 1, "      +1"},
        // An output that did not pass: the raw value.
        {kFailed, 0x8000, 0, "   32768"},
        {kFailed, 1, 0, "       1"},
        {kFailed, 0xFFFF, 0, "   65535"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Val(Map1Id(static_cast<size_t>(c.output)), c.raw, c.delta), c.text)
            << "output " << c.output << " raw " << c.raw << " delta " << c.delta;
        // By the companion the same text.
        EXPECT_EQ(Var(CompanionId(static_cast<size_t>(c.output)), c.raw, c.delta), c.text)
            << "output " << c.output << " raw " << c.raw << " delta " << c.delta;
    }
}

// The words of the string table follow the machine's language, the English
// ones shown first in the same process.
TEST_F(ValueTexts, WordsComeFromTheLanguageOfTheRun) {
    const struct {
        int32_t language;
        const char *on, *off, *error;
    } runs[] = {{1033, "      ON", "     OFF", "  ERROR+"}, {1036, "  MARCHE", "   ARRET", " ERREUR+"}};
    for (const auto& run : runs) {
        Calpack pack = Pack();
        pack.machine.language = run.language;
        Finish();  // one bench at a time
        Start(pack);
        EXPECT_EQ(Val(Map1Id(kOnOff), 1), run.on) << run.language;
        EXPECT_EQ(Var(CompanionId(kOnOff), 0), run.off) << run.language;
        EXPECT_EQ(Val(Map1Id(kPwm), 0x8001), run.error) << run.language;
        EXPECT_EQ(Val(Map1Id(kPwm), 0x4000), "0.500000") << run.language;
        benchtest::ExpectNoAuditProblem(*bench_);
    }
}

TEST_F(ValueTexts, VarFollowsCalvanesLinksOfAMap) {
    Start();
    const struct {
        int32_t id;
        const char* text;  // of raw 1
    } cases[] = {
        {kLinkedA, "0.000030"},  // first half -1, LINK_C 0: LINK_A, the PWM companion
        {kLinkedD, "      ON"},  // first half -1, LINK_C non-zero: LINK_D
        {kLinkedB, "      ON"},  // second half -1, LINK_C 0: LINK_B
        {kLinkedE, "      ON"},  // second half -1, LINK_C 1: LINK_E
        {kBothLinks, "        "},
        {kNotAMap, "        "},
        {kLinkedUnnamed, "        "},  // the linked id names nothing
        {Map1Id(kPwm), "        "},    // a map without links
        {0x00077777, "        "},      // an id Calvane does not know
    };
    for (const auto& c : cases) EXPECT_EQ(Var(c.id, 1), c.text) << std::hex << c.id;
    // VALAUXCMD knows only the maps 1.
    EXPECT_EQ(Val(kLinkedA, 1), kBlank);
    EXPECT_EQ(Val(CompanionId(kPwm), 1), kBlank);
    EXPECT_EQ(Val(-1, 1), kBlank);
}

TEST_F(ValueTexts, BlanksWithoutASettingObjectOrOutputs) {
    Start();
    for (uint32_t index : {0u, 1023u, 1024u, 0xFFFFFFFFu}) {
        EXPECT_EQ(Val(Map1Id(kPwm), 0x4000, 0, index), kBlank) << index;
        EXPECT_EQ(Var(CompanionId(kPwm), 0x4000, 0, index), kBlank) << index;
    }
    // A closed setting has no outputs.
    bench_->Call("CLS", kIndex, kSet);
    EXPECT_EQ(Val(Map1Id(kPwm), 0x4000), kBlank);
    EXPECT_EQ(Var(CompanionId(kPwm), 0x4000, 1), kBlank);
    // A run again has them back.
    bench_->Call("RUN", kIndex, kSet);
    EXPECT_EQ(Val(Map1Id(kPwm), 0x4000), "0.500000");
}

TEST_F(ValueTexts, BlanksAfterAFailedRun) {
    Calpack pack = Pack();
    pack.constants.erase("VALUSER_LSTPID");
    Start(pack);
    ASSERT_EQ(bench_->boxes().size(), 1u);  // the setting cannot be used
    EXPECT_EQ(Val(Map1Id(kPwm), 0x4000), kBlank);
    EXPECT_EQ(Var(kLinkedA, 0x4000), kBlank);
}

TEST_F(ValueTexts, BlanksWhenTheAccessLevelKeepsNoMapIds) {
    Calpack pack = Pack();
    pack.machine.accessLevel = 6;
    Start(pack);
    ASSERT_TRUE(bench_->boxes().empty());
    EXPECT_EQ(Val(Map1Id(kPwm), 0x4000), kBlank);
    EXPECT_EQ(Var(CompanionId(kOnOff), 1), kBlank);
    EXPECT_EQ(Var(kLinkedA, 1), kBlank);
}

TEST_F(ValueTexts, EveryRawValueTakesEightCharacters) {
    for (const int32_t language : {1033, 1036}) {
        Calpack pack = Pack();
        pack.machine.language = language;
        Finish();  // one bench at a time
        Start(pack);
        for (int32_t raw = 0; raw <= 0xFFFF; ++raw) {
            for (const auto& [output, delta] : {std::pair{kPwm, 0}, std::pair{kOnOff, 0}, std::pair{kFailed, 0},
                                                 std::pair{kPwm, 1}}) {
                const std::string text = Val(Map1Id(static_cast<size_t>(output)), raw, delta);
                ASSERT_EQ(text.size(), 8u) << "language " << language << " output " << output << " raw " << raw
                                           << " delta " << delta << ": " << text;
            }
        }
        benchtest::ExpectNoAuditProblem(*bench_);
    }
}

// Every fraction and every failed output's number as printf writes them.
TEST_F(ValueTexts, NumbersOfEveryRawValueAreWhatPrintfWrites) {
    Start();
    char expected[32];
    for (int32_t raw = 0; raw <= 0xFFFF; ++raw) {
        const auto value = static_cast<uint32_t>(raw);
        if (value <= 0x8000) {
            std::snprintf(expected, sizeof expected, "%1u.%.6u", value / 0x8000,
                          static_cast<unsigned>((uint64_t{value & 0x7FFFu} * 1000000u) >> 15));
            ASSERT_EQ(Val(Map1Id(kPwm), raw), expected) << raw;
        }
        std::snprintf(expected, sizeof expected, "%8u", value);
        ASSERT_EQ(Val(Map1Id(kFailed), raw), expected) << raw;
        std::snprintf(expected, sizeof expected, "%+8d", raw - 0x8000);
        ASSERT_EQ(Val(Map1Id(kPwm), raw, 1), expected) << raw;
    }
}

// The sweep's failures but the rewrites that a run without the status of
// an output's table makes on purpose (the summary and that output's text
// then say that the output did not pass).
std::vector<std::string> UnexpectedFailures(const calbench::SweepResult& result) {
    static const std::regex kStatusUnknown(
        R"re(^call \d+ HOST_(VAR_EXISTS|READ_VAR_FLAGS) "TAB_CMD_(\d+)" .*: variable (TAB_CMD_SUM|TXT_CMD_\2) left half-written: .*)re");
    std::vector<std::string> out;
    for (const std::string& f : result.failures)
        if (!std::regex_match(f, kStatusUnknown)) out.push_back(f);
    return out;
}

TEST_F(ValueTexts, FaultSweepOfRunAndTheLinkedTexts) {
    const auto result = benchtest::Sweep(benchtest::PluginPath("PlgCmd"), Pack(), [](Bench& b) {
        b.Call("RUN", kIndex, kSet);
        for (int32_t id : {kLinkedA, kLinkedE, kNotAMap}) b.Format("VARAUXCMD", {kIndex, id, 0x4000, 0});
        b.Format("VALAUXCMD", {kIndex, Map1Id(kPwm), 0x4000, 0});
    });
    EXPECT_GT(result.calls, 20);
    EXPECT_EQ(UnexpectedFailures(result), std::vector<std::string>{}) << result.Text();
}

}  // namespace
