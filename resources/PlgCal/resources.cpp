// Resources of PlgCal: string table, the calibration pages, the report
// window and version information.
#include "cal_ids.h"
#include "common/framework_strings.h"
#include "common/report_template.h"

namespace {

namespace cp = calvane::platform;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    {IDS_BUSY, L"This function can not be executed\nAn other calibration is running on this machine"},
    {IDS_CONNECTION_LOST, L"Machine connection switch off\nCalibration aborted"},
    {IDS_TRANSMIT_ERROR, L"Final transmission error"},
    {IDS_ACTION_ABORTED, L"Action aborted"},
    {IDS_NOT_RECEIVED, L"The data to be tuned has not been received from the machine\n\nThe setting can not be done yet"},
    {IDS_MAJOR_ERROR, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of "
                      L"calibrations configurations aborted.\nContact Torvel"},
    {IDS_PED_MISSING, L"Mini and maxi tension values have not been provided :\nFull release the pedal and record mini,\n"
                      L"Push down the pedal and record maxi,\nThen Validate and exit"},
    {IDS_PED_TOO_CLOSE, L"Mini and maxi tension values have to be different :\nFull release the pedal and record mini,\n"
                        L"Push down the pedal and record maxi,\nThen Validate and exit"},
    {IDS_PED_CLOSE_WARNING, L"Mini and maxi values are not enought different :\nthe precision of the calibrated value is "
                            L"small, the machine could not work properly"},
    {IDS_PED_HELP, L"First full release the pedal and hit [SPACE BAR].\nThen push full down the pedal and hit [SPACE BAR] "
                   L"again.\nFinaly, hit [SPACE BAR] or [ENTER] to validate the calibration.\nIf you want to redo a step, "
                   L"use the arrows to go back to the button step that you need.\nOf course, you can also use the mouse.\n\n"
                   L"REPLACEMENT VALUE:\nThis value is the pedal value (from 0 to 1000) that will be used by the ECU if it "
                   L"detects potentiometer mesurement error while running.\nIf you do not know, set to 0 (standard value)."},
    {IDS_PED_LIVE_CAPTION, L"Actual pedal pot tension"},
    {IDS_PED_MINI_CAPTION, L"Released pedal pot tension"},
    {IDS_PED_MAXI_CAPTION, L"Full down pushed pedal pot tension"},
    {IDS_PEL_MISSING, L"The ECU has not done any measurements on the electric motor\nCancel this operation, switch off and "
                      L"on the ECU, and retry\nIf the problem comes again, please contact Torvel"},
    {IDS_PEL_TOO_CLOSE, L"The ECU could not operate correctly the electric motor\nPlease check the connections and mecanical "
                        L"parts"},
    {IDS_PEL_CLOSE_WARNING, L"Mini and maxi values are not enought different :\nthe precision of the calibrated value is "
                            L"small, the machine could not work properly"},
    {IDS_PEL_HELP, L"Hit [SPACE BAR] to run electric motor calibration. At this time, the ECU will full open the motor then "
                   L"close it, learning mini and maxi motor positions.\nFinaly, hit [SPACE BAR] or [ENTER] to validate the "
                   L"calibrations.\n\nIf you want to redo a step, use the arrows to go back to the button step that you "
                   L"need.\nOf course, you can also use the mouse."},
    {IDS_PAP_MISSING, L"The ECU has not done any measurements on the electric throttle\nCancel this operation, switch off "
                      L"and on the ECU, and retry\nIf the problem comes again, please contact Torvel"},
    {IDS_PAP_TOO_CLOSE, L"The ECU could not operate correctly the electric throttle\nPlease check the connections and "
                        L"mecanical parts"},
    {IDS_PAP_CLOSE_WARNING, L"Mini and maxi values are not enought different :\nthe precision of the calibrated value is "
                            L"small, the machine could not work properly"},
    {IDS_PAP_HELP, L"Hit [SPACE BAR] to run electric throttle calibration. At this time, the ECU will full close the "
                   L"throttle then open it, learning mini and maxi throttle positions.\nFinaly, hit [SPACE BAR] or [ENTER] "
                   L"to validate the calibrations.\n\nIf you want to redo a step, use the arrows to go back to the button "
                   L"step that you need.\nOf course, you can also use the mouse."},
    {IDS_EGR_MISSING, L"The ECU has not done any measurements on the EGR valve\nCancel this operation, switch off and on the "
                      L"ECU, and retry\nIf the problem comes again, please contact Torvel"},
    {IDS_EGR_TOO_CLOSE, L"The ECU could not operate correctly the EGR valve\nPlease check the connections and mecanical parts"},
    {IDS_EGR_CLOSE_WARNING, L"Mini and maxi values are not enought different :\nthe precision of the calibrated value is "
                            L"small, the machine could not work properly"},
    {IDS_EGR_HELP, L"Hit [SPACE BAR] to run the EGR valve calibration. At this time, the ECU will full open the valve then "
                   L"close it, learning mini and maxi valve positions.\nFinaly, hit [SPACE BAR] or [ENTER] to validate the "
                   L"calibrations.\n\nIf you want to redo a step, use the arrows to go back to the button step that you "
                   L"need.\nOf course, you can also use the mouse."},
    {IDS_RAC_TITLE, L"Tick over tuning"},
    {IDS_RAC_LIVE_CAPTION, L"Actual accelerator pedal position"},
    {IDS_RAC_TARGET_CAPTION, L"Tick over pedal position target"},
    {IDS_RAC_RECORD_CAPTION, L"Analyse and record actual pedal position"},
    {IDS_RAC_GROUP_CAPTION, L"Pedal position tuning"},
    {IDS_RAC_HELP,
     L"TICK OVER RPM TARGET :\nThis RPM reference is used as a base for tick over RPM stabilization, to go back to move off "
     L"RPM limitor, and as a calculation base for injection cutoff.\nCUTOFF RPM OFFSET :\nIt is the RPM value above tick "
     L"over RPM target for which cutoff is activated when accelrator pedal is at tick over position.\nFor exemple, if the "
     L"tick over RPM target is 1000 RPM and the cutoff offset is 800 RPM, injection cutoff is entered above 1800 RPM if "
     L"the throttle is closed.\nTICK OVER PEDAL POSITION :\nIt is the pedal angle value for which the pedal is considered "
     L"to be at tick over position.\nIf you have done a standard pedal calibration with the 'Pedal calibration' function, "
     L"this value should be 0.\nIf the pedal does not fully come back, or to get some security, this tick over pedal "
     L"threshold should be set at the pedal closing error value, unless the ECU will not find the tick over (and cutoff) "
     L"position.\nTo set it, you can write it directly, or push on 'Record' button if the connection with the ECU is "
     L"running."},
    {IDS_PHA_TITLE, L"Intake camshaft phase mark tuning"},
    {IDS_PHE_TITLE, L"Exhaust camshaft phase mark tuning"},
    {IDS_TDC_TITLE, L"Top Dead Center Reference tuning"},
    {IDS_CURVE_NOT_KNOWN, L"Potentiometer calibration configuration not known by the ECU : You have to calibrate the "
                          L"potentiometer"},
    {IDS_CURVE_OUTPUTS, L"Unknown potentiometre calibration table structure : You have to calibrate the potentiometer"},
    {IDS_REPORT_TITLE, L"Potentiometers calibration configuration errors"},
    {IDS_HELP_TDC_PHASE,
     L"Injection phase fixing is very usefull to tune the TDC mark.\nWhen you fix the phase, even if the ECU is able to "
     L"make many injections (pilots, main and post injections), it will only execute the main injection.\nMore than "
     L"this, you are certain that the injection phase done by the ECU is the one you set here, whatever can be the "
     L"result of the base and corrections injection phase maps.\nSo you can verify you perfectly get the correct phase "
     L"with a stroboscopic light:\nYou must obtain this fixed phase by tuning the TDC mark angle."},
    {IDS_HELP_TDC_MARK, L"First approch the TDC mark advance with the slider,\nthen tune it finer with the strong spin,\n"
                        L"finally, if you need it, use the weak spin.\nPress OK when the tuning is fine.\nThe ECU records "
                        L"it and releases fixed ignition."},
    {IDS_HELP_INTAKE, L"First approch the intake camshaft phase mark advance with the slider,\nthen tune it finer with the "
                      L"strong spin,\nfinally, if you need it, use the weak spin.\nPress OK when the tuning is fine."},
    {IDS_HELP_EXHAUST, L"First approch the exhaust camshaft phase mark advance with the slider,\nthen tune it finer with "
                       L"the strong spin,\nfinally, if you need it, use the weak spin.\nPress OK when the tuning is fine."},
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
