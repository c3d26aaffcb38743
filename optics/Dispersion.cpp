/*
 * Solves the two Cauchy conditions for B first, then A, working in x = 1 / λ².
 */
#include "optics/Dispersion.h"

namespace optics {

namespace {

double Inverse2(double nm) {
    return 1 / (nm * nm);
}

} // namespace

Dispersion CauchyThrough(double index, double wavelengthNm, double abbe) {
    const double x0 = Inverse2(wavelengthNm);
    const double span = Inverse2(LineFNm) - Inverse2(LineCNm);
    // Comes from substituting A = n - B x0 into the Abbe condition.
    const double b = (index - 1) / (abbe * span - (Inverse2(LineDNm) - x0));
    return {index - b * x0, b};
}

} // namespace optics
