// Resource ids of PlgGea: its dialog templates, their controls and its
// strings, shared by its code and its resource tables.
#pragma once

#include <cstdint>

// Dialog templates.
constexpr int IDD_REPORT = 1009;

// Controls.
constexpr int IDC_MAX_PEDAL = 1000;
constexpr int IDC_REPORT_LIST = 1001;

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
