#include "vrxemg_check.h"

#include <cstdlib>

namespace vrxemg {

namespace {

uint16_t Word(std::span<const uint16_t> t, size_t i) { return i < t.size() ? t[i] : uint16_t{0}; }

// The phase rules of one type; a message ends the block.
bool PhaseRules(std::span<const uint16_t> t2, int type, const FlywheelWord& f, emg::Messages& messages) {
    const uint16_t w13 = Word(t2, kT2PhaseTeeth);
    const int h = w13 & 0xFF;
    const int start = w13 >> 8;
    bool checkTeethRange = false;
    switch (type) {
        case kPhaseNone:
            return true;
        case kPhaseRegularTeeth:
            if (h < 2 || h > 16) {
                messages.push_back(kMsgPhaseTeeth);
                return false;
            }
            checkTeethRange = true;
            break;
        case kPhaseMissingTooth:
        case kPhaseSupplementaryTooth: {
            int limit = 16;
            if (f.kind >= -4 && f.kind <= 1) {
                const int spread = 3 + std::abs(f.kind);
                limit = type == kPhaseMissingTooth ? 2 * f.nominal / spread - 1 : f.nominal / spread + 1;
            }
            if (limit > 16) limit = 16;
            if (limit < 3) {
                messages.push_back(kMsgPhaseFlywheelTooSmall);
                return false;
            }
            if (h < 3 || h > limit) {
                messages.push_back(kMsgPhaseTeeth);
                return false;
            }
            break;
        }
        case kPhaseDynamic:
            if ((h & 1) != 0 || h < 2 || h > 100) {
                messages.push_back(kMsgSyncRounds);
                return false;
            }
            checkTeethRange = true;
            break;
        default:  // kPhaseMarksState, kPhaseMarksPosition
            checkTeethRange = true;
            break;
    }
    if (checkTeethRange) {
        if (h < 1 || h > 16) {
            messages.push_back(kMsgPhaseTeeth);
            return false;
        }
        if (type == kPhaseDynamic) return true;
        if (type == kPhaseMarksState && start >= f.teeth / f.references) {
            messages.push_back(kMsgPhaseStartTooth);
            return false;
        }
    }
    if (start >= 2 * f.teeth) {
        messages.push_back(kMsgPhaseStartTooth);
        return false;
    }
    const int expected = ComputePhaseReference(f.teeth, static_cast<uint8_t>(h), f.nominal, f.kind, type - 1);
    if (Word(t2, kT2PhaseReference) != static_cast<uint16_t>(expected)) {
        messages.push_back(kMsgPhaseMark);
        return false;
    }
    return true;
}

}  // namespace

PhaseVerdict CheckPhase(std::span<const uint16_t> t2, uint16_t phaseTypes, emg::Messages& messages) {
    const uint16_t word = Word(t2, kT2PhaseType);
    const int low = word & 0xFF;
    const int type = (PhaseTypeBit(word) & phaseTypes) != 0 ? low : 0;
    const FlywheelWord f = DecodeFlywheelWord(Word(t2, kT2Flywheel));
    bool good = false;
    if (word >= 256) {
        messages.push_back(kMsgPhaseAssignment);
    } else if (type != low) {
        messages.push_back(kMsgPhaseTypeUnknown);
    } else if (type != kPhaseMarksState && type != kPhaseMarksPosition && f.references > 1) {
        messages.push_back(kMsgPhaseReferences);
    } else {
        good = PhaseRules(t2, type, f, messages);
    }
    return {good, good ? type : 0};
}

bool CheckAuxiliaryPhase(std::span<const uint16_t> t2, emg::Messages& messages) {
    for (size_t w = kT2AuxiliaryPhase; w < kT2AuxiliaryPhase + 3; ++w) {
        if ((Word(t2, w) & 0xFF) != 0) {
            messages.push_back(kMsgAuxiliaryPhase);
            return false;
        }
    }
    return true;
}

bool CheckFlywheel(std::span<const uint16_t> t2, int phaseType, emg::Messages& messages) {
    const size_t before = messages.size();
    const FlywheelWord f = DecodeFlywheelWord(Word(t2, kT2Flywheel));
    if (f.teeth < 10 || f.teeth > 58 || f.kind < -4 || f.kind > 1) messages.push_back(emg::kMsgTeethNotAllowed);
    if (f.kind == 0 && phaseType != kPhaseMarksPosition) messages.push_back(kMsgPhaseRegularFlywheel);
    if (f.teeth % f.references != 0) messages.push_back(kMsgTeethNotDivisible);
    if ((f.kind == 1 && f.teeth < 3 * f.references) || (f.kind == 0 && f.references != 1))
        messages.push_back(kMsgKindReferences);
    return messages.size() == before;
}

namespace {

struct RuleVerdicts {
    bool phase = false, auxiliary = false, cylinders = false, flywheel = false;
};

RuleVerdicts ApplyRules(std::span<const uint16_t> t2, std::span<const uint16_t> t1, const EngineCapabilities& caps,
                        emg::Messages& messages) {
    RuleVerdicts v;
    const PhaseVerdict phase = CheckPhase(t2, caps.phaseTypes, messages);
    v.phase = phase.good;
    v.auxiliary = CheckAuxiliaryPhase(t2, messages);
    v.cylinders = emg::CheckCylinders(t1, caps.cylinders, kMinimumSpecificAngle, messages);
    v.flywheel = CheckFlywheel(t2, phase.type, messages);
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
    result.valid = v.phase && v.auxiliary && v.cylinders && v.flywheel && tablesGood;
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

}  // namespace vrxemg
