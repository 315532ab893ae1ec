// The file dialog and the help pop-up, through the UI driver.
#include "window_parts.h"
#include <cstdio>

namespace calvane::platform {

using namespace detail;

CFileDialog::CFileDialog(BOOL openFileDialog, const wchar_t* defExt, const wchar_t* fileName, unsigned flags,
                         const wchar_t* filter, CWnd* parent)
    : open_(openFileDialog != FALSE),
      defExt_(defExt ? defExt : L""),
      fileName_(fileName ? fileName : L""),
      filter_(filter ? filter : L"") {
    (void)flags;
    (void)parent;
}

intptr_t CFileDialog::DoModal() {
    ui::Driver* driver = GetUiDriver();
    std::wstring path;
    ui::FileRequest request;
    request.open = open_;
    request.defExt = defExt_;
    request.fileName = fileName_;
    request.filter = filter_;
    request.title = m_ofn.lpstrTitle ? std::wstring(m_ofn.lpstrTitle) : title_;
    request.folder = m_ofn.lpstrInitialDir ? std::wstring(m_ofn.lpstrInitialDir) : folder_;
    if (!driver || !driver->FileDialogFor(request, path)) return IDCANCEL;
    path_ = path;
    return IDOK;
}

std::wstring CFileDialog::GetFileName() const {
    const size_t slash = path_.find_last_of(L"/\\");
    return slash == std::wstring::npos ? path_ : path_.substr(slash + 1);
}

std::wstring CFileDialog::GetFileExt() const {
    const std::wstring name = GetFileName();
    const size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos ? std::wstring() : name.substr(dot + 1);
}

std::wstring CFileDialog::GetFileTitle() const {
    const std::wstring name = GetFileName();
    const size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos ? name : name.substr(0, dot);
}

void HtmlHelpTextPopup(const std::wstring& text, int x, int y) {
    if (ui::Driver* driver = GetUiDriver()) {
        driver->HelpPopup(text, x, y);
        return;
    }
    std::fprintf(stderr, "help: %s\n", PathToNative(text).c_str());
}

}  // namespace calvane::platform
