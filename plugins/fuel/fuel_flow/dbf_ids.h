// Resource ids of PlgDbf: its dialog templates, their controls and its
// strings, shared by its code and its resource tables.
#pragma once

#include <cstdint>

// Dialog templates.
constexpr int IDD_REPORT = 1009;
constexpr int IDD_MAP_SCALE = 1010;

// Controls.
constexpr int IDC_REPORT_LIST = 1015;
constexpr int IDC_SCALE_GROUP = 1073;
constexpr int IDC_SCALE_VERTICAL = 1071;
constexpr int IDC_SCALE_VERTICAL_LABEL = 1075;
constexpr int IDC_SCALE_HORIZONTAL = 1067;
constexpr int IDC_SCALE_HORIZONTAL_LABEL = 1068;

// Strings.
constexpr uint32_t IDS_REPORT_TITLE = 17300;
constexpr uint32_t IDS_MAPS_CHANGED_HEAD = 17400;
constexpr uint32_t IDS_MAPS_CHANGED_TAIL = 17401;
constexpr uint32_t IDS_MAP_CHANGED = 17402;
constexpr uint32_t IDS_INPUTS_CHANGED_HEAD = 17410;
constexpr uint32_t IDS_INPUTS_CHANGED_TAIL = 17411;
constexpr uint32_t IDS_INPUT_CHANGED = 17412;
constexpr uint32_t IDS_MAPS_REFUSED_HEAD = 17420;
constexpr uint32_t IDS_MAPS_REFUSED_TAIL = 17421;
constexpr uint32_t IDS_MAP_REFUSED = 17422;
constexpr uint32_t IDS_TARGET_REFUSED = 17426;
constexpr uint32_t IDS_INPUTS_REFUSED_HEAD = 17430;
constexpr uint32_t IDS_INPUTS_REFUSED_TAIL = 17431;
constexpr uint32_t IDS_INPUT_REFUSED = 17432;
constexpr uint32_t IDS_TARGET_ALONE = 17440;
constexpr uint32_t IDS_MAP_NAME = 17450;
constexpr uint32_t IDS_SIZE_WRONG = 18000;
constexpr uint32_t IDS_STRUCTURE_WRONG = 18003;
constexpr uint32_t IDS_INPUT_UNKNOWN = 18004;
constexpr uint32_t IDS_NO_DATA = 18200;
