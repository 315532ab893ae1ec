// PnlDisp formatters through their exports: calls per second, and the ratio
// to a baseline call of the same shape that only allocates and returns an
// eight-blank text, measured in the same run.
#include <benchmark/benchmark.h>
#include <calbench/bench.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using FormatterFn = char* (*)(int32_t raw, int32_t mode);

const std::vector<std::string> kFormatters = {
    "PISIG_5",    "PISIG_2",     "CMDPSHPLL",  "CMDPKHLD",   "GEARPOS",    "GEARPSH",
    "TYPCAPTVOL", "TURBOSPEED",  "TURBOACCEL", "LOADSTATE",  "ENGSTATE",   "LIMSTATE",
    "LIMACTIV",   "LMBSTATE",    "EGRSTATE",   "BANGSTATE",  "ERRORSTATE", "ERVITSTATE",
    "TURBOMODE",  "COUPEDSTATE", "QICSTATE",   "REGENSTATE", "RSTISTATE",  "HEATSTATE",
    "EGRMAXTIM",  "SMKLMBCOR",   "RAZDIFELM",  "ATTMAXELM",  "RCOMAXELM"};

// The baseline: a function of the same shape that only allocates the text,
// called through a pointer as an export is.
__attribute__((noinline)) char* BlankText(int32_t, int32_t) {
    char* text = new char[9];
    std::memcpy(text, "        ", 9);
    return text;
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

constexpr int kBatch = 64;

void BM_Formatter(benchmark::State& state, const std::string& name) {
    const FormatterFn fn = ThePlugin().Export(name);
    if (fn == nullptr) {
        state.SkipWithError(("missing export " + name).c_str());
        return;
    }
    FormatterFn baseline = &BlankText;
    benchmark::DoNotOptimize(baseline);
    // Raw values around the bias, in both modes: states, changes and numbers.
    const int32_t raw = 0x8000 - kBatch / 2;
    int64_t calls = 0;
    std::chrono::duration<double> own{0}, base{0};
    for (auto _ : state) {
        // One batch of the formatter, one of the baseline, timed apart.
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kBatch; ++i) {
            char* text = fn(raw + i, i & 1);
            benchmark::DoNotOptimize(text);
            delete[] text;
        }
        const auto t1 = std::chrono::steady_clock::now();
        for (int i = 0; i < kBatch; ++i) {
            char* text = baseline(raw + i, i & 1);
            benchmark::DoNotOptimize(text);
            delete[] text;
        }
        const auto t2 = std::chrono::steady_clock::now();
        own += t1 - t0;
        base += t2 - t1;
        calls += kBatch;
    }
    if (own.count() <= 0 || base.count() <= 0) return;
    state.counters["calls_per_s"] = static_cast<double>(calls) / own.count();
    state.counters["baseline_calls_per_s"] = static_cast<double>(calls) / base.count();
    // Time of a formatter call over the time of the baseline call.
    state.counters["ratio_to_baseline"] = own.count() / base.count();
}

const bool kRegistered = [] {
    for (const auto& name : kFormatters)
        benchmark::RegisterBenchmark(("PnlDisp/" + name).c_str(), BM_Formatter, name);
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
