#include "command_rules.h"

#include "calvane/protocol.h"

namespace emg {

void SwitchRuleEntries(const RuleEntries& entries, int32_t on, EntrySwitchHost& host) {
    for (const auto& name : entries.functions) host.SendEntryState(calvane::HOST_SET_ENTRY_ATTR_B, name, on);
    for (const auto& name : entries.actions) host.SendEntryState(calvane::HOST_SET_ENTRY_ATTR, name, on);
    for (const auto& name : entries.variables) host.SendEntryState(calvane::HOST_SET_VAR_STATE, name, on);
}

}  // namespace emg
