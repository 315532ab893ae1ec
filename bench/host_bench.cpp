// The bench host's own cost per service call against the size of the
// Calpack: HOST_GET_VAR_NAME on a Calpack of 26 variables (the baseline,
// measured in the same run) and of 100,000. The ratio shows whether the
// look-up by id grows with the Calpack; it should stay near 1.
#include <benchmark/benchmark.h>

#include <calbench/bench.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>

namespace {

calbench::Calpack Pack(int variables) {
    calbench::Calpack c;
    for (int i = 0; i < variables; ++i) {
        calbench::Variable v;
        v.name = "VAR_" + std::to_string(i);
        v.id = 1000 + i;
        v.value = calbench::Value::Int(i);
        c.Add(v);
    }
    return c;
}

// One HOST_GET_VAR_NAME of the id of the middle variable, as a plug-in makes it.
void GetName(int32_t id) {
    void* sent = ::operator new(4);
    std::memcpy(sent, &id, 4);
    ActionResult r{-1, sent};
    if (calbench::Bench::CallHost(8, calvane::HOST_GET_VAR_NAME, "", &r) == 0) ::operator delete(r.buffer);
    else ::operator delete(sent);
}

// Seconds per call, with calls that keep the bench's records small.
double SecondsPerCall(calbench::Bench& bench, int32_t id, int calls) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i) GetName(id);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    bench.CollectBlocks();
    return elapsed.count() / calls;
}

void BM_GetVarName(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    double baseline = 0;
    {
        calbench::Bench small(Pack(26));
        baseline = SecondsPerCall(small, 1013, 20000);
        for (int k = 0; k < 4; ++k) baseline = std::min(baseline, SecondsPerCall(small, 1013, 20000));
    }
    calbench::Bench bench(Pack(n));
    const int32_t id = 1000 + n / 2;
    GetName(id);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) GetName(id);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const double per = state.iterations() ? elapsed.count() / static_cast<double>(state.iterations()) : 0;
    state.counters["ratio_to_26_variables"] = baseline > 0 ? per / baseline : 0;
}
BENCHMARK(BM_GetVarName)->Arg(26)->Arg(100000)->Iterations(20000)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
