#include "calvane/framework/dispatch.h"

#include <cstring>

namespace calvane {

CPluginApp* ServingApp() {
    CPluginApp* app = GetPluginApp();
    return app != nullptr && app->m_pfnActionDll != nullptr ? app : nullptr;
}

CSettingInstance* SlotObject(CPluginApp* app, uint32_t index) {
    if (app == nullptr || index >= kSlotCount) return nullptr;
    return app->SettingAt(index);
}

void DispatchCreate(uint32_t index, const char* name) {
    CPluginApp* app = ServingApp();
    if (app == nullptr) return;
    app->RunSettingAt(index, name != nullptr ? name : "");
}

void DispatchVerb(Verb verb, uint32_t index, const char* rawName) {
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
    if (setting == nullptr) return;
    switch (verb) {
        case Verb::CLS: setting->OnClose(name); break;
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

const char* NewValueText(const std::string& text) {
    char* out = new char[text.size() + 1];
    std::memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

}  // namespace calvane
