// The PnlDisp formatters through their exports against the floor export (a
// function of the trivial library that only allocates and returns an
// eight-blank text), both called through a pointer over the same sweep of
// raw values and modes: states, changes and numbers. Each prints the time
// of one call, its ratio to the floor (the median of many rounds, the two
// timed side by side in each round) and the blocks allocated per call,
// counted by the program's replaced operator new (1: only the returned
// block).
#include <benchmark/benchmark.h>

#include <calbench/bench.h>
#include <calbench/measure.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "bench_support.h"

namespace {

using FormatterFn = benchsupport::FloorFn;

const std::vector<std::string> kFormatters = {
    "PISIG_5",    "PISIG_2",     "CMDPSHPLL",  "CMDPKHLD",   "GEARPOS",    "GEARPSH",
    "TYPCAPTVOL", "TURBOSPEED",  "TURBOACCEL", "LOADSTATE",  "ENGSTATE",   "LIMSTATE",
    "LIMACTIV",   "LMBSTATE",    "EGRSTATE",   "BANGSTATE",  "ERRORSTATE", "ERVITSTATE",
    "TURBOMODE",  "COUPEDSTATE", "QICSTATE",   "REGENSTATE", "RSTISTATE",  "HEATSTATE",
    "EGRMAXTIM",  "SMKLMBCOR",   "RAZDIFELM",  "ATTMAXELM",  "RCOMAXELM"};

// The sweep: the small values (states) and the values around the bias
// (changes, numbers), in both modes.
const std::vector<std::pair<int32_t, int32_t>>& Sweep() {
    static const std::vector<std::pair<int32_t, int32_t>> sweep = [] {
        std::vector<std::pair<int32_t, int32_t>> s;
        for (int32_t mode : {0, 1}) {
            for (int32_t raw = 0; raw < 8; ++raw) s.emplace_back(raw, mode);
            for (int32_t raw = 0x7FFC; raw < 0x8004; ++raw) s.emplace_back(raw, mode);
            for (int32_t raw : {0x3FFF, 0x4000, 0x9000, 0xD000, 0xFFFF, 250, 12345, 0x8800})
                s.emplace_back(raw, mode);
        }
        return s;
    }();
    return sweep;
}

struct Plugin {
    calbench::Bench bench;
    void* handle = nullptr;
    Plugin() {
        const std::string path = std::string(CALVANE_PLUGIN_DIR) + "/PnlDisp.so";
        if (bench.Load(path)) handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    }
    ~Plugin() {
        if (handle) dlclose(handle);
    }
    FormatterFn Export(const std::string& name) const {
        return handle ? reinterpret_cast<FormatterFn>(dlsym(handle, name.c_str())) : nullptr;
    }
};

Plugin& ThePlugin() {
    static Plugin plugin;
    return plugin;
}

// One pass of the sweep; the seconds it took.
double SweepSeconds(FormatterFn fn, int passes) {
    const auto& sweep = Sweep();
    const auto start = benchsupport::Clock::now();
    for (int p = 0; p < passes; ++p) {
        for (const auto& [raw, mode] : sweep) {
            char* text = fn(raw, mode);
            benchmark::DoNotOptimize(text);
            delete[] text;
        }
    }
    return benchsupport::Seconds(benchsupport::Clock::now() - start);
}

void BM_Formatter(benchmark::State& state, const std::string& name) {
    const FormatterFn fn = ThePlugin().Export(name);
    FormatterFn floor = benchsupport::FloorExport();
    if (fn == nullptr || floor == nullptr) {
        state.SkipWithError(("missing export " + name).c_str());
        return;
    }
    const double calls = static_cast<double>(Sweep().size());
    constexpr int kRounds = 31;
    constexpr int kPasses = 40;
    std::vector<double> ratios, own, base;
    for (auto _ : state) {
        SweepSeconds(fn, kPasses);  // warm
        SweepSeconds(floor, kPasses);
        for (int r = 0; r < kRounds; ++r) {
            const double a = SweepSeconds(fn, kPasses);
            const double b = SweepSeconds(floor, kPasses);
            own.push_back(a / (calls * kPasses));
            base.push_back(b / (calls * kPasses));
            ratios.push_back(a / b);
        }
    }
    const auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    // Blocks per call, over one pass of the sweep.
    const uint64_t before = calbench::AllocationCount();
    SweepSeconds(fn, 1);
    const double allocations = static_cast<double>(calbench::AllocationCount() - before) / calls;
    state.counters["ns_per_call"] = median(own) * 1e9;
    state.counters["baseline_ns"] = median(base) * 1e9;
    state.counters["ratio_to_baseline"] = median(ratios);
    state.counters["allocs_per_call"] = allocations;
}

const bool kRegistered = [] {
    for (const auto& name : kFormatters)
        benchmark::RegisterBenchmark(("PnlDisp/" + name).c_str(), BM_Formatter, name)->Iterations(1);
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
