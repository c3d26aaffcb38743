// Feeds arbitrary bytes to ReadNumber and checks what must hold for every text a user could type.
// Any broken property aborts, which libFuzzer records as a crash with the input that caused it.
#include "vcl/NumberReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

void Require(bool holds, const char* property) {
    if (!holds) {
        std::fputs(property, stderr);
        std::fputs("\n", stderr);
        std::abort();
    }
}

vcl::TFormatSettings SettingsWith(const char* separator) {
    vcl::TFormatSettings settings;
    settings.DecimalSeparator = separator;
    return settings;
}

const vcl::TFormatSettings kPoint = SettingsWith(".");
const vcl::TFormatSettings kComma = SettingsWith(",");
const vcl::TFormatSettings kArabic = SettingsWith("\u066B"); // Arabic and Persian

// Same acceptance and the very same bits: 0.0 and -0.0 differ here.
bool SameReading(const std::optional<double>& a, const std::optional<double>& b) {
    if (a.has_value() != b.has_value()) {
        return false;
    }
    return !a || std::bit_cast<std::uint64_t>(*a) == std::bit_cast<std::uint64_t>(*b);
}

// The input-method characters ReadNumber knows, as UTF-8 bytes, with their ASCII equivalents.
// The first form of each character is the one FullWidth writes.
struct WideForm {
    std::string_view utf8;
    char ascii;
};
constexpr std::array<WideForm, 39> kWideForms = {{
    {"０", '0'},     {"１", '1'},     {"２", '2'},     {"３", '3'},     {"４", '4'},
    {"５", '5'},     {"６", '6'},     {"７", '7'},     {"８", '8'},     {"９", '9'},
    {"．", '.'},     {"，", ','},     {"－", '-'},     {"＋", '+'},     {"ｅ", 'e'},
    {"Ｅ", 'E'},     {"−", '-'},      {"\u3000", ' '}, {"\u00A0", ' '}, {"\u0660", '0'},
    {"\u0661", '1'}, {"\u0662", '2'}, {"\u0663", '3'}, {"\u0664", '4'}, {"\u0665", '5'},
    {"\u0666", '6'}, {"\u0667", '7'}, {"\u0668", '8'}, {"\u0669", '9'}, {"\u06F0", '0'},
    {"\u06F1", '1'}, {"\u06F2", '2'}, {"\u06F3", '3'}, {"\u06F4", '4'}, {"\u06F5", '5'},
    {"\u06F6", '6'}, {"\u06F7", '7'}, {"\u06F8", '8'}, {"\u06F9", '9'},
}};

// Replaces the exact byte sequences of kWideForms and leaves every other byte alone: no UTF-8
// decoding here, so a text the reader accepts must come out as plain ASCII.
std::string Narrow(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto* form =
            std::find_if(kWideForms.begin(), kWideForms.end(), [&](const WideForm& f) {
                return text.substr(i, f.utf8.size()) == f.utf8;
            });
        if (form != kWideForms.end()) {
            out.push_back(form->ascii);
            i += form->utf8.size();
        } else {
            out.push_back(text[i++]);
        }
    }
    return out;
}

// Every ASCII character that has an input-method form, written in that form. Only ASCII bytes
// change, and those are never part of a multi-byte sequence, so valid and invalid UTF-8 stay so.
std::string FullWidth(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto* form = std::find_if(kWideForms.begin(), kWideForms.end(),
                                        [c](const WideForm& f) { return f.ascii == c; });
        if (form != kWideForms.end()) {
            out.append(form->utf8);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

constexpr std::string_view kBlanks = " \t\r\n";

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// "1.000" or "-12.600e3": one point, no comma, exactly three digits after it and one to three
// before it, the first not 0. A comma locale refuses such a text, as a German reader sees a
// thousands group in it; "0.125" and ".500" are no group.
bool PointWithThreeDigits(std::string_view ascii) {
    const std::string_view text = Trimmed(ascii);
    const auto point = text.find('.');
    if (point == std::string_view::npos || text.find('.', point + 1) != std::string_view::npos ||
        text.find(',') != std::string_view::npos) {
        return false;
    }
    const auto end = text.find_first_not_of("0123456789", point + 1);
    const auto before = text.find_last_not_of("0123456789", point - (point > 0 ? 1 : 0));
    const std::size_t wholeStart =
        point == 0 ? 0 : (before == std::string_view::npos || before >= point ? 0 : before + 1);
    const std::string_view whole = text.substr(wholeStart, point - wholeStart);
    return (end == std::string_view::npos ? text.size() : end) - point - 1 == 3 && !whole.empty() &&
           whole.size() <= 3 && whole.front() != '0';
}

// An accepted number is an ordinary finite double: no infinity, NaN, subnormal or -0.
void CheckValue(double value) {
    Require(std::isfinite(value), "accepted value is not finite");
    Require(std::isnormal(value) || value == 0.0, "accepted value is subnormal");
    Require(!(value == 0.0 && std::signbit(value)), "accepted value is -0");
}

// The shortest text std::to_chars writes for the value reads back as the same bits.
void CheckRoundTrip(double value) {
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    Require(written.ec == std::errc(), "to_chars failed");
    const std::string_view text(buffer.data(),
                                static_cast<std::size_t>(written.ptr - buffer.data()));
    Require(SameReading(vcl::ReadNumber(text, kPoint), value), "shortest text reads differently");
    if (PointWithThreeDigits(text)) {
        Require(!vcl::ReadNumber(text, kComma), "comma locale read a point with three digits");
    } else {
        Require(SameReading(vcl::ReadNumber(text, kComma), value), "shortest text differs, comma");
    }
}

// An independent reading of plain ASCII with no comma: blanks and line breaks trimmed, one "+"
// before a digit or point dropped, then std::from_chars must take all the rest. Zero is +0;
// subnormals refused.
std::optional<double> ReferenceReading(std::string_view text) {
    text = Trimmed(text);
    if (text.empty()) {
        return std::nullopt;
    }
    if (text.size() > 1 && text[0] == '+' &&
        (text[1] == '.' || (text[1] >= '0' && text[1] <= '9'))) {
        text.remove_prefix(1);
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    if (value == 0.0) {
        return 0.0;
    }
    return std::isnormal(value) ? std::optional<double>(value) : std::nullopt;
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

void CheckReadings(std::string_view text, const std::optional<double>& point,
                   const std::optional<double>& comma) {
    for (const auto& reading : {point, comma}) {
        if (reading) {
            CheckValue(*reading);
            CheckRoundTrip(*reading);
        }
    }
    const std::string wide = FullWidth(text);
    Require(SameReading(point, vcl::ReadNumber(wide, kPoint)), "full-width reads differently");
    Require(SameReading(comma, vcl::ReadNumber(wide, kComma)), "full-width differs, comma");
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Checks the readings of a text against its byte-level ASCII form, and that form against
// std::from_chars.
void CheckAgainstAscii(const std::string& ascii, const std::optional<double>& point,
                       const std::optional<double>& comma) {
    Require(!(point || comma) || IsAscii(ascii), "accepted a character it has no form for");
    Require(SameReading(point, vcl::ReadNumber(ascii, kPoint)), "ASCII form reads differently");
    Require(SameReading(comma, vcl::ReadNumber(ascii, kComma)), "ASCII form differs, comma");
    const bool grouped = PointWithThreeDigits(ascii);
    if (ascii.find(',') != std::string::npos) {
        Require(!point, "comma accepted in a point locale");
    } else {
        if (grouped)
            Require(!comma, "a comma locale read a point with three digits");
        else
            Require(SameReading(point, comma), "locale changed a text without a comma");
        Require(SameReading(point, ReferenceReading(ascii)), "differs from the from_chars reading");
    }
    // In a comma locale the comma is just another way to write the point.
    if (!grouped) {
        std::string pointed = ascii;
        std::replace(pointed.begin(), pointed.end(), ',', '.');
        Require(SameReading(comma, vcl::ReadNumber(pointed, kPoint)),
                "comma locale differs from point");
    }
}

// In Arabic and Persian "٫" is just another way to write the point; commas stay refused.
void CheckMultiByteSeparator(std::string_view text) {
    const auto arabic = vcl::ReadNumber(text, kArabic);
    const std::string pointed = ReplaceAll(std::string(text), "\u066B", ".");
    Require(SameReading(arabic, vcl::ReadNumber(pointed, kPoint)), "٫ differs from the point");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto point = vcl::ReadNumber(text, kPoint);
    const auto comma = vcl::ReadNumber(text, kComma);
    CheckReadings(text, point, comma);
    CheckAgainstAscii(Narrow(text), point, comma);
    CheckMultiByteSeparator(text);
    return 0;
}
