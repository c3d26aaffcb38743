#include "window/PrintLayout.h"

#include "window/Profile.h"

#include <algorithm>
#include <cmath>

namespace TarvokHosei {
namespace {

constexpr double Margin = 20;         // mm
constexpr double PointMm = 25.4 / 72; // one typographic point in mm
constexpr double LineSpacing = 1.3;   // line pitch as a multiple of the font size
constexpr double ListTop = 84, ListBottom = 272;
constexpr double ListLeft = Margin, ListRight = 122;
constexpr double SectionLeft = 132, SectionRight = 190;
constexpr double SectionTop = 84, SectionBottom = 262;
constexpr double ThinnestGlass = 5;  // mm: the drawn plate never thins to a line
constexpr double SectionOffset = 20; // mm from the flat side to the zero-depth line

vcl::TFont PageFont(const char* name, double points, bool bold = false) {
    vcl::TFont font;
    font.Name = name;
    font.Height = -static_cast<int>(std::lround(points));
    font.Bold = bold;
    font.Color = vcl::clBlack;
    return font;
}

void AddText(vcl::TPrintJob& job, double x, double y, const vcl::String& text,
             const vcl::TFont& font) {
    job.Texts.push_back({{x, y}, text, font});
}

// The whole list on the page: as many columns as make the largest legible font, at most 10 pt.
void AddList(vcl::TPrintJob& job, const std::vector<vcl::String>& lines) {
    if (lines.empty())
        return;
    std::size_t longest = 0;
    for (const auto& line : lines)
        longest = std::max(longest, line.size());
    const double count = static_cast<double>(lines.size());
    double bestSize = 0;
    int bestColumns = 1;
    for (int columns = 1; columns <= 12; ++columns) {
        const double rows = std::ceil(count / columns);
        const double byHeight = (ListBottom - ListTop) / (rows * LineSpacing * PointMm);
        // A digit is about 0.55 em wide; keep a 2 mm gutter between columns.
        const double columnWidth = (ListRight - ListLeft) / columns - 2;
        const double byWidth = columnWidth / (static_cast<double>(longest) * 0.55 * PointMm);
        const double size = std::min({10.0, byHeight, byWidth});
        if (size > bestSize + 1e-9) {
            bestSize = size;
            bestColumns = columns;
        }
    }
    const auto rows = static_cast<std::size_t>(std::ceil(count / bestColumns));
    const double pitch = bestSize * LineSpacing * PointMm;
    const double columnWidth = (ListRight - ListLeft) / bestColumns;
    vcl::TFont font = PageFont("Tahoma", 10);
    font.Height = -std::max(1, static_cast<int>(std::floor(bestSize)));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double x = ListLeft + static_cast<double>(i / rows) * columnWidth;
        const double y = ListTop + static_cast<double>(i % rows) * pitch;
        AddText(job, x, y, lines[i], font);
    }
}

void AddSection(vcl::TPrintJob& job, const std::vector<std::pair<double, double>>& profile,
                const PrintScale& scale) {
    if (profile.empty())
        return;
    vcl::TPrintPolyline outline;
    outline.Points.push_back({SectionLeft, SectionTop});
    for (const auto& [r, depth] : profile)
        outline.Points.push_back(
            {SectionLeft + SectionOffset + depth * 1e4 * scale.DepthMmPerMicrometre,
             SectionTop + r * scale.RadiusMmPerCm});
    const double bottom = SectionTop + profile.back().first * scale.RadiusMmPerCm;
    outline.Points.push_back({SectionLeft, bottom});
    outline.Points.push_back({SectionLeft, SectionTop});
    job.Lines.push_back(std::move(outline));
}

} // namespace

PrintScale ChoosePrintScale(const std::vector<std::pair<double, double>>& profile) {
    double lastRadius = 0, minDepth = 0, maxDepth = 0;
    for (const auto& [r, depth] : profile) {
        lastRadius = std::max(lastRadius, r);
        minDepth = std::min(minDepth, depth);
        maxDepth = std::max(maxDepth, depth);
    }
    PrintScale scale{10, 1};
    if (lastRadius > 0)
        scale.RadiusMmPerCm = (SectionBottom - SectionTop) / lastRadius;
    // Removed glass to the left of the zero-depth line, added glass to the right.
    const double micrometres = 1e4; // per centimetre
    double depthScale = 1e9;
    if (minDepth < 0)
        depthScale =
            std::min(depthScale, (SectionOffset - ThinnestGlass) / (-minDepth * micrometres));
    if (maxDepth > 0)
        depthScale = std::min(depthScale, (SectionRight - SectionLeft - SectionOffset) /
                                              (maxDepth * micrometres));
    scale.DepthMmPerMicrometre = depthScale < 1e9 ? depthScale : 1;
    return scale;
}

vcl::TPrintJob LayOutPrintPage(const PrintContent& content) {
    vcl::TPrintJob job;
    job.Title = content.Heading;
    AddText(job, Margin, 16, content.Heading, PageFont("ＭＳ 明朝", 18, true));
    const vcl::TFont body = PageFont("Tahoma", 10);
    double y = 32;
    for (const auto& [caption, value] : content.DesignValues) {
        AddText(job, Margin, y, caption, body);
        AddText(job, Margin + 48, y, value, body);
        y += 6;
    }
    AddText(job, Margin, y + 2, content.NeutralZone, body);
    AddText(job, ListLeft, ListTop - 9, content.ListHeading, PageFont("Tahoma", 11, true));
    AddList(job, content.Lines);
    AddText(job, SectionLeft, SectionTop - 9, content.SectionHeading, PageFont("Tahoma", 11, true));
    const PrintScale scale = ChoosePrintScale(content.Profile);
    AddSection(job, content.Profile, scale);
    const vcl::TFont small = PageFont("Tahoma", 8);
    AddText(job, SectionLeft, SectionBottom + 4,
            "縮尺  半径 1 cm = " + vcl::FloatToStr(RoundToSignificant(scale.RadiusMmPerCm, 4)) +
                " mm",
            small);
    AddText(job, SectionLeft, SectionBottom + 8.5,
            "深さ 1 µm = " + vcl::FloatToStr(RoundToSignificant(scale.DepthMmPerMicrometre, 4)) +
                " mm",
            small);
    AddText(job, Margin, vcl::A4HeightMm - 16, content.Footer, small);
    return job;
}

} // namespace TarvokHosei
