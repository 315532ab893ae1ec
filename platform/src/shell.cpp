// The shell, the beep and the picture resources: what reaches the outside
// goes through the UI driver, which records it and never runs it.
#include <cstdio>

#include "window_parts.h"

namespace calvane::platform {

using namespace detail;

namespace {

const unsigned char* FindIn(const ResourceModule* module, int id, size_t* size) {
    if (!module || !module->images) return nullptr;
    for (size_t i = 0; i < module->imageCount; ++i) {
        const ImageResource& r = module->images[i];
        if (r.id != id || !r.data || r.size == 0) continue;
        if (size) *size = r.size;
        return r.data;
    }
    return nullptr;
}

uint32_t Le32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

const unsigned char* FindImageResource(int id, size_t* size) {
    if (size) *size = 0;
    // The current resource module first (a language library), then the library's own.
    if (const unsigned char* p = FindIn(CurrentModuleState().resources, id, size)) return p;
    return FindIn(CurrentModuleState().ownResources, id, size);
}

namespace detail {
bool ImageSize(const unsigned char* data, size_t size, int& width, int& height) {
    // A bitmap file: "BM", then the info header's width and height.
    if (!data || size < 26 || data[0] != 'B' || data[1] != 'M') return false;
    const auto w = static_cast<int32_t>(Le32(data + 18)), h = static_cast<int32_t>(Le32(data + 22));
    if (w <= 0 || h == 0 || h == INT32_MIN) return false;
    width = w;
    height = h < 0 ? -h : h;
    return true;
}
}  // namespace detail

BOOL CStatic::SetImage(int imageId) {
    if (!state_) return FALSE;
    size_t size = 0;
    const unsigned char* data = FindImageResource(imageId, &size);
    int w = 0, h = 0;
    const int id = data && ImageSize(data, size, w, h) ? imageId : 0;
    if (id != state_->image) {
        state_->image = id;
        Touch();
    }
    return id != 0 ? TRUE : FALSE;
}

int CStatic::GetImage() const { return state_ ? state_->image : 0; }

BOOL MessageBeep(unsigned type) {
    if (ui::Driver* driver = GetUiDriver()) driver->Beep(type);
    return TRUE;
}

intptr_t ShellExecute(HWND, const wchar_t* verb, const wchar_t* file, const wchar_t*, const wchar_t*, int) {
    constexpr intptr_t kFileNotFound = 2, kOpened = 42;
    if (!file || !*file) return kFileNotFound;
    ui::Driver* driver = GetUiDriver();
    if (!driver) return kFileNotFound;
    return driver->ShellOpen(verb ? verb : L"open", file) ? kOpened : kFileNotFound;
}

}  // namespace calvane::platform
