// The value-text exports of PlgPid, PlgCmd and PlgCmp against the floor
// export (the trivial library's eight-blank text), through the exports with
// a setting running. Each prints the time of one call and its ratio to the
// floor (medians of rounds timed side by side), the host calls a call makes,
// and the blocks it allocates outside the host's service function (1: only
// the returned block; a host call's own records come on top of it).
#include <benchmark/benchmark.h>

#include <calbench/bench.h>
#include <calbench/measure.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"

namespace {

using calbench::Calpack;
using calbench::Value;
using Words = std::vector<uint16_t>;
constexpr uint32_t kIndex = 8;

calbench::Variable Var(const std::string& name, int32_t id, Value value, int32_t kind = 0) {
    calbench::Variable v;
    v.name = name;
    v.id = id;
    v.kind = kind;
    v.value = std::move(value);
    return v;
}

// ---- PlgCmd: a PWM output, an on-off output and one whose check fails.
int32_t CmdMap1Id(size_t i) { return 0x00031000 + 0x10 * static_cast<int32_t>(i); }
constexpr int32_t kCmdLinked = 0x00032000;

Calpack CmdPack() {
    Calpack pack;
    pack.machine.name = "Bench ECU";
    for (const char* c : {"VALUSER_LSTSEL", "VALUSER_LSTSXC", "VALUSER_LSTPIL", "VALUSER_LSTPID"})
        pack.constants[c] = 1;
    struct Output {
        uint16_t type, mode, parameter, word, mask, modes;
    };
    const Output outputs[] = {{0x2000, 0x8000, 100, 4, 0x0001, 0x8000},
                              {0x1001, 0x0000, 0, 2, 0x0002, 0x0000},
                              {0x2000, 0x8000, 5, 4, 0x0001, 0x8000}};
    std::vector<uint32_t> set{0, 0x00099999, 0x00099999, 0x00030001, 0x00030002};
    for (size_t i = 0; i < std::size(outputs); ++i) {
        const Output& o = outputs[i];
        Words table(20, 0);
        table[0] = 40;
        table[1] = 4, table[2] = 7, table[3] = 9, table[4] = 11, table[5] = 13;
        table[6] = o.type, table[7] = o.mode, table[16] = o.parameter;
        const auto tableId = 0x00010000 + static_cast<int32_t>(i), textId = 0x00020000 + static_cast<int32_t>(i);
        auto t = Var("TAB_CMD_" + std::to_string(i), tableId, Value::Words(table));
        t.label = "Output " + std::to_string(i);
        pack.Add(t);
        pack.Add(Var("TXT_CMD_" + std::to_string(i), textId, Value::Text("")));
        pack.Add(Var("MAP_CMD_" + std::to_string(i), CmdMap1Id(i),
                     Value::Words({34, 2, 2, 0, 0, 0, 0, 0, 0, 10, 20, 1, 2, 3, 2, 3, 4}), 2));
        pack.Add(Var("CMP_CMD_" + std::to_string(i), CmdMap1Id(i) + 1, Value::Int(0)));
        for (int32_t w : {tableId, CmdMap1Id(i), 0, CmdMap1Id(i) + 1, 0, textId}) set.push_back(static_cast<uint32_t>(w));
        Words d(14, 0);
        d[1] = o.modes, d[o.word] = o.mask, d[10] = 0xFFFF;
        for (size_t w = 1; w < 14; ++w) set.push_back(d[w]);
    }
    set[0] = static_cast<uint32_t>(set.size() * 4);
    pack.Add(Var("CMD_SET", 0x00030000, Value::Dwords(set)));
    pack.Add(Var("TAB_CMD_SUM", 0x00030001, Value::Words({2})));
    Words sensors(17, 0);
    sensors[0] = 34;
    pack.Add(Var("TAB_SENSORS", 0x00030002, Value::Words(sensors)));
    // A map linked (link A) to the companion of output 0.
    auto linked = Var("MAP_LINK_A", kCmdLinked, Value::Words({34, 2, 2, 0, 0, 0, 0, 0, 0, 10, 20, 1, 2, 3, 2, 3, 4}), 2);
    linked.link = 0xFFFF0003u;
    linked.links = {CmdMap1Id(0) + 1, CmdMap1Id(1) + 1, 0, CmdMap1Id(1) + 1, CmdMap1Id(1) + 1};
    pack.Add(linked);
    return pack;
}

// ---- PlgPid: PID 0 loops on LOOP_VAR (range 0 to 4000), PID 1 is not activated.
int32_t PidBlockId(size_t p, size_t w) { return static_cast<int32_t>(0x1000 * (p + 1) + w); }
constexpr int32_t kLoop = 0x3000;

Words PidConfig(int32_t loop, int32_t scaleBase) {
    Words t(26, 0);
    t[0] = 52;
    t[1] = 8;
    static constexpr uint16_t kOffsets[8] = {9, 11, 13, 15, 17, 19, 21, 23};
    for (size_t k = 0; k < 8; ++k) {
        t[2 + k] = kOffsets[k];
        const int32_t id = k == 0 ? loop : scaleBase < 0 ? -1 : scaleBase + static_cast<int32_t>(k);
        const size_t word = 1 + kOffsets[k];
        t[word] = id == -1 ? 0 : static_cast<uint16_t>(static_cast<uint32_t>(id) & 0xFFFFu);
        t[word + 1] = id == -1 ? 0xFFFF : static_cast<uint16_t>(static_cast<uint32_t>(id) >> 16);
    }
    return t;
}

Calpack PidPack() {
    Calpack pack;
    pack.machine.name = "Bench ECU";
    pack.constants = {{"VALUSER_LSTSEL", 0x1}, {"VALUSER_LSTPID", 0x4}, {"VALUSER_LSTRME", 0x2}};
    pack.functions["F_PID1"] = {1, 0};
    pack.functions["F_PID2"] = {1, 1};
    std::vector<uint32_t> set = {0, 0x100, 0x101};
    for (size_t p = 0; p < 2; ++p)
        for (size_t w = 0; w < 13; ++w) set.push_back(static_cast<uint32_t>(PidBlockId(p, w)));
    set[0] = static_cast<uint32_t>(set.size() * 4);
    pack.Add(Var("SET_PID", 0x50, Value::Dwords(set)));
    pack.Add(Var("PID_COMMANDS", 0x100, Value::Text("CN0 = 0 FNC = F_PID1\nCN0 = 1 FNC = F_PID2\n")));
    pack.Add(Var("PID_LINKS", 0x101, Value::Text("")));
    static const char* const kNames[13] = {"STATUS", "CONFIG", "TARGET", "PROP", "DIFF", "INC", "RESET",
                                           "SETPOINT", "DEVIATION", "X1", "X2", "X3", "X4"};
    for (size_t p = 0; p < 2; ++p) {
        for (size_t w = 0; w < 13; ++w) {
            Value value = w == 0   ? Value::Text("")
                          : w == 1 ? Value::Words(p == 0 ? PidConfig(kLoop, kLoop) : PidConfig(-1, -1))
                          : w == 2 ? Value::Words({34, 2, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1000, 2000, 3000, 4000})
                                   : Value::Int(0);
            pack.Add(Var(std::string("PID_") + kNames[w] + "_" + std::to_string(p), PidBlockId(p, w), value));
        }
    }
    calbench::Variable loop = Var("LOOP_VAR", kLoop, Value::Int(0));
    loop.category = 0x1;
    loop.range = std::array<int32_t, 2>{0, 4000};
    loop.formats = {{"2500", "2.50 bar"}, {"5000", "5.00 bar"}};
    pack.Add(loop);
    for (int32_t k = 1; k <= 7; ++k) {
        auto v = Var("SCALE_" + std::to_string(k), kLoop + k, Value::Int(0));
        v.category = k <= 2 ? 0x1 : 0x2;
        pack.Add(v);
    }
    return pack;
}

// ---- the cases

struct Case {
    std::string plugin, exportName;
    std::vector<int32_t> args;  // 2 or 4 arguments
};

using Fn2 = const char* (*)(int32_t, int32_t);
using Fn4 = const char* (*)(uint32_t, int32_t, int32_t, int32_t);

// The running setting of a plug-in, one at a time.
struct Running {
    std::string plugin;
    std::unique_ptr<calbench::Bench> bench;
    void* handle = nullptr;
    ~Running() {
        if (handle) dlclose(handle);
    }
};

Running& Start(const std::string& plugin) {
    static Running running;
    if (running.plugin == plugin) return running;
    if (running.handle) dlclose(running.handle);
    running.handle = nullptr;
    running.bench.reset();
    running.plugin = plugin;
    running.bench = std::make_unique<calbench::Bench>(plugin == "PlgCmd" ? CmdPack()
                                                      : plugin == "PlgPid" ? PidPack()
                                                                           : Calpack::Default());
    const std::string path = std::string(CALVANE_PLUGIN_DIR) + "/" + plugin + ".so";
    if (!running.bench->Load(path)) return running;
    running.bench->SetActionVerbs({"RUN", "DEB", "NOR", "CTO"});
    running.bench->Handshake();
    if (plugin == "PlgCmd") running.bench->Call("RUN", kIndex, "CMD_SET");
    if (plugin == "PlgPid") running.bench->Call("RUN", kIndex, "SET_PID");
    running.handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    return running;
}

void BM_ValueText(benchmark::State& state, const Case& c) {
    Running& running = Start(c.plugin);
    void* sym = running.handle ? dlsym(running.handle, c.exportName.c_str()) : nullptr;
    const auto floor = benchsupport::FloorExport();
    if (sym == nullptr || floor == nullptr) {
        state.SkipWithError(("missing export " + c.exportName).c_str());
        return;
    }
    const auto& a = c.args;
    const std::function<const char*()> call =
        a.size() == 2 ? std::function<const char*()>([f = reinterpret_cast<Fn2>(sym), a] { return f(a[0], a[1]); })
                      : std::function<const char*()>([f = reinterpret_cast<Fn4>(sym), a] {
                            return f(static_cast<uint32_t>(a[0]), a[1], a[2], a[3]);
                        });
    const auto timeOf = [](const auto& fn, int calls) {
        const auto start = benchsupport::Clock::now();
        for (int i = 0; i < calls; ++i) {
            const char* text = fn();
            benchmark::DoNotOptimize(text);
            delete[] text;
        }
        return benchsupport::Seconds(benchsupport::Clock::now() - start) / calls;
    };
    const auto floorCall = [floor] { return static_cast<const char*>(floor(0, 0)); };
    constexpr int kRounds = 31;
    constexpr int kCalls = 200;
    std::vector<double> own, base, ratios;
    for (auto _ : state) {
        timeOf(call, kCalls);
        for (int r = 0; r < kRounds; ++r) {
            running.bench->CollectBlocks();
            const double t = timeOf(call, kCalls);
            const double b = timeOf(floorCall, kCalls);
            own.push_back(t), base.push_back(b), ratios.push_back(t / b);
        }
    }
    // Host calls and blocks of one call (outside the service function).
    running.bench->CollectBlocks();
    calbench::SetServiceTiming(true);
    const uint64_t allocations0 = calbench::AllocationCount(), inHost0 = calbench::ServiceAllocations();
    const uint64_t calls0 = calbench::ServiceCalls();
    delete[] call();
    const auto hostCalls = static_cast<double>(calbench::ServiceCalls() - calls0);
    const auto inHost = calbench::ServiceAllocations() - inHost0;
    const auto allocations = static_cast<double>(calbench::AllocationCount() - allocations0 - inHost);
    calbench::SetServiceTiming(false);
    const auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    state.counters["ns_per_call"] = median(own) * 1e9;
    state.counters["baseline_ns"] = median(base) * 1e9;
    state.counters["ratio_to_baseline"] = median(ratios);
    state.counters["host_calls"] = hostCalls;
    state.counters["allocs_outside_host"] = allocations;
}

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"PlgCmp", "AFFCBNG", {0, 0}},
        {"PlgCmp", "AFFCBNG", {0x8001, 1}},
        {"PlgCmp", "AFFCRGN", {1, 0}},
        {"PlgCmd", "VALAUXCMD", {kIndex, CmdMap1Id(0), 0x4000, 0}},  // 0.500000
        {"PlgCmd", "VALAUXCMD", {kIndex, CmdMap1Id(1), 1, 0}},       // ON
        {"PlgCmd", "VALAUXCMD", {kIndex, CmdMap1Id(2), 5, 0}},       // a failed check: the number
        {"PlgCmd", "VALAUXCMD", {kIndex, CmdMap1Id(0), 0x7FFF, 1}},  // a change
        {"PlgCmd", "VALAUXCMD", {kIndex, 0x7777, 1, 0}},             // no output: blanks
        {"PlgCmd", "VARAUXCMD", {kIndex, CmdMap1Id(0) + 1, 0x4000, 0}},
        {"PlgCmd", "VARAUXCMD", {kIndex, kCmdLinked, 0x4000, 0}},    // through the links
        {"PlgPid", "AFFRSTI", {1, 0}},
        {"PlgPid", "AFFRSTI", {0x8001, 1}},
        {"PlgPid", "VALPIDCNS", {kIndex, PidBlockId(0, 7), 2500, 0}},   // formatted by the loop variable
        {"PlgPid", "VALPIDCNS", {kIndex, PidBlockId(0, 7), 5000, 0}},   // above its maximum
        {"PlgPid", "VALPIDCNS", {kIndex, PidBlockId(1, 7), 2500, 0}},   // not activated
        {"PlgPid", "VALPIDCNS", {1024, PidBlockId(0, 7), 2500, 0}},     // no slot: blanks
        {"PlgPid", "VALPIDDLT", {kIndex, PidBlockId(0, 8), 0x8000, 0}},
        {"PlgPid", "MAPPIDCNS", {kIndex, PidBlockId(0, 2), 2500, 0}},
    };
    return cases;
}

const bool kRegistered = [] {
    for (const Case& c : Cases()) {
        std::string name = c.plugin + "/" + c.exportName;
        for (int32_t a : c.args) name += "/" + std::to_string(a);
        benchmark::RegisterBenchmark(name.c_str(), BM_ValueText, c)->Iterations(1);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
