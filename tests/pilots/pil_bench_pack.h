// The bench's Calpack of the pilot plug-in's tests: a module table of N
// modules (two by default), each with its configuration table CFG_i, pilot
// map MAP_i, pilot variable PIL_<i in hex> and entry variable ENTRY_i; the
// limits table, the calculation order and a sensor table of one record.
#pragma once

#include <calbench/bench.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_test.h"

namespace pil::bench {

using calbench::Bench;
using calbench::Calpack;
using calbench::Value;
using Names = std::vector<std::string>;

inline constexpr uint32_t kIndex = 8;
inline const std::string kTable = "TAB_PILOT";
inline const std::string kOrder = "TAB_PILORD";
inline const std::string kSensors = "TAB_CNFSEN";
inline constexpr int32_t kSel = 0x1, kRme = 0x2, kRxc = 0x4;
inline constexpr uint16_t kCoordinateMinimum = 0x100;
inline constexpr int32_t kInput = 0x3000;  // a selectable variable, SCALE_A

inline std::string Cfg(size_t i) { return "CFG_" + std::to_string(i); }
inline std::string Map(size_t i) { return "MAP_" + std::to_string(i); }
inline std::string Entry(size_t i) { return "ENTRY_" + std::to_string(i); }
inline std::string Pilot(size_t i) {
    char text[32];
    std::snprintf(text, sizeof text, "PIL_%02zX", i);
    return text;
}
inline int32_t CfgId(size_t i) { return static_cast<int32_t>(0x1000 + 0x10 * i); }
inline int32_t MapId(size_t i) { return CfgId(i) + 1; }
inline int32_t PilotId(size_t i) { return CfgId(i) + 2; }
inline int32_t EntryId(size_t i) { return CfgId(i) + 3; }

inline std::vector<uint16_t> Config(uint16_t word, uint16_t value = 0, uint16_t forced = 0) {
    return {22, 2, 6, 8, word, value, forced, 0, 0xFFFF, 0, 0xFFFF};
}

inline std::string PluginPath() { return benchtest::PluginPath("PlgPil"); }

// One module per configuration; the order gives module m the ordinal
// N - 1 - m ({6, 1, 0} for two modules).
inline Calpack Pack(const std::vector<std::vector<uint16_t>>& configs = {Config(0x8002), Config(0x4002)}) {
    Calpack pack;
    pack.machine.name = "Bench ECU";
    pack.constants = {{"VALUSER_LSTSEL", kSel}, {"VALUSER_LSTRME", kRme}, {"VALUSER_LSTRXC", kRxc}};
    const auto add = [&pack](const std::string& name, int32_t id, Value value) -> calbench::Variable& {
        calbench::Variable v;
        v.name = name;
        v.id = id;
        v.value = std::move(value);
        return pack.Add(v);
    };
    const size_t n = configs.size();
    std::vector<uint32_t> table = {static_cast<uint32_t>((4 + 5 * n) * 4), 0x51, 0x52, 0x53};
    std::vector<uint16_t> order = {static_cast<uint16_t>(2 * n + 2)};
    for (size_t i = 0; i < n; ++i) {
        for (int32_t id : {CfgId(i), MapId(i), PilotId(i), EntryId(i)}) table.push_back(static_cast<uint32_t>(id));
        table.push_back(0xE03F);
        order.push_back(static_cast<uint16_t>(n - 1 - i));
    }
    add(kTable, 0x50, Value::Dwords(table));
    // Coordinate cells from 0x100; every type at most 40 modules.
    std::vector<uint32_t> limits = {76};
    for (int k = 0; k < 6; ++k) {
        limits.push_back(k == 0 ? kCoordinateMinimum : 0);
        limits.push_back(0xFFFF);
        limits.push_back(40);
    }
    add("TAB_PILLIM", 0x51, Value::Dwords(limits));
    add(kOrder, 0x52, Value::Words(order));
    std::vector<uint16_t> sensors(17, 0);
    sensors[0] = 34;
    sensors[1] = 0x2000;     // the measurement
    sensors[5] = 0xFFFF;
    sensors[7] = 0x0101;     // channel
    sensors[10] = 0xFFFF;
    sensors[12] = 0xFFFF;    // standard strategy
    add(kSensors, 0x53, Value::Words(sensors));
    for (size_t i = 0; i < n; ++i) {
        add(Cfg(i), CfgId(i), Value::Words(configs[i])).label = "Pilot config " + std::to_string(i + 1);
        add(Map(i), MapId(i), Value::Words({10, 1, 1, 0, 0})).titles = {"Map title", "Map title 2"};
        calbench::Variable& pilot = add(Pilot(i), PilotId(i), Value::Int(0));
        pilot.titles = {"Pilot title"};
        pilot.help = {"Pilot help " + std::to_string(i)};
        pilot.label = "Pilot " + std::to_string(i);
        add(Entry(i), EntryId(i), Value::Text(""));
        pack.Find(Cfg(i))->titles = {"Config title"};
        // The names of the actions on the module's entry and on its map.
        add("EDIT_" + std::to_string(i), 0x8000 + 2 * static_cast<int32_t>(i), Value::Int(0)).related = Entry(i);
        add("EDMAP_" + std::to_string(i), 0x8001 + 2 * static_cast<int32_t>(i), Value::Int(0)).related = Map(i);
    }
    add("MEASURE", 0x2000, Value::Int(0)).label = "Boost pressure";
    calbench::Variable& scale = add("SCALE_A", kInput, Value::Int(0));
    scale.category = kSel;
    scale.label = "Scale A";
    return pack;
}

}  // namespace pil::bench
