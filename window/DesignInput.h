// Reads the five design fields as typed and checks that each value makes physical sense.
// It changes nothing: the window applies an accepted design or reports the refusal.
#pragma once

#include "vcl/SysUtils.h"

#include <variant>

namespace TarvokHosei {

struct Design {
    double k; // plate parameter
    double n; // refractive index
    double H; // plate radius, cm
    double R; // mirror radius of curvature, cm
};

enum class DesignField { Aperture, MirrorRadius, PlateRadius, PlateParameter, Index };

struct FieldTexts {
    vcl::String Aperture, MirrorRadius, PlateRadius, PlateParameter, Index;
};

struct Refusal {
    DesignField Field;
    vcl::String Message; // Japanese, names the field and says what it accepts
};

// Which field gives the plate radius: the plate-radius field, unless only the aperture was
// edited since the last calculation (then H is half the aperture).
enum class RadiusSource { PlateRadiusField, ApertureField };

// The control that holds a field, and the caption it is known by (its label's text).
const char* FieldName(DesignField field);
const char* FieldCaption(DesignField field);

// Reads and checks the fields in the window's order; the first refused field is reported.
std::variant<Design, Refusal> ReadDesign(const FieldTexts& texts, RadiusSource source,
                                         const vcl::TFormatSettings& settings);

} // namespace TarvokHosei
