// Resource ids of PlgCmd: its dialog templates, their controls and its
// strings, shared by its code and its resource tables.
#pragma once

#include <cstdint>

// Dialog templates.
constexpr int IDD_REPORT = 1010;
constexpr int IDD_REV_COUNTER = 1011;
constexpr int IDD_MAP_SCALE = 1012;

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

// Strings.
constexpr uint32_t IDS_MAJOR_ERROR = 17014;
constexpr uint32_t IDS_MAP_NEEDS_GOOD_CONFIG = 17017;
constexpr uint32_t IDS_OUTPUT_TITLE = 17100;
constexpr uint32_t IDS_REV_COUNTER_TITLE = 17500;
constexpr uint32_t IDS_REV_COUNTER_TWIN = 17502;
constexpr uint32_t IDS_NO_REV_COUNTER = 17503;
constexpr uint32_t IDS_NO_DATA = 17700;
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
constexpr uint32_t IDS_VALUE_ON = 18500;
constexpr uint32_t IDS_VALUE_OFF = 18501;
constexpr uint32_t IDS_VALUE_ERROR = 18502;
constexpr uint32_t IDS_CONFIGURATION_ERROR = 21000;
constexpr uint32_t IDS_NOT_USED = 21002;
constexpr uint32_t IDS_SHORT_NOT_USED = 23002;
constexpr uint32_t IDS_HELP_NOT_USED = 25000;
constexpr uint32_t IDS_NEGATIVE_HELP = 26000;
