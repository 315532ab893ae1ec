// Loading PnlDisp into a bench and reaching its formatter exports.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pnl {

inline std::string PluginPath() { return std::string(CALVANE_PLUGIN_DIR) + "/PnlDisp.so"; }

using FormatterFn = char* (*)(int32_t raw, int32_t mode);

// Every formatter export.
inline const std::vector<std::string>& FormatterNames() {
    static const std::vector<std::string> names = {
        "PISIG_5",    "PISIG_2",     "CMDPSHPLL",  "CMDPKHLD",   "GEARPOS",    "GEARPSH",
        "TYPCAPTVOL", "TURBOSPEED",  "TURBOACCEL", "LOADSTATE",  "ENGSTATE",   "LIMSTATE",
        "LIMACTIV",   "LMBSTATE",    "EGRSTATE",   "BANGSTATE",  "ERRORSTATE", "ERVITSTATE",
        "TURBOMODE",  "COUPEDSTATE", "QICSTATE",   "REGENSTATE", "RSTISTATE",  "HEATSTATE",
        "EGRMAXTIM",  "SMKLMBCOR",   "RAZDIFELM",  "ATTMAXELM",  "RCOMAXELM"};
    return names;
}

// A bench with PnlDisp loaded; with a language, the handshake has run with
// Calvane in that language.
struct Loaded {
    calbench::Bench bench;
    explicit Loaded(int32_t language = 0) : bench(MakePack(language)) {
        EXPECT_TRUE(bench.Load(PluginPath()));
        if (language != 0) {
            EXPECT_TRUE(bench.Handshake().ok());
        }
    }
    static calbench::Calpack MakePack(int32_t language) {
        calbench::Calpack pack = calbench::Calpack::Default();
        if (language != 0) pack.machine.language = language;
        return pack;
    }
    std::string Format(const std::string& name, int32_t raw, int32_t mode) {
        return bench.Format(name, {raw, mode}).value_or("<missing>");
    }
    // The export itself, for calls that the transcript need not record.
    FormatterFn Export(const std::string& name) const {
        void* handle = dlopen(PluginPath().c_str(), RTLD_NOW | RTLD_NOLOAD);
        EXPECT_NE(handle, nullptr);
        if (handle == nullptr) return nullptr;
        void* sym = dlsym(handle, name.c_str());
        dlclose(handle);  // the bench keeps its own reference
        EXPECT_NE(sym, nullptr) << name;
        return reinterpret_cast<FormatterFn>(sym);
    }
};

inline void ExpectClean(const calbench::Bench& bench) {
    const auto problems = bench.audit();
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

}  // namespace pnl
