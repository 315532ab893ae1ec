// The dialogs of PlgTmo: one layout for the English and the French resources,
// whose files give the texts (and a width a language needs of its own).
#pragma once

#include <cstdint>
#include <iterator>

#include "calvane/platform/resources.h"
#include "common/report_template.h"
#include "tmo_ids.h"

namespace tmores {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

// The texts of the template IDD_TESTS.
struct TestTexts {
    const wchar_t* caption;
    const wchar_t* testsGroup;
    const wchar_t* selectionGroup;
    const wchar_t* waiting;
    const wchar_t* injectionChannelA;
    const wchar_t* injectionChannelB;
    const wchar_t* injectionChannelC;
    const wchar_t* injectionChannelD;
    const wchar_t* injectionChannelE;
    const wchar_t* injectionChannelF;
    const wchar_t* runStop;
    const wchar_t* noteGroup;
    const wchar_t* warningText;
    const wchar_t* helpText;
    const wchar_t* ok;
};

// Every text of the dialogs, in one language.
struct DialogTexts {
    TestTexts test;
    const cr::ReportTexts* report;
};

inline constexpr uint32_t kVisible = cp::WS_VISIBLE;
inline constexpr uint32_t kGroup = kVisible | cp::BS_GROUPBOX;
inline constexpr uint32_t kRadio = cp::WS_TABSTOP | cp::WS_DISABLED | cp::BS_AUTORADIOBUTTON;  // hidden

template <const DialogTexts& T>
inline constexpr cp::DialogControl kTestControls[] = {
    {IDC_TESTS_GROUP, L"Button", T.test.testsGroup, kGroup, 7, 7, 330, 200},
    {IDC_SELECTION_GROUP, L"Button", T.test.selectionGroup, kGroup, 14, 18, 150, 150},
    {IDC_WAITING, L"Static", T.test.waiting, kVisible, 20, 30, 138, 20},
    {IDC_CHANNEL_A + 0, L"Button", T.test.injectionChannelA, kRadio | 0x00020000u, 20, 54, 130, 10},
    {IDC_CHANNEL_A + 1, L"Button", T.test.injectionChannelB, kRadio, 20, 66, 130, 10},
    {IDC_CHANNEL_A + 2, L"Button", T.test.injectionChannelC, kRadio, 20, 78, 130, 10},
    {IDC_CHANNEL_A + 3, L"Button", T.test.injectionChannelD, kRadio, 20, 90, 130, 10},
    {IDC_CHANNEL_A + 4, L"Button", T.test.injectionChannelE, kRadio, 20, 102, 130, 10},
    {IDC_CHANNEL_A + 5, L"Button", T.test.injectionChannelF, kRadio, 20, 114, 130, 10},
    {IDC_RUN_STOP, L"Button", T.test.runStop, cp::WS_TABSTOP | cp::WS_DISABLED, 20, 140, 138, 20},
    {IDC_NOTE_GROUP, L"Button", T.test.noteGroup, kGroup, 170, 18, 160, 184},
    {IDC_PICTURE, L"Static", L"", kVisible | 0xEu, 176, 30, 177, 177},
    {IDC_WARNING_TEXT, L"Static", T.test.warningText, kVisible, 176, 120, 148, 24},
    {IDC_HELP_TEXT, L"Static", T.test.helpText, kVisible, 176, 146, 148, 54},
    {1, L"Button", T.test.ok, kVisible | cp::WS_TABSTOP | 0x1u, 14, 178, 150, 20},
};

// The dialog table of both languages.
template <const DialogTexts& T>
inline constexpr cp::DialogTemplate kDialogs[] = {
    CALVANE_REPORT_TEMPLATE_OF(*T.report, IDD_REPORT, IDC_REPORT_LIST, 1014),
    {IDD_TESTS, T.test.caption, 0, kTestControls<T>, std::size(kTestControls<T>)},
};

}  // namespace tmores
