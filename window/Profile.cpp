/*
 * Evaluates the Schmidt corrector formulas declared with them, together with the two-decimal
 * neutral zone and the significant-digit rounding used in displayed scales.
 */
#include "window/Profile.h"

#include "vcl/SysUtils.h"

#include <cmath>

namespace TarvokHosei {

double ProfileDenominator(double n, double R) {
    return (n - 1) * 4 * R * R * R;
}

double ProfileDepth(std::int64_t i, double k, double H, double KN) {
    const std::int64_t i4 = i * i * i * i;
    const double di = static_cast<double>(i);
    return (static_cast<double>(i4) - k * H * H * di * di) / KN;
}

double ProfileDepthAt(double r, double k, double H, double KN) {
    return (r * r * r * r - k * H * H * r * r) / KN;
}

double NeutralZoneRadius(double H, double k) {
    // Rounds to hundredths; for example, H = 10 and k = 1.5 give 8.660…, which becomes 866, so
    // 8.66.
    return static_cast<double>(vcl::Round(H * std::sqrt(k / 2) * 100)) / 100;
}

double RoundToSignificant(double value, int digits) {
    // Zero, negative, infinite and NaN values are returned as they are.
    if (!(value > 0) || !std::isfinite(value))
        return value;
    // For 0.123456 at 4 digits, the floor of log10 is −1, so the unit is 1e−4 and the result is
    // 1235 × 1e−4.
    const double unit = std::pow(10.0, std::floor(std::log10(value)) - (digits - 1));
    return static_cast<double>(vcl::Round(value / unit)) * unit;
}

} // namespace TarvokHosei
