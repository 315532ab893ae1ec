// Export macros of a plug-in library.
#pragma once

#include <cstdint>

#include "calvane/framework/app.h"
#include "calvane/framework/dispatch.h"
#include "calvane/platform/module.h"

// Every export: C linkage, default visibility (everything else is hidden).
#define CALVANE_EXPORT extern "C" __attribute__((visibility("default")))

// The handshake export: the registered name followed by "100".
#define CALVANE_HANDSHAKE_EXPORT(exportName)                  \
    CALVANE_EXPORT void exportName(ActionResult* result) {    \
        ::calvane::platform::ModuleStateGuard guard_;         \
        ::calvane::DispatchHandshake(result);                 \
    }

namespace calvane {

// The application class of a plug-in whose slots hold objects of Setting.
template <class Setting>
class CPluginAppOf : public CPluginApp {
public:
    CSettingInstance* NewSettingObject(int32_t index) override {
        Setting* setting = new Setting(index, this);
        setting->m_pExactClass = ExactClassTag<Setting>();
        return setting;
    }
};

// The application object of the module current for this call as the
// plug-in's own class; nullptr when it is of another class.
template <class App>
App* GetPluginAppAs() {
    return dynamic_cast<App*>(GetPluginApp());
}

}  // namespace calvane

// The application object of a plug-in, its library entry and its handshake
// export, in one of two forms:
//
//   CALVANE_PLUGIN(CPlgLimApp, CLimInstance, PLGLIM100)
//       defines the application class CPlgLimApp, whose slots hold
//       CLimInstance objects, and its one instance;
//   CALVANE_PLUGIN(CPlgPilApp, PLGPIL100)
//       makes the one instance of the plug-in's own class CPlgPilApp, derived
//       from CPluginAppOf<its setting class> and holding what the plug-in
//       keeps for the whole library (its settings reach it through
//       GetPluginAppAs<CPlgPilApp>()).
#define CALVANE_PLUGIN(...) \
    CALVANE_PLUGIN_PICK_(__VA_ARGS__, CALVANE_PLUGIN_OF_SETTING_, CALVANE_PLUGIN_OWN_APP_, unused)(__VA_ARGS__)

#define CALVANE_PLUGIN_PICK_(first, second, third, form, ...) form
#define CALVANE_PLUGIN_OF_SETTING_(AppClass, SettingClass, handshakeExport) \
    class AppClass final : public ::calvane::CPluginAppOf<SettingClass> {    \
    };                                                                      \
    CALVANE_PLUGIN_OWN_APP_(AppClass, handshakeExport)
#define CALVANE_PLUGIN_OWN_APP_(AppClass, handshakeExport) \
    CALVANE_DEFINE_APP(AppClass, theApp);                   \
    CALVANE_HANDSHAKE_EXPORT(handshakeExport)

// ---- setting exports --------------------------------------------------------
// Every setting export takes (slot index, name) and returns nothing; its
// name is VERB + "SET" + the plug-in's area code. The body switches to this
// library's module state for the whole call and dispatches; the dispatch
// catches and reports whatever the call throws (GuardExport), so that no
// exception leaves an export.

// A verb under any export name: CALVANE_VERB_EXPORT(VALENGSTA, VAL).
#define CALVANE_VERB_EXPORT(exportName, verb)                              \
    CALVANE_EXPORT void exportName(uint32_t index, const char* name) {     \
        ::calvane::platform::ModuleStateGuard guard_;                      \
        ::calvane::DispatchVerb(::calvane::Verb::verb, index, name);        \
    }

// One common verb: CALVANE_SETTING_EXPORT(CLS, LIM) defines CLSSETLIM.
#define CALVANE_SETTING_EXPORT(verb, area) CALVANE_VERB_EXPORT(verb##SET##area, verb)

// The creating verb under any export name (RUN; DEB in the display
// plug-ins): CALVANE_CREATING_EXPORT(DEBENGSTA).
#define CALVANE_CREATING_EXPORT(exportName)                                \
    CALVANE_EXPORT void exportName(uint32_t index, const char* name) {     \
        ::calvane::platform::ModuleStateGuard guard_;                      \
        ::calvane::DispatchCreate(index, name);                             \
    }

// An export that does nothing beyond the module-state switch (CON, DEC and
// TIM of some plug-ins).
#define CALVANE_EMPTY_EXPORT(exportName)                    \
    CALVANE_EXPORT void exportName(uint32_t, const char*) { \
        ::calvane::platform::ModuleStateGuard guard_;       \
    }

// A second export name for the body of another export of the same library
// (one function serving several verbs): CALVANE_EXPORT_ALIAS(CONSETLIM, TIMSETLIM).
#define CALVANE_EXPORT_ALIAS(exportName, target) \
    CALVANE_EXPORT void exportName(uint32_t, const char*) __attribute__((alias(#target)))

// A plug-in's own verb under a name of its own (DEBINVSEN, RSTECHGEA ...):
// SettingClass::handler(name) on the slot's object, nothing for an empty slot.
#define CALVANE_HANDLER_EXPORT(exportName, SettingClass, handler)                      \
    CALVANE_EXPORT void exportName(uint32_t index, const char* name) {                 \
        ::calvane::platform::ModuleStateGuard guard_;                                  \
        ::calvane::DispatchHandler<SettingClass>(index, name, &SettingClass::handler); \
    }

// A plug-in's own reset verb (RSTINVSEN, RSTECHGEA ...): as
// CALVANE_HANDLER_EXPORT; afterwards the setting tries again the releases
// of what it forced that the host refused.
#define CALVANE_RESET_HANDLER_EXPORT(exportName, SettingClass, handler)                               \
    CALVANE_EXPORT void exportName(uint32_t index, const char* name) {                                \
        ::calvane::platform::ModuleStateGuard guard_;                                                 \
        ::calvane::DispatchHandler<SettingClass>(index, name, &SettingClass::handler,                 \
                                                 ::calvane::ExportKind::Other, ::calvane::Verb::RST); \
    }
// A plug-in's own verb that begins an action (COPSETPIL, DEBORDPIL ...): as
// CALVANE_HANDLER_EXPORT, and a fault inside ends the action once.
#define CALVANE_BEGIN_HANDLER_EXPORT(exportName, SettingClass, handler)                             \
    CALVANE_EXPORT void exportName(uint32_t index, const char* name) {                              \
        ::calvane::platform::ModuleStateGuard guard_;                                               \
        ::calvane::DispatchHandler<SettingClass>(index, name, &SettingClass::handler,               \
                                                 ::calvane::ExportKind::Verb, ::calvane::Verb::DEB); \
    }

// A verb of a further kind of edit action under an export of its own:
// CALVANE_ACTION_EXPORT(FEMORDPIL, CPilInstance, OrderAction, FEM) runs FEM's
// road on the action that CPilInstance::OrderAction() gives (DEB, FEM, ERR or
// RST); a fault inside ends that action once.
#define CALVANE_ACTION_EXPORT(exportName, SettingClass, action, verb)                                          \
    CALVANE_EXPORT void exportName(uint32_t index, const char* name) {                                        \
        ::calvane::platform::ModuleStateGuard guard_;                                                         \
        ::calvane::DispatchActionVerb<SettingClass>(::calvane::Verb::verb, index, name, &SettingClass::action); \
    }

// The verbs that nearly every setting plug-in exports, RUN creating.
// CORE: RUN CLS SAV DEB RST FEM ERR; the full set adds VAL CON DEC TIM.
// A plug-in without some of them uses CORE and adds the ones it has.
#define CALVANE_SETTING_EXPORTS_CORE(area) \
    CALVANE_SETTING_EXPORT(RUN, area)      \
    CALVANE_SETTING_EXPORT(CLS, area)      \
    CALVANE_SETTING_EXPORT(SAV, area)      \
    CALVANE_SETTING_EXPORT(DEB, area)      \
    CALVANE_SETTING_EXPORT(RST, area)      \
    CALVANE_SETTING_EXPORT(FEM, area)      \
    CALVANE_SETTING_EXPORT(ERR, area)
#define CALVANE_SETTING_EXPORTS(area)  \
    CALVANE_SETTING_EXPORTS_CORE(area) \
    CALVANE_SETTING_EXPORT(VAL, area)  \
    CALVANE_SETTING_EXPORT(CON, area)  \
    CALVANE_SETTING_EXPORT(DEC, area)  \
    CALVANE_SETTING_EXPORT(TIM, area)

// A value-text export's body: the slot's formatter result or eight blanks,
// a new char[] that the host frees with delete[]:
//   CALVANE_EXPORT const char* VALADCSEN(uint32_t index, int32_t value) {
//       CALVANE_VALUE_TEXT(index, CSenInstance, FormatAdc, value);
//   }
#define CALVANE_VALUE_TEXT(index, SettingClass, formatter, ...) \
    ::calvane::platform::ModuleStateGuard guard_;               \
    return ::calvane::GetValueTextAt<SettingClass>(index, &SettingClass::formatter __VA_OPT__(, ) __VA_ARGS__)
