// Export macros of a plug-in library.
#pragma once

#include "calvane/framework/app.h"
#include "calvane/platform/module.h"

// Every export: C linkage, default visibility (everything else is hidden).
#define CALVANE_EXPORT extern "C" __attribute__((visibility("default")))

// The handshake export: the registered name followed by "100".
#define CALVANE_HANDSHAKE_EXPORT(exportName)                  \
    CALVANE_EXPORT void exportName(ActionResult* result) {    \
        ::calvane::platform::ModuleStateGuard guard_;         \
        ::calvane::GetPluginApp()->Handshake(result);         \
    }

namespace calvane {

// The application class of a plug-in whose slots hold objects of Setting.
template <class Setting>
class CPluginAppOf : public CPluginApp {
public:
    CSettingInstance* NewSettingObject(int32_t index) override { return new Setting(index, this); }
};

}  // namespace calvane

// Defines a plug-in's application class, its one instance with the library
// entry, and its handshake export.
#define CALVANE_PLUGIN(AppClass, SettingClass, handshakeExport)          \
    class AppClass final : public ::calvane::CPluginAppOf<SettingClass> { \
    };                                                                   \
    CALVANE_DEFINE_APP(AppClass, theApp);                                \
    CALVANE_HANDSHAKE_EXPORT(handshakeExport)
