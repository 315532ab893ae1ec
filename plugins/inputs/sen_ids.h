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

// The configuration dialog.
constexpr int IDD_CONFIGURATION = 1013;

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

// Parts of a speed channel's description, and of a forced mixed input's.
constexpr uint32_t IDS_INDUCTIVE = 17300;
constexpr uint32_t IDS_HALL = 17301;
constexpr uint32_t IDS_TOOTH = 17302;
constexpr uint32_t IDS_TEETH = 17303;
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

// The state texts: 16 of a speed measurement, 16 of a sensor.
constexpr uint32_t IDS_SPEED_STATES = 21000;   // .. 21015
constexpr uint32_t IDS_SENSOR_STATES = 21100;  // .. 21115
constexpr uint32_t STATE_TEXT_COUNT = 16;
