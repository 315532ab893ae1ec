// The pilot modules plug-in: application object, handshake and exports.
#include "calvane/framework/exports.h"
#include "pil_setting.h"

CALVANE_PLUGIN(CPlgPilApp, pil::CPilInstance, PLGPIL100)

CALVANE_SETTING_EXPORTS_CORE(PIL)
CALVANE_SETTING_EXPORT(VAL, PIL)
CALVANE_SETTING_EXPORT(SEN, PIL)
CALVANE_SETTING_EXPORT(CON, PIL)
CALVANE_HANDLER_EXPORT(ORDSETPIL, pil::CPilInstance, OnOrderTableChanged)
// DEC and TIM: one function that only switches the module state.
CALVANE_EMPTY_EXPORT(TIMSETPIL)
CALVANE_EXPORT_ALIAS(DECSETPIL, TIMSETPIL);

// Value texts: a new block that Calvane frees; eight blanks for an empty
// slot.
CALVANE_EXPORT const char* MAPPILOT(uint32_t index, int32_t mapId, int32_t raw, int32_t mode) {
    CALVANE_VALUE_TEXT(index, pil::CPilInstance, FormatMapValueAt, mapId, raw, mode);
}
CALVANE_EXPORT const char* VALPILOT(uint32_t index, int32_t id, int32_t raw, int32_t mode) {
    CALVANE_VALUE_TEXT(index, pil::CPilInstance, FormatPilotValueAt, id, raw, mode);
}
