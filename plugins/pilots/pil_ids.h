// Resource ids of PlgPil: its dialog templates, their controls and its
// strings, shared by its code and its resource tables.
#pragma once

#include <cstdint>

// Dialog templates.
constexpr int IDD_REPORT = 1010;
constexpr int IDD_MAP_DIALOG = 1012;
constexpr int IDD_CONFIG_DIALOG = 1015;
constexpr int IDD_PASTE_DIALOG = 1016;
constexpr int IDD_INIT_DIALOG = 1017;
constexpr int IDD_ORDER_DIALOG = 1019;

// Controls.
constexpr int IDC_REPORT_LIST = 1001;
constexpr int IDC_MAP_VERTICAL_COMBO = 1022;
constexpr int IDC_MAP_HORIZONTAL_COMBO = 1023;
constexpr int IDC_MAP_GROUP = 1036;
constexpr int IDC_MAP_VERTICAL_LABEL = 1033;
constexpr int IDC_MAP_HORIZONTAL_LABEL = 1035;
constexpr int IDC_CONFIG_GROUP = 1038;
constexpr int IDC_TYPE_COMBO = 1039;
constexpr int IDC_TYPE_LABEL = 1040;
constexpr int IDC_MEMORISED_CHECK = 1048;
constexpr int IDC_VALUE_SLIDER = 1050;
constexpr int IDC_INIT_GROUP = 1051;
constexpr int IDC_VALUE_SPIN = 1053;
constexpr int IDC_VALUE_STATIC = 1054;
constexpr int IDC_VALUE_CAPTION = 1056;
constexpr int IDC_NOTE_GROUP = 1058;
constexpr int IDC_NOTE_STATIC = 1060;
constexpr int IDC_FORCED_CHECK = 1062;
constexpr int IDC_STANDARD_RADIO = 1077;
constexpr int IDC_UNSIGN_RADIO = 1079;
constexpr int IDC_HEXA_RADIO = 1081;

// Controls of the special-paste dialog: the copy boxes, the text combos and
// the statics that show the copied module.
constexpr int IDC_PASTE_MAP_GROUP = 1036;
constexpr int IDC_PASTE_CONFIG_GROUP = 1037;
constexpr int IDC_PASTE_PILOT_GROUP = 1041;
constexpr int IDC_PASTE_PILOT_TITLES = 1042;
constexpr int IDC_PASTE_TYPE_VALUE = 1043;
constexpr int IDC_PASTE_TYPE_CAPTION = 1044;
constexpr int IDC_PASTE_VERTICAL_VALUE = 1045;
constexpr int IDC_PASTE_VERTICAL_CAPTION = 1046;
constexpr int IDC_PASTE_HORIZONTAL_VALUE = 1047;
constexpr int IDC_PASTE_PILOT_HELP = 1049;
constexpr int IDC_PASTE_HORIZONTAL_CAPTION = 1052;
constexpr int IDC_PASTE_MAP_TITLES = 1055;
constexpr int IDC_PASTE_MAP_HELP = 1057;
constexpr int IDC_PASTE_CONFIG = 1059;
constexpr int IDC_PASTE_HORIZONTAL = 1061;
constexpr int IDC_PASTE_VERTICAL = 1063;
constexpr int IDC_PASTE_INIT = 1064;
constexpr int IDC_PASTE_INIT_VALUE = 1065;
constexpr int IDC_PASTE_INIT_CAPTION = 1066;
constexpr int IDC_PASTE_PILOT_TITLES_COMBO = 1067;
constexpr int IDC_PASTE_PILOT_HELP_COMBO = 1068;
constexpr int IDC_PASTE_MAP_TITLES_COMBO = 1070;
constexpr int IDC_PASTE_MAP_HELP_COMBO = 1072;

// Controls of the initialisation dialog.
constexpr int IDC_INIT_LIST_GROUP = 1069;
constexpr int IDC_INIT_LIST = 1071;
constexpr int IDC_INIT_EXECUTE_GROUP = 1073;
constexpr int IDC_INIT_SELECT_GROUP = 1074;
constexpr int IDC_INIT_YES_ALL_OK = 1075;
constexpr int IDC_INIT_NO_ALL_OK = 1076;
constexpr int IDC_INIT_YES_ALL = 1078;
constexpr int IDC_INIT_NO_ALL = 1080;
constexpr int IDC_INIT_YES_SELECTED = 1082;
constexpr int IDC_INIT_NO_SELECTED = 1083;
constexpr int IDC_INIT_TOGGLE_SELECTED = 1084;

// Controls of the calculation-order dialog.
constexpr int IDC_ORDER_LIST = 1118;
constexpr int IDC_ORDER_GROUP = 1119;
constexpr int IDC_ORDER_APPLY = 1120;

// Strings: actions and setting.
constexpr uint32_t IDS_BUSY = 17010;
constexpr uint32_t IDS_TRANSMIT_ERROR = 17012;
constexpr uint32_t IDS_ACTION_ABORTED = 17013;
constexpr uint32_t IDS_MAJOR_ERROR = 17014;
constexpr uint32_t IDS_COMMAND_FORMAT = 17015;
constexpr uint32_t IDS_ORDER_FORMAT = 17016;
constexpr uint32_t IDS_NOT_RECEIVED = 17017;
constexpr uint32_t IDS_MODULE_TITLE = 17100;
constexpr uint32_t IDS_SPECIAL_PASTE_TITLE = 17200;
constexpr uint32_t IDS_PASTE_INTERNAL_ERROR = 17201;
constexpr uint32_t IDS_COPY_ERRONEOUS = 17202;
constexpr uint32_t IDS_COPY_NOT_RECEIVED = 17203;
constexpr uint32_t IDS_NOTHING_COPIED = 17204;
constexpr uint32_t IDS_INIT_TITLE = 17300;
constexpr uint32_t IDS_INIT_ERRONEOUS = 17301;
constexpr uint32_t IDS_INIT_NOT_RECEIVED = 17302;
constexpr uint32_t IDS_ORDER_TITLE = 17400;
constexpr uint32_t IDS_REPORT_TITLE = 17500;
constexpr uint32_t IDS_NO_DATA = 17700;

// Strings: the calculation-order dialog.
constexpr uint32_t IDS_ORDER_NAME_COLUMN = 17410;
constexpr uint32_t IDS_ORDER_ORDINAL_COLUMN = 17411;
constexpr uint32_t IDS_ORDER_STATE_COLUMN = 17412;
constexpr uint32_t IDS_ORDER_AGREED = 17420;  // 17420 + the entry's state
constexpr uint32_t IDS_ORDER_USED_TWICE = 17421;
constexpr uint32_t IDS_ORDER_OUT_OF_LIMIT = 17422;
constexpr uint32_t IDS_ORDER_HELP = 17430;
constexpr uint32_t IDS_ORDER_REMAINING_ERRORS = 17431;

// Strings: the special-paste and initialisation dialogs.
constexpr uint32_t IDS_NO_INPUT_SELECTED = 17701;
constexpr uint32_t IDS_INIT_STATE_COLUMN = 17800;
constexpr uint32_t IDS_INIT_NAME_COLUMN = 17801;
constexpr uint32_t IDS_INIT_EXECUTE = 17802;
constexpr uint32_t IDS_PASTE_UNKNOWN = 18230;
constexpr uint32_t IDS_PASTE_MEMORISED = 18231;
constexpr uint32_t IDS_PASTE_FIXED = 18232;
constexpr uint32_t IDS_PASTE_BY_ECU = 18233;
constexpr uint32_t IDS_PASTE_REINITIALISED = 18234;
constexpr uint32_t IDS_PASTE_FORCED = 18235;

// Strings: the check.
constexpr uint32_t IDS_CONFIG_UNKNOWN = 18000;
constexpr uint32_t IDS_MANY_TYPES = 18001;
constexpr uint32_t IDS_INIT_WITHOUT_TYPE = 18002;
constexpr uint32_t IDS_VERTICAL_UNKNOWN = 18003;
constexpr uint32_t IDS_HORIZONTAL_UNKNOWN = 18004;
constexpr uint32_t IDS_AVERAGE_WITHOUT_GOAL = 18005;
constexpr uint32_t IDS_VERTICAL_WITHOUT_TYPE = 18006;
constexpr uint32_t IDS_HORIZONTAL_WITHOUT_TYPE = 18007;
constexpr uint32_t IDS_DIFFERENTIAL_WITHOUT_GOAL = 18008;
constexpr uint32_t IDS_TOO_MANY_1 = 18009;
constexpr uint32_t IDS_TOO_MANY_2 = 18010;
constexpr uint32_t IDS_TOO_MANY_3 = 18011;
constexpr uint32_t IDS_CONFIG_STRUCTURE = 18013;
constexpr uint32_t IDS_CONFIG_TYPE = 18014;
constexpr uint32_t IDS_ORDER_UNKNOWN = 18020;
constexpr uint32_t IDS_ORDER_OUT_OF_LIMITS = 18021;
constexpr uint32_t IDS_ORDER_TWICE = 18022;

// Strings: descriptions; the type names follow 18201 in type-bit order.
constexpr uint32_t IDS_DESC_ERROR = 18200;
constexpr uint32_t IDS_TYPE_NAME_FIRST = 18201;
constexpr uint32_t IDS_DESC_NOT_ACTIVATED = 18207;
constexpr uint32_t IDS_DESC_UNSIGN = 18208;
constexpr uint32_t IDS_DESC_HEXADECIMAL = 18209;
constexpr uint32_t IDS_DESC_REPLACEMENT = 18210;
constexpr uint32_t IDS_DESC_MEMORIZED = 18220;
constexpr uint32_t IDS_DESC_REINITIALIZED = 18221;
constexpr uint32_t IDS_DESC_FORCED = 18222;
constexpr uint32_t IDS_DESC_BY_MAP = 18223;
constexpr uint32_t IDS_DESC_AUTO_OFF = 18224;
constexpr uint32_t IDS_DESC_AUTO_ZERO = 18225;
constexpr uint32_t IDS_DESC_BY_INPUTS = 18226;
constexpr uint32_t IDS_MODULE_SELECTION = 18240;
constexpr uint32_t IDS_ON_VARIABLE = 18241;
constexpr uint32_t IDS_ON_VARIABLE_TO_SELECT = 18242;
constexpr uint32_t IDS_TYPE_NOTE_FIRST = 18300;  // 18300-18305 by type, 18306 none
constexpr uint32_t IDS_TYPE_NOTE_NONE = 18306;

// Strings: value texts.
constexpr uint32_t IDS_VALUE_OFF = 18500;
constexpr uint32_t IDS_VALUE_ERROR_HIGH = 18501;
constexpr uint32_t IDS_VALUE_ERROR_LOW = 18502;
constexpr uint32_t IDS_VALUE_INACTIVE = 18503;
constexpr uint32_t IDS_INIT_NO_MEMORISATION = 18600;
constexpr uint32_t IDS_INIT_BEFORE_CALCULATION = 18601;

// Context help of the configuration dialog.
constexpr uint32_t IDS_HELP_TYPE = 20000;
constexpr uint32_t IDS_HELP_INIT_MEMORISED = 20001;
constexpr uint32_t IDS_HELP_TRANSFORM = 20002;
constexpr uint32_t IDS_HELP_INIT_FORCED = 20003;
constexpr uint32_t IDS_HELP_INIT_NONE = 20004;

// Context help of the initialisation dialog.
constexpr uint32_t IDS_HELP_INIT_LIST = 20100;
constexpr uint32_t IDS_HELP_YES_SELECTED = 20101;
constexpr uint32_t IDS_HELP_NO_SELECTED = 20102;
constexpr uint32_t IDS_HELP_TOGGLE_SELECTED = 20103;
constexpr uint32_t IDS_HELP_YES_ALL = 20104;
constexpr uint32_t IDS_HELP_NO_ALL = 20105;
constexpr uint32_t IDS_HELP_INIT_OK = 20106;
constexpr uint32_t IDS_HELP_YES_ALL_OK = 20107;
constexpr uint32_t IDS_HELP_NO_ALL_OK = 20108;
constexpr uint32_t IDS_HELP_INIT_DIALOG = 20109;
