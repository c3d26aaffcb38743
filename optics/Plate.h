// The plate in use: a design figured by one method, classical or exact, asked for depth and slope
// zone by zone. It does not trace rays through itself (Trace.h does).
// Units and conventions as in Design.h.
#pragma once

#include "optics/Design.h"
#include "optics/ExactProfile.h"

#include <optional>
#include <vector>

namespace optics {

class Plate {
public:
    // The exact method traces the design first and throws ETraceError if it cannot.
    Plate(const Design& d, Method m);

    Zone At(double r) const; // depth (cm) and slope at zone radius r (cm)
    double Depth(double r) const { return At(r).Depth; }
    const Design& GetDesign() const { return D; }

private:
    Design D;
    std::optional<ExactProfile> Exact;
};

// Depths (cm) at the given radii (cm) for a method; the exact method may throw ETraceError.
std::vector<double> Depths(const Design& d, Method m, const std::vector<double>& radii);

} // namespace optics
