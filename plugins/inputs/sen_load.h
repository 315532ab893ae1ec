// Loading a measurement setting's model from the tables its descriptor
// names, in the order the data arrive, through a small host interface that
// the setting implements with its host-call wrappers (each read shows its
// error box there when Calvane refuses it).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calvane/framework/command_table.h"
#include "sen_model.h"

namespace sen {

class SenLoadHost {
public:
    virtual ~SenLoadHost() = default;
    // The name of an id (HOST_GET_VAR_NAME, then the silent list search).
    virtual std::optional<std::string> VariableName(uint32_t id) = 0;
    // HOST_READ_VAR_ARRAY with the answer's byte count checked against word
    // 0 and the word size.
    virtual std::optional<std::vector<uint32_t>> ReadDwords(const std::string& name) = 0;
    virtual std::optional<std::vector<uint16_t>> ReadWords(const std::string& name) = 0;
    // HOST_READ_VAR_ATTR_B answers non-zero.
    virtual bool AttrB(const std::string& name) = 0;
    // The variable's value as one int.
    virtual std::optional<int32_t> ReadInt(const std::string& name) = 0;
    // The channel-list description text of the variable parsed with
    // SenCommandKeywords(); false (no rules) when the text is malformed.
    virtual bool ReadRules(const std::string& name, std::vector<calvane::framework::CCommandRule>& rules) = 0;
};

// Reads and checks the descriptor and every table it names and fills the
// model; conversion maps are read only with readMaps (access answer 5 or
// less). On failure the model is emptied. The settings state starts at -2;
// the catalyst pressure write is the caller's (CatalystPressure).
bool LoadConfiguration(const std::string& descriptorName, bool readMaps, SenLoadHost& host, SenModel& model);

// The catalyst exhaust pressure written to "PRS_CATEXHAUST_0": 0 for a slot
// below 8, else the atmospheric pressure plus the offset.
int32_t CatalystPressure(unsigned slot, int32_t atmospheric, int32_t offset);

}  // namespace sen
