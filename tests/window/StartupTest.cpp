// Start-up as a whole, with no display: field texts, caption, the list and the drawn outline.
#include "window/TarvokHosei.h"

#include "graphics/Pbm.h"
#include "vcl/SysUtils.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using TarvokHosei::TForm1;

// Each case gives a name for the test and the decimal separator that the locale uses.
struct LocaleCase {
    const char* name;
    const char* separator;
};

class StartupTest : public ::testing::TestWithParam<LocaleCase> {
protected:
    // The settings are saved and the separator is set before CreateWindow, because the window
    // writes its field texts during creation. TearDown restores the saved settings, so other tests
    // see the original locale.
    void SetUp() override {
        saved_ = vcl::FormatSettings;
        vcl::FormatSettings.DecimalSeparator = GetParam().separator;
        form_.CreateWindow();
    }
    void TearDown() override { vcl::FormatSettings = saved_; }

    // Writes the point-separator text in the locale of this case.
    std::string Local(std::string text) const {
        // Only the first character of the separator replaces each point, so a separator is
        // expected to be a single character.
        for (char& c : text)
            if (c == '.')
                c = GetParam().separator[0];
        return text;
    }

    vcl::TFormatSettings saved_;
    TForm1 form_{nullptr};
};

TEST_P(StartupTest, FieldsShowTheDesignValues) {
    EXPECT_EQ(form_.EditKokei->Text.Value(), Local("25.2"));
    // This value has no decimal part, so it reads the same in both locales.
    EXPECT_EQ(form_.EditKMH->Text.Value(), "100");
    EXPECT_EQ(form_.EditHKei->Text.Value(), Local("12.6"));
    EXPECT_EQ(form_.EditHP->Text.Value(), Local("1.1"));
    EXPECT_EQ(form_.EditN->Text.Value(), Local("1.52"));
}

TEST_P(StartupTest, NeutralZoneIsWhereTheSlopeVanishes) {
    // 12.6 * sqrt(1.1 / 2) = 9.3444... cm, shown to two decimals.
    EXPECT_EQ(form_.LabelN->Caption.Value(), Local("中性帯位置  9.34 cm"));
}

// There are fourteen rows, one per whole centimetre of radius from 0 to 13. Each shows a depth in
// millimetres to five decimals, and the separator follows the locale.
TEST_P(StartupTest, ListHoldsOneLinePerCentimetreInMillimetres) {
    // Depths from an exact rational evaluation of (r^4 - k h^2 r^2) / (4 (n - 1) R^3) in cm, times
    // 10 for mm.
    const std::array<const char*, 14> expected{
        "0 : 0.00000 mm",   "1 : -0.00083 mm",  "2 : -0.00328 mm",  "3 : -0.00717 mm",
        "4 : -0.01220 mm",  "5 : -0.01799 mm",  "6 : -0.02399 mm",  "7 : -0.02960 mm",
        "8 : -0.03404 mm",  "9 : -0.03646 mm",  "10 : -0.03588 mm", "11 : -0.03120 mm",
        "12 : -0.02121 mm", "13 : -0.00458 mm",
    };
    ASSERT_EQ(form_.MemoHosei->Lines.Count(), 14);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(form_.MemoHosei->Lines[i], Local(expected[static_cast<std::size_t>(i)]))
            << "row " << i;
}

TEST_P(StartupTest, OutlineMatchesTheFixturePixelForPixel) {
    const vcl::TBitmap* picture = form_.ImageHosei->Picture();
    ASSERT_NE(picture, nullptr);
    // Each row of the fixture is a string of '0' and '1' characters, where '1' means a black
    // pixel.
    const auto rows =
        tarvok_test::ReadPbmRows(std::string(TARVOK_FIXTURE_DIR) + "/startup_outline.pbm");
    ASSERT_EQ(picture->Width(), 105);
    ASSERT_EQ(picture->Height(), 388);
    ASSERT_EQ(rows.size(), 388u);
    int differences = 0;
    for (int y = 0; y < 388; ++y)
        for (int x = 0; x < 105; ++x) {
            const bool black =
                rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '1';
            const vcl::TColor expected = black ? vcl::clBlack : vcl::clWhite;
            // Every differing pixel is counted, but only the first five are reported, so one bad
            // outline does not flood the log.
            if (picture->Pixel(x, y) != expected && ++differences <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
        }
    EXPECT_EQ(differences, 0);
}

INSTANTIATE_TEST_SUITE_P(Separators, StartupTest,
                         ::testing::Values(LocaleCase{"Point", "."}, LocaleCase{"Comma", ","}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(StartupState, UnitValuesAfterStartUp) {
    TForm1 form(nullptr);
    form.CreateWindow();
    // After start-up these namespace-level values are compared with exact equality, so each must
    // equal its literal exactly.
    EXPECT_EQ(TarvokHosei::k, 1.1);
    EXPECT_EQ(TarvokHosei::n, 1.52);
    EXPECT_EQ(TarvokHosei::H, 12.6);
    EXPECT_EQ(TarvokHosei::f, 50.0);
    EXPECT_EQ(TarvokHosei::R, 100.0);
    EXPECT_EQ(TarvokHosei::KN, 2080000.0);
    EXPECT_EQ(TarvokHosei::YN, 9.34);
}

TEST(StartupState, ExitButtonClosesTheForm) {
    TForm1 form(nullptr);
    form.CreateWindow();
    ASSERT_FALSE(form.Closed());
    // Clicking Button1 must close the form.
    form.Button1->Click();
    EXPECT_TRUE(form.Closed());
}

} // namespace
