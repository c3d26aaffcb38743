#include "window/SectionScale.h"

#include "window/Profile.h"

#include <algorithm>

namespace TarvokHosei {
namespace {

// Whether `extent` cm of depth, drawn at `pixelsPerCm`, lands beyond `room` pixels. The drawing
// rounds each depth to a whole pixel with Round, so 50.3 pixels of removed glass still land on
// column 0 and fit; judging the unrounded value would shrink a drawing that fits.
bool Overflows(double extent, double pixelsPerCm, double room) {
    const double pixels = extent * pixelsPerCm;
    // More than half a pixel over overflows however it rounds; below that Round cannot overflow.
    if (pixels > room + 0.5)
        return true;
    return static_cast<double>(vcl::Round(pixels)) > room;
}

} // namespace

SectionScale ChooseSectionScale(double minDepth, double maxDepth, double lastRadius,
                                int pictureWidth, int pictureHeight) {
    SectionScale scale = StartUpScale;
    // Rows go down the picture: the last one must stay on its bottom pixel row.
    const double lowestRow = pictureHeight - 1;
    if (lastRadius > 0 && scale.RadiusPixelsPerCm * lastRadius > lowestRow) {
        scale.RadiusPixelsPerCm = lowestRow / lastRadius;
        scale.Fitted = true;
    }
    // Removed glass (negative depth) lies left of the offset, added glass right of it.
    const double roomLeft = scale.Offset;
    const double roomRight = std::max(0, pictureWidth - 1 - scale.Offset);
    if (minDepth < 0 && Overflows(-minDepth, scale.DepthPixelsPerCm, roomLeft)) {
        scale.DepthPixelsPerCm = roomLeft / -minDepth;
        scale.Fitted = true;
    }
    if (maxDepth > 0 && Overflows(maxDepth, scale.DepthPixelsPerCm, roomRight)) {
        scale.DepthPixelsPerCm = roomRight / maxDepth;
        scale.Fitted = true;
    }
    return scale;
}

vcl::String DescribeScale(const SectionScale& scale) {
    vcl::String text = "縮尺  半径 " +
                       vcl::FloatToStr(RoundToSignificant(scale.RadiusPixelsPerCm, 4)) +
                       " 画素/cm、深さ " +
                       vcl::FloatToStr(RoundToSignificant(scale.DepthPixelsPerCm, 4)) + " 画素/cm";
    if (scale.Fitted)
        text += "（絵に収まるよう縮小）";
    return text;
}

} // namespace TarvokHosei
