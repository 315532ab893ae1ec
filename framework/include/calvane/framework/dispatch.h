// Export dispatch: how each setting export reaches the setting object of
// its slot, and the value-text dispatcher.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "calvane/framework/app.h"
#include "calvane/framework/setting.h"

namespace calvane {

// The verbs of the setting exports.
enum class Verb { RUN, CLS, SAV, VAL, DEB, RST, FEM, ERR, CON, DEC, TIM, SEN, VER };

// The application object of this call when it can serve an export: null
// without one or without the host's service function.
CPluginApp* ServingApp();

// The setting object of a slot (index at most 1023, slot occupied), else null.
CSettingInstance* SlotObject(CPluginApp* app, uint32_t index);

// One setting export: RUN goes to RunSettingAt, RST to ResetSettingAt,
// every other verb to its handler on the slot's object when there is one,
// and to nothing otherwise. A null name counts as "".
void DispatchVerb(Verb verb, uint32_t index, const char* name);
// The creating verb whatever its letters (DEB in the display plug-ins).
void DispatchCreate(uint32_t index, const char* name);

// A new copy of a value text for the host, which frees it with delete[].
const char* NewValueText(const std::string& text);
// The text of an empty slot: eight blanks.
inline constexpr const char* kBlankValueText = "        ";

// The value-text dispatcher: the formatter of the slot's object (of the
// plug-in's class Setting), else eight blanks.
template <class Setting, class... Params, class... Args>
const char* GetValueTextAt(uint32_t index, std::string (Setting::*formatter)(Params...), Args&&... args) {
    auto* setting = dynamic_cast<Setting*>(SlotObject(ServingApp(), index));
    if (setting == nullptr) return NewValueText(kBlankValueText);
    return NewValueText((setting->*formatter)(std::forward<Args>(args)...));
}

// A plug-in's own verb: handler(name) on the slot's object of class Setting.
template <class Setting>
void DispatchHandler(uint32_t index, const char* name, void (Setting::*handler)(const std::string&)) {
    auto* setting = dynamic_cast<Setting*>(SlotObject(ServingApp(), index));
    if (setting != nullptr) (setting->*handler)(name != nullptr ? std::string(name) : std::string());
}

}  // namespace calvane
