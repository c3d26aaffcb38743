#include "window/DesignInput.h"

#include "window/Profile.h"
#include "window/TarvokHoseiDesign.h"

#include "vcl/NumberReader.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace TarvokHosei {
namespace {

constexpr double Unbounded = std::numeric_limits<double>::infinity();

// A closed or open interval and how to say it to the user.
struct Range {
    double Lower;
    bool LowerIncluded;
    double Upper;
    bool UpperIncluded;
    const char* Accepts;
};

// Lengths must be positive. The plate radius is capped at 1000 cm so that the list (one line per
// centimetre) and the drawing stay bounded. 1 < n <= 3 covers every optical glass and crystal;
// 0 <= k <= 2 keeps the neutral zone, at H sqrt(k / 2), on the plate.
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

vcl::String Quoted(DesignField field) {
    return vcl::String("「") + FieldCaption(field) + "」";
}

// "「caption」の値 1500 は使えません。" and what the field accepts.
Refusal RefuseValue(DesignField field, double value, const char* why, const char* accepts,
                    const vcl::TFormatSettings& settings) {
    return Refusal{field, Quoted(field) + "の値 " + vcl::FloatToStr(value, settings) + why + "\n" +
                              accepts};
}

constexpr const char* Unusable = " は使えません。";
constexpr const char* Incomputable = " では補正板の形を計算できません。";

// The window shows an accepted value with FloatToStr's 15 digits and the next 計算 reads that
// text, so the text must pass as well, or the window would refuse what it shows itself:
// n = 1.0000000000000002 shows as "1", and 2.2250738585072014E-308 as a text that reads subnormal.
std::optional<double> ShownValue(double value, const vcl::TFormatSettings& settings) {
    return vcl::ReadNumber(vcl::FloatToStr(value, settings), settings);
}

std::variant<double, Refusal> ReadField(const vcl::String& text, DesignField field,
                                        const Range& range, const vcl::TFormatSettings& settings) {
    const std::optional<double> value = vcl::ReadNumber(text, settings);
    if (!value) {
        const vcl::String what =
            text.empty() ? "が空です。" : "の「" + text + "」は数として読めません。";
        return Refusal{field, Quoted(field) + what + "\n" + range.Accepts};
    }
    if (!Contains(range, *value))
        return RefuseValue(field, *value, Unusable, range.Accepts, settings);
    const std::optional<double> shown = ShownValue(*value, settings);
    if (!shown)
        return RefuseValue(field, *value, Incomputable, range.Accepts, settings);
    if (!Contains(range, *shown))
        return RefuseValue(field, *value, Unusable, range.Accepts, settings);
    return *value;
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

} // namespace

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

std::variant<Design, Refusal> ReadDesign(const FieldTexts& texts, RadiusSource source,
                                         const vcl::TFormatSettings& settings) {
    Design design{};
    std::optional<Refusal> refusal;
    auto read = [&](const vcl::String& text, DesignField field, const Range& range, double& out) {
        if (refusal)
            return;
        auto result = ReadField(text, field, range, settings);
        if (auto* r = std::get_if<Refusal>(&result))
            refusal = *r;
        else
            out = std::get<double>(result);
    };
    double aperture = 0;
    if (source == RadiusSource::ApertureField) {
        read(texts.Aperture, DesignField::Aperture, ApertureRange, aperture);
        // Half the aperture is shown in the plate-radius field and read from there next time.
        if (!refusal && !ShownValue(aperture / 2, settings))
            refusal = RefuseValue(DesignField::Aperture, aperture, Incomputable,
                                  ApertureRange.Accepts, settings);
    }
    read(texts.MirrorRadius, DesignField::MirrorRadius, PositiveLength, design.R);
    if (source == RadiusSource::PlateRadiusField)
        read(texts.PlateRadius, DesignField::PlateRadius, PlateRadiusRange, design.H);
    read(texts.PlateParameter, DesignField::PlateParameter, ParameterRange, design.k);
    read(texts.Index, DesignField::Index, IndexRange, design.n);
    if (refusal)
        return *refusal;
    if (source == RadiusSource::ApertureField)
        design.H = aperture / 2;
    if (!Computable(design))
        return RefuseValue(DesignField::MirrorRadius, design.R, Incomputable,
                           "現実的な大きさ（cm）を入力してください。", settings);
    return design;
}

} // namespace TarvokHosei
