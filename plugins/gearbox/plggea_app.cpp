// The sequential gear box plug-in: application object, handshake and exports.
#include "calvane/framework/exports.h"
#include "gea_setting.h"

CALVANE_PLUGIN(CPlgGeaApp, gea::CGeaInstance, PLGGEA100)

// The setting and its edit action.
CALVANE_SETTING_EXPORTS_CORE(GEA)
CALVANE_SETTING_EXPORT(VAL, GEA)
CALVANE_SETTING_EXPORT(SEN, GEA)
CALVANE_SETTING_EXPORT(TIM, GEA)
CALVANE_SETTING_EXPORT(CON, GEA)
CALVANE_HANDLER_EXPORT(NIVSETGEA, gea::CGeaInstance, OnLevelChanged)
CALVANE_HANDLER_EXPORT(DECSETGEA, gea::CGeaInstance, OnDisconnect)

// The map-scale action of the six gear maps.
CALVANE_BEGIN_HANDLER_EXPORT(DEBECHGEA, gea::CGeaInstance, BeginScale)
CALVANE_RESET_HANDLER_EXPORT(RSTECHGEA, gea::CGeaInstance, OnScaleReset)
CALVANE_HANDLER_EXPORT(FEMECHGEA, gea::CGeaInstance, EndScale)
CALVANE_HANDLER_EXPORT(ERRECHGEA, gea::CGeaInstance, OnScaleError)
