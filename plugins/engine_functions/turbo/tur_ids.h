// Resource ids of PlgTur: its dialog templates, their controls and its
// strings, shared by its code and its resource tables.
#pragma once

#include <cstdint>

// Dialog templates.
constexpr int IDD_REPORT = 1010;
constexpr int IDD_SCALE = 1012;

// Controls.
constexpr int IDC_REPORT_LIST = 1001;
constexpr int IDC_SCALE_GROUP = 1036;
constexpr int IDC_SCALE_VERTICAL = 1022;
constexpr int IDC_SCALE_VERTICAL_LABEL = 1033;
constexpr int IDC_SCALE_HORIZONTAL = 1023;
constexpr int IDC_SCALE_HORIZONTAL_LABEL = 1035;

// Strings.
constexpr uint32_t IDS_PACK_NOT_RECEIVED = 17017;
constexpr uint32_t IDS_REPORT_TITLE = 17100;
constexpr uint32_t IDS_PACK_TITLE = 17200;
constexpr uint32_t IDS_NO_DATA = 17700;
constexpr uint32_t IDS_SIZE_WRONG = 18000;
constexpr uint32_t IDS_HEADER_WRONG = 18001;
constexpr uint32_t IDS_MODE_VERTICAL_UNKNOWN = 18002;
constexpr uint32_t IDS_MODE_HORIZONTAL_UNKNOWN = 18003;
constexpr uint32_t IDS_RESET_VERTICAL_UNKNOWN = 18004;
constexpr uint32_t IDS_RESET_HORIZONTAL_UNKNOWN = 18005;
constexpr uint32_t IDS_RPM_VERTICAL_UNKNOWN = 18006;
constexpr uint32_t IDS_RPM_HORIZONTAL_UNKNOWN = 18007;
constexpr uint32_t IDS_PRESSURE_VERTICAL_UNKNOWN = 18008;
constexpr uint32_t IDS_PRESSURE_HORIZONTAL_UNKNOWN = 18009;
constexpr uint32_t IDS_RCO_VERTICAL_UNKNOWN = 18010;
constexpr uint32_t IDS_RCO_HORIZONTAL_UNKNOWN = 18011;
