// Resource ids of PlgCou: its dialog templates, their controls and its
// strings, shared by its code and its resource tables.
#pragma once

#include <cstdint>

// Dialog templates.
constexpr int IDD_REPORT = 1010;
constexpr int IDD_SCALE = 1011;

// Controls.
constexpr int IDC_REPORT_LIST = 1001;
constexpr int IDC_SCALE_GROUP = 1036;
constexpr int IDC_SCALE_VERTICAL = 1022;
constexpr int IDC_SCALE_VERTICAL_LABEL = 1033;
constexpr int IDC_SCALE_HORIZONTAL = 1023;
constexpr int IDC_SCALE_HORIZONTAL_LABEL = 1035;

// Strings.
constexpr uint32_t IDS_REPORT_TITLE = 17100;
constexpr uint32_t IDS_DIALOG_TITLE = 17200;
constexpr uint32_t IDS_NO_DATA = 17700;
constexpr uint32_t IDS_SIZE_WRONG = 18000;
constexpr uint32_t IDS_MARKS_WRONG = 18001;
constexpr uint32_t IDS_VERTICAL_UNKNOWN = 18002;
constexpr uint32_t IDS_HORIZONTAL_UNKNOWN = 18003;
