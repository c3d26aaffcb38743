// The workshop's windows with no display: their design tables, the reference figures in their
// own words, refusals, the pictures' pixels, and the printed page.
#include "FormFixture.h"

#include "window/RonchiText.h"
#include "window/TarvokRonchi.h"
#include "window/TarvokRonchiDesign.h"
#include "window/TarvokShinku.h"
#include "window/TarvokShinkuDesign.h"

#include "vcl/headless/Headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using tarvok_test::FormFixture;
using TarvokHosei::TForm1;

std::vector<std::string> Lines(const vcl::TMemo& memo) {
    std::vector<std::string> lines;
    for (int i = 0; i < memo.Lines.Count(); ++i)
        lines.push_back(memo.Lines[i]);
    return lines;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool Starts(const std::string& line, const std::string& start) {
    return line.rfind(start, 0) == 0;
}

bool HasStart(const std::vector<std::string>& lines, const std::string& start) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return Starts(l, start); });
}

TarvokHosei::TFormShinku& OpenVacuum(TForm1& form) {
    form.Menu->Find("MenuVacuum")->Click();
    if (!form.FormShinku)
        throw std::logic_error("no vacuum window");
    return *form.FormShinku;
}

TarvokHosei::TFormRonchi& OpenRonchi(TForm1& form) {
    form.Menu->Find("MenuRonchi")->Click();
    if (!form.FormRonchi)
        throw std::logic_error("no Ronchi window");
    return *form.FormRonchi;
}

// Every control of the table, of its kind, at its place; the glasses in the list, the first
// chosen; the fields at their defaults, E and ν shown but not typed for a preset glass.
TEST(VacuumWindow, BuiltFromItsDesignTable) {
    FormFixture fixture;
    TarvokHosei::TFormShinku& w = OpenVacuum(fixture.form);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(w.Caption.Value(), "真空法 - Tarvok");
    for (const TarvokHosei::ControlDesign& row : TarvokHosei::FormShinkuControls) {
        const vcl::TControl* control = w.Find<vcl::TControl>(row.Name);
        ASSERT_NE(control, nullptr) << row.Name;
        EXPECT_EQ(control->Left(), row.Left) << row.Name;
        EXPECT_EQ(control->Top(), row.Top) << row.Name;
    }
    ASSERT_EQ(w.ComboGlass->Items.Count(), 6);
    EXPECT_EQ(w.ComboGlass->Items[0], "ホウケイ酸クラウン（BK7 系）");
    EXPECT_EQ(w.ComboGlass->Items[5], "ユーザー定義");
    EXPECT_EQ(w.ComboGlass->ItemIndex.Value(), 0);
    const std::vector<std::string> fields{w.EditThickness->Text, w.EditRing->Text,
                                          w.EditOuter->Text,     w.EditStress->Text,
                                          w.EditYoung->Text,     w.EditPoisson->Text};
    EXPECT_EQ(fields, (std::vector<std::string>{"10", "12.6", "12.6", "7", "82", "0.206"}));
    EXPECT_TRUE(w.EditYoung->ReadOnly);
    EXPECT_TRUE(w.EditPoisson->ReadOnly);
    EXPECT_NE(w.EditStress->Hint.Value().find("焼きなましたガラス"), std::string::npos);
}

// The start-up design on the BK7-type glass, ring and glass at the plate's edge.
TEST(VacuumWindow, ShowsTheReferenceFigures) {
    FormFixture fixture;
    TarvokHosei::TFormShinku& w = OpenVacuum(fixture.form);
    const std::vector<std::string> lines = Lines(*w.MemoShinku);
    for (const char* expected : {
             "差圧: 219.559 kPa",
             "差圧（水銀柱）: 1646.8 mmHg",
             "差圧（水柱）: 2239 cm H2O",
             "荷重下で研磨する球面の半径: 15.5365 m（研磨面から見て凹）",
             "球面のサジタ（補正板半径で）: 510.9 µm",
             "同（ガラスをリングの大きさに切った場合）: 5.731 cm",
             "最大引張応力: 41.91 MPa（中心、真空側） — 許容応力を超えます",
             "最大たわみ: 523.05 µm",
             "その残存誤差（解析）: P-V 0.697 λ、RMS 0.168 λ（波長 550 nm）",
         })
        EXPECT_TRUE(Has(lines, expected)) << expected;
    EXPECT_TRUE(HasStart(lines, "注意: 差圧が 1 気圧（101.325 kPa）を超えます。"));
    EXPECT_TRUE(HasStart(lines, "平面に研磨できるリング半径: 6.348 cm（有効径の内側"));

    // 5 mm: an eighth of the pressure, half the stress, the same bending.
    w.EditThickness->UserEdited("5");
    w.ButtonShinku->Click();
    ASSERT_TRUE(vcl::headless::Messages().empty());
    const std::vector<std::string> thin = Lines(*w.MemoShinku);
    EXPECT_TRUE(Has(thin, "差圧: 27.445 kPa"));
    EXPECT_TRUE(Has(thin, "最大引張応力: 20.95 MPa（中心、真空側） — 許容応力を超えます"));
    EXPECT_TRUE(Has(thin, "最大たわみ: 523.05 µm"));
    EXPECT_FALSE(HasStart(thin, "注意: 差圧が"));
    EXPECT_TRUE(HasStart(thin, "注意: 薄板理論は")); // 0.523 / 5 > 0.1
}

struct Refused {
    std::string Name;
    const char* Separator;
    vcl::TEdit* TarvokHosei::TFormShinku::*Field;
    std::string Text;
    std::string Message;
};

class VacuumRefusals : public testing::TestWithParam<Refused> {};

// Each refusal names the field and its range, and changes neither the setup nor the figures.
TEST_P(VacuumRefusals, NameTheFieldAndChangeNothing) {
    const Refused& row = GetParam();
    FormFixture fixture(row.Separator);
    TarvokHosei::TFormShinku& w = OpenVacuum(fixture.form);
    const std::vector<std::string> before = Lines(*w.MemoShinku);
    const workshop::VacuumSetup setup = w.Setup();
    w.ComboGlass->UserSelected(5); // the user's own glass: E and ν are read too
    vcl::headless::Reset();
    (w.*row.Field)->UserEdited(row.Text);
    w.ButtonShinku->Click();
    ASSERT_EQ(vcl::headless::Messages().size(), 1u);
    EXPECT_EQ(vcl::headless::Messages()[0].Text, row.Message);
    EXPECT_EQ(w.Setup().ThicknessMm, setup.ThicknessMm);
    EXPECT_EQ(w.Setup().RingRadius, setup.RingRadius);
    EXPECT_EQ(Lines(*w.MemoShinku), before);
}

using S = TarvokHosei::TFormShinku;
INSTANTIATE_TEST_SUITE_P(
    Fields, VacuumRefusals,
    testing::Values(
        Refused{"ZeroThickness", ".", &S::EditThickness, "0",
                "「板厚（mm）」の値 0 は使えません。\n0 より大きく 200 以下の数（mm）を入力して"
                "ください。"},
        Refused{"RingInsideThePlate", ".", &S::EditRing, "12.5",
                "「リング半径（cm）」の値 12.5 は使えません。\n補正板半径 12.6 以上、1000 以下の"
                "数（cm）を入力してください。"},
        Refused{"RingInsideThePlateComma", ",", &S::EditRing, "12,5",
                "「リング半径（cm）」の値 12,5 は使えません。\n補正板半径 12,6 以上、1000 以下の"
                "数（cm）を入力してください。"},
        Refused{"GlassInsideTheRing", ".", &S::EditOuter, "12.59",
                "「ガラス外半径（cm）」の値 12.59 は使えません。\nリング半径 12.6 以上、1000 以下"
                "の数（cm）を入力してください。"},
        Refused{"StressNotANumber", ".", &S::EditStress, "seven",
                "「許容応力（MPa）」の「seven」は数として読めません。\n0 より大きく 1000 以下の"
                "数（MPa）を入力してください。"},
        Refused{"PoissonHalf", ".", &S::EditPoisson, "0.5",
                "「ポアソン比」の値 0.5 は使えません。\n0 以上 0.5 未満の数を入力してください。"},
        Refused{"YoungEmpty", ".", &S::EditYoung, "",
                "「ヤング率（GPa）」が空です。\n1 以上 1000 以下の数（GPa）を入力してください。"}),
    [](const auto& row) { return row.param.Name; });

// The user's own glass takes typed constants; a preset shows its own and keeps them.
TEST(VacuumWindow, GlassChoiceSetsTheConstants) {
    FormFixture fixture(",");
    TarvokHosei::TFormShinku& w = OpenVacuum(fixture.form);
    w.ComboGlass->UserSelected(4);
    EXPECT_EQ(w.EditYoung->Text.Value(), "73");
    EXPECT_EQ(w.EditPoisson->Text.Value(), "0,17");
    EXPECT_TRUE(w.EditYoung->ReadOnly);
    EXPECT_DOUBLE_EQ(w.Setup().Glass.YoungGPa, 73);
    // q ∝ D ∝ E / (1 - ν²): 219.56 × (73 / 0.9711) / (82 / 0.957564) = 192.7 kPa.
    EXPECT_TRUE(HasStart(Lines(*w.MemoShinku), "差圧: 192,7"));

    w.ComboGlass->UserSelected(5);
    EXPECT_FALSE(w.EditYoung->ReadOnly);
    w.EditYoung->UserEdited("41");
    w.ButtonShinku->Click();
    ASSERT_TRUE(vcl::headless::Messages().empty());
    EXPECT_TRUE(HasStart(Lines(*w.MemoShinku), "差圧: 109,7")); // half of BK7's E
    w.ComboGlass->UserSelected(0);
    w.ComboGlass->UserSelected(5); // the typed glass is remembered
    EXPECT_EQ(w.EditYoung->Text.Value(), "41");
}

// A new plate radius moves a ring and glass that followed it; the figures follow the design.
TEST(VacuumWindow, FollowsTheDesign) {
    FormFixture fixture;
    TarvokHosei::TFormShinku& w = OpenVacuum(fixture.form);
    fixture.form.EditHKei->UserEdited("10");
    fixture.form.Button3->Click();
    ASSERT_TRUE(vcl::headless::Messages().empty());
    EXPECT_EQ(w.EditRing->Text.Value(), "10");
    EXPECT_EQ(w.EditOuter->Text.Value(), "10");
    EXPECT_FALSE(Has(Lines(*w.MemoShinku), "差圧: 219.559 kPa"));
    fixture.form.Menu->Find("MenuExact")->Click();
    EXPECT_TRUE(Starts(Lines(*w.MemoShinku).back(), "注意: 表示中の形は厳密解"));
}

// The pixel at pupil coordinate x on the horizontal diameter (a pixel's centre lies there when
// the picture has an even number of rows only approximately; the rows either side agree far
// from an edge).
vcl::TColor PixelAt(const vcl::TImage& image, double x, double y = 0) {
    const int size = image.Picture()->Width();
    const int i = static_cast<int>((x + 1) / 2 * size);
    const int j = static_cast<int>((1 - y) / 2 * size);
    return image.Picture()->Pixel(std::min(i, size - 1), std::min(j, size - 1));
}

TEST(RonchiWindow, BuiltFromItsDesignTableWithTheReferenceEdges) {
    FormFixture fixture;
    TarvokHosei::TFormRonchi& w = OpenRonchi(fixture.form);
    EXPECT_EQ(w.Caption.Value(), "ロンキーテスト - Tarvok");
    for (const TarvokHosei::ControlDesign& row : TarvokHosei::FormRonchiControls)
        EXPECT_NE(w.Find<vcl::TControl>(row.Name), nullptr) << row.Name;
    EXPECT_EQ(w.EditLines->Text.Value(), "4");
    EXPECT_EQ(w.EditDistance->Text.Value(), "1");
    EXPECT_EQ(w.EditPhase->Text.Value(), "0");
    EXPECT_EQ(w.ImageInUse->Picture()->Width(), 300);
    EXPECT_EQ(w.ImageOther->Picture()->Height(), 300);
    EXPECT_EQ(w.LabelInUse->Caption.Value(), "使用中: 4次の近似式");
    const std::vector<std::string> lines = Lines(*w.MemoRonchi);
    for (const char* expected : {
             "4次の近似式の縞の境界 1: 0.23726（縁までの曲がり +0.0423）",
             "4次の近似式の縞の境界 2: 0.72225（縁までの曲がり +0.1165）",
             "厳密解（光線追跡）の縞の境界 1: 0.24114（縁までの曲がり 0.0000）",
             "厳密解（光線追跡）の縞の境界 2: 0.72341（縁までの曲がり 0.0000）",
         })
        EXPECT_TRUE(Has(lines, expected)) << expected;
    EXPECT_TRUE(Starts(lines.back(), "判定: 4次の近似式の縞は曲がっています"));
}

// Phase 0: a clear strip on the axis, dark beyond the first edge, clear again beyond the
// second; black outside the pupil. The classical plate's edges lie at 0.237 and 0.722 on the
// diameter; its first band reaches the rim at 0.237 + 0.042 = 0.28.
TEST(RonchiWindow, PicturesFollowTheEdges) {
    FormFixture fixture;
    TarvokHosei::TFormRonchi& w = OpenRonchi(fixture.form);
    for (const vcl::TImage* image : {w.ImageInUse, w.ImageOther}) {
        EXPECT_EQ(PixelAt(*image, 0.1), TarvokHosei::RonchiBright);
        EXPECT_EQ(PixelAt(*image, 0.5), TarvokHosei::RonchiDark);
        EXPECT_EQ(PixelAt(*image, -0.5), TarvokHosei::RonchiDark);
        EXPECT_EQ(PixelAt(*image, 0.9), TarvokHosei::RonchiBright);
        EXPECT_EQ(PixelAt(*image, -0.99, 0.99), TarvokHosei::RonchiOutside);
    }
    // Near the top of the pupil (y = 0.96, x = 0.26): inside the classical plate's bent first
    // band, beyond the exact plate's straight edge at 0.241.
    EXPECT_EQ(PixelAt(*w.ImageInUse, 0.26, 0.96), TarvokHosei::RonchiBright);
    EXPECT_EQ(PixelAt(*w.ImageOther, 0.26, 0.96), TarvokHosei::RonchiDark);

    // At the focus the whole pupil is bright for both plates.
    w.EditDistance->UserEdited("0");
    w.ButtonRonchi->Click();
    ASSERT_TRUE(vcl::headless::Messages().empty());
    for (const double x : {-0.9, -0.5, 0.0, 0.5, 0.9})
        EXPECT_EQ(PixelAt(*w.ImageInUse, x), TarvokHosei::RonchiBright) << x;

    // The exact plate in use: its pictures swap places and its bands are straight.
    fixture.form.Menu->Find("MenuExact")->Click();
    w.EditDistance->UserEdited("-1");
    w.ButtonRonchi->Click();
    EXPECT_EQ(w.LabelInUse->Caption.Value(), "使用中: 厳密解（光線追跡）");
    EXPECT_EQ(PixelAt(*w.ImageInUse, 0.26, 0.96), TarvokHosei::RonchiDark);
    EXPECT_TRUE(Starts(Lines(*w.MemoRonchi).back(),
                       "判定: 厳密解（光線追跡）の縞は縞の間隔の 1 % 以内でまっすぐです。"));
}

struct RonchiRefused {
    std::string Name;
    vcl::TEdit* TarvokHosei::TFormRonchi::*Field;
    std::string Text;
    std::string Message;
};

class RonchiRefusals : public testing::TestWithParam<RonchiRefused> {};

TEST_P(RonchiRefusals, NameTheFieldAndChangeNothing) {
    const RonchiRefused& row = GetParam();
    FormFixture fixture;
    TarvokHosei::TFormRonchi& w = OpenRonchi(fixture.form);
    const std::vector<std::string> before = Lines(*w.MemoRonchi);
    (w.*row.Field)->UserEdited(row.Text);
    w.ButtonRonchi->Click();
    ASSERT_EQ(vcl::headless::Messages().size(), 1u);
    EXPECT_EQ(vcl::headless::Messages()[0].Text, row.Message);
    EXPECT_EQ(Lines(*w.MemoRonchi), before);
    EXPECT_EQ(w.Grating(), (workshop::Grating{4, 1, 0}));
}

using Q = TarvokHosei::TFormRonchi;
INSTANTIATE_TEST_SUITE_P(
    Fields, RonchiRefusals,
    testing::Values(
        RonchiRefused{"NoLines", &Q::EditLines, "0",
                      "「格子（本/mm）」の値 0 は使えません。\n0.1 以上 200 以下の数（本/mm）を"
                      "入力してください。"},
        RonchiRefused{"FarFromFocus", &Q::EditDistance, "-100.5",
                      "「位置（mm）」の値 -100.5 は使えません。\n-100 以上 100 以下の数（mm）を"
                      "入力してください。"},
        RonchiRefused{"PhaseBeyondAPeriod", &Q::EditPhase, "1.25",
                      "「位相」の値 1.25 は使えません。\n0 以上 1 以下の数を入力してください。"}),
    [](const auto& row) { return row.param.Name; });

// With both windows opened, 印刷 adds their page: the figures and the Ronchigram's dark bands.
TEST(WorkshopPrint, AddsAPageWithTheFiguresAndTheRonchigram) {
    FormFixture fixture;
    const std::size_t pagesBefore =
        fixture.form.PrintPage(std::chrono::year{2026} / 12 / 15).Pages.size();
    OpenVacuum(fixture.form);
    OpenRonchi(fixture.form);
    const vcl::TPrintJob job = fixture.form.PrintPage(std::chrono::year{2026} / 12 / 15);
    ASSERT_EQ(job.Pages.size(), pagesBefore + 1);
    const vcl::TPrintPage& page = job.Pages.back();
    const auto has = [&](const std::string& text) {
        return std::any_of(page.Texts.begin(), page.Texts.end(),
                           [&](const vcl::TPrintText& t) { return t.Text == text; });
    };
    EXPECT_TRUE(has("製作と検査"));
    EXPECT_TRUE(has("差圧: 219.559 kPa"));
    EXPECT_TRUE(has("4次の近似式の縞の境界 1: 0.23726（縁までの曲がり +0.0423）"));
    EXPECT_GT(page.Lines.size(), 100u); // the dark bands' strokes and the outline
}

} // namespace
