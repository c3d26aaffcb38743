// The .tarvok text: its layout, numbers that read back to the bit whatever the locale, what the
// reader accepts, and a table of refused files with where and why.
#include "document/DesignToml.h"

#include "document/CommaLocale.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using document::DesignDocument;
using document::DocumentError;
using document::ReadDesignToml;
using document::WriteDesignToml;

const char* const StartupFile = R"(# Tarvok 1.0.0.0
format = 1

[design]
mirror_diameter_cm = 25.2   # 主鏡口径
mirror_radius_cm = 100      # 主鏡球面半径
plate_radius_cm = 12.6      # 補正板半径
plate_parameter = 1.1       # 補正板パラメーター k
glass_index = 1.52          # ガラスの屈折率
mirror_follows_plate = true # the aperture is still the program's own text

[view]
method = "classical"        # or "exact"
step_mm = 10                # 10, 5, 2 or 1
unit = "mm"                 # or "um"

[analysis]
wavelength_nm = 550
abbe_number = 64.2
)";

// The [design] table of the start-up design, for files that vary the rest.
const std::string StartupDesign = "[design]\n"
                                  "mirror_diameter_cm = 25.2\n"
                                  "mirror_radius_cm = 100\n"
                                  "plate_radius_cm = 12.6\n"
                                  "plate_parameter = 1.1\n"
                                  "glass_index = 1.52\n"
                                  "mirror_follows_plate = true\n";

// Parses the text and returns the document. On a refusal it records a non-fatal failure that holds
// the described error and the text, then returns a default document. That default equals the
// start-up design, so in tests that compare with DesignDocument{} only this ADD_FAILURE makes a
// refused file fail.
DesignDocument Read(std::string_view text) {
    auto read = ReadDesignToml(text);
    if (const auto* error = std::get_if<DocumentError>(&read)) {
        ADD_FAILURE() << document::DescribeDocumentError(*error) << "\nin:\n" << text;
        return {};
    }
    return std::get<DesignDocument>(read);
}

// Compares through the bit pattern because EXPECT_EQ on doubles counts -0.0 equal to 0.0, and the
// negative_zero case must keep its sign.
std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

// Checks both directions for the start-up design: the writer's exact text, and the reader turning
// that text back into the default document.
TEST(DesignToml, StartupDesignIsWrittenInTheFileLayout) {
    EXPECT_EQ(WriteDesignToml(DesignDocument{}, "Tarvok 1.0.0.0"), StartupFile);
    EXPECT_EQ(Read(StartupFile), DesignDocument{});
}

// Each trailing comment names the value that is not chosen. The padding shrinks as the value
// grows, so the comment stays at column 28: "method = \"exact\"" is 16 characters and gets 12
// spaces, and "unit = \"um\"" is 11 and gets 17.
TEST(DesignToml, ViewCommentsNameTheOtherWord) {
    DesignDocument doc;
    doc.Method = optics::Method::Exact;
    doc.Unit = document::DepthUnit::Micrometre;
    const std::string text = WriteDesignToml(doc, "Tarvok");
    EXPECT_NE(text.find("method = \"exact\"            # or \"classical\"\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("unit = \"um\"                 # or \"mm\"\n"), std::string::npos) << text;
}

// The comment text given to the writer holds CR, LF and a table header. Each of CR and LF becomes
// one space, which gives the two spaces before "[design]". Otherwise "[design]" would start its
// own line and open the table above "format = 1", and the read-back would lose the top-level
// format.
TEST(DesignToml, CommentLineStaysOneLine) {
    const std::string text = WriteDesignToml(DesignDocument{}, "Tarvok\r\n[design]");
    EXPECT_TRUE(text.starts_with("# Tarvok  [design]\nformat = 1\n")) << text;
    EXPECT_EQ(Read(text), DesignDocument{});
}

// Covers all 2 × 4 × 2 × 2 = 32 combinations of method, step, unit and mirror_follows_plate. The
// step is streamed so that a failure shows which case it was.
TEST(DesignToml, EveryChoiceOfTheViewIsWrittenAndRead) {
    for (const optics::Method method : {optics::Method::Classical, optics::Method::Exact})
        for (const int step : {10, 5, 2, 1})
            for (const auto unit :
                 {document::DepthUnit::Millimetre, document::DepthUnit::Micrometre})
                for (const bool follows : {true, false}) {
                    DesignDocument doc;
                    doc.Method = method;
                    doc.StepMm = step;
                    doc.Unit = unit;
                    doc.MirrorFollowsPlate = follows;
                    EXPECT_EQ(Read(WriteDesignToml(doc, "Tarvok")), doc) << step;
                }
}

// One number the writer must spell as Text, the shortest spelling that reads back to the same
// bits.
struct NumberCase {
    const char* Name;
    double Value;
    const char* Text; // as written
};

const double Tenth = 0.1;

const NumberCase NumberCases[] = {
    {"startup_aperture", 25.2, "25.2"},
    {"whole_number", 100, "100"},
    {"sum_of_tenths", Tenth + 0.2, "0.30000000000000004"},
    {"seventeen_digits", 1.2345678901234567, "1.2345678901234567"},
    {"one_below_two", std::nextafter(2.0, 0.0), "1.9999999999999998"},
    {"small", 1e-5, "1e-05"},
    {"tiny_negative", -1e-300, "-1e-300"},
    {"smallest_normal", DBL_MIN, "2.2250738585072014e-308"},
    {"subnormal", 5e-324, "5e-324"},
    {"negative_zero", -0.0, "-0.0"},
    {"zero", 0.0, "0"},
    {"below_integer_limit", 999999999999999.9, "999999999999999.9"},
    {"large_integer", 1e15, "1e+15"},
    {"two_to_the_63", 9223372036854775808.0, "9.223372036854776e+18"},
    {"largest", DBL_MAX, "1.7976931348623157e+308"},
};

class ShortestNumber : public testing::TestWithParam<NumberCase> {};

// The value written where the plate radius goes, then read back: the text and the very bits.
// Under a comma locale too, which a stream-based writer would follow.
TEST_P(ShortestNumber, IsWrittenShortestAndReadsBackToTheBit) {
    // Each case runs twice: first with the locale as it is, then with the comma locale emplaced
    // for the second pass only. The expected text is the same in both passes, so neither the
    // writer nor the reader may follow the locale.
    for (const bool comma : {false, true}) {
        std::optional<tarvok_test::CommaLocale> locale;
        if (comma)
            locale.emplace();
        DesignDocument doc;
        // The same value goes into two keys with different endings. plate_radius_cm has a trailing
        // comment, so its digits are followed by a space. abbe_number is the file's last line and
        // has no comment, so its digits end at "\n".
        doc.PlateRadiusCm = GetParam().Value;
        doc.AbbeNumber = GetParam().Value;
        const std::string text = WriteDesignToml(doc, "Tarvok");
        // The search includes the character after the digits. Otherwise "100" would also match a
        // longer number such as "1000".
        EXPECT_NE(text.find("plate_radius_cm = " + std::string(GetParam().Text) + " "),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("abbe_number = " + std::string(GetParam().Text) + "\n"),
                  std::string::npos);
        const DesignDocument read = Read(text);
        // The bit comparison tells -0.0 from 0.0, and the subnormal and DBL_MAX cases from their
        // neighbours.
        EXPECT_EQ(Bits(read.PlateRadiusCm), Bits(GetParam().Value)) << comma;
        EXPECT_EQ(Bits(read.AbbeNumber), Bits(GetParam().Value)) << comma;
    }
}

// Names each instance after its row, so a failing case reads as
// Numbers/ShortestNumber.IsWrittenShortestAndReadsBackToTheBit/subnormal.
INSTANTIATE_TEST_SUITE_P(Numbers, ShortestNumber, testing::ValuesIn(NumberCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// TOML integers, including a leading "+", are accepted wherever the reader expects a
// floating-point number.
TEST(DesignToml, IntegersReadWhereNumbersAreExpected) {
    const DesignDocument doc = Read("format = 1\n[design]\nmirror_diameter_cm = 30\n"
                                    "mirror_radius_cm = 100\nplate_radius_cm = 12\n"
                                    "plate_parameter = 1\nglass_index = 2\n"
                                    "mirror_follows_plate = false\n"
                                    "[analysis]\nwavelength_nm = 486\nabbe_number = +64\n");
    EXPECT_EQ(doc.MirrorDiameterCm, 30.0);
    EXPECT_EQ(doc.MirrorRadiusCm, 100.0);
    EXPECT_EQ(doc.PlateRadiusCm, 12.0);
    EXPECT_EQ(doc.PlateParameter, 1.0);
    EXPECT_EQ(doc.GlassIndex, 2.0);
    EXPECT_FALSE(doc.MirrorFollowsPlate);
    EXPECT_EQ(doc.WavelengthNm, 486.0);
    EXPECT_EQ(doc.AbbeNumber, 64.0);
    // An integer past 2^53 reads as the nearest double, as the same digits typed into a field.
    const DesignDocument large = Read("format = 1\n[design]\nmirror_diameter_cm = 25.2\n"
                                      "mirror_radius_cm = 9007199254740993\n"
                                      "plate_radius_cm = 12.6\nplate_parameter = 1.1\n"
                                      "glass_index = 1.52\nmirror_follows_plate = true\n");
    // 9007199254740993 is 2^53 + 1 and has no double. It lies halfway between 2^53 and 2^53 + 2,
    // and rounding to even picks 2^53, which is 9007199254740992.
    EXPECT_EQ(large.MirrorRadiusCm, 9007199254740992.0);
}

// This design differs from the start-up one only in the plate radius, written "10.0". So the
// expected document changes just that field, and everything in [view] and [analysis] takes its
// default.
TEST(DesignToml, MissingViewAndAnalysisTakeTheStartupValues) {
    DesignDocument expected;
    expected.PlateRadiusCm = 10;
    const std::string design = "format = 1\n[design]\nmirror_diameter_cm = 25.2\n"
                               "mirror_radius_cm = 100\nplate_radius_cm = 10.0\n"
                               "plate_parameter = 1.1\nglass_index = 1.52\n"
                               "mirror_follows_plate = true\n";
    EXPECT_EQ(Read(design), expected);
    // Present but partial: the missing keys keep their start-up values.
    expected.StepMm = 2;
    expected.AbbeNumber = 50;
    EXPECT_EQ(Read(design + "[view]\nstep_mm = 2\n[analysis]\nabbe_number = 50.0\n"), expected);
}

// The first read must fail with key "format". Once "format = 1" is put at the top, the unknown
// keys zoom and note and the [future] table are ignored, and "2.52e1" and "1_00" read as 25.2 and
// 100. The BOM and CRLF change nothing, so only the unit differs from the defaults.
TEST(DesignToml, UnknownKeysAndOtherSpellingsOfTheSameTomlAreRead) {
    // Later versions may add keys and tables; a person may reorder, use inline tables, CRLF,
    // a byte-order mark, underscores and exponents.
    const std::string bom = "\xEF\xBB\xBF";
    const std::string text = "[view]\r\nunit = 'um'\r\nzoom = 3\r\n"
                             "[future]\r\nkey = \"x\"\r\n"
                             "[design]\r\nmirror_diameter_cm = 2.52e1\r\n"
                             "mirror_radius_cm = 1_00\r\nplate_radius_cm = 12.6\r\n"
                             "plate_parameter = 1.1\r\nglass_index = 1.52\r\n"
                             "mirror_follows_plate = true\r\nnote = \"補正板\"\r\n"
                             "\r\nformat = 1\r\n";
    // "format" after [design] belongs to the table: the file has no top-level format.
    auto read = ReadDesignToml(bom + text);
    ASSERT_TRUE(std::holds_alternative<DocumentError>(read));
    EXPECT_EQ(std::get<DocumentError>(read).Key, "format");

    DesignDocument expected;
    expected.Unit = document::DepthUnit::Micrometre;
    EXPECT_EQ(Read(bom + "format = 1\r\n" + text), expected);
    // An inline table for design reads the same as a [design] header.
    EXPECT_EQ(Read("format = 1\ndesign = { mirror_diameter_cm = 25.2, mirror_radius_cm = 100, "
                   "plate_radius_cm = 12.6, plate_parameter = 1.1, glass_index = 1.52, "
                   "mirror_follows_plate = true }\n"),
              DesignDocument{});
}

struct BadFile {
    const char* Name;
    std::string Text;
    const char* Key; // "" for a syntax error
    int Line;        // of a syntax error, else 0
    const char* Reason;
};

std::string WithDesignKey(const std::string& key, const std::string& value) {
    std::string text = "format = 1\n" + StartupDesign;
    const std::size_t at = text.find("\n" + key + " = ");
    const std::size_t end = text.find('\n', at + 1);
    return text.substr(0, at + 1) + (value.empty() ? "" : key + " = " + value + "\n") +
           text.substr(end + 1);
}

std::string WithoutDesignKey(const std::string& key) {
    return WithDesignKey(key, "");
}

const std::string Startup = "format = 1\n" + StartupDesign;

const BadFile BadFiles[] = {
    {"empty", "", "format", 0, "値がありません"},
    {"unclosed_table", "format = 1\n[design\nmirror_radius_cm = 100\n", "", 2, "TOML の書式"},
    {"double_equals", "format = 1\n[design]\nmirror_radius_cm = = 3\n", "", 3, "TOML の書式"},
    {"duplicate_key", Startup + "glass_index = 1.5\n", "", 9, "TOML の書式"},
    {"comma_decimal", WithDesignKey("glass_index", "1,52"), "", 7, "TOML の書式"},
    {"binary_bytes", std::string("format = 1\n\x01\xFF\xFE", 14), "", 2, "TOML の書式"},
    {"nul_in_text", std::string("format = 1\0\n", 12), "", 1, "TOML の書式"},
    // Non-ASCII where toml++ looks for whitespace: refused, with no undefined behaviour inside
    // the library (cmake/TomlPlusPlus.cmake), which the sanitizer builds would report.
    {"two_byte_letter_alone", "\xCC\xAA", "", 1, "TOML の書式"},
    {"bracket_starting_a_line", "format = 1\n\xE3\x80\x8C" + StartupDesign, "", 2, "TOML の書式"},
    {"small_kana_starting_a_line", "format = 1\n\xE3\x81\x81", "", 2, "TOML の書式"},
    {"arabic_form_starting_a_line", "format = 1\n\xEF\xB9\xBF", "", 2, "TOML の書式"},
    {"no_format", StartupDesign, "format", 0, "値がありません"},
    {"format_as_text", "format = \"1\"\n" + StartupDesign, "format", 0, "整数"},
    {"format_zero", "format = 0\n" + StartupDesign, "format", 0, "整数"},
    {"format_fraction", "format = 1.0\n" + StartupDesign, "format", 0, "整数"},
    {"newer_format", "format = 2\n" + StartupDesign, "format", 0, "新しい版"},
    {"much_newer_format", "format = 9223372036854775807\n", "format", 0, "新しい版"},
    {"no_design", "format = 1\n[view]\nstep_mm = 5\n", "design", 0, "[design] の表がありません"},
    {"design_not_a_table", "format = 1\ndesign = 3\n", "design", 0, "表でなければ"},
    {"design_array_of_tables", "format = 1\n[[design]]\n", "design", 0, "表でなければ"},
    {"no_aperture", WithoutDesignKey("mirror_diameter_cm"), "design.mirror_diameter_cm", 0,
     "値がありません"},
    {"no_mirror_radius", WithoutDesignKey("mirror_radius_cm"), "design.mirror_radius_cm", 0,
     "値がありません"},
    {"no_plate_radius", WithoutDesignKey("plate_radius_cm"), "design.plate_radius_cm", 0,
     "値がありません"},
    {"no_parameter", WithoutDesignKey("plate_parameter"), "design.plate_parameter", 0,
     "値がありません"},
    {"no_index", WithoutDesignKey("glass_index"), "design.glass_index", 0, "値がありません"},
    {"no_follows", WithoutDesignKey("mirror_follows_plate"), "design.mirror_follows_plate", 0,
     "値がありません"},
    {"number_as_text", WithDesignKey("plate_radius_cm", "\"12.6\""), "design.plate_radius_cm", 0,
     "数でなければ"},
    {"number_as_boolean", WithDesignKey("glass_index", "true"), "design.glass_index", 0,
     "数でなければ"},
    {"number_as_array", WithDesignKey("plate_parameter", "[1.1]"), "design.plate_parameter", 0,
     "数でなければ"},
    {"number_as_date", WithDesignKey("mirror_radius_cm", "1979-05-27"), "design.mirror_radius_cm",
     0, "数でなければ"},
    {"infinite", WithDesignKey("mirror_radius_cm", "inf"), "design.mirror_radius_cm", 0, "有限"},
    {"negative_infinite", WithDesignKey("plate_radius_cm", "-inf"), "design.plate_radius_cm", 0,
     "有限"},
    {"not_a_number", WithDesignKey("plate_parameter", "nan"), "design.plate_parameter", 0, "有限"},
    {"follows_as_number", WithDesignKey("mirror_follows_plate", "1"), "design.mirror_follows_plate",
     0, "true か false"},
    {"follows_as_text", WithDesignKey("mirror_follows_plate", "\"true\""),
     "design.mirror_follows_plate", 0, "true か false"},
    {"view_not_a_table", "format = 1\nview = \"exact\"\n" + StartupDesign, "view", 0,
     "表でなければ"},
    {"unknown_method", Startup + "[view]\nmethod = \"Exact\"\n", "view.method", 0,
     "\"classical\" か \"exact\""},
    {"method_as_number", Startup + "[view]\nmethod = 1\n", "view.method", 0, "\"classical\""},
    {"step_three", Startup + "[view]\nstep_mm = 3\n", "view.step_mm", 0, "10、5、2、1"},
    {"step_zero", Startup + "[view]\nstep_mm = 0\n", "view.step_mm", 0, "10、5、2、1"},
    {"step_as_fraction", Startup + "[view]\nstep_mm = 10.0\n", "view.step_mm", 0, "整数"},
    {"step_as_text", Startup + "[view]\nstep_mm = \"10\"\n", "view.step_mm", 0, "10、5、2、1"},
    {"unit_micro_sign", Startup + "[view]\nunit = \"µm\"\n", "view.unit", 0, "\"mm\" か \"um\""},
    {"unit_capitals", Startup + "[view]\nunit = \"MM\"\n", "view.unit", 0, "\"mm\" か \"um\""},
    {"analysis_not_a_table", "format = 1\nanalysis = []\n" + StartupDesign, "analysis", 0,
     "表でなければ"},
    {"wavelength_as_text", Startup + "[analysis]\nwavelength_nm = \"550\"\n",
     "analysis.wavelength_nm", 0, "数でなければ"},
    {"abbe_infinite", Startup + "[analysis]\nabbe_number = inf\n", "analysis.abbe_number", 0,
     "有限"},
};

class RefusedFile : public testing::TestWithParam<BadFile> {};

// The whole file is refused (no document comes back at all), and the error says where and why.
TEST_P(RefusedFile, SaysWhereAndWhy) {
    const BadFile& bad = GetParam();
    const auto read = ReadDesignToml(bad.Text);
    ASSERT_TRUE(std::holds_alternative<DocumentError>(read)) << bad.Text;
    const DocumentError& error = std::get<DocumentError>(read);
    EXPECT_EQ(error.Key, bad.Key);
    EXPECT_EQ(error.Line, bad.Line);
    EXPECT_EQ(error.Column > 0, bad.Line > 0);
    EXPECT_NE(error.Reason.find(bad.Reason), std::string::npos) << error.Reason;
    const std::string described = document::DescribeDocumentError(error);
    const std::string where = bad.Line > 0 ? std::to_string(bad.Line) + " 行 " : bad.Key;
    EXPECT_TRUE(described.starts_with(where)) << described;
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedFile, testing::ValuesIn(BadFiles),
                         [](const auto& row) { return std::string(row.param.Name); });

// A multi-line string whose line-ending backslash is followed by a non-ASCII letter is valid
// TOML: toml++ must skip to it without undefined behaviour.
TEST(DesignToml, NonAsciiAfterALineEndingBackslashReads) {
    EXPECT_EQ(Read("note = \"\"\"\\\n\xC2\xA7 \xE3\x80\x8C\"\"\"\nformat = 1\n" + StartupDesign),
              DesignDocument{});
}

// The reason names both the file's format and the highest format this reader takes.
TEST(DesignToml, NewerFormatSaysWhichVersions) {
    const auto read = ReadDesignToml("format = 3\n" + StartupDesign);
    const std::string reason = std::get<DocumentError>(read).Reason;
    EXPECT_NE(reason.find("形式 3"), std::string::npos) << reason;
    EXPECT_NE(reason.find("形式 1 まで"), std::string::npos) << reason;
}

} // namespace
