// Reads the five design fields as typed and checks that each value makes physical sense.
// It changes nothing: the window applies an accepted design or reports the refusal.
#pragma once

#include "vcl/SysUtils.h"

#include <variant>

namespace TarvokHosei {

struct Design {
    double k;  // plate parameter
    double n;  // refractive index
    double H;  // plate radius, cm
    double R;  // mirror radius of curvature, cm
    double Dm; // primary mirror diameter, cm; at least the plate's diameter 2H
    bool operator==(const Design&) const = default;
};

enum class DesignField { Aperture, MirrorRadius, PlateRadius, PlateParameter, Index };

struct FieldTexts {
    vcl::String Aperture, MirrorRadius, PlateRadius, PlateParameter, Index;
};

struct Refusal {
    DesignField Field;
    vcl::String Message; // Japanese, names the field and says what it accepts
};

// Where the mirror diameter comes from. While the aperture field holds the program's own text,
// the mirror follows the plate (Dm = 2H, whatever the plate radius now is); once the user has
// typed an aperture, it is read from the field.
enum class ApertureSource { FollowsPlate, Typed };

// The control that holds a field, and the caption it is known by (its label's text).
const char* FieldName(DesignField field);
const char* FieldCaption(DesignField field);

// A closed or open interval of accepted values and how to say it to the user.
struct ValueRange {
    double Lower;
    bool LowerIncluded;
    double Upper;
    bool UpperIncluded;
    const char* Accepts; // "0 より大きく 2000 以下の数（cm）を入力してください。"
};

// Reads one field's text as a number in the range, or gives the message that refuses it, naming
// the field by its caption, as the design fields are read.
std::variant<double, vcl::String> ReadValue(const vcl::String& text, const vcl::String& caption,
                                            const ValueRange& range,
                                            const vcl::TFormatSettings& settings);

// Reads and checks all five fields in the window's order; the first refused field is reported.
// Then the design as a whole: a mirror narrower than the plate is refused at the aperture, a
// camera faster than f/0.5 (R < 2H) at the mirror radius. The values as the fields will show
// them must pass too, so that the next 計算 accepts what this one writes.
std::variant<Design, Refusal> ReadDesign(const FieldTexts& texts, ApertureSource source,
                                         const vcl::TFormatSettings& settings);

// The same checks on values rather than texts (a design read from a file). Each value is read as
// if typed with all its digits, the shortest text that gives it back, so the ranges, the
// whole-design rules and the messages are the fields' own and an accepted value is kept to the
// bit (-0 reads as 0). CheckDesign gives the design as ReadDesign would (Dm = 2H while the mirror
// follows the plate).
std::variant<double, vcl::String> CheckValue(double value, const vcl::String& caption,
                                             const ValueRange& range,
                                             const vcl::TFormatSettings& settings);
std::variant<Design, Refusal> CheckDesign(const Design& values, ApertureSource source,
                                          const vcl::TFormatSettings& settings);

} // namespace TarvokHosei
