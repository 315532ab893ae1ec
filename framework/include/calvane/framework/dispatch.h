// Export dispatch: how each setting export reaches the setting object of
// its slot, and the value-text dispatcher.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "calvane/framework/app.h"
#include "calvane/framework/host_link.h"
#include "calvane/framework/setting.h"

namespace calvane {

// The verbs of the setting exports.
enum class Verb { RUN, CLS, SAV, VAL, DEB, RST, FEM, ERR, CON, DEC, TIM, SEN, VER };

// ---- the export guard -------------------------------------------------------
// No exception leaves an export. Every export body runs inside GuardExport;
// what it throws is caught there and reported by ReportExportFault: an
// error box with the machine name, and the action of the call ended when it
// was begun and not ended yet (the creating verb's, a DEB's, the open edit
// of a DEB, FEM or ERR). A RUN that fails this way leaves SF_CHECKED, so
// that SAV refuses the save, as a refused load does.

// The export kinds that are not a setting verb. Action: a verb of a further
// kind of edit action (DispatchActionVerb), whose dispatcher ends that
// action itself after the fault box.
enum class ExportKind { Verb, Handshake, ValueText, Other, Action };

// Reports an exception caught in an export. Never throws.
void ReportExportFault(ExportKind kind, Verb verb, uint32_t index, const char* name, const char* what,
                       uint64_t actionsDoneBefore) noexcept;

// The depth of nested exports of this library (a modal loop lets the host
// call other exports): a dialog pointer is cleared only when the outermost
// export failed, since only then every modal loop has been left.
namespace detail {
extern int g_exportDepth;
}  // namespace detail
inline int ExportDepth() noexcept { return detail::g_exportDepth; }
struct ExportScope {
    ExportScope() noexcept { ++detail::g_exportDepth; }
    ~ExportScope() { --detail::g_exportDepth; }
    ExportScope(const ExportScope&) = delete;
    ExportScope& operator=(const ExportScope&) = delete;
};

// Runs an export body; true when it returned normally. Only a verb's fault
// ends an action, so only a verb needs the count of actions ended before.
template <class Body>
bool GuardExport(ExportKind kind, Verb verb, uint32_t index, const char* name, Body&& body) noexcept {
    const bool endsAction = kind == ExportKind::Verb || kind == ExportKind::Other;
    const uint64_t before = endsAction ? ActionsDoneCount() : 0;
    ExportScope scope;
    try {
        body();
        return true;
    } catch (const std::exception& e) {
        ReportExportFault(kind, verb, index, name, e.what(), before);
    } catch (...) {
        ReportExportFault(kind, verb, index, name, nullptr, before);
    }
    return false;
}

// The application object of this call when it can serve an export: null
// without one or without the host's service function.
inline CPluginApp* ServingApp() {
    CPluginApp* app = GetPluginApp();
    return app != nullptr && app->m_pfnActionDll != nullptr ? app : nullptr;
}

// The setting object of a slot (index at most 1023, slot occupied), else null.
inline CSettingInstance* SlotObject(CPluginApp* app, uint32_t index) {
    if (app == nullptr || index >= kSlotCount) return nullptr;
    return app->SettingAt(index);
}
// A slot's object as the plug-in's class Setting, else null. An object of
// exactly that class (the usual case) needs no search of its bases, and one
// made by CPluginAppOf<Setting> is known by its tag.
template <class Setting>
Setting* SettingAs(CSettingInstance* object) {
    if (object == nullptr) return nullptr;
    if (object->m_pExactClass == ExactClassTag<Setting>()) return static_cast<Setting*>(object);
    if (typeid(*object) == typeid(Setting)) return static_cast<Setting*>(object);
    return dynamic_cast<Setting*>(object);
}
// Ends an action begun on a slot that has no object.
void EndActionOfEmptySlot(CPluginApp* app, uint32_t index, const std::string& name);

// One setting export: RUN goes to RunSettingAt, RST to ResetSettingAt,
// every other verb to its handler on the slot's object when there is one,
// and to nothing otherwise. A null name counts as "".
void DispatchVerb(Verb verb, uint32_t index, const char* name) noexcept;
// The creating verb whatever its letters (DEB in the display plug-ins).
void DispatchCreate(uint32_t index, const char* name) noexcept;
// The handshake export's body.
void DispatchHandshake(ActionResult* result) noexcept;

// A new copy of a value text for the host, which frees it with delete[].
const char* NewValueText(const std::string& text);
const char* NewValueText(const char* text);
// A new block for a value text of at most kValueTextRoom - 1 characters,
// written in place by its caller (who ends it with a NUL).
inline constexpr size_t kValueTextRoom = 16;
inline char* NewValueTextBlock() { return new char[kValueTextRoom]; }
// The text of an empty slot: eight blanks.
inline constexpr const char* kBlankValueText = "        ";
// The blanks for a value-text export whose formatter failed; null when even
// they cannot be allocated.
const char* GuardedBlankValueText() noexcept;

// The value-text dispatcher: the formatter of the slot's object (of the
// plug-in's class Setting), else eight blanks. A formatter gives either the
// text (copied into a new block) or the new block itself, built in place
// (NewValueTextBlock, NewResValueText, NewValueText).
// A formatter that throws gives the blanks (or no text at all when even
// they cannot be allocated; the host's delete[] of null does nothing).
template <class Setting, class Result, class... Params, class... Args>
const char* GetValueTextAt(uint32_t index, Result (Setting::*formatter)(Params...), Args&&... args) noexcept {
    const char* text = nullptr;
    const bool ok = GuardExport(ExportKind::ValueText, Verb::VAL, index, nullptr, [&] {
        Setting* setting = SettingAs<Setting>(SlotObject(ServingApp(), index));
        if (setting == nullptr) {
            text = NewValueText(kBlankValueText);
        } else if constexpr (std::is_same_v<Result, const char*>) {
            text = (setting->*formatter)(std::forward<Args>(args)...);
        } else {
            text = NewValueText((setting->*formatter)(std::forward<Args>(args)...));
        }
    });
    if (ok) return text;
    return GuardedBlankValueText();
}

// A value-text export of a plug-in's own (no slot dispatch): what text()
// throws is reported and gives the blanks.
template <class Text>
auto GuardValueText(Text&& text) noexcept -> decltype(text()) {
    decltype(text()) out{};
    if (GuardExport(ExportKind::ValueText, Verb::VAL, 0, nullptr, [&] { out = text(); })) return out;
    return const_cast<decltype(text())>(GuardedBlankValueText());
}

// A plug-in's own verb: handler(name) on the slot's object of class Setting.
// A verb that begins an action passes ExportKind::Verb and Verb::DEB: a
// fault ends its action as a failed DEB's, and so does a slot without an
// object (its RUN was refused), since nothing else would end it.
template <class Setting>
void DispatchHandler(uint32_t index, const char* name, void (Setting::*handler)(const std::string&),
                     ExportKind kind = ExportKind::Other, Verb verb = Verb::TIM) noexcept {
    GuardExport(kind, verb, index, name, [&] {
        CPluginApp* app = ServingApp();
        const std::string text = name != nullptr ? std::string(name) : std::string();
        Setting* setting = SettingAs<Setting>(SlotObject(app, index));
        if (setting != nullptr) {
            (setting->*handler)(text);
            // A reset export of any of the setting's actions tries again
            // what is still forced.
            if (kind == ExportKind::Other && verb == Verb::RST) setting->RetryForcedReleases();
        } else if (app != nullptr && kind == ExportKind::Verb && verb == Verb::DEB) {
            EndActionOfEmptySlot(app, index, text);
        }
    });
}

// ---- further kinds of edit action ---------------------------------------------
// A kind of edit action whose verbs are exports of their own (DEBORDPIL,
// FEMORDPIL, ERRORDPIL, RSTORDPIL) runs the framework's edit road on that
// action: DEB begins it, FEM and ERR answer its transmission, RST closes
// it. A fault inside ends that action once, as a fault in the setting's own
// DEB, FEM or ERR ends its edit; a DEB that failed before the action was
// taken on is ended under its own name.

// The verb's road on the action (DEB, FEM, ERR or RST; the others do nothing).
void RunActionVerb(CSettingInstance& setting, CEditAction& action, Verb verb, const std::string& name);
// After a fault in such an export. Never throws.
void EndFaultedAction(uint32_t index, CEditAction* action, Verb verb, const char* name,
                      uint64_t actionsDoneBefore) noexcept;

template <class Setting>
void DispatchActionVerb(Verb verb, uint32_t index, const char* name, CEditAction& (Setting::*action)()) noexcept {
    const uint64_t before = ActionsDoneCount();
    CEditAction* target = nullptr;
    const bool ok = GuardExport(ExportKind::Action, verb, index, name, [&] {
        CPluginApp* app = ServingApp();
        const std::string text = name != nullptr ? std::string(name) : std::string();
        Setting* setting = SettingAs<Setting>(SlotObject(app, index));
        if (setting == nullptr) {
            if (app != nullptr && verb == Verb::DEB) EndActionOfEmptySlot(app, index, text);
            return;
        }
        target = &(setting->*action)();
        RunActionVerb(*setting, *target, verb, text);
    });
    if (!ok) EndFaultedAction(index, target, verb, name, before);
}

}  // namespace calvane
