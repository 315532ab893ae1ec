// Texts: code page 1252 conversions, StrToIntExW, resource-string formats.
#pragma once

#include <string>
#include <string_view>

namespace calvane::platform {

// Code page 1252 (the ANSI code page of the texts that cross ACTIONDLL).
std::wstring WidenAnsi(std::string_view text);
// Characters without a 1252 form become '?'.
std::string NarrowAnsi(std::wstring_view text);
// The same written to out, which has room for text.size() characters.
void NarrowAnsiTo(std::wstring_view text, char* out);

inline constexpr unsigned STIF_DEFAULT = 0;
inline constexpr unsigned STIF_SUPPORT_HEX = 1;
// StrToIntExW as the platform has it: leading white space skipped, an
// optional sign, then decimal digits or (with STIF_SUPPORT_HEX) "0x"/"0X" and
// hex digits; the leading number is taken and the rest ignored. False when no
// digit starts the text.
bool StrToIntExW(const wchar_t* text, unsigned flags, int* value);

// The one-argument format of string resources: every "%1" of pattern
// replaced by arg ("%%" stays "%%" as in AfxFormatString1).
std::wstring FormatString1(const std::wstring& pattern, const std::wstring& arg);
// The same with "%1" and "%2" (AfxFormatString2).
std::wstring FormatString2(const std::wstring& pattern, const std::wstring& arg1,
                           const std::wstring& arg2);

// printf-style formatting into a wide text, as CString::Format has it: "%s"
// and "%c" take wide texts and characters, "%S"/"%hs" a narrow text, "%d",
// "%u", "%x", "%ld", "%I64d" ... as usual.
std::wstring FormatW(const wchar_t* format, ...);

// Narrow (UTF-8) form of a path, for the file system calls.
std::string PathToNative(const std::wstring& path);
std::wstring PathFromNative(const std::string& path);

std::wstring ToUpper(std::wstring text);
}  // namespace calvane::platform
