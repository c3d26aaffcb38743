/*
 * Converts between UTF-8 text and filesystem paths, and turns a kind of save failure into a
 * message for the user. Both conversions catch the conversion's exception and answer an empty
 * result, so callers never see an exception from them. DescribeSaveFailure shows only the file's
 * name, through Utf8FromPath, so a name that cannot be converted appears as empty brackets.
 */
#include "vcl/Files.h"

#include <exception>

namespace vcl {

std::filesystem::path PathFromUtf8(const String& utf8) {
    try {
        // A char8_t string is UTF-8 by type: libstdc++ converts it to UTF-16 on Windows.
        return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
    } catch (const std::exception&) { // not UTF-8 (Windows only)
        // Only a failed conversion lands here; an empty path is then the caller's sign that the
        // text was not UTF-8.
        return {};
    }
}

String Utf8FromPath(const std::filesystem::path& path) {
    try {
        const std::u8string utf8 = path.u8string();
        return String(utf8.begin(), utf8.end());
    } catch (const std::exception&) { // a lone surrogate (Windows only)
        return {};
    }
}

String DescribeSaveFailure(TSaveFailure failure, const std::filesystem::path& path) {
    // The first line is the file's own name without its folders. It is the same for every case,
    // and each case appends its reason after it.
    const String name = "「" + Utf8FromPath(path.filename()) + "」を保存できません。\n";
    switch (failure) {
    case TSaveFailure::IsFolder:
        return name + "同じ名前のフォルダーがあります。別の名前を付けてください。";
    case TSaveFailure::NoFolder:
        return name + "保存先のフォルダーがありません。";
    case TSaveFailure::AccessDenied:
        return name + "このフォルダーまたはファイルには書き込めません（書き込みの権限がないか、"
                      "読み取り専用です）。別の場所に保存してください。";
    case TSaveFailure::DiskFull:
        return name + "ディスクがいっぱいです。空きを作るか、別の場所に保存してください。";
    case TSaveFailure::InUse:
        return name + "ほかのプログラムがこのファイルを使っています。";
    case TSaveFailure::Other:
        break;
    }
    // Reached by Other, and by any value outside the listed ones, since the switch has no default.
    return name + "書き込みに失敗しました。元のファイルはそのままです。";
}

} // namespace vcl
