#include "optics/ProfileTable.h"

#include <algorithm>
#include <cmath>

namespace optics {

ProfileTable::ProfileTable(const std::function<Zone(double)>& profile, double H, int intervals)
    : Step(H / intervals) {
    for (int i = 0; i <= intervals; ++i)
        Knots.push_back(profile(H * i / intervals));
}

Zone ProfileTable::At(double r) const {
    const double h = std::abs(r);
    const std::size_t last = Knots.size() - 1;
    const auto i = std::min(static_cast<std::size_t>(h / Step), last - 1);
    const double t = h / Step - static_cast<double>(i);
    const Zone& a = Knots[i];
    const Zone& b = Knots[i + 1];
    // Cubic Hermite on [i, i + 1] (e.g. de Boor, "A Practical Guide to Splines", ch. 4).
    const double t2 = t * t, t3 = t2 * t;
    const double depth = (2 * t3 - 3 * t2 + 1) * a.Depth + (t3 - 2 * t2 + t) * Step * a.Slope +
                         (-2 * t3 + 3 * t2) * b.Depth + (t3 - t2) * Step * b.Slope;
    // Four-point Lagrange through the slopes at j0 .. j0 + 3, the interval in the middle where
    // the table allows; x is the position from j0 in steps.
    const std::size_t j0 = std::min(i > 0 ? i - 1 : 0, last - 3);
    const double x = h / Step - static_cast<double>(j0);
    double slope = 0;
    for (std::size_t j = 0; j < 4; ++j) {
        double basis = 1;
        for (std::size_t m = 0; m < 4; ++m)
            if (m != j)
                basis *= (x - static_cast<double>(m)) /
                         (static_cast<double>(j) - static_cast<double>(m));
        slope += basis * Knots[j0 + j].Slope;
    }
    return {depth, r < 0 ? -slope : slope};
}

} // namespace optics
