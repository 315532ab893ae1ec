#include "plgemg_check.h"

namespace plgemg {

namespace {

uint16_t Word(std::span<const uint16_t> t, size_t i) { return i < t.size() ? t[i] : uint16_t{0}; }

// The allowed type of one phase: its type word when it is 1 to 5 and the
// mask allows it, else 0.
int AllowedType(uint16_t typeWord, uint16_t mask) {
    if (typeWord < 1 || typeWord > kLastPhaseType) return kPhaseNone;
    return (mask & (1u << (typeWord - 1))) != 0 ? typeWord : kPhaseNone;
}

// The fewest marks a phase type needs on its camshaft.
int MinimumMarks(int type) {
    switch (type) {
        case kPhaseRegularTeeth: return 3;
        case kPhaseSupplementaryTooth: return 4;
        case kPhaseMissingTooth: return 5;
        default: return 1;
    }
}

struct PhaseWords {
    size_t type, marks;
    uint32_t unknownMessage, marksMessage;
};
constexpr PhaseWords kIntake = {kT2IntakeType, kT2IntakeMarks, kMsgIntakeTypeUnknown, kMsgIntakeMarks};
constexpr PhaseWords kExhaust = {kT2ExhaustType, kT2ExhaustMarks, kMsgExhaustTypeUnknown, kMsgExhaustMarks};

// The type and marks rules of one phase; true when they gave no message.
bool CheckOnePhase(std::span<const uint16_t> t2, const PhaseWords& words, int type, emg::Messages& messages) {
    if (type != Word(t2, words.type)) {
        messages.push_back(words.unknownMessage);
        return false;
    }
    if (type == kPhaseNone) return true;
    const int marks = Word(t2, words.marks) & 0xFF;
    if (marks < MinimumMarks(type) || marks > 16) {
        messages.push_back(words.marksMessage);
        return false;
    }
    return true;
}

bool IsLeading(std::span<const uint16_t> t2, size_t marksWord) {
    return (Word(t2, marksWord) & kAuxiliaryMark) == 0;
}

}  // namespace

PhaseVerdict CheckPhases(std::span<const uint16_t> t2, const EngineCapabilities& caps, emg::Messages& messages) {
    const int intake = AllowedType(Word(t2, kT2IntakeType), caps.intakePhases);
    const int exhaust = AllowedType(Word(t2, kT2ExhaustType), caps.exhaustPhases);
    const size_t before = messages.size();
    const bool intakeGood = CheckOnePhase(t2, kIntake, intake, messages);
    const bool exhaustGood = CheckOnePhase(t2, kExhaust, exhaust, messages);
    if (intakeGood && exhaustGood) {
        if ((intake == kPhaseRegularTeeth && (exhaust == kPhaseNone || exhaust == kPhaseRegularTeeth)) ||
            (intake == kPhaseNone && exhaust == kPhaseRegularTeeth)) {
            messages.push_back(kMsgPhasesIncompatible);
        } else if (intake == kPhaseNone && exhaust == kPhaseNone) {
            messages.push_back(kMsgSequentialNeedsPhase);
        } else if (IsMarkedPhase(intake) && IsMarkedPhase(exhaust)) {
            const bool intakeLeads = IsLeading(t2, kT2IntakeMarks);
            const bool exhaustLeads = IsLeading(t2, kT2ExhaustMarks);
            if (intakeLeads && exhaustLeads) messages.push_back(kMsgBothPrincipal);
            if (!intakeLeads && !exhaustLeads) messages.push_back(kMsgBothAuxiliary);
        }
    }
    const bool good = messages.size() == before;
    return {good, good ? intake : kPhaseNone, good ? exhaust : kPhaseNone};
}

bool CheckFlywheel(std::span<const uint16_t> t2, const PhaseVerdict& phases, emg::Messages& messages) {
    const size_t before = messages.size();
    const int teeth = Word(t2, kT2Teeth);
    const int kind = teeth - static_cast<int>(Word(t2, kT2Positions));
    if (teeth < kMinTeeth || teeth > kMaxTeeth || !IsLegacyFlywheelKind(kind))
        messages.push_back(emg::kMsgTeethNotAllowed);
    // A regular flywheel takes the engine cycle from the leading phase,
    // which must read marks by position.
    if (kind == 0) {
        const bool intakeLeads = phases.intake == kPhaseMarksPosition && IsLeading(t2, kT2IntakeMarks);
        const bool exhaustLeads = phases.exhaust == kPhaseMarksPosition && IsLeading(t2, kT2ExhaustMarks);
        if (!intakeLeads && !exhaustLeads) messages.push_back(kMsgPhaseRegularFlywheel);
    }
    return messages.size() == before;
}

namespace {

struct RuleVerdicts {
    bool phases = false, cylinders = false, flywheel = false;
};

RuleVerdicts ApplyRules(std::span<const uint16_t> t2, std::span<const uint16_t> t1, const EngineCapabilities& caps,
                        emg::Messages& messages) {
    RuleVerdicts v;
    const PhaseVerdict phases = CheckPhases(t2, caps, messages);
    v.phases = phases.good;
    // No lower limit on a specific angle.
    v.cylinders = emg::CheckCylinders(t1, caps.cylinders, 0, messages);
    v.flywheel = CheckFlywheel(t2, phases, messages);
    return v;
}

}  // namespace

emg::EngineRulesResult CheckEngineAndPhase(const emg::EngineTables& tables, const EngineCapabilities& caps,
                                           int settingIndex) {
    emg::EngineRulesResult result;
    const RuleVerdicts v = ApplyRules(tables.t2, tables.t1, caps, result.messages);
    bool tablesGood = false;
    if (v.cylinders && v.flywheel)
        tablesGood = emg::CompareWithRebuiltTables(tables, settingIndex, BuildFlywheelTables, result);
    result.valid = v.phases && v.cylinders && v.flywheel && tablesGood;
    return result;
}

emg::Messages CheckEditedConfiguration(std::span<const uint16_t> t2, std::span<const uint16_t> t1,
                                       const EngineCapabilities& caps) {
    emg::Messages messages;
    ApplyRules(t2, t1, caps, messages);
    return messages;
}

emg::EngineCheckOutcome CheckConfiguration(const emg::EngineTables& tables, const EngineCapabilities& caps,
                                           int settingIndex, bool dataReceived, int previousState) {
    return emg::RunEngineCheck(tables, dataReceived, previousState, kCrankPhaseBytes,
                               [&](const emg::EngineTables& t) { return CheckEngineAndPhase(t, caps, settingIndex); });
}

}  // namespace plgemg
