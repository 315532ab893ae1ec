// The engine command tests plug-in: application object, handshake and exports.
#include "calvane/framework/exports.h"
#include "tmo_setting.h"

CALVANE_PLUGIN(CPlgTmoApp, plgtmo::CTmoInstance, PLGTMO100)

CALVANE_SETTING_EXPORTS(TMO)
