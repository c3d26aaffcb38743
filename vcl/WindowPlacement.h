// Where a tool window opens: beside the window that owns it, out of the way of the owner's
// buttons. A plain rule on rectangles; the backends supply the rectangles and move the window.
#pragma once

#include "vcl/Controls.h"

namespace vcl {

// All rectangles in one coordinate system, the screen's pixels, frames included.
struct TToolWindowSite {
    TBounds Owner;       // the owner's window
    TBounds KeepVisible; // the part of the owner that must stay in sight (its buttons)
    TBounds WorkArea;    // the screen without task bars and panels
};

// The place of a tool window of `width` × `height`, the first of these that lies wholly in the
// work area:
// - to the owner's right; otherwise below it; otherwise to its left;
// - otherwise beside the part that must stay visible: right of it, left of it, below, above;
// - otherwise as far right and down as the work area allows, never past its top-left corner.
// Along the other axis it lines up with the owner, moved only as far as needed to lie within the
// work area.
TBounds PlaceToolWindow(const TToolWindowSite& site, int width, int height);

} // namespace vcl
