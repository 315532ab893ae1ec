// The command-text reader's host reads, made through a setting's wrappers.
#pragma once

#include <cstdint>
#include <string>

#include "calvane/framework/command_table.h"
#include "calvane/framework/setting.h"

namespace calvane::framework {

// Base is CommandTextHost or an interface that extends it; a plug-in's own
// host interface derives from this to add its calls.
template <class Base = CommandTextHost>
class SettingCommandHost : public Base {
public:
    explicit SettingCommandHost(CSettingInstance& setting) : m_setting(setting) {}

    bool GetHostConstant(const std::string& name, int32_t& value) override {
        return m_setting.GetHostConstant(name, value);
    }
    bool VariableExists(const std::string& name) override { return m_setting.VariableExists(name); }
    bool ReadVariableId(const std::string& name, int32_t& id) override { return m_setting.ReadVariableId(name, id); }
    int32_t SendRecordReadInt(int32_t code, const std::string& name) override {
        return m_setting.SendRecordReadInt(code, name);
    }
    bool ReadVariableAttrB(const std::string& name, int32_t& value, bool silent) override {
        Reply reply;
        if (m_setting.Call(HOST_READ_VAR_ATTR_B, name, Sent::None(), Shape::Integer, &reply, silent) != 0) return false;
        value = reply.Int();
        return true;
    }

protected:
    CSettingInstance& m_setting;
};

}  // namespace calvane::framework
