// Resource ids of PlgPid: its dialog templates, their controls and its
// strings, shared by its code and its resource tables.
#pragma once

#include <cstdint>

// Dialog templates.
constexpr int IDD_REPORT = 1010;
constexpr int IDD_MAP_DIALOG = 1012;
constexpr int IDD_PID_DIALOG = 1021;

// Controls.
constexpr int IDC_REPORT_LIST = 1001;
constexpr int IDC_MAP_VERTICAL_COMBO = 1022;
constexpr int IDC_MAP_HORIZONTAL_COMBO = 1023;
constexpr int IDC_MAP_GROUP = 1036;
constexpr int IDC_MAP_VERTICAL_LABEL = 1033;
constexpr int IDC_MAP_HORIZONTAL_LABEL = 1035;
constexpr int IDC_PID_VARIABLE_COMBO = 1122;
constexpr int IDC_PID_NOTE_STATIC = 1125;

// Strings.
constexpr uint32_t IDS_MAJOR_ERROR = 17014;
constexpr uint32_t IDS_NOT_RECEIVED = 17017;
constexpr uint32_t IDS_REPORT_TITLE = 17100;
constexpr uint32_t IDS_PID_TITLE = 17200;
constexpr uint32_t IDS_TARGET_MAP_TITLE = 17201;
constexpr uint32_t IDS_PROPORTIONAL_MAP_TITLE = 17202;
constexpr uint32_t IDS_DIFFERENTIAL_MAP_TITLE = 17203;
constexpr uint32_t IDS_INCREMENT_MAP_TITLE = 17204;
constexpr uint32_t IDS_RESET_MAP_TITLE = 17205;
constexpr uint32_t IDS_PID_NOTE = 17300;
constexpr uint32_t IDS_NO_DATA = 17700;
constexpr uint32_t IDS_CONFIG_UNKNOWN = 18000;
constexpr uint32_t IDS_CONFIG_STRUCTURE = 18001;
constexpr uint32_t IDS_LOOP_VARIABLE = 18002;
constexpr uint32_t IDS_TARGET_VERTICAL_UNKNOWN = 18003;
constexpr uint32_t IDS_TARGET_MAP_STRUCTURE = 18010;
constexpr uint32_t IDS_TARGET_MAP_LIMITS = 18011;
constexpr uint32_t IDS_STATUS_CONFIG_ERROR = 18200;
constexpr uint32_t IDS_STATUS_NOT_ACTIVATED = 18201;
constexpr uint32_t IDS_STATUS_LOOP_ERROR = 18202;
constexpr uint32_t IDS_STATUS_ACTIVATED = 18203;
constexpr uint32_t IDS_ABOVE_MAXIMUM = 18500;
constexpr uint32_t IDS_BELOW_MINIMUM = 18501;
constexpr uint32_t IDS_INACTIVE = 18502;
constexpr uint32_t IDS_FORMAT_REFUSED = 18503;
constexpr uint32_t IDS_RESET_LET = 18600;
constexpr uint32_t IDS_RESET_RESET = 18601;
constexpr uint32_t IDS_RESET_ERROR = 18602;
constexpr uint32_t IDS_TO_STABLE = 18603;
constexpr uint32_t IDS_TO_LET = 18604;
constexpr uint32_t IDS_TO_RESET = 18605;
