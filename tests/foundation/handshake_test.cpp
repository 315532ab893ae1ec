// The load handshake and the application object, through the bench host and
// the real test plug-in libraries.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "test_plugin.h"

using calbench::Bench;
using calbench::Calpack;
using calbench::HandshakeOptions;

namespace {

int CountCalls(const Bench& bench, int32_t code) {
    int n = 0;
    for (const auto& c : bench.calls()) n += c.code == code ? 1 : 0;
    return n;
}

struct Language {
    const char* stem;
    int32_t hostLanguage;
    int32_t version;
    int32_t reported;
};

class HandshakeLanguage : public ::testing::TestWithParam<Language> {};

TEST_P(HandshakeLanguage, AnswersVersionAndLanguage) {
    const Language& p = GetParam();
    Calpack pack;
    pack.machine.language = p.hostLanguage;
    Bench bench(pack);
    TST_LOAD(bench, p.stem);
    const auto answer = bench.Handshake();
    ASSERT_TRUE(answer.ok());
    EXPECT_EQ(answer.version, p.version);
    EXPECT_EQ(answer.language, p.reported);
    EXPECT_EQ(CountCalls(bench, calvane::HOST_REGISTER_PLUGIN), 1);
    tst::ExpectClean(bench);
}

INSTANTIATE_TEST_SUITE_P(Cases, HandshakeLanguage,
                         ::testing::Values(Language{"PlgTst", 1033, 0x10003, 1033},
                                           Language{"PlgTstOld", 1033, 0x10000, 1033},
                                           Language{"PlgTst", 1031, 0x10003, 1031},
                                           Language{"PlgTst", 1036, 0x10003, 1036},
                                           // no French library beside it
                                           Language{"PlgTstOld", 1036, 0x10000, 1033},
                                           Language{"PlgTstNoVer", 1036, -1, -1},
                                           Language{"PlgTstNoTr", 1036, 0x10003, -1}));

TEST(Handshake, RegistersTheUpperCaseFileNameWithTheContext) {
    Bench bench;
    TST_LOAD(bench, "PlgTst");
    ASSERT_TRUE(bench.Handshake(HandshakeOptions{-1, 77}).ok());
    ASSERT_EQ(bench.registered(), std::vector<std::string>{"PLGTST"});
    for (const auto& c : bench.calls()) EXPECT_EQ(c.handle, 77) << c.code;
    tst::ExpectClean(bench);
}

TEST(Handshake, RecordWithoutContextGivesContextZero) {
    for (int32_t count : {0, 4}) {
        Bench bench;
        TST_LOAD(bench, "PlgTst");
        ASSERT_TRUE(bench.Handshake(HandshakeOptions{count, 55}).ok());
        ASSERT_FALSE(bench.calls().empty());
        for (const auto& c : bench.calls()) EXPECT_EQ(c.handle, 0) << "count " << count;
        tst::ExpectClean(bench);
    }
}

TEST(Handshake, NoTranslationAsksNoLanguage) {
    Bench bench;
    TST_LOAD(bench, "PlgTstNoTr");
    ASSERT_TRUE(bench.Handshake().ok());
    EXPECT_EQ(CountCalls(bench, calvane::HOST_GET_LANGUAGE), 0);
}

TEST(Handshake, RefusedVersionsAnswerZeroWithoutRegistering) {
    const std::vector<std::pair<const char*, calbench::Answer>> cases = {
        {"one below the lowest version", calbench::Answer::Int(0x4FFFF)},
        {"an integer of count 4", tst::Raw(4, {0x00, 0x00, 0x05, 0x00})},
        {"a refused call", calbench::Answer::Fail(3)},
    };
    for (const auto& [what, version] : cases) {
        Calpack pack;
        pack.answers[calvane::HOST_GET_VERSION] = version;
        Bench bench(pack);
        TST_LOAD(bench, "PlgTst");
        const auto answer = bench.Handshake();
        ASSERT_TRUE(answer.ok()) << what;
        EXPECT_EQ(answer.version, 0) << what;
        EXPECT_EQ(answer.language, 0) << what;
        EXPECT_EQ(CountCalls(bench, calvane::HOST_REGISTER_PLUGIN), 0) << what;
        EXPECT_TRUE(bench.boxes().empty()) << what;
        tst::ExpectClean(bench);
    }
}

TEST(Handshake, RefusedRegistrationStillAnswers) {
    Calpack pack;
    pack.answers[calvane::HOST_REGISTER_PLUGIN] = calbench::Answer::Fail(4);
    Bench bench(pack);
    TST_LOAD(bench, "PlgTst");
    const auto answer = bench.Handshake();
    EXPECT_EQ(answer.version, 0x10003);
    EXPECT_EQ(answer.language, 1033);
    EXPECT_TRUE(bench.boxes().empty());
    tst::ExpectClean(bench);
}

using LoadStringFn = int (*)(uint32_t, uint32_t, char*, int);
using SlotFn = int (*)(uint32_t);

std::string LoadText(const std::string& stem, uint32_t id, uint32_t id2 = 0) {
    auto load = tst::Export<LoadStringFn>(stem, "TST_LOAD_STRING");
    char text[256] = {};
    if (load != nullptr) load(id, id2, text, sizeof text);
    return text;
}

TEST(Resources, FrenchLibraryGivesLaterTexts) {
    Calpack pack;
    pack.machine.language = 1036;
    Bench bench(pack);
    TST_LOAD(bench, "PlgTst");
    EXPECT_EQ(LoadText("PlgTst", 17014), "Test setting\nTable format unknown");
    ASSERT_EQ(bench.Handshake().language, 1036);
    EXPECT_EQ(LoadText("PlgTst", 17014), "R\xE9glage de test\nFormat de table inconnu");
}

TEST(Resources, FormatSubstitutesTheSecondString) {
    Bench bench;
    TST_LOAD(bench, "PlgTst");
    EXPECT_EQ(LoadText("PlgTst", 17400, 17401), "Limit engine reached");
    EXPECT_EQ(LoadText("PlgTst", 17400), "Limit %1 reached");
    EXPECT_EQ(LoadText("PlgTst", 9999), "");
}

// Two plug-ins in one process: each keeps its own application object, slots
// and resource module.
TEST(Isolation, TwoPluginsShareNoState) {
    Calpack pack;
    pack.machine.language = 1036;
    Bench bench(pack);
    TST_LOAD(bench, "PlgTst");
    void* other = dlopen(tst::PluginPath("PlgTstOld").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(other, nullptr) << dlerror();

    ASSERT_EQ(bench.Handshake().language, 1036);
    auto otherHandshake = reinterpret_cast<void (*)(ActionResult*)>(dlsym(other, "PLGTSTOLD100"));
    ASSERT_NE(otherHandshake, nullptr);
    int32_t context = 0;
    ActionResult record{-1, &context};
    otherHandshake(&record);
    ASSERT_EQ(record.count, 8);
    EXPECT_EQ(static_cast<int32_t*>(record.buffer)[1], 1033);
    ::operator delete(record.buffer);

    EXPECT_EQ(LoadText("PlgTst", 17013), "Action interrompue");
    EXPECT_EQ(LoadText("PlgTstOld", 17013), "Action aborted");

    auto create = tst::Export<SlotFn>("PlgTst", "TST_CREATE_AT");
    auto occupiedHere = tst::Export<SlotFn>("PlgTst", "TST_OCCUPIED");
    auto occupiedThere = tst::Export<SlotFn>("PlgTstOld", "TST_OCCUPIED");
    ASSERT_EQ(create(8), 1);
    EXPECT_EQ(occupiedHere(8), 1);
    EXPECT_EQ(occupiedThere(8), 0);
    dlclose(other);
    tst::ExpectClean(bench);
}

// Without ACTIONDLL in the process the handshake answers {8, [0, 0]}: a
// small program that exports none loads the plug-in.
TEST(Handshake, WithoutServiceFunctionAnswersZero) {
    const std::string cmd = std::string(CALVANE_PROBE) + " " + tst::PluginPath("PlgTst") + " PLGTST100";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
    ASSERT_NE(pipe, nullptr);
    char line[128] = {};
    ASSERT_NE(fgets(line, sizeof line, pipe.get()), nullptr);
    EXPECT_STREQ(line, "8 0 0\n");
}

}  // namespace
