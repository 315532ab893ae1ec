#include "sen_model.h"

namespace sen {

namespace {

template <typename Pred>
int FindFirst(const std::vector<SenMeasurement>& measurements, Pred pred) {
    for (size_t i = 0; i < measurements.size(); ++i) {
        if (pred(measurements[i])) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

int SenModel::FindByMapName(const std::string& name) const {
    if (name.empty()) return -1;
    return FindFirst(measurements, [&](const SenMeasurement& m) { return m.mapName == name; });
}

int SenModel::FindByAverageMapName(const std::string& name) const {
    if (name.empty()) return -1;
    return FindFirst(measurements, [&](const SenMeasurement& m) { return m.averageMapName == name; });
}

int SenModel::FindByAverageName(const std::string& name) const {
    if (name.empty()) return -1;
    return FindFirst(measurements, [&](const SenMeasurement& m) { return m.averageName == name; });
}

int SenModel::FindByName(const std::string& name) const {
    return FindFirst(measurements, [&](const SenMeasurement& m) { return m.name == name; });
}

int SenModel::FindById(uint32_t id) const {
    return FindFirst(measurements, [&](const SenMeasurement& m) { return m.id == id; });
}

int SenModel::FindByFurtherId(int32_t id) const {
    if (id == -1) return -1;
    return FindFirst(measurements, [&](const SenMeasurement& m) { return m.furtherId == id; });
}

uint32_t SenModel::ChannelClassAt(size_t channel) const {
    return channel < channels.size() ? channels[channel].cls : 0;
}

uint32_t SenModel::MeasurementFlagsAt(size_t measurement) const {
    return measurement < measurements.size() ? measurements[measurement].flags : 0;
}

SettingRecord SenModel::AcceptedRecord(size_t j) const {
    if (j >= count() || !IsSettingsTableLayout(accepted, count())) return {};
    return SettingsRecordAt(accepted, count(), j);
}

uint32_t SenModel::MeasurementChannelClass(int j) const {
    if (j < 0 || static_cast<size_t>(j) >= count()) return kClassNotConnected;
    return channels.ClassOf(AcceptedRecord(static_cast<size_t>(j)).channel());
}

MeasurementClassLookup SenModel::ClassLookup() const {
    return [this](uint32_t id) -> std::optional<uint32_t> {
        const int j = FindById(id);
        if (j < 0) return std::nullopt;
        return MeasurementChannelClass(j) & measurements[static_cast<size_t>(j)].allowedClasses;
    };
}

std::vector<uint32_t> SenModel::MeasurementIds() const {
    std::vector<uint32_t> ids;
    ids.reserve(count());
    for (const SenMeasurement& m : measurements) ids.push_back(m.id);
    return ids;
}

AllMeasurementsResult CheckAllMeasurements(const SenModel& model, uint32_t maxTeeth, const CategoryMasks& masks,
                                           SenCheckHost& host, const TextLoader& load,
                                           const std::function<void(size_t, const MeasurementOutcome&)>& each) {
    AllMeasurementsResult result;
    result.records.reserve(model.count());
    CheckSets sets;
    const uint32_t gearPositionClass = model.MeasurementChannelClass(model.gearPosition);
    for (size_t j = 0; j < model.count(); ++j) {
        const SenMeasurement& m = model.measurements[j];
        MeasurementCheckInput input;
        input.descriptor.measurementId = m.id;
        input.descriptor.allowedClasses = m.allowedClasses;
        input.descriptor.flags = m.flags;
        if (m.furtherId != -1) input.furtherId = static_cast<uint32_t>(m.furtherId);
        if (m.mapId != -1) input.conversionMapId = static_cast<uint32_t>(m.mapId);
        input.setting = model.AcceptedRecord(j);
        input.channels = &model.channels;
        input.isGearSwitch = static_cast<int>(j) == model.gearSwitch;
        input.gearPositionClass = gearPositionClass;
        input.maxTeeth = maxTeeth;
        input.masks = masks;
        MeasurementOutcome outcome = CheckMeasurement(input, sets, host, load);
        if (!outcome.ok) result.settingsState = kStateErrors;
        if (outcome.mappedName) result.sourceMeasurements[*outcome.mappedName] = static_cast<int>(j);
        result.records.push_back(outcome.record);
        if (each) each(j, outcome);
    }
    return result;
}

}  // namespace sen
