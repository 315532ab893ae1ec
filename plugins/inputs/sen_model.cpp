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
    return ChannelClassForCode(channels, AcceptedRecord(static_cast<size_t>(j)).channel());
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

}  // namespace sen
