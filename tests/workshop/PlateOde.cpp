#include "PlateOde.h"

#include <array>
#include <cstddef>

namespace workshop_test {
namespace {

// State (w, φ = w', M_r). With the shear Q_r from equilibrium of the disc of radius r
// (Q_r = -q r / 2 inside the ring, 0 on the unloaded overhang):
//   w' = φ,  φ' = -M_r / D - ν φ / r,  M_r' = Q_r - (M_r - M_t) / r,
//   M_t = -D (ν φ' + φ / r)   (Timoshenko & Woinowsky-Krieger, ch. 3).
using State = std::array<double, 3>;

State Derivative(const PlateCase& c, double r, const State& y, bool loaded) {
    const double phiPrime = -y[2] / c.D - c.Nu * y[1] / r;
    const double mt = -c.D * (c.Nu * phiPrime + y[1] / r);
    const double shear = loaded ? -c.Q * r / 2 : 0;
    return {y[1], phiPrime, shear - (y[2] - mt) / r};
}

State Step(const PlateCase& c, double r, const State& y, double h, bool loaded) {
    auto add = [](const State& a, const State& b, double s) {
        return State{a[0] + s * b[0], a[1] + s * b[1], a[2] + s * b[2]};
    };
    const State k1 = Derivative(c, r, y, loaded);
    const State k2 = Derivative(c, r + h / 2, add(y, k1, h / 2), loaded);
    const State k3 = Derivative(c, r + h / 2, add(y, k2, h / 2), loaded);
    const State k4 = Derivative(c, r + h, add(y, k3, h), loaded);
    State out;
    for (std::size_t i = 0; i < 3; ++i)
        out[i] = y[i] + h / 6 * (k1[i] + 2 * k2[i] + 2 * k3[i] + k4[i]);
    return out;
}

struct Run {
    State AtRing, AtEdge;
    double RingTangential;
};

// From the centre with M_r(0) = m0: near r = 0 the plate bends as a sphere, φ = -m0 r / (D (1 +
// ν)).
Run Integrate(const PlateCase& c, double m0, int steps) {
    const double r0 = 1e-9 * c.A;
    State y{0, -m0 * r0 / (c.D * (1 + c.Nu)), m0};
    double r = r0;
    const double h1 = (c.A - r0) / steps;
    for (int i = 0; i < steps; ++i, r += h1)
        y = Step(c, r, y, h1, true);
    Run run{y, y, 0};
    const double phiPrime = -y[2] / c.D - c.Nu * y[1] / c.A;
    run.RingTangential = -c.D * (c.Nu * phiPrime + y[1] / c.A);
    r = c.A;
    if (c.B > c.A) {
        const double h2 = (c.B - c.A) / steps;
        for (int i = 0; i < steps; ++i, r += h2)
            y = Step(c, r, y, h2, false);
    }
    run.AtEdge = y;
    return run;
}

} // namespace

// M_r(b) depends linearly on m0, so two runs give the m0 that frees the edge.
OdeSolution ShootPlate(const PlateCase& c, int steps) {
    const double guess = c.Q * c.A * c.A / 16;
    const double f0 = Integrate(c, 0, steps).AtEdge[2];
    const double f1 = Integrate(c, guess, steps).AtEdge[2];
    const double m0 = -f0 * guess / (f1 - f0);
    const Run run = Integrate(c, m0, steps);
    return {-run.AtRing[0], run.AtEdge[0] - run.AtRing[0], m0, run.AtRing[2], run.RingTangential};
}

} // namespace workshop_test
