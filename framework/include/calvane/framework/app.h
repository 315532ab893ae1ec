// The application object of a plug-in library: its 1024 setting slots, the
// host's service function, and the load handshake.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calvane/platform/module.h"
#include "calvane/protocol.h"

namespace calvane {

class CSettingInstance;

inline constexpr uint32_t kSlotCount = 1024;

class CPluginApp : public platform::CWinApp {
public:
    CPluginApp();
    ~CPluginApp() override;

    // The plug-in's own setting object for a slot.
    virtual CSettingInstance* NewSettingObject(int32_t index) = 0;

    bool InitInstance() override;
    int ExitInstance() override;

    // Creates the setting object of a slot: FALSE when the index is above
    // 1023 or the slot is occupied; FALSE too when the handle state or the
    // machine name cannot be read or the state is below 3, the half-made
    // object then staying in the slot for the caller to delete.
    bool CreateSettingAt(uint32_t index);
    // Deletes the setting object of a slot; true when one was deleted.
    bool DeleteSettingAt(uint32_t index);
    CSettingInstance* SettingAt(uint32_t index) const {
        return index < m_settings.size() ? m_settings[index] : nullptr;
    }

    // The creating verb: starts the slot's object, creating it first when
    // the slot is empty. A creation that fails (or an index above 1023)
    // leaves the slot empty and ends the action with the index as handle.
    void RunSettingAt(uint32_t index, const std::string& name);
    // The reset verb: ends the slot's open edit session of that name.
    void ResetSettingAt(uint32_t index, const std::string& name);
    // Ends an action that no setting object serves.
    void NotifyActionDone(uint32_t index, const std::string& name);

    // The handshake export's body.
    void Handshake(ActionResult* result);

    // The registered name: the library's file name in upper case without
    // its extension ("PLGLIM").
    std::string RegisteredName() const;

    // Base id of the action-error texts (17000; 30000 in the state
    // formatter plug-in).
    uint32_t m_nErrorTextBase = 17000;

    std::vector<CSettingInstance*> m_settings;
    ActionDllProc m_pfnActionDll = nullptr;

private:
    // The language reported when Calvane's differs from the plug-in's own;
    // loads the French resource library beside the plug-in for 1036.
    int32_t ChooseLanguage(const std::wstring& path, int32_t own, int32_t host);

    void* m_hResourceLibrary = nullptr;
};

// The application object of the module current for this call.
inline CPluginApp* GetPluginApp() { return static_cast<CPluginApp*>(platform::AfxGetApp()); }

}  // namespace calvane
