/*
 * Closed-form Kirchhoff solution for the ring-supported plate. The constructor derives every
 * coefficient once from D, ν, the ring and outer radii and the pressure. Deflection, Slope and At
 * then evaluate the inner quartic for r <= a and the overhang's r² and ln form beyond it. The two
 * branches agree at r = a in deflection and slope.
 */
#include "workshop/RingPlate.h"

#include <cmath>

namespace workshop {

double FlexuralRigidity(double youngPa, double poisson, double thicknessM) {
    // For example, E = 82e9 Pa, t = 0.01 m and ν = 0.2 give 82000 / 11.52 ≈ 7118 N·m.
    return youngPa * thicknessM * thicknessM * thicknessM / (12 * (1 - poisson * poisson));
}

double OverhangStiffness(double poisson, double ringM, double outerM) {
    // When b equals a, beta2 is 1 and κ is 0: simple support.
    const double beta2 = (outerM / ringM) * (outerM / ringM);
    return (1 - poisson * poisson) * (beta2 - 1) / ((1 + poisson) * beta2 + (1 - poisson));
}

double RingPlate::RingFactor(double poisson, double kappa) {
    return (3 + poisson + kappa) / (1 + poisson + kappa);
}

// Inside: M_r(a) = -(3 + ν) q a² / 16 - 2 D C2 (1 + ν) and w'(a) = 4 P a³ + 2 C2 a; setting
// M_r(a) = K w'(a) gives C2. Outside: w'(a) = (C / a) (1 + (1 - ν) a² / ((1 + ν) b²)) fixes C.
RingPlate::RingPlate(double rigidity, double poisson, double ringM, double outerM,
                     double pressurePa)
    : D(rigidity), Nu(poisson), A(ringM), B(outerM), P(pressurePa / (64 * rigidity)) {
    const double kappa = OverhangStiffness(Nu, A, B);
    C2 = -2 * A * A * RingFactor(Nu, kappa) * P;
    // Chosen so the inner deflection is zero at the ring: P a⁴ + C2 a² + C0 = 0.
    C0 = -(P * A * A + C2) * A * A;
    const double slopeAtRing = 4 * P * A * A * A + 2 * C2 * A;
    // Matches the inner slope at r = a; ln(1) = 0 keeps the overhang's w(a) at zero too.
    OuterC = slopeAtRing * A / (1 + (1 - Nu) * A * A / ((1 + Nu) * B * B));
    // Sets M_r(b) = 0 at the free edge.
    OuterB = OuterC * (1 - Nu) / (2 * (1 + Nu) * B * B);
}

double RingPlate::Deflection(double r) const {
    if (r <= A)
        return (P * r * r + C2) * r * r + C0;
    return OuterB * (r * r - A * A) + OuterC * std::log(r / A);
}

double RingPlate::Slope(double r) const {
    if (r <= A)
        return (4 * P * r * r + 2 * C2) * r;
    return 2 * OuterB * r + OuterC / r;
}

Moments RingPlate::At(double r) const {
    double second, slopeOverR;
    if (r <= A) {
        second = 12 * P * r * r + 2 * C2;
        slopeOverR = 4 * P * r * r + 2 * C2;
    } else {
        second = 2 * OuterB - OuterC / (r * r);
        slopeOverR = 2 * OuterB + OuterC / (r * r);
    }
    // Here second is w'' and slopeOverR is w'/r, combined into M_r and M_t.
    return {-D * (second + Nu * slopeOverR), -D * (Nu * second + slopeOverR)};
}

} // namespace workshop
