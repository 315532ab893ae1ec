// The deceleration cutoff plug-in: application object, handshake and exports.
#include "calvane/framework/exports.h"
#include "cou_setting.h"

CALVANE_PLUGIN(CPlgCouApp, plgcou::CCouInstance, PLGCOU100)

CALVANE_SETTING_EXPORTS_CORE(COU)
CALVANE_SETTING_EXPORT(VAL, COU)
CALVANE_HANDLER_EXPORT(MAPSETCOU, plgcou::CCouInstance, OnMapChanged)
// TIM, CON and DEC: one function that only switches the module state.
CALVANE_EMPTY_EXPORT(TIMSETCOU)
CALVANE_EXPORT_ALIAS(CONSETCOU, TIMSETCOU);
CALVANE_EXPORT_ALIAS(DECSETCOU, TIMSETCOU);
