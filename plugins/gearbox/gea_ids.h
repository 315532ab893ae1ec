// Resource ids of PlgGea: its dialog templates, their controls and its
// strings, shared by its code and its resource tables.
#pragma once

#include <cstdint>

// Dialog templates.
constexpr int IDD_REPORT = 1009;
constexpr int IDD_MAP_SCALE = 1010;

// Controls.
constexpr int IDC_MAX_PEDAL = 1000;
constexpr int IDC_REPORT_LIST = 1001;
constexpr int IDC_SCALE_GROUP = 1070;
constexpr int IDC_SCALE_VERTICAL = 1071;
constexpr int IDC_SCALE_VERTICAL_LABEL = 1072;
constexpr int IDC_SCALE_HORIZONTAL = 1073;
constexpr int IDC_SCALE_HORIZONTAL_LABEL = 1075;

// Strings.
constexpr uint32_t IDS_MAJOR_ERROR = 17014;
constexpr uint32_t IDS_REPORT_TITLE = 17300;
constexpr uint32_t IDS_EDITOR_TITLE = 17400;
constexpr uint32_t IDS_FORMAT_UNKNOWN = 17401;
constexpr uint32_t IDS_NOT_RECEIVED = 17402;
constexpr uint32_t IDS_GEAR = 17410;
constexpr uint32_t IDS_REVERSE = 17420;
constexpr uint32_t IDS_NEUTRAL = 17421;
constexpr uint32_t IDS_FORMAT_UNKNOWN_18000 = 18000;
constexpr uint32_t IDS_NO_GEAR = 18001;
constexpr uint32_t IDS_TOO_MANY_GEARS = 18002;
constexpr uint32_t IDS_CHANGING_VALUES = 18003;
constexpr uint32_t IDS_SWITCH_KIND_UNKNOWN = 18010;
constexpr uint32_t IDS_NO_SWITCH_INPUT = 18011;
constexpr uint32_t IDS_NO_SWITCH_KIND = 18012;
constexpr uint32_t IDS_SEVERAL_SWITCH_KINDS = 18013;
constexpr uint32_t IDS_SWITCH_INVALID = 18014;
constexpr uint32_t IDS_GEAR_NAMES = 18020;
constexpr uint32_t IDS_GEAR_POSITIONS = 18021;
constexpr uint32_t IDS_SCALE_FIRST = 18022;
constexpr uint32_t IDS_KIND_ANALOG = 18201;
constexpr uint32_t IDS_KIND_LOGIC = 18202;
constexpr uint32_t IDS_KIND_MIXED = 18203;
constexpr uint32_t IDS_KIND_CALCULATED = 18204;
constexpr uint32_t IDS_KIND_TRANSMISSION = 18205;
constexpr uint32_t IDS_KIND_DIFFERENTIAL = 18206;

// The gear box editors: the dialog, its sheet place-holder and the pages.
constexpr int IDD_GEA_EDITOR = 1015;
constexpr int IDD_GEA_GEARS = 1008;
constexpr int IDD_GEA_SHIFT = 1011;
constexpr int IDD_GEA_SWITCH = 1012;
constexpr int IDD_GEA_RECORD = 1016;
constexpr int IDD_GEA_LIMITED_GEARS = 1017;
constexpr int IDD_GEA_LIMITED_SWITCH = 1018;
constexpr int IDC_GEA_GROUP = 1074;
constexpr int IDC_GEA_SHEET_PLACE = 1080;
// Gears page.
constexpr int IDC_GEAR_TABS = 1049;
constexpr int IDC_GEAR_COUNT = 1050;
constexpr int IDC_GEAR_NAME = 1051;
constexpr int IDC_GEAR_LOW_TEXT = 1053;
constexpr int IDC_GEAR_HIGH_TEXT = 1054;
constexpr int IDC_GEAR_LOW_LABEL = 1058;
constexpr int IDC_GEAR_HIGH_LABEL = 1060;
constexpr int IDC_GEAR_NAME_LABEL = 1062;
constexpr int IDC_GEAR_COUNT_LABEL = 1081;
constexpr int IDC_GEAR_RECORD = 1082;
constexpr int IDC_GEAR_RECORD_LABEL = 1083;
constexpr int IDC_GEAR_HELP = 1112;
constexpr int IDC_GEAR_LOW_SPIN = 1123;
constexpr int IDC_GEAR_LOW_SLIDER = 1125;
constexpr int IDC_GEAR_LOW_GROUP = 1126;
constexpr int IDC_GEAR_HIGH_GROUP = 1127;
constexpr int IDC_GEAR_HIGH_SLIDER = 1129;
constexpr int IDC_GEAR_HIGH_SPIN = 1131;
// Shift page.
constexpr int IDC_SHIFT_UP_RPM = 1056;
constexpr int IDC_SHIFT_UP_PEDAL = 1057;
constexpr int IDC_SHIFT_DOWN_RPM = 1059;
constexpr int IDC_SHIFT_UP_RPM_LABEL = 1061;
constexpr int IDC_SHIFT_UP_PEDAL_LABEL = 1063;
constexpr int IDC_SHIFT_DOWN_RPM_LABEL = 1064;
constexpr int IDC_SHIFT_BLANKING = 1065;
constexpr int IDC_SHIFT_BLANKING_LABEL = 1066;
constexpr int IDC_SHIFT_HELP = 1113;
constexpr int IDC_SHIFT_UP_GROUP = 1128;
constexpr int IDC_SHIFT_DOWN_GROUP = 1130;
constexpr int IDC_SHIFT_POST_GROUP = 1132;
// Switch page.
constexpr int IDC_SWITCH_KIND = 1097;
constexpr int IDC_SWITCH_KIND_LABEL = 1098;
constexpr int IDC_SWITCH_UP_GROUP = 1101;
constexpr int IDC_SWITCH_UP_SLIDER = 1102;
constexpr int IDC_SWITCH_UP_SPIN = 1103;
constexpr int IDC_SWITCH_UP_TEXT = 1104;
constexpr int IDC_SWITCH_UP_LABEL = 1105;
constexpr int IDC_SWITCH_DOWN_GROUP = 1106;
constexpr int IDC_SWITCH_DOWN_SLIDER = 1107;
constexpr int IDC_SWITCH_DOWN_SPIN = 1108;
constexpr int IDC_SWITCH_DOWN_TEXT = 1109;
constexpr int IDC_SWITCH_DOWN_LABEL = 1110;
constexpr int IDC_SWITCH_HELP = 1111;
// Restricted gears page.
constexpr int IDC_LGEAR_TABS = 1133;
constexpr int IDC_LGEAR_LOW_GROUP = 1134;
constexpr int IDC_LGEAR_LOW_SLIDER = 1135;
constexpr int IDC_LGEAR_LOW_SPIN = 1136;
constexpr int IDC_LGEAR_LOW_TEXT = 1137;
constexpr int IDC_LGEAR_LOW_LABEL = 1138;
constexpr int IDC_LGEAR_HIGH_SLIDER = 1139;
constexpr int IDC_LGEAR_HIGH_SPIN = 1140;
constexpr int IDC_LGEAR_HIGH_TEXT = 1141;
constexpr int IDC_LGEAR_HIGH_LABEL = 1142;
constexpr int IDC_LGEAR_RECORD = 1143;
constexpr int IDC_LGEAR_RECORD_LABEL = 1144;
constexpr int IDC_LGEAR_HELP = 1145;
constexpr int IDC_LGEAR_HIGH_GROUP = 1146;
// Restricted switch page.
constexpr int IDC_LSWITCH_UP_GROUP = 1147;
constexpr int IDC_LSWITCH_UP_TEXT = 1148;
constexpr int IDC_LSWITCH_UP_LABEL = 1149;
constexpr int IDC_LSWITCH_UP_SLIDER = 1150;
constexpr int IDC_LSWITCH_UP_SPIN = 1151;
constexpr int IDC_LSWITCH_DOWN_GROUP = 1152;
constexpr int IDC_LSWITCH_DOWN_TEXT = 1153;
constexpr int IDC_LSWITCH_DOWN_LABEL = 1154;
constexpr int IDC_LSWITCH_DOWN_SPIN = 1155;
constexpr int IDC_LSWITCH_DOWN_SLIDER = 1156;
constexpr int IDC_LSWITCH_HELP = 1157;

// Editor strings.
constexpr uint32_t IDS_SHEET_CAPTION = 17400;
constexpr uint32_t IDS_ON_OFF_SWITCH = 17430;
constexpr uint32_t IDS_ANALOG_SWITCH = 17431;
constexpr uint32_t IDS_RPM_OUT_OF_LIMITS = 17500;
constexpr uint32_t IDS_THROTTLE_OUT_OF_LIMITS = 17501;
constexpr uint32_t IDS_BLANKING_OUT_OF_LIMITS = 17502;
constexpr uint32_t IDS_GEAR_WINDOW_REVERSED = 17503;
constexpr uint32_t IDS_SWITCH_SELECTION = 18200;
constexpr uint32_t IDS_HELP_GEAR_COUNT = 19000;
constexpr uint32_t IDS_HELP_GEAR_TABS = 19001;
constexpr uint32_t IDS_HELP_GEAR_WINDOW = 19002;
constexpr uint32_t IDS_HELP_DOWN_RPM = 19003;
constexpr uint32_t IDS_HELP_UP_RPM = 19004;
constexpr uint32_t IDS_HELP_UP_PEDAL = 19005;
constexpr uint32_t IDS_HELP_BLANKING = 19006;
constexpr uint32_t IDS_HELP_SWITCH_KIND = 19007;
constexpr uint32_t IDS_HELP_GEAR_NAME = 19008;
constexpr uint32_t IDS_HELP_UP_LEVEL = 19009;
constexpr uint32_t IDS_HELP_DOWN_LEVEL = 19010;
constexpr uint32_t IDS_HELP_RECORD = 19011;
constexpr uint32_t IDS_HELP_EDITOR = 19100;
constexpr uint32_t IDS_NOTE_GEARS = 20000;
constexpr uint32_t IDS_NOTE_SHIFT = 20010;
constexpr uint32_t IDS_NOTE_SWITCH = 20020;
constexpr uint32_t IDS_HELP_LIMITED_TABS = 21000;
constexpr uint32_t IDS_HELP_LIMITED_EDITOR = 21001;
constexpr uint32_t IDS_NOTE_LIMITED_GEARS = 22000;
constexpr uint32_t IDS_NOTE_LIMITED_SWITCH = 22001;

// The gear-position recording.
constexpr int IDC_REC_GROUP = 1114;
constexpr int IDC_REC_GEAR = 1115;
constexpr int IDC_REC_GEAR_LABEL = 1116;
constexpr int IDC_REC_NEXT = 1117;
constexpr int IDC_REC_NEXT_LABEL = 1118;
constexpr int IDC_REC_PROGRESS = 1119;
constexpr int IDC_REC_HOW_GROUP = 1120;
constexpr int IDC_REC_HELP = 1121;
constexpr int IDC_REC_VALUE = 1122;
constexpr int IDC_REC_VALUE_LABEL = 1124;
constexpr uint32_t IDS_NO_CONNECTION = 17011;
constexpr uint32_t IDS_RECORD_TITLE = 17600;
constexpr uint32_t IDS_WAITING_TO_RECORD = 17610;
constexpr uint32_t IDS_RECORD_TOO_HIGH = 17620;
constexpr uint32_t IDS_NOTE_RECORD = 20030;
