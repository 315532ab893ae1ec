#include "sen_check.h"

#include <algorithm>

#include "calvane/framework/map_table.h"
#include "sen_ids.h"

namespace sen {

namespace fw = calvane::framework;

int StatusClass(bool exists, uint32_t flags, StatusReading reading) {
    if (!exists) return 0;
    switch (flags & 0xE8000000u) {
        case 0x40000000u: return -1;
        case 0x80000000u: return 1;
        case 0x88000000u: return reading == StatusReading::Lenient ? 1 : -1;
        default: return 0;
    }
}

bool MarkAllowed(bool exists, uint32_t flags) { return StatusClass(exists, flags, StatusReading::Lenient) == 1; }

std::wstring ReportText(std::span<const uint32_t> messages, const WideTextLoader& load) {
    std::wstring text;
    for (size_t i = 0; i < messages.size(); ++i) {
        if (i) text += L'\n';
        text += load(messages[i]);
    }
    return text;
}

// ---- settings table -------------------------------------------------------------------

SettingsAcceptance AcceptSettingsTable(std::span<const uint16_t> received, std::span<const uint16_t> lastAccepted,
                                       unsigned slot, std::span<const uint32_t> measurementIds) {
    SettingsAcceptance result;
    if (lastAccepted.empty() || slot > 7) {
        if (!IsSettingsTableValid(received, measurementIds)) return result;
        result.accepted = true;
        result.table.assign(received.begin(), received.end());
        return result;
    }
    SettingsMerge merge = MergeSettingsTable(received, lastAccepted, measurementIds);
    result.accepted = true;
    result.table = std::move(merge.table);
    result.writeBack = merge.write;
    return result;
}

// ---- one measurement --------------------------------------------------------------------

namespace {

class Rules {
public:
    Rules(const MeasurementCheckInput& in, CheckSets& sets, SenCheckHost& host, const TextLoader& load,
          MeasurementOutcome& out)
        : in_(in), s_(in.setting), sets_(sets), host_(host), load_(load), out_(out) {}

    void Run() {
        const uint32_t r8 = in_.descriptor.allowedClasses;
        const Channel* found = in_.channels ? in_.channels->Find(s_.channel()) : nullptr;
        if (!found) {
            Fail(IDS_CHANNEL_UNKNOWN);
            out_.label = load_(IDS_CONFIGURATION_ERROR);
            out_.writeDescription = true;
            Record(kClassNotConnected);
            return;
        }
        const Channel& channel = *found;
        const uint32_t c = channel.cls;
        if ((c & r8) == 0) {
            Fail(IDS_CHANNEL_NOT_ALLOWED);
        } else if ((c & kClassConnected) && in_.isGearSwitch && in_.gearPositionClass == kClassNotConnected) {
            Fail(IDS_GEAR_SWITCH_ALONE);
        } else {
            Describe(channel);
            out_.writeDescription = true;
        }
        Record(c);
    }

private:
    void Fail(uint32_t message) {
        out_.messages.push_back(message);
        out_.ok = false;
    }

    // A variable of the record that must resolve with a category sharing a
    // bit with the mask.
    std::optional<std::string> Variable(uint32_t id, int32_t mask) {
        if (!IsIdPresent(id)) return std::nullopt;
        std::optional<std::string> name = host_.VariableName(id);
        if (!name) return std::nullopt;
        const std::optional<int32_t> category = host_.VariableCategory(*name);
        if (!category || (*category & mask) == 0) return std::nullopt;
        return name;
    }

    std::string Label(const std::string& name) { return host_.VariableLabel(name).value_or(std::string()); }
    std::string Comment(const std::string& name) { return host_.VariableComment(name).value_or(std::string()); }

    void Describe(const Channel& channel) {
        const uint32_t c = channel.cls;
        const uint32_t r9 = in_.descriptor.flags;
        if (c & kClassCalculation) {
            Source(IDS_CALCULATION_MISSING, IDS_CALCULATION_CATEGORY, in_.masks.sel, IDS_FROM_CALCULATION,
                   nullptr);
        } else if (c & kClassNetwork) {
            Source(IDS_NETWORK_MISSING, IDS_NETWORK_CATEGORY, in_.masks.sic, IDS_FROM_NETWORK,
                   &sets_.networkVariables);
        } else if (c & kClassSpeed) {
            Speed(channel);
        } else if (c & kClassSpecial) {
            out_.label = Label(channel.name);
            out_.text = Comment(channel.name);
        } else if (c & kClassNotConnected) {
            out_.label = Label(channel.name);
        } else if (sets_.measurementChannels.count(channel.code)) {
            Fail(IDS_CHANNEL_USED);
            out_.label = load_(IDS_CONFIGURATION_ERROR);
        } else {
            const bool forced = (s_.flags() & kSetForcedAnalogic) != 0;
            const bool forceable = (r9 & kMeasForceable) && (c & kClassMixed) == kClassMixed;
            if (forced && !forceable) {
                Fail(IDS_NOT_FORCEABLE);
                out_.label = load_(IDS_CONFIGURATION_ERROR);
                return;
            }
            sets_.measurementChannels.insert(channel.code);
            out_.label = Label(channel.name);
            out_.text = Comment(channel.name);
            if (forceable) out_.text += load_(forced ? IDS_FORCED_ANALOGIC : IDS_FORCED_RESISTIVE);
        }
    }

    // A calculation or network channel: the source variable of words 4-5.
    void Source(uint32_t missing, uint32_t category, int32_t mask, uint32_t labelId, std::set<uint32_t>* used) {
        const uint32_t id = s_.id(kSetSource);
        std::optional<std::string> name;
        if (IsIdPresent(id)) name = host_.VariableName(id);
        bool good = false;
        if (!name) {
            Fail(missing);
        } else {
            const std::optional<int32_t> cat = host_.VariableCategory(*name);
            if (!cat || (*cat & mask) == 0) {
                Fail(category);
            } else if (used && used->count(id)) {
                Fail(IDS_NETWORK_USED);
            } else {
                good = true;
            }
        }
        if (!good) {
            out_.label = load_(IDS_CONFIGURATION_ERROR);
            return;
        }
        if (used) used->insert(id);
        out_.label = load_(labelId);
        out_.text = Label(*name);
        out_.mappedName = *name;
    }

    void Speed(const Channel& channel) {
        bool good = true;
        if (!sets_.speedChannels.insert(channel.code).second) {
            Fail(IDS_SPEED_CHANNEL_USED);
            good = false;
        }
        const uint16_t type = s_.sensorType();
        if ((type != kClassHall && type != kClassInductive) || (type & channel.cls) == 0) {
            Fail(IDS_SENSOR_TYPE);
            good = false;
        }
        const unsigned teeth = s_.teeth();
        if (teeth < 1 || teeth > in_.maxTeeth) {
            Fail(IDS_TEETH_WRONG);
            good = false;
        }
        if (!good) {
            out_.label = load_(IDS_CONFIGURATION_ERROR);
            return;
        }
        out_.label = Label(channel.name);
        out_.text = Comment(channel.name) + " (" + load_(type == kClassHall ? IDS_HALL : IDS_INDUCTIVE) +
                    " - " + std::to_string(teeth) + " " + load_(teeth == 1 ? IDS_TOOTH : IDS_TEETH) + ")";
    }

    void Record(uint32_t c) {
        fw::SensorRecord& r = out_.record;
        r = fw::DefaultSensorRecord(s_.measurementId(), in_.furtherId.value_or(kIdNone),
                                    in_.conversionMapId.value_or(kIdNone));
        if (!out_.ok || (c & kClassNotConnected)) return;

        const uint32_t r9 = in_.descriptor.flags;
        r.channel = s_.channel();
        r.flags = s_.flags();
        if (c & kClassPhysical) {
            if ((r9 & kMeasInversionAllowed) && s_.word(kSetSource) != 0) {
                if (Variable(s_.id(kSetSource), in_.masks.sel))
                    r.sourceId = s_.id(kSetSource);
                else
                    Fail(IDS_INVERSION_VARIABLE);
            }
        } else {
            r.sourceId = s_.id(kSetSource);
        }
        if ((r9 & kMeasErrorKind) == 0) {
            if (s_.customStrategy()) Fail(IDS_REPLACEMENT_NOT_ALLOWED);
            return;
        }
        if (!s_.customStrategy()) return;
        if (s_.word(kSetReplacement) == 0) {
            r.replacement = s_.id(kSetReplacement);
        } else if (!Variable(s_.id(kSetReplacement), in_.masks.pil)) {
            Fail(IDS_REPLACEMENT_VARIABLE);
        } else if (!sets_.replacementVariables.insert(s_.id(kSetReplacement)).second) {
            Fail(IDS_REPLACEMENT_USED);
        } else {
            r.replacement = s_.id(kSetReplacement);
        }
        if (s_.customTrigger()) {
            if (Variable(s_.id(kSetTrigger), in_.masks.sel | in_.masks.rme | in_.masks.rxc))
                r.errorActivationId = s_.id(kSetTrigger);
            else
                Fail(IDS_TRIGGER_VARIABLE);
        }
        r.blackoutLimit = s_.word(kSetBlackout);
        r.shortCircuitLimit = s_.word(kSetShortCircuit);
    }

    const MeasurementCheckInput& in_;
    const SettingRecord& s_;
    CheckSets& sets_;
    SenCheckHost& host_;
    const TextLoader& load_;
    MeasurementOutcome& out_;
};

}  // namespace

MeasurementOutcome CheckMeasurement(const MeasurementCheckInput& input, CheckSets& sets, SenCheckHost& host,
                                    const TextLoader& load) {
    MeasurementOutcome out;
    Rules(input, sets, host, load, out).Run();
    return out;
}

std::vector<uint16_t> EncodeSensorConfigTable(std::span<const fw::SensorRecord> records) {
    // The settings table's own 16-bit size bounds the count, so every
    // record fits.
    fw::SensorTableBuilder table;
    for (const fw::SensorRecord& r : records) table.Add(r);
    return table.Words();
}

// ---- maps ----------------------------------------------------------------------------------

bool IsMapSizeValid(std::span<const uint16_t> map) {
    if (map.size() < fw::MAP_HEADER_WORDS || map[0] / 2u != map.size()) return false;
    const uint16_t n = map[1];
    const uint16_t m = map[2];
    return n >= 1 && m >= 1 && fw::MapTableWordCount(n, m) == map.size();
}

bool IsOnOffMap(std::span<const uint16_t> map) { return IsMapSizeValid(map) && (map[3] & kMapOnOff) != 0; }

namespace {

ErrorMark MarkForState(int state) {
    if (state == kStateGood) return ErrorMark::Clear;
    if (state == kStateErrors || state == kStateUnknown) return ErrorMark::Set;
    return ErrorMark::Keep;
}

}  // namespace

ConversionMapOutcome CheckConversionMap(const ConversionMapInput& in, SenCheckHost& host) {
    ConversionMapOutcome out;
    if (!in.hasMap) return out;
    out.checked = true;
    out.state = in.previousState;
    out.setScale = (in.flags & kMeasSensorStates) == 0;
    auto finish = [&](bool statusReceived) {
        out.mark = MarkForState(out.state);
        out.result = statusReceived && out.messages.empty();
        return out;
    };
    auto fail = [&](uint32_t message, int state) {
        out.messages.push_back(message);
        out.state = state;
        return finish(true);
    };
    if (in.statusClass == 0) {
        // Unchanged state: a mark is set again only for a state already faulty.
        out.mark = MarkForState(out.state) == ErrorMark::Set ? ErrorMark::Set : ErrorMark::Keep;
        return out;
    }
    if (in.statusClass < 0 || !IsMapSizeValid(in.map)) return fail(IDS_MAP_FORMAT_UNKNOWN, kStateUnknown);

    const fw::MapTable map(in.map);
    const uint16_t n = map.n();
    if ((in.allowedClasses & kClassSpeed) == 0) {
        if (n > 1 && (in.flags & kMeasSensorStates) == 0) return fail(IDS_MAP_ERROR_STRATEGY, kStateErrors);
    } else {
        const Channel* channel = in.channels ? in.channels->Find(in.setting.channel()) : nullptr;
        const uint32_t c = channel ? channel->cls : 0;
        const bool inverting = (in.flags & kMeasInversionAllowed) != 0;
        if (inverting && in.settingsState != kStateGood) {
            // straight to the on-off test
        } else if (inverting && (c & kClassNotPhysical) == 0) {
            std::optional<uint32_t> inversion;
            const uint32_t id = in.setting.id(kSetSource);
            if (IsIdPresent(id)) {
                if (std::optional<std::string> name = host.VariableName(id)) {
                    const std::optional<int32_t> category = host.VariableCategory(*name);
                    if (category && (*category & in.sel)) inversion = id;
                }
            }
            if (inversion) out.scaleId = static_cast<int32_t>(*inversion);
            if (!inversion && n > 1) return fail(IDS_MAP_NO_INVERSION_VARIABLE, kStateErrors);
            if (inversion && n < 2) return fail(IDS_MAP_ONE_LINE_INVERSION, kStateErrors);
        } else if (n > 1) {
            return fail(IDS_MAP_NO_INVERSION_HERE, kStateErrors);
        }
    }
    if (map.flags() & kMapOnOff) {
        const auto values = map.values();
        if (std::any_of(values.begin(), values.end(), [](uint16_t v) { return v > 1; }))
            return fail(IDS_MAP_NOT_ON_OFF, kStateErrors);
    }
    out.state = kStateGood;
    return finish(true);
}

AverageOutcome CheckAverageConfig(const AverageInput& in, SenCheckHost& host) {
    AverageOutcome out;
    if (!in.hasConfig) return out;
    out.checked = true;
    out.state = in.previousState;
    auto finish = [&](bool statusReceived) {
        out.mark = MarkForState(out.state);
        out.result = statusReceived && out.messages.empty();
        out.scaleId = out.state == kStateGood ? static_cast<int32_t>(AverageScaleId(in.content)) : -1;
        return out;
    };
    if (in.statusClass == 0) {
        finish(false);
        if (out.mark == ErrorMark::Clear) out.mark = ErrorMark::Keep;
        return out;
    }
    if (!IsAverageConfigLayout(in.content)) {
        out.messages.push_back(IDS_AVERAGE_UNKNOWN);
        out.state = kStateUnknown;
        return finish(true);
    }
    if (in.content[3] != 0 && !host.VariableName(AverageScaleId(in.content))) {
        out.messages.push_back(IDS_AVERAGE_SCALE_UNKNOWN);
        out.state = kStateErrors;
        return finish(true);
    }
    out.state = kStateGood;
    return finish(true);
}

// ---- state texts and save ------------------------------------------------------------------

StateTextsAction StateTextsFor(uint32_t allowedClasses, uint32_t flags, uint32_t channelClass,
                               const SettingRecord& setting) {
    StateTextsAction action;
    if (allowedClasses & kClassSpeed)
        action.list = StateTexts::Speed;
    else if (flags & kMeasSensorStates)
        action.list = StateTexts::Sensor;
    else
        return action;
    action.write = (channelClass & kClassConnected) != 0 && !setting.customTrigger();
    return action;
}

bool AllChecksGood(int settingsState, std::span<const int> mapStates, std::span<const int32_t> mapIds,
                   std::span<const int> averageStates, std::span<const int32_t> averageIds) {
    auto faulty = [](int state) { return state == kStateErrors || state == kStateUnknown; };
    for (size_t i = 0; i < mapStates.size() && i < mapIds.size(); ++i) {
        if (mapIds[i] != -1 && faulty(mapStates[i])) return false;
    }
    for (size_t i = 0; i < averageStates.size() && i < averageIds.size(); ++i) {
        if (averageIds[i] != -1 && faulty(averageStates[i])) return false;
    }
    return !faulty(settingsState);
}

}  // namespace sen
