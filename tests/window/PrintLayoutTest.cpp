// "印刷" with no display: what the A4 page holds, that it all stays on the page without texts
// running into each other, and what the button does when printing is cancelled or fails.
#include "FormFixture.h"

#include "window/PrintLayout.h"

#include "vcl/headless/Headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;
using tarvok_test::Decimal;
using tarvok_test::FirstDifference;
using tarvok_test::FormFixture;
using tarvok_test::TakeSnapshot;
using TarvokHosei::TForm1;

constexpr double kPointMm = 25.4 / 72;
constexpr year_month_day kDay{2026y / 12 / 15};

template <class Row>
requires requires(const Row& row) {
    row.name;
}
std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << row.name;
}

// ---------------------------------------------------------------------------------------------
// Where a text lies on the page, judged generously: a full-width character is one em wide, any
// other (digits, Latin letters, punctuation) 0.6 em; a line is 1.2 em high.

struct Box {
    double left, top, right, bottom;
};

double EmMm(const vcl::TPrintText& text) {
    return -text.Font.Height * kPointMm;
}

double WidthInEms(const std::string& text) {
    double ems = 0;
    for (const char byte : text) {
        const auto c = static_cast<unsigned char>(byte);
        if (c < 0x80)
            ems += 0.6;
        else if ((c & 0xC0) != 0x80) // the first byte of a multi-byte character
            ems += 1.0;
    }
    return ems;
}

Box BoxOf(const vcl::TPrintText& text) {
    const double em = EmMm(text);
    return {text.At.X, text.At.Y, text.At.X + WidthInEms(text.Text) * em, text.At.Y + 1.2 * em};
}

// Overlap beyond a hair's breadth, which the generous widths above may produce.
bool Overlap(const Box& a, const Box& b) {
    constexpr double hair = 0.2;
    return a.left < b.right - hair && b.left < a.right - hair && a.top < b.bottom - hair &&
           b.top < a.bottom - hair;
}

const vcl::TPrintText* FindText(const vcl::TPrintPage& page, const std::string& text) {
    for (const auto& t : page.Texts)
        if (t.Text == text)
            return &t;
    return nullptr;
}

const vcl::TPrintText* FindTextStarting(const vcl::TPrintPage& page, const std::string& start) {
    for (const auto& t : page.Texts)
        if (t.Text.starts_with(start))
            return &t;
    return nullptr;
}

// Where a text stands in the whole job: its page and the text.
struct Placed {
    std::size_t page;
    const vcl::TPrintText* text;
};

std::optional<Placed> FindInJob(const vcl::TPrintJob& job, const std::string& text) {
    for (std::size_t p = 0; p < job.Pages.size(); ++p)
        if (const vcl::TPrintText* t = FindText(job.Pages[p], text))
            return Placed{p, t};
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// The page for several designs.

struct PageRow {
    const char* name;
    const char* separator;
    const char* plateRadius;  // typed, or nullptr for the start-up design
    const char* parameter;    // typed, or nullptr
    const char* mirrorRadius; // typed, or nullptr; at least twice the plate radius (f/0.5)
};

// clang-format off
const PageRow kPageRows[] = {
    {"StartUp", ".", nullptr, nullptr, nullptr},
    {"StartUpCommaLocale", ",", nullptr, nullptr, nullptr},
    {"LargestPlate", ".", "1000", nullptr, "2000"}, // 1001 lines
    {"LargePlateAddsGlass", ".", "100", "0", "200"},
    {"TinyPlate", ".", "0.3", nullptr, "60"},     // the centre and the edge, f/50
};
// clang-format on

class PageTest : public ::testing::TestWithParam<PageRow> {
protected:
    void SetUp() override {
        fixture_ = std::make_unique<FormFixture>(GetParam().separator);
        if (GetParam().plateRadius)
            form().EditHKei->UserEdited(GetParam().plateRadius);
        if (GetParam().parameter)
            form().EditHP->UserEdited(GetParam().parameter);
        if (GetParam().mirrorRadius)
            form().EditKMH->UserEdited(GetParam().mirrorRadius);
        form().Button3->Click();
        ASSERT_TRUE(vcl::headless::Messages().empty());
        job_ = form().PrintPage(kDay);
    }
    TForm1& form() { return fixture_->form; }
    const vcl::TPrintPage& job() const { return job_.Pages.front(); }
    const vcl::TPrintJob& wholeJob() const { return job_; }

private:
    std::unique_ptr<FormFixture> fixture_;
    vcl::TPrintJob job_;
};

TEST_P(PageTest, HoldsHeadingDesignValuesNeutralZoneAndDate) {
    EXPECT_EQ(wholeJob().Title, "シュミット補正板");
    EXPECT_NE(FindText(job(), "シュミット補正板"), nullptr);
    const std::pair<const char*, vcl::TEdit*> values[] = {
        {"主鏡口径（ｃｍ）", form().EditKokei},  {"主鏡球面半径（ｃｍ）", form().EditKMH},
        {"補正板半径（ｃｍ）", form().EditHKei}, {"補正板パラメーター", form().EditHP},
        {"ガラスの屈折率", form().EditN},
    };
    for (const auto& [caption, field] : values) {
        const vcl::TPrintText* label = FindText(job(), caption);
        ASSERT_NE(label, nullptr) << caption;
        // The value stands on the caption's line, to its right.
        const auto value = std::find_if(job().Texts.begin(), job().Texts.end(), [&](const auto& t) {
            return t.At.Y == label->At.Y && t.At.X > label->At.X && &t != label;
        });
        ASSERT_NE(value, job().Texts.end()) << caption;
        EXPECT_EQ(value->Text, field->Text.Value()) << caption;
    }
    EXPECT_NE(FindText(job(), form().LabelN->Caption.Value()), nullptr);
    const vcl::TPrintText* footer = FindTextStarting(job(), "印刷日 ");
    ASSERT_NE(footer, nullptr);
    EXPECT_NE(footer->Text.find("2026-12-15"), std::string::npos) << footer->Text;
}

TEST_P(PageTest, ListsEveryLineInReadingOrderInTheLeftPart) {
    const vcl::TPrintText* heading = FindTextStarting(job(), "実際の研磨量");
    ASSERT_NE(heading, nullptr);
    std::optional<Placed> previous;
    for (int i = 0; i < form().MemoHosei->Lines.Count(); ++i) {
        const std::optional<Placed> line = FindInJob(wholeJob(), form().MemoHosei->Lines[i]);
        ASSERT_TRUE(line) << form().MemoHosei->Lines[i];
        const Box box = BoxOf(*line->text);
        // The first page's list keeps left of the section; later pages have the whole width.
        EXPECT_LT(box.right, line->page == 0 ? 130 : vcl::A4WidthMm - 19) << line->text->Text;
        if (line->page == 0) {
            EXPECT_GE(box.top, BoxOf(*heading).bottom) << line->text->Text;
        }
        // Never smaller than 8 pt, where the list goes on to another page instead.
        EXPECT_LE(line->text->Font.Height, -8) << line->text->Text;
        // Down a column, then on to the top of the next one, then to the next page.
        if (previous) {
            const auto& [page, text] = *previous;
            EXPECT_TRUE(line->page != page               ? line->page == page + 1
                        : line->text->At.X == text->At.X ? line->text->At.Y > text->At.Y
                                                         : line->text->At.X > text->At.X)
                << line->text->Text;
        }
        previous = line;
    }
}

TEST_P(PageTest, EveryPageCarriesHeadingNumberDateAndVersion) {
    const std::size_t count = wholeJob().Pages.size();
    for (std::size_t p = 0; p < count; ++p) {
        const vcl::TPrintPage& page = wholeJob().Pages[p];
        EXPECT_NE(FindText(page, "シュミット補正板"), nullptr) << "page " << p + 1;
        EXPECT_NE(FindText(page, Decimal(static_cast<std::int64_t>(p + 1)) + " / " +
                                     Decimal(static_cast<std::int64_t>(count))),
                  nullptr)
            << "page " << p + 1;
        const vcl::TPrintText* footer = FindTextStarting(page, "印刷日 2026-12-15");
        ASSERT_NE(footer, nullptr) << "page " << p + 1;
        EXPECT_NE(footer->Text.find(vcl::Application.Title), std::string::npos);
    }
    // 14 rows fit one page; 1001 do not at 8 pt.
    EXPECT_EQ(count > 1, form().MemoHosei->Lines.Count() > 300);
}

TEST_P(PageTest, EveryTextStaysOnThePageAndClearOfTheOthers) {
    for (const vcl::TPrintPage& page : wholeJob().Pages) {
        const auto& texts = page.Texts;
        for (const auto& text : texts) {
            EXPECT_LT(text.Font.Height, 0) << text.Text;
            const Box box = BoxOf(text);
            EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= vcl::A4WidthMm &&
                        box.bottom <= vcl::A4HeightMm)
                << text.Text << " at (" << Decimal(text.At.X) << ", " << Decimal(text.At.Y) << ")";
        }
        int overlaps = 0;
        for (std::size_t a = 0; a < texts.size(); ++a)
            for (std::size_t b = a + 1; b < texts.size(); ++b)
                if (Overlap(BoxOf(texts[a]), BoxOf(texts[b])) && ++overlaps <= 5)
                    ADD_FAILURE() << "\"" << texts[a].Text << "\" overlaps \"" << texts[b].Text
                                  << "\"";
        EXPECT_EQ(overlaps, 0);
    }
}

TEST_P(PageTest, SectionLiesInItsAreaAndIsDeepestAtTheNeutralZone) {
    ASSERT_EQ(job().Lines.size(), 1u);
    const auto& points = job().Lines[0].Points;
    ASSERT_GE(points.size(), 5u);
    // The area: below the section heading, above the scale captions, right of the list, inside
    // the page's right margin (the same as its left one).
    const vcl::TPrintText* heading = FindText(job(), "拡大された補正板の断面");
    const vcl::TPrintText* scale = FindTextStarting(job(), "縮尺");
    ASSERT_NE(heading, nullptr);
    ASSERT_NE(scale, nullptr);
    const vcl::TPrintText* title = FindText(job(), "シュミット補正板");
    ASSERT_NE(title, nullptr);
    const double margin = title->At.X;
    for (const auto& p : points)
        EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y) && p.X >= heading->At.X &&
                    p.X <= vcl::A4WidthMm - margin && p.Y >= BoxOf(*heading).bottom &&
                    p.Y <= scale->At.Y)
            << "(" << Decimal(p.X) << ", " << Decimal(p.Y) << ")";
    EXPECT_EQ(points.front().X, points.back().X);
    EXPECT_EQ(points.front().Y, points.back().Y);

    // Centre to rim: the profile runs from points[1] to points[size - 3]; the depth axis is
    // horizontal, the zero line at the centre's depth.
    const auto first = points.begin() + 1, last = points.end() - 2;
    const double top = first->Y, bottom = (last - 1)->Y;
    if (TarvokHosei::H < 0.5)
        return; // one row: nothing to compare
    EXPECT_GT(bottom - top, 100) << "the section should fill its area";
    // The section ends at the plate's edge.
    const double rim = TarvokHosei::H;
    const auto deepest = std::min_element(first, last, [](auto a, auto b) { return a.X < b.X; });
    const auto highest = std::max_element(first, last, [](auto a, auto b) { return a.X < b.X; });
    if (TarvokHosei::k == 0) {
        // Glass only added, the most at the rim.
        EXPECT_EQ(highest->Y, bottom);
        EXPECT_EQ(deepest->Y, top);
        return;
    }
    // d/dr r^2 (r^2 - k h^2) = 0 at r = h sqrt(k / 2).
    const double neutral = TarvokHosei::H * std::sqrt(TarvokHosei::k / 2);
    EXPECT_NEAR((deepest->Y - top) / (bottom - top), neutral / rim, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Designs, PageTest, ::testing::ValuesIn(kPageRows),
                         [](const auto& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------------------------------------
// The date in the footer.

struct DateRow {
    const char* name;
    year_month_day day;
    const char* text;
};

const DateRow kDateRows[] = {
    {"December", 2026y / 12 / 15, "2026-12-15"},
    {"SingleDigitMonthAndDay", 2027y / 1 / 5, "2027-01-05"},
    {"LeapDay", 2028y / 2 / 29, "2028-02-29"},
};

class DateTest : public ::testing::TestWithParam<DateRow> {};

TEST_P(DateTest, FooterShowsTheDayAndTheProgram) {
    FormFixture fixture;
    const vcl::TPrintJob job = fixture.form.PrintPage(GetParam().day);
    const vcl::TPrintText* footer = FindTextStarting(job.Pages.front(), "印刷日 ");
    ASSERT_NE(footer, nullptr);
    EXPECT_NE(footer->Text.find(GetParam().text), std::string::npos) << footer->Text;
    EXPECT_NE(footer->Text.find(vcl::Application.Title), std::string::npos) << footer->Text;
}

INSTANTIATE_TEST_SUITE_P(Days, DateTest, ::testing::ValuesIn(kDateRows),
                         [](const auto& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------------------------------------
// The "印刷" button and Ctrl+P.

// "2026-12-15", worked out digit by digit.
[[maybe_unused]] std::string DayText(year_month_day day) {
    const auto twoDigits = [](unsigned value) {
        return std::string{static_cast<char>('0' + value / 10),
                           static_cast<char>('0' + value % 10)};
    };
    return Decimal(std::int64_t{static_cast<int>(day.year())}) + "-" +
           twoDigits(static_cast<unsigned>(day.month())) + "-" +
           twoDigits(static_cast<unsigned>(day.day()));
}

// The page as printed, less its footer, whose date is the day the test runs.
std::vector<std::string> BodyOf(const vcl::TPrintJob& job) {
    std::vector<std::string> body;
    for (const auto& page : job.Pages)
        for (const auto& t : page.Texts)
            if (!t.Text.starts_with("印刷日 "))
                body.push_back(t.Text);
    return body;
}

struct OutcomeRow {
    const char* name;
    bool viaShortcut;
};

class PrintButtonTest : public ::testing::TestWithParam<OutcomeRow> {
protected:
    void Print() {
        if (!GetParam().viaShortcut) {
            form().Button2->Click();
            return;
        }
        // Ctrl+P is the shortcut of ファイル > 印刷.
        vcl::TMenuItem* item = form().Menu->Find("MenuPrint");
        ASSERT_NE(item, nullptr);
        ASSERT_EQ(item->ShortCut, "Ctrl+P");
        item->Click();
    }
    TForm1& form() { return fixture_.form; }

private:
    FormFixture fixture_;
};

TEST_P(PrintButtonTest, PrintedPageIsTheDesignOnShow) {
    vcl::headless::SetPrintOutcome([](const vcl::TPrintJob&) { return true; });
    form().EditHKei->UserEdited("20");
    form().Button3->Click();
    Print();
    ASSERT_EQ(vcl::headless::PrintedJobs().size(), 1u);
    EXPECT_EQ(BodyOf(vcl::headless::PrintedJobs()[0]), BodyOf(form().PrintPage(kDay)));
    EXPECT_TRUE(vcl::headless::Messages().empty());
}

TEST_P(PrintButtonTest, CancelledPrintShowsNothingAndChangesNothing) {
    const auto before = TakeSnapshot(form());
    Print(); // no outcome set: the user cancels
    vcl::headless::SetPrintOutcome([](const vcl::TPrintJob&) { return false; });
    Print();
    EXPECT_TRUE(vcl::headless::Messages().empty());
    EXPECT_TRUE(vcl::headless::PrintedJobs().empty());
    EXPECT_EQ(FirstDifference(before, TakeSnapshot(form())), "");
}

TEST_P(PrintButtonTest, FailedPrintSaysWhyAndChangesNothing) {
    vcl::headless::SetPrintOutcome([](const vcl::TPrintJob&) -> bool {
        throw vcl::EPrintError("プリンターに接続できません");
    });
    const auto before = TakeSnapshot(form());
    Print();
    ASSERT_EQ(vcl::headless::Messages().size(), 1u);
    const auto& message = vcl::headless::Messages()[0];
    EXPECT_EQ(message.Kind, vcl::TMessageKind::Error);
    EXPECT_NE(message.Text.find("プリンターに接続できません"), std::string::npos) << message.Text;
    EXPECT_TRUE(vcl::headless::PrintedJobs().empty());
    EXPECT_EQ(FirstDifference(before, TakeSnapshot(form())), "");
}

#if defined(__unix__) || defined(__APPLE__) // setenv and tzset are POSIX
// Sets the TZ variable for a scope and puts the old value back after it.
class ZoneGuard {
public:
    explicit ZoneGuard(const char* zone) {
        if (const char* saved = std::getenv("TZ"))
            saved_ = saved;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ZoneGuard() {
        if (saved_)
            ::setenv("TZ", saved_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    ZoneGuard(const ZoneGuard&) = delete;
    ZoneGuard& operator=(const ZoneGuard&) = delete;

private:
    std::optional<std::string> saved_;
};

// The footer is dated in the user's time zone. At any hour one of these two zones, 14 hours ahead
// of UTC and 12 behind it, is on another day than UTC.
TEST_P(PrintButtonTest, PageIsDatedInTheLocalTimeZone) {
    struct Zone {
        const char* posix; // POSIX zone strings give the offset west of Greenwich
        hours ahead;
    };
    vcl::headless::SetPrintOutcome([](const vcl::TPrintJob&) { return true; });
    for (const Zone zone : {Zone{"<+14>-14", hours{14}}, Zone{"<-12>+12", hours{-12}}}) {
        const auto localDay = [&] {
            return year_month_day(floor<days>(system_clock::now() + zone.ahead));
        };
        const auto printed = vcl::headless::PrintedJobs().size();
        ZoneGuard guard(zone.posix);
        const year_month_day before = localDay();
        Print();
        const year_month_day after = localDay();
        ASSERT_EQ(vcl::headless::PrintedJobs().size(), printed + 1);
        const vcl::TPrintText* footer =
            FindTextStarting(vcl::headless::PrintedJobs().back().Pages.front(), "印刷日 ");
        ASSERT_NE(footer, nullptr);
        const auto dated = [&](year_month_day day) {
            return footer->Text.find(DayText(day)) != std::string::npos;
        };
        EXPECT_TRUE(dated(before) || dated(after))
            << zone.posix << ": " << footer->Text << " is not " << DayText(before);
    }
}
#endif

INSTANTIATE_TEST_SUITE_P(Ways, PrintButtonTest,
                         ::testing::Values(OutcomeRow{"Button", false}, OutcomeRow{"CtrlP", true}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace

namespace {

// The printed depth scale shows its figure without an exponent, in mm, µm or nm.
struct DepthScaleRow {
    const char* name;
    double mmPerMicrometre;
    const char* text;
};

void PrintTo(const DepthScaleRow& row, std::ostream* out) {
    *out << row.name;
}

class DepthScaleTest : public ::testing::TestWithParam<DepthScaleRow> {};

TEST_P(DepthScaleTest, ShowsTheFigureWithoutAnExponent) {
    tarvok_test::LocaleGuard point(".");
    const std::string text = TarvokHosei::DescribeDepthScale(GetParam().mmPerMicrometre);
    EXPECT_EQ(text, GetParam().text);
    EXPECT_EQ(text.find('E'), std::string::npos);
}

const DepthScaleRow kDepthScaleRows[] = {
    {"StartUpLikeInMillimetres", 1.23456, "深さ 1 µm = 1.235 mm"},
    {"HundredthOfAMillimetreStaysInMillimetres", 0.01, "深さ 1 µm = 0.01 mm"},
    {"JustBelowAHundredthInMicrometres", 0.0099, "深さ 1 µm = 9.9 µm"},
    {"RoundsUpToAHundredthInMillimetres", 0.00999996, "深さ 1 µm = 0.01 mm"},
    {"OneMicrometre", 0.001, "深さ 1 µm = 1 µm"},
    {"DeepPlateInNanometres", 7.87e-5, "深さ 1 µm = 78.7 nm"},
    {"VeryDeepPlateInNanometres", 1.234e-7, "深さ 1 µm = 0.1234 nm"},
};

INSTANTIATE_TEST_SUITE_P(Figures, DepthScaleTest, ::testing::ValuesIn(kDepthScaleRows),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
