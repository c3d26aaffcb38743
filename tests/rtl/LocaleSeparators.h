// The decimal separators of all locales that Qt knows, as QLocale::decimalPoint gives them: the
// texts the program may write numbers with. The plain tests take them from here; the Qt test
// SeparatorQtTest checks that no locale's separator is missing.
#pragma once

#include <string_view>

namespace tarvok_test {

struct LocaleSeparator {
    const char* name; // a test name: letters and digits only
    std::string_view text;
};

inline constexpr LocaleSeparator kLocaleSeparators[] = {
    {"Point", "."},
    {"Comma", ","},
    {"ArabicDecimalSeparator", "\u066B"}, // Arabic and Persian: "12٫6"
};

} // namespace tarvok_test
