// The exact plate built a second, independent way, for the tests: at each zone, the ray leaving
// the figured surface is aimed (by bisection on its angle) so that the mirror reflects it through
// the common focus; Snell's law then gives the surface's slope, integrated from the centre outwards
// with the classical Runge-Kutta method. It shares no code with optics/ExactProfile.
#pragma once

#include "optics/Design.h"

#include <vector>

namespace optics_test {

// The slope ds/dr the surface needs at zone (h, s) for its ray to pass through the point
// (0, focusZ) after the mirror (origin at C, z towards the mirror, as in optics/Design.h).
double AimedSlope(const optics::Design& d, double focusZ, double h, double s);

// Depths at r = H j / stations, j = 0 .. stations, from `steps` Runge-Kutta steps (a multiple of
// stations), refined by Richardson extrapolation against half as many steps.
std::vector<double> IntegratedDepths(const optics::Design& d, double focusZ, int stations,
                                     int steps);

} // namespace optics_test
