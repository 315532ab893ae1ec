// The outputs of one auxiliary-output setting: what the parse of the
// setting's table keeps, the homogeneity control over it, the application
// of the definition texts and the host attributes of the outputs' maps and
// texts. Every host call goes through OutputHost.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "calvane/framework/item_set.h"
#include "calvane/framework/sensor_config.h"
#include "cmd_check.h"
#include "cmd_host.h"
#include "cmd_rules.h"
#include "cmd_tables.h"
#include "cmd_types.h"

namespace plgcmd {

// One bit per output, for any number of outputs.
using OutputMask = calvane::ItemSet;

inline constexpr int64_t kNoVariable = -1;
inline constexpr const char* kPhaseMapName = "MAP_PHASE_MPC";

// What the setting keeps of one output.
struct OutputData {
    Description description{};
    std::vector<uint16_t> table;  // the configuration table as last read
    int state = kStateNotChecked;
    int64_t tableId = kNoVariable;
    int64_t map1Id = kNoVariable, map2Id = kNoVariable;
    int64_t companion1Id = kNoVariable, companion2Id = kNoVariable;
    std::string tableName, map1Name, map2Name, companion1Name, companion2Name, textName;
    std::string report;  // the output's report section, as last set

    bool HasMap1() const { return map1Id != kNoVariable; }
    bool HasMap2() const { return map2Id != kNoVariable; }
    CommandTypeCode Type() const { return TableType(table); }
};

class AuxOutputs {
public:
    AuxOutputs();

    // Loads the setting's table of that name and everything it names. The
    // caller has refreshed the limits first. False, with everything
    // cleared, when a table cannot be read or is malformed.
    bool Parse(OutputHost& host, const std::string& setTableName, bool fullEditor);
    // Drops every per-output datum, both rule lists and the passed types.
    void Clear();

    // The homogeneity control: each output's check (and the summary), the
    // unique-type checks, the output texts and both rule lists. True when
    // every output and the unique-type checks passed. Sending the variables
    // still waiting for a connection is the caller's next step.
    bool CheckAll(OutputHost& host, const CommandLimits& limits);
    bool CheckOutput(OutputHost& host, size_t index, const CommandLimits& limits);
    bool CheckUniqueTypes(OutputHost& host);
    bool IsSaveable() const;

    void WriteOutputText(OutputHost& host, size_t index);
    void UpdateMapAttributes(OutputHost& host, size_t index);
    // Rule list A: entries, functions and variables by the types in use.
    void ApplyCommandRules(OutputHost& host);
    // Rule list B: the horizontal scale input of maps.
    void ApplyScaleRules(OutputHost& host);

    // The sensor class map of the kept sensor table (empty unless usable).
    calvane::framework::SensorClassMap BuildSensorClassMap(OutputHost& host) const;
    // Word 6 of every output's table.
    TypesInUse TypesInUseNow() const;
    // Every output has a state and none is below 0.
    bool AllStatesKnown() const;

    // Reads output index's table again; false when the read fails.
    bool ReloadTable(OutputHost& host, size_t index);
    bool ReloadSensorTable(OutputHost& host);

    // The first output whose table, map 1, map 2 or text variable has this
    // name; -1 when none.
    int FindOutputByTable(const std::string& name) const;
    int FindOutputByMap1(const std::string& name) const;
    int FindOutputByMap2(const std::string& name) const;
    int FindOutputByText(const std::string& name) const;
    // -1 past the end.
    int GetOutputState(size_t index) const { return index < outputs_.size() ? outputs_[index].state : -1; }
    std::string GetOutputConfigName(size_t index) const {
        return index < outputs_.size() ? outputs_[index].tableName : std::string{};
    }

    size_t size() const { return outputs_.size(); }
    const std::vector<OutputData>& outputs() const { return outputs_; }
    std::vector<OutputData>& outputs() { return outputs_; }
    const RuleList& rulesA() const { return rulesA_; }
    const RuleList& rulesB() const { return rulesB_; }
    const std::string& summaryName() const { return summaryName_; }
    const std::string& sensorName() const { return sensorName_; }
    const std::vector<uint16_t>& sensorTable() const { return sensorTable_; }
    int syncPressureOutput() const { return syncPressureOutput_; }
    const std::unordered_map<size_t, CommandTypeCode>& passedTypes() const { return passedTypes_; }
    int check() const { return check_; }
    void set_check(int check) { check_ = check; }
    const std::string& generalReport() const { return generalReport_; }
    const std::vector<uint16_t>& lastSummary() const { return summary_; }

private:
    bool ParseBody(OutputHost& host, const std::string& setTableName);
    bool PartnerOf(size_t index, size_t& partner) const;
    std::vector<int> States() const;

    bool fullEditor_ = false;
    std::vector<OutputData> outputs_;
    RuleList rulesA_, rulesB_;
    std::string summaryName_, sensorName_;
    std::vector<uint16_t> sensorTable_;
    int syncPressureOutput_ = -1;
    std::unordered_map<size_t, CommandTypeCode> passedTypes_;
    int check_ = -2;
    std::string generalReport_;
    std::vector<uint16_t> summary_;
};

// Message ids as report lines, joined by "\n".
std::string JoinMessages(const MessageIds& ids, OutputHost& host);

}  // namespace plgcmd
