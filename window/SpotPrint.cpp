/*
 * Lays out a printed page of the spot-diagram window in millimetres: the heading, the spots in a
 * row, the RMS-radius plot and the figures as text. SpotPrintPage takes ChooseSpotScale's scale
 * for a 150-pixel picture and converts it to a SpotSize-millimetre box, so the spots keep the
 * window's proportions. Strokes carry only a width, so AddSpot tells the colours apart by stroke
 * shape. AddPlot uses DrawFieldPlot's range rules but marks method by solid or dashed line and
 * colour count by thickness. The figures are split into a two-column table and notes, and each
 * note is broken at every sentence.
 */
#include "window/SpotPrint.h"

#include "window/ProfilePlot.h"
#include "window/SpotPicture.h"
#include "window/SpotText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace TarvokHosei {
namespace {

constexpr double Margin = 20;         // mm
constexpr double PointMm = 25.4 / 72; // one typographic point in mm
// Positions and sizes in millimetres, measured from the page's top left.
constexpr double SpotSize = 38, SpotPitch = 43, SpotTop = 30;
constexpr double PlotLeft = 32, PlotRight = 190, PlotTop = 84, PlotBottom = 140;
constexpr double FiguresTop = 160, FiguresPoints = 6.5, ColumnPitch = 90;
constexpr double Mark = 0.35; // mm, half a stroke
constexpr double Degree = std::numbers::pi / 180;
constexpr double CmPerMicrometre = 1e-4;

vcl::TFont PageFont(double points, bool bold = false) {
    vcl::TFont font;
    font.Name = "Tahoma";
    // The size is rounded to whole points, so the 6.5-point figures print at 7.
    font.Height = -static_cast<int>(std::lround(points));
    font.Bold = bold;
    font.Color = vcl::clBlack;
    return font;
}

void Line(vcl::TPrintPage& page, std::vector<vcl::TPointMm> points, double width = 0.2) {
    page.Lines.push_back({std::move(points), width});
}

void AddSpot(vcl::TPrintPage& page, double left, const optics::Spot& spot, double airy,
             double mmPerCm, double barMicrometres) {
    // Box centre; y subtracts because the tangential axis points up the page.
    const double cx = left + SpotSize / 2, cy = SpotTop + SpotSize / 2;
    const double centre = std::isfinite(spot.Poly.Centroid) ? spot.Poly.Centroid : 0;
    auto at = [&](const optics::SpotDot& d) {
        return vcl::TPointMm{cx + d.Sagittal * mmPerCm, cy - (d.Tangential - centre) * mmPerCm};
    };
    Line(page,
         {{left, SpotTop},
          {left + SpotSize, SpotTop},
          {left + SpotSize, SpotTop + SpotSize},
          {left, SpotTop + SpotSize},
          {left, SpotTop}},
         0.1);
    // F dots are horizontal marks 0.7 mm long and C dots vertical ones. Design-wavelength dots are
    // short thick dashes drawn last, on top, as the caption describes.
    for (const optics::SpotDot& d : spot.Dots[0]) {
        const vcl::TPointMm p = at(d);
        Line(page, {{p.X - Mark, p.Y}, {p.X + Mark, p.Y}}, 0.1);
    }
    for (const optics::SpotDot& d : spot.Dots[2]) {
        const vcl::TPointMm p = at(d);
        Line(page, {{p.X, p.Y - Mark}, {p.X, p.Y + Mark}}, 0.1);
    }
    for (const optics::SpotDot& d : spot.Dots[1]) {
        const vcl::TPointMm p = at(d);
        Line(page, {{p.X - 0.1, p.Y}, {p.X + 0.1, p.Y}}, 0.25);
    }
    std::vector<vcl::TPointMm> circle;
    // 73 points, the last equal to the first, close the Airy circle.
    for (int i = 0; i <= 72; ++i) {
        const double a = 2 * std::numbers::pi * i / 72;
        circle.push_back({cx + airy * mmPerCm * std::cos(a), cy - airy * mmPerCm * std::sin(a)});
    }
    Line(page, circle, 0.1);
    // The bar's length converts µm to cm and then to mm; its ends turn up by 1 mm.
    const double bar = barMicrometres * CmPerMicrometre * mmPerCm, base = SpotTop + SpotSize - 2;
    Line(page, {{left + 2, base - 1},
                {left + 2, base},
                {left + 2 + bar, base},
                {left + 2 + bar, base - 1}});
    page.Texts.push_back({{left, SpotTop - 5},
                          AngleText(spot.Theta) + "°　ケラレ " + VignettingText(spot.Vignetted),
                          PageFont(7)});
}

void AddCurve(vcl::TPrintPage& page, const optics::FieldView& view, double xMax, double yMax,
              double optics::FieldCurvePoint::*figure, bool dashed, double width) {
    auto x = [&](double theta) {
        return PlotLeft + (PlotRight - PlotLeft) * theta / Degree / xMax;
    };
    auto y = [&](double cm) {
        return PlotBottom - (PlotBottom - PlotTop) * cm / CmPerMicrometre / yMax;
    };
    std::vector<vcl::TPointMm> run;
    for (std::size_t i = 0; i < view.Curve.size(); ++i) {
        const optics::FieldCurvePoint& p = view.Curve[i];
        // A non-finite sample is skipped, and the run carries on to the next finite one.
        if (!std::isfinite(p.*figure))
            continue;
        run.push_back({x(p.Theta), y(p.*figure)});
        // A dash ends every second sample.
        if (dashed && run.size() == 2) {
            Line(page, run, width);
            run.clear();
        }
    }
    // A single leftover point is dropped; a solid run of two or more points prints as one
    // polyline.
    if (run.size() > 1)
        Line(page, run, width);
}

void AddPlot(vcl::TPrintPage& page, const optics::FieldView& view, optics::Method inUse) {
    if (view.Curve.empty())
        return;
    double top = 0;
    for (const optics::FieldCurvePoint& p : view.Curve)
        for (const double v : {p.MonoInUse, p.PolyInUse, p.MonoOther, p.PolyOther})
            if (std::isfinite(v))
                top = std::max(top, v / CmPerMicrometre);
    const double yStep = NiceFactorBelow(std::max(top, 1e-6) / 4);
    // As in the window, the range is rounded up to whole steps and is at least one step.
    const double yMax = std::max(std::ceil(top / yStep * (1 + 1e-9)) * yStep, yStep);
    const double xMax = view.Curve.back().Theta / Degree, xStep = NiceFactorBelow(xMax / 4);
    Line(page, {{PlotLeft, PlotTop}, {PlotLeft, PlotBottom}, {PlotRight, PlotBottom}});
    for (double t = 0; t <= xMax * (1 + 1e-9); t += xStep) {
        const double px = PlotLeft + (PlotRight - PlotLeft) * t / xMax;
        Line(page, {{px, PlotBottom}, {px, PlotBottom + 1.5}});
        // Tick labels sit 3 mm left of the tick and 2 mm below the axis.
        page.Texts.push_back({{px - 3, PlotBottom + 2}, vcl::FloatToStr(t) + "°", PageFont(7)});
    }
    for (double t = 0; t <= yMax * (1 + 1e-9); t += yStep) {
        const double py = PlotBottom - (PlotBottom - PlotTop) * t / yMax;
        Line(page, {{PlotLeft - 1.5, py}, {PlotLeft, py}});
        page.Texts.push_back({{Margin, py - 1.5}, vcl::FloatToStr(t), PageFont(7)});
    }
    page.Texts.push_back({{Margin, PlotTop - 6}, "RMS スポット半径（µm）", PageFont(7)});
    if (view.HalfField > 0) {
        const double px = PlotLeft + (PlotRight - PlotLeft) * view.HalfField / Degree / xMax;
        // The half-field line is dotted as 1.5 mm strokes every 3 mm, clipped at the plot's
        // bottom.
        for (double py = PlotTop; py < PlotBottom; py += 3)
            Line(page, {{px, py}, {px, std::min(py + 1.5, PlotBottom)}}, 0.1);
    }
    const bool exact = inUse == optics::Method::Exact;
    using P = optics::FieldCurvePoint;
    // Exact curves are solid and classical curves dashed; one-colour curves are 0.5 mm thick and
    // three-colour curves 0.15 mm.
    AddCurve(page, view, xMax, yMax, exact ? &P::MonoInUse : &P::MonoOther, false, 0.5);
    AddCurve(page, view, xMax, yMax, exact ? &P::PolyInUse : &P::PolyOther, false, 0.15);
    AddCurve(page, view, xMax, yMax, exact ? &P::MonoOther : &P::MonoInUse, true, 0.5);
    AddCurve(page, view, xMax, yMax, exact ? &P::PolyOther : &P::PolyInUse, true, 0.15);
    page.Texts.push_back(
        {{PlotLeft, PlotBottom + 7},
         "実線: 厳密解　破線: 4次式　太線: 単色　細線: 3色　点線: 非ケラレ半視野　横: 視野角",
         PageFont(7)});
}

} // namespace

vcl::TPrintPage SpotPrintPage(const vcl::String& heading, const optics::FieldView& view,
                              optics::Method inUse, const std::vector<vcl::String>& figures) {
    vcl::TPrintPage page;
    page.Texts.push_back({{Margin, 14}, heading, PageFont(12, true)});
    const SpotScale scale = ChooseSpotScale(view, 150);
    // Worked example: 22500 px/cm across a 150-pixel picture becomes 22500·38/150 = 5700 mm per cm
    // in a 38 mm box.
    const double mmPerCm = scale.PixelsPerCm * SpotSize / 150;
    for (std::size_t i = 0; i < view.Spots.size(); ++i)
        AddSpot(page, Margin + SpotPitch * static_cast<double>(i), view.Spots[i], view.AiryRadius,
                mmPerCm, scale.BarMicrometres);
    page.Texts.push_back({{Margin, SpotTop + SpotSize + 2},
                          "目盛り: " + vcl::FloatToStr(scale.BarMicrometres) +
                              " µm　円: エアリーディスク　点: 設計波長　横棒: F線　縦棒: C線",
                          PageFont(7)});
    AddPlot(page, view, inUse);
    // The figures in two columns; a long note runs across the page, a sentence a line.
    const double pitch = FiguresPoints * PointMm * 1.3;
    std::vector<vcl::String> table, notes;
    for (const vcl::String& line : figures)
        (line.find(": ") != vcl::String::npos && line.rfind("注意", 0) != 0 ? table : notes)
            .push_back(line);
    // The left column takes the larger half, so 7 lines split 4 and 3.
    const std::size_t perColumn = (table.size() + 1) / 2;
    for (std::size_t i = 0; i < table.size(); ++i)
        page.Texts.push_back({{Margin + (i < perColumn ? 0 : ColumnPitch),
                               FiguresTop + pitch * static_cast<double>(i % perColumn)},
                              table[i],
                              PageFont(FiguresPoints)});
    // Notes start 2 mm below the left column, which is never the shorter one.
    double y = FiguresTop + pitch * static_cast<double>(perColumn) + 2;
    for (const vcl::String& note : notes) {
        std::size_t from = 0;
        while (from < note.size()) {
            std::size_t end = note.find("。", from);
            // The end moves past the whole "。" byte sequence, so each piece keeps its full stop; a
            // last piece without one runs to the end of the note.
            end = end == vcl::String::npos ? note.size() : end + std::string_view("。").size();
            page.Texts.push_back(
                {{Margin, y}, note.substr(from, end - from), PageFont(FiguresPoints)});
            y += pitch, from = end;
        }
    }
    return page;
}

} // namespace TarvokHosei
