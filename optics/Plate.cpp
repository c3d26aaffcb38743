/*
 * Holds a design and, for the exact method only, its exact profile; each zone comes from that
 * profile, or from the classical formula when none was built.
 */
#include "optics/Plate.h"

#include "optics/Classical.h"

namespace optics {

Plate::Plate(const Design& d, Method m) : D(d) {
    // An empty Exact marks the classical method, which At checks.
    if (m == Method::Exact)
        Exact.emplace(d);
}

Zone Plate::At(double r) const {
    return Exact ? Exact->At(r) : ClassicalZone(D, r);
}

std::vector<double> Depths(const Design& d, Method m, const std::vector<double>& radii) {
    const Plate plate(d, m);
    std::vector<double> depths;
    depths.reserve(radii.size());
    for (const double r : radii)
        depths.push_back(plate.Depth(r));
    return depths;
}

} // namespace optics
