// The glasses a corrector plate is made of, as the workshop needs them: elastic constants for
// bending, density for weighing, and the optical constants for comparison with the design.
// Data only; the design's own index is the main window's.
//
// Units: Young's modulus E in GPa, Poisson's ratio ν dimensionless, density in g/cm³; n_d and
// V_d at the helium d line (587.6 nm).
#pragma once

#include <array>
#include <string_view>

namespace workshop {

struct GlassData {
    double YoungGPa;
    double Poisson;
    double Density; // g/cm³
    double Nd;
    double Vd;
    bool operator==(const GlassData&) const = default;
};

struct GlassPreset {
    std::string_view Name; // as the window lists it
    GlassData Data;
    bool Editable; // the user types E and ν (ユーザー定義)
};

// The presets in the order the window offers them; the first is chosen at start. The last,
// ユーザー定義, starts with the first's values.
const std::array<GlassPreset, 6>& GlassPresets();

} // namespace workshop
