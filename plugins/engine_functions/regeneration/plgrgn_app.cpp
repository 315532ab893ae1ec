// The DPF regeneration plug-in: application object, handshake and exports.
#include "calvane/framework/exports.h"
#include "rgn_setting.h"

CALVANE_PLUGIN(CPlgRgnApp, plgrgn::CRgnInstance, PLGRGN100)

CALVANE_SETTING_EXPORTS_CORE(RGN)
CALVANE_SETTING_EXPORT(VAL, RGN)
CALVANE_SETTING_EXPORT(SEN, RGN)
// TIM, CON and DEC: one function that only switches the module state.
CALVANE_EMPTY_EXPORT(TIMSETRGN)
CALVANE_EXPORT_ALIAS(CONSETRGN, TIMSETRGN);
CALVANE_EXPORT_ALIAS(DECSETRGN, TIMSETRGN);
