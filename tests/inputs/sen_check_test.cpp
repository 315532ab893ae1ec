// The homogeneity control of the measurement inputs: the rules of one
// measurement and its sensor-configuration record, the conversion map and
// average configuration checks, state texts and the save test.
#include "sen_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_sen_host.h"
#include "sen_ids.h"

namespace sen {
namespace {

using test::FakeSenHost;
using test::FakeVar;
using test::LoadSenStringA;

constexpr int32_t kSel = 0x01, kSic = 0x02, kPil = 0x04, kRme = 0x08, kRxc = 0x10;
constexpr uint32_t kCalcVar = 0x50001, kNetVar = 0x50002, kInvVar = 0x50003, kRepVar = 0x50004,
                   kTrigVar = 0x50005, kOtherVar = 0x50006, kUnknownVar = 0x5FFFF;

// Channels of the fixture machine.
std::vector<Channel> Channels() {
    return {{0x200, 0x0008, 0x1001, "CH_AN_0"}, {0x201, 0x0008, 0x1002, "CH_AN_1"},
            {0x600, 0x0080, 0x1003, "CH_SP_0"}, {0x800, 0x00C0, 0x1004, "CH_SP_1"},
            {0x500, 0x0018, 0x1005, "CH_MX_0"}, {0xFFFC, 0x1000, 0x1006, "CH_SPC"},
            {0xFFFD, 0x2000, 0x1007, "CH_CALC"}, {0xFFFE, 0x4000, 0x1008, "CH_NET"},
            {0xFFFF, 0x8000, 0x1009, "CH_NC"}};
}

FakeSenHost Host() {
    FakeSenHost host;
    for (const Channel& c : Channels()) host.Add(c.name, {c.variableId, 0, c.name + " label", c.name + " comment"});
    host.Add("CALC_V", {kCalcVar, kSel, "Calc label", {}});
    host.Add("NET_V", {kNetVar, kSic, "Net label", {}});
    host.Add("INV_V", {kInvVar, kSel, {}, {}});
    host.Add("REP_V", {kRepVar, kPil, {}, {}});
    host.Add("TRIG_V", {kTrigVar, kRxc, {}, {}});
    host.Add("OTHER_V", {kOtherVar, 0x40, "Other label", {}});
    return host;
}

// One measurement's record: id 0x20001, the code, word 3, the source id and
// the replacement and trigger words.
struct Given {
    uint32_t r8 = 0x0008;
    uint32_t r9 = 0;
    uint16_t code = 0x200;
    uint16_t flags = 0;
    uint32_t source = kIdNone;
    uint32_t replacement = kIdNone;
    uint32_t trigger = kIdNone;
    uint16_t blackout = 0;
    uint16_t shortCircuit = 0xFFFF;
};

struct Measurement {
    std::vector<uint16_t> words;
    ChannelList channels{Channels()};
    MeasurementCheckInput input;

    explicit Measurement(const Given& s) {
        words = {1, 2, s.code, s.flags, IdLow(s.source), IdHigh(s.source), IdLow(s.replacement),
                 IdHigh(s.replacement), IdLow(s.trigger), IdHigh(s.trigger), s.blackout, s.shortCircuit};
        input.descriptor.measurementId = 0x20001;
        input.descriptor.allowedClasses = s.r8;
        input.descriptor.flags = s.r9;
        input.setting = SettingRecord(words);
        input.channels = &channels;
        input.maxTeeth = 128;
        input.masks = {kSel, kSic, kPil, kRme, kRxc};
    }
};

MeasurementOutcome Check(const Given& given, CheckSets& sets, FakeSenHost& host) {
    Measurement m(given);
    return CheckMeasurement(m.input, sets, host, LoadSenStringA);
}

std::string Text(uint32_t id) { return LoadSenStringA(id); }

TEST(MeasurementRulesTest, MessagesAndDescriptions) {
    const std::string err = Text(IDS_CONFIGURATION_ERROR);
    struct Case {
        const char* name;
        Given given;
        std::vector<uint32_t> messages;
        bool writes;
        std::string label;
        std::string text;
        bool fullRecord;
    };
    const Case cases[] = {
        {"analog", {}, {}, true, "CH_AN_0 label", "CH_AN_0 comment", true},
        {"unknown channel", {.code = 0x300}, {IDS_CHANNEL_UNKNOWN}, true, err, "", false},
        {"class not allowed", {.r8 = 0x80}, {IDS_CHANNEL_NOT_ALLOWED}, false, "", "", false},
        {"speed inductive", {.r8 = 0x80, .code = 0x600, .flags = 0x3C80}, {}, true, "CH_SP_0 label",
         "CH_SP_0 comment (inductive - 60 teeth)", true},
        {"speed one tooth", {.r8 = 0xC0, .code = 0x800, .flags = 0x0140}, {}, true, "CH_SP_1 label",
         "CH_SP_1 comment (Hall - 1 tooth)", true},
        {"no teeth", {.r8 = 0x80, .code = 0x600, .flags = 0x0080}, {IDS_TEETH_WRONG}, true, err, "", false},
        {"too many teeth", {.r8 = 0x80, .code = 0x600, .flags = 0x8180}, {IDS_TEETH_WRONG}, true, err, "", false},
        {"Hall on inductive", {.r8 = 0x80, .code = 0x600, .flags = 0x0140}, {IDS_SENSOR_TYPE}, true, err, "",
         false},
        {"no sensor type", {.r8 = 0x80, .code = 0x600, .flags = 0x0100}, {IDS_SENSOR_TYPE}, true, err, "", false},
        {"calculation", {.r8 = 0x2000, .code = 0xFFFD, .source = kCalcVar}, {}, true,
         Text(IDS_FROM_CALCULATION), "Calc label", true},
        {"calculation missing", {.r8 = 0x2000, .code = 0xFFFD, .source = kIdNone}, {IDS_CALCULATION_MISSING},
         true, err, "", false},
        {"calculation category", {.r8 = 0x2000, .code = 0xFFFD, .source = kOtherVar}, {IDS_CALCULATION_CATEGORY},
         true, err, "", false},
        {"network", {.r8 = 0x4000, .code = 0xFFFE, .source = kNetVar}, {}, true, Text(IDS_FROM_NETWORK),
         "Net label", true},
        {"network missing", {.r8 = 0x4000, .code = 0xFFFE, .source = kUnknownVar}, {IDS_NETWORK_MISSING}, true,
         err, "", false},
        {"network category", {.r8 = 0x4000, .code = 0xFFFE, .source = kCalcVar}, {IDS_NETWORK_CATEGORY}, true,
         err, "", false},
        {"special", {.r8 = 0x1000, .code = 0xFFFC}, {}, true, "CH_SPC label", "CH_SPC comment", true},
        {"not connected", {.r8 = 0x8008, .code = 0xFFFF}, {}, true, "CH_NC label", "", false},
        {"forced analogic", {.r8 = 0x18, .r9 = 0x1000, .code = 0x500, .flags = 0x80}, {}, true, "CH_MX_0 label",
         "CH_MX_0 comment" + Text(IDS_FORCED_ANALOGIC), true},
        {"forced resistive", {.r8 = 0x18, .r9 = 0x1000, .code = 0x500}, {}, true, "CH_MX_0 label",
         "CH_MX_0 comment" + Text(IDS_FORCED_RESISTIVE), true},
        {"not forceable", {.flags = 0x80}, {IDS_NOT_FORCEABLE}, true, err, "", false},
        {"forced without the flag", {.r8 = 0x18, .code = 0x500, .flags = 0x80}, {IDS_NOT_FORCEABLE}, true, err,
         "", false},
        {"strategy not allowed", {.flags = 0x1}, {IDS_REPLACEMENT_NOT_ALLOWED}, true, "CH_AN_0 label",
         "CH_AN_0 comment", true},
    };
    for (const Case& c : cases) {
        FakeSenHost host = Host();
        CheckSets sets;
        const MeasurementOutcome out = Check(c.given, sets, host);
        EXPECT_EQ(out.messages, c.messages) << c.name;
        EXPECT_EQ(out.ok, c.messages.empty()) << c.name;
        EXPECT_EQ(out.writeDescription, c.writes) << c.name;
        EXPECT_EQ(out.label, c.label) << c.name;
        EXPECT_EQ(out.text, c.text) << c.name;
        EXPECT_EQ(out.record.channel, c.fullRecord ? c.given.code : 0xFFFF) << c.name;
        EXPECT_EQ(out.record.flags, c.fullRecord ? c.given.flags : 0) << c.name;
    }
}

TEST(MeasurementRulesTest, GearSwitchNeedsAGearPosition) {
    FakeSenHost host = Host();
    Measurement m({});
    m.input.isGearSwitch = true;
    CheckSets sets;
    MeasurementOutcome out = CheckMeasurement(m.input, sets, host, LoadSenStringA);
    EXPECT_EQ(out.messages, std::vector<uint32_t>{IDS_GEAR_SWITCH_ALONE});
    EXPECT_FALSE(out.writeDescription);
    m.input.gearPositionClass = 0x08;
    CheckSets fresh;
    EXPECT_TRUE(CheckMeasurement(m.input, fresh, host, LoadSenStringA).ok);
}

TEST(MeasurementRulesTest, SharedChannelsAndVariables) {
    FakeSenHost host = Host();
    CheckSets sets;
    EXPECT_TRUE(Check({}, sets, host).ok);
    const MeasurementOutcome second = Check({}, sets, host);
    EXPECT_EQ(second.messages, std::vector<uint32_t>{IDS_CHANNEL_USED});
    EXPECT_EQ(second.label, Text(IDS_CONFIGURATION_ERROR));
    EXPECT_EQ(second.record.channel, 0xFFFF);
    EXPECT_EQ(second.record.flags, 0);

    // The second speed measurement on a channel still goes through the
    // type and teeth rules.
    EXPECT_TRUE(Check({.r8 = 0x80, .code = 0x600, .flags = 0x3C80}, sets, host).ok);
    EXPECT_EQ(Check({.r8 = 0x80, .code = 0x600, .flags = 0x0080}, sets, host).messages,
              (std::vector<uint32_t>{IDS_SPEED_CHANNEL_USED, IDS_TEETH_WRONG}));

    EXPECT_TRUE(Check({.r8 = 0x4000, .code = 0xFFFE, .source = kNetVar}, sets, host).ok);
    EXPECT_EQ(Check({.r8 = 0x4000, .code = 0xFFFE, .source = kNetVar}, sets, host).messages,
              std::vector<uint32_t>{IDS_NETWORK_USED});

    const Given replaced{.r9 = 1, .code = 0x201, .flags = 0x1, .replacement = kRepVar};
    EXPECT_TRUE(Check(replaced, sets, host).ok);
    Given again = replaced;
    again.code = 0x200;
    sets.measurementChannels.clear();
    EXPECT_EQ(Check(again, sets, host).messages, std::vector<uint32_t>{IDS_REPLACEMENT_USED});
}

TEST(MeasurementRulesTest, RecordWords) {
    struct Case {
        const char* name;
        Given given;
        std::vector<uint32_t> messages;
        uint32_t source, replacement, trigger;
        uint16_t blackout, shortCircuit;
    };
    const Case cases[] = {
        {"plain", {.source = kInvVar}, {}, kIdNone, kIdNone, kIdNone, 0, 0xFFFF},
        {"inversion", {.r8 = 0x80, .r9 = 0x100, .code = 0x600, .flags = 0x3C80, .source = kInvVar}, {}, kInvVar,
         kIdNone, kIdNone, 0, 0xFFFF},
        {"bad inversion", {.r8 = 0x80, .r9 = 0x100, .code = 0x600, .flags = 0x3C80, .source = kRepVar},
         {IDS_INVERSION_VARIABLE}, kIdNone, kIdNone, kIdNone, 0, 0xFFFF},
        {"calculation source", {.r8 = 0x2000, .code = 0xFFFD, .source = kCalcVar}, {}, kCalcVar, kIdNone, kIdNone,
         0, 0xFFFF},
        {"fixed value", {.r9 = 1, .flags = 0x1, .replacement = 0x01230000, .blackout = 10, .shortCircuit = 4000},
         {}, kIdNone, 0x01230000, kIdNone, 10, 4000},
        {"replacement and trigger",
         {.r9 = 2, .flags = 0x3, .replacement = kRepVar, .trigger = kTrigVar, .blackout = 1, .shortCircuit = 2},
         {}, kIdNone, kRepVar, kTrigVar, 1, 2},
        {"trigger bit without word 8", {.r9 = 2, .flags = 0x3, .replacement = 0, .trigger = 0x12340000}, {},
         kIdNone, 0, kIdNone, 0, 0xFFFF},
        {"bad replacement", {.r9 = 2, .flags = 0x1, .replacement = kCalcVar}, {IDS_REPLACEMENT_VARIABLE},
         kIdNone, kIdNone, kIdNone, 0, 0xFFFF},
        {"bad trigger", {.r9 = 2, .flags = 0x3, .replacement = 0, .trigger = kRepVar}, {IDS_TRIGGER_VARIABLE},
         kIdNone, 0, kIdNone, 0, 0xFFFF},
        {"strategy without its bit", {.r9 = 1, .replacement = kRepVar, .trigger = kTrigVar, .blackout = 7}, {},
         kIdNone, kIdNone, kIdNone, 0, 0xFFFF},
        {"strategy not allowed", {.flags = 0x1, .replacement = kRepVar, .blackout = 7}, {IDS_REPLACEMENT_NOT_ALLOWED},
         kIdNone, kIdNone, kIdNone, 0, 0xFFFF},
    };
    for (const Case& c : cases) {
        FakeSenHost host = Host();
        CheckSets sets;
        const MeasurementOutcome out = Check(c.given, sets, host);
        EXPECT_EQ(out.messages, c.messages) << c.name;
        EXPECT_EQ(out.record.id, 0x20001u) << c.name;
        EXPECT_EQ(out.record.sourceId, c.source) << c.name;
        EXPECT_EQ(out.record.replacement, c.replacement) << c.name;
        EXPECT_EQ(out.record.errorActivationId, c.trigger) << c.name;
        EXPECT_EQ(out.record.blackoutLimit, c.blackout) << c.name;
        EXPECT_EQ(out.record.shortCircuitLimit, c.shortCircuit) << c.name;
    }
}

TEST(SensorConfigTableTest, EncodesOneRecordPerMeasurement) {
    FakeSenHost host = Host();
    CheckSets sets;
    Measurement analog({});
    analog.input.conversionMapId = 0x60001;
    Measurement speed({.r8 = 0x80, .code = 0x600, .flags = 0x3C80});
    speed.input.furtherId = 0x70001;
    const std::vector<calvane::framework::SensorRecord> records = {
        CheckMeasurement(analog.input, sets, host, LoadSenStringA).record,
        CheckMeasurement(speed.input, sets, host, LoadSenStringA).record};
    const std::vector<uint16_t> t = EncodeSensorConfigTable(records);
    ASSERT_EQ(t.size(), 33u);
    EXPECT_EQ(t[0], 66);
    EXPECT_EQ((std::vector<uint16_t>(t.begin() + 1, t.begin() + 17)),
              (std::vector<uint16_t>{1, 2, 0, 0xFFFF, 1, 6, 0x200, 0, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF}));
    EXPECT_EQ(t[17 + 2], 1);  // r6 of the speed measurement
    EXPECT_EQ(t[17 + 3], 7);
    EXPECT_EQ(t[17 + 6], 1536);
    EXPECT_EQ(t[17 + 7], 15488);
    // What the other plug-ins read back.
    ASSERT_EQ(calvane::framework::SensorRecordCount(t), 2u);
    EXPECT_EQ(calvane::framework::SensorRecordAt(t, 1).channel, 0x600);
}

// ---- conversion maps ----------------------------------------------------------------------

std::vector<uint16_t> Map(uint16_t n, uint16_t m, uint16_t flags, std::vector<uint16_t> values = {}) {
    std::vector<uint16_t> t = {0, n, m, flags, 0, 0, 0, 0, 0};
    for (uint16_t i = 0; i < n; ++i) t.push_back(i);
    for (uint16_t i = 0; i < m; ++i) t.push_back(i);
    values.resize(size_t{n} * m, 0);
    t.insert(t.end(), values.begin(), values.end());
    t[0] = static_cast<uint16_t>(2 * t.size());
    return t;
}

TEST(ConversionMapTest, Cases) {
    auto claimsMore = Map(2, 2, 0);
    claimsMore[2] = 3;  // n x m names more values than the table holds
    auto shorter = Map(1, 2, 0);
    shorter.pop_back();
    shorter[0] = static_cast<uint16_t>(2 * shorter.size());
    struct Case {
        const char* name;
        std::vector<uint16_t> map;
        int status = 1;
        uint32_t r8 = 0x08, r9 = 0;
        int settingsState = 1;
        uint16_t code = 0x600;
        uint32_t source = kIdNone;
        std::vector<uint32_t> messages;
        int state;
        ErrorMark mark;
        bool setScale;
        int32_t scaleId;
        bool result;
    };
    const Case cases[] = {
        {"analog one line", Map(1, 4, 0), 1, 0x08, 0, 1, 0x200, kIdNone, {}, 1, ErrorMark::Clear, true, -1, true},
        {"analog two lines", Map(2, 4, 0), 1, 0x08, 0, 1, 0x200, kIdNone, {IDS_MAP_ERROR_STRATEGY}, 0,
         ErrorMark::Set, true, -1, false},
        {"sensor states two lines", Map(2, 4, 0), 1, 0x08, 2, 1, 0x200, kIdNone, {}, 1, ErrorMark::Clear, false, -1,
         true},
        {"size claims more", claimsMore, 1, 0x08, 0, 1, 0x200, kIdNone, {IDS_MAP_FORMAT_UNKNOWN}, -1,
         ErrorMark::Set, true, -1, false},
        {"size short", shorter, 1, 0x08, 0, 1, 0x200, kIdNone, {IDS_MAP_FORMAT_UNKNOWN}, -1, ErrorMark::Set, true,
         -1, false},
        {"empty", {}, 1, 0x08, 0, 1, 0x200, kIdNone, {IDS_MAP_FORMAT_UNKNOWN}, -1, ErrorMark::Set, true, -1, false},
        {"faulty status", Map(1, 4, 0), -1, 0x08, 0, 1, 0x200, kIdNone, {IDS_MAP_FORMAT_UNKNOWN}, -1,
         ErrorMark::Set, true, -1, false},
        {"not received", Map(2, 4, 0), 0, 0x08, 0, 1, 0x200, kIdNone, {}, -2, ErrorMark::Keep, true, -1, false},
        {"on-off holding 2", Map(1, 3, 0x40, {0, 2, 1}), 1, 0x08, 0, 1, 0x200, kIdNone, {IDS_MAP_NOT_ON_OFF}, 0,
         ErrorMark::Set, true, -1, false},
        {"on-off good", Map(1, 3, 0x40, {0, 1, 1}), 1, 0x08, 0, 1, 0x200, kIdNone, {}, 1, ErrorMark::Clear, true, -1,
         true},
        {"inversion missing", Map(2, 2, 0), 1, 0x80, 0x100, 1, 0x600, kIdNone, {IDS_MAP_NO_INVERSION_VARIABLE}, 0,
         ErrorMark::Set, true, -1, false},
        {"inversion not selectable", Map(2, 2, 0), 1, 0x80, 0x100, 1, 0x600, kRepVar,
         {IDS_MAP_NO_INVERSION_VARIABLE}, 0, ErrorMark::Set, true, -1, false},
        {"inversion on one line", Map(1, 2, 0), 1, 0x80, 0x100, 1, 0x600, kInvVar, {IDS_MAP_ONE_LINE_INVERSION}, 0,
         ErrorMark::Set, true, static_cast<int32_t>(kInvVar), false},
        {"inversion good", Map(2, 2, 0), 1, 0x80, 0x100, 1, 0x600, kInvVar, {}, 1, ErrorMark::Clear, true,
         static_cast<int32_t>(kInvVar), true},
        {"inversion, settings not good", Map(2, 2, 0), 1, 0x80, 0x100, 0, 0x600, kIdNone, {}, 1, ErrorMark::Clear,
         true, -1, true},
        {"inversion on calculation", Map(2, 2, 0), 1, 0x80, 0x100, 1, 0xFFFD, kInvVar, {IDS_MAP_NO_INVERSION_HERE},
         0, ErrorMark::Set, true, -1, false},
        {"speed without inversion", Map(2, 2, 0), 1, 0x80, 0, 1, 0x600, kIdNone, {IDS_MAP_NO_INVERSION_HERE}, 0,
         ErrorMark::Set, true, -1, false},
        {"speed one line", Map(1, 2, 0), 1, 0x80, 0, 1, 0x600, kIdNone, {}, 1, ErrorMark::Clear, true, -1, true},
    };
    const ChannelList channels(Channels());
    for (const Case& c : cases) {
        FakeSenHost host = Host();
        const std::vector<uint16_t> setting = {1, 2, c.code, 0x3C80, IdLow(c.source), IdHigh(c.source), 0, 0xFFFF,
                                               0, 0xFFFF, 0, 0xFFFF};
        ConversionMapInput in;
        in.hasMap = true;
        in.statusClass = c.status;
        in.map = c.map;
        in.allowedClasses = c.r8;
        in.flags = c.r9;
        in.settingsState = c.settingsState;
        in.setting = SettingRecord(setting);
        in.channels = &channels;
        in.sel = kSel;
        const ConversionMapOutcome out = CheckConversionMap(in, host);
        EXPECT_TRUE(out.checked) << c.name;
        EXPECT_EQ(out.messages, c.messages) << c.name;
        EXPECT_EQ(out.state, c.state) << c.name;
        EXPECT_EQ(out.mark, c.mark) << c.name;
        EXPECT_EQ(out.setScale, c.setScale) << c.name;
        EXPECT_EQ(out.scaleId, c.scaleId) << c.name;
        EXPECT_EQ(out.result, c.result) << c.name;
    }
    FakeSenHost host = Host();
    EXPECT_FALSE(CheckConversionMap({}, host).checked);
}

TEST(ConversionMapTest, OnOffTestNeedsAWellSizedMap) {
    EXPECT_TRUE(IsOnOffMap(Map(1, 2, 0x40)));
    EXPECT_FALSE(IsOnOffMap(Map(1, 2, 0x00)));
    auto bad = Map(1, 2, 0x40);
    bad[1] = 0;
    EXPECT_FALSE(IsOnOffMap(bad));
    bad = Map(1, 2, 0x40);
    bad[2] = 0xFFFF;  // n x m far past the table
    EXPECT_FALSE(IsOnOffMap(bad));
    EXPECT_FALSE(IsOnOffMap(std::vector<uint16_t>{4, 1}));
}

TEST(AverageConfigTest, Cases) {
    struct Case {
        const char* name;
        std::vector<uint16_t> content;
        int status;
        int previous;
        std::vector<uint32_t> messages;
        int state;
        ErrorMark mark;
        int32_t scaleId;
        bool result;
    };
    const Case cases[] = {
        {"no scale variable", {10, 1, 2, 0, 0}, 1, -2, {}, 1, ErrorMark::Clear, 0, true},
        {"scale variable", {10, 1, 2, IdLow(kInvVar), IdHigh(kInvVar)}, 1, -2, {}, 1, ErrorMark::Clear,
         static_cast<int32_t>(kInvVar), true},
        {"unknown scale variable", {10, 1, 2, IdLow(kUnknownVar), IdHigh(kUnknownVar)}, 1, 1,
         {IDS_AVERAGE_SCALE_UNKNOWN}, 0, ErrorMark::Set, -1, false},
        {"six words", {12, 1, 2, 0, 0, 0}, 1, 1, {IDS_AVERAGE_UNKNOWN}, -1, ErrorMark::Set, -1, false},
        {"wrong marks", {10, 2, 1, 0, 0}, 1, 1, {IDS_AVERAGE_UNKNOWN}, -1, ErrorMark::Set, -1, false},
        {"not received, faulty", {10, 1, 2, 0, 0}, 0, 0, {}, 0, ErrorMark::Set, -1, false},
        {"not received, good", {10, 1, 2, 0, 0}, 0, 1, {}, 1, ErrorMark::Keep, 0, false},
    };
    for (const Case& c : cases) {
        FakeSenHost host = Host();
        const AverageOutcome out = CheckAverageConfig({true, c.status, c.content, c.previous}, host);
        EXPECT_EQ(out.messages, c.messages) << c.name;
        EXPECT_EQ(out.state, c.state) << c.name;
        EXPECT_EQ(out.mark, c.mark) << c.name;
        EXPECT_EQ(out.scaleId, c.scaleId) << c.name;
        EXPECT_EQ(out.result, c.result) << c.name;
    }
    FakeSenHost host = Host();
    EXPECT_FALSE(CheckAverageConfig({}, host).checked);
}

// ---- settings, status, state texts, save ---------------------------------------------------

TEST(SettingsAcceptanceTest, ValidatedOrMergedBySlot) {
    const std::vector<uint32_t> ids = {0x20001};
    std::vector<uint16_t> accepted(18, 0);
    accepted[0] = 36;
    accepted[1] = 4;
    accepted[2] = 5;
    accepted[3] = 9;
    accepted[4] = 11;
    accepted[5] = 13;
    accepted[6] = 1;
    accepted[7] = 2;
    accepted[8] = 0x200;
    std::vector<uint16_t> other = accepted;
    other[7] = 3;  // another measurement's id
    other[8] = 0x201;

    EXPECT_FALSE(AcceptSettingsTable(other, {}, 3, ids).accepted);
    EXPECT_FALSE(AcceptSettingsTable(other, accepted, 9, ids).accepted);
    const SettingsAcceptance merged = AcceptSettingsTable(other, accepted, 3, ids);
    EXPECT_TRUE(merged.accepted);
    EXPECT_TRUE(merged.writeBack);  // the unknown record is dropped
    EXPECT_EQ(merged.table, accepted);
    const SettingsAcceptance first = AcceptSettingsTable(accepted, {}, 9, ids);
    EXPECT_TRUE(first.accepted);
    EXPECT_FALSE(first.writeBack);
    EXPECT_EQ(first.table, accepted);
}

TEST(StatusTest, ClassesAndMarks) {
    struct Case {
        bool exists;
        uint32_t flags;
        int lenient, strict;
    };
    const Case cases[] = {{false, 0x80000000u, 0, 0}, {true, 0, 0, 0},          {true, 0x40000000u, -1, -1},
                          {true, 0x80000123u, 1, 1},   {true, 0x88000000u, 1, -1}, {true, 0x20000000u, 0, 0},
                          {true, 0xC0000000u, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(StatusClass(c.exists, c.flags, StatusReading::Lenient), c.lenient) << std::hex << c.flags;
        EXPECT_EQ(StatusClass(c.exists, c.flags, StatusReading::Strict), c.strict) << std::hex << c.flags;
        EXPECT_EQ(MarkAllowed(c.exists, c.flags), c.lenient == 1);
    }
}

TEST(StateTextsTest, WhichListAndWhetherWritten) {
    const std::vector<uint16_t> plain = {1, 2, 0x600, 0x3C80, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF};
    std::vector<uint16_t> triggered = plain;
    triggered[3] |= 0x2;
    triggered[8] = 5;
    struct Case {
        uint32_t r8, r9, cls;
        const std::vector<uint16_t>* setting;
        StateTexts list;
        bool write;
    };
    const Case cases[] = {
        {0x80, 0, 0x80, &plain, StateTexts::Speed, true},
        {0x80, 2, 0x80, &triggered, StateTexts::Speed, false},
        {0x80, 0, 0x8000, &plain, StateTexts::Speed, false},
        {0x08, 2, 0x08, &plain, StateTexts::Sensor, true},
        {0x08, 2, 0x2000, &plain, StateTexts::Sensor, true},
        {0x08, 2, 0x8000, &plain, StateTexts::Sensor, false},
        {0x08, 1, 0x08, &plain, StateTexts::None, false},
    };
    for (const Case& c : cases) {
        const StateTextsAction a = StateTextsFor(c.r8, c.r9, c.cls, SettingRecord(*c.setting));
        EXPECT_EQ(a.list, c.list);
        EXPECT_EQ(a.write, c.write);
    }
}

TEST(SaveTest, AllChecksGood) {
    const std::vector<int> good = {1, 1}, faulty = {1, 0}, unknown = {-1, 1};
    const std::vector<int32_t> both = {0x60001, 0x60002}, first = {0x60001, -1}, none = {-1, -1};
    EXPECT_TRUE(AllChecksGood(-2, good, both, good, both));
    EXPECT_TRUE(AllChecksGood(1, faulty, first, unknown, none));  // faults only where nothing is there
    EXPECT_FALSE(AllChecksGood(0, good, both, good, both));
    EXPECT_FALSE(AllChecksGood(-1, good, both, good, both));
    EXPECT_FALSE(AllChecksGood(1, faulty, both, good, both));
    EXPECT_FALSE(AllChecksGood(1, good, both, unknown, both));
}

TEST(ReportTextTest, MessagesOnLinesOfTheirOwn) {
    const std::vector<uint32_t> two = {IDS_CHANNEL_USED, IDS_TEETH_WRONG};
    EXPECT_EQ(ReportText(two, test::LoadSenString),
              L"Measurement channel already used\nIncorrect number of teeth on target wheel");
    EXPECT_EQ(ReportText({}, test::LoadSenString), L"");
}

}  // namespace
}  // namespace sen
