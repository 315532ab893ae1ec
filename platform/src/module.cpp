// Module state, application object, resources and library files.
#include "calvane/platform/module.h"

#include <dlfcn.h>

#include <filesystem>
#include <link.h>
#include <algorithm>
#include <unistd.h>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "calvane/platform/text.h"
#include "internal.h"

namespace calvane::platform {

namespace {

// All of this is plain data with constant initialisation, so it is valid
// through the whole static initialisation and destruction of the library.
detail::ExportExitHook g_exitHook = nullptr;
uint16_t g_translations[64];

void* OwnBase() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&OwnBase), &info) == 0) return nullptr;
    return info.dli_fbase;
}

// The symbol `name` of the object behind `handle`, only when it is defined
// in the object whose load address is `base` (no other library's copy).
void* SymbolIn(void* handle, const char* name, void* base) {
    if (!handle) return nullptr;
    void* sym = dlsym(handle, name);
    if (!sym) return nullptr;
    Dl_info info{};
    if (dladdr(sym, &info) == 0 || info.dli_fbase != base) return nullptr;
    return sym;
}

// The object's own resources, found through its own CALVANE_RESOURCES.
const ResourceModule* FindOwnResources() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&OwnBase), &info) == 0) return nullptr;
    void* sym = nullptr;
    if (info.dli_fname && *info.dli_fname) {
        if (void* h = dlopen(info.dli_fname, RTLD_NOLOAD | RTLD_LAZY)) {
            sym = SymbolIn(h, kResourceSymbol, info.dli_fbase);
            dlclose(h);
        }
    }
    if (!sym) {  // the main program itself is not found by its path
        if (void* h = dlopen(nullptr, RTLD_LAZY)) {
            sym = SymbolIn(h, kResourceSymbol, info.dli_fbase);
            dlclose(h);
        }
    }
    if (!sym) return nullptr;
    return reinterpret_cast<ResourceProc>(sym)();
}

// The symbol `name` of the very object behind `handle`, never one of the
// libraries it needs.
void* OwnSymbolOf(void* handle, const char* name) {
    if (!handle) return nullptr;
    void* sym = dlsym(handle, name);
    if (!sym) return nullptr;
    link_map* handleMap = nullptr;
    link_map* symMap = nullptr;
    Dl_info info{};
    if (dlinfo(handle, RTLD_DI_LINKMAP, &handleMap) != 0 ||
        dladdr1(sym, &info, reinterpret_cast<void**>(&symMap), RTLD_DL_LINKMAP) == 0 || symMap != handleMap)
        return nullptr;
    return sym;
}

const ResourceModule* ResourcesOf(void* handle) {
    void* sym = OwnSymbolOf(handle, kResourceSymbol);
    return sym ? reinterpret_cast<ResourceProc>(sym)() : nullptr;
}

// True when this copy of the layer is linked into the main program.
bool IsMainProgram() {
    Dl_info info{};
    link_map* own = nullptr;
    if (dladdr1(reinterpret_cast<void*>(&OwnBase), &info, reinterpret_cast<void**>(&own), RTLD_DL_LINKMAP) == 0)
        return false;
    void* h = dlopen(nullptr, RTLD_LAZY);
    if (!h) return false;
    link_map* mainMap = nullptr;
    const bool same = dlinfo(h, RTLD_DI_LINKMAP, &mainMap) == 0 && mainMap == own;
    dlclose(h);
    return same;
}

}  // namespace

namespace detail {

ModuleState g_moduleState;
bool g_ownResolved = false;
ModuleState* g_current = nullptr;
bool g_exitPending = false;

void SetExportExitHook(ExportExitHook hook) { g_exitHook = hook; }
void RequestExportExit() { g_exitPending = true; }

void RunExportExit() {
    // What changes while the hook runs is reported at the next exit.
    g_exitPending = false;
    if (g_exitHook) g_exitHook();
}

void ResolveOwnResources() {
    if (g_ownResolved) return;
    g_ownResolved = true;
    g_moduleState.ownResources = FindOwnResources();
    if (!g_moduleState.resources) {
        g_moduleState.resources = g_moduleState.ownResources;
        ++g_moduleState.resourceSerial;
    }
}

}  // namespace detail

using detail::g_moduleState;

CWinApp::CWinApp(const wchar_t* appName) : appName_(appName ? appName : L"") {
    ThisModuleState().app = this;
}

CWinApp::~CWinApp() {
    if (g_moduleState.app == this) g_moduleState.app = nullptr;
}

bool CWinApp::InitInstance() { return true; }
int CWinApp::ExitInstance() { return 0; }


std::wstring AfxGetAppName() {
    const CWinApp* app = AfxGetApp();
    return app ? app->AppName() : std::wstring();
}

LibraryEntry::LibraryEntry(CWinApp& app) : app_(app) {
    ModuleStateGuard guard;
    app_.InitInstance();
}

LibraryEntry::~LibraryEntry() {
    ModuleStateGuard guard;
    app_.ExitInstance();
    ModuleState& state = ThisModuleState();
    if (state.resourceLibrary) {
        FreeResourceLibrary(state.resourceLibrary);
        state.resourceLibrary = nullptr;
        state.resources = state.ownResources;
        ++state.resourceSerial;
    }
}

const ResourceModule* AfxGetResourceHandle() { return CurrentModuleState().resources; }

void AfxSetResourceHandle(const ResourceModule* module) {
    ModuleState& state = CurrentModuleState();
    state.resources = module;
    ++state.resourceSerial;
}

namespace {

// The modules a resource is looked for in: the current one, then the
// library's own (as the platform's resource chain does), so a resource
// library that lacks an id does not leave a blank.
template <class Fn>
bool SearchResourceChain(Fn&& fn) {
    const ResourceModule* current = AfxGetResourceHandle();
    if (current != nullptr && fn(*current)) return true;
    const ResourceModule* own = ThisModuleState().ownResources;
    return own != nullptr && own != current && fn(*own);
}

}  // namespace

namespace {

// The entry of a string id in one module's table, or nullptr.
const StringResource* FindIn(const ResourceModule& m, uint32_t id) {
    if (m.strings == nullptr) return nullptr;
    if (m.stringsAscending) {
        const StringResource* end = m.strings + m.stringCount;
        const StringResource* found =
            std::lower_bound(m.strings, end, id, [](const StringResource& s, uint32_t v) { return s.id < v; });
        return found != end && found->id == id ? found : nullptr;
    }
    for (size_t i = 0; i < m.stringCount; ++i)
        if (m.strings[i].id == id) return &m.strings[i];
    return nullptr;
}

}  // namespace

const wchar_t* FindString(uint32_t id) {
    const StringResource* entry = nullptr;
    SearchResourceChain([&](const ResourceModule& m) {
        entry = FindIn(m, id);
        return entry != nullptr;
    });
    if (entry != nullptr) return entry->text ? entry->text : L"";
    return detail::PlatformString(id);
}

bool LoadString(uint32_t id, std::wstring& out) {
    const wchar_t* text = FindString(id);
    if (text == nullptr) {
        out.clear();
        return false;
    }
    out = text;
    return true;
}

const DialogTemplate* FindDialogTemplate(int id) {
    const DialogTemplate* found = nullptr;
    SearchResourceChain([&](const ResourceModule& m) {
        for (size_t i = 0; i < m.dialogCount; ++i) {
            if (m.dialogs[i].id == id) {
                found = &m.dialogs[i];
                return true;
            }
        }
        return false;
    });
    return found;
}

std::wstring GetModuleFileName() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&OwnBase), &info) == 0 || !info.dli_fname) return {};
    std::string path = info.dli_fname;
    // The main program is named by the path it was started with; its file is /proc/self/exe.
    const bool isMain = IsMainProgram();
    char resolved[PATH_MAX];
    if (isMain || path.empty()) {
        const ssize_t n = readlink("/proc/self/exe", resolved, sizeof resolved - 1);
        if (n > 0) return PathFromNative(std::string(resolved, static_cast<size_t>(n)));
    }
    // The path the library was loaded by, made absolute; links are not
    // followed, so a library reached through a link keeps its own name.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (!error) path = absolute.lexically_normal().string();
    return PathFromNative(path);
}

const ResourceModule* LoadResourceLibrary(const std::wstring& path, void** handle) {
    if (handle) *handle = nullptr;
    void* h = dlopen(PathToNative(path).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) return nullptr;
    const ResourceModule* m = ResourcesOf(h);
    if (!m) {
        dlclose(h);
        return nullptr;
    }
    if (handle) *handle = h;
    return m;
}

void FreeResourceLibrary(void* handle) {
    if (handle) dlclose(handle);
}

bool GetFileVersionInfo(const std::wstring& path, VersionInfo& out) {
    void* h = dlopen(PathToNative(path).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) return false;
    bool ok = false;
    if (const ResourceModule* m = ResourcesOf(h); m && m->version) {
        out = *m->version;
        size_t count = out.translations ? out.translationCount : 0;
        if (count > sizeof g_translations / sizeof g_translations[0])
            count = sizeof g_translations / sizeof g_translations[0];
        if (count) std::memcpy(g_translations, out.translations, count * sizeof(uint16_t));
        out.translations = count ? g_translations : nullptr;
        out.translationCount = count;
        ok = true;
    }
    dlclose(h);
    return ok;
}

std::wstring GetLocaleAbbrevLangName(uint32_t lcid) {
    struct Entry {
        uint32_t lcid;
        const wchar_t* name;
    };
    static constexpr Entry kNames[] = {
        {1025, L"ARA"}, {1028, L"CHT"}, {1029, L"CSY"}, {1030, L"DAN"}, {1031, L"DEU"},
        {1032, L"ELL"}, {1033, L"ENU"}, {1034, L"ESP"}, {1035, L"FIN"}, {1036, L"FRA"},
        {1037, L"HEB"}, {1038, L"HUN"}, {1040, L"ITA"}, {1041, L"JPN"}, {1042, L"KOR"},
        {1043, L"NLD"}, {1044, L"NOR"}, {1045, L"PLK"}, {1046, L"PTB"}, {1049, L"RUS"},
        {1053, L"SVE"}, {1055, L"TRK"}, {2052, L"CHS"}, {2055, L"DES"}, {2057, L"ENG"},
        {2060, L"FRB"}, {2064, L"ITS"}, {2070, L"PTG"}, {3079, L"DEA"}, {3081, L"ENA"},
        {3082, L"ESN"}, {3084, L"FRC"}, {4105, L"ENC"}, {4108, L"FRS"},
    };
    for (const Entry& e : kNames)
        if (e.lcid == lcid) return e.name;
    return {};
}

void* GetMainProgramSymbol(const char* name) {
    if (!name) return nullptr;
    void* h = dlopen(nullptr, RTLD_LAZY);
    if (!h) return nullptr;
    void* sym = dlsym(h, name);
    dlclose(h);
    return sym;
}

ui::Driver* GetUiDriver() {
    void* sym = GetMainProgramSymbol(ui::kUiDriverSymbol);
    if (!sym) return nullptr;
    return reinterpret_cast<ui::UiDriverProc>(sym)();
}

int AfxMessageBox(const std::wstring& text, unsigned type) {
    if (ui::Driver* driver = GetUiDriver()) return driver->MessageBox(text, AfxGetAppName(), type);
    std::fprintf(stderr, "box: %s\n", PathToNative(text).c_str());
    const unsigned buttons = type & 0xF;
    const int def = (type & MB_DEFBUTTON3) ? 2 : (type & MB_DEFBUTTON2) ? 1 : 0;
    switch (buttons) {
    case MB_OKCANCEL: return def == 0 ? IDOK : IDCANCEL;
    case MB_ABORTRETRYIGNORE: return def == 0 ? IDABORT : def == 1 ? IDRETRY : IDIGNORE;
    case MB_YESNOCANCEL: return def == 0 ? IDYES : def == 1 ? IDNO : IDCANCEL;
    case MB_YESNO: return def == 0 ? IDYES : IDNO;
    case MB_RETRYCANCEL: return def == 0 ? IDRETRY : IDCANCEL;
    default: return IDOK;
    }
}

int AfxMessageBox(uint32_t promptId, unsigned type) {
    std::wstring text;
    LoadString(promptId, text);
    return AfxMessageBox(text, type);
}

}  // namespace calvane::platform
