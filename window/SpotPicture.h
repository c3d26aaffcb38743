// The spot-diagram window's pictures: each spot as coloured dots with the Airy disc and a common
// 1-2-5 scale bar, and the RMS spot radius against the field angle for both methods, drawn on a
// picture's canvas, with the captions that say what is what. It draws only; the figures come
// from the optics (optics/Field.h).
// Conventions: in a spot picture the sagittal axis runs to the right and the tangential axis
// upwards ("+" away from the optical axis), about the three colours' centroid.
#pragma once

#include "optics/Field.h"
#include "vcl/Graphics.h"
#include "vcl/SysUtils.h"

namespace TarvokHosei {

inline constexpr vcl::TColor FColour = vcl::clBlue;
inline constexpr vcl::TColor DesignColour = vcl::RGB(0, 160, 0);
inline constexpr vcl::TColor CColour = vcl::clRed;

// One scale for the four spots: the widest of them (or the Airy disc, if larger) fills a little
// under half of a picture `size` pixels across; the bar is the 1-2-5 length in µm that takes at
// most 40 % of the picture.
struct SpotScale {
    double PixelsPerCm;
    double BarMicrometres;
    int BarPixels;
};
SpotScale ChooseSpotScale(const optics::FieldView& view, int size);

// A spot on a fresh white picture: the dots (C, then the design colour, then F over them), the
// Airy disc of the given radius (cm) in dark grey over them about the centroid, and the scale bar
// at the bottom left.
void DrawSpot(vcl::TCanvas& canvas, int width, int height, const optics::Spot& spot,
              double airyRadius, const SpotScale& scale);

struct FieldPlotCaptions {
    vcl::String Legend; // which colour is which curve, and the half-field's mark
    vcl::String Scale;  // what the axes span and their ticks
};

// The curves against θ: black the exact plate, blue the classical one, each in one colour
// (dark) and three (light); the unvignetted half-field a green vertical line. Axes at the left and
// the bottom with 1-2-5 ticks.
FieldPlotCaptions DrawFieldPlot(vcl::TCanvas& canvas, int width, int height,
                                const optics::FieldView& view, optics::Method inUse);

} // namespace TarvokHosei
