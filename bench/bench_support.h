// What the benchmarks share: a timing that two runs agree on (the median of
// many rounds), the trivial library of the baselines, and the counters each
// benchmark prints.
#pragma once

#include <benchmark/benchmark.h>
#include <calbench/bench.h>
#include <calbench/measure.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace benchsupport {

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The time of one call of fn: the median over `rounds` rounds, each long
// enough (about two milliseconds) that the clock's grain does not count.
// fn(n) makes n calls; `prepare` runs untimed before each round.
template <class Fn, class Prepare>
double MedianSecondsPerCall(Fn&& fn, Prepare&& prepare, int rounds = 31) {
    int64_t calls = 1;
    for (const auto warm = Clock::now(); Seconds(Clock::now() - warm) < 20e-3;) {  // warm caches and clock
        prepare();
        fn(1);
    }
    for (;;) {  // calibrate
        prepare();
        const auto start = Clock::now();
        fn(calls);
        const double t = Seconds(Clock::now() - start);
        if (t >= 2e-3 || calls >= (int64_t{1} << 24)) break;
        calls = t <= 0 ? calls * 16 : std::max<int64_t>(calls + 1, static_cast<int64_t>(calls * 2.5e-3 / t));
    }
    std::vector<double> perCall;
    for (int r = 0; r < rounds; ++r) {
        prepare();
        const auto start = Clock::now();
        fn(calls);
        perCall.push_back(Seconds(Clock::now() - start) / static_cast<double>(calls));
    }
    std::nth_element(perCall.begin(), perCall.begin() + rounds / 2, perCall.end());
    return perCall[static_cast<size_t>(rounds / 2)];
}
template <class Fn>
double MedianSecondsPerCall(Fn&& fn, int rounds = 31) {
    return MedianSecondsPerCall(std::forward<Fn>(fn), [] {}, rounds);
}

// The trivial library and its exports.
inline const char* TrivialLibraryPath() { return CALVANE_BENCH_TRIVIAL; }
using FloorFn = char* (*)(int32_t, int32_t);

// The floor export, from the trivial library loaded for the whole run.
inline FloorFn FloorExport() {
    static void* handle = dlopen(TrivialLibraryPath(), RTLD_NOW | RTLD_LOCAL);
    static FloorFn fn = handle ? reinterpret_cast<FloorFn>(dlsym(handle, "FLOORTEXT")) : nullptr;
    return fn;
}

// The counters every benchmark prints: the time of one call, the baseline's
// and their ratio.
inline void Report(benchmark::State& state, double seconds, double baselineSeconds) {
    state.counters["ns_per_call"] = seconds * 1e9;
    state.counters["baseline_ns"] = baselineSeconds * 1e9;
    state.counters["ratio_to_baseline"] = baselineSeconds > 0 ? seconds / baselineSeconds : 0.0;
}

// ---- growth of RUN + CLS against the items of a setting -------------------

// One RUN + CLS of a setting of n items, per item.
struct GrowthFigures {
    double totalPerItem = 0;  // seconds
    double ownPerItem = 0;    // the same without the bench host's service time
    double serviceCallsPerItem = 0;
    double boxes = 0;  // message boxes shown by one RUN + CLS (0: the setting loaded and closed quietly)
};

// What a growth benchmark runs: the plug-in, the setting's variable, the
// verbs that begin an action, and the slot.
struct GrowthSetting {
    std::string pluginPath;
    std::string setName;
    std::vector<std::string> actionVerbs = {"RUN", "DEB"};
    uint32_t index = 8;
    bool keepRecords = true;  // false: the bench as calbench run drives it (no transcript or call records)
};

// One round: RUN + CLS of a setting whose Calpack holds n items, on a fresh
// bench, so that nothing the bench keeps grows with the rounds; a small
// setting repeats the pair (about 1024 items a round) for the clock.
inline GrowthFigures RunCloseRound(const GrowthSetting& setting, const calbench::Calpack& pack, size_t n) {
    const int64_t repeats = std::max<int64_t>(1, static_cast<int64_t>(1024 / std::max<size_t>(n, 1)));
    calbench::Bench bench(pack);
    bench.KeepRecords(setting.keepRecords);
    bench.SetActionVerbs(setting.actionVerbs);
    bench.Load(setting.pluginPath);
    bench.Handshake();
    calbench::SetServiceTiming(true);
    const uint64_t service0 = calbench::ServiceNanoseconds();
    const uint64_t calls0 = calbench::ServiceCalls();
    const auto start = Clock::now();
    for (int64_t k = 0; k < repeats; ++k) {
        bench.Call("RUN", setting.index, setting.setName);
        bench.Call("CLS", setting.index, setting.setName);
    }
    const double total = Seconds(Clock::now() - start);
    calbench::SetServiceTiming(false);
    const double service = static_cast<double>(calbench::ServiceNanoseconds() - service0) * 1e-9;
    const double items = static_cast<double>(n) * static_cast<double>(repeats);
    return {total / items, (total - service) / items,
            static_cast<double>(calbench::ServiceCalls() - calls0) / items,
            static_cast<double>(bench.boxes().size()) / static_cast<double>(repeats)};
}

// A setting of n items against the baseline's, round by round: each round
// times the baseline right after the setting, so that a change of the
// machine's load between rounds touches both alike.
struct GrowthRun {
    GrowthFigures figures, baseline;  // medians (by own time) over the rounds
    double ratio = 0;                 // median of the rounds' own-time ratios
};

inline GrowthRun RunCloseGrowth(const GrowthSetting& setting, const calbench::Calpack& pack, size_t n,
                                const calbench::Calpack& basePack, size_t baseN) {
    const int rounds = n >= 2048 ? 9 : n >= 512 ? 15 : 25;
    std::vector<GrowthFigures> own, base;
    std::vector<double> ratios;
    RunCloseRound(setting, pack, n);  // warm-up
    RunCloseRound(setting, basePack, baseN);
    for (int r = 0; r < rounds; ++r) {
        own.push_back(RunCloseRound(setting, pack, n));
        base.push_back(RunCloseRound(setting, basePack, baseN));
        ratios.push_back(base.back().ownPerItem > 0 ? own.back().ownPerItem / base.back().ownPerItem : 0.0);
    }
    const auto median = [](std::vector<GrowthFigures>& v) {
        std::sort(v.begin(), v.end(),
                  [](const GrowthFigures& a, const GrowthFigures& b) { return a.ownPerItem < b.ownPerItem; });
        return v[v.size() / 2];
    };
    std::nth_element(ratios.begin(), ratios.begin() + static_cast<long>(ratios.size() / 2), ratios.end());
    return {median(own), median(base), ratios[ratios.size() / 2]};
}

// The counters of a growth benchmark: the figures of n items, the
// baseline's own time per item and the ratio.
inline void ReportGrowth(benchmark::State& state, size_t n, const GrowthRun& run) {
    state.counters["items"] = static_cast<double>(n);
    state.counters["total_ns_per_item"] = run.figures.totalPerItem * 1e9;
    state.counters["own_ns_per_item"] = run.figures.ownPerItem * 1e9;
    state.counters["host_calls_per_item"] = run.figures.serviceCallsPerItem;
    state.counters["boxes"] = run.figures.boxes;
    state.counters["baseline_own_ns_per_item"] = run.baseline.ownPerItem * 1e9;
    state.counters["ratio_to_baseline"] = run.ratio;
}

}  // namespace benchsupport
