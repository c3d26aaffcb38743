// ReadNumber: what users type into design fields, with and without a Japanese input method.
#include "vcl/NumberReader.h"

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

constexpr const char* kPoint = ".";
constexpr const char* kComma = ",";
constexpr std::optional<double> kRefused = std::nullopt;

struct ReadRow {
    const char* name;
    std::string_view text;
    const char* separator;
    std::optional<double> expected;
};

void PrintTo(const ReadRow& row, std::ostream* out) {
    *out << row.name << " \"" << row.text << "\" separator \"" << row.separator << '"';
}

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
    {"Space_Newline", "12.6\n", kPoint, kRefused},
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

class ReadNumberTable : public testing::TestWithParam<ReadRow> {};

TEST_P(ReadNumberTable, ReadsExactlyOrRefuses) {
    const ReadRow& row = GetParam();
    const auto got = vcl::ReadNumber(row.text, SettingsWith(row.separator));
    ASSERT_EQ(got.has_value(), row.expected.has_value());
    if (row.expected) {
        EXPECT_EQ(*got, *row.expected);
        EXPECT_EQ(std::signbit(*got), std::signbit(*row.expected));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ReadNumberTable, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<ReadRow>& row) {
                             return std::string(row.param.name);
                         });

// The shortest text that std::to_chars writes for a double reads back as that double: an
// independent reference for the conversion, over values no hand-made table would think of.
std::string Shortest(double value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// The same text as a Japanese input method would put it.
std::string FullWidth(std::string_view ascii) {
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
        const double value = std::bit_cast<double>(bits());
        if (std::isnormal(value)) {
            values.push_back(value);
        }
    }
    return values;
}

TEST(ReadNumberRoundTrip, ShortestTextReadsBackInBothLocalesAndFullWidth) {
    for (const double value : RoundTripValues()) {
        const std::string text = Shortest(value);
        SCOPED_TRACE(text);
        for (const char* separator : {kPoint, kComma}) {
            const auto settings = SettingsWith(separator);
            const auto ascii = vcl::ReadNumber(text, settings);
            const auto wide = vcl::ReadNumber(FullWidth(text), settings);
            ASSERT_TRUE(ascii.has_value());
            ASSERT_TRUE(wide.has_value());
            EXPECT_EQ(std::bit_cast<std::uint64_t>(*ascii), std::bit_cast<std::uint64_t>(value));
            EXPECT_EQ(std::bit_cast<std::uint64_t>(*wide), std::bit_cast<std::uint64_t>(value));
        }
    }
}

TEST(ReadNumberRoundTrip, CommaLocaleReadsTheCommaFormOfEveryValue) {
    const auto comma = SettingsWith(kComma);
    for (const double value : RoundTripValues()) {
        std::string text = Shortest(value);
        std::replace(text.begin(), text.end(), '.', ',');
        SCOPED_TRACE(text);
        const auto read = vcl::ReadNumber(text, comma);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(value));
    }
}

// Any separator setting other than a comma leaves the point as the only separator.
TEST(ReadNumberSettings, OtherSeparatorSettingsAddNothing) {
    for (const char* separator : {"", "'", "\u066B", ".."}) {
        SCOPED_TRACE(separator);
        const auto settings = SettingsWith(separator);
        EXPECT_EQ(vcl::ReadNumber("12.6", settings), std::optional<double>(12.6));
        EXPECT_EQ(vcl::ReadNumber("12'6", settings), kRefused);
        EXPECT_EQ(vcl::ReadNumber("12\u066B6", settings), kRefused);
    }
    EXPECT_EQ(vcl::ReadNumber("12,6", SettingsWith("，")), std::optional<double>(12.6));
    EXPECT_EQ(vcl::ReadNumber("12,6", SettingsWith("")), kRefused);
}

// The overload without settings follows the process-wide FormatSettings.
class ReadNumberGlobalSettings : public testing::Test {
protected:
    void SetUp() override { saved_ = vcl::FormatSettings; }
    void TearDown() override { vcl::FormatSettings = saved_; }

private:
    vcl::TFormatSettings saved_;
};

TEST_F(ReadNumberGlobalSettings, FollowsTheProcessWideSeparator) {
    vcl::FormatSettings.DecimalSeparator = kComma;
    EXPECT_EQ(vcl::ReadNumber("12,6"), std::optional<double>(12.6));
    EXPECT_EQ(vcl::ReadNumber("12.6"), std::optional<double>(12.6));
    vcl::FormatSettings.DecimalSeparator = kPoint;
    EXPECT_EQ(vcl::ReadNumber("12,6"), kRefused);
    EXPECT_EQ(vcl::ReadNumber("12.6"), std::optional<double>(12.6));
}

} // namespace
