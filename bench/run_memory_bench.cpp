// The peak memory of `calbench run` against the length of its script: RUN +
// CLS of PlgCmd with 1024 outputs, once and twenty times, each run a process
// of its own (its peak resident set from the kernel), without and with the
// transcript streamed (--trace, to /dev/null). A run that keeps only what
// its audits and summary need stays near the figure of one round
// (ratio_20_to_1 near 1).
#include <benchmark/benchmark.h>

#include <calbench/bench.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cmd_pack.h"

namespace {

constexpr size_t kOutputs = 1024;

struct Files {
    std::string calpack, one, twenty;
};

std::string Script(int rounds) {
    std::string steps;
    for (int r = 0; r < rounds; ++r) steps += std::string(r ? ", " : "") + R"({"call": "RUN"}, {"call": "CLS"})";
    return R"({"actions": ["RUN", "DEB", "NOR", "CTO"], "steps": [)" + steps + "]}";
}

const Files& TheFiles() {
    static const Files f = [] {
        const std::string dir = std::filesystem::temp_directory_path() / ("run_memory_bench." + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        Files files{dir + "/cmd.calpack.json", dir + "/one.json", dir + "/twenty.json"};
        cmdpack::Pack(kOutputs).Save(files.calpack);
        std::ofstream(files.one) << Script(1);
        std::ofstream(files.twenty) << Script(20);
        return files;
    }();
    return f;
}

// The peak resident set (KiB) of one calbench run; -1 when it did not run or failed.
long PeakKib(const std::string& script, bool trace) {
    std::vector<std::string> args = {CALBENCH_EXE, "run", cmdpack::kPlugin, "--calpack", TheFiles().calpack,
                                     "--index", std::to_string(cmdpack::kIndex), "--name", cmdpack::kSet,
                                     "--script", script};
    if (trace) args.push_back("--trace");
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return usage.ru_maxrss;
}

void BM_RunPeakMemory(benchmark::State& state) {
    const bool trace = state.range(0) != 0;
    long one = 0, twenty = 0;
    for (auto _ : state) {
        one = PeakKib(TheFiles().one, trace);
        twenty = PeakKib(TheFiles().twenty, trace);
    }
    if (one <= 0 || twenty <= 0) {
        state.SkipWithError("calbench run failed");
        return;
    }
    state.counters["outputs"] = static_cast<double>(kOutputs);
    state.counters["peak_kib_1_round"] = static_cast<double>(one);
    state.counters["peak_kib_20_rounds"] = static_cast<double>(twenty);
    state.counters["ratio_20_to_1"] = static_cast<double>(twenty) / static_cast<double>(one);
}
BENCHMARK(BM_RunPeakMemory)->ArgName("trace")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
