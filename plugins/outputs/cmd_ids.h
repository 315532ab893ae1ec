// Resource ids of PlgCmd: its dialog templates, their controls and its
// strings, shared by its code and its resource tables.
#pragma once

#include <cstdint>

// Dialog templates.
constexpr int IDD_REPORT = 1010;
constexpr int IDD_REV_COUNTER = 1011;
constexpr int IDD_MAP_SCALE = 1012;
constexpr int IDD_OUTPUT = 1013;
constexpr int IDD_PEAK_HOLD = 1014;

// Controls.
constexpr int IDC_REPORT_LIST = 1001;
// Map-scale dialog.
constexpr int IDC_SCALE_VERTICAL = 1022;
constexpr int IDC_SCALE_HORIZONTAL = 1023;
constexpr int IDC_SCALE_VERTICAL_LABEL = 1033;
constexpr int IDC_SCALE_HORIZONTAL_LABEL = 1035;
constexpr int IDC_SCALE_GROUP = 1073;
// Rev-counter dialog.
constexpr int IDC_CTO_GROUP = 1068;
constexpr int IDC_CTO_PULSES = 1069;
constexpr int IDC_CTO_PULSES_LABEL = 1070;
constexpr int IDC_CTO_NOTE_GROUP = 1071;
constexpr int IDC_CTO_HELP = 1072;
// Output settings dialog.
constexpr int IDC_PWM_TYPES = 1024;
constexpr int IDC_ONOFF_TYPES = 1025;
constexpr int IDC_PARAMETER = 1028;
constexpr int IDC_PWM_LABEL = 1034;
constexpr int IDC_ONOFF_LABEL = 1036;
constexpr int IDC_PARAMETER_LABEL = 1037;
constexpr int IDC_COMMAND_GROUP = 1074;
constexpr int IDC_ANGULAR_TYPES = 1075;
constexpr int IDC_ANGULAR_LABEL = 1076;
constexpr int IDC_SYNC_TYPES = 1077;
constexpr int IDC_SYNC_LABEL = 1078;
constexpr int IDC_USAGE_GROUP = 1079;
constexpr int IDC_USAGE_HELP = 1080;
constexpr int IDC_PEAK_HOLD_MODE = 1081;
constexpr int IDC_INVERSION = 1082;
constexpr int IDC_PEAK_HOLD_TUNING = 1083;
constexpr int IDC_PEAK_HOLD_TUNING_LABEL = 1084;
constexpr int IDC_PUSH_PULL_MODE = 1086;
// Peak-and-hold dialog.
constexpr int IDC_DURATION_GROUP = 1085;
constexpr int IDC_DURATION_VALUE = 1087;
constexpr int IDC_DURATION_LABEL = 1088;
constexpr int IDC_DURATION_SLIDER = 1089;
constexpr int IDC_DURATION_SPIN = 1090;
constexpr int IDC_PEAK_GROUP = 1091;
constexpr int IDC_PEAK_VALUE = 1092;
constexpr int IDC_PEAK_LABEL = 1093;
constexpr int IDC_PEAK_SLIDER = 1094;
constexpr int IDC_PEAK_SPIN = 1095;
constexpr int IDC_HOLD_GROUP = 1096;
constexpr int IDC_HOLD_VALUE = 1097;
constexpr int IDC_HOLD_LABEL = 1098;
constexpr int IDC_HOLD_SLIDER = 1099;
constexpr int IDC_HOLD_SPIN = 1100;

// Strings.
constexpr uint32_t IDS_MAJOR_ERROR = 17014;
constexpr uint32_t IDS_MAP_NEEDS_GOOD_CONFIG = 17017;
constexpr uint32_t IDS_OUTPUT_TITLE = 17100;
constexpr uint32_t IDS_PEAK_HOLD_TITLE = 17200;
constexpr uint32_t IDS_NO_PEAK = 17201;
constexpr uint32_t IDS_NO_PEAK_REGULATION = 17202;
constexpr uint32_t IDS_NO_HOLD_REGULATION = 17203;
constexpr uint32_t IDS_REV_COUNTER_TITLE = 17500;
constexpr uint32_t IDS_REV_COUNTER_TWIN = 17502;
constexpr uint32_t IDS_NO_REV_COUNTER = 17503;
constexpr uint32_t IDS_NO_DATA = 17700;
constexpr uint32_t IDS_VALUE_EDIT_ERROR = 17800;
constexpr uint32_t IDS_CORRECT_TWIN_FIRST = 17801;
constexpr uint32_t IDS_TUNE_POSITIVE_FIRST = 17802;
constexpr uint32_t IDS_POSITIVE_WITHHELD = 17803;
constexpr uint32_t IDS_REPORT_TITLE = 17300;
constexpr uint32_t IDS_TABLE_UNKNOWN = 18000;
constexpr uint32_t IDS_LAYOUT_UNKNOWN = 18001;
constexpr uint32_t IDS_TYPE_NOT_ALLOWED = 18002;
constexpr uint32_t IDS_VERTICAL_INPUT_UNKNOWN = 18003;
constexpr uint32_t IDS_HORIZONTAL_INPUT_UNKNOWN = 18004;
constexpr uint32_t IDS_PARAMETER_OUT_OF_LIMITS = 18005;
constexpr uint32_t IDS_TWIN_CONFLICT = 18006;
constexpr uint32_t IDS_MODE_UNKNOWN = 18010;
constexpr uint32_t IDS_SEVERAL_MODES = 18011;
constexpr uint32_t IDS_MODE_MISMATCH = 18012;
constexpr uint32_t IDS_PEAK_HOLD_ERROR = 18013;
constexpr uint32_t IDS_SEVERAL_HIGH_PRESSURE = 18030;
constexpr uint32_t IDS_UNIQUE_REPEATED = 18031;
constexpr uint32_t IDS_PUSH_PULL = 18250;
constexpr uint32_t IDS_PEAK_HOLD = 18251;
constexpr uint32_t IDS_STANDARD = 18252;
constexpr uint32_t IDS_INVERTED = 18253;
constexpr uint32_t IDS_TO_GROUND = 18254;
constexpr uint32_t IDS_NOT_TO_GROUND = 18255;
constexpr uint32_t IDS_OUTPUT_TO_GROUND = 18300;
constexpr uint32_t IDS_OUTPUT_INVERTED = 18301;
constexpr uint32_t IDS_PWM_FREQUENCY = 18302;
constexpr uint32_t IDS_PULSES_PER_CYCLE = 18303;
constexpr uint32_t IDS_VALUE_ON = 18500;
constexpr uint32_t IDS_VALUE_OFF = 18501;
constexpr uint32_t IDS_VALUE_ERROR = 18502;
// Context help of the output settings and peak-and-hold dialogs.
constexpr uint32_t IDS_HELP_TYPES = 20000;
constexpr uint32_t IDS_HELP_PARAMETER = 20001;
constexpr uint32_t IDS_HELP_PEAK_HOLD_MODE = 20002;
constexpr uint32_t IDS_HELP_PUSH_PULL_MODE = 20003;
constexpr uint32_t IDS_HELP_INVERSION = 20004;
constexpr uint32_t IDS_HELP_FIXED_STATE = 20005;
constexpr uint32_t IDS_HELP_PEAK_DURATION = 20100;
constexpr uint32_t IDS_HELP_PEAK_LEVEL = 20101;
constexpr uint32_t IDS_HELP_HOLD_LEVEL = 20102;
constexpr uint32_t IDS_CONFIGURATION_ERROR = 21000;
constexpr uint32_t IDS_NOT_USED = 21002;
constexpr uint32_t IDS_SHORT_NOT_USED = 23002;
constexpr uint32_t IDS_HELP_NOT_USED = 25000;
constexpr uint32_t IDS_NEGATIVE_HELP = 26000;
