// The bench host's own cost: HOST_GET_VAR_NAME on a Calpack of 26 variables
// and on one of 100,000, asked as a plug-in asks (the service
// function, without a plug-in), for the last variable and one in the
// middle. Each prints the time of one call and its ratio to the same call on
// the 26 variables, timed after it: an indexed host keeps it near 1.
#include <benchmark/benchmark.h>

#include <calbench/bench.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "bench_support.h"

namespace {

constexpr int32_t kHandle = 8;

// The id of a variable of a Calpack: the first with the largest id, or the
// one in the middle.
int32_t IdOf(const calbench::Calpack& pack, bool middle) {
    int32_t largest = 0;
    size_t k = 0;
    int32_t inMiddle = 0;
    for (const auto& [name, v] : pack.variables) {
        largest = std::max(largest, v.id);
        if (k++ == pack.variables.size() / 2) inMiddle = v.id;
    }
    return middle ? inMiddle : largest;
}

// One HOST_GET_VAR_NAME as a plug-in makes it: the id in a block the host
// takes, the name in a block the caller frees.
double GetVarNameSeconds(const calbench::Calpack& pack, int32_t id) {
    calbench::Bench bench(pack);
    return benchsupport::MedianSecondsPerCall(
        [&](int64_t n) {
            for (int64_t i = 0; i < n; ++i) {
                void* sent = ::operator new(4);
                std::memcpy(sent, &id, 4);
                ActionResult record{-1, sent};
                const int32_t r = calbench::Bench::CallHost(kHandle, calvane::HOST_GET_VAR_NAME, "", &record);
                if (r != 0) ::operator delete(sent);
                else if (record.buffer != nullptr) ::operator delete(record.buffer);
                benchmark::DoNotOptimize(r);
            }
        },
        [&] { bench.CollectBlocks(); });
}

// The embedded Calpack's machine with `count` variables.
calbench::Calpack PackOf(size_t count) {
    calbench::Calpack p;
    p.machine = calbench::Calpack::Default().machine;
    int32_t id = 0x00100000;
    while (p.variables.size() < count) {
        calbench::Variable v;
        v.name = "VAR_" + std::to_string(id);
        v.id = id++;
        v.value = calbench::Value::Int(0);
        p.variables.emplace(v.name, std::move(v));
    }
    return p;
}

const calbench::Calpack& SmallPack() {
    static const calbench::Calpack pack = PackOf(26);
    return pack;
}

const calbench::Calpack& LargePack() {
    static const calbench::Calpack pack = PackOf(100000);
    return pack;
}

// The call on n variables and the baseline's, timed one after the other a
// few times: the medians of the times and of the ratios, so that a change
// of the machine's load touches both alike.
void BM_HostGetVarName(benchmark::State& state) {
    const bool large = state.range(0) != 0;
    const bool middle = state.range(1) != 0;
    const calbench::Calpack& pack = large ? LargePack() : SmallPack();
    constexpr int kPairs = 5;
    std::vector<double> own, base, ratios;
    for (auto _ : state) {
        for (int k = 0; k < kPairs; ++k) {
            own.push_back(GetVarNameSeconds(pack, IdOf(pack, middle)));
            base.push_back(GetVarNameSeconds(SmallPack(), IdOf(SmallPack(), false)));
            ratios.push_back(own.back() / base.back());
        }
    }
    const auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    benchsupport::Report(state, median(own), median(base));
    state.counters["ratio_to_baseline"] = median(ratios);
    state.counters["variables"] = static_cast<double>(pack.variables.size());
}
BENCHMARK(BM_HostGetVarName)
    ->ArgNames({"large", "middle"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
