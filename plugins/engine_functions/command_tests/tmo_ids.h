// Resource ids of PlgTmo: its dialog templates, their controls and its
// strings, shared by its code and its resource tables.
#pragma once

#include <cstdint>

// Dialog templates.
constexpr int IDD_REPORT = 1009;
constexpr int IDD_TESTS = 1010;

// Controls.
constexpr int IDC_REPORT_LIST = 1015;
// The test dialog.
constexpr int IDC_TESTS_GROUP = 1016;
constexpr int IDC_CHANNEL_A = 1020;  // ... 1025: channels A ... F
constexpr int IDC_SELECTION_GROUP = 1040;
constexpr int IDC_RUN_STOP = 1041;
constexpr int IDC_NOTE_GROUP = 1042;
constexpr int IDC_HELP_TEXT = 1043;
constexpr int IDC_PICTURE = 1044;
constexpr int IDC_WARNING_TEXT = 1045;
constexpr int IDC_WAITING = 1046;
// The warning picture ("IMAGE" resource).
constexpr int IDI_WARNING = 1044;

// Strings.
constexpr uint32_t IDS_REPORT_TITLE = 17300;
constexpr uint32_t IDS_DIALOG_TITLE = 17400;
constexpr uint32_t IDS_SIZE_WRONG = 18000;
constexpr uint32_t IDS_CHANNEL_WRONG = 18001;
constexpr uint32_t IDS_TYPE_UNKNOWN = 18003;
constexpr uint32_t IDS_RUN_CHANNEL_A = 17500;   // ... 17505
constexpr uint32_t IDS_STOP_CHANNEL_A = 17520;  // ... 17525
constexpr uint32_t IDS_LEAVE_WAITING = 18103;
constexpr uint32_t IDS_TESTS_HELP = 19000;
constexpr uint32_t IDS_TESTS_WARNING = 19001;
