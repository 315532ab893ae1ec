// The dialogs of PlgGea: one layout for the English and the French resources,
// whose files give the texts (and a width a language needs of its own).
#pragma once

#include <cstdint>
#include <iterator>

#include "calvane/platform/resources.h"
#include "common/map_scale_template.h"
#include "common/report_template.h"
#include "gea_ids.h"

namespace geares {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

// The texts of the template IDD_GEA_EDITOR.
struct EditorTexts {
    const wchar_t* caption;
    const wchar_t* geaGroup;
    const wchar_t* geaSheetPlace;
    const wchar_t* ok;
    const wchar_t* cancel;
};

// The texts of the template IDD_GEA_GEARS.
struct GearTexts {
    const wchar_t* caption;
    const wchar_t* gearCountLabel;
    const wchar_t* gearNameLabel;
    const wchar_t* gearLowGroup;
    const wchar_t* gearLowLabel;
    const wchar_t* gearHighGroup;
    const wchar_t* gearHighLabel;
    const wchar_t* gearRecord;
    const wchar_t* gearRecordLabel;
};

// The texts of the template IDD_GEA_SHIFT.
struct ShiftTexts {
    const wchar_t* caption;
    const wchar_t* shiftUpGroup;
    const wchar_t* shiftUpRpmLabel;
    const wchar_t* shiftUpPedalLabel;
    const wchar_t* shiftDownGroup;
    const wchar_t* shiftDownRpmLabel;
    const wchar_t* shiftPostGroup;
    const wchar_t* shiftBlankingLabel;
};

// The texts of the template IDD_GEA_SWITCH.
struct SwitchTexts {
    const wchar_t* caption;
    const wchar_t* switchUpGroup;
    const wchar_t* switchUpLabel;
    const wchar_t* switchDownGroup;
    const wchar_t* switchDownLabel;
};

// The texts of the template IDD_GEA_LIMITED_GEARS.
struct LimitedGearTexts {
    const wchar_t* caption;
    const wchar_t* lgearLowGroup;
    const wchar_t* lgearLowLabel;
    const wchar_t* lgearHighGroup;
    const wchar_t* lgearHighLabel;
    const wchar_t* lgearRecord;
    const wchar_t* lgearRecordLabel;
};

// The texts of the template IDD_GEA_LIMITED_SWITCH.
struct LimitedSwitchTexts {
    const wchar_t* caption;
    const wchar_t* lswitchUpGroup;
    const wchar_t* lswitchUpLabel;
    const wchar_t* lswitchDownGroup;
    const wchar_t* lswitchDownLabel;
};

// The texts of the template IDD_GEA_RECORD.
struct RecordTexts {
    const wchar_t* caption;
    const wchar_t* recGroup;
    const wchar_t* recGearLabel;
    const wchar_t* recNext;
    const wchar_t* recNextLabel;
    const wchar_t* recValueLabel;
    const wchar_t* recHowGroup;
    const wchar_t* ok;
    const wchar_t* cancel;
};

// Every text of the dialogs, in one language.
struct DialogTexts {
    EditorTexts editor;
    GearTexts gear;
    ShiftTexts shift;
    SwitchTexts switchPage;
    LimitedGearTexts limitedGear;
    LimitedSwitchTexts limitedSwitch;
    RecordTexts record;
    const cr::ReportTexts* report;
    const cr::MapScaleTexts* mapScale;
    const wchar_t* scaleCaption;
};

inline constexpr uint32_t kVisible = cp::WS_VISIBLE;
inline constexpr uint32_t kTab = kVisible | cp::WS_TABSTOP;
inline constexpr uint32_t kGroup = kVisible | cp::BS_GROUPBOX;
inline constexpr uint32_t kList = kTab | cp::CBS_DROPDOWNLIST;
inline constexpr uint32_t kNumber = kTab | cp::ES_NUMBER | 0x80u;  // ES_AUTOHSCROLL
inline constexpr uint32_t kPage = 0;

template <const DialogTexts& T>
inline constexpr cp::DialogControl kEditorControls[] = {
    {IDC_GEA_GROUP, L"Button", T.editor.geaGroup, kGroup, 7, 7, 330, 236},
    {IDC_GEA_SHEET_PLACE, L"Static", T.editor.geaSheetPlace, 0, 12, 18, 320, 220},
    {1, L"Button", T.editor.ok, kTab | 0x1u, 230, 248, 50, 14},
    {2, L"Button", T.editor.cancel, kTab, 287, 248, 50, 14},
};

template <const DialogTexts& T>
inline constexpr cp::DialogControl kGearControls[] = {
    {IDC_GEAR_COUNT_LABEL, L"Static", T.gear.gearCountLabel, kVisible, 7, 9, 200, 8},
    {IDC_GEAR_COUNT, L"ComboBox", L"", kList, 210, 7, 40, 100},
    {IDC_GEAR_TABS, L"SysTabControl32", L"", kTab, 7, 24, 300, 140},
    {IDC_GEAR_NAME_LABEL, L"Static", T.gear.gearNameLabel, kVisible, 14, 44, 60, 8},
    {IDC_GEAR_NAME, L"ComboBox", L"", kList, 80, 42, 60, 100},
    {IDC_GEAR_LOW_GROUP, L"Button", T.gear.gearLowGroup, kGroup, 14, 60, 286, 48},
    {IDC_GEAR_LOW_SLIDER, L"msctls_trackbar32", L"", kTab, 20, 72, 180, 14},
    {IDC_GEAR_LOW_SPIN, L"msctls_updown32", L"", kVisible, 204, 72, 10, 14},
    {IDC_GEAR_LOW_TEXT, L"Static", L"", kVisible, 220, 74, 70, 10},
    {IDC_GEAR_LOW_LABEL, L"Static", T.gear.gearLowLabel, kVisible, 20, 92, 270, 8},
    {IDC_GEAR_HIGH_GROUP, L"Button", T.gear.gearHighGroup, kGroup, 14, 112, 286, 48},
    {IDC_GEAR_HIGH_SLIDER, L"msctls_trackbar32", L"", kTab, 20, 124, 180, 14},
    {IDC_GEAR_HIGH_SPIN, L"msctls_updown32", L"", kVisible, 204, 124, 10, 14},
    {IDC_GEAR_HIGH_TEXT, L"Static", L"", kVisible, 220, 126, 70, 10},
    {IDC_GEAR_HIGH_LABEL, L"Static", T.gear.gearHighLabel, kVisible, 20, 144, 270, 8},
    {IDC_GEAR_RECORD, L"Button", T.gear.gearRecord, kTab, 7, 170, 60, 14},
    {IDC_GEAR_RECORD_LABEL, L"Static", T.gear.gearRecordLabel, kVisible, 72, 170, 235, 16},
    {IDC_GEAR_HELP, L"Static", L"", kVisible, 7, 190, 300, 24},
};

template <const DialogTexts& T>
inline constexpr cp::DialogControl kShiftControls[] = {
    {IDC_SHIFT_UP_GROUP, L"Button", T.shift.shiftUpGroup, kGroup, 7, 7, 300, 56},
    {IDC_SHIFT_UP_RPM_LABEL, L"Static", T.shift.shiftUpRpmLabel, kVisible, 14, 20, 230, 8},
    {IDC_SHIFT_UP_RPM, L"Edit", L"", kNumber, 250, 18, 50, 12},
    {IDC_SHIFT_UP_PEDAL_LABEL, L"Static", T.shift.shiftUpPedalLabel, kVisible, 14, 40, 230, 16},
    {IDC_SHIFT_UP_PEDAL, L"Edit", L"", kNumber, 250, 38, 50, 12},
    {IDC_SHIFT_DOWN_GROUP, L"Button", T.shift.shiftDownGroup, kGroup, 7, 68, 300, 32},
    {IDC_SHIFT_DOWN_RPM_LABEL, L"Static", T.shift.shiftDownRpmLabel, kVisible, 14, 82, 230, 8},
    {IDC_SHIFT_DOWN_RPM, L"Edit", L"", kNumber, 250, 80, 50, 12},
    {IDC_SHIFT_POST_GROUP, L"Button", T.shift.shiftPostGroup, kGroup, 7, 106, 300, 40},
    {IDC_SHIFT_BLANKING_LABEL, L"Static", T.shift.shiftBlankingLabel, kVisible, 14, 120, 230, 16},
    {IDC_SHIFT_BLANKING, L"Edit", L"", kNumber, 250, 118, 50, 12},
    {IDC_SHIFT_HELP, L"Static", L"", kVisible, 7, 152, 300, 40},
};

template <const DialogTexts& T>
inline constexpr cp::DialogControl kSwitchControls[] = {
    {IDC_SWITCH_KIND_LABEL, L"Static", L"", kVisible, 7, 9, 200, 16},
    {IDC_SWITCH_KIND, L"ComboBox", L"", kList, 210, 7, 90, 60},
    {IDC_SWITCH_UP_GROUP, L"Button", T.switchPage.switchUpGroup, kGroup, 7, 30, 300, 48},
    {IDC_SWITCH_UP_SLIDER, L"msctls_trackbar32", L"", kTab, 14, 42, 180, 14},
    {IDC_SWITCH_UP_SPIN, L"msctls_updown32", L"", kVisible, 198, 42, 10, 14},
    {IDC_SWITCH_UP_TEXT, L"Static", L"", kVisible, 214, 44, 80, 10},
    {IDC_SWITCH_UP_LABEL, L"Static", T.switchPage.switchUpLabel, kVisible, 14, 62, 280, 8},
    {IDC_SWITCH_DOWN_GROUP, L"Button", T.switchPage.switchDownGroup, kGroup, 7, 84, 300, 48},
    {IDC_SWITCH_DOWN_SLIDER, L"msctls_trackbar32", L"", kTab, 14, 96, 180, 14},
    {IDC_SWITCH_DOWN_SPIN, L"msctls_updown32", L"", kVisible, 198, 96, 10, 14},
    {IDC_SWITCH_DOWN_TEXT, L"Static", L"", kVisible, 214, 98, 80, 10},
    {IDC_SWITCH_DOWN_LABEL, L"Static", T.switchPage.switchDownLabel, kVisible, 14, 116, 280, 8},
    {IDC_SWITCH_HELP, L"Static", L"", kVisible, 7, 140, 300, 40},
};

template <const DialogTexts& T>
inline constexpr cp::DialogControl kLimitedGearControls[] = {
    {IDC_LGEAR_TABS, L"SysTabControl32", L"", kTab, 7, 7, 300, 130},
    {IDC_LGEAR_LOW_GROUP, L"Button", T.limitedGear.lgearLowGroup, kGroup, 14, 28, 286, 48},
    {IDC_LGEAR_LOW_SLIDER, L"msctls_trackbar32", L"", kTab, 20, 40, 180, 14},
    {IDC_LGEAR_LOW_SPIN, L"msctls_updown32", L"", kVisible, 204, 40, 10, 14},
    {IDC_LGEAR_LOW_TEXT, L"Static", L"", kVisible, 220, 42, 70, 10},
    {IDC_LGEAR_LOW_LABEL, L"Static", T.limitedGear.lgearLowLabel, kVisible, 20, 60, 270, 8},
    {IDC_LGEAR_HIGH_GROUP, L"Button", T.limitedGear.lgearHighGroup, kGroup, 14, 80, 286, 48},
    {IDC_LGEAR_HIGH_SLIDER, L"msctls_trackbar32", L"", kTab, 20, 92, 180, 14},
    {IDC_LGEAR_HIGH_SPIN, L"msctls_updown32", L"", kVisible, 204, 92, 10, 14},
    {IDC_LGEAR_HIGH_TEXT, L"Static", L"", kVisible, 220, 94, 70, 10},
    {IDC_LGEAR_HIGH_LABEL, L"Static", T.limitedGear.lgearHighLabel, kVisible, 20, 112, 270, 8},
    {IDC_LGEAR_RECORD, L"Button", T.limitedGear.lgearRecord, kTab, 7, 144, 60, 14},
    {IDC_LGEAR_RECORD_LABEL, L"Static", T.limitedGear.lgearRecordLabel, kVisible, 72, 144, 235, 16},
    {IDC_LGEAR_HELP, L"Static", L"", kVisible, 7, 166, 300, 40},
};

template <const DialogTexts& T>
inline constexpr cp::DialogControl kLimitedSwitchControls[] = {
    {IDC_LSWITCH_UP_GROUP, L"Button", T.limitedSwitch.lswitchUpGroup, kGroup, 7, 7, 300, 48},
    {IDC_LSWITCH_UP_SLIDER, L"msctls_trackbar32", L"", kTab, 14, 19, 180, 14},
    {IDC_LSWITCH_UP_SPIN, L"msctls_updown32", L"", kVisible, 198, 19, 10, 14},
    {IDC_LSWITCH_UP_TEXT, L"Static", L"", kVisible, 214, 21, 80, 10},
    {IDC_LSWITCH_UP_LABEL, L"Static", T.limitedSwitch.lswitchUpLabel, kVisible, 14, 39, 280, 8},
    {IDC_LSWITCH_DOWN_GROUP, L"Button", T.limitedSwitch.lswitchDownGroup, kGroup, 7, 61, 300, 48},
    {IDC_LSWITCH_DOWN_SLIDER, L"msctls_trackbar32", L"", kTab, 14, 73, 180, 14},
    {IDC_LSWITCH_DOWN_SPIN, L"msctls_updown32", L"", kVisible, 198, 73, 10, 14},
    {IDC_LSWITCH_DOWN_TEXT, L"Static", L"", kVisible, 214, 75, 80, 10},
    {IDC_LSWITCH_DOWN_LABEL, L"Static", T.limitedSwitch.lswitchDownLabel, kVisible, 14, 93, 280, 8},
    {IDC_LSWITCH_HELP, L"Static", L"", kVisible, 7, 117, 300, 40},
};

template <const DialogTexts& T>
inline constexpr cp::DialogControl kRecordControls[] = {
    {IDC_REC_GROUP, L"Button", T.record.recGroup, kGroup, 7, 7, 200, 60},
    {IDC_REC_GEAR, L"Static", L"", kVisible, 14, 20, 80, 8},
    {IDC_REC_GEAR_LABEL, L"Static", T.record.recGearLabel, kVisible, 100, 20, 100, 8},
    {IDC_REC_NEXT, L"Button", T.record.recNext, kTab, 14, 34, 70, 14},
    {IDC_REC_NEXT_LABEL, L"Static", T.record.recNextLabel, kVisible, 90, 36, 110, 8},
    {IDC_REC_VALUE, L"Static", L"", kVisible, 14, 52, 80, 8},
    {IDC_REC_VALUE_LABEL, L"Static", T.record.recValueLabel, kVisible, 100, 52, 100, 8},
    {IDC_REC_PROGRESS, L"msctls_progress32", L"", kVisible, 7, 72, 200, 10},
    {IDC_REC_HOW_GROUP, L"Button", T.record.recHowGroup, kGroup, 214, 7, 150, 100},
    {IDC_REC_HELP, L"Static", L"", kVisible, 220, 18, 138, 86},
    {1, L"Button", T.record.ok, 0x1u, 100, 90, 50, 14},
    {2, L"Button", T.record.cancel, kTab, 157, 90, 50, 14},
};

// The dialog table of both languages.
template <const DialogTexts& T>
inline constexpr cp::DialogTemplate kDialogs[] = {
    {IDD_GEA_RECORD, T.record.caption, 0, kRecordControls<T>, std::size(kRecordControls<T>)},
    CALVANE_REPORT_TEMPLATE_OF(*T.report, IDD_REPORT, IDC_REPORT_LIST, IDC_MAX_PEDAL),
    CALVANE_MAP_SCALE_TEMPLATE_OF(*T.mapScale, IDD_MAP_SCALE, T.scaleCaption, IDC_SCALE_GROUP, IDC_SCALE_VERTICAL,
                                  IDC_SCALE_VERTICAL_LABEL, IDC_SCALE_HORIZONTAL, IDC_SCALE_HORIZONTAL_LABEL),
    {IDD_GEA_EDITOR, T.editor.caption, 0, kEditorControls<T>, std::size(kEditorControls<T>)},
    {IDD_GEA_GEARS, T.gear.caption, kPage, kGearControls<T>, std::size(kGearControls<T>)},
    {IDD_GEA_SHIFT, T.shift.caption, kPage, kShiftControls<T>, std::size(kShiftControls<T>)},
    {IDD_GEA_SWITCH, T.switchPage.caption, kPage, kSwitchControls<T>, std::size(kSwitchControls<T>)},
    {IDD_GEA_LIMITED_GEARS, T.limitedGear.caption, kPage, kLimitedGearControls<T>, std::size(kLimitedGearControls<T>)},
    {IDD_GEA_LIMITED_SWITCH, T.limitedSwitch.caption, kPage, kLimitedSwitchControls<T>,
     std::size(kLimitedSwitchControls<T>)},
};

}  // namespace geares
