// Every export that begins an action ends it once on a slot without a
// setting (the index's RUN never came, or the index is past the slots):
// nothing else would ever end it.
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include <string>

#include "bench_test.h"

namespace {

struct BeginExport {
    const char* plugin;
    const char* exportName;
};

constexpr BeginExport kBegins[] = {
    {"PlgPil", "DEBSETPIL"}, {"PlgPil", "DEBORDPIL"}, {"PlgPil", "INISETPIL"}, {"PlgPil", "COPSETPIL"},
    {"PlgPil", "COSSETPIL"}, {"PlgCni", "USIPAKCNI"}, {"PlgTur", "DEBECHTUR"}, {"PlgGea", "DEBECHGEA"},
    {"PlgCmd", "NORSETCMD"}, {"PlgCmd", "CTOSETCMD"}, {"PlgSen", "DEBINVSEN"}, {"PlgSen", "DEBMODSEN"},
    {"PlgCal", "DEBSETRAC"},
};

TEST(BeginExports, EndTheirActionOnceOnASlotWithoutASetting) {
    for (const auto& e : kBegins) {
        SCOPED_TRACE(std::string(e.plugin) + " " + e.exportName);
        calbench::Calpack pack;
        pack.machine.name = "Bench M1";
        calbench::Bench b(std::move(pack));
        ASSERT_TRUE(b.Load(benchtest::PluginPath(e.plugin)));
        b.Handshake();
        b.AddActionVerb(e.exportName);
        ASSERT_TRUE(b.HasExport(e.exportName));
        for (const uint32_t index : {8u, 1024u}) {
            const std::string name = std::string("A_") + std::to_string(index);
            b.CallExport(e.exportName, index, name);
            EXPECT_EQ(benchtest::Ends(b, name), 1) << index;
        }
        EXPECT_TRUE(b.ActionProblems().empty()) << ::testing::PrintToString(b.ActionProblems());
    }
}

}  // namespace
