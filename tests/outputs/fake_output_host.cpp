#include "fake_output_host.h"

#include <dlfcn.h>

#include <map>
#include <stdexcept>

#include "calvane/platform/resources.h"
#include "calvane/platform/text.h"
#include "calvane/protocol.h"

namespace plgcmd_test {

std::wstring PlgCmdTextW(uint32_t id) {
    // A copy of the string table, so that the library is closed again: the
    // bench tests load it afresh for each setting.
    static const std::map<uint32_t, std::wstring> strings = [] {
        const std::string path = std::string(CALVANE_PLUGIN_DIR) + "/PlgCmd.so";
        void* lib = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!lib) throw std::runtime_error(dlerror());
        auto proc = reinterpret_cast<calvane::platform::ResourceProc>(dlsym(lib, calvane::platform::kResourceSymbol));
        if (!proc) {
            dlclose(lib);
            throw std::runtime_error("no resources in PlgCmd.so");
        }
        const calvane::platform::ResourceModule* module = proc();
        std::map<uint32_t, std::wstring> copy;
        for (size_t i = 0; i < module->stringCount; ++i) copy.emplace(module->strings[i].id, module->strings[i].text);
        dlclose(lib);
        return copy;
    }();
    const auto it = strings.find(id);
    return it != strings.end() ? it->second : std::wstring{};
}

std::string PlgCmdText(uint32_t id) { return calvane::platform::NarrowAnsi(PlgCmdTextW(id)); }

std::optional<int32_t> FakeOutputHost::Written(const std::string& name, int32_t code) const {
    const auto it = ints.find({name, code});
    if (it == ints.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> FakeOutputHost::LogOf(const std::string& prefix) const {
    std::vector<std::string> lines;
    for (const std::string& line : log) {
        if (line.rfind(prefix, 0) == 0) lines.push_back(line);
    }
    return lines;
}

bool FakeOutputHost::ReadInts(const std::string& name, std::vector<uint32_t>& words) {
    const auto it = vars.find(name);
    if (it == vars.end() || !it->second.readable) return ++hostErrors, false;
    words = it->second.ints;
    return true;
}

bool FakeOutputHost::ReadShorts(const std::string& name, std::vector<uint16_t>& words) {
    const auto it = vars.find(name);
    if (it == vars.end() || !it->second.readable) return ++hostErrors, false;
    words = it->second.shorts;
    return true;
}

bool FakeOutputHost::ReadRaw(const std::string& name, calvane::Reply& raw) {
    const auto it = vars.find(name);
    if (it == vars.end() || !it->second.readable || !it->second.text) return ++hostErrors, false;
    const std::string& text = *it->second.text;
    raw.bytes.assign(text.begin(), text.end());
    raw.bytes.push_back(0);
    raw.count = static_cast<int32_t>(raw.bytes.size());
    raw.hadBuffer = true;
    return true;
}

bool FakeOutputHost::GetVariableName(uint32_t id, std::string& name) {
    for (const auto& [n, v] : vars) {
        if (v.id == id) {
            name = n;
            return true;
        }
    }
    return false;
}

bool FakeOutputHost::ReadFlags(const std::string& name, uint32_t& flags) {
    const auto it = vars.find(name);
    if (it == vars.end()) return ++hostErrors, false;
    flags = it->second.flags;
    return true;
}

bool FakeOutputHost::ReadInt(int32_t code, const std::string& name, int32_t& value) {
    log.push_back("READ " + std::string(calvane::HostCodeName(code)) + " " + name);
    const auto it = vars.find(name);
    if (it == vars.end()) return ++hostErrors, false;
    value = code == calvane::HOST_READ_VAR_STATE ? it->second.state : 0;
    return true;
}

bool FakeOutputHost::WriteInt(const std::string& name, int32_t code, int32_t value) {
    log.push_back(std::string(calvane::HostCodeName(code)) + " " + name + " " + std::to_string(value));
    ints[{name, code}] = value;
    return true;
}

bool FakeOutputHost::WriteShorts(const std::string& name, const std::vector<uint16_t>& words) {
    log.push_back("WRITE_TABLE " + name);
    tables[name] = words;
    return true;
}

bool FakeOutputHost::WriteText(const std::string& name, const std::string& text) {
    log.push_back("WRITE_TEXT " + name);
    texts[name] = text;
    return true;
}

bool FakeOutputHost::GetHostConstant(const std::string& name, int32_t& value) {
    const auto it = constants.find(name);
    if (it == constants.end()) return false;
    value = it->second;
    return true;
}

bool FakeOutputHost::ReadVariableId(const std::string& name, int32_t& id) {
    const auto it = vars.find(name);
    if (it == vars.end()) return ++hostErrors, false;
    id = static_cast<int32_t>(it->second.id);
    return true;
}

int32_t FakeOutputHost::SendRecordReadInt(int32_t code, const std::string& name) {
    const auto it = records.find(std::to_string(code) + ":" + name);
    return it == records.end() ? 0 : it->second;
}

bool FakeOutputHost::ReadVariableAttrB(const std::string& name, int32_t& value, bool) {
    const auto it = vars.find(name);
    if (it == vars.end()) return false;
    value = it->second.attrB;
    return true;
}

}  // namespace plgcmd_test
