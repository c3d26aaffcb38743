// Number texts against values worked out from each double's exact decimal expansion.
#include "vcl/SysUtils.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

namespace {

using vcl::FloatToStr;
using vcl::Format;
using vcl::IntToStr;
using vcl::String;

// Shared special values: the infinity and quiet NaN feed the not-finite rows of FloatToStr, the
// Format layout rows and the Round error rows, and the int64 limits pin both ends of IntToStr, %d
// and Round.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

// Builds settings for the overloads that take them explicitly. It starts from a
// default-constructed TFormatSettings and sets only DecimalSeparator, so a row that passes it does
// not depend on the process-wide vcl::FormatSettings.
vcl::TFormatSettings WithSeparator(std::string_view separator) {
    vcl::TFormatSettings settings;
    settings.DecimalSeparator = String(separator);
    return settings;
}

// Every test starts from a point separator and leaves the process-wide settings as it found them.
class NumberTextTest : public testing::Test {
protected:
    // Saves the whole settings object before forcing a point, so TearDown can restore every field
    // and not only the separator. Tests that write vcl::FormatSettings, such as the
    // FollowsProcessSettings cases, then cannot leak a comma into later tests.
    void SetUp() override {
        saved_ = vcl::FormatSettings;
        vcl::FormatSettings.DecimalSeparator = ".";
    }
    // Restores by assignment after each test; gtest runs TearDown even when an expectation in the
    // test failed.
    void TearDown() override { vcl::FormatSettings = saved_; }

private:
    // Copy of the process settings taken in SetUp and written back in TearDown of the same test.
    vcl::TFormatSettings saved_;
};

// The same save-and-restore as NumberTextTest, as a parameterized fixture templated on the row
// type. The FloatRow, FixedRow and IntegerFieldRow tables use it; the IntToStr, FormatError and
// Round tables derive from plain TestWithParam and get no settings reset.
template <class Row>
class NumberTextTableTest : public testing::TestWithParam<Row> {
protected:
    void SetUp() override {
        saved_ = vcl::FormatSettings;
        vcl::FormatSettings.DecimalSeparator = ".";
    }
    void TearDown() override { vcl::FormatSettings = saved_; }

private:
    vcl::TFormatSettings saved_;
};

// Name generator for INSTANTIATE_TEST_SUITE_P: each row's name becomes the test suffix, so names
// must be unique within a suite and made of letters, digits and underscores, as gtest requires.
template <class Row>
std::string RowName(const testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

// Failure messages name the row instead of dumping its bytes.
template <class Row>
requires requires(const Row& row) {
    // The constraint enables this overload just for types with a name member, which each row
    // struct here has, including FormatErrorRow whose std::function could not be printed usefully.
    row.name;
}
// Found through argument-dependent lookup because the row structs live in this same namespace, so
// gtest uses it when it prints a parameter.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// --- IntToStr ---------------------------------------------------------------------------------

struct IntRow {
    const char* name;
    std::int64_t value;
    const char* expected;
};

class IntToStrTest : public testing::TestWithParam<IntRow> {};

// Each row goes through the int64 overload. Int64Min must still come out with its sign and all 19
// digits, although its magnitude has no positive int64 counterpart.
TEST_P(IntToStrTest, WritesDecimalDigits) {
    EXPECT_EQ(IntToStr(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, IntToStrTest,
                         testing::Values(IntRow{"Zero", 0, "0"}, IntRow{"Seven", 7, "7"},
                                         IntRow{"MinusOne", -1, "-1"},
                                         IntRow{"MinusTen", -10, "-10"},
                                         IntRow{"Billion", 1000000000, "1000000000"},
                                         IntRow{"Int64Max", kInt64Max, "9223372036854775807"},
                                         IntRow{"Int64Min", kInt64Min, "-9223372036854775808"}),
                         RowName<IntRow>);

// --- FloatToStr -------------------------------------------------------------------------------
// Each expectation: the exact expansion rounded to 18 digits (ties to even), then cut to 15
// digits looking only at digits 16..18 (>= 500 rounds up).

struct FloatRow {
    const char* name;
    double value;
    const char* expected;
    // Defaults to a point; the Separators suite sets a comma or a two-byte UTF-8 separator, which
    // WithSeparator passes through as explicit settings.
    const char* separator = ".";
};

using FloatToStrTest = NumberTextTableTest<FloatRow>;

// Calls the overload that takes settings, so the row's separator decides the text whatever the
// process settings hold.
TEST_P(FloatToStrTest, MatchesPlatformText) {
    const FloatRow& row = GetParam();
    EXPECT_EQ(FloatToStr(row.value, WithSeparator(row.separator)), row.expected);
}

// Values inside the plain range, where at most 15 significant digits survive and trailing fraction
// zeros drop. So 100.0 gives "100" with no separator, and -0.0 loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Plain, FloatToStrTest,
    testing::Values(FloatRow{"Zero", 0.0, "0"}, FloatRow{"NegativeZero", -0.0, "0"},
                    FloatRow{"Hundred", 100.0, "100"}, FloatRow{"OnePointOne", 1.1, "1.1"},
                    FloatRow{"Tenth", 0.1, "0.1"},
                    // 0.300000000000000044|: digits 16..18 are 044
                    FloatRow{"PointOnePlusPointTwo", 0.1 + 0.2, "0.3"},
                    // 0.666666666666666630 -> 630 rounds up
                    FloatRow{"TwoThirds", 2.0 / 3.0, "0.666666666666667"},
                    FloatRow{"MinusTwoThirds", -2.0 / 3.0, "-0.666666666666667"},
                    FloatRow{"OneThird", 1.0 / 3.0, "0.333333333333333"},
                    // 25.1999999999999993 -> 993 rounds up and carries
                    FloatRow{"TwelvePointSixTimesTwo", 12.6 * 2, "25.2"},
                    FloatRow{"Pi", 3.141592653589793, "3.14159265358979"},
                    FloatRow{"SmallWithLeadingZeros", 0.000123, "0.000123"},
                    FloatRow{"PlainWithFraction", 123456.789, "123456.789"},
                    FloatRow{"HundredTrillion", 1e14, "100000000000000"}),
    RowName<FloatRow>);

// Rows where the two-stage rounding decides. 123456789012344.5 is exact, so its 18 digits are
// 123456789012344500 and digits 16..18 are 500, which rounds the 15-digit cut up to ...345 instead
// of to the even ...344. A carry can also add a digit, turning 0.999999999999999889 into 1.
INSTANTIATE_TEST_SUITE_P(
    HalvesAndCarries, FloatToStrTest,
    testing::Values(
        // Exact, digits 16..18 are 500: away from zero, where ties-to-even would keep ...344.
        FloatRow{"HalfGoesAway", 123456789012344.5, "123456789012345"},
        FloatRow{"NegativeHalfGoesAway", -123456789012344.5, "-123456789012345"},
        // 1.23280598324682499|90... becomes ...500 at 18 digits, then rounds up at 15; the exact
        // value alone would round down.
        FloatRow{"EighteenDigitsLiftToHalf", 1.232805983246825, "1.23280598324683"},
        FloatRow{"EighteenDigitsLiftToHalfAgain", 3.054087413844365, "3.05408741384437"},
        // 0.999999999999999889 carries into a new digit.
        FloatRow{"NearlyOne", 0.9999999999999999, "1"},
        FloatRow{"JustAboveOne", 1.0000000000000002, "1"},
        // 9.99999999999999822
        FloatRow{"JustBelowTen", 9.999999999999998, "10"},
        // 999.999999999999886
        FloatRow{"JustBelowThousand", 999.9999999999999, "1000"},
        // 0.123456789012345677
        FloatRow{"LastDigitUp", 0.12345678901234568, "0.123456789012346"},
        // 99999999999999.9844 carries to 15 digits and stays plain.
        FloatRow{"CarryToHundredTrillion", 99999999999999.98, "100000000000000"}),
    RowName<FloatRow>);

// The rows expect the plain form for magnitudes from 1E-4 up to just under 1E15 after the 15-digit
// rounding, and the E form otherwise. The E form has no plus sign, no leading exponent zeros and
// no trailing mantissa zeros. For example, 999999999999999.5 rounds to 1000000000000000 and so
// reads 1E15.
INSTANTIATE_TEST_SUITE_P(
    ExponentSwitch, FloatToStrTest,
    testing::Values(
        FloatRow{"TenToFifteen", 1e15, "1E15"}, FloatRow{"MinusTenToFifteen", -1e15, "-1E15"},
        // 999999999999999.375
        FloatRow{"JustBelowTenToFifteen", 999999999999999.4, "999999999999999"},
        // Rounds up to 1E15, so it takes the exponent form.
        FloatRow{"HalfBelowTenToFifteen", 999999999999999.5, "1E15"},
        FloatRow{"MinusHalfBelowTenToFifteen", -999999999999999.5, "-1E15"},
        FloatRow{"DoubleBelowTenToFifteen", 999999999999999.875, "1E15"},
        FloatRow{"TenToMinusFour", 0.0001, "0.0001"},
        FloatRow{"MinusTenToMinusFour", -0.0001, "-0.0001"},
        FloatRow{"JustAboveTenToMinusFour", 1.0000000000000005e-4, "0.0001"},
        // 9.99899999999999996E-5
        FloatRow{"BelowTenToMinusFour", 0.00009999, "9.999E-5"},
        FloatRow{"MinusBelowTenToMinusFour", -0.00009999, "-9.999E-5"},
        // 9.99999999999999912E-5 rounds up to 1E-4, so it reads plain.
        FloatRow{"DoubleBelowTenToMinusFour", 9.999999999999999e-5, "0.0001"},
        // 9.99999999999998964E-5
        FloatRow{"FifteenNinesBelowTenToMinusFour", 9.99999999999999e-5, "9.99999999999999E-5"},
        FloatRow{"TenToMinusFive", 1e-5, "1E-5"},
        // 1.49999999999999993E-7
        FloatRow{"TinyNegative", -1.5e-7, "-1.5E-7"},
        // 123456789012345680
        FloatRow{"SeventeenDigitInteger", 123456789012345678.0, "1.23456789012346E17"},
        // 1.23456789012345684E20
        FloatRow{"TwentyOneDigitInteger", 123456789012345678901.0, "1.23456789012346E20"},
        FloatRow{"TenToTwentyOne", 1e21, "1E21"}, FloatRow{"TenToThreeHundred", 1e300, "1E300"},
        // 1.79769313486231571E308
        FloatRow{"Largest", std::numeric_limits<double>::max(), "1.79769313486232E308"},
        // 2.22507385850720138E-308: the trailing zero of the 15 digits goes.
        FloatRow{"SmallestNormal", std::numeric_limits<double>::min(), "2.2250738585072E-308"},
        // 4.94065645841246544E-324
        FloatRow{"SmallestSubnormal", std::numeric_limits<double>::denorm_min(),
                 "4.94065645841247E-324"}),
    RowName<FloatRow>);

// Non-finite values are expected as upper-case words, with a minus shown only before INF.
INSTANTIATE_TEST_SUITE_P(NotFinite, FloatToStrTest,
                         testing::Values(FloatRow{"NaN", kNaN, "NAN"},
                                         FloatRow{"Infinity", kInf, "INF"},
                                         FloatRow{"MinusInfinity", -kInf, "-INF"}),
                         RowName<FloatRow>);

// The separator replaces the point in both the plain and the E form, and it is absent from whole
// numbers. The last row uses a two-byte UTF-8 separator, which must appear whole between the
// digits.
INSTANTIATE_TEST_SUITE_P(Separators, FloatToStrTest,
                         testing::Values(FloatRow{"CommaPlain", 1.52, "1,52", ","},
                                         FloatRow{"CommaExponent", 1e-7 * 1.5, "1,5E-7", ","},
                                         FloatRow{"CommaLargeExponent", 1.5e20, "1,5E20", ","},
                                         FloatRow{"CommaInteger", 100.0, "100", ","},
                                         FloatRow{"CommaNegative", -1234.5, "-1234,5", ","},
                                         FloatRow{"MultiByteSeparator", 2.5, "2\u066B5", "\u066B"}),
                         RowName<FloatRow>);

// The overload without settings reads vcl::FormatSettings at call time, so a change made after
// SetUp takes effect at once, while explicit settings ignore the global value. TearDown puts the
// point back.
TEST_F(NumberTextTest, FloatToStrFollowsProcessSettings) {
    vcl::FormatSettings.DecimalSeparator = ",";
    EXPECT_EQ(FloatToStr(1.52), "1,52");
    EXPECT_EQ(FloatToStr(1.52, WithSeparator(".")), "1.52");
}

// --- Format %f --------------------------------------------------------------------------------
// Each expectation: the 18-digit expansion cut to P decimals, halves away from zero.

struct FixedRow {
    const char* name;
    // The full format string rather than just a precision, so one row can test width, alignment
    // and surrounding text along with the value.
    const char* format;
    double value;
    const char* expected;
    const char* separator = ".";
};

using FormatFixedTest = NumberTextTableTest<FixedRow>;

TEST_P(FormatFixedTest, MatchesPlatformText) {
    const FixedRow& row = GetParam();
    // Settings come second and the value after them, so the row's separator wins over the process
    // setting.
    EXPECT_EQ(Format(row.format, WithSeparator(row.separator), row.value), row.expected);
}

// Here the fixed rule and printf-style round-half-even on the binary value can disagree. Exact
// halves such as 0.125 and 2.5 round away from zero. Values just under a half stay down: 1.005 is
// 1.00499999999999989, whose 18 digits keep the 4. A value whose 18-digit form becomes an exact
// half goes up: 1.0585 becomes 1.05850000000000000 and then 1.059.
INSTANTIATE_TEST_SUITE_P(
    Halves, FormatFixedTest,
    testing::Values(
        // Exact halves: away from zero, where printf would go to even.
        FixedRow{"EighthToTwoDecimals", "%.2f", 0.125, "0.13"},
        FixedRow{"TwoAndHalfToWhole", "%.0f", 2.5, "3"}, FixedRow{"HalfToWhole", "%.0f", 0.5, "1"},
        FixedRow{"OneAndHalfToWhole", "%.0f", 1.5, "2"},
        FixedRow{"MinusTwoAndHalfToWhole", "%.0f", -2.5, "-3"},
        FixedRow{"MinusHalfToWhole", "%.0f", -0.5, "-1"},
        FixedRow{"TwoAndQuarterToOneDecimal", "%.1f", 2.25, "2.3"},
        // 0.499999999999999944
        FixedRow{"JustBelowHalfToWhole", "%.0f", 0.49999999999999994, "0"},
        // 1.00499999999999989
        FixedRow{"OnePointOOFive", "%.2f", 1.005, "1.00"},
        // 2.67499999999999982
        FixedRow{"TwoPointSixSevenFive", "%.2f", 2.675, "2.67"},
        // 0.0449999999999999983
        FixedRow{"FourAndHalfHundredths", "%.2f", 0.045, "0.04"},
        FixedRow{"MinusFourAndHalfHundredths", "%.2f", -0.045, "-0.04"},
        // 1.05849999999999999|64... is 1.05850000000000000 at 18 digits: up, unlike printf.
        FixedRow{"EighteenDigitsLiftToHalf", "%.3f", 1.0585, "1.059"},
        FixedRow{"EighteenDigitsLiftToHalfBelowOne", "%.3f", 0.1245, "0.125"},
        FixedRow{"EighteenDigitsLiftToHalfCarries", "%.3f", 0.4995, "0.500"},
        // Exactly ...345.5625: ties to even at 18 digits gives ...345.562, which is kept.
        FixedRow{"EighteenDigitTieToEven", "%.3f", 123456789012345.5625, "123456789012345.562"}),
    RowName<FixedRow>);

// A rounding carry can run through every digit and lengthen the integer part, as with 99.999 to
// 100.00 and -9.96 to -10.0. By contrast, 9.995 and 0.995 stay below the half within their 18
// digits, so they keep 9.99 and 0.99.
INSTANTIATE_TEST_SUITE_P(Carries, FormatFixedTest,
                         testing::Values(
                             // 9.99499999999999922
                             FixedRow{"NineNinetyNineFive", "%.2f", 9.995, "9.99"},
                             // 0.994999999999999996
                             FixedRow{"PointNineNineFive", "%.2f", 0.995, "0.99"},
                             // 99.9989999999999952
                             FixedRow{"NinetyNineNineNineNine", "%.2f", 99.999, "100.00"},
                             // -9.96000000000000085
                             FixedRow{"MinusNinePointNineSix", "%.1f", -9.96, "-10.0"},
                             FixedRow{"NearlyOneToTwoDecimals", "%.2f", 0.9999999999999999,
                                      "1.00"}),
                         RowName<FixedRow>);

// A negative value whose text rounds to all zeros loses its minus sign, while one that rounds to a
// non-zero digit keeps it. At five decimals, -0.000001 gives 0.00000, but -0.000005 reaches half
// of the fifth decimal and gives -0.00001. Likewise -0.005 at two decimals is a tie at 18 digits
// and goes to -0.01.
INSTANTIATE_TEST_SUITE_P(SignOfZero, FormatFixedTest,
                         testing::Values(
                             // -9.99999999999999955E-7
                             FixedRow{"TinyNegativeToZero", "%2.5f", -0.000001, "0.00000"},
                             // -5.00000000000000041E-6
                             FixedRow{"TinyNegativeHalfUp", "%2.5f", -0.000005, "-0.00001"},
                             FixedRow{"NegativeZero", "%2.5f", -0.0, "0.00000"},
                             FixedRow{"MinusThousandthToTwoDecimals", "%.2f", -0.001, "0.00"},
                             FixedRow{"MinusFiveThousandthsToTwoDecimals", "%.2f", -0.005, "-0.01"},
                             FixedRow{"MinusFourTenthsToWhole", "%.0f", -0.4, "0"},
                             FixedRow{"Zero", "%.2f", 0.0, "0.00"},
                             FixedRow{"VeryTiny", "%.2f", 1e-20, "0.00"}),
                         RowName<FixedRow>);

// %f without a precision gives two decimals. Width pads on the left with spaces, or on the right
// after '-', and a width smaller than the text never truncates. An empty precision after the point
// means zero decimals, and NAN and INF are padded like numbers. Digits past the 18th significant
// one come out as zeros, as 0.1 at 20 decimals shows.
INSTANTIATE_TEST_SUITE_P(
    Layout, FormatFixedTest,
    testing::Values(FixedRow{"DefaultTwoDecimals", "%f", 1.0, "1.00"},
                    FixedRow{"WidthOnly", "%8f", 1.0, "    1.00"},
                    FixedRow{"WidthAndPrecision", "%8.2f", 3.14159, "    3.14"},
                    FixedRow{"WidthTooSmall", "%3.2f", 123.456, "123.46"},
                    FixedRow{"LeftAligned", "%-8.1f|", 2.5, "2.5     |"},
                    FixedRow{"NegativeInWidth", "%7.2f", -1.5, "  -1.50"},
                    FixedRow{"UpperCaseType", "%.1F", 0.25, "0.3"},
                    FixedRow{"EmptyPrecisionMeansWhole", "%.f", 2.5, "3"},
                    FixedRow{"InsideText", "r = %.3f mm", 12.3456, "r = 12.346 mm"},
                    // 0.100000000000000006: digits past the 18th are zeros
                    FixedRow{"PastEighteenDigits", "%.20f", 0.1, "0.10000000000000000600"},
                    FixedRow{"TenToTwenty", "%.1f", 1e20, "100000000000000000000.0"},
                    // The double is 123456789012345683968; 18 digits keep 123456789012345684.
                    FixedRow{"TwentyOneDigitInteger", "%.1f", 123456789012345678901.0,
                             "123456789012345684000.0"},
                    FixedRow{"NaN", "%6.2f", kNaN, "   NAN"},
                    FixedRow{"Infinity", "%f", kInf, "INF"},
                    FixedRow{"MinusInfinity", "%5.1f", -kInf, " -INF"}),
    RowName<FixedRow>);

// A comma stands in for the point in fixed text. A %.0f field prints no separator at all, and the
// sign rule for tiny negatives holds whatever the separator is.
INSTANTIATE_TEST_SUITE_P(
    Separators, FormatFixedTest,
    testing::Values(FixedRow{"CommaHalf", "%.1f", 2.25, "2,3", ","},
                    // 1234.56780000000003
                    FixedRow{"CommaWidth", "%10.3f", 1234.5678, "  1234,568", ","},
                    FixedRow{"CommaWhole", "%.0f", 2.5, "3", ","},
                    FixedRow{"CommaTinyNegative", "%2.5f", -0.000005, "-0,00001", ","},
                    // The width counts the two-byte separator as one character.
                    FixedRow{"MultiByteSeparatorWidth", "%6.2f", 1.5, "  1\u066B50", "\u066B"}),
    RowName<FixedRow>);

// The overload without settings uses the global comma, while explicit settings override it. A
// format holding only %% takes no value argument, so the settings overload works with none.
TEST_F(NumberTextTest, FormatFollowsProcessSettings) {
    vcl::FormatSettings.DecimalSeparator = ",";
    EXPECT_EQ(Format("%.2f", 1.5), "1,50");
    EXPECT_EQ(Format("%.2f", WithSeparator("."), 1.5), "1.50");
    EXPECT_EQ(Format("100%%", WithSeparator(".")), "100%");
}

TEST_F(NumberTextTest, FormatTakesFloat) {
    // 0.125F is exact in float and in double, so its half rounds away from zero just as it does
    // for a double.
    EXPECT_EQ(Format("%.2f", 0.125F), "0.13");
    // 0.100000001490116119 as a double
    EXPECT_EQ(Format("%.3f", 0.1F), "0.100");
    // At nine decimals the float's widening error shows: 0.100000001|49 has a tenth digit of 4, so
    // it rounds down.
    EXPECT_EQ(Format("%.9f", 0.1F), "0.100000001");
}

// --- Format %d, %s, %% ------------------------------------------------------------------------

TEST_F(NumberTextTest, FormatTakesEveryIntegerType) {
    // %d takes signed types with their sign and unsigned types over their full range, so uint64
    // max must print all 20 digits instead of wrapping to -1.
    EXPECT_EQ(Format("%d", 42), "42");
    EXPECT_EQ(Format("%d", static_cast<short>(-42)), "-42");
    EXPECT_EQ(Format("%d", 42L), "42");
    EXPECT_EQ(Format("%d", 42U), "42");
    EXPECT_EQ(Format("%d", static_cast<std::int8_t>(-128)), "-128");
    EXPECT_EQ(Format("%d", static_cast<unsigned char>(255)), "255");
    EXPECT_EQ(Format("%d", std::size_t{7}), "7");
    EXPECT_EQ(Format("%d", kInt64Min), "-9223372036854775808");
    EXPECT_EQ(Format("%d", kInt64Max), "9223372036854775807");
    EXPECT_EQ(Format("%d", std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
}

// The value is an int, so these rows test field layout, not range.
struct IntegerFieldRow {
    const char* name;
    const char* format;
    int value;
    const char* expected;
};

using FormatIntegerTest = NumberTextTableTest<IntegerFieldRow>;

// Calls the overload without settings, so the fixture's point is in force, though no row prints a
// separator.
TEST_P(FormatIntegerTest, LaysOutField) {
    EXPECT_EQ(Format(GetParam().format, GetParam().value), GetParam().expected);
}

// Precision on %d is a minimum digit count, zero-padded after any sign and applied before the
// width. So %6.3d of 7 becomes "007" and is then padded to six places with spaces. %D is accepted
// like %d.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatIntegerTest,
    testing::Values(IntegerFieldRow{"Zero", "%d", 0, "0"},
                    IntegerFieldRow{"Width", "%5d", 42, "   42"},
                    IntegerFieldRow{"NegativeWidth", "%5d", -42, "  -42"},
                    IntegerFieldRow{"WidthTooSmall", "%1d", -42, "-42"},
                    IntegerFieldRow{"LeftAligned", "%-5d|", 42, "42   |"},
                    IntegerFieldRow{"MinimumDigits", "%.3d", 7, "007"},
                    IntegerFieldRow{"MinimumDigitsNegative", "%.3d", -7, "-007"},
                    IntegerFieldRow{"MinimumDigitsInWidth", "%6.3d", 7, "   007"},
                    IntegerFieldRow{"UpperCaseType", "%D", 9, "9"},
                    IntegerFieldRow{"PercentAfter", "%d%%", 5, "5%"},
                    IntegerFieldRow{"InsideText", "n=%d;", 12, "n=12;"}),
    RowName<IntegerFieldRow>);

// Text arguments may be std::string, std::string_view, a char pointer or a literal. A null char
// pointer is expected to print as empty text, as the final empty field shows.
TEST_F(NumberTextTest, FormatTakesEveryTextType) {
    const std::string owned = "abc";
    const std::string_view view = "def";
    const char* pointer = "ghi";
    const char* none = nullptr;
    EXPECT_EQ(Format("%s|%s|%s|%s|%s", owned, view, pointer, "jkl", none), "abc|def|ghi|jkl|");
}

// Precision on %s cuts the text to that many characters. Width pads on the left, or on the right
// with '-', and never cuts.
TEST_F(NumberTextTest, FormatTextFields) {
    EXPECT_EQ(Format("%5s", "ab"), "   ab");
    EXPECT_EQ(Format("%-5s|", "ab"), "ab   |");
    EXPECT_EQ(Format("%1s", "abc"), "abc");
    EXPECT_EQ(Format("%.2s", "abcdef"), "ab");
    // Widths and precisions count characters, not UTF-8 bytes.
    EXPECT_EQ(Format("%4s", "\u65E5\u672C"), "  \u65E5\u672C");
    EXPECT_EQ(Format("%.1s", "\u65E5\u672C"), "\u65E5");
}

TEST_F(NumberTextTest, FormatMixesFieldsInOrder) {
    // Fields take arguments left to right, and %% takes none: "area", 3, 1.5 and 4.5 fill %s, %d,
    // %.1f and %5.2f, and the last becomes " 4.50" before the literal percent sign.
    EXPECT_EQ(Format("%s: %d x %.1f = %5.2f%%", "area", 3, 1.5, 4.5), "area: 3 x 1.5 =  4.50%");
    EXPECT_EQ(Format("100%%"), "100%");
    // A format without fields, including the empty one, comes back unchanged.
    EXPECT_EQ(Format("no fields"), "no fields");
    EXPECT_EQ(Format(""), "");
}

TEST_F(NumberTextTest, FormatIgnoresArgumentsLeftOver) {
    // Surplus arguments are dropped without error, unlike too few, which the error table expects
    // to throw.
    EXPECT_EQ(Format("%d", 1, 2), "1");
}

struct FormatErrorRow {
    const char* name;
    // Wrapping each call in std::function lets one table hold Format calls with different argument
    // lists; the call runs only inside EXPECT_THROW.
    std::function<String()> call;
};

class FormatErrorTest : public testing::TestWithParam<FormatErrorRow> {};

TEST_P(FormatErrorTest, ThrowsConvertError) {
    // The rows cover a field type that does not match its argument, missing arguments, unknown or
    // unsupported type letters, a format ending mid-field and an oversized width. Each of them is
    // expected to raise EConvertError rather than return partial text.
    EXPECT_THROW(GetParam().call(), vcl::EConvertError);
}

// LonePercentAtEnd ends on a bare '%', EndsInsideField stops after the width and point, and
// AbsurdWidth's width is larger than a 32-bit int can hold.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatErrorTest,
    testing::Values(FormatErrorRow{"IntegerFieldGivenDouble", [] { return Format("%d", 1.0); }},
                    FormatErrorRow{"IntegerFieldGivenText", [] { return Format("%d", "1"); }},
                    FormatErrorRow{"FixedFieldGivenInteger", [] { return Format("%f", 1); }},
                    FormatErrorRow{"FixedFieldGivenText", [] { return Format("%.2f", "1.0"); }},
                    FormatErrorRow{"TextFieldGivenInteger", [] { return Format("%s", 1); }},
                    FormatErrorRow{"TextFieldGivenDouble", [] { return Format("%s", 1.0); }},
                    FormatErrorRow{"NoArguments", [] { return Format("%d"); }},
                    FormatErrorRow{"TooFewArguments", [] { return Format("%d %d", 1); }},
                    FormatErrorRow{"UnknownType", [] { return Format("%x", 1); }},
                    FormatErrorRow{"ExponentTypeNotTaken", [] { return Format("%e", 1.0); }},
                    FormatErrorRow{"LonePercentAtEnd", [] { return Format("50%", 1); }},
                    FormatErrorRow{"EndsInsideField", [] { return Format("%5.", 1.0); }},
                    FormatErrorRow{"AbsurdWidth", [] { return Format("%99999999999d", 1); }}),
    RowName<FormatErrorRow>);

// --- Round ------------------------------------------------------------------------------------

struct RoundRow {
    const char* name;
    double value;
    std::int64_t expected;
};

class RoundTest : public testing::TestWithParam<RoundRow> {};

TEST_P(RoundTest, HalvesGoToEven) {
    // Round returns an int64 and breaks exact ties toward the even neighbour for both signs, so
    // 0.5 and -0.5 give 0 and 2.5 gives 2. This differs from the away-from-zero halves of
    // FloatToStr and Format.
    EXPECT_EQ(vcl::Round(GetParam().value), GetParam().expected);
}

// Above 2^52 every double is an integer, so 2^52 + 1 must come back unchanged and the tie at 2^52
// - 0.5 must land on the even 2^52. 9223372036854774784 is 2^63 - 1024, the largest double under
// 2^63, and it still fits. -2^63 fits as kInt64Min.
INSTANTIATE_TEST_SUITE_P(
    Table, RoundTest,
    testing::Values(RoundRow{"Zero", 0.0, 0}, RoundRow{"NegativeZero", -0.0, 0},
                    RoundRow{"Half", 0.5, 0}, RoundRow{"OneAndHalf", 1.5, 2},
                    RoundRow{"TwoAndHalf", 2.5, 2}, RoundRow{"ThreeAndHalf", 3.5, 4},
                    RoundRow{"MinusHalf", -0.5, 0}, RoundRow{"MinusOneAndHalf", -1.5, -2},
                    RoundRow{"MinusTwoAndHalf", -2.5, -2}, RoundRow{"MinusThreeAndHalf", -3.5, -4},
                    // floor(v + 0.5) would give 1 here: 0.49999999999999994 + 0.5 rounds to 1.0.
                    RoundRow{"JustBelowHalf", 0.49999999999999994, 0},
                    RoundRow{"MinusJustBelowHalf", -0.49999999999999994, 0},
                    RoundRow{"JustBelowTwoAndHalf", 2.4999999999999996, 2},
                    RoundRow{"JustAboveTwoAndHalf", 2.5000000000000004, 3},
                    RoundRow{"MinusSevenPointSix", -7.6, -8}, RoundRow{"Tiny", 1e-300, 0},
                    // 2^52 - 0.5: a tie whose odd neighbour must not win.
                    RoundRow{"HalfBelowTwoToFiftyTwo", 4503599627370495.5, 4503599627370496},
                    RoundRow{"MinusHalfBelowTwoToFiftyTwo", -4503599627370495.5, -4503599627370496},
                    // 2^52 + 1: adding 0.5 and flooring would lose it.
                    RoundRow{"TwoToFiftyTwoPlusOne", 4503599627370497.0, 4503599627370497},
                    RoundRow{"TwoToSixtyTwo", 4611686018427387904.0, 4611686018427387904},
                    RoundRow{"LargestBelowTwoToSixtyThree", 9223372036854774784.0,
                             9223372036854774784},
                    RoundRow{"MinusTwoToSixtyThree", -9223372036854775808.0, kInt64Min}),
    RowName<RoundRow>);

struct RoundErrorRow {
    const char* name;
    double value;
};

class RoundErrorTest : public testing::TestWithParam<RoundErrorRow> {};

TEST_P(RoundErrorTest, ThrowsInvalidOp) {
    // The static_cast discards the result, so only the exception is checked. 2^63 has no int64
    // counterpart, and -9223372036854777856 is the next double below -2^63, 2048 further out.
    EXPECT_THROW(static_cast<void>(vcl::Round(GetParam().value)), vcl::EInvalidOp);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RoundErrorTest,
    testing::Values(RoundErrorRow{"NaN", kNaN}, RoundErrorRow{"Infinity", kInf},
                    RoundErrorRow{"MinusInfinity", -kInf},
                    RoundErrorRow{"TwoToSixtyThree", 9223372036854775808.0},
                    RoundErrorRow{"BelowMinusTwoToSixtyThree", -9223372036854777856.0},
                    RoundErrorRow{"Huge", 1e300}),
    RowName<RoundErrorRow>);

// --- Round trips ------------------------------------------------------------------------------

// SplitMix64: a fixed sequence on every platform, unlike the standard distributions.
class DoubleSource {
public:
    // A random 52-bit fraction, a binary exponent in [lowest, highest] and a random sign.
    double Next(int lowest, int highest) {
        // The first draw supplies both the fraction, from its top 52 bits, and the sign, from its
        // lowest bit, which the shift leaves out of the fraction. The exponent takes a second
        // draw, so each value costs two steps of the state.
        const std::uint64_t bits = NextBits();
        // The top 52 bits scaled by 2^-52 lie in [0, 1), so fraction lies in [1, 2) and is exact;
        // each 52-bit significand is equally likely.
        const double fraction = 1.0 + static_cast<double>(bits >> 12) * 0x1p-52;
        // The inclusive count of exponents: -30..28 gives 59, so exponent = -30 + draw % 59.
        const auto span = static_cast<std::uint64_t>(highest - lowest + 1);
        const int exponent = lowest + static_cast<int>(NextBits() % span);
        // ldexp scales exactly; with exponents in -1000..1000 and a fraction below 2, the
        // magnitude stays normal and finite.
        const double magnitude = std::ldexp(fraction, exponent);
        return (bits & 1U) != 0 ? -magnitude : magnitude;
    }

private:
    // Adds a fixed increment to the state, then mixes the sum with xor-shifts and multiplications.
    // The output depends only on how many calls came before, so each run sees the same values.
    std::uint64_t NextBits() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31U);
    }

    // Fixed seed: each DoubleSource starts here, so both round-trip tests draw the same bit
    // sequence.
    std::uint64_t state_ = 20240601;
};

double Parse(const String& text) {
    double value = 0.0;
    // std::from_chars ignores the locale and expects a point, so the text must be made under the
    // fixture's point separator. It accepts the upper-case E exponent.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(result.ec, std::errc()) << text;
    // The whole text must be consumed; on a failed parse the test is marked failed and 0.0 is
    // returned.
    EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
    return value;
}

// Significant digits in "-1.2345E-7" or "0.000123": leading zeros do not count.
std::size_t SignificantDigits(std::string_view text) {
    // Drops the exponent first so its digits are not counted; the loop then skips the sign and
    // separator because they are not digits.
    text = text.substr(0, text.find('E'));
    std::string digits;
    for (const char c : text) {
        // A zero counts once a non-zero digit has been seen, so "0.000123" gives 3 while "100"
        // also gives 3.
        if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) {
            digits += c;
        }
    }
    return digits.size();
}

// Draws per round-trip test; each draw makes two NextBits calls.
constexpr int kRoundTripCount = 4000;

TEST_F(NumberTextTest, FloatToStrRoundTripsWithinFifteenDigits) {
    DoubleSource source;
    for (int i = 0; i < kRoundTripCount; ++i) {
        // Exponents -1000..1000 mostly give E-form text, since only about 2^-13..2^50 lies in the
        // plain range.
        const double value = source.Next(-1000, 1000);
        const String text = FloatToStr(value);
        const double parsed = Parse(text);
        // 15 digits err by at most half a unit in the 15th place, 5E-15 of the leading power of
        // ten; the 18-digit step adds 5E-18 of it and parsing half an ulp.
        EXPECT_LE(std::fabs(parsed - value), 5.2e-15 * std::fabs(value)) << text;
        EXPECT_LE(SignificantDigits(text), 15U) << text;
        // The form is judged from the parsed value, not the original, because 15-digit rounding
        // can push a value across a boundary, as 999999999999999.5 becomes 1E15.
        const bool plain = std::fabs(parsed) >= 1e-4 && std::fabs(parsed) < 1e15;
        EXPECT_EQ(text.find('E') == String::npos, plain) << text;
        // No text may end on a bare separator. The trailing-zero check below applies just to plain
        // text with a point, because E-form mantissas are covered by the digit count.
        EXPECT_NE(text.back(), '.') << text;
        if (plain && text.find('.') != String::npos) {
            EXPECT_NE(text.back(), '0') << text;
        }
    }
}

TEST_F(NumberTextTest, FixedFiveDecimalsRoundTripsWithinHalfAUnit) {
    DoubleSource source;
    for (int i = 0; i < kRoundTripCount; ++i) {
        const double value = source.Next(-30, 28); // below 2^29, well under 1E9
        const String text = Format("%.5f", value);
        const double parsed = Parse(text);
        // Half of the fifth decimal, plus the 18-digit step (below 5E-10 under 1E9) and parsing.
        const double tolerance = 0.5e-5 + 1e-9 + std::fabs(value) * 0x1p-52;
        EXPECT_LE(std::fabs(parsed - value), tolerance) << text;
        // Exactly five decimals must follow the point: from the point to the end is 6 characters,
        // counting the point itself.
        EXPECT_EQ(text.size() - text.find('.'), 6U) << text;
        // A value that rounds to zero must not print a minus, as in the SignOfZero rows; parsed ==
        // 0.0 holds for both signed zeros.
        if (parsed == 0.0) {
            EXPECT_NE(text.front(), '-') << text;
        }
    }
}

} // namespace
