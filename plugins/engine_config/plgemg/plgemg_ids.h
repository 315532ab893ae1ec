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
constexpr int IDD_ENGINE_PAGE = 1010;
constexpr int IDD_REPORT = 1013;
constexpr int IDD_PHASE_PAGE = 1016;
constexpr int IDC_REPORT_GROUP = 1094;
constexpr int IDC_REPORT_LIST = 1096;

// The configuration dialog.
constexpr int IDC_NOTE_GROUP = 1063;
constexpr int IDC_HELP_STATIC = 1064;
constexpr int IDC_TAB = 1078;
constexpr int IDC_PLACEMENT_STATIC = 1080;

// The engine page.
constexpr int IDC_FLYWHEEL_GROUP = 1055;
constexpr int IDC_SAME_TEETH_RADIO = 1056;
constexpr int IDC_MISSING_1_RADIO = 1057;
constexpr int IDC_MISSING_2_RADIO = 1058;
constexpr int IDC_EXTRA_TOOTH_RADIO = 1059;
constexpr int IDC_REGULAR_RADIO = 1060;
constexpr int IDC_TEETH_COMBO = 1061;
constexpr int IDC_TEETH_LABEL = 1062;
constexpr int IDC_SPECIFIC_RADIO = 1065;
constexpr int IDC_CYLINDER_LABEL = 1068;
constexpr int IDC_ENGINE_GROUP = 1073;
constexpr int IDC_ANGLE_EDIT = 1074;
constexpr int IDC_ANGLE_LABEL = 1075;
constexpr int IDC_RPM_EDIT = 1107;
constexpr int IDC_RPM_LABEL = 1108;
constexpr int IDC_CYLINDER_COMBO = 1117;
constexpr int IDC_SYNC_GROUP = 1118;

// The phase page.
constexpr int IDC_INTAKE_MARKS_COMBO = 1066;
constexpr int IDC_EXHAUST_MARKS_COMBO = 1067;
constexpr int IDC_INTAKE_MARKS_LABEL = 1069;
constexpr int IDC_EXHAUST_MARKS_LABEL = 1070;
constexpr int IDC_INTAKE_TYPE_COMBO = 1071;
constexpr int IDC_EXHAUST_TYPE_COMBO = 1072;
constexpr int IDC_INTAKE_GROUP = 1076;
constexpr int IDC_INTAKE_TYPE_LABEL = 1077;
constexpr int IDC_EXHAUST_GROUP = 1079;
constexpr int IDC_EXHAUST_TYPE_LABEL = 1081;
constexpr int IDC_LEADING_GROUP = 1119;
constexpr int IDC_LEAD_INTAKE_RADIO = 1120;
constexpr int IDC_LEAD_EXHAUST_RADIO = 1121;

// Texts of the configuration dialog.
constexpr uint32_t IDS_PAGES_FAILED = 17102;
constexpr uint32_t IDS_ENGINE_TAB = 17200;
constexpr uint32_t IDS_ENGINE_HELP = 17201;
constexpr uint32_t IDS_PHASE_NONE = 17210;
constexpr uint32_t IDS_PHASE_MARKS_POSITION = 17211;
constexpr uint32_t IDS_PHASE_MARKS_STATE = 17212;
constexpr uint32_t IDS_PHASE_REGULAR_TEETH = 17213;
constexpr uint32_t IDS_PHASE_MISSING_TOOTH = 17214;
constexpr uint32_t IDS_PHASE_SUPPLEMENTARY_TOOTH = 17215;
constexpr uint32_t IDS_PHASE_TAB = 17500;
constexpr uint32_t IDS_PHASE_HELP = 17501;
constexpr uint32_t IDS_RPM_RANGE = 18122;
constexpr uint32_t IDS_ANGLE_RANGE = 18124;
constexpr uint32_t IDS_INTAKE_PHASE_HELP = 20004;
constexpr uint32_t IDS_EXHAUST_PHASE_HELP = 20005;
constexpr uint32_t IDS_FLYWHEEL_HELP = 20007;
constexpr uint32_t IDS_CYLINDERS_HELP = 20008;
constexpr uint32_t IDS_SYNC_HELP = 20009;
constexpr uint32_t IDS_LEADING_PHASE_HELP = 20010;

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
