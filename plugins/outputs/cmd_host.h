// The host calls of the auxiliary-output logic. The setting object
// implements them with the framework's wrappers (which show the host error
// box where the wrappers do); tests implement them with a recording fake.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calvane/framework/command_table.h"
#include "calvane/framework/host_link.h"

namespace plgcmd {

class OutputHost : public calvane::framework::CommandTextHost {
public:
    // ReadVariableInts / ReadVariableShorts / ReadVariableArrayRaw.
    virtual bool ReadInts(const std::string& name, std::vector<uint32_t>& words) = 0;
    virtual bool ReadShorts(const std::string& name, std::vector<uint16_t>& words) = 0;
    virtual bool ReadRaw(const std::string& name, calvane::Reply& raw) = 0;
    // GetVariableName (no box).
    virtual bool GetVariableName(uint32_t id, std::string& name) = 0;
    // HOST_READ_VAR_FLAGS (box on failure).
    virtual bool ReadFlags(const std::string& name, uint32_t& flags) = 0;
    // A read of one int with code (HOST_READ_VAR_STATE, HOST_READ_VAR_ATTR_39,
    // HOST_READ_VAR_ATTR_3A ...; box on failure).
    virtual bool ReadInt(int32_t code, const std::string& name, int32_t& value) = 0;
    // WriteVariableInt: error marks, entry attributes, states, scale inputs
    // (box on failure).
    virtual bool WriteInt(const std::string& name, int32_t code, int32_t value) = 0;
    // WriteVariableShorts / WriteVariableText (box on failure).
    virtual bool WriteShorts(const std::string& name, const std::vector<uint16_t>& words) = 0;
    virtual bool WriteText(const std::string& name, const std::string& text) = 0;
    // LoadResStringA: a string of the plug-in's resources, "" when missing.
    virtual std::string LoadText(uint32_t id) = 0;

    // The report window: section -1 the general text, else an output's.
    virtual void SetReportText(int section, const std::string& text) = 0;
    // Output index became the one whose map 2 mirrors "MAP_PHASE_MPC": the
    // first synchronisation of the pair.
    virtual void SyncPhaseMap(size_t output) = 0;
};

}  // namespace plgcmd
