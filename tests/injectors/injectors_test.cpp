// The injectors plug-in through the bench host: the descriptor load, the
// check of the injector table with its writes, the report and the save.
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include "bench_test.h"
#include "plugin_fixture.h"
#include "french_run.h"
#include "temp_dir.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using calbench::Bench;
using calbench::Calpack;
using calbench::Fault;
using calbench::Value;
using Words = std::vector<uint16_t>;

constexpr uint32_t kIndex = 8;
const std::string kSet = "SET_CNFINJ";
const std::string kTable = "TAB_CNFINJ";
const std::string kPackVar = "TXT_INJPACK";
const std::string kInjVar = "STR_TINJ";
const std::string kWaitVar = "STR_TWAIT";

const std::wstring kMachine = L"Bench ECU";
const std::wstring k17014 =
    L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of injectors "
    L"configurations aborted.\nContact Torvel";
const std::string kNotSelected = "INJECTORS PACK CONFIGURATION NOT SELECTED";
const Words kDefault = {24, 1, 1, 0, 0, 0, 0, 0, 0xFFFF, 0, 0, 0};

std::string PluginPath() { return benchtest::PluginPath("PlgCni"); }

// A structure as the table holds it: no size word.
Words Structure(Words axis1, Words axis2, uint16_t flags = 0) {
    Words s = {static_cast<uint16_t>(axis1.size()), static_cast<uint16_t>(axis2.size()), flags, 0, 0, 0, 0, 0xFFFF};
    s.insert(s.end(), axis1.begin(), axis1.end());
    s.insert(s.end(), axis2.begin(), axis2.end());
    for (size_t i = 0; i < axis1.size() * axis2.size(); ++i) s.push_back(static_cast<uint16_t>(100 + i));
    return s;
}
// The same structure as its variable holds it: with its size word.
Words Whole(const Words& s) {
    Words w = {static_cast<uint16_t>(2 * (s.size() + 1))};
    w.insert(w.end(), s.begin(), s.end());
    return w;
}
const Words kInj = Structure({10, 20}, {1, 2});  // 16 words
const Words kWait = Structure({5}, {7, 9});      // 13 words: 14 with its size word

Words Table(const Words& inj, const Words& wait, const Words& name) {
    Words t = {0};
    t.insert(t.end(), inj.begin(), inj.end());
    t.insert(t.end(), wait.begin(), wait.end());
    t.insert(t.end(), name.begin(), name.end());
    t[0] = static_cast<uint16_t>(2 * t.size());
    return t;
}
const Words kAbc = {0x4241, 0x0043};  // "ABC"
Words GoodTable() { return Table(kInj, kWait, kAbc); }

struct Descriptor {
    std::vector<uint32_t> words = {24, 31, 14, 32, 33, 34};
};

Calpack Pack(Words table, uint32_t flags = 0x80000000u, Descriptor desc = {}) {
    Calpack pack;
    pack.machine.name = "Bench ECU";
    auto add = [&](const std::string& name, int32_t id, Value value, uint32_t f = 0x80000000u) {
        calbench::Variable v;
        v.name = name;
        v.id = id;
        v.value = std::move(value);
        v.flags = f;
        pack.Add(v);
    };
    add(kSet, 30, Value::Dwords(desc.words));
    add(kTable, 31, Value::Words(std::move(table)), flags);
    add(kPackVar, 32, Value::Text(""));
    add(kInjVar, 33, Value::Words({}));
    add(kWaitVar, 34, Value::Words({}));
    return pack;
}

class Injectors : public benchtest::PluginTest {
protected:
    Injectors() : PluginTest("PlgCni", kIndex) {}
    // A new bench each time; the one before is checked and unloaded first.
    Bench& Start(Calpack pack, uint32_t index = kIndex, std::vector<Fault> faults = {}) {
        Bench& b = Load(std::move(pack));
        for (auto& f : faults) b.AddFault(f);
        b.Call("RUN", index, kSet);
        return b;
    }

    const calbench::Variable& Var(const std::string& name) const { return *bench_->calpack().Find(name); }
    Words VarWords(const std::string& name) const { return Var(name).value.words; }
    std::string PackName() const { return Var(kPackVar).value.text; }
    std::optional<int32_t> Mark() const { return Var(kTable).mark; }
    // The names written, in order (data and marks).
    std::vector<std::string> WrittenNames() const {
        std::vector<std::string> out;
        for (const auto& w : bench_->writes()) out.push_back(w.name);
        return out;
    }
};

TEST_F(Injectors, GoodTableKeepsTheThreeVariablesInStepAndMarksZero) {
    Bench& b = Start(Pack(GoodTable()));
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_EQ(WrittenNames(), (std::vector<std::string>{kPackVar, kTable, kInjVar, kWaitVar}));
    EXPECT_EQ(PackName(), "ABC");
    EXPECT_EQ(Mark(), 0);
    EXPECT_EQ(VarWords(kInjVar), Whole(kInj));
    EXPECT_EQ(VarWords(kWaitVar), Whole(kWait));
    // The pack name goes as a text with its NUL.
    for (const auto& c : b.calls()) {
        if (c.code == calvane::HOST_WRITE_VAR_DATA && c.name == kPackVar) {
            EXPECT_NE(c.sent.find("ABC"), std::string::npos) << c.sent;
        }
    }
    b.Call("SAV", kIndex, kSet);
    EXPECT_EQ(b.refusedSaves(), 0);
    EXPECT_EQ(benchtest::Ends(b, kSet), 0);  // the RUN action stays open
}

TEST_F(Injectors, NameWordsSkipZeroBytes) {
    Start(Pack(Table(kInj, kWait, {0x4100, 0x0000, 0x0042})));
    EXPECT_EQ(PackName(), "AB");
}

// A faulty table: its report text, its mark and the structures written.
struct FaultCase {
    const char* what;
    Words table;
    int32_t maxWait;
    std::vector<std::wstring> rows;
};

const std::vector<std::wstring> k18000Rows = {L"CALPACK MAJOR ERROR", L"This Calpack cannot be used and cannot be saved:",
                                              L"Unknown command configuration structure"};

Words WithSize(Words t, uint16_t size) {
    t[0] = size;
    return t;
}
Words Truncated(size_t words) {
    Words t = GoodTable();
    t.resize(words);
    t[0] = static_cast<uint16_t>(2 * words);
    return t;
}

std::vector<FaultCase> FaultCases() {
    return {
        {"shorter than a header", Truncated(8), 14, k18000Rows},
        {"injection counts beyond the table", Truncated(10), 14, k18000Rows},
        {"wait header cut", Truncated(1 + 16 + 5), 14, k18000Rows},
        {"wait counts beyond the table", Truncated(1 + 16 + 10), 14, k18000Rows},
        {"huge counts", Table({0xFFFF, 0xFFFF, 0, 0, 0, 0, 0, 0}, {}, {}), 14, k18000Rows},
        {"injection axis not increasing", Table(Structure({20, 10}, {1, 2}), kWait, kAbc), 14,
         {L"Unknown injection time command structure"}},
        {"wait map without points", Table(kInj, Structure({}, {7, 9}), kAbc), 14,
         {L"Unknown wait time command structure"}},
        {"wait one word too large", GoodTable(), 13, {L"Wait time command structure too large"}},
        {"negative largest wait size", GoodTable(), -1, {L"Wait time command structure too large"}},
    };
}

class InjectorFault : public Injectors, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(InjectorFault, ReportsTheMessageMarksAndWritesTheDefaults) {
    const FaultCase& c = GetParam();
    Descriptor d;
    d.words[2] = static_cast<uint32_t>(c.maxWait);
    Bench& b = Start(Pack(c.table, 0x80000000u, d));
    EXPECT_EQ(ReportRows(), c.rows);
    EXPECT_EQ(Mark(), 1);
    EXPECT_EQ(VarWords(kInjVar), kDefault);
    EXPECT_EQ(VarWords(kWaitVar), kDefault);
    EXPECT_EQ(PackName(), kNotSelected);
    b.Call("SAV", kIndex, kSet);
    EXPECT_EQ(b.refusedSaves(), 1);
}

// A case's description as its test name.
template <class Info>
std::string CaseName(const Info& info) {
    std::string n;
    for (const char* p = info.param.what; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Tables, InjectorFault, ::testing::ValuesIn(FaultCases()),
                         CaseName<::testing::TestParamInfo<FaultCase>>);

TEST_F(Injectors, WaitStructureOfExactlyTheLargestSizePasses) {
    Descriptor d;
    d.words[2] = static_cast<uint32_t>(Whole(kWait).size());
    Start(Pack(GoodTable(), 0x80000000u, d));
    EXPECT_EQ(Mark(), 0);
    EXPECT_TRUE(ReportRows().empty());
}

TEST_F(Injectors, FaultyTableOfAnotherStatusClassGetsNoMark) {
    Start(Pack(Truncated(10), 0x40000000u));
    EXPECT_EQ(ReportRows(), k18000Rows);
    EXPECT_FALSE(Mark().has_value());
    EXPECT_EQ(VarWords(kInjVar), kDefault);
}

TEST_F(Injectors, NoPackNameRefusesOnALiveMachineOnly) {
    Bench& b = Start(Pack(Table(kInj, kWait, {})));
    EXPECT_EQ(ReportRows(), (std::vector<std::wstring>{L"The injectors are not configured : the ECU cannot work",
                                                       L"Select an injectors pack configuration"}));
    EXPECT_EQ(Mark(), 1);
    EXPECT_EQ(VarWords(kInjVar), Whole(kInj));  // the extracted structures, not the defaults
    EXPECT_EQ(VarWords(kWaitVar), Whole(kWait));
    EXPECT_EQ(PackName(), kNotSelected);
    b.Call("SAV", kIndex, kSet);
    EXPECT_EQ(b.refusedSaves(), 1);

    Bench& offline = Start(Pack(Table(kInj, kWait, {0, 0})), 5);
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_EQ(Mark(), 0);
    EXPECT_EQ(PackName(), kNotSelected);
    offline.Call("SAV", 5, kSet);
    EXPECT_EQ(offline.refusedSaves(), 0);
}

TEST_F(Injectors, AbsentTableWritesTheDefaultsAndNoMark) {
    Bench& b = Start(Pack(GoodTable(), 0x20000000u));
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_FALSE(Mark().has_value());
    EXPECT_EQ(VarWords(kInjVar), kDefault);
    EXPECT_EQ(VarWords(kWaitVar), kDefault);
    EXPECT_EQ(PackName(), kNotSelected);
    b.Call("SAV", kIndex, kSet);
    EXPECT_EQ(b.refusedSaves(), 0);
}

TEST_F(Injectors, ValueChangeRechecksTheTable) {
    Bench& b = Start(Pack(GoodTable()));
    b.calpack().Find(kTable)->value.words = Table(Structure({20, 10}, {1}), kWait, kAbc);
    b.Call("VAL", kIndex, kSet);  // not the table: nothing
    EXPECT_EQ(Mark(), 0);
    b.Call("VAL", kIndex, kTable);
    EXPECT_EQ(ReportRows(), std::vector<std::wstring>{L"Unknown injection time command structure"});
    EXPECT_EQ(Mark(), 1);
    EXPECT_EQ(VarWords(kInjVar), kDefault);
    b.calpack().Find(kTable)->value.words = Table(kInj, kWait, {0x5A});
    b.Call("VAL", kIndex, kTable);
    EXPECT_TRUE(ReportRows().empty());
    EXPECT_EQ(Mark(), 0);
    EXPECT_EQ(PackName(), "Z");
    EXPECT_EQ(VarWords(kInjVar), Whole(kInj));
}

// A table that turns absent after a good check: no structure is extracted,
// so the structure variables get the defaults rather than empty arrays.
TEST_F(Injectors, TableTurningAbsentAfterAGoodCheckWritesTheDefaults) {
    Bench& b = Start(Pack(GoodTable()));
    b.calpack().Find(kTable)->flags = 0x20000000u;
    b.Call("VAL", kIndex, kTable);
    EXPECT_EQ(VarWords(kInjVar), kDefault);
    EXPECT_EQ(VarWords(kWaitVar), kDefault);
    EXPECT_EQ(PackName(), kNotSelected);
    EXPECT_EQ(Mark(), 0);  // the mark of the earlier check stays
    b.Call("SAV", kIndex, kSet);
    EXPECT_EQ(b.refusedSaves(), 0);
}

struct LoadCase {
    const char* what;
    std::vector<uint32_t> desc;
    Words table;
    std::vector<Fault> faults;
    size_t boxes;  // host error boxes before the 17014 box
};

class InjectorLoad : public Injectors, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(InjectorLoad, FailsTheRunWritesNothingAndRefusesTheSave) {
    const LoadCase& c = GetParam();
    Descriptor d;
    d.words = c.desc;
    Bench& b = Start(Pack(c.table.empty() ? GoodTable() : c.table, 0x80000000u, d), kIndex, c.faults);
    const auto boxes = BoxTexts();
    ASSERT_EQ(boxes.size(), c.boxes + 1);
    EXPECT_EQ(boxes.back(), kMachine + L"\n" + k17014);
    EXPECT_EQ(benchtest::Ends(b, kSet), 1);
    EXPECT_TRUE(b.writes().empty());
    b.Call("SAV", kIndex, kSet);
    EXPECT_EQ(b.refusedSaves(), 1);
    ASSERT_FALSE(ReportRows().empty());
    EXPECT_EQ(ReportRows().front(), L"CALPACK MAJOR ERROR");
}

INSTANTIATE_TEST_SUITE_P(
    Loads, InjectorLoad,
    ::testing::Values(LoadCase{"five words", {20, 31, 14, 32, 33}, {}, {}, 0},
                      LoadCase{"six words claiming seven", {28, 31, 14, 32, 33, 34}, {}, {}, 1},
                      LoadCase{"unknown wait id", {24, 31, 14, 32, 33, 99}, {}, {}, 0},
                      LoadCase{"unknown table id", {24, 99, 14, 32, 33, 34}, {}, {}, 0},
                      LoadCase{"table size word disagreeing", {24, 31, 14, 32, 33, 34}, WithSize(GoodTable(), 2 * 30), {}, 1},
                      LoadCase{"unreadable descriptor", {24, 31, 14, 32, 33, 34}, {},
                               {Fault::Error(calvane::HOST_READ_VAR_ARRAY, kSet, 3)}, 1},
                      LoadCase{"unreadable table", {24, 31, 14, 32, 33, 34}, {},
                               {Fault::Error(calvane::HOST_READ_VAR_ARRAY, kTable, 3)}, 1}),
    CaseName<::testing::TestParamInfo<LoadCase>>);

// A status question refused about the table just read is a host failure:
// the structures are not replaced by the defaults.
TEST_F(Injectors, UnreadableStatusChangesNothing) {
    for (int32_t code : {calvane::HOST_VAR_EXISTS, calvane::HOST_READ_VAR_FLAGS}) {
        Bench& b = Start(Pack(GoodTable()));
        b.calpack().Find(kTable)->value.words = Table(Structure({20, 10}, {1}), kWait, {});
        b.AddFault(Fault::Error(code, kTable, 3, 1));
        const size_t writes = b.writes().size();
        b.Call("VAL", kIndex, kTable);
        EXPECT_EQ(b.writes().size(), writes) << code;
        EXPECT_EQ(b.boxes().size(), 1u) << code;
        EXPECT_EQ(VarWords(kInjVar), Whole(kInj)) << code;
        EXPECT_EQ(PackName(), "ABC") << code;
        b.Call("SAV", kIndex, kSet);
        EXPECT_EQ(b.refusedSaves(), 0) << code;
    }
}

TEST_F(Injectors, RefusedWritesShowTheHostErrorAndTheCheckGoesOn) {
    Bench& b = Start(Pack(GoodTable()), kIndex,
                     {Fault::Error(calvane::HOST_WRITE_VAR_DATA, kPackVar, 3),
                      Fault::Error(calvane::HOST_WRITE_VAR_DATA, kInjVar, 3)});
    EXPECT_EQ(b.boxes().size(), 2u);
    EXPECT_EQ(Mark(), 0);
    EXPECT_EQ(VarWords(kWaitVar), Whole(kWait));
    EXPECT_TRUE(VarWords(kInjVar).empty());
    EXPECT_EQ(benchtest::Ends(b, kSet), 0);
}

TEST_F(Injectors, CloseOfAFaultyTableRefusesTheNextSave) {
    Bench& b = Start(Pack(Table(kInj, kWait, {})));
    b.Call("CLS", kIndex, kSet);
    EXPECT_TRUE(ReportRows().empty());
    b.Call("SAV", kIndex, kSet);
    EXPECT_EQ(b.refusedSaves(), 1);
}

TEST_F(Injectors, TimerConnectionAndDecNeverCallTheHost) {
    Bench& b = Start(Pack(GoodTable()));
    const size_t calls = b.calls().size();
    for (const char* verb : {"TIM", "CON", "DEC"}) EXPECT_TRUE(b.Call(verb, kIndex, kSet)) << verb;
    EXPECT_EQ(b.calls().size(), calls);
}

TEST(InjectorsSweep, RunValueSaveAndCloseSurviveEveryFailingCall) {
    struct Case {
        const char* what;
        Words table;
        std::function<void(Bench&)> drive;
    };
    const Case cases[] = {
        {"RUN, SAV, CLS (good)", GoodTable(),
         [](Bench& b) {
             b.Call("RUN", kIndex, kSet);
             b.Call("SAV", kIndex, kSet);
             b.Call("CLS", kIndex, kSet);
         }},
        {"RUN, VAL (no pack)", Table(kInj, kWait, {}),
         [](Bench& b) {
             b.Call("RUN", kIndex, kSet);
             b.Call("VAL", kIndex, kTable);
         }},
        {"RUN, SAV (faulty)", Truncated(20),
         [](Bench& b) {
             b.Call("RUN", kIndex, kSet);
             b.Call("SAV", kIndex, kSet);
         }},
    };
    for (const Case& c : cases) {
        const auto result = benchtest::Sweep(PluginPath(), Pack(c.table), c.drive);
        EXPECT_GT(result.runs, 0) << c.what;
        EXPECT_TRUE(result.ok()) << c.what << "\n" << result.Text();
    }
}


// ---- pack actions ------------------------------------------------------------

using benchtest::Click;
using benchtest::Dialog;
using benchtest::Ends;

constexpr int kPackDialog = 1019;
constexpr int kSelect = 1087;

std::string TempPath(const std::string& file) { return benchtest::OwnTempDir() + "/" + file; }
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}
bool FileExists(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f) std::fclose(f);
    return f != nullptr;
}
bool TranscriptHas(const Bench& b, const std::string& text) { return b.TranscriptText().find(text) != std::string::npos; }

// A pack file saved by the plug-in from the good table.
std::string SavedPack(const std::string& file) {
    const std::string path = TempPath(file);
    Calpack pack = Pack(GoodTable());
    pack.machine.packName = "Bench pack";
    Bench b(pack);
    EXPECT_TRUE(b.Load(PluginPath()));
    b.Handshake();
    b.Call("RUN", kIndex, kSet);
    b.QueueFileAnswer(path);
    b.CallExport("USIPAKCNI", kIndex, "USI");
    EXPECT_TRUE(FileExists(path));
    return path;
}

TEST_F(Injectors, SavedPackLoadsIntoAnotherCalpackAndIsTransmitted) {
    std::remove(TempPath("ABC.KpxCni").c_str());
    Calpack source = Pack(GoodTable());
    source.machine.packName = "Bench pack";
    source.machine.packFolder = "/packs";
    Bench& s = Start(source);
    s.QueueFileAnswer(TempPath("ABC.KpxCni"));
    s.CallExport("USIPAKCNI", kIndex, "USI1");
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(benchtest::Ends(s, "USI1"), 1);
    EXPECT_TRUE(TranscriptHas(s, "file save \"KpxCni\""));
    EXPECT_TRUE(TranscriptHas(s, "Diesel injectors configuration (*.KpxCni)|*.KpxCni|All Files (*.*)|*.*||"));
    // The dialog's title and the folder that the host gave reach the driver.
    EXPECT_TRUE(TranscriptHas(s, " - Save injectors configuration file\" folder \"/packs\" -> ")) << s.TranscriptText();
    ASSERT_TRUE(FileExists(TempPath("ABC.KpxCni")));

    // Another Calpack without a pack: the file's title becomes the name.
    Bench& b = Start(Pack(Table(kInj, kWait, {})));
    b.QueueDialog(Dialog(kPackDialog, {Click(kSelect)}));
    b.QueueFileAnswer(TempPath("ABC.KpxCni"));
    b.Call("DEB", kIndex, "DEB1");
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(VarWords(kTable), GoodTable());
    EXPECT_EQ(b.triggered(), std::vector<std::string>{kTable});
    EXPECT_EQ(benchtest::Ends(b, "DEB1"), 0);  // the transmission ends it
    EXPECT_TRUE(TranscriptHas(b, "Injectors configuration Bench ECU")) << b.TranscriptText();
    EXPECT_TRUE(TranscriptHas(b, "The ECU needs injectors operation tables to drive them correctly."));
    b.Call("FEM", kIndex, kTable);
    b.Call("RST", kIndex, "DEB1");
    EXPECT_EQ(benchtest::Ends(b, "DEB1"), 1);
}

// A pack title with an 8-bit character ("Pompé", 0xE9 in the ANSI code
// page) is written as those bytes, shown escaped in the transcript, and saved
// with the Calpack as UTF-8 that loads back to the same bytes.
TEST_F(Injectors, EightBitPackTitleIsSavedWithTheCalpack) {
    Bench& b = Start(Pack(Table(kInj, kWait, {0x6F50, 0x706D, 0x00E9})));
    EXPECT_EQ(PackName(), "Pomp\xE9");
    EXPECT_NE(b.TranscriptText().find("\"Pomp\\xE9\""), std::string::npos);
    const std::string file = TempPath("pompe_calpack.json");
    b.calpack().Save(file);
    EXPECT_EQ(Calpack::FromFile(file).Find(kPackVar)->value.text, "Pomp\xE9");
    std::remove(file.c_str());
}

// The pack key stays out of the French table, so a pack file saved in a
// French run opens in an English run, and the reverse.
TEST_F(Injectors, PackFilesOpenAcrossLanguages) {
    for (const auto& [saveIn, openIn] : {std::pair{1036, 1033}, std::pair{1033, 1036}}) {
        SCOPED_TRACE(saveIn);
        // A folder of its own (other tests use ABC.KpxCni); the title gives the name.
        std::filesystem::create_directories(TempPath("languages"));
        const std::string path = TempPath("languages/ABC.KpxCni");
        std::remove(path.c_str());
        Calpack source = Pack(GoodTable());
        source.machine.packName = "Bench pack";
        source.machine.language = saveIn;
        Bench& s = Start(source);
        s.QueueFileAnswer(path);
        s.CallExport("USIPAKCNI", kIndex, "USI");
        ASSERT_TRUE(FileExists(path));

        Calpack target = Pack(Table(kInj, kWait, {}));
        target.machine.language = openIn;
        Bench& b = Start(target);
        b.QueueDialog(Dialog(kPackDialog, {Click(kSelect)}));
        b.QueueFileAnswer(path);
        b.Call("DEB", kIndex, "DEB1");
        EXPECT_EQ(b.calpack().Find(kTable)->value.words, GoodTable()) << b.TranscriptText();
        EXPECT_EQ(b.triggered(), std::vector<std::string>{kTable});
        std::remove(path.c_str());
    }
}

TEST_F(Injectors, PackGivingTheCurrentTableWritesNothing) {
    const std::string path = SavedPack("ABC.KpxCni");
    Bench& b = Start(Pack(GoodTable()));
    const size_t writes = b.writes().size();
    b.QueueDialog(Dialog(kPackDialog, {Click(kSelect)}));
    b.QueueFileAnswer(path);
    b.Call("DEB", kIndex, "DEB1");
    EXPECT_EQ(b.writes().size(), writes);
    EXPECT_TRUE(b.triggered().empty());
    EXPECT_EQ(benchtest::Ends(b, "DEB1"), 1);
}

TEST_F(Injectors, RefusedPackFilesKeepTheDialogOpen) {
    WriteBytes(TempPath("short.KpxCni"), "1234567");
    WriteBytes(TempPath("empty.KpxCni"), "");
    WriteBytes(TempPath("garbage.KpxCni"), std::string(64, 'x'));
    // A faulty table (-1) can still be replaced by a pack.
    Bench& b = Start(Pack(Truncated(20)));
    b.QueueDialog(Dialog(kPackDialog, {Click(kSelect), Click(kSelect), Click(kSelect), Click(kSelect), Click(2)}));
    b.QueueFileAnswer(TempPath("short.KpxCni"));
    b.QueueFileAnswer(TempPath("garbage.KpxCni"));
    b.QueueFileAnswer(TempPath("empty.KpxCni"));
    b.QueueFileAnswer(std::nullopt);
    const size_t boxes = b.boxes().size();
    const Words table = VarWords(kTable);
    b.Call("DEB", kIndex, "DEB1");
    const std::vector<std::wstring> all = BoxTexts();
    const std::vector<std::wstring> texts(all.begin() + static_cast<std::ptrdiff_t>(boxes), all.end());
    ASSERT_EQ(texts.size(), 3u) << b.TranscriptText();
    EXPECT_EQ(texts[0], L"Impossible to open this injector configuration, damaged file");
    EXPECT_NE(texts[1].find(L"Impossible to open this injector configuration"), std::wstring::npos);
    EXPECT_EQ(texts[2].find(L"Impossible to open"), std::wstring::npos);  // the file-error report alone
    EXPECT_EQ(VarWords(kTable), table);
    EXPECT_EQ(benchtest::Ends(b, "DEB1"), 1);
}

TEST_F(Injectors, FolderOrHugeFileGivesTheFileErrorOrDamagedBoxAndNoCrash) {
    // A folder has no length: the file-error report alone. A file far
    // larger than any pack is read only as far as a pack can reach, and
    // its zeros decipher to no pack of this plug-in.
    const std::string folder = TempPath("folder.KpxCni");
    std::filesystem::create_directories(folder);
    const std::string huge = TempPath("huge.KpxCni");
    {
        std::ofstream(huge, std::ios::binary | std::ios::trunc);
    }
    std::filesystem::resize_file(huge, uint64_t{1} << 40);  // sparse: takes no room
    Bench& b = Start(Pack(GoodTable()));
    const Words table = VarWords(kTable);
    b.QueueDialog(Dialog(kPackDialog, {Click(kSelect), Click(kSelect), Click(2)}));
    b.QueueFileAnswer(folder);
    b.QueueFileAnswer(huge);
    const size_t boxes = b.boxes().size();
    b.Call("DEB", kIndex, "DEB1");
    const std::vector<std::wstring> all = BoxTexts();
    const std::vector<std::wstring> texts(all.begin() + static_cast<std::ptrdiff_t>(boxes), all.end());
    ASSERT_EQ(texts.size(), 2u) << b.TranscriptText();
    EXPECT_NE(texts[0].find(L"An error occurred while reading"), std::wstring::npos);
    EXPECT_EQ(texts[1].rfind(L"Impossible to open this injector configuration, ", 0), 0u) << texts[1];
    EXPECT_EQ(VarWords(kTable), table);
    EXPECT_EQ(benchtest::Ends(b, "DEB1"), 1);
    std::filesystem::remove(huge);
    std::filesystem::remove(folder);
}

TEST_F(Injectors, RefusedTableWriteEndsTheActionAndKeepsTheDialogOpen) {
    const std::string path = SavedPack("ABC.KpxCni");
    Bench& b = Start(Pack(Table(kInj, kWait, {})));
    b.AddFault(Fault::Error(calvane::HOST_WRITE_VAR_DATA, kTable, 3));
    b.QueueDialog(Dialog(kPackDialog, {Click(kSelect), Click(2)}));
    b.QueueFileAnswer(path);
    b.Call("DEB", kIndex, "DEB1");
    ASSERT_FALSE(BoxTexts().empty());
    EXPECT_EQ(BoxTexts().back(), L"Impossible to load this injector configuration, system error");
    EXPECT_EQ(benchtest::Ends(b, "DEB1"), 1);
    EXPECT_TRUE(b.triggered().empty());
}

TEST_F(Injectors, PackSaveRefusalsAndItsEnd) {
    // No pack selected on a live index: 17015, no file dialog.
    Bench& b = Start(Pack(Table(kInj, kWait, {})));
    b.CallExport("USIPAKCNI", kIndex, "USI1");
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_NE(BoxTexts()[0].find(L"Config table format unknown"), std::wstring::npos);
    EXPECT_FALSE(TranscriptHas(b, "file save"));
    EXPECT_EQ(benchtest::Ends(b, "USI1"), 1);
    // The pack save stays open until its RSTUSICNI: both actions are refused.
    b.CallExport("USIPAKCNI", kIndex, "USI2");
    b.Call("DEB", kIndex, "DEB1");
    b.CallExport("RSTUSICNI", kIndex, "OTHER");
    b.Call("DEB", kIndex, "DEB2");
    ASSERT_EQ(BoxTexts().size(), 4u);
    for (size_t i = 1; i < 4; ++i)
        EXPECT_NE(BoxTexts()[i].find(L"An other action is running on this machine"), std::wstring::npos) << i;
    EXPECT_EQ(benchtest::Ends(b, "USI2"), 1);
    EXPECT_EQ(benchtest::Ends(b, "DEB1"), 1);
    EXPECT_EQ(benchtest::Ends(b, "DEB2"), 1);
    EXPECT_EQ(benchtest::Ends(b, "USI1"), 1);
    b.CallExport("RSTUSICNI", kIndex, "USI1");
    b.QueueDialog(Dialog(kPackDialog, {Click(2)}));
    b.Call("DEB", kIndex, "DEB3");
    EXPECT_EQ(BoxTexts().size(), 4u);
    EXPECT_EQ(benchtest::Ends(b, "DEB3"), 1);
    // An edit open refuses the pack save.
    b.CallExport("USIPAKCNI", kIndex, "USI3");
    EXPECT_EQ(BoxTexts().size(), 5u);
    EXPECT_EQ(benchtest::Ends(b, "USI3"), 1);
    // A slot without a setting: the pack save ends at once, without a box.
    b.CallExport("USIPAKCNI", kIndex + 1, "USI4");
    EXPECT_EQ(benchtest::Ends(b, "USI4"), 1);
    EXPECT_EQ(BoxTexts().size(), 5u);
}

TEST_F(Injectors, PackSaveCancelAndTooLargeWaitStructure) {
    Calpack pack = Pack(GoodTable());
    pack.machine.packName = "P";
    Bench& b = Start(pack);
    b.QueueFileAnswer(std::nullopt);
    b.CallExport("USIPAKCNI", kIndex, "USI1");
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(benchtest::Ends(b, "USI1"), 1);
    // A limit one word below the wait-time structure: the check refuses it
    // already, so the save is refused too.
    Descriptor small;
    small.words[2] = 13;
    Bench& c = Start(Pack(GoodTable(), 0x80000000u, small));
    c.CallExport("USIPAKCNI", kIndex, "USI1");
    EXPECT_FALSE(TranscriptHas(c, "file save"));
    EXPECT_EQ(benchtest::Ends(c, "USI1"), 1);
}

TEST_F(Injectors, PackActionsRefusedWhenClosedAndOnAnAbsentTable) {
    // After CLS: 17014 for both actions, each ended under its own name.
    Bench& c = Start(Pack(GoodTable()));
    c.Call("CLS", kIndex, kSet);
    c.CallExport("USIPAKCNI", kIndex, "USI1");
    c.Call("DEB", kIndex, "DEB1");
    ASSERT_EQ(BoxTexts().size(), 2u);
    for (const auto& text : BoxTexts()) EXPECT_EQ(text, kMachine + L"\n" + k17014);
    EXPECT_EQ(benchtest::Ends(c, "USI1"), 1);
    EXPECT_EQ(benchtest::Ends(c, "DEB1"), 1);
    // An absent table: the pack dialog does not open, and no pack is saved.
    Bench& b = Start(Pack(GoodTable(), 0x20000000u));
    b.Call("DEB", kIndex, "DEB2");
    b.Call("RST", kIndex, "DEB2");  // the refused edit's session closes at RST
    b.CallExport("USIPAKCNI", kIndex, "USI2");
    ASSERT_EQ(BoxTexts().size(), 2u);
    for (const auto& text : BoxTexts())
        EXPECT_NE(text.find(L"The data to be tuned have not been received from the machine"), std::wstring::npos)
            << ::testing::PrintToString(text);
    EXPECT_FALSE(TranscriptHas(b, "dialog open 1019"));
    EXPECT_FALSE(TranscriptHas(b, "file save"));
    EXPECT_EQ(benchtest::Ends(b, "DEB2"), 1);
    EXPECT_EQ(benchtest::Ends(b, "USI2"), 1);
}

TEST_F(Injectors, FailedPackWriteOffersARetry) {
    std::remove(TempPath("retry.KpxCni").c_str());
    Calpack pack = Pack(GoodTable());
    pack.machine.packName = "P";
    Bench& b = Start(pack);
    b.QueueFileAnswer("/nonexistent-folder/first.KpxCni");
    b.QueueFileAnswer(TempPath("retry.KpxCni"));
    b.QueueBoxAnswer(calvane::ui::IDOK);   // the file-error report
    b.QueueBoxAnswer(calvane::ui::IDYES);  // retry
    b.CallExport("USIPAKCNI", kIndex, "USI1");
    ASSERT_EQ(BoxTexts().size(), 2u);
    EXPECT_EQ(BoxTexts()[1], L"Do you want to retry to save first ?");
    EXPECT_TRUE(FileExists(TempPath("retry.KpxCni")));
    EXPECT_EQ(benchtest::Ends(b, "USI1"), 1);
    // No: the image is dropped.
    b.CallExport("RSTUSICNI", kIndex, "USI1");
    b.QueueFileAnswer("/nonexistent-folder/second.KpxCni");
    b.QueueBoxAnswer(calvane::ui::IDOK);
    b.QueueBoxAnswer(calvane::ui::IDNO);
    b.CallExport("USIPAKCNI", kIndex, "USI2");
    EXPECT_EQ(BoxTexts().size(), 4u);
    EXPECT_EQ(benchtest::Ends(b, "USI2"), 1);
}

TEST(InjectorsSweep, PackRoadsSurviveEveryFailingCall) {
    const std::string path = SavedPack("sweep.KpxCni");
    struct Case {
        const char* what;
        Words table;
        std::function<void(Bench&)> drive;
    };
    const Case cases[] = {
        {"choose a pack", Table(kInj, kWait, {}),
         [path](Bench& b) {
             b.Call("RUN", kIndex, kSet);
             if (!b.actionsDone().empty()) return;
             b.QueueDialog(Dialog(kPackDialog, {Click(kSelect), Click(2)}));
             b.QueueFileAnswer(path);
             b.Call("DEB", kIndex, "DEB1");
             b.Call("FEM", kIndex, kTable);
             b.Call("RST", kIndex, "DEB1");
         }},
        {"save a pack", GoodTable(),
         [](Bench& b) {
             b.SetActionVerbs({"RUN", "DEB", "USI"});
             b.Call("RUN", kIndex, kSet);
             if (!b.actionsDone().empty()) return;
             b.QueueFileAnswer(std::nullopt);
             b.CallExport("USIPAKCNI", kIndex, "USI1");
             b.CallExport("RSTUSICNI", kIndex, "USI1");
         }},
    };
    for (const Case& c : cases) {
        Calpack pack = Pack(c.table);
        pack.machine.packName = "P";
        const auto result = benchtest::Sweep(PluginPath(), pack, c.drive);
        EXPECT_GT(result.runs, 0) << c.what;
        EXPECT_TRUE(result.ok()) << c.what << "\n" << result.Text();
    }
}

TEST_F(Injectors, FrenchRunShowsNoEnglishText) {
    Calpack pack = Pack(Table(kInj, kWait, {}));
    pack.machine.language = 1036;
    Bench& b = Start(pack);
    b.QueueFileAnswer(std::nullopt);
    b.QueueDialog(Dialog(kPackDialog, {Click(kSelect), Click(2)}));
    b.Call("DEB", kIndex, "DEB1");
    EXPECT_TRUE(TranscriptHas(b, "file open ")) << b.TranscriptText();
    benchtest::ExpectShownInFrench(b, "PlgCni");
}

}  // namespace
