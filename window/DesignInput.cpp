#include "window/DesignInput.h"

#include "window/Profile.h"
#include "window/TarvokHoseiDesign.h"

#include "vcl/NumberReader.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace TarvokHosei {
namespace {

constexpr double Unbounded = std::numeric_limits<double>::infinity();

using Range = ValueRange;

// Lengths must be positive. The plate radius is capped at 1000 cm so that the list (one line per
// centimetre) and the drawing stay bounded. 1 < n <= 3 covers every optical glass and crystal;
// 0 <= k <= 2 keeps the neutral zone, at H sqrt(k / 2), on the plate. The mirror's diameter
// (the aperture) goes up to the widest plate's diameter; the design checks hold it to at least
// the plate's own.
constexpr Range PositiveLength{0, false, Unbounded, false,
                               "0 より大きい数（cm）を入力してください。"};
constexpr Range ApertureRange{0, false, 2000, true,
                              "0 より大きく 2000 以下の数（cm）を入力してください。"};
constexpr Range PlateRadiusRange{0, false, 1000, true,
                                 "0 より大きく 1000 以下の数（cm）を入力してください。"};
constexpr Range ParameterRange{0, true, 2, true, "0 以上 2 以下の数を入力してください。"};
constexpr Range IndexRange{1, false, 3, true, "1 より大きく 3 以下の数を入力してください。"};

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
                       const Range& range, const vcl::TFormatSettings& settings) {
    const vcl::String typed = Quoted(field) + "の" + QuoteTyped(text);
    switch (fault) {
    case vcl::TNumberFault::TooLarge:
        return typed + "は桁が大きすぎます。\n" + range.Accepts;
    case vcl::TNumberFault::TooSmall:
        return typed + "は 0 に近すぎます。\n" + range.Accepts;
    case vcl::TNumberFault::AmbiguousPoint:
        return typed + "は桁区切りとも小数点とも読めるので使えません。\n小数点には「" +
               settings.DecimalSeparator + "」を使ってください。";
    case vcl::TNumberFault::None:
    case vcl::TNumberFault::NotANumber:
        break;
    }
    if (text.empty())
        return Quoted(field) + "が空です。\n" + range.Accepts;
    return typed + "は数として読めません。\n" + range.Accepts;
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

std::variant<double, vcl::String> ReadCaptioned(const vcl::String& text, const vcl::String& field,
                                                const Range& range,
                                                const vcl::TFormatSettings& settings) {
    const vcl::TNumberReading reading = vcl::ReadNumberExplained(text, settings);
    if (reading.Fault != vcl::TNumberFault::None)
        return Unreadable(field, text, reading.Fault, range, settings);
    const double value = reading.Value;
    if (!Contains(range, value))
        return OutOfRange(field, value, range, settings) + "\n" + range.Accepts;
    const vcl::String shownText = vcl::FloatToStr(value, settings);
    const std::optional<double> shown = ShownValue(value, settings);
    if (!shown)
        return Quoted(field) + "の値 " + shownText + Incomputable + "\n" + range.Accepts;
    // Rounded to 15 digits, a value just inside an open limit shows as that limit.
    if (!Contains(range, *shown))
        return Quoted(field) + "の値は " + shownText + " に近すぎて、欄には " + shownText +
               " と表示されるので使えません。\n" + range.Accepts;
    return value;
}

std::variant<double, Refusal> ReadField(const vcl::String& text, DesignField field,
                                        const Range& range, const vcl::TFormatSettings& settings) {
    auto result = ReadCaptioned(text, FieldCaption(field), range, settings);
    if (const auto* message = std::get_if<vcl::String>(&result))
        return Refusal{field, *message};
    return std::get<double>(result);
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
    return true;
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

using DesignCheck = std::optional<Refusal> (*)(const Design&, const vcl::TFormatSettings&);

// The mirror must be at least as wide as the plate, or part of the beam would miss it.
std::optional<Refusal> CheckMirrorCoversPlate(const Design& design,
                                              const vcl::TFormatSettings& settings) {
    if (design.Dm >= 2 * design.H)
        return std::nullopt;
    return Refusal{DesignField::Aperture,
                   BelowPlateDiameter(DesignField::Aperture, design.Dm, design, settings) + "\n" +
                       PlateDiameter(design, settings) +
                       " 以上、2000 以下の数（cm）を入力してください。"};
}

// The focal ratio is f / D = (R / 2) / (2H) = R / (4H); no camera is faster than f/0.5, R = 2H.
// Faster designs are typing slips whose 18-digit depths would fill the list.
std::optional<Refusal> CheckFocalRatio(const Design& design, const vcl::TFormatSettings& settings) {
    if (design.R >= 2 * design.H)
        return std::nullopt;
    return Refusal{DesignField::MirrorRadius,
                   BelowPlateDiameter(DesignField::MirrorRadius, design.R, design, settings) +
                       "\n口径比が F/0.5 より明るいカメラは作れないので、" +
                       PlateDiameter(design, settings) + " 以上の数（cm）を入力してください。"};
}

std::optional<Refusal> CheckComputable(const Design& design, const vcl::TFormatSettings& settings) {
    if (Computable(design))
        return std::nullopt;
    return Refusal{DesignField::MirrorRadius, Quoted(DesignField::MirrorRadius) + "の値 " +
                                                  vcl::FloatToStr(design.R, settings) +
                                                  Incomputable +
                                                  "\n現実的な大きさ（cm）を入力してください。"};
}

// Each field in the window's order, with the range it accepts and where its value goes.
struct FieldReading {
    const vcl::String& Text;
    DesignField Field;
    const Range& Accepted;
    double& Value;
};

std::variant<Design, Refusal> ReadFields(const FieldTexts& texts,
                                         const vcl::TFormatSettings& settings) {
    Design design{};
    const FieldReading fields[] = {
        {texts.Aperture, DesignField::Aperture, ApertureRange, design.Dm},
        {texts.MirrorRadius, DesignField::MirrorRadius, PositiveLength, design.R},
        {texts.PlateRadius, DesignField::PlateRadius, PlateRadiusRange, design.H},
        {texts.PlateParameter, DesignField::PlateParameter, ParameterRange, design.k},
        {texts.Index, DesignField::Index, IndexRange, design.n},
    };
    for (const FieldReading& field : fields) {
        auto result = ReadField(field.Text, field.Field, field.Accepted, settings);
        if (auto* refusal = std::get_if<Refusal>(&result))
            return *refusal;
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
    return ReadCaptioned(text, caption, range, settings);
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
    auto fields = ReadFields(texts, settings);
    if (auto* refusal = std::get_if<Refusal>(&fields))
        return *refusal;
    Design design = std::get<Design>(fields);
    if (source == ApertureSource::FollowsPlate)
        design.Dm = 2 * design.H;
    const std::optional<Design> shown = AsShown(design, settings);
    if (!shown) // only 2H can get here, and twice a plate radius that shows well shows well
        return Refusal{DesignField::Aperture, Quoted(DesignField::Aperture) + "の値 " +
                                                  vcl::FloatToStr(design.Dm, settings) +
                                                  Incomputable + "\n" + ApertureRange.Accepts};
    std::vector<DesignCheck> checks{CheckFocalRatio, CheckComputable};
    if (source == ApertureSource::Typed)
        checks.insert(checks.begin(), CheckMirrorCoversPlate);
    for (const DesignCheck check : checks)
        for (const Design& candidate : {design, *shown})
            if (auto refusal = check(candidate, settings))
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
