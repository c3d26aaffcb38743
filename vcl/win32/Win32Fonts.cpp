// Fonts by name at the window's DPI (CreateFontW), colours for GDI, and the user's decimal
// separator.
#include "vcl/win32/Win32Backend.h"

#include <map>
#include <tuple>

namespace vcl::win32 {

int Scale(int designPixels, UINT dpi) {
    return MulDiv(designPixels, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
}

HFONT FontFor(const TFont& font, UINT dpi) {
    using Key = std::tuple<String, int, bool, UINT>;
    static std::map<Key, HFONT> fonts;
    const Key key{font.Name, font.Height, font.Bold, dpi};
    if (auto found = fonts.find(key); found != fonts.end())
        return found->second;
    // A negative height asks for the character (em) height, as the design gives it
    // (LOGFONT: "the font mapper transforms this value into device units and matches its
    // absolute value against the character height").
    const int height = font.Height != 0 ? font.Height : -11;
    const HFONT handle = CreateFontOf(font, Scale(height, dpi));
    fonts.emplace(key, handle);
    return handle;
}

HFONT CreateFontOf(const TFont& font, int height) {
    return CreateFontW(height, 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH, Widen(font.Name).c_str());
}

COLORREF ToColorRef(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return RGB(vcl::GetRValue(rgb), vcl::GetGValue(rgb), vcl::GetBValue(rgb));
}

String SystemDecimalSeparator() {
    // LOCALE_SDECIMAL holds at most four characters and the terminating null.
    wchar_t separator[8] = {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    if (length <= 1)
        return ".";
    return Narrow(separator, length - 1);
}

} // namespace vcl::win32
