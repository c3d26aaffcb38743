// The messages of refused designs word for word, and the property that every text the window
// writes into a field is read back by the next 計算, in the separator of every locale.
#include "FormFixture.h"
#include "rtl/LocaleSeparators.h"

#include "vcl/headless/Headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <ostream>
#include <random>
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

struct Edit {
    Field field;
    std::string text;
};

struct MessageRow {
    const char* name;
    const char* separator;
    std::vector<Edit> edits;
    const char* message;
};

void PrintTo(const MessageRow& row, std::ostream* out) {
    *out << row.name;
}

const std::string kSixHundredNines(600, '9');

std::string Repeated(const char* piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

#define PLATE_ACCEPTS "\n0.5 以上 50 以下の数（cm）を入力してください。"
#define F05 "\n口径比が F/0.5 より明るいカメラは作れないので、"
#define F50 "\n口径比が F/50 より暗いカメラには補正板が要らないので、"
#define INDEX_LOW                                                                                  \
    "\n屈折率が 1.2 より小さい固体の光学材料はないので、1.2 以上 4.1 以下の数を入力してください。"
#define INDEX_HIGH                                                                                 \
    "\n屈折率が 4.1 より大きい光学材料はないので、1.2 以上 4.1 以下の数を入力してください。"

// Every message ends with what the field accepts, given the other fields as they stand: the
// aperture from 2H to 2R (at most 2000), the mirror radius from 2H to 200H, the plate radius from
// R / 200 to R / 2 (and to Dm / 2 while the aperture is typed).
const MessageRow kMessageRows[] = {
    // The mirror is at least as wide as the plate.
    {"ApertureBelowPlateDiameter",
     ".",
     {{Aperture, "20"}},
     "「主鏡口径（ｃｍ）」の値 20 は補正板の直径 25.2 より小さいので使えません。\n"
     "25.2 以上 200 以下の数（cm）を入力してください。"},
    {"ApertureBelowNewPlateDiameter",
     ".",
     {{Aperture, "30"}, {PlateRadius, "16"}},
     "「主鏡口径（ｃｍ）」の値 30 は補正板の直径 32 より小さいので使えません。\n"
     "32 以上 200 以下の数（cm）を入力してください。"},
    {"ApertureJustBelowShownAsDiameter",
     ".",
     {{Aperture, "25.199999999999996"}},
     "「主鏡口径（ｃｍ）」の値は補正板の直径 25.2 よりわずかに小さいので使えません。\n"
     "25.2 以上 200 以下の数（cm）を入力してください。"},
    // Typed, the mirror covers the plate; as the fields will show them (9.99999999999999 and 5),
    // it would not, and the next 計算 would refuse the window's own texts.
    {"ApertureShownBelowShownDiameter",
     ".",
     {{Aperture, "9.999999999999992"}, {PlateRadius, "4.999999999999996"}},
     "「主鏡口径（ｃｍ）」の値 9.99999999999999 は補正板の直径 10 より小さいので使えません。\n"
     "10 以上 200 以下の数（cm）を入力してください。"},
    {"ApertureCommaLocale",
     ",",
     {{Aperture, "25,1"}},
     "「主鏡口径（ｃｍ）」の値 25,1 は補正板の直径 25,2 より小さいので使えません。\n"
     "25,2 以上 200 以下の数（cm）を入力してください。"},
    {"ApertureUnreadableWithNewPlateRadius",
     ".",
     {{Aperture, "abc"}, {PlateRadius, "10"}},
     "「主鏡口径（ｃｍ）」の「abc」は数として読めません。\n"
     "20 以上 200 以下の数（cm）を入力してください。"},
    // No mirror is wider than its sphere; the aperture's own limit, 2000, holds for long mirrors.
    {"ApertureWiderThanSphere",
     ".",
     {{Aperture, "250"}},
     "「主鏡口径（ｃｍ）」の値 250 は主鏡の球面の直径 200 より大きいので使えません。\n"
     "25.2 以上 200 以下の数（cm）を入力してください。"},
    {"ApertureJustWiderThanSphere",
     ".",
     {{Aperture, "200.00000000000003"}},
     "「主鏡口径（ｃｍ）」の値は主鏡の球面の直径 200 よりわずかに大きいので使えません。\n"
     "25.2 以上 200 以下の数（cm）を入力してください。"},
    {"ApertureAboveItsOwnLimit",
     ".",
     {{Aperture, "2500"}, {MirrorRadius, "2000"}},
     "「主鏡口径（ｃｍ）」の値 2500 は使えません。\n25.2 以上 2000 "
     "以下の数（cm）を入力してください。"},
    {"ApertureHintWithUnreadableMirrorAndPlate",
     ".",
     {{Aperture, "x"}, {MirrorRadius, "y"}, {PlateRadius, "z"}},
     "「主鏡口径（ｃｍ）」の「x」は数として読めません。\n"
     "0 より大きく 2000 以下の数（cm）を入力してください。"},

    // No camera is faster than f/0.5.
    {"MirrorFasterThanHalf",
     ".",
     {{MirrorRadius, "1e-5"}, {PlateRadius, "12"}},
     "「主鏡球面半径（ｃｍ）」の値 1E-5 は補正板の直径 24 より小さいので使えません。" F05
     "24 以上 2400 以下の数（cm）を入力してください。"},
    {"MirrorTenBelowPlateDiameter",
     ".",
     {{MirrorRadius, "10"}},
     "「主鏡球面半径（ｃｍ）」の値 10 は補正板の直径 25.2 より小さいので使えません。" F05
     "25.2 以上 2520 以下の数（cm）を入力してください。"},
    {"MirrorJustBelowShownAsDiameter",
     ".",
     {{MirrorRadius, "25.199999999999996"}},
     "「主鏡球面半径（ｃｍ）」の値は補正板の直径 25.2 よりわずかに小さいので使えません。" F05
     "25.2 以上 2520 以下の数（cm）を入力してください。"},
    {"MirrorArabicLocale",
     "\u066B",
     {{MirrorRadius, "20"}},
     "「主鏡球面半径（ｃｍ）」の値 20 は補正板の直径 25\u066B2 より小さいので使えません。" F05
     "25\u066B2 以上 2520 以下の数（cm）を入力してください。"},
    // None slower than f/50 needs a corrector.
    {"MirrorSlowerThanFifty",
     ".",
     {{MirrorRadius, "1e9"}},
     "「主鏡球面半径（ｃｍ）」の値 1000000000 は補正板半径の 200 倍 2520 "
     "より大きいので使えません。" F50 "25.2 以上 2520 以下の数（cm）を入力してください。"},
    {"MirrorJustSlowerThanFifty",
     ".",
     {{MirrorRadius, "2520.0000000000005"}},
     "「主鏡球面半径（ｃｍ）」の値は補正板半径の 200 倍 2520 よりわずかに大きいので使えません。" F50
     "25.2 以上 2520 以下の数（cm）を入力してください。"},
    {"MirrorSlowerThanFiftyOnANewPlate",
     ",",
     {{MirrorRadius, "400"}, {PlateRadius, "1,5"}},
     "「主鏡球面半径（ｃｍ）」の値 400 は補正板半径の 200 倍 300 より大きいので使えません。" F50
     "3 以上 300 以下の数（cm）を入力してください。"},
    {"MirrorHintWithUnreadablePlate",
     ".",
     {{MirrorRadius, "abc"}, {PlateRadius, "xyz"}},
     "「主鏡球面半径（ｃｍ）」の「abc」は数として読めません。\n"
     "0 より大きい数（cm）を入力してください。"},
    {"MirrorHintFollowsNewPlate",
     ".",
     {{MirrorRadius, ""}, {PlateRadius, "16"}},
     "「主鏡球面半径（ｃｍ）」が空です。\n32 以上 3200 以下の数（cm）を入力してください。"},
    {"MirrorCubeUnderflowsOnATinyPlate",
     ".",
     {{PlateRadius, "1e-110"}, {MirrorRadius, "1e-108"}},
     "「主鏡球面半径（ｃｍ）」の値 1E-108 では補正板の形を計算できません。\n"
     "現実的な大きさ（cm）を入力してください。"},

    // The plate radius between R / 200 and R / 2, and within a typed aperture.
    {"PlateHintFollowsNewMirror",
     ".",
     {{MirrorRadius, "300"}, {PlateRadius, "abc"}},
     "「補正板半径（ｃｍ）」の「abc」は数として読めません。\n"
     "1.5 以上 150 以下の数（cm）を入力してください。"},
    {"PlateHintWithinTypedAperture",
     ".",
     {{Aperture, "40"}, {PlateRadius, ""}},
     "「補正板半径（ｃｍ）」が空です。\n0.5 以上 20 以下の数（cm）を入力してください。"},
    {"PlateAboveItsOwnLimit",
     ".",
     {{MirrorRadius, "1e6"}, {PlateRadius, "1001"}},
     "「補正板半径（ｃｍ）」の値 1001 は使えません。\n"
     "ほかの欄の値と合う数がありません。ほかの欄を直してください。"},

    // The index of a solid optical material, with the reason in words.
    {"IndexNearOneIsNoMaterial",
     ".",
     {{Index, "1.0001"}},
     "「ガラスの屈折率」の値 1.0001 は使えません。" INDEX_LOW},
    {"IndexJustBelowLowest",
     ".",
     {{Index, "1.1999999999999998"}},
     "「ガラスの屈折率」の値は 1.2 よりわずかに小さいので使えません。" INDEX_LOW},
    {"IndexAboveGermanium",
     ".",
     {{Index, "4.2"}},
     "「ガラスの屈折率」の値 4.2 は使えません。" INDEX_HIGH},
    {"IndexOne", ".", {{Index, "1"}}, "「ガラスの屈折率」の値 1 は使えません。" INDEX_LOW},
    {"IndexCommaLocale",
     ",",
     {{Index, "1,1"}},
     "「ガラスの屈折率」の値 1,1 は使えません。\n屈折率が 1,2 より小さい固体の光学材料はないので、"
     "1,2 以上 4,1 以下の数を入力してください。"},
    {"ParameterJustAboveTwo",
     ".",
     {{Parameter, "2.0000000000000004"}},
     "「補正板パラメーター」の値は 2 よりわずかに大きいので使えません。\n"
     "0 以上 2 以下の数を入力してください。"},
    // What was typed is quoted up to 24 characters, on one line.
    {"QuoteOf24Characters",
     ".",
     {{PlateRadius, "abcdefghijklmnopqrstuvwx"}},
     "「補正板半径（ｃｍ）」の「abcdefghijklmnopqrstuvwx」は数として読めません。" PLATE_ACCEPTS},
    {"QuoteOf25CharactersIsCut",
     ".",
     {{PlateRadius, "abcdefghijklmnopqrstuvwxy"}},
     "「補正板半径（ｃｍ）」の「abcdefghijklmnopqrstuvwx…」は数として読めません。" PLATE_ACCEPTS},
    {"QuoteOfFullWidthIsCutByCharacters",
     ".",
     {{PlateRadius, Repeated("ａ", 30)}},
     "「補正板半径（ｃｍ）」の「ａａａａａａａａａａａａａａａａａａａａａａａａ…」は数として読めま"
     "せん。" PLATE_ACCEPTS},
    {"QuoteShowsLineBreaks",
     ".",
     {{PlateRadius, "1\r\n2\n3\t4"}},
     "「補正板半径（ｃｍ）」の「1↵2↵3 4」は数として読めません。" PLATE_ACCEPTS},
    {"Empty", ".", {{PlateRadius, ""}}, "「補正板半径（ｃｍ）」が空です。" PLATE_ACCEPTS},

    // Beyond the double range: too large or too near zero, not unreadable.
    {"SixHundredDigitsTooLarge",
     ".",
     {{PlateRadius, kSixHundredNines}},
     "「補正板半径（ｃｍ）」の「999999999999999999999999…」は桁が大きすぎます。" PLATE_ACCEPTS},
    {"NegativeOverflowTooLarge",
     ".",
     {{PlateRadius, "-1e999"}},
     "「補正板半径（ｃｍ）」の「-1e999」は桁が大きすぎます。" PLATE_ACCEPTS},
    {"UnderflowTooNearZero",
     ".",
     {{PlateRadius, "1e-400"}},
     "「補正板半径（ｃｍ）」の「1e-400」は 0 に近すぎます。" PLATE_ACCEPTS},

    // A comma locale does not guess what "12.600" means.
    {"ThousandsGroupInCommaLocale",
     ",",
     {{PlateRadius, "12.600"}},
     "「補正板半径（ｃｍ）」の「12.600」は桁区切りとも小数点とも読めるので使えません。\n"
     "小数点には「,」を使ってください。"},
};

#undef PLATE_ACCEPTS
#undef F05
#undef F50
#undef INDEX_LOW
#undef INDEX_HIGH

class MessageTest : public ::testing::TestWithParam<MessageRow> {};

TEST_P(MessageTest, SaysWhatToCorrectWordForWord) {
    const MessageRow& row = GetParam();
    FormFixture fixture(row.separator);
    TForm1& form = fixture.form;
    for (const Edit& edit : row.edits)
        (form.*edit.field)->UserEdited(edit.text);
    const auto typed = TakeSnapshot(form);
    const double mirrorDiameter = TarvokHosei::Dm;
    form.Button3->Click();
    const auto& messages = vcl::headless::Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Caption, "入力の確認");
    EXPECT_EQ(messages[0].Text, row.message);
    EXPECT_EQ(FirstDifference(typed, TakeSnapshot(form)), "");
    EXPECT_EQ(TarvokHosei::Dm, mirrorDiameter);
}

INSTANTIATE_TEST_SUITE_P(Refusals, MessageTest, ::testing::ValuesIn(kMessageRows),
                         [](const auto& row) { return std::string(row.param.name); });

// The shortest text that reads back as the value: 17 digits, more than the fields show.
std::string Typed(double value, std::string_view separator) {
    char buffer[32];
    std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    const auto point = text.find('.');
    return point == std::string::npos ? text : text.replace(point, 1, separator);
}

// Designs with values of 17 digits, which the fields show rounded to 15: the next 計算 reads
// the rounded texts. Mirrors from f/0.5 up, apertures from the plate's diameter up.
struct RandomDesign {
    std::string R, H, k, n, aperture; // aperture empty: left to follow the plate
};

std::vector<RandomDesign> RandomDesigns(std::string_view separator) {
    std::mt19937_64 random(20261215); // fixed seed: the same designs on every run
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<RandomDesign> designs;
    for (int i = 0; i < 60; ++i) {
        const double H = 0.2 + 60 * unit(random);
        const double R = 2 * H * (1 + 10 * unit(random) * (i % 3 != 0));
        const double k = 2 * unit(random);
        const double n = 1.2 + 2.9 * unit(random);
        const double aperture = std::min(2000.0, 2 * H * (1 + unit(random) * (i % 4 != 0)));
        designs.push_back({Typed(R, separator), Typed(H, separator), Typed(k, separator),
                           Typed(n, separator), i % 2 ? Typed(aperture, separator) : ""});
    }
    return designs;
}

class WrittenTextsTest : public ::testing::TestWithParam<tarvok_test::LocaleSeparator> {};

TEST_P(WrittenTextsTest, StartUpTextsReadBack) {
    const std::string separator(GetParam().text);
    FormFixture fixture(separator.c_str());
    const auto startUp = TakeSnapshot(fixture.form);
    EXPECT_EQ(fixture.form.EditKokei->Text.Value(), "25" + separator + "2");
    fixture.form.Button3->Click();
    EXPECT_TRUE(vcl::headless::Messages().empty());
    EXPECT_EQ(FirstDifference(startUp, TakeSnapshot(fixture.form)), "");
}

TEST_P(WrittenTextsTest, EveryAcceptedDesignReadsBackAsShown) {
    const std::string separator(GetParam().text);
    FormFixture fixture(separator.c_str());
    TForm1& form = fixture.form;
    int accepted = 0;
    for (const RandomDesign& design : RandomDesigns(separator)) {
        SCOPED_TRACE(design.H + " " + design.R + " " + design.aperture);
        form.EditKMH->UserEdited(design.R);
        form.EditHKei->UserEdited(design.H);
        form.EditHP->UserEdited(design.k);
        form.EditN->UserEdited(design.n);
        if (!design.aperture.empty())
            form.EditKokei->UserEdited(design.aperture);
        form.Button3->Click();
        if (!vcl::headless::Messages().empty()) {
            // Only a value that rounds onto a limit when shown may be refused, never a text
            // the window wrote itself.
            vcl::headless::Reset();
            continue;
        }
        ++accepted;
        const auto shown = TakeSnapshot(form);
        form.Button3->Click();
        ASSERT_TRUE(vcl::headless::Messages().empty()) << vcl::headless::Messages()[0].Text;
        EXPECT_EQ(TakeSnapshot(form).fields, shown.fields);
    }
    // Refusals are rare edge cases; the property must have been tried on most designs.
    EXPECT_GT(accepted, 40);
}

INSTANTIATE_TEST_SUITE_P(Separators, WrittenTextsTest,
                         ::testing::ValuesIn(tarvok_test::kLocaleSeparators),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
