// The dialogs of PlgFfl: one layout for the English and the French resources,
// whose files give the texts (and a width a language needs of its own).
#pragma once

#include <cstdint>
#include <iterator>

#include "calvane/platform/resources.h"
#include "common/report_template.h"
#include "ffl_ids.h"

namespace fflres {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

// The texts of the template IDD_FULL_EDITOR.
struct FullEditorTexts {
    const wchar_t* caption;
    const wchar_t* calculationGroup;
    const wchar_t* calculationCheck;
    const wchar_t* resetGroup;
    const wchar_t* variableLabel;
    const wchar_t* minGroup;
    const wchar_t* minLabel;
    const wchar_t* maxGroup;
    const wchar_t* maxLabel;
    const wchar_t* fullResetButton;
    const wchar_t* configurationNote;
    const wchar_t* noteStatic;
    const wchar_t* ok;
    const wchar_t* cancel;
};

// The texts of the template IDD_RESTRICTED_EDITOR.
struct RestrictedEditorTexts {
    const wchar_t* caption;
    const wchar_t* calculationGroup;
    const wchar_t* cliNotActivated;
    const wchar_t* cliActivated;
    const wchar_t* externalResetGroup;
    const wchar_t* cliNoExternal;
    const wchar_t* cliExternal;
    const wchar_t* restrictedResetButton;
    const wchar_t* configurationNote;
    const wchar_t* cliNoteStatic;
    const wchar_t* ok;
    const wchar_t* cancel;
};

// Every text of the dialogs, in one language.
struct DialogTexts {
    FullEditorTexts fullEditor;
    RestrictedEditorTexts restrictedEditor;
    const cr::ReportTexts* report;
};

inline constexpr uint32_t kVisible = cp::WS_VISIBLE;
inline constexpr uint32_t kGroup = kVisible | cp::BS_GROUPBOX;
inline constexpr uint32_t kLabel = kVisible;
inline constexpr uint32_t kButton = kVisible | cp::WS_TABSTOP;
inline constexpr uint32_t kFirstOfGroup = 0x00020000u;  // WS_GROUP
inline constexpr uint32_t kRadio = kButton | cp::BS_AUTORADIOBUTTON;
inline constexpr uint32_t kSlider = kVisible | cp::WS_TABSTOP;
inline constexpr uint32_t kUpDown = kVisible;
// The full editor scrolls vertically and has a sizing frame and the
// caption's context-help button.
inline constexpr uint32_t kFullEditorStyle =
    0x00200000u /* WS_VSCROLL */ | 0x00040000u /* WS_THICKFRAME */ | 0x2000u /* DS_CONTEXTHELP */;

template <const DialogTexts& T>
inline constexpr cp::DialogControl kFullEditorControls[] = {
    {IDC_CALCULATION_GROUP, L"Button", T.fullEditor.calculationGroup, kGroup, 7, 7, 230, 30},
    {IDC_CALCULATION_CHECK, L"Button", T.fullEditor.calculationCheck, kButton | cp::BS_AUTOCHECKBOX, 14, 19, 200, 10},
    {IDC_RESET_GROUP, L"Button", T.fullEditor.resetGroup, kGroup, 7, 42, 230, 250},
    {IDC_VARIABLE_LABEL, L"Static", T.fullEditor.variableLabel, kLabel, 14, 54, 200, 8},
    {IDC_COMBO, L"ComboBox", L"", kButton | cp::CBS_DROPDOWNLIST, 14, 64, 216, 120},
    {IDC_MIN_GROUP, L"Button", T.fullEditor.minGroup, kGroup, 14, 84, 216, 90},
    {1075, L"Static", T.fullEditor.minLabel, kLabel, 21, 96, 120, 8},
    {IDC_MIN_DISPLAY, L"Static", L"", kLabel, 150, 95, 70, 12},
    {IDC_MIN_STEP_100, L"msctls_updown32", L"", kUpDown, 150, 112, 20, 14},
    {IDC_MIN_STEP_10, L"msctls_updown32", L"", kUpDown, 175, 112, 20, 14},
    {IDC_MIN_STEP_1, L"msctls_updown32", L"", kUpDown, 200, 112, 20, 14},
    {IDC_MIN_SLIDER, L"msctls_trackbar32", L"", kSlider, 21, 135, 200, 20},
    {IDC_MAX_GROUP, L"Button", T.fullEditor.maxGroup, kGroup, 14, 180, 216, 90},
    {1083, L"Static", T.fullEditor.maxLabel, kLabel, 21, 192, 120, 8},
    {IDC_MAX_DISPLAY, L"Static", L"", kLabel, 150, 191, 70, 12},
    {IDC_MAX_STEP_100, L"msctls_updown32", L"", kUpDown, 150, 208, 20, 14},
    {IDC_MAX_STEP_10, L"msctls_updown32", L"", kUpDown, 175, 208, 20, 14},
    {IDC_MAX_STEP_1, L"msctls_updown32", L"", kUpDown, 200, 208, 20, 14},
    {IDC_MAX_SLIDER, L"msctls_trackbar32", L"", kSlider, 21, 231, 200, 20},
    {IDC_FULL_RESET_BUTTON, L"Button", T.fullEditor.fullResetButton, kButton, 7, 300, 230, 14},
    {1088, L"Button", T.fullEditor.configurationNote, kGroup, 244, 7, 158, 320},
    {IDC_NOTE_STATIC, L"Static", T.fullEditor.noteStatic, kLabel, 250, 18, 146, 300},
    {1, L"Button", T.fullEditor.ok, kButton, 244, 364, 50, 14},
    {2, L"Button", T.fullEditor.cancel, kButton, 352, 364, 50, 14},
};

template <const DialogTexts& T>
inline constexpr cp::DialogControl kRestrictedEditorControls[] = {
    {1094, L"Button", T.restrictedEditor.calculationGroup, kGroup, 7, 7, 230, 44},
    {IDC_CLI_NOT_ACTIVATED, L"Button", T.restrictedEditor.cliNotActivated, kRadio | kFirstOfGroup, 14, 19, 210, 10},
    {IDC_CLI_ACTIVATED, L"Button", T.restrictedEditor.cliActivated, kRadio, 14, 33, 210, 10},
    {1095, L"Button", T.restrictedEditor.externalResetGroup, kGroup, 7, 56, 230, 44},
    {IDC_CLI_NO_EXTERNAL, L"Button", T.restrictedEditor.cliNoExternal, kRadio | kFirstOfGroup, 14, 68, 210, 10},
    {IDC_CLI_EXTERNAL, L"Button", T.restrictedEditor.cliExternal, kRadio, 14, 82, 210, 10},
    {IDC_RESTRICTED_RESET_BUTTON, L"Button", T.restrictedEditor.restrictedResetButton, kButton, 7, 108, 230, 14},
    {1099, L"Button", T.restrictedEditor.configurationNote, kGroup, 244, 7, 149, 200},
    {IDC_CLI_NOTE_STATIC, L"Static", T.restrictedEditor.cliNoteStatic, kLabel, 250, 18, 137, 185},
    {1, L"Button", T.restrictedEditor.ok, kButton, 244, 216, 50, 14},
    {2, L"Button", T.restrictedEditor.cancel, kButton, 343, 216, 50, 14},
};

// The dialog table of both languages.
template <const DialogTexts& T>
inline constexpr cp::DialogTemplate kDialogs[] = {
    {IDD_FULL_EDITOR, T.fullEditor.caption, kFullEditorStyle, kFullEditorControls<T>,
     std::size(kFullEditorControls<T>)},
    {IDD_RESTRICTED_EDITOR, T.restrictedEditor.caption, 0, kRestrictedEditorControls<T>,
     std::size(kRestrictedEditorControls<T>)},
    CALVANE_REPORT_TEMPLATE_OF(*T.report, IDD_REPORT, IDC_REPORT_LIST, 1014),
};

}  // namespace fflres
