// The English texts of PlgCal's string table.
#pragma once

#include "cal_ids.h"

#define PLGCAL_TEXT(id) PLGCAL_TEXT_##id

#define PLGCAL_TEXT_IDS_BUSY \
    L"This function can not be executed\nAn other calibration is running on this machine"
#define PLGCAL_TEXT_IDS_CONNECTION_LOST \
    L"Machine connection switch off\nCalibration aborted"
#define PLGCAL_TEXT_IDS_TRANSMIT_ERROR \
    L"Final transmission error"
#define PLGCAL_TEXT_IDS_ACTION_ABORTED \
    L"Action aborted"
#define PLGCAL_TEXT_IDS_NOT_RECEIVED \
    L"The data to be tuned has not been received from the machine\n\nThe setting can not be done yet"
#define PLGCAL_TEXT_IDS_MAJOR_ERROR \
    L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of " L"calibrations configurations aborted.\nContact Torvel"
#define PLGCAL_TEXT_IDS_PED_MISSING \
    L"Mini and maxi tension values have not been provided :\nFull release the pedal and record mini,\n" L"Push down the pedal and record maxi,\nThen Validate and exit"
#define PLGCAL_TEXT_IDS_PED_TOO_CLOSE \
    L"Mini and maxi tension values have to be different :\nFull release the pedal and record mini,\n" L"Push down the pedal and record maxi,\nThen Validate and exit"
#define PLGCAL_TEXT_IDS_PED_CLOSE_WARNING \
    L"Mini and maxi values are not enought different :\nthe precision of the calibrated value is " L"small, the machine could not work properly"
#define PLGCAL_TEXT_IDS_PED_HELP \
    L"First full release the pedal and hit [SPACE BAR].\nThen push full down the pedal and hit [SPACE BAR] " L"again.\nFinaly, hit [SPACE BAR] or [ENTER] to validate the calibration.\nIf you want to redo a step, " L"use the arrows to go back to the button step that you need.\nOf course, you can also use the mouse.\n\n" L"REPLACEMENT VALUE:\nThis value is the pedal value (from 0 to 1000) that will be used by the ECU if it " L"detects potentiometer mesurement error while running.\nIf you do not know, set to 0 (standard value)."
#define PLGCAL_TEXT_IDS_PED_LIVE_CAPTION \
    L"Actual pedal pot tension"
#define PLGCAL_TEXT_IDS_PED_MINI_CAPTION \
    L"Released pedal pot tension"
#define PLGCAL_TEXT_IDS_PED_MAXI_CAPTION \
    L"Full down pushed pedal pot tension"
#define PLGCAL_TEXT_IDS_PEL_MISSING \
    L"The ECU has not done any measurements on the electric motor\nCancel this operation, switch off and " L"on the ECU, and retry\nIf the problem comes again, please contact Torvel"
#define PLGCAL_TEXT_IDS_PEL_TOO_CLOSE \
    L"The ECU could not operate correctly the electric motor\nPlease check the connections and mecanical " L"parts"
#define PLGCAL_TEXT_IDS_PEL_CLOSE_WARNING \
    L"Mini and maxi values are not enought different :\nthe precision of the calibrated value is " L"small, the machine could not work properly"
#define PLGCAL_TEXT_IDS_PEL_HELP \
    L"Hit [SPACE BAR] to run electric motor calibration. At this time, the ECU will full open the motor then " L"close it, learning mini and maxi motor positions.\nFinaly, hit [SPACE BAR] or [ENTER] to validate the " L"calibrations.\n\nIf you want to redo a step, use the arrows to go back to the button step that you " L"need.\nOf course, you can also use the mouse."
#define PLGCAL_TEXT_IDS_PAP_MISSING \
    L"The ECU has not done any measurements on the electric throttle\nCancel this operation, switch off " L"and on the ECU, and retry\nIf the problem comes again, please contact Torvel"
#define PLGCAL_TEXT_IDS_PAP_TOO_CLOSE \
    L"The ECU could not operate correctly the electric throttle\nPlease check the connections and " L"mecanical parts"
#define PLGCAL_TEXT_IDS_PAP_CLOSE_WARNING \
    L"Mini and maxi values are not enought different :\nthe precision of the calibrated value is " L"small, the machine could not work properly"
#define PLGCAL_TEXT_IDS_PAP_HELP \
    L"Hit [SPACE BAR] to run electric throttle calibration. At this time, the ECU will full close the " L"throttle then open it, learning mini and maxi throttle positions.\nFinaly, hit [SPACE BAR] or [ENTER] " L"to validate the calibrations.\n\nIf you want to redo a step, use the arrows to go back to the button " L"step that you need.\nOf course, you can also use the mouse."
#define PLGCAL_TEXT_IDS_EGR_MISSING \
    L"The ECU has not done any measurements on the EGR valve\nCancel this operation, switch off and on the " L"ECU, and retry\nIf the problem comes again, please contact Torvel"
#define PLGCAL_TEXT_IDS_EGR_TOO_CLOSE \
    L"The ECU could not operate correctly the EGR valve\nPlease check the connections and mecanical parts"
#define PLGCAL_TEXT_IDS_EGR_CLOSE_WARNING \
    L"Mini and maxi values are not enought different :\nthe precision of the calibrated value is " L"small, the machine could not work properly"
#define PLGCAL_TEXT_IDS_EGR_HELP \
    L"Hit [SPACE BAR] to run the EGR valve calibration. At this time, the ECU will full open the valve then " L"close it, learning mini and maxi valve positions.\nFinaly, hit [SPACE BAR] or [ENTER] to validate the " L"calibrations.\n\nIf you want to redo a step, use the arrows to go back to the button step that you " L"need.\nOf course, you can also use the mouse."
#define PLGCAL_TEXT_IDS_RAC_TITLE \
    L"Tick over tuning"
#define PLGCAL_TEXT_IDS_RAC_LIVE_CAPTION \
    L"Actual accelerator pedal position"
#define PLGCAL_TEXT_IDS_RAC_TARGET_CAPTION \
    L"Tick over pedal position target"
#define PLGCAL_TEXT_IDS_RAC_RECORD_CAPTION \
    L"Analyse and record actual pedal position"
#define PLGCAL_TEXT_IDS_RAC_GROUP_CAPTION \
    L"Pedal position tuning"
#define PLGCAL_TEXT_IDS_RAC_HELP \
    L"TICK OVER RPM TARGET :\nThis RPM reference is used as a base for tick over RPM stabilization, to go back to move off " L"RPM limitor, and as a calculation base for injection cutoff.\nCUTOFF RPM OFFSET :\nIt is the RPM value above tick " L"over RPM target for which cutoff is activated when accelrator pedal is at tick over position.\nFor exemple, if the " L"tick over RPM target is 1000 RPM and the cutoff offset is 800 RPM, injection cutoff is entered above 1800 RPM if " L"the throttle is closed.\nTICK OVER PEDAL POSITION :\nIt is the pedal angle value for which the pedal is considered " L"to be at tick over position.\nIf you have done a standard pedal calibration with the 'Pedal calibration' function, " L"this value should be 0.\nIf the pedal does not fully come back, or to get some security, this tick over pedal " L"threshold should be set at the pedal closing error value, unless the ECU will not find the tick over (and cutoff) " L"position.\nTo set it, you can write it directly, or push on 'Record' button if the connection with the ECU is " L"running."
#define PLGCAL_TEXT_IDS_PHA_TITLE \
    L"Intake camshaft phase mark tuning"
#define PLGCAL_TEXT_IDS_PHE_TITLE \
    L"Exhaust camshaft phase mark tuning"
#define PLGCAL_TEXT_IDS_TDC_TITLE \
    L"Top Dead Center Reference tuning"
#define PLGCAL_TEXT_IDS_CURVE_NOT_KNOWN \
    L"Potentiometer calibration configuration not known by the ECU : You have to calibrate the " L"potentiometer"
#define PLGCAL_TEXT_IDS_CURVE_OUTPUTS \
    L"Unknown potentiometre calibration table structure : You have to calibrate the potentiometer"
#define PLGCAL_TEXT_IDS_REPORT_TITLE \
    L"Potentiometers calibration configuration errors"
#define PLGCAL_TEXT_IDS_HELP_TDC_PHASE \
    L"Injection phase fixing is very usefull to tune the TDC mark.\nWhen you fix the phase, even if the ECU is able to " L"make many injections (pilots, main and post injections), it will only execute the main injection.\nMore than " L"this, you are certain that the injection phase done by the ECU is the one you set here, whatever can be the " L"result of the base and corrections injection phase maps.\nSo you can verify you perfectly get the correct phase " L"with a stroboscopic light:\nYou must obtain this fixed phase by tuning the TDC mark angle."
#define PLGCAL_TEXT_IDS_HELP_TDC_MARK \
    L"First approch the TDC mark advance with the slider,\nthen tune it finer with the strong spin,\n" L"finally, if you need it, use the weak spin.\nPress OK when the tuning is fine.\nThe ECU records " L"it and releases fixed ignition."
#define PLGCAL_TEXT_IDS_HELP_INTAKE \
    L"First approch the intake camshaft phase mark advance with the slider,\nthen tune it finer with the " L"strong spin,\nfinally, if you need it, use the weak spin.\nPress OK when the tuning is fine."
#define PLGCAL_TEXT_IDS_HELP_EXHAUST \
    L"First approch the exhaust camshaft phase mark advance with the slider,\nthen tune it finer with " L"the strong spin,\nfinally, if you need it, use the weak spin.\nPress OK when the tuning is fine."
