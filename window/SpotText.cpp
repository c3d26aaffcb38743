/*
 * Turns the optics' field view into the spot-diagram window's lines of label and value. SpotLines
 * writes the whole-field figures first, then each distinct angle's vignetting and its
 * single-colour and three-colour spot figures through AddSpot. Lengths arrive in cm and are
 * written in µm or mm; a figure that is not finite is written as "—".
 */
#include "window/SpotText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace TarvokHosei {
namespace {

using vcl::Format;

constexpr double Degree = std::numbers::pi / 180;
// Multiplies an angle in radians to give arcseconds, so that a spot radius over the focal length
// reads as an angle on the sky.
constexpr double ArcsecondsPerRadian = 180 * 3600 / std::numbers::pi;

vcl::String Line(const vcl::String& label, const vcl::String& value) {
    return label + ": " + value;
}

// A length in cm as µm, or "—" where no light reaches the focal sphere.
vcl::String Micrometres(double cm) {
    // 1 cm is 1e4 µm: 0.0012 cm gives "12.000 µm".
    return std::isfinite(cm) ? Format("%.3f", cm * 1e4) + " µm" : vcl::String("—");
}

vcl::String Percent(double fraction) {
    return std::isfinite(fraction) ? Format("%.2f", fraction * 100) + " %" : vcl::String("—");
}

void AddSpot(std::vector<vcl::String>& lines, const optics::SpotFigures& f, const vcl::String& at,
             double focalLength) {
    lines.push_back(Line("スポット半径 RMS（" + at + "）", Micrometres(f.Rms)));
    // The RMS radius over the focal length is the angle in radians; for example, 1e-4 cm over 50
    // cm is 2e-6 rad, which is written as "0.413″".
    lines.push_back(Line("スポット半径 RMS の角度（" + at + "）",
                         std::isfinite(f.Rms)
                             ? Format("%.3f", f.Rms / focalLength * ArcsecondsPerRadian) + "″"
                             : vcl::String("—")));
    lines.push_back(Line("重心のずれ（" + at + "、タンジェンシャル）", Micrometres(f.Centroid)));
    lines.push_back(Line("EE80 直径（" + at + "）", Micrometres(f.Ee80)));
    lines.push_back(Line("重心からの最大距離（" + at + "）", Micrometres(f.Largest)));
}

} // namespace

vcl::String VignettingText(double fraction) {
    return Percent(fraction);
}

vcl::String AngleText(double radians) {
    // Rounds in hundredths of a degree: 0.0234 rad is 1.3407°, which is 134.07 hundredths, rounded
    // to 134, and then written as "1.34".
    return vcl::FloatToStr(std::round(radians / Degree * 100) / 100);
}

std::vector<vcl::String> SpotLines(const optics::FieldView& view, double R) {
    std::vector<vcl::String> lines{
        Line("焦点面の半径", Format("%.4f", view.FocalRadius) + " cm"),
        Line("非ケラレ半視野", Format("%.3f", view.HalfField / Degree) + "°"),
        Line("非ケラレ半視野（1次の近似）", Format("%.3f", view.FirstOrder / Degree) + "°"),
        Line("完全照明視野の直径（焦点面上）",
             Format("%.2f", view.IlluminatedDiameter * 10) + " mm"),
        Line("焦点面のたわみ（非ケラレ半視野で）", Format("%.1f", view.Sag * 1e4) + " µm"),
        Line("エアリーディスクの半径", Micrometres(view.AiryRadius)),
    };
    std::vector<vcl::String> listed;
    for (const optics::Spot& spot : view.Spots) {
        const vcl::String angle = AngleText(spot.Theta);
        // Duplicates are found by the rounded text rather than by Theta, so two angles that differ
        // by less than 0.005° give one block of lines and keep the labels unique.
        if (std::find(listed.begin(), listed.end(), angle) != listed.end())
            continue;
        listed.push_back(angle);
        lines.push_back(
            Line("ケラレ（" + angle + "°）", Format("%.2f", spot.Vignetted * 100) + " %"));
        // The mirror's focal length is half its radius of curvature.
        AddSpot(lines, spot.Mono, angle + "°、単色", R / 2);
        AddSpot(lines, spot.Poly, angle + "°、3色", R / 2);
    }
    if (view.Spots[0].Vignetted > 0) // NaN: not traced, no note
        lines.push_back(
            "注意: 主鏡の縁が光を遮ります。補正板は縁の光線を外へ曲げるので、軸上でも " +
            Format("%.2f", view.Spots[0].Vignetted * 100) +
            " % の光が鏡の外に出ます。主鏡は補正板より大きくしてください。");
    return lines;
}

vcl::String SpotUnavailable(const vcl::String& why) {
    return "この設計のスポットは計算できません: " + why;
}

} // namespace TarvokHosei
