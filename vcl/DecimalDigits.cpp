#include "vcl/DecimalDigits.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <utility>

namespace vcl {

namespace {

constexpr int kExpansionDigits = 18;

void StripTrailingZeros(DecimalDigits& number) {
    while (!number.digits.empty() && number.digits.back() == '0') {
        number.digits.pop_back();
    }
    if (number.digits.empty()) {
        number.pointPosition = 0;
    }
}

// Adds one unit in the last kept place. Trailing nines turn into zeros and are dropped at once,
// since the digits never keep trailing zeros; all nines (or no digits) carry into a new leading 1.
void AddOneInLastPlace(DecimalDigits& number) {
    while (!number.digits.empty() && number.digits.back() == '9') {
        number.digits.pop_back();
    }
    if (number.digits.empty()) {
        number.digits.assign(1, '1');
        ++number.pointPosition;
    } else {
        ++number.digits.back();
    }
}

// Keeps the first `count` digits. Only the first dropped digit decides: on an 18-digit string,
// "looks at least half" and "first dropped digit >= 5" are the same test.
DecimalDigits KeepLeadingDigits(DecimalDigits number, int count) {
    if (count >= static_cast<int>(number.digits.size())) {
        return number;
    }
    if (count < 0) {
        // Every kept place lies left of the first digit, and the digit just dropped is a zero.
        number.digits.clear();
        number.pointPosition = 0;
        return number;
    }
    const bool roundsUp = number.digits[static_cast<std::size_t>(count)] >= '5';
    number.digits.resize(static_cast<std::size_t>(count));
    if (roundsUp) {
        AddOneInLastPlace(number);
    }
    StripTrailingZeros(number);
    return number;
}

// Digit `index` counted from the left of the number's first digit; places outside the stored
// digits (leading zeros after the point, places past the 18th digit) are zeros.
char DigitAt(const DecimalDigits& number, int index) {
    if (index < 0 || index >= static_cast<int>(number.digits.size())) {
        return '0';
    }
    return number.digits[static_cast<std::size_t>(index)];
}

int ReadExponent(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1); // from_chars takes a minus but no plus
    }
    int exponent = 0;
    std::from_chars(text.data(), text.data() + text.size(), exponent);
    return exponent;
}

} // namespace

DecimalDigits ExpandTo18Digits(double value) {
    // "-d.<17 digits>e-308" needs 25 characters.
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific, kExpansionDigits - 1);
    std::string_view text(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));

    DecimalDigits number;
    if (text.front() == '-') {
        number.negative = true;
        text.remove_prefix(1);
    }
    const std::size_t exponentMark = text.find('e');
    number.digits.assign(1, text.front());
    number.digits.append(text.substr(2, exponentMark - 2)); // skip the first digit and the '.'
    number.pointPosition = ReadExponent(text.substr(exponentMark + 1)) + 1;
    StripTrailingZeros(number);
    return number;
}

DecimalDigits RoundToSignificantDigits(DecimalDigits number, int count) {
    return KeepLeadingDigits(std::move(number), count);
}

DecimalDigits RoundToDecimals(DecimalDigits number, int decimals) {
    const int count = number.pointPosition + decimals;
    return KeepLeadingDigits(std::move(number), count);
}

std::string FixedNotation(const DecimalDigits& number, int decimals, std::string_view separator) {
    std::string text;
    if (number.negative && !number.IsZero()) {
        text += '-';
    }
    if (number.pointPosition <= 0) {
        text += '0';
    }
    for (int place = 0; place < number.pointPosition; ++place) {
        text += DigitAt(number, place);
    }
    if (decimals > 0) {
        text += separator;
        for (int place = 0; place < decimals; ++place) {
            text += DigitAt(number, number.pointPosition + place);
        }
    }
    return text;
}

} // namespace vcl
