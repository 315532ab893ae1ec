// Resource ids of PlgEmg: its dialog templates, their controls and its
// strings, shared by its code and its resource tables.
#pragma once

#include <cstdint>

#include "../common/engine_check_ids.h"

// Strings.
constexpr uint32_t IDS_SEQUENTIAL_NEEDS_PHASE = 18100;
constexpr uint32_t IDS_INTAKE_MARKS = 18200;
constexpr uint32_t IDS_INTAKE_TYPE_UNKNOWN = 18201;
constexpr uint32_t IDS_PHASE_REGULAR_FLYWHEEL = 18203;
constexpr uint32_t IDS_PHASES_INCOMPATIBLE = 18204;
constexpr uint32_t IDS_BOTH_PRINCIPAL = 18205;
constexpr uint32_t IDS_BOTH_AUXILIARY = 18206;
constexpr uint32_t IDS_EXHAUST_MARKS = 18207;
constexpr uint32_t IDS_EXHAUST_TYPE_UNKNOWN = 18208;

// Dialog templates and controls.
constexpr int IDD_ENGINE_CONFIG = 1008;
constexpr int IDD_REPORT = 1013;
constexpr int IDC_REPORT_GROUP = 1094;
constexpr int IDC_REPORT_LIST = 1096;

// Texts of the setting.
constexpr uint32_t IDS_MAJOR_ERROR = 17014;
constexpr uint32_t IDS_DIALOG_TITLE = 17100;
constexpr uint32_t IDS_COMMAND_FORMAT = 17101;
constexpr uint32_t IDS_NOT_RECEIVED = 17103;
constexpr uint32_t IDS_TABLES_UPDATING = 17104;
constexpr uint32_t IDS_REPORT_TITLE = 17900;
constexpr uint32_t IDS_RESET_FAILED = 18000;
constexpr uint32_t IDS_RESET_QUESTION = 18001;
constexpr uint32_t IDS_ENGINE_RUNNING = 18002;
