// A small library that carries the platform layer, built twice (A and B).
#include <algorithm>
#include <cwchar>

#include "calvane/platform/module.h"

namespace {
using namespace calvane::platform;
#ifdef MOD_A
const StringResource kStrings[] = {{1, L"from A"}};
const ResourceModule kModule{L"ModA", kStrings, CountOf(kStrings), nullptr, 0, nullptr};
#else
const StringResource kStrings[] = {{1, L"from B"}};
const ResourceModule kModule{L"ModB", kStrings, CountOf(kStrings), nullptr, 0, nullptr};
#endif

class ModApp : public CWinApp {
public:
    bool InitInstance() override {
        ++inits;
        resourcesAtInit = AfxGetResourceHandle();
        return CWinApp::InitInstance();
    }
    int inits = 0;
    const ResourceModule* resourcesAtInit = nullptr;
};
}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
CALVANE_DEFINE_APP(ModApp, theApp);

#define MOD_EXPORT extern "C" __attribute__((visibility("default")))

MOD_EXPORT void* ModApp_Get() {
    ModuleStateGuard guard;
    return AfxGetApp();
}

MOD_EXPORT const wchar_t* ModResourceName() {
    ModuleStateGuard guard;
    const ResourceModule* m = AfxGetResourceHandle();
    return m ? m->name : L"";
}

MOD_EXPORT int ModInits() { return theApp.inits; }
MOD_EXPORT bool ModResourcesAtInit() { return theApp.resourcesAtInit == &kModule; }

MOD_EXPORT void ModLoadString(uint32_t id, wchar_t* out, int size) {
    ModuleStateGuard guard;
    std::wstring text;
    LoadString(id, text);
    if (size <= 0) return;
    text.resize(std::min<size_t>(text.size(), static_cast<size_t>(size - 1)));
    std::wcsncpy(out, text.c_str(), static_cast<size_t>(size));
}

// Switches this library's resources to a resource library (as the handshake
// does for French); an empty path goes back to the own resources.
MOD_EXPORT bool ModUseResourceLibrary(const wchar_t* path) {
    ModuleStateGuard guard;
    ModuleState& state = ThisModuleState();
    if (!path || !*path) {
        FreeResourceLibrary(state.resourceLibrary);
        state.resourceLibrary = nullptr;
        AfxSetResourceHandle(state.ownResources);
        return true;
    }
    void* handle = nullptr;
    const ResourceModule* m = LoadResourceLibrary(path, &handle);
    if (!m) return false;
    state.resourceLibrary = handle;
    AfxSetResourceHandle(m);
    return true;
}
