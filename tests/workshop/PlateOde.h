// The ring-loaded plate solved a second, independent way, for the tests: the axisymmetric plate
// equations integrated outwards from the centre (classical Runge-Kutta) and shot at the free
// edge's condition M_r(b) = 0. Shares no code with workshop/RingPlate.
#pragma once

namespace workshop_test {

struct PlateCase {
    double D, Nu, A, B, Q; // N·m, -, m, m, Pa
};

struct OdeSolution {
    double CentreDeflection; // w(0) - w(a), m
    double EdgeDeflection;   // w(b) - w(a), m
    double CentreMoment;     // M_r(0) = M_t(0), N·m/m
    double RingRadialMoment, RingTangentialMoment;
};

OdeSolution ShootPlate(const PlateCase& c, int steps);

} // namespace workshop_test
