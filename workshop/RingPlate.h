// A circular plate on a knife-edge ring under uniform pressure inside the ring, by Kirchhoff's
// thin-plate theory: its deflection, slope and bending moments in closed form. Mechanics only;
// what the bending is used for (the vacuum method) is Vacuum.h's.
//
// Conventions and units (SI throughout):
// - Radii r, a (the ring) and b (the glass's outer edge) in m, with 0 < a <= b.
// - q in Pa acts on 0 <= r < a, pressing the plate towards the pan (the vacuum side). The
//   overhang a < r <= b carries no load and its edge r = b is free.
// - w(r) in m is the deflection towards the pan, w(a) = 0; D = E t³ / (12 (1 - ν²)) in N·m.
// - Moments in N·m per m of section (Timoshenko & Woinowsky-Krieger, "Theory of Plates and
//   Shells", ch. 3): M_r = -D (w'' + ν w' / r), M_t = -D (ν w'' + w' / r). A positive moment
//   stretches the face on the pan's side (the vacuum side), a negative one the other face.
#pragma once

namespace workshop {

struct Moments {
    double Radial;     // M_r, N·m/m
    double Tangential; // M_t, N·m/m
};

// Flexural rigidity D = E t³ / (12 (1 - ν²)), N·m, for E in Pa and t in m.
double FlexuralRigidity(double youngPa, double poisson, double thicknessM);

// How stiffly the unloaded overhang resists the plate's rotation at the ring, as κ = K a / D with
// K = M_r(a) / w'(a). Derivation: with no load the overhang carries no shear, so
// w = A + B r² + C ln r (no r² ln r term); M_r(b) = 0 gives 2 B (1 + ν) b² = C (1 - ν); then
//   κ = (1 - ν²) (β² - 1) / ((1 + ν) β² + (1 - ν)),   β = b / a.
// κ = 0 for no overhang (simple support), κ -> 1 - ν for a very wide one.
double OverhangStiffness(double poisson, double ringM, double outerM);

class RingPlate {
public:
    RingPlate(double rigidity, double poisson, double ringM, double outerM, double pressurePa);

    // Inside the ring w = P r⁴ + C2 r² + C0 with P = q / (64 D); matching slope and moment to the
    // overhang at r = a gives C2 = -2 a² γ P, γ = (3 + ν + κ) / (1 + ν + κ): γ = (3 + ν)/(1 + ν)
    // on a bare ring, 1 when clamped.
    static double RingFactor(double poisson, double kappa);

    double Deflection(double r) const;                 // m, towards the pan
    double Slope(double r) const;                      // dw/dr
    Moments At(double r) const;                        // N·m/m
    double QuarticCoefficient() const { return P; }    // m⁻³, the r⁴ term of w inside the ring
    double QuadraticCoefficient() const { return C2; } // m⁻¹, the r² term of w inside the ring

private:
    double D, Nu, A, B, P, C2, C0;
    double OuterB, OuterC; // the overhang: w = OuterB (r² - a²) + OuterC ln(r / a)
};

} // namespace workshop
