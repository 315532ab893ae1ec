// Resource ids of PlgLim: its dialog templates, their controls and its
// strings, shared by its code and its resource tables.
#pragma once

#include <cstdint>

// Dialog templates.
constexpr int IDD_LIMITER = 1006;
constexpr int IDD_REPORT = 1009;

// Controls.
constexpr int IDC_REPORT_LIST = 1015;
constexpr int IDC_PERMISSION_GROUP = 1029;
constexpr int IDC_RPM_GROUP = 1033;
constexpr int IDC_RACE_EDIT = 1034;
constexpr int IDC_LAUNCH_EDIT = 1036;
constexpr int IDC_LAUNCH_LABEL = 1037;
constexpr int IDC_LEAVE_GROUP = 1039;
constexpr int IDC_MIN_TIME_EDIT = 1040;
constexpr int IDC_DECAY_EDIT = 1043;
constexpr int IDC_ENTER_BACK_GROUP = 1045;
constexpr int IDC_REINIT_RPM_EDIT = 1046;
constexpr int IDC_REINIT_WAIT_EDIT = 1049;
constexpr int IDC_ACTION_BAND_EDIT = 1050;
constexpr int IDC_ACTION_BAND_LABEL = 1051;
constexpr int IDC_ACTION_BAND_GROUP = 1066;
constexpr int IDC_NOTE_STATIC = 1072;
constexpr int IDC_LAUNCH_CHECK = 1074;

// Strings.
constexpr uint32_t IDS_REPORT_TITLE = 17300;
constexpr uint32_t IDS_DIALOG_TITLE = 17400;
constexpr uint32_t IDS_SIZE_WRONG = 18000;
constexpr uint32_t IDS_TYPE_UNKNOWN = 18001;
constexpr uint32_t IDS_NOTE_TEXT = 19000;
constexpr uint32_t IDS_HELP_PERMISSION = 20000;
constexpr uint32_t IDS_HELP_RPM = 20001;
constexpr uint32_t IDS_HELP_LEAVE = 20002;
constexpr uint32_t IDS_HELP_ENTER_BACK = 20003;
constexpr uint32_t IDS_HELP_ACTION_BAND = 20004;
