#include "window/Profile.h"

#include "vcl/SysUtils.h"

#include <cmath>

namespace TarvokHosei {

double ProfileDenominator(double n, double R) { return (n - 1) * 4 * R * R * R; }

double ProfileDepth(std::int64_t i, double k, double H, double KN) {
    const std::int64_t i4 = i * i * i * i;
    const double di = static_cast<double>(i);
    return (static_cast<double>(i4) - k * H * H * di * di) / KN;
}

double NeutralZoneRadius(double H, double k) {
    return static_cast<double>(vcl::Round(H * std::sqrt(k / 2) * 100)) / 100;
}

} // namespace TarvokHosei
