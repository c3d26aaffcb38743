// "計算" with no display: which typed values it takes, that a refusal changes nothing, and the
// list, neutral zone and drawing of accepted designs against an independent evaluation.
#include "FormFixture.h"

#include "vcl/headless/Headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

using tarvok_test::FirstDifference;
using tarvok_test::FormFixture;
using tarvok_test::TakeSnapshot;
using TarvokHosei::TForm1;

using tarvok_test::Aperture;
using tarvok_test::Field;
using tarvok_test::Index;
using tarvok_test::MirrorRadius;
using tarvok_test::Parameter;
using tarvok_test::PlateRadius;

constexpr const char* kPoint = ".";
constexpr const char* kComma = ",";
constexpr const char* kArabic = "\u066B"; // Arabic and Persian

// The captions as the window shows them beside the fields.
constexpr const char* kApertureCaption = "主鏡口径（ｃｍ）";
constexpr const char* kMirrorCaption = "主鏡球面半径（ｃｍ）";
constexpr const char* kPlateCaption = "補正板半径（ｃｍ）";
constexpr const char* kParameterCaption = "補正板パラメーター";
constexpr const char* kIndexCaption = "ガラスの屈折率";

void Type(TForm1& form, Field field, const char* text) {
    (form.*field)->UserEdited(text);
}

std::string TextOf(const TForm1& form, Field field) {
    return (form.*field)->Text.Value();
}

// Rows print as their names, not as bytes.
template <class Row>
requires requires(const Row& row) {
    row.name;
}
std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << row.name;
}

// Writes a point-separator text with the given separator, whatever its length.
std::string Local(std::string text, const char* separator) {
    const auto point = text.find('.');
    return point == std::string::npos ? text : text.replace(point, 1, separator);
}

// ---------------------------------------------------------------------------------------------
// Limits and number forms, one field edited at a time.

struct LimitRow {
    const char* name;
    Field field;
    const char* text;
    const char* separator;
    const char* rewritten; // the field's text after an accepted calculation; nullptr: refused
    const char* caption;   // refused: the field the message names
    const char* says;      // refused: part of what the message says the field accepts
};

constexpr const char* kRefused = nullptr;

const LimitRow kLimitRows[] = {
    // The aperture lies between the plate's diameter and the sphere's, 2R = 200.
    {"Aperture_Zero", Aperture, "0", kPoint, kRefused, kApertureCaption, "25.2 以上 200 以下"},
    {"Aperture_Negative", Aperture, "-30", kPoint, kRefused, kApertureCaption, "200 以下"},
    {"Aperture_SphereDiameter", Aperture, "200", kPoint, "200", nullptr, nullptr},
    {"Aperture_JustAboveSphereDiameter", Aperture, "200.01", kPoint, kRefused, kApertureCaption,
     "主鏡の球面の直径 200 より大きい"},
    {"Aperture_JustAboveLargest", Aperture, "2000.01", kPoint, kRefused, kApertureCaption,
     "25.2 以上 200 以下"},
    {"Aperture_FullWidth", Aperture, "３０", kPoint, "30", nullptr, nullptr},

    // The mirror radius lies between 2H (f/0.5) and 200H (f/50).
    {"MirrorRadius_Zero", MirrorRadius, "0", kPoint, kRefused, kMirrorCaption,
     "25.2 以上 2520 以下"},
    {"MirrorRadius_Negative", MirrorRadius, "-100", kPoint, kRefused, kMirrorCaption,
     "25.2 以上 2520 以下"},
    {"MirrorRadius_SlowestLimit", MirrorRadius, "2520", kPoint, "2520", nullptr, nullptr},
    {"MirrorRadius_SlowerThanFifty", MirrorRadius, "2520.1", kPoint, kRefused, kMirrorCaption,
     "F/50"},
    {"MirrorRadius_Exponent", MirrorRadius, "2e2", kPoint, "200", nullptr, nullptr},
    // Far faster than f/0.5 before its cube underflows; see MirrorCubeUnderflowsOnATinyPlate in
    // DesignMessageTest.cpp for a mirror whose cube underflows.
    {"MirrorRadius_CubeUnderflows", MirrorRadius, "1e-120", kPoint, kRefused, kMirrorCaption,
     "F/0.5"},
    {"MirrorRadius_Huge", MirrorRadius, "1e120", kPoint, kRefused, kMirrorCaption, "F/50"},
    {"MirrorRadius_ReadOverflows", MirrorRadius, "1e999", kPoint, kRefused, kMirrorCaption,
     "25.2 以上 2520 以下"},

    // With the start-up mirror this plate makes an f/0.025 camera; see
    // LargestPlateFollowedWithAnF05Mirror below for it accepted with an f/0.5 mirror.
    {"PlateRadius_Largest", PlateRadius, "1000", kPoint, kRefused, kMirrorCaption, "F/0.5"},
    {"PlateRadius_JustAboveLargest", PlateRadius, "1000.01", kPoint, kRefused, kPlateCaption,
     "0.5 以上 50 以下"},
    {"PlateRadius_Zero", PlateRadius, "0", kPoint, kRefused, kPlateCaption, "0.5 以上 50 以下"},
    {"PlateRadius_MinusZero", PlateRadius, "-0", kPoint, kRefused, kPlateCaption,
     "0.5 以上 50 以下"},
    {"PlateRadius_TinyNegative", PlateRadius, "-0.000001", kPoint, kRefused, kPlateCaption,
     "0.5 以上 50 以下"},
    {"PlateRadius_Small", PlateRadius, "0.5", kPoint, "0.5", nullptr, nullptr},
    {"PlateRadius_SlowerThanFifty", PlateRadius, "0.49", kPoint, kRefused, kMirrorCaption, "F/50"},
    {"PlateRadius_TrailingZeros", PlateRadius, "12.60", kPoint, "12.6", nullptr, nullptr},
    {"PlateRadius_FullWidth", PlateRadius, "１２．６", kPoint, "12.6", nullptr, nullptr},
    {"PlateRadius_FullWidthSpaces", PlateRadius, "　１２．６　", kPoint, "12.6", nullptr, nullptr},
    {"PlateRadius_AsciiSpaces", PlateRadius, " 12.6 ", kPoint, "12.6", nullptr, nullptr},
    {"PlateRadius_CommaLocale", PlateRadius, "12,6", kComma, "12,6", nullptr, nullptr},
    {"PlateRadius_PointInCommaLocale", PlateRadius, "12.6", kComma, "12,6", nullptr, nullptr},
    {"PlateRadius_FullWidthCommaInCommaLocale", PlateRadius, "１２，６", kComma, "12,6", nullptr,
     nullptr},
    {"PlateRadius_CommaInPointLocale", PlateRadius, "12,6", kPoint, kRefused, kPlateCaption,
     "0.5 以上 50 以下"},
    {"PlateRadius_FullWidthCommaInPointLocale", PlateRadius, "１２，６", kPoint, kRefused,
     kPlateCaption, "0.5 以上 50 以下"},
    {"PlateRadius_ThousandsSeparator", PlateRadius, "1,000", kPoint, kRefused, kPlateCaption,
     "0.5 以上 50 以下"},
    {"PlateRadius_ThousandsAndDecimals", PlateRadius, "1,000.5", kPoint, kRefused, kPlateCaption,
     "0.5 以上 50 以下"},
    {"PlateRadius_ThousandsInCommaLocale", PlateRadius, "1.000,5", kComma, kRefused, kPlateCaption,
     "0,5 以上 50 以下"},
    {"PlateRadius_Empty", PlateRadius, "", kPoint, kRefused, kPlateCaption, "が空です"},
    {"PlateRadius_Blank", PlateRadius, "   ", kPoint, kRefused, kPlateCaption, "0.5 以上 50 以下"},
    {"PlateRadius_Unit", PlateRadius, "12.6cm", kPoint, kRefused, kPlateCaption,
     "0.5 以上 50 以下"},
    {"PlateRadius_InnerSpace", PlateRadius, "12 .6", kPoint, kRefused, kPlateCaption,
     "0.5 以上 50 以下"},
    {"PlateRadius_Letters", PlateRadius, "abc", kPoint, kRefused, kPlateCaption,
     "0.5 以上 50 以下"},
    {"PlateRadius_NaN", PlateRadius, "nan", kPoint, kRefused, kPlateCaption, "0.5 以上 50 以下"},
    {"PlateRadius_Infinity", PlateRadius, "inf", kPoint, kRefused, kPlateCaption,
     "0.5 以上 50 以下"},
    {"PlateRadius_LineBreakAfter", PlateRadius, "12\n", kPoint, "12", nullptr, nullptr},
    {"PlateRadius_LineBreaksAround", PlateRadius, "\r\n12.6\r\n", kPoint, "12.6", nullptr, nullptr},
    {"PlateRadius_TabAndLineBreak", PlateRadius, "\t12,5\n", kComma, "12,5", nullptr, nullptr},
    {"PlateRadius_LineBreakInside", PlateRadius, "1\n2", kPoint, kRefused, kPlateCaption,
     "数として読めません"},
    {"PlateRadius_ArabicSeparator", PlateRadius, "12\u066B5", kArabic, "12\u066B5", nullptr,
     nullptr},
    {"PlateRadius_PointInArabicLocale", PlateRadius, "12.5", kArabic, "12\u066B5", nullptr,
     nullptr},
    {"PlateRadius_CommaInArabicLocale", PlateRadius, "12,5", kArabic, kRefused, kPlateCaption,
     "0\u066B5 以上 50 以下"},
    {"PlateRadius_GroupInCommaLocale", PlateRadius, "12.600", kComma, kRefused, kPlateCaption,
     "「,」を使って"},
    {"PlateRadius_ThreeDecimalsInPointLocale", PlateRadius, "12.600", kPoint, "12.6", nullptr,
     nullptr},
    {"PlateRadius_Overflow", PlateRadius, "1e999", kPoint, kRefused, kPlateCaption, "大きすぎます"},
    {"PlateRadius_Underflow", PlateRadius, "1e-400", kPoint, kRefused, kPlateCaption,
     "0 に近すぎます"},
    {"PlateRadius_JustAboveLargestShownAsLargest", PlateRadius, "1000.0000000000002", kPoint,
     kRefused, kPlateCaption, "1000 よりわずかに大きい"},

    {"Parameter_Zero", Parameter, "0", kPoint, "0", nullptr, nullptr},
    {"Parameter_Two", Parameter, "2", kPoint, "2", nullptr, nullptr},
    {"Parameter_JustAboveTwo", Parameter, "2.0001", kPoint, kRefused, kParameterCaption,
     "0 以上 2 以下"},
    {"Parameter_Negative", Parameter, "-0.1", kPoint, kRefused, kParameterCaption, "0 以上 2 以下"},
    {"Parameter_FullWidthMinus", Parameter, "－0.1", kPoint, kRefused, kParameterCaption,
     "0 以上 2 以下"},
    {"Parameter_MathMinusZero", Parameter, "−0", kPoint, "0", nullptr, nullptr},
    {"Parameter_CommaLocale", Parameter, "1,5", kComma, "1,5", nullptr, nullptr},

    // The index of a solid optical material: 1.2 to 4.1.
    {"Index_One", Index, "1", kPoint, kRefused, kIndexCaption, "1.2 以上 4.1 以下"},
    {"Index_NearOne", Index, "1.0001", kPoint, kRefused, kIndexCaption,
     "屈折率が 1.2 より小さい固体の光学材料はない"},
    {"Index_Lowest", Index, "1.2", kPoint, "1.2", nullptr, nullptr},
    {"Index_Three", Index, "3", kPoint, "3", nullptr, nullptr},
    {"Index_Highest", Index, "4.1", kPoint, "4.1", nullptr, nullptr},
    {"Index_AboveHighest", Index, "4.11", kPoint, kRefused, kIndexCaption,
     "屈折率が 4.1 より大きい光学材料はない"},
    {"Index_JustAboveHighestCommaLocale", Index, "4,1000001", kComma, kRefused, kIndexCaption,
     "1,2 以上 4,1 以下"},
    {"Index_JustAboveOneShownAsOne", Index, "1.0000000000000002", kPoint, kRefused, kIndexCaption,
     "1.2 以上 4.1 以下"},
    {"Index_JustBelowLowestShownAsLowest", Index, "1.1999999999999998", kPoint, kRefused,
     kIndexCaption, "1.2 よりわずかに小さい"},
    {"Parameter_JustAboveTwoShownAsTwo", Parameter, "2.0000000000000004", kPoint, kRefused,
     kParameterCaption, "2 よりわずかに大きい"},
    {"MirrorRadius_AtHalf", MirrorRadius, "25.2", kPoint, "25.2", nullptr, nullptr},
    {"MirrorRadius_FasterThanHalf", MirrorRadius, "25.1", kPoint, kRefused, kMirrorCaption,
     "F/0.5"},
    {"Aperture_PlateDiameter", Aperture, "25.20", kPoint, "25.2", nullptr, nullptr},
    {"Aperture_BelowPlateDiameter", Aperture, "25.1", kPoint, kRefused, kApertureCaption,
     "補正板の直径 25.2 より小さい"},
    {"Aperture_HalfBelowCommaLocale", Aperture, "25,15", kComma, kRefused, kApertureCaption,
     "補正板の直径 25,2 より小さい"},
};

class LimitTest : public ::testing::TestWithParam<LimitRow> {};

TEST_P(LimitTest, AcceptsOrNamesTheFieldAndChangesNothing) {
    const LimitRow& row = GetParam();
    FormFixture fixture(row.separator);
    TForm1& form = fixture.form;
    Type(form, row.field, row.text);
    const auto typed = TakeSnapshot(form);
    form.Button3->Click();
    const auto& messages = vcl::headless::Messages();
    if (row.rewritten) {
        EXPECT_TRUE(messages.empty()) << messages.front().Text;
        EXPECT_EQ(TextOf(form, row.field), row.rewritten);
        EXPECT_EQ(form.MemoHosei->Lines.Count(), tarvok_test::RowsToTheEdge(TarvokHosei::H));
        return;
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Kind, vcl::TMessageKind::Warning);
    EXPECT_NE(messages[0].Text.find(std::string("「") + row.caption + "」"), std::string::npos)
        << messages[0].Text;
    EXPECT_NE(messages[0].Text.find(row.says), std::string::npos) << messages[0].Text;
    EXPECT_EQ(FirstDifference(typed, TakeSnapshot(form)), "");
}

INSTANTIATE_TEST_SUITE_P(Fields, LimitTest, ::testing::ValuesIn(kLimitRows),
                         [](const auto& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------------------------------------
// A refusal after another design, with a valid edit beside the refused one: nothing of the valid
// edit may leak into the list, the drawing or the unit values.

struct Edit {
    Field field;
    const char* text;
};

struct RefusalRow {
    const char* name;
    std::vector<Edit> edits;
    const char* caption;
};

const RefusalRow kRefusalRows[] = {
    {"IndexAfterValidPlateRadius", {{PlateRadius, "20"}, {Index, "4.5"}}, kIndexCaption},
    {"ApertureBesideValidParameter", {{Aperture, "abc"}, {Parameter, "1.5"}}, kApertureCaption},
    {"MirrorArithmeticBesideValidIndex",
     {{Index, "1.6"}, {MirrorRadius, "1e-120"}},
     kMirrorCaption},
    // Every row of this plate has depth 0; only between rows does the depth leave the doubles.
    {"MirrorArithmeticBetweenRows",
     {{PlateRadius, "1"}, {Parameter, "1"}, {MirrorRadius, "4e-103"}},
     kMirrorCaption},
    {"ParameterBesideValidAperture", {{Aperture, "30"}, {Parameter, "-0.0001"}}, kParameterCaption},
    {"ApertureUnreadableBesideNewPlateRadius",
     {{Aperture, "abc"}, {PlateRadius, "10"}},
     kApertureCaption},
    {"ApertureBelowNewPlateDiameter", {{Aperture, "60"}, {PlateRadius, "40"}}, kApertureCaption},
    {"MirrorFasterThanHalfBesideValidIndex",
     {{Index, "1.6"}, {MirrorRadius, "1e-5"}},
     kMirrorCaption},
    {"PlateRadiusTooLargeForTheMirror", {{PlateRadius, "50.5"}}, kMirrorCaption},
};

class RefusalTest : public ::testing::TestWithParam<RefusalRow> {};

TEST_P(RefusalTest, LeavesTheWholeStateOfTheLastDesign) {
    FormFixture fixture;
    TForm1& form = fixture.form;
    // A fitted drawing first, so the state differs from start-up in every part.
    Type(form, PlateRadius, "50");
    form.Button3->Click();
    ASSERT_TRUE(vcl::headless::Messages().empty());
    for (const Edit& edit : GetParam().edits)
        Type(form, edit.field, edit.text);
    const auto typed = TakeSnapshot(form);
    form.Button3->Click();
    ASSERT_EQ(vcl::headless::Messages().size(), 1u);
    EXPECT_NE(vcl::headless::Messages()[0].Text.find(GetParam().caption), std::string::npos);
    EXPECT_EQ(FirstDifference(typed, TakeSnapshot(form)), "");
    EXPECT_EQ(TarvokHosei::H, 50.0);
    EXPECT_EQ(TarvokHosei::Dm, 100.0);
}

INSTANTIATE_TEST_SUITE_P(Edits, RefusalTest, ::testing::ValuesIn(kRefusalRows),
                         [](const auto& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------------------------------------
// Accepted designs against an independent evaluation of the profile.

// The depth in millimetres from the factored form r^2 (r^2 - k h^2) / (4 (n - 1) R^3), in
// long double, with the design values as exact decimals.
long double DepthMm(long double r, long double k, long double h, long double n, long double R) {
    return 10 * r * r * (r * r - k * h * h) / (4 * (n - 1) * R * R * R);
}

// `units` hundred-thousandths written with five decimals, as "%2.5f" writes them.
std::string FiveDecimals(std::int64_t units, const char* separator) {
    std::string digits = tarvok_test::Decimal(units < 0 ? -units : units);
    if (digits.size() < 6)
        digits.insert(0, 6 - digits.size(), '0');
    const std::size_t whole = digits.size() - 5;
    return (units < 0 ? "-" : "") + digits.substr(0, whole) + separator + digits.substr(whole);
}

// The texts a list line may have: one, or both neighbours when the value lies so near a
// rounding tie that the program's double arithmetic may fall on either side.
std::vector<std::string> ExpectedLines(int row, long double depthMm, const char* separator) {
    const long double scaled = depthMm * 100000;
    const std::string prefix = tarvok_test::Decimal(std::int64_t{row}) + " : ";
    const long double below = std::floor(scaled);
    const bool nearTie = std::fabs(scaled - below - 0.5L) < 1e-4L;
    // A negative depth that rounds to zero would print as "-0.00000"; no row here is one.
    EXPECT_TRUE(scaled == 0 || std::fabs(scaled) > 0.5001L) << "row " << row;
    std::vector<std::string> texts;
    const auto candidates = nearTie ? std::vector<long double>{below, below + 1}
                                    : std::vector<long double>{std::round(scaled)};
    for (long double units : candidates)
        texts.push_back(prefix + FiveDecimals(static_cast<std::int64_t>(units), separator) + " mm");
    return texts;
}

struct Typed {
    const char *R, *H, *k, *n; // as the user types them
};
struct Exact {
    long double R, H, k, n; // the same values as exact decimals
};

struct DesignRow {
    const char* name;
    const char* separator;
    Typed typed;
    Exact exact;
    const char* fields[5]; // aperture, mirror radius, plate radius, k, n, as rewritten
    const char* neutralZone;
};

const DesignRow kDesignRows[] = {
    {"HalfApertureClassic",
     kPoint,
     {"200", "10", "1.5", "1.5"},
     {200, 10, 1.5L, 1.5L},
     {"20", "200", "10", "1.5", "1.5"},
     "中性帯位置  8.66 cm"},
    {"ZeroParameterAddsGlass",
     kPoint,
     {"60", "5", "0", "1.45"},
     {60, 5, 0, 1.45L},
     {"10", "60", "5", "0", "1.45"},
     "中性帯位置  0 cm"},
    // 8.5 rounds half to even: rows 0 to 8.
    {"TypedFullWidthAndTrailingZeros",
     kPoint,
     {"１５０．０", "8.50", "1.0", "１．５２"},
     {150, 8.5L, 1, 1.52L},
     {"17", "150", "8.5", "1", "1.52"},
     "中性帯位置  6.01 cm"},
    {"CommaLocale",
     kComma,
     {"90", "11,5", "0,8", "1,6"},
     {90, 11.5L, 0.8L, 1.6L},
     {"23", "90", "11,5", "0,8", "1,6"},
     "中性帯位置  7,27 cm"},
};

class DesignTest : public ::testing::TestWithParam<DesignRow> {};

TEST_P(DesignTest, ListAndNeutralZoneMatchAnIndependentEvaluation) {
    const DesignRow& d = GetParam();
    FormFixture fixture(d.separator);
    TForm1& form = fixture.form;
    Type(form, MirrorRadius, d.typed.R);
    Type(form, PlateRadius, d.typed.H);
    Type(form, Parameter, d.typed.k);
    Type(form, Index, d.typed.n);
    form.Button3->Click();
    ASSERT_TRUE(vcl::headless::Messages().empty()) << vcl::headless::Messages()[0].Text;

    const Field fields[] = {Aperture, MirrorRadius, PlateRadius, Parameter, Index};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(TextOf(form, fields[i]), d.fields[i]) << "field " << i;
    EXPECT_EQ(form.LabelN->Caption.Value(), d.neutralZone);

    // Rows 0 to H rounded half to even, as Delphi's Round does (8.5 -> 8), which is also what
    // nearbyint does in the default rounding mode.
    const Exact& e = d.exact;
    const auto last = static_cast<int>(std::nearbyint(e.H));
    ASSERT_EQ(form.MemoHosei->Lines.Count(), tarvok_test::RowsToTheEdge(static_cast<double>(e.H)));
    for (int i = 0; i <= last; ++i) {
        const auto expected = ExpectedLines(i, DepthMm(i, e.k, e.H, e.n, e.R), d.separator);
        EXPECT_NE(std::find(expected.begin(), expected.end(), form.MemoHosei->Lines[i]),
                  expected.end())
            << form.MemoHosei->Lines[i] << " is not " << expected.front();
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, DesignTest, ::testing::ValuesIn(kDesignRows),
                         [](const auto& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------------------------------------
// The drawing: start-up scales when the outline fits, otherwise the largest that fit.

constexpr int kPictureWidth = 105, kPictureHeight = 388;
constexpr int kOffset = 50; // start-up distance from the flat side to the zero-depth line

struct DrawingRow {
    const char* name;
    const char* separator;
    const char *typedR, *typedH, *typedK; // with a point; typed with the row's separator
    long double R, H, k;                  // n stays 1.52
    const char* radiusScaleText;
    bool fitted;
};

const DrawingRow kDrawingRows[] = {
    // f/0.5, the fastest camera accepted.
    {"LargePlateRemovesGlass", kPoint, "200", "100", "1.1", 200, 100, 1.1L, "3.87", true},
    {"LargePlateCommaLocale", kComma, "200", "100", "1.1", 200, 100, 1.1L, "3,87", true},
    {"LargePlateAddsGlass", kPoint, "200", "100", "0", 200, 100, 0, "3.87", true},
    {"DeepProfileOnStartUpPlate", kPoint, "30", "12.6", "1.1", 30, 12.6L, 1.1L, "29", true},
    {"ShallowProfileFits", kPoint, "400", "13", "1.1", 400, 13, 1.1L, "29", false},
    // f/50, the slowest camera accepted.
    {"TinyPlateHasOneRow", kPoint, "60", "0.3", "1.1", 60, 0.3L, 1.1L, "29", false},
    // The drawing rounds depths to whole pixels: 50.02 pixels of removed glass land on column
    // 0, 54.33 of added glass on column 104, so the start-up scales still fit; 50.86 do not.
    {"RemovalRoundsOntoTheLeftEdge", kPoint, "90", "12.6", "1.1", 90, 12.6L, 1.1L, "29", false},
    {"RemovalJustBeyondTheLeftEdge", kPoint, "89.5", "12.6", "1.1", 89.5L, 12.6L, 1.1L, "29", true},
    {"AdditionRoundsOntoTheRightEdge", kPoint, "38.1", "5", "0", 38.1L, 5, 0, "29", false},
};

struct Extent {
    long double removed = 0, added = 0; // cm, both >= 0
};

Extent DepthExtent(const DrawingRow& d, int last) {
    Extent e;
    for (int i = 0; i <= last; ++i) {
        const long double cm = DepthMm(i, d.k, d.H, 1.52L, d.R) / 10;
        e.removed = std::max(e.removed, -cm);
        e.added = std::max(e.added, cm);
    }
    return e;
}

// The pixels a coordinate may round to: one, or both neighbours on a rounding tie, where the
// program's double arithmetic may fall on either side of the long double worked out here.
std::vector<int> PixelsFor(long double coordinate) {
    const long double below = std::floor(coordinate);
    if (std::fabs(coordinate - below - 0.5L) < 1e-6L)
        return {static_cast<int>(below), static_cast<int>(below) + 1};
    return {static_cast<int>(std::round(coordinate))};
}

// Each vertex of the outline is lit exactly: LineTo lights the point it starts from.
bool Lit(const vcl::TBitmap& picture, long double x, long double y) {
    for (int px : PixelsFor(x))
        for (int py : PixelsFor(y))
            if (picture.Pixel(px, py) == vcl::clBlack)
                return true;
    return false;
}

class DrawingTest : public ::testing::TestWithParam<DrawingRow> {};

TEST_P(DrawingTest, OutlineUsesTheLargestScalesThatFit) {
    const DrawingRow& d = GetParam();
    FormFixture fixture(d.separator);
    TForm1& form = fixture.form;
    Type(form, MirrorRadius, Local(d.typedR, d.separator).c_str());
    Type(form, PlateRadius, Local(d.typedH, d.separator).c_str());
    Type(form, Parameter, Local(d.typedK, d.separator).c_str());
    form.Button3->Click();
    ASSERT_TRUE(vcl::headless::Messages().empty());

    const int last = static_cast<int>(std::nearbyint(d.H));
    const Extent extent = DepthExtent(d, last);
    const long double lowestRow = kPictureHeight - 1;
    const long double radiusScale = 29.0L * last > lowestRow ? lowestRow / last : 29.0L;
    // Each extreme must land, rounded to a pixel, between column 0 and the last column.
    long double depthScale = 10000;
    if (std::nearbyint(extent.removed * depthScale) > kOffset)
        depthScale = kOffset / extent.removed;
    if (std::nearbyint(extent.added * depthScale) > kPictureWidth - 1 - kOffset)
        depthScale = (kPictureWidth - 1 - kOffset) / extent.added;

    const vcl::TBitmap& picture = *form.ImageHosei->Picture();
    for (int i = 0; i <= last; ++i) {
        const long double depthCm = DepthMm(i, d.k, d.H, 1.52L, d.R) / 10;
        EXPECT_TRUE(Lit(picture, kOffset + depthCm * depthScale, i * radiusScale)) << "row " << i;
    }
    // Nothing beyond the outline: below its last row, or right of its widest point.
    const long double lastY = std::round(last * radiusScale);
    const long double rightmost = kOffset + std::round(extent.added * depthScale);
    int blackPixels = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.Pixel(x, y) == vcl::clBlack) {
                ++blackPixels;
                EXPECT_TRUE(y <= lastY && x <= rightmost)
                    << "stray pixel (" << x << ", " << y << ")";
            }
    EXPECT_GE(blackPixels, 2 * last + 1);
    if (last * 29 > kPictureHeight - 1) {
        EXPECT_EQ(lastY, kPictureHeight - 1) << "the outline should reach the bottom row";
    }

    const std::string hint = form.ImageHosei->Hint;
    EXPECT_NE(hint.find(std::string("半径 ") + d.radiusScaleText + " 画素/cm"), std::string::npos)
        << hint;
    EXPECT_EQ(hint.find("縮小") != std::string::npos, d.fitted) << hint;
}

INSTANTIATE_TEST_SUITE_P(Designs, DrawingTest, ::testing::ValuesIn(kDrawingRows),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Drawing, TinyPlateListsTheCentreAndTheEdge) {
    FormFixture fixture;
    Type(fixture.form, PlateRadius, "0.3");
    Type(fixture.form, MirrorRadius, "60"); // f/50
    fixture.form.Button3->Click();
    ASSERT_EQ(fixture.form.MemoHosei->Lines.Count(), 2);
    EXPECT_EQ(fixture.form.MemoHosei->Lines[0], "0 : 0.00000 mm");
    EXPECT_EQ(fixture.form.MemoHosei->Lines[1], "0.3 : 0.00000 mm");
    EXPECT_EQ(TextOf(fixture.form, Aperture), "0.6");
}

// ---------------------------------------------------------------------------------------------
// Recalculating the start-up design, directly and after another design.

class RecalculateTest : public ::testing::TestWithParam<const char*> {};

TEST_P(RecalculateTest, StartUpDesignGivesTheStartUpStateAgain) {
    FormFixture fixture(GetParam());
    TForm1& form = fixture.form;
    const auto startUp = TakeSnapshot(form);
    form.Button3->Click();
    EXPECT_EQ(FirstDifference(startUp, TakeSnapshot(form)), "");

    // Another design in between, drawn at fitted scales, must leave no trace.
    Type(form, PlateRadius, "100");
    Type(form, MirrorRadius, "200");
    Type(form, Parameter, "0");
    form.Button3->Click();
    ASSERT_TRUE(vcl::headless::Messages().empty());
    ASSERT_NE(FirstDifference(startUp, TakeSnapshot(form)), "");
    Type(form, PlateRadius, Local("12.6", GetParam()).c_str());
    Type(form, MirrorRadius, "100");
    Type(form, Parameter, Local("1.1", GetParam()).c_str());
    form.Button3->Click();
    EXPECT_TRUE(vcl::headless::Messages().empty());
    EXPECT_EQ(FirstDifference(startUp, TakeSnapshot(form)), "");
}

INSTANTIATE_TEST_SUITE_P(Separators, RecalculateTest, ::testing::Values(kPoint, kComma, kArabic),
                         [](const auto& row) {
                             const std::string separator = row.param;
                             return separator == kPoint   ? std::string("Point")
                                    : separator == kComma ? std::string("Comma")
                                                          : std::string("Arabic");
                         });

// ---------------------------------------------------------------------------------------------
// 主鏡口径 is the mirror's own diameter. It follows the plate (2H) while the field holds the
// program's own text; a typed aperture is kept once 計算 accepts it, and must cover the plate.

struct ApertureRow {
    const char* name;
    const char* separator;
    std::vector<Edit> edits;
    double H, Dm;
    const char *apertureShown, *plateRadiusShown;
};

const ApertureRow kApertureRows[] = {
    {"PlateRadiusOnlyIsFollowed", kPoint, {{PlateRadius, "10"}}, 10, 20, "20", "10"},
    {"LargerPlateIsFollowed",
     kPoint,
     {{PlateRadius, "50"}, {MirrorRadius, "100"}},
     50,
     100,
     "100",
     "50"},
    {"HalfCentimetrePlateCommaLocale",
     kComma,
     {{PlateRadius, "10,25"}},
     10.25,
     20.5,
     "20,5",
     "10,25"},
    {"ApertureOnlyIsKept", kPoint, {{Aperture, "30"}}, 12.6, 30, "30", "12.6"},
    {"ApertureAndPlateRadiusTogether",
     kPoint,
     {{Aperture, "40"}, {PlateRadius, "16"}},
     16,
     40,
     "40",
     "16"},
    {"ApertureEqualToTheNewPlateDiameter",
     kPoint,
     {{Aperture, "32"}, {PlateRadius, "16"}},
     16,
     32,
     "32",
     "16"},
    {"ApertureRetypedAsPlateDiameter", kPoint, {{Aperture, "25.20"}}, 12.6, 25.2, "25.2", "12.6"},
    {"ApertureCommaLocale", kComma, {{Aperture, "30,5"}}, 12.6, 30.5, "30,5", "12,6"},
    {"ApertureArabicLocale",
     kArabic,
     {{Aperture, "30\u066B5"}},
     12.6,
     30.5,
     "30\u066B5",
     "12\u066B6"},
    {"LargestMirrorOnLargestPlate",
     kPoint,
     {{Aperture, "2000"}, {PlateRadius, "1000"}, {MirrorRadius, "2000"}},
     1000,
     2000,
     "2000",
     "1000"},
    {"LargestPlateFollowedWithAnF05Mirror",
     kPoint,
     {{PlateRadius, "1000"}, {MirrorRadius, "2000"}},
     1000,
     2000,
     "2000",
     "1000"},
};

class ApertureTest : public ::testing::TestWithParam<ApertureRow> {};

TEST_P(ApertureTest, FollowsThePlateUntilTyped) {
    const ApertureRow& row = GetParam();
    FormFixture fixture(row.separator);
    TForm1& form = fixture.form;
    for (const Edit& edit : row.edits)
        Type(form, edit.field, edit.text);
    form.Button3->Click();
    ASSERT_TRUE(vcl::headless::Messages().empty()) << vcl::headless::Messages()[0].Text;
    EXPECT_EQ(TarvokHosei::H, row.H);
    EXPECT_EQ(TarvokHosei::Dm, row.Dm);
    EXPECT_EQ(TextOf(form, Aperture), row.apertureShown);
    EXPECT_EQ(TextOf(form, PlateRadius), row.plateRadiusShown);
    // The list does not depend on the mirror's diameter.
    EXPECT_EQ(form.MemoHosei->Lines.Count(), tarvok_test::RowsToTheEdge(row.H));
}

INSTANTIATE_TEST_SUITE_P(Edits, ApertureTest, ::testing::ValuesIn(kApertureRows),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Aperture, StartsAsThePlateDiameter) {
    FormFixture fixture;
    EXPECT_EQ(TextOf(fixture.form, Aperture), "25.2");
    EXPECT_EQ(TarvokHosei::Dm, 25.2);
}

TEST(Aperture, FollowsEveryNewPlateRadiusUntilTyped) {
    FormFixture fixture;
    TForm1& form = fixture.form;
    Type(form, PlateRadius, "10");
    form.Button3->Click();
    ASSERT_EQ(TextOf(form, Aperture), "20");
    Type(form, PlateRadius, "15");
    form.Button3->Click();
    EXPECT_EQ(TextOf(form, Aperture), "30");
    EXPECT_EQ(TarvokHosei::Dm, 30.0);
    EXPECT_TRUE(vcl::headless::Messages().empty());
}

TEST(Aperture, TypedApertureIsKeptOnLaterCalculations) {
    FormFixture fixture;
    TForm1& form = fixture.form;
    Type(form, Aperture, "40");
    form.Button3->Click();
    Type(form, PlateRadius, "15");
    form.Button3->Click();
    EXPECT_EQ(TextOf(form, Aperture), "40");
    Type(form, PlateRadius, "20");
    form.Button3->Click();
    EXPECT_EQ(TextOf(form, Aperture), "40");
    EXPECT_EQ(TarvokHosei::Dm, 40.0);
    EXPECT_EQ(TarvokHosei::H, 20.0);
    ASSERT_TRUE(vcl::headless::Messages().empty());
    // Now a wider plate than the kept mirror is refused at the aperture.
    Type(form, PlateRadius, "20.5");
    form.Button3->Click();
    ASSERT_EQ(vcl::headless::Messages().size(), 1u);
    EXPECT_EQ(vcl::headless::Messages()[0].Text,
              "「主鏡口径（ｃｍ）」の値 40 は補正板の直径 41 より小さいので使えません。\n"
              "41 以上 200 以下の数（cm）を入力してください。");
    EXPECT_EQ(TarvokHosei::H, 20.0);
}

TEST(Aperture, RefusalLeavesItFollowing) {
    FormFixture fixture;
    TForm1& form = fixture.form;
    Type(form, Aperture, "abc");
    form.Button3->Click();
    ASSERT_EQ(vcl::headless::Messages().size(), 1u);
    // Back to the program's own text: the next plate radius rewrites it again.
    Type(form, Aperture, "25.2");
    Type(form, PlateRadius, "10");
    form.Button3->Click();
    EXPECT_EQ(vcl::headless::Messages().size(), 1u);
    EXPECT_EQ(TextOf(form, Aperture), "20");
    EXPECT_EQ(TarvokHosei::Dm, 20.0);
}

TEST(Aperture, TypedApertureOutlivesARefusalElsewhere) {
    FormFixture fixture;
    TForm1& form = fixture.form;
    Type(form, Aperture, "30");
    Type(form, Parameter, "5");
    form.Button3->Click();
    ASSERT_EQ(vcl::headless::Messages().size(), 1u);
    EXPECT_EQ(TarvokHosei::Dm, 25.2);
    Type(form, Parameter, "1");
    form.Button3->Click();
    EXPECT_EQ(vcl::headless::Messages().size(), 1u);
    EXPECT_EQ(TarvokHosei::H, 12.6);
    EXPECT_EQ(TarvokHosei::Dm, 30.0);
    EXPECT_EQ(TextOf(form, Aperture), "30");
}

// ---------------------------------------------------------------------------------------------
// Enter in any design field calculates; other keys do not.

struct EnterRow {
    const char* name;
    Field field;
    const char* text;
    double expected;
    const double* unit; // the unit value the field sets
};

const EnterRow kEnterRows[] = {
    {"Aperture", Aperture, "30", 30, &TarvokHosei::Dm},
    {"MirrorRadius", MirrorRadius, "200", 200, &TarvokHosei::R},
    {"PlateRadius", PlateRadius, "10", 10, &TarvokHosei::H},
    {"Parameter", Parameter, "1.5", 1.5, &TarvokHosei::k},
    {"Index", Index, "1.6", 1.6, &TarvokHosei::n},
};

class EnterTest : public ::testing::TestWithParam<EnterRow> {};

TEST_P(EnterTest, EnterCalculatesOtherKeysDoNot) {
    const EnterRow& row = GetParam();
    FormFixture fixture;
    TForm1& form = fixture.form;
    Type(form, row.field, row.text);
    const auto typed = TakeSnapshot(form);
    (form.*row.field)->UserPressed('a');
    (form.*row.field)->UserPressed('\n');
    EXPECT_EQ(FirstDifference(typed, TakeSnapshot(form)), "");
    (form.*row.field)->UserPressed('\r');
    EXPECT_TRUE(vcl::headless::Messages().empty());
    EXPECT_EQ(*row.unit, row.expected);
    if (row.unit != &TarvokHosei::Dm) { // the list does not depend on the mirror's diameter
        EXPECT_NE(TakeSnapshot(form).lines, typed.lines);
    }
}

TEST(Enter, RefusedValueShowsTheMessage) {
    FormFixture fixture;
    Type(fixture.form, Index, "0.5");
    fixture.form.EditN->UserPressed('\r');
    ASSERT_EQ(vcl::headless::Messages().size(), 1u);
    EXPECT_NE(vcl::headless::Messages()[0].Text.find(kIndexCaption), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Fields, EnterTest, ::testing::ValuesIn(kEnterRows),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
