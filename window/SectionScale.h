// Chooses the scales of the section drawing: the start-up scales when the outline fits the picture,
// otherwise the largest that fit, for radius and depth separately. It draws nothing itself.
#pragma once

#include "vcl/SysUtils.h"

#include <cstdint>

namespace TarvokHosei {

struct SectionScale {
    double RadiusPixelsPerCm;
    double DepthPixelsPerCm;
    int Offset;  // pixels from the flat side to the figured side where the depth is zero
    bool Fitted; // smaller than the start-up scales
};

// The start-up drawing: 29 pixels per centimetre of radius, 10 000 per centimetre of depth,
// the figured side 50 pixels from the flat side.
inline constexpr SectionScale StartUpScale{29, 10000, 50, false};

// Depths in cm (negative where glass is removed) span [minDepth, maxDepth]; rows run from the
// centre to lastRadius cm.
SectionScale ChooseSectionScale(double minDepth, double maxDepth, double lastRadius,
                                int pictureWidth, int pictureHeight);

// "縮尺  半径 29 画素/cm、深さ 10000 画素/cm" with the locale's separator.
vcl::String DescribeScale(const SectionScale& scale);

} // namespace TarvokHosei
