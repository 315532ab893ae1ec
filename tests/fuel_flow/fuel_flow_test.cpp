// The fuel flow plug-in through the bench host: load, configuration check,
// scale bindings, the import guard of the PID and pressure target maps, and
// the map-scale edit of the PID maps.
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include "bench_test.h"
#include "french_run.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using calbench::Bench;
using calbench::Calpack;
using calbench::Value;
using Words = std::vector<uint16_t>;

constexpr uint32_t kIndex = 8;
const std::string kSet = "SET_DBF";
const std::string kList = "TAB_FNCLIST";
const std::string kTable = "TAB_CNFDBF";
const std::string kEdit = "DBF_EDIT";
// The six maps in descriptor order.
const std::string kMaps[] = {"MAP_DIF", "MAP_INT", "MAP_MINI", "MAP_MAXI", "MAP_PRSLOAD", "MAP_PRSIDLE"};
const std::string kMapLabels[] = {"Differential map", "Integral map", "Mini map", "Maxi map", "Loaded", "Idle"};
enum { kDif, kInt, kMin, kMax, kLoaded, kIdle };
// Input variables: one with a high half, and the free Differential input.
constexpr int32_t kInA = 100;
constexpr int32_t kInB = 0x10065;
constexpr int32_t kInC = 102;
constexpr int32_t kInFree = 103;

const std::wstring kMachine = L"Bench ECU";
const std::wstring k17014 =
    L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of Fuel flow "
    L"calibration aborted.\nContact Torvel";
const std::wstring k17402 =
    L"DANGEROUS OPERATION:\nThe\n- Differential map\nof the fuel flow PID has been modified by the data "
    L"importation.\nVERIFY that the horizontal scale input variable of this map is compatible with the new values "
    L"of this maps.";
const std::wstring k17404 =
    L"DANGEROUS OPERATION:\nThe\n- Minimum Integral map\nof the fuel flow PID has been modified by the data "
    L"importation.\nVERIFY that the horizontal scale input variable of this map is compatible with the new values "
    L"of this maps.";
const std::wstring k17422 =
    L"DANGEROUS OPERATION:\nThe data importation has tried to modify the\n- Differential map\nof the fuel flow "
    L"PID.\nThe modification of this map has been refused because the fuel flow management is not validated.";
const std::wstring k17420List =
    L"DANGEROUS OPERATION:\nThe data importation has tried to modify these maps of the fuel flow PID:\n"
    L"- Differential\n- Integral\n"
    L"The modification of these maps has been refused because the fuel flow management is not validated.";
const std::wstring k17400List =
    L"DANGEROUS OPERATION:\nThese maps of the fuel flow PID have been modified by the data importation:\n"
    L"- Differential\n- Maximum Integral\n"
    L"VERIFY that the horizontal scale input variables of these two maps are compatible with the new values of "
    L"these maps.";
const std::wstring k17413 =
    L"DANGEROUS OPERATION:\nThe horizontal scale input variable of the\nIntegral map\nof the fuel flow PID has been "
    L"modified by the data importation.\nVERIFY that the values of this map are compatible with this new input "
    L"variable.";
const std::wstring k17433 =
    L"DANGEROUS OPERATION:\nThe data importation has tried to modify the horizontal scale input variable of the\n- "
    L"Integral map\nof the fuel flow PID.\nThis new input variable has been refused because the fuel flow "
    L"management is not validated.";
const std::wstring k17430List =
    L"DANGEROUS OPERATION:\nThe data importation has tried to modify the horizontal scale input variables of these "
    L"maps of the fuel flow PID:\n- Differential\n- Minimum Integral\n"
    L"These new input variables have been refused because the fuel flow management is not validated.";
const std::wstring k17426 =
    L"DANGEROUS OPERATION:\nThe data importation has tried to modify the\n- Fuel pressure target on engine "
    L"loaded.\nThe modification of this map has been refused because the fuel flow management is not validated.";
const std::wstring k17441 =
    L"DANGEROUS OPERATION:\nThe data importation has modified the map\n- Fuel pressure target on engine tick "
    L"over.\nWithout modifying the map\n- Fuel pressure target on engine loaded.\nVERIFY that the two maps are "
    L"compatible.";

std::string PluginPath() { return benchtest::PluginPath("PlgDbf"); }

// A configuration table with the four inputs (id 0: none, written 0 / 0xFFFF).
Words Table(int32_t dif = kInA, int32_t in = kInB, int32_t mini = 0, int32_t maxi = kInC) {
    Words t{28, 4, 5, 7, 9, 11};
    for (int32_t id : {dif, in, mini, maxi}) {
        const auto u = static_cast<uint32_t>(id);
        t.push_back(id == 0 ? 0 : static_cast<uint16_t>(u & 0xFFFF));
        t.push_back(id == 0 ? 0xFFFF : static_cast<uint16_t>(u >> 16));
    }
    return t;
}
const Words kValidList{8, 0x2006, 1, 2};
const Words kNotValidList{8, 0x2005, 0x2006, 2};

Words MapValue(int map, uint16_t v = 1) { return {8, static_cast<uint16_t>(10 * map + v), v, v}; }

Calpack Pack(Words table = Table(), Words list = kValidList, std::vector<uint32_t> set = {36, 11, 12, 13, 14, 15, 16,
                                                                                            17, 18}) {
    Calpack pack;
    pack.machine.name = "Bench ECU";
    pack.constants = {{"VALUSER_LSTSEL", 0x1}, {"VALUSER_LSTSXC", 0x2}, {"VALUSER_LSTPIL", 0x4},
                      {"VALUSER_LSTPID", 0x8}};
    auto add = [&pack](const std::string& name, int32_t id, Value value, int32_t category = 0,
                       const std::string& label = "") {
        calbench::Variable v;
        v.name = name;
        v.id = id;
        v.value = std::move(value);
        v.category = category;
        v.label = label.empty() ? name : label;
        pack.Add(v);
    };
    add(kSet, 10, Value::Dwords(std::move(set)));
    add(kList, 11, Value::Words(std::move(list)));
    add(kTable, 12, Value::Words(std::move(table)));
    for (int m = 0; m < 6; ++m) add(kMaps[m], 13 + m, Value::Words(MapValue(m)), 0, kMapLabels[m]);
    // Selectable inputs; IN_C is also on the PID list.
    add("IN_A", kInA, Value::Int(0), 0x1, "Input A");
    add("IN_B", kInB, Value::Int(0), 0x1, "Input B");
    add("IN_C", kInC, Value::Int(0), 0x1 | 0x8, "Input C");
    add("DIF_PRSHFUEL_0", kInFree, Value::Int(0));
    calbench::Variable edit;
    edit.name = kEdit;
    edit.id = 50;
    edit.related = kMaps[kDif];
    pack.Add(edit);
    return pack;
}

class FuelFlow : public ::testing::Test {
protected:
    Bench& Start(Calpack pack) {
        bench_.reset();  // one bench at a time: the newest is the current one
        bench_ = std::make_unique<Bench>(std::move(pack));
        std::string error;
        EXPECT_TRUE(bench_->Load(PluginPath(), &error)) << error;
        EXPECT_TRUE(bench_->Handshake().ok());
        bench_->Call("RUN", kIndex, kSet);
        return *bench_;
    }
    void TearDown() override {
        if (bench_) benchtest::ExpectNoAuditProblem(*bench_);
    }

    // An import as Calvane runs it: IMA, the writes with their notices, EMA.
    struct Write {
        std::string name;
        Words value;
    };
    void Import(const std::vector<Write>& writes) {
        Bench& b = *bench_;
        b.Call("IMA", kIndex, "");
        for (const Write& w : writes) {
            b.calpack().Find(w.name)->value = Value::Words(w.value);
            b.Call(w.name == kTable ? "VAL" : "MAP", kIndex, w.name);
        }
        b.Call("EMA", kIndex, "");
    }

    std::vector<std::wstring> BoxTexts() const {
        std::vector<std::wstring> out;
        for (const auto& box : bench_->boxes()) out.push_back(box.text);
        return out;
    }
    // The boxes of the import end, without the machine name and empty line.
    std::vector<std::wstring> ImportBoxes() const {
        std::vector<std::wstring> out;
        const std::wstring head = kMachine + L"\n\n";
        for (const auto& box : bench_->boxes()) {
            if (box.text.rfind(head, 0) != 0) continue;
            EXPECT_EQ(box.type, 0x30u) << "exclamation icon, OK button";
            out.push_back(box.text.substr(head.size()));
        }
        return out;
    }
    std::vector<std::wstring> ReportRows() const { return benchtest::ReportRows(*bench_); }
    Words Now(const std::string& name) const { return bench_->calpack().Find(name)->value.words; }
    int32_t ScaleY(int map) const { return bench_->calpack().Find(kMaps[map])->scaleY; }
    std::optional<int32_t> Mark() const { return bench_->calpack().Find(kTable)->mark; }
    int Ends(const std::string& name) const { return benchtest::Ends(*bench_, name); }

    std::unique_ptr<Bench> bench_;
};

// ---- load and check -------------------------------------------------------------

TEST_F(FuelFlow, GoodTableBindsEachPidMapScaleToItsInput) {
    Start(Pack());
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_EQ(Mark(), 0);
    EXPECT_EQ(ScaleY(kDif), kInA);
    EXPECT_EQ(ScaleY(kInt), kInB);
    EXPECT_EQ(ScaleY(kMin), static_cast<int32_t>(0xFFFF0000u));  // no input: the pair as the table holds it
    EXPECT_EQ(ScaleY(kMax), kInC);
    EXPECT_EQ(ScaleY(kLoaded), -1);
    EXPECT_EQ(Ends(kSet), 0);  // the RUN action stays open
}

TEST_F(FuelFlow, FaultyTablesAreReportedMarkedAndLeaveTheScalesAlone) {
    struct Case {
        const char* what;
        Words table;
        std::vector<std::wstring> rows;
    };
    Words structure = Table();
    structure[4] = 8;
    Words oddSize = Table();
    oddSize.push_back(0);
    oddSize[0] = 30;
    const Case cases[] = {
        {"size", oddSize,
         {L"CALPACK MAJOR ERROR", L"This Calpack cannot be used and cannot be saved:",
          L"Fuel flow configuration not known by the ECU"}},
        {"structure", structure, {L"Unknown fuel flow configuration table structure"}},
        {"two unknown inputs", Table(kInA, 0x2000, 0, 0x3000),
         {L"Horizontal scale input variable of fuel flow PID Integral map not known by the ECU",
          L"Horizontal scale input variable of fuel flow PID maxi limit map not known by the ECU"}},
    };
    for (const Case& c : cases) {
        Start(Pack(c.table));
        EXPECT_EQ(ReportRows(), c.rows) << c.what;
        EXPECT_EQ(Mark(), 1) << c.what;
        for (int m = 0; m < 4; ++m) EXPECT_EQ(ScaleY(m), -1) << c.what;
        bench_->Call("SAV", kIndex, kSet);
        EXPECT_EQ(bench_->refusedSaves(), 1) << c.what;
        benchtest::ExpectNoAuditProblem(*bench_);
    }
}

TEST_F(FuelFlow, UnreadableCommandConfigurationFailsTheRun) {
    struct Case {
        const char* what;
        std::vector<uint32_t> set;
    };
    const Case cases[] = {
        {"40 bytes", {40, 11, 12, 13, 14, 15, 16, 17, 18, 0}},
        {"unknown function list", {36, 99, 12, 13, 14, 15, 16, 17, 18}},
        {"unknown tick-over map", {36, 11, 12, 13, 14, 15, 16, 17, 99}},
    };
    for (const Case& c : cases) {
        Bench& b = Start(Pack(Table(), kValidList, c.set));
        EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{kMachine + L"\n" + k17014}) << c.what;
        EXPECT_EQ(Ends(kSet), 1) << c.what;
        b.Call("SAV", kIndex, kSet);
        EXPECT_EQ(b.refusedSaves(), 1) << c.what;
        // A setting that does not run ignores the import verbs.
        const size_t calls = b.calls().size();
        for (const char* verb : {"IMA", "MAP", "EMA"}) b.Call(verb, kIndex, kMaps[kDif]);
        EXPECT_EQ(b.calls().size(), calls) << c.what;
        benchtest::ExpectNoAuditProblem(b);
    }
}

TEST_F(FuelFlow, ValueChangeDuringAnEditIsCheckedAtReset) {
    Bench& b = Start(Pack());
    b.Call("DEB", kIndex, kEdit);
    EXPECT_EQ(Ends(kEdit), 1);
    Words broken = Table();
    broken[1] = 5;
    b.calpack().Find(kTable)->value = Value::Words(broken);
    b.Call("VAL", kIndex, kTable);
    EXPECT_TRUE(ReportRows().empty());
    b.Call("RST", kIndex, kEdit);
    EXPECT_EQ(ReportRows(), std::vector<std::wstring>{L"Unknown fuel flow configuration table structure"});
    // A wrong layout refuses the next edit.
    b.Call("DEB", kIndex, kEdit);
    ASSERT_FALSE(b.boxes().empty());
    EXPECT_NE(b.boxes().back().text.find(L"Config table format unknown"), std::wstring::npos);
    EXPECT_EQ(Ends(kEdit), 2);
}

// ---- the import guard: PID maps ---------------------------------------------------

TEST_F(FuelFlow, FunctionListDecidesBetweenWarningAndRefusal) {
    struct Case {
        const char* what;
        Words list;
        bool validated;
    };
    const Case cases[] = {
        {"one triplet, pump flow code", {8, 0x2006, 1, 2}, true},
        {"second triplet, synchronous code", {14, 1, 0x2006, 0x2006, 0x4001, 0, 0}, true},
        {"code in a triplet's second word", {8, 1, 0x2006, 2}, false},
        {"incomplete triplet", {10, 0x2006, 1, 2, 3}, false},
        {"size word alone", {2}, false},
    };
    for (const Case& c : cases) {
        Start(Pack(Table(), c.list));
        Import({{kMaps[kDif], MapValue(kDif, 7)}});
        if (c.validated) {
            EXPECT_EQ(ImportBoxes(), std::vector<std::wstring>{k17402}) << c.what;
            EXPECT_EQ(Now(kMaps[kDif]), MapValue(kDif, 7)) << c.what;
        } else {
            EXPECT_EQ(ImportBoxes(), std::vector<std::wstring>{k17422}) << c.what;
            EXPECT_EQ(Now(kMaps[kDif]), MapValue(kDif)) << c.what;
        }
        benchtest::ExpectNoAuditProblem(*bench_);
    }
}

TEST_F(FuelFlow, UnreadableFunctionListRefusesTheImport) {
    Calpack pack = Pack();
    Bench& b = Start(pack);
    b.AddFault(calbench::Fault::Error(calvane::HOST_READ_VAR_ARRAY, kList, calvane::HOST_ERR_ACTION));
    Import({{kMaps[kDif], MapValue(kDif, 7)}});
    EXPECT_EQ(ImportBoxes(), std::vector<std::wstring>{k17422});
    EXPECT_EQ(Now(kMaps[kDif]), MapValue(kDif));
}

TEST_F(FuelFlow, SeveralPidMapsAreListedInOneBox) {
    Start(Pack(Table(), kNotValidList));
    Import({{kMaps[kInt], MapValue(kInt, 5)}, {kMaps[kDif], MapValue(kDif, 5)}});
    EXPECT_EQ(ImportBoxes(), std::vector<std::wstring>{k17420List});
    EXPECT_EQ(Now(kMaps[kDif]), MapValue(kDif));
    EXPECT_EQ(Now(kMaps[kInt]), MapValue(kInt));

    Start(Pack());
    Import({{kMaps[kMax], MapValue(kMax, 5)}, {kMaps[kDif], MapValue(kDif, 5)}});
    EXPECT_EQ(ImportBoxes(), std::vector<std::wstring>{k17400List});
    EXPECT_EQ(Now(kMaps[kMax]), MapValue(kMax, 5));
}

TEST_F(FuelFlow, LimitMapsWithTheirOldValuesAndTheFreeInputAreNotReported) {
    // Minimum Integral written with the same values; Differential on the free input.
    for (const Words& list : {kValidList, kNotValidList}) {
        Start(Pack(Table(kInFree), list));
        Import({{kMaps[kMin], MapValue(kMin)}, {kMaps[kDif], MapValue(kDif, 9)}});
        EXPECT_TRUE(ImportBoxes().empty());
        EXPECT_EQ(Now(kMaps[kDif]), MapValue(kDif, 9));
        benchtest::ExpectNoAuditProblem(*bench_);
    }
    Start(Pack());
    Import({{kMaps[kMin], MapValue(kMin, 4)}});
    EXPECT_EQ(ImportBoxes(), std::vector<std::wstring>{k17404});
}

TEST_F(FuelFlow, MapWrittenOutsideAnImportBecomesTheAcceptedValue) {
    Bench& b = Start(Pack(Table(), kNotValidList));
    b.calpack().Find(kMaps[kMin])->value = Value::Words(MapValue(kMin, 3));
    b.Call("MAP", kIndex, kMaps[kMin]);
    EXPECT_TRUE(b.boxes().empty());
    // The same values again in an import: nothing changed.
    Import({{kMaps[kMin], MapValue(kMin, 3)}});
    EXPECT_TRUE(ImportBoxes().empty());
    // The Differential map's copy was refreshed the same way: a refusal restores the new value.
    b.calpack().Find(kMaps[kDif])->value = Value::Words(MapValue(kDif, 3));
    b.Call("MAP", kIndex, kMaps[kDif]);
    Import({{kMaps[kDif], MapValue(kDif, 8)}});
    EXPECT_EQ(Now(kMaps[kDif]), MapValue(kDif, 3));
}

// ---- the import guard: input variables -----------------------------------------

TEST_F(FuelFlow, ChangedInputIsWarnedAndAnEmptyPairCountsAsNone) {
    Start(Pack());
    Import({{kTable, Table(kInA, kInC)}});
    EXPECT_EQ(ImportBoxes(), std::vector<std::wstring>{k17413});
    EXPECT_EQ(Now(kTable), Table(kInA, kInC));
    EXPECT_EQ(ScaleY(kInt), kInC);  // the check of the table ran during the import

    // An empty pair counts as no input whatever its high half.
    Start(Pack(Table(), kNotValidList));
    Words imported = Table();
    imported[11] = 0;  // Minimum Integral: (0, 0xFFFF) becomes (0, 0)
    Import({{kTable, imported}});
    EXPECT_TRUE(ImportBoxes().empty());
    EXPECT_EQ(Now(kTable), imported);
}

TEST_F(FuelFlow, RefusedInputsAreCopiedBackIntoTheImportedTable) {
    Start(Pack(Table(kInA, kInB, 0, kInC), kNotValidList));
    // Differential and Minimum Integral inputs change; Integral and its map change together.
    Import({{kTable, Table(kInC, kInA, kInB, kInC)}, {kMaps[kInt], MapValue(kInt, 6)}});
    EXPECT_EQ(ImportBoxes(), std::vector<std::wstring>{k17430List});
    EXPECT_EQ(Now(kTable), Table(kInA, kInA, 0, kInC));
    EXPECT_EQ(Now(kMaps[kInt]), MapValue(kInt, 6));

    Start(Pack(Table(), kNotValidList));
    Import({{kTable, Table(kInA, kInC)}});
    EXPECT_EQ(ImportBoxes(), std::vector<std::wstring>{k17433});
    EXPECT_EQ(Now(kTable), Table());
    // The scale follows the restored input, not the refused one.
    EXPECT_EQ(ScaleY(kInt), kInB);
}

TEST_F(FuelFlow, TableWrittenWithItsPidMapReportsNothingOfThatMap) {
    for (const Words& list : {kValidList, kNotValidList}) {
        Start(Pack(Table(), list));
        Import({{kMaps[kInt], MapValue(kInt, 6)}, {kTable, Table(kInA, kInC)}});
        EXPECT_TRUE(ImportBoxes().empty());
        EXPECT_EQ(Now(kTable), Table(kInA, kInC));
        EXPECT_EQ(Now(kMaps[kInt]), MapValue(kInt, 6));
        benchtest::ExpectNoAuditProblem(*bench_);
    }
}

// ---- the import guard: pressure target maps ------------------------------------

TEST_F(FuelFlow, PressureTargetWrittenAloneIsWarnedOrRestored) {
    struct Case {
        const char* what;
        Words list;
        std::vector<Write> writes;
        std::vector<std::wstring> boxes;
        Words loaded, idle;  // the maps afterwards
    };
    const Case cases[] = {
        {"tick over, validated", kValidList, {{kMaps[kIdle], MapValue(kIdle, 2)}}, {k17441}, MapValue(kLoaded),
         MapValue(kIdle, 2)},
        {"tick over, same values", kValidList, {{kMaps[kIdle], MapValue(kIdle)}}, {}, MapValue(kLoaded),
         MapValue(kIdle)},
        {"loaded, not validated", kNotValidList, {{kMaps[kLoaded], MapValue(kLoaded, 2)}}, {k17426},
         MapValue(kLoaded), MapValue(kIdle)},
        {"both, validated", kValidList,
         {{kMaps[kLoaded], MapValue(kLoaded, 2)}, {kMaps[kIdle], MapValue(kIdle, 2)}}, {}, MapValue(kLoaded, 2),
         MapValue(kIdle, 2)},
        {"both, not validated", kNotValidList,
         {{kMaps[kLoaded], MapValue(kLoaded, 2)}, {kMaps[kIdle], MapValue(kIdle, 2)}}, {}, MapValue(kLoaded, 2),
         MapValue(kIdle, 2)},
        {"loaded and Differential, not validated", kNotValidList,
         {{kMaps[kLoaded], MapValue(kLoaded, 2)}, {kMaps[kDif], MapValue(kDif, 2)}}, {k17426, k17422},
         MapValue(kLoaded), MapValue(kIdle)},
    };
    for (const Case& c : cases) {
        Start(Pack(Table(), c.list));
        Import(c.writes);
        EXPECT_EQ(ImportBoxes(), c.boxes) << c.what;
        EXPECT_EQ(Now(kMaps[kLoaded]), c.loaded) << c.what;
        EXPECT_EQ(Now(kMaps[kIdle]), c.idle) << c.what;
        benchtest::ExpectNoAuditProblem(*bench_);
    }
}

TEST_F(FuelFlow, RefusedRestoreShowsTheWriteErrorAndStillTheNotice) {
    Bench& b = Start(Pack(Table(), kNotValidList));
    b.AddFault(calbench::Fault::Error(calvane::HOST_WRITE_VAR_DATA, kMaps[kLoaded], calvane::HOST_ERR_ACTION));
    Import({{kMaps[kLoaded], MapValue(kLoaded, 2)}});
    ASSERT_EQ(b.boxes().size(), 2u);
    EXPECT_EQ(b.boxes()[0].type & 0xF0u, 0x10u);  // the write's error box
    EXPECT_EQ(ImportBoxes(), std::vector<std::wstring>{k17426});
    EXPECT_EQ(Now(kMaps[kLoaded]), MapValue(kLoaded, 2));
}

TEST_F(FuelFlow, ImportEndActsOnceAndOnlyAfterAnImportStart) {
    Bench& b = Start(Pack(Table(), kNotValidList));
    // MAP without IMA: the new value is accepted; EMA alone does nothing.
    b.calpack().Find(kMaps[kDif])->value = Value::Words(MapValue(kDif, 4));
    b.Call("MAP", kIndex, kMaps[kDif]);
    size_t calls = b.calls().size();
    b.Call("EMA", kIndex, "");
    EXPECT_EQ(b.calls().size(), calls);
    Import({{kMaps[kDif], MapValue(kDif, 5)}});
    EXPECT_EQ(ImportBoxes(), std::vector<std::wstring>{k17422});
    EXPECT_EQ(Now(kMaps[kDif]), MapValue(kDif, 4));
    calls = b.calls().size();
    b.Call("EMA", kIndex, "");
    EXPECT_EQ(b.calls().size(), calls);
    EXPECT_EQ(ImportBoxes().size(), 1u);
    // A slot without a setting, and names that are none of the maps.
    b.Call("IMA", 9, "");
    b.Call("IMA", kIndex, "");
    b.Call("MAP", kIndex, "OTHER_MAP");
    b.Call("EMA", 1024, "");
    b.Call("EMA", kIndex, "");
    EXPECT_EQ(ImportBoxes().size(), 1u);
    for (const char* verb : {"TIM", "CON", "DEC"}) EXPECT_TRUE(b.Call(verb, kIndex, kSet)) << verb;
}

// ---- the map-scale edit ----------------------------------------------------------------

constexpr int kScaleDialog = 1010;
constexpr int kVerticalCombo = 1071;
constexpr int kHorizontalCombo = 1067;
const std::wstring k17010 = L"This function can not be executed\nAn other calibration is running on this machine";
const std::wstring k17015 =
    L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nConfig table format unknown\nAction "
    L"canceled";
const std::wstring k17016 =
    L"The data to be tuned has not been received from the machine\n\nThe setting can not be done yet";

// The pack whose edit action concerns that map.
Calpack EditPack(int map, Words table = Table()) {
    Calpack pack = Pack(std::move(table));
    pack.Find(kEdit)->related = kMaps[map];
    return pack;
}

class FuelFlowScale : public FuelFlow {
protected:
    // The transcript line of a control of the n-th opened dialog.
    std::string ControlAtOpen(int id) const {
        const std::string key = "  control " + std::to_string(id) + " ";
        bool open = false;
        for (const auto& line : bench_->transcript()) {
            if (line.rfind("dialog open", 0) == 0) open = true;
            if (open && line.rfind(key, 0) == 0) return line;
        }
        return {};
    }
    bool DialogOpened(const std::string& caption = "") const {
        for (const auto& line : bench_->transcript())
            if (line.rfind("dialog open " + std::to_string(kScaleDialog) + caption, 0) == 0) return true;
        return false;
    }
    int Writes() const {
        int n = 0;
        for (const auto& w : bench_->writes()) n += w.code == calvane::HOST_WRITE_VAR_DATA ? 1 : 0;
        return n;
    }
    void Edit(std::vector<calbench::Act> acts) {
        bench_->SetEcho(calbench::Echo::After);
        bench_->QueueDialog(benchtest::Dialog(kScaleDialog, std::move(acts)));
        bench_->Call("DEB", kIndex, kEdit);
    }
};

TEST_F(FuelFlowScale, NoInputOpensOnNoDataAndTheChosenIdIsWrittenTransmittedAndBound) {
    Bench& b = Start(EditPack(kDif, Table(0)));
    Edit({benchtest::Select(kHorizontalCombo, 2), benchtest::Click(1)});
    EXPECT_TRUE(DialogOpened(" \"Differential map Bench ECU\"")) << ::testing::PrintToString(b.transcript());
    EXPECT_NE(ControlAtOpen(kHorizontalCombo).find("items=[\"NO DATA\", \"Input A\", \"Input B\", \"Input C\"] sel=0"),
              std::string::npos)
        << ControlAtOpen(kHorizontalCombo);
    EXPECT_EQ(ControlAtOpen(kVerticalCombo), "  control 1071 ComboBox \"\" disabled");  // empty, not chosen
    Words expected = Table(0);
    expected[6] = 0x0065;
    expected[7] = 0x0001;
    EXPECT_EQ(Now(kTable), expected);
    EXPECT_EQ(b.triggered(), std::vector<std::string>{kTable});
    EXPECT_EQ(Ends(kEdit), 0);
    b.Call("FEM", kIndex, kTable);
    EXPECT_EQ(Ends(kEdit), 1);
    b.Call("VAL", kIndex, kTable);
    EXPECT_EQ(ScaleY(kDif), kInB);
    b.Call("RST", kIndex, kEdit);
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(FuelFlowScale, EachPidMapEditsItsOwnPairAndNoDataWritesTheEmptyPair) {
    // Current inputs: A, B, none, C. Entry 0 is "NO DATA", then A, B, C.
    struct Case {
        int map;
        int select;
        size_t low;
        uint16_t lowWord, highWord;
    };
    const Case cases[] = {
        {kDif, 0, 6, 0, 0xFFFF},
        {kInt, 1, 8, kInA, 0},
        {kMin, 3, 10, kInC, 0},
        {kMax, 0, 12, 0, 0xFFFF},
    };
    for (const Case& c : cases) {
        Bench& b = Start(EditPack(c.map));
        Edit({benchtest::Select(kHorizontalCombo, c.select), benchtest::Click(1)});
        Words expected = Table();
        expected[c.low] = c.lowWord;
        expected[c.low + 1] = c.highWord;
        EXPECT_EQ(Now(kTable), expected) << "map " << c.map;
        EXPECT_EQ(Writes(), 1) << "map " << c.map;
        EXPECT_TRUE(DialogOpened(" \"" + kMapLabels[c.map] + " Bench ECU\"")) << "map " << c.map;
        benchtest::ExpectNoAuditProblem(b);
    }
}

TEST_F(FuelFlowScale, OkWithoutChangeAndCancelWriteNothingAndEndTheAction) {
    for (int button : {1, 2}) {
        Bench& b = Start(EditPack(kInt));
        Edit({benchtest::Click(button)});
        EXPECT_TRUE(DialogOpened()) << button;
        EXPECT_NE(ControlAtOpen(kHorizontalCombo).find("sel=2"), std::string::npos) << ControlAtOpen(kHorizontalCombo);
        EXPECT_EQ(Writes(), 0) << button;
        EXPECT_TRUE(b.triggered().empty()) << button;
        EXPECT_EQ(Ends(kEdit), 1) << button;
        EXPECT_EQ(Now(kTable), Table()) << button;
        benchtest::ExpectNoAuditProblem(b);
    }
}

TEST_F(FuelFlowScale, WithoutFullAccessAPidListInputIsShownAloneAndKept) {
    Calpack pack = EditPack(kMax);
    pack.machine.accessLevel = 6;
    Bench& b = Start(pack);
    Edit({benchtest::Select(kHorizontalCombo, 0), benchtest::Click(1)});
    EXPECT_NE(ControlAtOpen(kHorizontalCombo).find("items=[\"Input C\"] sel=0"), std::string::npos)
        << ControlAtOpen(kHorizontalCombo);
    EXPECT_EQ(Writes(), 0);
    EXPECT_EQ(Now(kTable), Table());
    EXPECT_EQ(Ends(kEdit), 1);
    // Another map of the same tuner is offered the inputs outside the restricted lists.
    b.Call("RST", kIndex, kEdit);
    b.calpack().Find(kEdit)->related = kMaps[kDif];
    Edit({benchtest::Click(2)});
    EXPECT_NE(ControlAtOpen(kHorizontalCombo).find("items=[\"Input C\"]"), std::string::npos);  // first dialog
    bool offered = false;
    for (const auto& line : b.transcript())
        offered = offered || line.find("items=[\"NO DATA\", \"Input A\", \"Input B\"] sel=1") != std::string::npos;
    EXPECT_TRUE(offered);
}

TEST_F(FuelFlowScale, UnknownInputStillOpensTheDialog) {
    Bench& b = Start(EditPack(kDif, Table(99)));
    EXPECT_EQ(Mark(), 1);
    Edit({benchtest::Click(2)});
    EXPECT_TRUE(DialogOpened());
    EXPECT_NE(ControlAtOpen(kHorizontalCombo).find("sel=0"), std::string::npos) << ControlAtOpen(kHorizontalCombo);
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(Ends(kEdit), 1);
    (void)b;
}

TEST_F(FuelFlowScale, RefusalsEndOnlyTheNewActionAndOpenNoDialog) {
    {  // A pressure target map is not one of the PID maps.
        Bench& b = Start(EditPack(kLoaded));
        b.Call("DEB", kIndex, kEdit);
        EXPECT_EQ(Ends(kEdit), 1);
        EXPECT_FALSE(DialogOpened());
        EXPECT_TRUE(BoxTexts().empty());
        benchtest::ExpectNoAuditProblem(b);
    }
    {  // Wrong layout: the map's label, then the format text.
        Words broken = Table();
        broken[2] = 6;
        Bench& b = Start(EditPack(kInt, broken));
        b.Call("DEB", kIndex, kEdit);
        EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{kMachine + L"\nIntegral map\n" + k17015});
        EXPECT_EQ(Ends(kEdit), 1);
        EXPECT_FALSE(DialogOpened());
        // An unreadable label leaves its line out, without a box of its own.
        b.Call("RST", kIndex, kEdit);
        b.AddFault(calbench::Fault::Error(calvane::HOST_READ_VAR_LABEL, kMaps[kInt], 1));
        b.Call("DEB", kIndex, kEdit);
        ASSERT_EQ(BoxTexts().size(), 2u);
        EXPECT_EQ(BoxTexts().back(), kMachine + L"\n" + k17015);
        EXPECT_EQ(Ends(kEdit), 2);
        benchtest::ExpectNoAuditProblem(b);
    }
    {  // Table not received yet.
        Calpack pack = EditPack(kMin);
        pack.Find(kTable)->flags = 0x20000000u;
        Bench& b = Start(pack);
        b.Call("DEB", kIndex, kEdit);
        EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{kMachine + L"\nMini map\n" + k17016});
        EXPECT_EQ(Ends(kEdit), 1);
        EXPECT_FALSE(DialogOpened());
        benchtest::ExpectNoAuditProblem(b);
    }
    {  // A failed RUN leaves the setting not running: the major error again.
        Calpack pack = EditPack(kDif);
        pack.Find(kSet)->value = Value::Dwords({36, 11});
        Bench& b = Start(pack);
        const size_t boxes = BoxTexts().size();
        b.Call("DEB", kIndex, kEdit);
        ASSERT_EQ(BoxTexts().size(), boxes + 1);
        EXPECT_EQ(BoxTexts().back(), kMachine + L"\n" + k17014);
        EXPECT_EQ(Ends(kEdit), 1);
        EXPECT_FALSE(DialogOpened());
    }
}

TEST_F(FuelFlowScale, SecondActionWhileTheDialogIsOpenIsRefusedAndTheOpenEditGoesOn) {
    Bench& b = Start(EditPack(kDif));
    Edit({benchtest::Call("DEB", "OTHER"), benchtest::Select(kHorizontalCombo, 0), benchtest::Click(1)});
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{kMachine + L"\n" + k17010});
    EXPECT_EQ(Ends("OTHER"), 1);
    EXPECT_EQ(Ends(kEdit), 0);
    Words expected = Table();
    expected[6] = 0;
    expected[7] = 0xFFFF;
    EXPECT_EQ(Now(kTable), expected);
    b.Call("FEM", kIndex, kTable);
    EXPECT_EQ(Ends(kEdit), 1);
}

TEST_F(FuelFlowScale, RefusedWriteEndsTheActionWithoutTransmission) {
    Bench& b = Start(EditPack(kDif));
    b.AddFault(calbench::Fault::Error(calvane::HOST_WRITE_VAR_DATA, kTable, 1));
    Edit({benchtest::Select(kHorizontalCombo, 3), benchtest::Click(1)});
    EXPECT_EQ(Now(kTable), Table());
    EXPECT_TRUE(b.triggered().empty());
    EXPECT_EQ(Ends(kEdit), 1);
}

// ---- fault sweep ---------------------------------------------------------------------

TEST(FuelFlowSweep, RunValueEditAndAWarnedImportSurviveEveryFailingCall) {
    auto import = [](Bench& b, const std::string& name, const Words& value) {
        b.calpack().Find(name)->value = Value::Words(value);
        b.Call(name == kTable ? "VAL" : "MAP", kIndex, name);
    };
    struct Case {
        const char* what;
        std::function<void(Bench&)> drive;
    };
    const Case cases[] = {
        {"RUN, SAV, CLS",
         [](Bench& b) {
             b.Call("RUN", kIndex, kSet);
             b.Call("SAV", kIndex, kSet);
             b.Call("CLS", kIndex, kSet);
         }},
        {"RUN, VAL, DEB, RST",
         [](Bench& b) {
             b.Call("RUN", kIndex, kSet);
             if (!b.actionsDone().empty()) return;
             b.Call("VAL", kIndex, kTable);
             b.Call("DEB", kIndex, kEdit);
             b.Call("RST", kIndex, kEdit);
         }},
        {"map-scale edit road",
         [](Bench& b) {
             b.Call("RUN", kIndex, kSet);
             if (!b.actionsDone().empty()) return;
             // Entry 0 is there whatever the host lists.
             b.QueueDialog(benchtest::Dialog(kScaleDialog, {benchtest::Select(kHorizontalCombo, 0), benchtest::Click(1)}));
             b.Call("DEB", kIndex, kEdit);
             b.Call("FEM", kIndex, kTable);
             b.Call("VAL", kIndex, kTable);
             b.Call("RST", kIndex, kEdit);
         }},
        {"validated import",
         [import](Bench& b) {
             b.Call("RUN", kIndex, kSet);
             b.Call("IMA", kIndex, "");
             import(b, kMaps[kDif], MapValue(kDif, 3));
             import(b, kMaps[kMin], MapValue(kMin, 3));
             import(b, kMaps[kIdle], MapValue(kIdle, 3));
             b.Call("EMA", kIndex, "");
             b.Call("IMA", kIndex, "");
             import(b, kTable, Table(kInC, kInA));
             b.Call("EMA", kIndex, "");
         }},
    };
    for (const Case& c : cases) {
        const auto result = benchtest::Sweep(PluginPath(), Pack(), c.drive);
        EXPECT_GT(result.runs, 0) << c.what;
        EXPECT_TRUE(result.ok()) << c.what << "\n" << result.Text();
    }
}

TEST_F(FuelFlowScale, FrenchRunShowsNoEnglishText) {
    Calpack pack = EditPack(kDif, Table(0));
    pack.machine.language = 1036;
    Bench& b = Start(pack);
    Edit({benchtest::Click(2)});
    EXPECT_TRUE(DialogOpened());
    benchtest::ExpectShownInFrench(b, "PlgDbf");
}

}  // namespace
