// The RPM limiter plug-in: application object, handshake and exports.
#include "calvane/framework/exports.h"
#include "lim_setting.h"

CALVANE_PLUGIN(CPlgLimApp, plglim::CLimInstance, PLGLIM100)

CALVANE_SETTING_EXPORTS_CORE(LIM)
CALVANE_SETTING_EXPORT(VAL, LIM)
// TIM, CON and DEC: one function that only switches the module state.
CALVANE_EMPTY_EXPORT(TIMSETLIM)
CALVANE_EXPORT_ALIAS(CONSETLIM, TIMSETLIM);
CALVANE_EXPORT_ALIAS(DECSETLIM, TIMSETLIM);
