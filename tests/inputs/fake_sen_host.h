// A host for the measurement checks that answers from small tables, and the
// plug-in's own string table.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calvane/platform/resources.h"
#include "calvane/platform/text.h"
#include "sen_check.h"

extern "C" const calvane::platform::ResourceModule* CALVANE_RESOURCES(void);

namespace sen::test {

inline std::wstring LoadSenString(uint32_t id) {
    const calvane::platform::ResourceModule* module = CALVANE_RESOURCES();
    for (size_t i = 0; i < module->stringCount; ++i) {
        if (module->strings[i].id == id) return module->strings[i].text;
    }
    return {};
}
inline std::string LoadSenStringA(uint32_t id) { return calvane::platform::NarrowAnsi(LoadSenString(id)); }

struct FakeVar {
    uint32_t id = 0;
    std::optional<int32_t> category;
    std::optional<std::string> label;
    std::optional<std::string> comment;
};

class FakeSenHost : public SenCheckHost {
public:
    std::map<std::string, FakeVar> vars;
    std::vector<std::string> calls;

    void Add(const std::string& name, FakeVar v) { vars[name] = std::move(v); }

    std::optional<std::string> VariableName(uint32_t id) override {
        calls.push_back("name " + std::to_string(id));
        for (const auto& [name, v] : vars) {
            if (v.id == id) return name;
        }
        return std::nullopt;
    }
    std::optional<int32_t> VariableCategory(const std::string& name) override {
        calls.push_back("category " + name);
        const auto it = vars.find(name);
        return it == vars.end() ? std::nullopt : it->second.category;
    }
    std::optional<std::string> VariableLabel(const std::string& name) override {
        calls.push_back("label " + name);
        const auto it = vars.find(name);
        return it == vars.end() ? std::nullopt : it->second.label;
    }
    std::optional<std::string> VariableComment(const std::string& name) override {
        calls.push_back("comment " + name);
        const auto it = vars.find(name);
        return it == vars.end() ? std::nullopt : it->second.comment;
    }
};

}  // namespace sen::test
