// Resource ids of PlgCmd: its dialog templates, their controls and its
// strings, shared by its code and its resource tables.
#pragma once

#include <cstdint>

// Dialog templates.
constexpr int IDD_REPORT = 1010;

// Controls.
constexpr int IDC_REPORT_LIST = 1001;

// Strings.
constexpr uint32_t IDS_MAJOR_ERROR = 17014;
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
