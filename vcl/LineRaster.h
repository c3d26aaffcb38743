// Which pixels a 1-pixel solid pen lights between two points, clipped to a width x height area.
// Knows nothing of colours or bitmaps: it only reports the pixels.
#pragma once

#include "vcl/Graphics.h"

#include <functional>

namespace vcl {

// The rule of Windows' LineTo with a 1-pixel solid pen: one pixel per step along the major axis (x
// when |dx| > |dy|, else y) from `from`, which is lit, up to `to`, which is not. The minor
// coordinate is the ideal line's value rounded to nearest, an exact half going to the smaller
// coordinate, so both directions of a line agree everywhere but at their ends. A zero-length line
// lights nothing. Calls plot(x, y) in drawing order for the pixels with 0 <= x < clipWidth, 0 <= y
// < clipHeight only; clipping never moves a pixel. Any int end points are fine: the work is bounded
// by the clip area, not by the line's length.
void RasterizeLine(TPoint from, TPoint to, int clipWidth, int clipHeight,
                   const std::function<void(int x, int y)>& plot);

} // namespace vcl
