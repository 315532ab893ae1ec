// Resources of PlgCal: string table, the calibration pages, the report
// window and version information.
#include "cal_ids.h"
#include "cal_texts.h"
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "cal_dialogs.h"

namespace {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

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

constexpr calres::DialogTexts kTexts = {
    .pedal =
        {
            .caption = L"Throttle calibration",
            .pedRecordMini = L"Record mini",
            .pedRecordMaxi = L"Record maxi",
            .ok = L"Validate and exit",
            .cancel = L"Cancel",
            .pedGroup = L"Record mini, maxi, and validate",
            .pedMini = L"      ???",
            .pedMaxi = L"      ???",
            .pedNoteGroup = L"Calibration note",
        },
    .forced =
        {
            .caption = L"Electric motor calibration",
            .potRun = L"Run calibration",
            .ok = L"Validate and exit",
            .cancel = L"Cancel",
            .potGroup = L"Record mini, maxi, and validate",
            .potMinCaption = L"Minimum position pot tension",
            .potMaxCaption = L"Maximum position pot tension",
            .potLiveCaption = L"Actual pot tension value",
            .potMin = L"      ???",
            .potMax = L"      ???",
            .potNoteGroup = L"Calibration note",
        },
    .tickOver =
        {
            .caption = L"Machine",
            .ok = L"OK",
            .cancel = L"Cancel",
            .racRpmGroup = L"RPM tuning",
            .racBaseLabel = L"Tick over RPM target",
            .racOffsetLabel = L"Cutoff RPM offset above tick over RPM target",
            .racPedalGroup = L"Throttle position tuning",
            .racTargetLabel = L"Tick over throttle position target",
            .racLive = L"0",
            .racLiveLabel = L"Actual throttle position",
            .racRecord = L"Record",
            .racRecordLabel = L"Analyse and record actual throttle position",
            .racHelpGroup = L"Configuration help",
        },
    .tdc =
        {
            .caption = L"Top dead Center Reference tuning",
            .ok = L"OK",
            .cancel = L"Cancel",
            .tdcFixedGroup = L"Fxed injection phase setting",
            .tdcFixed = L"???",
            .tdcFixedNote = L"To tune the Top Dead Center Reference, set a fixed phase value",
            .tdcGroup = L"Advance of the flywheel TDC mark compared with the engine TDC in degrees and fractions",
            .tdcDegreesLabel = L"Degrees",
            .tdcFractionLabel = L"and degrees fraction",
            .tdcDegrees = L"???",
            .tdcHundredths = L"???",
        },
    .intake =
        {
            .caption = L"Intake camshaft reference tuning",
            .ok = L"OK",
            .cancel = L"Cancel",
            .phaGroup = L"Advance of the intake camshaft mark compared with the phase reference in degrees and "
                L"fractions",
            .phaFractionLabel = L"and degree fraction",
            .phaDegrees = L"???",
            .phaHundredths = L"???",
            .phaDegreesLabel = L"Degrees",
        },
    .exhaust =
        {
            .caption = L"Exhaust camshaft reference tuning",
            .ok = L"OK",
            .cancel = L"Annuler",
            .pheGroup = L"Advance of the exhaust camshaft mark compared with the phase reference in degrees and "
                L"fractions",
            .pheFractionLabel = L"and degree fraction",
            .pheDegrees = L"???",
            .pheHundredths = L"???",
            .pheDegreesLabel = L"Degrees",
        },
    .report = &cr::kReportEnglish,
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgCal", kStrings, calres::kDialogs<kTexts>,
                        std::size(calres::kDialogs<kTexts>), &kVersion);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
