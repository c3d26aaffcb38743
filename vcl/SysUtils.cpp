#include "vcl/SysUtils.h"

#include "vcl/DecimalDigits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>

namespace vcl {

TFormatSettings FormatSettings;

namespace {

// Delphi's FloatToStr writes 15 significant digits and switches to the exponent form outside
// 1E-4 <= |v| < 1E15, judged after rounding.
constexpr int kFloatToStrDigits = 15;
constexpr int kSmallestPlainExponent = -4;
constexpr int kLargestPlainExponent = 14;

// Delphi's Format prints %f with two decimals when the field names none.
constexpr int kDefaultFixedDecimals = 2;

// A wider field or longer precision is a broken format string; refusing it keeps a typo from
// asking for gigabytes.
constexpr int kLargestFieldSize = 9999;

template <std::integral T>
String DecimalText(T value) {
    std::array<char, 24> buffer{}; // 20 digits of 2^64 and a sign
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return String(buffer.data(), written.ptr);
}

std::optional<String> NonFiniteText(double value) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    return std::nullopt;
}

// "1.5E-7", "1E15": the mantissa's digits with the separator after the first, no plus sign and
// no leading zeros in the exponent.
String ExponentNotation(const DecimalDigits& number, std::string_view separator) {
    String text = number.negative ? "-" : "";
    text += number.digits.front();
    if (number.digits.size() > 1) {
        text += separator;
        text.append(number.digits, 1);
    }
    text += 'E';
    text += DecimalText(number.pointPosition - 1);
    return text;
}

// Exact for every double: v - trunc(v) needs no bits beyond v's own, and a value with a fraction
// is below 2^52, where adding one is exact too.
double NearestHalfEven(double value) {
    const double whole = std::trunc(value);
    const double fraction = std::fabs(value - whole);
    if (fraction < 0.5) {
        return whole;
    }
    const double away = whole + std::copysign(1.0, value);
    if (fraction > 0.5) {
        return away;
    }
    return std::fmod(whole, 2.0) == 0.0 ? whole : away;
}

} // namespace

String IntToStr(std::int64_t value) {
    return DecimalText(value);
}

String FloatToStr(double value) {
    return FloatToStr(value, FormatSettings);
}

String FloatToStr(double value, const TFormatSettings& settings) {
    if (auto special = NonFiniteText(value)) {
        return *special;
    }
    const DecimalDigits number =
        RoundToSignificantDigits(ExpandTo18Digits(value), kFloatToStrDigits);
    if (number.IsZero()) {
        return "0"; // negative zero too
    }
    const int exponent = number.pointPosition - 1;
    if (exponent < kSmallestPlainExponent || exponent > kLargestPlainExponent) {
        return ExponentNotation(number, settings.DecimalSeparator);
    }
    const int decimals = std::max(0, static_cast<int>(number.digits.size()) - number.pointPosition);
    return FixedNotation(number, decimals, settings.DecimalSeparator);
}

std::int64_t Round(double value) {
    constexpr double kTwoTo63 = 9223372036854775808.0; // exact in a double
    if (!(value >= -kTwoTo63 && value < kTwoTo63)) {   // NaN fails both comparisons
        throw EInvalidOp("Round: " + FloatToStr(value) + " has no 64-bit integer value");
    }
    return static_cast<std::int64_t>(NearestHalfEven(value));
}

namespace {

// One "%[-][width][.precision]type" field; type is folded to lower case, as Delphi takes %D too.
struct FieldSpec {
    bool leftAligned = false;
    int width = 0;
    std::optional<int> precision;
    char type = '\0';
};

[[noreturn]] void ThrowFormatError(std::string_view format, const String& reason) {
    throw EConvertError("Format \"" + String(format) + "\": " + reason);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char ToLowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Digits at `pos`, none reading as 0.
int ReadFieldSize(std::string_view format, std::size_t& pos) {
    int size = 0;
    for (; pos < format.size() && IsDigit(format[pos]); ++pos) {
        size = size * 10 + (format[pos] - '0');
        if (size > kLargestFieldSize) {
            ThrowFormatError(format, "field size too large");
        }
    }
    return size;
}

// Reads one field; `pos` starts just after its '%' and ends just after its type letter.
FieldSpec ReadFieldSpec(std::string_view format, std::size_t& pos) {
    FieldSpec spec;
    if (pos < format.size() && format[pos] == '-') {
        spec.leftAligned = true;
        ++pos;
    }
    spec.width = ReadFieldSize(format, pos);
    if (pos < format.size() && format[pos] == '.') {
        ++pos;
        spec.precision = ReadFieldSize(format, pos);
    }
    if (pos == format.size()) {
        ThrowFormatError(format, "ends inside a field");
    }
    spec.type = ToLowerAscii(format[pos]);
    if (spec.type != 'd' && spec.type != 'f' && spec.type != 's') {
        ThrowFormatError(format, "unknown field type '" + String(1, format[pos]) + "'");
    }
    ++pos;
    return spec;
}

bool StartsCodePoint(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U; // not a UTF-8 continuation byte
}

std::size_t CodePointCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), StartsCodePoint));
}

std::string_view FirstCodePoints(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (StartsCodePoint(text[i]) && seen++ == count) {
            return text.substr(0, i);
        }
    }
    return text;
}

// Widths count characters, not bytes, so a field holding Japanese text or a multi-byte
// separator lines up with one holding ASCII.
String PadToWidth(String text, const FieldSpec& spec) {
    const auto width = static_cast<std::size_t>(spec.width);
    const std::size_t length = CodePointCount(text);
    if (length >= width) {
        return text;
    }
    if (spec.leftAligned) {
        return text.append(width - length, ' ');
    }
    return text.insert(0, width - length, ' ');
}

// %d; a precision asks for at least that many digits, as in Delphi.
String IntegerField(const FieldSpec& spec, const FormatArg& arg) {
    String digits = DecimalText(arg.magnitude());
    const auto minimumDigits = static_cast<std::size_t>(spec.precision.value_or(0));
    if (digits.size() < minimumDigits) {
        digits.insert(0, minimumDigits - digits.size(), '0');
    }
    return arg.negative() ? "-" + digits : digits;
}

String FixedField(const FieldSpec& spec, double value, const TFormatSettings& settings) {
    if (auto special = NonFiniteText(value)) {
        return *special;
    }
    const int decimals = spec.precision.value_or(kDefaultFixedDecimals);
    return FixedNotation(RoundToDecimals(ExpandTo18Digits(value), decimals), decimals,
                         settings.DecimalSeparator);
}

// %s; a precision keeps at most that many characters, as in Delphi.
String TextField(const FieldSpec& spec, std::string_view text) {
    if (spec.precision) {
        text = FirstCodePoints(text, static_cast<std::size_t>(*spec.precision));
    }
    return String(text);
}

String FieldText(std::string_view format, const FieldSpec& spec, std::span<const FormatArg> args,
                 std::size_t index, const TFormatSettings& settings) {
    if (index >= args.size()) {
        ThrowFormatError(format, "too few arguments");
    }
    const FormatArg& arg = args[index];
    using Kind = FormatArg::Kind;
    if (spec.type == 'd' && arg.kind() == Kind::Integer) {
        return IntegerField(spec, arg);
    }
    if (spec.type == 'f' && arg.kind() == Kind::Floating) {
        return FixedField(spec, arg.floating(), settings);
    }
    if (spec.type == 's' && arg.kind() == Kind::Text) {
        return TextField(spec, arg.text());
    }
    ThrowFormatError(format,
                     "argument " + DecimalText(index) + " does not suit %" + String(1, spec.type));
}

} // namespace

// Arguments left over after the last field are ignored, as Delphi's Format ignores them.
String FormatWithArgs(std::string_view format, std::span<const FormatArg> args,
                      const TFormatSettings& settings) {
    String out;
    std::size_t nextArg = 0;
    std::size_t pos = 0;
    while (pos < format.size()) {
        const std::size_t percent = std::min(format.find('%', pos), format.size());
        out.append(format, pos, percent - pos);
        if (percent == format.size()) {
            break;
        }
        pos = percent + 1;
        if (pos < format.size() && format[pos] == '%') {
            out += '%';
            ++pos;
            continue;
        }
        const FieldSpec spec = ReadFieldSpec(format, pos);
        out += PadToWidth(FieldText(format, spec, args, nextArg, settings), spec);
        ++nextArg;
    }
    return out;
}

} // namespace vcl
