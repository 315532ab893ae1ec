// The homogeneity control of the auxiliary outputs as pure functions: the
// check of one output against its description and the command type table,
// and the checks of the types that only one output may use. The caller
// reads the tables and status words from Calvane and writes what the
// results ask for (error marks, report texts).
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

#include "cmd_tables.h"
#include "cmd_types.h"
#include "cmd_ids.h"

namespace plgcmd {

// Check states of an output.
inline constexpr int kStateNotChecked = -2;
inline constexpr int kStateSizeWrong = -1;
inline constexpr int kStateFailed = 0;
inline constexpr int kStatePassed = 1;

// Messages of the control (string ids).
inline constexpr uint32_t kMsgTableUnknown = IDS_TABLE_UNKNOWN;
inline constexpr uint32_t kMsgLayoutUnknown = IDS_LAYOUT_UNKNOWN;
inline constexpr uint32_t kMsgTypeNotAllowed = IDS_TYPE_NOT_ALLOWED;
inline constexpr uint32_t kMsgVerticalInputUnknown = IDS_VERTICAL_INPUT_UNKNOWN;
inline constexpr uint32_t kMsgHorizontalInputUnknown = IDS_HORIZONTAL_INPUT_UNKNOWN;
inline constexpr uint32_t kMsgParameterOutOfLimits = IDS_PARAMETER_OUT_OF_LIMITS;
inline constexpr uint32_t kMsgTwinConflict = IDS_TWIN_CONFLICT;
inline constexpr uint32_t kMsgModeUnknown = IDS_MODE_UNKNOWN;
inline constexpr uint32_t kMsgSeveralModes = IDS_SEVERAL_MODES;
inline constexpr uint32_t kMsgModeMismatch = IDS_MODE_MISMATCH;
inline constexpr uint32_t kMsgPeakHoldError = IDS_PEAK_HOLD_ERROR;
inline constexpr uint32_t kMsgSeveralHighPressure = IDS_SEVERAL_HIGH_PRESSURE;
inline constexpr uint32_t kMsgUniqueRepeated = IDS_UNIQUE_REPEATED;

using MessageIds = std::vector<uint32_t>;

// The status class of a table's variable: flags & 0xE8000000 when Calvane
// knows the variable, else 0 (no data).
uint32_t StatusClassOf(bool known, uint32_t flags);
// 0x80000000: received; 0x40000000 and 0x88000000: faulty; others: no data.
bool IsStatusWithData(uint32_t statusClass);
// The classes on which an error mark is written (0x80000000, 0x88000000).
bool IsStatusMarkable(uint32_t statusClass);

struct OutputCheckInput {
    uint32_t statusClass = 0;
    std::span<const uint16_t> table;
    Description description{};
    bool map1Present = false;
    bool map2Present = false;
    // Whether Calvane can name a scale input's variable id.
    std::function<bool(uint32_t id)> inputKnown;
    CommandLimits limits;
    int previousState = kStateNotChecked;
    // The twin partner named by description word 10, when it is an output.
    bool partnerValid = false;
    int partnerState = kStateNotChecked;
    CommandTypeCode partnerType = 0;
};

enum class ErrorMark { Unchanged, Clear, Set };

struct OutputCheckResult {
    bool passed = false;
    int state = kStateNotChecked;
    MessageIds messages;
    ErrorMark mark = ErrorMark::Unchanged;
};

// The check of one output. Without data the output does not pass, gives no
// message and keeps its state.
OutputCheckResult CheckOutputTable(const OutputCheckInput& input);

struct UniqueTypeResult {
    bool ok = true;    // no unique-type message
    int check = -2;    // the setting's overall state
    MessageIds messages;
};

// The unique-type checks over every output's type (word 6) and the passed
// outputs (output index to type). With an output state below 0, or a state
// missing, no check runs: no message, check -2, ok.
UniqueTypeResult CheckUniqueTypes(std::span<const int> states, std::span<const CommandTypeCode> types,
                                  const std::unordered_map<size_t, CommandTypeCode>& passed);

// No output state is -1 or 0 and the overall state is neither -1 nor 0.
bool IsSaveable(std::span<const int> states, int check);

}  // namespace plgcmd
