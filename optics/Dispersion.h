// How the glass's index changes with the wavelength: a two-term Cauchy law fixed by the index at
// the design wavelength and the Abbe number. The one home of the colour lines and of the indices
// every colour figure uses; it traces nothing.
// Wavelengths in nm in air; indices dimensionless.
#pragma once

namespace optics {

// The Fraunhofer lines of the Abbe number V_d = (n_d - 1) / (n_F - n_C): helium d, hydrogen F
// and C (e.g. Schott, "Optical Glass" data sheets).
inline constexpr double LineDNm = 587.56;
inline constexpr double LineFNm = 486.13;
inline constexpr double LineCNm = 656.27;

// n(λ) = A + B / λ² (Cauchy), λ in nm, B in nm².
struct Dispersion {
    double A;
    double B;
    double Index(double wavelengthNm) const { return A + B / (wavelengthNm * wavelengthNm); }
};

// The law through n at the design wavelength λ0 with the Abbe number V. Writing x = 1 / λ²,
//   A + B x0 = n  and  V B (xF - xC) = A + B xd - 1
// give, in closed form,
//   B = (n - 1) / (V (xF - xC) - (xd - x0)),  A = n - B x0.
// At 550 nm, n = 1.52, V = 64.2: n_F = 1.523913, n_C = 1.515840.
Dispersion CauchyThrough(double index, double wavelengthNm, double abbe);

} // namespace optics
