// The homogeneity control of one PID: its configuration table, then its
// target map, and the status text written after them. Pure functions over
// the tables and the host reads they make on their way (PidHost); the
// setting carries out the outcome (error marks, report section, state
// lists).
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "pid_host.h"
#include "pid_tables.h"
#include "pid_ids.h"

namespace pid {

// Messages of the check (string ids).
inline constexpr uint32_t kMsgConfigUnknown = IDS_CONFIG_UNKNOWN;
inline constexpr uint32_t kMsgConfigStructure = IDS_CONFIG_STRUCTURE;
inline constexpr uint32_t kMsgLoopVariable = IDS_LOOP_VARIABLE;
inline constexpr uint32_t kMsgScaleFirst = IDS_TARGET_VERTICAL_UNKNOWN - 1;  // + scale slot 1 to 7: 18003 to 18009
inline constexpr uint32_t kMsgTargetMapStructure = IDS_TARGET_MAP_STRUCTURE;
inline constexpr uint32_t kMsgTargetMapLimits = IDS_TARGET_MAP_LIMITS;

// Status texts.
inline constexpr uint32_t kStatusConfigError = IDS_STATUS_CONFIG_ERROR;
inline constexpr uint32_t kStatusNotActivated = IDS_STATUS_NOT_ACTIVATED;
inline constexpr uint32_t kStatusLoopError = IDS_STATUS_LOOP_ERROR;
inline constexpr uint32_t kStatusActivated = IDS_STATUS_ACTIVATED;

// Check states of a configuration or a target map.
inline constexpr int kStateNotChecked = -2;
inline constexpr int kStateWrongFormat = -1;
inline constexpr int kStateRefused = 0;
inline constexpr int kStateGood = 1;

// The user-list masks a variable's category is compared with.
struct UserLists {
    int32_t sel = 0;
    int32_t rme = 0;
    int32_t rxc = 0;
};

// The looping target variable and the two scale variables of the target map
// must share a bit with m_lstSel; the other scale variables with m_lstSel,
// m_lstRme or m_lstRxc.
int32_t RoleMask(size_t slot, const UserLists& lists);

// The id is named, its category is read and shares a bit with the mask; the
// name is filled on the way.
bool IsVariableValid(PidHost& host, int32_t id, int32_t mask, std::string& name);

// The error mark a check leaves on its table variable.
enum class ErrorMark {
    Keep,   // nothing written
    Clear,  // 0
    Set,    // 1 (the variable is of status class 0x80000000 or 0x88000000)
};

// ---- configuration table ----------------------------------------------------

struct PidConfigInput {
    std::string tableName;           // m_configNames[p]
    std::span<const uint16_t> table;  // m_configTables[p]
    int previousState = kStateNotChecked;
    UserLists lists;
};

struct PidConfigOutcome {
    bool result = true;                  // the configuration passed
    int state = kStateNotChecked;        // the new configuration state
    std::vector<uint32_t> messages;
    int32_t loopId = -1;                 // the valid looping target variable, or -1
    std::string loopName;                // its name, or empty
    ErrorMark mark = ErrorMark::Keep;
};

// Presence (GetVariableSign with the flag), format, layout, activation, the
// looping target variable and the seven scale slots, then the error mark
// (its presence read made here, so the setting writes it at once).
PidConfigOutcome CheckPidConfig(const PidConfigInput& input, PidHost& host);

// ---- target map -------------------------------------------------------------

struct PidTargetMapInput {
    std::string mapName;            // m_targetMapNames[p]
    std::span<const uint16_t> map;  // m_targetMaps[p]
    int configState = kStateNotChecked;
    int previousState = kStateNotChecked;
    int32_t loopId = -1;
    std::string loopName;
};

struct PidTargetMapOutcome {
    bool result = true;
    bool checked = true;  // false for a configuration of wrong format: nothing changes
    int state = kStateNotChecked;
    std::vector<uint32_t> messages;
    ErrorMark mark = ErrorMark::Keep;
    bool toReport = false;  // the PID's report section receives the messages
};

PidTargetMapOutcome CheckPidTargetMap(const PidTargetMapInput& input, PidHost& host);

// ---- texts -------------------------------------------------------------------

using StringLoader = std::function<std::wstring(uint32_t)>;

// The report text: each message's text on a line of its own.
std::wstring ReportText(const std::vector<uint32_t>& messages, const StringLoader& load);

struct PidStatusInput {
    bool known = false;  // the PID lies within the state list
    int configState = kStateNotChecked;
    int32_t loopId = -1;
    std::string loopName;
    std::span<const uint16_t> table;  // the configuration table
};

// The 8-bit text for the status text variable: " \n" before a check, then
// by the state and the looping target variable (the activated text is
// followed by the variable's label, read here).
std::string PidStatusText(const PidStatusInput& input, PidHost& host, const StringLoader& load);

}  // namespace pid
