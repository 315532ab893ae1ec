// The configuration display through the bench host: the machine
// configuration dialog, the tuning list, the busy and reset rules, creation
// and the fault sweep.
#include <calbench/bench.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "bench_test.h"
#include "plugin_fixture.h"
#include "french_run.h"

namespace {

using calbench::Bench;
using calbench::Calpack;
using calbench::Value;
using calbench::Variable;
using Rows = std::vector<std::string>;

constexpr uint32_t kIndex = 8;
const std::string kAction = "ETA_SHOW";
constexpr int kConfigDialog = 1010, kConfigList = 1074;
constexpr int kTuningDialog = 1011, kTuningList = 1076;
const std::string kEmpty = " | ";
const std::wstring k17010 = L"Bench ECU\nThis function can not be executed\nAn other action is running on this machine";

std::string PluginPath() { return benchtest::PluginPath("EtaPnl"); }

Variable& Add(Calpack& pack, const std::string& name, int32_t id, Value value, const std::string& label = "") {
    Variable v;
    v.name = name;
    v.id = id;
    v.value = std::move(value);
    v.label = label;
    return pack.Add(v);
}

std::vector<uint16_t> Sized(std::vector<uint16_t> words) {
    words[0] = static_cast<uint16_t>(2 * words.size());
    return words;
}

// A measurement record of the measurement configuration.
void AddRecord(std::vector<uint16_t>& table, int32_t id, uint16_t code) {
    std::vector<uint16_t> r(16, 0);
    r[0] = static_cast<uint16_t>(id & 0xFFFF);
    r[1] = static_cast<uint16_t>(id >> 16);
    r[6] = code;
    table.insert(table.end(), r.begin(), r.end());
}

// An output's configuration table (20 words).
std::vector<uint16_t> Output(uint16_t code, uint16_t parameter = 0) {
    std::vector<uint16_t> t(20, 0);
    t[6] = code;
    t[16] = parameter;
    return Sized(t);
}

std::vector<uint16_t> Gearbox(size_t words) {
    std::vector<uint16_t> t(words, 0);
    t[12] = 1;
    if (words > 16) t[16] = 2;
    return Sized(t);
}

constexpr uint16_t kConfigured = 0x0300;  // a measurement type of a configured kind

// A machine with every section of the configuration.
Calpack FullPack() {
    Calpack pack;
    pack.machine.name = "Bench ECU";
    pack.constants["VALUSER_LSTSEN"] = 0x4;
    pack.constants["VALUSER_LSTCMD"] = 0x8;

    std::vector<uint16_t> sensors = {0};
    AddRecord(sensors, 301, kConfigured);  // TURBO_RPMMES_2
    AddRecord(sensors, 302, 0x0100);       // GEAR_POS_0
    AddRecord(sensors, 303, kConfigured);  // PRS_HFUEL_0
    AddRecord(sensors, 304, 0x0A00);       // TURBO_RPMMES_0, of a kind that does not count
    Add(pack, "CNF_SENSORS", 100, Value::Words(Sized(sensors))).kind = 1;
    pack.Find("CNF_SENSORS")->category = 0x4;
    Add(pack, "TURBO_RPMMES_2", 301, Value::Int(0));
    Add(pack, "GEAR_POS_0", 302, Value::Int(0));
    Add(pack, "PRS_HFUEL_0", 303, Value::Int(0));
    Add(pack, "TURBO_RPMMES_0", 304, Value::Int(0));

    const struct {
        int32_t id;
        uint16_t code;
        uint16_t parameter;
    } outputs[] = {{401, 0x2808, 0}, {402, 0x280C, 0}, {403, 0x3001, 6}, {404, 0x2007, 0}, {405, 0x2009, 0}};
    std::vector<uint16_t> summary = {0};
    for (const auto& o : outputs) {
        summary.insert(summary.end(), {o.code, static_cast<uint16_t>(o.id), 0});
        const std::string n = std::to_string(o.id - 400);
        Add(pack, "TAB_OUT_" + n, o.id, Value::Words(Output(o.code, o.parameter)), "Output " + n);
    }
    Add(pack, "CNF_OUTPUTS", 101, Value::Words(Sized(summary))).kind = 1;
    pack.Find("CNF_OUTPUTS")->category = 0x8;

    Add(pack, "TAB_CNFCYL", 200, Value::Words({6, 4, 16384}));
    std::vector<uint16_t> wheel(17, 0);
    wheel[1] = 0x3C3A;
    wheel[3] = 800;
    wheel[11] = 1;
    wheel[13] = 2;
    Add(pack, "TAB_CNFVLM", 201, Value::Words(Sized(wheel)));
    Add(pack, "TAB_CNFSRNREG", 202, Value::Words({4, 1}), "Engine speed sensor");
    Add(pack, "TAB_CNFSRNPHA", 203, Value::Words({4, 0}), "Phase sensor");
    Add(pack, "AVANCE_RPMH_0", 204, Value::Int(0)).text31 = "  12.5 ";
    Add(pack, "AFL_INTAKE_0", 205, Value::Int(0));
    Add(pack, "TIMMAX_BANG", 206, Value::Int(30));
    // Two 1 x 1 maps and the pack name "INJ7".
    Add(pack, "TAB_CALINJ_0", 207,
        Value::Words(Sized({0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x4E49, 0x374A})));
    Add(pack, "TAB_CNFLIMRAC", 208, Value::Words({18, 1, 0, 0, 0, 0, 0, 0, 0}));
    Add(pack, "TAB_CNFGEDSEQ", 209, Value::Words(Gearbox(45)));
    Add(pack, "PERM_REGEN_0", 210, Value::Int(1));
    return pack;
}

const Rows kFullRows = {
    "Cylinders # | 4",
    "Angle between 1st and 2nd cylinder | 180.00",
    kEmpty,
    "Flywheel type | 60-2 teeth",
    "Type of camshaft phase | Mark on teeth state, 2 camshaft teeth",
    "Top Dead Center advance | 12.5 \xC2\xB0",
    "Minimum RPM for synchronization lost test | 800",
    kEmpty,
    "Engine speed sensor | Inductive",
    "Phase sensor | Hall effect",
    kEmpty,
    "Load calculation | Airflow meter / RPM (one fly by wire)",
    " | One base turbo",
    " | One sequential turbo with rpm measurement",
    " | Bang-bang enabled",
    kEmpty,
    "Injectors | INJ7",
    kEmpty,
    "Engine RPM limiter type | With move off limiter",
    kEmpty,
    "Sequential gear box | 2 gear(s) ",
    " | Analog switch",
    kEmpty,
    "Fuel pressure following | ",
    kEmpty,
    "DPF regeneration calculations actvated | ",
    kEmpty,
    "Rev-counter pulses by engine cycle | 6",
    kEmpty,
    "Output 1 | Fly by wire PWM twin command positive asynchronous output (bank 1)",
    "Output 2 | Command not used or negative part of a twin command",
    "Output 3 | Revcounter command",
    "Output 4 | PWM turbo pressure command (bank 1)",
    "Output 5 | PWM turbo pressure command (sequential)",
    kEmpty,
};

class ConfigurationDisplay : public benchtest::PluginTest {
protected:
    ConfigurationDisplay() : PluginTest("EtaPnl", kIndex) {}
    Bench& Start(Calpack pack) { return Load(std::move(pack)); }
    // The configuration rows of a machine.
    Rows ConfigRows(Calpack pack) {
        Bench& b = Start(std::move(pack));
        b.CallExport("DEBSETETA", kIndex, kAction);
        EXPECT_EQ(Ends(kAction), 1);
        return benchtest::ListRowsAtOpen(b, kConfigDialog, kConfigList);
    }
    int Opened(int templateId) const { return DialogsOpened(templateId); }
};

TEST_F(ConfigurationDisplay, ShowsEverySectionOfTheMachineAndWritesNothing) {
    EXPECT_EQ(ConfigRows(FullPack()), kFullRows);
    EXPECT_TRUE(bench_->transcript().end() != std::find(bench_->transcript().begin(), bench_->transcript().end(),
                                                        "dialog open 1010 \"Machine configuration Bench ECU\""));
    EXPECT_TRUE(bench_->writes().empty());
    EXPECT_TRUE(bench_->boxes().empty());
}

// Without any of the tables only the always-present sections remain.
TEST_F(ConfigurationDisplay, BareMachineShowsLoadAndOutputSectionsOnly) {
    Calpack pack;
    pack.machine.name = "Bench ECU";
    EXPECT_EQ(ConfigRows(pack), (Rows{"Load calculation | Throttle angle / RPM", kEmpty, kEmpty}));
}

struct Variation {
    const char* what;
    std::function<void(Calpack&)> change;
    Rows present;  // rows that must be there, in this order
    Rows absent;   // rows (or row prefixes) that must not be there
};

bool HasPrefix(const Rows& rows, const std::string& prefix) {
    return std::any_of(rows.begin(), rows.end(), [&](const std::string& r) { return r.rfind(prefix, 0) == 0; });
}

TEST_F(ConfigurationDisplay, SectionsFollowTheirTables) {
    const auto words = [](const char* name, std::vector<uint16_t> w) {
        return [name, w](Calpack& p) { p.Find(name)->value = Value::Words(w); };
    };
    const auto wheelWord = [](size_t i, uint16_t v) {
        return [i, v](Calpack& p) { p.Find("TAB_CNFVLM")->value.words[i] = v; };
    };
    const Variation cases[] = {
        {"cylinder table of 4 words", words("TAB_CNFCYL", {8, 4, 16384, 0}), {}, {"Cylinders #", "Angle between"}},
        {"no angle",
         words("TAB_CNFCYL", {6, 4, 0}),
         {"Cylinders # | 4", kEmpty, "Flywheel type | 60-2 teeth"},
         {"Angle"}},
        {"36+24 wheel", wheelWord(1, 0x243C), {"Flywheel type | 36+24 teeth"}, {}},
        {"regular wheel", wheelWord(1, 0x3C3C), {"Flywheel type | 60 teeth all the same"}, {}},
        {"phase on dynamic search",
         [](Calpack& p) {
             p.Find("TAB_CNFVLM")->value.words[11] = 6;
             p.Find("TAB_CNFVLM")->value.words[13] = 4;
         },
         {"Type of camshaft phase | Mark on dynamic search, 4 maximum engine rounds", "Engine speed sensor | Inductive",
          kEmpty, "Load calculation"},
         {"Phase sensor"}},
        {"one camshaft tooth",
         wheelWord(13, 0x0101),
         {"Type of camshaft phase | Mark on teeth state, 1 camshaft tooth"},
         {}},
        {"no phase", wheelWord(13, 0), {"Type of camshaft phase | Phase not used or not present"}, {}},
        {"unknown phase", wheelWord(11, 9), {"Type of camshaft phase | Unknown type"}, {"Phase sensor"}},
        {"wheel table of 16 words",
         [](Calpack& p) { p.Find("TAB_CNFVLM")->value = Value::Words(Sized(std::vector<uint16_t>(16))); },
         {"Engine speed sensor | Inductive", kEmpty, "Load calculation"},
         {"Flywheel type", "Phase sensor", "Top Dead"}},
        {"speed sensor not received",
         [](Calpack& p) { p.Find("TAB_CNFSRNREG")->flags = 0x40000000u; },
         {"Phase sensor | Hall effect"},
         {"Engine speed sensor"}},
        {"bang-bang off",
         [](Calpack& p) { p.Find("TIMMAX_BANG")->value = Value::Int(0); },
         {" | Bang-bang disabled"},
         {}},
        {"pressure load",
         [](Calpack& p) {
             p.variables.erase("AFL_INTAKE_0");
             Add(p, "PRS_INTAKE_0", 211, Value::Int(0));
         },
         {"Load calculation | Intake pressure / RPM (one fly by wire)", " | One base turbo"},
         {}},
        {"throttle load",
         [](Calpack& p) {
             p.variables.erase("AFL_INTAKE_0");
             p.variables.erase("PRS_INTAKE_0");
         },
         {"Load calculation | Throttle angle / RPM (one fly by wire)", kEmpty, "Injectors | INJ7"},
         {" | One", " | Bang-bang"}},
        {"injector table without a second map",
         [](Calpack& p) { p.Find("TAB_CALINJ_0")->value.words[13] = 0; },
         {"Injectors | Configuration not selected"},
         {}},
        {"limiter without move off",
         [](Calpack& p) { p.Find("TAB_CNFLIMRAC")->value.words[1] = 2; },
         {"Engine RPM limiter type | Standard limiter (no move off limiter)"},
         {}},
        {"limiter not received", [](Calpack& p) { p.Find("TAB_CNFLIMRAC")->flags = 0x20000000u; }, {}, {"Engine RPM"}},
        {"gear box of 39 words", words("TAB_CNFGEDSEQ", Gearbox(39)), {}, {"Sequential gear box", " | Analog"}},
        {"gear box of 44 words", words("TAB_CNFGEDSEQ", Gearbox(44)), {}, {"Sequential gear box"}},
        {"robotized gear box of 1 gear with on-off switch",
         words("TAB_CNFGEDSEQ", Sized(std::vector<uint16_t>(42))),
         {"Robotized gear box | 1 gear(s) ", " | On-Off switch"},
         {}},
        {"regeneration off", [](Calpack& p) { p.Find("PERM_REGEN_0")->value = Value::Int(0); }, {}, {"DPF"}},
        // Without the measurement configuration: no turbo measurement, no
        // gear position, no fuel pressure sensor.
        {"measurements unknown",
         [](Calpack& p) { p.constants.erase("VALUSER_LSTSEN"); },
         {" | One base turbo", " | One sequential turbo", " | Bang-bang enabled"},
         {"Sequential gear box", "Fuel pressure", " | One sequential turbo with"}},
        // Without the summary: no outputs, no turbo, no rev counter.
        {"outputs unknown",
         [](Calpack& p) { p.Find("CNF_OUTPUTS")->flags = 0x40000000u; },
         {"Load calculation | Airflow meter / RPM", " | No turbo-charged", kEmpty, "Injectors | INJ7"},
         {"Output", "Rev-counter", " | Bang-bang", "Load calculation | Airflow meter / RPM (one"}},
        {"summary of a bad size",
         [](Calpack& p) {
             p.Find("CNF_OUTPUTS")->value.words.push_back(0x2006);
             p.Find("CNF_OUTPUTS")->value.words[0] += 2;
         },
         {},
         {"Output", "Fuel pressure management"}},
        {"rev counter table unreadable",
         words("TAB_OUT_3", Sized(std::vector<uint16_t>(19))),
         {"Output 2 | Command not used", "Output 4 | PWM turbo"},
         {"Rev-counter", "Output 3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Calpack pack = FullPack();
        c.change(pack);
        const Rows rows = ConfigRows(pack);
        auto at = rows.begin();
        for (const auto& want : c.present) {
            at = std::find_if(at, rows.end(), [&](const std::string& r) { return r.rfind(want, 0) == 0; });
            EXPECT_NE(at, rows.end()) << "missing or out of order: " << want << "\n" << ::testing::PrintToString(rows);
            if (at == rows.end()) break;
            ++at;
        }
        for (const auto& unwanted : c.absent) EXPECT_FALSE(HasPrefix(rows, unwanted)) << unwanted;
        benchtest::ExpectNoAuditProblem(*bench_);
    }
}

// The camshaft labels share their ids with the framework's machine reset
// texts, which the display has no use for: in either language the labels show.
TEST_F(ConfigurationDisplay, CamshaftAndFuelPressureOutputsShowTheirManagement) {
    for (int32_t language : {1033, 1036}) {
        SCOPED_TRACE(language);
        Calpack pack = FullPack();
        pack.machine.language = language;
        pack.Find("CNF_OUTPUTS")->value = Value::Words(Sized({0, 0x2006, 402, 0, 0x2803, 402, 0, 0x2005, 402, 0}));
        const Rows rows = ConfigRows(pack);
        const Rows want =
            language == 1036
                ? Rows{"Régulation de la pression carburant | ",
                       "Gestion du calage de l'arbre à cames d'admission du banc de cylindres 1 | ",
                       "Gestion du calage de l'arbre à cames d'échappement du banc de cylindres 2 | ", kEmpty}
                : Rows{"Fuel pressure management | ", "Cylinders bank 1 intake camshaft positioning management | ",
                       "Cylinders bank 2 exhaust camshaft positioning management | ", kEmpty};
        auto at = std::search(rows.begin(), rows.end(), want.begin(), want.end());
        EXPECT_NE(at, rows.end()) << ::testing::PrintToString(rows);
    }
}

// A second action is refused while a dialog action is open, also after
// its dialog closed and before its reset; the open action ends once.
TEST_F(ConfigurationDisplay, SecondActionIsRefusedUntilTheReset) {
    Bench& b = Start(FullPack());
    b.QueueDialog(benchtest::Dialog(kConfigDialog, {benchtest::Export("DEBSETETA", "SECOND"), benchtest::Click(1)}));
    b.CallExport("DEBSETETA", kIndex, kAction);
    EXPECT_EQ(Ends("SECOND"), 1);
    EXPECT_EQ(Ends(kAction), 1);
    EXPECT_EQ(Opened(kConfigDialog), 1);
    b.CallExport("DEBSETLST", kIndex, "THIRD");
    EXPECT_EQ(Ends("THIRD"), 1);
    EXPECT_EQ(Opened(kTuningDialog), 0);
    EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{k17010, k17010}));
    // Resets of another name or of the other action change nothing.
    b.CallExport("RSTSETETA", kIndex, "SECOND");
    b.CallExport("RSTSETLST", kIndex, kAction);
    b.CallExport("DEBSETLST", kIndex, "FOURTH");
    EXPECT_EQ(Opened(kTuningDialog), 0);
    b.CallExport("RSTSETETA", kIndex, kAction);
    b.CallExport("DEBSETLST", kIndex, "FIFTH");
    EXPECT_EQ(Opened(kTuningDialog), 1);
    EXPECT_EQ(Ends("FIFTH"), 1);
    EXPECT_EQ(Ends(kAction), 1);
}

// The reset closes the open dialog; its action ends once and a new one may open.
TEST_F(ConfigurationDisplay, ResetClosesTheOpenDialog) {
    Bench& b = Start(FullPack());
    b.QueueDialog(benchtest::Dialog(kTuningDialog, {benchtest::Export("RSTSETLST", "LIST")}));
    b.CallExport("DEBSETLST", kIndex, "LIST");
    EXPECT_EQ(Ends("LIST"), 1);
    b.CallExport("DEBSETETA", kIndex, kAction);
    EXPECT_EQ(Opened(kConfigDialog), 1);
    EXPECT_EQ(Ends(kAction), 1);
    EXPECT_TRUE(bench_->boxes().empty());
}

TEST_F(ConfigurationDisplay, TuningListShowsMapsBeforeVariables) {
    Calpack pack;
    pack.machine.name = "Bench ECU";
    const auto tunable = [&](const std::string& name, int32_t kind, int32_t id) -> Variable& {
        Variable& v = Add(pack, name, id, Value::Int(0), name + " label");
        v.kind = kind;
        v.comment = name + " comment";
        v.v28 = 1;
        return v;
    };
    tunable("A_VARIABLE", 0, 0x10001);
    tunable("B_MAP", 2, 0x10002);
    tunable("C_VARIABLE", 0, 0x10003);
    tunable("D_MAP", 2, 0x10004);
    tunable("E_CONFIG", 1, 0x10005);
    tunable("F_OTHER_GROUP", 2, 0x20006);
    tunable("G_NOT_SYNCED", 2, 0x10007).syncB = 0;
    tunable("H_NO_28", 0, 0x10008).v28 = 0;
    tunable("I_NO_ATTR_A", 0, 0x10009).attrA = 0;
    Bench& b = Start(pack);
    b.CallExport("DEBSETLST", kIndex, "LIST");
    EXPECT_EQ(
        benchtest::ListRowsAtOpen(b, kTuningDialog, kTuningList),
        (Rows{"Map | B_MAP label | B_MAP comment", "Map | D_MAP label | D_MAP comment",
              "Variable | A_VARIABLE label | A_VARIABLE comment", "Variable | C_VARIABLE label | C_VARIABLE comment"}));
    EXPECT_TRUE(bench_->transcript().end() != std::find(bench_->transcript().begin(), bench_->transcript().end(),
                                                        "dialog open 1011 \"Tuning configuration Bench ECU\""));
    EXPECT_EQ(Ends("LIST"), 1);
}

TEST_F(ConfigurationDisplay, CreationRefusedBelowHandleStateThree) {
    Calpack pack = FullPack();
    pack.machine.handleState = 2;
    Bench& b = Start(pack);
    b.CallExport("DEBSETETA", kIndex, kAction);
    b.CallExport("DEBSETLST", kIndex, "LIST");
    EXPECT_EQ(Ends(kAction), 1);
    EXPECT_EQ(Ends("LIST"), 1);
    EXPECT_EQ(Opened(kConfigDialog) + Opened(kTuningDialog), 0);
    EXPECT_TRUE(bench_->boxes().empty());
}

TEST(ConfigurationDisplaySweep, BothDialogsSurviveEveryHostFault) {
    const auto drive = [](Bench& b) {
        b.CallExport("DEBSETETA", kIndex, kAction);
        b.CallExport("RSTSETETA", kIndex, kAction);
        b.CallExport("DEBSETLST", kIndex, "LIST");
        b.CallExport("RSTSETLST", kIndex, "LIST");
    };
    Calpack pack = FullPack();
    Variable& map = Add(pack, "B_MAP", 0x10002, Value::Int(0), "map");
    map.kind = 2;
    map.v28 = 1;
    const auto result = benchtest::Sweep(PluginPath(), pack, drive);
    EXPECT_TRUE(result.ok()) << ::testing::PrintToString(result.failures);
    EXPECT_GT(result.runs, 0);
}

TEST_F(ConfigurationDisplay, FrenchRunShowsNoEnglishText) {
    Calpack pack = FullPack();
    pack.machine.language = 1036;
    Bench& b = Start(pack);
    b.QueueDialog(benchtest::Dialog(kConfigDialog, {benchtest::Click(1)}));
    b.CallExport("DEBSETETA", kIndex, kAction);
    benchtest::ExpectShownInFrench(b, "EtaPnl");
}

}  // namespace
