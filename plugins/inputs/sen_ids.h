// Resource ids of the measurement inputs plug-in: dialog templates, their
// controls and the string table, shared by the code and resources/PlgSen.
#pragma once

#include <cstdint>

namespace sen::ids {

// ---- dialog templates and their controls ------------------------------------

// The three report windows (configuration, conversion maps, average maps).
inline constexpr int kDlgReport = 1011;
inline constexpr int kReportGroup = 1080;
inline constexpr int kReportList = 1081;

// The speed-inversion and average-map dialogs (one template).
inline constexpr int kDlgMapScale = 1012;
inline constexpr int kMapScaleGroup = 1082;
inline constexpr int kMapScaleVertical = 1083;       // the choice
inline constexpr int kMapScaleVerticalLabel = 1084;
inline constexpr int kMapScaleHorizontalLabel = 1085;
inline constexpr int kMapScaleHorizontal = 1087;     // shown, never chosen

// The configuration dialog.
inline constexpr int kDlgConfiguration = 1013;

// ---- strings ------------------------------------------------------------------

// Refusals and session texts (17000 to 17006 are the framework's action errors).
inline constexpr uint32_t kStrBusy = 17010;
inline constexpr uint32_t kStrTransmissionError = 17012;
inline constexpr uint32_t kStrActionAborted = 17013;
inline constexpr uint32_t kStrMajorError = 17014;
inline constexpr uint32_t kStrResetFailed = 17015;
inline constexpr uint32_t kStrNotReceived = 17016;
inline constexpr uint32_t kStrTableFormatUnknown = 17017;
inline constexpr uint32_t kStrCorrectErrorsFirst = 17018;
inline constexpr uint32_t kStrNoSpeedInversion = 17019;
inline constexpr uint32_t kStrResetQuestion = 17020;
inline constexpr uint32_t kStrSwitchOff = 17021;

// Value texts, eight characters wide.
inline constexpr uint32_t kStrOn = 17100;
inline constexpr uint32_t kStrOff = 17101;
inline constexpr uint32_t kStrStable = 17102;
inline constexpr uint32_t kStrUnknown = 17103;
inline constexpr uint32_t kStrToOn = 17104;
inline constexpr uint32_t kStrToOff = 17105;
inline constexpr uint32_t kStrNotUsed = 17400;

inline constexpr uint32_t kStrNoData = 17200;

// Parts of a speed channel's description, and of a forced mixed input's.
inline constexpr uint32_t kStrInductive = 17300;
inline constexpr uint32_t kStrHall = 17301;
inline constexpr uint32_t kStrTooth = 17302;
inline constexpr uint32_t kStrTeeth = 17303;
inline constexpr uint32_t kStrForcedResistive = 17500;
inline constexpr uint32_t kStrForcedAnalogic = 17501;

// Messages of the checks.
inline constexpr uint32_t kMsgMapFormatUnknown = 18000;
inline constexpr uint32_t kMsgMapErrorStrategy = 18001;
inline constexpr uint32_t kMsgMapNoInversionHere = 18002;
inline constexpr uint32_t kMsgMapNoInversionVariable = 18003;
inline constexpr uint32_t kMsgMapOneLineInversion = 18004;
inline constexpr uint32_t kMsgMapNotOnOff = 18005;
inline constexpr uint32_t kMsgAverageUnknown = 18007;
inline constexpr uint32_t kMsgAverageScaleUnknown = 18008;
inline constexpr uint32_t kMsgSettingsUnknown = 18010;
inline constexpr uint32_t kMsgChannelUnknown = 18020;
inline constexpr uint32_t kMsgSensorType = 18021;
inline constexpr uint32_t kMsgNetworkMissing = 18022;
inline constexpr uint32_t kMsgNetworkCategory = 18023;
inline constexpr uint32_t kMsgCalculationMissing = 18024;
inline constexpr uint32_t kMsgCalculationCategory = 18025;
inline constexpr uint32_t kMsgChannelNotAllowed = 18026;
inline constexpr uint32_t kMsgNetworkUsed = 18027;
inline constexpr uint32_t kMsgChannelUsed = 18028;
inline constexpr uint32_t kMsgSpeedChannelUsed = 18029;
inline constexpr uint32_t kMsgTeeth = 18030;
inline constexpr uint32_t kMsgInversionVariable = 18031;
inline constexpr uint32_t kMsgReplacementVariable = 18032;
inline constexpr uint32_t kMsgTriggerVariable = 18033;
inline constexpr uint32_t kMsgReplacementNotAllowed = 18034;
inline constexpr uint32_t kMsgReplacementUsed = 18035;
inline constexpr uint32_t kMsgNotForceable = 18036;
inline constexpr uint32_t kMsgGearSwitchAlone = 18037;

// Report captions (text, a blank, the machine name).
inline constexpr uint32_t kStrConversionReport = 18100;
inline constexpr uint32_t kStrConfigurationReport = 18101;
inline constexpr uint32_t kStrAverageReport = 18102;

// Caption of the configuration dialog.
inline constexpr uint32_t kStrConfigurationCaption = 18300;

// Labels of a measurement's description variable.
inline constexpr uint32_t kStrConfigurationError = 18400;
inline constexpr uint32_t kStrFromNetwork = 18401;
inline constexpr uint32_t kStrFromCalculation = 18402;

// The state texts: 16 of a speed measurement, 16 of a sensor.
inline constexpr uint32_t kStrSpeedStates = 21000;   // .. 21015
inline constexpr uint32_t kStrSensorStates = 21100;  // .. 21115
inline constexpr uint32_t kStateTextCount = 16;

}  // namespace sen::ids
