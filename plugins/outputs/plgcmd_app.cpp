// The auxiliary outputs plug-in: application object, handshake and exports.
#include "calvane/framework/exports.h"
#include "cmd_setting.h"

using plgcmd::CCmdInstance;

CALVANE_PLUGIN(CPlgCmdApp, CCmdInstance, PLGCMD100)

// RUN CLS SAV DEB RST FEM ERR, and VAL, SEN, CON.
CALVANE_SETTING_EXPORTS_CORE(CMD)
CALVANE_SETTING_EXPORT(VAL, CMD)
CALVANE_SETTING_EXPORT(SEN, CMD)
CALVANE_SETTING_EXPORT(CON, CMD)

// The engine configuration changed; the pair of the engine-synchronous fuel
// pressure map.
CALVANE_HANDLER_EXPORT(MOTSETCMD, CCmdInstance, OnEngineMotion)
CALVANE_HANDLER_EXPORT(VALMPCCMD, CCmdInstance, OnPhaseMapChanged)
CALVANE_HANDLER_EXPORT(STAMPCCMD, CCmdInstance, OnPhaseMapState)

// Map normalisation and the rev-counter editor.
CALVANE_BEGIN_HANDLER_EXPORT(NORSETCMD, CCmdInstance, BeginMapEdit)
CALVANE_BEGIN_HANDLER_EXPORT(CTOSETCMD, CCmdInstance, BeginRevCounterEdit)

// DEC and TIM: one function that only switches the module state.
CALVANE_EMPTY_EXPORT(DECSETCMD)
CALVANE_EXPORT_ALIAS(TIMSETCMD, DECSETCMD);

// The texts of the live values of the output commands: by the id of an
// output's map 1, and by the id of its companion (or of a map that Calvane
// links to one).
CALVANE_EXPORT const char* VALAUXCMD(uint32_t index, int32_t id, int32_t raw, int32_t delta) {
    CALVANE_VALUE_TEXT(index, CCmdInstance, FormatOutputValue, id, raw, delta);
}
CALVANE_EXPORT const char* VARAUXCMD(uint32_t index, int32_t id, int32_t raw, int32_t delta) {
    CALVANE_VALUE_TEXT(index, CCmdInstance, FormatLinkedValue, id, raw, delta);
}
