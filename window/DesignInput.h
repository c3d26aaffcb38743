// Reads the five design fields as typed and checks that each value makes physical sense.
// It changes nothing: the window applies an accepted design or reports the refusal.
#pragma once

#include "vcl/SysUtils.h"

#include <optional>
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
    const char* Accepts; // "200 以上 2000 以下の数（nm）を入力してください。"; may be null for
                         // ranges described by DescribeRange
};

// What a design field accepts on its own, whatever the others hold: the range table, the one
// source of the fields' limits. `Unit` is "cm" or "" (no unit); the reasons say in words why a
// value beyond a limit cannot be, "{}" standing for the limit (empty: it needs no reason).
struct FieldLimits {
    DesignField Field;
    double Lower;
    bool LowerIncluded;
    double Upper;
    bool UpperIncluded;
    const char* Unit;
    const char* BelowReason;
    const char* AboveReason;
};
const FieldLimits& LimitsOf(DesignField field);

// The design fields' values as they stand, where their texts read and lie within their own
// limits; the others are unknown and add no rule.
struct StandingValues {
    std::optional<double> Aperture, MirrorRadius, PlateRadius;
    ApertureSource Source = ApertureSource::Typed;
};

// What a field accepts given the other fields as they stand: its own limits narrowed by the
// design's rules. The aperture lies between the plate's diameter 2H and the mirror's sphere's
// diameter 2R (up to 2000); the mirror radius between 2H (f/0.5) and 200H (f/50); the plate
// radius between R / 200 and R / 2, and at most Dm / 2 while the aperture is typed.
ValueRange AcceptedRange(DesignField field, const StandingValues& others);

// The range as the user is asked for it: "25.2 以上 200 以下の数（cm）を入力してください。"
// in the locale's numbers.
vcl::String DescribeRange(const ValueRange& range, const char* unit,
                          const vcl::TFormatSettings& settings);

// Reads one field's text as a number in the range, or gives the message that refuses it, naming
// the field by its caption, as the design fields are read.
std::variant<double, vcl::String> ReadValue(const vcl::String& text, const vcl::String& caption,
                                            const ValueRange& range,
                                            const vcl::TFormatSettings& settings);

// Reads and checks all five fields in the window's order; the first refused field is reported,
// with the range it accepts given the other fields as they stand.
// Then the design as a whole: a mirror narrower than the plate, or wider than its own sphere
// (Dm > 2R), is refused at the aperture, a camera faster than f/0.5 (R < 2H) or slower than f/50
// (R > 200H) at the mirror radius. The values as the fields will show them must pass too, so that
// the next 計算 accepts what this one writes.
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
