// The dialogs of PlgPid: one layout for the English and the French resources,
// whose files give the texts (and a width a language needs of its own).
#pragma once

#include <cstdint>
#include <iterator>

#include "calvane/platform/resources.h"
#include "common/map_scale_template.h"
#include "common/report_template.h"
#include "pid_ids.h"

namespace pidres {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

// The texts of the template IDD_PID_DIALOG.
struct PidTexts {
    const wchar_t* caption;
    const wchar_t* ok;
    const wchar_t* cancel;
    const wchar_t* targetGroup;
    const wchar_t* targetLabel;
    const wchar_t* configurationNote;
    const wchar_t* pidNoteStatic;
};

// Every text of the dialogs, in one language.
struct DialogTexts {
    PidTexts pid;
    const cr::ReportTexts* report;
    const cr::MapScaleTexts* mapScale;
    const wchar_t* scaleCaption;
};

inline constexpr uint32_t kButton = cp::WS_VISIBLE | cp::WS_TABSTOP;
inline constexpr uint32_t kCombo = cp::WS_VISIBLE | cp::WS_TABSTOP | cp::CBS_DROPDOWNLIST | 0x00200000u;  // WS_VSCROLL
inline constexpr uint32_t kGroup = cp::WS_VISIBLE | cp::BS_GROUPBOX;
inline constexpr uint32_t kEditorStyle =
    cr::kWsPopup | cr::kWsCaption | cr::kWsSysMenu | cr::kDsModalFrame | cr::kDsSetFont;

template <const DialogTexts& T>
inline constexpr cp::DialogControl kPidControls[] = {
    {1, L"Button", T.pid.ok, kButton | cr::kBsDefPushButton, 60, 160, 50, 14},
    {2, L"Button", T.pid.cancel, kButton, 150, 160, 50, 14},
    {1121, L"Button", T.pid.targetGroup, kGroup, 7, 7, 300, 40},
    {IDC_PID_VARIABLE_COMBO, L"ComboBox", L"", kCombo, 14, 22, 150, 120},
    {1123, L"Static", T.pid.targetLabel, cp::WS_VISIBLE, 170, 22, 130, 12},
    {1124, L"Button", T.pid.configurationNote, kGroup, 7, 52, 300, 100},
    {IDC_PID_NOTE_STATIC, L"Static", T.pid.pidNoteStatic, cp::WS_VISIBLE, 14, 64, 286, 84},
};

// The dialog table of both languages.
template <const DialogTexts& T>
inline constexpr cp::DialogTemplate kDialogs[] = {
    CALVANE_REPORT_TEMPLATE_OF(*T.report, IDD_REPORT, IDC_REPORT_LIST, 1000),
    CALVANE_MAP_SCALE_TEMPLATE_OF(*T.mapScale, IDD_MAP_DIALOG, T.scaleCaption, IDC_MAP_GROUP, IDC_MAP_VERTICAL_COMBO,
                                  IDC_MAP_VERTICAL_LABEL, IDC_MAP_HORIZONTAL_COMBO, IDC_MAP_HORIZONTAL_LABEL),
    {IDD_PID_DIALOG, T.pid.caption, kEditorStyle, kPidControls<T>, std::size(kPidControls<T>)},
};

}  // namespace pidres
