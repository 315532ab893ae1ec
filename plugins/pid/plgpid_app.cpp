// The auxiliary PID controllers plug-in: application object, handshake and
// exports.
#include "calvane/framework/exports.h"
#include "pid_setting.h"

CALVANE_PLUGIN(CPlgPidApp, pid::CPidInstance, PLGPID100)

CALVANE_SETTING_EXPORTS_CORE(PID)
CALVANE_SETTING_EXPORT(VAL, PID)
CALVANE_SETTING_EXPORT(CON, PID)
CALVANE_HANDLER_EXPORT(MAPSETPID, pid::CPidInstance, OnMapChanged)
// TIM and DEC: one function that only switches the module state.
CALVANE_EMPTY_EXPORT(TIMSETPID)
CALVANE_EXPORT_ALIAS(DECSETPID, TIMSETPID);
