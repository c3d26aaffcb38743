// Number texts the way the platform writes them: IntToStr, FloatToStr, Format and Round.
// It does not read numbers back (NumberReader does) and never looks at the C locale.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vcl {

using String = std::string; // UTF-8 text

struct TFormatSettings {
    String DecimalSeparator = "."; // UTF-8, usually one character
};

// Process-wide; the program fills it at start-up from the user's regional settings.
extern TFormatSettings FormatSettings;

// A format string that is malformed or does not match its arguments.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Round of a NaN, an infinity or a value outside the 64-bit integers.
class EInvalidOp : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

String IntToStr(std::int64_t value);

// 15 significant digits, plain between 1E-4 and 1E15, otherwise like 1.5E-7.
String FloatToStr(double value);
String FloatToStr(double value, const TFormatSettings& settings);

// Nearest integer, halves to even (0.5 -> 0, 1.5 -> 2, -2.5 -> -2), as Delphi's Round does.
std::int64_t Round(double value);

// Integer types Format takes for %d. Character types are left out: a char is text, not a number.
template <class T>
concept FormatInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                        !std::same_as<T, wchar_t> && !std::same_as<T, char8_t> &&
                        !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

// Floating types Format takes for %f; a long double would lose digits without a word.
template <class T>
concept FormatFloating = std::same_as<T, float> || std::same_as<T, double>;

// One argument of Format, reduced to integer, floating or text so the formatting itself need not
// be a template. The constructors are implicit so Format can build these from its arguments.
// Text is only viewed: a FormatArg must not outlive the Format call.
class FormatArg {
public:
    enum class Kind { Integer, Floating, Text };

    template <FormatInteger T>
    FormatArg(T value) noexcept
        : kind_(Kind::Integer), negative_(IsNegative(value)), magnitude_(MagnitudeOf(value)) {}

    template <FormatFloating T>
    FormatArg(T value) noexcept : kind_(Kind::Floating), floating_(static_cast<double>(value)) {}

    FormatArg(std::string_view text) noexcept : kind_(Kind::Text), text_(text) {}

    FormatArg(const char* text) noexcept
        : kind_(Kind::Text), text_(text == nullptr ? std::string_view() : std::string_view(text)) {}

    Kind kind() const { return kind_; }
    bool negative() const { return negative_; }
    std::uint64_t magnitude() const { return magnitude_; }
    double floating() const { return floating_; }
    std::string_view text() const { return text_; }

private:
    template <FormatInteger T>
    static constexpr bool IsNegative(T value) {
        if constexpr (std::signed_integral<T>) {
            return value < 0;
        } else {
            return false;
        }
    }

    template <FormatInteger T>
    static constexpr std::uint64_t MagnitudeOf(T value) {
        const auto bits = static_cast<std::uint64_t>(value);
        return IsNegative(value) ? std::uint64_t{0} - bits : bits; // exact for the minimum too
    }

    Kind kind_;
    bool negative_ = false;
    std::uint64_t magnitude_ = 0;
    double floating_ = 0.0;
    std::string_view text_;
};

// The work behind Format: "%[-][width][.precision]type" with type d, f or s, and "%%".
String FormatWithArgs(std::string_view format, std::span<const FormatArg> args,
                      const TFormatSettings& settings);

template <class T>
concept FormatArgument = std::constructible_from<FormatArg, const T&>;

template <FormatArgument... Args>
String Format(std::string_view format, const TFormatSettings& settings, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> packed{FormatArg(args)...};
    return FormatWithArgs(format, packed, settings);
}

// Uses the process-wide FormatSettings.
template <FormatArgument... Args>
String Format(std::string_view format, const Args&... args) {
    return Format(format, FormatSettings, args...);
}

} // namespace vcl
