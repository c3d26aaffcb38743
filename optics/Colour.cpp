#include "optics/Colour.h"

#include "optics/Dispersion.h"
#include "optics/Pupil.h"
#include "optics/Trace.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace optics {

namespace {

constexpr int BlurSamples = 200;

struct Colours {
    double Design, F, C; // indices
};

// A measure of the zone's ray at F and at C, less the same measure at the design colour.
template <class Measure>
std::array<double, 2> ShiftFromDesignColour(const Design& d, const Colours& n, double h,
                                            const Zone& zone, const Measure& measure) {
    const double base = measure(TraceAxialRay(d.R, n.Design, h, zone));
    return {measure(TraceAxialRay(d.R, n.F, h, zone)) - base,
            measure(TraceAxialRay(d.R, n.C, h, zone)) - base};
}

// Difference of OPD on the exit pupil from the design colour's, at F and at C, for one zone.
std::array<double, 2> PathShift(const Design& d, const Colours& n, double focusZ, double h,
                                const Zone& zone) {
    return ShiftFromDesignColour(
        d, n, h, zone, [&](const TracedRay& ray) { return PupilPathDifference(ray, d.R, focusZ); });
}

// The larger shift of the ray's crossing with the design focal plane, at F or at C.
double Blur(const Design& d, const Colours& n, double focusZ, double h, const Zone& zone) {
    const auto shift = ShiftFromDesignColour(
        d, n, h, zone, [&](const TracedRay& ray) { return HeightAt(ray, focusZ); });
    return std::max(std::abs(shift[0]), std::abs(shift[1]));
}

// RMS about the area-weighted mean.
double RmsAboutMean(const std::vector<double>& values) {
    const std::vector<PupilNode>& nodes = PupilNodes();
    double mean = 0, square = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i)
        mean += nodes[i].Weight * values[i];
    for (std::size_t i = 0; i < nodes.size(); ++i)
        square += nodes[i].Weight * (values[i] - mean) * (values[i] - mean);
    return std::sqrt(square);
}

} // namespace

double IndexF(const Design& d, double wavelengthNm, double abbe) {
    return CauchyThrough(d.n, wavelengthNm, abbe).Index(LineFNm);
}

double IndexC(const Design& d, double wavelengthNm, double abbe) {
    return CauchyThrough(d.n, wavelengthNm, abbe).Index(LineCNm);
}

ColourError ColourOf(const Plate& plate, double wavelengthNm, double abbe) {
    const Design& d = plate.GetDesign();
    const Colours n{d.n, IndexF(d, wavelengthNm, abbe), IndexC(d, wavelengthNm, abbe)};
    const double focusZ = FocusFromCentre(d);
    std::vector<double> shiftF, shiftC;
    for (const PupilNode& x : PupilNodes()) {
        const double h = x.Rho * d.H;
        const std::array<double, 2> shift = PathShift(d, n, focusZ, h, plate.At(h));
        shiftF.push_back(shift[0]), shiftC.push_back(shift[1]);
    }
    auto blur = [&](double rho) { return Blur(d, n, focusZ, rho * d.H, plate.At(rho * d.H)); };
    return {RmsAboutMean(shiftF), RmsAboutMean(shiftC), FindExtremes(blur, BlurSamples).Max.Value};
}

} // namespace optics
