/*
 * Turns the vacuum method's computed figures, its setup and the optional classical residual into
 * display lines, mostly "label: value unit" built by Line with a fixed number of decimals for each
 * figure. Warnings go in as bare lines right after the figure they concern: the pressure beyond
 * one atmosphere, and the deflection ratio above 0.1. Some lines appear only for certain figures:
 * the bare-cut ring line only when a flat ring exists. The residual line always comes last, with a
 * fallback text when there is no residual.
 */
#include "window/VacuumText.h"

namespace TarvokHosei {
namespace {

using vcl::Format;

vcl::String Line(const char* label, const vcl::String& value) {
    return vcl::String(label) + ": " + value;
}

vcl::String StressPlaceText(const workshop::VacuumFigures& f) {
    // Any place other than Centre reads as the ring, and any face other than Vacuum reads as the
    // polished side.
    const char* place = f.StressAt == workshop::StressPlace::Centre ? "中心" : "リング";
    const char* face = f.StressOn == workshop::StressFace::Vacuum ? "真空側" : "研磨面側";
    return vcl::String("（") + place + "、" + face + "）";
}

vcl::String FlatRingText(const workshop::VacuumFigures& f) {
    if (!f.FlatRing)
        return "なし（k = 0 では球面を作る必要がありません）";
    return Format("%.3f", *f.FlatRing) + " cm" +
           (f.FlatRingInsideAperture ? "（有効径の内側: リングの外では板が形に従いません）"
                                     : "（有効径の外側）");
}

} // namespace

std::vector<vcl::String> VacuumLines(const workshop::VacuumFigures& f,
                                     const workshop::VacuumSetup& s,
                                     const std::optional<ClassicalResidual>& residual) {
    std::vector<vcl::String> lines{
        Line("差圧", Format("%.3f", f.PressureKPa) + " kPa"),
        Line("差圧（水銀柱）", Format("%.1f", f.PressureMmHg) + " mmHg"),
        Line("差圧（水柱）", Format("%.0f", f.PressureCmWater) + " cm H2O"),
        Line("差圧（1 気圧に対する比）", Format("%.4f", f.PressureAtm)),
    };
    if (f.BeyondAtmosphere)
        lines.push_back("注意: 差圧が 1 気圧（101.325 kPa）を超えます。この板厚では真空法は使え"
                        "ません。板を薄くしてください。");
    // The sign alone picks concave or convex, and the printed radius is always the magnitude: -2.5
    // prints "2.5000 m" with the convex note, and 0 also counts as convex.
    const bool concave = f.SphereRadiusM > 0;
    lines.push_back(Line("荷重下で研磨する球面の半径",
                         Format("%.4f", concave ? f.SphereRadiusM : -f.SphereRadiusM) + " m" +
                             (concave ? "（研磨面から見て凹）" : "（研磨面から見て凸）")));
    lines.push_back(Line("球面のサジタ（補正板半径で）", Format("%.1f", f.SphereSagUm) + " µm"));
    lines.push_back(Line("平面に研磨できるリング半径", FlatRingText(f)));
    // Shown only alongside an actual flat ring, so FlatRingBare is never printed when FlatRing is
    // empty.
    if (f.FlatRing)
        lines.push_back(Line("同（ガラスをリングの大きさに切った場合）",
                             Format("%.3f", f.FlatRingBare) + " cm"));
    // Strict comparison, so a stress exactly at the allowed value is reported as within it.
    const bool overStress = f.MaxStressMPa > s.AllowedStressMPa;
    lines.push_back(
        Line("最大引張応力", Format("%.2f", f.MaxStressMPa) + " MPa" + StressPlaceText(f) +
                                 (overStress ? " — 許容応力を超えます" : " — 許容応力以内")));
    lines.push_back(Line("最大たわみ", Format("%.2f", f.MaxDeflectionUm) + " µm"));
    lines.push_back(Line("たわみと板厚の比", Format("%.3f", f.DeflectionRatio)));
    // Also strict: a ratio of exactly 0.1 gives no warning.
    if (f.DeflectionRatio > 0.1)
        lines.push_back("注意: 薄板理論はたわみが板厚に比べて小さいことを前提にしています"
                        "（比 0.1 を超えると誤差が増えます）。");
    lines.push_back(
        Line("許容応力と 1 気圧に収まる最大の板厚",
             Format("%.2f", f.ThickestMm) + " mm" +
                 (f.ThickestLimit == workshop::ThicknessLimit::Stress ? "（許容応力で決まる）"
                                                                      : "（1 気圧で決まる）")));
    lines.push_back(Line("板の質量", Format("%.3f", f.PlateMassKg) + " kg"));
    lines.push_back(Line("除去するガラスの質量", Format("%.2f", f.RemovedMassG) + " g"));
    lines.push_back(Line("ガラスの屈折率 n_d", Format("%.4f", s.Glass.Nd)));
    lines.push_back(Line("ガラスのアッベ数 V_d", Format("%.2f", s.Glass.Vd)));
    lines.push_back(
        "真空法で作られるのは 4次の近似式の補正板です（一様な荷重では r の 4 乗と 2 乗の項の"
        "形しか作れません）。");
    if (residual)
        lines.push_back(
            Line("その残存誤差（解析）", "P-V " + Format("%.3f", residual->PV) + " λ、RMS " +
                                             Format("%.3f", residual->Rms) + " λ（波長 " +
                                             vcl::FloatToStr(residual->WavelengthNm) + " nm）"));
    else
        lines.push_back(Line("その残存誤差（解析）", "光線を追跡できません"));
    return lines;
}

} // namespace TarvokHosei
