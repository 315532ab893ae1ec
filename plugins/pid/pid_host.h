// The host calls that the PID check and the update of the map scales and
// command entries make on their way. The setting implements them with its
// host-call wrappers (each showing the host error box where its wrapper
// does); the tests with a recording fake.
#pragma once

#include <cstdint>
#include <string>

namespace pid {

class PidHost {
public:
    virtual ~PidHost() = default;

    // GetVariableName: the name of a variable id (silent).
    virtual bool GetVariableName(int32_t id, std::string& name) = 0;
    // ReadVariableCategory (HOST_READ_VAR_CATEGORY): the category bit mask.
    virtual bool ReadVariableCategory(const std::string& name, int32_t& category) = 0;
    // GetVariableSign: 0 absent or not received; 1 or -1 present.
    virtual int GetVariableSign(const std::string& name, bool flag) = 0;
    // ReadVariableRange (HOST_READ_VAR_RANGE): minimum and maximum.
    virtual bool ReadVariableRange(const std::string& name, int32_t& minimum, int32_t& maximum) = 0;
    // QueryVariableLabel (HOST_READ_VAR_LABEL): the display label.
    virtual bool QueryVariableLabel(const std::string& name, std::string& label) = 0;

    // WriteVariableInt: one int sent with the code (HOST_SET_ENTRY_ATTR,
    // HOST_SET_ENTRY_ATTR_B, HOST_SET_VAR_STATE, HOST_SET_SCALE_X,
    // HOST_SET_SCALE_Y).
    virtual bool WriteVariableInt(const std::string& name, int32_t code, int32_t value) = 0;
    // HOST_QUERY_DLG_LINK with {-1, id} on a DLG entry: the int answered.
    virtual bool QueryDlgLink(const std::string& entry, int32_t id, int32_t& answer) = 0;
    // HOST_ADD_DLG_LINK with the 8 bytes {id, value}.
    virtual bool AddDlgLink(const std::string& entry, int32_t id, int32_t value) = 0;
    // HOST_REMOVE_DLG_LINK with {-1, id}.
    virtual bool RemoveDlgLink(const std::string& entry, int32_t id) = 0;
    // HOST_READ_VAR_ATTR_39 or HOST_READ_VAR_ATTR_3A with an empty record;
    // the answer is freed unread.
    virtual void RequestVariableAttr(int32_t code, const std::string& name) = 0;
};

}  // namespace pid
