// The dialogs of VrxEmg: one layout for the English and the French resources,
// whose files give the texts (and a width a language needs of its own).
#pragma once

#include <cstdint>
#include <iterator>

#include "calvane/platform/resources.h"
#include "common/report_template.h"
#include "vrxemg_ids.h"

namespace emgres {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

// The texts of the template IDD_ENGINE_CONFIG.
struct EmgTexts {
    const wchar_t* caption;
    const wchar_t* placementStatic;
    const wchar_t* engineGroup;
    const wchar_t* cylinderLabel;
    const wchar_t* regularRadio;
    const wchar_t* specificRadio;
    const wchar_t* angleLabel;
    const wchar_t* flywheelGroup;
    const wchar_t* sameTeethRadio;
    const wchar_t* extraToothRadio;
    const wchar_t* missing1Radio;
    const wchar_t* missing2Radio;
    const wchar_t* missing3Radio;
    const wchar_t* missing4Radio;
    const wchar_t* occurrenceLabel;
    const wchar_t* teethLabel;
    const wchar_t* syncGroup;
    const wchar_t* rpmLabel;
    const wchar_t* phaseGroup;
    const wchar_t* typeLabel;
    const wchar_t* phaseTeethLabel;
    const wchar_t* startLabel;
    const wchar_t* noteGroup;
    const wchar_t* helpStatic;
    const wchar_t* ok;
    const wchar_t* cancel;
};

// Every text of the dialogs, in one language.
struct DialogTexts {
    EmgTexts emg;
    const cr::ReportTexts* report;
};

inline constexpr uint32_t kVisible = cp::WS_VISIBLE;
inline constexpr uint32_t kEdit = kVisible | cp::WS_TABSTOP | cp::ES_NUMBER | 0x80u;  // ES_AUTOHSCROLL
inline constexpr uint32_t kButton = kVisible | cp::WS_TABSTOP;
inline constexpr uint32_t kGroup = kVisible | cp::BS_GROUPBOX;
inline constexpr uint32_t kRadio = kVisible | cp::WS_TABSTOP | 0x4u;  // BS_RADIOBUTTON: the dialog sets the checks
inline constexpr uint32_t kList = kVisible | cp::WS_TABSTOP | cp::CBS_DROPDOWNLIST;
inline constexpr uint32_t kText = kEdit & ~cp::ES_NUMBER;

// The engine configuration dialog: the tab control, the help note and the
// controls of both pages on the same place (the tab shows one page).
template <const DialogTexts& T>
inline constexpr cp::DialogControl kEmgControls[] = {
    {IDC_TAB, L"SysTabControl32", L"", kVisible | cp::WS_TABSTOP, 7, 7, 330, 230},
    {IDC_PLACEMENT_STATIC, L"Static", T.emg.placementStatic, 0, 12, 24, 320, 208},
    // Engine page.
    {IDC_ENGINE_GROUP, L"Button", T.emg.engineGroup, kGroup, 12, 24, 320, 62},
    {IDC_CYLINDER_LABEL, L"Static", T.emg.cylinderLabel, kVisible, 18, 38, 120, 8},
    {IDC_CYLINDER_COMBO, L"ComboBox", L"", kList, 150, 36, 40, 80},
    {IDC_REGULAR_RADIO, L"Button", T.emg.regularRadio, kRadio, 18, 52, 140, 10},
    {IDC_SPECIFIC_RADIO, L"Button", T.emg.specificRadio, kRadio, 18, 64, 80, 10},
    {IDC_ANGLE_LABEL, L"Static", T.emg.angleLabel, kVisible, 100, 66, 160, 8},
    {IDC_ANGLE_EDIT, L"Edit", L"", kText, 270, 64, 50, 12},
    {IDC_FLYWHEEL_GROUP, L"Button", T.emg.flywheelGroup, kGroup, 12, 90, 320, 100},
    {IDC_SAME_TEETH_RADIO, L"Button", T.emg.sameTeethRadio, kRadio, 18, 102, 140, 10},
    {IDC_EXTRA_TOOTH_RADIO, L"Button", T.emg.extraToothRadio, kRadio, 18, 114, 140, 10},
    {IDC_MISSING_1_RADIO, L"Button", T.emg.missing1Radio, kRadio, 18, 126, 140, 10},
    {IDC_MISSING_2_RADIO, L"Button", T.emg.missing2Radio, kRadio, 170, 102, 140, 10},
    {IDC_MISSING_3_RADIO, L"Button", T.emg.missing3Radio, kRadio, 170, 114, 140, 10},
    {IDC_MISSING_4_RADIO, L"Button", T.emg.missing4Radio, kRadio, 170, 126, 140, 10},
    {IDC_OCCURRENCE_LABEL, L"Static", T.emg.occurrenceLabel, kVisible, 18, 146, 200, 8},
    {IDC_OCCURRENCE_COMBO, L"ComboBox", L"", kList, 270, 144, 40, 80},
    {IDC_TEETH_LABEL, L"Static", T.emg.teethLabel, kVisible, 18, 166, 200, 8},
    {IDC_TEETH_COMBO, L"ComboBox", L"", kList, 270, 164, 40, 120},
    {IDC_SYNC_GROUP, L"Button", T.emg.syncGroup, kGroup, 12, 194, 320, 36},
    {IDC_RPM_LABEL, L"Static", T.emg.rpmLabel, kVisible, 18, 210, 200, 8},
    {IDC_RPM_EDIT, L"Edit", L"", kText, 270, 208, 50, 12},
    // Phase page.
    {IDC_PHASE_GROUP, L"Button", T.emg.phaseGroup, 0 | cp::BS_GROUPBOX, 12, 24, 320, 90},
    {IDC_TYPE_LABEL, L"Static", T.emg.typeLabel, 0, 18, 40, 120, 8},
    {IDC_TYPE_COMBO, L"ComboBox", L"", cp::WS_TABSTOP | cp::CBS_DROPDOWNLIST, 150, 38, 160, 80},
    {IDC_PHASE_TEETH_LABEL, L"Static", T.emg.phaseTeethLabel, 0, 18, 60, 200, 8},
    {IDC_PHASE_TEETH_COMBO, L"ComboBox", L"", cp::WS_TABSTOP | cp::CBS_DROPDOWNLIST, 250, 58, 60, 120},
    {IDC_START_LABEL, L"Static", T.emg.startLabel, 0, 18, 80, 200, 8},
    {IDC_START_COMBO, L"ComboBox", L"", cp::WS_TABSTOP | cp::CBS_DROPDOWNLIST, 250, 78, 60, 120},
    // The note of the page shown.
    {IDC_NOTE_GROUP, L"Button", T.emg.noteGroup, kGroup, 344, 7, 160, 230},
    {IDC_HELP_STATIC, L"Static", T.emg.helpStatic, kVisible, 350, 20, 148, 212},
    {1, L"Button", T.emg.ok, kButton, 344, 242, 50, 14},
    {2, L"Button", T.emg.cancel, kButton, 454, 242, 50, 14},
};

// The dialog table of both languages.
template <const DialogTexts& T>
inline constexpr cp::DialogTemplate kDialogs[] = {
    {IDD_ENGINE_CONFIG, T.emg.caption, 0, kEmgControls<T>, std::size(kEmgControls<T>)},
    CALVANE_REPORT_TEMPLATE_OF(*T.report, IDD_REPORT, IDC_REPORT_LIST, IDC_REPORT_GROUP),
};

}  // namespace emgres
