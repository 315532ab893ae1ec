// The engine configuration plug-in: application object, handshake and exports.
#include "calvane/framework/exports.h"
#include "vrxemg_setting.h"

CALVANE_PLUGIN(CVrxEmgApp, vrxemg::CEmgInstance, VRXEMG100)

CALVANE_SETTING_EXPORTS_CORE(EMG)
CALVANE_SETTING_EXPORT(VAL, EMG)
// TIM, CON and DEC: one function that only switches the module state.
CALVANE_EMPTY_EXPORT(TIMSETEMG)
CALVANE_EXPORT_ALIAS(CONSETEMG, TIMSETEMG);
CALVANE_EXPORT_ALIAS(DECSETEMG, TIMSETEMG);
