#include "calvane/framework/strings.h"

#include <cstring>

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

namespace {

// The short texts already narrowed, by id, for the current resource module
// of this library (plain data: valid through static destruction).
// Direct-mapped: an id that lands on the slot of another takes it.
struct NarrowedText {
    uint32_t id;
    uint32_t serial;
    const platform::ResourceModule* resources;
    bool filled;
    uint8_t length;
    char chars[15];
};
constexpr size_t kNarrowedSlots = 256;
NarrowedText g_narrowed[kNarrowedSlots];

// The text of a slot: a copy of the whole slot (a fixed length) cut to the
// text's, with no copy loop sized at run time for a few characters.
std::string TextOf(const NarrowedText& slot) {
    std::string out(slot.chars, sizeof slot.chars);
    out.resize(slot.length);
    return out;
}

}  // namespace

// Narrowed straight from the resource table: no wide copy on the way. A
// short text is narrowed once while the resource module stays the same.
std::string LoadResStringA(uint32_t id) {
    const platform::ModuleState& state = platform::CurrentModuleState();
    NarrowedText& slot = g_narrowed[id % kNarrowedSlots];
    if (slot.filled && slot.id == id && slot.serial == state.resourceSerial && slot.resources == state.resources)
        return TextOf(slot);
    const wchar_t* text = platform::FindString(id);
    std::string out = text != nullptr ? platform::NarrowAnsi(text) : std::string();
    if (out.size() <= sizeof slot.chars) {
        slot.id = id;
        slot.serial = state.resourceSerial;
        slot.resources = state.resources;
        slot.length = static_cast<uint8_t>(out.size());
        std::memcpy(slot.chars, out.data(), out.size());
        slot.filled = true;
    }
    return out;
}

// A text kept narrowed is copied at its fixed length straight into the
// block; any other goes through LoadResStringA, which keeps it for next time.
const char* NewResValueText(uint32_t id) {
    const platform::ModuleState& state = platform::CurrentModuleState();
    const NarrowedText& slot = g_narrowed[id % kNarrowedSlots];
    if (slot.filled && slot.id == id && slot.serial == state.resourceSerial && slot.resources == state.resources) {
        char* out = new char[sizeof slot.chars + 1];
        std::memcpy(out, slot.chars, sizeof slot.chars);
        out[slot.length] = '\0';
        return out;
    }
    const std::string text = LoadResStringA(id);
    char* out = new char[text.size() + 1];
    std::memcpy(out, text.c_str(), text.size() + 1);
    return out;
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
