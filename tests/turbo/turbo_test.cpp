// The turbo packs plug-in through the bench host: load, pack checks, the
// repair on the offline indexes, scale bindings, bank mirroring, save and
// close.
#include <gtest/gtest.h>

#include <stdexcept>

#include <calbench/bench.h>

#include "bench_test.h"
#include "plugin_fixture.h"
#include "french_run.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using calbench::Bench;
using calbench::Calpack;
using calbench::Value;

constexpr uint32_t kLive = 8;
constexpr uint32_t kOffline = 3;
const std::string kDesc = "TUR_DESC";
const std::string kPack = "TAB_TURPACK_0";
const std::string kPack1 = "TAB_TURPACK_1";
const std::string kSensors = "TAB_SENSORS";
const std::string kCommands = "LST_TURCMD";
// Maps of pack 0 in descriptor order, then pack 1.
const std::vector<std::string> kMaps = {"MAP_PRSTGT", "MAP_RPMTGT", "MAP_INTRST", "MAP_MODE", "MAP_RCOLIM"};
const std::vector<std::string> kMaps1 = {"MAP_PRSTGT1", "MAP_RPMTGT1", "MAP_INTRST1", "MAP_MODE1", "MAP_RCOLIM1"};
const std::vector<std::string> kBank0 = {"MAP_B0_A", "MAP_B0_B", "MAP_B0_C"};
const std::vector<std::string> kBank1 = {"MAP_B1_A", "MAP_B1_B", "MAP_B1_C"};
const std::string kAtmoMap = "MAP_ATMO";

constexpr int32_t kGoodVar = 400;  // category 1, selectable
constexpr int32_t kBadVar = 401;   // category 0x100, offered by no list
constexpr int32_t kPrsBank0 = 300, kDifBank0 = 301, kPrsBank1 = 302, kDifBank1 = 303, kPrsIntake = 304,
                  kDifIntake = 305, kPrsAtmo = 306;

const std::wstring kMachine = L"Bench ECU";
const std::wstring k17014 =
    L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of turbo "
    L"configurations aborted.\nContact Torvel";

std::string PluginPath() { return benchtest::PluginPath("PlgTur"); }

std::vector<uint16_t> PackTable(int32_t slot0 = kGoodVar, int32_t slot9 = kGoodVar) {
    std::vector<uint16_t> t = {64, 10, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29};
    for (int k = 0; k < 10; ++k) {
        const int32_t id = k == 0 ? slot0 : k == 9 ? slot9 : (k % 2 == 0 ? kGoodVar : 0);
        t.push_back(static_cast<uint16_t>(id & 0xFFFF));
        t.push_back(id == 0 ? 0xFFFF : static_cast<uint16_t>(id >> 16));
    }
    return t;
}

std::vector<uint16_t> MapTable(uint16_t value) { return {24, 1, 1, 0, 0, 0, 0, 0, 0, 10, 20, value}; }

std::vector<uint16_t> SensorRecord(int32_t id, uint16_t type) {
    std::vector<uint16_t> r(16, 0);
    r[0] = static_cast<uint16_t>(id & 0xFFFF);
    r[1] = static_cast<uint16_t>(id >> 16);
    r[6] = type;
    return r;
}

struct Options {
    size_t packs = 1;
    size_t pairs = 3;
    std::vector<uint16_t> pack = PackTable();
    uint32_t sensorFlags = 0x80000000u;
    std::vector<int32_t> sensors = {kPrsBank0, kPrsBank1, kPrsIntake, kPrsAtmo};
    bool difBank0 = true;
};

Calpack Pack(const Options& o = {}) {
    Calpack pack;
    pack.machine.name = "Bench ECU";
    pack.constants = {{"VALUSER_LSTSEL", 1},   {"VALUSER_LSTSXC", 2},   {"VALUSER_LSTPIL", 4},
                      {"VALUSER_LSTPID", 8},   {"VALUSER_LSTRME", 0x10}, {"VALUSER_LSTRXC", 0x20}};
    auto add = [&](const std::string& name, int32_t id, Value value, int32_t category = 0) {
        // One id, one variable: the fixture is a Calpack the JSON loader accepts.
        if (const auto* other = pack.FindId(id)) throw std::logic_error(name + " reuses the id of " + other->name);
        calbench::Variable v;
        v.name = name;
        v.id = id;
        v.value = std::move(value);
        v.category = category;
        return &pack.Add(v);
    };
    std::vector<uint32_t> desc = {0, 101, 102, 103, 104};
    for (size_t p = 0; p < o.packs; ++p) {
        for (uint32_t j = 0; j < 5; ++j) desc.push_back(static_cast<uint32_t>(110 + 10 * p + j));
        desc.push_back(static_cast<uint32_t>(115 + 10 * p));
    }
    desc[0] = static_cast<uint32_t>(desc.size() * 4);
    add(kDesc, 100, Value::Dwords(desc));
    std::vector<uint32_t> pairs = {0};
    for (size_t i = 0; i < o.pairs; ++i) {
        pairs.push_back(static_cast<uint32_t>(200 + i));
        pairs.push_back(static_cast<uint32_t>(210 + i));
    }
    pairs[0] = static_cast<uint32_t>(pairs.size() * 4);
    add("TAB_TURPAIRS", 101, Value::Dwords(pairs));
    add("LST_TURATMO", 102, Value::Dwords({8, 140}));
    std::vector<uint16_t> sensors = {0};
    for (const int32_t id : o.sensors) {
        const auto r = SensorRecord(id, 300);
        sensors.insert(sensors.end(), r.begin(), r.end());
    }
    sensors[0] = static_cast<uint16_t>(sensors.size() * 2);
    add(kSensors, 103, Value::Words(sensors))->flags = o.sensorFlags;
    add(kCommands, 104, Value::Table({}));
    for (size_t p = 0; p < o.packs; ++p) {
        for (int j = 0; j < 5; ++j) add((p == 0 ? kMaps : kMaps1)[j], static_cast<int32_t>(110 + 10 * p + j), Value::Words(MapTable(1)));
        add(p == 0 ? kPack : kPack1, static_cast<int32_t>(115 + 10 * p), Value::Words(o.pack));
    }
    add(kAtmoMap, 140, Value::Words(MapTable(1)));
    for (size_t i = 0; i < 3; ++i) {
        auto* b0 = add(kBank0[i], static_cast<int32_t>(200 + i), Value::Words(MapTable(static_cast<uint16_t>(50 + i))));
        b0->titles = {"Title " + std::to_string(i), "unit"};
        b0->help = {"Help " + std::to_string(i)};
        b0->stateB = 7;
        add(kBank1[i], static_cast<int32_t>(210 + i), Value::Words(MapTable(0)));
    }
    add("GOOD_VAR", kGoodVar, Value::Int(0), 1);
    add("BAD_VAR", kBadVar, Value::Int(0), 0x100);
    add("PRS_BANK_0", kPrsBank0, Value::Int(0));
    if (o.difBank0) add("DIF_PRSBANK_0", kDifBank0, Value::Int(0));
    add("PRS_BANK_1", kPrsBank1, Value::Int(0));
    add("DIF_PRSBANK_1", kDifBank1, Value::Int(0));
    add("PRS_INTAKE_0", kPrsIntake, Value::Int(0));
    add("DIF_PRSINTAKE_0", kDifIntake, Value::Int(0));
    add("PRS_ATMO_0", kPrsAtmo, Value::Int(0));
    return pack;
}

class Turbo : public benchtest::PluginTest {
protected:
    Turbo() : PluginTest("PlgTur", kLive) {}
    // One bench at a time is current.
    Bench& Start(Calpack pack, uint32_t index = kLive) { return PluginTest::Start(std::move(pack), kDesc, index); }
    const calbench::Variable& Var(const std::string& name) const { return *bench_->calpack().Find(name); }
    std::pair<int32_t, int32_t> Scales(const std::string& name) const { return {Var(name).scaleX, Var(name).scaleY}; }
    // Calvane's echoes of the copies that RUN made to bank 1.
    void EchoInitialCopies(uint32_t index) {
        for (const auto& m : kBank1) bench_->CallExport("VALDATTUR", index, m);
    }
    size_t Boxes() const { return bench_->boxes().size(); }
};

using Scale = std::pair<int32_t, int32_t>;

TEST_F(Turbo, RunChecksBindsAndMirrorsTheBanks) {
    Bench& b = Start(Pack());
    EXPECT_EQ(Boxes(), 0u);
    EXPECT_EQ(benchtest::Ends(b, kDesc), 0);  // the RUN action stays open
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_EQ(Var(kPack).mark, 0);
    // Slots: 0 mode vertical, 2 reset vertical, 4 rpm vertical, 6 pressure
    // vertical, 8 RCO vertical, 9 RCO horizontal; the other slots name none.
    EXPECT_EQ(Scales(kMaps[3]), Scale(kGoodVar, -1));
    EXPECT_EQ(Scales(kMaps[2]), Scale(kGoodVar, -1));
    EXPECT_EQ(Scales(kMaps[1]), Scale(kGoodVar, -1));
    EXPECT_EQ(Scales(kMaps[0]), Scale(kGoodVar, -1));
    EXPECT_EQ(Scales(kMaps[4]), Scale(kGoodVar, kGoodVar));
    // Pressure inputs of the pair maps and the atmospheric scale.
    EXPECT_EQ(Scales(kBank0[0]).second, kDifBank0);
    EXPECT_EQ(Scales(kBank0[1]).second, kDifBank0);
    EXPECT_EQ(Scales(kBank0[2]), Scale(kDifBank0, kPrsBank0));
    EXPECT_EQ(Scales(kBank1[0]).second, kDifBank1);
    EXPECT_EQ(Scales(kBank1[2]), Scale(kDifBank1, kPrsBank1));
    EXPECT_EQ(Scales(kAtmoMap).second, kPrsAtmo);
    // Bank 1 equals bank 0, titles and help included; nothing transmitted.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Var(kBank1[i]).value, Var(kBank0[i]).value) << i;
        EXPECT_EQ(Var(kBank1[i]).titles, Var(kBank0[i]).titles) << i;
        EXPECT_EQ(Var(kBank1[i]).help, Var(kBank0[i]).help) << i;
    }
    EXPECT_TRUE(b.triggered().empty());
    b.Call("SAV", kLive, kDesc);
    EXPECT_EQ(b.refusedSaves(), 0);
}

TEST_F(Turbo, DescriptorOfWrongSizeFailsTheRunAndRefusesTheSave) {
    for (const size_t words : {size_t{10}, size_t{12}, size_t{23}}) {
        Calpack pack = Pack();
        std::vector<uint32_t> d(words, 110);
        d[0] = static_cast<uint32_t>(words * 4);
        pack.Find(kDesc)->value = Value::Dwords(d);
        Bench& b = Start(std::move(pack));
        ASSERT_EQ(Boxes(), 1u) << words;
        EXPECT_EQ(b.boxes()[0].text, kMachine + L"\n" + k17014);
        EXPECT_EQ(benchtest::Ends(b, kDesc), 1);
        EXPECT_EQ(Scales(kMaps[3]), Scale(-1, -1));
        b.Call("SAV", kLive, kDesc);
        EXPECT_EQ(b.refusedSaves(), 1);
        EXPECT_EQ(ReportRows().front(), L"CALPACK MAJOR ERROR");
        benchtest::ExpectNoAuditProblem(b);
    }
}

TEST_F(Turbo, TwoPacksAreCheckedInTheirOwnSections) {
    Options o;
    o.packs = 2;
    Calpack pack = Pack(o);
    pack.Find(kPack1)->value = Value::Words(PackTable(kBadVar));
    Bench& b = Start(std::move(pack));
    EXPECT_EQ(Boxes(), 0u);
    EXPECT_EQ(Var(kPack).mark, 0);
    EXPECT_EQ(Var(kPack1).mark, 1);
    EXPECT_EQ(Scales(kMaps[3]), Scale(kGoodVar, -1));
    for (const auto& m : kMaps1) EXPECT_EQ(Scales(m), Scale(-1, -1)) << m;
    const auto rows = ReportRows();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], L"") << "the pack's label, empty in this fixture, heads its section";
    EXPECT_EQ(rows[1], L"Vertical scale variable of management mode map unknown");
    b.Call("SAV", kLive, kDesc);
    EXPECT_EQ(b.refusedSaves(), 1);
}

TEST_F(Turbo, PackCheckFaultsAreReportedAndUnbindTheMaps) {
    struct Case {
        const char* what;
        std::vector<uint16_t> table;
        std::vector<std::wstring> rows;
    };
    auto size30 = PackTable();
    size30.resize(30);
    size30[0] = 60;
    auto header = PackTable();
    header[11] = 31;
    const Case cases[] = {
        {"30 words", size30,
         {L"", L"CALPACK MAJOR ERROR", L"This Calpack cannot be used and cannot be saved:",
          L"Turbo configuration not known by the ECU", L""}},
        {"header", header, {L"", L"Unknown configuration table structure", L""}},
        {"slots 0 and 9", PackTable(kBadVar, 999),
         {L"", L"Vertical scale variable of management mode map unknown",
          L"Horizontal scale variable of RCO limit map unknown", L""}},
    };
    for (const auto& c : cases) {
        Options o;
        o.pack = c.table;
        Bench& b = Start(Pack(o));
        EXPECT_EQ(ReportRows(), c.rows) << c.what;
        EXPECT_EQ(Var(kPack).mark, 1) << c.what;
        for (const auto& m : kMaps) EXPECT_EQ(Scales(m), Scale(-1, -1)) << c.what << " " << m;
        b.Call("SAV", kLive, kDesc);
        EXPECT_EQ(b.refusedSaves(), 1) << c.what;
        // Closed, the faulty setting still refuses its save.
        b.Call("CLS", kLive, kDesc);
        b.Call("SAV", kLive, kDesc);
        EXPECT_EQ(b.refusedSaves(), 2) << c.what;
        benchtest::ExpectNoAuditProblem(b);
    }
}

TEST_F(Turbo, RefusedRepairWriteChecksTheTableCalvaneHolds) {
    std::vector<uint16_t> eight = {52, 8, 9, 11, 13, 15, 17, 19, 21, 23};
    for (uint16_t w = 0; w < 16; ++w) eight.push_back(w % 2 == 0 ? static_cast<uint16_t>(kGoodVar) : 0);
    std::vector<uint16_t> short20(20, 0);
    short20[0] = 40;
    for (const auto& held : {eight, short20}) {
        Finish();
        Bench& b = Start(Pack(), kOffline);
        b.calpack().Find(kPack)->value = Value::Words(held);
        b.AddFault(calbench::Fault::Error(calvane::HOST_WRITE_VAR_DATA, kPack, calvane::HOST_ERR_ACTION));
        b.Call("VAL", kOffline, kPack);
        EXPECT_EQ(Var(kPack).value.words, held);
        ASSERT_GE(ReportRows().size(), 2u);
        EXPECT_EQ(ReportRows()[1], L"CALPACK MAJOR ERROR");
        EXPECT_EQ(Var(kPack).mark, 1);
        b.Call("SAV", kOffline, kDesc);
        EXPECT_EQ(b.refusedSaves(), 1);
    }
}

TEST_F(Turbo, OfflineIndexRepairsPackTablesOnceAGoodOneWasSeen) {
    std::vector<uint16_t> eight = {52, 8, 9, 11, 13, 15, 17, 19, 21, 23};
    for (uint16_t w = 0; w < 16; ++w) eight.push_back(w % 2 == 0 ? static_cast<uint16_t>(kGoodVar) : 0);
    std::vector<uint16_t> short20(20, 0);
    short20[0] = 40;

    // Before any good table: 18000.
    {
        Options o;
        o.pack = short20;
        Start(Pack(o), kOffline);
        EXPECT_EQ(ReportRows().at(1), L"CALPACK MAJOR ERROR");
    }
    // Live index: the eight-slot table is not repaired.
    {
        Bench& b = Start(Pack(), kLive);
        b.calpack().Find(kPack)->value = Value::Words(eight);
        b.Call("VAL", kLive, kPack);
        EXPECT_EQ(ReportRows().at(1), L"CALPACK MAJOR ERROR");
        EXPECT_EQ(Var(kPack).value.words, eight);
    }
    // Offline index: converted, written back, its echo swallowed.
    {
        Bench& b = Start(Pack(), kOffline);
        b.SetEcho(calbench::Echo::Inside);
        const auto good = Var(kPack).value.words;
        b.calpack().Find(kPack)->value = Value::Words(eight);
        b.Call("VAL", kOffline, kPack);
        const auto& now = Var(kPack).value.words;
        ASSERT_EQ(now.size(), 32u);
        EXPECT_EQ(now[0], 64);
        EXPECT_EQ(now[11], 29);
        for (size_t w = 0; w < 16; ++w) EXPECT_EQ(now[12 + w], eight[10 + w]);
        for (size_t w = 28; w < 32; ++w) EXPECT_EQ(now[w], good[w]);
        EXPECT_TRUE(ReportRows().empty());
        EXPECT_EQ(Var(kPack).mark, 0);
        const size_t reads = b.calls().size();
        b.Call("VAL", kOffline, kPack);  // a real change after the echo is checked again
        EXPECT_GT(b.calls().size(), reads + 2);

        // A table of another size is replaced by the saved table.
        const auto saved = Var(kPack).value.words;
        b.calpack().Find(kPack)->value = Value::Words(short20);
        b.Call("VAL", kOffline, kPack);
        EXPECT_EQ(Var(kPack).value.words, saved);
        EXPECT_TRUE(ReportRows().empty());
    }
}

TEST_F(Turbo, ARefusedRepairWriteWaitsForNoEcho) {
    std::vector<uint16_t> short20(20, 0);
    short20[0] = 40;
    Bench& b = Start(Pack(), kOffline);
    b.calpack().Find(kPack)->value = Value::Words(short20);
    b.AddFault(calbench::Fault::Error(calvane::HOST_WRITE_VAR_DATA, kPack, calvane::HOST_ERR_ACTION, 1));
    b.Call("VAL", kOffline, kPack);
    EXPECT_EQ(Var(kPack).value.words, short20);
    // The next notice is a change of its own, checked again (and repaired).
    b.Call("VAL", kOffline, kPack);
    EXPECT_EQ(Var(kPack).value.words.size(), 32u);
}

TEST_F(Turbo, PairMapsAreCopiedToTheirTwins) {
    struct Case {
        uint32_t index;
        bool fromBank1;
        int triggers;
    };
    for (const Case c : {Case{kLive, true, 1}, Case{kOffline, true, 0}, Case{kLive, false, 0}}) {
        Bench& b = Start(Pack(), c.index);
        EchoInitialCopies(c.index);
        const std::string& source = c.fromBank1 ? kBank1[1] : kBank0[1];
        const std::string& target = c.fromBank1 ? kBank0[1] : kBank1[1];
        b.calpack().Find(source)->value = Value::Words(MapTable(77));
        b.CallExport("VALDATTUR", c.index, source);
        EXPECT_EQ(Var(target).value.words, MapTable(77)) << c.index << c.fromBank1;
        EXPECT_EQ(Triggers(kBank0[1]), c.triggers) << c.index << c.fromBank1;
        // The twin's echo only clears the guard ...
        b.CallExport("VALDATTUR", c.index, target);
        EXPECT_EQ(Var(source).value.words, MapTable(77));
        // ... and its next change is copied back.
        b.calpack().Find(target)->value = Value::Words(MapTable(88));
        b.CallExport("VALDATTUR", c.index, target);
        EXPECT_EQ(Var(source).value.words, MapTable(88));
        benchtest::ExpectNoAuditProblem(b);
    }
}

TEST_F(Turbo, InvalidMapsAreNotCopiedAndTitlesHelpAndStateFollow) {
    Bench& b = Start(Pack());
    EchoInitialCopies(kLive);
    b.calpack().Find(kBank0[0])->value = Value::Words({8, 1, 1, 0});
    b.CallExport("VALDATTUR", kLive, kBank0[0]);
    EXPECT_EQ(Var(kBank1[0]).value.words, MapTable(50));

    b.calpack().Find(kBank1[0])->titles = {"New title"};
    b.CallExport("TITDATTUR", kLive, kBank1[0]);
    EXPECT_EQ(Var(kBank0[0]).titles, std::vector<std::string>{"New title"});
    b.calpack().Find(kBank0[2])->help = {"New help"};
    b.CallExport("HLPDATTUR", kLive, kBank0[2]);
    EXPECT_EQ(Var(kBank1[2]).help, std::vector<std::string>{"New help"});

    b.CallExport("STADATTUR", kLive, kBank1[0]);
    EXPECT_FALSE(Var(kBank0[0]).writtenState.has_value());
    b.CallExport("STADATTUR", kLive, kBank0[0]);
    EXPECT_EQ(Var(kBank1[0]).writtenState, 7);
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(Turbo, PressureBindingsFallBackToTheIntake) {
    Options o;
    o.difBank0 = false;
    Start(Pack(o));
    EXPECT_EQ(Scales(kBank0[0]).second, kDifIntake);
    EXPECT_EQ(Scales(kBank0[1]).second, kDifIntake);
    EXPECT_EQ(Scales(kBank0[2]), Scale(-1, kPrsBank0));
    EXPECT_EQ(Scales(kBank1[0]).second, kDifBank1);
}

TEST_F(Turbo, SensorTableNotReceivedLeavesNoPressureInput) {
    Options o;
    o.sensorFlags = 0x88000000u;
    Bench& b = Start(Pack(o));
    EXPECT_EQ(Boxes(), 0u);
    for (const auto& m : kBank0) EXPECT_EQ(Scales(m).second, -1) << m;
    EXPECT_EQ(Scales(kBank0[2]).first, -1);
    EXPECT_EQ(Scales(kAtmoMap).second, -1);
    EXPECT_EQ(Scales(kMaps[3]), Scale(kGoodVar, -1));  // the pack's own scales stay

    // The table received: SENSETTUR binds the pressures.
    b.calpack().Find(kSensors)->flags = 0x80000000u;
    b.CallExport("SENSETTUR", kLive, kSensors);
    EXPECT_EQ(Scales(kBank0[0]).second, kDifBank0);
    EXPECT_EQ(Scales(kAtmoMap).second, kPrsAtmo);
    // Another name does nothing.
    const size_t calls = b.calls().size();
    b.CallExport("SENSETTUR", kLive, kCommands);
    b.CallExport("CMDSETTUR", kLive, kSensors);
    EXPECT_EQ(b.calls().size(), calls);
    b.CallExport("CMDSETTUR", kLive, kCommands);
    EXPECT_GT(b.calls().size(), calls);
}

TEST_F(Turbo, PairPressuresBindMapsZeroAndOneOfBothBanksBeforeMapTwo) {
    Bench& b = Start(Pack());
    std::vector<std::string> order;
    for (const auto& call : b.calls()) {
        if (call.code != calvane::HOST_SET_SCALE_X && call.code != calvane::HOST_SET_SCALE_Y) continue;
        const bool pairMap = std::find(kBank0.begin(), kBank0.end(), call.name) != kBank0.end() ||
                             std::find(kBank1.begin(), kBank1.end(), call.name) != kBank1.end();
        if (pairMap) order.push_back(call.name + (call.code == calvane::HOST_SET_SCALE_X ? " X" : " Y"));
    }
    // One pack: one round of pressure bindings at RUN.
    const std::vector<std::string> expected = {kBank0[0] + " Y", kBank0[1] + " Y", kBank1[0] + " Y",
                                               kBank1[1] + " Y", kBank0[2] + " Y", kBank0[2] + " X",
                                               kBank1[2] + " Y", kBank1[2] + " X"};
    EXPECT_EQ(order, expected);
}

TEST_F(Turbo, FewPairsBindOnlyTheMapsTheTableHas) {
    Options o;
    o.pairs = 1;
    Bench& b = Start(Pack(o));
    EXPECT_EQ(Boxes(), 0u);
    for (const auto& call : b.calls()) {
        if (call.code == calvane::HOST_SET_SCALE_X || call.code == calvane::HOST_SET_SCALE_Y) {
            EXPECT_FALSE(call.name.empty());
        }
    }
    EXPECT_EQ(Scales(kBank0[0]).second, kDifBank0);
    EXPECT_EQ(Scales(kBank0[1]).second, -1);
}

TEST_F(Turbo, CloseDropsTheDataAndAGoodSettingSavesAfterwards) {
    Bench& b = Start(Pack());
    b.Call("CLS", kLive, kDesc);
    EXPECT_FALSE(b.reportWindow().has_value());
    const size_t calls = b.calls().size();
    b.CallExport("VALDATTUR", kLive, kBank0[0]);
    b.Call("VAL", kLive, kPack);
    EXPECT_EQ(b.calls().size(), calls);
    b.Call("SAV", kLive, kDesc);
    EXPECT_EQ(b.refusedSaves(), 0);
    // RUN again works.
    b.Call("RUN", kLive, kDesc);
    EXPECT_EQ(Var(kPack).mark, 0);
}

TEST(TurboSweep, RunNoticesSaveAndCloseSurviveEveryFailingCall) {
    struct Case {
        const char* what;
        uint32_t index;
        Options options;
        std::function<void(Bench&)> drive;
    };
    Options faulty;
    faulty.pack = PackTable(kBadVar);
    const Case cases[] = {
        {"RUN, SAV, CLS", kLive, Options{},
         [](Bench& b) {
             b.Call("RUN", kLive, kDesc);
             b.Call("SAV", kLive, kDesc);
             b.Call("CLS", kLive, kDesc);
         }},
        {"RUN faulty, notices", kLive, faulty,
         [](Bench& b) {
             b.Call("RUN", kLive, kDesc);
             b.CallExport("VALDATTUR", kLive, kBank0[0]);
             b.CallExport("VALDATTUR", kLive, kBank0[0]);
             b.CallExport("TITDATTUR", kLive, kBank0[0]);
             b.CallExport("STADATTUR", kLive, kBank0[0]);
             b.CallExport("SENSETTUR", kLive, kSensors);
             b.Call("VAL", kLive, kPack);
             b.Call("SAV", kLive, kDesc);
         }},
        {"offline index", kOffline, Options{},
         [](Bench& b) {
             b.Call("RUN", kOffline, kDesc);
             b.Call("VAL", kOffline, kPack);
             b.CallExport("HLPDATTUR", kOffline, kBank1[2]);
             b.CallExport("CMDSETTUR", kOffline, kCommands);
             b.Call("CLS", kOffline, kDesc);
         }},
    };
    for (const auto& c : cases) {
        const auto result = benchtest::Sweep(PluginPath(), Pack(c.options), c.drive);
        EXPECT_GT(result.runs, 0) << c.what;
        EXPECT_TRUE(result.ok()) << c.what << "\n" << result.Text();
    }
}

// ---- the map-scale action ------------------------------------------------------

constexpr int kScaleDialog = 1012;
constexpr int kVertical = 1022;
constexpr int kHorizontal = 1023;
const std::wstring k17010 = L"This function can not be executed\nAn other action is running on this machine";
const std::wstring k17015 =
    L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nCommand table format unknown\nAction "
    L"canceled";
const std::wstring k17017 =
    L"The data to be tuned has not been received from the machine\n\nThe setting can not be done yet";

// The action on map j of pack p (one leading character, then the map).
std::string ScaleAction(size_t j, size_t p = 0) { return "X" + (p == 0 ? kMaps : kMaps1)[j]; }

Calpack LabelledPack(Options o = {}) {
    Calpack pack = Pack(o);
    pack.Find(kPack)->label = "Turbo pack 0";
    if (o.packs > 1) pack.Find(kPack1)->label = "Turbo pack 1";
    pack.Find("GOOD_VAR")->label = "Good input";
    return pack;
}

class TurboScale : public Turbo {
protected:
    void Deb(const std::string& action) { bench_->CallExport("DEBECHTUR", kIndex, action); }
    void Rst(const std::string& action) { bench_->CallExport("RSTECHTUR", kIndex, action); }
    int Opened() const {
        int n = 0;
        for (const auto& line : bench_->transcript()) n += line.rfind("dialog open 1012 ", 0) == 0 ? 1 : 0;
        return n;
    }
    std::wstring LastBox() const { return bench_->boxes().empty() ? L"" : bench_->boxes().back().text; }
    uint32_t kIndex = kLive;
};

TEST_F(TurboScale, MainRoadWritesTheChosenScalesTransmitsAndRebindsAfterTheNotice) {
    Bench& b = Start(LabelledPack());
    // Map 0 (pressure target): vertical slot 6 (words 24-25), horizontal slot 7 (26-27).
    b.QueueDialog(benchtest::Dialog(kScaleDialog, {benchtest::Select(kHorizontal, 1), benchtest::Click(1)}));
    Deb(ScaleAction(0));
    bool titled = false;
    for (const auto& line : b.transcript())
        titled = titled || line == "dialog open 1012 \"Turbo pack 0 - Bench ECU\"";
    EXPECT_TRUE(titled);
    std::vector<uint16_t> expected = PackTable();
    expected[26] = static_cast<uint16_t>(kGoodVar);
    expected[27] = 0;
    EXPECT_EQ(Var(kPack).value.words, expected);
    EXPECT_EQ(b.triggered(), std::vector<std::string>{kPack});
    EXPECT_EQ(benchtest::Ends(b, ScaleAction(0)), 0);
    b.Call("FEM", kLive, kPack);
    EXPECT_EQ(benchtest::Ends(b, ScaleAction(0)), 1);
    b.Call("VAL", kLive, kPack);
    EXPECT_EQ(Scales(kMaps[0]), Scale(kGoodVar, kGoodVar));
    Rst(ScaleAction(0));
    EXPECT_EQ(Boxes(), 0u);

    // Closed, the next action opens; "NO DATA" stores no input.
    b.QueueDialog(benchtest::Dialog(kScaleDialog, {benchtest::Select(kVertical, 0), benchtest::Click(1)}));
    Deb(ScaleAction(4));
    EXPECT_EQ(Opened(), 2);
    EXPECT_EQ(Var(kPack).value.words[28], 0);
    EXPECT_EQ(Var(kPack).value.words[29], 0xFFFF);
    EXPECT_EQ(Triggers(kPack), 2);
}

TEST_F(TurboScale, RestartWhileTheActionWaitsForItsTransmissionEndsItOnce) {
    Bench& b = Start(LabelledPack());
    b.QueueDialog(benchtest::Dialog(kScaleDialog, {benchtest::Select(kHorizontal, 1), benchtest::Click(1)}));
    Deb(ScaleAction(0));
    ASSERT_EQ(benchtest::Ends(b, ScaleAction(0)), 0);
    b.Call("CLS", kLive, kDesc);
    b.Call("RUN", kLive, kDesc);
    EXPECT_EQ(benchtest::Ends(b, ScaleAction(0)), 1);
    b.Call("FEM", kLive, kPack);
    Rst(ScaleAction(0));
    EXPECT_EQ(benchtest::Ends(b, ScaleAction(0)), 1);
}

TEST_F(TurboScale, OkWithoutChangeOrOfflineEndsAtOnce) {
    Bench& b = Start(LabelledPack());
    b.QueueDialog(benchtest::Dialog(kScaleDialog, {benchtest::Click(1)}));
    Deb(ScaleAction(1));
    EXPECT_EQ(Var(kPack).value.words, PackTable());
    EXPECT_TRUE(b.triggered().empty());
    EXPECT_EQ(benchtest::Ends(b, ScaleAction(1)), 1);
    Rst(ScaleAction(1));

    // A write of an earlier action is not sent again by one that wrote nothing.
    b.QueueDialog(benchtest::Dialog(kScaleDialog, {benchtest::Select(kHorizontal, 1), benchtest::Click(1)}));
    Deb(ScaleAction(1));
    b.Call("FEM", kLive, kPack);
    Rst(ScaleAction(1));
    b.QueueDialog(benchtest::Dialog(kScaleDialog, {benchtest::Click(1)}));
    Deb(ScaleAction(2));
    EXPECT_EQ(Triggers(kPack), 1);
    EXPECT_EQ(benchtest::Ends(b, ScaleAction(2)), 1);

    // Cancel ends the action and writes nothing.
    Rst(ScaleAction(2));
    const auto before = Var(kPack).value;
    b.QueueDialog(benchtest::Dialog(kScaleDialog, {benchtest::Select(kVertical, 0), benchtest::Click(2)}));
    Deb(ScaleAction(3));
    EXPECT_EQ(Var(kPack).value, before);
    EXPECT_EQ(benchtest::Ends(b, ScaleAction(3)), 1);

    // An offline index writes the change but transmits nothing.
    Bench& o = Start(LabelledPack(), kOffline);
    kIndex = kOffline;
    o.QueueDialog(benchtest::Dialog(kScaleDialog, {benchtest::Select(kHorizontal, 1), benchtest::Click(1)}));
    Deb(ScaleAction(0));
    EXPECT_EQ(Var(kPack).value.words[26], kGoodVar);
    EXPECT_TRUE(o.triggered().empty());
    EXPECT_EQ(benchtest::Ends(o, ScaleAction(0)), 1);
}

TEST_F(TurboScale, RefusalsEndTheActionWithTheirBox) {
    struct Case {
        const char* what;
        std::function<void(Calpack&)> prepare;
        std::wstring box;
    };
    auto header = PackTable();
    header[11] = 31;
    const Case cases[] = {
        {"not received", [](Calpack& c) { c.Find(kPack)->flags = 0; },
         kMachine + L"\nTurbo pack 0\n" + k17017},
        {"format", [header](Calpack& c) { c.Find(kPack)->value = Value::Words(header); },
         kMachine + L"\nTurbo pack 0\n" + k17015},
    };
    for (const auto& c : cases) {
        Calpack pack = LabelledPack();
        c.prepare(pack);
        Bench& b = Start(std::move(pack));
        const size_t boxes = Boxes();
        Deb(ScaleAction(0));
        EXPECT_EQ(Boxes(), boxes + 1) << c.what;
        EXPECT_EQ(LastBox(), c.box) << c.what;
        EXPECT_EQ(Opened(), 0) << c.what;
        EXPECT_EQ(benchtest::Ends(b, ScaleAction(0)), 1) << c.what;
        benchtest::ExpectNoAuditProblem(b);
    }

    // A pack with an unknown slot opens, so that the tuner can correct it.
    Options faulty;
    faulty.pack = PackTable(kBadVar);
    Start(LabelledPack(faulty));
    bench_->QueueDialog(benchtest::Dialog(kScaleDialog, {benchtest::Click(2)}));
    Deb(ScaleAction(3));
    EXPECT_EQ(Opened(), 1);

    // Not running.
    Bench& b = Start(LabelledPack());
    b.Call("CLS", kLive, kDesc);
    Deb(ScaleAction(0));
    EXPECT_EQ(LastBox(), kMachine + L"\n" + k17014);
    EXPECT_EQ(benchtest::Ends(b, ScaleAction(0)), 1);
}

TEST_F(TurboScale, UnreadablePackLabelFallsBackAfterItsBox) {
    Calpack pack = LabelledPack();
    pack.Find(kPack)->answers[calvane::HOST_READ_VAR_LABEL] = calbench::Answer::Fail(3);
    Bench& b = Start(pack);
    EXPECT_EQ(Boxes(), 1u) << "the report's heading read shows its box";
    EXPECT_EQ(ReportRows(), std::vector<std::wstring>{}) << "a clean pack lists nothing";
    b.QueueDialog(benchtest::Dialog(kScaleDialog, {benchtest::Click(2)}));
    Deb(ScaleAction(0));
    bool titled = false;
    for (const auto& line : b.transcript())
        titled = titled || line == "dialog open 1012 \"Turbo management pack configuration - Bench ECU\"";
    EXPECT_TRUE(titled);
    EXPECT_EQ(Boxes(), 2u);  // the failed read's own box
    Rst(ScaleAction(0));

    // The refusal leaves its label line out.
    pack.Find(kPack)->flags = 0;
    Bench& r = Start(pack);
    const size_t before = Boxes();
    Deb(ScaleAction(0));
    ASSERT_EQ(Boxes(), before + 2);
    EXPECT_EQ(LastBox(), kMachine + L"\n" + k17017);
    EXPECT_EQ(benchtest::Ends(r, ScaleAction(0)), 1);
}

TEST_F(TurboScale, EachPackSectionIsHeadedByItsTableLabelInUpperCase) {
    Options o;
    o.packs = 2;
    Calpack pack = LabelledPack(o);
    pack.Find(kPack1)->value = Value::Words(PackTable(kBadVar));
    Start(std::move(pack));
    const auto rows = ReportRows();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], L"TURBO PACK 1");
    EXPECT_EQ(rows[1], L"Vertical scale variable of management mode map unknown");
    EXPECT_EQ(rows.back(), L"");
}

TEST_F(TurboScale, UnknownMapEndsAtOnceAndKeepsTheSessionUntilReset) {
    Bench& b = Start(LabelledPack());
    Deb("X" + kPack);
    EXPECT_EQ(benchtest::Ends(b, "X" + kPack), 1);
    Deb(ScaleAction(0));
    EXPECT_EQ(LastBox(), kMachine + L"\n" + k17010);
    EXPECT_EQ(benchtest::Ends(b, ScaleAction(0)), 1);
    EXPECT_EQ(Opened(), 0);
    Rst(ScaleAction(0));  // not the open action: nothing
    Deb(ScaleAction(0));
    EXPECT_EQ(benchtest::Ends(b, ScaleAction(0)), 2);
    Rst("X" + kPack);
    b.QueueDialog(benchtest::Dialog(kScaleDialog, {benchtest::Click(2)}));
    Deb(ScaleAction(0));
    EXPECT_EQ(Opened(), 1);
    EXPECT_EQ(benchtest::Ends(b, "X" + kPack), 1);
}

TEST_F(TurboScale, TransmissionEndsOnlyForTheWrittenPack) {
    Options two;
    two.packs = 2;
    Calpack pack = LabelledPack(two);
    pack.Find(kPack1)->errorCode = 5;
    pack.Find(kPack1)->errorText = "Timeout";
    Bench& b = Start(std::move(pack));
    const std::string action = ScaleAction(1, 1);
    b.QueueDialog(benchtest::Dialog(kScaleDialog, {benchtest::Select(kHorizontal, 1), benchtest::Click(1)}));
    Deb(action);
    EXPECT_EQ(b.triggered(), std::vector<std::string>{kPack1});
    b.Call("FEM", kLive, kPack);
    b.Call("ERR", kLive, kPack);
    EXPECT_EQ(benchtest::Ends(b, action), 0);
    EXPECT_EQ(Boxes(), 0u);
    b.Call("ERR", kLive, kPack1);
    EXPECT_EQ(LastBox(), kMachine + L"\nTurbo pack 1\nFinal transmission error\nTimeout\nAction aborted");
    EXPECT_EQ(benchtest::Ends(b, action), 1);
    b.Call("FEM", kLive, kPack1);  // ended once only
    EXPECT_EQ(benchtest::Ends(b, action), 1);
}

TEST_F(TurboScale, ResetClosesTheDialogAndRunsTheDeferredCheck) {
    Bench& b = Start(LabelledPack());
    b.calpack().Find(kPack)->value = Value::Words(PackTable(kBadVar));
    const std::string action = ScaleAction(0);
    b.QueueDialog(benchtest::Dialog(kScaleDialog, {benchtest::Select(kHorizontal, 1), benchtest::Call("VAL", kPack),
                                                   benchtest::Export("RSTECHTUR", action), benchtest::Click(1)}));
    Deb(action);
    EXPECT_EQ(Var(kPack).value.words, PackTable(kBadVar));  // nothing written
    EXPECT_EQ(benchtest::Ends(b, action), 1);
    EXPECT_EQ(Var(kPack).mark, 1);  // the check deferred by the open dialog ran
    b.QueueDialog(benchtest::Dialog(kScaleDialog, {benchtest::Click(2)}));
    Deb(action);
    EXPECT_EQ(Opened(), 2);
}

TEST(TurboSweep, TheMapScaleActionSurvivesEveryFailingCall) {
    Options two;
    two.packs = 2;
    Calpack pack = LabelledPack(two);
    const auto result = benchtest::Sweep(PluginPath(), pack, [](Bench& b) {
        b.Call("RUN", kLive, kDesc);
        if (!b.actionsDone().empty()) return;
        // Entry 0 is there whatever the host lists.
        b.QueueDialog(benchtest::Dialog(kScaleDialog, {benchtest::Select(kVertical, 0), benchtest::Select(kHorizontal, 0),
                                                       benchtest::Click(1)}));
        b.CallExport("DEBECHTUR", kLive, ScaleAction(2, 1));
        b.Call("ERR", kLive, kPack1);
        b.Call("FEM", kLive, kPack1);
        b.Call("VAL", kLive, kPack1);
        b.CallExport("RSTECHTUR", kLive, ScaleAction(2, 1));
    });
    EXPECT_GT(result.runs, 0);
    EXPECT_TRUE(result.ok()) << result.Text();
}

TEST_F(Turbo, ChangeNoticeWhoseRereadFailsLeavesATableOfUnknownFormat) {
    for (const calbench::Fault& fault : benchtest::FailedRereads(kPack)) {
        Finish();  // one bench at a time
        Bench& b = Start(Pack());
        ASSERT_FALSE(benchtest::ReportHasRow(b, L"CALPACK MAJOR ERROR"));
        b.AddFault(fault);
        b.Call("VAL", kLive, kPack);
        benchtest::ExpectUnknownFormatAfterFailedReread(b, kPack, kDesc, kLive);
    }
}

TEST_F(TurboScale, FrenchRunShowsNoEnglishText) {
    Options o;
    o.pack = PackTable(kBadVar, 999);
    Calpack pack = Pack(o);
    pack.machine.language = 1036;
    Bench& b = Start(pack);
    b.QueueDialog(benchtest::Dialog(kScaleDialog, {benchtest::Click(2)}));
    Deb(ScaleAction(0));
    benchtest::ExpectShownInFrench(b, "PlgTur");
}

}  // namespace
