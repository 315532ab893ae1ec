// The value texts of the PID setting: setpoints, target map cells and
// deviations in the units of the PID's looping target variable, and the
// integral reset states.
#include <string>
#include <vector>

#include "calvane/framework/dispatch.h"
#include "calvane/framework/strings.h"
#include "pid_setting.h"

namespace pid {

namespace {

// The transition value of a stable integral reset.
constexpr int32_t kStableTransition = 0x8000;
// The kind of a map variable, the only one whose links lead to a PID value.
constexpr int32_t kMapKind = 2;
// Limits of a looping target variable that has none of its own.
constexpr int32_t kDefaultMinimum = 0;
constexpr int32_t kDefaultMaximum = 0xFFFF;

std::string Text(uint32_t id) { return calvane::LoadResStringA(id); }
const char* NewBlank() { return calvane::NewValueText(calvane::kBlankValueText); }

}  // namespace

uint32_t ResetStateTextId(int32_t raw, int32_t transition) {
    if (transition != 0) {
        if (raw == kStableTransition) return kTextToStable;
        return raw > kStableTransition ? kTextToReset : kTextToLet;
    }
    if (raw == 0) return kTextResetLet;
    if (raw == 1) return kTextResetReset;
    return kTextResetError;
}

int32_t CPidInstance::FindId(const std::vector<int32_t>& ids, int32_t id) {
    for (size_t p = 0; p < ids.size(); ++p)
        if (ids[p] == id) return static_cast<int32_t>(p);
    return -1;
}

// The lists of a PID come from the same load; checking both keeps a PID
// number from any list inside the two that are read.
bool CPidInstance::HasLoop(int32_t p) const {
    if (p < 0) return false;
    const auto i = static_cast<size_t>(p);
    return i < m_loopIds.size() && i < m_loopNames.size() && m_loopIds[i] != -1;
}

std::string CPidInstance::FormatByLoop(int32_t p, int32_t raw, bool delta) {
    std::string text;
    if (!FormatValueTextEx(m_loopNames[static_cast<size_t>(p)], raw, 0, 0, delta ? 1 : 0, text))
        return Text(kTextFormatRefused);
    return text;
}

std::string CPidInstance::FormatLimited(int32_t p, int32_t raw) {
    int32_t minimum = kDefaultMinimum;
    int32_t maximum = kDefaultMaximum;
    ReadVariableRange(m_loopNames[static_cast<size_t>(p)], minimum, maximum);
    if (raw < minimum) return Text(kTextBelowMinimum);
    if (raw > maximum) return Text(kTextAboveMaximum);
    return FormatByLoop(p, raw, false);
}

const char* CPidInstance::FormatSetpointOfPid(int32_t p, int32_t raw) {
    if (!HasLoop(p)) return calvane::NewResValueText(kTextInactive);
    return calvane::NewValueText(FormatLimited(p, raw));
}

const char* CPidInstance::FormatDeltaOfPid(int32_t p, int32_t raw) {
    if (!HasLoop(p)) return calvane::NewResValueText(kTextInactive);
    return calvane::NewValueText(FormatByLoop(p, raw, true));
}

const char* CPidInstance::FormatMapSetpoint(int32_t mapId, int32_t raw, int32_t delta) {
    const int32_t p = FindId(m_targetMapIds, mapId);
    if (delta != 0) return FormatDeltaOfPid(p, raw);
    return FormatSetpointOfPid(p, raw);
}

int32_t CPidInstance::ResolveValuePid(int32_t id, const std::vector<int32_t>& ids) {
    const int32_t direct = FindId(ids, id);
    if (direct >= 0) return direct;

    std::string name;
    if (!GetVariableName(id, name) || !VariableExists(name)) return -1;
    int32_t kind = -1;
    if (!ReadInt(calvane::HOST_READ_VAR_KIND, name, kind) || kind != kMapKind) return -1;
    int32_t first = -1;
    int32_t second = -1;
    if (!ReadVariableLinkPair(name, first, second)) return -1;
    if ((first == -1) == (second == -1)) return -1;  // no link, or two

    int32_t alternate = 0;
    ReadInt(calvane::HOST_READ_LINK_C, name, alternate);
    int32_t code = 0;
    if (first == -1)
        code = alternate != 0 ? calvane::HOST_READ_LINK_D : calvane::HOST_READ_LINK_A;
    else
        code = alternate != 0 ? calvane::HOST_READ_LINK_E : calvane::HOST_READ_LINK_B;
    int32_t linked = -1;
    if (!ReadInt(code, name, linked)) return -1;
    return FindId(ids, linked);
}

const char* CPidInstance::FormatSetpoint(int32_t id, int32_t raw, int32_t delta) {
    const int32_t p = ResolveValuePid(id, m_setpointIds);
    if (p < 0) return NewBlank();
    return delta != 0 ? FormatDeltaOfPid(p, raw) : FormatSetpointOfPid(p, raw);
}

const char* CPidInstance::FormatDelta(int32_t id, int32_t raw, int32_t /*ignored*/) {
    const int32_t p = ResolveValuePid(id, m_deviationIds);
    if (p < 0) return NewBlank();
    return FormatDeltaOfPid(p, raw);
}

}  // namespace pid
