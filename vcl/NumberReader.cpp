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
    // Arabic-Indic (U+0660-0669) and Persian, Urdu (U+06F0-06F9) digits, as those keyboards type
    // them; Unicode gives both runs in the order 0 to 9.
    if (code >= U'\u0660' && code <= U'\u0669') {
        return static_cast<char>('0' + (code - U'\u0660'));
    }
    if (code >= U'\u06F0' && code <= U'\u06F9') {
        return static_cast<char>('0' + (code - U'\u06F0'));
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

// What the locale adds to the point as a decimal separator. In the ASCII form of a text the
// locale's separator becomes ',' and any other comma refuses the text.
struct LocaleSeparator {
    bool comma = false;    // "," and "，" are the separator
    std::string_view text; // matched as typed before anything else is read; empty: none
};

// A separator holding a character that also belongs to numbers would make "1-5" or "1e5" mean
// two things; such a setting adds nothing. So does one that is not valid UTF-8.
bool UsableSeparator(std::string_view separator) {
    constexpr std::string_view meaningful = "0123456789+-eE \t\r\n";
    if (separator.empty()) {
        return false;
    }
    while (!separator.empty()) {
        const auto code = TakeCodePoint(separator);
        if (!code || *code == 0) {
            return false;
        }
        const auto equivalent = AsciiEquivalent(*code);
        if (equivalent && meaningful.find(*equivalent) != std::string_view::npos) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> ToAscii(std::string_view text, const LocaleSeparator& locale) {
    std::string ascii;
    ascii.reserve(text.size());
    while (!text.empty()) {
        if (!locale.text.empty() && text.starts_with(locale.text)) {
            ascii.push_back(',');
            text.remove_prefix(locale.text.size());
            continue;
        }
        const auto code = TakeCodePoint(text);
        const auto equivalent = code ? AsciiEquivalent(*code) : std::nullopt;
        if (!equivalent || (*equivalent == ',' && !locale.comma)) {
            return std::nullopt;
        }
        ascii.push_back(*equivalent);
    }
    return ascii;
}

LocaleSeparator LocaleSeparatorOf(const TFormatSettings& settings) {
    const std::string_view separator = settings.DecimalSeparator;
    // Every code point as its ASCII equivalent, any comma allowed, no locale separator.
    const auto ascii = ToAscii(separator, LocaleSeparator{true, {}});
    if (ascii == ",") {
        return {true, {}};
    }
    if (ascii == "." || !UsableSeparator(separator)) {
        return {}; // the point alone, which is a separator in every locale
    }
    return {false, separator};
}

// Line breaks count as blanks around the number: a spreadsheet copies a cell with one.
std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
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

// The number as typed, in the ASCII form of the text; views into that form.
struct NumberParts {
    bool negative = false;
    std::string_view whole;    // digits before the separator
    char separator = '\0';     // '.', ',' (the locale's own) or none
    std::string_view fraction; // digits after it
    bool exponentNegative = false;
    std::string_view exponent; // its digits; empty when there is none
};

bool TakeExponent(Cursor& cursor, NumberParts& parts) {
    if (!cursor.Take('e') && !cursor.Take('E')) {
        return true;
    }
    parts.exponentNegative = cursor.Take('-');
    if (!parts.exponentNegative) {
        cursor.Take('+');
    }
    parts.exponent = cursor.TakeDigits();
    return !parts.exponent.empty();
}

std::optional<NumberParts> Parse(std::string_view ascii) {
    Cursor cursor(ascii);
    NumberParts parts;
    parts.negative = cursor.Take('-');
    if (!parts.negative) {
        cursor.Take('+');
    }
    parts.whole = cursor.TakeDigits();
    if (cursor.Take('.')) {
        parts.separator = '.';
    } else if (cursor.Take(',')) {
        parts.separator = ',';
    }
    parts.fraction = cursor.TakeDigits(); // none without a separator: TakeDigits took them all
    if (parts.whole.empty() && parts.fraction.empty()) {
        return std::nullopt;
    }
    if (!TakeExponent(cursor, parts) || !cursor.AtEnd()) {
        return std::nullopt;
    }
    return parts;
}

bool AllZeros(std::string_view digits) {
    return digits.find_first_not_of('0') == std::string_view::npos;
}

// The exponent's value, saturated far outside the double range so no digit count overflows.
long long ExponentValue(const NumberParts& parts) {
    constexpr long long saturated = 1'000'000;
    long long value = 0;
    for (const char digit : parts.exponent) {
        value = std::min(saturated, value * 10 + (digit - '0'));
    }
    return parts.exponentNegative ? -value : value;
}

// The power of ten of the first significant digit; the mantissa is not zero. Whether it is at
// least 0 tells an overflow from an underflow, which std::from_chars reports alike.
long long LeadingPower(const NumberParts& parts) {
    const auto first = parts.whole.find_first_not_of('0');
    const long long power =
        first != std::string_view::npos
            ? static_cast<long long>(parts.whole.size() - first) - 1
            : -static_cast<long long>(parts.fraction.find_first_not_of('0')) - 1;
    return power + ExponentValue(parts);
}

// The number as std::from_chars reads it, whatever the locale: an optional "-", digits, an
// optional "." with digits, an optional "e", "-", digits. No "+" (from_chars refuses it).
std::string CanonicalText(const NumberParts& parts) {
    std::string text = parts.negative ? "-" : "";
    text.append(parts.whole);
    if (!parts.fraction.empty()) {
        text.append(".").append(parts.fraction);
    }
    if (!parts.exponent.empty()) {
        text.append(parts.exponentNegative ? "e-" : "e").append(parts.exponent);
    }
    return text;
}

TNumberReading Convert(const NumberParts& parts) {
    if (AllZeros(parts.whole) && AllZeros(parts.fraction)) {
        return {}; // 0 whatever the sign or exponent: "-0" must not print as "-0" later
    }
    const std::string text = CanonicalText(parts);
    double value = 0.0;
    const char* const first = text.data();
    const char* const last = first + text.size();
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range ||
        (error == std::errc() && !std::isnormal(value))) {
        // The mantissa is not zero, so a zero or subnormal value means the exponent is too far.
        return {0, LeadingPower(parts) >= 0 ? TNumberFault::TooLarge : TNumberFault::TooSmall};
    }
    if (error != std::errc() || end != last) {
        return {0, TNumberFault::NotANumber};
    }
    return {value, TNumberFault::None};
}

// In a comma locale "1.000" may mean a thousand: a point with exactly three digits after it and
// a group of one to three digits before it that does not start with 0. "0.125", ".500" and
// "1234.567" cannot be written that way by anyone who groups thousands, so they are decimals.
bool CouldBeThousandsGroup(const NumberParts& parts) {
    return parts.separator == '.' && parts.fraction.size() == 3 && !parts.whole.empty() &&
           parts.whole.size() <= 3 && parts.whole.front() != '0';
}

} // namespace

TNumberReading ReadNumberExplained(std::string_view text, const TFormatSettings& settings) {
    const LocaleSeparator locale = LocaleSeparatorOf(settings);
    const auto ascii = ToAscii(text, locale);
    const auto parts = ascii ? Parse(TrimBlanks(*ascii)) : std::nullopt;
    if (!parts) {
        return {0, TNumberFault::NotANumber};
    }
    if (locale.comma && CouldBeThousandsGroup(*parts)) {
        return {0, TNumberFault::AmbiguousPoint};
    }
    return Convert(*parts);
}

std::optional<double> ReadNumber(std::string_view text, const TFormatSettings& settings) {
    const TNumberReading reading = ReadNumberExplained(text, settings);
    if (reading.Fault != TNumberFault::None) {
        return std::nullopt;
    }
    return reading.Value;
}

std::optional<double> ReadNumber(std::string_view text) {
    return ReadNumber(text, FormatSettings);
}

} // namespace vcl
