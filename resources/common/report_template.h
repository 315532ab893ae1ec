// The report window's dialog template, the same in every plug-in but for
// its resource numbers: one line in a plug-in's dialog table, e.g.
//
//   constexpr ::calvane::platform::DialogTemplate kDialogs[] = {
//       CALVANE_REPORT_TEMPLATE(1009, 1015, 1014),
//   };
#pragma once

#include <cstdint>

#include "calvane/platform/resources.h"

// A language's texts (designated initialisers of a texts structure) leave no
// field out: a missing translation fails the build, whatever the warnings.
#pragma GCC diagnostic error "-Wmissing-field-initializers"

namespace calvane::resources {

// Window and control styles of the template (the platform's values).
inline constexpr uint32_t kWsPopup = 0x80000000u;
inline constexpr uint32_t kWsCaption = 0x00C00000u;
inline constexpr uint32_t kWsBorder = 0x00800000u;
inline constexpr uint32_t kWsSysMenu = 0x00080000u;
inline constexpr uint32_t kWsMinimizeBox = 0x00020000u;
inline constexpr uint32_t kDsModalFrame = 0x80u;
inline constexpr uint32_t kDsSetFont = 0x40u;
inline constexpr uint32_t kBsDefPushButton = 0x1u;
inline constexpr uint32_t kLvsSingleSel = 0x4u;
inline constexpr uint32_t kLvsShowSelAlways = 0x8u;
inline constexpr uint32_t kLvsAlignLeft = 0x800u;
inline constexpr uint32_t kLvsNoColumnHeader = 0x4000u;
inline constexpr uint32_t kLvsNoSortHeader = 0x8000u;

// The standard report: created hidden and disabled, with a minimize box and
// (in the extended style, which the templates here do not carry) its own
// taskbar button. The "enabled" variant is created enabled, has no minimize
// box and its list allows multiple selection.
inline constexpr uint32_t kReportStyle =
    kWsPopup | kWsCaption | kWsSysMenu | kWsMinimizeBox | kDsModalFrame | kDsSetFont | platform::WS_DISABLED;
inline constexpr uint32_t kReportStyleEnabled = kWsPopup | kWsCaption | kWsSysMenu | kDsModalFrame | kDsSetFont;

// The texts of the report window in one language.
struct ReportTexts {
    const wchar_t* caption;
    const wchar_t* close;
    const wchar_t* group;
};

inline constexpr ReportTexts kReportEnglish = {
    .caption = L"Error configuration report",
    .close = L"Close",
    .group = L"Incompatible configurations have been found, please, tune again to cancel these errors",
};

inline constexpr ReportTexts kReportFrench = {
    .caption = L"Rapport des erreurs de configuration",
    .close = L"Fermer",
    .group = L"Des configurations incompatibles ont été trouvées, veuillez refaire le réglage pour supprimer ces "
             L"erreurs",
};

template <const ReportTexts& T, int ListId, int GroupId, bool MultiSelect>
inline constexpr platform::DialogControl kReportControls[] = {
    {1, L"Button", T.close, platform::WS_VISIBLE | platform::WS_TABSTOP | kBsDefPushButton, 27, 85, 50, 14},
    {GroupId, L"Button", T.group, platform::WS_VISIBLE | platform::BS_GROUPBOX, 7, 7, 341, 71},
    {ListId, L"SysListView32", L"",
     platform::WS_VISIBLE | platform::WS_TABSTOP | kWsBorder | platform::LVS_REPORT |
         (MultiSelect ? 0u : kLvsSingleSel) | kLvsShowSelAlways | kLvsAlignLeft | kLvsNoColumnHeader |
         kLvsNoSortHeader,
     14, 18, 327, 53},
};

template <const ReportTexts& T, int ListId, int GroupId, bool Enabled>
constexpr platform::DialogTemplate ReportTemplate(int templateId) {
    return {templateId, T.caption, Enabled ? kReportStyleEnabled : kReportStyle,
            kReportControls<T, ListId, GroupId, Enabled>, 3};
}

}  // namespace calvane::resources

// The standard report template (hidden and disabled until it has text), in
// the language of the texts given (cr::kReportEnglish, cr::kReportFrench).
#define CALVANE_REPORT_TEMPLATE_OF(texts, templateId, listId, groupId) \
    ::calvane::resources::ReportTemplate<(texts), (listId), (groupId), false>(templateId)
// The variant created enabled, without a minimize box, with a
// multiple-selection list.
#define CALVANE_REPORT_TEMPLATE_ENABLED_OF(texts, templateId, listId, groupId) \
    ::calvane::resources::ReportTemplate<(texts), (listId), (groupId), true>(templateId)
// The two templates in English.
#define CALVANE_REPORT_TEMPLATE(templateId, listId, groupId) \
    CALVANE_REPORT_TEMPLATE_OF(::calvane::resources::kReportEnglish, templateId, listId, groupId)
#define CALVANE_REPORT_TEMPLATE_ENABLED(templateId, listId, groupId) \
    CALVANE_REPORT_TEMPLATE_ENABLED_OF(::calvane::resources::kReportEnglish, templateId, listId, groupId)
