// The analysis window's plot: the exact and the classical profiles across the plate and their
// difference, magnified, drawn on a picture's canvas, with the captions that say what is what.
// It draws only; the depths come from the optics.
#pragma once

#include "vcl/Graphics.h"
#include "vcl/SysUtils.h"

#include <optional>
#include <vector>

namespace TarvokHosei {

struct PlotCurves {
    std::vector<double> Radii;                // cm, 0 .. H
    std::vector<double> Classical;            // cm
    std::optional<std::vector<double>> Exact; // cm; none when it cannot be traced
};

struct PlotCaptions {
    vcl::String Legend; // which colour is which curve, and the difference's magnification
    vcl::String Scale;  // what the axes span
};

inline constexpr vcl::TColor ExactColour = vcl::clBlack;
inline constexpr vcl::TColor ClassicalColour = vcl::clBlue;
inline constexpr vcl::TColor DifferenceColour = vcl::clRed;

// The radius runs left to right, the depth downwards from the zero line (drawn grey); the
// difference exact - classical is magnified by a 1-2-5 factor to about a third of the height.
PlotCaptions DrawProfilePlot(vcl::TCanvas& canvas, int width, int height, const PlotCurves& curves);

// The 1-2-5 number (…, 0.5, 1, 2, 5, 10, …) at or below `value` > 0.
double NiceFactorBelow(double value);

} // namespace TarvokHosei
