// The dialogs of PlgPil: one layout for the English and the French resources,
// whose files give the texts (and a width a language needs of its own).
#pragma once

#include <cstdint>
#include <iterator>

#include "calvane/platform/resources.h"
#include "common/map_scale_template.h"
#include "common/report_template.h"
#include "pil_ids.h"

namespace pilres {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

// The texts of the template IDD_CONFIG_DIALOG.
struct ConfigTexts {
    const wchar_t* caption;
    const wchar_t* ok;
    const wchar_t* cancel;
    const wchar_t* configGroup;
    const wchar_t* typeLabel;
    const wchar_t* standardRadio;
    const wchar_t* unsignRadio;
    const wchar_t* hexaRadio;
    const wchar_t* initGroup;
    const wchar_t* memorisedCheck;
    const wchar_t* forcedCheck;
    const wchar_t* valueCaption;
    const wchar_t* noteGroup;
    const wchar_t* noteStatic;
};

// The texts of the template IDD_PASTE_DIALOG.
struct PasteTexts {
    const wchar_t* caption;
    const wchar_t* ok;
    const wchar_t* cancel;
    const wchar_t* pastePilotGroup;
    const wchar_t* pastePilotTitles;
    const wchar_t* pastePilotHelp;
    const wchar_t* pasteMapGroup;
    const wchar_t* pasteMapTitles;
    const wchar_t* pasteMapHelp;
    const wchar_t* pasteConfigGroup;
    const wchar_t* pasteConfig;
    const wchar_t* pasteTypeCaption;
    const wchar_t* pasteInit;
    const wchar_t* pasteInitCaption;
    const wchar_t* pasteVertical;
    const wchar_t* pasteVerticalCaption;
    const wchar_t* pasteHorizontal;
    const wchar_t* pasteHorizontalCaption;
};

// The texts of the template IDD_INIT_DIALOG.
struct InitTexts {
    const wchar_t* caption;
    const wchar_t* ok;
    const wchar_t* initListGroup;
    const wchar_t* initExecuteGroup;
    const wchar_t* initYesAllOk;
    const wchar_t* initNoAllOk;
    const wchar_t* initSelectGroup;
    const wchar_t* initYesAll;
    const wchar_t* initNoAll;
    const wchar_t* initYesSelected;
    const wchar_t* initNoSelected;
    const wchar_t* initToggleSelected;
};

// The texts of the template IDD_ORDER_DIALOG.
struct OrderTexts {
    const wchar_t* caption;
    const wchar_t* ok;
    const wchar_t* cancel;
    const wchar_t* orderApply;
    const wchar_t* orderGroup;
};

// Every text of the dialogs, in one language.
struct DialogTexts {
    ConfigTexts config;
    PasteTexts paste;
    InitTexts init;
    OrderTexts order;
    const cr::ReportTexts* report;
    const cr::MapScaleTexts* mapScale;
    const wchar_t* scaleCaption;
};

inline constexpr uint32_t kVisible = cp::WS_VISIBLE;
inline constexpr uint32_t kButton = kVisible | cp::WS_TABSTOP;
inline constexpr uint32_t kGroup = kVisible | cp::BS_GROUPBOX;
inline constexpr uint32_t kFirstOfGroup = 0x00020000u;  // WS_GROUP
inline constexpr uint32_t kRadio = kButton | cp::BS_AUTORADIOBUTTON;
inline constexpr uint32_t kCheck = kButton | cp::BS_AUTOCHECKBOX;
inline constexpr uint32_t kCombo = kButton | cp::CBS_DROPDOWNLIST | 0x00200000u;  // WS_VSCROLL
// CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL: an editable drop-down combo.
inline constexpr uint32_t kTextCombo = kButton | 0x2u | 0x40u | 0x00200000u;
// A report list with several rows selectable, the selection always shown.
inline constexpr uint32_t kList = kButton | cr::kWsBorder | cp::LVS_REPORT | cr::kLvsShowSelAlways;
inline constexpr uint32_t kEditorStyle =
    cr::kWsPopup | cr::kWsCaption | cr::kWsSysMenu | cr::kDsModalFrame | cr::kDsSetFont;

// The module configuration dialog; its caption is replaced by the module's.
template <const DialogTexts& T>
inline constexpr cp::DialogControl kConfigControls[] = {
    {1, L"Button", T.config.ok, kButton | cr::kBsDefPushButton, 90, 290, 50, 14},
    {2, L"Button", T.config.cancel, kButton, 190, 290, 50, 14},
    {IDC_CONFIG_GROUP, L"Button", T.config.configGroup, kGroup, 7, 7, 320, 80},
    {IDC_TYPE_LABEL, L"Static", T.config.typeLabel, kVisible, 14, 19, 300, 10},
    {IDC_TYPE_COMBO, L"ComboBox", L"", kCombo, 14, 32, 300, 120},
    {IDC_STANDARD_RADIO, L"Button", T.config.standardRadio, kRadio | kFirstOfGroup, 14, 52, 100, 10},
    {IDC_UNSIGN_RADIO, L"Button", T.config.unsignRadio, kRadio, 118, 52, 100, 10},
    {IDC_HEXA_RADIO, L"Button", T.config.hexaRadio, kRadio, 222, 52, 100, 10},
    {IDC_INIT_GROUP, L"Button", T.config.initGroup, kGroup, 7, 92, 320, 90},
    {IDC_MEMORISED_CHECK, L"Button", T.config.memorisedCheck, kCheck, 14, 104, 200, 10},
    {IDC_FORCED_CHECK, L"Button", T.config.forcedCheck, kCheck, 14, 118, 200, 10},
    {IDC_VALUE_CAPTION, L"Static", T.config.valueCaption, kVisible, 14, 134, 300, 10},
    {IDC_VALUE_STATIC, L"Static", L"", kVisible, 14, 148, 60, 12},
    {IDC_VALUE_SPIN, L"msctls_updown32", L"", kVisible, 76, 148, 12, 12},
    {IDC_VALUE_SLIDER, L"msctls_trackbar32", L"", kButton, 92, 146, 220, 20},
    {IDC_NOTE_GROUP, L"Button", T.config.noteGroup, kGroup, 7, 188, 320, 96},
    {IDC_NOTE_STATIC, L"Static", T.config.noteStatic, kVisible, 14, 200, 306, 80},
};

// The special-paste dialog; its caption is replaced by the target module's.
template <const DialogTexts& T>
inline constexpr cp::DialogControl kPasteControls[] = {
    {1, L"Button", T.paste.ok, kButton | cr::kBsDefPushButton, 90, 262, 50, 14},
    {2, L"Button", T.paste.cancel, kButton, 190, 262, 50, 14},
    {IDC_PASTE_PILOT_GROUP, L"Button", T.paste.pastePilotGroup, kGroup, 7, 7, 320, 60},
    {IDC_PASTE_PILOT_TITLES, L"Button", T.paste.pastePilotTitles, kCheck, 14, 19, 80, 10},
    {IDC_PASTE_PILOT_TITLES_COMBO, L"ComboBox", L"", kTextCombo, 98, 18, 222, 80},
    {IDC_PASTE_PILOT_HELP, L"Button", T.paste.pastePilotHelp, kCheck, 14, 41, 80, 10},
    {IDC_PASTE_PILOT_HELP_COMBO, L"ComboBox", L"", kTextCombo, 98, 40, 222, 80},
    {IDC_PASTE_MAP_GROUP, L"Button", T.paste.pasteMapGroup, kGroup, 7, 72, 320, 60},
    {IDC_PASTE_MAP_TITLES, L"Button", T.paste.pasteMapTitles, kCheck, 14, 84, 80, 10},
    {IDC_PASTE_MAP_TITLES_COMBO, L"ComboBox", L"", kTextCombo, 98, 83, 222, 80},
    {IDC_PASTE_MAP_HELP, L"Button", T.paste.pasteMapHelp, kCheck, 14, 106, 80, 10},
    {IDC_PASTE_MAP_HELP_COMBO, L"ComboBox", L"", kTextCombo, 98, 105, 222, 80},
    {IDC_PASTE_CONFIG_GROUP, L"Button", T.paste.pasteConfigGroup, kGroup, 7, 137, 320, 118},
    {IDC_PASTE_CONFIG, L"Button", T.paste.pasteConfig, kCheck, 14, 149, 200, 10},
    {IDC_PASTE_TYPE_VALUE, L"Static", L"", kVisible, 14, 162, 150, 10},
    {IDC_PASTE_TYPE_CAPTION, L"Static", T.paste.pasteTypeCaption, kVisible, 170, 162, 150, 10},
    {IDC_PASTE_INIT, L"Button", T.paste.pasteInit, kCheck, 14, 176, 200, 10},
    {IDC_PASTE_INIT_VALUE, L"Static", L"", kVisible, 14, 189, 150, 10},
    {IDC_PASTE_INIT_CAPTION, L"Static", T.paste.pasteInitCaption, kVisible, 170, 189, 150, 10},
    {IDC_PASTE_VERTICAL, L"Button", T.paste.pasteVertical, kCheck, 14, 203, 200, 10},
    {IDC_PASTE_VERTICAL_VALUE, L"Static", L"", kVisible, 14, 216, 150, 10},
    {IDC_PASTE_VERTICAL_CAPTION, L"Static", T.paste.pasteVerticalCaption, kVisible, 170, 216, 150, 10},
    {IDC_PASTE_HORIZONTAL, L"Button", T.paste.pasteHorizontal, kCheck, 14, 229, 200, 10},
    {IDC_PASTE_HORIZONTAL_VALUE, L"Static", L"", kVisible, 14, 242, 150, 10},
    {IDC_PASTE_HORIZONTAL_CAPTION, L"Static", T.paste.pasteHorizontalCaption, kVisible, 170, 242, 150, 10},
};

// The initialisation dialog: no Cancel button, Escape cancels.
template <const DialogTexts& T>
inline constexpr cp::DialogControl kInitControls[] = {
    {1, L"Button", T.init.ok, kButton | cr::kBsDefPushButton, 270, 230, 50, 14},
    {IDC_INIT_LIST_GROUP, L"Button", T.init.initListGroup, kGroup, 7, 7, 320, 150},
    {IDC_INIT_LIST, L"SysListView32", L"", kList, 14, 19, 306, 132},
    {IDC_INIT_EXECUTE_GROUP, L"Button", T.init.initExecuteGroup, kGroup, 7, 162, 100, 60},
    {IDC_INIT_YES_ALL_OK, L"Button", T.init.initYesAllOk, kButton, 14, 174, 86, 14},
    {IDC_INIT_NO_ALL_OK, L"Button", T.init.initNoAllOk, kButton, 14, 196, 86, 14},
    {IDC_INIT_SELECT_GROUP, L"Button", T.init.initSelectGroup, kGroup, 112, 162, 215, 60},
    {IDC_INIT_YES_ALL, L"Button", T.init.initYesAll, kButton, 119, 174, 64, 14},
    {IDC_INIT_NO_ALL, L"Button", T.init.initNoAll, kButton, 119, 196, 64, 14},
    {IDC_INIT_YES_SELECTED, L"Button", T.init.initYesSelected, kButton, 187, 174, 64, 14},
    {IDC_INIT_NO_SELECTED, L"Button", T.init.initNoSelected, kButton, 187, 196, 64, 14},
    {IDC_INIT_TOGGLE_SELECTED, L"Button", T.init.initToggleSelected, kButton, 255, 185, 64, 14},
};

// The calculation-order dialog; its caption is replaced by the setting's.
template <const DialogTexts& T>
inline constexpr cp::DialogControl kOrderControls[] = {
    {1, L"Button", T.order.ok, kButton | cr::kBsDefPushButton, 60, 230, 50, 14},
    {2, L"Button", T.order.cancel, kButton, 140, 230, 50, 14},
    {IDC_ORDER_APPLY, L"Button", T.order.orderApply, kButton, 220, 230, 50, 14},
    {IDC_ORDER_GROUP, L"Button", T.order.orderGroup, kGroup, 7, 7, 320, 215},
    {IDC_ORDER_LIST, L"SysListView32", L"", kList, 14, 19, 306, 196},
};

// The dialog table of both languages.
template <const DialogTexts& T>
inline constexpr cp::DialogTemplate kDialogs[] = {
    CALVANE_REPORT_TEMPLATE_OF(*T.report, IDD_REPORT, IDC_REPORT_LIST, 1000),
    CALVANE_MAP_SCALE_TEMPLATE_OF(*T.mapScale, IDD_MAP_DIALOG, T.scaleCaption, IDC_MAP_GROUP, IDC_MAP_VERTICAL_COMBO,
                                  IDC_MAP_VERTICAL_LABEL, IDC_MAP_HORIZONTAL_COMBO, IDC_MAP_HORIZONTAL_LABEL),
    {IDD_CONFIG_DIALOG, T.config.caption, kEditorStyle, kConfigControls<T>, std::size(kConfigControls<T>)},
    {IDD_PASTE_DIALOG, T.paste.caption, kEditorStyle, kPasteControls<T>, std::size(kPasteControls<T>)},
    {IDD_INIT_DIALOG, T.init.caption, kEditorStyle, kInitControls<T>, std::size(kInitControls<T>)},
    {IDD_ORDER_DIALOG, T.order.caption, kEditorStyle, kOrderControls<T>, std::size(kOrderControls<T>)},
};

}  // namespace pilres
