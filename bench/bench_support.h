// What the benchmarks share: a timing that two runs agree on (the median of
// many rounds), the trivial library of the baselines, and the counters each
// benchmark prints.
#pragma once

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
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

}  // namespace benchsupport
