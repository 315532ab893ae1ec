#include "calvane/framework/sensor_config.h"

#include "calvane/framework/map_table.h"
#include "calvane/framework/setting.h"
#include "calvane/protocol.h"

namespace calvane::framework {

namespace {

uint32_t Dword(std::span<const uint16_t> record, size_t low) {
    return uint32_t{record[low]} | uint32_t{record[low + 1]} << 16;
}

void PutDword(std::array<uint16_t, SENSOR_RECORD_WORDS>& w, size_t low, uint32_t value) {
    w[low] = static_cast<uint16_t>(value & 0xFFFFu);
    w[low + 1] = static_cast<uint16_t>(value >> 16);
}

}  // namespace

SensorRecord DefaultSensorRecord(uint32_t id, uint32_t secondId, uint32_t conversionMapId) {
    SensorRecord r;
    r.id = id;
    r.secondId = secondId;
    r.conversionMapId = conversionMapId;
    r.channel = SENSOR_CODE_NONE;
    r.flags = 0;
    r.sourceId = SENSOR_NO_VARIABLE;
    r.replacement = SENSOR_NO_VARIABLE;
    r.errorActivationId = SENSOR_NO_VARIABLE;
    r.blackoutLimit = 0;
    r.shortCircuitLimit = 0xFFFF;
    return r;
}

std::array<uint16_t, SENSOR_RECORD_WORDS> SensorRecordWords(const SensorRecord& r) {
    std::array<uint16_t, SENSOR_RECORD_WORDS> w{};
    PutDword(w, 0, r.id);
    PutDword(w, 2, r.secondId);
    PutDword(w, 4, r.conversionMapId);
    w[6] = r.channel;
    w[7] = r.flags;
    PutDword(w, 8, r.sourceId);
    PutDword(w, 10, r.replacement);
    PutDword(w, 12, r.errorActivationId);
    w[14] = r.blackoutLimit;
    w[15] = r.shortCircuitLimit;
    return w;
}

bool SensorTableBuilder::Add(const SensorRecord& record) {
    if (size() >= SENSOR_MAX_RECORDS) return false;
    const auto w = SensorRecordWords(record);
    words_.insert(words_.end(), w.begin(), w.end());
    return true;
}

std::vector<uint16_t> SensorTableBuilder::Words() const {
    std::vector<uint16_t> words = words_;
    words[0] = static_cast<uint16_t>(words.size() * 2);
    return words;
}

bool WriteSensorTable(CSettingInstance& setting, const std::string& name, const SensorTableBuilder& table) {
    return setting.WriteVariableShorts(table.Words(), name);
}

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
