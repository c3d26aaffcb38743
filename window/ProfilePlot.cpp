/*
 * Draws the profile plot on a canvas: it clears it white, fits every curve and the magnified
 * difference into one vertical range, and maps radius and depth to pixels through Mapping. The
 * curves are drawn in order after the grey zero line, and the captions report the factor and
 * range. Exact, when present, must be as long as Radii and Classical.
 */
#include "window/ProfilePlot.h"

#include <algorithm>
#include <cmath>

namespace TarvokHosei {
namespace {

constexpr int Margin = 6; // pixels kept clear at every edge

struct Mapping {
    double XPerCm, YPerCm, ZeroY;
    // Radius 0 lands at Margin. Y puts greater depths higher, with ZeroY being the pixel row of
    // depth 0.
    int X(double r) const { return static_cast<int>(std::lround(Margin + r * XPerCm)); }
    int Y(double depth) const { return static_cast<int>(std::lround(ZeroY - depth * YPerCm)); }
};

void DrawCurve(vcl::TCanvas& canvas, const Mapping& map, const std::vector<double>& radii,
               const std::vector<double>& depths, double factor, vcl::TColor colour) {
    canvas.Pen.Color = colour;
    for (std::size_t i = 0; i < radii.size(); ++i) {
        const int x = map.X(radii[i]);
        const int y = map.Y(depths[i] * factor);
        if (i == 0)
            canvas.MoveTo(x, y);
        else
            canvas.LineTo(x, y);
    }
    // LineTo leaves its end point unpainted; the last point belongs to the curve too.
    if (!radii.empty())
        canvas.SetPixel(map.X(radii.back()), map.Y(depths.back() * factor), colour);
}

} // namespace

double NiceFactorBelow(double value) {
    if (!(value > 0) || !std::isfinite(value))
        return 1;
    // Examples: 37 gives decade 10, where 50 is too big and 20 fits, so the result is 20. The
    // 1e-12 tolerance lets exactly 5 × 10ⁿ through despite rounding in the logarithm.
    const double decade = std::pow(10.0, std::floor(std::log10(value)));
    for (const double step : {5.0, 2.0, 1.0})
        if (step * decade <= value * (1 + 1e-12))
            return step * decade;
    return decade;
}

PlotCaptions DrawProfilePlot(vcl::TCanvas& canvas, int width, int height,
                             const PlotCurves& curves) {
    canvas.Brush.Color = vcl::clWhite;
    canvas.FillRect({0, 0, width, height});
    // With no radii, the canvas is left blank and both captions are empty.
    if (curves.Radii.empty())
        return {};
    std::vector<double> difference;
    if (curves.Exact)
        for (std::size_t i = 0; i < curves.Radii.size(); ++i)
            difference.push_back((*curves.Exact)[i] - curves.Classical[i]);
    double low = 0, high = 0, widest = 0;
    for (std::size_t i = 0; i < curves.Radii.size(); ++i) {
        for (const double d :
             {curves.Classical[i], curves.Exact ? (*curves.Exact)[i] : curves.Classical[i]}) {
            low = std::min(low, d);
            high = std::max(high, d);
        }
        if (!difference.empty())
            widest = std::max(widest, std::abs(difference[i]));
    }
    const double span = std::max(high - low, 1e-12);
    // The difference is scaled so its largest value comes to about a third of the curves' span.
    // For example, a span of 30 µm with a 0.4 µm difference gives 25, which rounds down to 20.
    const double factor = widest > 0 ? NiceFactorBelow(span / 3 / widest) : 1;
    // The range is widened so the magnified difference fits on both sides of zero.
    low = std::min(low, -widest * factor);
    high = std::max(high, widest * factor);
    const double radius = std::max(curves.Radii.back(), 1e-12);
    const Mapping map{(width - 1 - 2 * Margin) / radius,
                      (height - 1 - 2 * Margin) / std::max(high - low, 1e-12),
                      Margin + high * (height - 1 - 2 * Margin) / std::max(high - low, 1e-12)};
    canvas.Pen.Color = vcl::clSilver;
    canvas.MoveTo(map.X(0), map.Y(0));
    // The +1 paints the line's last pixel, which LineTo leaves out.
    canvas.LineTo(map.X(radius) + 1, map.Y(0));
    DrawCurve(canvas, map, curves.Radii, curves.Classical, 1, ClassicalColour);
    if (curves.Exact) {
        DrawCurve(canvas, map, curves.Radii, *curves.Exact, 1, ExactColour);
        DrawCurve(canvas, map, curves.Radii, difference, factor, DifferenceColour);
    }
    PlotCaptions captions;
    captions.Legend = curves.Exact ? "黒: 厳密解　青: 4次の近似式　赤: 差（厳密解 − 4次式）×" +
                                         vcl::FloatToStr(factor)
                                   : vcl::String("青: 4次の近似式（厳密解は光線追跡できません）");
    captions.Scale = "横: 半径 0 〜 " + vcl::FloatToStr(curves.Radii.back()) + " cm　縦: 深さ " +
                     vcl::Format("%.3f", low * 1e4) + " 〜 " + vcl::Format("%.3f", high * 1e4) +
                     " µm（灰色の線が 0）";
    return captions;
}

} // namespace TarvokHosei
