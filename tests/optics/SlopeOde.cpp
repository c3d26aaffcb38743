#include "SlopeOde.h"

#include <cmath>
#include <limits>

namespace optics_test {

namespace {

// How far the reflected ray passes from the focus (signed), for the ray leaving P = (h, s) at
// angle beta to the axis. Plain coordinate geometry: line-circle crossing, mirror normal M / R.
double Miss(const optics::Design& d, double focusZ, double h, double s, double beta) {
    const double uy = std::sin(beta), uz = std::cos(beta);
    const double b = h * uy + s * uz;
    const double c = h * h + s * s - d.R * d.R;
    const double t = -b + std::sqrt(b * b - c);
    const double my = h + t * uy, mz = s + t * uz;
    const double dot = (uy * my + uz * mz) / d.R;
    const double vy = uy - 2 * dot * my / d.R, vz = uz - 2 * dot * mz / d.R;
    return vy * (focusZ - mz) + vz * my;
}

} // namespace

double AimedSlope(const optics::Design& d, double focusZ, double h, double s) {
    double lo = -0.4, hi = 0.4;
    double missLo = Miss(d, focusZ, h, s, lo);
    if (missLo * Miss(d, focusZ, h, s, hi) > 0)
        return std::numeric_limits<double>::quiet_NaN();
    for (int i = 0; i < 80 && hi - lo > 0; ++i) {
        const double mid = (lo + hi) / 2;
        const double missMid = Miss(d, focusZ, h, s, mid);
        if ((missMid > 0) == (missLo > 0))
            lo = mid, missLo = missMid;
        else
            hi = mid;
    }
    const double beta = (lo + hi) / 2;
    // Glass to air at the surface z = s(r): n (d_in x N) = d_out x N with d_in = (0, 1) and
    // N along (-s', 1) gives s' = sin β / (n - cos β).
    return std::sin(beta) / (d.n - std::cos(beta));
}

namespace {

std::vector<double> RungeKutta(const optics::Design& d, double focusZ, int stations, int steps) {
    const double dh = d.H / steps;
    std::vector<double> depths{0};
    double s = 0;
    for (int i = 0; i < steps; ++i) {
        const double h = d.H * i / steps;
        const double k1 = AimedSlope(d, focusZ, h, s);
        const double k2 = AimedSlope(d, focusZ, h + dh / 2, s + dh / 2 * k1);
        const double k3 = AimedSlope(d, focusZ, h + dh / 2, s + dh / 2 * k2);
        const double k4 = AimedSlope(d, focusZ, h + dh, s + dh * k3);
        s += dh / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
        if ((i + 1) % (steps / stations) == 0)
            depths.push_back(s);
    }
    return depths;
}

} // namespace

std::vector<double> IntegratedDepths(const optics::Design& d, double focusZ, int stations,
                                     int steps) {
    const std::vector<double> fine = RungeKutta(d, focusZ, stations, steps);
    const std::vector<double> coarse = RungeKutta(d, focusZ, stations, steps / 2);
    std::vector<double> depths;
    for (std::size_t j = 0; j < fine.size(); ++j)
        depths.push_back(fine[j] + (fine[j] - coarse[j]) / 15); // fourth order: error ∝ step⁴
    return depths;
}

} // namespace optics_test
