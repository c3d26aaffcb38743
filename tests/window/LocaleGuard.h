// Sets the decimal separator for the life of a test and puts the old settings back after it,
// however the test ends. For the window tests with no display and those on Qt.
#pragma once

#include "vcl/SysUtils.h"

namespace tarvok_test {

class LocaleGuard {
public:
    explicit LocaleGuard(const char* separator) : saved_(vcl::FormatSettings) {
        vcl::FormatSettings.DecimalSeparator = separator;
    }
    ~LocaleGuard() { vcl::FormatSettings = saved_; }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

private:
    vcl::TFormatSettings saved_;
};

} // namespace tarvok_test
