#include "workshop/Glass.h"

namespace workshop {

// Sources, one per preset:
// - SCHOTT N-BK7 data sheet: E 82 GPa, μ 0.206, ρ 2.51 g/cm³, n_d 1.51680, ν_d 64.17.
// - SCHOTT B 270 technical details: E 71.1 kN/mm², μ 0.22, ρ 2.56 g/cm³, n_d 1.5230; its Abbe
//   number is given at e (ν_e 58.3); ν_d 58.5 from the same maker's earlier sheet.
// - EN 572-1 (basic soda lime silicate glass for building): E 7·10¹⁰ Pa, μ 0.2, ρ 2500 kg/m³;
//   n_d ≈ 1.52 and ν_d ≈ 58 are typical of float glass (no standard value exists).
// - SCHOTT BOROFLOAT 33 data sheet: E 64 kN/mm², μ 0.20, ρ 2.23 g/cm³, n_d 1.47140, ν_d 65.41.
// - Corning HPFS 7980 fused silica data sheet: E 73 GPa (72.7), μ 0.17 (0.16), ρ 2.201 g/cm³;
//   n_d 1.45846, ν_d 67.8 (Malitson, J. Opt. Soc. Am. 55, 1205 (1965)).
const std::array<GlassPreset, 6>& GlassPresets() {
    static const std::array<GlassPreset, 6> presets{{
        {"ホウケイ酸クラウン（BK7 系）", {82, 0.206, 2.51, 1.5168, 64.17}, false},
        {"ホワイトクラウン（B270 系）", {71.1, 0.22, 2.56, 1.5230, 58.5}, false},
        {"ソーダ石灰ガラス（板ガラス）", {70, 0.20, 2.50, 1.52, 58}, false},
        {"低膨張ホウケイ酸ガラス", {64, 0.20, 2.23, 1.4714, 65.41}, false},
        {"溶融石英", {73, 0.17, 2.201, 1.45846, 67.8}, false},
        {"ユーザー定義", {82, 0.206, 2.51, 1.5168, 64.17}, true},
    }};
    return presets;
}

} // namespace workshop
