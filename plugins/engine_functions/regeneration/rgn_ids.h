// Resource ids of PlgRgn: its dialog templates, their controls and its
// strings, shared by its code and its resource tables.
#pragma once

#include <cstdint>

// Dialog templates.
constexpr int IDD_REPORT = 1010;
constexpr int IDD_REGENERATION = 1021;

// Controls.
constexpr int IDC_REPORT_LIST = 1001;
constexpr int IDC_NOTE_STATIC = 1125;
constexpr int IDC_PERMISSION_CHECK = 1126;

// Strings.
constexpr uint32_t IDS_NOT_RECEIVED = 17017;
constexpr uint32_t IDS_REPORT_TITLE = 17100;
constexpr uint32_t IDS_DIALOG_TITLE = 17200;
constexpr uint32_t IDS_NOTE = 17300;
constexpr uint32_t IDS_PERMISSION_UNKNOWN = 18000;
