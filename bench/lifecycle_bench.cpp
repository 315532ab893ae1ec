// Load, handshake and a setting's RUN with its check, through the bench
// host, each with its ratio to a baseline measured in the same run: an
// export that only switches the module state (TIMSETLIM).
#include <benchmark/benchmark.h>

#include <calbench/bench.h>

#include <chrono>
#include <string>

namespace {

const std::string kPlugin = std::string(CALVANE_PLUGIN_DIR) + "/PlgLim.so";

double BaselineSecondsPerCall(calbench::Bench& bench) {
    constexpr int kCalls = 2000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCalls; ++i) bench.Call("TIM", 8, "SET_LIMRAC");
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / kCalls;
}

// The time of one iteration over the baseline's time of one call.
void Report(benchmark::State& state, std::chrono::steady_clock::time_point start, double baseline) {
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const double perIteration = state.iterations() > 0 ? elapsed.count() / static_cast<double>(state.iterations()) : 0;
    state.counters["baseline_calls_per_s"] = baseline > 0 ? 1.0 / baseline : 0.0;
    state.counters["ratio_to_baseline"] = baseline > 0 ? perIteration / baseline : 0.0;
}

void BM_LoadAndHandshake(benchmark::State& state) {
    double baseline = 0;
    {
        calbench::Bench probe;
        probe.Load(kPlugin);
        baseline = BaselineSecondsPerCall(probe);
    }
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        calbench::Bench bench;
        bench.Load(kPlugin);
        benchmark::DoNotOptimize(bench.Handshake());
        bench.Unload();
    }
    Report(state, start, baseline);
}
BENCHMARK(BM_LoadAndHandshake)->Unit(benchmark::kMicrosecond);

void BM_RunCheckClose(benchmark::State& state) {
    calbench::Bench bench;
    bench.Load(kPlugin);
    bench.Handshake();
    const double baseline = BaselineSecondsPerCall(bench);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        bench.Call("RUN", 8, "SET_LIMRAC");
        bench.Call("CLS", 8, "SET_LIMRAC");
        state.PauseTiming();
        bench.CollectBlocks();
        state.ResumeTiming();
    }
    Report(state, start, baseline);
}
BENCHMARK(BM_RunCheckClose)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
