#include "calvane/framework/strings.h"

#include "calvane/platform/module.h"
#include "calvane/platform/text.h"

namespace calvane {

std::wstring LoadResString(uint32_t id) {
    std::wstring text;
    if (!platform::LoadString(id, text)) text.clear();
    return text;
}

std::wstring LoadResStringFormat(uint32_t id, uint32_t id2) {
    std::wstring text = LoadResString(id);
    if (id2 == 0) return text;
    return platform::FormatString1(text, LoadResString(id2));
}

// Narrowed straight from the resource table: no wide copy on the way.
std::string LoadResStringA(uint32_t id) {
    const wchar_t* text = platform::FindString(id);
    return text != nullptr ? platform::NarrowAnsi(text) : std::string();
}

int ShowErrorBox(const std::wstring& text) {
    return platform::AfxMessageBox(text, ui::MB_OK | ui::MB_ICONSTOP);
}

int ShowQuestionBox(const std::wstring& text) {
    return platform::AfxMessageBox(text, ui::MB_YESNO | ui::MB_ICONQUESTION);
}

int ShowNoticeBox(const std::wstring& text) {
    return platform::AfxMessageBox(text, ui::MB_OK | ui::MB_ICONINFORMATION);
}

uint32_t HostErrorTextId(int32_t code, uint32_t base) {
    if (code >= 1 && code <= 5) return base + 1 + static_cast<uint32_t>(code);
    if (code == -1) return base + 1;
    return base;
}

}  // namespace calvane
