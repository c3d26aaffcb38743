// Chooses the list's method, step and unit, types arbitrary texts into the five design fields of
// the corrector-plate window and presses "計算", then may type a wavelength and an Abbe number
// into the analysis window and press its "計算", with no display. Any broken property aborts,
// which libFuzzer records with its input.
#include "window/TarvokHosei.h"
#include "window/TarvokKaiseki.h"

#include "vcl/NumberReader.h"
#include "vcl/headless/Headless.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using TarvokHosei::TForm1;
using vcl::String;

void Require(bool holds, const char* property) {
    if (!holds) {
        std::fputs(property, stderr);
        std::fputs("\n", stderr);
        std::abort();
    }
}

// The design fields in the window's order, which is also the order the input gives them in.
constexpr std::size_t kFieldCount = 5;
enum FieldIndex : std::size_t { Aperture, MirrorRadius, PlateRadius, PlateParameter, Index };

std::array<vcl::TEdit*, kFieldCount> Fields(const TForm1& form) {
    return {form.EditKokei, form.EditKMH, form.EditHKei, form.EditHP, form.EditN};
}

// The label that names each field in a message.
std::array<vcl::TLabel*, kFieldCount> FieldLabels(const TForm1& form) {
    return {form.Label2, form.Label3, form.Label4, form.Label5, form.Label8};
}

std::array<String, kFieldCount> FieldTexts(const TForm1& form) {
    std::array<String, kFieldCount> texts;
    const auto fields = Fields(form);
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        texts[i] = fields[i]->Text;
    }
    return texts;
}

std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

// FNV-1a over the pixel words: cheap enough for every input, and any changed pixel shows.
std::uint64_t PixelHash(const vcl::TBitmap& picture) {
    std::uint64_t hash = 14695981039346656037ULL;
    const auto count =
        static_cast<std::size_t>(picture.Width()) * static_cast<std::size_t>(picture.Height());
    for (std::size_t i = 0; i < count; ++i) {
        hash = (hash ^ picture.Bits()[i]) * 1099511628211ULL;
    }
    return hash;
}

bool HasBlackPixel(const vcl::TBitmap& picture) {
    const auto count =
        static_cast<std::size_t>(picture.Width()) * static_cast<std::size_t>(picture.Height());
    for (std::size_t i = 0; i < count; ++i) {
        if ((picture.Bits()[i] & 0x00FFFFFFU) == 0) {
            return true;
        }
    }
    return false;
}

const vcl::TBitmap& Picture(const TForm1& form) {
    const vcl::TBitmap* picture = form.ImageHosei->Picture();
    Require(picture != nullptr, "no picture after start-up");
    return *picture;
}

// Everything "計算" may change; a refused design must leave all of it as it was.
struct WindowState {
    std::array<String, kFieldCount> fields;
    String neutralZone;
    String scaleHint;
    std::vector<String> lines;
    std::uint64_t pixelHash = 0;
    std::array<std::uint64_t, 7> unitValues{};

    friend bool operator==(const WindowState&, const WindowState&) = default;
};

WindowState Capture(const TForm1& form) {
    WindowState state;
    state.fields = FieldTexts(form);
    state.neutralZone = form.LabelN->Caption;
    state.scaleHint = form.ImageHosei->Hint;
    for (int i = 0; i < form.MemoHosei->Lines.Count(); ++i) {
        state.lines.push_back(form.MemoHosei->Lines[i]);
    }
    state.pixelHash = PixelHash(Picture(form));
    using namespace TarvokHosei;
    state.unitValues = {Bits(k), Bits(n), Bits(H), Bits(R), Bits(f), Bits(YN), Bits(Dm)};
    return state;
}

// ---- The input ----

// Byte 0: bit 0 set picks the comma; the rest, modulo 6, how "計算" is asked for (0: the
// button, 1-5: Enter in that field), and divided by 6, when odd and the comma not picked, the
// Arabic "٫" instead of the point. Byte 1: bit 0 the exact method, bits 1-2 the step (10, 5, 2 or
// 1 mm), bit 3 the unit µm, bit 4 the analysis window opened after "計算". Then up to seven texts
// separated by '\n', the last taking all that remains: the five design fields, then 波長 and
// アッベ数; a field with no text keeps the one it shows.
constexpr std::size_t kTextCount = kFieldCount + 2;

struct UserInput {
    String separator = ".";
    std::size_t enterInField = 0; // 0: click the button
    bool exact = false;
    int stepMm = 10;
    bool micrometres = false;
    bool analysis = false;
    std::array<std::optional<String>, kTextCount> texts;
};

UserInput ReadInput(std::string_view bytes) {
    UserInput input;
    if (bytes.empty()) {
        return input;
    }
    const auto options = static_cast<unsigned char>(bytes.front());
    const bool arabic = (options >> 1U) / (kFieldCount + 1) % 2 != 0;
    input.separator = (options & 1U) != 0 ? "," : arabic ? "\u066B" : ".";
    input.enterInField = (options >> 1U) % (kFieldCount + 1);
    bytes.remove_prefix(1);
    if (!bytes.empty()) {
        const auto list = static_cast<unsigned char>(bytes.front());
        constexpr int steps[] = {10, 5, 2, 1};
        input.exact = (list & 1U) != 0;
        input.stepMm = steps[(list >> 1U) & 3U];
        input.micrometres = (list & 8U) != 0;
        input.analysis = (list & 16U) != 0;
        bytes.remove_prefix(1);
    }
    for (std::size_t i = 0; i < kTextCount && !bytes.empty(); ++i) {
        const std::size_t end = i + 1 == kTextCount ? bytes.size() : bytes.find('\n');
        input.texts[i] = String(bytes.substr(0, end));
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    return input;
}

// ---- What the window should make of the texts, read independently ----

struct Limits {
    double lower;
    bool lowerIncluded;
    double upper;
    bool upperIncluded;

    bool Contain(double value) const {
        return (lowerIncluded ? value >= lower : value > lower) &&
               (upperIncluded ? value <= upper : value < upper);
    }
};

// The lengths are in cm; the plate radius stays at or below 1000 so the list stays bounded. The
// index is that of a solid optical material, 1.2 to 4.1.
constexpr double kNoLimit = std::numeric_limits<double>::infinity();
constexpr std::array<Limits, kFieldCount> kFieldLimits{{
    {0, false, 2000, true}, // aperture, the mirror's diameter: up to the widest plate's
    {0, false, kNoLimit, false},
    {0, false, 1000, true},
    {0, true, 2, true},
    {1.2, true, 4.1, true},
}};

// The aperture follows the plate (Dm = 2H) while its field holds the program's own text.
bool ApertureFollows(const std::array<String, kFieldCount>& shown,
                     const std::array<String, kFieldCount>& typed) {
    return typed[Aperture] == shown[Aperture];
}

struct Reading {
    std::array<std::optional<double>, kFieldCount> values;
    std::optional<std::size_t> firstRefused; // in the window's order
};

// The window shows values with FloatToStr and reads those texts at the next "計算".
std::optional<double> Shown(double value) {
    return vcl::ReadNumber(vcl::FloatToStr(value));
}

bool ShowsWithin(double value, const Limits& limits) {
    const std::optional<double> shown = Shown(value);
    return shown && limits.Contain(*shown);
}

// A field passes when its text reads, the value lies within its limits, and so does the value
// of the text the window will show for it.
bool Passes(std::size_t field, const std::optional<double>& value) {
    return value && kFieldLimits[field].Contain(*value) && ShowsWithin(*value, kFieldLimits[field]);
}

Reading ReadTyped(const std::array<String, kFieldCount>& typed) {
    Reading reading;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        reading.values[i] = vcl::ReadNumber(typed[i]);
        if (!reading.firstRefused && !Passes(i, reading.values[i])) {
            reading.firstRefused = i;
        }
    }
    return reading;
}

// The design the fields give when every one passes: H, R, k, n and the mirror diameter.
struct Expected {
    double H, R, k, n, Dm;
};

Expected ExpectedDesign(const Reading& reading, bool follows) {
    const double H = *reading.values[PlateRadius];
    return {H, *reading.values[MirrorRadius], *reading.values[PlateParameter],
            *reading.values[Index], follows ? 2 * H : *reading.values[Aperture]};
}

// Both as typed and as the fields will show it: the mirror covers the plate, and no camera is
// faster than f/0.5 (R >= 2H).
bool AtLeastTwicePlateRadius(double value, double H) {
    return value >= 2 * H && *Shown(value) >= 2 * *Shown(H);
}

bool MirrorCoversPlate(const Expected& d) {
    return AtLeastTwicePlateRadius(d.Dm, d.H);
}

bool NoFasterThanHalf(const Expected& d) {
    return AtLeastTwicePlateRadius(d.R, d.H);
}

// f/50 at the slowest: R <= 200 H, as typed and as shown.
bool NoSlowerThanFifty(const Expected& d) {
    return d.R <= 200 * d.H && *Shown(d.R) <= 200 * *Shown(d.H);
}

// The mirror is a cap of its sphere: Dm <= 2R, as typed and as shown.
bool MirrorWithinSphere(const Expected& d) {
    return d.Dm <= 2 * d.R && *Shown(d.Dm) <= 2 * *Shown(d.R);
}

// The field a refusal must name: the first that does not pass, else the aperture when a typed
// mirror is narrower than the plate, else the mirror radius outside f/0.5 to f/50, else the
// aperture wider than the mirror's sphere, else the mirror radius (the arithmetic).
std::size_t ExpectedRefusal(const Reading& reading, bool follows) {
    if (reading.firstRefused) {
        return *reading.firstRefused;
    }
    const Expected design = ExpectedDesign(reading, follows);
    if (!follows && !MirrorCoversPlate(design)) {
        return Aperture;
    }
    if (!NoFasterThanHalf(design) || !NoSlowerThanFifty(design)) {
        return MirrorRadius;
    }
    return MirrorWithinSphere(design) ? MirrorRadius : Aperture;
}

// ---- Checks ----

constexpr const char* kNeutralZonePrefix = "中性帯位置  ";

// A refusal is one warning naming the field to correct, and the window exactly as typed.
void CheckRefusal(const TForm1& form, const WindowState& typed, std::size_t expected) {
    const auto& messages = vcl::headless::Messages();
    Require(messages.size() == 1, "a refusal shows more than one message");
    Require(messages.front().Caption == "入力の確認", "refusal message has another caption");
    Require(messages.front().Kind == vcl::TMessageKind::Warning, "refusal is not a warning");
    Require(Capture(form) == typed, "a refused design changed the window");
    const String quoted = "「" + String(FieldLabels(form)[expected]->Caption) + "」";
    Require(messages.front().Text.starts_with(quoted), "refusal names the wrong field");
}

// The depth at zone radius r in the list's unit, worked out in long double from Schmidt's formula,
// and how far the program's double arithmetic may stray from it.
struct DepthBound {
    long double depth;
    long double tolerance;
};

DepthBound ExpectedDepth(double r, bool micrometres) {
    using namespace TarvokHosei;
    const long double zone = r;
    const long double fourth = zone * zone * zone * zone;
    const long double inner = static_cast<long double>(k) * H * H * zone * zone;
    const long double denominator = 4.0L * (static_cast<long double>(n) - 1) * R * R * R;
    const long double perCm = micrometres ? 1e4L : 10.0L;
    const long double scale = perCm * (fourth + inner) / denominator;
    // Half a unit of the last decimal from rounding, the rest for rounding in doubles.
    const long double halfUnit = micrometres ? 0.5e-3L : 0.5e-5L;
    return {perCm * (fourth - inner) / denominator, halfUnit + 1e-12L * scale};
}

// "-12.34567" with the locale's separator and exactly `decimals` decimals, as a number.
std::optional<long double> ReadListNumber(std::string_view text, const String& separator,
                                          std::size_t decimals) {
    std::string plain(text);
    const std::size_t point = plain.find(separator);
    if (point == std::string::npos || plain.size() - point - separator.size() != decimals) {
        return std::nullopt;
    }
    plain.replace(point, separator.size(), ".");
    const std::size_t firstDigit = plain.starts_with('-') ? 1 : 0;
    if (point == firstDigit || plain.find_first_not_of("0123456789.", firstDigit) != plain.npos) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size()) {
        return std::nullopt;
    }
    return value;
}

// The radii the list must show: i * step for i = 0 .. Round(H / step) (half to even), then H
// itself when the last of them falls short of it.
std::vector<double> ExpectedRadii(int stepMm) {
    const double H = TarvokHosei::H;
    const auto last = static_cast<std::int64_t>(std::nearbyint(H / (stepMm / 10.0)));
    std::vector<double> radii;
    for (std::int64_t i = 0; i <= last; ++i) {
        radii.push_back(static_cast<double>(i * stepMm) / 10.0);
    }
    if (radii.back() < H) {
        radii.push_back(H);
    }
    return radii;
}

// Every line "r : depth unit"; classical depths checked against the formula, exact ones for
// their form only (the optics tests check them against an independent trace).
void CheckList(const TForm1& form) {
    const TarvokHosei::ListSettings& listed = form.ListedSettings();
    const bool micrometres = listed.Unit == TarvokHosei::DepthUnit::Micrometre;
    const std::vector<double> radii = ExpectedRadii(listed.StepMm);
    const vcl::TStrings& lines = form.MemoHosei->Lines;
    Require(lines.Count() == static_cast<int>(radii.size()),
            "list does not have a row per step and one at the edge");
    Require(form.Rows().size() == radii.size(), "the kept rows are not the listed ones");
    const std::string_view suffix = micrometres ? " µm" : " mm";
    for (std::size_t i = 0; i < radii.size(); ++i) {
        const String& line = lines[static_cast<int>(i)];
        const String prefix = vcl::FloatToStr(radii[i]) + " : ";
        Require(line.starts_with(prefix) && line.ends_with(suffix), "list line not \"r : x unit\"");
        const std::string_view number = std::string_view(line).substr(
            prefix.size(), line.size() - prefix.size() - suffix.size());
        const auto depth =
            ReadListNumber(number, vcl::FormatSettings.DecimalSeparator, micrometres ? 3 : 5);
        Require(depth.has_value(), "list depth is not a number with its decimals");
        if (listed.Method == TarvokHosei::ProfileMethod::Classical) {
            const DepthBound bound = ExpectedDepth(radii[i], micrometres);
            Require(std::fabs(*depth - bound.depth) <= bound.tolerance, "list depth is wrong");
        }
    }
}

// The unit's values are the typed ones, within their limits, and the window shows them.
void CheckShownDesign(const TForm1& form, const Reading& reading, bool follows) {
    using namespace TarvokHosei;
    Require(!reading.firstRefused, "accepted a field that does not read or is out of range");
    const Expected typed = ExpectedDesign(reading, follows);
    Require(Bits(H) == Bits(typed.H), "H is not the typed plate radius");
    Require(Bits(R) == Bits(typed.R), "R is not the typed value");
    Require(Bits(k) == Bits(typed.k), "k is not the typed value");
    Require(Bits(n) == Bits(typed.n), "n is not the typed value");
    Require(Bits(Dm) == Bits(typed.Dm), "Dm is neither 2H nor the typed aperture");
    Require(H > 0 && H <= 1000 && n >= 1.2 && n <= 4.1 && k >= 0 && k <= 2 && R > 0,
            "accepted a design outside the limits");
    Require(NoFasterThanHalf(typed), "accepted a camera faster than f/0.5");
    Require(NoSlowerThanFifty(typed), "accepted a camera slower than f/50");
    Require(MirrorWithinSphere(typed), "accepted a mirror wider than its sphere");
    Require(follows || MirrorCoversPlate(typed), "accepted a mirror narrower than the plate");
    Require(Bits(f) == Bits(R / 2), "f is not R / 2");
    // The neutral zone at H sqrt(k / 2), shown to two decimals.
    Require(std::fabs(YN - H * std::sqrt(k / 2)) <= 0.005 + 1e-9, "neutral zone misplaced");
    const std::array<String, kFieldCount> shown{vcl::FloatToStr(Dm), vcl::FloatToStr(R),
                                                vcl::FloatToStr(H), vcl::FloatToStr(k),
                                                vcl::FloatToStr(n)};
    Require(FieldTexts(form) == shown, "fields do not show the design");
    Require(form.LabelN->Caption == kNeutralZonePrefix + vcl::FloatToStr(YN) + " cm",
            "neutral zone label does not show YN");
}

// The list's settings as chosen; only a design whose exact plate cannot be traced is listed by
// the classical formula, and then with one message that keeps the choice.
void CheckListed(const TForm1& form, const TarvokHosei::ListSettings& chosen) {
    using TarvokHosei::ProfileMethod;
    Require(form.Settings() == chosen, "the chosen settings changed");
    Require(form.Menu->Find(chosen.Method == ProfileMethod::Exact ? "MenuExact" : "MenuClassical")
                ->Checked,
            "the menu no longer checks the chosen method");
    TarvokHosei::ListSettings listed = form.ListedSettings();
    const auto& messages = vcl::headless::Messages();
    if (messages.empty()) {
        Require(listed == chosen, "listed by another method than chosen, without a word");
        return;
    }
    Require(messages.size() == 1 && messages.front().Caption == "厳密解（光線追跡）",
            "an accepted design showed another message than the trace's");
    Require(chosen.Method == ProfileMethod::Exact && listed.Method == ProfileMethod::Classical,
            "a trace failure with the classical method, or the exact list kept");
    listed.Method = ProfileMethod::Exact;
    Require(listed == chosen, "a trace failure changed the step or the unit");
    Require(form.Label9->Caption == String("実際の研磨量（4次式で表示）"),
            "the caption does not say the classical list stands in");
}

void CheckAcceptance(const TForm1& form, const Reading& reading, bool follows,
                     const TarvokHosei::ListSettings& chosen) {
    CheckListed(form, chosen);
    CheckShownDesign(form, reading, follows);
    CheckList(form);
    Require(HasBlackPixel(Picture(form)), "nothing drawn");
}

// What the window wrote it must read back: "計算" again with no edits is accepted as it stands,
// the aperture still following the plate or still kept.
void CheckRecalculation(TForm1& form, bool follows) {
    const std::array<String, kFieldCount> shown = FieldTexts(form);
    const Reading reading = ReadTyped(shown);
    vcl::headless::Reset();
    form.Button3->Click();
    for (const auto& message : vcl::headless::Messages()) {
        Require(message.Caption != "入力の確認", "the window refused the design it shows");
    }
    CheckShownDesign(form, reading, follows);
}

// ---- The analysis window ----

struct AnalysisState {
    String wavelength, abbe;
    std::vector<String> lines;
    double wavelengthNm = 0, abbeNumber = 0;
    friend bool operator==(const AnalysisState&, const AnalysisState&) = default;
};

AnalysisState CaptureAnalysis(const TarvokHosei::TFormKaiseki& analysis) {
    AnalysisState state{analysis.EditHacho->Text,
                        analysis.EditAbbe->Text,
                        {},
                        analysis.Conditions().WavelengthNm,
                        analysis.Conditions().Abbe};
    for (int i = 0; i < analysis.MemoKaiseki->Lines.Count(); ++i) {
        state.lines.push_back(analysis.MemoKaiseki->Lines[i]);
    }
    return state;
}

// A value the analysis accepts: it reads, lies in its range, and so does the text it will show.
bool AnalysisPasses(const String& text, const Limits& limits) {
    const std::optional<double> value = vcl::ReadNumber(text);
    return value && limits.Contain(*value) && ShowsWithin(*value, limits);
}

// 波長 and アッベ数 typed, then its "計算": a refusal names the first field that does not pass and
// changes nothing, here or in the main window; accepted values are the ones in use.
void CheckAnalysis(TForm1& form, const UserInput& input) {
    vcl::headless::Reset();
    form.Menu->Find("MenuAnalysis")->Click();
    TarvokHosei::TFormKaiseki* analysis = form.FormKaiseki;
    Require(analysis != nullptr, "解析 opened no window");
    Require(vcl::headless::Messages().empty(), "opening the analysis showed a message");
    const WindowState main = Capture(form);
    if (input.texts[kFieldCount]) {
        analysis->EditHacho->UserEdited(*input.texts[kFieldCount]);
    }
    if (input.texts[kFieldCount + 1]) {
        analysis->EditAbbe->UserEdited(*input.texts[kFieldCount + 1]);
    }
    const AnalysisState typed = CaptureAnalysis(*analysis);
    analysis->ButtonKaiseki->Click();
    constexpr Limits wavelengthLimits{200, true, 2000, true};
    constexpr Limits abbeLimits{10, true, 120, true};
    const bool wavelengthPasses = AnalysisPasses(typed.wavelength, wavelengthLimits);
    const bool abbePasses = AnalysisPasses(typed.abbe, abbeLimits);
    const auto& messages = vcl::headless::Messages();
    if (wavelengthPasses && abbePasses) {
        Require(messages.empty(), "the analysis refused values it accepts");
        Require(Bits(analysis->Conditions().WavelengthNm) ==
                        Bits(*vcl::ReadNumber(typed.wavelength)) &&
                    Bits(analysis->Conditions().Abbe) == Bits(*vcl::ReadNumber(typed.abbe)),
                "the analysis does not use the typed values");
        Require(analysis->MemoKaiseki->Lines.Count() > 0, "the analysis shows nothing");
    } else {
        Require(messages.size() == 1 && messages.front().Caption == "入力の確認" &&
                    messages.front().Kind == vcl::TMessageKind::Warning,
                "an analysis refusal is not one warning");
        const vcl::TLabel* label = wavelengthPasses ? analysis->LabelAbbe : analysis->LabelHacho;
        Require(messages.front().Text.starts_with("「" + String(label->Caption) + "」"),
                "the analysis refusal names the wrong field");
        Require(CaptureAnalysis(*analysis) == typed, "an analysis refusal changed its window");
    }
    Require(Capture(form) == main, "the analysis changed the main window");
}

// ---- The run ----

void AskForCalculation(TForm1& form, std::size_t enterInField) {
    if (enterInField == 0) {
        form.Button3->Click();
        return;
    }
    char key = '\r';
    Fields(form)[enterInField - 1]->UserPressed(key);
}

// The method, step and unit as the input chooses them, from the menu.
TarvokHosei::ListSettings Choose(TForm1& form, const UserInput& input) {
    const char* step = input.stepMm == 10  ? "MenuStep10"
                       : input.stepMm == 5 ? "MenuStep5"
                       : input.stepMm == 2 ? "MenuStep2"
                                           : "MenuStep1";
    for (const char* item : {input.exact ? "MenuExact" : "MenuClassical", step,
                             input.micrometres ? "MenuUnitUm" : "MenuUnitMm"}) {
        form.Menu->Find(item)->Click();
    }
    Require(vcl::headless::Messages().empty(), "the start-up design cannot be listed");
    return {input.exact ? TarvokHosei::ProfileMethod::Exact : TarvokHosei::ProfileMethod::Classical,
            input.stepMm,
            input.micrometres ? TarvokHosei::DepthUnit::Micrometre
                              : TarvokHosei::DepthUnit::Millimetre};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const UserInput input = ReadInput(std::string_view(reinterpret_cast<const char*>(data), size));
    vcl::FormatSettings.DecimalSeparator = input.separator;
    // A new window for every input: whether the aperture follows the plate depends on the past.
    TForm1 form(nullptr);
    form.CreateWindow();
    vcl::headless::Reset();
    const TarvokHosei::ListSettings chosen = Choose(form, input);
    vcl::headless::Reset();

    const std::array<String, kFieldCount> shown = FieldTexts(form);
    const auto fields = Fields(form);
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (input.texts[i]) {
            fields[i]->UserEdited(*input.texts[i]);
        }
    }
    const WindowState typed = Capture(form);
    const bool follows = ApertureFollows(shown, typed.fields);
    const Reading reading = ReadTyped(typed.fields);
    AskForCalculation(form, input.enterInField);
    const auto& messages = vcl::headless::Messages();
    const bool refused = !messages.empty() && messages.front().Caption == "入力の確認";
    if (!refused) {
        CheckAcceptance(form, reading, follows, chosen);
        CheckRecalculation(form, follows);
    } else {
        CheckRefusal(form, typed, ExpectedRefusal(reading, follows));
    }
    if (input.analysis) {
        CheckAnalysis(form, input);
    }
    vcl::headless::Reset();
    return 0;
}
