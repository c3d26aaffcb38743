// Averages over the plate's disc, weighted by area, and the extremes of a function along a
// radius. Numerical tools only; what is averaged is the caller's.
#pragma once

#include <vector>

namespace optics {

// A node of an area-weighted average over the unit disc: at relative radius Rho = r / H, with
// U = Rho². Gauss-Legendre in U (dA = π H² dU), so the average of a smooth even function of r
// (a polynomial in U) converges fast; the weights sum to 1.
struct PupilNode {
    double Rho;
    double U;
    double Weight;
};

// 64 nodes: exact for polynomials in U up to degree 127.
const std::vector<PupilNode>& PupilNodes();

// The same rule with `count` nodes: U the node on [0, 1], Rho = sqrt(U), weights summing to 1.
std::vector<PupilNode> GaussLegendreNodes(int count);

struct Extreme {
    double At;
    double Value;
};

struct Extremes {
    Extreme Min;
    Extreme Max;
};

namespace detail {

// Golden-section search for the largest value of sign * f on [a, b].
template <class F>
Extreme Refine(const F& f, double a, double b, double sign) {
    constexpr double Golden = 0.6180339887498949;
    double x1 = b - Golden * (b - a), x2 = a + Golden * (b - a);
    double f1 = sign * f(x1), f2 = sign * f(x2);
    for (int i = 0; i < 60 && b - a > 1e-15 * (1 + b); ++i) {
        if (f1 < f2) {
            a = x1, x1 = x2, f1 = f2, x2 = a + Golden * (b - a), f2 = sign * f(x2);
        } else {
            b = x2, x2 = x1, f2 = f1, x1 = b - Golden * (b - a), f1 = sign * f(x1);
        }
    }
    return f1 > f2 ? Extreme{x1, sign * f1} : Extreme{x2, sign * f2};
}

} // namespace detail

// The smallest and the largest value of f on [0, 1]: f sampled at `samples` + 1 even points, the
// best sample of each kind then refined by golden-section search between its neighbours.
template <class F>
Extremes FindExtremes(const F& f, int samples) {
    const double atCentre = f(0.0);
    Extremes e{{0, atCentre}, {0, atCentre}};
    for (int i = 1; i <= samples; ++i) {
        const double x = static_cast<double>(i) / samples;
        const double v = f(x);
        if (v < e.Min.Value)
            e.Min = {x, v};
        if (v > e.Max.Value)
            e.Max = {x, v};
    }
    const double step = 1.0 / samples;
    for (Extreme* x : {&e.Min, &e.Max}) {
        const double sign = x == &e.Max ? 1 : -1;
        const double a = x->At > step ? x->At - step : 0;
        const double b = x->At < 1 - step ? x->At + step : 1;
        const Extreme refined = detail::Refine(f, a, b, sign);
        if (sign * refined.Value > sign * x->Value)
            *x = refined;
    }
    return e;
}

} // namespace optics
