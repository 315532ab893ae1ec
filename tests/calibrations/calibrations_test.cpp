// The guided calibrations plug-in through the bench host: configuration
// check and report, page rules, the potentiometer, tick-over and mark pages.
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include "bench_test.h"
#include "plugin_fixture.h"
#include "french_run.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using benchtest::Click;
using benchtest::Export;
using calbench::Act;
using calbench::Bench;
using calbench::Calpack;
using calbench::Value;

constexpr uint32_t kIndex = 8;
const std::string kConfig = "TAB_CNFCAL";
const std::vector<uint16_t> kGoodCurve{28, 1, 2, 0, 0, 0, 0, 0, 1000, 0, 800, 4200, 1000, 0};

const std::wstring k17010 = L"M1\nThis function can not be executed\nAn other calibration is running on this machine";
const std::wstring k17015 =
    L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of calibrations "
    L"configurations aborted.\nContact Torvel";
const std::wstring k18001 =
    L"Unknown potentiometre calibration table structure : You have to calibrate the potentiometer";
const std::wstring k17202 =
    L"Mini and maxi tension values have to be different :\nFull release the pedal and record mini,\nPush down the "
    L"pedal and record maxi,\nThen Validate and exit";
const std::wstring k17203 = L"Mini and maxi values are not enought different :\nthe precision of the calibrated value "
                            L"is small, the machine could not work properly";

calbench::Variable Var(const std::string& name, int32_t id, Value value) {
    calbench::Variable v;
    v.name = name;
    v.id = id;
    v.value = std::move(value);
    v.label = "Curve " + name;
    return v;
}

// Slot 8, machine "M1": command text "CN1 = 12 FNC = F_PED", the sensor table
// with PED_LIVE on channel 0x0100, a command list holding type 12, and the
// four potentiometer entries.
Calpack Pack(std::vector<uint32_t> config = {}, std::vector<uint16_t> sensorRecord = {}) {
    Calpack pack;
    pack.machine.name = "M1";
    pack.functions["F_PED"] = calbench::Entry{1, 0};
    if (config.empty()) config = {48, 10, 11, 12, 20, 21, 22, 23, 24, 25, 26, 27};
    pack.Add(Var(kConfig, 1, Value::Dwords(config)));
    pack.Add(Var("CMD_TEXT", 10, Value::Text("CN1 = 12 FNC = F_PED")));
    std::vector<uint16_t> record(16, 0);
    record[0] = 21;  // PED_LIVE
    record[6] = 0x0100;
    if (!sensorRecord.empty()) record = sensorRecord;
    std::vector<uint16_t> sensor{34};
    sensor.insert(sensor.end(), record.begin(), record.end());
    pack.Add(Var("SENSOR_TABLE", 11, Value::Words(sensor)));
    pack.Add(Var("COMMAND_LIST", 12, Value::Words({8, 12, 0, 0})));
    const char* names[] = {"PED", "PEL", "PAP", "EGR"};
    for (int i = 0; i < 4; ++i) {
        pack.Add(Var(std::string("CURVE_") + names[i], 20 + 2 * i, Value::Words(kGoodCurve)));
        pack.Add(Var(std::string(names[i]) + "_LIVE", 21 + 2 * i, Value::Int(0)));
    }
    for (const char* out : {"FORCE_ELMOT_0", "FORCE_EGR_0"}) pack.Add(Var(out, 0, Value::Int(0xFFFF)));
    pack.Add(Var("BASE_REGRAL", 0, Value::Int(900)));
    pack.Add(Var("OFFSET_REGRAL", 0, Value::Int(800)));
    pack.Add(Var("OFFSET_ANGRAL", 0, Value::Int(0)));
    pack.Add(Var("POS_THROTPED_0", 0, Value::Int(0)));
    pack.Add(Var("AVANCE_RPMH_0", 0, Value::Int(32768)));
    pack.Add(Var("FIXED_PHASE_0", 0, Value::Int(0)));
    return pack;
}

class Calibrations : public benchtest::PluginTest {
protected:
    Calibrations() : PluginTest("PlgCal", kIndex) {}
    // One bench at a time in the process.
    Bench& Start(Calpack pack = Pack(), uint32_t index = kIndex) {
        return PluginTest::Start(std::move(pack), kConfig, index);
    }
    void Page(const std::string& exportName, const std::string& name, uint32_t index = kIndex) {
        B().CallExport(exportName, index, name);
    }
    std::vector<std::wstring> Boxes() const { return benchtest::BoxTexts(*bench_); }
    std::vector<std::string> SentTo(int32_t code, const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& c : bench_->calls())
            if (c.code == code && c.name == name) out.push_back(c.sent);
        return out;
    }
};

TEST_F(Calibrations, RunAppliesTheRulesTwiceAndChecksTheCurves) {
    Start();
    EXPECT_EQ(SentTo(calvane::HOST_SET_ENTRY_ATTR_B, "F_PED"), (std::vector<std::string>{"{-1, 1}", "{-1, 0}"}));
    EXPECT_EQ(B().calpack().Find("CURVE_PED")->mark, 0);
    const auto report = B().reportWindow();
    ASSERT_TRUE(report.has_value());
    EXPECT_FALSE(report->visible);
    EXPECT_EQ(report->caption, L"Potentiometers calibration configuration errors M1");
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Ends(kConfig), 0);
}

TEST_F(Calibrations, FaultyCurveIsReportedMarkedAndRefusesTheSave) {
    Start();
    auto curve = kGoodCurve;
    curve[12] = 0;
    curve[13] = 500;
    B().calpack().Find("CURVE_PED")->value = Value::Words(curve);
    B().Call("VAL", kIndex, "CURVE_PED");
    EXPECT_EQ(B().calpack().Find("CURVE_PED")->mark, 1);
    B().Call("SAV", kIndex, kConfig);
    EXPECT_EQ(B().refusedSaves(), 1);
    const auto report = B().reportWindow();
    ASSERT_TRUE(report.has_value());
    ASSERT_GE(report->rows.size(), 2u);
    EXPECT_EQ(report->rows[0][0], L"CURVE CURVE_PED");
    EXPECT_EQ(report->rows[1][0], k18001);
}

TEST_F(Calibrations, UnusableConfigurationFailsTheRunAndEverySave) {
    Start(Pack({20, 10, 11, 12, 20}));
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{L"M1\n" + k17015}));
    EXPECT_EQ(Ends(kConfig), 1);
    B().Call("SAV", kIndex, kConfig);
    EXPECT_EQ(B().refusedSaves(), 1);
    const auto report = B().reportWindow();
    ASSERT_TRUE(report.has_value());
    ASSERT_FALSE(report->rows.empty());
    EXPECT_EQ(report->rows[0][0], L"CALPACK MAJOR ERROR");
    // A potentiometer page needs a running setting.
    Page("DEBSETPED", "CURVE_PED");
    EXPECT_EQ(Boxes().back(), L"M1\n" + k17015);
    EXPECT_EQ(Ends("CURVE_PED"), 1);
}

TEST_F(Calibrations, PageRefusalsAndTransmissionError) {
    Calpack pack = Pack();
    Start(pack);
    B().calpack().machine.connected = false;
    Page("DEBSETPED", "CURVE_PED");
    EXPECT_EQ(Boxes().back(), L"M1\nMachine connection switch off\nCalibration aborted");
    EXPECT_EQ(Ends("CURVE_PED"), 1);
    Page("RSTSETPED", "CURVE_PED");

    B().calpack().machine.connected = true;
    auto* ped = B().calpack().Find("CURVE_PED");
    ped->errorCode = 3;
    ped->errorText = "T";
    B().QueueDialog(benchtest::Dialog(1002, {Export("DEBSETPAP", "CURVE_PAP"), Export("ERRSETPED", "CURVE_PED"),
                                             Click(2)}));
    Page("DEBSETPED", "CURVE_PED");
    const auto boxes = Boxes();
    ASSERT_GE(boxes.size(), 3u);
    EXPECT_EQ(boxes[boxes.size() - 2], k17010);
    EXPECT_EQ(boxes.back(), L"M1\nFinal transmission error\nT\nAction aborted");
    EXPECT_EQ(Ends("CURVE_PAP"), 1);
    EXPECT_EQ(Ends("CURVE_PED"), 2);  // the refused begin, then the error (Cancel ends nothing more)
}

// The tuner's acts of one forced sequence: the run button, then at each
// clock a live value (by the name of a variable holding it) and a tick.
std::vector<Act> Sequence(const std::string& page, size_t ticks) {
    const int clock[] = {0, 100, 600, 700, 860, 900, 1900, 2000, 2160};
    const char* live[] = {"LIVE_LO", "LIVE_LO", "LIVE_HI", "LIVE_HI", "LIVE_HI", "LIVE_LO", "LIVE_LO", "LIVE_LO",
                          "LIVE_LO"};
    std::vector<Act> acts{Click(1118)};
    int now = 0;
    for (size_t k = 0; k < ticks; ++k) {
        Act c;
        c.kind = Act::Clock;
        c.value = clock[k] - now;
        now = clock[k];
        acts.push_back(c);
        acts.push_back(Export("VALSET" + page, live[k]));
        acts.push_back(Export("TIMSETCAL", "CURVE_" + page));
    }
    return acts;
}

Calpack MotorPack() {
    Calpack pack = Pack();
    pack.Add(Var("LIVE_HI", 0, Value::Int(4000)));
    pack.Add(Var("LIVE_LO", 0, Value::Int(900)));
    return pack;
}

TEST_F(Calibrations, MotorSequenceForcesAveragesAndWritesTheCurve) {
    Start(MotorPack());
    auto acts = Sequence("PEL", 9);
    acts.push_back(Click(1));
    B().QueueDialog(benchtest::Dialog(1015, acts));
    Page("DEBSETPEL", "CURVE_PEL");
    EXPECT_EQ(DataWrites("FORCE_ELMOT_0"), (std::vector<std::string>{"int 26214", "int 6554", "int 65535"}));
    EXPECT_EQ(Triggers("FORCE_ELMOT_0"), 3);
    const auto& curve = B().calpack().Find("CURVE_PEL")->value.words;
    ASSERT_EQ(curve.size(), 14u);
    EXPECT_EQ(std::vector<uint16_t>(curve.begin() + 10, curve.end()), (std::vector<uint16_t>{900, 4000, 0, 1000}));
    EXPECT_EQ(Triggers("CURVE_PEL"), 1);
    EXPECT_EQ(Ends("CURVE_PEL"), 0);
    Page("FEMSETPEL", "CURVE_PEL");
    Page("FEMSETPEL", "CURVE_PEL");
    EXPECT_EQ(Ends("CURVE_PEL"), 1);
}

TEST_F(Calibrations, LeavingAForcedPageReleasesTheOutput) {
    // Cancel in the middle of the sequence, and RST from the host.
    for (const bool byReset : {false, true}) {
        Start(MotorPack());
        auto acts = Sequence("EGR", 5);  // forced low, settling
        acts.push_back(byReset ? Export("RSTSETEGR", "CURVE_EGR") : Click(2));
        B().QueueDialog(benchtest::Dialog(1015, acts));
        Page("DEBSETEGR", "CURVE_EGR");
        // Forced high at the first tick, still settling (1000 ms) when left.
        EXPECT_EQ(DataWrites("FORCE_EGR_0"), (std::vector<std::string>{"int 26214", "int 65535"})) << byReset;
        EXPECT_EQ(Triggers("FORCE_EGR_0"), 2);
        EXPECT_EQ(Ends("CURVE_EGR"), 1);
        EXPECT_EQ(B().calpack().Find("CURVE_EGR")->value.words, kGoodCurve);
        benchtest::ExpectNoAuditProblem(B());
    }
}

// The host refuses the release of the forced output when the page is left:
// the output is released again on the next way out, RST of the page or the
// plug-in's unload, and the refused release ends the action only once.
TEST_F(Calibrations, RefusedReleaseIsRepeatedAtTheNextWayOut) {
    for (const bool byReset : {false, true}) {
        SCOPED_TRACE(byReset ? "RST" : "unload");
        Start(MotorPack());
        auto acts = Sequence("EGR", 5);
        acts.push_back(Click(2));
        B().QueueDialog(benchtest::Dialog(1015, acts));
        B().AddFault(calbench::Fault::Error(calvane::HOST_WRITE_VAR_DATA, "FORCE_EGR_0", calvane::HOST_ERR_ACTION, 2));
        Page("DEBSETEGR", "CURVE_EGR");
        EXPECT_EQ(B().calpack().Find("FORCE_EGR_0")->value.integer, 26214);
        EXPECT_EQ(Ends("CURVE_EGR"), 1);
        if (byReset) Page("RSTSETEGR", "CURVE_EGR");
        else B().Unload();
        EXPECT_EQ(B().calpack().Find("FORCE_EGR_0")->value.integer, 65535) << B().TranscriptText();
        EXPECT_EQ(Triggers("FORCE_EGR_0"), 2);
        EXPECT_EQ(Ends("CURVE_EGR"), 1);
        EXPECT_TRUE(B().ActionProblems().empty()) << ::testing::PrintToString(B().ActionProblems());
        benchtest::ExpectNoAuditProblem(B());
    }
}

TEST_F(Calibrations, PedalValidation) {
    struct Case {
        const char* mini;
        const char* maxi;
        bool calculated;
        std::wstring box;
        bool written;
    } cases[] = {
        {"LIVE_4000", "LIVE_900", false, L"", true},
        {"LIVE_900", "LIVE_1899", false, k17202, false},
        {"LIVE_900", "LIVE_1899", true, k17203, true},
        {"LIVE_900", "LIVE_1900", false, L"", true},
    };
    for (const auto& c : cases) {
        std::vector<uint16_t> record(16, 0);
        record[0] = 21;
        record[6] = c.calculated ? 0xFFFD : 0x0100;
        Calpack pack = Pack({}, record);
        for (int v : {900, 1899, 1900, 4000}) pack.Add(Var("LIVE_" + std::to_string(v), 0, Value::Int(v)));
        Start(pack);
        B().QueueDialog(benchtest::Dialog(1002, {Export("VALSETPED", c.mini), Click(1005), Export("VALSETPED", c.maxi),
                                                 Click(1006), Click(1), Click(2)}));
        Page("DEBSETPED", "CURVE_PED");
        const auto boxes = Boxes();
        if (c.box.empty()) {
            EXPECT_TRUE(boxes.empty()) << c.mini << c.maxi;
        } else {
            ASSERT_FALSE(boxes.empty());
            EXPECT_EQ(boxes.front(), c.box);
        }
        EXPECT_EQ(DataWrites("CURVE_PED").size(), c.written ? 1u : 0u) << c.mini << c.maxi;
        if (std::string(c.mini) == "LIVE_4000") {
            const auto& curve = B().calpack().Find("CURVE_PED")->value.words;
            EXPECT_EQ(std::vector<uint16_t>(curve.begin() + 10, curve.end()), (std::vector<uint16_t>{900, 4000, 1000, 0}));
        }
        benchtest::ExpectNoAuditProblem(B());
    }
}

TEST_F(Calibrations, RefusedCurveWriteEndsOnceAndSendsNothing) {
    Calpack pack = Pack();
    for (int v : {900, 4000}) pack.Add(Var("LIVE_" + std::to_string(v), 0, Value::Int(v)));
    Start(pack);
    B().AddFault(calbench::Fault::Error(calvane::HOST_WRITE_VAR_DATA, "CURVE_PED", 4));
    B().QueueDialog(benchtest::Dialog(1002, {Export("VALSETPED", "LIVE_4000"), Click(1005),
                                             Export("VALSETPED", "LIVE_900"), Click(1006), Click(1)}));
    Page("DEBSETPED", "CURVE_PED");
    EXPECT_EQ(Ends("CURVE_PED"), 1);
    EXPECT_EQ(Triggers("CURVE_PED"), 0);
}

TEST_F(Calibrations, TickOverWritesAndSendsByIndex) {
    for (const uint32_t index : {5u, 8u}) {
        Start(Pack(), index);
        B().QueueDialog(benchtest::Dialog(1009, {benchtest::Text(1067, L"70000"), Click(1), benchtest::Text(1067, L"950"),
                                                 Click(1)}));
        Page("DEBSETRAC", "RAC", index);
        // The send step asks for the connection first, whatever the index.
        EXPECT_EQ(SentTo(calvane::HOST_READ_CONNECTION, "").size(), 1u) << index;
        EXPECT_EQ(DataWrites("BASE_REGRAL"), (std::vector<std::string>{"int 950"}));
        EXPECT_EQ(DataWrites("OFFSET_ANGRAL").size(), 1u);
        EXPECT_FALSE(Boxes().empty());  // the range prompt of 70000
        if (index == 5) {
            EXPECT_EQ(Triggers("BASE_REGRAL"), 0);
            EXPECT_EQ(Ends("RAC"), 1);
        } else {
            EXPECT_EQ(Triggers("BASE_REGRAL") + Triggers("OFFSET_REGRAL") + Triggers("OFFSET_ANGRAL"), 3);
            Page("FEMSETRAC", "BASE_REGRAL");
            Page("FEMSETRAC", "OFFSET_ANGRAL");
            EXPECT_EQ(Ends("RAC"), 0);
            Page("FEMSETRAC", "OFFSET_REGRAL");
            Page("FEMSETRAC", "OFFSET_REGRAL");
            EXPECT_EQ(Ends("RAC"), 1);
        }
        benchtest::ExpectNoAuditProblem(B());
    }
}

TEST_F(Calibrations, TdcPageTunesFixesAndReleases) {
    Start();
    Page("DEBSETPMH", "PMH");
    auto w = B().reportWindow();
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->templateId, 1003);
    EXPECT_EQ(w->caption, L"Top Dead Center Reference tuning M1");
    ASSERT_TRUE(B().ActOnWindow(1003, {benchtest::Spin(1019, -1)}));
    EXPECT_EQ(DataWrites("AVANCE_RPMH_0").back(), "int 32777");
    EXPECT_EQ(Triggers("AVANCE_RPMH_0"), 1);
    ASSERT_TRUE(B().ActOnWindow(1003, {benchtest::Spin(1018, -1), benchtest::Spin(1018, 1)}));
    EXPECT_EQ(DataWrites("FIXED_PHASE_0"), (std::vector<std::string>{"int 0", "int 32768", "int 32676"}));
    ASSERT_TRUE(B().ActOnWindow(1003, {Click(1)}));
    EXPECT_EQ(DataWrites("FIXED_PHASE_0").back(), "int 0");
    EXPECT_EQ(Ends("PMH"), 1);
    ASSERT_TRUE(B().ActOnWindow(1003, {Click(1)}));
    EXPECT_EQ(Ends("PMH"), 1);
    Page("RSTSETPMH", "PMH");
    EXPECT_EQ(Ends("PMH"), 1);
}

TEST_F(Calibrations, MarkPageOutlivesANewStartOfTheSetting) {
    Start();
    B().Call("CLS", kIndex, kConfig);
    Page("DEBSETPMH", "PMH");
    ASSERT_TRUE(B().ActOnWindow(1003, {benchtest::Spin(1018, -1)}));
    B().Call("RUN", kIndex, kConfig);
    // Still the page's: another page is refused, RST closes it and puts
    // the injection phase back.
    Page("DEBSETPED", "CURVE_PED");
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{k17010});
    EXPECT_EQ(Ends("CURVE_PED"), 1);
    Page("RSTSETPMH", "PMH");
    EXPECT_EQ(B().calpack().Find("FIXED_PHASE_0")->value.integer, 0);
    EXPECT_FALSE(B().ActOnWindow(1003, {Click(1)}));
    EXPECT_EQ(Ends("PMH"), 1);
}

TEST_F(Calibrations, ResetOfTheTdcPageReleasesTheFixedPhase) {
    Start();
    Page("DEBSETPMH", "PMH");
    ASSERT_TRUE(B().ActOnWindow(1003, {benchtest::Spin(1018, -1)}));
    EXPECT_EQ(DataWrites("FIXED_PHASE_0").back(), "int 32768");
    Page("RSTSETPMH", "PMH");
    EXPECT_EQ(DataWrites("FIXED_PHASE_0").back(), "int 0");
    EXPECT_EQ(Triggers("FIXED_PHASE_0"), 3);
    EXPECT_EQ(Ends("PMH"), 1);  // neither OK nor Cancel had ended it
    EXPECT_FALSE(B().ActOnWindow(1003, {Click(1)}));
    // Unload with the window open releases it too.
    Page("DEBSETPMH", "PMH2");
    ASSERT_TRUE(B().ActOnWindow(1003, {benchtest::Spin(1018, -1)}));
    B().Unload();
    EXPECT_EQ(B().calpack().Find("FIXED_PHASE_0")->value.integer, 0);
    EXPECT_EQ(Ends("PMH2"), 1);
}

TEST_F(Calibrations, CurveChangeDuringAPageWaitsForItsReset) {
    Start(MotorPack());
    auto curve = kGoodCurve;
    curve[13] = 500;
    B().calpack().Find("CURVE_PED")->value = Value::Words(curve);
    B().QueueDialog(benchtest::Dialog(1015, {Export("VALSETCAL", "CURVE_PED"), Click(2)}));
    Page("DEBSETPEL", "CURVE_PEL");
    EXPECT_EQ(B().calpack().Find("CURVE_PED")->mark, 0);  // not examined yet
    Page("RSTSETPEL", "CURVE_PEL");
    EXPECT_EQ(B().calpack().Find("CURVE_PED")->mark, 1);
    EXPECT_EQ(Ends("CURVE_PEL"), 1);
}

TEST_F(Calibrations, TimerTicksReachOnlyTheNamedPage) {
    Start(MotorPack());
    auto acts = Sequence("PAP", 0);
    acts.push_back(Export("TIMSETCAL", "OTHER"));
    acts.push_back(Export("DECSETCAL", "OTHER"));
    acts.push_back(Click(2));
    B().QueueDialog(benchtest::Dialog(1015, acts));
    Page("DEBSETPAP", "CURVE_PAP");
    EXPECT_TRUE(DataWrites("FORCE_ELMOT_0").empty());
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Ends("CURVE_PAP"), 1);
}

TEST_F(Calibrations, CommandTextDecidesTheRun) {
    struct Case {
        std::string text;
        bool runs;
        size_t sent;  // values sent to F_PED
    } cases[] = {
        {"CN1 = 12 FNC = F_PED", true, 2},
        {"", true, 0},
        {"FNC = F_PED", false, 0},          // a name before any rule
        {"CN1 = 12 FNC = F_PED CN0 = 3", false, 0},  // a value statement that ends the text
        {"CN4 = 1 FNC = F_PED", false, 0},  // not a keyword of this plug-in
    };
    for (const auto& c : cases) {
        Calpack pack = Pack();
        pack.Find("CMD_TEXT")->value = Value::Text(c.text);
        Start(pack);
        EXPECT_EQ(Boxes().empty(), c.runs) << c.text;
        EXPECT_EQ(SentTo(calvane::HOST_SET_ENTRY_ATTR_B, "F_PED").size(), c.sent) << c.text;
        benchtest::ExpectNoAuditProblem(B());
    }
}

TEST_F(Calibrations, FrenchLibraryKeepsThePluginsOwnIds) {
    Calpack pack = Pack({20, 10, 11, 12, 20});
    pack.machine.language = 1036;
    Start(pack);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].rfind(L"M1\nERREUR MAJEURE DU CALPACK\n", 0), 0u) << Boxes()[0];
    EXPECT_NE(Boxes()[0].find(L"calibration"), std::wstring::npos);
}

TEST_F(Calibrations, ResetAfterALostConnectionEndsTheActionOnce) {
    Start(MotorPack());
    B().QueueDialog(benchtest::Dialog(1015, {Export("DECSETCAL", "CURVE_PEL"), Export("DEBSETPEL", "CURVE_PEL"),
                                             Export("RSTSETPEL", "CURVE_PEL")}));
    Page("DEBSETPEL", "CURVE_PEL");
    EXPECT_EQ(Ends("CURVE_PEL"), 1);
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], L"M1\nMachine connection switch off\nCalibration aborted");
    EXPECT_EQ(boxes[1], k17010);  // no second dialog of the page
}

TEST(CalibrationsSweep, EveryFailingCallLeavesNothingHalfDone) {
    calbench::SweepOptions options;
    options.calpack = MotorPack();
    // Outcomes of faults on purpose: a live value or the clock that could not
    // be read changes the averages; a refused release or restore leaves the
    // value last written.
    options.expected["CURVE_PEL"] = {"words 28 1 2 0 0 0 0 0 1000 0 900 2450 0 1000",
                                     "words 28 1 2 0 0 0 0 0 1000 0 2450 4000 0 1000"};
    options.expected["FIXED_PHASE_0"] = {"int 32768"};
    options.expected["AVANCE_RPMH_0"] = {"int 32777"};
    const auto result = calbench::FaultSweep(
        [](Bench& bench) {
            if (!bench.Load(benchtest::PluginPath("PlgCal"))) return;
            bench.Handshake();
            bench.Call("RUN", kIndex, kConfig);
            auto acts = Sequence("PEL", 9);
            acts.push_back(Click(1));
            acts.push_back(Click(2));
            bench.QueueDialog(benchtest::Dialog(1015, acts));
            bench.CallExport("DEBSETPEL", kIndex, "CURVE_PEL");
            bench.CallExport("FEMSETPEL", kIndex, "CURVE_PEL");
            bench.CallExport("RSTSETPEL", kIndex, "CURVE_PEL");
            bench.CallExport("DEBSETPMH", kIndex, "PMH");
            bench.ActOnWindow(1003, {benchtest::Spin(1018, -1), benchtest::Spin(1019, -1), Click(2)});
            bench.CallExport("FEMSETPMH", kIndex, "AVANCE_RPMH_0");
            bench.CallExport("RSTSETPMH", kIndex, "PMH");
            // By the unload at the latest nothing is left forced.
            bench.Unload();
            benchtest::MarkForcedProblems(bench, benchtest::ForcedOutputs("PlgCal"));
        },
        options);
    EXPECT_GT(result.runs, 0);
    // A slot whose object could not be made (its handle state or machine
    // name refused at creation) answers no export, so its pages end nothing.
    std::vector<std::string> failures;
    for (const auto& f : result.failures)
        if (f.find("HOST_READ_HANDLE_STATE") == std::string::npos &&
            f.find("call 5 HOST_GET_MACHINE_NAME") == std::string::npos)
            failures.push_back(f);
    EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
}

TEST_F(Calibrations, FrenchRunShowsNoEnglishText) {
    Calpack pack = MotorPack();
    auto curve = kGoodCurve;
    curve[13] = 500;
    pack.Find("CURVE_PED")->value = Value::Words(curve);
    pack.machine.language = 1036;
    Start(pack);
    B().QueueDialog(benchtest::Dialog(1015, {Click(2)}));
    Page("DEBSETPEL", "CURVE_PEL");
    benchtest::ExpectShownInFrench(B(), "PlgCal");
}

TEST_F(Calibrations, CommandTextAnsweredWithoutATextHasNoRules) {
    bench_ = std::make_unique<Bench>(Pack());
    ASSERT_TRUE(bench_->Load(benchtest::PluginPath("PlgCal")));
    ASSERT_TRUE(bench_->Handshake().ok());
    B().AddFault(calbench::Fault::Ill(calvane::HOST_READ_VAR_ARRAY, "CMD_TEXT", calbench::Shape::NoBuffer));
    B().Call("RUN", kIndex, kConfig);
    EXPECT_TRUE(Boxes().empty()) << ::testing::PrintToString(Boxes());
    EXPECT_EQ(Ends(kConfig), 0);
    EXPECT_TRUE(SentTo(calvane::HOST_SET_ENTRY_ATTR_B, "F_PED").empty());
}

TEST_F(Calibrations, CurveNoLongerReceivedLosesItsReportLine) {
    Calpack pack = Pack();
    auto curve = kGoodCurve;
    curve[13] = 500;
    pack.Find("CURVE_PED")->value = Value::Words(curve);
    Start(pack);
    B().Call("SAV", kIndex, kConfig);  // shows the report
    EXPECT_TRUE(benchtest::ReportHasRow(B(), k18001));
    B().calpack().Find("CURVE_PED")->flags = 0x20000000u;
    B().Call("VAL", kIndex, "CURVE_PEL");
    B().Call("SAV", kIndex, kConfig);
    EXPECT_FALSE(benchtest::ReportHasRow(B(), k18001)) << ::testing::PrintToString(benchtest::ReportRows(B()));
}

TEST_F(Calibrations, TransmissionErrorAfterTheMarkPageEndedShowsItsBoxOnly) {
    Start();
    Page("DEBSETPMH", "PMH");
    ASSERT_TRUE(B().ActOnWindow(1003, {Click(1)}));
    EXPECT_EQ(Ends("PMH"), 1);
    auto* mark = B().calpack().Find("AVANCE_RPMH_0");
    mark->errorCode = 5;
    mark->errorText = "E";
    Page("ERRSETPMH", "AVANCE_RPMH_0");
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back(), L"M1\nFinal transmission error\nE\nAction aborted");
    EXPECT_EQ(Ends("PMH"), 1);
    Page("RSTSETPMH", "PMH");
}

TEST_F(Calibrations, PageBegunAgainEndsTheActionItTakesOver) {
    Start();
    B().QueueDialog(benchtest::Dialog(1009, {Click(1)}));
    Page("DEBSETRAC", "RAC");
    Page("FEMSETRAC", "BASE_REGRAL");
    Page("FEMSETRAC", "OFFSET_REGRAL");
    EXPECT_EQ(Ends("RAC"), 0);  // waits for the third acknowledgement
    B().QueueDialog(benchtest::Dialog(1009, {Click(1)}));
    Page("DEBSETRAC", "RAC2");
    EXPECT_EQ(Boxes().back(), k17010);
    EXPECT_EQ(Ends("RAC"), 1);
    // The new action counts its own acknowledgements.
    Page("FEMSETRAC", "OFFSET_ANGRAL");
    EXPECT_EQ(Ends("RAC2"), 0);
    Page("FEMSETRAC", "BASE_REGRAL");
    Page("FEMSETRAC", "OFFSET_REGRAL");
    EXPECT_EQ(Ends("RAC2"), 1);
    EXPECT_EQ(Ends("RAC"), 1);
}

TEST_F(Calibrations, CloseDuringAPotentiometerPageWritesAndSendsNothing) {
    Calpack pack = Pack();
    for (int v : {900, 4000}) pack.Add(Var("LIVE_" + std::to_string(v), 0, Value::Int(v)));
    Start(pack);
    B().QueueDialog(benchtest::Dialog(1002, {Export("VALSETPED", "LIVE_4000"), Click(1005),
                                             Export("VALSETPED", "LIVE_900"), Click(1006),
                                             Export("CLSSETCAL", kConfig), Click(1)}));
    Page("DEBSETPED", "CURVE_PED");
    EXPECT_TRUE(Boxes().empty()) << ::testing::PrintToString(Boxes());
    EXPECT_TRUE(DataWrites("CURVE_PED").empty());
    EXPECT_TRUE(bench_->triggered().empty()) << ::testing::PrintToString(bench_->triggered());
    EXPECT_EQ(Ends("CURVE_PED"), 1);
}

TEST_F(Calibrations, PageBeginOnASlotWithoutSettingEndsItsAction) {
    Start();
    for (const char* page : {"DEBSETPED", "DEBSETRAC", "DEBSETPMH"}) {
        for (const uint32_t index : {9u, 1024u}) {
            const std::string name = std::string(page) + std::to_string(index);
            Page(page, name, index);
            EXPECT_EQ(Ends(name), 1) << name;
        }
    }
    EXPECT_TRUE(Boxes().empty());
    // The other page verbs on such a slot do nothing.
    Page("RSTSETPED", "X", 9);
    Page("FEMSETPMH", "AVANCE_RPMH_0", 9);
    Page("ERRSETRAC", "BASE_REGRAL", 9);
    EXPECT_EQ(Ends("X") + Ends("AVANCE_RPMH_0") + Ends("BASE_REGRAL"), 0);
}

TEST(CalibrationsSweep, TickOverAndCamshaftPagesLeaveNothingHalfDone) {
    calbench::SweepOptions options;
    options.calpack = Pack();
    options.calpack.Add(Var("AVANCE_RPHA_0", 0, Value::Int(16384)));
    // A refused restore leaves the value last tuned.
    options.expected["AVANCE_RPHA_0"] = {"int 16393"};
    const auto result = calbench::FaultSweep(
        [](Bench& bench) {
            if (!bench.Load(benchtest::PluginPath("PlgCal"))) return;
            bench.Handshake();
            bench.Call("RUN", kIndex, kConfig);
            bench.QueueDialog(benchtest::Dialog(1009, {benchtest::Text(1067, L"950"), Click(1)}));
            bench.CallExport("DEBSETRAC", kIndex, "RAC");
            for (const char* name : {"BASE_REGRAL", "OFFSET_REGRAL", "OFFSET_ANGRAL"})
                bench.CallExport("FEMSETRAC", kIndex, name);
            bench.CallExport("RSTSETRAC", kIndex, "RAC");
            bench.CallExport("DEBSETPHA", kIndex, "PHA");
            bench.ActOnWindow(1012, {benchtest::Spin(1093, -1), Click(2)});
            bench.CallExport("FEMSETPHA", kIndex, "AVANCE_RPHA_0");
            bench.CallExport("RSTSETPHA", kIndex, "PHA");
        },
        options);
    EXPECT_GT(result.runs, 0);
    std::vector<std::string> failures;
    for (const auto& f : result.failures)
        if (f.find("HOST_READ_HANDLE_STATE") == std::string::npos &&
            f.find("call 5 HOST_GET_MACHINE_NAME") == std::string::npos)
            failures.push_back(f);
    EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
}


// ---- what a page forced goes back to its safe state ------------------------------

// One tick of a page's forced sequence: the clock, then the live tension.
struct Tick {
    int clock;
    const char* live;
};

std::vector<Act> Ticks(const std::string& page, const std::vector<Tick>& ticks) {
    std::vector<Act> acts{Click(1118)};
    int now = 0;
    for (const Tick& t : ticks) {
        Act c;
        c.kind = Act::Clock;
        c.value = t.clock - now;
        now = t.clock;
        acts.push_back(c);
        acts.push_back(Export("VALSET" + page, t.live));
        acts.push_back(Export("TIMSETCAL", "CURVE_" + page));
    }
    return acts;
}

// The motor page's sequence up to its low tensions being summed (three
// samples 900, 1000 and 1200 against a high of 4000), the output forced low.
const std::vector<Tick> kSummingLow{{0, "LIVE_HI"},     {600, "LIVE_HI"},   {860, "LIVE_HI"},
                                    {1400, "LIVE_900"}, {1500, "LIVE_1000"}, {1600, "LIVE_1200"}};

Calpack ForcedPack() {
    Calpack pack = MotorPack();
    for (int v : {900, 1000, 1200, 2000, 4200, 4999})
        pack.Add(Var("LIVE_" + std::to_string(v), 0, Value::Int(v)));
    return pack;
}

using benchtest::LastSent;

// OK pressed while the sequence sums its samples takes their average so far.
TEST_F(Calibrations, OkWhileSummingTakesTheAverageOfTheSamplesSoFar) {
    struct Case {
        const char* what;
        std::vector<Act> acts;
        std::vector<uint16_t> tensions;  // low, high as written
    };
    // A second run after a whole one (900 and 4000 recorded): three high
    // samples of 2000 summed when OK is pressed.
    std::vector<Act> again = Sequence("PEL", 9);
    const auto second = Ticks("PEL", {{0, "LIVE_2000"}, {600, "LIVE_2000"}, {700, "LIVE_2000"}, {800, "LIVE_2000"}});
    again.insert(again.end(), second.begin(), second.end());
    const std::vector<Case> cases{
        {"low summing", Ticks("PEL", kSummingLow), {1033, 4000}},
        {"high summing in a second run", again, {900, 2000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(ForcedPack());
        auto acts = c.acts;
        acts.push_back(Click(1));
        B().QueueDialog(benchtest::Dialog(1015, acts));
        Page("DEBSETPEL", "CURVE_PEL");
        EXPECT_TRUE(Boxes().empty()) << ::testing::PrintToString(Boxes());
        const auto& curve = B().calpack().Find("CURVE_PEL")->value.words;
        ASSERT_EQ(curve.size(), 14u);
        EXPECT_EQ(std::vector<uint16_t>(curve.begin() + 10, curve.begin() + 12), c.tensions);
        // Left while forced: released on the way out.
        EXPECT_EQ(LastSent(B(), "FORCE_ELMOT_0"), std::optional<std::string>("{-1, 65535}"));
    }
}

// Every way out of a forcing page, with the release's write or its
// transmission refused: the release stays pending and lands at the next RST
// of the page or at the unload; the action ends once.
TEST_F(Calibrations, RefusedReleaseOfAPotentiometerPageLandsByTheUnloadAtTheLatest) {
    enum class Way { Ok, Cancel, Reset, Close };
    enum class Refused { Write, Send };
    struct PageCase {
        const char* page;
        const char* output;
        std::vector<Tick> ticks;
    };
    const std::vector<PageCase> pages{{"PEL", "FORCE_ELMOT_0", kSummingLow},
                                      {"PAP", "FORCE_ELMOT_0", {{0, "LIVE_HI"}}},
                                      {"EGR", "FORCE_EGR_0", {{0, "LIVE_HI"}}}};
    for (const PageCase& p : pages) {
        for (const Way way : {Way::Ok, Way::Cancel, Way::Reset, Way::Close}) {
            if (way == Way::Ok && std::string(p.page) != "PEL") continue;  // OK needs both tensions
            for (const Refused refused : {Refused::Write, Refused::Send}) {
                for (const bool thenReset : {true, false}) {
                    SCOPED_TRACE(::testing::Message() << p.page << " way " << static_cast<int>(way) << " refused "
                                                      << static_cast<int>(refused) << (thenReset ? " RST" : " unload"));
                    const std::string name = std::string("CURVE_") + p.page;
                    const auto script = [&] {
                        auto acts = Ticks(p.page, p.ticks);
                        switch (way) {
                            case Way::Ok: acts.push_back(Click(1)); break;
                            case Way::Cancel: acts.push_back(Click(2)); break;
                            case Way::Reset: acts.push_back(Export(std::string("RSTSET") + p.page, name)); break;
                            case Way::Close: acts.push_back(Export("CLSSETCAL", kConfig)); break;
                        }
                        return benchtest::Dialog(1015, acts);
                    };
                    // The clean road gives the number of the release's write and send.
                    Start(ForcedPack());
                    B().QueueDialog(script());
                    Page(std::string("DEBSET") + p.page, name);
                    const int writes = static_cast<int>(DataWrites(p.output).size());
                    const int sends = Triggers(p.output);
                    ASSERT_EQ(LastSent(B(), p.output), std::optional<std::string>("{-1, 65535}"));

                    Start(ForcedPack());
                    B().QueueDialog(script());
                    // RST and CLS try a pending release again at once: refused twice there.
                    const bool retriedAtOnce = way == Way::Reset || way == Way::Close;
                    for (int k = 0; k < (retriedAtOnce ? 2 : 1); ++k)
                        B().AddFault(refused == Refused::Write
                                         ? calbench::Fault::Error(calvane::HOST_WRITE_VAR_DATA, p.output,
                                                                  calvane::HOST_ERR_ACTION, writes + k)
                                         : calbench::Fault::Error(calvane::HOST_TRIGGER_VAR, p.output,
                                                                  calvane::HOST_ERR_ACTION, sends + k));
                    Page(std::string("DEBSET") + p.page, name);
                    EXPECT_NE(LastSent(B(), p.output), std::optional<std::string>("{-1, 65535}"));
                    EXPECT_EQ(Ends(name), 1);
                    if (thenReset) {
                        Page(std::string("RSTSET") + p.page, name);
                    } else {
                        B().Unload();
                    }
                    EXPECT_EQ(LastSent(B(), p.output), std::optional<std::string>("{-1, 65535}")) << B().TranscriptText();
                    EXPECT_EQ(B().calpack().Find(p.output)->value.integer, 65535);
                    EXPECT_EQ(Ends(name), 1);
                    EXPECT_TRUE(B().ActionProblems().empty()) << ::testing::PrintToString(B().ActionProblems());
                }
            }
        }
    }
}

// The TDC page's fixed phase, left by OK, Cancel or RST with its release
// refused (write or transmission): the phase is put back (0) by the next RST
// of the page or by the unload; the action ends once.
TEST_F(Calibrations, RefusedReleaseOfTheFixedPhaseLandsByTheUnloadAtTheLatest) {
    enum class Way { Ok, Cancel, Reset };
    for (const Way way : {Way::Ok, Way::Cancel, Way::Reset}) {
        for (const bool refuseWrite : {true, false}) {
            for (const bool thenReset : {true, false}) {
                SCOPED_TRACE(::testing::Message() << "way " << static_cast<int>(way) << (refuseWrite ? " write" : " send")
                                                  << (thenReset ? " RST" : " unload"));
                const auto road = [&](bool faulty, int n) {
                    Start();
                    Page("DEBSETPMH", "AVANCE_RPMH_0");
                    ASSERT_TRUE(B().ActOnWindow(1003, {benchtest::Spin(1018, -1)}));
                    ASSERT_EQ(B().calpack().Find("FIXED_PHASE_0")->value.integer, 32768);
                    // RST tries a pending release again at once: refused twice there.
                    for (int k = 0; faulty && k < (way == Way::Reset ? 2 : 1); ++k)
                        B().AddFault(calbench::Fault::Error(
                            refuseWrite ? calvane::HOST_WRITE_VAR_DATA : calvane::HOST_TRIGGER_VAR, "FIXED_PHASE_0",
                            calvane::HOST_ERR_ACTION, n + k));
                    switch (way) {
                        case Way::Ok: ASSERT_TRUE(B().ActOnWindow(1003, {Click(1)})); break;
                        case Way::Cancel: ASSERT_TRUE(B().ActOnWindow(1003, {Click(2)})); break;
                        case Way::Reset: Page("RSTSETPMH", "AVANCE_RPMH_0"); break;
                    }
                };
                road(true, 1);
                EXPECT_NE(LastSent(B(), "FIXED_PHASE_0"), std::optional<std::string>("{-1, 0}"));
                if (refuseWrite) {
                    EXPECT_EQ(B().calpack().Find("FIXED_PHASE_0")->value.integer, 32768);
                }
                EXPECT_LE(Ends("AVANCE_RPMH_0"), 1);
                if (thenReset) {
                    Page("RSTSETPMH", "AVANCE_RPMH_0");
                } else {
                    B().Unload();
                }
                EXPECT_EQ(B().calpack().Find("FIXED_PHASE_0")->value.integer, 0);
                EXPECT_EQ(LastSent(B(), "FIXED_PHASE_0"), std::optional<std::string>("{-1, 0}")) << B().TranscriptText();
                EXPECT_EQ(Ends("AVANCE_RPMH_0"), 1);
                EXPECT_TRUE(B().ActionProblems().empty()) << ::testing::PrintToString(B().ActionProblems());
            }
        }
    }
}

}  // namespace

// The report's headings are read by the report itself: a refused read and an
// empty label both show the internal-error box once and leave the heading
// empty; the section is still listed under it.
TEST(CalibrationsReport, UnreadableOrEmptyLabelShowsTheInternalErrorBoxAndAnEmptyHeading) {
    const std::wstring k17001 = L"M1\nAction canceled\nCalvane internal error";
    struct Case {
        const char* what;
        bool refused;
    };
    for (const Case& c : {Case{"empty label", false}, Case{"refused read", true}}) {
        SCOPED_TRACE(c.what);
        Calpack pack = Pack();
        auto curve = kGoodCurve;
        curve[13] = 500;
        pack.Find("CURVE_PED")->value = Value::Words(curve);
        if (!c.refused) pack.Find("CURVE_PED")->label.clear();
        Bench bench(std::move(pack));
        ASSERT_TRUE(bench.Load(benchtest::PluginPath("PlgCal")));
        ASSERT_TRUE(bench.Handshake().ok());
        if (c.refused)
            bench.AddFault(calbench::Fault::Error(calvane::HOST_READ_VAR_LABEL, "CURVE_PED", calvane::HOST_ERR_ACTION));
        bench.Call("RUN", kIndex, kConfig);
        EXPECT_EQ(benchtest::BoxTexts(bench), (std::vector<std::wstring>{k17001}));
        bench.Call("SAV", kIndex, kConfig);
        const auto rows = benchtest::ReportRows(bench);
        ASSERT_GE(rows.size(), 2u) << ::testing::PrintToString(rows);
        EXPECT_EQ(rows[0], L"");
        EXPECT_EQ(rows[1], k18001);
        benchtest::ExpectNoAuditProblem(bench);
    }
}
