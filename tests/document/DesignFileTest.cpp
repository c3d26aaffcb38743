// A design through its file and back into the window's checks: the round trip of every design the
// window accepts, the refusals with the file's name, the key and the reason, the file problems,
// and the CSV of the start-up design against the window's list.
#include "window/DesignFile.h"

#include "document/DesignToml.h"
#include "document/DocumentFile.h"
#include "document/ProfileCsv.h"
#include "document/TempFolder.h"
#include "window/FormFixture.h"
#include "window/TarvokKaiseki.h"

#include "optics/TraceError.h"
#include "vcl/Files.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <fstream>
#include <random>
#include <sstream>

namespace {

using document::DesignDocument;
using TarvokHosei::CheckDocument;
using TarvokHosei::LoadDesignFile;

std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

// Equal to the bit, so that 0 and -0 or a last-digit difference show.
void ExpectIdentical(const DesignDocument& a, const DesignDocument& b, const std::string& where) {
    EXPECT_EQ(Bits(a.MirrorDiameterCm), Bits(b.MirrorDiameterCm)) << where;
    EXPECT_EQ(Bits(a.MirrorRadiusCm), Bits(b.MirrorRadiusCm)) << where;
    EXPECT_EQ(Bits(a.PlateRadiusCm), Bits(b.PlateRadiusCm)) << where;
    EXPECT_EQ(Bits(a.PlateParameter), Bits(b.PlateParameter)) << where;
    EXPECT_EQ(Bits(a.GlassIndex), Bits(b.GlassIndex)) << where;
    EXPECT_EQ(Bits(a.WavelengthNm), Bits(b.WavelengthNm)) << where;
    EXPECT_EQ(Bits(a.AbbeNumber), Bits(b.AbbeNumber)) << where;
    EXPECT_EQ(a.MirrorFollowsPlate, b.MirrorFollowsPlate) << where;
    EXPECT_EQ(a.Method, b.Method) << where;
    EXPECT_EQ(a.StepMm, b.StepMm) << where;
    EXPECT_EQ(a.Unit, b.Unit) << where;
}

// A number as a person might type it: 1 to 17 significant digits, plain or with an exponent.
std::string Typed(double value, std::mt19937_64& random) {
    const int digits = std::uniform_int_distribution<int>(1, 17)(random);
    const auto format =
        random() % 4 == 0 ? std::chars_format::scientific : std::chars_format::general;
    char buffer[64];
    return std::string(buffer,
                       std::to_chars(buffer, buffer + sizeof buffer, value, format, digits).ptr);
}

double Between(double low, double high, std::mt19937_64& random) {
    return std::uniform_real_distribution<double>(low, high)(random);
}

// Every list line of a design, or the tracing failure's zone when the exact profile has none.
std::vector<std::string> ListText(const TarvokHosei::Design& design,
                                  const TarvokHosei::ListSettings& list) {
    std::vector<std::string> lines;
    try {
        for (const TarvokHosei::ProfileRow& row : TarvokHosei::MakeRows(design, list))
            lines.push_back(TarvokHosei::RowText(row, list.Unit));
    } catch (const optics::ETraceError& error) {
        lines.push_back("trace failed at " + std::to_string(error.Radius));
    }
    return lines;
}

// Property: any design the window accepts (its fields read as 計算 reads them, the analysis
// values as 解析 reads them, any method, step and unit), saved and opened again, gives the same
// values to the bit and the same list text.
TEST(DesignFileRoundTrip, EveryAcceptedDesignComesBackToTheBit) {
    std::mt19937_64 random(20261215);
    const vcl::TFormatSettings point{"."};
    int accepted = 0;
    for (int attempt = 0; attempt < 2000; ++attempt) {
        const double H = std::exp(Between(std::log(0.5), std::log(1000.0), random));
        const TarvokHosei::FieldTexts texts{
            Typed(2 * H * Between(1, 1.6, random), random),
            Typed(H * std::exp(Between(std::log(2.0), std::log(40.0), random)), random),
            Typed(H, random), Typed(Between(0, 2, random), random),
            Typed(Between(1.0001, 3, random), random)};
        const auto source = random() % 2 ? TarvokHosei::ApertureSource::FollowsPlate
                                         : TarvokHosei::ApertureSource::Typed;
        const auto design = TarvokHosei::ReadDesign(texts, source, point);
        const auto wavelength = TarvokHosei::ReadValue(Typed(Between(200, 2000, random), random),
                                                       "波長", TarvokHosei::WavelengthRange, point);
        const auto abbe = TarvokHosei::ReadValue(Typed(Between(10, 120, random), random),
                                                 "アッベ数", TarvokHosei::AbbeRange, point);
        if (!std::holds_alternative<TarvokHosei::Design>(design) ||
            !std::holds_alternative<double>(wavelength) || !std::holds_alternative<double>(abbe))
            continue;
        ++accepted;
        const TarvokHosei::ListSettings list{
            random() % 2 ? optics::Method::Exact : optics::Method::Classical,
            std::array{10, 5, 2, 1}[random() % 4],
            random() % 2 ? TarvokHosei::DepthUnit::Micrometre : TarvokHosei::DepthUnit::Millimetre};
        const DesignDocument saved =
            TarvokHosei::MakeDocument(std::get<TarvokHosei::Design>(design), source, list,
                                      std::get<double>(wavelength), std::get<double>(abbe));

        const std::string file = document::WriteDesignToml(saved, "Tarvok 1.0.0.0");
        const auto read = document::ReadDesignToml(file);
        ASSERT_TRUE(std::holds_alternative<DesignDocument>(read)) << file;
        const auto opened = CheckDocument(std::get<DesignDocument>(read), "a.tarvok");
        ASSERT_TRUE(std::holds_alternative<DesignDocument>(opened))
            << std::get<vcl::String>(opened) << "\n"
            << file;
        const DesignDocument& back = std::get<DesignDocument>(opened);
        ExpectIdentical(back, saved, file);

        // The list as shown, where it stays short enough to be quick (the values being the same
        // to the bit, a longer list can only repeat the same lines); the exact method only where
        // tracing stays quick.
        TarvokHosei::ListSettings shown = TarvokHosei::ListSettingsOf(back);
        const std::int64_t rows = TarvokHosei::LastRowIndex(back.PlateRadiusCm, shown.StepMm);
        if (rows > 300)
            continue;
        if (shown.Method == optics::Method::Exact && rows > 30)
            shown.Method = optics::Method::Classical;
        EXPECT_EQ(ListText(TarvokHosei::DesignOf(back), shown),
                  ListText(std::get<TarvokHosei::Design>(design), shown))
            << file;
        if (HasFailure())
            return;
    }
    EXPECT_GT(accepted, 500);
}

// The document's values exactly as the window would take them: -0 as 0, the aperture as 2H
// while the mirror follows the plate.
TEST(CheckDocument, AcceptsAsTheWindowWould) {
    DesignDocument doc;
    doc.PlateParameter = -0.0;
    doc.MirrorDiameterCm = 3; // ignored while following, as the field's text would be
    doc.PlateRadiusCm = 10.1;
    const auto checked = CheckDocument(doc, "a.tarvok");
    ASSERT_TRUE(std::holds_alternative<DesignDocument>(checked));
    EXPECT_EQ(Bits(std::get<DesignDocument>(checked).PlateParameter), Bits(0.0));
    EXPECT_EQ(std::get<DesignDocument>(checked).MirrorDiameterCm, 2 * 10.1);
}

struct BadDocument {
    const char* Name;
    void (*Change)(DesignDocument&);
    const char* Key;
    const char* Reason; // a part of the field's own message
};

const BadDocument BadDocuments[] = {
    {"aperture_too_large", [](DesignDocument& d) { d.MirrorDiameterCm = 2000.5; },
     "design.mirror_diameter_cm", "25.2 以上 200 以下"},
    {"aperture_below_plate",
     [](DesignDocument& d) {
         d.MirrorFollowsPlate = false;
         d.MirrorDiameterCm = 25.1;
     },
     "design.mirror_diameter_cm", "補正板の直径 25.2 より小さい"},
    {"aperture_a_hair_below_plate",
     [](DesignDocument& d) {
         d.MirrorFollowsPlate = false;
         d.MirrorDiameterCm = std::nextafter(25.2, 0.0);
     },
     "design.mirror_diameter_cm", "よりわずかに小さい"},
    {"mirror_radius_zero", [](DesignDocument& d) { d.MirrorRadiusCm = 0; },
     "design.mirror_radius_cm", "25.2 以上 2520 以下"},
    {"faster_than_f05", [](DesignDocument& d) { d.MirrorRadiusCm = 25.1; },
     "design.mirror_radius_cm", "F/0.5"},
    {"mirror_radius_slower_than_f50", [](DesignDocument& d) { d.MirrorRadiusCm = 1e300; },
     "design.mirror_radius_cm", "F/50 より暗い"},
    {"plate_radius_too_large", [](DesignDocument& d) { d.PlateRadiusCm = 1500; },
     "design.plate_radius_cm", "値 1500 は使えません"},
    {"plate_radius_negative", [](DesignDocument& d) { d.PlateRadiusCm = -12.6; },
     "design.plate_radius_cm", "値 -12.6 は使えません"},
    {"plate_radius_subnormal", [](DesignDocument& d) { d.PlateRadiusCm = 5e-324; },
     "design.plate_radius_cm", "0 に近すぎます"},
    {"parameter_above_two", [](DesignDocument& d) { d.PlateParameter = 2.5; },
     "design.plate_parameter", "0 以上 2 以下"},
    {"parameter_tiny_negative", [](DesignDocument& d) { d.PlateParameter = -1e-300; },
     "design.plate_parameter", "0 以上 2 以下"},
    {"index_one", [](DesignDocument& d) { d.GlassIndex = 1; }, "design.glass_index",
     "1.2 以上 4.1 以下"},
    // A hair above 1: no solid glass is that low.
    {"index_a_hair_above_one", [](DesignDocument& d) { d.GlassIndex = 1.0000000000000002; },
     "design.glass_index", "1.2 以上 4.1 以下"},
    {"wavelength_too_short", [](DesignDocument& d) { d.WavelengthNm = 199.9; },
     "analysis.wavelength_nm", "200 以上 2000 以下"},
    {"abbe_too_large", [](DesignDocument& d) { d.AbbeNumber = 121; }, "analysis.abbe_number",
     "10 以上 120 以下"},
};

class RefusedDocument : public testing::TestWithParam<BadDocument> {};

// Refused whole, with the file's name, the key and the field's own message; the first field in
// the window's order is the one named.
TEST_P(RefusedDocument, NamesTheFileTheKeyAndTheReason) {
    DesignDocument doc;
    GetParam().Change(doc);
    const auto checked = CheckDocument(doc, "補正板 20cm.tarvok");
    ASSERT_TRUE(std::holds_alternative<vcl::String>(checked));
    const vcl::String& message = std::get<vcl::String>(checked);
    EXPECT_TRUE(message.starts_with("「補正板 20cm.tarvok」を開けません。\n" +
                                    std::string(GetParam().Key) + ": 「"))
        << message;
    EXPECT_NE(message.find(GetParam().Reason), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(Documents, RefusedDocument, testing::ValuesIn(BadDocuments),
                         [](const auto& row) { return std::string(row.param.Name); });

class DesignFileOnDisk : public testing::Test {
protected:
    std::filesystem::path Write(const char* utf8Name, const std::string& bytes) {
        const std::filesystem::path path = folder / vcl::PathFromUtf8(utf8Name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    tarvok_test::TempFolder folder;
};

TEST_F(DesignFileOnDisk, OpensASavedDesignUnderAJapaneseName) {
    DesignDocument doc;
    doc.MirrorFollowsPlate = false;
    doc.MirrorDiameterCm = 30;
    doc.Method = optics::Method::Exact;
    const auto path = Write("補正板 20cm.tarvok", document::WriteDesignToml(doc, "Tarvok"));
    const auto opened = LoadDesignFile(path);
    ASSERT_TRUE(std::holds_alternative<DesignDocument>(opened)) << std::get<vcl::String>(opened);
    EXPECT_EQ(std::get<DesignDocument>(opened), doc);
}

struct BadPath {
    const char* Name;
    const char* Text; // the file's bytes; nullptr: see the test
    const char* Expected;
};

const BadPath BadPaths[] = {
    {"syntax_error", "format = 1\n[design]\nmirror_radius_cm = = 3\n",
     "3 行 20 列目: TOML の書式に合いません。"},
    {"missing_key", "format = 1\n[design]\n", "design.mirror_diameter_cm: 値がありません。"},
    {"newer_format", "format = 2\n", "format: このファイルは新しい版の Tarvok で作られた"},
    {"range",
     "format = 1\n[design]\nmirror_diameter_cm = 25.2\nmirror_radius_cm = 100\n"
     "plate_radius_cm = 12.6\nplate_parameter = 1.1\nglass_index = 1.52\n"
     "mirror_follows_plate = true\n[analysis]\nabbe_number = 5\n",
     "analysis.abbe_number: 「アッベ数」の値 5 は使えません。\n10 以上 120 以下"},
};

class RefusedPath : public DesignFileOnDisk, public testing::WithParamInterface<BadPath> {};

TEST_P(RefusedPath, NamesTheFileAndWhere) {
    const auto opened = LoadDesignFile(Write("設計 1.tarvok", GetParam().Text));
    ASSERT_TRUE(std::holds_alternative<vcl::String>(opened));
    EXPECT_TRUE(std::get<vcl::String>(opened).starts_with("「設計 1.tarvok」を開けません。\n" +
                                                          std::string(GetParam().Expected)))
        << std::get<vcl::String>(opened);
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedPath, testing::ValuesIn(BadPaths),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(DesignFileOnDisk, FileProblemsNameTheFile) {
    const auto Message = [](const std::filesystem::path& path) {
        const auto opened = LoadDesignFile(path);
        return std::holds_alternative<vcl::String>(opened) ? std::get<vcl::String>(opened)
                                                           : vcl::String("opened");
    };
    EXPECT_EQ(Message(folder / vcl::PathFromUtf8("無い.tarvok")),
              "「無い.tarvok」を開けません。\nファイルが見つかりません。");
    std::filesystem::create_directory(folder / "folder.tarvok");
    EXPECT_EQ(Message(folder / "folder.tarvok"),
              "「folder.tarvok」を開けません。\nファイルではなくフォルダーです。");
    // A valid design padded past 1 MiB with a comment is refused before it is read.
    const std::string design = document::WriteDesignToml(DesignDocument{}, "Tarvok");
    const auto large = Write("large.tarvok", design + "#" + std::string(1024 * 1024, 'x') + "\n");
    EXPECT_EQ(Message(large), "「large.tarvok」を開けません。\n" +
                                  document::DescribeFileProblem(document::FileProblem::TooLarge));
}

// The CSV of the start-up design holds the rows of the window's list: the same radii, the µm
// depths with the very digits the list shows in µm, and the mm depths one digit further than
// the list's 5 decimals, rounding to them.
TEST(ProfileCsvOfTheWindow, StartupDesignAgreesWithTheList) {
    tarvok_test::FormFixture fixture(",");
    const std::vector<std::string> shownMm = tarvok_test::TakeSnapshot(fixture.form).lines;
    const DesignDocument startup;
    const auto rows =
        TarvokHosei::MakeRows(TarvokHosei::DesignOf(startup), TarvokHosei::ListSettingsOf(startup));
    std::vector<document::CsvRow> csvRows;
    for (const TarvokHosei::ProfileRow& row : rows)
        csvRows.push_back({row.Radius, row.Depth});
    const std::string csv = document::ProfileCsv(csvRows);
    // (r^4 - k H^2 r^2) / (4 (n - 1) R^3) evaluated in exact rational arithmetic, then rounded.
    EXPECT_EQ(csv, "zone_radius_mm,depth_mm,depth_um\r\n"
                   "0,0.000000,0.000\r\n"
                   "10,-0.000835,-0.835\r\n"
                   "20,-0.003281,-3.281\r\n"
                   "30,-0.007167,-7.167\r\n"
                   "40,-0.012203,-12.203\r\n"
                   "50,-0.017985,-17.985\r\n"
                   "60,-0.023995,-23.995\r\n"
                   "70,-0.029597,-29.597\r\n"
                   "80,-0.034042,-34.042\r\n"
                   "90,-0.036464,-36.464\r\n"
                   "100,-0.035883,-35.883\r\n"
                   "110,-0.031202,-31.202\r\n"
                   "120,-0.021210,-21.210\r\n"
                   "130,-0.004579,-4.579\r\n");

    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);
    ASSERT_EQ(shownMm.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_TRUE(std::getline(lines, line));
        ASSERT_TRUE(line.ends_with("\r"));
        line.pop_back();
        const std::size_t comma1 = line.find(','), comma2 = line.rfind(',');
        const std::string radiusMm = line.substr(0, comma1);
        const double depthMm = std::stod(line.substr(comma1 + 1, comma2 - comma1 - 1));
        const std::string depthUm = line.substr(comma2 + 1);
        // The list: "r : depth mm" with the locale's comma.
        std::string shown = shownMm[i];
        std::replace(shown.begin(), shown.end(), ',', '.');
        const std::size_t colon = shown.find(" : ");
        EXPECT_EQ(std::stod(shown.substr(0, colon)) * 10, std::stod(radiusMm)) << line;
        const double listMm = std::stod(shown.substr(colon + 3));
        EXPECT_LE(std::fabs(depthMm - listMm), 0.5e-5 + 0.5e-6) << line << " / " << shownMm[i];
        vcl::String um = TarvokHosei::RowText(rows[i], TarvokHosei::DepthUnit::Micrometre);
        std::replace(um.begin(), um.end(), ',', '.');
        EXPECT_EQ(um.substr(um.find(" : ") + 3), depthUm + " µm") << line;
    }
    EXPECT_FALSE(std::getline(lines, line));
}

} // namespace
