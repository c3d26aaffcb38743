/*
 * Builds the text lines for the analysis figures, which are computed elsewhere. Each line is a
 * Japanese label, ": " and a formatted value with its unit. A warning line is added after the
 * figures when the classical plate's P-V error passes a quarter wave. AnalysisUnavailable puts a
 * fixed prefix before a reason.
 */
#include "window/AnalysisText.h"

namespace TarvokHosei {
namespace {

using vcl::Format;

// Joins the label and value with ": ", so Line("F値", "4.00") gives "F値: 4.00".
vcl::String Line(const char* label, const vcl::String& value) {
    return vcl::String(label) + ": " + value;
}

// Lengths come in cm; depths and blur read best in µm.
vcl::String Micrometres(double cm, const char* format = "%.3f") {
    // One centimetre is 1e4 µm, so 0.00025 cm with the default "%.3f" gives "2.500 µm".
    return Format(format, cm * 1e4) + " µm";
}

} // namespace

std::vector<vcl::String> AnalysisLines(const optics::Analysis& a,
                                       const optics::Conditions& conditions) {
    // The focal length goes through FloatToStr with no fixed decimals; every other figure has a
    // fixed printf precision.
    std::vector<vcl::String> lines{
        Line("焦点距離", vcl::FloatToStr(a.FocalLength) + " cm"),
        Line("F値", Format("%.2f", a.FocalRatio)),
        Line("焦点位置（鏡の頂点から）", Format("%.4f", a.FocusFromVertex) + " cm"),
        Line("中性帯", Format("%.3f", a.NeutralZone) + " cm"),
        Line("最深部",
             Micrometres(a.DeepestDepth) + "（半径 " + Format("%.3f", a.DeepestRadius) + " cm）"),
        Line("縁の深さ", Micrometres(a.EdgeDepth)),
        Line("除去するガラスの体積", Format("%.3f", a.VolumeRemoved) + " cm³"),
        Line("4次式の波面誤差 P-V", Format("%.3f", a.ClassicalPV) + " λ"),
        Line("4次式の波面誤差 RMS", Format("%.3f", a.ClassicalRms) + " λ"),
        Line("4次式のスポット半径 RMS", Micrometres(a.ClassicalSpotRms, "%.2f")),
        Line("色収差 RMS（F線）", Format("%.3f", a.ColourRmsF) + " λ"),
        Line("色収差 RMS（C線）", Format("%.3f", a.ColourRmsC) + " λ"),
        Line("色のぼけ最大半径", Micrometres(a.ColourBlurMax, "%.2f")),
        Line("色収差 RMS が最小の k", Format("%.2f", a.KMinColourRms)),
        Line("色のぼけが最小の k", Format("%.2f", a.KMinColourBlur)),
        Line("完全照明視野", Format("%.2f", a.FieldDegrees) + "°"),
    };
    // A maker aims at a quarter wave or better (Rayleigh's criterion).
    if (a.ClassicalPV > 0.25)
        lines.push_back("注意: 4次式で作った補正板の波面誤差は " +
                        vcl::FloatToStr(conditions.WavelengthNm) +
                        " nm で λ/4 を超えます。厳密解（光線追跡）の形で作ることをお勧めします。");
    // The warning, when present, is always the last line, after all sixteen figures.
    return lines;
}

// Yields one line, "この設計は解析できません: " followed by the caller's reason unchanged.
vcl::String AnalysisUnavailable(const vcl::String& why) {
    return "この設計は解析できません: " + why;
}

} // namespace TarvokHosei
