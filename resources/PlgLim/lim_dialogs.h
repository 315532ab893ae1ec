// The dialogs of PlgLim: one layout for the English and the French resources,
// whose files give the texts (and a width a language needs of its own).
#pragma once

#include <cstdint>
#include <iterator>

#include "calvane/platform/resources.h"
#include "common/report_template.h"
#include "lim_ids.h"

namespace limres {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

// The texts of the template IDD_LIMITER.
struct LimiterTexts {
    const wchar_t* caption;
    const wchar_t* permissionGroup;
    const wchar_t* launchCheck;
    const wchar_t* rpmGroup;
    const wchar_t* raceLabel;
    const wchar_t* launchLabel;
    const wchar_t* leaveGroup;
    const wchar_t* minTimeLabel;
    const wchar_t* decayLabel;
    const wchar_t* enterBackGroup;
    const wchar_t* reinitRpmLabel;
    const wchar_t* reinitWaitLabel;
    const wchar_t* actionBandGroup;
    const wchar_t* actionBandLabel;
    const wchar_t* configurationNote;
    const wchar_t* noteStatic;
    const wchar_t* ok;
    const wchar_t* cancel;
};

// Every text of the dialogs, in one language.
struct DialogTexts {
    LimiterTexts limiter;
    const cr::ReportTexts* report;
};

inline constexpr uint32_t kVisible = cp::WS_VISIBLE;
inline constexpr uint32_t kGroup = kVisible | cp::BS_GROUPBOX;
inline constexpr uint32_t kLabel = kVisible;
inline constexpr uint32_t kEdit = kVisible | cp::WS_TABSTOP | cp::ES_NUMBER | 0x80u;  // ES_AUTOHSCROLL
inline constexpr uint32_t kButton = kVisible | cp::WS_TABSTOP;

template <const DialogTexts& T>
inline constexpr cp::DialogControl kLimiterControls[] = {
    {IDC_PERMISSION_GROUP, L"Button", T.limiter.permissionGroup, kGroup, 7, 7, 170, 30},
    {IDC_LAUNCH_CHECK, L"Button", T.limiter.launchCheck, kButton | cp::BS_AUTOCHECKBOX, 14, 18, 150, 10},
    {IDC_RPM_GROUP, L"Button", T.limiter.rpmGroup, kGroup, 7, 42, 170, 46},
    {1035, L"Static", T.limiter.raceLabel, kLabel, 14, 54, 100, 8},
    {IDC_RACE_EDIT, L"Edit", L"", kEdit, 120, 52, 50, 12},
    {IDC_LAUNCH_LABEL, L"Static", T.limiter.launchLabel, kLabel, 14, 70, 100, 8},
    {IDC_LAUNCH_EDIT, L"Edit", L"", kEdit, 120, 68, 50, 12},
    {IDC_LEAVE_GROUP, L"Button", T.limiter.leaveGroup, kGroup, 7, 93, 170, 46},
    {1041, L"Static", T.limiter.minTimeLabel, kLabel, 14, 105, 100, 8},
    {IDC_MIN_TIME_EDIT, L"Edit", L"", kEdit, 120, 103, 50, 12},
    {1042, L"Static", T.limiter.decayLabel, kLabel, 14, 121, 100, 8},
    {IDC_DECAY_EDIT, L"Edit", L"", kEdit, 120, 119, 50, 12},
    {IDC_ENTER_BACK_GROUP, L"Button", T.limiter.enterBackGroup, kGroup, 7, 144, 170, 46},
    {1047, L"Static", T.limiter.reinitRpmLabel, kLabel, 14, 156, 100, 8},
    {IDC_REINIT_RPM_EDIT, L"Edit", L"", kEdit, 120, 154, 50, 12},
    {1048, L"Static", T.limiter.reinitWaitLabel, kLabel, 14, 172, 100, 8},
    {IDC_REINIT_WAIT_EDIT, L"Edit", L"", kEdit, 120, 170, 50, 12},
    {IDC_ACTION_BAND_GROUP, L"Button", T.limiter.actionBandGroup, kGroup, 7, 195, 170, 30},
    {IDC_ACTION_BAND_LABEL, L"Static", T.limiter.actionBandLabel, kLabel, 14, 207, 100, 8},
    {IDC_ACTION_BAND_EDIT, L"Edit", L"", kEdit, 120, 205, 50, 12},
    {1071, L"Button", T.limiter.configurationNote, kGroup, 184, 7, 150, 218},
    {IDC_NOTE_STATIC, L"Static", T.limiter.noteStatic, kLabel, 190, 18, 138, 200},
    {1, L"Button", T.limiter.ok, kButton, 184, 230, 50, 14},
    {2, L"Button", T.limiter.cancel, kButton, 284, 230, 50, 14},
};

// The dialog table of both languages.
template <const DialogTexts& T>
inline constexpr cp::DialogTemplate kDialogs[] = {
    {IDD_LIMITER, T.limiter.caption, 0, kLimiterControls<T>, std::size(kLimiterControls<T>)},
    CALVANE_REPORT_TEMPLATE_OF(*T.report, IDD_REPORT, IDC_REPORT_LIST, 1014),
};

}  // namespace limres
