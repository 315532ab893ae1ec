// The turbo packs plug-in: application object, handshake and exports.
#include "calvane/framework/exports.h"
#include "tur_setting.h"

CALVANE_PLUGIN(CPlgTurApp, plgtur::CTurInstance, PLGTUR100)

CALVANE_SETTING_EXPORT(RUN, TUR)
CALVANE_SETTING_EXPORT(SAV, TUR)
CALVANE_SETTING_EXPORT(CLS, TUR)
CALVANE_HANDLER_EXPORT(VALSETTUR, plgtur::CTurInstance, OnPackTableChanged)
CALVANE_HANDLER_EXPORT(SENSETTUR, plgtur::CTurInstance, OnSensorTableChanged)
CALVANE_HANDLER_EXPORT(CMDSETTUR, plgtur::CTurInstance, OnCommandListChanged)
CALVANE_HANDLER_EXPORT(VALDATTUR, plgtur::CTurInstance, OnItemValueChanged)
CALVANE_HANDLER_EXPORT(STADATTUR, plgtur::CTurInstance, OnItemStateChanged)
CALVANE_HANDLER_EXPORT(TITDATTUR, plgtur::CTurInstance, OnItemTitleChanged)
CALVANE_HANDLER_EXPORT(HLPDATTUR, plgtur::CTurInstance, OnItemHelpChanged)
CALVANE_BEGIN_HANDLER_EXPORT(DEBECHTUR, plgtur::CTurInstance, BeginScale)
CALVANE_RESET_HANDLER_EXPORT(RSTECHTUR, plgtur::CTurInstance, OnScaleReset)
CALVANE_HANDLER_EXPORT(FEMSETTUR, plgtur::CTurInstance, EndSetting)
CALVANE_HANDLER_EXPORT(ERRSETTUR, plgtur::CTurInstance, OnTransmitError)
// TIM, CON and DEC: one function that only switches the module state.
CALVANE_EMPTY_EXPORT(TIMSETTUR)
CALVANE_EXPORT_ALIAS(CONSETTUR, TIMSETTUR);
CALVANE_EXPORT_ALIAS(DECSETTUR, TIMSETTUR);
