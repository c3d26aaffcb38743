/*
 * Lays out a design's printout as A4 pages measured in millimetres: heading and design values, the
 * section drawn as a polyline, the analysis lines and the list on the first page, then
 * continuation pages, any extra pages, a workshop page, and footers last. LayOutPrintPage drives
 * everything; ShapeFor chooses a font size and column count, and PlaceLines fills one page from
 * that shape. ChoosePrintScale fits the profile into the fixed section box, and the same scale is
 * used both for drawing and for the printed scale captions. Footers go on only after every page
 * exists, so each page can read its "n / total".
 */
#include "window/PrintLayout.h"

#include "window/Profile.h"

#include <algorithm>
#include <cmath>

namespace TarvokHosei {
namespace {

// Every position in this file is in millimetres from the page's top-left corner, and y grows
// downward.
constexpr double Margin = 20;         // mm
constexpr double PointMm = 25.4 / 72; // one typographic point in mm
constexpr double LineSpacing = 1.3;   // line pitch as a multiple of the font size
constexpr double FooterTop = 281;

// Where the list goes: the left part of the first page, the whole width of the others.
struct Area {
    double Left, Top, Right, Bottom;
};
// The first page's list shares the page with the section, which starts at SectionLeft = 132, so
// the list area ends 10 mm before it at 122.
constexpr Area FirstListArea{Margin, 84, 122, 272};
constexpr Area NextListArea{Margin, 36, 210 - Margin, 272};

constexpr double SectionLeft = 132, SectionRight = 190;
constexpr double SectionTop = 84, SectionBottom = 190;
// Removed glass is drawn leftward toward the flat side at SectionLeft, so depth is scaled to stop
// 5 mm short of that side.
constexpr double ThinnestGlass = 5;  // mm: the drawn plate never thins to a line
constexpr double SectionOffset = 20; // mm from the flat side to the zero-depth line
constexpr double AnalysisTop = 210, AnalysisPoints = 7;

vcl::TFont PageFont(const char* name, double points, bool bold = false) {
    vcl::TFont font;
    font.Name = name;
    // A negative height sets the character size rather than the cell height, as with FontDesign's
    // heights.
    font.Height = -static_cast<int>(std::lround(points));
    font.Bold = bold;
    font.Color = vcl::clBlack;
    return font;
}

void AddText(vcl::TPrintPage& page, double x, double y, const vcl::String& text,
             const vcl::TFont& font) {
    page.Texts.push_back({{x, y}, text, font});
}

// A list font and column count for an area: as many columns as make the largest font, at most
// 10 pt; `rows` is how many lines one column holds.
struct ListShape {
    double Points;
    int Columns;
    std::size_t Rows;
};

// With fixedPoints 0, each column count from 1 to 12 gets the largest size that fits both across
// and down, capped at 10 pt. A later count wins only if it is strictly larger, so ties keep fewer
// columns. For example, with 100 lines of 20 characters in the first area (102 × 188 mm): 1 column
// gives 4.10 pt, 2 give 8.20 pt, and 3 give 8.25 pt by width but only 12.06 by height, hence 8.25.
// So 3 columns win.
ListShape ShapeFor(const Area& area, std::size_t count, std::size_t longest, double fixedPoints) {
    ListShape best{0, 1, 1};
    for (int columns = 1; columns <= 12; ++columns) {
        // A digit is about 0.55 em wide; keep a 2 mm gutter between columns.
        const double columnWidth = (area.Right - area.Left) / columns - 2;
        const double byWidth = columnWidth / (static_cast<double>(longest) * 0.55 * PointMm);
        double size = std::min(10.0, byWidth);
        // With a fixed size, height is ignored because excess lines go to later pages. Every count
        // whose columns still fit the size replaces the best, so the result has the most columns
        // that fit, and the loop stops at the first that doesn't.
        if (fixedPoints > 0) {
            if (byWidth < fixedPoints)
                break;
            size = fixedPoints;
        } else {
            const double rows = std::ceil(static_cast<double>(count) / columns);
            size = std::min(size, (area.Bottom - area.Top) / (rows * LineSpacing * PointMm));
        }
        if (size > best.Points + 1e-9 || (fixedPoints > 0 && size >= best.Points))
            best = {size, columns, 1};
    }
    // Rows is how many lines at this pitch fit the area's height. The 1e-9 keeps an exact fit from
    // losing a row to rounding, and the minimum of 1 keeps PlaceLines from dividing by zero.
    const double pitch = best.Points * LineSpacing * PointMm;
    best.Rows = std::max<std::size_t>(
        1, static_cast<std::size_t>(std::floor((area.Bottom - area.Top) / pitch + 1e-9)));
    return best;
}

// Lays `lines` from `first` into the area in columns; returns the index after the last placed.
std::size_t PlaceLines(vcl::TPrintPage& page, const Area& area, const ListShape& shape,
                       const std::vector<vcl::String>& lines, std::size_t first) {
    vcl::TFont font = PageFont("Tahoma", 10);
    // The font takes whole points, rounded down so text never outgrows the pitch computed from the
    // fractional size.
    font.Height = -std::max(1, static_cast<int>(std::floor(shape.Points + 1e-9)));
    const double pitch = shape.Points * LineSpacing * PointMm;
    const double columnWidth = (area.Right - area.Left) / shape.Columns;
    const std::size_t capacity = shape.Rows * static_cast<std::size_t>(shape.Columns);
    const std::size_t end = std::min(lines.size(), first + capacity);
    // One page's lines fill its columns evenly, top to bottom and then on to the right.
    const std::size_t rows =
        std::min(shape.Rows, (end - first + static_cast<std::size_t>(shape.Columns) - 1) /
                                 static_cast<std::size_t>(shape.Columns));
    for (std::size_t i = first; i < end; ++i) {
        const std::size_t at = i - first;
        // The lines run column-major: the index divided by rows picks the column, and the
        // remainder picks the row.
        const double x = area.Left + static_cast<double>(at / rows) * columnWidth;
        const double y = area.Top + static_cast<double>(at % rows) * pitch;
        AddText(page, x, y, lines[i], font);
    }
    return end;
}

void AddSection(vcl::TPrintPage& page, const std::vector<std::pair<double, double>>& profile,
                const PrintScale& scale) {
    if (profile.empty())
        return;
    // The outline starts at the flat side's top and runs down the figured surface. It then goes
    // from the last zone back to the flat side and up again, closing the plate's cross-section.
    vcl::TPrintPolyline outline;
    outline.Points.push_back({SectionLeft, SectionTop});
    for (const auto& [r, depth] : profile)
        outline.Points.push_back(
            {SectionLeft + SectionOffset + depth * 1e4 * scale.DepthMmPerMicrometre,
             SectionTop + r * scale.RadiusMmPerCm});
    const double bottom = SectionTop + profile.back().first * scale.RadiusMmPerCm;
    outline.Points.push_back({SectionLeft, bottom});
    outline.Points.push_back({SectionLeft, SectionTop});
    page.Lines.push_back(std::move(outline));
}

void AddSectionScale(vcl::TPrintPage& page, const PrintScale& scale) {
    const vcl::TFont small = PageFont("Tahoma", 8);
    AddText(page, SectionLeft, SectionBottom + 4,
            "縮尺  半径 1 cm = " + vcl::FloatToStr(RoundToSignificant(scale.RadiusMmPerCm, 4)) +
                " mm",
            small);
    AddText(page, SectionLeft, SectionBottom + 8.5, DescribeDepthScale(scale.DepthMmPerMicrometre),
            small);
}

// A line broken into pieces at most `ems` wide, counting a full-width character as one em and
// any other as 0.6 em; pieces break between UTF-8 characters.
std::vector<vcl::String> Wrapped(const vcl::String& line, double ems) {
    std::vector<vcl::String> pieces{""};
    double width = 0;
    for (std::size_t i = 0; i < line.size();) {
        const auto lead = static_cast<unsigned char>(line[i]);
        // The UTF-8 lead byte gives the character's length, so a piece is never cut inside a
        // character.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const double charWidth = lead < 0x80 ? 0.6 : 1.0;
        // A break happens only once the current piece holds something. So a single character wider
        // than the limit still gets placed, and an empty line yields one empty piece, which still
        // takes up a line.
        if (width + charWidth > ems && !pieces.back().empty()) {
            pieces.emplace_back();
            width = 0;
        }
        pieces.back() += line.substr(i, length);
        width += charWidth;
        i += length;
    }
    return pieces;
}

void AddAnalysis(vcl::TPrintPage& page, const PrintContent& content) {
    if (content.Analysis.empty())
        return;
    AddText(page, SectionLeft, AnalysisTop - 6, content.AnalysisHeading,
            PageFont("Tahoma", 9, true));
    const vcl::TFont font = PageFont("Tahoma", AnalysisPoints);
    const double pitch = AnalysisPoints * LineSpacing * PointMm;
    // The width in ems at 7 pt is 58 / (7 × 0.3528) ≈ 23.5. That is about 39 narrow characters (39
    // × 0.6 = 23.4) or 23 full-width ones.
    const double ems = (SectionRight - SectionLeft) / (AnalysisPoints * PointMm);
    double y = AnalysisTop;
    for (const vcl::String& line : content.Analysis)
        for (const vcl::String& piece : Wrapped(line, ems)) {
            AddText(page, SectionLeft, y, piece, font);
            y += pitch;
        }
}

void AddFirstPageHead(vcl::TPrintPage& page, const PrintContent& content) {
    AddText(page, Margin, 16, content.Heading, PageFont("ＭＳ 明朝", 18, true));
    const vcl::TFont body = PageFont("Tahoma", 10);
    double y = 32;
    // Each caption and value pair takes one 6 mm row starting at 32 mm, with the values aligned 48
    // mm to the right of the captions.
    for (const auto& [caption, value] : content.DesignValues) {
        AddText(page, Margin, y, caption, body);
        AddText(page, Margin + 48, y, value, body);
        y += 6;
    }
    AddText(page, Margin, y + 2, content.NeutralZone, body);
    AddText(page, Margin + 80, y + 2, content.Settings, body);
    // The list heading sits 9 mm above the list area, whatever the number of design rows above it.
    AddText(page, FirstListArea.Left, FirstListArea.Top - 9, content.ListHeading,
            PageFont("Tahoma", 11, true));
}

void AddNextPageHead(vcl::TPrintPage& page, const PrintContent& content) {
    AddText(page, Margin, 14, content.Heading, PageFont("ＭＳ 明朝", 14, true));
    AddText(page, NextListArea.Left, NextListArea.Top - 9, content.ListHeading + "（続き）",
            PageFont("Tahoma", 11, true));
}

void AddFooters(vcl::TPrintJob& job, const vcl::String& footer) {
    const vcl::TFont small = PageFont("Tahoma", 8);
    // AddFooters must run after all pages are added, or the total shown on each page is too small.
    const int count = static_cast<int>(job.Pages.size());
    for (int i = 0; i < count; ++i) {
        vcl::TPrintPage& page = job.Pages[static_cast<std::size_t>(i)];
        AddText(page, Margin, FooterTop, footer, small);
        AddText(page, vcl::A4WidthMm - Margin - 16, FooterTop,
                vcl::IntToStr(i + 1) + " / " + vcl::IntToStr(count), small);
    }
}

std::size_t LongestLine(const std::vector<vcl::String>& lines) {
    // The longest line starts at 1, so an empty list or only empty lines never make ShapeFor
    // divide by a zero width.
    std::size_t longest = 1;
    for (const auto& line : lines)
        longest = std::max(longest, line.size());
    return longest;
}

// Lines from the top at `y`, wrapped to the width; returns where the next line would go.
double AddLines(vcl::TPrintPage& page, double left, double right, double y,
                const std::vector<vcl::String>& lines, double points) {
    const vcl::TFont font = PageFont("Tahoma", points);
    const double pitch = points * LineSpacing * PointMm;
    // The wrap width is the span in ems at this size, so smaller text fits more characters per
    // line.
    const double ems = (right - left) / (points * PointMm);
    for (const vcl::String& line : lines)
        for (const vcl::String& piece : Wrapped(line, ems)) {
            AddText(page, left, y, piece, font);
            y += pitch;
        }
    return y;
}

// The dark bands as horizontal strokes one cell high, and the pupil's outline: paper stays
// white where the picture is bright or outside.
void AddRonchigram(vcl::TPrintPage& page, double left, double top,
                   const workshop::Ronchigram& picture) {
    // The picture is always PrintedRonchigramMm wide whatever its cell count; 160 cells give a 0.4
    // mm cell.
    const double cell = PrintedRonchigramMm / picture.Size;
    for (int j = 0; j < picture.Size; ++j) {
        const double y = top + (j + 0.5) * cell;
        int i = 0;
        // Each run of dark cells in a row becomes one stroke through the cells' centres, from the
        // run's first cell's left edge to the right edge of its last.
        while (i < picture.Size) {
            if (picture.At(i, j) != workshop::RonchiCell::Dark) {
                ++i;
                continue;
            }
            const int start = i;
            while (i < picture.Size && picture.At(i, j) == workshop::RonchiCell::Dark)
                ++i;
            // The stroke is 5% thicker than a cell, so the strokes of neighbouring rows overlap
            // and leave no white seam between dark bands.
            page.Lines.push_back({{{left + start * cell, y}, {left + i * cell, y}}, cell * 1.05});
        }
    }
    const double radius = PrintedRonchigramMm / 2;
    vcl::TPrintPolyline outline;
    // The circle has 181 points; k = 180 repeats the angle-0 point, which closes the pupil's
    // outline.
    for (int k = 0; k <= 180; ++k) {
        const double angle = 2 * 3.14159265358979323846 * k / 180;
        outline.Points.push_back(
            {left + radius + radius * std::cos(angle), top + radius + radius * std::sin(angle)});
    }
    page.Lines.push_back(outline);
}

void AddWorkshopPage(vcl::TPrintJob& job, const WorkshopContent& w) {
    vcl::TPrintPage& page = job.Pages.emplace_back();
    AddText(page, Margin, 14, w.Heading, PageFont("ＭＳ 明朝", 14, true));
    double y = 30;
    if (!w.Vacuum.empty()) {
        AddText(page, Margin, y, w.VacuumHeading, PageFont("Tahoma", 11, true));
        // The Ronchi part begins 6 mm below wherever the wrapped vacuum text ended, so its
        // position follows the vacuum text's length.
        y = AddLines(page, Margin, vcl::A4WidthMm - Margin, y + 7, w.Vacuum, 8) + 6;
    }
    // With neither Ronchi text nor a picture, the page keeps only its heading and vacuum part.
    if (w.Ronchi.empty() && !w.Picture)
        return;
    AddText(page, Margin, y, w.RonchiHeading, PageFont("Tahoma", 11, true));
    y += 7;
    double textLeft = Margin;
    if (w.Picture) {
        AddRonchigram(page, Margin, y, *w.Picture);
        // Beside a picture, the text starts 6 mm to the right of it and keeps the same top.
        textLeft = Margin + PrintedRonchigramMm + 6;
    }
    AddLines(page, textLeft, vcl::A4WidthMm - Margin, y, w.Ronchi, 7);
}

} // namespace

PrintScale ChoosePrintScale(const std::vector<std::pair<double, double>>& profile) {
    // Depth extremes start at 0, so only the side of zero a profile reaches constrains the scale.
    // An empty profile keeps the defaults of 10 mm per cm and 1 mm per µm.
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

vcl::String DescribeDepthScale(double mmPerMicrometre) {
    // mm while the figure reads at a glance (0.01 mm and up), then µm from 1 µm, then nm: a
    // deep plate's scale reads "78.7 nm", not "7.87E-5 mm".
    struct Unit {
        const char* Name;
        double PerMm;
        double From; // the smallest figure shown in this unit
    };
    constexpr Unit units[] = {{"mm", 1, 0.01}, {"µm", 1e3, 1}, {"nm", 1e6, 0}};
    // The units are tried largest first, and the first whose rounded figure reaches its threshold
    // is used. For example, 0.75 gives "0.75 mm", and 0.005 fails mm (below 0.01) but gives "5
    // µm". The nm unit accepts anything not negative, so the empty string comes back only for
    // negative or non-numeric input.
    for (const Unit& unit : units) {
        const double figure = RoundToSignificant(mmPerMicrometre * unit.PerMm, 4);
        if (figure >= unit.From)
            return "深さ 1 µm = " + vcl::FloatToStr(figure) + " " + unit.Name;
    }
    return {};
}

vcl::TPrintJob LayOutPrintPage(const PrintContent& content) {
    vcl::TPrintJob job;
    job.Title = content.Heading;
    job.Pages.emplace_back();
    // This reference is used only before any further page is appended, because appending may move
    // the pages and leave it dangling.
    vcl::TPrintPage& first = job.Pages.front();
    AddFirstPageHead(first, content);
    AddText(first, SectionLeft, SectionTop - 9, content.SectionHeading,
            PageFont("Tahoma", 11, true));
    const PrintScale scale = ChoosePrintScale(content.Profile);
    AddSection(first, content.Profile, scale);
    AddSectionScale(first, scale);
    AddAnalysis(first, content);

    const std::size_t longest = LongestLine(content.Lines);
    ListShape shape = ShapeFor(FirstListArea, content.Lines.size(), longest, 0);
    // A list that would be smaller than 8 pt on the first page is reshaped at exactly 8 pt with as
    // many columns as fit, and the rest flows onto later pages.
    const bool continues = shape.Points < SmallestListPoints;
    if (continues)
        shape = ShapeFor(FirstListArea, content.Lines.size(), longest, SmallestListPoints);
    std::size_t placed = PlaceLines(first, FirstListArea, shape, content.Lines, 0);
    // The count argument is 0 because a fixed size ignores the height; every continuation page
    // shares this one shape.
    const ListShape next = ShapeFor(NextListArea, 0, longest, SmallestListPoints);
    while (placed < content.Lines.size()) {
        vcl::TPrintPage& page = job.Pages.emplace_back();
        AddNextPageHead(page, content);
        placed = PlaceLines(page, NextListArea, next, content.Lines, placed);
    }
    for (const vcl::TPrintPage& page : content.ExtraPages)
        job.Pages.push_back(page);
    if (content.Workshop)
        AddWorkshopPage(job, *content.Workshop);
    AddFooters(job, content.Footer);
    return job;
}

} // namespace TarvokHosei
