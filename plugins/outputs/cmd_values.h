// The eight-character texts of the live values of the auxiliary output
// commands, as Calvane shows them in its displays.
#pragma once

#include <cstdint>
#include <string>

#include "cmd_types.h"
#include "cmd_ids.h"

namespace plgcmd {

// String ids of the value texts.
inline constexpr uint32_t kTextValueOn = IDS_VALUE_ON;     // "      ON"
inline constexpr uint32_t kTextValueOff = IDS_VALUE_OFF;    // "     OFF"
inline constexpr uint32_t kTextValueError = IDS_VALUE_ERROR;  // "  ERROR+"

// Command types up to this code are on-off commands; above it come the
// PWM, angular and engine-synchronous commands and their twins.
inline constexpr CommandTypeCode kLastOnOffType = 0x180F;

// The full scale of a fraction command: 0x8000 is 1.000000.
inline constexpr uint32_t kFractionOne = 0x8000;

// The text of the raw value of an output whose check left it in state
// `state`, of command type `type`, in a new block for the host. A delta
// shows the signed difference to 0x8000; an output that did not pass shows
// the raw value itself.
const char* NewCommandValueText(int state, CommandTypeCode type, int32_t raw, bool delta);

}  // namespace plgcmd
