// The value texts of the pilot setting: the map cells and the pilot
// variables, by the module's calculation type.
#include "calvane/framework/strings.h"
#include "pil_setting.h"
#include "pil_values.h"

namespace pil {

namespace {

const std::string kBlank(8, ' ');

std::string Text(uint32_t id) { return calvane::LoadResStringA(id); }

bool InRange(int32_t i, size_t size) { return i >= 0 && static_cast<size_t>(i) < size; }

// The limit test of a map cell of type k: its error text, or "".
std::string RangeError(const std::array<uint16_t, kLimitsWords>& limits, int k, uint32_t raw) {
    if (raw < LimitMinimum(limits, k)) return Text(IDS_VALUE_ERROR_LOW);
    if (raw > LimitMaximum(limits, k)) return Text(IDS_VALUE_ERROR_HIGH);
    return {};
}

std::string OffOrSigned(uint32_t raw) { return raw == 0 ? Text(IDS_VALUE_OFF) : SignedText(Offset(raw)); }

std::string TemporalText(uint32_t raw) {
    if (raw >= 1 && raw <= 0x7FFF) return Text(IDS_VALUE_ERROR_LOW);
    if (raw == 0) return Text(IDS_VALUE_OFF);
    return HundredthsText(static_cast<uint32_t>(Offset(raw)));
}

}  // namespace

std::string CPilInstance::HostText(const std::string& name, int32_t raw, int32_t mode) {
    std::string text;
    if (!FormatValueTextEx(name, raw, 0, 0, mode, text)) text.clear();
    return text;
}

std::string CPilInstance::FormatMapValueAt(int32_t mapId, int32_t raw, int32_t mode) {
    return FormatMapValue(raw, mapId, mode);
}

std::string CPilInstance::FormatPilotValueAt(int32_t id, int32_t raw, int32_t mode) {
    return FormatPilotValue(id, raw, mode);
}

std::string CPilInstance::FormatMapValue(int32_t raw, int32_t mapId, int32_t mode) {
    int32_t i = -1;
    for (size_t k = 0; k < m_mapIds.size(); ++k)
        if (m_mapIds[k] == static_cast<uint32_t>(mapId)) {
            i = static_cast<int32_t>(k);
            break;
        }
    if (i < 0) return kBlank;
    const auto m = static_cast<size_t>(i);
    const uint32_t value = static_cast<uint32_t>(raw) & 0xFFFF;
    const bool valid = m_status[m] == 1;
    const uint16_t word = ConfigWord(m);
    const PilotType type = TypeOf(word);
    const bool replacing = (m_linkFlags[m] & kLinkReplacement) != 0;
    if (mode != 0) {
        if (valid && type == kCoordinate && replacing) return HostText(m_sourceNames[m], raw, mode);
        return SignedText(Offset(value));
    }
    if (!valid) return UnsignedText(value);
    std::string error = type == kNoType || type == kTemporal ? std::string() : RangeError(m_limits, type, value);
    switch (type) {
        case kCoordinate: {
            if (replacing) return HostText(m_sourceNames[m], raw, 0);
            if (!error.empty()) return error;
            const uint16_t t = Word(m_configTables[m], kWordValue);
            if (t == 0) return OffOrSigned(value);
            return t < 0x8000 ? UnsignedText(value) : HexText(value);
        }
        case kAverage: return error.empty() ? WeightText(value) : error;
        case kDifferential: return error.empty() ? HundredthsText(value) : error;
        case kIntegral: return error.empty() ? OffOrSigned(value) : error;
        case kTemporal: return TemporalText(value);
        case kSignedDivision: return error.empty() ? UnsignedText(value) : error;
        case kNoType: break;
    }
    return UnsignedText(value);
}

std::string CPilInstance::FormatModuleValue(int32_t i, int32_t raw, int32_t mode) {
    if (!InRange(i, ModuleCount()) || m_status[static_cast<size_t>(i)] != 1) return kBlank;
    const uint16_t word = ConfigWord(static_cast<size_t>(i));
    return mode != 0 ? FormatDelta(raw, i, word) : FormatValue(raw, i, word, false, 0);
}

std::string CPilInstance::FormatPilotValue(int32_t id, int32_t raw, int32_t mode) {
    std::string name;
    if (GetVariableName(id, name)) {
        const int32_t i = FindPilotVariable(name);
        if (i >= 0) return FormatModuleValue(i, raw, mode);
    }
    // A variable that Calvane links to a pilot variable.
    int32_t kind = 0;
    if (name.empty() || !VariableExists(name) || !ReadInt(calvane::HOST_READ_VAR_KIND, name, kind) || kind != 2)
        return kBlank;
    int32_t link = 0;
    if (!ReadInt(calvane::HOST_READ_VAR_LINK, name, link)) return kBlank;
    const bool high = ((static_cast<uint32_t>(link) >> 16) & 0xFFFF) != 0xFFFF;
    const bool low = (static_cast<uint32_t>(link) & 0xFFFF) != 0xFFFF;
    if (high == low) return kBlank;
    int32_t c = 0;
    const bool byC = ReadInt(calvane::HOST_READ_LINK_C, name, c) && c != 0;
    const int32_t code = low ? (byC ? calvane::HOST_READ_LINK_D : calvane::HOST_READ_LINK_A)
                             : (byC ? calvane::HOST_READ_LINK_E : calvane::HOST_READ_LINK_B);
    int32_t linked = 0;
    std::string linkedName;
    if (!ReadInt(code, name, linked) || !GetVariableName(linked, linkedName)) return kBlank;
    return FormatModuleValue(FindPilotVariable(linkedName), raw, mode);
}

std::string CPilInstance::FormatValue(int32_t raw, int32_t i, uint16_t word, bool useGiven, uint16_t given) {
    if (!InRange(i, ModuleCount()) || m_status[static_cast<size_t>(i)] != 1) return kBlank;
    const auto m = static_cast<size_t>(i);
    const uint32_t value = static_cast<uint32_t>(raw) & 0xFFFF;
    const auto& table = m_configTables[m];
    // The vertical input's name, asked only by the types whose text it makes.
    std::string input;
    const auto hasInput = [&] {
        return HasInput(table, kWordVertical) &&
               GetVariableName(static_cast<int32_t>(InputId(table, kWordVertical)), input);
    };
    switch (TypeOf(word)) {
        case kCoordinate: {
            if ((m_linkFlags[m] & kLinkReplacement) != 0) return HostText(m_sourceNames[m], raw, 0);
            const uint16_t t = useGiven ? given : Word(table, kWordValue);
            if (t > 0x7FFF) return HexText(value);
            return t != 0 ? UnsignedText(value) : OffOrSigned(value);
        }
        case kAverage:
            if (InputId(table, kWordVertical) == m_pilotIds[m]) return OffOrSigned(value);
            return hasInput() ? HostText(input, raw, 0) : UnsignedText(value);
        case kDifferential:
            if (hasInput() && input != m_pilotNames[m]) return HostText(input, raw, 1);
            return SignedText(Offset(value));
        case kIntegral:
        case kSignedDivision: return OffOrSigned(value);
        case kTemporal: return TemporalText(value);
        case kNoType: break;
    }
    return Text(IDS_VALUE_INACTIVE);
}

std::string CPilInstance::FormatDelta(int32_t raw, int32_t i, uint16_t word) {
    if (!InRange(i, ModuleCount()) || m_status[static_cast<size_t>(i)] != 1) return kBlank;
    const auto m = static_cast<size_t>(i);
    const uint32_t value = static_cast<uint32_t>(raw) & 0xFFFF;
    const auto& table = m_configTables[m];
    switch (TypeOf(word)) {
        case kCoordinate:
            if ((m_linkFlags[m] & kLinkReplacement) != 0) return HostText(m_sourceNames[m], raw, 1);
            return Word(table, kWordValue) >= 0x8000 ? HexText(value) : SignedText(Offset(value));
        case kAverage:
        case kDifferential: {
            std::string input;
            if (HasInput(table, kWordVertical) &&
                GetVariableName(static_cast<int32_t>(InputId(table, kWordVertical)), input) &&
                input != m_pilotNames[m])
                return HostText(input, raw, 1);
            return SignedText(Offset(value));
        }
        case kTemporal: return TemporalDeltaText(value);
        default: return SignedText(Offset(value));
    }
}

}  // namespace pil
