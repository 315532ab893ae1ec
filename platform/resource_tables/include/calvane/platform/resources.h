// Resources of a library: string table, dialog templates and version
// information, written as constant C++ tables (resources/<Plugin>/).
//
// A library makes its resources known by exporting one function,
// CALVANE_RESOURCES, that returns its ResourceModule. A plug-in's own
// resources are found through the same symbol in the plug-in itself; the
// French resource library <Plugin>FRA.so exports only that symbol.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace calvane::platform {

struct StringResource {
    uint32_t id;
    const wchar_t* text;
};

// Window style bits that the templates use (the platform's values).
inline constexpr uint32_t WS_VISIBLE = 0x10000000u;
inline constexpr uint32_t WS_DISABLED = 0x08000000u;
inline constexpr uint32_t WS_TABSTOP = 0x00010000u;
inline constexpr uint32_t BS_AUTOCHECKBOX = 0x3u;
inline constexpr uint32_t BS_AUTORADIOBUTTON = 0x9u;
inline constexpr uint32_t BS_GROUPBOX = 0x7u;
inline constexpr uint32_t ES_NUMBER = 0x2000u;
inline constexpr uint32_t CBS_DROPDOWNLIST = 0x3u;
inline constexpr uint32_t CBS_SORT = 0x100u;
inline constexpr uint32_t LVS_REPORT = 0x1u;

struct DialogControl {
    int id;                 // -1 for statics without an id
    const wchar_t* cls;     // "Button", "Edit", "Static", "ComboBox", "ListBox", "SysListView32",
                            // "SysTabControl32", "msctls_trackbar32", "msctls_updown32", "msctls_progress32"
    const wchar_t* caption;
    uint32_t style;
    int x, y, cx, cy;       // dialog units
};

struct DialogTemplate {
    int id;
    const wchar_t* caption;
    uint32_t style;
    const DialogControl* controls;
    size_t controlCount;
};

struct VersionInfo {
    uint32_t fileVersionMS, fileVersionLS;
    uint32_t productVersionMS, productVersionLS;
    // \VarFileInfo\Translation: pairs of (language, code page); may be empty.
    const uint16_t* translations;
    size_t translationCount;  // number of 16-bit words (two per entry)
};

// A binary resource of type "IMAGE" (a bitmap file's bytes).
struct ImageResource {
    int id;
    const unsigned char* data;
    size_t size;
};

struct ResourceModule {
    const wchar_t* name;            // "PlgLim", "PlgLimFRA"
    const StringResource* strings;
    size_t stringCount;
    const DialogTemplate* dialogs;
    size_t dialogCount;
    const VersionInfo* version;     // nullptr: the library has no version information
    // True when the strings are sorted by id (equal ids in their first
    // order), so that a string is found by halving the table; any other
    // table is searched in order.
    bool stringsAscending = false;
    const ImageResource* images = nullptr;  // "IMAGE" resources
    size_t imageCount = 0;
};

// extern "C" const calvane::platform::ResourceModule* CALVANE_RESOURCES(void);
inline constexpr const char* kResourceSymbol = "CALVANE_RESOURCES";
using ResourceProc = const ResourceModule* (*)();

template <size_t N>
constexpr size_t CountOf(const StringResource (&)[N]) { return N; }

// A string table sorted by id at compile time; equal ids keep their order,
// so the first of them is still the one found.
template <size_t N>
constexpr std::array<StringResource, N> SortedById(const StringResource (&strings)[N]) {
    std::array<StringResource, N> sorted{};
    for (size_t i = 0; i < N; ++i) {
        size_t k = i;
        for (; k > 0 && sorted[k - 1].id > strings[i].id; --k) sorted[k] = sorted[k - 1];
        sorted[k] = strings[i];
    }
    return sorted;
}

}  // namespace calvane::platform

// Defines the CALVANE_RESOURCES export of a library from a ResourceModule.
#define CALVANE_DEFINE_RESOURCES(module)                                                     \
    extern "C" __attribute__((visibility("default"))) const ::calvane::platform::ResourceModule* \
    CALVANE_RESOURCES(void) { return &(module); }
