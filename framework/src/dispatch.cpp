#include "calvane/framework/dispatch.h"

#include <cstring>
#include <stdexcept>

#include "calvane/framework/strings.h"
#include "calvane/platform/text.h"

namespace calvane {

namespace detail {
int g_exportDepth = 0;
}  // namespace detail

namespace {

bool EditOpen(const CSettingInstance& s) {
    const CEditAction& action = s.CurrentAction();
    return action.IsOpen() && (action.Stage() == EditStage::Editing || action.Stage() == EditStage::Transmitting);
}

void EndFailedAction(CPluginApp* app, CSettingInstance* s, ExportKind kind, Verb verb, uint32_t index,
                     const std::string& name, uint64_t actionsDoneBefore) {
    const bool endedMeanwhile = ActionsDoneCount() != actionsDoneBefore;
    if (kind == ExportKind::Verb && verb == Verb::RUN) {
        // A start cut short counts as a refused load.
        if (s != nullptr && (s->m_nFlags & SF_BUSY) != 0) s->m_nFlags = SF_CHECKED;
        if (!endedMeanwhile) app->NotifyActionDone(index, name);
        return;
    }
    if (s == nullptr) {
        if (kind == ExportKind::Verb && verb == Verb::DEB && !endedMeanwhile) app->NotifyActionDone(index, name);
        return;
    }
    const bool editVerb = kind == ExportKind::Verb && (verb == Verb::DEB || verb == Verb::FEM || verb == Verb::ERR);
    const bool ownAction = kind == ExportKind::Other && s->GetSessionName() == name;
    if ((editVerb || ownAction) && EditOpen(*s) && (verb != Verb::DEB || s->GetSessionName() == name)) {
        s->EndEditAction();
        return;
    }
    // A DEB that failed before its action was taken on.
    if (kind == ExportKind::Verb && verb == Verb::DEB && !endedMeanwhile) s->NotifyActionDone(name);
}

}  // namespace

void ReportExportFault(ExportKind kind, Verb verb, uint32_t index, const char* rawName, const char* what,
                       uint64_t actionsDoneBefore) noexcept {
    try {
        CPluginApp* app = ServingApp();
        if (app == nullptr) return;
        const std::string name = rawName != nullptr ? rawName : "";
        CSettingInstance* s = kind == ExportKind::Handshake ? nullptr : SlotObject(app, index);
        // Every modal loop of the failed call has been left: no dialog is open.
        if (s != nullptr && ExportDepth() == 1) s->ForgetOpenDialogs();
        // The fault line, the exception's own text (when it has one) and the
        // library's "action aborted" line.
        std::wstring box =
            (s != nullptr ? s->m_strMachine : std::wstring(L"Machine")) + L"\n" + LoadResString(TEXT_EXPORT_FAULT);
        if (what != nullptr && *what != '\0') box += L"\n" + platform::WidenAnsi(what);
        box += L"\n";
        box += LoadResString(TEXT_ACTION_ABORTED);
        ShowErrorBox(box);
        if (kind == ExportKind::Handshake || kind == ExportKind::ValueText || kind == ExportKind::Action) return;
        EndFailedAction(app, s, kind, verb, index, name, actionsDoneBefore);
    } catch (...) {
        // Nothing more can be reported.
    }
}

const char* GuardedBlankValueText() noexcept {
    try {
        return NewValueText(kBlankValueText);
    } catch (...) {
        return nullptr;
    }
}

void DispatchHandshake(ActionResult* result) noexcept {
    GuardExport(ExportKind::Handshake, Verb::RUN, 0, nullptr, [&] {
        if (CPluginApp* app = GetPluginApp()) app->Handshake(result);
    });
}

void DispatchCreate(uint32_t index, const char* name) noexcept {
    GuardExport(ExportKind::Verb, Verb::RUN, index, name, [&] {
        CPluginApp* app = ServingApp();
        if (app == nullptr) return;
        app->RunSettingAt(index, name != nullptr ? name : "");
    });
}

namespace {

void RunVerb(Verb verb, uint32_t index, const char* rawName) {
    CPluginApp* app = ServingApp();
    if (app == nullptr) return;
    const std::string name = rawName != nullptr ? rawName : "";
    if (verb == Verb::RUN) {
        app->RunSettingAt(index, name);
        return;
    }
    if (verb == Verb::RST) {
        app->ResetSettingAt(index, name);
        return;
    }
    CSettingInstance* setting = SlotObject(app, index);
    if (setting == nullptr) {
        // An edit request begins an action that nothing else would end: a
        // slot without an object (its RUN was refused, or the index is past
        // the slots) ends it at once, as the creating verb does.
        if (verb == Verb::DEB) EndActionOfEmptySlot(app, index, name);
        return;
    }
    switch (verb) {
        case Verb::CLS:
            // The editors of the setting close with it (as by Cancel), before
            // its data go.
            if (name == setting->m_strCommand && (setting->m_nFlags & SF_RUNNING) != 0) setting->CloseEditorsAtClose();
            setting->OnClose(name);
            setting->RetryForcedReleases();
            break;
        case Verb::SAV: setting->OnSave(name); break;
        case Verb::VAL: setting->OnValueChanged(name); break;
        case Verb::DEB: setting->OnBeginEdit(name); break;
        case Verb::FEM: setting->OnTransmitEnd(name); break;
        case Verb::ERR: setting->OnTransmitError(name); break;
        case Verb::CON: setting->OnConnect(name); break;
        case Verb::DEC: setting->OnDec(); break;
        case Verb::TIM: setting->OnTimer(name); break;
        case Verb::SEN: setting->OnSensorListChanged(name); break;
        case Verb::VER: setting->OnVer(name); break;
        case Verb::RUN:
        case Verb::RST: break;
    }
}

}  // namespace

void EndActionOfEmptySlot(CPluginApp* app, uint32_t index, const std::string& name) {
    app->NotifyActionDone(index, name);
}

void RunActionVerb(CSettingInstance& setting, CEditAction& action, Verb verb, const std::string& name) {
    switch (verb) {
        case Verb::DEB: setting.BeginEdit(action, name); break;
        case Verb::FEM: setting.TransmitEnd(action, name); break;
        case Verb::ERR: setting.TransmitError(action, name); break;
        case Verb::RST:
            setting.ResetEditAction(action, name);
            setting.RetryForcedReleases();
            break;
        default: break;
    }
}

void EndFaultedAction(uint32_t index, CEditAction* action, Verb verb, const char* rawName,
                      uint64_t actionsDoneBefore) noexcept {
    try {
        CPluginApp* app = ServingApp();
        CSettingInstance* s = SlotObject(app, index);
        if (s == nullptr) {
            if (app != nullptr && verb == Verb::DEB && ActionsDoneCount() == actionsDoneBefore)
                app->NotifyActionDone(index, rawName != nullptr ? rawName : "");
            return;
        }
        const std::string name = rawName != nullptr ? rawName : "";
        const bool running = action != nullptr && action->IsOpen() &&
                             (action->Stage() == EditStage::Editing || action->Stage() == EditStage::Transmitting);
        // A DEB ends the action only when it is the one it began.
        if (running && (verb != Verb::DEB || action->Name() == name)) {
            s->EndEditAction(*action);
            return;
        }
        if (verb == Verb::DEB && ActionsDoneCount() == actionsDoneBefore) s->NotifyActionDone(name);
    } catch (...) {
        // Nothing more can be done.
    }
}

void DispatchVerb(Verb verb, uint32_t index, const char* name) noexcept {
    GuardExport(ExportKind::Verb, verb, index, name, [&] { RunVerb(verb, index, name); });
}

const char* NewValueText(const std::string& text) {
    char* out = new char[text.size() + 1];
    std::memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

const char* NewValueText(const char* text) {
    if (text == nullptr) throw std::invalid_argument("no value text");
    const size_t size = std::strlen(text) + 1;
    char* out = new char[size];
    std::memcpy(out, text, size);
    return out;
}

}  // namespace calvane
