// Loading the test plug-in into a bench and reaching its test-only exports.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <calbench/bench.h>

#include <memory>
#include <string>

namespace tst {

inline std::string PluginPath(const std::string& stem) {
    return std::string(CALVANE_TEST_PLUGIN_DIR) + "/" + stem + ".so";
}

// A symbol of a plug-in already loaded by a bench.
template <class Fn>
Fn Export(const std::string& stem, const char* name) {
    void* handle = dlopen(PluginPath(stem).c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(handle, nullptr) << stem << " is not loaded";
    if (handle == nullptr) return nullptr;
    void* sym = dlsym(handle, name);
    dlclose(handle);  // the bench keeps its own reference
    EXPECT_NE(sym, nullptr) << name;
    return reinterpret_cast<Fn>(sym);
}

inline calbench::Variable Var(const std::string& name, int32_t id, calbench::Value value,
                              uint32_t flags = 0x80000000u) {
    calbench::Variable v;
    v.name = name;
    v.id = id;
    v.value = std::move(value);
    v.flags = flags;
    return v;
}

// An answer of exactly these bytes and this count.
inline calbench::Answer Raw(int32_t count, std::vector<uint8_t> bytes) {
    calbench::Answer a;
    a.count = count;
    a.buffer = true;
    a.bytes = std::move(bytes);
    return a;
}

// Loads a plug-in of the test folder; a failure ends the test with the
// loader's message.
#define TST_LOAD(bench, stem)                                           \
    do {                                                                   \
        std::string loadError_;                                            \
        ASSERT_TRUE(::tst::Bench_(bench).Load(::tst::PluginPath(stem), &loadError_)) << loadError_; \
    } while (0)

inline calbench::Bench& Bench_(calbench::Bench& b) { return b; }
inline calbench::Bench& Bench_(std::unique_ptr<calbench::Bench>& b) { return *b; }

inline void ExpectClean(const calbench::Bench& bench) {
    const auto problems = bench.audit();
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

}  // namespace tst
