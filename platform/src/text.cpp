// Texts: code page 1252, StrToIntExW, resource-string formats, FormatW.
#include "calvane/platform/text.h"

#include <cstdarg>
#include <cstdint>
#include <cwchar>
#include <cwctype>
#include <vector>

namespace calvane::platform {

namespace {

// Code points of the bytes 0x80-0x9F of code page 1252. The five bytes the
// code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1
// control of the same value, as the platform's conversion does.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

int NarrowChar(wchar_t c) {
    const auto u = static_cast<uint32_t>(c);
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<int>(u);
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == u) return 0x80 + i;
    return -1;
}

bool IsSpace(wchar_t c) {
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == L'\v' || c == L'\f';
}

int HexDigit(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return -1;
}

// Replaces "%1".."%9" with the given arguments; other '%' stay as they are.
std::wstring FormatStrings(const std::wstring& pattern, const std::wstring* args, size_t count) {
    std::wstring out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const wchar_t c = pattern[i];
        if (c == L'%' && i + 1 < pattern.size() && pattern[i + 1] >= L'1' && pattern[i + 1] <= L'9') {
            const size_t n = static_cast<size_t>(pattern[i + 1] - L'1');
            if (n < count) {
                out += args[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// Turns a CString::Format format into one that the C library's wide printf
// reads the same way.
std::wstring TranslateFormat(const wchar_t* format) {
    std::wstring out;
    const wchar_t* p = format;
    while (*p) {
        if (*p != L'%') {
            out += *p++;
            continue;
        }
        out += *p++;
        if (*p == L'%') {
            out += *p++;
            continue;
        }
        // flags, width, precision
        while (*p && std::wcschr(L"-+ #0", *p)) out += *p++;
        while (*p && ((*p >= L'0' && *p <= L'9') || *p == L'*' || *p == L'.')) out += *p++;
        // length
        std::wstring length;
        if (p[0] == L'I' && p[1] == L'6' && p[2] == L'4') {
            length = L"ll";
            p += 3;
        } else if (p[0] == L'I' && p[1] == L'3' && p[2] == L'2') {
            p += 3;
        } else if (*p == L'I') {
            length = L"z";
            ++p;
        } else {
            while (*p && std::wcschr(L"hlLqjzt", *p)) length += *p++;
        }
        const wchar_t conv = *p;
        if (!conv) break;
        ++p;
        if (conv == L's' || conv == L'c') {
            if (length == L"h") out += conv;          // narrow
            else out += std::wstring(L"l") + conv;    // wide (default and "l")
        } else if (conv == L'S' || conv == L'C') {
            if (length == L"l") out += std::wstring(L"l") + static_cast<wchar_t>(conv + 32);
            else out += static_cast<wchar_t>(conv + 32);  // narrow
        } else {
            out += length;
            out += conv;
        }
    }
    return out;
}

}  // namespace

std::wstring WidenAnsi(std::string_view text) {
    std::wstring out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b <= 0x9F) out += static_cast<wchar_t>(kCp1252High[b - 0x80]);
        else out += static_cast<wchar_t>(b);
    }
    return out;
}

std::string NarrowAnsi(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    for (const wchar_t c : text) {
        const int b = NarrowChar(c);
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

void NarrowAnsiTo(std::wstring_view text, char* out) {
    for (const wchar_t c : text) {
        const int b = NarrowChar(c);
        *out++ = b < 0 ? '?' : static_cast<char>(b);
    }
}

bool StrToIntExW(const wchar_t* text, unsigned flags, int* value) {
    if (!text) return false;
    const wchar_t* p = text;
    while (IsSpace(*p)) ++p;
    bool negative = false;
    if (*p == L'-' || *p == L'+') {
        negative = *p == L'-';
        ++p;
    }
    uint32_t result = 0;  // the value's low 32 bits
    if ((flags & STIF_SUPPORT_HEX) && p[0] == L'0' && (p[1] == L'x' || p[1] == L'X')) {
        p += 2;
        if (HexDigit(*p) < 0) return false;
        for (; HexDigit(*p) >= 0; ++p) result = result * 16u + static_cast<uint32_t>(HexDigit(*p));
        negative = false;  // the sign of a hexadecimal number is ignored
    } else {
        if (*p < L'0' || *p > L'9') return false;
        for (; *p >= L'0' && *p <= L'9'; ++p) result = result * 10u + static_cast<uint32_t>(*p - L'0');
    }
    if (negative) result = 0u - result;
    if (value) *value = static_cast<int>(result);
    return true;
}

std::wstring FormatString1(const std::wstring& pattern, const std::wstring& arg) {
    return FormatStrings(pattern, &arg, 1);
}

std::wstring FormatString2(const std::wstring& pattern, const std::wstring& arg1,
                           const std::wstring& arg2) {
    const std::wstring args[2] = {arg1, arg2};
    return FormatStrings(pattern, args, 2);
}

std::wstring FormatW(const wchar_t* format, ...) {
    if (!format) return {};
    const std::wstring fmt = TranslateFormat(format);
    std::vector<wchar_t> buffer(256);
    // The wide printf gives no length up front: grow until the text fits. A
    // text that cannot be formatted at all (a narrow argument that is no
    // valid multibyte text) gives up at a sane size with an empty result.
    for (;;) {
        va_list args;
        va_start(args, format);
        const int n = std::vswprintf(buffer.data(), buffer.size(), fmt.c_str(), args);
        va_end(args);
        if (n >= 0) return std::wstring(buffer.data(), static_cast<size_t>(n));
        if (buffer.size() >= (1u << 22)) return {};
        buffer.resize(buffer.size() * 4);
    }
}

std::wstring ToUpper(std::wstring text) {
    for (wchar_t& c : text) {
        if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - 32);
        else if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) c = static_cast<wchar_t>(c - 32);
        else if (c == 0xFF) c = 0x178;
        else if (c == 0x161 || c == 0x153 || c == 0x17E) c = static_cast<wchar_t>(c - 1);
        else if (c > 0x7F) c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    }
    return text;
}

std::string PathToNative(const std::wstring& path) {
    std::string out;
    for (const wchar_t wc : path) {
        auto c = static_cast<uint32_t>(wc);
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::wstring PathFromNative(const std::string& path) {
    std::wstring out;
    size_t i = 0;
    while (i < path.size()) {
        const auto b = static_cast<unsigned char>(path[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= path.size() + (extra == 0 ? 1 : 0)) {
            out += static_cast<wchar_t>(b);  // a stray byte: taken as Latin-1
            ++i;
            continue;
        }
        uint32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(path[i + static_cast<size_t>(k)]);
            if ((n & 0xC0) != 0x80) { ok = false; break; }
            c = (c << 6) | (n & 0x3F);
        }
        if (!ok) {
            out += static_cast<wchar_t>(b);
            ++i;
            continue;
        }
        out += static_cast<wchar_t>(c);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

}  // namespace calvane::platform
