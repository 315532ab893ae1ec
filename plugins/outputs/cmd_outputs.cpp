#include "cmd_outputs.h"

#include <algorithm>

#include "calvane/protocol.h"

namespace plgcmd {

using calvane::framework::SensorClassMap;

namespace {

// The bucket count the passed-type map is created with.
constexpr size_t kPassedTypeBuckets = 309;

// Variables that the map attributes of the motor and throttle types name.
struct MotorMaps {
    const char* command;     // vertical and horizontal inputs from map 1's words
    const char* derivative;  // horizontal input from the difference variable
    const char* integral;
};
constexpr MotorMaps kMotorMaps[2] = {
    {"MAP_ELMOT_CONS_0", "MAP_ELMOT_DERI_0", "MAP_ELMOT_INTC_0"},
    {"MAP_ELMOT_CONS_1", "MAP_ELMOT_DERI_1", "MAP_ELMOT_INTC_1"},
};
constexpr const char* kMotorDifference = "DIF_ELMOT_0";  // the same variable for both motors
constexpr const char* kThrottleDifference[2] = {"DIF_THROTTLE_0", "DIF_THROTTLE_1"};

int FindByName(const std::vector<OutputData>& outputs, const std::string& name,
               std::string OutputData::*member) {
    if (name.empty()) return -1;
    for (size_t i = 0; i < outputs.size(); ++i) {
        if (outputs[i].*member == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

std::string JoinMessages(const MessageIds& ids, OutputHost& host) {
    std::string text;
    for (size_t k = 0; k < ids.size(); ++k) {
        if (k) text += "\n";
        text += host.LoadText(ids[k]);
    }
    return text;
}

AuxOutputs::AuxOutputs() : passedTypes_(kPassedTypeBuckets) {}

void AuxOutputs::Clear() {
    outputs_.clear();
    rulesA_.clear();
    rulesB_.clear();
    passedTypes_.clear();
    summaryName_.clear();
    sensorName_.clear();
    sensorTable_.clear();
    syncPressureOutput_ = -1;
    generalReport_.clear();
    summary_.clear();
}

bool AuxOutputs::Parse(OutputHost& host, const std::string& setTableName, bool fullEditor) {
    Clear();
    fullEditor_ = fullEditor;
    const bool ok = ParseBody(host, setTableName);
    if (!ok) Clear();
    check_ = -2;
    return ok;
}

bool AuxOutputs::ParseBody(OutputHost& host, const std::string& setTableName) {
    std::vector<uint32_t> set;
    if (!host.ReadInts(setTableName, set)) return false;
    const auto count = SetTableOutputCount(set);
    if (!count) return false;
    const size_t n = *count;

    if (!host.GetVariableName(set[kSetWordSummary], summaryName_)) return false;
    if (!host.GetVariableName(set[kSetWordSensors], sensorName_)) return false;
    if (!host.ReadShorts(sensorName_, sensorTable_)) return false;

    for (const auto& [word, rules] : {std::pair{kSetWordTextA, &rulesA_}, std::pair{kSetWordTextB, &rulesB_}}) {
        std::string textName;
        if (!host.GetVariableName(set[word], textName)) continue;  // no such text
        calvane::Reply raw;
        if (!host.ReadRaw(textName, raw)) return false;
        if (!ParseDefinitionText(host, raw, *rules)) return false;
    }

    outputs_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const auto record = SetTableRecord(set, i);
        OutputData& o = outputs_[i];
        o.description = BuildDescription(record);
        if (!IsDescriptionValid(o.description, n)) return false;

        if (!host.GetVariableName(record[kRecTable], o.tableName)) return false;
        o.tableId = record[kRecTable];
        if (!host.ReadShorts(o.tableName, o.table)) return false;
        o.state = kStateNotChecked;

        if (!host.GetVariableName(record[kRecText], o.textName)) return false;

        const auto takeMap = [&](size_t word, int64_t& id, std::string& name) {
            if (fullEditor_ && RecordIdPresent(record[word])) {
                if (!host.GetVariableName(record[word], name)) return false;
                id = record[word];
            } else {
                id = kNoVariable;
                name.clear();
            }
            return true;
        };
        if (!takeMap(kRecMap1, o.map1Id, o.map1Name)) return false;
        if (!takeMap(kRecMap2, o.map2Id, o.map2Name)) return false;
        // A companion is there exactly when its map is.
        if (!takeMap(kRecCompanion1, o.companion1Id, o.companion1Name)) return false;
        if ((o.companion1Id != kNoVariable) != o.HasMap1()) return false;
        if (!takeMap(kRecCompanion2, o.companion2Id, o.companion2Name)) return false;
        if ((o.companion2Id != kNoVariable) != o.HasMap2()) return false;

        if (fullEditor_) {
            const auto allowed = BuildAllowedTypes(o.description);
            if (std::find(allowed.begin(), allowed.end(), kCodeSyncFuelPressure) != allowed.end()) {
                if (!host.VariableExists(kPhaseMapName)) return false;
                syncPressureOutput_ = static_cast<int>(i);
                host.SyncPhaseMap(i);
            }
        }
    }

    std::vector<Description> descriptions;
    descriptions.reserve(n);
    for (const OutputData& o : outputs_) descriptions.push_back(o.description);
    return ArePartnersSymmetric(descriptions);
}

bool AuxOutputs::PartnerOf(size_t index, size_t& partner) const {
    const uint16_t p = outputs_[index].description[kDescPartner];
    // An output that names itself has no twin: read as its own partner, its
    // state of the last pass would decide the next one, and the same table
    // would pass and fail in turn.
    if (p == kNoPartner || p >= outputs_.size() || p == index) return false;
    partner = p;
    return true;
}

std::vector<int> AuxOutputs::States() const {
    std::vector<int> states;
    states.reserve(outputs_.size());
    for (const OutputData& o : outputs_) states.push_back(o.state);
    return states;
}

bool AuxOutputs::CheckOutput(OutputHost& host, size_t index, const CommandLimits& limits) {
    if (index >= outputs_.size()) return false;
    OutputData& o = outputs_[index];

    const bool known = host.VariableExists(o.tableName);
    uint32_t flags = calvane::STATUS_UNREADABLE;
    if (known && !host.ReadFlags(o.tableName, flags)) flags = calvane::STATUS_UNREADABLE;

    OutputCheckInput in;
    in.statusClass = StatusClassOf(known, flags);
    in.table = o.table;
    in.description = o.description;
    in.map1Present = o.HasMap1();
    in.map2Present = o.HasMap2();
    in.inputKnown = [&host](uint32_t id) {
        std::string name;
        return host.GetVariableName(id, name);
    };
    in.limits = limits;
    in.previousState = o.state;
    size_t p = 0;
    if (PartnerOf(index, p)) {
        in.partnerValid = true;
        in.partnerState = outputs_[p].state;
        in.partnerType = outputs_[p].Type();
    }

    const OutputCheckResult r = CheckOutputTable(in);
    o.state = r.state;
    if (r.passed) {
        passedTypes_[index] = o.Type();
    } else {
        passedTypes_.erase(index);
    }
    if (r.mark == ErrorMark::Clear) host.WriteInt(o.tableName, calvane::HOST_WRITE_VAR_INT, 0);
    if (r.mark == ErrorMark::Set) host.WriteInt(o.tableName, calvane::HOST_WRITE_VAR_INT, 1);

    UpdateMapAttributes(host, index);

    o.report = JoinMessages(r.messages, host);
    host.SetReportText(static_cast<int>(index), o.report);
    return r.passed;
}

bool AuxOutputs::CheckUniqueTypes(OutputHost& host) {
    std::vector<CommandTypeCode> types;
    types.reserve(outputs_.size());
    for (const OutputData& o : outputs_) types.push_back(o.Type());
    const UniqueTypeResult r = plgcmd::CheckUniqueTypes(States(), types, passedTypes_);
    check_ = r.check;
    generalReport_ = JoinMessages(r.messages, host);
    host.SetReportText(-1, generalReport_);
    return r.ok;
}

bool AuxOutputs::IsSaveable() const { return plgcmd::IsSaveable(States(), check_); }

bool AuxOutputs::CheckAll(OutputHost& host, const CommandLimits& limits) {
    std::vector<SummaryEntry> entries;
    entries.reserve(outputs_.size());
    bool all = true;
    for (size_t i = 0; i < outputs_.size(); ++i) {
        const bool passed = CheckOutput(host, i, limits);
        all = all && passed;
        entries.push_back({passed, outputs_[i].Type(), static_cast<uint32_t>(outputs_[i].tableId)});
    }
    summary_ = BuildSummaryTable(entries);
    host.WriteShorts(summaryName_, summary_);

    const bool unique = CheckUniqueTypes(host);
    for (size_t i = 0; i < outputs_.size(); ++i) WriteOutputText(host, i);
    ApplyCommandRules(host);
    ApplyScaleRules(host);
    return all && unique;
}

void AuxOutputs::WriteOutputText(OutputHost& host, size_t index) {
    if (index >= outputs_.size()) return;
    const OutputData& o = outputs_[index];
    OutputTextInput in;
    in.state = o.state;
    in.table = o.table;
    size_t p = 0;
    if (PartnerOf(index, p)) {
        in.partnerValid = true;
        in.partnerState = outputs_[p].state;
        in.partnerType = outputs_[p].Type();
    }
    const std::string text = BuildOutputText(in, [&host](uint32_t id) { return host.LoadText(id); });
    host.WriteText(o.textName, text);
}

void AuxOutputs::UpdateMapAttributes(OutputHost& host, size_t index) {
    if (index >= outputs_.size()) return;
    const OutputData& o = outputs_[index];
    const auto setState = [&host](const std::string& name, int32_t v) {
        host.WriteInt(name, calvane::HOST_SET_VAR_STATE, v);
    };
    const auto setVertical = [&host](const std::string& name, int32_t id) {
        host.WriteInt(name, calvane::HOST_SET_SCALE_X, id);
    };
    const auto setHorizontal = [&host](const std::string& name, int32_t id) {
        host.WriteInt(name, calvane::HOST_SET_SCALE_Y, id);
    };
    const auto readInt = [&host](int32_t code, const std::string& name) {
        int32_t value = 0;
        if (!host.ReadInt(code, name, value)) value = 0;
        return value;
    };

    struct MapView {
        bool present;
        const std::string& map;
        const std::string& companion;
        uint32_t flag;
        size_t vertical, horizontal;
    };
    const MapView maps[2] = {
        {o.HasMap1(), o.map1Name, o.companion1Name, kMapFlag1, kTabMap1Vertical, kTabMap1Horizontal},
        {o.HasMap2(), o.map2Name, o.companion2Name, kMapFlag2, kTabMap2Vertical, kTabMap2Horizontal},
    };

    if (o.state != kStatePassed) {
        for (const MapView& m : maps) {
            if (!m.present) continue;
            setState(m.companion, 0);
            setState(m.map, 0);
            setVertical(m.map, -1);
            setHorizontal(m.map, -1);
        }
        return;
    }
    if (!fullEditor_) return;

    const auto& t = o.table;
    const uint32_t f = static_cast<uint32_t>(CommandTypeAttribute(CommandLimits{}, o.Type(), kAttrMapFlags));
    for (const MapView& m : maps) {
        if (!m.present) continue;
        if (f & m.flag) {
            if (readInt(calvane::HOST_READ_VAR_STATE, m.map) != 0) {
                readInt(calvane::HOST_READ_VAR_ATTR_39, m.map);
                readInt(calvane::HOST_READ_VAR_ATTR_39, m.companion);
            } else {
                setState(m.map, 1);
                setState(m.companion, 1);
            }
            setVertical(m.map, ScaleInputId(t, m.vertical));
            setHorizontal(m.map, ScaleInputId(t, m.horizontal));
            readInt(calvane::HOST_READ_VAR_ATTR_3A, m.companion);
        } else {
            setState(m.map, 0);
            setVertical(m.map, -1);
            setHorizontal(m.map, -1);
            setState(m.companion, 0);
            readInt(calvane::HOST_READ_VAR_ATTR_3A, m.companion);
        }
    }

    // The difference variable's id as the horizontal input of a motor's
    // derivative and integral maps; no input when Calvane does not know it.
    const auto linkDifference = [&](const char* difference, const MotorMaps& motor) {
        int32_t id = -1;
        if (!host.ReadVariableId(difference, id)) id = -1;
        setHorizontal(motor.derivative, id);
        setHorizontal(motor.integral, id);
    };
    for (int k = 0; k < 2; ++k) {
        if (!(f & (k == 0 ? kMapFlagMotor1 : kMapFlagMotor2))) continue;
        setVertical(kMotorMaps[k].command, ScaleInputId(t, kTabMap1Vertical));
        setHorizontal(kMotorMaps[k].command, ScaleInputId(t, kTabMap1Horizontal));
        linkDifference(kMotorDifference, kMotorMaps[k]);
    }
    if (f & kMapFlagPhaseMap) {
        setVertical(kPhaseMapName, ScaleInputId(t, kTabMap2Vertical));
        setHorizontal(kPhaseMapName, ScaleInputId(t, kTabMap2Horizontal));
    }
    for (int k = 0; k < 2; ++k) {
        if (f & (k == 0 ? kMapFlagThrottle1 : kMapFlagThrottle2)) linkDifference(kThrottleDifference[k], kMotorMaps[k]);
    }
}

bool AuxOutputs::AllStatesKnown() const {
    return std::none_of(outputs_.begin(), outputs_.end(), [](const OutputData& o) { return o.state < 0; });
}

TypesInUse AuxOutputs::TypesInUseNow() const {
    TypesInUse types;
    for (const OutputData& o : outputs_) {
        if (o.table.size() > kTabType) types.insert(o.table[kTabType]);
    }
    return types;
}

SensorClassMap AuxOutputs::BuildSensorClassMap(OutputHost& host) const {
    if (sensorName_.empty() || !host.VariableExists(sensorName_)) return {};
    uint32_t flags = calvane::STATUS_UNREADABLE;
    if (!host.ReadFlags(sensorName_, flags)) flags = calvane::STATUS_UNREADABLE;
    return SensorClassMap::Build(flags, sensorTable_);
}

void AuxOutputs::ApplyCommandRules(OutputHost& host) {
    if (!AllStatesKnown()) return;
    const TypesInUse inUse = TypesInUseNow();
    const SensorClassMap sensors = BuildSensorClassMap(host);
    for (const CCommandRule& rule : rulesA_) {
        const int v = RuleVerdict(rule, inUse, sensors);
        for (const std::string& name : rule.fnc()) host.WriteInt(name, calvane::HOST_SET_ENTRY_ATTR_B, v);
        for (const std::string& name : rule.sup()) host.WriteInt(name, calvane::HOST_SET_ENTRY_ATTR, v);
        for (const std::string& name : rule.dat()) host.WriteInt(name, calvane::HOST_SET_VAR_STATE, v);
    }
}

void AuxOutputs::ApplyScaleRules(OutputHost& host) {
    bool highPressure = false;
    for (const OutputData& o : outputs_) {
        if (o.state < 0) return;
        if (IsFuelHighPressureCode(o.Type())) {
            highPressure = true;
            break;
        }
    }
    const SensorClassMap sensors = BuildSensorClassMap(host);
    for (const CCommandRule& rule : rulesB_) {
        const int32_t input = ScaleRuleInput(rule, highPressure, sensors);
        for (const std::string& name : rule.dat()) host.WriteInt(name, calvane::HOST_SET_SCALE_Y, input);
    }
}

bool AuxOutputs::ReloadTable(OutputHost& host, size_t index) {
    if (index >= outputs_.size()) return false;
    std::vector<uint16_t> table;
    if (!host.ReadShorts(outputs_[index].tableName, table)) return false;
    outputs_[index].table = std::move(table);
    return true;
}

bool AuxOutputs::ReloadSensorTable(OutputHost& host) {
    std::vector<uint16_t> table;
    if (sensorName_.empty() || !host.ReadShorts(sensorName_, table)) return false;
    sensorTable_ = std::move(table);
    return true;
}

int AuxOutputs::FindOutputByTable(const std::string& name) const {
    return FindByName(outputs_, name, &OutputData::tableName);
}
int AuxOutputs::FindOutputByMap1(const std::string& name) const {
    return FindByName(outputs_, name, &OutputData::map1Name);
}
int AuxOutputs::FindOutputByMap2(const std::string& name) const {
    return FindByName(outputs_, name, &OutputData::map2Name);
}
int AuxOutputs::FindOutputByText(const std::string& name) const {
    return FindByName(outputs_, name, &OutputData::textName);
}

}  // namespace plgcmd
