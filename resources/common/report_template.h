// The report window's dialog template, the same in every plug-in but for
// its resource numbers: one line in a plug-in's dialog table, e.g.
//
//   constexpr ::calvane::platform::DialogTemplate kDialogs[] = {
//       CALVANE_REPORT_TEMPLATE(1009, 1015, 1014),
//   };
#pragma once

#include <cstdint>

#include "calvane/platform/resources.h"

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

inline constexpr const wchar_t* kReportCaption = L"Error configuration report";
inline constexpr const wchar_t* kReportGroupText =
    L"Incompatible configurations have been found, please, tune again to cancel these errors";

inline constexpr const wchar_t* kReportCaptionFra = L"Rapport des erreurs de configuration";
inline constexpr const wchar_t* kReportGroupTextFra =
    L"Des configurations incompatibles ont été trouvées, veuillez refaire le réglage pour supprimer ces erreurs";

template <int ListId, int GroupId, bool MultiSelect, bool French = false>
inline constexpr platform::DialogControl kReportControls[] = {
    {1, L"Button", French ? L"Fermer" : L"Close", platform::WS_VISIBLE | platform::WS_TABSTOP | kBsDefPushButton, 27, 85, 50, 14},
    {GroupId, L"Button", French ? kReportGroupTextFra : kReportGroupText, platform::WS_VISIBLE | platform::BS_GROUPBOX, 7, 7, 341, 71},
    {ListId, L"SysListView32", L"",
     platform::WS_VISIBLE | platform::WS_TABSTOP | kWsBorder | platform::LVS_REPORT |
         (MultiSelect ? 0u : kLvsSingleSel) | kLvsShowSelAlways | kLvsAlignLeft | kLvsNoColumnHeader |
         kLvsNoSortHeader,
     14, 18, 327, 53},
};

template <int ListId, int GroupId, bool Enabled, bool French = false>
constexpr platform::DialogTemplate ReportTemplate(int templateId) {
    return {templateId, French ? kReportCaptionFra : kReportCaption, Enabled ? kReportStyleEnabled : kReportStyle,
            kReportControls<ListId, GroupId, Enabled, French>, 3};
}

}  // namespace calvane::resources

// The standard report template (hidden and disabled until it has text).
#define CALVANE_REPORT_TEMPLATE(templateId, listId, groupId) \
    ::calvane::resources::ReportTemplate<(listId), (groupId), false>(templateId)
// The variant created enabled, without a minimize box, with a
// multiple-selection list.
#define CALVANE_REPORT_TEMPLATE_ENABLED(templateId, listId, groupId) \
    ::calvane::resources::ReportTemplate<(listId), (groupId), true>(templateId)
// The same two templates in French, for the French resource libraries.
#define CALVANE_REPORT_TEMPLATE_FRA(templateId, listId, groupId) \
    ::calvane::resources::ReportTemplate<(listId), (groupId), false, true>(templateId)
#define CALVANE_REPORT_TEMPLATE_ENABLED_FRA(templateId, listId, groupId) \
    ::calvane::resources::ReportTemplate<(listId), (groupId), true, true>(templateId)
