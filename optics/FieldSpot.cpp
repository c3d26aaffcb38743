#include "optics/FieldSpot.h"

#include "optics/Pupil.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace optics {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Infinite = std::numeric_limits<double>::infinity();
constexpr int AzimuthSamples = 64; // where the rim starts to cut is first sampled this finely
constexpr int MinSpokesPerPart = 4;
constexpr int EdgeDensity = 4; // outline rays per spoke
constexpr int RootSteps = 100;
constexpr int EeSteps = 50;
constexpr int SubSteps = 8; // pieces between two traced points of a spoke, for encircled light
constexpr double Ee = 0.8;

// Illinois' regula falsi on f, which is <= 0 (kept) at `kept` and > 0 (lost) at `lost`; it keeps
// the bracket and returns its kept end, so the spoke's last node still reaches the focal sphere.
template <class F>
double KeptEnd(const F& f, double kept, double fKept, double lost, double fLost) {
    int side = 0;
    for (int i = 0; i < RootSteps && std::abs(lost - kept) > 1e-14; ++i) {
        const double x = (kept * fLost - lost * fKept) / (fLost - fKept);
        const double fx = f(x);
        if (fx <= 0) {
            kept = x, fKept = fx;
            if (side == -1)
                fLost /= 2;
            side = -1;
            if (fx == 0)
                break;
        } else {
            lost = x, fLost = fx;
            if (side == 1)
                fKept /= 2;
            side = 1;
        }
    }
    return kept;
}

// Plain bisection between an azimuth whose rim ray is kept and one whose rim ray is lost.
template <class F>
double Boundary(const F& excess, double a, double b) {
    const bool aLost = excess(a) > 0;
    for (int i = 0; i < 60; ++i) {
        const double mid = (a + b) / 2;
        ((excess(mid) > 0) == aLost ? a : b) = mid;
    }
    return (a + b) / 2;
}

struct Part {
    double From, To; // rad
};

} // namespace

struct FieldTracer::Sampled {
    struct Spoke {
        double Share;               // the spoke's part of the full circle (both halves)
        std::vector<double> U;      // u at each point, the kept part's ends included
        std::vector<double> Weight; // area weight (0 at the ends), as a fraction of the plate
        std::vector<SpotDot> Points;
    };
    std::vector<Spoke> Spokes;
    std::vector<SpotDot> Edge; // points on the outline of the spot, between the spokes' ends
    double Kept = 0; // the fraction of the plate's area whose light reaches the focal sphere
};

FieldTracer::FieldTracer(FieldCamera camera, RaySet set) : C(std::move(camera)), Set(set) {
    // The nodes come from the outside in; the encircled light wants them in order along a spoke.
    std::vector<PupilNode> nodes = GaussLegendreNodes(Set.Rings);
    std::sort(nodes.begin(), nodes.end(),
              [](const PupilNode& a, const PupilNode& b) { return a.U < b.U; });
    U.push_back(0), W.push_back(0);
    for (const PupilNode& x : nodes)
        U.push_back(x.U), W.push_back(x.Weight);
    U.push_back(1), W.push_back(0);
    for (const double u : U)
        Zones.push_back(C.Figure(C.H * std::sqrt(u)));
}

namespace {

// The azimuths on [0, π] where `excess` changes sign, found on a grid and then by bisection, cut
// the half circle into parts on which the kept part of each spoke changes smoothly.
void CutWhereSignChanges(const std::function<double(double)>& excess, std::vector<double>& cuts) {
    double previous = excess(0);
    for (int k = 1; k <= AzimuthSamples; ++k) {
        const double phi = Pi * k / AzimuthSamples;
        const double value = excess(phi);
        if ((value > 0) != (previous > 0))
            cuts.push_back(Boundary(excess, phi - Pi / AzimuthSamples, phi));
        previous = value;
    }
}

std::vector<Part> PartsBetween(std::vector<double> cuts) {
    std::sort(cuts.begin(), cuts.end());
    std::vector<Part> parts;
    double from = 0;
    for (const double cut : cuts)
        if (cut > from)
            parts.push_back({from, cut}), from = cut;
    parts.push_back({from, Pi});
    return parts;
}

} // namespace

// The kept part [ua, ub] of one spoke, in u; empty (ua > ub) when all its light is lost.
struct FieldTracer::Span {
    double From, To;
};

FieldTracer::Sampled FieldTracer::Trace(double index, double theta, bool outline) const {
    const double sinT = std::sin(theta), cosT = std::cos(theta);
    const SkewCamera reach{C.Mirror.R, Infinite, C.Mirror.FocalRadius};
    const double rim = C.Mirror.MirrorRadius;
    auto trace = [&](double u, double phi, const Zone& zone) {
        const double r = C.H * std::sqrt(u);
        return TraceSkewRay(reach, sinT, index, r * std::sin(phi), r * std::cos(phi), zone);
    };
    auto excess = [&](double u, double phi) {
        return trace(u, phi, C.Figure(C.H * std::sqrt(u))).MirrorDistance - rim;
    };
    const double centre = trace(0, 0, Zones.front()).MirrorDistance - rim;
    auto rimExcess = [&](double phi) { return trace(1, phi, Zones.back()).MirrorDistance - rim; };
    // Along a spoke the reach on the mirror is convex in r (the beam's footprint is a disc, bent a
    // little at the plate's edge), so the kept part is one interval about its least.
    auto leastOn = [&](double phi) {
        return detail::Refine([&](double u) { return excess(u, phi); }, 0, 1, -1);
    };
    auto spanAt = [&](double phi) -> Span {
        auto along = [&](double u) { return excess(u, phi); };
        const double edge = rimExcess(phi);
        if (centre <= 0)
            return {0, edge > 0 ? KeptEnd(along, 0, centre, 1, edge) : 1};
        const Extreme least = leastOn(phi);
        if (least.Value > 0)
            return {1, 0};
        return {KeptEnd(along, least.At, least.Value, 0, centre),
                edge <= 0 ? 1 : KeptEnd(along, least.At, least.Value, 1, edge)};
    };
    std::vector<double> cuts;
    CutWhereSignChanges(rimExcess, cuts);
    if (centre > 0)
        CutWhereSignChanges([&](double phi) { return leastOn(phi).Value; }, cuts);
    const Vec3 chief{0, C.Mirror.FocalRadius * sinT, C.Mirror.FocalRadius * cosT};
    const Vec3 tangential{0, cosT, -sinT};
    auto project = [&](const Vec3& image) {
        return SpotDot{image.X - chief.X, Dot(image - chief, tangential)};
    };

    Sampled out;
    for (const Part& part : PartsBetween(cuts)) {
        const double width = part.To - part.From;
        const int count =
            std::max(MinSpokesPerPart, static_cast<int>(std::ceil(Set.Spokes * width / Pi)));
        for (const PupilNode& node : GaussLegendreNodes(count)) {
            const double phi = part.From + width * node.U;
            const Span span = spanAt(phi);
            if (span.From > span.To)
                continue;
            const double ua = span.From, ub = span.To;
            Sampled::Spoke spoke{node.Weight * width / Pi, {}, {}, {}};
            const bool whole = ua == 0 && ub == 1;
            for (std::size_t i = 0; i < U.size(); ++i) {
                const double u = ua + (ub - ua) * U[i];
                const Zone zone = whole ? Zones[i] : C.Figure(C.H * std::sqrt(u));
                spoke.U.push_back(u);
                spoke.Weight.push_back(spoke.Share * (ub - ua) * W[i]);
                spoke.Points.push_back(project(trace(u, phi, zone).Image));
            }
            out.Kept += spoke.Share * (ub - ua);
            out.Spokes.push_back(std::move(spoke));
        }
        // The spot's outline is the image of the kept part's edge: traced more finely in the
        // azimuth than the spokes, for the largest distance.
        for (int k = 0; outline && k < EdgeDensity * count; ++k) {
            const double phi = part.From + width * (k + 0.5) / (EdgeDensity * count);
            const Span span = spanAt(phi);
            if (span.From > span.To)
                continue;
            for (const double u : {span.From, span.To})
                out.Edge.push_back(project(trace(u, phi, C.Figure(C.H * std::sqrt(u))).Image));
        }
    }
    return out;
}

// A piece of a spoke for the encircled light: its share of the plate's area and the distances
// from the centroid at its ends, between which the distance is taken to change linearly.
struct FieldTracer::Piece {
    double Area, Near, Far;
};

namespace {

// The spot point at radius r on a spoke, by cubic (four-point Lagrange) interpolation in r of the
// traced points around it: the spot moves smoothly with r (not with u = r², in which coma's
// terms go as sqrt(u)).
SpotDot Between(const std::vector<double>& r, const std::vector<SpotDot>& p, std::size_t i,
                double x) {
    const std::size_t j0 = std::min(i > 0 ? i - 1 : 0, r.size() - 4);
    SpotDot out{0, 0};
    for (std::size_t j = j0; j < j0 + 4; ++j) {
        double basis = 1;
        for (std::size_t m = j0; m < j0 + 4; ++m)
            if (m != j)
                basis *= (x - r[m]) / (r[j] - r[m]);
        out.Sagittal += basis * p[j].Sagittal, out.Tangential += basis * p[j].Tangential;
    }
    return out;
}

} // namespace

std::vector<FieldTracer::Piece> FieldTracer::Segments(const std::vector<const Sampled*>& colours,
                                                      double centroid) {
    auto distance = [&](const SpotDot& p) {
        return std::hypot(p.Sagittal, p.Tangential - centroid);
    };
    std::vector<Piece> pieces;
    for (const Sampled* c : colours)
        for (const Sampled::Spoke& spoke : c->Spokes) {
            std::vector<double> r;
            for (const double u : spoke.U)
                r.push_back(std::sqrt(u));
            for (std::size_t i = 0; i + 1 < r.size(); ++i) {
                double rPrevious = r[i], dPrevious = distance(spoke.Points[i]);
                for (int k = 1; k <= SubSteps; ++k) {
                    const double x =
                        k == SubSteps ? r[i + 1] : r[i] + (r[i + 1] - r[i]) * k / SubSteps;
                    const double d = k == SubSteps ? distance(spoke.Points[i + 1])
                                                   : distance(Between(r, spoke.Points, i, x));
                    pieces.push_back({spoke.Share * (x * x - rPrevious * rPrevious),
                                      std::min(d, dPrevious), std::max(d, dPrevious)});
                    rPrevious = x, dPrevious = d;
                }
            }
        }
    return pieces;
}

// The diameter of the circle about the centroid that holds `target` of the light, by bisection
// on its radius.
double FieldTracer::EncircledDiameter(const std::vector<Piece>& pieces, double target,
                                      double largest) {
    auto inside = [&](double rho) {
        double sum = 0;
        for (const Piece& p : pieces)
            sum += p.Far <= rho    ? p.Area
                   : p.Near >= rho ? 0
                                   : p.Area * (rho - p.Near) / (p.Far - p.Near);
        return sum;
    };
    double lo = 0, hi = largest;
    for (int i = 0; i < EeSteps; ++i) {
        const double mid = (lo + hi) / 2;
        (inside(mid) < target ? lo : hi) = mid;
    }
    return lo + hi;
}

SpotFigures FieldTracer::Figures(const std::vector<const Sampled*>& colours, bool full) {
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    double light = 0, t = 0;
    for (const Sampled* c : colours)
        for (const Sampled::Spoke& spoke : c->Spokes)
            for (std::size_t i = 0; i < spoke.Points.size(); ++i)
                light += spoke.Weight[i], t += spoke.Weight[i] * spoke.Points[i].Tangential;
    if (!(light > 0))
        return {NaN, NaN, NaN, NaN};
    // The mirror image of each ray has the opposite sagittal coordinate: the centroid lies on the
    // tangential axis.
    const double centroid = t / light;
    auto distance = [&](const SpotDot& p) {
        return std::hypot(p.Sagittal, p.Tangential - centroid);
    };
    double square = 0, largest = 0, kept = 0;
    for (const Sampled* c : colours) {
        kept += c->Kept;
        for (const Sampled::Spoke& spoke : c->Spokes)
            for (std::size_t i = 0; i < spoke.Points.size(); ++i) {
                const double d = distance(spoke.Points[i]);
                square += spoke.Weight[i] * d * d, largest = std::max(largest, d);
            }
        for (const SpotDot& p : c->Edge)
            largest = std::max(largest, distance(p));
    }
    const double ee80 =
        full ? EncircledDiameter(Segments(colours, centroid), Ee * kept, largest) : NaN;
    return {std::sqrt(square / light), centroid, ee80, largest};
}

std::vector<SpotDot> FieldTracer::Dots(const Sampled& c) {
    std::vector<SpotDot> dots;
    for (const Sampled::Spoke& spoke : c.Spokes)
        for (std::size_t i = 0; i < spoke.Points.size(); ++i)
            if (spoke.Weight[i] > 0) {
                dots.push_back(spoke.Points[i]);
                dots.push_back({-spoke.Points[i].Sagittal, spoke.Points[i].Tangential});
            }
    return dots;
}

Spot FieldTracer::At(const ColourIndices& n, double theta, bool colours, SpotDetail detail) const {
    const bool full = detail == SpotDetail::Full;
    const Sampled design = Trace(n.Design, theta, full);
    Spot spot{theta, std::max(0.0, 1 - design.Kept), Figures({&design}, full), {}, {}};
    if (full)
        spot.Dots[1] = Dots(design);
    if (!colours) {
        spot.Poly = spot.Mono;
        return spot;
    }
    const Sampled f = Trace(n.F, theta, full), c = Trace(n.C, theta, full);
    spot.Poly = Figures({&f, &design, &c}, full);
    if (full)
        spot.Dots[0] = Dots(f), spot.Dots[2] = Dots(c);
    return spot;
}

double FieldTracer::RimReach(double index, double theta) const {
    const SkewCamera reach{C.Mirror.R, Infinite, C.Mirror.FocalRadius};
    const double sinT = std::sin(theta);
    auto distance = [&](double x) {
        const double phi = Pi * x;
        return TraceSkewRay(reach, sinT, index, C.H * std::sin(phi), C.H * std::cos(phi),
                            Zones.back())
            .MirrorDistance;
    };
    return FindExtremes(distance, AzimuthSamples).Max.Value;
}

} // namespace optics
