// The dialogs of PlgMds: one layout for the English and the French resources,
// whose files give the texts (and a width a language needs of its own).
#pragma once

#include <cstdint>
#include <iterator>

#include "calvane/platform/resources.h"
#include "common/report_template.h"
#include "mds_ids.h"

namespace mdsres {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

// The texts of the template IDD_MODIFICATIONS.
struct ActivationTexts {
    const wchar_t* caption;
    const wchar_t* variableLabel;
    const wchar_t* sameLabel;
    const wchar_t* minGroup;
    const wchar_t* minLabel;
    const wchar_t* maxGroup;
    const wchar_t* maxLabel;
    const wchar_t* configurationNote;
    const wchar_t* ok;
    const wchar_t* cancel;
};

// Every text of the dialogs, in one language.
struct DialogTexts {
    ActivationTexts activation;
    const cr::ReportTexts* report;
};

inline constexpr uint32_t kVisible = cp::WS_VISIBLE;
inline constexpr uint32_t kGroup = kVisible | cp::BS_GROUPBOX;
inline constexpr uint32_t kButton = kVisible | cp::WS_TABSTOP;

template <const DialogTexts& T>
inline constexpr cp::DialogControl kActivationControls[] = {
    {IDC_TABS, L"SysTabControl32", L"", kButton, 7, 7, 250, 14},
    {IDC_VARIABLE_LABEL, L"Static", T.activation.variableLabel, kVisible, 14, 28, 120, 8},
    {IDC_VARIABLE_COMBO, L"ComboBox", L"", kButton | 0x3u /* CBS_DROPDOWNLIST */, 14, 38, 236, 100},
    {IDC_SAME_CHECK, L"Button", L"", kButton | cp::BS_AUTOCHECKBOX, 14, 56, 10, 10},
    {IDC_SAME_LABEL, L"Static", T.activation.sameLabel, kVisible, 28, 57, 200, 8},
    {1073, L"Button", T.activation.minGroup, kGroup, 7, 72, 250, 46},
    {1075, L"Static", T.activation.minLabel, kVisible, 14, 84, 150, 8},
    {IDC_MIN_TEXT, L"Static", L"", kVisible, 170, 83, 60, 10},
    {IDC_MIN_SPIN, L"msctls_updown32", L"", kButton, 232, 82, 10, 12},
    {IDC_MIN_SLIDER, L"msctls_trackbar32", L"", kButton, 14, 98, 236, 14},
    {1079, L"Button", T.activation.maxGroup, kGroup, 7, 122, 250, 46},
    {1081, L"Static", T.activation.maxLabel, kVisible, 14, 134, 150, 8},
    {IDC_MAX_TEXT, L"Static", L"", kVisible, 170, 133, 60, 10},
    {IDC_MAX_SPIN, L"msctls_updown32", L"", kButton, 232, 132, 10, 12},
    {IDC_MAX_SLIDER, L"msctls_trackbar32", L"", kButton, 14, 148, 236, 14},
    {1087, L"Button", T.activation.configurationNote, kGroup, 264, 7, 130, 161},
    {IDC_NOTE, L"Static", L"", kVisible, 270, 18, 118, 146},
    {1, L"Button", T.activation.ok, kButton, 264, 174, 50, 14},
    {2, L"Button", T.activation.cancel, kButton, 344, 174, 50, 14},
};

// The dialog table of both languages.
template <const DialogTexts& T>
inline constexpr cp::DialogTemplate kDialogs[] = {
    {IDD_MODIFICATIONS, T.activation.caption, 0, kActivationControls<T>, std::size(kActivationControls<T>)},
    CALVANE_REPORT_TEMPLATE_OF(*T.report, IDD_REPORT, IDC_REPORT_LIST, 1014),
};

}  // namespace mdsres
