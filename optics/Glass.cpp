/*
 * Finds the plate's deepest depth and edge depth by checking only the neutral zone and the rim
 * against the centre, which starts as both deepest and highest at depth 0, then integrates the
 * drop below the highest checked depth over the disc for the volume removed.
 */
#include "optics/Glass.h"

#include "optics/Pupil.h"

#include <numbers>

namespace optics {

GlassFigures GlassOf(const Plate& plate) {
    const Design& d = plate.GetDesign();
    GlassFigures g{0, 0, plate.Depth(d.H), 0};
    double top = 0;
    for (const double r : {NeutralZone(d), d.H}) {
        const double s = plate.Depth(r);
        if (s < g.DeepestDepth)
            g.DeepestDepth = s, g.DeepestRadius = r;
        if (s > top)
            top = s;
    }
    double mean = 0;
    for (const PupilNode& x : PupilNodes())
        mean += x.Weight * (top - plate.Depth(x.Rho * d.H));
    // The pupil weights sum to 1, so π H² times the weighted mean of top minus depth is the area
    // integral over the disc.
    g.VolumeRemoved = std::numbers::pi * d.H * d.H * mean;
    return g;
}

} // namespace optics
