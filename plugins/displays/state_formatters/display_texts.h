// Display texts of the state formatter plug-in: string ids and loading.
#pragma once

#include <cstdint>
#include <string>

namespace pnldisp {

// Output command forms.
inline constexpr uint32_t IDS_OPEN_DRAIN = 16600;
inline constexpr uint32_t IDS_PUSH_PULL = 16601;
inline constexpr uint32_t IDS_PEAK_HOLD = 16602;
inline constexpr uint32_t IDS_TO_OPEN_DRAIN = 16610;
inline constexpr uint32_t IDS_TO_PUSH_PULL = 16611;
inline constexpr uint32_t IDS_TO_PEAK_HOLD = 16612;
inline constexpr uint32_t IDS_STABLE = 16613;  // no change
// Limiter.
inline constexpr uint32_t IDS_LIM_OFF = 16700;
inline constexpr uint32_t IDS_LIM_RUN = 16701;
inline constexpr uint32_t IDS_LIM_MOVE = 16702;
// Engine.
inline constexpr uint32_t IDS_ENG_STOP = 16800;
inline constexpr uint32_t IDS_ENG_START = 16801;
inline constexpr uint32_t IDS_ENG_RUNNING = 16802;
// Load.
inline constexpr uint32_t IDS_LOAD_TICKOVER = 16900;
inline constexpr uint32_t IDS_LOAD_CUTOFF = 16901;
inline constexpr uint32_t IDS_LOAD_NORMAL = 16902;
// Speed sensor type.
inline constexpr uint32_t IDS_SENSOR_INDUCTIVE = 17000;
inline constexpr uint32_t IDS_SENSOR_HALL = 17001;
inline constexpr uint32_t IDS_TO_INDUCTIVE = 17010;
inline constexpr uint32_t IDS_TO_HALL = 17011;
// Gear position.
inline constexpr uint32_t IDS_GEAR_REVERSE = 17100;
inline constexpr uint32_t IDS_GEAR_NEUTRAL = 17101;
inline constexpr uint32_t IDS_GEAR_DISABLED = 17102;
// Lambda.
inline constexpr uint32_t IDS_LMB_HEAT = 17200;
inline constexpr uint32_t IDS_LMB_WAIT = 17201;
inline constexpr uint32_t IDS_LMB_LOOP = 17202;
inline constexpr uint32_t IDS_LMB_DISABLED = 17203;
// Gear push.
inline constexpr uint32_t IDS_PUSH_DOWN = 17300;
inline constexpr uint32_t IDS_PUSH_OFF = 17301;
inline constexpr uint32_t IDS_PUSH_UP = 17302;
inline constexpr uint32_t IDS_TO_DOWN = 17303;
inline constexpr uint32_t IDS_TO_UP = 17304;
// EGR and bang-bang.
inline constexpr uint32_t IDS_EGR_OFF = 17400;
inline constexpr uint32_t IDS_EGR_ON = 17401;
inline constexpr uint32_t IDS_EGR_OVER = 17402;
// Errors.
inline constexpr uint32_t IDS_ERR_VALID = 17500;
inline constexpr uint32_t IDS_ERR_ERROR = 17501;
inline constexpr uint32_t IDS_ERR_MOD_ACT = 17502;
inline constexpr uint32_t IDS_ERR_HARD = 17503;
inline constexpr uint32_t IDS_ERR_ACCEL = 17504;
inline constexpr uint32_t IDS_ERR_SPEED = 17505;
inline constexpr uint32_t IDS_ERR_ACCEL_SPEED = 17506;
// Turbo mode, never / always.
inline constexpr uint32_t IDS_TURBO_PRESSURE = 17600;
inline constexpr uint32_t IDS_TURBO_RPM = 17601;
inline constexpr uint32_t IDS_TO_PRESSURE = 17602;
inline constexpr uint32_t IDS_TO_RPM = 17603;
inline constexpr uint32_t IDS_NEVER = 17604;
inline constexpr uint32_t IDS_ALWAYS = 17605;
// Injection control state (17700 to 17706).
inline constexpr uint32_t IDS_QIC_FIRST = 17700;
inline constexpr int32_t kQicStateCount = 7;
// Regeneration.
inline constexpr uint32_t IDS_REGEN_OFF = 17800;
inline constexpr uint32_t IDS_REGEN_ACTIVE = 17801;
inline constexpr uint32_t IDS_REGEN_VIRTUAL = 17802;
// Reset.
inline constexpr uint32_t IDS_RST_RESET = 17900;
inline constexpr uint32_t IDS_RST_LET = 17901;
inline constexpr uint32_t IDS_TO_RESET = 17902;
inline constexpr uint32_t IDS_TO_LET = 17903;
// Heating (18000 to 18007).
inline constexpr uint32_t IDS_HEAT_FIRST = 18000;
inline constexpr int32_t kHeatStateCount = 8;
// Smoke / lambda correction.
inline constexpr uint32_t IDS_COR_NOPE = 18100;
inline constexpr uint32_t IDS_COR_SMOKE = 18101;
inline constexpr uint32_t IDS_COR_RICH = 18102;
// Standard values of the three electric motor settings.
inline constexpr uint32_t IDS_STANDARD_RAZDIF = 18200;
inline constexpr uint32_t IDS_STANDARD_ATTMAX = 18201;
inline constexpr uint32_t IDS_STANDARD_RCOMAX = 18202;
// A value that has no text.
inline constexpr uint32_t IDS_UNKNOWN = 21000;

// The display text of an id from the current resource module, in the ANSI
// code page; loaded at each use, empty when the string table lacks it.
std::string LoadDisplayText(uint32_t id);

}  // namespace pnldisp
