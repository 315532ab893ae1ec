// The fuel flow configuration plug-in: application object, handshake and exports.
#include "calvane/framework/exports.h"
#include "dbf_setting.h"

CALVANE_PLUGIN(CPlgDbfApp, plgdbf::CDbfInstance, PLGDBF100)

CALVANE_SETTING_EXPORTS_CORE(DBF)
CALVANE_SETTING_EXPORT(VAL, DBF)
// The import guard: start, map written, end.
CALVANE_HANDLER_EXPORT(IMASETDBF, plgdbf::CDbfInstance, OnImportStart)
CALVANE_HANDLER_EXPORT(MAPSETDBF, plgdbf::CDbfInstance, OnMapWritten)
CALVANE_HANDLER_EXPORT(EMASETDBF, plgdbf::CDbfInstance, OnImportEnd)
// TIM, CON and DEC: one function that only switches the module state.
CALVANE_EMPTY_EXPORT(TIMSETDBF)
CALVANE_EXPORT_ALIAS(CONSETDBF, TIMSETDBF);
CALVANE_EXPORT_ALIAS(DECSETDBF, TIMSETDBF);
