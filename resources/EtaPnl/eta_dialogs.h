// The dialogs of EtaPnl: one layout for the English and the French resources,
// whose files give the texts (and a width a language needs of its own).
#pragma once

#include <cstdint>
#include <iterator>

#include "calvane/platform/resources.h"
#include "common/report_template.h"
#include "eta_ids.h"

namespace etares {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

// The texts of the template IDD_CONFIGURATION.
struct ConfigurationTexts {
    const wchar_t* caption;
    const wchar_t* configurationGroup;
    const wchar_t* ok;
};

// The texts of the template IDD_TUNING.
struct TuningTexts {
    const wchar_t* caption;
    const wchar_t* tuningGroup;
    const wchar_t* ok;
};

// Every text of the dialogs, in one language.
struct DialogTexts {
    ConfigurationTexts configuration;
    TuningTexts tuning;
};

inline constexpr uint32_t kVisible = cp::WS_VISIBLE;
inline constexpr uint32_t kGroup = kVisible | cp::BS_GROUPBOX;
inline constexpr uint32_t kButton = kVisible | cp::WS_TABSTOP | 0x1u;  // BS_DEFPUSHBUTTON
// Border, single selection, selection always shown.
inline constexpr uint32_t kList = kVisible | cp::WS_TABSTOP | 0x00800000u | cp::LVS_REPORT | 0x4u | 0x8u;

template <const DialogTexts& T>
inline constexpr cp::DialogControl kConfigurationControls[] = {
    {1073, L"Button", T.configuration.configurationGroup, kGroup, 7, 7, 366, 226},
    {IDC_CONFIGURATION_LIST, L"SysListView32", L"", kList | 0x4000u | 0x8000u, 14, 18, 352, 208},
    {1, L"Button", T.configuration.ok, kButton, 165, 238, 50, 14},
};

template <const DialogTexts& T>
inline constexpr cp::DialogControl kTuningControls[] = {
    {1075, L"Button", T.tuning.tuningGroup, kGroup, 7, 7, 366, 226},
    {IDC_TUNING_LIST, L"SysListView32", L"", kList | 0x8000u, 14, 18, 352, 208},
    {1, L"Button", T.tuning.ok, kButton, 165, 238, 50, 14},
};

// The dialog table of both languages.
template <const DialogTexts& T>
inline constexpr cp::DialogTemplate kDialogs[] = {
    {IDD_CONFIGURATION, T.configuration.caption, 0, kConfigurationControls<T>, std::size(kConfigurationControls<T>)},
    {IDD_TUNING, T.tuning.caption, 0, kTuningControls<T>, std::size(kTuningControls<T>)},
};

}  // namespace etares
