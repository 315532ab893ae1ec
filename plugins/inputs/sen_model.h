// What a measurement setting knows of its machine once its tables are
// loaded: one entry per measurement in record order, the channel list, the
// two rule lists, the settings table as received and as last accepted, the
// values table and its image, and the lookups the verbs and formatters use.
// Records are always taken from the last accepted copy of the settings table,
// never from a table that has not passed the check.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "calvane/framework/command_table.h"
#include "sen_check.h"
#include "sen_tables.h"

namespace sen {

struct SenMeasurement {
    std::string name;             // r0
    uint32_t id = 0;
    std::string companionName;    // r1; "" when absent or not taken
    std::string valueName;        // r2
    std::string descriptionName;  // r7
    uint32_t allowedClasses = 0;  // r8
    uint32_t flags = 0;           // r9
    std::string furtherName;      // r6
    int32_t furtherId = -1;
    std::string mapName;          // r3, read only for an access answer of 5 or less
    int32_t mapId = -1;
    std::vector<uint16_t> map;
    int mapState = kStateNotReceived;
    bool mapEditing = false;      // the conversion-map edit mark
    std::string averageName;      // r4
    int32_t averageId = -1;
    std::vector<uint16_t> average;
    int averageState = kStateNotReceived;
    std::string averageMapName;   // r5
};

struct SenModel {
    std::vector<SenMeasurement> measurements;
    ChannelList channels;
    std::vector<calvane::framework::CCommandRule> entryRules;  // first channel-list description
    std::vector<calvane::framework::CCommandRule> scaleRules;  // second one
    std::vector<uint16_t> settings;     // as received
    std::vector<uint16_t> accepted;     // the last accepted copy
    std::vector<uint16_t> values;       // the values table
    std::vector<uint16_t> valuesImage;  // the value variables' values
    std::string settingsName, sensorTableName, valuesName;
    int settingsState = kStateNotReceived;
    int gearPosition = -1;  // measurement indices, -1 when none
    int gearSwitch = -1;
    int32_t atmosphericPressure = 1013;
    int32_t exhaustOffset = 0;
    std::string catalystName;  // "PRS_CATEXHAUST_0" when it exists
    // Calculation or network variable name to its measurement (TIT).
    std::map<std::string, int> sourceMeasurements;

    size_t count() const { return measurements.size(); }
    size_t recordBase() const { return 4 * count() + 2; }

    // Each -1 when none; exact name comparison.
    int FindByMapName(const std::string& name) const;
    int FindByAverageMapName(const std::string& name) const;
    int FindByAverageName(const std::string& name) const;
    int FindByName(const std::string& name) const;
    int FindById(uint32_t id) const;
    int FindByFurtherId(int32_t id) const;
    int FindChannelIndex(uint32_t code) const { return channels.IndexOf(code); }

    // 0 past the end.
    uint32_t ChannelClassAt(size_t channel) const;
    uint32_t MeasurementFlagsAt(size_t measurement) const;
    // Measurement j's record in the last accepted copy (empty before one).
    SettingRecord AcceptedRecord(size_t j) const;
    // The class of measurement j's channel; 0x8000 for an index out of range
    // or a code not in the channel list.
    uint32_t MeasurementChannelClass(int j) const;
    // The rules' view: a measurement id to its channel class AND its r8. It
    // refers to this model, which must outlive it.
    MeasurementClassLookup ClassLookup() const;
    // The ids of the measurements, in record order.
    std::vector<uint32_t> MeasurementIds() const;

    // Empties every list (a failed load, CLS); the scalars go back to their
    // starting values.
    void Clear() { *this = SenModel(); }
};

// The measurement rules of the full check over every measurement, in record
// order, on the last accepted settings table; after each measurement `each`
// gets its index and outcome (the caller writes the description and gives
// the row its text there, so that the writes keep the order of the rules).
struct AllMeasurementsResult {
    int settingsState = kStateGood;  // 0 when a measurement is not ok
    std::vector<calvane::framework::SensorRecord> records;
    std::map<std::string, int> sourceMeasurements;  // for TIT
};
AllMeasurementsResult CheckAllMeasurements(const SenModel& model, uint32_t maxTeeth, const CategoryMasks& masks,
                                           SenCheckHost& host, const TextLoader& load,
                                           const std::function<void(size_t, const MeasurementOutcome&)>& each);

}  // namespace sen
