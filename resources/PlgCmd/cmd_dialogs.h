// The dialogs of PlgCmd: one layout for the English and the French resources,
// whose files give the texts (and a width a language needs of its own).
#pragma once

#include <cstdint>
#include <iterator>

#include "calvane/platform/resources.h"
#include "common/map_scale_template.h"
#include "common/report_template.h"
#include "cmd_ids.h"

namespace cmdres {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

// The texts of the template IDD_REV_COUNTER.
struct RevCounterTexts {
    const wchar_t* caption;
    const wchar_t* ctoGroup;
    const wchar_t* ctoPulsesLabel;
    const wchar_t* ctoNoteGroup;
    const wchar_t* ctoHelp;
    const wchar_t* ok;
    const wchar_t* cancel;
};

// The texts of the template IDD_OUTPUT.
struct OutputTexts {
    const wchar_t* caption;
    const wchar_t* commandGroup;
    const wchar_t* onoffLabel;
    const wchar_t* pwmLabel;
    const wchar_t* angularLabel;
    const wchar_t* syncLabel;
    const wchar_t* parameterLabel;
    const wchar_t* inversion;
    const wchar_t* peakHoldMode;
    const wchar_t* pushPullMode;
    const wchar_t* peakHoldTuningLabel;
    const wchar_t* peakHoldTuning;
    const wchar_t* usageGroup;
    const wchar_t* usageHelp;
    const wchar_t* ok;
    const wchar_t* cancel;
};

// The texts of the template IDD_PEAK_HOLD.
struct PeakHoldTexts {
    const wchar_t* caption;
    const wchar_t* durationGroup;
    const wchar_t* durationValue;
    const wchar_t* durationLabel;
    const wchar_t* peakGroup;
    const wchar_t* peakValue;
    const wchar_t* peakLabel;
    const wchar_t* holdGroup;
    const wchar_t* holdValue;
    const wchar_t* holdLabel;
    const wchar_t* ok;
    const wchar_t* cancel;
};

// Every text of the dialogs, in one language.
struct DialogTexts {
    RevCounterTexts revCounter;
    OutputTexts output;
    PeakHoldTexts peakHold;
    const cr::ReportTexts* report;
    const cr::MapScaleTexts* mapScale;
    const wchar_t* scaleCaption;
};

inline constexpr uint32_t kVisible = cp::WS_VISIBLE;
inline constexpr uint32_t kGroup = kVisible | cp::BS_GROUPBOX;
inline constexpr uint32_t kButton = kVisible | cp::WS_TABSTOP;
inline constexpr uint32_t kDropList = kVisible | cp::WS_TABSTOP | cp::CBS_DROPDOWNLIST | 0x00200000u;  // WS_VSCROLL
inline constexpr uint32_t kCheckBox = kButton | cp::BS_AUTOCHECKBOX;
inline constexpr uint32_t kEdit = kVisible | cp::WS_TABSTOP | 0x0080u | 0x00800000u;  // ES_AUTOHSCROLL, WS_BORDER
inline constexpr uint32_t kTrackbar = kVisible | cp::WS_TABSTOP;
inline constexpr uint32_t kUpDown = kVisible;

template <const DialogTexts& T>
inline constexpr cp::DialogControl kRevCounterControls[] = {
    {IDC_CTO_GROUP, L"Button", T.revCounter.ctoGroup, kGroup, 7, 7, 200, 34},
    {IDC_CTO_PULSES, L"ComboBox", L"", kDropList, 14, 19, 40, 120},
    {IDC_CTO_PULSES_LABEL, L"Static", T.revCounter.ctoPulsesLabel, kVisible, 60, 21, 140, 8},
    {IDC_CTO_NOTE_GROUP, L"Button", T.revCounter.ctoNoteGroup, kGroup, 7, 46, 200, 70},
    {IDC_CTO_HELP, L"Static", T.revCounter.ctoHelp, kVisible, 14, 57, 186, 54},
    {1, L"Button", T.revCounter.ok, kButton | 0x1u, 40, 122, 50, 14},
    // BS_DEFPUSHBUTTON
    {2, L"Button", T.revCounter.cancel, kButton, 124, 122, 50, 14},
};

template <const DialogTexts& T>
inline constexpr cp::DialogControl kOutputControls[] = {
    {IDC_COMMAND_GROUP, L"Button", T.output.commandGroup, kGroup, 7, 7, 300, 150},
    {IDC_ONOFF_LABEL, L"Static", T.output.onoffLabel, kVisible, 14, 20, 130, 8},
    {IDC_ONOFF_TYPES, L"ComboBox", L"", kDropList, 150, 18, 150, 120},
    {IDC_PWM_LABEL, L"Static", T.output.pwmLabel, kVisible, 14, 38, 130, 8},
    {IDC_PWM_TYPES, L"ComboBox", L"", kDropList, 150, 36, 150, 120},
    {IDC_ANGULAR_LABEL, L"Static", T.output.angularLabel, kVisible, 14, 56, 130, 8},
    {IDC_ANGULAR_TYPES, L"ComboBox", L"", kDropList, 150, 54, 150, 120},
    {IDC_SYNC_LABEL, L"Static", T.output.syncLabel, kVisible, 14, 74, 130, 8},
    {IDC_SYNC_TYPES, L"ComboBox", L"", kDropList, 150, 72, 150, 120},
    {IDC_PARAMETER_LABEL, L"Static", T.output.parameterLabel, kVisible, 14, 94, 180, 8},
    {IDC_PARAMETER, L"Edit", L"", kEdit, 200, 92, 60, 12},
    {IDC_INVERSION, L"Button", T.output.inversion, kCheckBox, 14, 110, 180, 10},
    {IDC_PEAK_HOLD_MODE, L"Button", T.output.peakHoldMode, kCheckBox, 14, 124, 120, 10},
    {IDC_PUSH_PULL_MODE, L"Button", T.output.pushPullMode, kCheckBox, 14, 138, 120, 10},
    {IDC_PEAK_HOLD_TUNING_LABEL, L"Static", T.output.peakHoldTuningLabel, kVisible, 140, 124, 100, 16},
    {IDC_PEAK_HOLD_TUNING, L"Button", T.output.peakHoldTuning, kButton, 240, 124, 60, 14},
    {IDC_USAGE_GROUP, L"Button", T.output.usageGroup, kGroup, 7, 162, 300, 80},
    {IDC_USAGE_HELP, L"Static", T.output.usageHelp, kVisible, 14, 174, 286, 62},
    {1, L"Button", T.output.ok, kButton | 0x1u, 70, 248, 50, 14},
    // BS_DEFPUSHBUTTON
    {2, L"Button", T.output.cancel, kButton, 190, 248, 50, 14},
};

template <const DialogTexts& T>
inline constexpr cp::DialogControl kPeakHoldControls[] = {
    {IDC_DURATION_GROUP, L"Button", T.peakHold.durationGroup, kGroup, 7, 7, 250, 50},
    {IDC_DURATION_VALUE, L"Static", T.peakHold.durationValue, kVisible, 14, 20, 60, 8},
    {IDC_DURATION_LABEL, L"Static", T.peakHold.durationLabel, kVisible, 80, 20, 150, 8},
    {IDC_DURATION_SLIDER, L"msctls_trackbar32", L"", kTrackbar, 14, 34, 210, 16},
    {IDC_DURATION_SPIN, L"msctls_updown32", L"", kUpDown, 230, 34, 12, 14},
    {IDC_PEAK_GROUP, L"Button", T.peakHold.peakGroup, kGroup, 7, 62, 250, 50},
    {IDC_PEAK_VALUE, L"Static", T.peakHold.peakValue, kVisible, 14, 75, 60, 8},
    {IDC_PEAK_LABEL, L"Static", T.peakHold.peakLabel, kVisible, 80, 75, 150, 8},
    {IDC_PEAK_SLIDER, L"msctls_trackbar32", L"", kTrackbar, 14, 89, 210, 16},
    {IDC_PEAK_SPIN, L"msctls_updown32", L"", kUpDown, 230, 89, 12, 14},
    {IDC_HOLD_GROUP, L"Button", T.peakHold.holdGroup, kGroup, 7, 117, 250, 50},
    {IDC_HOLD_VALUE, L"Static", T.peakHold.holdValue, kVisible, 14, 130, 60, 8},
    {IDC_HOLD_LABEL, L"Static", T.peakHold.holdLabel, kVisible, 80, 130, 150, 8},
    {IDC_HOLD_SLIDER, L"msctls_trackbar32", L"", kTrackbar, 14, 144, 210, 16},
    {IDC_HOLD_SPIN, L"msctls_updown32", L"", kUpDown, 230, 144, 12, 14},
    {1, L"Button", T.peakHold.ok, kButton | 0x1u, 50, 174, 50, 14},
    // BS_DEFPUSHBUTTON
    {2, L"Button", T.peakHold.cancel, kButton, 160, 174, 50, 14},
};

// The dialog table of both languages.
template <const DialogTexts& T>
inline constexpr cp::DialogTemplate kDialogs[] = {
    CALVANE_REPORT_TEMPLATE_OF(*T.report, IDD_REPORT, IDC_REPORT_LIST, 1000),
    {IDD_REV_COUNTER, T.revCounter.caption, 0, kRevCounterControls<T>, std::size(kRevCounterControls<T>)},
    CALVANE_MAP_SCALE_TEMPLATE_OF(*T.mapScale, IDD_MAP_SCALE, T.scaleCaption, IDC_SCALE_GROUP, IDC_SCALE_VERTICAL,
                                  IDC_SCALE_VERTICAL_LABEL, IDC_SCALE_HORIZONTAL, IDC_SCALE_HORIZONTAL_LABEL),
    {IDD_OUTPUT, T.output.caption, 0, kOutputControls<T>, std::size(kOutputControls<T>)},
    {IDD_PEAK_HOLD, T.peakHold.caption, 0, kPeakHoldControls<T>, std::size(kPeakHoldControls<T>)},
};

}  // namespace cmdres
