// A plug-in's life through the bench host, each against a baseline timed in
// the same run:
// - load + handshake against a bare dlopen/dlsym/call/dlclose of a trivial
//   library (the Calpack is parsed once, not at each load);
// - RUN + CLS of a setting against one TIM; every round starts on a fresh
//   bench, so the bench's record of windows does not grow with the number
//   of iterations;
// - one TIM with 1, 64 and 1024 settings running against one TIM with one
//   setting running: the cost of an export must not grow with the settings
//   (and their report windows) that are open.
#include <benchmark/benchmark.h>

#include <calbench/bench.h>
#include <dlfcn.h>

#include <cstdint>
#include <memory>
#include <string>

#include "bench_support.h"

namespace {

using benchsupport::MedianSecondsPerCall;

const std::string kPlugin = std::string(CALVANE_PLUGIN_DIR) + "/PlgLim.so";
const std::string kSetting = "SET_LIMRAC";
constexpr uint32_t kIndex = 8;

const calbench::Calpack& ParsedCalpack() {
    static const calbench::Calpack pack = calbench::Calpack::Default();
    return pack;
}

// A bench with the plug-in loaded and handshaken.
std::unique_ptr<calbench::Bench> StartedBench() {
    auto bench = std::make_unique<calbench::Bench>(ParsedCalpack());
    bench->Load(kPlugin);
    bench->Handshake();
    return bench;
}

// One TIM on slot 0 with `settings` settings running (slots 0 and up),
// each with its report window.
double TimSeconds(uint32_t settings) {
    auto bench = StartedBench();
    for (uint32_t index = 0; index < settings; ++index) bench->Call("RUN", index, kSetting);
    const double t = MedianSecondsPerCall([&](int64_t n) {
        for (int64_t i = 0; i < n; ++i) bench->Call("TIM", 0, kSetting);
    }, [&] { bench->CollectBlocks(); });
    for (uint32_t index = 0; index < settings; ++index) bench->Call("CLS", index, kSetting);
    return t;
}

// The baseline: one TIM with one setting running.
double OneTimSeconds() {
    static const double seconds = TimSeconds(1);
    return seconds;
}

// The bare load of the trivial library.
double BareLoadSeconds() {
    static const double seconds = MedianSecondsPerCall([](int64_t n) {
        for (int64_t i = 0; i < n; ++i) {
            void* handle = dlopen(benchsupport::TrivialLibraryPath(), RTLD_NOW | RTLD_LOCAL);
            auto* fn = handle ? reinterpret_cast<int32_t (*)(int32_t)>(dlsym(handle, "TRIVIAL100")) : nullptr;
            benchmark::DoNotOptimize(fn ? fn(static_cast<int32_t>(i)) : 0);
            if (handle) dlclose(handle);
        }
    });
    return seconds;
}

void BM_BareLoad(benchmark::State& state) {
    double t = 0;
    for (auto _ : state) t = BareLoadSeconds();
    benchsupport::Report(state, t, t);
}
BENCHMARK(BM_BareLoad)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LoadAndHandshake(benchmark::State& state) {
    const double baseline = BareLoadSeconds();
    double t = 0;
    for (auto _ : state) {
        calbench::Bench bench(ParsedCalpack());
        t = MedianSecondsPerCall([&](int64_t n) {
            for (int64_t i = 0; i < n; ++i) {
                bench.Load(kPlugin);
                benchmark::DoNotOptimize(bench.Handshake());
                bench.Unload();
            }
        });
    }
    benchsupport::Report(state, t, baseline);
}
BENCHMARK(BM_LoadAndHandshake)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_RunCheckClose(benchmark::State& state) {
    const double baseline = OneTimSeconds();
    // A bounded number of calls a round, each round on a fresh bench.
    constexpr int kRounds = 41;
    constexpr int kCallsPerRound = 32;
    double t = 0;
    for (auto _ : state) {
        std::unique_ptr<calbench::Bench> bench;
        std::vector<double> perCall;
        for (int r = 0; r < kRounds; ++r) {
            bench.reset();
            bench = StartedBench();
            const auto start = benchsupport::Clock::now();
            for (int i = 0; i < kCallsPerRound; ++i) {
                bench->Call("RUN", kIndex, kSetting);
                bench->Call("CLS", kIndex, kSetting);
            }
            perCall.push_back(benchsupport::Seconds(benchsupport::Clock::now() - start) / kCallsPerRound);
        }
        std::nth_element(perCall.begin(), perCall.begin() + kRounds / 2, perCall.end());
        t = perCall[kRounds / 2];
    }
    benchsupport::Report(state, t, baseline);
}
BENCHMARK(BM_RunCheckClose)->Iterations(1)->Unit(benchmark::kMillisecond);

// One TIM with range(0) settings running, each with its report window.
void BM_TimWithSettingsRunning(benchmark::State& state) {
    const double baseline = OneTimSeconds();
    const auto settings = static_cast<uint32_t>(state.range(0));
    double t = 0;
    for (auto _ : state) t = TimSeconds(settings);
    benchsupport::Report(state, t, baseline);
    state.counters["settings"] = settings;
    // What each further running setting adds to one TIM.
    state.counters["ns_per_setting"] = settings > 1 ? (t - baseline) * 1e9 / (settings - 1) : 0.0;
}
BENCHMARK(BM_TimWithSettingsRunning)->Arg(1)->Arg(64)->Arg(1024)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
