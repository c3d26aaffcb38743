#include "vcl/NumberReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace vcl {
namespace {

// How a UTF-8 sequence is laid out, as its lead byte tells.
struct SequenceShape {
    std::size_t length = 0; // 0: not a lead byte
    char32_t smallest = 0;  // anything below has a shorter spelling
    char32_t leadBits = 0;
};

SequenceShape ShapeOf(unsigned char lead) {
    if (lead < 0x80) {
        return {1, 0, lead};
    }
    if (lead >= 0xC0 && lead < 0xE0) {
        return {2, 0x80, lead & 0x1Fu};
    }
    if (lead >= 0xE0 && lead < 0xF0) {
        return {3, 0x800, lead & 0x0Fu};
    }
    if (lead >= 0xF0 && lead < 0xF8) {
        return {4, 0x10000, lead & 0x07u};
    }
    return {};
}

// Takes one code point off the front of a non-empty `text`. Refuses what RFC 3629 forbids:
// stray continuation bytes, sequences cut short, overlong forms (a hidden second spelling of
// "1" or "." must not read as that character), surrogates and values above U+10FFFF.
std::optional<char32_t> TakeCodePoint(std::string_view& text) {
    const auto shape = ShapeOf(static_cast<unsigned char>(text.front()));
    if (shape.length == 0 || text.size() < shape.length) {
        return std::nullopt;
    }
    char32_t code = shape.leadBits;
    for (std::size_t i = 1; i < shape.length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0u) != 0x80u) {
            return std::nullopt;
        }
        code = (code << 6) | (byte & 0x3Fu);
    }
    if (code < shape.smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return std::nullopt;
    }
    text.remove_prefix(shape.length);
    return code;
}

// What a Japanese input method puts in a field instead of the ASCII character. Other non-ASCII
// characters cannot belong to a number, so they refuse the text here.
std::optional<char> AsciiEquivalent(char32_t code) {
    if (code == 0) {
        return std::nullopt; // a C string would end here and hide what follows
    }
    if (code < 0x80) {
        return static_cast<char>(code);
    }
    if (code >= U'０' && code <= U'９') {
        return static_cast<char>('0' + (code - U'０'));
    }
    switch (code) {
    case U'．':
        return '.';
    case U'，':
        return ',';
    case U'－':
    case U'−': // U+2212 MINUS SIGN
        return '-';
    case U'＋':
        return '+';
    case U'ｅ':
        return 'e';
    case U'Ｅ':
        return 'E';
    case U'\u3000': // IDEOGRAPHIC SPACE
    case U'\u00A0': // NO-BREAK SPACE
        return ' ';
    default:
        return std::nullopt;
    }
}

std::optional<std::string> ToAscii(std::string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    while (!text.empty()) {
        const auto code = TakeCodePoint(text);
        const auto equivalent = code ? AsciiEquivalent(*code) : std::nullopt;
        if (!equivalent) {
            return std::nullopt;
        }
        ascii.push_back(*equivalent);
    }
    return ascii;
}

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view blanks = " \t";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Steps through the ASCII form of the text, one grammar element at a time.
class Cursor {
public:
    explicit Cursor(std::string_view text) : rest_(text) {}

    bool AtEnd() const { return rest_.empty(); }

    bool Take(char c) {
        if (rest_.empty() || rest_.front() != c) {
            return false;
        }
        rest_.remove_prefix(1);
        return true;
    }

    std::string_view TakeDigits() {
        std::size_t count = 0;
        while (count < rest_.size() && IsDigit(rest_[count])) {
            ++count;
        }
        const auto digits = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return digits;
    }

private:
    std::string_view rest_;
};

// The number as std::from_chars reads it, whatever the locale: an optional "-", digits, an
// optional "." with digits, an optional "e", "-", digits. No "+" (from_chars refuses it), no comma.
struct CanonicalNumber {
    std::string text;
    bool zeroMantissa = true;
};

std::optional<std::string> TakeExponent(Cursor& cursor) {
    if (!cursor.Take('e') && !cursor.Take('E')) {
        return std::string();
    }
    std::string exponent = "e";
    if (cursor.Take('-')) {
        exponent += '-';
    } else {
        cursor.Take('+');
    }
    const auto digits = cursor.TakeDigits();
    if (digits.empty()) {
        return std::nullopt;
    }
    return exponent.append(digits);
}

std::optional<CanonicalNumber> Canonical(std::string_view ascii, bool commaIsSeparator) {
    Cursor cursor(ascii);
    const bool negative = cursor.Take('-');
    if (!negative) {
        cursor.Take('+');
    }
    const auto whole = cursor.TakeDigits();
    std::string_view fraction;
    if (cursor.Take('.') || (commaIsSeparator && cursor.Take(','))) {
        fraction = cursor.TakeDigits();
    }
    if (whole.empty() && fraction.empty()) {
        return std::nullopt;
    }
    const auto exponent = TakeExponent(cursor);
    if (!exponent || !cursor.AtEnd()) {
        return std::nullopt;
    }
    CanonicalNumber number;
    number.text = negative ? "-" : "";
    number.text.append(whole);
    if (!fraction.empty()) {
        number.text.append(".").append(fraction);
    }
    number.text.append(*exponent);
    const auto isZero = [](char c) { return c == '0'; };
    number.zeroMantissa = std::all_of(whole.begin(), whole.end(), isZero) &&
                          std::all_of(fraction.begin(), fraction.end(), isZero);
    return number;
}

std::optional<double> Convert(const CanonicalNumber& number) {
    if (number.zeroMantissa) {
        return 0.0; // whatever the sign or exponent: "-0" must not print as "-0" later
    }
    double value = 0.0;
    const char* const first = number.text.data();
    const char* const last = first + number.text.size();
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    // The mantissa is not zero, so a zero or subnormal value means the exponent was out of range.
    if (error != std::errc() || end != last || !std::isnormal(value)) {
        return std::nullopt;
    }
    return value;
}

bool CommaIsSeparator(const TFormatSettings& settings) {
    return ToAscii(settings.DecimalSeparator) == std::optional<std::string>(",");
}

} // namespace

std::optional<double> ReadNumber(std::string_view text, const TFormatSettings& settings) {
    const auto ascii = ToAscii(text);
    if (!ascii) {
        return std::nullopt;
    }
    const auto number = Canonical(TrimBlanks(*ascii), CommaIsSeparator(settings));
    if (!number) {
        return std::nullopt;
    }
    return Convert(*number);
}

std::optional<double> ReadNumber(std::string_view text) {
    return ReadNumber(text, FormatSettings);
}

} // namespace vcl
