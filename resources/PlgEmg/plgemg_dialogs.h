// The dialogs of PlgEmg: one layout for the English and the French resources,
// whose files give the texts (and a width a language needs of its own).
#pragma once

#include <cstdint>
#include <iterator>

#include "calvane/platform/resources.h"
#include "common/report_template.h"
#include "plgemg_ids.h"

namespace plgemgres {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

// The texts of the template IDD_ENGINE_CONFIG.
struct EmgTexts {
    const wchar_t* caption;
    const wchar_t* placementStatic;
    const wchar_t* noteGroup;
    const wchar_t* ok;
    const wchar_t* cancel;
};

// The texts and the widths of the template IDD_ENGINE_PAGE.
struct EngineTexts {
    const wchar_t* engineGroup;
    const wchar_t* cylinderLabel;
    int cylinderLabelWidth;
    const wchar_t* regularRadio;
    const wchar_t* specificRadio;
    int specificRadioWidth;
    const wchar_t* angleLabel;
    int angleLabelWidth;
    const wchar_t* flywheelGroup;
    const wchar_t* sameTeethRadio;
    int sameTeethRadioWidth;
    const wchar_t* extraToothRadio;
    int extraToothRadioWidth;
    const wchar_t* missing1Radio;
    int missing1RadioWidth;
    const wchar_t* missing2Radio;
    int missing2RadioWidth;
    const wchar_t* teethLabel;
    int teethLabelWidth;
    const wchar_t* syncGroup;
    const wchar_t* rpmLabel;
    int rpmLabelWidth;
};

// The texts and the widths of the template IDD_PHASE_PAGE.
struct PhaseTexts {
    const wchar_t* intakeGroup;
    const wchar_t* intakeTypeLabel;
    int intakeTypeLabelWidth;
    const wchar_t* intakeMarksLabel;
    int intakeMarksLabelWidth;
    const wchar_t* exhaustGroup;
    const wchar_t* exhaustTypeLabel;
    int exhaustTypeLabelWidth;
    const wchar_t* exhaustMarksLabel;
    int exhaustMarksLabelWidth;
    const wchar_t* leadingGroup;
    const wchar_t* leadIntakeRadio;
    int leadIntakeRadioWidth;
    const wchar_t* leadExhaustRadio;
    int leadExhaustRadioWidth;
};

// Every text of the dialogs, in one language.
struct DialogTexts {
    EmgTexts emg;
    EngineTexts engine;
    PhaseTexts phase;
    const cr::ReportTexts* report;
};

inline constexpr uint32_t kVisible = cp::WS_VISIBLE;
inline constexpr uint32_t kTab = kVisible | cp::WS_TABSTOP;
inline constexpr uint32_t kGroup = kVisible | cp::BS_GROUPBOX;
inline constexpr uint32_t kList = kTab | cp::CBS_DROPDOWNLIST;
inline constexpr uint32_t kEdit = kTab | 0x80u;  // ES_AUTOHSCROLL: the pages read the whole text themselves
inline constexpr uint32_t kRadio = kTab | cp::BS_AUTORADIOBUTTON;
inline constexpr uint32_t kGroupStart = 0x00020000u;  // WS_GROUP
inline constexpr uint32_t kFirstRadio = kRadio | kGroupStart;
inline constexpr uint32_t kPage = 0x40000000u | 0x0400u;  // WS_CHILD | DS_CONTROL: hidden until the tab shows it

// The dialog: the tab control over the place of the pages, and the note of
// the page shown.
template <const DialogTexts& T>
inline constexpr cp::DialogControl kEmgControls[] = {
    {IDC_TAB, L"SysTabControl32", L"", kTab, 7, 5, 321, 338},
    {IDC_PLACEMENT_STATIC, L"Static", T.emg.placementStatic, 0, 14, 19, 305, 160},
    {IDC_NOTE_GROUP, L"Button", T.emg.noteGroup, kGroup, 14, 181, 305, 156},
    {IDC_HELP_STATIC, L"Static", L"", kVisible, 21, 192, 289, 139},
    {1, L"Button", T.emg.ok, kTab | 0x1u, 21, 349, 50, 14},
    {2, L"Button", T.emg.cancel, kTab, 87, 349, 50, 14},
};

// The engine page.
template <const DialogTexts& T>
inline constexpr cp::DialogControl kEngineControls[] = {
    {IDC_ENGINE_GROUP, L"Button", T.engine.engineGroup, kGroup, 5, 3, 295, 52},
    {IDC_CYLINDER_LABEL, L"Static", T.engine.cylinderLabel, kVisible, 12, 16, T.engine.cylinderLabelWidth, 8},
    {IDC_CYLINDER_COMBO, L"ComboBox", L"", kList | kGroupStart, 240, 14, 50, 80},
    {IDC_REGULAR_RADIO, L"Button", T.engine.regularRadio, kFirstRadio, 12, 28, 140, 10},
    {IDC_SPECIFIC_RADIO, L"Button", T.engine.specificRadio, kRadio, 12, 40, T.engine.specificRadioWidth, 10},
    {IDC_ANGLE_LABEL, L"Static", T.engine.angleLabel, kVisible | kGroupStart, 90, 41, T.engine.angleLabelWidth, 8},
    {IDC_ANGLE_EDIT, L"Edit", L"", kEdit, 240, 39, 50, 12},
    {IDC_FLYWHEEL_GROUP, L"Button", T.engine.flywheelGroup, kGroup | kGroupStart, 5, 58, 295, 58},
    {IDC_SAME_TEETH_RADIO, L"Button", T.engine.sameTeethRadio, kFirstRadio, 12, 70, T.engine.sameTeethRadioWidth, 10},
    {IDC_EXTRA_TOOTH_RADIO, L"Button", T.engine.extraToothRadio, kRadio, 12, 82, T.engine.extraToothRadioWidth, 10},
    {IDC_MISSING_1_RADIO, L"Button", T.engine.missing1Radio, kRadio, 150, 70, T.engine.missing1RadioWidth, 10},
    {IDC_MISSING_2_RADIO, L"Button", T.engine.missing2Radio, kRadio, 150, 82, T.engine.missing2RadioWidth, 10},
    {IDC_TEETH_COMBO, L"ComboBox", L"", kList | kGroupStart, 240, 97, 50, 120},
    {IDC_TEETH_LABEL, L"Static", T.engine.teethLabel, kVisible, 12, 99, T.engine.teethLabelWidth, 8},
    {IDC_SYNC_GROUP, L"Button", T.engine.syncGroup, kGroup, 5, 120, 295, 36},
    {IDC_RPM_EDIT, L"Edit", L"", kEdit, 240, 134, 50, 12},
    {IDC_RPM_LABEL, L"Static", T.engine.rpmLabel, kVisible, 12, 136, T.engine.rpmLabelWidth, 8},
};

// The phase page.
template <const DialogTexts& T>
inline constexpr cp::DialogControl kPhaseControls[] = {
    {IDC_INTAKE_GROUP, L"Button", T.phase.intakeGroup, kGroup, 5, 3, 295, 44},
    {IDC_INTAKE_TYPE_COMBO, L"ComboBox", L"", kList, 150, 14, 140, 80},
    {IDC_INTAKE_TYPE_LABEL, L"Static", T.phase.intakeTypeLabel, kVisible, 12, 16, T.phase.intakeTypeLabelWidth, 8},
    {IDC_INTAKE_MARKS_COMBO, L"ComboBox", L"", kList, 240, 29, 50, 120},
    {IDC_INTAKE_MARKS_LABEL, L"Static", T.phase.intakeMarksLabel, kVisible, 12, 31, T.phase.intakeMarksLabelWidth, 8},
    {IDC_EXHAUST_GROUP, L"Button", T.phase.exhaustGroup, kGroup, 5, 51, 295, 44},
    {IDC_EXHAUST_TYPE_COMBO, L"ComboBox", L"", kList, 150, 62, 140, 80},
    {IDC_EXHAUST_TYPE_LABEL, L"Static", T.phase.exhaustTypeLabel, kVisible, 12, 64, T.phase.exhaustTypeLabelWidth, 8},
    {IDC_EXHAUST_MARKS_COMBO, L"ComboBox", L"", kList, 240, 77, 50, 120},
    {IDC_EXHAUST_MARKS_LABEL, L"Static", T.phase.exhaustMarksLabel, kVisible, 12, 79, T.phase.exhaustMarksLabelWidth,
     8},
    {IDC_LEADING_GROUP, L"Button", T.phase.leadingGroup, kGroup, 5, 99, 295, 44},
    {IDC_LEAD_INTAKE_RADIO, L"Button", T.phase.leadIntakeRadio, kFirstRadio, 12, 112, T.phase.leadIntakeRadioWidth, 10},
    {IDC_LEAD_EXHAUST_RADIO, L"Button", T.phase.leadExhaustRadio, kRadio, 12, 126, T.phase.leadExhaustRadioWidth, 10},
};

// The dialog table of both languages.
template <const DialogTexts& T>
inline constexpr cp::DialogTemplate kDialogs[] = {
    {IDD_ENGINE_CONFIG, T.emg.caption, 0, kEmgControls<T>, std::size(kEmgControls<T>)},
    {IDD_ENGINE_PAGE, L"", kPage, kEngineControls<T>, std::size(kEngineControls<T>)},
    CALVANE_REPORT_TEMPLATE_OF(*T.report, IDD_REPORT, IDC_REPORT_LIST, IDC_REPORT_GROUP),
    {IDD_PHASE_PAGE, L"", kPage, kPhaseControls<T>, std::size(kPhaseControls<T>)},
};

}  // namespace plgemgres
