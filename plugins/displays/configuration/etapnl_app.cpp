// The ECU configuration display plug-in: application object, handshake and
// exports.
#include "calvane/framework/dispatch.h"
#include "calvane/framework/exports.h"
#include "eta_setting.h"

using etapnl::CEtaInstance;

CALVANE_PLUGIN(CEtaPnlApp, CEtaInstance, ETAPNL100)

namespace {

// The creating exports: the slot's display object, created on first use,
// shows its dialog. A creation that fails leaves the slot empty and ends the
// action with the index as handle.
void CreateThenShow(uint32_t index, const char* rawName, void (CEtaInstance::*show)(const std::string&)) {
    calvane::CPluginApp* app = calvane::ServingApp();
    if (app == nullptr) return;
    const std::string name = rawName != nullptr ? rawName : "";
    if (auto* display = dynamic_cast<CEtaInstance*>(calvane::SlotObject(app, index))) {
        (display->*show)(name);
        return;
    }
    if (app->CreateSettingAt(index)) {
        if (auto* display = dynamic_cast<CEtaInstance*>(app->SettingAt(index))) {
            (display->*show)(name);
            return;
        }
    }
    app->DeleteSettingAt(index);
    app->NotifyActionDone(index, name);
}

}  // namespace

CALVANE_EXPORT void DEBSETETA(uint32_t index, const char* name) {
    calvane::platform::ModuleStateGuard guard_;
    ::calvane::GuardExport(::calvane::ExportKind::Verb, ::calvane::Verb::RUN, index, name,
                           [&] { CreateThenShow(index, name, &CEtaInstance::ShowConfiguration); });
}

CALVANE_EXPORT void DEBSETLST(uint32_t index, const char* name) {
    calvane::platform::ModuleStateGuard guard_;
    ::calvane::GuardExport(::calvane::ExportKind::Verb, ::calvane::Verb::RUN, index, name,
                           [&] { CreateThenShow(index, name, &CEtaInstance::ShowTuningData); });
}

CALVANE_RESET_HANDLER_EXPORT(RSTSETETA, CEtaInstance, EndConfiguration)
CALVANE_RESET_HANDLER_EXPORT(RSTSETLST, CEtaInstance, EndTuningData)

// TIM, CON and DEC: one function that only switches the module state.
CALVANE_EMPTY_EXPORT(TIMETAPNL)
CALVANE_EXPORT_ALIAS(CONETAPNL, TIMETAPNL);
CALVANE_EXPORT_ALIAS(DECETAPNL, TIMETAPNL);
