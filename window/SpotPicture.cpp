/*
 * Draws the spot-diagram window's pictures on a canvas. ChooseSpotScale measures every spot's
 * farthest dot from its own centroid, and the Airy radius, so that all spots share one scale;
 * DrawSpot uses that scale for the dots, the disc and the bar. DrawFieldPlot finds the largest
 * finite RMS value over the four curves, rounds the vertical range up to whole 1-2-5 steps, draws
 * the axes and ticks, then draws each curve with DrawCurve. Colours follow the method, not which
 * method is in use, so the exact plate is always drawn black.
 */
#include "window/SpotPicture.h"

#include "window/ProfilePlot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace TarvokHosei {
namespace {

constexpr int Margin = 6;          // pixels kept clear at every edge
constexpr double BarShare = 0.4;   // the scale bar takes at most this part of a picture
constexpr double FillShare = 0.45; // the widest spot's radius takes this part of a picture
constexpr int CircleSegments = 72;
constexpr double CmPerMicrometre = 1e-4;
constexpr double Degree = std::numbers::pi / 180;

constexpr vcl::TColor ExactMono = vcl::clBlack;
constexpr vcl::TColor ExactPoly = vcl::clGray;
constexpr vcl::TColor ClassicalMono = vcl::clBlue;
constexpr vcl::TColor ClassicalPoly = vcl::RGB(128, 160, 255);
constexpr vcl::TColor AiryColour = vcl::RGB(64, 64, 64);
constexpr vcl::TColor HalfFieldColour = vcl::RGB(0, 160, 0);

// A spot without a finite centroid is drawn about the origin.
double CentreOf(const optics::Spot& spot) {
    return std::isfinite(spot.Poly.Centroid) ? spot.Poly.Centroid : 0;
}

// The largest distance of a dot from the spot's centre, in cm.
double Extent(const optics::Spot& spot) {
    const double centre = CentreOf(spot);
    double extent = 0;
    // The dots of all three colours count toward the extent.
    for (const std::vector<optics::SpotDot>& dots : spot.Dots)
        for (const optics::SpotDot& dot : dots)
            extent = std::max(extent, std::hypot(dot.Sagittal, dot.Tangential - centre));
    return extent;
}

// std::lround rounds halves away from zero, so -0.5 becomes -1.
int Round(double value) {
    return static_cast<int>(std::lround(value));
}

} // namespace

SpotScale ChooseSpotScale(const optics::FieldView& view, int size) {
    double extent = view.AiryRadius;
    for (const optics::Spot& spot : view.Spots)
        extent = std::max(extent, Extent(spot));
    // The 1e-9 cm floor keeps perCm finite when every dot lies on the centre and the Airy radius
    // is zero.
    extent = std::max(extent, 1e-9);
    // Worked example: size 150 and extent 0.003 cm give 22500 px/cm. The bar may then take up to
    // 0.4·150/22500 cm, which is 26.7 µm, so it becomes 20 µm, or 45 px.
    const double perCm = FillShare * size / extent;
    const double bar = NiceFactorBelow(BarShare * size / perCm / CmPerMicrometre);
    return {perCm, bar, Round(bar * CmPerMicrometre * perCm)};
}

void DrawSpot(vcl::TCanvas& canvas, int width, int height, const optics::Spot& spot,
              double airyRadius, const SpotScale& scale) {
    canvas.Brush.Color = vcl::clWhite;
    canvas.FillRect({0, 0, width, height});
    const double cx = width / 2.0, cy = height / 2.0, centre = CentreOf(spot);
    auto x = [&](double sagittal) { return Round(cx + sagittal * scale.PixelsPerCm); };
    // Canvas y grows downward, so the tangential offset from the centroid is subtracted to point
    // up.
    auto y = [&](double tangential) {
        return Round(cy - (tangential - centre) * scale.PixelsPerCm);
    };
    canvas.Pen.Color = vcl::clSilver;
    canvas.MoveTo(Round(cx), Margin);
    canvas.LineTo(Round(cx), height - Margin);
    canvas.MoveTo(Margin, Round(cy));
    canvas.LineTo(width - Margin, Round(cy));
    const std::array<vcl::TColor, 3> colours{FColour, DesignColour, CColour};
    // The order 2, 1, 0 draws C first, then the design colour, then F, so later pixels overwrite
    // earlier ones. The indices into colours match those into Dots.
    for (const std::size_t c : {2u, 1u, 0u})
        for (const optics::SpotDot& dot : spot.Dots[c])
            canvas.SetPixel(x(dot.Sagittal), y(dot.Tangential), colours[c]);
    // The Airy disc over the dots, so that it shows however dense they are.
    canvas.Pen.Color = AiryColour;
    // i runs up to CircleSegments inclusive, so the last point returns to the first and closes the
    // circle. y subtracts the centre again, hence centre + airyRadius.
    for (int i = 0; i <= CircleSegments; ++i) {
        const double a = 2 * std::numbers::pi * i / CircleSegments;
        const int px = x(airyRadius * std::cos(a)), py = y(centre + airyRadius * std::sin(a));
        if (i == 0)
            canvas.MoveTo(px, py);
        else
            canvas.LineTo(px, py);
    }
    // The bar, with a tick at each end.
    const int left = Margin + 2, base = height - Margin - 2, right = left + scale.BarPixels;
    canvas.Pen.Color = vcl::clBlack;
    canvas.MoveTo(left, base);
    // The +1 takes the line through the pixel at right, since LineTo stops short of its end point.
    canvas.LineTo(right + 1, base);
    for (const int end : {left, right}) {
        canvas.MoveTo(end, base - 3);
        canvas.LineTo(end, base + 1);
    }
}

namespace {

struct Axes {
    int Left, Top, Right, Bottom;
    double XMax, YMax; // degrees, µm
    // Both map linearly from zero; Y counts up from Bottom. XMax and YMax must be non-zero.
    int X(double degrees) const { return Left + Round((Right - Left) * degrees / XMax); }
    int Y(double micrometres) const { return Bottom - Round((Bottom - Top) * micrometres / YMax); }
};

// A tick step of 1-2-5 that gives at most about five ticks.
double TickStep(double span) {
    return NiceFactorBelow(span / 4);
}

void DrawCurve(vcl::TCanvas& canvas, const Axes& axes, const optics::FieldView& view,
               double optics::FieldCurvePoint::*figure, vcl::TColor colour) {
    canvas.Pen.Color = colour;
    bool drawing = false;
    for (const optics::FieldCurvePoint& p : view.Curve) {
        // The member pointer picks which of the four figures is drawn; dividing by 1e-4 turns cm
        // into µm.
        const double rms = p.*figure / CmPerMicrometre;
        // A non-finite sample breaks the line, so the next finite one starts with MoveTo instead
        // of joining across the gap.
        if (!std::isfinite(rms)) {
            drawing = false;
            continue;
        }
        const int px = axes.X(p.Theta / Degree), py = axes.Y(rms);
        if (drawing)
            canvas.LineTo(px, py);
        else
            canvas.MoveTo(px, py);
        // Marking the sample itself makes a lone finite point between gaps visible.
        canvas.SetPixel(px, py, colour);
        drawing = true;
    }
}

} // namespace

FieldPlotCaptions DrawFieldPlot(vcl::TCanvas& canvas, int width, int height,
                                const optics::FieldView& view, optics::Method inUse) {
    canvas.Brush.Color = vcl::clWhite;
    canvas.FillRect({0, 0, width, height});
    if (view.Curve.empty())
        return {};
    // One top over all four curves gives both methods the same vertical range.
    double top = 0;
    for (const optics::FieldCurvePoint& p : view.Curve)
        for (const double v : {p.MonoInUse, p.PolyInUse, p.MonoOther, p.PolyOther})
            if (std::isfinite(v))
                top = std::max(top, v / CmPerMicrometre);
    // The 1e-6 floor keeps the step positive when every value is zero or non-finite.
    const double yStep = TickStep(std::max(top, 1e-6));
    // The factor lifts a top lying exactly on a tick by one step: a top of 10 µm with step 2 gives
    // 5.000000005 steps, so the axis runs to 12 µm.
    const double yMax = std::ceil(top / yStep * (1 + 1e-9)) * yStep;
    const double xMax = view.Curve.back().Theta / Degree;
    const double xStep = TickStep(xMax);
    // The extra 4 pixels at the left and the bottom leave room for the tick marks.
    const Axes axes{Margin + 4,          Margin, width - Margin,
                    height - Margin - 4, xMax,   std::max(yMax, yStep)};
    canvas.Pen.Color = vcl::clBlack;
    canvas.MoveTo(axes.Left, axes.Top);
    canvas.LineTo(axes.Left, axes.Bottom);
    canvas.LineTo(axes.Right + 1, axes.Bottom);
    // The tolerance keeps the tick at xMax despite rounding accumulated in t.
    for (double t = 0; t <= xMax * (1 + 1e-9); t += xStep) {
        canvas.MoveTo(axes.X(t), axes.Bottom);
        canvas.LineTo(axes.X(t), axes.Bottom + 4);
    }
    for (double t = 0; t <= axes.YMax * (1 + 1e-9); t += yStep) {
        canvas.MoveTo(axes.Left - 4, axes.Y(t));
        canvas.LineTo(axes.Left, axes.Y(t));
    }
    if (view.HalfField > 0) {
        canvas.Pen.Color = HalfFieldColour;
        canvas.MoveTo(axes.X(view.HalfField / Degree), axes.Top);
        canvas.LineTo(axes.X(view.HalfField / Degree), axes.Bottom);
    }
    const bool exact = inUse == optics::Method::Exact;
    using P = optics::FieldCurvePoint;
    // The view stores its figures as in-use and other, so the members are swapped by method. The
    // order puts the classical curves under the exact ones and each one-colour curve over its
    // three-colour one.
    DrawCurve(canvas, axes, view, exact ? &P::PolyOther : &P::PolyInUse, ClassicalPoly);
    DrawCurve(canvas, axes, view, exact ? &P::MonoOther : &P::MonoInUse, ClassicalMono);
    DrawCurve(canvas, axes, view, exact ? &P::PolyInUse : &P::PolyOther, ExactPoly);
    DrawCurve(canvas, axes, view, exact ? &P::MonoInUse : &P::MonoOther, ExactMono);
    FieldPlotCaptions captions;
    captions.Legend = "黒: 厳密解　灰: 厳密解（3色）　青: 4次式　薄青: 4次式（3色）" +
                      vcl::String(view.HalfField > 0 ? "　緑: 非ケラレ半視野" : "");
    // Only the caption's xMax is rounded to three decimals; the axes use the unrounded value.
    captions.Scale = "横: 視野角 0 〜 " + vcl::FloatToStr(std::round(xMax * 1000) / 1000) +
                     "°（目盛り " + vcl::FloatToStr(xStep) + "°）　縦: RMS スポット半径 0 〜 " +
                     vcl::FloatToStr(axes.YMax) + " µm（目盛り " + vcl::FloatToStr(yStep) + " µm）";
    return captions;
}

} // namespace TarvokHosei
