#include "optics/Colour.h"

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

// Difference of OPD on the exit pupil from the design colour's, at F and at C, for one zone.
std::array<double, 2> PathShift(const Design& d, const Colours& n, double focusZ, double h,
                                const Zone& zone) {
    const double base = PupilPathDifference(TraceAxialRay(d.R, n.Design, h, zone), d.R, focusZ);
    return {PupilPathDifference(TraceAxialRay(d.R, n.F, h, zone), d.R, focusZ) - base,
            PupilPathDifference(TraceAxialRay(d.R, n.C, h, zone), d.R, focusZ) - base};
}

// The larger shift of the ray's crossing with the design focal plane, at F or at C.
double Blur(const Design& d, const Colours& n, double focusZ, double h, const Zone& zone) {
    const double base = HeightAt(TraceAxialRay(d.R, n.Design, h, zone), focusZ);
    return std::max(std::abs(HeightAt(TraceAxialRay(d.R, n.F, h, zone), focusZ) - base),
                    std::abs(HeightAt(TraceAxialRay(d.R, n.C, h, zone), focusZ) - base));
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

double IndexF(const Design& d, double abbe) {
    return d.n + (d.n - 1) / (2 * abbe);
}

double IndexC(const Design& d, double abbe) {
    return d.n - (d.n - 1) / (2 * abbe);
}

ColourError ColourOf(const Plate& plate, double abbe) {
    const Design& d = plate.GetDesign();
    const Colours n{d.n, IndexF(d, abbe), IndexC(d, abbe)};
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
