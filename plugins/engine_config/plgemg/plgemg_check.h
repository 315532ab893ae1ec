// PlgEmg's homogeneity control of the engine configuration: the intake and
// exhaust phase rules, the cylinder rules, the flywheel rules and the
// comparison of the flywheel description tables with the rebuilt ones, and
// the whole check in its order. Pure logic over the tables; the setting
// supplies the data test and writes what the outcome asks for.
#pragma once

#include <cstdint>
#include <span>

#include "../common/engine_check.h"
#include "../common/engine_tables.h"
#include "plgemg_tables.h"
#include "plgemg_ids.h"

namespace plgemg {

// Messages of PlgEmg's own rules (the shared ones are in engine_check.h).
inline constexpr uint32_t kMsgSequentialNeedsPhase = IDS_SEQUENTIAL_NEEDS_PHASE;   // neither phase set
inline constexpr uint32_t kMsgIntakeMarks = IDS_INTAKE_MARKS;            // intake marks out of range
inline constexpr uint32_t kMsgIntakeTypeUnknown = IDS_INTAKE_TYPE_UNKNOWN;      // intake type not allowed
inline constexpr uint32_t kMsgPhaseRegularFlywheel = IDS_PHASE_REGULAR_FLYWHEEL;   // regular flywheel without a leading type 2 phase
inline constexpr uint32_t kMsgPhasesIncompatible = IDS_PHASES_INCOMPATIBLE;     // regular teeth with no or regular teeth
inline constexpr uint32_t kMsgBothPrincipal = IDS_BOTH_PRINCIPAL;          // two marked phases, neither auxiliary
inline constexpr uint32_t kMsgBothAuxiliary = IDS_BOTH_AUXILIARY;          // two marked phases, both auxiliary
inline constexpr uint32_t kMsgExhaustMarks = IDS_EXHAUST_MARKS;           // exhaust marks out of range
inline constexpr uint32_t kMsgExhaustTypeUnknown = IDS_EXHAUST_TYPE_UNKNOWN;     // exhaust type not allowed

// PlgEmg accepts N from 8 to 58.
inline constexpr int kMinTeeth = 8;
inline constexpr int kMaxTeeth = 58;

// What the capability tables allow.
struct EngineCapabilities {
    uint16_t cylinders = 0;      // EngineCapabilityA: cylinder bits and bit 15
    uint16_t intakePhases = 0;   // EngineCapabilityB half 2: bit t - 1 allows intake type t
    uint16_t exhaustPhases = 0;  // EngineCapabilityB half 3: the same for the exhaust
};

// Phase rules on T2 words 14 to 17. The types the flywheel rules see are
// the allowed ones, both 0 when the block gave a message.
struct PhaseVerdict {
    bool good = false;
    int intake = 0;
    int exhaust = 0;
};
PhaseVerdict CheckPhases(std::span<const uint16_t> t2, const EngineCapabilities& caps, emg::Messages& messages);

// Flywheel rules on T2 words 1 and 2, with the phase types the phase rules
// left: the teeth and the kind, and a regular flywheel needs a leading
// phase on marks position.
bool CheckFlywheel(std::span<const uint16_t> t2, const PhaseVerdict& phases, emg::Messages& messages);

// The rules of an engine configuration whose tables have their sizes:
// phases, cylinders and flywheel, then, when cylinders and flywheel are
// good, the comparison of T2 to T6 with the rebuilt tables.
emg::EngineRulesResult CheckEngineAndPhase(const emg::EngineTables& tables, const EngineCapabilities& caps,
                                           int settingIndex);

// The phase, cylinder and flywheel rules alone, for values being edited:
// their messages only.
emg::Messages CheckEditedConfiguration(std::span<const uint16_t> t2, std::span<const uint16_t> t1,
                                       const EngineCapabilities& caps);

// The whole check: data test, size rules (T2 of 36 bytes), rules.
// dataReceived is the data test of the setting; previousState the check
// state before this check.
emg::EngineCheckOutcome CheckConfiguration(const emg::EngineTables& tables, const EngineCapabilities& caps,
                                           int settingIndex, bool dataReceived, int previousState);

}  // namespace plgemg
