// The measurement inputs plug-in: application object, handshake and exports.
#include "calvane/framework/exports.h"
#include "sen_setting.h"

using sen::CSenInstance;

CALVANE_PLUGIN(CPlgSenApp, CSenInstance, PLGSEN100)

// RUN CLS SAV; the SET edit: DEB RST FEM ERR; VER CON DEC TIM.
CALVANE_SETTING_EXPORTS_CORE(SEN)
CALVANE_SETTING_EXPORT(VER, SEN)
CALVANE_SETTING_EXPORT(CON, SEN)
CALVANE_SETTING_EXPORT(DEC, SEN)
CALVANE_EMPTY_EXPORT(TIMSETSEN)

// Change notices of the setting's variables.
CALVANE_HANDLER_EXPORT(TABSETSEN, CSenInstance, OnTabSet)
CALVANE_HANDLER_EXPORT(TITSETSEN, CSenInstance, OnTitSet)
CALVANE_HANDLER_EXPORT(MAPSETSEN, CSenInstance, OnMapSet)
CALVANE_HANDLER_EXPORT(MAPEDISEN, CSenInstance, OnMapEdit)
CALVANE_HANDLER_EXPORT(MODSETSEN, CSenInstance, OnModSet)
CALVANE_HANDLER_EXPORT(STASETSEN, CSenInstance, OnStaSet)
CALVANE_HANDLER_EXPORT(PATSETSEN, CSenInstance, OnPatSet)
CALVANE_HANDLER_EXPORT(PEXSETSEN, CSenInstance, OnPexSet)

// The speed-inversion edit and the average-map edit.
CALVANE_BEGIN_HANDLER_EXPORT(DEBINVSEN, CSenInstance, BeginInv)
CALVANE_RESET_HANDLER_EXPORT(RSTINVSEN, CSenInstance, ResetInv)
CALVANE_HANDLER_EXPORT(FEMINVSEN, CSenInstance, EndInv)
CALVANE_HANDLER_EXPORT(ERRINVSEN, CSenInstance, ErrorInv)
CALVANE_BEGIN_HANDLER_EXPORT(DEBMODSEN, CSenInstance, BeginMod)
CALVANE_RESET_HANDLER_EXPORT(RSTMODSEN, CSenInstance, ResetMod)
CALVANE_HANDLER_EXPORT(FEMMODSEN, CSenInstance, EndMod)
CALVANE_HANDLER_EXPORT(ERRMODSEN, CSenInstance, ErrorMod)

// Value texts: (index, id, raw value, delta flag).
CALVANE_EXPORT const char* VALADCSEN(uint32_t index, int32_t id, int32_t raw, int32_t delta) {
    CALVANE_VALUE_TEXT(index, CSenInstance, FormatAdcValue, id, raw, delta);
}
CALVANE_EXPORT const char* VALAUXSEN(uint32_t index, int32_t id, int32_t raw, int32_t delta) {
    CALVANE_VALUE_TEXT(index, CSenInstance, FormatAuxValue, id, raw, delta);
}
CALVANE_EXPORT const char* MAPAUXSEN(uint32_t index, int32_t id, int32_t raw, int32_t delta) {
    CALVANE_VALUE_TEXT(index, CSenInstance, FormatAuxMapValue, id, raw, delta);
}
CALVANE_EXPORT const char* VALMPCUNS(uint32_t index, int32_t id, int32_t raw, int32_t delta) {
    CALVANE_VALUE_TEXT(index, CSenInstance, FormatUnsignedValue, id, raw, delta);
}
CALVANE_EXPORT const char* VALMPCSIG(uint32_t index, int32_t id, int32_t raw, int32_t delta) {
    CALVANE_VALUE_TEXT(index, CSenInstance, FormatSignedValue, id, raw, delta);
}
CALVANE_EXPORT const char* VALMPCREF(uint32_t index, int32_t id, int32_t raw, int32_t delta) {
    CALVANE_VALUE_TEXT(index, CSenInstance, FormatReferenceValue, id, raw, delta);
}
