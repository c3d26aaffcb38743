// The spot-diagram window without a display: its design table and menu item, the figures it shows
// and follows, the refused angle, and the pictures' common scale bar.
#include "FormFixture.h"

#include "window/SpotPicture.h"
#include "window/TarvokHoseiMenuDesign.h"
#include "window/TarvokKaiseki.h"
#include "window/TarvokSpot.h"
#include "window/TarvokSpotDesign.h"

#include "vcl/headless/Headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using tarvok_test::Decimal;
using tarvok_test::FormFixture;
using TarvokHosei::TForm1;
using TarvokHosei::TFormSpot;

// A missing item throws instead of returning null, so a renamed menu item fails the test with its
// name rather than crashing on a dereference.
vcl::TMenuItem& Item(const TForm1& form, const char* name) {
    vcl::TMenuItem* item = form.Menu->Find(name);
    if (!item)
        throw std::logic_error(std::string("no menu item ") + name);
    return *item;
}

// The memo's lines are copied into a vector so whole listings can be compared with == and
// searched.
std::vector<std::string> Lines(const vcl::TMemo& memo) {
    std::vector<std::string> lines;
    for (int i = 0; i < memo.Lines.Count(); ++i)
        lines.push_back(memo.Lines[i]);
    return lines;
}

// Only an exact whole-line match counts, so a figure with a different rounding or unit fails.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TFormSpot& OpenSpot(FormFixture& fixture) {
    // Clicking the menu item is what creates the spot window. FormSpot is read only after the
    // click, and a null there throws.
    Item(fixture.form, "MenuSpot").Click();
    TFormSpot* spot = fixture.form.FormSpot;
    if (!spot)
        throw std::logic_error("no spot-diagram window");
    return *spot;
}

TEST(SpotDesign, EveryControlIsBuiltWhereTheTableSays) {
    FormFixture fixture;
    TFormSpot& spot = OpenSpot(fixture);
    EXPECT_EQ(spot.Caption.Value(), "スポットダイアグラム - Tarvok");
    EXPECT_EQ(spot.ClientWidth, TarvokHosei::FormSpotDesign.ClientWidth);
    EXPECT_EQ(spot.ClientHeight, TarvokHosei::FormSpotDesign.ClientHeight);
    // Each row of the spot window's design table must have a control with exactly its position and
    // size.
    for (const TarvokHosei::ControlDesign& design : TarvokHosei::FormSpotControls) {
        const vcl::TControl* control = spot.Find<vcl::TControl>(design.Name);
        ASSERT_NE(control, nullptr) << design.Name;
        EXPECT_EQ(control->Left(), design.Left) << design.Name;
        EXPECT_EQ(control->Top(), design.Top) << design.Name;
        EXPECT_EQ(control->Width(), design.Width) << design.Name;
        EXPECT_EQ(control->Height(), design.Height) << design.Name;
    }
    // The field angle starts at "1". The refusal tests below rely on this default staying in
    // place.
    EXPECT_EQ(spot.EditShikaku->Text.Value(), "1");
}

TEST(SpotDesign, OpensFromTheViewMenuAfterTheAnalysis) {
    FormFixture fixture;
    const vcl::TMenuItem& item = Item(fixture.form, "MenuSpot");
    EXPECT_EQ(item.Caption.Value(), "スポットダイアグラム(&S)...");
    EXPECT_EQ(item.ShortCut, "Ctrl+D");
    const std::vector<vcl::TMenuItem*> view = Item(fixture.form, "MenuView").Items();
    const auto at = std::find(view.begin(), view.end(), &item);
    ASSERT_NE(at, view.end());
    ASSERT_NE(at, view.begin());
    // The spot item must come immediately after the analysis item in the view menu, not merely
    // somewhere in it.
    EXPECT_EQ(*(at - 1), &Item(fixture.form, "MenuAnalysis"));
}

// The label of a line `label: value`.
std::string Label(const std::string& line) {
    // Everything before the first ": " is the label. A line without ": " yields the whole line,
    // but callers only pass lines that contain one.
    return line.substr(0, line.find(": "));
}

// With the start-up aperture the mirror is as wide as the plate: the plate bends its edge rays
// past the rim, and the window says so.
TEST(SpotFigures, StartupSaysTheRimCutsTheLight) {
    FormFixture fixture;
    const std::vector<std::string> lines = Lines(*OpenSpot(fixture).MemoSpot);
    for (const char* expected : {"非ケラレ半視野: 0.000°", "ケラレ（0°）: 1.36 %",
                                 "スポット半径 RMS（0°、単色）: 4.426 µm", "ケラレ（1°）: 9.14 %"})
        EXPECT_TRUE(Has(lines, expected)) << expected;
    ASSERT_FALSE(lines.empty());
    // An rfind anchored at position 0 is a starts-with test. The warning must open the last line,
    // and the test leaves open what follows it.
    EXPECT_EQ(lines.back().rfind("注意: 主鏡の縁が光を遮ります。", 0), 0u) << lines.back();
}

TEST(SpotFigures, EveryLabelIsUnique) {
    FormFixture fixture;
    TFormSpot& spot = OpenSpot(fixture);
    // Each angle is typed and recomputed in turn, and the set is rebuilt per angle. Labels carry
    // the angle in them, so uniqueness is checked within each listing.
    for (const char* angle : {"1", "0", "0.5"}) {
        spot.EditShikaku->UserEdited(angle);
        spot.ButtonSpot->Click();
        std::set<std::string> labels;
        for (const std::string& line : Lines(*spot.MemoSpot))
            if (line.find(": ") != std::string::npos) {
                EXPECT_TRUE(labels.insert(Label(line)).second) << Label(line);
            }
    }
}

// A new design, the method and the typed angle are followed; the same inputs work nothing out
// again.
TEST(SpotFigures, FollowTheDesignTheMethodAndTheAngle) {
    FormFixture fixture;
    TFormSpot& spot = OpenSpot(fixture);
    // The aperture is changed in the main window and recomputed there. The open spot window must
    // update without its own button being pressed.
    fixture.form.EditKokei->UserEdited("30");
    fixture.form.Button3->Click();
    // No message box means the aperture of 30 was accepted.
    ASSERT_TRUE(vcl::headless::Messages().empty());
    std::vector<std::string> lines = Lines(*spot.MemoSpot);
    EXPECT_TRUE(Has(lines, "非ケラレ半視野: 1.339°"));
    EXPECT_TRUE(Has(lines, "非ケラレ半視野（1次の近似）: 1.375°"));
    EXPECT_TRUE(Has(lines, "スポット半径 RMS（0°、単色）: 4.615 µm"));
    EXPECT_TRUE(Has(lines, "EE80 直径（0°、単色）: 9.733 µm"));
    // Switching the method from the menu also refreshes the listing.
    Item(fixture.form, "MenuExact").Click();
    lines = Lines(*spot.MemoSpot);
    EXPECT_TRUE(Has(lines, "スポット半径 RMS（0°、単色）: 0.000 µm"));
    EXPECT_TRUE(Has(lines, "スポット半径 RMS（0°、3色）: 1.220 µm"));
    spot.EditShikaku->UserEdited("2");
    spot.ButtonSpot->Click();
    lines = Lines(*spot.MemoSpot);
    EXPECT_TRUE(Has(lines, "ケラレ（2°）: 3.35 %"));
    EXPECT_TRUE(Has(lines, "スポット半径 RMS（2°、単色）: 0.489 µm"));
    // After the memo is cleared, following the unchanged design, method and conditions must leave
    // it empty. This shows that Follow skips the work when its inputs have not changed.
    spot.MemoSpot->Lines.Clear();
    spot.Follow(TForm1::ShownDesign(), optics::Method::Exact, optics::Conditions{});
    EXPECT_EQ(spot.MemoSpot->Lines.Count(), 0);
}

// The analysis window's wavelength is the spot window's design colour.
TEST(SpotFigures, FollowTheAnalysisWavelength) {
    FormFixture fixture;
    TFormSpot& spot = OpenSpot(fixture);
    Item(fixture.form, "MenuAnalysis").Click();
    TarvokHosei::TFormKaiseki& analysis = *fixture.form.FormKaiseki;
    analysis.EditHacho->UserEdited("486.13");
    // The handler is called with a null sender, as a direct call rather than a click.
    analysis.ButtonKaisekiClick(nullptr);
    // Changing the wavelength in the analysis window must change the spot window's scale caption.
    EXPECT_NE(spot.LabelSpotScale->Caption.Value().find("緑: 486.13 nm"), std::string::npos);
}

// A row holds the case name, the decimal separator of the locale, the text typed, whether a
// refusal is expected, and the text the field must hold afterwards.
struct AngleRow {
    std::string Name;
    const char* Separator;
    const char* Typed;
    bool Refused;
    const char* Shown; // the field after 計算
};

// gtest uses this to print the case name in messages, rather than a raw dump of the struct's
// bytes.
void PrintTo(const AngleRow& row, std::ostream* out) {
    *out << row.Name;
}

class SpotAngleField : public testing::TestWithParam<AngleRow> {};

// Read like the other fields: a refusal names the field and its range and changes nothing.
TEST_P(SpotAngleField, IsReadOrRefused) {
    const AngleRow& row = GetParam();
    // The fixture is built with this case's decimal separator, so "2,5" is valid in the comma
    // case.
    FormFixture fixture(row.Separator);
    TFormSpot& spot = OpenSpot(fixture);
    const std::vector<std::string> before = Lines(*spot.MemoSpot);
    spot.EditShikaku->UserEdited(row.Typed);
    spot.ButtonSpot->Click();
    if (row.Refused) {
        // A refusal shows exactly one message, which names the field and the range 0 to 10
        // inclusive.
        ASSERT_EQ(vcl::headless::Messages().size(), 1u);
        const std::string text = vcl::headless::Messages()[0].Text;
        EXPECT_NE(text.find("視野角（度）"), std::string::npos) << text;
        EXPECT_NE(text.find("0 以上 10 以下"), std::string::npos) << text;
        // A refused angle leaves both the listing and the stored angle of 1 untouched.
        EXPECT_EQ(Lines(*spot.MemoSpot), before);
        EXPECT_EQ(spot.Degrees(), 1);
    } else {
        EXPECT_TRUE(vcl::headless::Messages().empty());
        // Each accepted row types a value other than 1 (0, 10 or 2,5), so an unchanged angle would
        // mean the input was ignored.
        EXPECT_NE(spot.Degrees(), 1);
        // The fourth spot's Theta is in radians. Converted to degrees, it must equal the accepted
        // angle.
        EXPECT_DOUBLE_EQ(spot.View()->Spots[3].Theta * 180 / 3.14159265358979323846,
                         spot.Degrees());
    }
    // The field keeps exactly what was typed, whether the value was accepted or refused.
    EXPECT_EQ(spot.EditShikaku->Text.Value(), row.Shown);
}

INSTANTIATE_TEST_SUITE_P(Angles, SpotAngleField,
                         testing::Values(AngleRow{"Zero", ".", "0", false, "0"},
                                         AngleRow{"Ten", ".", "10", false, "10"},
                                         AngleRow{"HalfCommaLocale", ",", "2,5", false, "2,5"},
                                         AngleRow{"JustAboveTen", ".", "10.0001", true, "10.0001"},
                                         AngleRow{"TinyNegative", ".", "-0.0001", true, "-0.0001"},
                                         AngleRow{"Letters", ".", "abc", true, "abc"},
                                         AngleRow{"Empty", ".", "", true, ""}),
                         [](const testing::TestParamInfo<AngleRow>& row) {
                             return row.param.Name;
                         });

// One scale for the four spots: a 1-2-5 bar no wider than 40 % of a picture, drawn black at the
// bottom left of each, and named in the caption.
TEST(SpotPictures, ShareOneScaleBar) {
    FormFixture fixture;
    TFormSpot& spot = OpenSpot(fixture);
    const TarvokHosei::SpotScale scale =
        TarvokHosei::ChooseSpotScale(*spot.View(), TarvokHosei::SpotPictureSize);
    const double bar = scale.BarMicrometres;
    // This is the power of ten at or below the bar. For a 20 µm bar, floor(log10 20) = 1, so
    // decade = 10 and the ratio is 2.
    const double decade = std::pow(10.0, std::floor(std::log10(bar)));
    EXPECT_TRUE(std::abs(bar / decade - 1) < 1e-12 || std::abs(bar / decade - 2) < 1e-12 ||
                std::abs(bar / decade - 5) < 1e-12)
        << bar;
    // Successive 1-2-5 steps differ by at most a factor of 2.5. So the largest step that fits in
    // 40 % of the picture is more than 40 % / 2.5 = 16 % of it.
    EXPECT_LE(scale.BarPixels, 0.4 * TarvokHosei::SpotPictureSize);
    EXPECT_GT(scale.BarPixels, 0.4 * TarvokHosei::SpotPictureSize / 2.5);
    // The bar length in pixels is micrometres × 1e-4 cm per µm × pixels per cm, allowed to be off
    // by half a pixel of rounding.
    EXPECT_NEAR(scale.BarPixels, bar * 1e-4 * scale.PixelsPerCm, 0.5);
    for (vcl::TImage* image : spot.ImageSpot) {
        const vcl::TBitmap& picture = *image->Picture();
        // The bar is sought on the row 8 pixels above the picture's bottom edge.
        const int row = picture.Height() - 8;
        int black = 0;
        for (int x = 0; x < picture.Width(); ++x)
            black += picture.Pixel(x, row) == vcl::clBlack;
        // The bar covers BarPixels + 1 pixels, both ends included, and no other pixel on that row
        // may be black.
        EXPECT_EQ(black, scale.BarPixels + 1);
    }
    // The caption must begin with the bar length, written by FloatToStr.
    EXPECT_EQ(
        spot.LabelSpotScale->Caption.Value().rfind("目盛り: " + vcl::FloatToStr(bar) + " µm", 0),
        0u);
}

// The dots take their colours: F blue, the design colour green, C red.
TEST(SpotPictures, DrawTheThreeColours) {
    FormFixture fixture;
    TFormSpot& spot = OpenSpot(fixture);
    const vcl::TBitmap& picture = *spot.ImageSpot[0]->Picture();
    std::set<vcl::TColor> seen;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            seen.insert(picture.Pixel(x, y));
    // Each of the three colours must appear on at least one pixel of the first spot picture.
    for (const vcl::TColor colour :
         {TarvokHosei::FColour, TarvokHosei::DesignColour, TarvokHosei::CColour})
        EXPECT_TRUE(seen.count(colour)) << colour;
}

// 印刷 adds a page with the spots, the plot and the figures while the window is open.
TEST(SpotPrint, AddsAPageWhileTheWindowIsOpen) {
    using namespace std::chrono;
    FormFixture fixture;
    // A fixed date is passed to PrintPage, so the printed output does not depend on the day the
    // test runs.
    const year_month_day day{year{2026}, month{12}, std::chrono::day{15}};
    // The page count without the spot window is the baseline that the extra page is measured
    // against.
    const std::size_t alone = fixture.form.PrintPage(day).Pages.size();
    TFormSpot& spot = OpenSpot(fixture);
    const vcl::TPrintJob job = fixture.form.PrintPage(day);
    ASSERT_EQ(job.Pages.size(), alone + 1);
    std::vector<std::string> texts;
    for (const vcl::TPrintText& text : job.Pages.back().Texts)
        texts.push_back(text.Text);
    EXPECT_EQ(texts.front(),
              "スポットダイアグラム（波長 550 nm、アッベ数 64.2、主鏡口径 25.2 cm）");
    EXPECT_TRUE(Has(texts, "スポット半径 RMS（0°、単色）: 4.426 µm"));
    // The footer shows the page number over the total, and both equal the new count, so the spot
    // page is the last one.
    EXPECT_TRUE(Has(texts, Decimal(static_cast<std::int64_t>(alone + 1)) + " / " +
                               Decimal(static_cast<std::int64_t>(alone + 1))));
    // Everything lies on the paper, above the footer (281 mm).
    for (const vcl::TPrintText& text : job.Pages.back().Texts) {
        EXPECT_GE(text.At.X, 0) << text.Text;
        EXPECT_LE(text.At.Y, 281) << text.Text;
    }
    for (const vcl::TPrintPolyline& line : job.Pages.back().Lines)
        for (const vcl::TPointMm& p : line.Points) {
            // Every polyline point must lie within 10 to 200 mm across and 10 to 160 mm down,
            // which keeps the drawings clear of the text beneath them.
            EXPECT_GE(p.X, 10);
            EXPECT_LE(p.X, 200);
            EXPECT_GE(p.Y, 10);
            EXPECT_LT(p.Y, 160); // the pictures and the plot stand above the figures
        }
    // Each of the four spots' dots is a stroke: far more lines than the frame and the plot.
    EXPECT_GT(job.Pages.back().Lines.size(), 4 * spot.View()->Spots[0].Dots[1].size());
    // Closing the window removes its page again, and the count returns to the baseline.
    spot.Close();
    EXPECT_EQ(fixture.form.PrintPage(day).Pages.size(), alone);
}

} // namespace
