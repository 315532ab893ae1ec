// Resource ids of PlgCmp: its dialog templates, their controls and its
// strings, shared by its code and its resource tables.
#pragma once

#include <cstdint>

// Dialog templates.
constexpr int IDD_REPORT = 1010;
constexpr int IDD_SCALE = 1012;

// Controls.
constexpr int IDC_REPORT_GROUP = 1000;
constexpr int IDC_REPORT_LIST = 1001;
constexpr int IDC_SCALE_GROUP = 1074;
constexpr int IDC_SCALE_VERTICAL = 1022;
constexpr int IDC_SCALE_VERTICAL_LABEL = 1033;
constexpr int IDC_SCALE_HORIZONTAL = 1023;
constexpr int IDC_SCALE_HORIZONTAL_LABEL = 1035;

// Strings.
constexpr uint32_t IDS_MAJOR_ERROR = 17014;
constexpr uint32_t IDS_DIALOG_TITLE = 17100;
constexpr uint32_t IDS_REPORT_TITLE = 17300;
constexpr uint32_t IDS_NO_DATA = 17700;
constexpr uint32_t IDS_SIZE_WRONG = 18000;
constexpr uint32_t IDS_VERTICAL_UNKNOWN = 18001;
constexpr uint32_t IDS_HORIZONTAL_UNKNOWN = 18002;
constexpr uint32_t IDS_MARKS_WRONG = 18004;
constexpr uint32_t IDS_STATE_ERROR = 18200;
constexpr uint32_t IDS_STATE_ACTIVATED = 18201;
constexpr uint32_t IDS_STATE_NOT_ACTIVATED = 18202;
constexpr uint32_t IDS_STATUS_LET = 18500;
constexpr uint32_t IDS_STATUS_CUT = 18501;
constexpr uint32_t IDS_STATUS_ERROR = 18502;
constexpr uint32_t IDS_STATUS_FORBID = 18503;
constexpr uint32_t IDS_TREND_STABLE = 18510;
constexpr uint32_t IDS_TREND_LET = 18511;
constexpr uint32_t IDS_TREND_CUT = 18512;
constexpr uint32_t IDS_TREND_FORBID = 18513;
