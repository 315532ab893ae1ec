// Resource ids of PlgMds: its dialog templates, their controls and its
// strings, shared by its code and its resource tables.
#pragma once

#include <cstdint>

// Dialog templates.
constexpr int IDD_REPORT = 1009;
constexpr int IDD_MODIFICATIONS = 1010;

// Controls.
constexpr int IDC_REPORT_LIST = 1015;
constexpr int IDC_VARIABLE_COMBO = 1072;
constexpr int IDC_MIN_TEXT = 1074;
constexpr int IDC_MIN_SPIN = 1076;
constexpr int IDC_MIN_SLIDER = 1077;
constexpr int IDC_VARIABLE_LABEL = 1078;
constexpr int IDC_MAX_TEXT = 1080;
constexpr int IDC_MAX_SPIN = 1082;
constexpr int IDC_MAX_SLIDER = 1083;
constexpr int IDC_SAME_CHECK = 1084;
constexpr int IDC_SAME_LABEL = 1085;
constexpr int IDC_TABS = 1086;
constexpr int IDC_NOTE = 1088;

// Strings.
constexpr uint32_t IDS_REPORT_TITLE = 17300;
constexpr uint32_t IDS_SECTION_TITLE = 17310;
constexpr uint32_t IDS_DIALOG_TITLE = 17400;
constexpr uint32_t IDS_NOTE = 17410;
constexpr uint32_t IDS_LIMITS_REVERSED = 17420;
constexpr uint32_t IDS_TAB = 17430;
constexpr uint32_t IDS_GROUP_TITLE = 17500;
constexpr uint32_t IDS_ACTIVATED_ON = 17501;
constexpr uint32_t IDS_NOT_ENABLED = 17502;
constexpr uint32_t IDS_SIZE_WRONG = 18000;
constexpr uint32_t IDS_VARIABLE_UNKNOWN = 18001;
constexpr uint32_t IDS_LIMITS_WRONG = 18002;
constexpr uint32_t IDS_MARKS_WRONG = 18004;
constexpr uint32_t IDS_NO_VARIABLE = 18200;
constexpr uint32_t IDS_HELP_VARIABLE = 20000;
constexpr uint32_t IDS_HELP_SAME = 20001;
constexpr uint32_t IDS_HELP_LIMITS = 20002;
