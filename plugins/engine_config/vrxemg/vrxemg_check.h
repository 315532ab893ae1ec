// VrxEmg's homogeneity control of the engine configuration: the phase,
// auxiliary phase, cylinder and flywheel rules, the comparison of the
// flywheel description tables with the rebuilt ones, and the whole check
// in its order. Pure logic over the tables; the setting supplies the data
// test and writes what the outcome asks for.
#pragma once

#include <cstdint>
#include <span>

#include "../common/engine_check.h"
#include "../common/engine_tables.h"
#include "vrxemg_tables.h"
#include "vrxemg_ids.h"

namespace vrxemg {

// Messages of VrxEmg's own rules (the shared ones are in engine_check.h).
inline constexpr uint32_t kMsgTeethNotDivisible = IDS_TEETH_NOT_DIVISIBLE;     // N not divisible by R
inline constexpr uint32_t kMsgKindReferences = IDS_KIND_REFERENCES;        // kind and references incompatible
inline constexpr uint32_t kMsgPhaseTeeth = IDS_PHASE_TEETH;            // phase teeth out of range
inline constexpr uint32_t kMsgPhaseStartTooth = IDS_PHASE_START_TOOTH;       // start tooth out of range
inline constexpr uint32_t kMsgPhaseTypeUnknown = IDS_PHASE_TYPE_UNKNOWN;      // phase type not allowed
inline constexpr uint32_t kMsgPhaseFlywheelTooSmall = IDS_PHASE_FLYWHEEL_TOO_SMALL; // flywheel too small for the camshaft pattern
inline constexpr uint32_t kMsgPhaseMark = IDS_PHASE_MARK;             // phase check value wrong
inline constexpr uint32_t kMsgPhaseRegularFlywheel = IDS_PHASE_REGULAR_FLYWHEEL;  // regular flywheel without phase type 2
inline constexpr uint32_t kMsgPhaseAssignment = IDS_PHASE_ASSIGNMENT;       // T2 word 11 of 256 or more
inline constexpr uint32_t kMsgAuxiliaryPhase = IDS_AUXILIARY_PHASE;        // auxiliary phase words set
inline constexpr uint32_t kMsgSyncRounds = IDS_SYNC_ROUNDS;            // dynamic synchronisation rounds
inline constexpr uint32_t kMsgPhaseReferences = IDS_PHASE_REFERENCES;       // phase type needs a single reference

// The lowest specific angle between cylinders: 30 degrees.
inline constexpr uint32_t kMinimumSpecificAngle = 2731;

// What the capability tables allow.
struct EngineCapabilities {
    uint16_t cylinders = 0;    // EngineCapabilityA: cylinder bits and bit 15
    uint16_t phaseTypes = 0;   // EngineCapabilityB half 2
    uint16_t secondPhase = 0;  // EngineCapabilityB half 3 (kept for the dialog)
};

// Phase rules on T2 words 11 to 13. Returns the phase type that the
// flywheel rules see: the allowed type, 0 when the block gave a message.
struct PhaseVerdict {
    bool good = false;
    int type = 0;
};
PhaseVerdict CheckPhase(std::span<const uint16_t> t2, uint16_t phaseTypes, emg::Messages& messages);

// The low bytes of T2 words 14 to 16 must be 0.
bool CheckAuxiliaryPhase(std::span<const uint16_t> t2, emg::Messages& messages);

// Flywheel rules on T2 word 1, with the phase type the phase rules left.
bool CheckFlywheel(std::span<const uint16_t> t2, int phaseType, emg::Messages& messages);

// The rules of an engine configuration whose tables have their sizes:
// phase, auxiliary phase, cylinders and flywheel, then, when cylinders and
// flywheel are good, the comparison of T2 to T6 with the rebuilt tables.
emg::EngineRulesResult CheckEngineAndPhase(const emg::EngineTables& tables, const EngineCapabilities& caps,
                                           int settingIndex);

// The phase, auxiliary phase, cylinder and flywheel rules alone, for
// values being edited: their messages only.
emg::Messages CheckEditedConfiguration(std::span<const uint16_t> t2, std::span<const uint16_t> t1,
                                       const EngineCapabilities& caps);

// The whole check: data test, size rules, rules. dataReceived is the data
// test of the setting (T1 holds received data and T2 to T6 exist with
// data); previousState is the check state before this check.
emg::EngineCheckOutcome CheckConfiguration(const emg::EngineTables& tables, const EngineCapabilities& caps,
                                           int settingIndex, bool dataReceived, int previousState);

}  // namespace vrxemg
