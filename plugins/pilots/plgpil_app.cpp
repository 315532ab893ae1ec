// The pilot modules plug-in: application object, handshake and exports.
#include "calvane/framework/exports.h"
#include "pil_app.h"

using pil::CPilInstance;
using pil::CPlgPilApp;

CALVANE_PLUGIN(CPlgPilApp, PLGPIL100)

CALVANE_SETTING_EXPORT(RUN, PIL)
CALVANE_SETTING_EXPORT(CLS, PIL)
CALVANE_SETTING_EXPORT(SAV, PIL)
CALVANE_SETTING_EXPORT(VAL, PIL)
CALVANE_SETTING_EXPORT(SEN, PIL)
CALVANE_SETTING_EXPORT(CON, PIL)
CALVANE_HANDLER_EXPORT(ORDSETPIL, CPilInstance, OnOrderTableChanged)
// DEC and TIM: one function that only switches the module state.
CALVANE_EMPTY_EXPORT(TIMSETPIL)
CALVANE_EXPORT_ALIAS(DECSETPIL, TIMSETPIL);

// The module actions; FEM, ERR and RST serve them all.
CALVANE_BEGIN_HANDLER_EXPORT(DEBSETPIL, CPilInstance, BeginEditAction)
CALVANE_SETTING_EXPORT(RST, PIL)
CALVANE_SETTING_EXPORT(FEM, PIL)
CALVANE_SETTING_EXPORT(ERR, PIL)
CALVANE_BEGIN_HANDLER_EXPORT(INISETPIL, CPilInstance, BeginInitialisation)
CALVANE_BEGIN_HANDLER_EXPORT(NORSETPIL, CPilInstance, NormaliseMap)
CALVANE_BEGIN_HANDLER_EXPORT(COPSETPIL, CPilInstance, CopyModule)
CALVANE_BEGIN_HANDLER_EXPORT(COLSETPIL, CPilInstance, PasteModule)
CALVANE_BEGIN_HANDLER_EXPORT(COSSETPIL, CPilInstance, SpecialPasteModule)

// The calculation-order action.
CALVANE_ACTION_EXPORT(DEBORDPIL, CPilInstance, OrderAction, DEB)
CALVANE_ACTION_EXPORT(RSTORDPIL, CPilInstance, OrderAction, RST)
CALVANE_ACTION_EXPORT(FEMORDPIL, CPilInstance, OrderAction, FEM)
CALVANE_ACTION_EXPORT(ERRORDPIL, CPilInstance, OrderAction, ERR)

// Value texts: a new block that Calvane frees; eight blanks for an empty
// slot.
CALVANE_EXPORT const char* MAPPILOT(uint32_t index, int32_t mapId, int32_t raw, int32_t mode) {
    CALVANE_VALUE_TEXT(index, CPilInstance, FormatMapValueAt, mapId, raw, mode);
}
CALVANE_EXPORT const char* VALPILOT(uint32_t index, int32_t id, int32_t raw, int32_t mode) {
    CALVANE_VALUE_TEXT(index, CPilInstance, FormatPilotValueAt, id, raw, mode);
}
