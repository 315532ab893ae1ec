// The homogeneity control of the gear box table TAB_CNFGEDSEQ.
#include "gea_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using gea::Axis;
using gea::ErrorMark;
using gea::ScaleBinding;

constexpr int32_t kSel = 0x1;
constexpr int32_t kScaleId = 0x00020005;  // ENGINE_RPMMES_0
constexpr int32_t kOtherId = 0x00030009;  // VEHICLE_SPEED, not in the select list

class FakeHost : public gea::GearboxCheckHost {
public:
    std::map<int32_t, std::string> names = {{kScaleId, "ENGINE_RPMMES_0"}, {kOtherId, "VEHICLE_SPEED"}};
    std::map<std::string, int32_t> categories = {{"ENGINE_RPMMES_0", kSel}, {"VEHICLE_SPEED", 0x40}};
    std::map<std::string, std::pair<int32_t, int32_t>> ranges;
    std::vector<std::string> calls;

    bool ReadVariableRange(const std::string& name, int32_t& minimum, int32_t& maximum) override {
        calls.push_back("range " + name);
        const auto it = ranges.find(name);
        if (it == ranges.end()) return false;
        minimum = it->second.first;
        maximum = it->second.second;
        return true;
    }
    bool GetVariableName(int32_t id, std::string& name) override {
        calls.push_back("name " + std::to_string(id));
        const auto it = names.find(id);
        if (it == names.end()) return false;
        name = it->second;
        return true;
    }
    bool ReadVariableCategory(const std::string& name, int32_t& category) override {
        calls.push_back("category " + name);
        const auto it = categories.find(name);
        if (it == categories.end()) return false;
        category = it->second;
        return true;
    }
};

// A TAB_CNFGEDSEQ with the given gears: limits in range, an on-off switch,
// slot 1 (map 1's vertical input) naming ENGINE_RPMMES_0, the others empty.
std::vector<uint16_t> GearTable(const std::vector<gea::GearEntry>& gears) {
    auto t = gea::DefaultGearboxTable();
    t.resize(gea::kFixedWords);
    for (size_t i = 0; i < gears.size(); ++i) gea::SetGear(t, i, gears[i]);
    t[0] = static_cast<uint16_t>(t.size() * 2);
    t[gea::kWordSwitchKind] = gea::kSwitchOnOff;
    t[19] = static_cast<uint16_t>(kScaleId);
    t[20] = static_cast<uint16_t>(kScaleId >> 16);
    return t;
}

std::vector<uint16_t> TwoGearTable() { return GearTable({{100, 900, 0x8000}, {1000, 2000, 0x8001}}); }

gea::GearboxCheckInput Input(const std::vector<uint16_t>& table) {
    gea::GearboxCheckInput in;
    in.table = table;
    in.tableSign = 1;
    in.previousCheck = -2;
    in.maxGears = 2;
    in.allowedSwitchKinds = gea::kSwitchOnOff;
    in.positionKnown = true;
    in.positionKind = 0x8;  // analog measurement
    in.switchKind = 0x10;   // logic measurement
    in.maps = {"MAP_UP_TIME", "MAP_DOWN_TIME", "MAP_UP_QTY", "MAP_UP_SLOPE", "MAP_DOWN_QTY", "MAP_DOWN_SLOPE"};
    in.lstSel = kSel;
    return in;
}

// Every map's scales bound to one id for map 1's vertical input, -1 for
// the rest.
std::vector<ScaleBinding> BindingsWithMap1(int32_t map1) {
    std::vector<ScaleBinding> b = {{0, Axis::Vertical, map1}, {1, Axis::Vertical, -1}};
    for (size_t map = 2; map < 6; ++map) {
        b.push_back({map, Axis::Vertical, -1});
        b.push_back({map, Axis::Horizontal, -1});
    }
    return b;
}

TEST(GearboxCheck, ValidTwoGearTableBindsMap1Scale) {
    const auto table = TwoGearTable();
    ASSERT_EQ(table.size(), 45u);
    FakeHost host;
    const auto out = gea::CheckGearboxTable(Input(table), host);
    EXPECT_EQ(out.result, 1);
    EXPECT_EQ(out.check, 1);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(out.bindings, BindingsWithMap1(kScaleId));
    EXPECT_FALSE(out.clearMarkFirst);
    EXPECT_EQ(out.mark, ErrorMark::Clear);
    EXPECT_EQ(out.commandKind, gea::kSwitchOnOff);
    EXPECT_TRUE(out.commandReady);
    // Only the one named slot was looked up.
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"name " + std::to_string(kScaleId), "category ENGINE_RPMMES_0"}));
}

TEST(GearboxCheck, HighLimitBelowLowLimitIsFaultyAndClearsEveryScale) {
    const auto table = GearTable({{100, 900, 0x8000}, {2000, 1000, 0x8001}});
    FakeHost host;
    const auto out = gea::CheckGearboxTable(Input(table), host);
    EXPECT_EQ(out.messages, (std::vector<uint32_t>{gea::kMsgGearPositions}));
    EXPECT_EQ(out.result, 0);
    EXPECT_EQ(out.check, 0);
    EXPECT_EQ(out.bindings, BindingsWithMap1(-1));
    EXPECT_EQ(out.mark, ErrorMark::Set);
    EXPECT_TRUE(host.calls.empty());
}

TEST(GearboxCheck, TenWordTableIsUnknownAndNothingPastItIsRead) {
    // Twenty words whose word 16 says "on-off": the check sees the first ten
    // only, so the command kind must not come from word 16.
    std::vector<uint16_t> storage(20, 0);
    storage[0] = 20;
    storage[1] = 10;
    storage[gea::kWordSwitchKind] = gea::kSwitchOnOff;
    const std::span<const uint16_t> table(storage.data(), 10);
    FakeHost host;
    auto in = Input({});
    in.table = table;
    const auto out = gea::CheckGearboxTable(in, host);
    EXPECT_EQ(out.messages, (std::vector<uint32_t>{gea::kMsgFormatUnknown}));
    EXPECT_EQ(out.check, -1);
    EXPECT_EQ(out.result, 0);
    EXPECT_EQ(out.mark, ErrorMark::Set);
    EXPECT_EQ(out.bindings, BindingsWithMap1(-1));
    EXPECT_EQ(out.commandKind, 0);
}

TEST(GearboxCheck, UnusablePositionInputIsNotJudged) {
    for (int sign : {1, 0}) {
        FakeHost host;
        auto in = Input({});  // not even received: an empty table
        in.positionKnown = false;
        in.tableSign = sign;
        in.previousCheck = 1;
        const auto out = gea::CheckGearboxTable(in, host);
        EXPECT_TRUE(out.messages.empty());
        EXPECT_EQ(out.check, -2);
        EXPECT_EQ(out.result, 0);
        EXPECT_EQ(out.clearMarkFirst, sign != 0);
        EXPECT_EQ(out.mark, ErrorMark::Keep);
        EXPECT_EQ(out.bindings, BindingsWithMap1(-1));
        EXPECT_EQ(out.commandKind, 0);
    }
}

TEST(GearboxCheck, AbsentTableKeepsTheCheckState) {
    const auto table = TwoGearTable();
    FakeHost host;
    auto in = Input(table);
    in.tableSign = 0;
    in.previousCheck = 0;
    const auto out = gea::CheckGearboxTable(in, host);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(out.result, 0);
    EXPECT_EQ(out.check, 0);
    EXPECT_EQ(out.bindings, BindingsWithMap1(-1));
}

struct MessageCase {
    const char* what;
    std::function<void(std::vector<uint16_t>&, gea::GearboxCheckInput&, FakeHost&)> change;
    std::vector<uint32_t> messages;
    int check;
};

class GearboxMessagesTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(GearboxMessagesTest, Messages) {
    const MessageCase& c = GetParam();
    auto table = TwoGearTable();
    auto in = Input(table);
    FakeHost host;
    c.change(table, in, host);
    in.table = table;
    const auto out = gea::CheckGearboxTable(in, host);
    EXPECT_EQ(out.messages, c.messages) << c.what;
    EXPECT_EQ(out.check, c.check) << c.what;
    EXPECT_EQ(out.result, c.check == 1 && c.messages.empty() ? 1 : 0) << c.what;
}

using T = std::vector<uint16_t>;
using In = gea::GearboxCheckInput;

// Resizes the table to a gear count, keeping the size word right.
void Gears(T& t, size_t n) {
    t.resize(gea::kFixedWords + 3 * n, 0);
    t[0] = static_cast<uint16_t>(t.size() * 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GearboxMessagesTest,
    ::testing::Values(
        MessageCase{"39 words: no gear", [](T& t, In&, FakeHost&) { Gears(t, 0); }, {18001}, 0},
        MessageCase{"three gears for two", [](T& t, In&, FakeHost&) { Gears(t, 3); }, {18002}, 0},
        MessageCase{"41 words", [](T& t, In&, FakeHost&) { t.resize(41); t[0] = 82; }, {18000}, -1},
        MessageCase{"last gear name accepted", [](T& t, In&, FakeHost&) { t[44] = 0x8002; }, {}, 1},
        MessageCase{"gear name one too far", [](T& t, In&, FakeHost&) { t[44] = 0x8003; }, {18020}, 0},
        MessageCase{"gear name below reverse", [](T& t, In&, FakeHost&) { t[41] = 0x7FFE; }, {18020}, 0},
        MessageCase{"two faulty gears, one message",
                    [](T& t, In&, FakeHost&) { t[40] = 6000; t[44] = 0x9000; }, {18021}, 0},
        MessageCase{"low equal to high", [](T& t, In&, FakeHost&) { t[42] = 2000; }, {}, 1},
        MessageCase{"blanking time at its maximum", [](T& t, In&, FakeHost&) { t[12] = 10000; }, {}, 1},
        MessageCase{"limits, then the switch tests go on",
                    [](T& t, In&, FakeHost&) { t[15] = 1001; t[16] = 0; }, {18003, 18012}, 0},
        MessageCase{"both switch kinds, one allowed",
                    [](T& t, In&, FakeHost&) { t[16] = 3; }, {18010, 18013}, 0},
        MessageCase{"no switch input", [](T&, In& in, FakeHost&) { in.switchKind = 0x8000; }, {18011}, 0},
        MessageCase{"on-off switch on an input that cannot be one",
                    [](T&, In& in, FakeHost&) { in.switchKind = 0x4; }, {18014}, 0},
        MessageCase{"on-off switch ignores the levels",
                    [](T& t, In&, FakeHost&) { t[17] = 9000; t[18] = 9000; }, {}, 1},
        MessageCase{"analog switch level out of range",
                    [](T& t, In& in, FakeHost&) {
                        t[16] = 2;
                        t[18] = 5001;
                        in.allowedSwitchKinds = 3;
                        in.switchKind = 0x8;
                    },
                    {18003}, 0},
        MessageCase{"calculated switch without a kind, levels in its source's range",
                    [](T& t, In& in, FakeHost& h) {
                        t[16] = 0;
                        t[17] = 10;
                        t[18] = 20;
                        in.switchKind = 0x2000;
                        in.switchSource = "SRC";
                        h.ranges["SRC"] = {10, 20};
                    },
                    {}, 1},
        MessageCase{"calculated switch level outside its source's range",
                    [](T& t, In& in, FakeHost& h) {
                        t[16] = 0;
                        t[18] = 21;
                        in.switchKind = 0x2000;
                        in.switchSource = "SRC";
                        h.ranges["SRC"] = {10, 20};
                    },
                    {18003}, 0},
        // A calculated position whose source range cannot be read is judged
        // against the whole 16-bit span.
        MessageCase{"calculated position, range unreadable",
                    [](T& t, In& in, FakeHost&) {
                        t[43] = 6000;
                        in.positionKind = 0x2000;
                        in.positionSource = "SRC";
                    },
                    {}, 1},
        MessageCase{"measured position above 5000", [](T& t, In&, FakeHost&) { t[43] = 5001; }, {18021}, 0},
        MessageCase{"scale input outside the select list",
                    [](T& t, In&, FakeHost&) {
                        t[19] = static_cast<uint16_t>(kOtherId);
                        t[20] = static_cast<uint16_t>(kOtherId >> 16);
                    },
                    {18022}, 0},
        MessageCase{"both inputs of map 4 unknown",
                    [](T& t, In&, FakeHost&) { t[27] = 77; t[28] = 0; t[29] = 78; t[30] = 0; },
                    {18025, 18025}, 0},
        MessageCase{"id -1 is no input", [](T& t, In&, FakeHost&) { t[23] = 0xFFFF; t[24] = 0xFFFF; }, {}, 1}));

TEST(GearboxCheck, FaultySlotIsBoundAsNoneAndTheOthersStillTested) {
    auto table = TwoGearTable();
    table[19] = 77;  // map 1: unknown id
    table[20] = 0;
    table[35] = static_cast<uint16_t>(kScaleId);  // map 6 vertical
    table[36] = static_cast<uint16_t>(kScaleId >> 16);
    FakeHost host;
    const auto out = gea::CheckGearboxTable(Input(table), host);
    EXPECT_EQ(out.messages, (std::vector<uint32_t>{18022}));
    EXPECT_EQ(out.check, 0);
    EXPECT_EQ(out.mark, ErrorMark::Set);
    auto expected = BindingsWithMap1(-1);
    expected[8].id = kScaleId;  // map 6 vertical
    EXPECT_EQ(out.bindings, expected);
}

TEST(GearboxCheck, RestrictedAccessTestsAndBindsNoScale) {
    auto table = TwoGearTable();
    table[19] = 77;  // would be faulty if it were tested
    auto in = Input(table);
    in.table = table;
    in.maps = {};
    FakeHost host;
    const auto out = gea::CheckGearboxTable(in, host);
    EXPECT_EQ(out.check, 1);
    EXPECT_TRUE(out.bindings.empty());
    EXPECT_TRUE(host.calls.empty());
}

TEST(GearboxCheck, ReportText) {
    const gea::StringLoader load = [](uint32_t id) { return L"m" + std::to_wstring(id); };
    EXPECT_EQ(gea::ReportText({18003, 18012}, load), L"m18003\nm18012");
    EXPECT_EQ(gea::ReportText({}, load), L"");
}

TEST(CommandRules, KindAndValue) {
    const std::vector<uint16_t> table = TwoGearTable();
    EXPECT_EQ(gea::CommandSwitchKind(table, 0x10), 1);
    std::vector<uint16_t> calculated = table;
    calculated[16] = 0;
    EXPECT_EQ(gea::CommandSwitchKind(calculated, 0x2000), 2);
    EXPECT_EQ(gea::CommandSwitchKind(calculated, 0x10), 0);
    EXPECT_EQ(gea::CommandSwitchKind({}, 0x2000), 2);

    EXPECT_TRUE(gea::CommandInputsReady(0x8, 0x10));
    EXPECT_FALSE(gea::CommandInputsReady(0x8, 0x8000));
    EXPECT_EQ(gea::CommandRuleValue(0x3, 1, true, 1), 1);
    EXPECT_EQ(gea::CommandRuleValue(0x2, 1, true, 1), 0);
    EXPECT_EQ(gea::CommandRuleValue(0x1, 1, false, 1), 0);
    EXPECT_EQ(gea::CommandRuleValue(0x1, 1, true, 0), 0);
}

}  // namespace
