// The bench's Calpack of the PID plug-in's tests: a set of two PIDs, each
// with its thirteen variables; PID 0 loops on LOOP_VAR, PID 1 is not
// activated; LOOP_VAR and SCALE_1-2 are in the select list, SCALE_3-7 in
// the RME list.
#pragma once

#include <calbench/bench.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bench_test.h"
#include "fake_pid_host.h"

namespace pid::bench {

using calbench::Bench;
using calbench::Calpack;
using calbench::Value;
using Names = std::vector<std::string>;

inline constexpr uint32_t kIndex = 8;
inline const std::string kSet = "SET_PID";
inline constexpr int32_t kSel = 0x1, kPidList = 0x4, kRme = 0x2;
inline constexpr int32_t kLoop = 0x3000;
inline const std::wstring kMachine = L"Bench ECU";
inline const std::wstring k17014 =
    L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of auxiliairy PID "
    L"configurations aborted.\nContact Torvel";

inline const char* const kBlockNames[13] = {"STATUS",   "CONFIG",    "TARGET", "PROP", "DIFF", "INC", "RESET",
                                     "SETPOINT", "DEVIATION", "X1",     "X2",   "X3",   "X4"};
inline std::string Var(const char* what, size_t p) { return std::string("PID_") + what + "_" + std::to_string(p); }
// PIDs from the third on stand above the ids of the looping and scale variables.
inline int32_t BlockId(size_t p, size_t w) {
    return static_cast<int32_t>(0x1000 * (p + 1) + w + (p >= 2 ? 0x100000 : 0));
}
// The six variables of a PID that are labelled and sent on connection.
inline Names PidVariables(size_t p) {
    Names names;
    for (size_t w = 7; w < 13; ++w) names.push_back(Var(kBlockNames[w], p));
    return names;
}

inline std::string PluginPath() { return benchtest::PluginPath("PlgPid"); }

inline std::vector<uint16_t> ActiveConfig() {
    return pid::test::ConfigTable(kLoop, {kLoop + 1, kLoop + 2, kLoop + 3, kLoop + 4, kLoop + 5, kLoop + 6, kLoop + 7});
}

// Two PIDs (or `pids`): PID 0 loops on a variable of range 0 to 4000 and its
// target map holds 5000; the others are not activated. The command text
// switches one function for each of the first two PIDs; the link text links
// D_LOOP with the value 5.
inline Calpack Pack(std::vector<uint32_t> set = {}, const std::string& linkText = "CN0 = 0 DLG = D_LOOP 5\n",
                    size_t pids = 2) {
    Calpack pack;
    pack.machine.name = "Bench ECU";
    pack.constants = {{"VALUSER_LSTSEL", kSel}, {"VALUSER_LSTPID", kPidList}, {"VALUSER_LSTRME", kRme}};
    pack.functions["F_PID1"] = {1, 0};
    pack.functions["F_PID2"] = {1, 1};
    pack.records["D_LOOP"] = 1;
    const auto add = [&pack](const std::string& name, int32_t id, Value value) -> calbench::Variable& {
        calbench::Variable v;
        v.name = name;
        v.id = id;
        v.value = std::move(value);
        return pack.Add(v);
    };
    if (set.empty()) {
        set = {0, 0x100, 0x101};
        for (size_t p = 0; p < pids; ++p)
            for (size_t w = 0; w < 13; ++w) set.push_back(static_cast<uint32_t>(BlockId(p, w)));
        set[0] = static_cast<uint32_t>(set.size() * 4);
    }
    add(kSet, 0x50, Value::Dwords(set));
    add("PID_COMMANDS", 0x100, Value::Text("CN0 = 0 FNC = F_PID1\nCN0 = 1 FNC = F_PID2\n"));
    add("PID_LINKS", 0x101, Value::Text(linkText));
    for (size_t p = 0; p < pids; ++p) {
        for (size_t w = 0; w < 13; ++w) {
            const std::string name = Var(kBlockNames[w], p);
            Value value = w == 0   ? Value::Text("")
                          : w == 1 ? Value::Words(p == 0 ? ActiveConfig() : pid::test::ConfigTable(-1))
                          : w == 2 ? Value::Words(pid::test::MapTable(2, 2, {1000, 5000, 2000, 3000}))
                                   : Value::Int(0);
            calbench::Variable& v = add(name, BlockId(p, w), value);
            if (w == 1) v.label = "Boost PID " + std::to_string(p + 1);
            if (w >= 7) v.titles = {"Title", "Title 2"};
        }
    }
    calbench::Variable& loop = add("LOOP_VAR", kLoop, Value::Int(0));
    loop.category = kSel;
    loop.range = std::array<int32_t, 2>{0, 4000};
    loop.label = "Boost pressure";
    for (int32_t k = 1; k <= 7; ++k)
        add("SCALE_" + std::to_string(k), kLoop + k, Value::Int(0)).category = k <= 2 ? kSel : kRme;
    return pack;
}

}  // namespace pid::bench
