#include "sen_load.h"

namespace sen {

namespace {

class Loader {
public:
    Loader(bool readMaps, SenLoadHost& host, SenModel& model) : readMaps_(readMaps), host_(host), m_(model) {}

    bool Run(const std::string& descriptorName) {
        const std::optional<std::vector<uint32_t>> d = host_.ReadDwords(descriptorName);
        if (!d) return false;
        const std::optional<size_t> n = DescriptorMeasurementCount(*d);
        if (!n) return false;
        const std::vector<uint32_t>& w = *d;

        if (!Name(w[kDescWordSettings], m_.settingsName)) return false;
        std::optional<std::vector<uint16_t>> settings = host_.ReadWords(m_.settingsName);
        if (!settings) return false;
        m_.settings = std::move(*settings);
        if (!Name(w[kDescWordSensorTable], m_.sensorTableName)) return false;
        if (!Name(w[kDescWordValues], m_.valuesName)) return false;
        std::optional<std::vector<uint16_t>> values = host_.ReadWords(m_.valuesName);
        if (!values) return false;
        m_.values = std::move(*values);

        if (!Channels(w[kDescWordChannels])) return false;
        if (!Rules(w[kDescWordFirstList], w[kDescWordSecondList])) return false;

        std::vector<uint32_t> flags;
        for (size_t i = 0; i < *n; ++i) {
            if (!Measurement(DescriptorRecord(w, i))) return false;
            flags.push_back(m_.measurements.back().flags);
        }
        m_.gearPosition = LastMeasurementWithFlag(flags, kMeasGearPosition);
        m_.gearSwitch = LastMeasurementWithFlag(flags, kMeasGearSwitch);
        ValuesImage();
        m_.settingsState = kStateNotReceived;
        return true;
    }

private:
    bool Name(uint32_t id, std::string& name) {
        std::optional<std::string> found = host_.VariableName(id);
        if (!found) return false;
        name = std::move(*found);
        return true;
    }

    bool Channels(uint32_t id) {
        std::string name;
        if (!Name(id, name)) return false;
        const std::optional<std::vector<uint32_t>> table = host_.ReadDwords(name);
        if (!table) return false;
        std::optional<std::vector<Channel>> channels = ParseChannelTable(*table);
        if (!channels) return false;
        for (Channel& c : *channels) {
            if (!Name(c.variableId, c.name)) return false;
        }
        m_.channels = ChannelList(std::move(*channels));
        return true;
    }

    bool Rules(uint32_t first, uint32_t second) {
        if (std::optional<std::string> name = host_.VariableName(first)) {
            if (!host_.ReadRules(*name, m_.entryRules)) return false;
        }
        if (std::optional<std::string> name = host_.VariableName(second)) {
            if (!host_.ReadRules(*name, m_.scaleRules)) return false;
        }
        return true;
    }

    // An optional id: absent (low word 0) gives "" and true; present, its
    // name must resolve; it is kept only when its attribute B is non-zero.
    bool Optional(uint32_t id, std::string& name, int32_t& keptId) {
        name.clear();
        keptId = -1;
        if (!IsIdPresent(id)) return true;
        std::string resolved;
        if (!Name(id, resolved)) return false;
        if (host_.AttrB(resolved)) {
            name = std::move(resolved);
            keptId = static_cast<int32_t>(id);
        }
        return true;
    }

    bool Measurement(const MeasurementDescriptor& d) {
        SenMeasurement s;
        int32_t unused = -1;
        if (!Optional(d.companionId, s.companionName, unused)) return false;
        if (!Name(d.valueId, s.valueName)) return false;
        if (IsIdPresent(d.conversionMapId) && readMaps_) {
            if (!Name(d.conversionMapId, s.mapName)) return false;
            std::optional<std::vector<uint16_t>> map = host_.ReadWords(s.mapName);
            if (!map) return false;
            s.map = std::move(*map);
            s.mapId = static_cast<int32_t>(d.conversionMapId);
        }
        if (!Optional(d.furtherId, s.furtherName, s.furtherId)) return false;
        if (!AreMeasurementFlagsValid(d.flags)) return false;
        s.flags = d.flags;
        int32_t averageMapId = -1;
        if (!Optional(d.averageMapId, s.averageMapName, averageMapId)) return false;
        if (!Optional(d.averageConfigId, s.averageName, s.averageId)) return false;
        if (s.averageId != -1) {
            if (averageMapId == -1) return false;
            std::optional<std::vector<uint16_t>> average = host_.ReadWords(s.averageName);
            if (!average) return false;
            s.average = std::move(*average);
        }
        if (!Name(d.measurementId, s.name)) return false;
        s.id = d.measurementId;
        if (!AreAllowedClassesValid(d.allowedClasses)) return false;
        s.allowedClasses = d.allowedClasses;
        if (!Name(d.descriptionId, s.descriptionName)) return false;
        m_.measurements.push_back(std::move(s));
        return true;
    }

    // Word 0 = 2n + 2, then each value variable's value; one that cannot be
    // read repeats the word before it.
    void ValuesImage() {
        std::vector<uint16_t> image;
        image.push_back(static_cast<uint16_t>(2 * m_.count() + 2));
        for (const SenMeasurement& s : m_.measurements) {
            const std::optional<int32_t> value = host_.ReadInt(s.valueName);
            image.push_back(value ? static_cast<uint16_t>(*value & 0xFFFF) : image.back());
        }
        m_.valuesImage = std::move(image);
    }

    bool readMaps_;
    SenLoadHost& host_;
    SenModel& m_;
};

}  // namespace

bool LoadConfiguration(const std::string& descriptorName, bool readMaps, SenLoadHost& host, SenModel& model) {
    SenModel loaded;
    if (!Loader(readMaps, host, loaded).Run(descriptorName)) {
        model.Clear();
        return false;
    }
    model = std::move(loaded);
    return true;
}

int32_t CatalystPressure(unsigned slot, int32_t atmospheric, int32_t offset) {
    if (slot < 8) return 0;
    return static_cast<int32_t>(static_cast<int64_t>(atmospheric) + offset);
}

}  // namespace sen
