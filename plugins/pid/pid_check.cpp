#include "pid_check.h"

#include "calvane/platform/text.h"

namespace pid {

int32_t RoleMask(size_t slot, const UserLists& lists) {
    if (slot == kSlotLoopVariable || slot == kSlotTargetMapVertical || slot == kSlotTargetMapHorizontal)
        return lists.sel;
    return lists.sel | lists.rme | lists.rxc;
}

bool IsVariableValid(PidHost& host, int32_t id, int32_t mask, std::string& name) {
    int32_t category = 0;
    return host.GetVariableName(id, name) && host.ReadVariableCategory(name, category) && (category & mask) != 0;
}

namespace {

// The error mark of a refused table: written only on a variable received
// from the machine.
ErrorMark MarkOfRefused(PidHost& host, const std::string& name) {
    return host.GetVariableSign(name, false) == 1 ? ErrorMark::Set : ErrorMark::Keep;
}

bool IsRefusedState(int state) { return state == kStateRefused || state == kStateWrongFormat; }

}  // namespace

PidConfigOutcome CheckPidConfig(const PidConfigInput& in, PidHost& host) {
    PidConfigOutcome out;
    out.state = in.previousState;
    if (host.GetVariableSign(in.tableName, true) == 0) {
        // Absent or not received: the state stays, no message, no mark.
        out.result = false;
        return out;
    }
    const std::span<const uint16_t> t = in.table;
    switch (CheckConfigFormat(t)) {
        case ConfigFormat::Good:
            break;
        case ConfigFormat::Size:
            out.messages.push_back(kMsgConfigUnknown);
            out.state = kStateWrongFormat;
            out.result = false;
            break;
        case ConfigFormat::Layout:
            out.messages.push_back(kMsgConfigStructure);
            out.state = kStateWrongFormat;
            out.result = false;
            break;
    }
    if (out.result && IsPidActivated(t)) {
        const auto loop = ConfigSlotId(t, kSlotLoopVariable);
        std::string loopName;
        if (loop && IsVariableValid(host, *loop, RoleMask(kSlotLoopVariable, in.lists), loopName)) {
            out.loopId = *loop;
            out.loopName = loopName;
            for (size_t slot = kSlotTargetMapVertical; slot < kConfigSlotCount; ++slot) {
                const auto id = ConfigSlotId(t, slot);
                if (!id) continue;
                std::string name;
                if (IsVariableValid(host, *id, RoleMask(slot, in.lists), name)) continue;
                out.messages.push_back(kMsgScaleFirst + static_cast<uint32_t>(slot));
                out.state = kStateRefused;
                out.result = false;
            }
        } else {
            out.messages.push_back(kMsgLoopVariable);
            out.state = kStateRefused;
            out.result = false;
        }
    }
    if (out.result) {
        out.state = kStateGood;
        out.mark = ErrorMark::Clear;
    } else if (IsRefusedState(out.state)) {
        out.mark = MarkOfRefused(host, in.tableName);
    }
    return out;
}

PidTargetMapOutcome CheckPidTargetMap(const PidTargetMapInput& in, PidHost& host) {
    PidTargetMapOutcome out;
    out.state = in.previousState;
    if (in.configState == kStateWrongFormat) {
        out.result = false;
        out.checked = false;
        return out;
    }
    if (host.GetVariableSign(in.mapName, true) == 0) {
        out.result = false;  // absent: the state stays
    } else if (!IsTargetMapStructure(in.map)) {
        out.messages.push_back(kMsgTargetMapStructure);
        out.state = kStateWrongFormat;
        out.result = false;
    } else {
        if (in.loopId != -1) {
            int32_t minimum = 0, maximum = 0xFFFF;
            host.ReadVariableRange(in.loopName, minimum, maximum);
            for (uint16_t value : TargetMapValues(in.map)) {
                if (int32_t{value} < minimum || int32_t{value} > maximum) {
                    out.messages.push_back(kMsgTargetMapLimits);
                    out.state = kStateRefused;
                    out.result = false;
                    break;
                }
            }
        }
        if (out.result) {
            out.state = kStateGood;
            out.mark = ErrorMark::Clear;
        }
    }
    if (IsRefusedState(out.state)) out.mark = MarkOfRefused(host, in.mapName);
    out.toReport = in.configState == kStateGood;
    return out;
}

std::wstring ReportText(const std::vector<uint32_t>& messages, const StringLoader& load) {
    std::wstring text;
    for (uint32_t id : messages) text += L'\n' + load(id);
    if (!text.empty()) text.erase(0, 1);  // the leading new line
    return text;
}

std::string PidStatusText(const PidStatusInput& in, PidHost& host, const StringLoader& load) {
    using calvane::platform::NarrowAnsi;
    if (!in.known || in.configState == kStateNotChecked) return " \n";
    if (in.configState == kStateWrongFormat) return NarrowAnsi(load(kStatusConfigError)) + "\n";
    std::string label;
    if (in.loopId != -1 && host.QueryVariableLabel(in.loopName, label))
        return NarrowAnsi(load(kStatusActivated)) + "\n" + label;
    if (IsPidActivated(in.table)) return NarrowAnsi(load(kStatusLoopError)) + "\n";
    return NarrowAnsi(load(kStatusNotActivated)) + "\n";
}

}  // namespace pid
