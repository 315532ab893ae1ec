// The dialogs of PlgCal: one layout for the English and the French resources,
// whose files give the texts (and a width a language needs of its own).
#pragma once

#include <cstdint>
#include <iterator>

#include "calvane/platform/resources.h"
#include "common/report_template.h"
#include "cal_ids.h"

namespace calres {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

// The texts of the template IDD_CAL_PEDAL.
struct PedalTexts {
    const wchar_t* caption;
    const wchar_t* pedRecordMini;
    const wchar_t* pedRecordMaxi;
    const wchar_t* ok;
    const wchar_t* cancel;
    const wchar_t* pedGroup;
    const wchar_t* pedMini;
    const wchar_t* pedMaxi;
    const wchar_t* pedNoteGroup;
};

// The texts of the template IDD_CAL_FORCED.
struct ForcedTexts {
    const wchar_t* caption;
    const wchar_t* potRun;
    const wchar_t* ok;
    const wchar_t* cancel;
    const wchar_t* potGroup;
    const wchar_t* potMinCaption;
    const wchar_t* potMaxCaption;
    const wchar_t* potLiveCaption;
    const wchar_t* potMin;
    const wchar_t* potMax;
    const wchar_t* potNoteGroup;
};

// The texts of the template IDD_CAL_TICKOVER.
struct TickOverTexts {
    const wchar_t* caption;
    const wchar_t* ok;
    const wchar_t* cancel;
    const wchar_t* racRpmGroup;
    const wchar_t* racBaseLabel;
    const wchar_t* racOffsetLabel;
    const wchar_t* racPedalGroup;
    const wchar_t* racTargetLabel;
    const wchar_t* racLive;
    const wchar_t* racLiveLabel;
    const wchar_t* racRecord;
    const wchar_t* racRecordLabel;
    const wchar_t* racHelpGroup;
};

// The texts of the template IDD_CAL_TDC.
struct TdcTexts {
    const wchar_t* caption;
    const wchar_t* ok;
    const wchar_t* cancel;
    const wchar_t* tdcFixedGroup;
    const wchar_t* tdcFixed;
    const wchar_t* tdcFixedNote;
    const wchar_t* tdcGroup;
    const wchar_t* tdcDegreesLabel;
    const wchar_t* tdcFractionLabel;
    const wchar_t* tdcDegrees;
    const wchar_t* tdcHundredths;
};

// The texts of the template IDD_CAL_INTAKE.
struct IntakeTexts {
    const wchar_t* caption;
    const wchar_t* ok;
    const wchar_t* cancel;
    const wchar_t* phaGroup;
    const wchar_t* phaFractionLabel;
    const wchar_t* phaDegrees;
    const wchar_t* phaHundredths;
    const wchar_t* phaDegreesLabel;
};

// The texts of the template IDD_CAL_EXHAUST.
struct ExhaustTexts {
    const wchar_t* caption;
    const wchar_t* ok;
    const wchar_t* cancel;
    const wchar_t* pheGroup;
    const wchar_t* pheFractionLabel;
    const wchar_t* pheDegrees;
    const wchar_t* pheHundredths;
    const wchar_t* pheDegreesLabel;
};

// Every text of the dialogs, in one language.
struct DialogTexts {
    PedalTexts pedal;
    ForcedTexts forced;
    TickOverTexts tickOver;
    TdcTexts tdc;
    IntakeTexts intake;
    ExhaustTexts exhaust;
    const cr::ReportTexts* report;
};

inline constexpr uint32_t kVisible = cp::WS_VISIBLE;
inline constexpr uint32_t kGroup = kVisible | cp::BS_GROUPBOX;
inline constexpr uint32_t kLabel = kVisible;
inline constexpr uint32_t kButton = kVisible | cp::WS_TABSTOP;
inline constexpr uint32_t kDefault = kButton | calvane::resources::kBsDefPushButton;
inline constexpr uint32_t kEdit = kVisible | cp::WS_TABSTOP | cp::ES_NUMBER | 0x80u;  // ES_AUTOHSCROLL
inline constexpr uint32_t kSpin = kVisible;
inline constexpr uint32_t kSlider = kVisible | cp::WS_TABSTOP | 0x1u;  // TBS_AUTOTICKS
inline constexpr uint32_t kModal = calvane::resources::kWsPopup | calvane::resources::kWsCaption |
                                   calvane::resources::kWsSysMenu | calvane::resources::kDsModalFrame |
                                   calvane::resources::kDsSetFont;
inline constexpr uint32_t kModeless = kModal;  // shown by the page once created

template <const DialogTexts& T>
inline constexpr cp::DialogControl kPedalControls[] = {
    {IDC_PED_RECORD_MINI, L"Button", T.pedal.pedRecordMini, kButton, 14, 20, 70, 14},
    {IDC_PED_RECORD_MAXI, L"Button", T.pedal.pedRecordMaxi, kButton, 14, 40, 70, 14},
    {1, L"Button", T.pedal.ok, kDefault, 14, 60, 70, 14},
    {2, L"Button", T.pedal.cancel, kButton, 14, 80, 70, 14},
    {IDC_PED_GROUP, L"Button", T.pedal.pedGroup, kGroup, 7, 7, 230, 95},
    {IDC_PED_LIVE_CAPTION, L"Static", L"", kLabel, 95, 20, 90, 8},
    {IDC_PED_MINI_CAPTION, L"Static", L"", kLabel, 95, 40, 90, 8},
    {IDC_PED_MAXI_CAPTION, L"Static", L"", kLabel, 95, 60, 90, 8},
    {IDC_PED_LIVE, L"Static", L"", kLabel, 190, 20, 40, 8},
    {IDC_PED_MINI, L"Static", T.pedal.pedMini, kLabel, 190, 40, 40, 8},
    {IDC_PED_MAXI, L"Static", T.pedal.pedMaxi, kLabel, 190, 60, 40, 8},
    {IDC_PED_NOTE_GROUP, L"Button", T.pedal.pedNoteGroup, kGroup, 7, 105, 230, 120},
    {IDC_PED_NOTE, L"Static", L"", kLabel, 14, 117, 216, 100},
};

template <const DialogTexts& T>
inline constexpr cp::DialogControl kForcedControls[] = {
    {IDC_POT_RUN, L"Button", T.forced.potRun, kButton, 14, 20, 70, 14},
    {1, L"Button", T.forced.ok, kDefault, 14, 40, 70, 14},
    {2, L"Button", T.forced.cancel, kButton, 14, 60, 70, 14},
    {IDC_POT_GROUP, L"Button", T.forced.potGroup, kGroup, 7, 7, 230, 75},
    {IDC_POT_MIN_CAPTION, L"Static", T.forced.potMinCaption, kLabel, 95, 40, 90, 8},
    {IDC_POT_MAX_CAPTION, L"Static", T.forced.potMaxCaption, kLabel, 95, 60, 90, 8},
    {IDC_POT_LIVE_CAPTION, L"Static", T.forced.potLiveCaption, kLabel, 95, 20, 90, 8},
    {IDC_POT_LIVE, L"Static", L"", kLabel, 190, 20, 40, 8},
    {IDC_POT_MIN, L"Static", T.forced.potMin, kLabel, 190, 40, 40, 8},
    {IDC_POT_MAX, L"Static", T.forced.potMax, kLabel, 190, 60, 40, 8},
    {IDC_POT_NOTE_GROUP, L"Button", T.forced.potNoteGroup, kGroup, 7, 85, 230, 80},
    {IDC_POT_NOTE, L"Static", L"", kLabel, 14, 97, 216, 60},
};

template <const DialogTexts& T>
inline constexpr cp::DialogControl kTickOverControls[] = {
    {1, L"Button", T.tickOver.ok, kDefault, 60, 230, 50, 14},
    {2, L"Button", T.tickOver.cancel, kButton, 130, 230, 50, 14},
    {IDC_RAC_RPM_GROUP, L"Button", T.tickOver.racRpmGroup, kGroup, 7, 7, 230, 45},
    {IDC_RAC_BASE, L"Edit", L"", kEdit, 170, 18, 50, 12},
    {IDC_RAC_BASE_LABEL, L"Static", T.tickOver.racBaseLabel, kLabel, 14, 20, 150, 8},
    {IDC_RAC_OFFSET, L"Edit", L"", kEdit, 170, 34, 50, 12},
    {IDC_RAC_OFFSET_LABEL, L"Static", T.tickOver.racOffsetLabel, kLabel, 14, 36, 150, 8},
    {IDC_RAC_PEDAL_GROUP, L"Button", T.tickOver.racPedalGroup, kGroup, 7, 55, 230, 70},
    {IDC_RAC_TARGET, L"Edit", L"", kEdit, 170, 66, 50, 12},
    {IDC_RAC_TARGET_LABEL, L"Static", T.tickOver.racTargetLabel, kLabel, 14, 68, 150, 8},
    {IDC_RAC_LIVE, L"Static", T.tickOver.racLive, kLabel, 170, 84, 50, 8},
    {IDC_RAC_LIVE_LABEL, L"Static", T.tickOver.racLiveLabel, kLabel, 14, 84, 150, 8},
    {IDC_RAC_RECORD, L"Button", T.tickOver.racRecord, kButton, 170, 98, 50, 14},
    {IDC_RAC_RECORD_LABEL, L"Static", T.tickOver.racRecordLabel, kLabel, 14, 100, 150, 8},
    {IDC_RAC_PROGRESS, L"msctls_progress32", L"", kVisible, 14, 114, 206, 8},
    {IDC_RAC_HELP_GROUP, L"Button", T.tickOver.racHelpGroup, kGroup, 7, 128, 230, 95},
    {IDC_RAC_HELP, L"Static", L"", kLabel, 14, 140, 216, 80},
};

template <const DialogTexts& T>
inline constexpr cp::DialogControl kTdcControls[] = {
    {1, L"Button", T.tdc.ok, kDefault, 60, 150, 50, 14},
    {2, L"Button", T.tdc.cancel, kButton, 130, 150, 50, 14},
    {IDC_TDC_FIXED_GROUP, L"Button", T.tdc.tdcFixedGroup, kGroup, 7, 7, 230, 40},
    {IDC_TDC_FIXED_SPIN, L"msctls_updown32", L"", kSpin, 200, 18, 10, 14},
    {IDC_TDC_FIXED, L"Static", T.tdc.tdcFixed, kLabel, 160, 20, 35, 8},
    {IDC_TDC_FIXED_NOTE, L"Static", T.tdc.tdcFixedNote, kLabel, 14, 20, 140, 20},
    {IDC_TDC_GROUP, L"Button", T.tdc.tdcGroup, kGroup, 7, 50, 230, 90},
    {IDC_TDC_SLIDER, L"msctls_trackbar32", L"", kSlider, 14, 62, 216, 20},
    {IDC_TDC_DEGREE_SPIN, L"msctls_updown32", L"", kSpin, 60, 95, 10, 14},
    {IDC_TDC_TENTH_SPIN, L"msctls_updown32", L"", kSpin, 160, 95, 10, 14},
    {IDC_TDC_DEGREES_LABEL, L"Static", T.tdc.tdcDegreesLabel, kLabel, 75, 97, 30, 8},
    {IDC_TDC_FRACTION_LABEL, L"Static", T.tdc.tdcFractionLabel, kLabel, 175, 97, 55, 8},
    {IDC_TDC_DEGREES, L"Static", T.tdc.tdcDegrees, kLabel, 20, 97, 35, 8},
    {IDC_TDC_HUNDREDTHS, L"Static", T.tdc.tdcHundredths, kLabel, 120, 97, 35, 8},
};

template <const DialogTexts& T>
inline constexpr cp::DialogControl kIntakeControls[] = {
    {1, L"Button", T.intake.ok, kDefault, 60, 110, 50, 14},
    {2, L"Button", T.intake.cancel, kButton, 130, 110, 50, 14},
    {IDC_PHA_GROUP, L"Button", T.intake.phaGroup, kGroup, 7, 7, 230, 90},
    {IDC_PHA_SLIDER, L"msctls_trackbar32", L"", kSlider, 14, 19, 216, 20},
    {IDC_PHA_DEGREE_SPIN, L"msctls_updown32", L"", kSpin, 60, 52, 10, 14},
    {IDC_PHA_TENTH_SPIN, L"msctls_updown32", L"", kSpin, 160, 52, 10, 14},
    {IDC_PHA_FRACTION_LABEL, L"Static", T.intake.phaFractionLabel, kLabel, 175, 54, 55, 8},
    {IDC_PHA_DEGREES, L"Static", T.intake.phaDegrees, kLabel, 20, 54, 35, 8},
    {IDC_PHA_HUNDREDTHS, L"Static", T.intake.phaHundredths, kLabel, 120, 54, 35, 8},
    {IDC_PHA_DEGREES_LABEL, L"Static", T.intake.phaDegreesLabel, kLabel, 75, 54, 30, 8},
};

template <const DialogTexts& T>
inline constexpr cp::DialogControl kExhaustControls[] = {
    {1, L"Button", T.exhaust.ok, kDefault, 60, 110, 50, 14},
    {2, L"Button", T.exhaust.cancel, kButton, 130, 110, 50, 14},
    {IDC_PHE_GROUP, L"Button", T.exhaust.pheGroup, kGroup, 7, 7, 230, 90},
    {IDC_PHE_SLIDER, L"msctls_trackbar32", L"", kSlider, 14, 19, 216, 20},
    {IDC_PHE_DEGREE_SPIN, L"msctls_updown32", L"", kSpin, 60, 52, 10, 14},
    {IDC_PHE_TENTH_SPIN, L"msctls_updown32", L"", kSpin, 160, 52, 10, 14},
    {IDC_PHE_FRACTION_LABEL, L"Static", T.exhaust.pheFractionLabel, kLabel, 175, 54, 55, 8},
    {IDC_PHE_DEGREES, L"Static", T.exhaust.pheDegrees, kLabel, 20, 54, 35, 8},
    {IDC_PHE_HUNDREDTHS, L"Static", T.exhaust.pheHundredths, kLabel, 120, 54, 35, 8},
    {IDC_PHE_DEGREES_LABEL, L"Static", T.exhaust.pheDegreesLabel, kLabel, 75, 54, 30, 8},
};

// The dialog table of both languages.
template <const DialogTexts& T>
inline constexpr cp::DialogTemplate kDialogs[] = {
    {IDD_CAL_PEDAL, T.pedal.caption, kModal, kPedalControls<T>, std::size(kPedalControls<T>)},
    {IDD_CAL_TDC, T.tdc.caption, kModeless, kTdcControls<T>, std::size(kTdcControls<T>)},
    {IDD_CAL_TICKOVER, T.tickOver.caption, kModal, kTickOverControls<T>, std::size(kTickOverControls<T>)},
    {IDD_CAL_INTAKE, T.intake.caption, kModeless, kIntakeControls<T>, std::size(kIntakeControls<T>)},
    {IDD_CAL_EXHAUST, T.exhaust.caption, kModeless, kExhaustControls<T>, std::size(kExhaustControls<T>)},
    CALVANE_REPORT_TEMPLATE_ENABLED_OF(*T.report, IDD_CAL_REPORT, IDC_REPORT_LIST, IDC_REPORT_GROUP),
    {IDD_CAL_FORCED, T.forced.caption, kModal, kForcedControls<T>, std::size(kForcedControls<T>)},
};

}  // namespace calres
