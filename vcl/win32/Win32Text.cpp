// UTF-8 and UTF-16 at the edge of the Win32 API (MultiByteToWideChar, WideCharToMultiByte).
#include "vcl/win32/Win32Backend.h"

#include <climits>

namespace vcl::win32 {

// Takes two passes: the first call returns the UTF-16 length, and the second fills a string of
// that size. The API takes an int length, so empty text and text longer than INT_MAX give an empty
// string.
std::wstring Widen(const String& text) {
    if (text.empty() || text.size() > INT_MAX)
        return {};
    const int size = static_cast<int>(text.size());
    const int wide = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring result(static_cast<std::size_t>(wide), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, result.data(), wide);
    return result;
}

// Uses the same two passes as Widen. The explicit length means no terminator is counted, so the
// result holds no trailing NUL.
String Narrow(const wchar_t* text, int length) {
    if (!text || length <= 0)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    String result(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, result.data(), size, nullptr, nullptr);
    return result;
}

// Text longer than INT_MAX gives an empty string, because the API's length is an int.
String Narrow(const std::wstring& text) {
    if (text.size() > INT_MAX)
        return {};
    return Narrow(text.data(), static_cast<int>(text.size()));
}

} // namespace vcl::win32
