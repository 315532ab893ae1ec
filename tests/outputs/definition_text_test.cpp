// Definition texts: the parse of the rule texts with PlgCmd's keywords, the
// verdict of a rule of list A and the scale input of a rule of list B.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "calvane/protocol.h"
#include "cmd_rules.h"
#include "fake_output_host.h"

namespace {

using namespace plgcmd;
using calvane::framework::SensorClassMap;
using plgcmd_test::FakeOutputHost;

calvane::Reply RawText(const std::string& text, bool nul = true) {
    calvane::Reply raw;
    raw.bytes.assign(text.begin(), text.end());
    if (nul) raw.bytes.push_back(0);
    raw.count = static_cast<int32_t>(raw.bytes.size());
    raw.hadBuffer = true;
    return raw;
}

struct Fixture : testing::Test {
    Fixture() {
        host.Add("V1", 0x00040001);
        host.Add("SENS_X", 0x00050002);
        host.Add("V_HIDDEN", 0x00040009).attrB = 0;
        host.constants["HOST_K"] = 0x40;
        for (const char* name : {"F1", "A"}) host.records[std::to_string(calvane::HOST_QUERY_RECORD_B) + ":" + name] = 1;
        host.records[std::to_string(calvane::HOST_QUERY_RECORD) + ":B"] = 1;
    }
    FakeOutputHost host;
};

struct Expected {
    std::vector<std::pair<size_t, int32_t>> values;  // slot, value (other slots 0)
    std::vector<std::string> fnc, sup, dat;
};

TEST_F(Fixture, ParsesRulesWithTheirNames) {
    const struct {
        const char* text;
        std::vector<Expected> rules;
    } cases[] = {
        {"CN0 = 0x2000 FNC = F1 CN0 = 0x3000 DAT = V1",
         {{{{kCN0, 0x2000}}, {"F1"}, {}, {}}, {{{kCN0, 0x3000}}, {}, {}, {"V1"}}}},
        {"CN0 = 1 CN1 = 2 FNC = A SUP = B", {{{{kCN0, 1}, {kCN1, 2}}, {"A"}, {"B"}, {}}}},
        {"CN0 = 1 CN0 = 2 FNC = NOT_KNOWN SUP = A DAT = V_HIDDEN DAT = NOPE", {{{{kCN0, 2}}, {}, {}, {}}}},
        {"CNB = SENS_X|0x10 CN4 = HOST_K CN9 = 0x4001\nDAT = V1",
         {{{{kCNB, 0x00050012}, {kCN4, 0x40}, {kCN9, 0x4001}}, {}, {}, {"V1"}}}},
        {"CN5 = 7", {{{{kCN5, 7}}, {}, {}, {}}}},
        {"", {}},
        {"  \n ", {}},
    };
    for (const auto& c : cases) {
        RuleList rules;
        ASSERT_TRUE(ParseDefinitionText(host, RawText(c.text), rules)) << c.text;
        ASSERT_EQ(rules.size(), c.rules.size()) << c.text;
        for (size_t r = 0; r < rules.size(); ++r) {
            std::vector<int32_t> values(kRuleValueCount, 0);
            for (auto [slot, value] : c.rules[r].values) values[slot] = value;
            EXPECT_EQ(rules[r].values, values) << c.text << " rule " << r;
            EXPECT_EQ(rules[r].fnc(), c.rules[r].fnc) << c.text;
            EXPECT_EQ(rules[r].sup(), c.rules[r].sup) << c.text;
            EXPECT_EQ(rules[r].dat(), c.rules[r].dat) << c.text;
        }
    }
}

TEST_F(Fixture, RefusesMalformedTexts) {
    for (const char* text : {"FNC = A", "CN0 = 1 FNC A", "CN0 = 1 DAT =", "CN0 = 1 DAT", "CN0 = BOGUS",
                             "CN0 1", "CN0 = 1 XYZ = 2", "CNC = 1", "cn0 = 1"}) {
        RuleList rules(2);
        EXPECT_FALSE(ParseDefinitionText(host, RawText(text), rules)) << text;
        EXPECT_TRUE(rules.empty()) << text;
    }
    RuleList rules(1);
    EXPECT_FALSE(ParseDefinitionText(host, RawText("CN0 = 1", false), rules));
    EXPECT_TRUE(rules.empty());
    EXPECT_FALSE(ParseDefinitionText(host, calvane::Reply{}, rules));
}

CCommandRule Rule(std::vector<std::pair<size_t, int32_t>> values) {
    CCommandRule rule(kRuleValueCount, 3, 0);
    for (auto [slot, value] : values) rule.values[slot] = value;
    return rule;
}

SensorClassMap Sensors() {
    // Sensor 0x50002 of class 8 (code 0x200), sensor 0x50003 of class 0 (code 0x10).
    std::vector<uint16_t> t(33, 0);
    t[0] = 66;
    t[1] = 0x0002, t[2] = 0x0005, t[7] = 0x0200;
    t[17] = 0x0003, t[18] = 0x0005, t[23] = 0x0010;
    return SensorClassMap::Build(0x80000000u, t);
}

TEST(RuleVerdicts, TypesInUseAndSensorClasses) {
    const SensorClassMap sensors = Sensors();
    ASSERT_TRUE(sensors.valid());
    const struct {
        const char* what;
        CCommandRule rule;
        TypesInUse inUse;
        int verdict;
    } cases[] = {
        {"type in use", Rule({{kCN0, 0x2006}}), {0x2006, 0x0001}, 1},
        {"type not in use", Rule({{kCN0, 0x2006}}), {0x2000}, 0},
        {"third alternative", Rule({{kCN2, 0x3000}}), {0x3000}, 1},
        {"needed type missing", Rule({{kCN0, 0x2006}, {kCN3, 0x2000}}), {0x2006}, 0},
        {"needed type there", Rule({{kCN0, 0x2006}, {kCN3, 0x2000}}), {0x2006, 0x2000}, 1},
        {"sensor absent from the table", Rule({{kCN0, 0x2006}, {kCN4, 0x70001}, {kCN5, 8}}), {0x2006}, 1},
        {"sensor of the class", Rule({{kCN0, 0x2006}, {kCN4, 0x50002}, {kCN5, 8}}), {0x2006}, 1},
        {"sensor of another class", Rule({{kCN0, 0x2006}, {kCN4, 0x50002}, {kCN5, 16}}), {0x2006}, 0},
        {"sensor without a class", Rule({{kCN0, 0x2006}, {kCN4, 0x50003}, {kCN5, -1}}), {0x2006}, 0},
        {"second condition", Rule({{kCN0, 0x2006}, {kCN6, 0x3000}}), {0x3000}, 1},
        {"second condition's sensor", Rule({{kCN6, 0x3000}, {kCNA, 0x50002}, {kCNB, 16}}), {0x3000}, 0},
        {"second condition's need", Rule({{kCN8, 0x3000}, {kCN9, 0x1000}}), {0x3000, 0x1000}, 1},
        {"no alternative", Rule({}), {0x0001}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(RuleVerdict(c.rule, c.inUse, sensors), c.verdict) << c.what;
}

TEST(RuleVerdicts, ScaleInputOnlyWithHighPressure) {
    const SensorClassMap sensors = Sensors();
    const CCommandRule first = Rule({{kCN0, 0x50002}, {kCN1, 8}, {kCN2, 77}, {kCN3, 0x70001}, {kCN4, 1}, {kCN5, 88}});
    const CCommandRule second = Rule({{kCN0, 0x50002}, {kCN1, 16}, {kCN2, 77}, {kCN3, 0x70001}, {kCN4, 1}, {kCN5, 88}});
    const CCommandRule none = Rule({{kCN0, 0x50002}, {kCN1, 16}, {kCN2, 77}, {kCN3, 0x50003}, {kCN4, 1}, {kCN5, 88}});
    EXPECT_EQ(ScaleRuleInput(first, true, sensors), 77);
    EXPECT_EQ(ScaleRuleInput(second, true, sensors), 88);
    EXPECT_EQ(ScaleRuleInput(none, true, sensors), -1);
    EXPECT_EQ(ScaleRuleInput(first, false, sensors), -1);
    EXPECT_EQ(ScaleRuleInput(second, false, sensors), -1);
}

}  // namespace
