// The pilot plug-in through the bench host: RUN's labels, descriptions,
// marks and report; the save; the value texts; the order and module
// notices; the connection send; the tables that fail RUN.
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench_test.h"
#include "plugin_fixture.h"
#include "french_run.h"
#include "pil_bench_pack.h"

namespace {

using namespace pil::bench;

const std::wstring k17014 =
    L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of pilot modules "
    L"configurations aborted.\nContact Torvel";

class PilSetting : public benchtest::PluginTest {
protected:
    PilSetting() : PluginTest("PlgPil", kIndex) {}
    // The library unloads before the next bench loads it.
    Bench& Start(Calpack pack) { return PluginTest::Start(std::move(pack), kTable); }
    calbench::Variable& V(const std::string& name) { return *bench_->calpack().Find(name); }
    std::vector<std::wstring> BoxTexts() const { return benchtest::BoxTexts(*bench_); }
    std::vector<std::wstring> ReportRows() const { return benchtest::ReportRows(*bench_); }
    std::string Format(const std::string& exportName, int32_t id, int32_t raw, int32_t mode, uint32_t index = kIndex) {
        return bench_->Format(exportName, {static_cast<int32_t>(index), id, raw, mode}).value_or("<none>");
    }
    // The names of the calls of one code since `from`.
    Names Calls(int32_t code, size_t from = 0) const {
        Names out;
        const auto& calls = bench_->calls();
        for (size_t i = from; i < calls.size(); ++i)
            if (calls[i].code == code) out.push_back(calls[i].name);
        return out;
    }
};

TEST_F(PilSetting, RunLabelsDescribesMarksAndReports) {
    Bench& b = Start(Pack());
    EXPECT_TRUE(BoxTexts().empty()) << ::testing::PrintToString(BoxTexts());
    EXPECT_EQ(benchtest::Ends(b, kTable), 0);  // RUN leaves its action open

    // The labels: every configuration table, then every map, then every
    // pilot variable; each title line replaced.
    EXPECT_EQ(Calls(calvane::HOST_WRITE_VAR_TEXTS), (Names{"CFG_0", "CFG_1", "MAP_0", "MAP_1", "PIL_00", "PIL_01"}));
    EXPECT_EQ(V("MAP_0").texts, (Names{"(MD1) ", "(MD1) "}));
    EXPECT_EQ(V("PIL_01").texts, (Names{"(MD2) "}));

    EXPECT_EQ(V("ENTRY_0").value.text, "Average calculation\nValue memorized at ECU switch off");
    EXPECT_EQ(V("ENTRY_1").value.text, "Error or unknown configuration\n");
    EXPECT_EQ(V("CFG_0").mark, 0);
    EXPECT_EQ(V("CFG_1").mark, 1);
    EXPECT_EQ(V(kOrder).mark, 0);
    // A valid typed module shows its map and variable; a faulty one hides them.
    EXPECT_EQ(V("MAP_0").scaleX, -1);
    EXPECT_EQ(V("MAP_1").writtenState.value_or(-1), -1);

    b.Call("SAV", kIndex, kTable);
    EXPECT_EQ(ReportRows(), (std::vector<std::wstring>{L"PILOT CONFIG 2", L"Unknown configuration type", L""}));
    EXPECT_EQ(b.refusedSaves(), 1);

    // Closed with an incomplete data set: the save stays refused.
    b.Call("CLS", kIndex, kTable);
    b.Call("SAV", kIndex, kTable);
    EXPECT_EQ(b.refusedSaves(), 2);
}

TEST_F(PilSetting, SaveOfACompleteSetIsAccepted) {
    Bench& b = Start(Pack({Config(0x8002), Config(0x0010)}));
    b.Call("SAV", kIndex, kTable);
    EXPECT_EQ(b.refusedSaves(), 0);
    EXPECT_EQ(V("ENTRY_1").value.text, "Temporal calculation\nValue automatically initialized (OFF)");
}

TEST_F(PilSetting, ValueTexts) {
    Bench& b = Start(Pack({Config(0x8002), Config(0x0010), Config(0x0001), Config(0)}));
    (void)b;
    const int32_t temporal = 0x8000 + 1234;
    struct Case {
        const char* exportName;
        int32_t id;
        int32_t raw;
        int32_t mode;
        const char* text;
    };
    const Case cases[] = {
        {"MAPPILOT", MapId(0), 1536, 0, " 1.50000"},
        {"MAPPILOT", MapId(1), temporal, 0, "  12.340"},
        {"MAPPILOT", MapId(1), temporal, 1, "   +1234"},
        {"MAPPILOT", MapId(1), 1, 0, "  ERROR-"},
        {"MAPPILOT", MapId(1), 0xFFFF, 0, " 327.670"},
        {"MAPPILOT", MapId(2), kCoordinateMinimum - 1, 0, "  ERROR-"},
        {"MAPPILOT", MapId(2), kCoordinateMinimum, 0, "  -32512"},
        {"MAPPILOT", MapId(2), 0x8000, 0, "      +0"},
        {"MAPPILOT", 0x7777, 5, 0, "        "},
        {"VALPILOT", PilotId(0), 1536, 0, "    1536"},
        {"VALPILOT", PilotId(1), temporal, 1, " +12.340"},
        {"VALPILOT", PilotId(1), 0x8000 + 5, 1, "  +0.050"},
        {"VALPILOT", PilotId(2), 0x7FFF, 0, "      -1"},
        {"VALPILOT", PilotId(3), 0x8005, 0, "INACTIVE"},
        {"VALPILOT", PilotId(3), 0x8005, 1, "      +5"},
        {"VALPILOT", 0x2000, 5, 0, "        "},  // neither a pilot variable nor linked
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.exportName, c.id, c.raw, c.mode), c.text) << c.exportName << " " << c.id << " " << c.raw;
    EXPECT_EQ(Format("MAPPILOT", MapId(0), 1536, 0, 1024), "        ");
    EXPECT_EQ(Format("VALPILOT", PilotId(0), 1536, 0, 3), "        ");  // an empty slot
}

// A French run gives the value texts of the French library, eight wide.
TEST_F(PilSetting, FrenchValueTexts) {
    Calpack pack = Pack({Config(0x8002), Config(0x0010), Config(0x0001), Config(0)});
    pack.machine.language = 1036;
    // Coordinate cells up to 0x1000, so that a cell above it is out of range.
    pack.Find("TAB_PILLIM")->value.dwords[2] = 0x1000;
    Start(pack);
    struct Case {
        const char* exportName;
        int32_t id;
        int32_t raw;
        int32_t mode;
        const char* text;
    };
    const Case cases[] = {
        {"MAPPILOT", MapId(1), 0, 0, "   ARRET"},
        {"MAPPILOT", MapId(1), 1, 0, " ERREUR-"},
        {"MAPPILOT", MapId(2), kCoordinateMinimum - 1, 0, " ERREUR-"},
        {"MAPPILOT", MapId(2), 0x2000, 0, " ERREUR+"},
        {"VALPILOT", PilotId(1), 0, 0, "   ARRET"},
        {"VALPILOT", PilotId(3), 0x8005, 0, " INACTIF"},
        {"VALPILOT", PilotId(0), 1536, 0, "    1536"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.exportName, c.id, c.raw, c.mode), c.text) << c.exportName << " " << c.id << " " << c.raw;
    benchtest::ExpectShownInFrench(*bench_, "PlgPil");
}

// A Coordinate module's text does not depend on its vertical input: the
// input's name is not asked (an unknown id would cost a search of every
// variable).
TEST_F(PilSetting, ACoordinateValueTextAsksNothingOfItsInput) {
    std::vector<uint16_t> coordinate = Config(0x0001);
    coordinate[7] = static_cast<uint16_t>(kInput);
    coordinate[8] = 0;
    Start(Pack({coordinate, Config(0x8002)}));
    const size_t from = bench_->calls().size();
    EXPECT_EQ(Format("VALPILOT", PilotId(0), 0x8000, 0), "      +0");
    size_t names = 0;
    for (size_t i = from; i < bench_->calls().size(); ++i) {
        const int32_t code = bench_->calls()[i].code;
        names += code == calvane::HOST_GET_VAR_NAME || code == calvane::HOST_LIST_VARIABLES ? 1 : 0;
    }
    EXPECT_EQ(names, 1u);  // the pilot variable's own id
}

TEST_F(PilSetting, OrderNoticeRechecksTheOrder) {
    Bench& b = Start(Pack({Config(0x8002), Config(0x8002)}));
    V(kOrder).value = Value::Words({6, 0, 0});
    b.CallExport("ORDSETPIL", kIndex, kOrder);
    b.Call("SAV", kIndex, kTable);
    EXPECT_EQ(ReportRows(), (std::vector<std::wstring>{
                                L"Incorrect modules calculation order : some ordinals are used more than once, you "
                                L"must verify it.",
                                L""}));
    EXPECT_EQ(b.refusedSaves(), 1);
    EXPECT_EQ(V(kOrder).mark, 1);

    struct Case {
        std::vector<uint16_t> order;
        const wchar_t* first;
    };
    const Case cases[] = {
        {{6, 2, 0}, L"Incorrect modules calculation order : some ordinals are out of limits, you must verify it."},
        {{8, 0, 1, 2}, L"CALPACK MAJOR ERROR"},
    };
    for (const Case& c : cases) {
        V(kOrder).value = Value::Words(c.order);
        b.CallExport("ORDSETPIL", kIndex, kOrder);
        b.Call("SAV", kIndex, kTable);
        ASSERT_FALSE(ReportRows().empty());
        EXPECT_EQ(ReportRows().front(), c.first);
    }
    V(kOrder).value = Value::Words({6, 1, 0});
    b.CallExport("ORDSETPIL", kIndex, kOrder);
    const int refused = b.refusedSaves();
    b.Call("SAV", kIndex, kTable);
    EXPECT_EQ(b.refusedSaves(), refused);
}

TEST_F(PilSetting, ConnectionWaitsUntilEveryModuleIsValid) {
    Calpack pack = Pack();
    for (size_t i = 0; i < 2; ++i) pack.Find(Pilot(i))->syncA = pack.Find(Pilot(i))->syncB = 0;
    Bench& b = Start(pack);
    b.Call("CON", kIndex, kTable);
    EXPECT_TRUE(b.triggered().empty());

    V("CFG_1").value = Value::Words(Config(0xC002));
    const size_t from = b.calls().size();
    b.Call("VAL", kIndex, "CFG_1");
    EXPECT_EQ(V("CFG_1").mark, 0);
    EXPECT_EQ(b.triggered(), (Names{"PIL_00", "PIL_01"}));
    for (const auto& c : b.calls())
        if (c.code == calvane::HOST_TRIGGER_VAR) {
            EXPECT_EQ(c.sent, "{-1, 3}");
        }
    EXPECT_EQ(Calls(calvane::HOST_READ_VAR_ARRAY, from), (Names{"CFG_1"}));
}

TEST_F(PilSetting, ManyModulesAreChecked) {
    std::vector<std::vector<uint16_t>> configs(33, Config(0x0001));
    Bench& b = Start(Pack(configs));
    EXPECT_TRUE(BoxTexts().empty()) << ::testing::PrintToString(BoxTexts());
    EXPECT_EQ(V("PIL_20").texts, (Names{"(MD33) "}));
    EXPECT_EQ(V("ENTRY_32").value.text, "Coordinate calculation\nValue initialized on pilot map calculation");
    b.Call("SAV", kIndex, kTable);
    EXPECT_EQ(b.refusedSaves(), 0);
}

TEST_F(PilSetting, BadTablesFailRun) {
    struct Case {
        const char* what;
        std::function<void(Calpack&)> spoil;
    };
    const Case cases[] = {
        {"module table of 13 words",
         [](Calpack& p) {
             auto d = p.Find(kTable)->value.dwords;
             d.resize(13);
             d[0] = 52;
             p.Find(kTable)->value = Value::Dwords(d);
         }},
        {"mask without a type bit",
         [](Calpack& p) {
             auto d = p.Find(kTable)->value.dwords;
             d[8] = 0x2000;
             p.Find(kTable)->value = Value::Dwords(d);
         }},
        {"limits minimum above maximum",
         [](Calpack& p) {
             auto d = p.Find("TAB_PILLIM")->value.dwords;
             d[1] = 5;
             d[2] = 4;
             p.Find("TAB_PILLIM")->value = Value::Dwords(d);
         }},
        {"pilot name without an underscore",
         [](Calpack& p) {
             calbench::Variable v = *p.Find("PIL_01");
             p.variables.erase("PIL_01");
             v.name = "PIL01";
             p.Add(v);
             p.Reindex();
         }},
    };
    for (const Case& c : cases) {
        Calpack pack = Pack();
        c.spoil(pack);
        Bench& b = Start(pack);
        EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{L"Bench ECU\n" + k17014})) << c.what;
        EXPECT_EQ(benchtest::Ends(b, kTable), 1) << c.what;
        b.Call("SAV", kIndex, kTable);
        EXPECT_EQ(b.refusedSaves(), 1) << c.what;
        ASSERT_FALSE(ReportRows().empty()) << c.what;
        EXPECT_EQ(ReportRows().front(), L"CALPACK MAJOR ERROR") << c.what;
        benchtest::ExpectNoAuditProblem(b);
    }
}

TEST_F(PilSetting, RunAfterAFailedOneHoldsEachModuleOnce) {
    Bench& b = Load(Pack());
    // The second module's table read fails half-way through the load.
    b.AddFault(calbench::Fault::Error(calvane::HOST_READ_VAR_ARRAY, "CFG_1", 1));
    b.Call("RUN", kIndex, kTable);
    EXPECT_EQ(benchtest::Ends(b, kTable), 1);
    b.ClearFaults();
    const size_t from = b.calls().size();
    b.Call("RUN", kIndex, kTable);
    EXPECT_EQ(Calls(calvane::HOST_WRITE_VAR_TEXTS, from).size(), 6u);
    b.Call("SAV", kIndex, kTable);
    EXPECT_EQ(ReportRows(), (std::vector<std::wstring>{L"PILOT CONFIG 2", L"Unknown configuration type", L""}));
}

}  // namespace

namespace {

TEST_F(PilSetting, ShorterOrderOfASlotWithoutMachineIsCompletedAndItsNoticeSkipped) {
    Bench& b = Load(Pack());
    b.Call("RUN", 5, kTable);
    V(kOrder).value = Value::Words({4, 0});
    b.CallExport("ORDSETPIL", 5, kOrder);
    EXPECT_EQ(V(kOrder).value.words, (std::vector<uint16_t>{6, 0, 1}));
    EXPECT_EQ(V(kOrder).mark, 0);
    // The notice of that write only clears the skip.
    size_t from = b.calls().size();
    b.CallExport("ORDSETPIL", 5, kOrder);
    EXPECT_TRUE(Calls(calvane::HOST_READ_VAR_ARRAY, from).empty());
    from = b.calls().size();
    b.CallExport("ORDSETPIL", 5, kOrder);
    EXPECT_EQ(Calls(calvane::HOST_READ_VAR_ARRAY, from), (Names{kOrder}));
}

TEST_F(PilSetting, RefusedOrderWriteSkipsNoNotice) {
    Bench& b = Load(Pack());
    b.Call("RUN", 5, kTable);
    V(kOrder).value = Value::Words({4, 0});
    b.AddFault(calbench::Fault::Error(calvane::HOST_WRITE_VAR_DATA, kOrder, 1));
    b.CallExport("ORDSETPIL", 5, kOrder);
    EXPECT_EQ(V(kOrder).value.words, (std::vector<uint16_t>{4, 0}));
    b.ClearFaults();
    const size_t from = b.calls().size();
    b.CallExport("ORDSETPIL", 5, kOrder);
    EXPECT_EQ(Calls(calvane::HOST_READ_VAR_ARRAY, from), (Names{kOrder}));
    EXPECT_EQ(V(kOrder).value.words, (std::vector<uint16_t>{6, 0, 1}));
}

}  // namespace

namespace {

TEST_F(PilSetting, SensorTableLinksTheReplacementVariable) {
    Bench& b = Start(Pack({Config(0x0001), Config(0x0001)}));
    EXPECT_EQ(V("ENTRY_0").value.text, "Coordinate calculation\nValue initialized on pilot map calculation");
    // The measurement's own strategy replaces it by PIL_00; a record with
    // r10 = 0 links nothing whatever r11 holds.
    std::vector<uint16_t> sensors = V(kSensors).value.words;
    sensors[8] = 0x1;
    sensors[11] = static_cast<uint16_t>(PilotId(0));
    sensors[12] = 0;
    sensors.resize(33, 0);
    sensors[0] = 66;
    sensors[17] = 0x2000;
    sensors[24] = 0x1;
    sensors[27] = 0;
    sensors[28] = static_cast<uint16_t>(PilotId(1));
    V(kSensors).value = Value::Words(sensors);
    b.Call("SEN", kIndex, kSensors);
    EXPECT_EQ(V("ENTRY_0").value.text,
              "Replacement value on Boost pressure measurement error\nValue initialized on pilot map calculation");
    EXPECT_EQ(V("ENTRY_1").value.text, "Coordinate calculation\nValue initialized on pilot map calculation");
    V(kSensors).flags = 0x88000000u;  // not usable: nothing changes
    V(kSensors).value = Value::Words(Pack().Find(kSensors)->value.words);
    b.Call("SEN", kIndex, kSensors);
    EXPECT_EQ(V("ENTRY_0").value.text,
              "Replacement value on Boost pressure measurement error\nValue initialized on pilot map calculation");
}

}  // namespace
