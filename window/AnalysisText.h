// The analysis figures as text: one figure a line, "label: value unit", in the locale's numbers,
// ready to paste into a forum post. It computes nothing; optics/Analysis does.
#pragma once

#include "optics/Analysis.h"
#include "vcl/SysUtils.h"

#include <vector>

namespace TarvokHosei {

// The lines for a design's figures at the conditions' wavelength. When the classical plate's
// wavefront error exceeds a quarter wave, a last line says so and recommends the exact profile.
std::vector<vcl::String> AnalysisLines(const optics::Analysis& figures,
                                       const optics::Conditions& conditions);

// The line that stands in for the figures when a ray they need cannot be traced.
vcl::String AnalysisUnavailable(const vcl::String& why);

} // namespace TarvokHosei
