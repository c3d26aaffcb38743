// The menu bar and what it does, with no display: the designed items, the list and picture
// following the method, step and unit, the classical fallback, and the analysis window.
#include "FormFixture.h"
#include "LocaleGuard.h"

#include "window/ProfileRows.h"
#include "window/TarvokHoseiMenuDesign.h"
#include "window/TarvokKaiseki.h"

#include "optics/TraceError.h"
#include "vcl/headless/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tarvok_test::FirstDifference;
using tarvok_test::FormFixture;
using tarvok_test::TakeSnapshot;
using TarvokHosei::TForm1;

vcl::TMenuItem& Item(const TForm1& form, const char* name) {
    vcl::TMenuItem* item = form.Menu->Find(name);
    if (!item)
        throw std::logic_error(std::string("no menu item ") + name);
    return *item;
}

void Choose(TForm1& form, const std::vector<const char*>& names) {
    for (const char* name : names)
        Item(form, name).Click();
}

std::vector<std::string> Lines(const vcl::TMemo& memo) {
    std::vector<std::string> lines;
    for (int i = 0; i < memo.Lines.Count(); ++i)
        lines.push_back(memo.Lines[i]);
    return lines;
}

TEST(Menu, BarHoldsTheDesignedMenusWithTheirKeysAndChecks) {
    FormFixture fixture;
    const vcl::TMainMenu& menu = *fixture.form.Menu;
    std::vector<std::string> bar;
    for (const vcl::TMenuItem* item : menu.Items())
        bar.push_back(item->Caption);
    EXPECT_EQ(bar,
              (std::vector<std::string>{"ファイル(&F)", "表示(&V)", "製作(&M)", "ヘルプ(&H)"}));
    EXPECT_EQ(Item(fixture.form, "MenuVacuum").Caption.Value(), "真空法(&V)...");
    EXPECT_EQ(Item(fixture.form, "MenuRonchi").Caption.Value(), "ロンキーテスト(&R)...");
    EXPECT_EQ(Item(fixture.form, "MenuPrint").Caption.Value(), "印刷(&P)...");
    EXPECT_EQ(Item(fixture.form, "MenuPrint").ShortCut, "Ctrl+P");
    EXPECT_EQ(Item(fixture.form, "MenuAnalysis").Caption.Value(), "解析(&A)...");
    EXPECT_EQ(Item(fixture.form, "MenuAnalysis").ShortCut, "Ctrl+I");
    EXPECT_EQ(Item(fixture.form, "MenuExact").Caption.Value(), "厳密解（光線追跡）(&E)");
    // One item of each group checked at start-up: the classical formula, 1 cm, mm.
    for (const auto& design : TarvokHosei::Form1Menu)
        EXPECT_EQ(Item(fixture.form, design.Name).Checked.Value(), design.Checked) << design.Name;
    EXPECT_TRUE(Item(fixture.form, "MenuClassical").Checked);
    EXPECT_TRUE(Item(fixture.form, "MenuStep10").Checked);
    EXPECT_TRUE(Item(fixture.form, "MenuUnitMm").Checked);
}

TEST(Menu, ChoosingARadioItemUnchecksTheRestOfItsGroupOnly) {
    FormFixture fixture;
    Choose(fixture.form, {"MenuStep2"});
    EXPECT_TRUE(Item(fixture.form, "MenuStep2").Checked);
    for (const char* other : {"MenuStep10", "MenuStep5", "MenuStep1"})
        EXPECT_FALSE(Item(fixture.form, other).Checked) << other;
    EXPECT_TRUE(Item(fixture.form, "MenuClassical").Checked);
    EXPECT_TRUE(Item(fixture.form, "MenuUnitMm").Checked);
}

struct ListRow {
    const char* name;
    std::vector<const char*> choose;
    int rows;
    // Row index and its line; depths from an exact rational evaluation of the classical
    // formula, or the exact plate's reference figures (−0.8367, −36.7827, −11.6163 µm at
    // r = 1, 9, 12.6 cm).
    std::vector<std::pair<int, const char*>> lines;
};

class ListSettingsTest : public ::testing::TestWithParam<ListRow> {};

TEST_P(ListSettingsTest, ListFollowsTheChosenMethodStepAndUnit) {
    FormFixture fixture;
    Choose(fixture.form, GetParam().choose);
    const std::vector<std::string> lines = Lines(*fixture.form.MemoHosei);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(GetParam().rows));
    for (const auto& [row, text] : GetParam().lines)
        EXPECT_EQ(lines.at(static_cast<std::size_t>(row)), text) << "row " << row;
    EXPECT_TRUE(vcl::headless::Messages().empty());
    // The rows kept for printing are the ones listed.
    ASSERT_EQ(fixture.form.Rows().size(), lines.size());
}

// clang-format off
const ListRow kListRows[] = {
    {"ClassicalHalfCentimetres", {"MenuStep5"}, 27,
     {{0, "0 : 0.00000 mm"}, {1, "0.5 : -0.00021 mm"}, {10, "5 : -0.01799 mm"},
      {25, "12.5 : -0.01381 mm"}, {26, "12.6 : -0.01212 mm"}}},
    {"ClassicalMillimetresInMicrometres", {"MenuStep1", "MenuUnitUm"}, 127,
     {{3, "0.3 : -0.076 µm"}, {50, "5 : -17.985 µm"}, {126, "12.6 : -12.118 µm"}}},
    {"ClassicalTwoMillimetres", {"MenuStep2"}, 64, {{63, "12.6 : -0.01212 mm"}}},
    {"ExactCentimetresInMicrometres", {"MenuExact", "MenuUnitUm"}, 14,
     {{0, "0 : 0.000 µm"}, {1, "1 : -0.837 µm"}, {9, "9 : -36.783 µm"}}},
    {"ExactMillimetresInMillimetres", {"MenuExact", "MenuStep1"}, 127,
     {{10, "1 : -0.00084 mm"}, {90, "9 : -0.03678 mm"}, {126, "12.6 : -0.01162 mm"}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Settings, ListSettingsTest, ::testing::ValuesIn(kListRows),
                         [](const auto& row) { return std::string(row.param.name); });

// The list reaches the plate's edge: when the last whole step falls short of H, one more row
// stands at H itself; the printed list has it too, the picture keeps its design. Depths from an
// exact rational evaluation of the classical formula (k = 1.1, n = 1.52, R = 100).
struct EdgeRow {
    const char* name;
    const char* plateRadius;
    std::vector<const char*> choose;
    std::size_t rows;
    const char* beforeLast; // the last whole step
    const char* last;
};

void PrintTo(const EdgeRow& row, std::ostream* out) {
    *out << row.name;
}

class EdgeRowTest : public ::testing::TestWithParam<EdgeRow> {};

TEST_P(EdgeRowTest, LastRowStandsAtThePlatesEdge) {
    const EdgeRow& row = GetParam();
    FormFixture fixture;
    TForm1& form = fixture.form;
    form.EditHKei->UserEdited(row.plateRadius);
    form.Button3->Click();
    Choose(form, row.choose);
    ASSERT_TRUE(vcl::headless::Messages().empty());
    const std::vector<std::string> lines = Lines(*form.MemoHosei);
    ASSERT_EQ(lines.size(), row.rows);
    EXPECT_EQ(lines[row.rows - 2], row.beforeLast);
    EXPECT_EQ(lines[row.rows - 1], row.last);
    // The rows the print and the export are made from are the listed ones.
    ASSERT_EQ(form.Rows().size(), row.rows);
    EXPECT_GE(form.Rows().back().Radius, TarvokHosei::H);
    bool printed = false;
    for (const vcl::TPrintPage& page : form.PrintPage(std::chrono::year_month_day{}).Pages)
        for (const vcl::TPrintText& text : page.Texts)
            printed = printed || text.Text == row.last;
    EXPECT_TRUE(printed) << row.last;
}

// clang-format off
const EdgeRow kEdgeRows[] = {
    {"HalfCentimetresStopAtTwelveAndAHalf", "12.6", {"MenuStep5"}, 27,
     "12.5 : -0.01381 mm", "12.6 : -0.01212 mm"},
    {"CentimetresStopAtTwelve", "12.4", {}, 14, "12 : -0.01740 mm", "12.4 : -0.01137 mm"},
    {"CentimetresReachingPastTheEdgeAddNone", "12.6", {}, 14,
     "12 : -0.02121 mm", "13 : -0.00458 mm"},
    {"MillimetresReachTheEdgeExactly", "12.6", {"MenuStep1"}, 127,
     "12.5 : -0.01381 mm", "12.6 : -0.01212 mm"},
    {"TwoMillimetresStopShort", "12.5", {"MenuStep2"}, 64,
     "12.4 : -0.01339 mm", "12.5 : -0.01174 mm"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Steps, EdgeRowTest, ::testing::ValuesIn(kEdgeRows),
                         [](const auto& row) { return std::string(row.param.name); });

// The extra row at the edge is listed, not drawn: the picture is the one the whole steps give.
TEST(EdgeRow, PictureKeepsItsDesign) {
    FormFixture withEdge;
    Choose(withEdge.form, {"MenuStep5"});
    ASSERT_TRUE(withEdge.form.Rows().back().Edge);
    // H = 12.5 at 5 mm: the same whole steps, 0 to 12.5 cm, and no edge row.
    FormFixture plain;
    plain.form.EditHKei->UserEdited("12.5");
    plain.form.Button3->Click();
    Choose(plain.form, {"MenuStep5"});
    ASSERT_FALSE(plain.form.Rows().back().Edge);
    const auto a = TakeSnapshot(withEdge.form), b = TakeSnapshot(plain.form);
    EXPECT_EQ(a.pictureHint, b.pictureHint);
    // Depths differ with H, so compare where the outline reaches down to: the same last row.
    auto lowestBlack = [](const tarvok_test::Snapshot& s) {
        int lowest = -1;
        for (int y = 0; y < s.pictureHeight; ++y)
            for (int x = 0; x < s.pictureWidth; ++x)
                if (s.pixels[static_cast<std::size_t>(y * s.pictureWidth + x)] == vcl::clBlack)
                    lowest = y;
        return lowest;
    };
    EXPECT_EQ(lowestBlack(a), lowestBlack(b));
}

TEST(Menu, BackToClassicalCentimetresAndMillimetresIsTheStartUpWindowAgain) {
    FormFixture fixture;
    const auto startUp = TakeSnapshot(fixture.form);
    Choose(fixture.form, {"MenuExact", "MenuStep1", "MenuUnitUm"});
    EXPECT_NE(FirstDifference(startUp, TakeSnapshot(fixture.form)), "");
    Choose(fixture.form, {"MenuClassical", "MenuStep10", "MenuUnitMm"});
    EXPECT_EQ(FirstDifference(startUp, TakeSnapshot(fixture.form)), "");
}

TEST(Menu, SettingsApplyToTheDesignLastAcceptedNotToEditedFields) {
    FormFixture fixture;
    fixture.form.EditHKei->UserEdited("10"); // typed, not yet calculated
    Choose(fixture.form, {"MenuStep5"});
    EXPECT_EQ(fixture.form.MemoHosei->Lines.Count(), 27); // still H = 12.6: 0 to 12.5, and 12.6
}

// A design whose exact plate cannot be traced. Within the fields' limits (f/0.5 to f/50, n from
// 1.2) every exact plate traces, so the design is set as the window's values directly, as a
// design that got past the fields would stand: R = 25.3 cm and n = 1.0001 on the start-up plate.
void ShowUntraceableDesign() {
    TarvokHosei::R = 25.3;
    TarvokHosei::f = 25.3 / 2;
    TarvokHosei::n = 1.0001;
}

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

TEST(Method, AnUntraceableDesignListsTheClassicalPlateAndKeepsTheChoice) {
    FormFixture fixture;
    TForm1& form = fixture.form;
    ShowUntraceableDesign();
    Choose(form, {"MenuExact"});
    // One message with the one reason, the choice kept, the classical list under its caption.
    ASSERT_EQ(vcl::headless::Messages().size(), 1u);
    const std::string message = vcl::headless::Messages()[0].Text;
    const auto failure = TarvokHosei::ExactTraceFailure(TForm1::ShownDesign());
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(message, TarvokHosei::WhyNotExact(*failure) + "\n4次の近似式で表示します。");
    EXPECT_TRUE(Item(form, "MenuExact").Checked);
    EXPECT_FALSE(Item(form, "MenuClassical").Checked);
    EXPECT_EQ(form.Settings().Method, TarvokHosei::ProfileMethod::Exact);
    EXPECT_EQ(form.ListedSettings().Method, TarvokHosei::ProfileMethod::Classical);
    EXPECT_EQ(form.Label9->Caption.Value(), "実際の研磨量（4次式で表示）");
    const std::vector<std::string> fallback = Lines(*form.MemoHosei);

    // The analysis window gives the same reason.
    Item(form, "MenuAnalysis").Click();
    const std::vector<std::string> analysis = Lines(*form.FormKaiseki->MemoKaiseki);
    ASSERT_FALSE(analysis.empty());
    EXPECT_NE(analysis[0].find(FirstLine(message)), std::string::npos) << analysis[0];

    // The list is the classical one.
    vcl::headless::Reset();
    Choose(form, {"MenuClassical"});
    EXPECT_TRUE(vcl::headless::Messages().empty());
    EXPECT_EQ(Lines(*form.MemoHosei), fallback);
    EXPECT_EQ(form.Label9->Caption.Value(), "実際の研磨量");
}

// The sentence the analysis and spot-diagram windows show for a ray they cannot trace: the zone to
// a thousandth of a centimetre in the locale's numbers, and the reason.
struct TraceFailureCase {
    const char* name;
    const char* separator;
    optics::TraceFailure reason;
    double radius;
    const char* text;
};

class TraceFailureTextTest : public ::testing::TestWithParam<TraceFailureCase> {};

TEST_P(TraceFailureTextTest, NamesTheZoneAndTheReason) {
    const TraceFailureCase& c = GetParam();
    const tarvok_test::LocaleGuard locale(c.separator);
    EXPECT_EQ(TarvokHosei::TraceFailureText(optics::ETraceError(c.reason, c.radius)),
              std::string(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, TraceFailureTextTest,
    ::testing::Values(
        TraceFailureCase{"total_reflection", ".", optics::TraceFailure::TotalReflection, 12.598,
                         "半径 12.598 cm の光線が補正板の中で全反射します。"},
        TraceFailureCase{"misses_rounded_up", ".", optics::TraceFailure::MissesMirror, 1.01675,
                         "半径 1.017 cm の光線が鏡に届かないか、焦点に戻りません。"},
        TraceFailureCase{"negative_zone_comma", ",", optics::TraceFailure::MissesMirror, -0.5,
                         "半径 -0,500 cm の光線が鏡に届かないか、焦点に戻りません。"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Method, TheNextTraceableDesignIsListedExactlyAgain) {
    FormFixture fixture;
    TForm1& form = fixture.form;
    Choose(form, {"MenuExact"});
    const std::vector<std::string> exact = Lines(*form.MemoHosei);
    EXPECT_EQ(form.Label9->Caption.Value(), "実際の研磨量（厳密解）");
    ShowUntraceableDesign();
    Choose(form, {"MenuExact"});
    ASSERT_EQ(vcl::headless::Messages().size(), 1u);
    EXPECT_EQ(form.Label9->Caption.Value(), "実際の研磨量（4次式で表示）");
    vcl::headless::Reset();
    // 計算 with the start-up design as the fields show it: the exact plate again.
    form.Button3->Click();
    EXPECT_TRUE(vcl::headless::Messages().empty());
    EXPECT_TRUE(Item(form, "MenuExact").Checked);
    EXPECT_EQ(form.ListedSettings().Method, TarvokHosei::ProfileMethod::Exact);
    EXPECT_EQ(form.Label9->Caption.Value(), "実際の研磨量（厳密解）");
    EXPECT_EQ(Lines(*form.MemoHosei), exact);
}

// The caption names the method only when 厳密解 is chosen; the start-up caption and its place
// stay as designed, the longer ones start at the list's left edge, clear of the picture's heading.
TEST(Method, CaptionSaysWhichMethodTheListShows) {
    FormFixture fixture;
    TForm1& form = fixture.form;
    EXPECT_EQ(form.Label9->Caption.Value(), "実際の研磨量");
    EXPECT_EQ(form.Label9->Left(), 352);
    Choose(form, {"MenuExact"});
    EXPECT_EQ(form.Label9->Caption.Value(), "実際の研磨量（厳密解）");
    EXPECT_EQ(form.Label9->Left(), form.MemoHosei->Left());
    Choose(form, {"MenuStep5", "MenuUnitUm"});
    EXPECT_EQ(form.Label9->Caption.Value(), "実際の研磨量（厳密解）");
    Choose(form, {"MenuClassical"});
    EXPECT_EQ(form.Label9->Caption.Value(), "実際の研磨量");
    EXPECT_EQ(form.Label9->Left(), 352);
}

TEST(Menu, PrintedPageStatesTheSettingsAndTakesTheComputedRows) {
    FormFixture fixture;
    Choose(fixture.form, {"MenuExact", "MenuUnitUm"});
    // Whatever the list widget holds, the page has the computed rows.
    fixture.form.MemoHosei->UserEdited("typed into the list");
    const vcl::TPrintJob job = fixture.form.PrintPage(std::chrono::year{2026} / 12 / 15);
    std::vector<std::string> texts;
    for (const auto& page : job.Pages)
        for (const auto& text : page.Texts)
            texts.push_back(text.Text);
    auto has = [&](const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    EXPECT_TRUE(has("厳密解（光線追跡）、刻み 1 cm、単位 µm"));
    EXPECT_TRUE(has("9 : -36.783 µm"));
    EXPECT_FALSE(has("typed into the list"));
    EXPECT_TRUE(has("最深部: -36.979 µm（半径 9.344 cm）"));
}

TEST(Analysis, WindowOpensWithTheFiguresOfTheDesignOnShowAndFollowsIt) {
    FormFixture fixture;
    Item(fixture.form, "MenuAnalysis").Click();
    TarvokHosei::TFormKaiseki* analysis = fixture.form.FormKaiseki;
    ASSERT_NE(analysis, nullptr);
    EXPECT_TRUE(analysis->Visible());
    const std::vector<std::string> lines = Lines(*analysis->MemoKaiseki);
    // The reference figures of the start-up design, in the window's words.
    for (const char* expected :
         {"焦点距離: 50 cm", "F値: 1.98", "焦点位置（鏡の頂点から）: 49.7803 cm",
          "中性帯: 9.344 cm", "4次式の波面誤差 P-V: 0.697 λ", "4次式の波面誤差 RMS: 0.168 λ",
          "4次式のスポット半径 RMS: 4.61 µm", "色収差 RMS（F線）: 0.069 λ",
          "色収差 RMS（C線）: 0.073 λ", "色のぼけ最大半径: 3.62 µm", "色収差 RMS が最小の k: 1.00",
          "色のぼけが最小の k: 1.50", "完全照明視野: 0.00°"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
    // 0.697 λ is more than λ/4: a warning recommends the exact profile.
    EXPECT_NE(lines.back().find("厳密解"), std::string::npos) << lines.back();

    // The exact plate in use: depth and glass follow the method.
    Choose(fixture.form, {"MenuExact"});
    const std::vector<std::string> exact = Lines(*analysis->MemoKaiseki);
    EXPECT_NE(std::find(exact.begin(), exact.end(), "除去するガラスの体積: 1.316 cm³"),
              exact.end());
    EXPECT_NE(std::find(exact.begin(), exact.end(), "縁の深さ: -11.616 µm"), exact.end());

    // A new design with a larger mirror: the field follows it.
    fixture.form.EditKokei->UserEdited("30");
    fixture.form.Button3->Click();
    ASSERT_TRUE(vcl::headless::Messages().empty());
    const std::vector<std::string> wider = Lines(*analysis->MemoKaiseki);
    // Twice the traced half-field of the exact plate, 1.337°: the first-order (30 - 25.2) / 100
    // rad = 2.75° is 3 % too large at f/2, where the plate bends its edge rays outwards.
    EXPECT_NE(std::find(wider.begin(), wider.end(), "完全照明視野: 2.67°"), wider.end());
}

TEST(Analysis, RefusedWavelengthChangesNothingAndNamesTheField) {
    FormFixture fixture;
    Item(fixture.form, "MenuAnalysis").Click();
    TarvokHosei::TFormKaiseki& analysis = *fixture.form.FormKaiseki;
    const std::vector<std::string> before = Lines(*analysis.MemoKaiseki);
    analysis.EditHacho->UserEdited("100");
    analysis.ButtonKaisekiClick(&analysis);
    ASSERT_EQ(vcl::headless::Messages().size(), 1u);
    EXPECT_EQ(
        vcl::headless::Messages()[0].Text,
        "「波長（nm）」の値 100 は使えません。\n200 以上 2000 以下の数（nm）を入力してください。");
    EXPECT_EQ(Lines(*analysis.MemoKaiseki), before);
    EXPECT_EQ(analysis.Conditions().WavelengthNm, 550);

    // 633 nm: the same error is fewer waves.
    analysis.EditHacho->UserEdited("633");
    char enter = '\r';
    analysis.EditHacho->OnKeyPress(analysis.EditHacho, enter);
    EXPECT_EQ(analysis.Conditions().WavelengthNm, 633);
    const std::vector<std::string> after = Lines(*analysis.MemoKaiseki);
    EXPECT_NE(std::find(after.begin(), after.end(), "4次式の波面誤差 P-V: 0.605 λ"), after.end());
}

} // namespace
