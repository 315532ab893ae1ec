// The dialogs of PlgRgn: one layout for the English and the French resources,
// whose files give the texts (and a width a language needs of its own).
#pragma once

#include <cstdint>
#include <iterator>

#include "calvane/platform/resources.h"
#include "common/report_template.h"
#include "rgn_ids.h"

namespace rgnres {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

// The texts of the template IDD_REGENERATION.
struct RegenerationTexts {
    const wchar_t* caption;
    const wchar_t* permissionGroup;
    const wchar_t* permissionCheck;
    const wchar_t* configurationNote;
    const wchar_t* ok;
    const wchar_t* cancel;
};

// Every text of the dialogs, in one language.
struct DialogTexts {
    RegenerationTexts regeneration;
    const cr::ReportTexts* report;
};

inline constexpr uint32_t kVisible = cp::WS_VISIBLE;
inline constexpr uint32_t kGroup = kVisible | cp::BS_GROUPBOX;
inline constexpr uint32_t kButton = kVisible | cp::WS_TABSTOP;

template <const DialogTexts& T>
inline constexpr cp::DialogControl kRegenerationControls[] = {
    {1121, L"Button", T.regeneration.permissionGroup, kGroup, 7, 7, 200, 30},
    {IDC_PERMISSION_CHECK, L"Button", T.regeneration.permissionCheck, kButton | cp::BS_AUTOCHECKBOX, 14, 18, 180, 10},
    {1124, L"Button", T.regeneration.configurationNote, kGroup, 7, 42, 200, 110},
    {IDC_NOTE_STATIC, L"Static", L"", kVisible, 14, 54, 186, 92},
    {1, L"Button", T.regeneration.ok, kButton, 7, 158, 50, 14},
    {2, L"Button", T.regeneration.cancel, kButton, 157, 158, 50, 14},
};

// The dialog table of both languages.
template <const DialogTexts& T>
inline constexpr cp::DialogTemplate kDialogs[] = {
    {IDD_REGENERATION, T.regeneration.caption, 0, kRegenerationControls<T>, std::size(kRegenerationControls<T>)},
    CALVANE_REPORT_TEMPLATE_OF(*T.report, IDD_REPORT, IDC_REPORT_LIST, 1000),
};

}  // namespace rgnres
