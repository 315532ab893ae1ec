// RUN + CLS of the auxiliary-outputs setting against its number of outputs
// (8, 64, 512, 4096, a mix of types), through the bench host. Each prints
// the plug-in's own time per output (the time in the bench host's service
// function taken off) and its ratio to the same with 64 outputs, timed
// right after it in every round: a check linear in its table keeps that
// ratio near 1.
#include <benchmark/benchmark.h>

#include <calbench/bench.h>
#include <calbench/measure.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "cmd_pack.h"

namespace {

using calbench::Calpack;

using cmdpack::kIndex;
using cmdpack::kPlugin;
using cmdpack::kSet;
using cmdpack::Pack;

// records: the bench keeps its transcript and call records (as the tests'
// benches do), or not (as calbench run drives it).
const benchsupport::GrowthSetting& Setting(bool records) {
    static const benchsupport::GrowthSetting kept{kPlugin, kSet, {"RUN", "DEB", "NOR", "CTO"}, kIndex, true};
    static const benchsupport::GrowthSetting lean{kPlugin, kSet, {"RUN", "DEB", "NOR", "CTO"}, kIndex, false};
    return records ? kept : lean;
}

const Calpack& BaselinePack() {
    static const Calpack pack = Pack(64);
    return pack;
}

void BM_CmdRunClose(benchmark::State& state) {
    const auto n = static_cast<size_t>(state.range(0));
    const bool records = state.range(1) != 0;
    const Calpack pack = Pack(n);
    benchsupport::GrowthRun run;
    for (auto _ : state) run = benchsupport::RunCloseGrowth(Setting(records), pack, n, BaselinePack(), 64);
    state.counters["outputs"] = static_cast<double>(n);
    state.counters["total_ns_per_output"] = run.figures.totalPerItem * 1e9;
    state.counters["own_ns_per_output"] = run.figures.ownPerItem * 1e9;
    state.counters["host_calls_per_output"] = run.figures.serviceCallsPerItem;
    state.counters["baseline_own_ns_per_output"] = run.baseline.ownPerItem * 1e9;
    state.counters["ratio_to_baseline"] = run.ratio;
    state.counters["total_to_own"] = run.figures.ownPerItem > 0 ? run.figures.totalPerItem / run.figures.ownPerItem : 0.0;
}
BENCHMARK(BM_CmdRunClose)
    ->ArgNames({"outputs", "records"})
    ->ArgsProduct({{8, 64, 512, 4096}, {1}})
    ->Args({4096, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
