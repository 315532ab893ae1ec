// The homogeneity control of the engine configuration, as far as both
// generations of the plug-in run it alike: the check states, the size
// rules of the tables, the cylinder and angle rules, the comparison of the
// flywheel description tables with the rebuilt ones, and the order of the
// whole check. Each generation supplies its own phase and flywheel rules.
//
// Pure logic: the caller reads the tables and the status of T1 to T6
// from the host, writes what the outcome asks for (error mark, rebuilt
// tables) and turns the message ids into the report text.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "calvane/framework/setting.h"
#include "engine_tables.h"
#include "engine_check_ids.h"

namespace emg {

// EngineCheckState.
enum EngineCheckState : int {
    kCheckNotReceived = -2,    // data not received or not yet checked
    kCheckUnknownLayout = -1,  // T1 or T2 is not of this ECU configuration
    kCheckFaulty = 0,
    kCheckValid = 1,
};

// Message ids both generations give to the same rules (each plug-in words
// them in its own string table).
inline constexpr uint32_t kMsgCylindersNotAllowed = IDS_CYLINDERS_NOT_ALLOWED;
inline constexpr uint32_t kMsgSpecificAngleNotAllowed = IDS_SPECIFIC_ANGLE_NOT_ALLOWED;
inline constexpr uint32_t kMsgAngleNeedsEvenCylinders = IDS_ANGLE_NEEDS_EVEN_CYLINDERS;
inline constexpr uint32_t kMsgAngleOutOfRange = IDS_ANGLE_OUT_OF_RANGE;
inline constexpr uint32_t kMsgTeethNotAllowed = IDS_TEETH_NOT_ALLOWED;
inline constexpr uint32_t kMsgFlywheelTablesDiffer = IDS_FLYWHEEL_TABLES_DIFFER;
inline constexpr uint32_t kMsgConfigurationUnknown = IDS_CONFIGURATION_UNKNOWN;
inline constexpr uint32_t kMsgFlywheelTablesSize = IDS_FLYWHEEL_TABLES_SIZE;

using Messages = std::vector<uint32_t>;

// Settings from this index on belong to a live machine: flywheel tables
// that differ from the rebuilt ones are reported, not rewritten.
inline constexpr int kFirstLiveSetting = calvane::kFirstLiveIndex;

// EmgTableFlags: one bit per table of an edit session; the difference bits
// of the flywheel table comparison use the same bits.
inline constexpr uint32_t kTableT2 = 0x01;
inline constexpr uint32_t kTableT3 = 0x02;
inline constexpr uint32_t kTableT4 = 0x04;
inline constexpr uint32_t kTableT5 = 0x08;
inline constexpr uint32_t kTableT6 = 0x10;
inline constexpr uint32_t kTableT1 = 0x20;
inline constexpr uint32_t kAllTables = 0x3F;

// Cylinders and angle (T1 against the cylinder mask of EngineCapabilityA).
// The count must stand in the cylinder list with its bit set; a specific
// angle needs mask bit 15, an allowed even count, and an angle from
// minimumAngle to below 65536 / count. Appends its messages; true when it
// gave none.
bool CheckCylinders(std::span<const uint16_t> t1, uint16_t cylinderMask, uint32_t minimumAngle,
                    Messages& messages);

// The outcome of comparing the flywheel description tables with the ones
// the builder computed from T1 and T2.
struct FlywheelTablesVerdict {
    bool good = false;
    uint32_t differences = 0;  // kTableT2 .. kTableT6 of the tables that differ
    bool rewrite = false;      // write the differing tables, in the order T2 to T6
};

// Two tables agree when they hold the same words. built is false when the
// builder refused the description: the tables count as differing, are
// reported (kMsgFlywheelTablesDiffer) and never rewritten. Differences on a
// live setting are reported; below kFirstLiveSetting they are to be
// rewritten and the verdict stays good.
FlywheelTablesVerdict CompareFlywheelTables(const EngineTables& current, const EngineTables& rebuilt,
                                            bool built, int settingIndex, Messages& messages);

// What a generation's rules give for tables that passed the size rules.
struct EngineRulesResult {
    bool valid = false;
    Messages messages;
    FlywheelTablesVerdict tables;
    EngineTables rebuilt;  // t2 to t6 as the builder computed them, when it ran
};

// Rebuilds T2 to T6 from copies of T1 and T2 with build (the generation's
// BuildFlywheelTables: t2 in and out, t1, t3 to t6 out) into
// result.rebuilt, and compares them with the current tables (appending to
// result.messages, filling result.tables). True when the tables verdict is
// good.
template <typename Build>
bool CompareWithRebuiltTables(const EngineTables& tables, int settingIndex, Build&& build,
                              EngineRulesResult& result) {
    EngineTables& rebuilt = result.rebuilt;
    rebuilt.t1 = tables.t1;
    rebuilt.t2 = tables.t2;
    const bool built = build(rebuilt.t2, rebuilt.t1, rebuilt.t3, rebuilt.t4, rebuilt.t5, rebuilt.t6);
    result.tables = CompareFlywheelTables(tables, rebuilt, built, settingIndex, result.messages);
    return result.tables.good;
}

struct EngineCheckOutcome {
    int state = kCheckNotReceived;  // the check state after the check
    bool valid = false;             // the configuration is valid: error mark 0
    Messages messages;
    FlywheelTablesVerdict tables;
    EngineTables rebuilt;
};

// The whole check on tables read from the host, in order: the data test
// (dataReceived: T1 and T2 to T6 hold received data; otherwise no message
// and the state stays previousState), the size rule of T1 and T2 (T2 of
// crankPhaseBytes; kMsgConfigurationUnknown, state -1), the size rule of
// T3 to T6 (kMsgFlywheelTablesSize, state 0), then rules(tables), which
// returns an EngineRulesResult (state 1 or 0).
template <typename Rules>
EngineCheckOutcome RunEngineCheck(const EngineTables& tables, bool dataReceived, int previousState,
                                  size_t crankPhaseBytes, Rules&& rules) {
    EngineCheckOutcome out;
    out.state = previousState;
    if (!dataReceived) return out;
    if (!IsSelfSizedWordTable(tables.t2, crankPhaseBytes) || !IsEngineTableSized(tables.t1)) {
        out.messages.push_back(kMsgConfigurationUnknown);
        out.state = kCheckUnknownLayout;
        return out;
    }
    for (const auto* t : {&tables.t3, &tables.t4, &tables.t5, &tables.t6}) {
        if (!IsFlywheelTableSized(*t)) {
            out.messages.push_back(kMsgFlywheelTablesSize);
            out.state = kCheckFaulty;
            return out;
        }
    }
    EngineRulesResult result = rules(tables);
    out.valid = result.valid;
    out.state = result.valid ? kCheckValid : kCheckFaulty;
    out.messages = std::move(result.messages);
    out.tables = result.tables;
    out.rebuilt = std::move(result.rebuilt);
    return out;
}

// After a check that leaves this state, the error mark 1 is written to
// T1's variable (when T1's status class is 0x80000000 or 0x88000000).
constexpr bool WantsErrorMark(int state) { return state == kCheckFaulty || state == kCheckUnknownLayout; }

}  // namespace emg
