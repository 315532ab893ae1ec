// Every editor of the setting plug-ins against the close of its setting:
// opened on a running setting, then CLS from inside its dialog, followed by
// the tuner's OK, Cancel, or a new RUN. The editor ends with its setting as
// by Cancel (its dialog with IDCANCEL, inner dialogs first), its action ends
// once during the CLS call, nothing but the release of what it forced is
// written or sent after the CLS, and the old editor leaves the reopened
// setting alone. The engine mark pages need no running setting: CLS leaves
// them open and working until their RST.
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include "bench_test.h"
#include "plugin_fixture.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using benchtest::Click;
using benchtest::Export;
using benchtest::Select;
using benchtest::Text;
using calbench::Act;
using calbench::Bench;
using calbench::Calpack;
using calbench::Value;

// The sample machine, as the source tree holds it now.
Calpack SamplePack() {
    return Calpack::FromFile(std::string(CALVANE_TEST_DATA) + "/../../samples/default.calpack.json");
}

calbench::Variable Int(const std::string& name, int32_t v) {
    calbench::Variable var;
    var.name = name;
    var.value = Value::Int(v);
    return var;
}

Act Clock(int ms) {
    Act a;
    a.kind = Act::Clock;
    a.value = ms;
    return a;
}
Act Notify(int id, int code) {
    Act a;
    a.kind = Act::Notify;
    a.control = id;
    a.value = code;
    return a;
}
Act Cell(int id, int row, int column) {
    Act a;
    a.kind = Act::Cell;
    a.control = id;
    a.row = row;
    a.column = column;
    return a;
}

// PlgCal's forced sequence on a potentiometer page: the run button, then a
// live value and a tick at each clock (the output forced high, low, high
// again; after nine ticks the curve is measured).
std::vector<Act> PotSequence(const std::string& page, size_t ticks = 3) {
    std::vector<Act> acts{Click(1118)};
    const int clock[] = {0, 100, 600, 700, 860, 900, 1900, 2000, 2160};
    const char* live[] = {"LIVE_LO", "LIVE_LO", "LIVE_HI", "LIVE_HI", "LIVE_HI",
                          "LIVE_LO", "LIVE_LO", "LIVE_LO", "LIVE_LO"};
    int now = 0;
    for (size_t k = 0; k < ticks; ++k) {
        acts.push_back(Clock(clock[k] - now));
        now = clock[k];
        acts.push_back(Export("VALSET" + page, live[k]));
        acts.push_back(Export("TIMSETCAL", "CURVE_" + page));
    }
    return acts;
}

Act Drag(int id, int row, int toRow) {
    Act a;
    a.kind = Act::Drag;
    a.control = id;
    a.row = row;
    a.toRow = toRow;
    return a;
}

void CalPack(Calpack& pack) {
    pack.Add(Int("LIVE_LO", 900));
    pack.Add(Int("LIVE_HI", 4000));
    pack.Add(Int("LIVE_4000", 4000));
    pack.Add(Int("AVANCE_RPHA_0", 16384));
    pack.Add(Int("AVANCE_RPHE_0", 16384));
}

struct Editor {
    const char* what;
    const char* stem;
    const char* begin;  // the begin export
    const char* name;   // its action
    int dialog;
    std::vector<Act> change;  // the tuner's acts before the setting closes
    // Exports that Calvane sends once the dialog is over: the transmission
    // ends (FEM) and the timer's ticks.
    std::vector<std::pair<std::string, std::string>> after = {};
    std::function<void(Calpack&)> prepare = {};
    // A dialog the change opens inside the editor, and the acts on it before
    // the setting closes.
    int inner = 0;
    std::vector<Act> innerChange = {};
    // An output the change forces (written before the CLS).
    const char* forces = nullptr;
    // The acts after which OK writes and sends (default: the change, then
    // OK); none: the editor's OK sends nothing on the sample machine.
    std::optional<std::vector<Act>> send = std::nullopt;
    bool sends = true;
    // The file the editor's file dialog is given.
    const char* file = nullptr;
};

const std::vector<Editor>& Editors() {
    static const std::vector<Editor> editors = {
        {"Lim", "PlgLim", "DEBSETLIM", "LIMITER_EDIT", 1006, {Text(1034, L"7200")}, {{"FEMSETLIM", "TAB_CNFLIMRAC"}}},
        {"Cou", "PlgCou", "DEBSETCOU", "#MAP_FQCOEF", 1011, {Select(1023, 0)}, {{"FEMSETCOU", "TAB_CNFCOU"}}},
        {"Cmp", "PlgCmp", "DEBSETCMP", "CMP_EDIT", 1012, {Select(1022, 1)}, {{"FEMSETCMP", "TAB_CMPHEA"}}},
        {"Mds", "PlgMds", "DEBSETMDS", "MDS_EDIT", 1010, {benchtest::Pos(1077, 150), Notify(1077, -12)},
         {{"FEMSETMDS", "TAB_CNFMDS"}}},
        {"Rgn", "PlgRgn", "DEBSETRGN", "RGN_EDIT", 1021, {benchtest::Check(1126, 0)},
         {{"FEMSETRGN", "VCNF_RGNPERMIT"}}},
        {"Ffl", "PlgFfl", "DEBSETFFL", "CONSO_EDIT", 1010, {Select(1072, 1)}, {{"FEMSETFFL", "TAB_CNFCONSO"}}},
        {"Dbf", "PlgDbf", "DEBSETDBF", "DBF_EDIT", 1010, {Select(1067, 2)}, {{"FEMSETDBF", "TAB_CNFDBF"}}},
        // A pack read from its file is written and sent at once, the dialog ended.
        {"Cni", "PlgCni", "DEBSETCNI", "INJ_EDIT", 1019, {}, {{"FEMSETCNI", "TAB_CNFINJ"}}, {}, 0, {}, nullptr,
         std::vector<Act>{Click(1087)}, true, "/../../samples/packs/ABC.KpxCni"},
        {"TurPack", "PlgTur", "DEBECHTUR", "XMAP_PRSTGT", 1012, {Select(1023, 1)}, {{"FEMSETTUR", "TAB_TURPACK_0"}}},
        {"Tmo", "PlgTmo", "DEBSETTMO", "TSTCMD_EDIT", 1010, {Click(1022), Click(1041)},
         {{"FEMSETTMO", "TAB_TSTCMD"}, {"VALSETTMO", "TAB_TSTCMD"}}, {}, 0, {}, "TAB_TSTCMD"},
        {"GeaScale", "PlgGea", "DEBECHGEA", "ECH_UPQTY", 1010, {Select(1073, 0)}, {{"FEMECHGEA", "TAB_CNFGEDSEQ"}}},
        {"Gea", "PlgGea", "DEBSETGEA", "GEA_EDIT", 1015, {}, {{"FEMSETGEA", "TAB_CNFGEDSEQ"}}},
        {"GeaRecording", "PlgGea", "DEBSETGEA", "GEA_EDIT", 1015, {Click(1082)}, {{"FEMSETGEA", "TAB_CNFGEDSEQ"}},
         {}, 1016, {benchtest::Call("NIV", "GEAR_LEVEL"), Click(1117)}, nullptr, std::nullopt, false},
        {"SenConfiguration", "PlgSen", "DEBSETSEN", "SET_EDIT", 1013, {Cell(1089, 0, 1), Select(1091, 1)},
         {{"FEMSETSEN", "TAB_SET"}}},
        {"SenInversion", "PlgSen", "DEBINVSEN", "INV_MAP_N", 1012, {Select(1083, 1)}, {{"FEMINVSEN", "SPD_INV"}}},
        {"SenAverage", "PlgSen", "DEBMODSEN", "MOD_AVGMAP_N", 1012, {Select(1083, 1)}, {{"FEMMODSEN", "AVGMAP_N"}}},
        {"CmdOutput", "PlgCmd", "DEBSETCMD", "EDIT_TEXT_0", 1013, {Text(1028, L"200")}, {{"FEMSETCMD", "TAB_CMD_0"}}},
        {"CmdRevCounter", "PlgCmd", "CTOSETCMD", "CTO_TAB_CMD_0", 1011, {Select(1069, 3)},
         {{"FEMSETCMD", "TAB_CMD_0"}}},
        {"Pid", "PlgPid", "DEBSETPID", "XPID_CONFIG_0", 1021, {Select(1122, 3)}, {{"FEMSETPID", "PID_CONFIG_0"}}},
        {"PilConfig", "PlgPil", "DEBSETPIL", "EDIT_1", 1015, {benchtest::Check(1048, 1)}, {{"FEMSETPIL", "CFG_1"}}},
        {"PilOrder", "PlgPil", "DEBORDPIL", "ORDER_EDIT", 1019, {Drag(1118, 0, 1), Click(1120)},
         {{"FEMORDPIL", "TAB_PILORD"}}},
        {"Emg", "PlgEmg", "DEBSETEMG", "EMG_EDIT", 1008, {Text(1107, L"500")}, {{"FEMSETEMG", "TAB_OLDVLM"}}},
        {"Vrx", "VrxEmg", "DEBSETEMG", "EMG_EDIT", 1008, {Text(1050, L"500")}, {{"FEMSETEMG", "TAB_CNFVLM"}}},
        {"CalTickOver", "PlgCal", "DEBSETRAC", "RAC", 1009, {Text(1067, L"950")},
         {{"FEMSETRAC", "BASE_REGRAL"}, {"FEMSETRAC", "OFFSET_REGRAL"}, {"FEMSETRAC", "OFFSET_ANGRAL"}}, CalPack},
        {"CalPedal", "PlgCal", "DEBSETPED", "CURVE_PED", 1002, {Export("VALSETPED", "LIVE_LO"), Click(1005)},
         {{"FEMSETPED", "CURVE_PED"}}, CalPack, 0, {}, nullptr,
         std::vector<Act>{Export("VALSETPED", "LIVE_4000"), Click(1005), Export("VALSETPED", "LIVE_LO"), Click(1006),
                          Click(1)}},
        {"CalMotor", "PlgCal", "DEBSETPEL", "CURVE_PEL", 1015, PotSequence("PEL"),
         {{"TIMSETCAL", "CURVE_PEL"}, {"TIMSETCAL", "CURVE_PEL"}, {"FEMSETPEL", "CURVE_PEL"}}, CalPack, 0, {},
         "FORCE_ELMOT_0", [] {
             auto acts = PotSequence("PEL", 9);
             acts.push_back(Click(1));
             return acts;
         }()},
        // The sample machine measures nothing on the throttle and EGR pages:
        // their OK sends nothing (the motor page takes the sending road).
        {"CalThrottle", "PlgCal", "DEBSETPAP", "CURVE_PAP", 1015, PotSequence("PAP"),
         {{"TIMSETCAL", "CURVE_PAP"}, {"TIMSETCAL", "CURVE_PAP"}, {"FEMSETPAP", "CURVE_PAP"}}, CalPack, 0, {},
         "FORCE_ELMOT_0", std::nullopt, false},
        {"CalEgr", "PlgCal", "DEBSETEGR", "CURVE_EGR", 1015, PotSequence("EGR"),
         {{"TIMSETCAL", "CURVE_EGR"}, {"TIMSETCAL", "CURVE_EGR"}, {"FEMSETEGR", "CURVE_EGR"}}, CalPack, 0, {},
         "FORCE_EGR_0", std::nullopt, false},
    };
    return editors;
}

enum class Road { ClsThenOk, ClsThenCancel, ClsThenRun };
const char* RoadName(Road r) {
    switch (r) {
        case Road::ClsThenOk: return "ClsThenOk";
        case Road::ClsThenCancel: return "ClsThenCancel";
        case Road::ClsThenRun: return "ClsThenRun";
    }
    return "";
}

// The codes with which a plug-in changes the Calpack or the machine.
bool Changes(int32_t code) {
    using namespace calvane;
    switch (code) {
        case HOST_SET_ENTRY_ATTR:
        case HOST_SET_ENTRY_ATTR_B:
        case HOST_ADD_DLG_LINK:
        case HOST_REMOVE_DLG_LINK:
        case HOST_WRITE_VAR_INT:
        case HOST_SET_VAR_STATE:
        case HOST_WRITE_VAR_DATA:
        case HOST_WRITE_VAR_STATE:
        case HOST_WRITE_VAR_LABEL:
        case HOST_TRIGGER_VAR:
        case HOST_SET_SCALE_X:
        case HOST_SET_SCALE_Y:
        case HOST_WRITE_VAR_TITLES:
        case HOST_WRITE_VAR_HELP:
        case HOST_WRITE_VAR_TEXTS:
        case HOST_WRITE_VAR_TEXTS2:
        case HOST_RESET_VAR_TEXTS2: return true;
        default: return false;
    }
}

// The transcript line of each service call.
std::vector<size_t> CallLines(const Bench& b) {
    std::vector<size_t> lines;
    const auto& t = b.transcript();
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].rfind("call ", 0) == 0) lines.push_back(i);
    return lines;
}

// The first transcript line at or after `from` that starts with `start`
// (npos: none).
size_t LineFrom(const Bench& b, const std::string& start, size_t from = 0) {
    const auto& t = b.transcript();
    for (size_t i = from; i < t.size(); ++i)
        if (t[i].rfind(start, 0) == 0) return i;
    return std::string::npos;
}

// The successful changing calls between two transcript lines, as
// "CODE name sent", but the writes and transmissions of the names in `skip`
// (the forced outputs, whose releases are checked on their own).
std::vector<std::string> ChangesBetween(const Bench& b, size_t from, size_t to, const std::vector<std::string>& skip) {
    std::vector<std::string> out;
    const auto lines = CallLines(b);
    const auto& calls = b.calls();
    for (size_t i = 0; i < calls.size() && i < lines.size(); ++i) {
        if (lines[i] <= from || lines[i] >= to) continue;
        const auto& c = calls[i];
        if (c.ret != 0 || !Changes(c.code)) continue;
        const bool release = c.code == calvane::HOST_WRITE_VAR_DATA || c.code == calvane::HOST_TRIGGER_VAR;
        if (release && std::find(skip.begin(), skip.end(), c.name) != skip.end()) continue;
        out.push_back(calbench::CodeName(c.code) + " " + c.name + " " + c.sent);
    }
    return out;
}

// One editor of the table on its plug-in's sample setting.
class EditorTest : public benchtest::PluginTest {
protected:
    explicit EditorTest(size_t row) : PluginTest(Editors()[row].stem), row_(row) {}

    const Editor& E() const { return Editors()[row_]; }
    Calpack Pack() const {
        Calpack pack = SamplePack();
        if (E().prepare) E().prepare(pack);
        return pack;
    }
    const calbench::PluginSetting& Setting(const Calpack& pack) const {
        return pack.plugins.at(calbench::PluginInfo::ForPath(Path()).registered);
    }
    Bench& StartSetting() {
        Calpack pack = Pack();
        const auto setting = Setting(pack);
        index_ = static_cast<uint32_t>(setting.index);
        settingName_ = setting.name;
        if (E().forces && std::string(E().stem) == "PlgTmo") WatchForced(benchtest::TestTableOutput(E().forces));
        Bench& b = Start(std::move(pack), settingName_, index_);
        EXPECT_EQ(Ends(settingName_), 0) << "the setting does not run: " << b.TranscriptText();
        if (E().file) b.QueueFileAnswer(std::string(CALVANE_TEST_DATA) + E().file);
        return b;
    }
    void After(Bench& b) {
        for (const auto& [exportName, name] : E().after) b.CallExport(exportName, index_, name);
    }
    std::vector<std::string> ForcedNames() const {
        std::vector<std::string> names;
        for (const auto& o : benchtest::ForcedOutputs(E().stem)) names.push_back(o.variable);
        if (E().forces) names.push_back(E().forces);
        return names;
    }

    size_t row_;
    std::string settingName_;
};

using Param = std::tuple<size_t, Road>;

class EditorLife : public EditorTest, public ::testing::WithParamInterface<Param> {
protected:
    EditorLife() : EditorTest(std::get<0>(GetParam())) {}
};

TEST_P(EditorLife, ClosedSettingEndsTheEditorOnce) {
    const Editor& e = E();
    const Road road = std::get<1>(GetParam());

    // What a new RUN after a CLS changes on its own, without an editor.
    std::vector<std::string> reference;
    if (road == Road::ClsThenRun) {
        Bench& r = StartSetting();
        r.Call("CLS", index_, settingName_);
        const size_t run = r.transcript().size();
        r.Call("RUN", index_, settingName_);
        After(r);
        reference = ChangesBetween(r, run, r.transcript().size(), ForcedNames());
        Finish();
    }

    Bench& b = StartSetting();
    // The acts after the CLS find the dialog ended: never played.
    std::vector<Act> closing{benchtest::Call("CLS", settingName_), Click(road == Road::ClsThenCancel ? 2 : 1)};
    if (e.inner) {
        std::vector<Act> outer = e.change;
        outer.push_back(Click(1));
        b.QueueDialog(benchtest::Dialog(e.dialog, outer));
        std::vector<Act> inner = e.innerChange;
        inner.insert(inner.end(), closing.begin(), closing.end());
        b.QueueDialog(benchtest::Dialog(e.inner, inner));
    } else {
        std::vector<Act> acts = e.change;
        acts.insert(acts.end(), closing.begin(), closing.end());
        b.QueueDialog(benchtest::Dialog(e.dialog, acts));
    }
    b.CallExport(e.begin, index_, e.name);
    if (road == Road::ClsThenRun) b.Call("RUN", index_, settingName_);
    After(b);
    const std::string text = b.TranscriptText();

    const size_t cls = LineFrom(b, "export CLS");
    ASSERT_NE(cls, std::string::npos) << "the dialog did not open: " << text;
    // The dialogs ended with IDCANCEL at the CLS, the inner first; the acts
    // after it were never played.
    const size_t innerEnd = e.inner ? LineFrom(b, "dialog end " + std::to_string(e.inner) + " -> 2", cls) : cls;
    const size_t end = LineFrom(b, "dialog end " + std::to_string(e.dialog) + " -> 2", innerEnd);
    EXPECT_NE(innerEnd, std::string::npos) << text;
    EXPECT_NE(end, std::string::npos) << text;
    EXPECT_FALSE(b.scriptErrors().empty()) << "the dialog outlived its setting: " << text;
    // Ended once, during the CLS call.
    EXPECT_EQ(Ends(e.name), 1) << text;
    const size_t done = LineFrom(b, "call " + std::to_string(index_) + " HOST_ACTION_DONE \"" + e.name + "\"");
    const size_t nextExport = LineFrom(b, "export ", cls + 1);
    EXPECT_GT(done, cls) << text;
    EXPECT_LT(done, std::min(nextExport, end)) << text;
    if (e.forces) {
        const auto forced = ChangesBetween(b, 0, cls, {});
        EXPECT_TRUE(std::any_of(forced.begin(), forced.end(), [&](const std::string& c) {
            return c.rfind("HOST_WRITE_VAR_DATA " + std::string(e.forces) + " ", 0) == 0;
        })) << "the change forced nothing: " << text;
    }

    // Nothing but a release after the CLS; after a new RUN, only what the
    // RUN itself does.
    const std::vector<std::string> none;
    if (road == Road::ClsThenRun) {
        const size_t run = LineFrom(b, "export RUN", cls);
        ASSERT_NE(run, std::string::npos);
        EXPECT_EQ(ChangesBetween(b, cls, run, ForcedNames()), none) << text;
        EXPECT_EQ(ChangesBetween(b, run, b.transcript().size(), ForcedNames()), reference) << text;
    } else {
        EXPECT_EQ(ChangesBetween(b, cls, b.transcript().size(), ForcedNames()), none) << text;
    }
    // The releases after the CLS write the safe state.
    for (const auto& o : benchtest::ForcedOutputs(e.stem)) {
        const auto after = ChangesBetween(b, cls, b.transcript().size(), {});
        for (const auto& c : after) {
            if (c.rfind("HOST_WRITE_VAR_DATA " + o.variable + " ", 0) == 0) {
                EXPECT_EQ(DataWrites(o.variable).back(), o.safe.Summary()) << c;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Editors, EditorLife,
    ::testing::Combine(::testing::Range<size_t>(0, Editors().size()),
                       ::testing::Values(Road::ClsThenOk, Road::ClsThenCancel, Road::ClsThenRun)),
    [](const ::testing::TestParamInfo<Param>& info) {
        return std::string(Editors()[std::get<0>(info.param)].what) + "_" + RoadName(std::get<1>(info.param));
    });

// PlgCal's engine mark pages: modeless, and needing no running setting. CLS
// (and a new RUN after it) leaves the page open and tuning; OK ends its
// action once and releases the fixed phase, RST closes it.
struct MarkPage {
    const char* page;      // "PMH"
    const char* variable;  // the tuned angle
    int window;
    int tenthSpin;
    int fixedSpin;  // 0: the page fixes no phase
};
const MarkPage kMarkPages[] = {
    {"PMH", "AVANCE_RPMH_0", 1003, 1019, 1018},
    {"PHA", "AVANCE_RPHA_0", 1012, 1093, 0},
    {"PHE", "AVANCE_RPHE_0", 1013, 1101, 0},
};

class MarkPages : public benchtest::PluginTest, public ::testing::WithParamInterface<std::tuple<size_t, bool>> {
protected:
    MarkPages() : PluginTest("PlgCal") {}
    bool Alive(int window) const {
        for (const auto& w : B().windows())
            if (w.templateId == window && !w.destroyed && w.visible) return true;
        return false;
    }
};

TEST_P(MarkPages, CloseOfTheSettingLeavesThePageOpenUntilItsReset) {
    const MarkPage& m = kMarkPages[std::get<0>(GetParam())];
    const bool rerun = std::get<1>(GetParam());
    Calpack pack = SamplePack();
    CalPack(pack);
    const auto setting = pack.plugins.at("PLGCAL");
    const uint32_t index = static_cast<uint32_t>(setting.index);
    Bench& b = Start(std::move(pack), setting.name, index);
    b.CallExport(std::string("DEBSET") + m.page, index, m.page);
    ASSERT_TRUE(Alive(m.window)) << b.TranscriptText();
    std::vector<Act> tune{benchtest::Spin(m.tenthSpin, -1)};
    if (m.fixedSpin) tune.push_back(benchtest::Spin(m.fixedSpin, -1));
    ASSERT_TRUE(b.ActOnWindow(m.window, tune));
    const size_t tuned = DataWrites(m.variable).size();
    ASSERT_GT(tuned, 0u);
    if (m.fixedSpin) {
        ASSERT_FALSE(DataWrites("FIXED_PHASE_0").empty());
        EXPECT_NE(DataWrites("FIXED_PHASE_0").back(), "int 0");
    }

    b.Call("CLS", index, setting.name);
    if (rerun) b.Call("RUN", index, setting.name);
    EXPECT_TRUE(Alive(m.window)) << b.TranscriptText();
    // Neither CLS nor a new RUN ends the page: its own OK does.
    EXPECT_EQ(Ends(m.page), 0) << b.TranscriptText();
    // Still tuning.
    ASSERT_TRUE(b.ActOnWindow(m.window, {benchtest::Spin(m.tenthSpin, -1)}));
    EXPECT_GT(DataWrites(m.variable).size(), tuned);

    ASSERT_TRUE(b.ActOnWindow(m.window, {Click(1)}));
    EXPECT_EQ(Ends(m.page), 1) << b.TranscriptText();
    if (m.fixedSpin) {
        EXPECT_EQ(DataWrites("FIXED_PHASE_0").back(), "int 0");
    }
    b.CallExport(std::string("RSTSET") + m.page, index, m.page);
    EXPECT_FALSE(Alive(m.window));
    EXPECT_EQ(Ends(m.page), 1);
}

INSTANTIATE_TEST_SUITE_P(Pages, MarkPages, ::testing::Combine(::testing::Range<size_t>(0, 3), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(kMarkPages[std::get<0>(info.param)].page) +
                                    (std::get<1>(info.param) ? "_ClsThenRun" : "_Cls");
                         });

// The reset export of an editor's action: its begin export with RST for DEB
// (the rev-counter editor's CTO is reset by the setting's RST).
std::string ResetExport(const Editor& e) {
    const std::string begin = e.begin;
    if (begin.rfind("DEB", 0) == 0) return "RST" + begin.substr(3);
    return "RST" + begin.substr(3 + (begin.size() - 9));
}

// The transmission end export of an editor (FEM...), from its exports after
// the dialog; empty when it has none.
std::pair<std::string, std::string> TransmissionEnd(const Editor& e) {
    for (const auto& a : e.after)
        if (a.first.rfind("FEM", 0) == 0) return a;
    return {};
}

enum class Late { None, Fem, Err };
const char* LateName(Late l) {
    switch (l) {
        case Late::None: return "NothingLate";
        case Late::Fem: return "LateFem";
        case Late::Err: return "LateErr";
    }
    return "";
}

class EditorReset : public EditorTest, public ::testing::WithParamInterface<std::tuple<size_t, Late>> {
protected:
    EditorReset() : EditorTest(std::get<0>(GetParam())) {}
};

// OK written and sent, then Calvane's RST before the FEM: the reset is the
// action's end, the plug-in sends none then or at a late FEM or ERR.
TEST_P(EditorReset, ResetBeforeTheTransmissionEndIsTheOnlyEnd) {
    const Editor& e = E();
    const Late late = std::get<1>(GetParam());
    Bench& b = StartSetting();
    std::vector<Act> acts = e.send.value_or(e.change);
    if (!e.send) acts.push_back(Click(1));
    b.QueueDialog(benchtest::Dialog(e.dialog, acts));
    const size_t begin = b.transcript().size();
    b.CallExport(e.begin, index_, e.name);
    ASSERT_EQ(Ends(e.name), 0) << "OK sent nothing to wait for: " << b.TranscriptText();
    EXPECT_NE(LineFrom(b, "call " + std::to_string(index_) + " HOST_TRIGGER_VAR ", begin), std::string::npos)
        << b.TranscriptText();

    const size_t reset = b.transcript().size();
    ASSERT_TRUE(b.CallExport(ResetExport(e), index_, e.name));
    const auto end = TransmissionEnd(e);
    ASSERT_FALSE(end.first.empty());
    if (late == Late::Fem) b.CallExport(end.first, index_, end.second);
    if (late == Late::Err) {
        if (auto* v = b.calpack().Find(end.second)) {
            v->errorCode = 5;
            v->errorText = "Bench error";
        }
        b.CallExport("ERR" + end.first.substr(3), index_, end.second);
    }
    EXPECT_EQ(LineFrom(b, "call " + std::to_string(index_) + " HOST_ACTION_DONE \"" + e.name + "\"", reset),
              std::string::npos)
        << b.TranscriptText();
    EXPECT_EQ(Ends(e.name), 0);
}

// RST while the editor's dialog is open ends the dialog with IDCANCEL and
// the action once: the plug-in's end during the reset is the reset's own.
class EditorDialogReset : public EditorTest, public ::testing::WithParamInterface<size_t> {
protected:
    EditorDialogReset() : EditorTest(GetParam()) {}
};

TEST_P(EditorDialogReset, ResetInsideTheDialogEndsItOnce) {
    const Editor& e = E();
    Bench& b = StartSetting();
    std::vector<Act> acts = e.change;
    acts.push_back(Export(ResetExport(e), e.name));
    acts.push_back(Click(1));
    b.QueueDialog(benchtest::Dialog(e.dialog, acts));
    b.CallExport(e.begin, index_, e.name);
    const size_t reset = LineFrom(b, "export " + ResetExport(e));
    ASSERT_NE(reset, std::string::npos) << b.TranscriptText();
    EXPECT_NE(LineFrom(b, "dialog end " + std::to_string(e.dialog) + " -> 2", reset), std::string::npos)
        << b.TranscriptText();
    EXPECT_FALSE(b.scriptErrors().empty()) << "the dialog outlived its reset: " << b.TranscriptText();
    After(b);
    EXPECT_TRUE(B().ActionProblems().empty()) << ::testing::PrintToString(B().ActionProblems());
}

// The editors whose OK writes and sends on the sample machine.
std::vector<size_t> SendingEditors() {
    std::vector<size_t> rows;
    for (size_t i = 0; i < Editors().size(); ++i)
        if (Editors()[i].sends) rows.push_back(i);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Editors, EditorReset,
                         ::testing::Combine(::testing::ValuesIn(SendingEditors()),
                                            ::testing::Values(Late::None, Late::Fem, Late::Err)),
                         [](const auto& info) {
                             return std::string(Editors()[std::get<0>(info.param)].what) + "_" +
                                    LateName(std::get<1>(info.param));
                         });

INSTANTIATE_TEST_SUITE_P(Editors, EditorDialogReset, ::testing::Range<size_t>(0, Editors().size()),
                         [](const auto& info) { return std::string(Editors()[info.param].what); });

// The fault sweep of each editor's roads (OK with its transmission, and the
// setting closed inside the dialog): the setting started, then every service
// call of the road failing in turn, and every answering call answered
// ill-shaped, each run in a child process. Each run ends with the plug-in
// unloaded, and then has no crash, no ownership problem, every action ended
// exactly once and nothing left forced. (The RUN before the road is the
// fault sweep of calbench validate; what an editor's tables may hold after
// a failed call, when it takes another way, is each editor's own suite's.)
enum class SweptRoad { Ok, Close };

struct RoadRun {
    std::vector<bool> answered;  // each call of the road: its normal answer carries a buffer
    std::vector<std::string> problems;
};

class EditorSweep : public ::testing::TestWithParam<std::tuple<size_t, SweptRoad>> {};

TEST_P(EditorSweep, EveryFailingCallLeavesNothingForcedAndEndsEveryActionOnce) {
    const Editor& e = Editors()[std::get<0>(GetParam())];
    const SweptRoad road = std::get<1>(GetParam());
    Calpack pack = SamplePack();
    if (e.prepare) e.prepare(pack);
    const std::string path = benchtest::PluginPath(e.stem);
    const auto setting = pack.plugins.at(calbench::PluginInfo::ForPath(path).registered);
    const uint32_t index = static_cast<uint32_t>(setting.index);
    std::vector<benchtest::ForcedOutput> forced = benchtest::ForcedOutputs(e.stem);
    if (e.forces && std::string(e.stem) == "PlgTmo") forced.push_back(benchtest::TestTableOutput(e.forces));
    std::vector<Act> acts = road == SweptRoad::Ok ? e.send.value_or(e.change) : e.change;
    if (road == SweptRoad::Close) acts.push_back(benchtest::Call("CLS", setting.name));
    if (road == SweptRoad::Close || !e.send) acts.push_back(Click(1));

    // The setting is started once, in a child process; each run of the road
    // is a child of that one, so that every run starts from the same setting.
    std::string error;
    const auto out = calbench::InChild(
        [&] {
            Bench b(pack);
            b.SetActionVerbs(benchtest::BeginVerbs(e.stem));
            if (!b.Load(path)) return std::string("not loaded");
            b.Handshake();
            b.Call("RUN", index, setting.name);
            const auto run = [&](std::optional<calbench::Fault> fault) {
                std::string failed;
                const auto ran = calbench::InChild(
                    [&] {
                        const size_t from = b.calls().size();
                        if (fault) b.AddFault(*fault);
                        if (e.file) b.QueueFileAnswer(std::string(CALVANE_TEST_DATA) + e.file);
                        b.QueueDialog(benchtest::Dialog(e.dialog, acts));
                        b.CallExport(e.begin, index, e.name);
                        for (const auto& [exportName, name] : e.after) b.CallExport(exportName, index, name);
                        b.CallExport(ResetExport(e), index, e.name);
                        b.Call("CLS", index, setting.name);
                        b.Unload();
                        calbench::json j;
                        j["answered"] = calbench::json::array();
                        for (size_t i = from; i < b.calls().size(); ++i) j["answered"].push_back(b.calls()[i].answered);
                        auto problems = b.audit();
                        for (auto& p : b.ActionProblems()) problems.push_back(p);
                        for (auto& p : benchtest::ForcedProblems(b, forced)) problems.push_back(p);
                        j["problems"] = problems;
                        return j.dump();
                    },
                    60, &failed);
                RoadRun r;
                if (!ran || ran->empty() || ran->front() != '{') {
                    r.problems.push_back(ran ? *ran : failed);
                    return r;
                }
                const auto j = calbench::json::parse(*ran);
                r.answered = j["answered"].get<std::vector<bool>>();
                r.problems = j["problems"].get<std::vector<std::string>>();
                return r;
            };

            std::vector<std::string> failures;
            int runs = 0;
            const RoadRun clean = run(std::nullopt);
            for (const auto& p : clean.problems) failures.push_back("fault-free run: " + p);
            for (size_t k = 1; k <= clean.answered.size(); ++k) {
                const int nth = static_cast<int>(k);
                std::vector<std::pair<std::string, calbench::Fault>> faults{
                    {"failing", calbench::Fault::Error(calbench::kAnyCode, "", calvane::HOST_ERR_ACTION, nth)}};
                if (clean.answered[k - 1])
                    faults.emplace_back("ill-shaped",
                                        calbench::Fault::Ill(calbench::kAnyCode, "", calbench::Shape::WrongCount, nth));
                for (const auto& [what, fault] : faults) {
                    ++runs;
                    for (const auto& p : run(fault).problems)
                        failures.push_back("call " + std::to_string(k) + " of the road " + what + ": " + p);
                }
            }
            calbench::json j;
            j["runs"] = runs;
            j["failures"] = failures;
            return j.dump();
        },
        280, &error);
    ASSERT_TRUE(out && !out->empty() && out->front() == '{') << (out ? *out : error);
    const auto j = calbench::json::parse(*out);
    RecordProperty("runs", j["runs"].get<int>());
    EXPECT_GT(j["runs"].get<int>(), 0);
    const auto failures = j["failures"].get<std::vector<std::string>>();
    EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
}

INSTANTIATE_TEST_SUITE_P(Editors, EditorSweep,
                         ::testing::Combine(::testing::Range<size_t>(0, Editors().size()),
                                            ::testing::Values(SweptRoad::Ok, SweptRoad::Close)),
                         [](const auto& info) {
                             return std::string(Editors()[std::get<0>(info.param)].what) +
                                    (std::get<1>(info.param) == SweptRoad::Ok ? "_Ok" : "_Close");
                         });

// The tear-down's check of the forced outputs: the Calpack's last value and
// the machine's last transmitted one, each against the safe state.
TEST(ForcedCheck, SeesTheCalpackAndTheMachineLeftForced) {
    Calpack pack;
    pack.Add(Int("FORCE_EGR_0", 0xFFFF));
    Bench b(pack);
    const auto send = [](int32_t code, int32_t value) {
        ActionResult r;
        r.count = -1;
        r.buffer = ::operator new(4);  // the host's once the call succeeds
        std::memcpy(r.buffer, &value, 4);
        EXPECT_EQ(Bench::CallHost(8, code, "FORCE_EGR_0", &r), 0);
    };
    const std::vector<benchtest::ForcedOutput> outputs{{"FORCE_EGR_0", Value::Int(0xFFFF)}};
    using V = std::vector<std::string>;
    EXPECT_EQ(benchtest::ForcedProblems(b, outputs), V{});
    send(calvane::HOST_WRITE_VAR_DATA, 26214);
    EXPECT_EQ(benchtest::ForcedProblems(b, outputs), V{"FORCE_EGR_0 left int 26214 in the Calpack (safe: int 65535)"});
    send(calvane::HOST_TRIGGER_VAR, -1);
    send(calvane::HOST_WRITE_VAR_DATA, 0xFFFF);
    EXPECT_EQ(benchtest::ForcedProblems(b, outputs), V{"FORCE_EGR_0 last transmitted as int 26214 (safe: int 65535)"});
    send(calvane::HOST_TRIGGER_VAR, -1);
    EXPECT_EQ(benchtest::ForcedProblems(b, outputs), V{});
}

}  // namespace
