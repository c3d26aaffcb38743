// ReadNumber: what users type into design fields, with and without a Japanese input method.
#include "vcl/NumberReader.h"

#include "LocaleSeparators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::string_view_literals;

// Separator settings for the table rows. kArabic is two bytes in UTF-8; the Arabic_HalfSeparator
// row checks that its first byte alone is refused.
constexpr const char* kPoint = ".";
constexpr const char* kComma = ",";
constexpr const char* kArabic = "\u066B";
// Marks the rows for which ReadNumber must give no value.
constexpr std::optional<double> kRefused = std::nullopt;

// One table case: a test name, the typed text, the separator setting, and the exact expected
// double or kRefused.
struct ReadRow {
    const char* name;
    std::string_view text;
    const char* separator;
    std::optional<double> expected;
};

// GoogleTest calls this to print a failing parameter, so a failure shows the row's name, text and
// separator.
void PrintTo(const ReadRow& row, std::ostream* out) {
    *out << row.name << " \"" << row.text << "\" separator \"" << row.separator << '"';
}

// Starts from default TFormatSettings and changes only DecimalSeparator, so each row depends on
// its separator alone and never on the process-wide FormatSettings.
vcl::TFormatSettings SettingsWith(const char* separator) {
    vcl::TFormatSettings settings;
    settings.DecimalSeparator = separator;
    return settings;
}

// Expected values are the double literals of the canonical ASCII form, compared exactly.
const ReadRow kRows[] = {
    // Plain ASCII.
    {"Ascii_Decimal", "12.6", kPoint, 12.6},
    {"Ascii_Integer", "250", kPoint, 250.0},
    {"Ascii_LeadingZeros", "007.50", kPoint, 7.5},
    {"Ascii_NoWholeDigits", ".5", kPoint, 0.5},
    {"Ascii_NoFractionDigits", "5.", kPoint, 5.0},
    {"Ascii_TenthIsNearestDouble", "0.1", kPoint, 0.1},
    {"Ascii_TiesToEvenAbove2To53", "9007199254740993", kPoint, 9007199254740992.0},
    {"Ascii_SeventeenDigits", "1.4999999999999999", kPoint, 1.4999999999999999},
    {"Ascii_TinyNegative", "-0.000001", kPoint, -0.000001},
    {"Ascii_ManyDigits", "3.14159265358979323846264338327950288", kPoint, 3.141592653589793},

    // Full-width forms from a Japanese input method.
    {"FullWidth_Decimal", "１２．６", kPoint, 12.6},
    {"FullWidth_Negative", "－１．５", kPoint, -1.5},
    {"FullWidth_PaddedWithIdeographicSpaces", "\u3000１２．６\u3000", kPoint, 12.6},
    {"FullWidth_AllDigits", "９８７６５４３２１０", kPoint, 9876543210.0},
    {"FullWidth_MixedWithAscii", "1２.６", kPoint, 12.6},
    {"FullWidth_Plus", "＋３", kPoint, 3.0},
    {"FullWidth_ExponentLower", "１ｅ３", kPoint, 1000.0},
    {"FullWidth_ExponentUpperNegative", "１Ｅ－３", kPoint, 0.001},
    {"FullWidth_Letters", "１２．６ｃｍ", kPoint, kRefused},

    // Which separator counts in which locale.
    {"Separator_CommaInCommaLocale", "12,6", kComma, 12.6},
    {"Separator_CommaInPointLocale", "12,6", kPoint, kRefused},
    {"Separator_PointInPointLocale", "12.6", kPoint, 12.6},
    {"Separator_PointInCommaLocale", "12.6", kComma, 12.6},
    {"Separator_FullWidthCommaInCommaLocale", "１２，６", kComma, 12.6},
    {"Separator_FullWidthCommaInPointLocale", "１２，６", kPoint, kRefused},
    {"Separator_FullWidthPointInCommaLocale", "１２．６", kComma, 12.6},
    {"Separator_LeadingCommaInCommaLocale", ",5", kComma, 0.5},
    {"Separator_TrailingCommaInCommaLocale", "5,", kComma, 5.0},
    {"Separator_CommaThenExponentInCommaLocale", "1,5e2", kComma, 150.0},
    {"Separator_OnlyComma", ",", kComma, kRefused},
    {"Separator_OnlyPoint", ".", kPoint, kRefused},

    // Signs.
    {"Sign_Plus", "+1", kPoint, 1.0},
    {"Sign_Minus", "-1", kPoint, -1.0},
    {"Sign_MinusSignCharacter", "−1", kPoint, -1.0},
    {"Sign_MinusBeforePoint", "-.5", kPoint, -0.5},
    {"Sign_NegativeZeroIsPositive", "-0", kPoint, 0.0},
    {"Sign_NegativeZeroFractionIsPositive", "－０．０", kPoint, 0.0},
    {"Sign_Double", "--1", kPoint, kRefused},
    {"Sign_PlusMinus", "+-1", kPoint, kRefused},
    {"Sign_FullWidthDouble", "－－１", kPoint, kRefused},
    {"Sign_Alone", "-", kPoint, kRefused},
    {"Sign_PlusAlone", "+", kPoint, kRefused},
    {"Sign_WithPointOnly", "-.", kPoint, kRefused},
    {"Sign_Trailing", "1-", kPoint, kRefused},
    {"Sign_SpaceAfter", "- 1", kPoint, kRefused},

    // Blanks around the number are ignored, blanks inside it refuse it.
    {"Space_AroundAscii", "  12.6  ", kPoint, 12.6},
    {"Space_Tabs", "\t12.6\t", kPoint, 12.6},
    {"Space_NoBreak", "\u00A012.6\u00A0", kPoint, 12.6},
    {"Space_MixedKinds", " \t\u3000-1.5\u00A0 ", kPoint, -1.5},
    {"Space_InsideDigits", "1 2", kPoint, kRefused},
    {"Space_AfterPoint", "12. 6", kPoint, kRefused},
    {"Space_IdeographicInside", "１\u3000２", kPoint, kRefused},
    {"Space_BeforeExponent", "1 e3", kPoint, kRefused},
    {"Space_Newline", "12.6\n", kPoint, 12.6},
    {"Space_CarriageReturnLineFeed", "12\r\n", kPoint, 12.0},
    {"Space_LineBreakBefore", "\n12", kPoint, 12.0},
    {"Space_LineBreaksAndTabs", "\t\r\n12,6\n\t", kComma, 12.6},
    {"Space_LineBreakInside", "1\n2", kPoint, kRefused},
    {"Space_LineBreakAfterPoint", "12.\n6", kPoint, kRefused},
    {"Space_LineBreakAfterSign", "-\n1", kPoint, kRefused},
    {"Space_LineBreaksOnly", "\r\n", kPoint, kRefused},
    {"Space_VerticalTab", "12\v", kPoint, kRefused},
    {"Space_Empty", "", kPoint, kRefused},
    {"Space_Blank", "   ", kPoint, kRefused},
    {"Space_IdeographicOnly", "\u3000\u3000", kPoint, kRefused},

    // Exponents.
    {"Exponent_Lower", "1e3", kPoint, 1000.0},
    {"Exponent_Upper", "1E3", kPoint, 1000.0},
    {"Exponent_Plus", "1e+3", kPoint, 1000.0},
    {"Exponent_Minus", "1.5e-3", kPoint, 0.0015},
    {"Exponent_AfterFraction", "2.5e2", kPoint, 250.0},
    {"Exponent_AfterLonePoint", "5.e1", kPoint, 50.0},
    {"Exponent_AfterPointFirst", ".5e1", kPoint, 5.0},
    {"Exponent_LongZeroPadded", "1e0000000000000000000000001", kPoint, 10.0},
    {"Exponent_NoDigits", "1e", kPoint, kRefused},
    {"Exponent_SignNoDigits", "1e+", kPoint, kRefused},
    {"Exponent_NoMantissa", "e5", kPoint, kRefused},
    {"Exponent_PointNoMantissa", ".e5", kPoint, kRefused},
    {"Exponent_Fractional", "1e3.5", kPoint, kRefused},
    {"Exponent_Twice", "1e3e3", kPoint, kRefused},
    {"Exponent_DoubleLetter", "1ee3", kPoint, kRefused},

    // The edges of the double range.
    {"Range_Largest", "1.7976931348623157e308", kPoint, 1.7976931348623157e308},
    {"Range_RoundsDownToLargest", "1.7976931348623158e308", kPoint, 1.7976931348623157e308},
    {"Range_RoundsUpToInfinity", "1.7976931348623159e308", kPoint, kRefused},
    {"Range_Overflow", "1e999", kPoint, kRefused},
    {"Range_NegativeOverflow", "-1e999", kPoint, kRefused},
    {"Range_HugeExponent", "1e99999999999999999999", kPoint, kRefused},
    {"Range_SmallestNormal", "2.2250738585072014e-308", kPoint, 2.2250738585072014e-308},
    {"Range_SubnormalRefused", "1e-310", kPoint, kRefused},
    {"Range_JustBelowNormalRefused", "2.2250738585072011e-308", kPoint, kRefused},
    {"Range_UnderflowRefused", "1e-400", kPoint, kRefused},
    {"Range_NegativeUnderflowRefused", "-1e-400", kPoint, kRefused},
    {"Range_ZeroWithTinyExponent", "0e-400", kPoint, 0.0},
    {"Range_ZeroWithHugeExponent", "0.000e999", kPoint, 0.0},
    {"Range_LongLeadingZeros",
     "0.00000000000000000000000000000000000000000000000000000000000000000000000000000000001e80",
     kPoint, 1e-3},

    // Left over after the number.
    {"LeftOver_Unit", "12.6cm", kPoint, kRefused},
    {"LeftOver_Letter", "12a", kPoint, kRefused},
    {"LeftOver_Percent", "50%", kPoint, kRefused},
    {"LeftOver_SecondNumber", "1 2.5", kPoint, kRefused},

    // Two decimal separators.
    {"TwoSeparators_Points", "1.2.3", kPoint, kRefused},
    {"TwoSeparators_CommaThenPointInCommaLocale", "1,2.3", kComma, kRefused},
    {"TwoSeparators_PointThenCommaInCommaLocale", "1.2,3", kComma, kRefused},
    {"TwoSeparators_CommasInCommaLocale", "1,2,3", kComma, kRefused},
    {"TwoSeparators_Adjacent", "1..2", kPoint, kRefused},

    // A multi-byte separator: Arabic and Persian "٫" (U+066B).
    {"Arabic_Separator", "12\u066B6", kArabic, 12.6},
    {"Arabic_PointStillReads", "12.6", kArabic, 12.6},
    {"Arabic_CommaRefused", "12,6", kArabic, kRefused},
    {"Arabic_FullWidthCommaRefused", "１２，６", kArabic, kRefused},
    {"Arabic_Leading", "\u066B5", kArabic, 0.5},
    {"Arabic_Trailing", "5\u066B", kArabic, 5.0},
    {"Arabic_Negative", "-0\u066B5e1", kArabic, -5.0},
    {"Arabic_Twice", "1\u066B2\u066B3", kArabic, kRefused},
    {"Arabic_WithPoint", "1\u066B2.3", kArabic, kRefused},
    {"Arabic_ThreeDigitsAfterPoint", "1.000", kArabic, 1.0},
    {"Arabic_HalfSeparator",
     "12\xD9"
     "6",
     kArabic, kRefused},
    {"Arabic_SeparatorInPointLocale", "12\u066B6", kPoint, kRefused},

    // Arabic-Indic and Persian digits, as those keyboards type them, read like ASCII digits.
    {"IndicDigits_All", "\u0669\u0668\u0667\u0666\u0665\u0664\u0663\u0662\u0661\u0660", kPoint,
     9876543210.0},
    {"IndicDigits_DecimalWithArabicSeparator", "\u0661\u0662\u066B\u0666", kArabic, 12.6},
    {"IndicDigits_Negative", "-\u0660.\u0665", kPoint, -0.5},
    {"PersianDigits_All", "\u06F9\u06F8\u06F7\u06F6\u06F5\u06F4\u06F3\u06F2\u06F1\u06F0", kPoint,
     9876543210.0},
    {"PersianDigits_DecimalWithArabicSeparator", "\u06F2\u06F5\u066B\u06F2", kArabic, 25.2},
    {"PersianDigits_Exponent", "\u06F1e\u06F3", kPoint, 1000.0},
    {"PersianDigits_CommaLocale", "\u06F1\u06F2,\u06F6", kComma, 12.6},
    {"PersianDigits_GroupInCommaLocale", "\u06F1.\u06F0\u06F0\u06F0", kComma, kRefused},
    {"PersianDigits_MixedWithAscii", "1\u06F2.6", kPoint, 12.6},
    {"PersianDigits_NextCodePointRefused", "\u06FA", kPoint, kRefused},
    {"IndicDigits_NextCodePointRefused", "\u066A", kPoint, kRefused},

    // A comma locale refuses a point that may close a thousands group: exactly three digits after
    // it, one to three before it, the first not 0. "1.000" means a thousand to a German reader;
    // "0.125" and ".500" mean nothing else than a decimal. The point locale reads all of them.
    {"Group_OneThousand", "1.000", kComma, kRefused},
    {"Group_TwelveThousandSix", "12.600", kComma, kRefused},
    {"Group_Negative", "-1.000", kComma, kRefused},
    {"Group_FullWidth", "１．０００", kComma, kRefused},
    {"Group_WithExponent", "1.000e3", kComma, kRefused},
    {"Group_NoWholeDigits", ".500", kComma, 0.5},
    {"Group_LeadingZero", "0.125", kComma, 0.125},
    {"Group_NegativeLeadingZero", "-0.125", kComma, -0.125},
    {"Group_LeadingZeroFullWidth", "０．１２５", kComma, 0.125},
    {"Group_ZeroPaddedWhole", "012.600", kComma, 12.6},
    {"Group_FourWholeDigits", "1234.567", kComma, 1234.567},
    {"Group_ThreeWholeDigits", "999.999", kComma, kRefused},
    {"Group_NegativeNoWholeDigits", "-.125", kComma, -0.125},
    {"Group_LeadingZeroWithExponent", "0.125e2", kComma, 12.5},
    {"Group_PaddedWithLineBreak", "1.000\n", kComma, kRefused},
    {"Group_CommaThreeDigits", "1,000", kComma, 1.0},
    {"Group_OneDigit", "12.6", kComma, 12.6},
    {"Group_TwoDigits", "1.50", kComma, 1.5},
    {"Group_FourDigits", "1.0000", kComma, 1.0},
    {"Group_NoDigits", "1.", kComma, 1.0},
    {"Group_PointLocale", "1.000", kPoint, 1.0},
    {"Group_PointLocaleTwelveThousandSix", "12.600", kPoint, 12.6},

    // Thousands separators, in every form.
    {"Thousands_CommaInPointLocale", "1,000.5", kPoint, kRefused},
    {"Thousands_CommaInCommaLocale", "1,000.5", kComma, kRefused},
    {"Thousands_PointInCommaLocale", "1.000,5", kComma, kRefused},
    {"Thousands_PointInPointLocale", "1.000,5", kPoint, kRefused},
    {"Thousands_CommaOnlyInPointLocale", "1,000", kPoint, kRefused},
    {"Thousands_FullWidthComma", "１，０００", kPoint, kRefused},
    {"Thousands_Space", "1 000", kPoint, kRefused},
    {"Thousands_Apostrophe", "1'000", kPoint, kRefused},
    {"Thousands_NarrowNoBreakSpace", "1\u202F000", kPoint, kRefused},
    {"Thousands_NoBreakSpace", "1\u00A0000", kPoint, kRefused},
    {"Thousands_Underscore", "1_000", kPoint, kRefused},

    // NaN and infinity in any spelling.
    {"NotFinite_NanLower", "nan", kPoint, kRefused},
    {"NotFinite_NanMixed", "NaN", kPoint, kRefused},
    {"NotFinite_NanUpper", "NAN", kPoint, kRefused},
    {"NotFinite_NanPayload", "nan(1)", kPoint, kRefused},
    {"NotFinite_InfLower", "inf", kPoint, kRefused},
    {"NotFinite_InfUpper", "INF", kPoint, kRefused},
    {"NotFinite_InfNegative", "-inf", kPoint, kRefused},
    {"NotFinite_Infinity", "Infinity", kPoint, kRefused},
    {"NotFinite_InfinityPositive", "+infinity", kPoint, kRefused},
    {"NotFinite_InfinitySign", "∞", kPoint, kRefused},
    {"NotFinite_NegativeInfinitySign", "-∞", kPoint, kRefused},

    // Hexadecimal.
    {"Hex_Lower", "0x10", kPoint, kRefused},
    {"Hex_Upper", "0X1A", kPoint, kRefused},
    {"Hex_Float", "0x1p3", kPoint, kRefused},

    // Malformed UTF-8 and NUL.
    {"Utf8_InvalidByte", "1\xFF", kPoint, kRefused},
    {"Utf8_StrayContinuation", "1\x80", kPoint, kRefused},
    {"Utf8_OverlongDigit", "\xC0\xB1", kPoint, kRefused},
    {"Utf8_OverlongPoint",
     "1\xC0\xAE"
     "5",
     kPoint, kRefused},
    {"Utf8_OverlongThreeByteDigit", "\xE0\x80\xB1", kPoint, kRefused},
    {"Utf8_OverlongFullWidthOne", "\xF0\x8F\xBC\x91", kPoint, kRefused},
    {"Utf8_TruncatedIdeographicSpace", "1\xE3\x80", kPoint, kRefused},
    {"Utf8_TruncatedFullWidthDigit",
     "\xEF\xBC"
     "5",
     kPoint, kRefused},
    {"Utf8_Surrogate", "1\xED\xA0\x80", kPoint, kRefused},
    {"Utf8_AboveUnicode", "1\xF4\x90\x80\x80", kPoint, kRefused},
    {"Nul_Trailing", "12\0"sv, kPoint, kRefused},
    {"Nul_Inside", "12\0.6"sv, kPoint, kRefused},
    {"Nul_Leading",
     "\0"
     "12"sv,
     kPoint, kRefused},
};

// A parameterized fixture over kRows that holds no state.
class ReadNumberTable : public testing::TestWithParam<ReadRow> {};

TEST_P(ReadNumberTable, ReadsExactlyOrRefuses) {
    const ReadRow& row = GetParam();
    const auto got = vcl::ReadNumber(row.text, SettingsWith(row.separator));
    // ASSERT ends the row here when read and refusal disagree, so *got is never taken from an
    // empty optional.
    ASSERT_EQ(got.has_value(), row.expected.has_value());
    if (row.expected) {
        EXPECT_EQ(*got, *row.expected);
        // Needed because == treats -0.0 and 0.0 as equal. For the row that reads "-0" and expects
        // 0.0, only this signbit comparison requires the result to be positive zero.
        EXPECT_EQ(std::signbit(*got), std::signbit(*row.expected));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ReadNumberTable, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<ReadRow>& row) {
                             // Test names come from row.name, and GoogleTest accepts only letters,
                             // digits and underscores in them.
                             return std::string(row.param.name);
                         });

// The shortest text that std::to_chars writes for a double reads back as that double: an
// independent reference for the conversion, over values no hand-made table would think of.
std::string Shortest(double value) {
    // std::to_chars without a format writes the shortest text that reads back to the same double.
    // 64 bytes hold any such text, and the string ends at result.ptr.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// The same text as a Japanese input method would put it.
std::string FullWidth(std::string_view ascii) {
    // Each digit becomes the two bytes 0xEF 0xBC followed by 0x90 plus the digit, so '7' ends in
    // byte 0x97. Point, minus, plus and lower-case e become their full-width strings, and every
    // other character passes through unchanged.
    std::string wide;
    for (const char c : ascii) {
        if (c >= '0' && c <= '9') {
            const auto offset = static_cast<unsigned char>(c - '0');
            wide += "\xEF\xBC";
            wide += static_cast<char>(0x90u + offset);
        } else if (c == '.') {
            wide += "．";
        } else if (c == '-') {
            wide += "－";
        } else if (c == '+') {
            wide += "＋";
        } else if (c == 'e') {
            wide += "ｅ";
        } else {
            wide += c;
        }
    }
    return wide;
}

std::vector<double> RoundTripValues() {
    // Ten hand-picked values come first, among them 0.0, the smallest normal double and both
    // largest finite doubles.
    std::vector<double> values = {12.6,
                                  -1.5,
                                  0.1,
                                  1.0 / 3.0,
                                  1e22,
                                  1e23,
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::max(),
                                  -std::numeric_limits<double>::max(),
                                  0.0};
    std::mt19937_64 bits(20240611); // fixed seed: the same values on every run
    while (values.size() < 2000) {
        // Random 64-bit patterns read as doubles reach every exponent. Only normal ones are kept,
        // so no zero, subnormal, infinity or NaN is added, and the loop stops at 2000 values.
        const double value = std::bit_cast<double>(bits());
        if (std::isnormal(value)) {
            values.push_back(value);
        }
    }
    return values;
}

// "1.234" or "5.125e-7": a comma locale refuses it, as a German reader sees a thousands group.
// "0.125" or "1234.567" is no group.
bool PointWithThreeDigits(std::string_view text) {
    // Only the first point counts, and a shortest to_chars text holds at most one.
    const auto point = text.find('.');
    if (point == std::string_view::npos)
        return false;
    const auto end = text.find_first_not_of("0123456789", point + 1);
    // Skips a leading minus, so "-1.000" is judged by its whole part "1".
    const std::size_t sign = text.starts_with('-') ? 1 : 0;
    const std::string_view whole = text.substr(sign, point - sign);
    // Traced: "1.234" has its point at 1 and no non-digit after it, so 5 - 1 - 1 = 3 digits with
    // whole part "1", which gives true. "5.125e-7" stops at the 'e' at 5, again 3 digits, so true.
    // "0.125" fails on its leading 0, and "1234.567" fails on its four whole digits.
    return (end == std::string_view::npos ? text.size() : end) - point - 1 == 3 && !whole.empty() &&
           whole.size() <= 3 && whole.front() != '0';
}

TEST(ReadNumberRoundTrip, ShortestTextReadsBackInBothLocalesAndFullWidth) {
    for (const double value : RoundTripValues()) {
        // Both reads are compared by bit pattern, so the reader must give exactly the double that
        // to_chars started from, not merely a close one.
        const std::string text = Shortest(value);
        SCOPED_TRACE(text);
        // separator == kComma compares pointers; that works because the loop yields these same two
        // constants.
        for (const char* separator : {kPoint, kComma}) {
            const auto settings = SettingsWith(separator);
            const auto ascii = vcl::ReadNumber(text, settings);
            const auto wide = vcl::ReadNumber(FullWidth(text), settings);
            // A comma locale must refuse group-like texts in both ASCII and full-width form, as
            // the Group_ rows of the table do.
            if (separator == kComma && PointWithThreeDigits(text)) {
                EXPECT_FALSE(ascii.has_value());
                EXPECT_FALSE(wide.has_value());
                continue;
            }
            ASSERT_TRUE(ascii.has_value());
            ASSERT_TRUE(wide.has_value());
            // Comparing bits rather than values also tells 0.0 from -0.0.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(*ascii), std::bit_cast<std::uint64_t>(value));
            EXPECT_EQ(std::bit_cast<std::uint64_t>(*wide), std::bit_cast<std::uint64_t>(value));
        }
    }
}

TEST(ReadNumberRoundTrip, CommaLocaleReadsTheCommaFormOfEveryValue) {
    const auto comma = SettingsWith(kComma);
    for (const double value : RoundTripValues()) {
        std::string text = Shortest(value);
        // The text holds at most one point, so this gives its comma form: "1.234" becomes "1,234",
        // which the comma locale must read as 1.234 with no group refusal.
        std::replace(text.begin(), text.end(), '.', ',');
        SCOPED_TRACE(text);
        const auto read = vcl::ReadNumber(text, comma);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(value));
    }
}

// A separator setting with a character that also belongs to numbers adds nothing; any other
// setting, whatever its length, is read as the separator it is.
TEST(ReadNumberSettings, UnusableSeparatorSettingsAddNothing) {
    // Each setting holds a sign, a blank, a digit, a lone invalid byte, or no text at all. With
    // any of them, the point still reads and the comma stays refused.
    for (const char* separator : {"", "'1", "-", "+", " ", "\u3000", "\n", "\xFF"}) {
        SCOPED_TRACE(separator);
        const auto settings = SettingsWith(separator);
        EXPECT_EQ(vcl::ReadNumber("12.6", settings), std::optional<double>(12.6));
        EXPECT_EQ(vcl::ReadNumber("12,6", settings), kRefused);
        // The empty setting has no text to put between the digits, so this check is made only for
        // the others.
        if (*separator != '\0') {
            EXPECT_EQ(vcl::ReadNumber(std::string("12") + separator + "6", settings), kRefused);
        }
    }
}

TEST(ReadNumberSettings, OtherSeparatorsAreReadAsTyped) {
    // Multi-character settings, such as two points or a mark followed by U+066B, are matched as a
    // whole.
    for (const char* separator : {"'", "\u066B", "..", "\u00B7", "\u200F\u066B"}) {
        SCOPED_TRACE(separator);
        const auto settings = SettingsWith(separator);
        EXPECT_EQ(vcl::ReadNumber(std::string("12") + separator + "6", settings),
                  std::optional<double>(12.6));
        EXPECT_EQ(vcl::ReadNumber("12.6", settings), std::optional<double>(12.6));
        EXPECT_EQ(vcl::ReadNumber("12,6", settings), kRefused);
    }
    // With a full-width comma setting, an ASCII comma reads as the separator too, and a point
    // before exactly three digits is refused as a group.
    EXPECT_EQ(vcl::ReadNumber("12,6", SettingsWith("，")), std::optional<double>(12.6));
    EXPECT_EQ(vcl::ReadNumber("12.000", SettingsWith("，")), kRefused);
}

// Why a text gives no number: the messages are built on it.
struct FaultRow {
    // The same layout as ReadRow, except that it holds the reason ReadNumberExplained must report.
    const char* name;
    std::string_view text;
    const char* separator;
    vcl::TNumberFault fault;
};

// Prints only the name; the text of some rows is too long to be useful in a message.
void PrintTo(const FaultRow& row, std::ostream* out) {
    *out << row.name;
}

using vcl::TNumberFault;
// SixHundredDigits is 12 strings of 49 nines plus 12 more, 600 digits in all, far above the
// largest double. GroupOverflowInCommaLocale shows that the group check is reported ahead of the
// overflow. A zero mantissa gives None whatever its exponent.
const FaultRow kFaultRows[] = {
    {"Read", "12.6", kPoint, TNumberFault::None},
    {"Letters", "abc", kPoint, TNumberFault::NotANumber},
    {"Empty", "", kPoint, TNumberFault::NotANumber},
    {"Overflow", "1e999", kPoint, TNumberFault::TooLarge},
    {"NegativeOverflow", "-1e999", kPoint, TNumberFault::TooLarge},
    {"JustAboveLargest", "1.7976931348623159e308", kPoint, TNumberFault::TooLarge},
    {"SixHundredDigits",
     std::string_view("9999999999999999999999999999999999999999999999999"
                      "9999999999999999999999999999999999999999999999999"
                      "9999999999999999999999999999999999999999999999999"
                      "9999999999999999999999999999999999999999999999999"
                      "9999999999999999999999999999999999999999999999999"
                      "9999999999999999999999999999999999999999999999999"
                      "9999999999999999999999999999999999999999999999999"
                      "9999999999999999999999999999999999999999999999999"
                      "9999999999999999999999999999999999999999999999999"
                      "9999999999999999999999999999999999999999999999999"
                      "9999999999999999999999999999999999999999999999999"
                      "9999999999999999999999999999999999999999999999999"
                      "999999999999"),
     kPoint, TNumberFault::TooLarge},
    {"LongZeroFractionOverflow", "0.0000000001e320", kPoint, TNumberFault::TooLarge},
    {"HugeExponentDigits", "1e99999999999999999999999", kPoint, TNumberFault::TooLarge},
    {"Underflow", "1e-400", kPoint, TNumberFault::TooSmall},
    {"NegativeUnderflow", "-1e-400", kPoint, TNumberFault::TooSmall},
    {"Subnormal", "1e-310", kPoint, TNumberFault::TooSmall},
    {"JustBelowNormal", "2.2250738585072011e-308", kPoint, TNumberFault::TooSmall},
    {"ManyDigitsTimesTinyExponent", "123456789e-330", kPoint, TNumberFault::TooSmall},
    {"HugeNegativeExponentDigits", "5e-99999999999999999999999", kPoint, TNumberFault::TooSmall},
    {"ZeroWithHugeExponent", "0e99999", kPoint, TNumberFault::None},
    {"GroupInCommaLocale", "1.000", kComma, TNumberFault::AmbiguousPoint},
    {"GroupOverflowInCommaLocale", "1.000e999", kComma, TNumberFault::AmbiguousPoint},
    {"GroupInPointLocale", "1.000", kPoint, TNumberFault::None},
    {"LeadingZeroInCommaLocale", "0.125", kComma, TNumberFault::None},
    {"CommaInPointLocale", "1,000", kPoint, TNumberFault::NotANumber},
};

class ReadNumberFaults : public testing::TestWithParam<FaultRow> {};

// Checks both entry points on each fault row.
TEST_P(ReadNumberFaults, SaysWhyATextGivesNoNumber) {
    const FaultRow& row = GetParam();
    const vcl::TNumberReading reading =
        vcl::ReadNumberExplained(row.text, SettingsWith(row.separator));
    EXPECT_EQ(reading.Fault, row.fault);
    if (row.fault != TNumberFault::None) {
        // On any fault, Value must be 0.0 and never a partial result.
        EXPECT_EQ(reading.Value, 0.0);
    }
    // Ties the two entry points together: ReadNumber gives a value exactly when the explained
    // reading has no fault.
    EXPECT_EQ(vcl::ReadNumber(row.text, SettingsWith(row.separator)).has_value(),
              row.fault == TNumberFault::None);
}

INSTANTIATE_TEST_SUITE_P(Rows, ReadNumberFaults, testing::ValuesIn(kFaultRows),
                         [](const testing::TestParamInfo<FaultRow>& row) {
                             return std::string(row.param.name);
                         });

// Every text the program writes reads back: FloatToStr's text in each locale's separator reads
// as the value the text shows, which FloatToStr writes the same again. The reference is
// std::from_chars on the same text with a point.
std::string WithPoint(std::string text, std::string_view separator) {
    // Replaces the first occurrence of the separator with a point. A text without it, such as
    // "1000", comes back unchanged, while with "," the text "12,6" becomes "12.6".
    const auto at = text.find(separator);
    return at == std::string::npos ? text : text.replace(at, separator.size(), ".");
}

double FromChars(const std::string& text) {
    double value = 0.0;
    // The result is not checked. On any failure, out of range included, from_chars leaves value
    // untouched, so 0.0 comes back.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Values a design may have, the edges of FloatToStr's plain notation, halves and tiny negatives.
std::vector<double> WrittenValues() {
    // Starts from the 2000 round-trip values and adds 20 edges, 2020 in all; 12.6 appears twice,
    // which only repeats a check.
    std::vector<double> values = RoundTripValues();
    for (const double edge : {0.5,
                              2.5,
                              -0.5,
                              25.2,
                              12.6,
                              1.52,
                              1.1,
                              1000.0,
                              2000.0,
                              1e-4,
                              9.99999999999999e-5,
                              1e15,
                              999999999999999.0,
                              -0.000001,
                              1.0000000000000002,
                              2.0000000000000004,
                              4.999999999999996,
                              0.30000000000000004,
                              123.456,
                              1000.5}) {
        values.push_back(edge);
    }
    return values;
}

// Parameterized over kLocaleSeparators, so each test runs once per separator text.
class WrittenTextReadsBack : public testing::TestWithParam<tarvok_test::LocaleSeparator> {};

TEST_P(WrittenTextReadsBack, InEveryLocaleSeparator) {
    vcl::TFormatSettings settings;
    // Each entry's text, ASCII or multi-byte, becomes the separator that FloatToStr writes and
    // ReadNumber reads.
    settings.DecimalSeparator = std::string(GetParam().text);
    for (const double value : WrittenValues()) {
        const std::string text = vcl::FloatToStr(value, settings);
        SCOPED_TRACE(text);
        // 15 digits of the smallest normal doubles name a subnormal number, which the reader
        // refuses; the window refuses such values before it writes them.
        if (!std::isnormal(FromChars(WithPoint(text, GetParam().text))) && value != 0)
            continue;
        const auto read = vcl::ReadNumber(text, settings);
        ASSERT_TRUE(read.has_value());
        // Compared with what the text says rather than with value, since FloatToStr may write
        // fewer digits than value needs.
        EXPECT_EQ(*read, FromChars(WithPoint(text, GetParam().text)));
        // Writing the read value again must give the same text, so repeated reads and writes never
        // drift.
        EXPECT_EQ(vcl::FloatToStr(*read, settings), text);
    }
}

// A value of at most 15 significant digits is written exactly, so it reads back to itself.
TEST_P(WrittenTextReadsBack, FifteenDigitValuesExactly) {
    vcl::TFormatSettings settings;
    settings.DecimalSeparator = std::string(GetParam().text);
    std::mt19937_64 random(20261215); // fixed seed: the same values on every run
    // Mantissas of up to 15 digits and either sign, scaled by powers of ten from -320 through 300.
    std::uniform_int_distribution<std::int64_t> mantissa(-999999999999999, 999999999999999);
    std::uniform_int_distribution<int> exponent(-320, 300);
    for (int i = 0; i < 3000; ++i) {
        const std::string decimal =
            std::to_string(mantissa(random)) + "e" + std::to_string(exponent(random));
        const double value = FromChars(decimal);
        // Skips draws that give zero (mantissa 0), a subnormal, or text out of double range, for
        // which from_chars leaves 0.0; the reader refuses all of these.
        if (!std::isnormal(value) || !std::isnormal(FromChars(Shortest(value))))
            continue;
        SCOPED_TRACE(decimal);
        const auto read = vcl::ReadNumber(vcl::FloatToStr(value, settings), settings);
        ASSERT_TRUE(read.has_value());
        // Bit equality: a value of at most 15 digits must pass through FloatToStr and ReadNumber
        // unchanged.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(value));
    }
}

// Each test runs once per entry of kLocaleSeparators and is named after that entry.
INSTANTIATE_TEST_SUITE_P(Separators, WrittenTextReadsBack,
                         testing::ValuesIn(tarvok_test::kLocaleSeparators),
                         [](const testing::TestParamInfo<tarvok_test::LocaleSeparator>& row) {
                             return std::string(row.param.name);
                         });

// The overload without settings follows the process-wide FormatSettings.
class ReadNumberGlobalSettings : public testing::Test {
protected:
    // Saves the process-wide settings before each test and restores them after, so a changed
    // separator does not reach later tests.
    void SetUp() override { saved_ = vcl::FormatSettings; }
    void TearDown() override { vcl::FormatSettings = saved_; }

private:
    vcl::TFormatSettings saved_;
};

TEST_F(ReadNumberGlobalSettings, FollowsTheProcessWideSeparator) {
    // With a comma separator both the comma and the point read; after switching to a point, the
    // comma is refused.
    vcl::FormatSettings.DecimalSeparator = kComma;
    EXPECT_EQ(vcl::ReadNumber("12,6"), std::optional<double>(12.6));
    EXPECT_EQ(vcl::ReadNumber("12.6"), std::optional<double>(12.6));
    vcl::FormatSettings.DecimalSeparator = kPoint;
    EXPECT_EQ(vcl::ReadNumber("12,6"), kRefused);
    EXPECT_EQ(vcl::ReadNumber("12.6"), std::optional<double>(12.6));
}

} // namespace
