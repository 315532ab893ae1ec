// Resource ids of PlgTmo: its dialog templates, their controls and its
// strings, shared by its code and its resource tables.
#pragma once

#include <cstdint>

// Dialog templates.
constexpr int IDD_REPORT = 1009;

// Controls.
constexpr int IDC_REPORT_LIST = 1015;

// Strings.
constexpr uint32_t IDS_REPORT_TITLE = 17300;
constexpr uint32_t IDS_DIALOG_TITLE = 17400;
constexpr uint32_t IDS_SIZE_WRONG = 18000;
constexpr uint32_t IDS_CHANNEL_WRONG = 18001;
constexpr uint32_t IDS_TYPE_UNKNOWN = 18003;
