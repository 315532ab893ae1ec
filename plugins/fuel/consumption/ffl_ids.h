// Resource ids of PlgFfl: its dialog templates, their controls and its
// strings, shared by its code and its resource tables.
#pragma once

#include <cstdint>

// Dialog templates.
constexpr int IDD_REPORT = 1009;
constexpr int IDD_FULL_EDITOR = 1010;
constexpr int IDD_RESTRICTED_EDITOR = 1011;

// Controls.
constexpr int IDC_REPORT_LIST = 1015;
constexpr int IDC_COMBO = 1072;
constexpr int IDC_MIN_GROUP = 1073;
constexpr int IDC_MIN_DISPLAY = 1074;
constexpr int IDC_MIN_STEP_100 = 1076;
constexpr int IDC_MIN_STEP_10 = 1077;
constexpr int IDC_MIN_STEP_1 = 1078;
constexpr int IDC_MIN_SLIDER = 1079;
constexpr int IDC_VARIABLE_LABEL = 1080;
constexpr int IDC_MAX_GROUP = 1081;
constexpr int IDC_MAX_DISPLAY = 1082;
constexpr int IDC_MAX_STEP_100 = 1084;
constexpr int IDC_MAX_STEP_10 = 1085;
constexpr int IDC_MAX_STEP_1 = 1086;
constexpr int IDC_MAX_SLIDER = 1087;
constexpr int IDC_NOTE_STATIC = 1089;
constexpr int IDC_RESET_GROUP = 1090;
constexpr int IDC_CALCULATION_GROUP = 1091;
constexpr int IDC_CALCULATION_CHECK = 1092;
constexpr int IDC_FULL_RESET_BUTTON = 1093;
constexpr int IDC_CLI_NO_EXTERNAL = 1096;
constexpr int IDC_CLI_EXTERNAL = 1097;
constexpr int IDC_RESTRICTED_RESET_BUTTON = 1098;
constexpr int IDC_CLI_NOTE_STATIC = 1100;
constexpr int IDC_CLI_NOT_ACTIVATED = 1101;
constexpr int IDC_CLI_ACTIVATED = 1102;

// Strings.
constexpr uint32_t IDS_REPORT_TITLE = 17300;
constexpr uint32_t IDS_DIALOG_TITLE = 17400;
constexpr uint32_t IDS_FULL_NOTE = 17410;
constexpr uint32_t IDS_RESTRICTED_NOTE = 17411;
constexpr uint32_t IDS_MIN_ABOVE_MAX = 17420;
constexpr uint32_t IDS_SIZE_WRONG = 18000;
constexpr uint32_t IDS_RESET_VARIABLE_UNKNOWN = 18001;
constexpr uint32_t IDS_RESET_VALUES = 18002;
constexpr uint32_t IDS_STRUCTURE_UNKNOWN = 18004;
constexpr uint32_t IDS_NO_EXTERNAL_RESET = 18200;
constexpr uint32_t IDS_HELP_RESET_VARIABLE = 20000;
constexpr uint32_t IDS_HELP_CALCULATION = 20001;
constexpr uint32_t IDS_HELP_LIMITS = 20002;
