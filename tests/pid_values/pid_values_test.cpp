// The PID value texts through the bench host: setpoints, target map cells
// and deviations in the units of the looping target variable, the limit
// check, inactive PIDs, ids resolved through the link records of a map
// variable, empty slots, refused host calls, the integral reset texts, an
// eight-character sweep and the fault sweep.
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include <array>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "bench_test.h"
#include "plugin_fixture.h"
#include "fake_pid_host.h"

namespace {

using calbench::Bench;
using calbench::Calpack;
using calbench::Fault;
using calbench::Value;
using Args = std::vector<int32_t>;

constexpr uint32_t kIndex = 8;
const std::string kSet = "SET_PID";
const std::string kBlank = "        ";
constexpr int32_t kSel = 0x1, kPidList = 0x4, kRme = 0x2;
constexpr int32_t kLoop = 0x3000;
constexpr int32_t kMapVar = 0x4000;  // a map variable linked to a PID value
constexpr int32_t kPlainVar = 0x4001;  // a tunable variable

const char* const kBlockNames[13] = {"STATUS",   "CONFIG",    "TARGET", "PROP", "DIFF", "INC", "RESET",
                                     "SETPOINT", "DEVIATION", "X1",     "X2",   "X3",   "X4"};
int32_t BlockId(size_t p, size_t w) { return static_cast<int32_t>(0x1000 * (p + 1) + w); }
const int32_t kTarget0 = BlockId(0, 2), kSetpoint0 = BlockId(0, 7), kDeviation0 = BlockId(0, 8);
const int32_t kTarget1 = BlockId(1, 2), kSetpoint1 = BlockId(1, 7), kDeviation1 = BlockId(1, 8);

// Two PIDs: PID 0 loops on LOOP_VAR (range 0 to 4000), PID 1 is not
// activated. MAP_LINK is a map variable whose link records the tests set.
Calpack Pack() {
    Calpack pack;
    pack.machine.name = "Bench ECU";
    pack.constants = {{"VALUSER_LSTSEL", kSel}, {"VALUSER_LSTPID", kPidList}, {"VALUSER_LSTRME", kRme}};
    pack.functions["F_PID1"] = {1, 0};
    pack.functions["F_PID2"] = {1, 1};
    const auto add = [&pack](const std::string& name, int32_t id, Value value) -> calbench::Variable& {
        calbench::Variable v;
        v.name = name;
        v.id = id;
        v.value = std::move(value);
        return pack.Add(v);
    };
    std::vector<uint32_t> set = {0, 0x100, 0x101};
    for (size_t p = 0; p < 2; ++p)
        for (size_t w = 0; w < 13; ++w) set.push_back(static_cast<uint32_t>(BlockId(p, w)));
    set[0] = static_cast<uint32_t>(set.size() * 4);
    add(kSet, 0x50, Value::Dwords(set));
    add("PID_COMMANDS", 0x100, Value::Text("CN0 = 0 FNC = F_PID1\nCN0 = 1 FNC = F_PID2\n"));
    add("PID_LINKS", 0x101, Value::Text(""));
    const auto config0 = pid::test::ConfigTable(
        kLoop, {kLoop + 1, kLoop + 2, kLoop + 3, kLoop + 4, kLoop + 5, kLoop + 6, kLoop + 7});
    for (size_t p = 0; p < 2; ++p) {
        for (size_t w = 0; w < 13; ++w) {
            const std::string name = std::string("PID_") + kBlockNames[w] + "_" + std::to_string(p);
            Value value = w == 0   ? Value::Text("")
                          : w == 1 ? Value::Words(p == 0 ? config0 : pid::test::ConfigTable(-1))
                          : w == 2 ? Value::Words(pid::test::MapTable(2, 2, {1000, 2000, 3000, 4000}))
                                   : Value::Int(0);
            add(name, BlockId(p, w), value);
        }
    }
    calbench::Variable& loop = add("LOOP_VAR", kLoop, Value::Int(0));
    loop.category = kSel;
    loop.range = std::array<int32_t, 2>{0, 4000};
    loop.formats = {{"2500", "2.50 bar"}, {"5000", "5.00 bar"}};
    for (int32_t k = 1; k <= 7; ++k)
        add("SCALE_" + std::to_string(k), kLoop + k, Value::Int(0)).category = k <= 2 ? kSel : kRme;
    add("MAP_LINK", kMapVar, Value::Int(0)).kind = 2;
    add("PLAIN_VAR", kPlainVar, Value::Int(0)).kind = 0;
    return pack;
}

// The link records of MAP_LINK: which half of the pair is set, the
// alternate flag (link C) and the ids behind links A, B, D and E.
void SetLinks(Calpack& pack, uint32_t pair, int32_t alternate, std::array<int32_t, 4> abde) {
    calbench::Variable& v = *pack.Find("MAP_LINK");
    v.link = pair;
    v.links = {abde[0], abde[1], alternate, abde[2], abde[3]};
}
constexpr uint32_t kFirstOnly = 0x0001FFFFu;   // first 1, second none
constexpr uint32_t kSecondOnly = 0xFFFF0001u;  // first none, second 1
constexpr uint32_t kNoLink = 0xFFFFFFFFu;
constexpr uint32_t kBothLinks = 0x00010001u;

class PidValues : public benchtest::PluginTest {
protected:
    PidValues() : PluginTest("PlgPid", kIndex) {}
    Bench& Start(Calpack pack = Pack(), bool run = true) {
        Bench& b = Load(std::move(pack));  // one bench at a time: the old one restores its predecessor
        if (run) b.Call("RUN", kIndex, kSet);
        EXPECT_TRUE(b.boxes().empty());
        return b;
    }
    std::string Text(const std::string& exportName, const Args& args) {
        auto text = bench_->Format(exportName, args);
        EXPECT_TRUE(text.has_value()) << exportName;
        return text.value_or("<none>");
    }
    // The records sent with HOST_FORMAT_VALUE since call number `from`.
    std::vector<std::string> FormatSends(size_t from) const {
        std::vector<std::string> out;
        const auto& calls = bench_->calls();
        for (size_t i = from; i < calls.size(); ++i)
            if (calls[i].code == calvane::HOST_FORMAT_VALUE) out.push_back(calls[i].name + " " + calls[i].sent);
        return out;
    }
};

TEST_F(PidValues, IntegralResetTexts) {
    Start(Pack(), false);
    const size_t from = bench_->calls().size();
    struct Case {
        int32_t raw, transition;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, "     LET"},        {1, 0, "   RESET"},     {2, 0, "  ERROR+"},      {-1, 0, "  ERROR+"},
        {0x8000, 1, "->STABLE"},   {0x7FFF, 1, "   ->LET"}, {0x8001, 1, " ->RESET"}, {-1, 1, "   ->LET"},
        {0, 1, "   ->LET"},        {0x8000, -3, "->STABLE"}, {INT32_MAX, 1, " ->RESET"}, {INT32_MIN, 1, "   ->LET"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text("AFFRSTI", {c.raw, c.transition}), c.text) << c.raw << " " << c.transition;
    EXPECT_EQ(bench_->calls().size(), from);  // no host call
}

TEST_F(PidValues, SetpointIsFormattedByTheLoopingVariableWithinItsLimits) {
    Start();
    const size_t from = bench_->calls().size();
    EXPECT_EQ(Text("VALPIDCNS", {kIndex, kSetpoint0, 2500, 0}), "2.50 bar");
    EXPECT_EQ(Text("VALPIDCNS", {kIndex, kSetpoint0, 0, 0}), "0");        // the limits themselves pass
    EXPECT_EQ(Text("VALPIDCNS", {kIndex, kSetpoint0, 4000, 0}), "4000");
    EXPECT_EQ(Text("VALPIDCNS", {kIndex, kSetpoint0, 5000, 0}), "  ERROR+");
    EXPECT_EQ(Text("VALPIDCNS", {kIndex, kSetpoint0, -1, 0}), "  ERROR-");
    // The delta form: no limit check, the 12-byte record with mode 1.
    EXPECT_EQ(Text("VALPIDCNS", {kIndex, kSetpoint0, 5000, 1}), "5.00 bar");
    EXPECT_EQ(FormatSends(from), (std::vector<std::string>{
                                     "LOOP_VAR {8, ints 0 2500}",
                                     "LOOP_VAR {8, ints 0 0}",
                                     "LOOP_VAR {8, ints 0 4000}",
                                     "LOOP_VAR {12, ints 0 5000 1}",
                                 }));
    EXPECT_TRUE(bench_->boxes().empty());
}

TEST_F(PidValues, DeviationIsAlwaysTheDeltaFormWithoutLimits) {
    Start();
    const size_t from = bench_->calls().size();
    EXPECT_EQ(Text("VALPIDDLT", {kIndex, kDeviation0, 5000, 0}), "5.00 bar");
    EXPECT_EQ(Text("VALPIDDLT", {kIndex, kDeviation0, -1, 1}), "-1");  // the fourth argument changes nothing
    EXPECT_EQ(FormatSends(from), (std::vector<std::string>{"LOOP_VAR {12, ints 0 5000 1}", "LOOP_VAR {12, ints 0 -1 1}"}));
    // A setpoint id is no deviation id, and the other way round.
    EXPECT_EQ(Text("VALPIDDLT", {kIndex, kSetpoint0, 5000, 0}), kBlank);
    EXPECT_EQ(Text("VALPIDCNS", {kIndex, kDeviation0, 5000, 0}), kBlank);
}

TEST_F(PidValues, TargetMapCells) {
    Start();
    const size_t from = bench_->calls().size();
    EXPECT_EQ(Text("MAPPIDCNS", {kIndex, kTarget0, 2500, 0}), "2.50 bar");
    EXPECT_EQ(Text("MAPPIDCNS", {kIndex, kTarget0, 5000, 0}), "  ERROR+");
    EXPECT_EQ(Text("MAPPIDCNS", {kIndex, kTarget0, -5, 0}), "  ERROR-");
    EXPECT_EQ(Text("MAPPIDCNS", {kIndex, kTarget0, 5000, 1}), "5.00 bar");
    EXPECT_EQ(FormatSends(from), (std::vector<std::string>{"LOOP_VAR {8, ints 0 2500}", "LOOP_VAR {12, ints 0 5000 1}"}));
    // A map that is no PID target map, and the map of a PID not activated.
    EXPECT_EQ(Text("MAPPIDCNS", {kIndex, 0x7777, 2500, 0}), "INACTIVE");
    EXPECT_EQ(Text("MAPPIDCNS", {kIndex, kTarget1, 2500, 0}), "INACTIVE");
    EXPECT_EQ(Text("MAPPIDCNS", {kIndex, kTarget1, 2500, 1}), "INACTIVE");
}

TEST_F(PidValues, PidNotActivatedIsInactiveInEveryForm) {
    Start();
    const size_t from = bench_->calls().size();
    EXPECT_EQ(Text("VALPIDCNS", {kIndex, kSetpoint1, 2500, 0}), "INACTIVE");
    EXPECT_EQ(Text("VALPIDCNS", {kIndex, kSetpoint1, 2500, 1}), "INACTIVE");
    EXPECT_EQ(Text("VALPIDDLT", {kIndex, kDeviation1, 2500, 0}), "INACTIVE");
    EXPECT_EQ(bench_->calls().size(), from);
}

TEST_F(PidValues, EmptySlotOrIndexBeyondTheSlotsGivesBlanks) {
    Start();
    for (const char* name : {"MAPPIDCNS", "VALPIDCNS", "VALPIDDLT"}) {
        EXPECT_EQ(Text(name, {1024, kTarget0, 2500, 0}), kBlank) << name;
        EXPECT_EQ(Text(name, {-1, kTarget0, 2500, 0}), kBlank) << name;
        EXPECT_EQ(Text(name, {9, kSetpoint0, 2500, 0}), kBlank) << name;
    }
}

// An id that is no setpoint of the set is resolved through the link records
// of a map variable.
TEST_F(PidValues, IdsResolvedThroughTheLinkRecordsOfAMapVariable) {
    struct Case {
        const char* what;
        int32_t id;
        uint32_t pair;
        int32_t alternate;
        std::array<int32_t, 4> abde;  // the ids behind links A, B, D, E
        const char* setpoint;          // VALPIDCNS, absolute form
        const char* deviation;         // VALPIDDLT
    };
    const int32_t s = kSetpoint0, d = kDeviation0, s1 = kSetpoint1;
    const Case cases[] = {
        {"first none: link A", kMapVar, kSecondOnly, 0, {s, -1, -1, -1}, "2.50 bar", "        "},
        {"first none: link A to the deviation", kMapVar, kSecondOnly, 0, {d, -1, -1, -1}, "        ", "2.50 bar"},
        {"first none, alternate: link D", kMapVar, kSecondOnly, 1, {-1, -1, s, -1}, "2.50 bar", "        "},
        {"second none: link B", kMapVar, kFirstOnly, 0, {-1, d, -1, -1}, "        ", "2.50 bar"},
        {"second none, alternate: link E", kMapVar, kFirstOnly, 7, {-1, -1, -1, s}, "2.50 bar", "        "},
        {"a PID not activated", kMapVar, kSecondOnly, 0, {s1, -1, -1, -1}, "INACTIVE", "        "},
        {"linked id no PID value", kMapVar, kSecondOnly, 0, {0x7777, -1, -1, -1}, "        ", "        "},
        {"no link", kMapVar, kNoLink, 0, {s, s, s, s}, "        ", "        "},
        {"two links", kMapVar, kBothLinks, 0, {s, s, s, s}, "        ", "        "},
        {"a variable that is no map", kPlainVar, kSecondOnly, 0, {s, s, s, s}, "        ", "        "},
        {"an id Calvane cannot name", 0x6666, kSecondOnly, 0, {s, s, s, s}, "        ", "        "},
    };
    for (const Case& c : cases) {
        Calpack pack = Pack();
        SetLinks(pack, c.pair, c.alternate, c.abde);
        pack.Find("PLAIN_VAR")->link = c.pair;
        pack.Find("PLAIN_VAR")->links = pack.Find("MAP_LINK")->links;
        Start(pack);
        EXPECT_EQ(Text("VALPIDCNS", {kIndex, c.id, 2500, 0}), c.setpoint) << c.what;
        EXPECT_EQ(Text("VALPIDDLT", {kIndex, c.id, 2500, 0}), c.deviation) << c.what;
        EXPECT_TRUE(bench_->boxes().empty()) << c.what;
        benchtest::ExpectNoAuditProblem(*bench_);
    }
    // The linked setpoint in the delta form is that PID's deviation text.
    Calpack pack = Pack();
    SetLinks(pack, kSecondOnly, 0, {s, -1, -1, -1});
    Start(pack);
    EXPECT_EQ(Text("VALPIDCNS", {kIndex, kMapVar, 5000, 0}), "  ERROR+");
    EXPECT_EQ(Text("VALPIDCNS", {kIndex, kMapVar, 5000, 1}), "5.00 bar");
}

TEST_F(PidValues, RefusedHostCallsBecomeTexts) {
    Calpack pack = Pack();
    SetLinks(pack, kSecondOnly, 0, {kSetpoint0, -1, -1, -1});
    Bench& b = Start(pack);

    // Calvane refuses to format, or answers without a final NUL: the box,
    // then " ERRSYST".
    b.AddFault(Fault::Error(calvane::HOST_FORMAT_VALUE, "LOOP_VAR", calvane::HOST_ERR_ACTION));
    EXPECT_EQ(Text("VALPIDCNS", {kIndex, kSetpoint0, 2500, 0}), " ERRSYST");
    EXPECT_EQ(Text("VALPIDDLT", {kIndex, kDeviation0, 2500, 0}), " ERRSYST");
    EXPECT_EQ(b.boxes().size(), 2u);
    b.ClearFaults();
    b.AddFault(Fault::Ill(calvane::HOST_FORMAT_VALUE, "LOOP_VAR", calbench::Shape::MissingNul));
    EXPECT_EQ(Text("MAPPIDCNS", {kIndex, kTarget0, 2500, 0}), " ERRSYST");
    EXPECT_EQ(b.boxes().size(), 3u);
    b.ClearFaults();

    // No range: the limits 0 and 0xFFFF, after the box.
    b.AddFault(Fault::Error(calvane::HOST_READ_VAR_RANGE, "LOOP_VAR", calvane::HOST_ERR_ACTION));
    EXPECT_EQ(Text("VALPIDCNS", {kIndex, kSetpoint0, 5000, 0}), "5.00 bar");
    EXPECT_EQ(Text("VALPIDCNS", {kIndex, kSetpoint0, 0x10000, 0}), "  ERROR+");
    EXPECT_EQ(b.boxes().size(), 5u);
    b.ClearFaults();

    // A refused read of the linked id or of the link pair: blanks, after the
    // box.
    b.AddFault(Fault::Error(calvane::HOST_READ_LINK_A, "MAP_LINK", calvane::HOST_ERR_ACTION));
    EXPECT_EQ(Text("VALPIDCNS", {kIndex, kMapVar, 2500, 0}), kBlank);
    EXPECT_EQ(b.boxes().size(), 6u);
    b.ClearFaults();
    b.AddFault(Fault::Error(calvane::HOST_READ_VAR_LINK, "MAP_LINK", calvane::HOST_ERR_ACTION));
    EXPECT_EQ(Text("VALPIDCNS", {kIndex, kMapVar, 2500, 0}), kBlank);
    EXPECT_EQ(b.boxes().size(), 7u);
    b.ClearFaults();
    EXPECT_EQ(Text("VALPIDCNS", {kIndex, kMapVar, 2500, 0}), "2.50 bar");
}

// Every text of every export is eight characters when Calvane's own
// formatting is: the plug-in's texts over a grid of values, ids and flags.
TEST_F(PidValues, EveryTextIsEightCharacters) {
    const int32_t raws[] = {INT32_MIN, -0x10000, -1, 0, 1, 2, 2500, 4000, 4001, 0x7FFF, 0x8000, 0x8001, 0xFFFF, INT32_MAX};
    Calpack pack = Pack();
    SetLinks(pack, kSecondOnly, 0, {kSetpoint0, -1, -1, -1});
    auto& formats = pack.Find("LOOP_VAR")->formats;
    for (int32_t raw : raws) {
        std::string text = std::to_string(raw);
        text = text.size() < 8 ? std::string(8 - text.size(), ' ') + text : text.substr(text.size() - 8);
        formats[std::to_string(raw)] = text;
    }
    Start(pack);
    const int32_t ids[] = {kTarget0, kTarget1, kSetpoint0, kSetpoint1, kDeviation0, kDeviation1, kMapVar, kPlainVar, 0x6666};
    for (int32_t raw : raws) {
        for (int32_t flag : {0, 1}) {
            const std::string reset = Text("AFFRSTI", {raw, flag});
            EXPECT_EQ(reset.size(), 8u) << "AFFRSTI " << raw << " " << flag;
            for (const char* name : {"MAPPIDCNS", "VALPIDCNS", "VALPIDDLT"})
                for (int32_t id : ids)
                    for (uint32_t index : {kIndex, 9u, 1024u}) {
                        const std::string text = Text(name, {static_cast<int32_t>(index), id, raw, flag});
                        EXPECT_EQ(text.size(), 8u) << name << " " << index << " " << id << " " << raw << " " << flag
                                                   << ": \"" << text << "\"";
                    }
        }
    }
    EXPECT_TRUE(bench_->boxes().empty());
}

// RUN, then every value text: no crash, no leaked or double-freed block,
// nothing written beyond what a fault-free RUN writes, whichever host call
// fails or answers ill-shaped.
TEST(PidValuesSweep, RunAndValueTexts) {
    Calpack pack = Pack();
    SetLinks(pack, kSecondOnly, 1, {-1, -1, kSetpoint0, -1});
    // The check rewrites a PID's status text whole from what it could read:
    // a failing read during RUN gives another complete status text, which is
    // set back before the sweep compares the variables.
    const auto completeStatus = [](const std::string& text) {
        for (const char* s : {" \n", "Error or unknown configuration\n", "PID calculation not activated\n",
                              "Looping target variable error or unknown\n", "PID calculation activated on variable\n",
                              ""})
            if (text == s) return true;
        return false;
    };
    const auto result = benchtest::Sweep(benchtest::PluginPath("PlgPid"), pack, [&completeStatus](Bench& b) {
        b.Call("RUN", kIndex, kSet);
        for (const char* name : {"PID_STATUS_0", "PID_STATUS_1"}) {
            calbench::Variable* status = b.calpack().Find(name);
            if (status != nullptr && completeStatus(status->value.text)) status->value = Value::Text("");
        }
        b.Format("MAPPIDCNS", {kIndex, kTarget0, 2500, 0});
        b.Format("MAPPIDCNS", {kIndex, kTarget0, 2500, 1});
        b.Format("VALPIDCNS", {kIndex, kSetpoint0, 2500, 0});
        b.Format("VALPIDCNS", {kIndex, kMapVar, 2500, 1});
        b.Format("VALPIDDLT", {kIndex, kDeviation0, 2500, 0});
        b.Format("VALPIDDLT", {kIndex, kMapVar, 2500, 0});
        b.Format("AFFRSTI", {0x8000, 1});
    });
    EXPECT_GT(result.calls, 0);
    EXPECT_TRUE(result.ok()) << result.Text();
}

}  // namespace
