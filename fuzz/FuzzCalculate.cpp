// Types arbitrary texts into the five design fields of the corrector-plate window and presses
// "計算", with no display. Any broken property aborts, which libFuzzer records with its input.
#include "window/TarvokHosei.h"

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
// Arabic "٫" instead of the point. Then up to five texts separated by '\n', the last taking all
// that remains; a field with no text keeps the one it shows.
struct UserInput {
    String separator = ".";
    std::size_t enterInField = 0; // 0: click the button
    std::array<std::optional<String>, kFieldCount> texts;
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
    for (std::size_t i = 0; i < kFieldCount && !bytes.empty(); ++i) {
        const std::size_t end = i + 1 == kFieldCount ? bytes.size() : bytes.find('\n');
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

// The lengths are in cm; the plate radius stays at or below 1000 so the list stays bounded.
constexpr double kNoLimit = std::numeric_limits<double>::infinity();
constexpr std::array<Limits, kFieldCount> kFieldLimits{{
    {0, false, 2000, true}, // aperture, the mirror's diameter: up to the widest plate's
    {0, false, kNoLimit, false},
    {0, false, 1000, true},
    {0, true, 2, true},
    {1, false, 3, true},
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

// The field a refusal must name: the first that does not pass, else the aperture when a typed
// mirror is narrower than the plate, else the mirror radius (f/0.5 or the arithmetic).
std::size_t ExpectedRefusal(const Reading& reading, bool follows) {
    if (reading.firstRefused) {
        return *reading.firstRefused;
    }
    const Expected design = ExpectedDesign(reading, follows);
    return !follows && !MirrorCoversPlate(design) ? Aperture : MirrorRadius;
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

// The depth at zone i in mm, worked out in long double from Schmidt's formula, and how far the
// program's double arithmetic may stray from it.
struct DepthBound {
    long double depthMm;
    long double tolerance;
};

DepthBound ExpectedDepth(std::int64_t i, double k, double n, double H, double R) {
    const long double zone = static_cast<long double>(i);
    const long double fourth = zone * zone * zone * zone;
    const long double inner = static_cast<long double>(k) * H * H * zone * zone;
    const long double denominator = 4.0L * (static_cast<long double>(n) - 1) * R * R * R;
    const long double scaleMm = 10 * (fourth + inner) / denominator;
    // Half a unit of the fifth decimal from rounding, the rest for rounding in doubles.
    return {10 * (fourth - inner) / denominator, 0.5e-5L + 1e-12L * scaleMm};
}

// "-12.34567" with the locale's separator and exactly five decimals, as a number.
std::optional<long double> ReadListNumber(std::string_view text, const String& separator) {
    std::string plain(text);
    const std::size_t point = plain.find(separator);
    if (point == std::string::npos || plain.size() - point - separator.size() != 5) {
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

void CheckLine(const String& line, std::int64_t i, const String& separator) {
    using namespace TarvokHosei;
    const String prefix = vcl::IntToStr(i) + " : ";
    const std::string_view suffix = " mm";
    Require(line.starts_with(prefix) && line.ends_with(suffix), "list line not \"i : x mm\"");
    const std::string_view number =
        std::string_view(line).substr(prefix.size(), line.size() - prefix.size() - suffix.size());
    const auto depth = ReadListNumber(number, separator);
    Require(depth.has_value(), "list depth is not a number with five decimals");
    const DepthBound bound = ExpectedDepth(i, k, n, H, R);
    Require(std::fabs(*depth - bound.depthMm) <= bound.tolerance, "list depth is wrong");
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
    Require(H > 0 && H <= 1000 && n > 1 && n <= 3 && k >= 0 && k <= 2 && R > 0,
            "accepted a design outside the limits");
    Require(NoFasterThanHalf(typed), "accepted a camera faster than f/0.5");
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

void CheckAcceptance(const TForm1& form, const Reading& reading, bool follows) {
    Require(vcl::headless::Messages().empty(), "an accepted design showed a message");
    CheckShownDesign(form, reading, follows);
    const auto last = static_cast<std::int64_t>(std::nearbyint(TarvokHosei::H));
    const vcl::TStrings& lines = form.MemoHosei->Lines;
    Require(lines.Count() == last + 1, "list does not have Round(H) + 1 lines");
    for (int i = 0; i < lines.Count(); ++i) {
        CheckLine(lines[i], i, vcl::FormatSettings.DecimalSeparator);
    }
    Require(HasBlackPixel(Picture(form)), "nothing drawn");
}

// What the window wrote it must read back: "計算" again with no edits is accepted as it stands,
// the aperture still following the plate or still kept.
void CheckRecalculation(TForm1& form, bool follows) {
    const std::array<String, kFieldCount> shown = FieldTexts(form);
    const Reading reading = ReadTyped(shown);
    form.Button3->Click();
    Require(vcl::headless::Messages().empty(), "the window refused the design it shows");
    CheckShownDesign(form, reading, follows);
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const UserInput input = ReadInput(std::string_view(reinterpret_cast<const char*>(data), size));
    vcl::FormatSettings.DecimalSeparator = input.separator;
    // A new window for every input: whether the aperture follows the plate depends on the past.
    TForm1 form(nullptr);
    form.CreateWindow();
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
    if (vcl::headless::Messages().empty()) {
        CheckAcceptance(form, reading, follows);
        CheckRecalculation(form, follows);
    } else {
        CheckRefusal(form, typed, ExpectedRefusal(reading, follows));
    }
    vcl::headless::Reset();
    return 0;
}
