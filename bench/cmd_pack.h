// The Calpack of PlgCmd's auxiliary outputs with n outputs, shared by the
// benchmarks that run it (outputs_bench, run_memory_bench).
#pragma once

#include <calbench/bench.h>

#include <cstdint>
#include <string>
#include <vector>

namespace cmdpack {

using calbench::Calpack;
using calbench::Value;
using Words = std::vector<uint16_t>;

inline const std::string kPlugin = std::string(CALVANE_PLUGIN_DIR) + "/PlgCmd.so";
inline const std::string kSet = "CMD_SET";
constexpr uint32_t kIndex = 8;
constexpr int32_t kSetId = 0x00030000, kSummaryId = 0x00030001, kSensorsId = 0x00030002;
constexpr int32_t kNoText = 0x00099999;

inline std::string TableName(size_t i) { return "TAB_CMD_" + std::to_string(i); }
inline std::string TextName(size_t i) { return "TXT_CMD_" + std::to_string(i); }
inline int32_t TableId(size_t i) { return 0x00100000 + static_cast<int32_t>(i); }
inline int32_t TextId(size_t i) { return 0x00200000 + static_cast<int32_t>(i); }

inline calbench::Variable Var(const std::string& name, int32_t id, Value value) {
    calbench::Variable v;
    v.name = name;
    v.id = id;
    v.value = std::move(value);
    return v;
}

// The type of output i: mostly repeatable PWM and twin PWM commands, a type
// that the output does not allow (its check fails), and one fuel pump.
inline uint16_t TypeOf(size_t i) {
    if (i == 5) return 0x2006;
    static constexpr uint16_t kMix[] = {0x2000, 0x2800, 0x2001, 0x2000};
    return kMix[i % 4];
}

// A setting of n outputs; every output offers push-pull and the PWM
// variants 0 and 6 and the twin PWM variant 0, without a partner.
inline Calpack Pack(size_t n) {
    Calpack pack;
    pack.machine.name = "Bench ECU";
    for (const char* c : {"VALUSER_LSTSEL", "VALUSER_LSTSXC", "VALUSER_LSTPIL", "VALUSER_LSTPID"})
        pack.constants[c] = 1;
    std::vector<uint32_t> set{0, static_cast<uint32_t>(kNoText), static_cast<uint32_t>(kNoText), kSummaryId,
                              kSensorsId};
    for (size_t i = 0; i < n; ++i) {
        Words table(20, 0);
        table[0] = 40;
        table[1] = 4, table[2] = 7, table[3] = 9, table[4] = 11, table[5] = 13;
        table[6] = TypeOf(i), table[7] = 0x8000, table[16] = 100;
        Words description(14, 0);
        description[1] = 0x8000, description[4] = 0x0041, description[5] = 0x0001, description[10] = 0xFFFF;
        auto t = Var(TableName(i), TableId(i), Value::Words(table));
        t.label = "Output " + std::to_string(i);
        pack.Add(t);
        pack.Add(Var(TextName(i), TextId(i), Value::Text("")));
        for (uint32_t w : {static_cast<uint32_t>(TableId(i)), 0u, 0u, 0u, 0u, static_cast<uint32_t>(TextId(i))})
            set.push_back(w);
        for (size_t w = 1; w < 14; ++w) set.push_back(description[w]);
    }
    set[0] = static_cast<uint32_t>(set.size() * 4);
    pack.Add(Var(kSet, kSetId, Value::Dwords(set)));
    pack.Add(Var("TAB_CMD_SUM", kSummaryId, Value::Words({2})));
    Words sensors(17, 0);
    sensors[0] = 34;
    pack.Add(Var("TAB_SENSORS", kSensorsId, Value::Words(sensors)));
    return pack;
}

}  // namespace cmdpack
