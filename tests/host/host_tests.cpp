// Tests of the bench host itself: answer shapes, the model, faults, the
// ownership audit, the scripted driver, the transcript, the sweep and the CLI.
#include <calbench/bench.h>

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <filesystem>
#include <unistd.h>

using namespace calbench;
using namespace calvane;
namespace ui = calvane::ui;

namespace {

std::string TempDir() { return benchtest::OwnTempDir(); }

Calpack Fixture() {
    return Calpack::FromJson(json::parse(R"({
      "machine": {"name": "Test machine", "handleStates": {"9": 2}},
      "constants": {"NBTRK_ESS": 6},
      "entries": {"SUP_A": {"known": 1}},
      "variables": {
        "TAB_PRB": {"id": 20, "words": [8, 1, 2, 3], "label": "Probe table"},
        "TAB_D": {"id": 21, "dwords": [12, 7, 8]},
        "NAME_T": {"id": 22, "text": "abc", "range": [-5, 100]},
        "BROKEN": {"id": 23, "words": [4, 1], "answers": {"HOST_READ_VAR_ARRAY": {"count": 4, "bytes": "01000000"}}}
      }
    })"));
}

struct Got {
    int32_t ret;
    int32_t count;
    std::vector<uint8_t> bytes;
    bool buffer;
};

// A service call made as a plug-in makes it; the answer is read and freed.
Got Ask(int32_t code, const std::string& name, ActionResult sent = {0, nullptr}, int32_t handle = 8) {
    ActionResult r = sent;
    Got g;
    g.ret = Bench::CallHost(handle, code, name.c_str(), &r);
    g.count = r.count;
    g.buffer = r.buffer != nullptr;
    if (g.ret == 0 && r.buffer) {
        size_t n = r.count == -1 ? 4 : static_cast<size_t>(std::max(r.count, 0));
        g.bytes.assign(static_cast<uint8_t*>(r.buffer), static_cast<uint8_t*>(r.buffer) + n);
        ::operator delete(r.buffer);
    } else if (g.ret != 0 && sent.buffer) {
        ::operator delete(sent.buffer);  // a failed send leaves the block with the plug-in
    }
    return g;
}

ActionResult Int(int32_t v) {
    void* p = ::operator new(4);
    std::memcpy(p, &v, 4);
    return {-1, p};
}

ActionResult Block(const std::vector<uint8_t>& b) {
    void* p = ::operator new(b.size());
    std::memcpy(p, b.data(), b.size());
    return {static_cast<int32_t>(b.size()), p};
}

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }
std::vector<uint8_t> Le32(int32_t v) {
    return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(uint32_t(v) >> 24)};
}

bool Has(const Bench& b, const std::string& line) {
    const auto& t = b.transcript();
    return std::find(t.begin(), t.end(), line) != t.end();
}

long IndexOf(const Bench& b, const std::string& line) {
    const auto& t = b.transcript();
    auto it = std::find(t.begin(), t.end(), line);
    return it == t.end() ? -1 : it - t.begin();
}

}  // namespace

// ---------------------------------------------------------------------------
// Answer shapes

TEST(Services, AnswerShapesPerKind) {
    Bench b(Fixture());
    struct Case {
        const char* what;
        int32_t code;
        std::string name;
        int32_t ret, count;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> list;
    for (const char* n : {"BROKEN", "NAME_T", "TAB_D", "TAB_PRB"}) {
        list.insert(list.end(), n, n + std::strlen(n));
        list.push_back(0);
    }
    const Case cases[] = {
        {"integer", HOST_GET_VERSION, "", 0, -1, Le32(0x50000)},
        {"handle state default", HOST_READ_HANDLE_STATE, "", 0, -1, Le32(3)},
        {"constant", HOST_GET_CONSTANT, "NBTRK_ESS", 0, -1, Le32(6)},
        {"unknown constant", HOST_GET_CONSTANT, "NOPE", 3, 0, {}},
        {"text with its NUL", HOST_GET_MACHINE_NAME, "", 0, 13, Bytes(std::string("Test machine\0", 13))},
        {"name list", HOST_LIST_VARIABLES, "", 0, static_cast<int32_t>(list.size()), list},
        {"word table", HOST_READ_VAR_ARRAY, "TAB_PRB", 0, 8, {8, 0, 1, 0, 2, 0, 3, 0}},
        {"dword table", HOST_READ_VAR_ARRAY, "TAB_D", 0, 12, {12, 0, 0, 0, 7, 0, 0, 0, 8, 0, 0, 0}},
        {"pair", HOST_READ_VAR_RANGE, "NAME_T", 0, 8, {0xFB, 0xFF, 0xFF, 0xFF, 100, 0, 0, 0}},
        {"variable id", HOST_VAR_EXISTS, "TAB_D", 0, -1, Le32(21)},
        {"unknown variable", HOST_VAR_EXISTS, "NOPE", 3, 0, {}},
        {"known SUP entry", HOST_QUERY_RECORD, "SUP_A", 0, -1, Le32(1)},
        {"per-variable override", HOST_READ_VAR_ARRAY, "BROKEN", 0, 4, {1, 0, 0, 0}},
        {"unknown code", 0x7777, "", -1, 0, {}},
    };
    for (const auto& c : cases) {
        Got g = Ask(c.code, c.name);
        EXPECT_EQ(g.ret, c.ret) << c.what;
        EXPECT_EQ(g.count, c.count) << c.what;
        EXPECT_EQ(g.bytes, c.bytes) << c.what;
    }
    EXPECT_EQ(Ask(HOST_READ_HANDLE_STATE, "", {0, nullptr}, 9).bytes, Le32(2));

    // Send and read: the sent int becomes the host's, the answer the plug-in's.
    Got name = Ask(HOST_GET_VAR_NAME, "", Int(22));
    EXPECT_EQ(name.ret, 0);
    EXPECT_EQ(name.bytes, Bytes(std::string("NAME_T\0", 7)));
    EXPECT_EQ(Ask(HOST_GET_VAR_NAME, "", Int(999)).ret, 3);
    EXPECT_TRUE(b.audit().empty()) << b.audit().front();
}

// Codes are printed under the protocol's names; tables are printed whole.
TEST(Services, TranscriptNamesAndWholeTables) {
    EXPECT_EQ(CodeName(calvane::HOST_READ_PACK_FOLDER), "HOST_READ_PACK_FOLDER");
    EXPECT_EQ(ParseCode("HOST_READ_TEXT_1"), calvane::HOST_READ_PACK_FOLDER);
    std::vector<uint16_t> payload(40);
    for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<uint16_t>(100 + i);
    Calpack c = Fixture();
    c.Find("TAB_PRB")->value = Value::Table(payload);
    Bench b(c);
    Ask(HOST_READ_VAR_ARRAY, "TAB_PRB");
    Ask(HOST_READ_PACK_FOLDER, "");
    const std::string t = b.TranscriptText();
    EXPECT_NE(t.find(" 137 138 139}\n"), std::string::npos) << t;
    EXPECT_EQ(t.find("..."), std::string::npos) << t;
    EXPECT_NE(t.find("call 8 HOST_READ_PACK_FOLDER \"\" {0} -> 0 {1, \"\"}"), std::string::npos) << t;
}

TEST(Services, PerCodeOverrideGivesAnyShape) {
    Calpack c = Fixture();
    c.answers[HOST_GET_VERSION] = Answer::FromJson(json::parse(R"({"count": 4, "bytes": "00000500"})"));
    c.answers[HOST_GET_LANGUAGE] = Answer::FromJson(json::parse(R"({"return": 4})"));
    Bench b(c);
    Got v = Ask(HOST_GET_VERSION, "");
    EXPECT_EQ(v.ret, 0);
    EXPECT_EQ(v.count, 4);
    EXPECT_EQ(v.bytes, (std::vector<uint8_t>{0, 0, 5, 0}));
    EXPECT_EQ(Ask(HOST_GET_LANGUAGE, "").ret, 4);
}

// ---------------------------------------------------------------------------
// Model

TEST(Model, WritesChangeTheModelAndSaveRoundTrips) {
    Bench b(Fixture());
    EXPECT_EQ(Ask(HOST_WRITE_VAR_DATA, "TAB_PRB", Block({8, 0, 9, 0, 9, 0, 9, 0})).ret, 0);
    EXPECT_EQ(Ask(HOST_WRITE_VAR_INT, "TAB_PRB", Int(1)).ret, 0);
    EXPECT_EQ(Ask(HOST_WRITE_VAR_DATA, "NAME_T", Block(Bytes(std::string("xyz\0", 4)))).ret, 0);
    EXPECT_EQ(Ask(HOST_WRITE_VAR_TITLES, "NAME_T", Block(Bytes(std::string("A\0\0B\0", 5)))).ret, 0);
    std::vector<uint8_t> link = Le32(21), five = Le32(5);
    link.insert(link.end(), five.begin(), five.end());
    EXPECT_EQ(Ask(HOST_ADD_DLG_LINK, "DLG_X", Block(link)).ret, 0);

    // Ill-formed writes are refused whole and change nothing.
    EXPECT_EQ(Ask(HOST_WRITE_VAR_DATA, "TAB_PRB", Block({6, 0, 1, 0, 1, 0, 1, 0})).ret, 1);  // size word 6, 8 bytes
    EXPECT_EQ(Ask(HOST_WRITE_VAR_DATA, "TAB_PRB", Block({8, 0, 1})).ret, 1);                 // odd
    EXPECT_EQ(Ask(HOST_WRITE_VAR_DATA, "NAME_T", Block(Bytes("no nul"))).ret, 1);
    EXPECT_EQ(Ask(HOST_WRITE_VAR_DATA, "NOPE", Block({2, 0})).ret, 3);

    const Calpack& c = b.calpack();
    EXPECT_EQ(c.Find("TAB_PRB")->value.words, (std::vector<uint16_t>{8, 9, 9, 9}));
    EXPECT_EQ(c.Find("TAB_PRB")->mark, 1);
    EXPECT_EQ(c.Find("NAME_T")->value.text, "xyz");
    EXPECT_EQ(c.Find("NAME_T")->titles, (std::vector<std::string>{"A", "", "B"}));
    EXPECT_EQ(c.dlgLinks.at("DLG_X").at(21), 5);
    ASSERT_EQ(b.writes().size(), 5u);
    EXPECT_EQ(b.writes()[0].what, "words 8 9 9 9");
    EXPECT_EQ(Ask(HOST_QUERY_DLG_LINK, "DLG_X", Int(21)).bytes, Le32(0));   // linked
    EXPECT_EQ(Ask(HOST_QUERY_DLG_LINK, "DLG_X", Int(22)).bytes, Le32(-1));  // not linked

    const std::string path = TempDir() + "/calbench_roundtrip.json";
    c.Save(path);
    Calpack back = Calpack::FromFile(path);
    EXPECT_EQ(back.ToJson(), c.ToJson());
    EXPECT_EQ(back.Find("TAB_PRB")->value.words, (std::vector<uint16_t>{8, 9, 9, 9}));
    EXPECT_EQ(back.Find("BROKEN")->answers.at(HOST_READ_VAR_ARRAY).count, 4);
    std::remove(path.c_str());
    EXPECT_TRUE(b.audit().empty());
}

TEST(Model, BadCalpackGetsAClearError) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"variables": {"X": {"wordz": [2]}}})", "variable X: unknown field \"wordz\""},
        {R"({"variables": {"X": {"int": "12a"}}})", "not a number"},
        {R"({"variables": {"X": {"int": 1, "text": "a"}}})", "more than one value"},
        {R"({"variables": {"X": {"id": 5}, "Y": {"id": 5}}})", "id 5 is also the id of X"},
        {R"({"answers": {"HOST_NOPE": {"int": 1}}})", "unknown service code"},
        {R"({"machine": {"language": "x"}})", "machine.language"},
    };
    for (auto [text, msg] : cases) {
        try {
            Calpack::FromJson(json::parse(text));
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(msg), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(Calpack::FromFile("/nonexistent/calpack.json"), std::runtime_error);
    EXPECT_EQ(Calpack::Default().machine.name, "Bench machine");  // the embedded sample loads
}

// ---------------------------------------------------------------------------
// Fault injection

TEST(Faults, ReturnCodeOnTheNthMatchingCall) {
    Bench b(Fixture());
    b.AddFault(Fault::Error(HOST_READ_VAR_ARRAY, "TAB_PRB", 5, 2));
    EXPECT_EQ(Ask(HOST_READ_VAR_ARRAY, "TAB_D").ret, 0);  // another name: not counted
    EXPECT_EQ(Ask(HOST_READ_VAR_ARRAY, "TAB_PRB").ret, 0);
    Got g = Ask(HOST_READ_VAR_ARRAY, "TAB_PRB");
    EXPECT_EQ(g.ret, 5);
    EXPECT_EQ(g.count, 0);
    EXPECT_FALSE(g.buffer);
    EXPECT_EQ(Ask(HOST_READ_VAR_ARRAY, "TAB_PRB").ret, 0);

    // A failing write changes nothing; the sent block stays with the sender.
    b.AddFault(Fault::Error(HOST_WRITE_VAR_DATA, "", 4));
    EXPECT_EQ(Ask(HOST_WRITE_VAR_DATA, "TAB_PRB", Block({4, 0, 7, 0})).ret, 4);
    EXPECT_EQ(b.calpack().Find("TAB_PRB")->value.words.size(), 4u);
    EXPECT_TRUE(b.calls().back().fault);
    EXPECT_TRUE(b.audit().empty());
}

TEST(Faults, IllShapedAnswers) {
    struct Case {
        int32_t code;
        const char* name;
        Shape shape;
        int32_t count;
        bool buffer;
    };
    const Case cases[] = {
        {HOST_GET_VERSION, "", Shape::WrongCount, 4, true},
        {HOST_READ_VAR_RANGE, "NAME_T", Shape::WrongCount, 4, true},
        {HOST_GET_MACHINE_NAME, "", Shape::MissingNul, 12, true},
        {HOST_READ_VAR_ARRAY, "TAB_PRB", Shape::OddTable, 9, true},
        {HOST_READ_VAR_ARRAY, "TAB_PRB", Shape::NoBuffer, 8, false},
    };
    for (const auto& c : cases) {
        Bench b(Fixture());
        b.AddFault(Fault::Ill(c.code, c.name, c.shape));
        Got g = Ask(c.code, c.name);
        EXPECT_EQ(g.ret, 0) << CodeName(c.code);
        EXPECT_EQ(g.count, c.count) << CodeName(c.code);
        EXPECT_EQ(g.buffer, c.buffer) << CodeName(c.code);
        if (c.shape == Shape::MissingNul) {
            EXPECT_NE(g.bytes.back(), 0);
        }
        EXPECT_TRUE(b.audit().empty());
    }
    Fault f = Fault::FromJson(json::parse(R"({"code": "HOST_GET_MACHINE_NAME", "nth": 1, "shape": "missing-nul"})"));
    EXPECT_EQ(f.code, HOST_GET_MACHINE_NAME);
    EXPECT_EQ(f.shape, Shape::MissingNul);
}

// ---------------------------------------------------------------------------
// Ownership audit (the plug-in side simulated here)

TEST(Audit, CatchesLeakDoubleFreeAndFreeOfHostBlocks) {
    {
        Bench b(Fixture());
        ActionResult r{0, nullptr};
        ASSERT_EQ(Bench::CallHost(8, HOST_GET_MACHINE_NAME, "", &r), 0);
        auto a = b.audit();
        ASSERT_EQ(a.size(), 1u);
        EXPECT_EQ(a[0], "leak: the answer of call 1 HOST_GET_MACHINE_NAME \"\" was never freed");
        ::operator delete(r.buffer);
        EXPECT_TRUE(b.audit().empty());
        ::operator delete(r.buffer);  // the second time: reported, no heap corruption
        a = b.audit();
        ASSERT_EQ(a.size(), 1u);
        EXPECT_EQ(a[0], "double free: the answer of call 1 HOST_GET_MACHINE_NAME \"\" was freed twice");
        b.CollectBlocks();  // reclaims the freed answer, keeps the report
        EXPECT_EQ(b.audit(), a);
    }
    {
        Bench b(Fixture());
        ActionResult r = Int(1);
        void* sent = r.buffer;
        ASSERT_EQ(Bench::CallHost(8, HOST_WRITE_VAR_INT, "TAB_PRB", &r), 0);
        ::operator delete(sent);  // the host took it
        auto a = b.audit();
        ASSERT_EQ(a.size(), 1u);
        EXPECT_EQ(a[0], "free of a host block: the block sent with call 1 HOST_WRITE_VAR_INT \"TAB_PRB\" was "
                        "freed by the plug-in after the host took it");
    }
    {
        Bench b(Fixture());
        ActionResult r = Int(1);
        void* sent = r.buffer;
        ASSERT_EQ(Bench::CallHost(8, HOST_WRITE_VAR_INT, "NOPE", &r), 3);
        auto a = b.audit();
        ASSERT_EQ(a.size(), 1u);
        EXPECT_EQ(a[0], "leak: the block sent with call 1 HOST_WRITE_VAR_INT \"NOPE\" was kept after the call failed");
        ::operator delete(sent);
        EXPECT_TRUE(b.audit().empty());
    }
}

// Listing many problems allocates while the tracker is locked: every one is
// listed, and the audit returns.
TEST(Audit, ListsManyLeaks) {
    Bench b(Fixture());
    std::vector<void*> kept;
    for (int i = 0; i < 40; ++i) {
        ActionResult r{0, nullptr};
        ASSERT_EQ(Bench::CallHost(8, HOST_GET_MACHINE_NAME, "", &r), 0);
        kept.push_back(r.buffer);
    }
    EXPECT_EQ(b.audit().size(), 40u);
    for (void* p : kept) ::operator delete(p);
    EXPECT_TRUE(b.audit().empty());
}

// ---------------------------------------------------------------------------
// A plug-in loaded with dlopen

TEST(Plugin, HandshakeCallsTranscriptAndFormat) {
    Bench b(Fixture());
    ASSERT_TRUE(b.Load(PROBE_PLUGIN));
    EXPECT_EQ(b.plugin().registered, "PLGPRB");
    EXPECT_EQ(b.plugin().middle, "SETPRB");
    HandshakeAnswer h = b.Handshake();
    EXPECT_TRUE(h.ok());
    EXPECT_EQ(h.version, 0x10000);
    EXPECT_EQ(h.language, 1033);
    EXPECT_EQ(b.registered(), std::vector<std::string>{"PLGPRB"});

    ASSERT_TRUE(b.Call("RUN", 8, "TAB_PRB"));
    EXPECT_EQ(b.calpack().Find("TAB_PRB")->value.words, (std::vector<uint16_t>{8, 2, 3, 4}));
    const std::vector<std::string> expected = {
        "load PlgPrb",
        "export PLGPRB100 {-1, 0}",
        "call 0 HOST_GET_VERSION \"\" {0} -> 0 {-1, 327680}",
        "call 0 HOST_REGISTER_PLUGIN \"PLGPRB\" {-1, 1} -> 0 {0}",
        "answer PLGPRB100 {8, version 0x10000 language 1033}",
        "export RUNSETPRB 8 \"TAB_PRB\"",
        "call 8 HOST_READ_VAR_ARRAY \"TAB_PRB\" {0} -> 0 {8, words 8 1 2 3}",
        "call 8 HOST_WRITE_VAR_DATA \"TAB_PRB\" {8, words 8 2 3 4} -> 0 {0}",
        "call 8 HOST_ACTION_DONE \"TAB_PRB\" {0} -> 0 {-1, 0}",
    };
    EXPECT_EQ(b.transcript(), expected);
    EXPECT_TRUE(b.ActionProblems().empty());
    EXPECT_FALSE(b.Call("NOP", 8, ""));
    EXPECT_TRUE(Has(b, "missing NOPSETPRB"));

    EXPECT_EQ(b.Format("SUMPRB", {2, 3}), "       5");
    EXPECT_TRUE(Has(b, "format SUMPRB(2, 3) -> \"       5\""));
    EXPECT_TRUE(b.audit().empty()) << b.audit().front();
}

TEST(Plugin, AuditAcrossTheLibraryBoundary) {
    Bench b(Fixture());
    ASSERT_TRUE(b.Load(PROBE_PLUGIN));
    b.CallExport("DBLSETPRB", 8, "");
    b.CallExport("LEKSETPRB", 8, "");
    b.CallExport("FRESETPRB", 8, "TAB_PRB");
    auto a = b.audit();
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0], "double free: the answer of call 1 HOST_GET_MACHINE_NAME \"\" was freed twice");
    EXPECT_EQ(a[1], "free of a host block: the block sent with call 3 HOST_WRITE_VAR_INT \"TAB_PRB\" was freed by "
                    "the plug-in after the host took it");
    EXPECT_EQ(a[2], "leak: the answer of call 2 HOST_GET_MACHINE_NAME \"\" was never freed");
}

TEST(Plugin, HandshakeVersionRefused) {
    Calpack c = Fixture();
    c.answers[HOST_GET_VERSION] = Answer::Int(0x4FFFF);
    Bench b(c);
    ASSERT_TRUE(b.Load(PROBE_PLUGIN));
    HandshakeAnswer h = b.Handshake({-1, 5});
    EXPECT_TRUE(h.ok());
    EXPECT_EQ(h.version, 0);
    EXPECT_EQ(h.language, 0);
    EXPECT_TRUE(b.registered().empty());
    EXPECT_EQ(b.calls().at(0).handle, 5);
}

TEST(Plugin, EchoInsideOrAfterTheWrite) {
    for (Echo e : {Echo::Inside, Echo::After}) {
        Bench b(Fixture());
        b.SetEcho(e);
        ASSERT_TRUE(b.Load(PROBE_PLUGIN));
        b.Call("RUN", 8, "TAB_PRB");
        long write = IndexOf(b, "call 8 HOST_WRITE_VAR_DATA \"TAB_PRB\" {8, words 8 2 3 4} -> 0 {0}");
        long done = IndexOf(b, "call 8 HOST_ACTION_DONE \"TAB_PRB\" {0} -> 0 {-1, 0}");
        long echo = IndexOf(b, "echo VAL 8 \"TAB_PRB\"");
        long val = IndexOf(b, "export VALSETPRB 8 \"TAB_PRB\"");
        ASSERT_GE(write, 0);
        ASSERT_GE(echo, 0);
        EXPECT_EQ(val, echo + 1);
        if (e == Echo::Inside) {
            EXPECT_LT(echo, done);
        } else {
            EXPECT_GT(echo, done);
        }
    }
    Bench off(Fixture());
    ASSERT_TRUE(off.Load(PROBE_PLUGIN));
    off.Call("RUN", 8, "TAB_PRB");
    EXPECT_EQ(IndexOf(off, "echo VAL 8 \"TAB_PRB\""), -1);
}

TEST(Plugin, EchoToAnotherExportMarksWhereItEnds) {
    Bench b(Fixture());
    b.SetEcho(Echo::Inside);
    b.SetEchoExport("TAB_PRB", "TABSETPRB");
    ASSERT_TRUE(b.Load(PROBE_PLUGIN));
    b.Call("RUN", 8, "TAB_PRB");
    const long echo = IndexOf(b, "echo TABSETPRB 8 \"TAB_PRB\"");
    ASSERT_GE(echo, 0);
    EXPECT_EQ(IndexOf(b, "export TABSETPRB 8 \"TAB_PRB\""), echo + 1);
    EXPECT_EQ(IndexOf(b, "echo end TABSETPRB 8 \"TAB_PRB\""), echo + 2);
    EXPECT_LT(echo, IndexOf(b, "call 8 HOST_ACTION_DONE \"TAB_PRB\" {0} -> 0 {-1, 0}"));
    EXPECT_EQ(IndexOf(b, "export VALSETPRB 8 \"TAB_PRB\""), -1);
}

// A text of the ANSI code page stays bytes in the model, is escaped in the
// transcript and is saved as UTF-8 that loads back to the same bytes.
TEST(Plugin, EightBitTextsSurviveTranscriptAndSave) {
    const std::string file = TempDir() + "/calbench_ansi.json";
    {
        Bench b(Fixture());
        ASSERT_TRUE(b.Load(PROBE_PLUGIN));
        b.Call("ANS", 8, "NAME_T");
        EXPECT_TRUE(Has(b, "call 8 HOST_WRITE_VAR_DATA \"NAME_T\" {6, \"Pomp\\xE9\"} -> 0 {0}")) << b.TranscriptText();
        EXPECT_EQ(b.calpack().Find("NAME_T")->value.text, "Pomp\xE9");
        b.calpack().Find("NAME_T")->label = "\x80 5";
        b.calpack().Save(file);
    }
    std::ifstream f(file);
    const std::string saved((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_NE(saved.find("\"Pomp\xC3\xA9\""), std::string::npos);  // UTF-8
    EXPECT_NE(saved.find("\"\xE2\x82\xAC 5\""), std::string::npos);  // the euro sign
    const Calpack again = Calpack::FromFile(file);
    EXPECT_EQ(again.Find("NAME_T")->value.text, "Pomp\xE9");
    EXPECT_EQ(again.Find("NAME_T")->label, "\x80 5");
    std::remove(file.c_str());
    try {
        Calpack::FromJson(json::parse(R"({"variables": {"X": {"text": "\u2192"}}})"));
        ADD_FAILURE() << "a character outside cp1252 loaded";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("variable X.text: the character U+2192 is not in the ANSI code page"),
                  std::string::npos)
            << e.what();
    }
}

TEST(Plugin, FormatFreesOnlyANewBlockOfTheCall) {
    Bench b(Fixture());
    ASSERT_TRUE(b.Load(PROBE_PLUGIN));
    bool notText = false;
    EXPECT_FALSE(b.Format("STATICPRB", {1, 2}, &notText));
    EXPECT_TRUE(notText);
    EXPECT_TRUE(Has(b, "format STATICPRB(1, 2) -> not a value-text export"));
    EXPECT_EQ(b.Format("SUMPRB", {40, 2}, &notText), "      42");
    EXPECT_FALSE(notText);
    EXPECT_TRUE(b.audit().empty());
}

TEST(Model, IdsAreFoundThroughTheIndexAfterChanges) {
    Calpack c = Fixture();
    ASSERT_NE(c.FindId(21), nullptr);
    EXPECT_EQ(c.FindId(21)->name, "TAB_D");
    Variable v;
    v.name = "TAB_D";
    v.id = 77;
    c.Add(v);  // replaced with another id
    EXPECT_EQ(c.FindId(21), nullptr);
    EXPECT_EQ(c.FindId(77)->name, "TAB_D");
    Variable w;
    w.name = "NEW";
    EXPECT_EQ(c.FindId(c.Add(w).id)->name, "NEW");
    c.variables.erase("NEW");
    EXPECT_EQ(c.FindId(78), nullptr);
}

// ---------------------------------------------------------------------------
// UI driver

namespace {

class FakeWindow final : public ui::Window {
public:
    FakeWindow(int tid, bool modal) : tid_(tid), modal_(modal) {
        auto add = [&](int id, const wchar_t* cls, const wchar_t* text) {
            ui::ControlInfo c;
            c.id = id;
            c.cls = cls;
            c.text = text;
            controls_.push_back(c);
            return &controls_.back();
        };
        add(1001, L"Edit", L"0");
        add(1002, L"Button", L"Enable");
        add(1003, L"ComboBox", L"")->items = {L"one", L"two"};
        add(1004, L"Edit", L"locked")->enabled = false;
        add(1005, L"SysListView32", L"");
    }
    int TemplateId() const override { return tid_; }
    std::wstring Caption() const override { return caption; }
    bool IsVisible() const override { return visible; }
    bool IsEnabled() const override { return true; }
    bool IsModal() const override { return modal_; }
    std::vector<ui::ControlInfo> Controls() const override { return controls_; }
    bool SetText(int id, const std::wstring& t) override {
        auto* c = Find(id);
        if (!c || !c->enabled || c->cls != L"Edit") return false;
        c->text = t;
        return true;
    }
    bool Click(int id) override {
        if (id == ui::IDOK || id == ui::IDCANCEL) {
            ended_ = true;
            result_ = id;
            return true;
        }
        return Find(id) != nullptr;
    }
    bool SetCheck(int id, int s) override {
        auto* c = Find(id);
        if (!c || c->cls != L"Button") return false;
        c->check = s;
        return true;
    }
    bool Select(int id, int i) override {
        auto* c = Find(id);
        if (!c || i < 0 || i >= static_cast<int>(c->items.size())) return false;
        c->selection = i;
        c->text = c->items[static_cast<size_t>(i)];
        return true;
    }
    bool SetPos(int, int) override { return false; }
    bool Help(int id, int x, int y) override {
        if (!Find(id)) return false;
        if (auto* d = Bench::Current()) d->driver().HelpPopup(L"Help of " + std::to_wstring(id), x, y);
        return true;
    }
    bool Notify(int id, int) override { return Find(id) != nullptr; }
    bool Scroll(int id) override { return Find(id) != nullptr; }
    bool Ended() const override { return ended_; }
    int Result() const override { return result_; }

    ui::ControlInfo* Find(int id) {
        for (auto& c : controls_)
            if (c.id == id) return &c;
        return nullptr;
    }
    std::wstring caption = L"Edit limiter";
    bool visible = false;

private:
    int tid_;
    bool modal_;
    std::vector<ui::ControlInfo> controls_;
    bool ended_ = false;
    int result_ = 0;
};

}  // namespace

TEST(Driver, ScriptedDialogActsAndTranscript) {
    Bench b(Fixture());
    ASSERT_TRUE(b.Load(PROBE_PLUGIN));
    b.QueueDialog(DialogScript::FromJson(json::parse(R"({"template": 100, "acts": [
        {"act": "text", "id": 1001, "text": "12"},
        {"act": "text", "id": 1004, "text": "no"},
        {"act": "check", "id": 1002, "state": 1},
        {"act": "select", "id": 1003, "index": 1},
        {"act": "help", "id": 1001, "x": 10, "y": 20},
        {"act": "call", "verb": "VAL", "name": "TAB_PRB"},
        {"act": "click", "id": 1},
        {"act": "click", "id": 1002}
    ]})")));
    FakeWindow w(100, true);
    b.driver().RunModal(w);
    EXPECT_TRUE(w.Ended());
    EXPECT_EQ(w.Result(), ui::IDOK);
    EXPECT_EQ(w.Find(1001)->text, L"12");
    EXPECT_EQ(w.Find(1002)->check, 1);
    EXPECT_EQ(w.Find(1003)->selection, 1);
    const std::vector<std::string> expected = {
        "load PlgPrb",
        "dialog open 100 \"Edit limiter\"",
        "  control 1001 Edit \"0\"",
        "  control 1002 Button \"Enable\"",
        "  control 1003 ComboBox \"\" items=[\"one\", \"two\"]",
        "  control 1004 Edit \"locked\" disabled",
        "  control 1005 SysListView32 \"\"",
        "act text 1001 \"12\" -> ok",
        "act text 1004 \"no\" -> failed",
        "act check 1002 1 -> ok",
        "act select 1003 1 -> ok",
        "help \"Help of 1001\" at 10,20",
        "act help 1001 at 10,20 -> ok",
        "act call VALSETPRB 0 \"TAB_PRB\"",
        "export VALSETPRB 0 \"TAB_PRB\"",
        "act click 1 -> ok",
        "dialog 100 ended with 1 acts left",
        "error \"dialog 100 ended before act 8 (1 acts not played)\"",
        "dialog end 100 -> 1",
        "  control 1001 Edit \"12\"",
        "  control 1002 Button \"Enable\" check=1",
        "  control 1003 ComboBox \"two\" items=[\"one\", \"two\"] sel=1",
        "  control 1004 Edit \"locked\" disabled",
        "  control 1005 SysListView32 \"\"",
    };
    EXPECT_EQ(b.transcript(), expected);

    // Without a script the dialog ends with Cancel.
    FakeWindow w2(101, true);
    b.driver().RunModal(w2);
    EXPECT_EQ(w2.Result(), ui::IDCANCEL);
    EXPECT_TRUE(Has(b, "act click 2 -> ok"));
    EXPECT_TRUE(Has(b, "dialog end 101 -> 2"));
}

TEST(Driver, MessageBoxesFromThePlugin) {
    Bench b(Fixture());
    ASSERT_TRUE(b.Load(PROBE_PLUGIN));
    b.QueueBoxAnswer(ui::IDNO);
    b.Call("BOX", 8, "TAB_PRB");
    EXPECT_EQ(b.calpack().Find("TAB_PRB")->mark, ui::IDNO);
    b.Call("BOX", 8, "TAB_PRB");  // queue empty: the default button
    EXPECT_EQ(b.calpack().Find("TAB_PRB")->mark, ui::IDYES);
    ASSERT_EQ(b.boxes().size(), 2u);
    EXPECT_EQ(b.boxes()[0].caption, L"PlgPrb");
    EXPECT_TRUE(Has(b, "box question yesno \"Bench machine\\nGo on?\" -> NO"));
    EXPECT_TRUE(Has(b, "box question yesno \"Bench machine\\nGo on?\" -> YES"));
    EXPECT_EQ(b.driver().MessageBox(L"x", L"", ui::MB_YESNO | ui::MB_DEFBUTTON2), ui::IDNO);
}

TEST(Driver, ModelessWindowsKeepTheirLatestState) {
    Bench b(Fixture());
    FakeWindow w(1009, false);
    w.caption = L"Limiter report Test machine";
    b.driver().OnWindowEvent(w, ui::WindowEvent::Created);
    w.Find(1005)->rows = {{L"Limit too low"}, {L"Gap", L"2"}};
    w.visible = true;
    b.driver().OnWindowEvent(w, ui::WindowEvent::Changed);
    b.driver().OnWindowEvent(w, ui::WindowEvent::Changed);  // nothing new: no line
    w.Find(1001)->text = L"7";  // only a control changed: the window's line and that control's
    b.driver().OnWindowEvent(w, ui::WindowEvent::Changed);
    EXPECT_EQ(b.transcript(),
              (std::vector<std::string>{
                  "window created 1009 \"Limiter report Test machine\" hidden rows=[]",
                  "  control 1001 Edit \"0\"",
                  "  control 1002 Button \"Enable\"",
                  "  control 1003 ComboBox \"\" items=[\"one\", \"two\"]",
                  "  control 1004 Edit \"locked\" disabled",
                  "  control 1005 SysListView32 \"\"",
                  "window changed 1009 \"Limiter report Test machine\" visible rows=[\"Limit too low\", \"Gap | 2\"]",
                  "  control 1005 SysListView32 \"\" rows=[\"Limit too low\", \"Gap | 2\"]",
                  "window changed 1009 \"Limiter report Test machine\" visible rows=[\"Limit too low\", \"Gap | 2\"]",
                  "  control 1001 Edit \"7\"",
              }));
    auto r = b.reportWindow();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->visible);
    EXPECT_EQ(Bench::RenderWindow(*r), "== Limiter report Test machine ==\n  Limit too low\n  Gap | 2\n");
    b.driver().OnWindowEvent(w, ui::WindowEvent::Destroyed);
    EXPECT_FALSE(b.reportWindow());
}

// ---------------------------------------------------------------------------
// Fault sweep

TEST(Sweep, CleanPluginPassesAndMistakesAreListed) {
    SweepOptions o;
    o.calpack = Fixture();
    auto good = FaultSweep(
        [](Bench& b) {
            if (!b.Load(PROBE_PLUGIN)) throw std::runtime_error("load");
            b.Handshake();
            b.Call("RUN", 8, "TAB_PRB");
        },
        o);
    EXPECT_TRUE(good.ok()) << good.Text();
    EXPECT_EQ(good.calls, 5);     // version, register, read, write, action done
    EXPECT_EQ(good.runs, 5 + 3);  // every call failing; the three answering ones ill-shaped

    auto bad = FaultSweep(
        [](Bench& b) {
            b.SetActionVerbs({"BUG"});
            if (!b.Load(PROBE_PLUGIN)) throw std::runtime_error("load");
            b.Call("BUG", 8, "TAB_PRB");
        },
        o);
    EXPECT_EQ(bad.failures,
              (std::vector<std::string>{
                  "call 1 HOST_READ_VAR_ARRAY \"TAB_PRB\" failing with 3: action BUGSETPRB 8 \"TAB_PRB\" never ended",
                  "call 1 HOST_READ_VAR_ARRAY \"TAB_PRB\" with an ill-shaped answer: leak: the answer of call 1 "
                  "HOST_READ_VAR_ARRAY \"TAB_PRB\" was never freed",
              }))
        << bad.Text();

    // A crash and a half-written table (both simulated by the scenario itself).
    auto worse = FaultSweep(
        [](Bench& b) {
            if (!b.Load(PROBE_PLUGIN)) throw std::runtime_error("load");
            b.Call("RUN", 8, "TAB_PRB");
            for (const auto& c : b.calls()) {
                if (c.fault && c.code == HOST_WRITE_VAR_DATA) std::abort();
                if (c.fault) b.calpack().Find("TAB_PRB")->value = Value::Table({7});
            }
        },
        o);
    ASSERT_FALSE(worse.ok());
    EXPECT_NE(worse.Text().find("call 2 HOST_WRITE_VAR_DATA \"TAB_PRB\" failing with 3: crashed: signal 6"),
              std::string::npos)
        << worse.Text();
    EXPECT_NE(worse.Text().find("call 1 HOST_READ_VAR_ARRAY \"TAB_PRB\" failing with 3: variable TAB_PRB left "
                                "half-written: words 4 7"),
              std::string::npos)
        << worse.Text();

    // The same outcome declared by the user in the Calpack: no longer a failure.
    const Calpack declared = Calpack::FromJson(json::parse(
        R"({"plugins": {"PlgPrb": {"outcomes": {"TAB_PRB": [{"table": [7]}], "NAME_T": "any"}}}})"));
    const auto& outcomes = declared.plugins.at("PLGPRB").outcomes;
    ASSERT_EQ(outcomes.at("TAB_PRB").size(), 1u);
    EXPECT_EQ(outcomes.at("TAB_PRB")[0], Value::Table({7}));
    EXPECT_EQ(Calpack::FromJson(declared.ToJson()).plugins.at("PLGPRB").outcomes, outcomes);
    o.expected["TAB_PRB"] = {outcomes.at("TAB_PRB")[0].Summary()};
    auto expected = FaultSweep(
        [](Bench& b) {
            if (!b.Load(PROBE_PLUGIN)) throw std::runtime_error("load");
            b.Call("RUN", 8, "TAB_PRB");
            for (const auto& c : b.calls())
                if (c.fault && c.code == HOST_READ_VAR_ARRAY) b.calpack().Find("TAB_PRB")->value = Value::Table({7});
        },
        o);
    EXPECT_TRUE(expected.ok()) << expected.Text();
}

// ---------------------------------------------------------------------------
// Command line

namespace {

std::string Cli(const std::string& args, int* status = nullptr) {
    std::string out;
    FILE* p = popen((std::string(CALBENCH_EXE) + " " + args + " 2>&1").c_str(), "r");
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    int st = pclose(p);
    if (status) *status = WEXITSTATUS(st);
    return out;
}

}  // namespace

TEST(Cli, RunFormatValidateAndScript) {
    const std::string dir = TempDir();
    const std::string cp = dir + "/calbench_cli.json", saved = dir + "/calbench_saved.json",
                      script = dir + "/calbench_script.json";
    Fixture().Save(cp);
    {
        std::ofstream s(script);
        s << R"({"actions": ["BOX"], "boxes": ["no"], "steps": [{"call": "BOX", "name": "NAME_T"}, {"call": "RUN"}]})";
    }
    int st = -1;
    std::string out = Cli("format " PROBE_PLUGIN " SUMPRB 40 2", &st);
    EXPECT_EQ(out, "\"      42\"\n");
    EXPECT_EQ(st, 0);

    out = Cli("run " PROBE_PLUGIN " --calpack " + cp + " --name TAB_PRB --script " + script + " --save " + saved +
                  " --trace",
              &st);
    EXPECT_EQ(st, 0) << out;
    EXPECT_NE(out.find("handshake: version 0x10000 language 1033"), std::string::npos) << out;
    EXPECT_NE(out.find("call 8 HOST_WRITE_VAR_INT \"NAME_T\" {-1, 7} -> 0 {0}"), std::string::npos) << out;
    EXPECT_NE(out.find("wrote:\n  NAME_T: mark 7\n  TAB_PRB: words 8 2 3 4\n"), std::string::npos) << out;
    EXPECT_EQ(Calpack::FromFile(saved).Find("TAB_PRB")->value.words, (std::vector<uint16_t>{8, 2, 3, 4}));

    out = Cli("validate " PROBE_PLUGIN " --calpack " + cp + " --name TAB_PRB", &st);
    EXPECT_EQ(st, 1);  // the probe ignores the slot bounds and the host's language
    EXPECT_NE(out.find("PASS handshake\n"), std::string::npos) << out;
    EXPECT_NE(out.find("PASS handshake refuses version 0x4FFFF\n"), std::string::npos) << out;
    EXPECT_NE(out.find("FAIL handshake language 1031: answered {8, 65536, 1033}, language 1031 expected"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("FAIL slot bounds: HOST_READ_VAR_ARRAY for index 1024"), std::string::npos) << out;
    EXPECT_NE(out.find("PASS fault sweep"), std::string::npos) << out;

    out = Cli("run " PROBE_PLUGIN " --calpack /nonexistent.json", &st);
    EXPECT_EQ(st, 2);
    EXPECT_NE(out.find("cannot open calpack /nonexistent.json"), std::string::npos) << out;
    EXPECT_NE(Cli("--help").find("calbench run PLUGIN"), std::string::npos);
    for (const auto& f : {cp, saved, script}) std::remove(f.c_str());
}

// Each bad script, Calpack or command line: one clear line and the status
// the help promises (1 a check failed, 2 bad usage or input).
TEST(Cli, BadInputExitsWithAClearLine) {
    const std::string dir = TempDir();
    const std::string cp = dir + "/calbench_bad_cp.json";
    Fixture().Save(cp);
    const std::string lim = std::string(CALVANE_PLUGIN_DIR) + "/PlgLim.so";
    struct Case {
        const char* what;
        std::string script;   // empty: none
        std::string calpack;  // JSON; empty: the fixture
        std::string args;     // after "calbench"; {S} the script, {C} the Calpack
        int status;
        std::string message;
    };
    const std::string run = "run " PROBE_PLUGIN " --calpack {C} --name TAB_PRB";
    const std::vector<Case> cases = {
        {"a library without the handshake", "", "", "run " + std::string(CALVANE_PLUGIN_DIR) + "/PlgLimFRA.so", 2,
         "has no handshake export PLGLIMFRA100 (a resource library, not a plug-in)"},
        {"a call of a missing verb", R"({"steps": [{"call": "RUN"}, {"call": "FOO"}]})", "", run + " --script {S}", 2,
         "{S}: script: step 2: the plug-in has no export FOOSETPRB"},
        {"a missing export", R"({"steps": [{"export": "NOSUCH"}]})", "", run + " --script {S}", 2,
         "step 1: the plug-in has no export NOSUCH"},
        {"no creating verb", "", R"({"plugins": {"PlgPrb": {"area": "ZZZ"}}})", "run " PROBE_PLUGIN " --calpack {C}", 2,
         "script: the plug-in has no export RUNSETZZZ"},
        {"an act on a control that does not exist",
         R"({"dialogs": [{"template": 1006, "acts": [{"act": "text", "id": 9999, "text": "1"}]}],
             "steps": [{"call": "RUN"}, {"call": "DEB", "name": "LIMITER_EDIT"}]})",
         "-", "run " + lim + " --script {S}", 2, "dialog 1006 has no control 9999"},
        {"an act on a window that is not open", R"({"steps": [{"window": 1009, "acts": []}]})", "", run + " --script {S}", 2,
         "window 1009 is not open"},
        {"an index beyond 32 bits", R"({"steps": [{"call": "RUN", "index": 4294967304}]})", "", run + " --script {S}", 2,
         "step 1: index 4294967304 does not fit 32 bits"},
        {"a clock beyond 32 bits", R"({"steps": [{"clock": 99999999999}]})", "", run + " --script {S}", 2,
         "step 1: clock 99999999999 does not fit 32 bits"},
        {"a table whose size word would wrap", R"({"steps": [{"set": "BIG", "table": [)" + [] {
             std::string t;
             for (int i = 0; i < 40000; ++i) t += i ? ",0" : "0";
             return t;
         }() + R"(]}]})",
         "", run + " --script {S}", 2, "a table of 40000 words: its size word would not fit 16 bits"},
        {"a set reusing another variable's id", R"({"steps": [{"set": "NEW", "int": 1, "id": 20}]})", "",
         run + " --script {S}", 2, "set NEW: id 20 is already the id of TAB_PRB"},
        {"an unknown key in a step", R"({"steps": [{"call": "RUN", "nmae": "X"}]})", "", run + " --script {S}", 2,
         "unknown field \"nmae\" in a call step"},
        {"an unknown key in a fault", R"({"faults": [{"code": "any", "nht": 1}]})", "", run + " --script {S}", 2,
         "fault: unknown field \"nht\""},
        {"an unknown key in an answer", "", R"({"answers": {"HOST_GET_VERSION": {"itn": 5}}})",
         "run " PROBE_PLUGIN " --calpack {C}", 2, "answer: unknown field \"itn\""},
        {"a huge answer count", "", R"({"answers": {"HOST_GET_VERSION": {"count": 2147483647}}})",
         "run " PROBE_PLUGIN " --calpack {C}", 2, "answer.count: 2147483647 is out of -1..16777216"},
        {"format of an unknown export", "", "", "format " PROBE_PLUGIN " NOSUCH 1", 2, "has no export NOSUCH"},
        {"format of an export that is not a value text", "", "", "format " PROBE_PLUGIN " STATICPRB", 2,
         "STATICPRB is not a value-text export"},
        {"format of a resource table", "", "", "format " + lim + " CALVANE_RESOURCES", 2,
         "CALVANE_RESOURCES is not a value-text export"},
        {"validate --only of an unknown check", "", "", "validate " PROBE_PLUGIN " --only nosuch", 2,
         "--only: no check \"nosuch\""},
        {"an action ended twice", R"({"actions": ["TWO"], "steps": [{"call": "TWO", "name": "TAB_PRB"}]})", "", run + " --script {S}", 1,
         "audit: action TWOSETPRB 8 \"TAB_PRB\" ended 2 times"},
        {"an action never ended", R"({"actions": ["BUG"], "faults": [{"code": "HOST_READ_VAR_ARRAY", "return": 3}],
             "steps": [{"call": "BUG"}]})", "", run + " --script {S}", 1,
         "audit: action BUGSETPRB 8 \"TAB_PRB\" never ended"},
    };
    for (const auto& c : cases) {
        const std::string script = dir + "/calbench_bad_script.json", pack = dir + "/calbench_bad_pack.json";
        std::ofstream(script) << c.script;
        std::string packFile = cp;
        if (c.calpack == "-") {
            packFile.clear();
        } else if (!c.calpack.empty()) {
            std::ofstream(pack) << c.calpack;
            packFile = pack;
        }
        auto expand = [&](std::string s) {
            for (auto [key, value] : {std::pair<std::string, std::string>{"{S}", script}, {"{C}", packFile}})
                for (size_t at; (at = s.find(key)) != std::string::npos;) s.replace(at, key.size(), value);
            return s;
        };
        std::string args = expand(c.args);
        int st = -1;
        const std::string out = Cli(args, &st);
        EXPECT_EQ(st, c.status) << c.what << "\n" << out;
        EXPECT_NE(out.find(expand(c.message)), std::string::npos) << c.what << "\n" << out;
    }
    std::remove(cp.c_str());
}

// Acts on an open modeless window: the limiter's error report, shown by SAV
// after a failing RUN on the faulty limiter sample, is closed by its OK button.
TEST(Cli, ActsOnAnOpenReportWindow) {
    const std::string script = TempDir() + "/calbench_window.json";
    std::ofstream(script) << R"({"steps": [{"call": "RUN"}, {"call": "SAV"},
                                          {"window": 1009, "acts": [{"act": "click", "id": 1}]}]})";
    int st = -1;
    const std::string faulty = std::string(CALVANE_TEST_DATA) + "/../../samples/faults/limiter.calpack.json";
    const std::string out = Cli("run " + std::string(CALVANE_PLUGIN_DIR) + "/PlgLim.so --calpack " + faulty +
                                    " --trace --script " + script, &st);
    EXPECT_EQ(st, 0) << out;
    const size_t acts = out.find("acts on window 1009\n");
    ASSERT_NE(acts, std::string::npos) << out;
    EXPECT_NE(out.find("window hidden 1009", acts), std::string::npos) << out;
    EXPECT_NE(out.find("act click 1 -> ok", acts), std::string::npos) << out;
    std::remove(script.c_str());
}

TEST(Cli, ValidateListOnlyAndResourceLibraries) {
    int st = -1;
    std::string out = Cli("validate --list", &st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(out.find("handshake\n"), 0u) << out;
    EXPECT_NE(out.find("\nfault sweep\n"), std::string::npos) << out;

    out = Cli("validate " PROBE_PLUGIN " --only handshake --only \"slot bounds\"", &st);
    EXPECT_EQ(st, 1) << out;  // the probe ignores the slot bounds
    EXPECT_NE(out.find("  PASS handshake\n  FAIL slot bounds"), std::string::npos) << out;
    EXPECT_EQ(out.find("fault sweep"), std::string::npos) << out;

    const std::string dir = CALVANE_PLUGIN_DIR;
    out = Cli("validate " + dir + "/PlgLimFRA.so --only handshake", &st);
    EXPECT_EQ(st, 0) << out;
    EXPECT_NE(out.find("PlgLimFRA (resource library, " + dir + "/PlgLimFRA.so)\n  PASS resource library"),
              std::string::npos)
        << out;
}

// The French coverage check: translated plug-ins pass; what a French library
// carries differently and a text it lacks fail, asked for by name or not.
TEST(Cli, FrenchCoverage) {
    int st = -1;
    const std::string dir = CALVANE_PLUGIN_DIR;
    std::string out = Cli("validate " + dir + "/PlgLim.so " + dir + "/PlgCni.so --only \"french coverage\"", &st);
    EXPECT_EQ(st, 0) << out;
    EXPECT_NE(out.find("PlgLim (" + dir + "/PlgLim.so)\n  PASS french coverage\n"), std::string::npos) << out;
    EXPECT_NE(out.find("PlgCni (" + dir + "/PlgCni.so)\n  PASS french coverage\n"), std::string::npos) << out;

    const std::string fixtures = FRENCH_FIXTURES;
    out = Cli("validate " + fixtures + "/PlgFrm.so --only \"french coverage\"", &st);
    EXPECT_EQ(st, 1) << out;
    EXPECT_NE(out.find("  FAIL french coverage: 1 problems\n    missing string 104\n"), std::string::npos) << out;

    out = Cli("validate " + fixtures + "/PlgFrq.so --only \"french coverage\"", &st);
    EXPECT_EQ(st, 1) << out;
    for (const char* line : {"missing string 104", "mismatch string 100: placeholders",
                             "mismatch string 101: 9 characters, eight expected", "mismatch string 103: placeholders",
                             "mismatch string 105: placeholders", "mismatch template 200: control 10 (Edit)"})
        EXPECT_NE(out.find(std::string("    ") + line), std::string::npos) << line << "\n" << out;
    EXPECT_EQ(out.find("string 102"), std::string::npos) << out;

    // Without the check's name, in a run of every check: the same.
    auto french = [](const std::vector<std::string>& lines) {
        std::string joined;
        for (const auto& l : lines)
            if (l.find("french coverage") != std::string::npos || l.rfind("  ", 0) == 0) joined += l + "\n";
        return joined;
    };
    const Calpack pack = Calpack::FromJson(json::parse("{}"));
    out = french(Validate(fixtures + "/PlgFrm.so", pack, 8, "", {}));
    EXPECT_EQ(out.rfind("FAIL french coverage: 1 problems\n  missing string 104\n", 0), 0u) << out;
    out = french(Validate(fixtures + "/PlgFrq.so", pack, 8, "", {}));
    EXPECT_EQ(out.rfind("FAIL french coverage: 6 problems\n", 0), 0u) << out;
    EXPECT_NE(out.find("  missing string 104\n"), std::string::npos) << out;

    // No French library beside the plug-in at all.
    out = Cli("validate " PROBE_PLUGIN " --only \"french coverage\"", &st);
    EXPECT_EQ(st, 1) << out;
    EXPECT_NE(out.find("missing library"), std::string::npos) << out;
}
