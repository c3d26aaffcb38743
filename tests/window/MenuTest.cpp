// The menu bar and what it does, with no display: the designed items, the list and picture
// following the method, step and unit, the classical fallback, and the analysis window.
#include "FormFixture.h"

#include "window/TarvokHoseiMenuDesign.h"
#include "window/TarvokKaiseki.h"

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
    {"ClassicalHalfCentimetres", {"MenuStep5"}, 26,
     {{0, "0 : 0.00000 mm"}, {1, "0.5 : -0.00021 mm"}, {10, "5 : -0.01799 mm"}}},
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
    EXPECT_EQ(fixture.form.MemoHosei->Lines.Count(), 26); // still H = 12.6
}

TEST(Menu, AnUntraceableExactPlateKeepsTheClassicalMethodAndSaysWhy) {
    FormFixture fixture;
    Choose(fixture.form, {"MenuExact"});
    // A glass of index 1.01 on an f/0.5 camera: from about 9.4 cm out, no surface sends the ray to
    // the focus (the limits of total reflection and of missing the mirror lie within rounding of
    // each other there, so either reason may be given).
    fixture.form.EditKMH->UserEdited("21.2");
    fixture.form.EditHKei->UserEdited("10.6");
    fixture.form.EditHP->UserEdited("0");
    fixture.form.EditN->UserEdited("1.01");
    fixture.form.Button3->Click();
    ASSERT_EQ(vcl::headless::Messages().size(), 1u);
    const std::string& text = vcl::headless::Messages()[0].Text;
    EXPECT_TRUE(text.find("全反射") != std::string::npos ||
                text.find("鏡に届かない") != std::string::npos)
        << text;
    EXPECT_NE(text.find("半径 9.39"), std::string::npos) << text;
    EXPECT_NE(vcl::headless::Messages()[0].Text.find("4次の近似式で表示します"), std::string::npos);
    EXPECT_TRUE(Item(fixture.form, "MenuClassical").Checked);
    EXPECT_FALSE(Item(fixture.form, "MenuExact").Checked);
    EXPECT_EQ(fixture.form.Settings().Method, TarvokHosei::ProfileMethod::Classical);
    EXPECT_EQ(fixture.form.MemoHosei->Lines.Count(), 12); // 0 .. Round(10.6)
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
