#include "calvane/framework/sensor_config.h"

#include "calvane/framework/map_table.h"
#include "calvane/protocol.h"

namespace calvane::framework {

namespace {

uint32_t Dword(std::span<const uint16_t> record, size_t low) {
    return uint32_t{record[low]} | uint32_t{record[low + 1]} << 16;
}

}  // namespace

uint32_t SensorRecord::KindClass() const { return channel > 255 ? ClassifyBy256(channel) : 0; }

bool IsSensorTableLayout(std::span<const uint16_t> words) {
    if (words.size() < 1 + SENSOR_RECORD_WORDS) return false;
    if ((words.size() - 1) % SENSOR_RECORD_WORDS != 0) return false;
    return uint64_t{words[0]} == uint64_t{words.size()} * 2;
}

bool IsSensorTableUsable(uint32_t statusWord, std::span<const uint16_t> words) {
    return (statusWord & STATUS_CLASS_MASK) == STATUS_RECEIVED && IsSensorTableLayout(words);
}

size_t SensorRecordCount(std::span<const uint16_t> words) {
    return IsSensorTableLayout(words) ? (words.size() - 1) / SENSOR_RECORD_WORDS : 0;
}

SensorRecord SensorRecordAt(std::span<const uint16_t> words, size_t m) {
    SensorRecord r;
    if (m >= SensorRecordCount(words)) return r;
    const auto w = words.subspan(1 + m * SENSOR_RECORD_WORDS, SENSOR_RECORD_WORDS);
    r.id = Dword(w, 0);
    r.secondId = Dword(w, 2);
    r.conversionMapId = Dword(w, 4);
    r.channel = w[6];
    r.flags = w[7];
    r.sourceId = Dword(w, 8);
    r.replacement = Dword(w, 10);
    r.errorActivationId = Dword(w, 12);
    r.blackoutLimit = w[14];
    r.shortCircuitLimit = w[15];
    return r;
}

std::vector<SensorRecord> ReadSensorRecords(std::span<const uint16_t> words) {
    std::vector<SensorRecord> records;
    const size_t count = SensorRecordCount(words);
    records.reserve(count);
    for (size_t m = 0; m < count; ++m) records.push_back(SensorRecordAt(words, m));
    return records;
}

SensorClassMap SensorClassMap::Build(uint32_t statusWord, std::span<const uint16_t> words) {
    SensorClassMap map;
    if (!IsSensorTableUsable(statusWord, words)) return map;
    map.valid_ = true;
    for (const SensorRecord& r : ReadSensorRecords(words)) map.classes_[r.id] = r.KindClass();
    return map;
}

uint32_t SensorClassMap::ClassOf(uint32_t id) const {
    const auto it = classes_.find(id);
    return it == classes_.end() ? SENSOR_CLASS_ABSENT : it->second;
}

}  // namespace calvane::framework
