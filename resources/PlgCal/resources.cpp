// Resources of PlgCal: string table, the calibration pages, the report
// window and version information.
#include "cal_ids.h"
#include "cal_texts.h"
#include "common/framework_strings.h"
#include "common/report_template.h"

namespace {

namespace cp = calvane::platform;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_OWN_TEXTS,
    {IDS_BUSY, PLGCAL_TEXT(IDS_BUSY)},
    {IDS_CONNECTION_LOST, PLGCAL_TEXT(IDS_CONNECTION_LOST)},
    {IDS_TRANSMIT_ERROR, PLGCAL_TEXT(IDS_TRANSMIT_ERROR)},
    {IDS_ACTION_ABORTED, PLGCAL_TEXT(IDS_ACTION_ABORTED)},
    {IDS_NOT_RECEIVED, PLGCAL_TEXT(IDS_NOT_RECEIVED)},
    {IDS_MAJOR_ERROR, PLGCAL_TEXT(IDS_MAJOR_ERROR)},
    {IDS_PED_MISSING, PLGCAL_TEXT(IDS_PED_MISSING)},
    {IDS_PED_TOO_CLOSE, PLGCAL_TEXT(IDS_PED_TOO_CLOSE)},
    {IDS_PED_CLOSE_WARNING, PLGCAL_TEXT(IDS_PED_CLOSE_WARNING)},
    {IDS_PED_HELP, PLGCAL_TEXT(IDS_PED_HELP)},
    {IDS_PED_LIVE_CAPTION, PLGCAL_TEXT(IDS_PED_LIVE_CAPTION)},
    {IDS_PED_MINI_CAPTION, PLGCAL_TEXT(IDS_PED_MINI_CAPTION)},
    {IDS_PED_MAXI_CAPTION, PLGCAL_TEXT(IDS_PED_MAXI_CAPTION)},
    {IDS_PEL_MISSING, PLGCAL_TEXT(IDS_PEL_MISSING)},
    {IDS_PEL_TOO_CLOSE, PLGCAL_TEXT(IDS_PEL_TOO_CLOSE)},
    {IDS_PEL_CLOSE_WARNING, PLGCAL_TEXT(IDS_PEL_CLOSE_WARNING)},
    {IDS_PEL_HELP, PLGCAL_TEXT(IDS_PEL_HELP)},
    {IDS_PAP_MISSING, PLGCAL_TEXT(IDS_PAP_MISSING)},
    {IDS_PAP_TOO_CLOSE, PLGCAL_TEXT(IDS_PAP_TOO_CLOSE)},
    {IDS_PAP_CLOSE_WARNING, PLGCAL_TEXT(IDS_PAP_CLOSE_WARNING)},
    {IDS_PAP_HELP, PLGCAL_TEXT(IDS_PAP_HELP)},
    {IDS_EGR_MISSING, PLGCAL_TEXT(IDS_EGR_MISSING)},
    {IDS_EGR_TOO_CLOSE, PLGCAL_TEXT(IDS_EGR_TOO_CLOSE)},
    {IDS_EGR_CLOSE_WARNING, PLGCAL_TEXT(IDS_EGR_CLOSE_WARNING)},
    {IDS_EGR_HELP, PLGCAL_TEXT(IDS_EGR_HELP)},
    {IDS_RAC_TITLE, PLGCAL_TEXT(IDS_RAC_TITLE)},
    {IDS_RAC_LIVE_CAPTION, PLGCAL_TEXT(IDS_RAC_LIVE_CAPTION)},
    {IDS_RAC_TARGET_CAPTION, PLGCAL_TEXT(IDS_RAC_TARGET_CAPTION)},
    {IDS_RAC_RECORD_CAPTION, PLGCAL_TEXT(IDS_RAC_RECORD_CAPTION)},
    {IDS_RAC_GROUP_CAPTION, PLGCAL_TEXT(IDS_RAC_GROUP_CAPTION)},
    {IDS_RAC_HELP, PLGCAL_TEXT(IDS_RAC_HELP)},
    {IDS_PHA_TITLE, PLGCAL_TEXT(IDS_PHA_TITLE)},
    {IDS_PHE_TITLE, PLGCAL_TEXT(IDS_PHE_TITLE)},
    {IDS_TDC_TITLE, PLGCAL_TEXT(IDS_TDC_TITLE)},
    {IDS_CURVE_NOT_KNOWN, PLGCAL_TEXT(IDS_CURVE_NOT_KNOWN)},
    {IDS_CURVE_OUTPUTS, PLGCAL_TEXT(IDS_CURVE_OUTPUTS)},
    {IDS_REPORT_TITLE, PLGCAL_TEXT(IDS_REPORT_TITLE)},
    {IDS_HELP_TDC_PHASE, PLGCAL_TEXT(IDS_HELP_TDC_PHASE)},
    {IDS_HELP_TDC_MARK, PLGCAL_TEXT(IDS_HELP_TDC_MARK)},
    {IDS_HELP_INTAKE, PLGCAL_TEXT(IDS_HELP_INTAKE)},
    {IDS_HELP_EXHAUST, PLGCAL_TEXT(IDS_HELP_EXHAUST)},
};

constexpr uint32_t kVisible = cp::WS_VISIBLE;
constexpr uint32_t kGroup = kVisible | cp::BS_GROUPBOX;
constexpr uint32_t kLabel = kVisible;
constexpr uint32_t kButton = kVisible | cp::WS_TABSTOP;
constexpr uint32_t kDefault = kButton | calvane::resources::kBsDefPushButton;
constexpr uint32_t kEdit = kVisible | cp::WS_TABSTOP | cp::ES_NUMBER | 0x80u;  // ES_AUTOHSCROLL
constexpr uint32_t kSpin = kVisible;
constexpr uint32_t kSlider = kVisible | cp::WS_TABSTOP | 0x1u;  // TBS_AUTOTICKS
constexpr uint32_t kModal = calvane::resources::kWsPopup | calvane::resources::kWsCaption |
                            calvane::resources::kWsSysMenu | calvane::resources::kDsModalFrame |
                            calvane::resources::kDsSetFont;
constexpr uint32_t kModeless = kModal;  // shown by the page once created

constexpr cp::DialogControl kPedalControls[] = {
    {IDC_PED_RECORD_MINI, L"Button", L"Record mini", kButton, 14, 20, 70, 14},
    {IDC_PED_RECORD_MAXI, L"Button", L"Record maxi", kButton, 14, 40, 70, 14},
    {1, L"Button", L"Validate and exit", kDefault, 14, 60, 70, 14},
    {2, L"Button", L"Cancel", kButton, 14, 80, 70, 14},
    {IDC_PED_GROUP, L"Button", L"Record mini, maxi, and validate", kGroup, 7, 7, 230, 95},
    {IDC_PED_LIVE_CAPTION, L"Static", L"", kLabel, 95, 20, 90, 8},
    {IDC_PED_MINI_CAPTION, L"Static", L"", kLabel, 95, 40, 90, 8},
    {IDC_PED_MAXI_CAPTION, L"Static", L"", kLabel, 95, 60, 90, 8},
    {IDC_PED_LIVE, L"Static", L"", kLabel, 190, 20, 40, 8},
    {IDC_PED_MINI, L"Static", L"      ???", kLabel, 190, 40, 40, 8},
    {IDC_PED_MAXI, L"Static", L"      ???", kLabel, 190, 60, 40, 8},
    {IDC_PED_NOTE_GROUP, L"Button", L"Calibration note", kGroup, 7, 105, 230, 120},
    {IDC_PED_NOTE, L"Static", L"", kLabel, 14, 117, 216, 100},
};

constexpr cp::DialogControl kForcedControls[] = {
    {IDC_POT_RUN, L"Button", L"Run calibration", kButton, 14, 20, 70, 14},
    {1, L"Button", L"Validate and exit", kDefault, 14, 40, 70, 14},
    {2, L"Button", L"Cancel", kButton, 14, 60, 70, 14},
    {IDC_POT_GROUP, L"Button", L"Record mini, maxi, and validate", kGroup, 7, 7, 230, 75},
    {IDC_POT_MIN_CAPTION, L"Static", L"Minimum position pot tension", kLabel, 95, 40, 90, 8},
    {IDC_POT_MAX_CAPTION, L"Static", L"Maximum position pot tension", kLabel, 95, 60, 90, 8},
    {IDC_POT_LIVE_CAPTION, L"Static", L"Actual pot tension value", kLabel, 95, 20, 90, 8},
    {IDC_POT_LIVE, L"Static", L"", kLabel, 190, 20, 40, 8},
    {IDC_POT_MIN, L"Static", L"      ???", kLabel, 190, 40, 40, 8},
    {IDC_POT_MAX, L"Static", L"      ???", kLabel, 190, 60, 40, 8},
    {IDC_POT_NOTE_GROUP, L"Button", L"Calibration note", kGroup, 7, 85, 230, 80},
    {IDC_POT_NOTE, L"Static", L"", kLabel, 14, 97, 216, 60},
};

constexpr cp::DialogControl kTickOverControls[] = {
    {1, L"Button", L"OK", kDefault, 60, 230, 50, 14},
    {2, L"Button", L"Cancel", kButton, 130, 230, 50, 14},
    {IDC_RAC_RPM_GROUP, L"Button", L"RPM tuning", kGroup, 7, 7, 230, 45},
    {IDC_RAC_BASE, L"Edit", L"", kEdit, 170, 18, 50, 12},
    {IDC_RAC_BASE_LABEL, L"Static", L"Tick over RPM target", kLabel, 14, 20, 150, 8},
    {IDC_RAC_OFFSET, L"Edit", L"", kEdit, 170, 34, 50, 12},
    {IDC_RAC_OFFSET_LABEL, L"Static", L"Cutoff RPM offset above tick over RPM target", kLabel, 14, 36, 150, 8},
    {IDC_RAC_PEDAL_GROUP, L"Button", L"Throttle position tuning", kGroup, 7, 55, 230, 70},
    {IDC_RAC_TARGET, L"Edit", L"", kEdit, 170, 66, 50, 12},
    {IDC_RAC_TARGET_LABEL, L"Static", L"Tick over throttle position target", kLabel, 14, 68, 150, 8},
    {IDC_RAC_LIVE, L"Static", L"0", kLabel, 170, 84, 50, 8},
    {IDC_RAC_LIVE_LABEL, L"Static", L"Actual throttle position", kLabel, 14, 84, 150, 8},
    {IDC_RAC_RECORD, L"Button", L"Record", kButton, 170, 98, 50, 14},
    {IDC_RAC_RECORD_LABEL, L"Static", L"Analyse and record actual throttle position", kLabel, 14, 100, 150, 8},
    {IDC_RAC_PROGRESS, L"msctls_progress32", L"", kVisible, 14, 114, 206, 8},
    {IDC_RAC_HELP_GROUP, L"Button", L"Configuration help", kGroup, 7, 128, 230, 95},
    {IDC_RAC_HELP, L"Static", L"", kLabel, 14, 140, 216, 80},
};

constexpr cp::DialogControl kTdcControls[] = {
    {1, L"Button", L"OK", kDefault, 60, 150, 50, 14},
    {2, L"Button", L"Cancel", kButton, 130, 150, 50, 14},
    {IDC_TDC_FIXED_GROUP, L"Button", L"Fxed injection phase setting", kGroup, 7, 7, 230, 40},
    {IDC_TDC_FIXED_SPIN, L"msctls_updown32", L"", kSpin, 200, 18, 10, 14},
    {IDC_TDC_FIXED, L"Static", L"???", kLabel, 160, 20, 35, 8},
    {IDC_TDC_FIXED_NOTE, L"Static", L"To tune the Top Dead Center Reference, set a fixed phase value", kLabel, 14, 20,
     140, 20},
    {IDC_TDC_GROUP, L"Button",
     L"Advance of the flywheel TDC mark compared with the engine TDC in degrees and fractions", kGroup, 7, 50, 230, 90},
    {IDC_TDC_SLIDER, L"msctls_trackbar32", L"", kSlider, 14, 62, 216, 20},
    {IDC_TDC_DEGREE_SPIN, L"msctls_updown32", L"", kSpin, 60, 95, 10, 14},
    {IDC_TDC_TENTH_SPIN, L"msctls_updown32", L"", kSpin, 160, 95, 10, 14},
    {IDC_TDC_DEGREES_LABEL, L"Static", L"Degrees", kLabel, 75, 97, 30, 8},
    {IDC_TDC_FRACTION_LABEL, L"Static", L"and degrees fraction", kLabel, 175, 97, 55, 8},
    {IDC_TDC_DEGREES, L"Static", L"???", kLabel, 20, 97, 35, 8},
    {IDC_TDC_HUNDREDTHS, L"Static", L"???", kLabel, 120, 97, 35, 8},
};

constexpr cp::DialogControl kIntakeControls[] = {
    {1, L"Button", L"OK", kDefault, 60, 110, 50, 14},
    {2, L"Button", L"Cancel", kButton, 130, 110, 50, 14},
    {IDC_PHA_GROUP, L"Button",
     L"Advance of the intake camshaft mark compared with the phase reference in degrees and fractions", kGroup, 7, 7,
     230, 90},
    {IDC_PHA_SLIDER, L"msctls_trackbar32", L"", kSlider, 14, 19, 216, 20},
    {IDC_PHA_DEGREE_SPIN, L"msctls_updown32", L"", kSpin, 60, 52, 10, 14},
    {IDC_PHA_TENTH_SPIN, L"msctls_updown32", L"", kSpin, 160, 52, 10, 14},
    {IDC_PHA_FRACTION_LABEL, L"Static", L"and degree fraction", kLabel, 175, 54, 55, 8},
    {IDC_PHA_DEGREES, L"Static", L"???", kLabel, 20, 54, 35, 8},
    {IDC_PHA_HUNDREDTHS, L"Static", L"???", kLabel, 120, 54, 35, 8},
    {IDC_PHA_DEGREES_LABEL, L"Static", L"Degrees", kLabel, 75, 54, 30, 8},
};

constexpr cp::DialogControl kExhaustControls[] = {
    {1, L"Button", L"OK", kDefault, 60, 110, 50, 14},
    {2, L"Button", L"Annuler", kButton, 130, 110, 50, 14},
    {IDC_PHE_GROUP, L"Button",
     L"Advance of the exhaust camshaft mark compared with the phase reference in degrees and fractions", kGroup, 7, 7,
     230, 90},
    {IDC_PHE_SLIDER, L"msctls_trackbar32", L"", kSlider, 14, 19, 216, 20},
    {IDC_PHE_DEGREE_SPIN, L"msctls_updown32", L"", kSpin, 60, 52, 10, 14},
    {IDC_PHE_TENTH_SPIN, L"msctls_updown32", L"", kSpin, 160, 52, 10, 14},
    {IDC_PHE_FRACTION_LABEL, L"Static", L"and degree fraction", kLabel, 175, 54, 55, 8},
    {IDC_PHE_DEGREES, L"Static", L"???", kLabel, 20, 54, 35, 8},
    {IDC_PHE_HUNDREDTHS, L"Static", L"???", kLabel, 120, 54, 35, 8},
    {IDC_PHE_DEGREES_LABEL, L"Static", L"Degrees", kLabel, 75, 54, 30, 8},
};

constexpr cp::DialogTemplate kDialogs[] = {
    {IDD_CAL_PEDAL, L"Throttle calibration", kModal, kPedalControls, std::size(kPedalControls)},
    {IDD_CAL_TDC, L"Top dead Center Reference tuning", kModeless, kTdcControls, std::size(kTdcControls)},
    {IDD_CAL_TICKOVER, L"Machine", kModal, kTickOverControls, std::size(kTickOverControls)},
    {IDD_CAL_INTAKE, L"Intake camshaft reference tuning", kModeless, kIntakeControls, std::size(kIntakeControls)},
    {IDD_CAL_EXHAUST, L"Exhaust camshaft reference tuning", kModeless, kExhaustControls, std::size(kExhaustControls)},
    CALVANE_REPORT_TEMPLATE_ENABLED(IDD_CAL_REPORT, IDC_REPORT_LIST, IDC_REPORT_GROUP),
    {IDD_CAL_FORCED, L"Electric motor calibration", kModal, kForcedControls, std::size(kForcedControls)},
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgCal", kStrings, kDialogs, std::size(kDialogs), &kVersion);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
