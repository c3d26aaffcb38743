// The Ronchi test's figures as text ("label: value unit", the locale's numbers) and its pictures
// on a canvas. It computes nothing; workshop/Ronchi does.
#pragma once

#include "window/ProfileRows.h"

#include "vcl/Graphics.h"
#include "vcl/SysUtils.h"
#include "workshop/Ronchi.h"

#include <optional>
#include <vector>

namespace TarvokHosei {

inline constexpr vcl::TColor RonchiBright = vcl::RGB(255, 255, 224);
inline constexpr vcl::TColor RonchiDark = vcl::RGB(64, 64, 64);
inline constexpr vcl::TColor RonchiOutside = vcl::clBlack;

// The method's name as the menu gives it, without the access key.
vcl::String MethodName(ProfileMethod method);

// One plate's figures, or empty when its rays cannot be traced.
struct PlateRonchi {
    ProfileMethod Method;
    std::optional<workshop::RonchiFigures> Figures;
};

// The grating, then each plate's band edges and bending (the plate in use first), then whether
// the plate in use gives straight bands.
std::vector<vcl::String> RonchiLines(const workshop::Grating& grating, const PlateRonchi& inUse,
                                     const PlateRonchi& other);

// Paints the picture over the whole canvas of the given size, row by row in runs of one colour.
void PaintRonchigram(vcl::TCanvas& canvas, const workshop::Ronchigram& picture);

} // namespace TarvokHosei
