// Puts a comma-decimal C++ locale in place for the life of a test, so that a number written
// through a stream would show ",", then restores the old one. The machine's locales are not
// used: the facet is made here.
#pragma once

#include <locale>

namespace tarvok_test {

class CommaLocale {
public:
    CommaLocale() : saved_(std::locale::global(std::locale(std::locale::classic(), new Punct))) {}
    ~CommaLocale() { std::locale::global(saved_); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

private:
    struct Punct : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    std::locale saved_;
};

} // namespace tarvok_test
