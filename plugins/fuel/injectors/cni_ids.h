// Resource ids of PlgCni: its dialog templates, their controls and its
// strings, shared by its code and its resource tables.
#pragma once

#include <cstdint>

// Dialog templates.
constexpr int IDD_REPORT = 1010;
constexpr int IDD_INJECTORS = 1019;

// Controls.
constexpr int IDC_REPORT_LIST = 1079;
constexpr int IDC_SELECT_BUTTON = 1087;
constexpr int IDC_HELP_STATIC = 1090;

// Strings.
constexpr uint32_t IDS_DIALOG_TITLE = 17200;
constexpr uint32_t IDS_REPORT_TITLE = 17300;
constexpr uint32_t IDS_TABLE_UNKNOWN = 18000;
constexpr uint32_t IDS_INJECTION_UNKNOWN = 18001;
constexpr uint32_t IDS_WAIT_UNKNOWN = 18002;
constexpr uint32_t IDS_WAIT_TOO_LARGE = 18003;
constexpr uint32_t IDS_NO_PACK = 18004;
constexpr uint32_t IDS_PACK_KEY = 19000;
constexpr uint32_t IDS_PACK_NOT_SELECTED = 19100;
constexpr uint32_t IDS_DIALOG_NOTE = 20000;
constexpr uint32_t IDS_OPEN_TITLE = 21000;
constexpr uint32_t IDS_SAVE_TITLE = 21010;
constexpr uint32_t IDS_RETRY_SAVE = 21011;
constexpr uint32_t IDS_PACK_DAMAGED = 22000;
constexpr uint32_t IDS_PACK_VERSION = 22001;
constexpr uint32_t IDS_PACK_LOAD_FAILED = 22002;
constexpr uint32_t IDS_PACK_WAIT_TOO_LARGE = 22003;
constexpr uint32_t IDS_PACK_NAME_FAILED = 22100;
constexpr uint32_t IDS_PACK_WAIT_MAP_TOO_LARGE = 22101;
