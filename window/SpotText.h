// The spot-diagram window's figures as lines `label: value unit`, in the analysis window's
// style: the whole field first, then each angle's spot in one colour and in three. Every label is
// unique, so that a reader finds a figure by its label. Texts only; the figures are the optics'.
#pragma once

#include "optics/Field.h"
#include "vcl/SysUtils.h"

#include <vector>

namespace TarvokHosei {

// The angle as the labels write it: rounded to 0.01°, no trailing zeros ("0", "0.5", "1.34").
vcl::String AngleText(double radians);

// The vignetted fraction as a percentage to two decimals, or "—" where the spot is not traced.
vcl::String VignettingText(double fraction);

// Angles that round to the same text are listed once (the typed angle may repeat one of the
// others). R is the mirror's radius (cm), for the arcseconds (focal length R / 2).
std::vector<vcl::String> SpotLines(const optics::FieldView& view, double R);

vcl::String SpotUnavailable(const vcl::String& why);

} // namespace TarvokHosei
