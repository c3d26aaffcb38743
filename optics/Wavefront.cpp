#include "optics/Wavefront.h"

#include "optics/Pupil.h"
#include "optics/Trace.h"

#include <cmath>
#include <vector>

namespace optics {

namespace {

constexpr int PvSamples = 200;

struct Refocus {
    double A, B; // the fitted piston a and r² coefficient b, with U = (r / H)²
};

// Weighted least squares of w(U) ≈ a + b U: with averages over the nodes,
//   b = (<U w> - <U><w>) / (<U²> - <U>²),  a = <w> - b <U>.
Refocus FitRefocus(const std::vector<double>& opd) {
    const std::vector<PupilNode>& nodes = PupilNodes();
    double u = 0, uu = 0, w = 0, uw = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const PupilNode& x = nodes[i];
        u += x.Weight * x.U, uu += x.Weight * x.U * x.U;
        w += x.Weight * opd[i], uw += x.Weight * x.U * opd[i];
    }
    const double b = (uw - u * w) / (uu - u * u);
    return {w - b * u, b};
}

// The ray heights in the plane z = zF + t are y_i + t m_i; the mean square is smallest at
// t = -<y m> / <m²>.
double SpotPlane(const std::vector<TracedRay>& rays, double focusZ) {
    const std::vector<PupilNode>& nodes = PupilNodes();
    double ym = 0, mm = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const double m = rays[i].Direction.Y / rays[i].Direction.Z;
        ym += nodes[i].Weight * HeightAt(rays[i], focusZ) * m, mm += nodes[i].Weight * m * m;
    }
    return focusZ - (mm > 0 ? ym / mm : 0);
}

double SpotRms(const std::vector<TracedRay>& rays, double focusZ) {
    const std::vector<PupilNode>& nodes = PupilNodes();
    const double z = SpotPlane(rays, focusZ);
    double sum = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const double y = HeightAt(rays[i], z);
        sum += nodes[i].Weight * y * y;
    }
    return std::sqrt(sum);
}

std::vector<TracedRay> AxialRays(const Plate& plate) {
    const Design& d = plate.GetDesign();
    std::vector<TracedRay> rays;
    for (const PupilNode& x : PupilNodes()) {
        const double h = x.Rho * d.H;
        rays.push_back(TraceAxialRay(d.R, d.n, h, plate.At(h)));
    }
    return rays;
}

} // namespace

double SpotFocusFromCentre(const Plate& plate) {
    return SpotPlane(AxialRays(plate), FocusFromCentre(plate.GetDesign()));
}

FocusError AfterRefocus(const Plate& plate) {
    const Design& d = plate.GetDesign();
    const double focusZ = FocusFromCentre(d);
    auto trace = [&](double rho) {
        const double h = rho * d.H;
        return TraceAxialRay(d.R, d.n, h, plate.At(h));
    };
    const std::vector<PupilNode>& nodes = PupilNodes();
    const std::vector<TracedRay> rays = AxialRays(plate);
    std::vector<double> opd;
    for (const TracedRay& ray : rays)
        opd.push_back(PupilPathDifference(ray, d.R, focusZ));
    const Refocus fit = FitRefocus(opd);
    double square = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const double residual = opd[i] - fit.A - fit.B * nodes[i].U;
        square += nodes[i].Weight * residual * residual;
    }
    auto residual = [&](double rho) {
        return PupilPathDifference(trace(rho), d.R, focusZ) - fit.A - fit.B * rho * rho;
    };
    const Extremes e = FindExtremes(residual, PvSamples);
    return {e.Max.Value - e.Min.Value, std::sqrt(square), SpotRms(rays, focusZ)};
}

} // namespace optics
