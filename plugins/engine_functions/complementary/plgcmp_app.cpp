// The complementary commands plug-in: application object, handshake,
// setting exports and the command state formatters.
#include "calvane/framework/exports.h"
#include "cmp_setting.h"

CALVANE_PLUGIN(CPlgCmpApp, plgcmp::CCmpInstance, PLGCMP100)

CALVANE_SETTING_EXPORTS_CORE(CMP)
CALVANE_SETTING_EXPORT(VAL, CMP)
// TIM, CON and DEC: one function that only switches the module state.
CALVANE_EMPTY_EXPORT(TIMSETCMP)
CALVANE_EXPORT_ALIAS(CONSETCMP, TIMSETCMP);
CALVANE_EXPORT_ALIAS(DECSETCMP, TIMSETCMP);

// The state texts of the commands: (value, mode) -> eight characters, a
// new block that Calvane frees. No setting object is needed.
CALVANE_EXPORT const char* AFFCBNG(int32_t value, int32_t mode) {
    ::calvane::platform::ModuleStateGuard guard_;
    return ::calvane::GuardValueText([&] { return plgcmp::StatusText(value, mode, false); });
}
CALVANE_EXPORT const char* AFFCEGR(int32_t value, int32_t mode) __attribute__((alias("AFFCBNG")));
CALVANE_EXPORT const char* AFFCHEA(int32_t value, int32_t mode) __attribute__((alias("AFFCBNG")));
CALVANE_EXPORT const char* AFFCLMB(int32_t value, int32_t mode) __attribute__((alias("AFFCBNG")));

// The regeneration command: its state 1 forbids instead of cutting.
CALVANE_EXPORT const char* AFFCRGN(int32_t value, int32_t mode) {
    ::calvane::platform::ModuleStateGuard guard_;
    return ::calvane::GuardValueText([&] { return plgcmp::StatusText(value, mode, true); });
}
