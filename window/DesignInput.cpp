#include "window/DesignInput.h"

#include "window/Profile.h"
#include "window/TarvokHoseiDesign.h"

#include "vcl/NumberReader.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace TarvokHosei {
namespace {

constexpr double Unbounded = std::numeric_limits<double>::infinity();

using Range = ValueRange;

// The range table. Lengths must be positive. The plate radius is capped at 1000 cm so that the
// list (one line per centimetre) and the drawing stay bounded. 0 <= k <= 2 keeps the neutral
// zone, at H sqrt(k / 2), on the plate. No solid optical material has an index below 1.2
// (silica aerogels, which are no window material, come near 1.0; magnesium fluoride, the lowest
// crystal, is 1.38), and none above 4.1 (germanium, about 4.0 in the infrared). The mirror's
// diameter (the aperture) goes up to the widest plate's diameter; the design's rules narrow it.
constexpr FieldLimits Table[] = {
    {DesignField::Aperture, 0, false, 2000, true, "cm", "", ""},
    {DesignField::MirrorRadius, 0, false, Unbounded, false, "cm", "", ""},
    {DesignField::PlateRadius, 0, false, 1000, true, "cm", "", ""},
    {DesignField::PlateParameter, 0, true, 2, true, "", "", ""},
    {DesignField::Index, 1.2, true, 4.1, true, "",
     "屈折率が {} より小さい固体の光学材料はないので、",
     "屈折率が {} より大きい光学材料はないので、"},
};

// The f-number f / D = (R / 2) / (2H) = R / (4H) lies between 0.5 (R = 2H) and 50 (R = 200H):
// no camera is faster than f/0.5, and one slower than f/50 needs no corrector plate.
constexpr double FastestRadiusPerPlateRadius = 2;
constexpr double SlowestRadiusPerPlateRadius = 200;

Range OwnRange(DesignField field) {
    const FieldLimits& limits = LimitsOf(field);
    return {limits.Lower, limits.LowerIncluded, limits.Upper, limits.UpperIncluded, nullptr};
}

// A lower limit raised to `lower`, included, when that is the stricter one.
void RaiseLower(Range& range, double lower) {
    if (lower > range.Lower || (lower == range.Lower && !range.LowerIncluded)) {
        range.Lower = lower;
        range.LowerIncluded = true;
    }
}

void LowerUpper(Range& range, double upper) {
    if (upper < range.Upper || (upper == range.Upper && !range.UpperIncluded)) {
        range.Upper = upper;
        range.UpperIncluded = true;
    }
}

bool Contains(const Range& range, double value) {
    const bool aboveLower = range.LowerIncluded ? value >= range.Lower : value > range.Lower;
    const bool belowUpper = range.UpperIncluded ? value <= range.Upper : value < range.Upper;
    return aboveLower && belowUpper;
}

vcl::String Quoted(const vcl::String& caption) {
    return "「" + caption + "」";
}

vcl::String Quoted(DesignField field) {
    return Quoted(vcl::String(FieldCaption(field)));
}

// At most 24 characters of what was typed, then "…": a pasted page of digits must not widen
// the message box past the screen. Line breaks show as "↵" and tabs as spaces, so that the
// quote stays on one line.
vcl::String QuoteTyped(std::string_view text) {
    vcl::String oneLine;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool crBeforeLf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        if (crBeforeLf)
            continue; // CR LF is one line break
        if (text[i] == '\r' || text[i] == '\n')
            oneLine += "↵";
        else
            oneLine += text[i] == '\t' ? ' ' : text[i];
    }
    const vcl::String head = vcl::Format("%.24s", std::string_view(oneLine));
    return "「" + head + (head.size() < oneLine.size() ? "…" : "") + "」";
}

// A text that gives no number: what was typed, and why it is no number.
vcl::String Unreadable(const vcl::String& field, const vcl::String& text, vcl::TNumberFault fault,
                       const vcl::String& hint, const vcl::TFormatSettings& settings) {
    const vcl::String typed = Quoted(field) + "の" + QuoteTyped(text);
    switch (fault) {
    case vcl::TNumberFault::TooLarge:
        return typed + "は桁が大きすぎます。\n" + hint;
    case vcl::TNumberFault::TooSmall:
        return typed + "は 0 に近すぎます。\n" + hint;
    case vcl::TNumberFault::AmbiguousPoint:
        return typed + "は桁区切りとも小数点とも読めるので使えません。\n小数点には「" +
               settings.DecimalSeparator + "」を使ってください。";
    case vcl::TNumberFault::None:
    case vcl::TNumberFault::NotANumber:
        break;
    }
    if (text.empty())
        return Quoted(field) + "が空です。\n" + hint;
    return typed + "は数として読めません。\n" + hint;
}

// "「caption」の値 1500 は使えません。" When the field would show the value as a limit it is
// not, the value itself cannot be shown; the message says in words where it lies instead of
// "値 2 は使えません" followed by "2 以下".
vcl::String OutOfRange(const vcl::String& field, double value, const Range& range,
                       const vcl::TFormatSettings& settings) {
    const vcl::String shown = vcl::FloatToStr(value, settings);
    for (const double limit : {range.Lower, range.Upper})
        if (std::isfinite(limit) && value != limit && shown == vcl::FloatToStr(limit, settings))
            return Quoted(field) + "の値は " + shown +
                   (value > limit ? " よりわずかに大きいので使えません。"
                                  : " よりわずかに小さいので使えません。");
    return Quoted(field) + "の値 " + shown + " は使えません。";
}

constexpr const char* Incomputable = " では補正板の形を計算できません。";

// The window shows an accepted value with FloatToStr's 15 digits and the next 計算 reads that
// text, so the text must pass as well, or the window would refuse what it shows itself:
// n = 1.0000000000000002 shows as "1", and 2.2250738585072014E-308 as a text that reads subnormal.
std::optional<double> ShownValue(double value, const vcl::TFormatSettings& settings) {
    return vcl::ReadNumber(vcl::FloatToStr(value, settings), settings);
}

// A reason with the limit it names in the locale's numbers: "{}" stands for the limit.
vcl::String WithLimit(std::string_view reason, double limit, const vcl::TFormatSettings& settings) {
    const std::size_t at = reason.find("{}");
    if (at == std::string_view::npos)
        return vcl::String(reason);
    return vcl::String(reason.substr(0, at)) + vcl::FloatToStr(limit, settings) +
           vcl::String(reason.substr(at + 2));
}

// `hint` says what the field accepts; a value beyond a limit with a reason gives the reason
// before it ("屈折率が 1.2 より小さい固体の光学材料はないので、1.2 以上 …").
struct Hint {
    vcl::String Accepts;
    vcl::String BelowReason, AboveReason;
};

std::variant<double, vcl::String> ReadCaptioned(const vcl::String& text, const vcl::String& field,
                                                const Range& range, const Hint& hint,
                                                const vcl::TFormatSettings& settings) {
    const vcl::TNumberReading reading = vcl::ReadNumberExplained(text, settings);
    if (reading.Fault != vcl::TNumberFault::None)
        return Unreadable(field, text, reading.Fault, hint.Accepts, settings);
    const double value = reading.Value;
    if (!Contains(range, value)) {
        const bool below = value < range.Lower || (value == range.Lower && !range.LowerIncluded);
        const vcl::String reason = WithLimit(below ? hint.BelowReason : hint.AboveReason,
                                             below ? range.Lower : range.Upper, settings);
        return OutOfRange(field, value, range, settings) + "\n" + reason + hint.Accepts;
    }
    const vcl::String shownText = vcl::FloatToStr(value, settings);
    const std::optional<double> shown = ShownValue(value, settings);
    if (!shown)
        return Quoted(field) + "の値 " + shownText + Incomputable + "\n" + hint.Accepts;
    // Rounded to 15 digits, a value just inside an open limit shows as that limit.
    if (!Contains(range, *shown))
        return Quoted(field) + "の値は " + shownText + " に近すぎて、欄には " + shownText +
               " と表示されるので使えません。\n" + hint.Accepts;
    return value;
}

// What a design field accepts in words, given the other fields as they stand.
vcl::String FieldHint(DesignField field, const StandingValues& others,
                      const vcl::TFormatSettings& settings) {
    return DescribeRange(AcceptedRange(field, others), LimitsOf(field).Unit, settings);
}

// A design whose arithmetic leaves the doubles (a mirror radius so small or large that R^3
// underflows or overflows) would draw nothing sensible; it is refused at the mirror radius.
bool Computable(const Design& design) {
    const double KN = ProfileDenominator(design.n, design.R);
    if (!std::isnormal(KN))
        return false;
    const std::int64_t last = vcl::Round(design.H); // as many rows as Calc makes
    for (std::int64_t i = 0; i <= last; ++i)
        if (!std::isfinite(ProfileDepth(i, design.k, design.H, KN) * 10000))
            return false;
    // The drawn and printed section follows the profile between the rows too, and its deepest
    // point, at the neutral zone, may lie between them: with H = 1 and k = 1 every row is 0 while
    // the depth at r = 0.707 can still overflow (printed as NaN points).
    const double neutral = design.H * std::sqrt(design.k / 2);
    if (neutral <= static_cast<double>(last) &&
        !std::isfinite(ProfileDepthAt(neutral, design.k, design.H, KN) * 10000))
        return false;
    // The list's last row stands at the edge H when the steps fall short of it.
    return std::isfinite(ProfileDepthAt(design.H, design.k, design.H, KN) * 10000);
}

// "補正板の直径 25.2": the limit the aperture and the mirror radius are held to.
vcl::String PlateDiameter(const Design& design, const vcl::TFormatSettings& settings) {
    return "補正板の直径 " + vcl::FloatToStr(2 * design.H, settings);
}

// "「caption」の値 20 は補正板の直径 25.2 より小さいので使えません。", in words when the
// field would show the value as the diameter itself.
vcl::String BelowPlateDiameter(DesignField field, double value, const Design& design,
                               const vcl::TFormatSettings& settings) {
    const vcl::String shown = vcl::FloatToStr(value, settings);
    if (shown == vcl::FloatToStr(2 * design.H, settings))
        return Quoted(field) + "の値は" + PlateDiameter(design, settings) +
               " よりわずかに小さいので使えません。";
    return Quoted(field) + "の値 " + shown + " は" + PlateDiameter(design, settings) +
           " より小さいので使えません。";
}

using DesignCheck = std::optional<Refusal> (*)(const Design&, ApertureSource,
                                               const vcl::TFormatSettings&);

// What `field` accepts given the rest of the design.
vcl::String DesignHint(DesignField field, const Design& design, ApertureSource source,
                       const vcl::TFormatSettings& settings) {
    return FieldHint(field, StandingValues{design.Dm, design.R, design.H, source}, settings);
}

// The mirror must be at least as wide as the plate, or part of the beam would miss it.
std::optional<Refusal> CheckMirrorCoversPlate(const Design& design, ApertureSource source,
                                              const vcl::TFormatSettings& settings) {
    if (source == ApertureSource::FollowsPlate || design.Dm >= 2 * design.H)
        return std::nullopt;
    return Refusal{DesignField::Aperture,
                   BelowPlateDiameter(DesignField::Aperture, design.Dm, design, settings) + "\n" +
                       DesignHint(DesignField::Aperture, design, source, settings)};
}

// A mirror is a cap of its sphere: it cannot be wider than the sphere's diameter 2R.
std::optional<Refusal> CheckMirrorWithinSphere(const Design& design, ApertureSource source,
                                               const vcl::TFormatSettings& settings) {
    if (design.Dm <= 2 * design.R)
        return std::nullopt;
    const vcl::String sphere = "主鏡の球面の直径 " + vcl::FloatToStr(2 * design.R, settings);
    const vcl::String shown = vcl::FloatToStr(design.Dm, settings);
    const vcl::String why = shown == vcl::FloatToStr(2 * design.R, settings)
                                ? Quoted(DesignField::Aperture) + "の値は" + sphere +
                                      " よりわずかに大きいので使えません。"
                                : Quoted(DesignField::Aperture) + "の値 " + shown + " は" + sphere +
                                      " より大きいので使えません。";
    return Refusal{DesignField::Aperture,
                   why + "\n" + DesignHint(DesignField::Aperture, design, source, settings)};
}

// The focal ratio is f / D = (R / 2) / (2H) = R / (4H); no camera is faster than f/0.5, R = 2H.
// Faster designs are typing slips whose 18-digit depths would fill the list.
std::optional<Refusal> CheckFastest(const Design& design, ApertureSource source,
                                    const vcl::TFormatSettings& settings) {
    if (design.R >= FastestRadiusPerPlateRadius * design.H)
        return std::nullopt;
    return Refusal{DesignField::MirrorRadius,
                   BelowPlateDiameter(DesignField::MirrorRadius, design.R, design, settings) +
                       "\n口径比が F/0.5 より明るいカメラは作れないので、" +
                       DesignHint(DesignField::MirrorRadius, design, source, settings)};
}

// Slower than f/50 (R > 200H) the plate's depths are below a nanometre: such a camera needs no
// corrector, and a radius that large is a typing slip (R = 1e9 lists nothing but zeros).
std::optional<Refusal> CheckSlowest(const Design& design, ApertureSource source,
                                    const vcl::TFormatSettings& settings) {
    const double slowest = SlowestRadiusPerPlateRadius * design.H;
    if (design.R <= slowest)
        return std::nullopt;
    const vcl::String limit = "補正板半径の 200 倍 " + vcl::FloatToStr(slowest, settings);
    const vcl::String shown = vcl::FloatToStr(design.R, settings);
    const vcl::String why = shown == vcl::FloatToStr(slowest, settings)
                                ? Quoted(DesignField::MirrorRadius) + "の値は" + limit +
                                      " よりわずかに大きいので使えません。"
                                : Quoted(DesignField::MirrorRadius) + "の値 " + shown + " は" +
                                      limit + " より大きいので使えません。";
    return Refusal{DesignField::MirrorRadius,
                   why + "\n口径比が F/50 より暗いカメラには補正板が要らないので、" +
                       DesignHint(DesignField::MirrorRadius, design, source, settings)};
}

std::optional<Refusal> CheckComputable(const Design& design, ApertureSource /*source*/,
                                       const vcl::TFormatSettings& settings) {
    if (Computable(design))
        return std::nullopt;
    return Refusal{DesignField::MirrorRadius, Quoted(DesignField::MirrorRadius) + "の値 " +
                                                  vcl::FloatToStr(design.R, settings) +
                                                  Incomputable +
                                                  "\n現実的な大きさ（cm）を入力してください。"};
}

// Each field in the window's order, and where its value goes.
struct FieldReading {
    const vcl::String& Text;
    DesignField Field;
    double& Value;
};

// A field's value when its text reads and lies within the field's own limits.
std::optional<double> Standing(const vcl::String& text, DesignField field,
                               const vcl::TFormatSettings& settings) {
    const std::optional<double> value = vcl::ReadNumber(text, settings);
    if (value && Contains(OwnRange(field), *value))
        return value;
    return std::nullopt;
}

std::variant<Design, Refusal> ReadFields(const FieldTexts& texts, ApertureSource source,
                                         const vcl::TFormatSettings& settings) {
    const StandingValues standing{Standing(texts.Aperture, DesignField::Aperture, settings),
                                  Standing(texts.MirrorRadius, DesignField::MirrorRadius, settings),
                                  Standing(texts.PlateRadius, DesignField::PlateRadius, settings),
                                  source};
    Design design{};
    const FieldReading fields[] = {
        {texts.Aperture, DesignField::Aperture, design.Dm},
        {texts.MirrorRadius, DesignField::MirrorRadius, design.R},
        {texts.PlateRadius, DesignField::PlateRadius, design.H},
        {texts.PlateParameter, DesignField::PlateParameter, design.k},
        {texts.Index, DesignField::Index, design.n},
    };
    for (const FieldReading& field : fields) {
        const FieldLimits& limits = LimitsOf(field.Field);
        const Hint hint{FieldHint(field.Field, standing, settings), limits.BelowReason,
                        limits.AboveReason};
        auto result = ReadCaptioned(field.Text, FieldCaption(field.Field), OwnRange(field.Field),
                                    hint, settings);
        if (const auto* message = std::get_if<vcl::String>(&result))
            return Refusal{field.Field, *message};
        field.Value = std::get<double>(result);
    }
    return design;
}

// The design as the fields will show it, read back as the next 計算 will read it.
std::optional<Design> AsShown(const Design& design, const vcl::TFormatSettings& settings) {
    Design shown = design;
    for (double* value : {&shown.k, &shown.n, &shown.H, &shown.R, &shown.Dm}) {
        const std::optional<double> read = ShownValue(*value, settings);
        if (!read)
            return std::nullopt;
        *value = *read;
    }
    return shown;
}

} // namespace

std::variant<double, vcl::String> ReadValue(const vcl::String& text, const vcl::String& caption,
                                            const ValueRange& range,
                                            const vcl::TFormatSettings& settings) {
    return ReadCaptioned(text, caption, range, Hint{range.Accepts, "", ""}, settings);
}

const FieldLimits& LimitsOf(DesignField field) {
    for (const FieldLimits& limits : Table)
        if (limits.Field == field)
            return limits;
    throw std::logic_error("a design field with no limits");
}

ValueRange AcceptedRange(DesignField field, const StandingValues& others) {
    Range range = OwnRange(field);
    const auto& [Dm, R, H, source] = others;
    switch (field) {
    case DesignField::Aperture:
        if (H)
            RaiseLower(range, 2 * *H);
        if (R)
            LowerUpper(range, 2 * *R);
        break;
    case DesignField::MirrorRadius:
        if (H) {
            RaiseLower(range, FastestRadiusPerPlateRadius * *H);
            LowerUpper(range, SlowestRadiusPerPlateRadius * *H);
        }
        break;
    case DesignField::PlateRadius:
        if (R) {
            RaiseLower(range, *R / SlowestRadiusPerPlateRadius);
            LowerUpper(range, *R / FastestRadiusPerPlateRadius);
        }
        if (Dm && source == ApertureSource::Typed)
            LowerUpper(range, *Dm / 2);
        break;
    case DesignField::PlateParameter:
    case DesignField::Index:
        break;
    }
    return range;
}

vcl::String DescribeRange(const ValueRange& range, const char* unit,
                          const vcl::TFormatSettings& settings) {
    const vcl::String lower = vcl::FloatToStr(range.Lower, settings);
    const vcl::String upper = vcl::FloatToStr(range.Upper, settings);
    vcl::String words;
    if (!std::isfinite(range.Upper))
        words = range.LowerIncluded ? lower + " 以上の数" : lower + " より大きい数";
    else if (range.Lower > range.Upper ||
             (range.Lower == range.Upper && !(range.LowerIncluded && range.UpperIncluded)))
        return "ほかの欄の値と合う数がありません。ほかの欄を直してください。";
    else
        words = lower + (range.LowerIncluded ? " 以上 " : " より大きく ") + upper +
                (range.UpperIncluded ? " 以下の数" : " より小さい数");
    const std::string_view unitName = unit;
    return words + (unitName.empty() ? vcl::String() : "（" + vcl::String(unitName) + "）") +
           "を入力してください。";
}

const char* FieldName(DesignField field) {
    switch (field) {
    case DesignField::Aperture:
        return "EditKokei";
    case DesignField::MirrorRadius:
        return "EditKMH";
    case DesignField::PlateRadius:
        return "EditHKei";
    case DesignField::PlateParameter:
        return "EditHP";
    case DesignField::Index:
        return "EditN";
    }
    return "";
}

const char* FieldCaption(DesignField field) {
    const std::string_view name = FieldName(field);
    for (const CaptionDesign& caption : Form1Captions)
        if (name == caption.Field)
            for (const ControlDesign& control : Form1Controls)
                if (std::string_view(control.Name) == caption.Label)
                    return control.Text;
    return "";
}

std::variant<Design, Refusal> ReadDesign(const FieldTexts& texts, ApertureSource source,
                                         const vcl::TFormatSettings& settings) {
    auto fields = ReadFields(texts, source, settings);
    if (auto* refusal = std::get_if<Refusal>(&fields))
        return *refusal;
    Design design = std::get<Design>(fields);
    if (source == ApertureSource::FollowsPlate)
        design.Dm = 2 * design.H;
    const std::optional<Design> shown = AsShown(design, settings);
    if (!shown) // only 2H can get here, and twice a plate radius that shows well shows well
        return Refusal{DesignField::Aperture,
                       Quoted(DesignField::Aperture) + "の値 " +
                           vcl::FloatToStr(design.Dm, settings) + Incomputable + "\n" +
                           DesignHint(DesignField::Aperture, design, source, settings)};
    // The aperture against the plate first, in the window's order; the mirror's sphere only once
    // the mirror radius itself passes, so that R = 10 is refused as the slip it is, at R.
    constexpr DesignCheck checks[] = {CheckMirrorCoversPlate, CheckFastest, CheckSlowest,
                                      CheckMirrorWithinSphere, CheckComputable};
    for (const DesignCheck check : checks)
        for (const Design& candidate : {design, *shown})
            if (auto refusal = check(candidate, source, settings))
                return *refusal;
    return design;
}

namespace {

// The shortest text that reads back to exactly this double, with the settings' separator.
vcl::String ExactText(double value, const vcl::TFormatSettings& settings) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)error; // 64 characters hold any double
    vcl::String text;
    for (const char* c = buffer; c != end; ++c)
        text += *c == '.' ? settings.DecimalSeparator : vcl::String(1, *c);
    return text;
}

} // namespace

std::variant<double, vcl::String> CheckValue(double value, const vcl::String& caption,
                                             const ValueRange& range,
                                             const vcl::TFormatSettings& settings) {
    return ReadValue(ExactText(value, settings), caption, range, settings);
}

std::variant<Design, Refusal> CheckDesign(const Design& values, ApertureSource source,
                                          const vcl::TFormatSettings& settings) {
    const FieldTexts texts{ExactText(values.Dm, settings), ExactText(values.R, settings),
                           ExactText(values.H, settings), ExactText(values.k, settings),
                           ExactText(values.n, settings)};
    return ReadDesign(texts, source, settings);
}

} // namespace TarvokHosei
