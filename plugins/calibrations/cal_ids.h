// Resource ids of PlgCal: dialog templates, controls and strings.
#pragma once

#include <cstdint>

// ---- templates ----
constexpr int IDD_CAL_PEDAL = 1002;      // accelerator pedal page
constexpr int IDD_CAL_TDC = 1003;        // TDC mark page (modeless)
constexpr int IDD_CAL_TICKOVER = 1009;   // tick-over page
constexpr int IDD_CAL_INTAKE = 1012;     // intake camshaft mark page (modeless)
constexpr int IDD_CAL_EXHAUST = 1013;    // exhaust camshaft mark page (modeless)
constexpr int IDD_CAL_REPORT = 1014;     // report window
constexpr int IDD_CAL_FORCED = 1015;     // motor, throttle and EGR pages

// ---- report ----
constexpr int IDC_REPORT_LIST = 1105;
constexpr int IDC_REPORT_GROUP = 1104;

// ---- pedal page (1002) ----
constexpr int IDC_PED_MINI_CAPTION = 1002;
constexpr int IDC_PED_MAXI_CAPTION = 1003;
constexpr int IDC_PED_LIVE_CAPTION = 1004;
constexpr int IDC_PED_RECORD_MINI = 1005;
constexpr int IDC_PED_RECORD_MAXI = 1006;
constexpr int IDC_PED_LIVE = 1007;
constexpr int IDC_PED_MINI = 1008;
constexpr int IDC_PED_MAXI = 1009;
constexpr int IDC_PED_GROUP = 1010;
constexpr int IDC_PED_NOTE_GROUP = 1053;
constexpr int IDC_PED_NOTE = 1054;

// ---- forced pages (1015) ----
constexpr int IDC_POT_GROUP = 1010;
constexpr int IDC_POT_LIVE_CAPTION = 1108;
constexpr int IDC_POT_LIVE = 1109;
constexpr int IDC_POT_MIN_CAPTION = 1110;
constexpr int IDC_POT_MIN = 1111;
constexpr int IDC_POT_MAX_CAPTION = 1112;
constexpr int IDC_POT_MAX = 1113;
constexpr int IDC_POT_NOTE_GROUP = 1116;
constexpr int IDC_POT_NOTE = 1117;
constexpr int IDC_POT_RUN = 1118;

// ---- tick-over page (1009) ----
constexpr int IDC_RAC_RPM_GROUP = 1066;
constexpr int IDC_RAC_BASE = 1067;
constexpr int IDC_RAC_OFFSET = 1068;
constexpr int IDC_RAC_BASE_LABEL = 1069;
constexpr int IDC_RAC_OFFSET_LABEL = 1070;
constexpr int IDC_RAC_PEDAL_GROUP = 1071;
constexpr int IDC_RAC_LIVE = 1072;
constexpr int IDC_RAC_LIVE_LABEL = 1073;
constexpr int IDC_RAC_TARGET = 1074;
constexpr int IDC_RAC_TARGET_LABEL = 1075;
constexpr int IDC_RAC_RECORD = 1076;
constexpr int IDC_RAC_RECORD_LABEL = 1077;
constexpr int IDC_RAC_PROGRESS = 1078;
constexpr int IDC_RAC_HELP_GROUP = 1079;
constexpr int IDC_RAC_HELP = 1080;

// ---- TDC page (1003) ----
constexpr int IDC_TDC_GROUP = 1011;
constexpr int IDC_TDC_SLIDER = 1012;
constexpr int IDC_TDC_DEGREES_LABEL = 1016;
constexpr int IDC_TDC_DEGREE_SPIN = 1017;
constexpr int IDC_TDC_FIXED_SPIN = 1018;
constexpr int IDC_TDC_TENTH_SPIN = 1019;
constexpr int IDC_TDC_FRACTION_LABEL = 1020;
constexpr int IDC_TDC_DEGREES = 1021;
constexpr int IDC_TDC_HUNDREDTHS = 1022;
constexpr int IDC_TDC_FIXED = 1023;
constexpr int IDC_TDC_FIXED_GROUP = 1121;
constexpr int IDC_TDC_FIXED_NOTE = 1122;

// ---- intake camshaft page (1012) ----
constexpr int IDC_PHA_GROUP = 1088;
constexpr int IDC_PHA_SLIDER = 1089;
constexpr int IDC_PHA_DEGREES = 1090;
constexpr int IDC_PHA_DEGREE_SPIN = 1091;
constexpr int IDC_PHA_HUNDREDTHS = 1092;
constexpr int IDC_PHA_TENTH_SPIN = 1093;
constexpr int IDC_PHA_DEGREES_LABEL = 1094;
constexpr int IDC_PHA_FRACTION_LABEL = 1095;

// ---- exhaust camshaft page (1013) ----
constexpr int IDC_PHE_GROUP = 1096;
constexpr int IDC_PHE_SLIDER = 1097;
constexpr int IDC_PHE_DEGREES = 1098;
constexpr int IDC_PHE_DEGREE_SPIN = 1099;
constexpr int IDC_PHE_HUNDREDTHS = 1100;
constexpr int IDC_PHE_TENTH_SPIN = 1101;
constexpr int IDC_PHE_DEGREES_LABEL = 1102;
constexpr int IDC_PHE_FRACTION_LABEL = 1103;

// ---- strings ----
constexpr uint32_t IDS_BUSY = 17010;
constexpr uint32_t IDS_CONNECTION_LOST = 17011;
constexpr uint32_t IDS_TRANSMIT_ERROR = 17012;
constexpr uint32_t IDS_ACTION_ABORTED = 17013;
constexpr uint32_t IDS_NOT_RECEIVED = 17014;
constexpr uint32_t IDS_MAJOR_ERROR = 17015;

constexpr uint32_t IDS_PED_MISSING = 17201;
constexpr uint32_t IDS_PED_TOO_CLOSE = 17202;
constexpr uint32_t IDS_PED_CLOSE_WARNING = 17203;
constexpr uint32_t IDS_PED_HELP = 17210;
constexpr uint32_t IDS_PED_LIVE_CAPTION = 17211;
constexpr uint32_t IDS_PED_MINI_CAPTION = 17212;
constexpr uint32_t IDS_PED_MAXI_CAPTION = 17213;
constexpr uint32_t IDS_PEL_MISSING = 17301;
constexpr uint32_t IDS_PEL_TOO_CLOSE = 17302;
constexpr uint32_t IDS_PEL_CLOSE_WARNING = 17303;
constexpr uint32_t IDS_PEL_HELP = 17310;
constexpr uint32_t IDS_PAP_MISSING = 17401;
constexpr uint32_t IDS_PAP_TOO_CLOSE = 17402;
constexpr uint32_t IDS_PAP_CLOSE_WARNING = 17403;
constexpr uint32_t IDS_PAP_HELP = 17410;
constexpr uint32_t IDS_EGR_MISSING = 17501;
constexpr uint32_t IDS_EGR_TOO_CLOSE = 17502;
constexpr uint32_t IDS_EGR_CLOSE_WARNING = 17503;
constexpr uint32_t IDS_EGR_HELP = 17510;

constexpr uint32_t IDS_RAC_TITLE = 17600;
constexpr uint32_t IDS_RAC_LIVE_CAPTION = 17601;
constexpr uint32_t IDS_RAC_TARGET_CAPTION = 17602;
constexpr uint32_t IDS_RAC_RECORD_CAPTION = 17603;
constexpr uint32_t IDS_RAC_GROUP_CAPTION = 17604;
constexpr uint32_t IDS_RAC_HELP = 17610;

constexpr uint32_t IDS_PHA_TITLE = 17700;
constexpr uint32_t IDS_PHE_TITLE = 17800;
constexpr uint32_t IDS_TDC_TITLE = 17900;

constexpr uint32_t IDS_CURVE_NOT_KNOWN = 18000;
constexpr uint32_t IDS_CURVE_OUTPUTS = 18001;
constexpr uint32_t IDS_REPORT_TITLE = 18100;

constexpr uint32_t IDS_HELP_TDC_PHASE = 20000;
constexpr uint32_t IDS_HELP_TDC_MARK = 20001;
constexpr uint32_t IDS_HELP_INTAKE = 20100;
constexpr uint32_t IDS_HELP_EXHAUST = 20200;
