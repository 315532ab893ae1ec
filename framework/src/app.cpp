#include "calvane/framework/app.h"

#include <cstring>
#include <new>

#include "calvane/framework/host_link.h"
#include "calvane/framework/setting.h"
#include "calvane/platform/text.h"

namespace calvane {

namespace {

constexpr size_t kMaxPath = 522;

void AnswerHandshake(ActionResult* result, int32_t version, int32_t language) {
    auto* block = static_cast<int32_t*>(::operator new(8));
    block[0] = version;
    block[1] = language;
    result->count = 8;
    result->buffer = block;
}

std::wstring LimitPath(std::wstring path) {
    if (path.size() > kMaxPath) path.resize(kMaxPath);
    return path;
}

}  // namespace

CPluginApp::CPluginApp() = default;

CPluginApp::~CPluginApp() {
    // Objects left by a library that never ran its shut-down.
    for (auto*& setting : m_settings) {
        delete setting;
        setting = nullptr;
    }
}

bool CPluginApp::InitInstance() {
    platform::CWinApp::InitInstance();
    m_settings.assign(kSlotCount, nullptr);
    m_pfnActionDll = reinterpret_cast<ActionDllProc>(platform::GetMainProgramSymbol("ACTIONDLL"));
    return true;
}

int CPluginApp::ExitInstance() {
    for (auto*& setting : m_settings) {
        if (setting == nullptr) continue;
        setting->DestroyWindows();
        delete setting;
        setting = nullptr;
    }
    if (m_hResourceLibrary != nullptr) {
        platform::AfxSetResourceHandle(platform::ThisModuleState().ownResources);
        platform::FreeResourceLibrary(m_hResourceLibrary);
        m_hResourceLibrary = nullptr;
    }
    return platform::CWinApp::ExitInstance();
}

bool CPluginApp::CreateSettingAt(uint32_t index) {
    if (index >= kSlotCount || index >= m_settings.size() || m_settings[index] != nullptr) return false;
    CSettingInstance* setting = NewSettingObject(static_cast<int32_t>(index));
    m_settings[index] = setting;
    setting->ReadHandleState();
    const bool named = setting->FetchMachineName();
    return named && setting->m_nHostState >= 3;
}

bool CPluginApp::DeleteSettingAt(uint32_t index) {
    if (index >= m_settings.size() || m_settings[index] == nullptr) return false;
    CSettingInstance* setting = m_settings[index];
    m_settings[index] = nullptr;
    setting->DestroyWindows();
    delete setting;
    return true;
}

void CPluginApp::RunSettingAt(uint32_t index, const std::string& name) {
    if (CSettingInstance* setting = index < kSlotCount ? SettingAt(index) : nullptr) {
        setting->RetryForcedReleases();
        setting->Start(name);
        return;
    }
    if (CreateSettingAt(index)) {
        m_settings[index]->Start(name);
        return;
    }
    DeleteSettingAt(index);
    NotifyActionDone(index, name);
}

void CPluginApp::ResetSettingAt(uint32_t index, const std::string& name) {
    CSettingInstance* setting = index < kSlotCount ? SettingAt(index) : nullptr;
    if (setting == nullptr) return;
    if (setting->FindOpenAction(name) != nullptr) setting->OnReset(name);
    // Every reset export of the setting tries again what is still forced.
    setting->RetryForcedReleases();
}

void CPluginApp::NotifyActionDone(uint32_t index, const std::string& name) {
    CallHost(m_pfnActionDll, static_cast<int32_t>(index), HOST_ACTION_DONE, name.c_str(), Sent::None(),
             Shape::Nothing, nullptr);
}

std::string CPluginApp::RegisteredName() const {
    std::wstring path = platform::GetModuleFileName();
    const size_t slash = path.find_last_of(L'/');
    std::wstring stem = slash == std::wstring::npos ? path : path.substr(slash + 1);
    const size_t dot = stem.find_last_of(L'.');
    if (dot != std::wstring::npos) stem.resize(dot);
    return platform::NarrowAnsi(platform::ToUpper(stem));
}

void CPluginApp::Handshake(ActionResult* result) {
    if (result == nullptr) return;
    int32_t context = 0;
    if (result->count == -1 && result->buffer != nullptr) std::memcpy(&context, result->buffer, 4);

    // Without a host service function nothing can be asked.
    if (m_pfnActionDll == nullptr) {
        AnswerHandshake(result, 0, 0);
        return;
    }

    Reply reply;
    if (CallHost(m_pfnActionDll, context, HOST_GET_VERSION, "", Sent::None(), Shape::Integer, &reply) != 0 ||
        reply.Int() < MIN_HOST_VERSION) {
        AnswerHandshake(result, 0, 0);
        return;
    }

    // Registration; a refusal is ignored.
    CallHost(m_pfnActionDll, context, HOST_REGISTER_PLUGIN, RegisteredName().c_str(), Sent::Int(1), Shape::Nothing,
             nullptr);

    int32_t version = -1;
    int32_t language = -1;
    const std::wstring path = LimitPath(platform::GetModuleFileName());
    platform::VersionInfo info{};
    if (platform::GetFileVersionInfo(path, info)) {
        version = static_cast<int32_t>(info.productVersionMS);
        if (info.translations != nullptr && info.translationCount >= 1) {
            const int32_t own = info.translations[0];
            language = own;
            Reply lang;
            if (CallHost(m_pfnActionDll, context, HOST_GET_LANGUAGE, "", Sent::None(), Shape::Integer, &lang) == 0) {
                const int32_t host = lang.Int();
                if (host != own) language = ChooseLanguage(path, own, host);
            }
        }
    }
    AnswerHandshake(result, version, language);
}

int32_t CPluginApp::ChooseLanguage(const std::wstring& path, int32_t own, int32_t host) {
    const size_t dot = path.find_last_of(L'.');
    if (dot == std::wstring::npos) return own;
    if (host != 1036) {
        platform::AfxSetResourceHandle(platform::ThisModuleState().ownResources);
        return host;
    }
    const std::wstring abbrev = platform::GetLocaleAbbrevLangName(1036);
    if (abbrev.size() != 3) return own;
    const std::wstring frenchPath = path.substr(0, dot) + abbrev + path.substr(dot);
    void* handle = nullptr;
    const platform::ResourceModule* french = platform::LoadResourceLibrary(frenchPath, &handle);
    if (french == nullptr) return own;
    if (m_hResourceLibrary != nullptr) platform::FreeResourceLibrary(m_hResourceLibrary);
    m_hResourceLibrary = handle;
    platform::AfxSetResourceHandle(french);
    return 1036;
}


}  // namespace calvane
