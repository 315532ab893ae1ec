// The auxiliary PID controllers plug-in: application object, handshake and
// exports.
#include "calvane/framework/exports.h"
#include "calvane/framework/strings.h"
#include "pid_setting.h"

CALVANE_PLUGIN(CPlgPidApp, pid::CPidInstance, PLGPID100)

CALVANE_SETTING_EXPORTS_CORE(PID)
CALVANE_SETTING_EXPORT(VAL, PID)
CALVANE_SETTING_EXPORT(CON, PID)
CALVANE_HANDLER_EXPORT(MAPSETPID, pid::CPidInstance, OnMapChanged)
// TIM and DEC: one function that only switches the module state.
CALVANE_EMPTY_EXPORT(TIMSETPID)
CALVANE_EXPORT_ALIAS(DECSETPID, TIMSETPID);

// Value texts: a new block that Calvane frees; eight blanks for an empty
// slot.
CALVANE_EXPORT const char* MAPPIDCNS(uint32_t index, int32_t mapId, int32_t raw, int32_t delta) {
    CALVANE_VALUE_TEXT(index, pid::CPidInstance, FormatMapSetpoint, mapId, raw, delta);
}
CALVANE_EXPORT const char* VALPIDCNS(uint32_t index, int32_t id, int32_t raw, int32_t delta) {
    CALVANE_VALUE_TEXT(index, pid::CPidInstance, FormatSetpoint, id, raw, delta);
}
// A deviation is always shown in the delta form; the fourth argument is
// not read.
CALVANE_EXPORT const char* VALPIDDLT(uint32_t index, int32_t id, int32_t raw, int32_t ignored) {
    CALVANE_VALUE_TEXT(index, pid::CPidInstance, FormatDelta, id, raw, ignored);
}
// An integral reset state or transition; no setting object is needed.
CALVANE_EXPORT const char* AFFRSTI(int32_t raw, int32_t transition) {
    ::calvane::platform::ModuleStateGuard guard_;
    return ::calvane::GuardValueText(
        [&] { return ::calvane::NewResValueText(pid::ResetStateTextId(raw, transition)); });
}
