/*
 * Turns Ronchi figures computed elsewhere into lines of text, and paints a ronchigram on a canvas.
 * RonchiLines lists the grating, then calls AddPlate for the plate in use and then the other
 * plate, and ends with a verdict taken from the in-use plate's figures alone. MethodName labels
 * each plate's lines. PaintRonchigram fills each picture row in runs of equal cells, so one
 * FillRect covers many pixels.
 */
#include "window/RonchiText.h"

#include <algorithm>
#include <cmath>

namespace TarvokHosei {
namespace {

using vcl::Format;

vcl::String Line(const vcl::String& label, const vcl::String& value) {
    return label + ": " + value;
}

// "+0.0423", "-0.0335"; a bending that rounds to nothing is "0.0000" whatever its sign.
vcl::String Signed(double value) {
    // 0.00005 is half of the last digit %.4f shows, so without this test -0.00003 would print as
    // "-0.0000".
    if (std::abs(value) < 0.00005)
        return Format("%.4f", 0.0);
    // Only positive values get an explicit "+"; a negative value carries its own "-" from Format.
    return (value > 0 ? "+" : "") + Format("%.4f", value);
}

void AddPlate(std::vector<vcl::String>& lines, const PlateRonchi& plate) {
    const vcl::String name = MethodName(plate.Method);
    // No figures means the plate's rays could not be traced, so one line stands for the whole
    // plate.
    if (!plate.Figures) {
        lines.push_back(Line(name, "光線を追跡できません"));
        return;
    }
    const workshop::RonchiFigures& f = *plate.Figures;
    // A uniform pupil has no band edges to list; the Bright flag picks the wording.
    if (f.Uniform) {
        lines.push_back(Line(name, f.Bright ? "瞳全体が一様に明るい（縞なし）"
                                            : "瞳全体が一様に暗い（縞なし）"));
        return;
    }
    if (f.Edges.empty())
        lines.push_back(Line(name, "x > 0 の側に縞の境界はありません"));
    // A screenful: beyond it the bands are too fine for the figures to help.
    constexpr std::size_t Listed = 20;
    int number = 1;
    for (const workshop::BandEdge& edge : f.Edges) {
        // Because number starts at 1, the 21st edge brings the summary. The count is the whole
        // list's size, and "以上" is added when Truncated is set.
        if (static_cast<std::size_t>(number) > Listed) {
            lines.push_back(name + ": ほかの境界は省略（全部で " +
                            vcl::IntToStr(static_cast<int>(f.Edges.size())) +
                            (f.Truncated ? " 本以上）" : " 本）"));
            break;
        }
        // A NaN bending marks an edge whose band does not reach the rim.
        const vcl::String bending = std::isnan(edge.Bending)
                                        ? vcl::String("縞は縁に届きません")
                                        : "縁までの曲がり " + Signed(edge.Bending);
        lines.push_back(Line(name + "の縞の境界 " + vcl::IntToStr(number++),
                             Format("%.5f", edge.At) + "（" + bending + "）"));
    }
}

// The largest bending as a share of the band spacing.
double LargestBending(const workshop::RonchiFigures& f) {
    double largest = 0;
    for (const workshop::BandEdge& edge : f.Edges)
        largest = std::max(largest, std::isnan(edge.Bending) ? HUGE_VAL : std::abs(edge.Bending));
    return largest;
}

} // namespace

vcl::String MethodName(ProfileMethod method) {
    return method == ProfileMethod::Exact ? "厳密解（光線追跡）" : "4次の近似式";
}

std::vector<vcl::String> RonchiLines(const workshop::Grating& g, const PlateRonchi& inUse,
                                     const PlateRonchi& other) {
    std::vector<vcl::String> lines{
        Line("格子", vcl::FloatToStr(g.LinesPerMm) + " 本/mm"),
        Line("格子の位置", vcl::FloatToStr(g.DistanceMm) + " mm（+ は鏡の側）"),
        Line("位相", vcl::FloatToStr(g.Phase)),
        "縞の境界は水平な直径上、x > 0 の側、瞳の半径を 1 として。曲がりは縁で外向きが +。",
    };
    AddPlate(lines, inUse);
    AddPlate(lines, other);
    // Without the in-use plate's figures there is neither a spacing nor a verdict to give.
    if (!inUse.Figures)
        return lines;
    const workshop::RonchiFigures& f = *inUse.Figures;
    if (std::isfinite(f.Spacing))
        lines.push_back(Line("縞の間隔（完全な補正板）", Format("%.4f", f.Spacing)));
    // Uniform is tested first because a uniform pupil has no bands to judge. In the last branch, a
    // largest bending of 0.0423 with a spacing of 2.0 prints as 2.1 %.
    if (f.Uniform)
        lines.push_back("判定: 焦点では縞は見えません。格子を焦点から離してください。");
    else if (f.Straight)
        lines.push_back("判定: " + MethodName(inUse.Method) +
                        "の縞は縞の間隔の 1 % 以内でまっすぐです。");
    else
        lines.push_back("判定: " + MethodName(inUse.Method) + "の縞は曲がっています（最大 " +
                        Format("%.1f", 100 * LargestBending(f) / f.Spacing) +
                        " % 、縞の間隔の 1 % を超えます）。");
    return lines;
}

void PaintRonchigram(vcl::TCanvas& canvas, const workshop::Ronchigram& picture) {
    // Outside, and any value the switch does not list, falls through to RonchiOutside.
    const auto colour = [](workshop::RonchiCell cell) {
        switch (cell) {
        case workshop::RonchiCell::Bright:
            return RonchiBright;
        case workshop::RonchiCell::Dark:
            return RonchiDark;
        case workshop::RonchiCell::Outside:
            break;
        }
        return RonchiOutside;
    };
    for (int j = 0; j < picture.Size; ++j) {
        int start = 0;
        // i runs up to Size so that the run ending at the last column is flushed too. For the
        // cells B B D, i = 2 fills columns 0–1 bright, and i = 3 fills column 2 dark.
        for (int i = 1; i <= picture.Size; ++i)
            if (i == picture.Size || picture.At(i, j) != picture.At(start, j)) {
                canvas.Brush.Color = colour(picture.At(start, j));
                canvas.FillRect({start, j, i, j + 1});
                start = i;
            }
    }
}

} // namespace TarvokHosei
