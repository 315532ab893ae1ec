// Resource ids of the measurement inputs plug-in: dialog templates, their
// controls and the string table, shared by the code and resources/PlgSen.
#pragma once

#include <cstdint>

// ---- dialog templates and their controls ------------------------------------

// The three report windows (configuration, conversion maps, average maps).
constexpr int IDD_REPORT = 1011;
constexpr int IDC_REPORT_GROUP = 1080;
constexpr int IDC_REPORT_LIST = 1081;

// The speed-inversion and average-map dialogs (one template).
constexpr int IDD_MAP_SCALE = 1012;
constexpr int IDC_SCALE_GROUP = 1082;
constexpr int IDC_VERTICAL_COMBO = 1083;       // the choice
constexpr int IDC_VERTICAL_LABEL = 1084;
constexpr int IDC_HORIZONTAL_LABEL = 1085;
constexpr int IDC_HORIZONTAL_COMBO = 1087;     // shown, never chosen

// The configuration dialog: the two lists with their in-place editor, and
// the error-strategy panel under them.
constexpr int IDD_CONFIGURATION = 1013;
constexpr int IDC_MEASUREMENT_GROUP = 1086;
constexpr int IDC_SPEED_GROUP = 1088;
constexpr int IDC_MEASUREMENT_LIST = 1089;
constexpr int IDC_SPEED_LIST = 1090;
constexpr int IDC_CELL_COMBO = 1091;
constexpr int IDC_LINE_BLACKOUT_RIGHT = 1093;
constexpr int IDC_LINE_TITLE_RIGHT = 1094;
constexpr int IDC_LINE_FIXED_RIGHT = 1095;
constexpr int IDC_REPLACEMENT_COMBO = 1097;
constexpr int IDC_REPLACEMENT_TEXT = 1098;
constexpr int IDC_ACTIVATION_COMBO = 1099;
constexpr int IDC_ACTIVATION_TEXT = 1100;
constexpr int IDC_BLACKOUT_SLIDER = 1101;
constexpr int IDC_BLACKOUT_SPIN = 1102;
constexpr int IDC_LINE_BLACKOUT_LEFT = 1103;
constexpr int IDC_BLACKOUT_VALUE = 1104;
constexpr int IDC_BLACKOUT_TEXT = 1105;
constexpr int IDC_LINE_SHORT_RIGHT = 1106;
constexpr int IDC_SHORT_SLIDER = 1107;
constexpr int IDC_SHORT_SPIN = 1108;
constexpr int IDC_SHORT_VALUE = 1109;
constexpr int IDC_SHORT_TEXT = 1110;
constexpr int IDC_BLACKOUT_HEADING = 1111;
constexpr int IDC_LINE_SHORT_LEFT = 1112;
constexpr int IDC_SHORT_HEADING = 1113;
constexpr int IDC_LINE_TITLE_LEFT = 1114;
constexpr int IDC_STRATEGY_TITLE = 1115;
constexpr int IDC_REPLACEMENT_GROUP = 1116;
constexpr int IDC_ACTIVATION_GROUP = 1117;
constexpr int IDC_FIXED_SLIDER = 1118;
constexpr int IDC_FIXED_SPIN = 1119;
constexpr int IDC_FIXED_VALUE = 1120;
constexpr int IDC_FIXED_TEXT = 1121;
constexpr int IDC_LINE_FIXED_LEFT = 1122;
constexpr int IDC_FIXED_HEADING = 1123;

// ---- strings ------------------------------------------------------------------

// Refusals and session texts (17000 to 17006 are the framework's action errors).
constexpr uint32_t IDS_BUSY = 17010;
constexpr uint32_t IDS_TRANSMISSION_ERROR = 17012;
constexpr uint32_t IDS_ACTION_ABORTED = 17013;
constexpr uint32_t IDS_MAJOR_ERROR = 17014;
constexpr uint32_t IDS_RESET_FAILED = 17015;
constexpr uint32_t IDS_NOT_RECEIVED = 17016;
constexpr uint32_t IDS_TABLE_FORMAT_UNKNOWN = 17017;
constexpr uint32_t IDS_CORRECT_ERRORS_FIRST = 17018;
constexpr uint32_t IDS_NO_SPEED_INVERSION = 17019;
constexpr uint32_t IDS_RESET_QUESTION = 17020;
constexpr uint32_t IDS_SWITCH_OFF = 17021;

// Value texts, eight characters wide.
constexpr uint32_t IDS_ON = 17100;
constexpr uint32_t IDS_OFF = 17101;
constexpr uint32_t IDS_STABLE = 17102;
constexpr uint32_t IDS_UNKNOWN = 17103;
constexpr uint32_t IDS_TO_ON = 17104;
constexpr uint32_t IDS_TO_OFF = 17105;
constexpr uint32_t IDS_NOT_USED = 17400;

constexpr uint32_t IDS_NO_DATA = 17200;
constexpr uint32_t IDS_NO_AVAILABLE_DATA = 17201;
constexpr uint32_t IDS_NO_INVERSION_DATA = 17202;

// Parts of a speed channel's description, and of a forced mixed input's.
constexpr uint32_t IDS_INDUCTIVE = 17300;
constexpr uint32_t IDS_HALL = 17301;
constexpr uint32_t IDS_TOOTH = 17302;
constexpr uint32_t IDS_TEETH = 17303;
constexpr uint32_t IDS_RESISTIVE_MEASUREMENT = 17310;
constexpr uint32_t IDS_ANALOGIC_MEASUREMENT = 17311;
constexpr uint32_t IDS_FORCED_RESISTIVE = 17500;
constexpr uint32_t IDS_FORCED_ANALOGIC = 17501;

// Messages of the checks.
constexpr uint32_t IDS_MAP_FORMAT_UNKNOWN = 18000;
constexpr uint32_t IDS_MAP_ERROR_STRATEGY = 18001;
constexpr uint32_t IDS_MAP_NO_INVERSION_HERE = 18002;
constexpr uint32_t IDS_MAP_NO_INVERSION_VARIABLE = 18003;
constexpr uint32_t IDS_MAP_ONE_LINE_INVERSION = 18004;
constexpr uint32_t IDS_MAP_NOT_ON_OFF = 18005;
constexpr uint32_t IDS_AVERAGE_UNKNOWN = 18007;
constexpr uint32_t IDS_AVERAGE_SCALE_UNKNOWN = 18008;
constexpr uint32_t IDS_SETTINGS_UNKNOWN = 18010;
constexpr uint32_t IDS_CHANNEL_UNKNOWN = 18020;
constexpr uint32_t IDS_SENSOR_TYPE = 18021;
constexpr uint32_t IDS_NETWORK_MISSING = 18022;
constexpr uint32_t IDS_NETWORK_CATEGORY = 18023;
constexpr uint32_t IDS_CALCULATION_MISSING = 18024;
constexpr uint32_t IDS_CALCULATION_CATEGORY = 18025;
constexpr uint32_t IDS_CHANNEL_NOT_ALLOWED = 18026;
constexpr uint32_t IDS_NETWORK_USED = 18027;
constexpr uint32_t IDS_CHANNEL_USED = 18028;
constexpr uint32_t IDS_SPEED_CHANNEL_USED = 18029;
constexpr uint32_t IDS_TEETH_WRONG = 18030;
constexpr uint32_t IDS_INVERSION_VARIABLE = 18031;
constexpr uint32_t IDS_REPLACEMENT_VARIABLE = 18032;
constexpr uint32_t IDS_TRIGGER_VARIABLE = 18033;
constexpr uint32_t IDS_REPLACEMENT_NOT_ALLOWED = 18034;
constexpr uint32_t IDS_REPLACEMENT_USED = 18035;
constexpr uint32_t IDS_NOT_FORCEABLE = 18036;
constexpr uint32_t IDS_GEAR_SWITCH_ALONE = 18037;

// Report captions (text, a blank, the machine name).
constexpr uint32_t IDS_CONVERSION_REPORT = 18100;
constexpr uint32_t IDS_CONFIGURATION_REPORT = 18101;
constexpr uint32_t IDS_AVERAGE_REPORT = 18102;

// Caption of the configuration dialog.
constexpr uint32_t IDS_CONFIGURATION_CAPTION = 18300;

// Labels of a measurement's description variable.
constexpr uint32_t IDS_CONFIGURATION_ERROR = 18400;
constexpr uint32_t IDS_FROM_NETWORK = 18401;
constexpr uint32_t IDS_FROM_CALCULATION = 18402;
constexpr uint32_t IDS_DIRECT_MEASUREMENT = 18403;

// Column headings of the configuration dialog's lists.
constexpr uint32_t IDS_COLUMN_MEASUREMENT = 18500;
constexpr uint32_t IDS_COLUMN_CHANNEL = 18501;
constexpr uint32_t IDS_COLUMN_USE = 18502;
constexpr uint32_t IDS_COLUMN_TEETH = 18503;
constexpr uint32_t IDS_COLUMN_INVERSION = 18504;
constexpr uint32_t IDS_COLUMN_COMMENTARY = 18505;

// The error-strategy panel.
constexpr uint32_t IDS_STRATEGY_TITLE = 19000;
constexpr uint32_t IDS_STANDARD_STRATEGY = 19001;
constexpr uint32_t IDS_FIXED_VALUE_SELECTION = 19002;
constexpr uint32_t IDS_STANDARD_TRIGGER = 19003;
constexpr uint32_t IDS_BLACKOUT_ERROR = 19004;
constexpr uint32_t IDS_BLACKOUT_INPUT_LIMIT = 19005;
constexpr uint32_t IDS_SHORT_ERROR = 19006;
constexpr uint32_t IDS_SHORT_INPUT_LIMIT = 19007;
constexpr uint32_t IDS_LAMBDA_ERROR_LOW = 19008;
constexpr uint32_t IDS_RICHNESS_MOVEMENT = 19009;
constexpr uint32_t IDS_LAMBDA_ERROR_HIGH = 19010;
constexpr uint32_t IDS_GAP_TIME = 19011;
constexpr uint32_t IDS_BLACKOUT_TRIGGER_LIMIT = 19012;
constexpr uint32_t IDS_SHORT_TRIGGER_LIMIT = 19013;
constexpr uint32_t IDS_BLACKOUT_CUSTOM = 19014;
constexpr uint32_t IDS_SHORT_CUSTOM = 19015;

// Context help of the configuration dialog: the lists, the panel.
constexpr uint32_t IDS_HELP_LISTS = 20000;
constexpr uint32_t IDS_HELP_STRATEGY = 20001;

// The state texts: 16 of a speed measurement, 16 of a sensor.
constexpr uint32_t IDS_SPEED_STATES = 21000;   // .. 21015
constexpr uint32_t IDS_SENSOR_STATES = 21100;  // .. 21115
constexpr uint32_t STATE_TEXT_COUNT = 16;
