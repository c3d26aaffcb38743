/*
 * Builds Gauss-Legendre rules by Newton's method on the Legendre recurrence, then maps them onto u
 * in [0, 1] for area-weighted averages over the disc; the 64-node rule is built once and reused.
 */
#include "optics/Pupil.h"

#include <cmath>
#include <numbers>

namespace optics {

namespace {

constexpr int NodeCount = 64;

} // namespace

// Gauss-Legendre nodes on [-1, 1]: roots of P_N by Newton's method from the usual first guess
// cos(π (i - 1/4) / (N + 1/2)); weights 2 / ((1 - x²) P_N'(x)²) (Abramowitz & Stegun 25.4.29).
std::vector<PupilNode> GaussLegendreNodes(int count) {
    std::vector<PupilNode> nodes;
    for (int i = 1; i <= count; ++i) {
        double x = std::cos(std::numbers::pi * (i - 0.25) / (count + 0.5));
        double derivative = 1;
        for (int iteration = 0; iteration < 100; ++iteration) {
            double previous = 1, p = x;
            for (int j = 2; j <= count; ++j) {
                const double next = ((2 * j - 1) * x * p - (j - 1) * previous) / j;
                previous = p, p = next;
            }
            // P_N' comes from N (x P_N - P_{N-1}) / (x² - 1), using the last two values the
            // recurrence left.
            derivative = count * (x * p - previous) / (x * x - 1);
            const double dx = p / derivative;
            x -= dx;
            if (std::abs(dx) < 1e-16)
                break;
        }
        const double weight = 2 / ((1 - x * x) * derivative * derivative);
        // Mapping x to u = (x + 1) / 2 halves the interval, so the weights, which sum to 2 on [-1,
        // 1], are halved to sum to 1; with count 1 the node is x = 0, giving u = 0.5 and weight 1.
        const double u = (x + 1) / 2;
        nodes.push_back({std::sqrt(u), u, weight / 2});
    }
    return nodes;
}

const std::vector<PupilNode>& PupilNodes() {
    // A function-local static is initialised once, on first call.
    static const std::vector<PupilNode> nodes = GaussLegendreNodes(NodeCount);
    return nodes;
}

} // namespace optics
