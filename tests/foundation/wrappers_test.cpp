// The host-call wrappers of the setting object: answer shapes, ownership,
// error boxes and the silent and composite wrappers, run inside the real
// test plug-in through its test-only exports.
#include <gtest/gtest.h>

#include "test_plugin.h"

using calbench::Answer;
using calbench::Bench;
using calbench::Calpack;
using calbench::Value;

namespace {

constexpr uint32_t kSlot = 8;
const std::wstring kInternal = L"Bench ECU\nAction canceled\nCalvane internal error";

using CreateFn = int (*)(uint32_t);
using ReadIntFn = int (*)(uint32_t, int, const char*, int*);
using ReadTextFn = int (*)(uint32_t, int, const char*, char*, int);
using ReadShortsFn = int (*)(uint32_t, const char*, int*);
using NameListFn = int (*)(uint32_t, char*, int);
using VarNameFn = int (*)(uint32_t, int, char*, int);
using SignFn = int (*)(uint32_t, const char*, int);
using LinkPairFn = int (*)(uint32_t, const char*, int*, int*);
using WriteLinesFn = int (*)(uint32_t, const char*, const char* const*, int);
using WriteShortsFn = int (*)(uint32_t, const char*, const uint16_t*, int);
using HostErrorFn = void (*)(uint32_t, int);

// A bench with the test plug-in loaded, its handshake done and a setting
// object in slot 8.
class Wrappers : public ::testing::Test {
protected:
    void Start(Calpack pack) {
        pack.machine.name = "Bench ECU";
        bench_ = std::make_unique<Bench>(std::move(pack));
        TST_LOAD(bench_, "PlgTst");
        ASSERT_TRUE(bench_->Handshake().ok());
        ASSERT_EQ(tst::Export<CreateFn>("PlgTst", "TST_CREATE_AT")(kSlot), 1);
        firstBox_ = bench_->boxes().size();
    }
    template <class Fn>
    Fn Fn_(const char* name) {
        return tst::Export<Fn>("PlgTst", name);
    }
    std::vector<std::wstring> Boxes() const {
        std::vector<std::wstring> out;
        for (size_t i = firstBox_; i < bench_->boxes().size(); ++i) out.push_back(bench_->boxes()[i].text);
        return out;
    }
    void TearDown() override {
        if (bench_) tst::ExpectClean(*bench_);
    }

    std::unique_ptr<Bench> bench_;
    size_t firstBox_ = 0;
};

TEST_F(Wrappers, IllShapedAnswersAreRefusedWithTheInternalErrorBox) {
    Calpack pack;
    auto& text = pack.Add(tst::Var("TXT", 10, Value::Text("x")));
    text.answers[calvane::HOST_READ_VAR_LABEL] = tst::Raw(5, {'A', 'B', 'C', 'D', 'E'});
    auto& flags = pack.Add(tst::Var("FLG", 11, Value::Int(0)));
    flags.answers[calvane::HOST_READ_VAR_FLAGS] = tst::Raw(4, {1, 0, 0, 0});
    Start(pack);

    char out[64] = {};
    EXPECT_EQ(Fn_<ReadTextFn>("TST_READ_TEXT")(kSlot, calvane::HOST_READ_VAR_LABEL, "TXT", out, sizeof out), 0);
    int value = 1234;
    EXPECT_EQ(Fn_<ReadIntFn>("TST_READ_INT")(kSlot, calvane::HOST_READ_VAR_FLAGS, "FLG", &value), 0);
    EXPECT_EQ(value, 1234);
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{kInternal, kInternal}));
    EXPECT_EQ(bench_->boxes().back().type, 0x10u);  // stop icon, OK
}

struct TableCase {
    const char* what;
    std::vector<uint8_t> bytes;
    int words;  // -1: refused
    int first;  // the first word the caller has afterwards
};

TEST_F(Wrappers, WordTablesMustAgreeWithTheirSizeWord) {
    const std::vector<TableCase> cases = {
        {"six bytes, first word 6", {6, 0, 1, 0, 2, 0}, 3, 6},
        {"two bytes, first word 2: an empty table", {2, 0}, 1, 2},
        {"six bytes, first word 8", {8, 0, 1, 0, 2, 0}, -1, 2},
        {"36 bytes, first word 34", [] { std::vector<uint8_t> b(36, 0); b[0] = 34; return b; }(), -1, 2},
        {"odd count", {3, 0, 1}, -1, 2},
    };
    Calpack pack;
    for (size_t i = 0; i < cases.size(); ++i) {
        auto& v = pack.Add(tst::Var("T" + std::to_string(i), 20 + static_cast<int>(i), Value::Int(0)));
        v.answers[calvane::HOST_READ_VAR_ARRAY] =
            tst::Raw(static_cast<int32_t>(cases[i].bytes.size()), cases[i].bytes);
    }
    Start(pack);
    auto read = Fn_<ReadShortsFn>("TST_READ_SHORTS");
    for (size_t i = 0; i < cases.size(); ++i) {
        const size_t boxesBefore = bench_->boxes().size();
        int first = -7;
        EXPECT_EQ(read(kSlot, ("T" + std::to_string(i)).c_str(), &first), cases[i].words) << cases[i].what;
        EXPECT_EQ(first, cases[i].first) << cases[i].what;
        const bool refused = cases[i].words < 0;
        ASSERT_EQ(bench_->boxes().size(), boxesBefore + (refused ? 1 : 0)) << cases[i].what;
        if (refused) {
            EXPECT_EQ(bench_->boxes().back().text, kInternal) << cases[i].what;
        }
    }
}

TEST_F(Wrappers, NameListKeepsEmptyEntries) {
    Calpack pack;
    pack.answers[calvane::HOST_LIST_VARIABLES] = tst::Raw(5, {'A', 0, 0, 'B', 0});
    Start(pack);
    char out[64] = {};
    EXPECT_EQ(Fn_<NameListFn>("TST_NAME_LIST")(kSlot, out, sizeof out), 3);
    EXPECT_STREQ(out, "[A][][B]") << bench_->TranscriptText();
}

TEST_F(Wrappers, RefusedSendFreesTheBlockAndShowsTheCode) {
    Calpack pack;
    auto& v = pack.Add(tst::Var("TAB", 30, Value::Table({1, 2})));
    v.answers[calvane::HOST_WRITE_VAR_DATA] = Answer::Fail(4);
    Start(pack);
    const uint16_t words[] = {6, 7, 8};
    EXPECT_EQ(Fn_<WriteShortsFn>("TST_WRITE_SHORTS")(kSlot, "TAB", words, 3), 0);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"Bench ECU\nAction canceled\nAcces rights too low"});
    EXPECT_EQ(bench_->calpack().Find("TAB")->value, Value::Table({1, 2}));
}

TEST_F(Wrappers, HostErrorBoxByCode) {
    Start(Calpack{});
    const std::vector<std::pair<int, std::wstring>> cases = {
        {1, L"Action canceled\nDll data error"},     {2, L"Action canceled\nDll target error"},
        {3, L"Action canceled\nDll action error"},   {4, L"Action canceled\nAcces rights too low"},
        {5, L"Action canceled\nDll transfert error"}, {-1, L"Action canceled\nCalvane internal error"},
        {7, L"Action canceled\nUnknown error"},      {0, L"Action canceled\nUnknown error"},
    };
    auto show = Fn_<HostErrorFn>("TST_SHOW_HOST_ERROR");
    for (const auto& [code, text] : cases) {
        show(kSlot, code);
        ASSERT_FALSE(bench_->boxes().empty());
        EXPECT_EQ(bench_->boxes().back().text, L"Bench ECU\n" + text) << code;
    }
}

TEST_F(Wrappers, VariableNameFallsBackToTheVariableList) {
    Calpack pack;
    pack.Add(tst::Var("A_FOUR", 4, Value::Int(0)));
    pack.Add(tst::Var("B_SEVEN", 7, Value::Int(0)));
    pack.Add(tst::Var("C_NINE", 9, Value::Int(0)));
    pack.answers[calvane::HOST_GET_VAR_NAME] = Answer::Fail(3);
    Start(pack);
    auto name = Fn_<VarNameFn>("TST_VARIABLE_NAME");
    char out[64] = {};
    EXPECT_EQ(name(kSlot, 7, out, sizeof out), 1);
    EXPECT_STREQ(out, "B_SEVEN");
    EXPECT_EQ(name(kSlot, 5, out, sizeof out), 0);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(Wrappers, VariableSignByStatusClass) {
    Calpack pack;
    pack.Add(tst::Var("RECEIVED", 1, Value::Int(0), 0x80000000u));
    pack.Add(tst::Var("RECEIVED_B", 2, Value::Int(0), 0x88000123u));
    pack.Add(tst::Var("PRESENT", 3, Value::Int(0), 0x40000000u));
    pack.Add(tst::Var("ABSENT", 4, Value::Int(0), 0x20000000u));
    Start(pack);
    auto sign = Fn_<SignFn>("TST_VARIABLE_SIGN");
    const std::vector<std::tuple<const char*, int, int>> cases = {
        {"RECEIVED", 0, 1},   {"RECEIVED", 1, 1},  {"RECEIVED_B", 1, -1}, {"RECEIVED_B", 0, 1},
        {"PRESENT", 0, -1},   {"ABSENT", 0, 0},    {"MISSING", 1, 0},
    };
    for (const auto& [name, flag, expected] : cases) EXPECT_EQ(sign(kSlot, name, flag), expected) << name << flag;
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(Wrappers, LinkPairSplitsTheHalves) {
    Calpack pack;
    pack.Add(tst::Var("LNK", 5, Value::Int(0))).link = 0x3FFFF;
    Start(pack);
    int first = 0, second = 0;
    ASSERT_EQ(Fn_<LinkPairFn>("TST_LINK_PAIR")(kSlot, "LNK", &first, &second), 1);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, -1);
}

TEST_F(Wrappers, TextLinesAreSentEachWithItsNul) {
    Calpack pack;
    pack.Add(tst::Var("TTL", 6, Value::Int(0)));
    Start(pack);
    const char* lines[] = {"A", ""};
    ASSERT_EQ(Fn_<WriteLinesFn>("TST_WRITE_LINES")(kSlot, "TTL", lines, 2), 1);
    EXPECT_EQ(bench_->calpack().Find("TTL")->titles, (std::vector<std::string>{"A", ""}));
    const auto& call = bench_->calls().back();
    EXPECT_EQ(call.code, calvane::HOST_WRITE_VAR_TITLES);
    EXPECT_NE(call.sent.find("3"), std::string::npos) << call.sent;
}

// The user-list bits of the setting options: the six first lists, then
// VALUSER_LSTSIC, LSTAAN, LSTARS, LSTAMX and LSTASP.
constexpr uint32_t kBasicLists = 0xF;
constexpr uint32_t kEveryList = 0x7FF;
constexpr uint32_t kInputLists = 0x7C0;
constexpr uint32_t kSicList = 0x40;

TEST_F(Wrappers, UserListsReadEveryAskedMaskAndRequireOnlyTheirOwn) {
    Calpack pack;
    const char* names[] = {"VALUSER_LSTSEL", "VALUSER_LSTSXC", "VALUSER_LSTPIL", "VALUSER_LSTPID",
                           "VALUSER_LSTRME", "VALUSER_LSTRXC", "VALUSER_LSTSIC", "VALUSER_LSTAAN",
                           "VALUSER_LSTARS", "VALUSER_LSTAMX", "VALUSER_LSTASP"};
    for (int k = 0; k < 11; ++k) pack.constants[names[k]] = 1 << k;
    pack.constants.erase("VALUSER_LSTAMX");
    Start(pack);
    using UserListsFn = int (*)(uint32_t, uint32_t, uint32_t, int32_t*);
    auto read = Fn_<UserListsFn>("TST_USER_LISTS");
    int32_t masks[11] = {};
    // All eleven: the one the host does not know stays 0, without a box.
    EXPECT_EQ(read(kSlot, kEveryList, kBasicLists, masks), 1);
    for (int k = 0; k < 11; ++k) EXPECT_EQ(masks[k], k == 9 ? 0 : 1 << k) << names[k];
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(read(kSlot, kInputLists, kInputLists, masks), 0);  // LSTAMX required
    // A list not asked for is not read (and keeps what it had).
    const size_t before = bench_->calls().size();
    EXPECT_EQ(read(kSlot, kSicList, kSicList, masks), 1);
    EXPECT_EQ(bench_->calls().size(), before + 1);
}

TEST_F(Wrappers, HostConstantsFallBackWhenTheHostDoesNotKnowThem) {
    Calpack pack;
    pack.constants["KNOWN_ZERO"] = 0;
    Start(pack);
    using ConstantFn = int (*)(uint32_t, const char*, int);
    auto constant = Fn_<ConstantFn>("TST_HOST_CONSTANT");
    EXPECT_EQ(constant(kSlot, "NBMAX_DNTVIT", 128), 128);
    EXPECT_EQ(constant(kSlot, "KNOWN_ZERO", 128), 0);  // a known 0 is a value
    EXPECT_TRUE(Boxes().empty());
}

TEST(PluginApp, AnOwnApplicationClassKeepsItsMembersAcrossSlots) {
    Calpack pack;
    pack.Add(tst::Var("TAB", 5, Value::Words({4, 7})));
    Bench bench(pack);
    TST_LOAD(bench, "PlgTst");
    ASSERT_TRUE(bench.Handshake().ok());
    auto remove = tst::Export<CreateFn>("PlgTst", "TST_DELETE_AT");
    auto copy = tst::Export<CreateFn>("PlgTst", "TST_COPY_TABLE");
    auto first = tst::Export<int (*)()>("PlgTst", "TST_CLIPBOARD_FIRST");
    EXPECT_EQ(first(), -1);
    ASSERT_TRUE(bench.Call("RUN", 8, "TAB"));
    EXPECT_EQ(copy(8), 2);
    EXPECT_EQ(remove(8), 1);
    EXPECT_EQ(first(), 4);  // the application object outlives the slot
    EXPECT_EQ(copy(9), -1);
    tst::ExpectClean(bench);
}

TEST(Slots, CreateRefusesBadIndexAndOccupiedSlot) {
    Calpack pack;
    pack.machine.handleStates[9] = 2;
    Bench bench(pack);
    TST_LOAD(bench, "PlgTst");
    auto create = tst::Export<CreateFn>("PlgTst", "TST_CREATE_AT");
    auto occupied = tst::Export<CreateFn>("PlgTst", "TST_OCCUPIED");
    auto remove = tst::Export<CreateFn>("PlgTst", "TST_DELETE_AT");
    const size_t callsBefore = bench.calls().size();
    EXPECT_EQ(create(1024), 0);
    EXPECT_EQ(bench.calls().size(), callsBefore);  // nothing built, nothing asked
    EXPECT_EQ(create(8), 1);
    const size_t callsAfter = bench.calls().size();
    EXPECT_EQ(create(8), 0);
    EXPECT_EQ(bench.calls().size(), callsAfter);
    EXPECT_EQ(occupied(8), 1);

    // Handle state 2: the object is built and named, creation fails, and the
    // object stays for the caller to delete.
    EXPECT_EQ(create(9), 0);
    EXPECT_EQ(bench.calls().back().code, calvane::HOST_GET_MACHINE_NAME);
    EXPECT_EQ(occupied(9), 1);
    EXPECT_EQ(remove(9), 1);
    EXPECT_EQ(occupied(9), 0);
    EXPECT_EQ(remove(9), 0);
    EXPECT_EQ(remove(1024), 0);
    tst::ExpectClean(bench);
}

}  // namespace
