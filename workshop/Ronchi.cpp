#include "workshop/Ronchi.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace workshop {
namespace {

constexpr int EdgeSteps = 64;
constexpr int TableSteps = 128;
constexpr double SmallestRho = 1e-6; // stands for ρ -> 0, where X(ρ) / ρ has its limit
constexpr double MmPerCm = 10;
// Beyond this many edges on half a diameter the bands are too fine to see; the search stops.
constexpr std::size_t MostEdges = 100;

// v = 2 (x L - φ) - 1/2 is an integer exactly at a strip's edge (x L - φ = m ± 1/4).
double EdgeIndex(const Grating& g, double xMm) {
    return 2 * (xMm * g.LinesPerMm - g.Phase) - 0.5;
}

// The edges along one half of the diameter (side = +1 for x > 0, -1 for x < 0), as ρ, from the
// centre out: at most MostEdges.
std::vector<double> EdgesOnHalf(const Autocollimation& camera, const Grating& g, double side) {
    const double d = g.DistanceMm / MmPerCm;
    const auto v = [&](double rho) {
        return EdgeIndex(g, side * camera.HeightAt(rho, d) * MmPerCm);
    };
    std::vector<double> edges;
    double a = 0, va = EdgeIndex(g, 0);
    for (int i = 1; i <= EdgeSteps && edges.size() < MostEdges; ++i) {
        const double b = static_cast<double>(i) / EdgeSteps, vb = v(b);
        // Every integer v passes on (a, b]; within one step v is taken as monotone.
        const bool rising = vb > va;
        const double first = rising ? std::floor(va) + 1 : std::ceil(vb);
        const double last = rising ? std::floor(vb) : std::ceil(va) - 1;
        for (double m = first; m <= last && edges.size() < MostEdges; m += 1) {
            double x0 = a, x1 = b;
            for (int k = 0; k < 60 && x1 - x0 > 1e-12; ++k) {
                const double mid = (x0 + x1) / 2;
                const bool before = rising ? v(mid) < m : v(mid) > m;
                (before ? x0 : x1) = mid;
            }
            edges.push_back((x0 + x1) / 2);
        }
        a = b, va = vb;
    }
    std::sort(edges.begin(), edges.end());
    return edges;
}

} // namespace

bool ClearAt(const Grating& grating, double xMm) {
    const double u = xMm * grating.LinesPerMm - grating.Phase;
    const double f = u - std::floor(u);
    return f < 0.25 || f > 0.75;
}

RonchiFigures RonchiFiguresOf(const Autocollimation& camera, const Grating& g) {
    RonchiFigures f{};
    const double d = g.DistanceMm / MmPerCm;
    f.Spacing = 1 / (g.LinesPerMm * std::abs(g.DistanceMm) * camera.RimTangent());
    const double atRim = camera.HeightAt(1, d) * MmPerCm;
    const std::vector<double> edges = EdgesOnHalf(camera, g, 1);
    f.Truncated = edges.size() >= MostEdges;
    for (const double rho : edges) {
        // The edge's x on the grating, from its index, and where that x meets the rim.
        const double xMm = camera.HeightAt(rho, d) * MmPerCm;
        const double across = xMm / atRim;
        const double bending =
            std::abs(across) <= 1 ? across - rho : std::numeric_limits<double>::quiet_NaN();
        f.Edges.push_back({rho, bending});
    }
    f.Uniform = f.Edges.empty() && EdgesOnHalf(camera, g, -1).empty();
    f.Bright = f.Uniform && ClearAt(g, 0);
    f.Straight = std::all_of(f.Edges.begin(), f.Edges.end(), [&](const BandEdge& e) {
        return std::abs(e.Bending) < 0.01 * f.Spacing;
    });
    return f;
}

RonchiTable::RonchiTable(const Autocollimation& camera) : FocusZ(camera.FocusZ()) {
    Rays.reserve(TableSteps + 1);
    Rays.push_back(camera.Trace(SmallestRho));
    for (int j = 1; j <= TableSteps; ++j)
        Rays.push_back(camera.Trace(static_cast<double>(j) / TableSteps));
}

Ronchigram RonchiTable::Draw(const Grating& g, int size) const {
    // X(ρ) / ρ in mm per pupil radius at the table's steps.
    const double z = FocusZ + g.DistanceMm / MmPerCm;
    std::vector<double> perRho(Rays.size());
    for (std::size_t j = 0; j < Rays.size(); ++j) {
        const double rho = j == 0 ? SmallestRho : static_cast<double>(j) / TableSteps;
        perRho[j] = Autocollimation::HeightAt(Rays[j], z) * MmPerCm / rho;
    }
    Ronchigram picture;
    picture.Size = size;
    picture.Cells.resize(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    auto cell = picture.Cells.begin();
    for (int j = 0; j < size; ++j) {
        const double y = 1 - (2.0 * j + 1) / size;
        for (int i = 0; i < size; ++i, ++cell) {
            const double x = (2.0 * i + 1) / size - 1;
            const double rho = std::hypot(x, y);
            if (rho > 1) {
                *cell = RonchiCell::Outside;
                continue;
            }
            const double at = rho * TableSteps;
            const auto k = std::min(static_cast<std::size_t>(at), perRho.size() - 2);
            const double w = at - static_cast<double>(k);
            const double slope = perRho[k] + w * (perRho[k + 1] - perRho[k]);
            *cell = ClearAt(g, slope * x) ? RonchiCell::Bright : RonchiCell::Dark;
        }
    }
    return picture;
}

} // namespace workshop
