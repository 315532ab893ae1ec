// Resource ids of EtaPnl: its dialog templates, their controls and its
// strings, shared by its code and its resource tables.
#pragma once

#include <cstdint>

// Dialog templates.
constexpr int IDD_CONFIGURATION = 1010;
constexpr int IDD_TUNING = 1011;

// Controls.
constexpr int IDC_CONFIGURATION_LIST = 1074;
constexpr int IDC_TUNING_LIST = 1076;

// Strings.
constexpr uint32_t IDS_CONFIG_TITLE = 17100;
constexpr uint32_t IDS_CYLINDERS = 17200;
constexpr uint32_t IDS_CYLINDER_ANGLE = 17201;
constexpr uint32_t IDS_FLYWHEEL_TYPE = 17210;
constexpr uint32_t IDS_TEETH_ALL_SAME = 17211;
constexpr uint32_t IDS_TEETH = 17212;
constexpr uint32_t IDS_PHASE_TYPE = 17220;
constexpr uint32_t IDS_PHASE_UNKNOWN = 17230;
constexpr uint32_t IDS_PHASE_NOT_USED = 17231;
constexpr uint32_t IDS_PHASE_DYNAMIC = 17237;
constexpr uint32_t IDS_CAMSHAFT_TOOTH = 17240;
constexpr uint32_t IDS_CAMSHAFT_TEETH = 17241;
constexpr uint32_t IDS_MAX_ENGINE_ROUNDS = 17243;
constexpr uint32_t IDS_TDC_ADVANCE = 17250;
constexpr uint32_t IDS_LOAD_CALCULATION = 17300;
constexpr uint32_t IDS_LOAD_PRESSURE = 17310;
constexpr uint32_t IDS_LOAD_AIRFLOW = 17311;
constexpr uint32_t IDS_LOAD_THROTTLE = 17312;
constexpr uint32_t IDS_FLY_BY_WIRE = 17320;
constexpr uint32_t IDS_NO_TURBO = 17330;
constexpr uint32_t IDS_ONE_TURBO = 17331;
constexpr uint32_t IDS_ONE_TURBO_RPM = 17332;
constexpr uint32_t IDS_TWIN_TURBOS = 17333;
constexpr uint32_t IDS_TWIN_TURBOS_RPM = 17334;
constexpr uint32_t IDS_BASE_TURBO = 17335;
constexpr uint32_t IDS_BASE_TURBO_RPM = 17336;
constexpr uint32_t IDS_SEQUENTIAL_TURBO = 17337;
constexpr uint32_t IDS_SEQUENTIAL_TURBO_RPM = 17338;
constexpr uint32_t IDS_BANG_BANG_ENABLED = 17339;
constexpr uint32_t IDS_BANG_BANG_DISABLED = 17340;
constexpr uint32_t IDS_SYNC_TEST_RPM = 17350;
constexpr uint32_t IDS_REGENERATION = 17400;
constexpr uint32_t IDS_REV_COUNTER_PULSES = 17500;
constexpr uint32_t IDS_SENSOR_INDUCTIVE = 17610;
constexpr uint32_t IDS_SENSOR_HALL = 17611;
constexpr uint32_t IDS_GEARBOX_SEQUENTIAL = 17700;
constexpr uint32_t IDS_GEARBOX_ROBOTIZED = 17701;
constexpr uint32_t IDS_GEARS = 17710;
constexpr uint32_t IDS_SWITCH_ANALOG = 17711;
constexpr uint32_t IDS_SWITCH_ON_OFF = 17712;
constexpr uint32_t IDS_INJECTORS = 17800;
constexpr uint32_t IDS_INJECTORS_NOT_SELECTED = 17801;
constexpr uint32_t IDS_FUEL_PRESSURE_MANAGEMENT = 18000;
constexpr uint32_t IDS_FUEL_PRESSURE_FOLLOWING = 18001;
constexpr uint32_t IDS_INTAKE_CAMSHAFT_BANK_1 = 18100;
constexpr uint32_t IDS_INTAKE_CAMSHAFT_BANK_2 = 18101;
constexpr uint32_t IDS_EXHAUST_CAMSHAFT_BANK_1 = 18102;
constexpr uint32_t IDS_EXHAUST_CAMSHAFT_BANK_2 = 18103;
constexpr uint32_t IDS_TUNING_TITLE = 18200;
constexpr uint32_t IDS_COLUMN_NAME = 18210;
constexpr uint32_t IDS_COLUMN_TYPE = 18211;
constexpr uint32_t IDS_COLUMN_COMMENT = 18212;
constexpr uint32_t IDS_LIMITER_TYPE = 18400;
constexpr uint32_t IDS_LIMITER_MOVE_OFF = 18401;
constexpr uint32_t IDS_LIMITER_STANDARD = 18402;
constexpr uint32_t IDS_COMMAND_NOT_USED = 20000;
constexpr uint32_t IDS_COMMAND_ON_OFF = 20100;
constexpr uint32_t IDS_COMMAND_ON_OFF_TWIN = 20200;
constexpr uint32_t IDS_COMMAND_PWM = 20300;
constexpr uint32_t IDS_COMMAND_PWM_TWIN = 20400;
constexpr uint32_t IDS_COMMAND_ANGULAR = 20500;
constexpr uint32_t IDS_COMMAND_ANGULAR_TWIN = 20600;
constexpr uint32_t IDS_COMMAND_SYNCHRONOUS = 20700;
