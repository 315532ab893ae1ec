// The dialogs of PlgCni: one layout for the English and the French resources,
// whose files give the texts (and a width a language needs of its own).
#pragma once

#include <cstdint>
#include <iterator>

#include "calvane/platform/resources.h"
#include "common/report_template.h"
#include "cni_ids.h"

namespace cnires {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

// The texts of the template IDD_INJECTORS.
struct PackTexts {
    const wchar_t* caption;
    const wchar_t* selectButton;
    const wchar_t* selectLabel;
    const wchar_t* configurationNote;
    const wchar_t* helpStatic;
    const wchar_t* ok;
    const wchar_t* cancel;
};

// Every text of the dialogs, in one language.
struct DialogTexts {
    PackTexts pack;
    const cr::ReportTexts* report;
};

inline constexpr uint32_t kVisible = cp::WS_VISIBLE;
inline constexpr uint32_t kButton = kVisible | cp::WS_TABSTOP;

template <const DialogTexts& T>
inline constexpr cp::DialogControl kPackControls[] = {
    {IDC_SELECT_BUTTON, L"Button", T.pack.selectButton, kButton, 7, 7, 100, 14},
    {1088, L"Static", T.pack.selectLabel, kVisible, 112, 10, 150, 8},
    {1089, L"Button", T.pack.configurationNote, kVisible | cp::BS_GROUPBOX, 7, 28, 255, 90},
    {IDC_HELP_STATIC, L"Static", T.pack.helpStatic, kVisible, 14, 40, 241, 72},
    {1, L"Button", T.pack.ok, cp::WS_DISABLED, 150, 124, 50, 14},
    {2, L"Button", T.pack.cancel, kButton, 212, 124, 50, 14},
};

// The dialog table of both languages.
template <const DialogTexts& T>
inline constexpr cp::DialogTemplate kDialogs[] = {
    {IDD_INJECTORS, T.pack.caption, 0, kPackControls<T>, std::size(kPackControls<T>)},
    CALVANE_REPORT_TEMPLATE_OF(*T.report, IDD_REPORT, IDC_REPORT_LIST, 1081),
};

}  // namespace cnires
