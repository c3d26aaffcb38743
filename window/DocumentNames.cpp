// The ファイル menu's texts.
#include "window/DocumentNames.h"

#include "vcl/Files.h"

#include <cctype>

namespace TarvokHosei {

// Converts to the platform's path type so the last component is split off by the file system's own
// separator rules, then gives it back as UTF-8.
vcl::String FileNameOf(const vcl::String& path) {
    return vcl::Utf8FromPath(vcl::PathFromUtf8(path).filename());
}

vcl::String WindowTitle(const vcl::String& path, bool modified) {
    // The "*" is added after the name is joined, so it leads the whole title: "*補正板.tarvok -
    // Tarvok".
    const vcl::String title = path.empty() ? "Tarvok" : FileNameOf(path) + " - Tarvok";
    return modified ? "*" + title : title;
}

vcl::String RecentCaption(int number, const vcl::String& path) {
    vcl::String caption = "&" + vcl::IntToStr(number) + " ";
    // Copies byte by byte; only "&" is doubled, and UTF-8 multibyte sequences never contain that
    // byte, so they pass unchanged.
    for (const char c : path)
        caption += c == '&' ? vcl::String("&&") : vcl::String(1, c);
    return caption;
}

vcl::String DesignPathFromArguments(const std::vector<vcl::String>& arguments) {
    for (const vcl::String& argument : arguments)
        if (!argument.empty() && argument.front() != '-')
            return argument;
    return {};
}

bool IsDesignFileName(const vcl::String& path) {
    const vcl::String ending = vcl::String(".") + DesignExtension;
    // A name that is just ".tarvok", or shorter, is refused: at least one character must come
    // before the dot.
    if (path.size() <= ending.size())
        return false;
    const std::size_t start = path.size() - ending.size();
    for (std::size_t i = 0; i < ending.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(path[start + i])) != ending[i])
            return false;
    return true;
}

} // namespace TarvokHosei
