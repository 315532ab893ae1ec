// The pack actions of the injector setting: saving the structures as a
// pack file, and choosing a pack through the pack dialog.
#include <filesystem>
#include <fstream>
#include <new>
#include <system_error>

#include "calvane/framework/strings.h"
#include "calvane/platform/module.h"
#include "calvane/platform/text.h"
#include "calvane/platform/windows.h"
#include "cni_dialog.h"
#include "cni_setting.h"

namespace plgcni {

namespace cp = calvane::platform;

namespace {

constexpr wchar_t kPackFilter[] = L"Diesel injectors configuration (*.KpxCni)|*.KpxCni|All Files (*.*)|*.*||";
constexpr unsigned kNoChangeDir = 0x8;  // OFN_NOCHANGEDIR

void ReportFileError(const std::wstring& path, const wchar_t* what) {
    cp::AfxMessageBox(L"An error occurred while " + std::wstring(what) + L" " + path + L".", cp::MB_OK);
}

}  // namespace

void ShowPackError(uint32_t stringId) {
    cp::AfxMessageBox(calvane::LoadResString(stringId), cp::MB_OK | cp::MB_ICONSTOP);
}

bool ReadWholeFile(const std::wstring& path, std::vector<uint8_t>& bytes) {
    bytes.clear();
    const auto fail = [&] {
        std::vector<uint8_t>().swap(bytes);
        ReportFileError(path, L"reading");
        return false;
    };
    // Only a regular file has a length to go by (a folder, a device or a
    // pipe has none); an empty one is a file error too.
    const std::filesystem::path native(cp::PathToNative(path));
    std::error_code error;
    if (!std::filesystem::is_regular_file(native, error) || error) return fail();
    const uintmax_t length = std::filesystem::file_size(native, error);
    if (error || length == 0) return fail();
    // What the size fields can announce, never more than the file holds.
    const uint64_t wanted = PackReadLength(length);
    std::ifstream in(native, std::ios::binary);
    if (!in) return fail();
    try {
        bytes.resize(static_cast<size_t>(wanted));
    } catch (const std::bad_alloc&) {
        return fail();
    }
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(wanted))) return fail();
    return true;
}

bool WriteWholeFile(const std::vector<uint8_t>& bytes, const std::wstring& path) {
    std::ofstream out(cp::PathToNative(path), std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (out) out.close();
    if (!out) {
        ReportFileError(path, L"writing");
        return false;
    }
    return true;
}

plgcni::PackKey CCniInstance::PackKey() const { return PackKeyFromText(calvane::LoadResStringA(kTextPackKey)); }

bool CCniInstance::AskPackFile(bool open, std::wstring& path, std::wstring& title) {
    std::string folder;
    if (!ReadText(calvane::HOST_READ_PACK_FOLDER, "", folder)) folder.clear();
    const std::wstring caption = m_strMachine + L" - " + calvane::LoadResString(open ? kTextOpenTitle : kTextSaveTitle);
    cp::CFileDialog dialog(open ? cp::TRUE : cp::FALSE, open ? nullptr : L"KpxCni", nullptr,
                           open ? 0u : cp::OFN_OVERWRITEPROMPT | kNoChangeDir, kPackFilter, cp::AfxGetMainWnd());
    dialog.SetTitle(caption);
    dialog.SetInitialFolder(cp::WidenAnsi(folder));
    if (dialog.DoModal() != cp::IDOK) return false;
    path = dialog.GetPathName();
    title = dialog.GetFileTitle();
    return true;
}

// ---- saving a pack ------------------------------------------------------------

void CCniInstance::SavePack(const std::string& name) {
    if (!OpenEditAction(m_packSave, name)) return;
    if (m_nCheck == calvane::CHECK_NOT_RECEIVED) {
        ShowMachineError(m_options.texts.notReceivedText);
    } else if (m_nCheck == calvane::CHECK_FAULTY || m_nCheck == calvane::CHECK_FORMAT_WRONG) {
        ShowMachineError(m_options.texts.formatText);
    } else {
        std::vector<uint16_t> injection, wait;
        if (!ReadVariableShorts(m_strInjectionVar, injection)) injection.clear();
        if (!ReadVariableShorts(m_strWaitVar, wait)) wait.clear();
        WritePackFile(injection, wait);
    }
    EndEditAction(m_packSave);
}

void CCniInstance::EndPackSave(const std::string& name) {
    ResetEditAction(m_packSave, name);
}

int CCniInstance::WritePackFile(const std::vector<uint16_t>& injection, const std::vector<uint16_t>& wait) {
    std::string packName;
    if (!ReadText(calvane::HOST_READ_PACK_NAME, "", packName)) {
        ShowMachineError(kTextPackNameFailed);
        return 0;
    }
    std::vector<uint8_t> image;
    switch (BuildPackImage(packName, injection, wait, m_nMaxWaitWords, PackKey(), image)) {
        case PackBuildError::None: break;
        case PackBuildError::WaitTooLarge: ShowMachineError(kTextPackWaitMapTooLarge); return 0;
        // Structures that could not be read, or that no reader would
        // accept, would make a pack that never loads.
        case PackBuildError::BadStructure: ShowMachineError(kTextPackNameFailed); return 0;
    }
    std::wstring path, title;
    if (!AskPackFile(/*open=*/false, path, title)) return 0;
    while (!WriteWholeFile(image, path)) {
        std::wstring question = calvane::LoadResString(kTextRetrySave);
        if (const size_t at = question.find(L"%1"); at != std::wstring::npos) question.replace(at, 2, title);
        if (cp::AfxMessageBox(question, cp::MB_YESNO | cp::MB_ICONEXCLAMATION) != cp::IDYES) return 0;
        if (!AskPackFile(/*open=*/false, path, title)) return 0;
    }
    return 1;
}

// ---- choosing a pack --------------------------------------------------------------

void CCniInstance::RunEditor() {
    // Whatever the check found, a present table may be replaced by a pack.
    switch (ReadTableStatus()) {
        case TableStatus::Present: RunSettingDialog(); return;
        case TableStatus::Absent: ShowMachineError(m_options.texts.notReceivedText); break;
        case TableStatus::Unknown: break;  // the host error was shown
    }
    EndEditAction();
}

std::unique_ptr<cp::CDialog> CCniInstance::CreateEditor(cp::CWnd* parent, int32_t /*item*/,
                                                         const std::wstring& title) {
    return std::make_unique<COxaCalCniDialog>(parent, this, title);
}

}  // namespace plgcni
