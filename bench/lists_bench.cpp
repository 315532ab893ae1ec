// RUN + CLS of the settings that hold a list of items, against the number
// of items, through the bench host: the PIDs of PlgPid, the pilot modules of
// PlgPil, the measurement inputs of PlgSen (8, 64, 512 and the most their
// tables are given here) and the modification groups of PlgMds (one to
// three, all its table holds). Each prints the plug-in's own time per item
// (the time in the bench host's service function taken off) and its ratio
// to the same with 64 items, timed right after it in every round: a load
// and check linear in the list keeps that ratio near 1. PlgMds's table always holds
// its three groups, so its figures are per RUN + CLS, against one enabled
// group.
#include <benchmark/benchmark.h>

#include <calbench/bench.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench_support.h"

namespace {

using benchsupport::GrowthSetting;
using calbench::Calpack;
using calbench::Value;
using Words = std::vector<uint16_t>;
using Dwords = std::vector<uint32_t>;

std::string PluginPath(const char* name) { return std::string(CALVANE_PLUGIN_DIR) + "/" + name + ".so"; }

calbench::Variable& Add(Calpack& pack, const std::string& name, int32_t id, Value value, int32_t kind = 0) {
    calbench::Variable v;
    v.name = name;
    v.id = id;
    v.kind = kind;
    v.value = std::move(value);
    return pack.Add(v);
}

std::string Hex(const char* prefix, size_t i) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%zX", prefix, i);
    return text;
}

// A map of nx by ny points (breakpoints 0, 1, ...) with the given values.
Words MapTable(uint16_t nx, uint16_t ny, const Words& values) {
    Words m(9, 0);
    m[1] = nx;
    m[2] = ny;
    for (uint16_t i = 0; i < nx; ++i) m.push_back(i);
    for (uint16_t j = 0; j < ny; ++j) m.push_back(j);
    for (size_t v = 0; v < size_t{nx} * ny; ++v) m.push_back(v < values.size() ? values[v] : 0);
    m[0] = static_cast<uint16_t>(m.size() * 2);
    return m;
}

// ---- PlgPid: n PIDs, every other one looping on LOOP_VAR (range 0 to 4000)
// with its seven scale variables, the others not activated.
constexpr int32_t kLoop = 0x3000;
int32_t PidBlockId(size_t p, size_t w) { return static_cast<int32_t>(0x01000000 + 0x10 * p + w); }

Words PidConfig(bool active) {
    Words t(26, 0);
    t[0] = 52;
    t[1] = 8;
    static constexpr uint16_t kOffsets[8] = {9, 11, 13, 15, 17, 19, 21, 23};
    for (size_t k = 0; k < 8; ++k) {
        t[2 + k] = kOffsets[k];
        const size_t word = 1 + kOffsets[k];
        const int32_t id = active ? kLoop + static_cast<int32_t>(k) : -1;
        t[word] = id == -1 ? 0 : static_cast<uint16_t>(static_cast<uint32_t>(id) & 0xFFFFu);
        t[word + 1] = id == -1 ? 0xFFFF : static_cast<uint16_t>(static_cast<uint32_t>(id) >> 16);
    }
    return t;
}

Calpack PidPack(size_t n) {
    Calpack pack;
    pack.machine.name = "Bench ECU";
    pack.constants = {{"VALUSER_LSTSEL", 0x1}, {"VALUSER_LSTPID", 0x4}, {"VALUSER_LSTRME", 0x2}};
    pack.functions["F_PID1"] = {1, 0};
    pack.functions["F_PID2"] = {1, 1};
    Dwords set = {0, 0x100, 0x101};
    for (size_t p = 0; p < n; ++p)
        for (size_t w = 0; w < 13; ++w) set.push_back(static_cast<uint32_t>(PidBlockId(p, w)));
    set[0] = static_cast<uint32_t>(set.size() * 4);
    Add(pack, "SET_PID", 0x50, Value::Dwords(set));
    Add(pack, "PID_COMMANDS", 0x100, Value::Text("CN0 = 0 FNC = F_PID1\nCN0 = 1 FNC = F_PID2\n"));
    Add(pack, "PID_LINKS", 0x101, Value::Text(""));
    static const char* const kNames[13] = {"STATUS", "CONFIG", "TARGET", "PROP", "DIFF", "INC", "RESET",
                                           "SETPOINT", "DEVIATION", "X1", "X2", "X3", "X4"};
    for (size_t p = 0; p < n; ++p) {
        for (size_t w = 0; w < 13; ++w) {
            Value value = w == 0   ? Value::Text("")
                          : w == 1 ? Value::Words(PidConfig(p % 2 == 0))
                          : w == 2 ? Value::Words(MapTable(2, 2, {1000, 3000, 2000, 3000}))
                                   : Value::Int(0);
            calbench::Variable& v =
                Add(pack, std::string("PID_") + kNames[w] + "_" + std::to_string(p), PidBlockId(p, w), value);
            if (w == 1) v.label = "Boost PID " + std::to_string(p + 1);
            if (w >= 7) v.titles = {"Title", "Title 2"};
        }
    }
    calbench::Variable& loop = Add(pack, "LOOP_VAR", kLoop, Value::Int(0));
    loop.category = 0x1;
    loop.range = std::array<int32_t, 2>{0, 4000};
    loop.label = "Boost pressure";
    for (int32_t k = 1; k <= 7; ++k)
        Add(pack, "SCALE_" + std::to_string(k), kLoop + k, Value::Int(0)).category = k <= 2 ? 0x1 : 0x2;
    return pack;
}

// ---- PlgPil: n modules of the six calculation types in turn, each type
// allowed for every module; the calculation order runs backwards.
int32_t ModuleId(size_t i, int32_t part) { return static_cast<int32_t>(0x01000000 + 0x10 * i) + part; }

Calpack PilPack(size_t n) {
    Calpack pack;
    pack.machine.name = "Bench ECU";
    pack.constants = {{"VALUSER_LSTSEL", 0x1}, {"VALUSER_LSTRME", 0x2}, {"VALUSER_LSTRXC", 0x4}};
    Dwords table = {static_cast<uint32_t>((4 + 5 * n) * 4), 0x51, 0x52, 0x53};
    Words order = {static_cast<uint16_t>(2 * n + 2)};
    for (size_t i = 0; i < n; ++i) {
        for (int32_t part = 0; part < 4; ++part) table.push_back(static_cast<uint32_t>(ModuleId(i, part)));
        table.push_back(0xE03F);
        order.push_back(static_cast<uint16_t>(n - 1 - i));
    }
    Add(pack, "TAB_PILOT", 0x50, Value::Dwords(table));
    Dwords limits = {76};
    for (int k = 0; k < 6; ++k) {
        limits.push_back(k == 0 ? 0x100 : 0);
        limits.push_back(0xFFFF);
        limits.push_back(0xFFFF);  // any number of modules of each type
    }
    Add(pack, "TAB_PILLIM", 0x51, Value::Dwords(limits));
    Add(pack, "TAB_PILORD", 0x52, Value::Words(order));
    Words sensors(17, 0);
    sensors[0] = 34;
    sensors[1] = 0x2000;  // the measurement
    sensors[5] = 0xFFFF;
    sensors[7] = 0x0101;  // its channel
    sensors[10] = 0xFFFF;
    sensors[12] = 0xFFFF;  // standard strategy
    Add(pack, "TAB_CNFSEN", 0x53, Value::Words(sensors));
    static constexpr uint16_t kTypes[6] = {0x0001, 0x8002, 0x0004, 0x8008, 0x0010, 0x0020};
    for (size_t i = 0; i < n; ++i) {
        const Words config = {22, 2, 6, 8, kTypes[i % 6], 0, 0, 0, 0xFFFF, 0, 0xFFFF};
        calbench::Variable& cfg = Add(pack, "CFG_" + std::to_string(i), ModuleId(i, 0), Value::Words(config));
        cfg.label = "Pilot config " + std::to_string(i + 1);
        cfg.titles = {"Config title"};
        Add(pack, "MAP_" + std::to_string(i), ModuleId(i, 1), Value::Words(MapTable(1, 1, {0x200})), 2).titles = {
            "Map title", "Map title 2"};
        calbench::Variable& pilot = Add(pack, Hex("PIL_", i), ModuleId(i, 2), Value::Int(0));
        pilot.titles = {"Pilot title"};
        pilot.help = {"Pilot help " + std::to_string(i)};
        pilot.label = "Pilot " + std::to_string(i);
        Add(pack, "ENTRY_" + std::to_string(i), ModuleId(i, 3), Value::Text(""));
        Add(pack, "EDIT_" + std::to_string(i), ModuleId(i, 4), Value::Int(0)).related = "ENTRY_" + std::to_string(i);
        Add(pack, "EDMAP_" + std::to_string(i), ModuleId(i, 5), Value::Int(0)).related = "MAP_" + std::to_string(i);
    }
    Add(pack, "MEASURE", 0x2000, Value::Int(0)).label = "Boost pressure";
    calbench::Variable& scale = Add(pack, "SCALE_A", 0x3000, Value::Int(0));
    scale.category = 0x1;
    scale.label = "Scale A";
    return pack;
}

// ---- PlgSen: n measurements, each on a channel of its own (analog,
// resistive and mixed channels, then the 0x900 range), standard strategy.
constexpr size_t kSenMost = 1024;
uint16_t ChannelCode(size_t i) {
    return static_cast<uint16_t>(i < 0x500 ? 0x100 + i : 0x900 + (i - 0x500));
}
int32_t MeasurementId(size_t i, int32_t part) { return static_cast<int32_t>(0x01000000 + 0x10 * i) + part; }
int32_t ChannelId(size_t i) { return static_cast<int32_t>(0x02000000 + i); }

Calpack SenPack(size_t n) {
    Calpack pack;
    pack.machine.name = "Bench ECU";
    pack.machine.accessLevel = 4;
    pack.constants = {{"VALUSER_LSTSEL", 1},    {"VALUSER_LSTSXC", 2},     {"VALUSER_LSTPIL", 4},
                      {"VALUSER_LSTPID", 8},    {"VALUSER_LSTRME", 0x10},  {"VALUSER_LSTRXC", 0x20},
                      {"VALUSER_LSTSIC", 0x40}, {"VALUSER_LSTAAN", 0x80},  {"VALUSER_LSTARS", 0x100},
                      {"VALUSER_LSTAMX", 0x200}, {"VALUSER_LSTASP", 0x400}};
    Dwords desc = {0, 0, 0, 101, 102, 103, 104};
    Words settings = {static_cast<uint16_t>(2 * (16 * n + 2)), static_cast<uint16_t>(4 * n)};
    const auto b = static_cast<uint16_t>(4 * n + 2);
    for (size_t k = 0; k < n; ++k) {
        const auto base = static_cast<uint16_t>(b + 12 * k);
        for (uint16_t d : {uint16_t(base - 1), uint16_t(base + 3), uint16_t(base + 5), uint16_t(base + 7)})
            settings.push_back(d);
    }
    Dwords channels = {0};
    Words values = {static_cast<uint16_t>(2 * n + 2)};
    for (size_t i = 0; i < n; ++i) {
        const auto id = static_cast<uint32_t>(MeasurementId(i, 0));
        for (uint32_t w : {id, 0u, id + 1, 0u, 0u, 0u, 0u, id + 2, 0x013Cu, 0u}) desc.push_back(w);
        const Words record = {static_cast<uint16_t>(id & 0xFFFFu), static_cast<uint16_t>(id >> 16), ChannelCode(i), 0,
                              0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF};
        settings.insert(settings.end(), record.begin(), record.end());
        channels.push_back(ChannelCode(i));
        channels.push_back(static_cast<uint32_t>(ChannelId(i)));
        values.push_back(0);
        Add(pack, "MES_" + std::to_string(i), MeasurementId(i, 0), Value::Int(0)).label =
            "Measurement " + std::to_string(i);
        Add(pack, "VAL_" + std::to_string(i), MeasurementId(i, 1), Value::Int(0));
        Add(pack, "DESC_" + std::to_string(i), MeasurementId(i, 2), Value::Text(""));
        Add(pack, Hex("CH_", ChannelCode(i)), ChannelId(i), Value::Int(0)).label = Hex("Channel ", ChannelCode(i));
    }
    desc[0] = static_cast<uint32_t>(4 * desc.size());
    channels[0] = static_cast<uint32_t>(4 * channels.size());
    Add(pack, "SEN_DESC", 100, Value::Dwords(desc));
    Add(pack, "TAB_SET", 101, Value::Words(settings));
    Add(pack, "TAB_SENCFG", 102, Value::Words({2}));
    Add(pack, "TAB_CHAN", 103, Value::Dwords(channels));
    Add(pack, "TAB_VAL", 104, Value::Words(values));
    return pack;
}

// ---- PlgMds: its table of three groups, n of them enabled on variables
// with a range.
Calpack MdsPack(size_t n) {
    Calpack pack;
    pack.machine.name = "Bench ECU";
    pack.constants = {{"VALUSER_LSTSEL", 0x1}, {"VALUSER_LSTSXC", 0x2}, {"VALUSER_LSTPIL", 0x4},
                      {"VALUSER_LSTPID", 0x8}};
    Words table = {34, 3, 4, 6, 8};
    for (size_t g = 0; g < 3; ++g) {
        table.push_back(g < n ? static_cast<uint16_t>(0x31 + g) : 0);
        table.push_back(g < n ? 0 : 0xFFFF);
    }
    for (size_t g = 0; g < 3; ++g) {
        table.push_back(100);
        table.push_back(900);
    }
    Add(pack, "SET_MDS", 20, Value::Dwords({12, 21, 22}));
    Add(pack, "TAB_CNFMDS", 21, Value::Words(table)).flags = 0x80000000u;
    Add(pack, "TXT_MDSTITLE", 22, Value::Text(""));
    for (size_t g = 0; g < 3; ++g) {
        calbench::Variable& v = Add(pack, "ACTIVATION_" + std::to_string(g), static_cast<int32_t>(0x31 + g), Value::Int(0));
        v.label = "Activation " + std::to_string(g + 1);
        v.range = std::array<int32_t, 2>{0, 1000};
    }
    return pack;
}

// ---- the benchmarks

struct List {
    GrowthSetting setting;
    std::function<Calpack(size_t)> pack;
    size_t baselineItems;
    // The table holds a fixed number of items (PlgMds's three groups): the
    // figures are per RUN + CLS, against the items that are enabled.
    bool fixedTable = false;
    size_t ItemsTimed(size_t n) const { return fixedTable ? 1 : n; }
};

const std::map<std::string, List>& Lists() {
    static const std::map<std::string, List> lists = {
        {"PlgPid", {{PluginPath("PlgPid"), "SET_PID"}, PidPack, 64}},
        {"PlgPil", {{PluginPath("PlgPil"), "TAB_PILOT"}, PilPack, 64}},
        {"PlgSen", {{PluginPath("PlgSen"), "SEN_DESC", {"RUN", "DEB", "DEBINVSEN", "DEBMODSEN"}, 9}, SenPack, 64}},
        {"PlgMds", {{PluginPath("PlgMds"), "SET_MDS"}, MdsPack, 1, true}},
    };
    return lists;
}

void BM_ListRunClose(benchmark::State& state, const std::string& name) {
    const auto n = static_cast<size_t>(state.range(0));
    const List& list = Lists().at(name);
    const Calpack pack = list.pack(n), basePack = list.pack(list.baselineItems);
    benchsupport::GrowthRun run;
    for (auto _ : state)
        run = benchsupport::RunCloseGrowth(list.setting, pack, list.ItemsTimed(n), basePack,
                                           list.ItemsTimed(list.baselineItems));
    benchsupport::ReportGrowth(state, n, run);
}

const bool kRegistered = [] {
    const auto add = [](const std::string& name, std::vector<int64_t> counts) {
        auto* b = benchmark::RegisterBenchmark((name + "/RunClose").c_str(), BM_ListRunClose, name);
        for (int64_t n : counts) b->Arg(n);
        b->Iterations(1)->Unit(benchmark::kMillisecond);
    };
    add("PlgPid", {8, 64, 512, 4096});
    add("PlgPil", {8, 64, 512, 4096});
    add("PlgSen", {8, 64, 512, static_cast<int64_t>(kSenMost)});
    add("PlgMds", {1, 2, 3});
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
