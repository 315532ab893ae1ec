// Library, application object and module state.
//
// Every plug-in library carries its own copy of this layer (static code,
// hidden symbols), so libraries loaded side by side share no state.
#pragma once

#include <string>

#include "calvane/platform/resources.h"
#include "calvane/ui_driver.h"

namespace calvane::platform {

class CWinApp;

// The module state of one library: its application object and the
// resource module through which strings and dialogs are loaded.
struct ModuleState {
    CWinApp* app = nullptr;
    const ResourceModule* resources = nullptr;  // current resource module
    const ResourceModule* ownResources = nullptr;
    void* resourceLibrary = nullptr;            // handle of a loaded resource library, if any
    // Counts the changes of `resources`, so that what was loaded through it
    // can be kept until the next change.
    uint32_t resourceSerial = 0;
};

// What the module-state switch of every export reads, kept here so that
// the switch costs a few instructions (plain data with constant
// initialisation, valid through the library's whole start-up and shut-down).
namespace detail {
extern ModuleState g_moduleState;
extern bool g_ownResolved;
extern ModuleState* g_current;
// Set when windows changed since the last export exit, so that the exit
// reports them; clear, the exit has nothing to do.
extern bool g_exitPending;
void ResolveOwnResources();
void RunExportExit();
}  // namespace detail

// This library's module state.
inline ModuleState& ThisModuleState() {
    if (!detail::g_ownResolved) detail::ResolveOwnResources();
    return detail::g_moduleState;
}
// The module state current for this call (the guard's, else this library's).
inline ModuleState& CurrentModuleState() { return detail::g_current ? *detail::g_current : ThisModuleState(); }

// Makes this library's module state current for the scope of an export and
// restores the previous one on every way out; the exit first reports the
// windows that changed during the call.
class ModuleStateGuard {
public:
    ModuleStateGuard() : previous_(detail::g_current) { detail::g_current = &ThisModuleState(); }
    ~ModuleStateGuard() {
        if (detail::g_exitPending) detail::RunExportExit();
        detail::g_current = previous_;
    }
    ModuleStateGuard(const ModuleStateGuard&) = delete;
    ModuleStateGuard& operator=(const ModuleStateGuard&) = delete;

private:
    ModuleState* previous_;
};

// The application class base. Exactly one global instance per library; its
// constructor registers it in the library's module state.
class CWinApp {
public:
    explicit CWinApp(const wchar_t* appName = nullptr);
    virtual ~CWinApp();
    virtual bool InitInstance();
    virtual int ExitInstance();

    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    const std::wstring& AppName() const { return appName_; }

private:
    std::wstring appName_;
};

inline CWinApp* AfxGetApp() { return CurrentModuleState().app; }

// The library entry: constructed right after the application object (in the
// same translation unit), it runs InitInstance on load and ExitInstance on
// unload, as the library start-up and shut-down of the platform do.
class LibraryEntry {
public:
    explicit LibraryEntry(CWinApp& app);
    ~LibraryEntry();

private:
    CWinApp& app_;
};

// Resources.
const ResourceModule* AfxGetResourceHandle();
void AfxSetResourceHandle(const ResourceModule* module);
// Loads a string of the current resource module; false (and an empty text)
// when the id is absent.
bool LoadString(uint32_t id, std::wstring& out);
// The same string without a copy: the text in the resource table (valid
// while its module is loaded), or nullptr when the id is absent.
const wchar_t* FindString(uint32_t id);
const DialogTemplate* FindDialogTemplate(int id);

// The full path of this library's file.
std::wstring GetModuleFileName();

// Loads a resource-only library by path (dlopen + CALVANE_RESOURCES); the
// returned module stays valid while the library is loaded. nullptr when the
// file is missing or has no resources.
const ResourceModule* LoadResourceLibrary(const std::wstring& path, void** handle);
void FreeResourceLibrary(void* handle);

// Version information of a library file, read by path; false when the file
// cannot be opened or carries no version information. The translation words
// that out points to are a copy that stays valid until the next call.
bool GetFileVersionInfo(const std::wstring& path, VersionInfo& out);

// GetLocaleInfoW(lcid, LOCALE_SABBREVLANGNAME): the three-letter abbreviated
// language name ("ENU" for 1033, "FRA" for 1036, "DEU" for 1031); empty for
// an unknown id.
std::wstring GetLocaleAbbrevLangName(uint32_t lcid);

// A symbol of the main program of the process (dlopen(nullptr) + dlsym).
void* GetMainProgramSymbol(const char* name);

// The host's UI driver, or nullptr when the process has none.
ui::Driver* GetUiDriver();

// Message-box bits and results beyond the driver's common set.
using ui::MB_OK;
using ui::MB_OKCANCEL;
using ui::MB_YESNO;
using ui::MB_ICONSTOP;
using ui::MB_ICONQUESTION;
using ui::MB_ICONEXCLAMATION;
using ui::MB_ICONINFORMATION;
using ui::MB_DEFBUTTON2;
using ui::IDOK;
using ui::IDCANCEL;
using ui::IDYES;
using ui::IDNO;
inline constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
inline constexpr unsigned MB_YESNOCANCEL = 0x3;
inline constexpr unsigned MB_RETRYCANCEL = 0x5;
inline constexpr unsigned MB_ICONERROR = MB_ICONSTOP;
inline constexpr unsigned MB_ICONHAND = MB_ICONSTOP;
inline constexpr unsigned MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr unsigned MB_ICONASTERISK = MB_ICONINFORMATION;
inline constexpr unsigned MB_DEFBUTTON3 = 0x200;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;

// A message box: through the UI driver, else printed to standard error
// ("box: <text>") with the default button taken. Caption: the application's
// title (empty).
int AfxMessageBox(const std::wstring& text, unsigned type);
// The same with a string of the current resource module.
int AfxMessageBox(uint32_t promptId, unsigned type);

// The application's title (the name given to CWinApp, else empty).
std::wstring AfxGetAppName();

}  // namespace calvane::platform

// Defines the application object of a library and its library entry.
#define CALVANE_DEFINE_APP(AppClass, instanceName)            \
    AppClass instanceName;                                     \
    static ::calvane::platform::LibraryEntry calvane_library_entry_(instanceName)
