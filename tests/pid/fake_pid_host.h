// A host for the PID logic that answers from small tables and records the
// calls it gets, and helpers that build PID tables.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "calvane/framework/command_table.h"
#include "calvane/framework/id_slots.h"
#include "calvane/platform/resources.h"
#include "calvane/protocol.h"
#include "pid_host.h"
#include "pid_tables.h"

extern "C" const calvane::platform::ResourceModule* CALVANE_RESOURCES(void);

namespace pid::test {

// The plug-in's own string table.
inline std::wstring LoadPidString(uint32_t id) {
    const calvane::platform::ResourceModule* module = CALVANE_RESOURCES();
    for (size_t i = 0; i < module->stringCount; ++i) {
        if (module->strings[i].id == id) return module->strings[i].text;
    }
    return {};
}

struct FakeVariable {
    FakeVariable(int32_t id_ = 0, uint32_t class_ = 0x80000000u, std::optional<int32_t> category_ = 1,
                 std::optional<std::pair<int32_t, int32_t>> range_ = std::nullopt,
                 std::optional<std::string> label_ = std::nullopt)
        : id(id_), statusClass(class_), category(category_), range(range_), label(std::move(label_)) {}
    int32_t id = 0;
    uint32_t statusClass = 0x80000000u;
    std::optional<int32_t> category = 1;  // none: the read is refused
    std::optional<std::pair<int32_t, int32_t>> range;
    std::optional<std::string> label;
    int32_t attrB = 1;
};

class FakePidHost : public PidHost, public calvane::framework::CommandTextHost {
public:
    std::map<std::string, FakeVariable> vars;
    std::map<std::string, int32_t> constants;
    std::map<std::pair<int32_t, std::string>, int32_t> records;
    std::map<std::pair<std::string, int32_t>, int32_t> links;  // (entry, variable) -> value
    std::set<std::string> refusedLinkQueries;                  // entries whose query is refused
    std::vector<std::string> calls;  // every call
    std::vector<std::string> sends;  // the calls that change the host: ints sent, links

    void Add(const std::string& name, FakeVariable v) { vars[name] = std::move(v); }

    // ---- PidHost
    bool GetVariableName(int32_t id, std::string& name) override {
        calls.push_back("name " + std::to_string(id));
        for (const auto& [n, v] : vars) {
            if (v.id == id) {
                name = n;
                return true;
            }
        }
        return false;
    }
    bool ReadVariableCategory(const std::string& name, int32_t& category) override {
        calls.push_back("category " + name);
        auto it = vars.find(name);
        if (it == vars.end() || !it->second.category) return false;
        category = *it->second.category;
        return true;
    }
    int GetVariableSign(const std::string& name, bool flag) override {
        calls.push_back("sign" + std::string(flag ? "1 " : "0 ") + name);
        auto it = vars.find(name);
        if (it == vars.end()) return 0;
        switch (it->second.statusClass & 0xE8000000u) {
            case 0x80000000u: return 1;
            case 0x40000000u: return -1;
            case 0x88000000u: return flag ? -1 : 1;
            default: return 0;
        }
    }
    bool ReadVariableRange(const std::string& name, int32_t& minimum, int32_t& maximum) override {
        calls.push_back("range " + name);
        auto it = vars.find(name);
        if (it == vars.end() || !it->second.range) return false;
        minimum = it->second.range->first;
        maximum = it->second.range->second;
        return true;
    }
    bool QueryVariableLabel(const std::string& name, std::string& label) override {
        calls.push_back("label " + name);
        auto it = vars.find(name);
        if (it == vars.end() || !it->second.label) return false;
        label = *it->second.label;
        return true;
    }
    bool WriteVariableInt(const std::string& name, int32_t code, int32_t value) override {
        Send(std::string(calvane::HostCodeName(code)) + " " + name + " " + std::to_string(value));
        return true;
    }
    bool QueryDlgLink(const std::string& entry, int32_t id, int32_t& answer) override {
        calls.push_back("query-link " + entry + " " + std::to_string(id));
        if (refusedLinkQueries.count(entry)) return false;
        answer = links.count({entry, id}) ? 0 : -1;
        return true;
    }
    bool AddDlgLink(const std::string& entry, int32_t id, int32_t value) override {
        Send("add-link " + entry + " " + std::to_string(id) + " " + std::to_string(value));
        links[{entry, id}] = value;
        return true;
    }
    bool RemoveDlgLink(const std::string& entry, int32_t id) override {
        Send("remove-link " + entry + " " + std::to_string(id));
        links.erase({entry, id});
        return true;
    }
    void RequestVariableAttr(int32_t code, const std::string& name) override {
        calls.push_back(std::string(calvane::HostCodeName(code)) + " " + name);
    }

    // ---- CommandTextHost
    bool GetHostConstant(const std::string& name, int32_t& value) override {
        calls.push_back("const " + name);
        auto it = constants.find(name);
        if (it == constants.end()) return false;
        value = it->second;
        return true;
    }
    bool VariableExists(const std::string& name) override {
        calls.push_back("exists " + name);
        return vars.count(name) != 0;
    }
    bool ReadVariableId(const std::string& name, int32_t& id) override {
        calls.push_back("id " + name);
        auto it = vars.find(name);
        if (it == vars.end()) return false;
        id = it->second.id;
        return true;
    }
    int32_t SendRecordReadInt(int32_t code, const std::string& name) override {
        calls.push_back(std::string(calvane::HostCodeName(code)) + " " + name);
        auto it = records.find({code, name});
        return it == records.end() ? 0 : it->second;
    }
    bool ReadVariableAttrB(const std::string& name, int32_t& value, bool silent) override {
        calls.push_back(std::string(silent ? "attrB " : "attrB+box ") + name);
        auto it = vars.find(name);
        if (it == vars.end()) return false;
        value = it->second.attrB;
        return true;
    }

private:
    void Send(const std::string& line) {
        calls.push_back(line);
        sends.push_back(line);
    }
};

// A configuration table: the looping target variable and the seven scale
// variables (-1: an empty slot, written as low 0 and high 0xFFFF).
inline std::vector<uint16_t> ConfigTable(int32_t loop, const std::vector<int32_t>& scales = {}) {
    std::vector<uint16_t> t(kConfigWords, 0);
    t[0] = kConfigWords * 2;
    calvane::framework::WriteIdSlotHeader(t, kConfigLayout);
    calvane::framework::WriteIdSlot(t, kConfigLayout, kSlotLoopVariable, loop);
    for (size_t k = 1; k < kConfigSlotCount; ++k)
        calvane::framework::WriteIdSlot(t, kConfigLayout, k, k - 1 < scales.size() ? scales[k - 1] : -1);
    return t;
}

// A map of nx by ny points with the given values (zeros when short).
inline std::vector<uint16_t> MapTable(uint16_t nx, uint16_t ny, const std::vector<uint16_t>& values = {}) {
    std::vector<uint16_t> m(kMapHeaderWords, 0);
    m[1] = nx;
    m[2] = ny;
    for (uint16_t i = 0; i < nx; ++i) m.push_back(i);
    for (uint16_t j = 0; j < ny; ++j) m.push_back(j);
    for (size_t v = 0; v < size_t{nx} * ny; ++v) m.push_back(v < values.size() ? values[v] : 0);
    m[0] = static_cast<uint16_t>(m.size() * 2);
    return m;
}

// The answer to the raw read of a text variable: the text and its NUL.
inline calvane::Reply TextReply(const std::string& text) {
    calvane::Reply r;
    r.hadBuffer = true;
    r.bytes.assign(text.begin(), text.end());
    r.bytes.push_back(0);
    r.count = static_cast<int32_t>(r.bytes.size());
    return r;
}

}  // namespace pid::test
