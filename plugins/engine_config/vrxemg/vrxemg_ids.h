// Resource ids of VrxEmg: its dialog templates, their controls and its
// strings, shared by its code and its resource tables.
#pragma once

#include <cstdint>

#include "../common/engine_check_ids.h"

// Dialog templates.
constexpr int IDD_ENGINE_CONFIG = 1008;
constexpr int IDD_REPORT = 1010;

// Controls.
constexpr int IDC_REPORT_GROUP = 1048;
constexpr int IDC_REPORT_LIST = 1049;
constexpr int IDC_FLYWHEEL_GROUP = 1020;
constexpr int IDC_SAME_TEETH_RADIO = 1021;
constexpr int IDC_MISSING_1_RADIO = 1022;
constexpr int IDC_MISSING_2_RADIO = 1023;
constexpr int IDC_EXTRA_TOOTH_RADIO = 1024;
constexpr int IDC_REGULAR_RADIO = 1025;
constexpr int IDC_TEETH_COMBO = 1026;
constexpr int IDC_TEETH_LABEL = 1027;
constexpr int IDC_NOTE_GROUP = 1028;
constexpr int IDC_OCCURRENCE_COMBO = 1029;
constexpr int IDC_HELP_STATIC = 1030;
constexpr int IDC_OCCURRENCE_LABEL = 1031;
constexpr int IDC_SPECIFIC_RADIO = 1032;
constexpr int IDC_PHASE_TEETH_COMBO = 1033;
constexpr int IDC_MISSING_3_RADIO = 1034;
constexpr int IDC_START_COMBO = 1035;
constexpr int IDC_MISSING_4_RADIO = 1036;
constexpr int IDC_CYLINDER_LABEL = 1037;
constexpr int IDC_PHASE_TEETH_LABEL = 1038;
constexpr int IDC_START_LABEL = 1039;
constexpr int IDC_TYPE_COMBO = 1040;
constexpr int IDC_ENGINE_GROUP = 1041;
constexpr int IDC_ANGLE_EDIT = 1042;
constexpr int IDC_ANGLE_LABEL = 1043;
constexpr int IDC_PHASE_GROUP = 1044;
constexpr int IDC_TYPE_LABEL = 1045;
constexpr int IDC_TAB = 1046;
constexpr int IDC_PLACEMENT_STATIC = 1047;
constexpr int IDC_RPM_EDIT = 1050;
constexpr int IDC_RPM_LABEL = 1051;
constexpr int IDC_CYLINDER_COMBO = 1052;
constexpr int IDC_SYNC_GROUP = 1053;

// Strings.
constexpr uint32_t IDS_MAJOR_ERROR = 17014;
constexpr uint32_t IDS_DIALOG_TITLE = 17100;
constexpr uint32_t IDS_COMMAND_FORMAT = 17101;
constexpr uint32_t IDS_NOT_RECEIVED = 17103;
constexpr uint32_t IDS_TABLES_UPDATING = 17104;
constexpr uint32_t IDS_ENGINE_TAB = 17200;
constexpr uint32_t IDS_ENGINE_HELP = 17201;
constexpr uint32_t IDS_PHASE_NONE = 17210;
constexpr uint32_t IDS_PHASE_MARKS_POSITION = 17211;
constexpr uint32_t IDS_PHASE_MARKS_STATE = 17212;
constexpr uint32_t IDS_PHASE_REGULAR_TEETH = 17213;
constexpr uint32_t IDS_PHASE_MISSING_TOOTH = 17214;
constexpr uint32_t IDS_PHASE_SUPPLEMENTARY_TOOTH = 17215;
constexpr uint32_t IDS_PHASE_DYNAMIC = 17216;
constexpr uint32_t IDS_PHASE_TAB = 17500;
constexpr uint32_t IDS_PHASE_HELP = 17501;
constexpr uint32_t IDS_REPORT_TITLE = 17900;
constexpr uint32_t IDS_RESET_FAILED = 18000;
constexpr uint32_t IDS_RESET_QUESTION = 18001;
constexpr uint32_t IDS_ENGINE_RUNNING = 18002;
constexpr uint32_t IDS_TEETH_NOT_DIVISIBLE = 18116;
constexpr uint32_t IDS_KIND_REFERENCES = 18117;
constexpr uint32_t IDS_RPM_RANGE = 18122;
constexpr uint32_t IDS_MINIMUM_ANGLE = 18123;
constexpr uint32_t IDS_ANGLE_RANGE = 18124;
constexpr uint32_t IDS_PHASE_TEETH = 18200;
constexpr uint32_t IDS_PHASE_START_TOOTH = 18201;
constexpr uint32_t IDS_PHASE_TYPE_UNKNOWN = 18202;
constexpr uint32_t IDS_PHASE_FLYWHEEL_TOO_SMALL = 18203;
constexpr uint32_t IDS_PHASE_MARK = 18204;
constexpr uint32_t IDS_PHASE_REGULAR_FLYWHEEL = 18205;
constexpr uint32_t IDS_PHASE_ASSIGNMENT = 18206;
constexpr uint32_t IDS_AUXILIARY_PHASE = 18207;
constexpr uint32_t IDS_SYNC_ROUNDS = 18208;
constexpr uint32_t IDS_PHASE_REFERENCES = 18209;
constexpr uint32_t IDS_PHASE_MARKS = 18300;
constexpr uint32_t IDS_SYNC_ROUNDS_18301 = 18301;
constexpr uint32_t IDS_START_TOOTH = 19010;
constexpr uint32_t IDS_PHASE_CONTROLS_HELP = 20004;
constexpr uint32_t IDS_FLYWHEEL_CONTROLS_HELP = 20007;
constexpr uint32_t IDS_ANGLE_CONTROLS_HELP = 20008;
constexpr uint32_t IDS_SYNC_CONTROLS_HELP = 20009;
