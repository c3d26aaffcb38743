// The printed page of the spot-diagram window: the four spots, the RMS spot against the field
// angle and the figures, as text and lines in millimetres on one A4 page. It only lays out; the
// footer (date, page number) is added with the other pages (PrintLayout.h).
// Paper is printed in black: the colours are told apart by their marks (the design wavelength
// a dot, F a short horizontal stroke, C a short vertical one), the methods by the line (exact
// solid, classical dashed), one colour and three by the width.
#pragma once

#include "optics/Field.h"
#include "vcl/Printers.h"

#include <vector>

namespace TarvokHosei {

vcl::TPrintPage SpotPrintPage(const vcl::String& heading, const optics::FieldView& view,
                              optics::Method inUse, const std::vector<vcl::String>& figures);

} // namespace TarvokHosei
