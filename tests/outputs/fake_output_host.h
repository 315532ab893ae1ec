// A recording stand-in for the host calls of the auxiliary-output logic:
// variables by name, every write kept and logged, texts from the built
// plug-in's own string table.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cmd_host.h"

namespace plgcmd_test {

struct FakeVar {
    uint32_t id = 0;
    std::vector<uint16_t> shorts;
    std::vector<uint32_t> ints;
    std::optional<std::string> text;  // a definition text (its NUL is added)
    uint32_t flags = 0x80000000u;
    int32_t state = 0;
    int32_t attrB = 1;
    bool readable = true;
};

// The string of an id from PlgCmd's resources, in the ANSI code page.
std::string PlgCmdText(uint32_t id);
// The same text, wide.
std::wstring PlgCmdTextW(uint32_t id);

class FakeOutputHost : public plgcmd::OutputHost {
public:
    FakeVar& Add(const std::string& name, uint32_t id) {
        FakeVar& v = vars[name];
        v.id = id;
        return v;
    }

    // The last value written with code to name; nullopt when none.
    std::optional<int32_t> Written(const std::string& name, int32_t code) const;
    // Log lines that begin with prefix.
    std::vector<std::string> LogOf(const std::string& prefix) const;

    bool ReadInts(const std::string& name, std::vector<uint32_t>& words) override;
    bool ReadShorts(const std::string& name, std::vector<uint16_t>& words) override;
    bool ReadRaw(const std::string& name, calvane::Reply& raw) override;
    bool GetVariableName(uint32_t id, std::string& name) override;
    bool ReadFlags(const std::string& name, uint32_t& flags) override;
    bool ReadInt(int32_t code, const std::string& name, int32_t& value) override;
    bool WriteInt(const std::string& name, int32_t code, int32_t value) override;
    bool WriteShorts(const std::string& name, const std::vector<uint16_t>& words) override;
    bool WriteText(const std::string& name, const std::string& text) override;
    std::string LoadText(uint32_t id) override { return PlgCmdText(id); }
    void SetReportText(int section, const std::string& text) override { report[section] = text; }
    void SyncPhaseMap(size_t output) override { log.push_back("SYNC " + std::to_string(output)); }

    bool GetHostConstant(const std::string& name, int32_t& value) override;
    bool VariableExists(const std::string& name) override { return vars.count(name) != 0; }
    bool ReadVariableId(const std::string& name, int32_t& id) override;
    int32_t SendRecordReadInt(int32_t code, const std::string& name) override;
    bool ReadVariableAttrB(const std::string& name, int32_t& value, bool silent) override;

    std::map<std::string, FakeVar> vars;
    std::map<std::string, int32_t> constants;
    std::map<std::string, int32_t> records;  // answers of the record queries (FNC, SUP names)
    std::map<std::pair<std::string, int32_t>, int32_t> ints;
    std::map<std::string, std::vector<uint16_t>> tables;
    std::map<std::string, std::string> texts;
    std::map<int, std::string> report;
    std::vector<std::string> log;
    int hostErrors = 0;  // failed calls, where the wrappers would show the box
};

}  // namespace plgcmd_test
