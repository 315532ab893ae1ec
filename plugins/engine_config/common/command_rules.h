// Command rules of the engine configuration: what an applied rule sends to
// the host. A rule names host functions (FNC), host actions (SUP) and ECU
// variables (DAT); applying it switches each of them on or off. Which rules
// are on is each generation's own decision; the sending is shared.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace emg {

// The host call that switches one entry. The setting object implements it
// with its host-call wrapper, which shows the host error box when the host
// refuses; tests implement it with a recording fake.
class EntrySwitchHost {
public:
    virtual ~EntrySwitchHost() = default;
    // Sends {-1, on} for name with code (HOST_SET_ENTRY_ATTR_B,
    // HOST_SET_ENTRY_ATTR or HOST_SET_VAR_STATE); false when refused.
    virtual bool SendEntryState(int32_t code, const std::string& name, int32_t on) = 0;
};

// The names one rule switches.
struct RuleEntries {
    const std::vector<std::string>& functions;  // FNC: HOST_SET_ENTRY_ATTR_B
    const std::vector<std::string>& actions;    // SUP: HOST_SET_ENTRY_ATTR
    const std::vector<std::string>& variables;  // DAT: HOST_SET_VAR_STATE
};

// Sends on (1 or 0) to every function, then every action, then every
// variable of the rule; a refused call does not stop the others.
void SwitchRuleEntries(const RuleEntries& entries, int32_t on, EntrySwitchHost& host);

}  // namespace emg
