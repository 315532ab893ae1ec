// Resource ids of PnlDisp: the strings of its formatters and of its engine
// states, shared by its code and its resource tables.
#pragma once

#include <cstdint>

// Display texts of the formatters: output command forms.
constexpr uint32_t IDS_OPEN_DRAIN = 16600;
constexpr uint32_t IDS_PUSH_PULL = 16601;
constexpr uint32_t IDS_PEAK_HOLD = 16602;
constexpr uint32_t IDS_TO_OPEN_DRAIN = 16610;
constexpr uint32_t IDS_TO_PUSH_PULL = 16611;
constexpr uint32_t IDS_TO_PEAK_HOLD = 16612;
constexpr uint32_t IDS_STABLE = 16613;  // no change
// Limiter.
constexpr uint32_t IDS_LIM_OFF = 16700;
constexpr uint32_t IDS_LIM_RUN = 16701;
constexpr uint32_t IDS_LIM_MOVE = 16702;
// Engine.
constexpr uint32_t IDS_ENG_STOP = 16800;
constexpr uint32_t IDS_ENG_START = 16801;
constexpr uint32_t IDS_ENG_RUNNING = 16802;
// Load.
constexpr uint32_t IDS_LOAD_TICKOVER = 16900;
constexpr uint32_t IDS_LOAD_CUTOFF = 16901;
constexpr uint32_t IDS_LOAD_NORMAL = 16902;
// Speed sensor type.
constexpr uint32_t IDS_SENSOR_INDUCTIVE = 17000;
constexpr uint32_t IDS_SENSOR_HALL = 17001;
constexpr uint32_t IDS_TO_INDUCTIVE = 17010;
constexpr uint32_t IDS_TO_HALL = 17011;
// Gear position.
constexpr uint32_t IDS_GEAR_REVERSE = 17100;
constexpr uint32_t IDS_GEAR_NEUTRAL = 17101;
constexpr uint32_t IDS_GEAR_DISABLED = 17102;
// Lambda.
constexpr uint32_t IDS_LMB_HEAT = 17200;
constexpr uint32_t IDS_LMB_WAIT = 17201;
constexpr uint32_t IDS_LMB_LOOP = 17202;
constexpr uint32_t IDS_LMB_DISABLED = 17203;
// Gear push.
constexpr uint32_t IDS_PUSH_DOWN = 17300;
constexpr uint32_t IDS_PUSH_OFF = 17301;
constexpr uint32_t IDS_PUSH_UP = 17302;
constexpr uint32_t IDS_TO_DOWN = 17303;
constexpr uint32_t IDS_TO_UP = 17304;
// EGR and bang-bang.
constexpr uint32_t IDS_EGR_OFF = 17400;
constexpr uint32_t IDS_EGR_ON = 17401;
constexpr uint32_t IDS_EGR_OVER = 17402;
// Errors.
constexpr uint32_t IDS_ERR_VALID = 17500;
constexpr uint32_t IDS_ERR_ERROR = 17501;
constexpr uint32_t IDS_ERR_MOD_ACT = 17502;
constexpr uint32_t IDS_ERR_HARD = 17503;
constexpr uint32_t IDS_ERR_ACCEL = 17504;
constexpr uint32_t IDS_ERR_SPEED = 17505;
constexpr uint32_t IDS_ERR_ACCEL_SPEED = 17506;
// Turbo mode, never / always.
constexpr uint32_t IDS_TURBO_PRESSURE = 17600;
constexpr uint32_t IDS_TURBO_RPM = 17601;
constexpr uint32_t IDS_TO_PRESSURE = 17602;
constexpr uint32_t IDS_TO_RPM = 17603;
constexpr uint32_t IDS_NEVER = 17604;
constexpr uint32_t IDS_ALWAYS = 17605;
// Injection control state (17700 to 17706).
constexpr uint32_t IDS_QIC_FIRST = 17700;
// Regeneration.
constexpr uint32_t IDS_REGEN_OFF = 17800;
constexpr uint32_t IDS_REGEN_ACTIVE = 17801;
constexpr uint32_t IDS_REGEN_VIRTUAL = 17802;
// Reset.
constexpr uint32_t IDS_RST_RESET = 17900;
constexpr uint32_t IDS_RST_LET = 17901;
constexpr uint32_t IDS_TO_RESET = 17902;
constexpr uint32_t IDS_TO_LET = 17903;
// Heating (18000 to 18007).
constexpr uint32_t IDS_HEAT_FIRST = 18000;
// Smoke / lambda correction.
constexpr uint32_t IDS_COR_NOPE = 18100;
constexpr uint32_t IDS_COR_SMOKE = 18101;
constexpr uint32_t IDS_COR_RICH = 18102;
// Standard values of the three electric motor settings.
constexpr uint32_t IDS_STANDARD_RAZDIF = 18200;
constexpr uint32_t IDS_STANDARD_ATTMAX = 18201;
constexpr uint32_t IDS_STANDARD_RCOMAX = 18202;
// A value that has no text.
constexpr uint32_t IDS_UNKNOWN = 21000;

// Engine states: labels.
constexpr uint32_t IDS_ENGINE = 19000;
constexpr uint32_t IDS_FLYWHEEL_TEETH = 19100;
constexpr uint32_t IDS_SYNCHRONISATION = 19200;
constexpr uint32_t IDS_INTAKE_TEETH = 19300;
constexpr uint32_t IDS_INTAKE_MARK = 19301;
constexpr uint32_t IDS_EXHAUST_TEETH = 19400;
constexpr uint32_t IDS_EXHAUST_MARK = 19401;
constexpr uint32_t IDS_DYNAMIC_PHASE = 19500;

// Engine states: states.
constexpr uint32_t IDS_STOPPED = 20000;
constexpr uint32_t IDS_STARTING = 20001;
constexpr uint32_t IDS_RUNNING = 20002;
constexpr uint32_t IDS_TEETH_SEEN = 20100;
constexpr uint32_t IDS_TEETH_NOT_SEEN = 20101;
constexpr uint32_t IDS_SYNC_COMPLETED = 20200;
constexpr uint32_t IDS_SYNC_LOST = 20201;
constexpr uint32_t IDS_SYNC_SEARCH_AGAIN = 20202;
constexpr uint32_t IDS_SENSOR_FOUND = 20300;
constexpr uint32_t IDS_SENSOR_NOT_FOUND = 20301;
constexpr uint32_t IDS_SENSOR_LOST = 20302;
constexpr uint32_t IDS_SENSOR_NOT_USED = 20303;
constexpr uint32_t IDS_SENSOR_NOT_FETCHED = 20304;
constexpr uint32_t IDS_SENSOR_NOT_SEEN = 20305;
constexpr uint32_t IDS_PHASE_FOUND = 20306;
constexpr uint32_t IDS_PHASE_NOT_FOUND = 20307;
constexpr uint32_t IDS_PHASE_NOT_FETCHED = 20308;
constexpr uint32_t IDS_USAGE_NOT_READY = 20400;
constexpr uint32_t IDS_PHASED = 20401;
constexpr uint32_t IDS_NOT_PHASED = 20402;
