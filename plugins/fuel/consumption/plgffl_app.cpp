// The fuel consumption plug-in: application object, handshake and exports.
#include "calvane/framework/exports.h"
#include "ffl_setting.h"

CALVANE_PLUGIN(CPlgFflApp, plgffl::CFflInstance, PLGFFL100)

CALVANE_SETTING_EXPORTS_CORE(FFL)
CALVANE_SETTING_EXPORT(VAL, FFL)
CALVANE_HANDLER_EXPORT(RAZSETFFL, plgffl::CFflInstance, OnResetDone)
// TIM, CON and DEC: one function that only switches the module state.
CALVANE_EMPTY_EXPORT(TIMSETFFL)
CALVANE_EXPORT_ALIAS(CONSETFFL, TIMSETFFL);
CALVANE_EXPORT_ALIAS(DECSETFFL, TIMSETFFL);
