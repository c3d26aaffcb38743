// The camera's spot at one field angle: rays spread over the plate, those the mirror's rim cuts
// off, and the spot's figures on the focal sphere at one colour or three. The whole field (which
// angles, the unvignetted half-field, the curves) is Field.h's.
//
// Conventions as in SkewRay.h. The spot is measured in the plane tangent to the focal sphere at
// the chief ray's image ρf (0, sin θ, cos θ) (the chief ray crosses the figured vertex, meets the
// mirror square on and comes back through C): each ray's point on the focal sphere is taken
// there along the sagittal axis (1, 0, 0) and the tangential axis (0, cos θ, -sin θ), "+" away
// from the optical axis. Spots are a few µm across on a sphere of tens of cm, so the sphere and
// its tangent plane differ there by far less than a nanometre.
// Light is spread evenly over the plate's area. Lengths in cm, angles in radians.
#pragma once

#include "optics/Design.h"
#include "optics/SkewRay.h"

#include <array>
#include <functional>
#include <vector>

namespace optics {

// The figured face's zone (depth and slope) at a radius: the plate in use, or a bare figure.
using Profile = std::function<Zone(double r)>;

// The rays: along each spoke Gauss-Legendre nodes in u = (r / H)², over the part of the spoke
// whose rays reach the focal sphere (cut at the rim, so the rule stays smooth); the spokes at
// Gauss-Legendre nodes in the azimuth over the half plate x >= 0, its other half the mirror
// image, with the azimuths where the rim starts to cut as interval ends.
struct RaySet {
    int Rings = 24;
    int Spokes = 32;
};

struct FieldCamera {
    double H;          // cm, the plate's radius (the stop)
    SkewCamera Mirror; // R, the rim, the focal sphere
    Profile Figure;
};

// The indices at F, at the design wavelength and at C.
struct ColourIndices {
    double F, Design, C;
};

struct SpotDot {
    double Sagittal, Tangential; // cm from the chief ray's image
};

struct SpotFigures {
    double Rms;      // cm, RMS distance from the centroid
    double Centroid; // cm, the centroid's tangential offset from the chief ray's image
    double Ee80;     // cm, diameter of the circle about the centroid holding 80 % of the light
    double Largest;  // cm, the largest distance of a ray from the centroid
};

struct Spot {
    double Theta;     // rad
    double Vignetted; // the fraction of the plate's area whose light the rim cuts off (design)
    SpotFigures Mono; // the design wavelength alone
    SpotFigures Poly; // F, design and C with equal weights, one centroid over all three
    std::array<std::vector<SpotDot>, 3> Dots; // F, design, C: the rays that reach the sphere
};

enum class SpotDetail { Rms, Full };

// Traces spots of one camera; the zones of the rays along unclipped spokes are worked out once.
class FieldTracer {
public:
    FieldTracer(FieldCamera camera, RaySet set);

    // With colours false only the design colour is traced: Poly equals Mono, F and C have no
    // dots. SpotDetail::Rms leaves out the encircled light (NaN) and the dots.
    // Throws ETraceError when a ray that should reach the mirror cannot be traced.
    Spot At(const ColourIndices& n, double theta, bool colours,
            SpotDetail detail = SpotDetail::Full) const;

    // How far from the axis the plate's rim rays meet the mirror's sphere at most, over the
    // azimuth, at the given index and angle (cm).
    double RimReach(double index, double theta) const;

    const FieldCamera& Camera() const { return C; }

    struct Sampled;

private:
    struct Span;
    Sampled Trace(double index, double theta, bool outline) const;
    static SpotFigures Figures(const std::vector<const Sampled*>& colours, bool full);
    static std::vector<SpotDot> Dots(const Sampled& colour);
    struct Piece;
    static std::vector<Piece> Segments(const std::vector<const Sampled*>& colours, double centroid);
    static double EncircledDiameter(const std::vector<Piece>& pieces, double target,
                                    double largest);

    FieldCamera C;
    RaySet Set;
    std::vector<double> U;   // 0, the Gauss-Legendre nodes on [0, 1], 1
    std::vector<double> W;   // their weights (0 at the ends)
    std::vector<Zone> Zones; // the zones at r = H sqrt(U)
};

} // namespace optics
