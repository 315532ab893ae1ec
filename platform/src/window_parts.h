// The parts of the window layer that its source files share: class tests,
// list helpers, the number parser and the focus and open-dialog globals.
#pragma once

#include <algorithm>
#include <climits>
#include <cwctype>
#include <memory>
#include <string>

#include "calvane/platform/text.h"
#include "calvane/platform/windows.h"
#include "internal.h"

namespace calvane::platform::detail {

// Plain data only (valid through static destruction).
extern CWnd* g_focus;
extern CWnd* g_capture;
extern POINT g_messagePos;  // screen pixels

// A list view's paint: the custom-draw stages its parent asks for, the
// colours of every visible cell kept for the driver.
void ListViewCustomDraw(CWnd& list, CDC& dc);
// A bitmap file's size in pixels; false when the bytes are not one.
bool ImageSize(const unsigned char* data, size_t size, int& width, int& height);

inline bool SameClass(const std::wstring& cls, const wchar_t* name) {
    const std::wstring n = name;
    if (cls.size() != n.size()) return false;
    for (size_t i = 0; i < cls.size(); ++i)
        if (std::towlower(static_cast<wint_t>(cls[i])) != std::towlower(static_cast<wint_t>(n[i]))) return false;
    return true;
}

inline bool IsEdit(const WndState& s) { return SameClass(s.cls, L"Edit"); }
inline bool IsButton(const WndState& s) { return SameClass(s.cls, L"Button"); }
inline bool IsStatic(const WndState& s) { return SameClass(s.cls, L"Static"); }
inline bool IsCombo(const WndState& s) { return SameClass(s.cls, L"ComboBox"); }
inline bool IsListBox(const WndState& s) { return SameClass(s.cls, L"ListBox"); }
inline bool IsListView(const WndState& s) { return SameClass(s.cls, L"SysListView32"); }
inline bool IsTab(const WndState& s) { return SameClass(s.cls, L"SysTabControl32"); }
inline bool IsTrackbar(const WndState& s) { return SameClass(s.cls, L"msctls_trackbar32"); }
inline bool IsUpDown(const WndState& s) { return SameClass(s.cls, L"msctls_updown32"); }
inline bool IsProgress(const WndState& s) { return SameClass(s.cls, L"msctls_progress32"); }

inline bool IsRadio(const WndState& s) {
    const uint32_t t = s.style & BS_TYPEMASK;
    return IsButton(s) && (t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON);
}

inline bool IsDropDownList(const WndState& s) { return IsCombo(s) && (s.style & 0x3u) == CBS_DROPDOWNLIST; }

inline int CompareNoCase(const std::wstring& a, const std::wstring& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const auto x = std::towlower(static_cast<wint_t>(a[i]));
        const auto y = std::towlower(static_cast<wint_t>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

inline std::wstring ColorText(COLORREF c) {
    return FormatW(L"#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
}

inline std::wstring RectText(const RECT& r) { return FormatW(L"(%d,%d,%d,%d)", r.left, r.top, r.right, r.bottom); }



// Items of combo boxes and list boxes.
inline int ListAdd(WndState& s, const std::wstring& text, bool sorted) {
    size_t at = s.items.size();
    if (sorted) {
        at = 0;
        while (at < s.items.size() && CompareNoCase(s.items[at].text, text) <= 0) ++at;
    }
    s.items.insert(s.items.begin() + static_cast<std::ptrdiff_t>(at), ListItem{text, {}, 0, 0});
    if (s.selection >= static_cast<int>(at)) ++s.selection;
    return static_cast<int>(at);
}

inline int ListInsert(WndState& s, int index, const std::wstring& text) {
    if (index < -1 || index > static_cast<int>(s.items.size())) return CB_ERR;
    if (index == -1) index = static_cast<int>(s.items.size());
    s.items.insert(s.items.begin() + index, ListItem{text, {}, 0, 0});
    if (s.selection >= index) ++s.selection;
    return index;
}

inline int ListDelete(WndState& s, int index) {
    if (index < 0 || index >= static_cast<int>(s.items.size())) return CB_ERR;
    s.items.erase(s.items.begin() + index);
    if (s.selection == index) s.selection = -1;
    else if (s.selection > index) --s.selection;
    return static_cast<int>(s.items.size());
}

inline int ListFindExact(const WndState& s, int start, const std::wstring& text) {
    const int n = static_cast<int>(s.items.size());
    if (n == 0) return CB_ERR;
    if (start < -1 || start >= n) start = -1;
    for (int k = 1; k <= n; ++k) {
        const int i = (start + k) % n;
        if (CompareNoCase(s.items[static_cast<size_t>(i)].text, text) == 0) return i;
    }
    return CB_ERR;
}

inline bool InRange(const WndState& s, int index) { return index >= 0 && index < static_cast<int>(s.items.size()); }

inline int Clamp(int v, int a, int b) {
    const int lo = std::min(a, b), hi = std::max(a, b);
    return v < lo ? lo : v > hi ? hi : v;
}

// The dialogs' number parser: blanks around an optional sign and digits.
inline bool ParseNumber(const std::wstring& text, bool isSigned, long long& value) {
    size_t i = 0;
    while (i < text.size() && (text[i] == L' ' || text[i] == L'\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) {
        negative = text[i] == L'-';
        if (negative && !isSigned) return false;
        ++i;
    }
    if (i >= text.size() || text[i] < L'0' || text[i] > L'9') return false;
    long long v = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        v = v * 10 + (text[i] - L'0');
        if (v > 0xFFFFFFFFLL) return false;
    }
    while (i < text.size() && (text[i] == L' ' || text[i] == L'\t')) ++i;
    if (i != text.size()) return false;
    value = negative ? -v : v;
    if (isSigned) return value >= INT_MIN && value <= INT_MAX;
    return value <= 0xFFFFFFFFLL;
}

inline std::wstring LoadPrompt(uint32_t id) {
    std::wstring text;
    LoadString(id, text);
    return text;
}
}  // namespace calvane::platform::detail
