// The printed page of a design: heading, design values, neutral zone, the whole list and the
// section drawn as vectors with its scales, the date and the version, laid out on one A4 page.
// It only lays out; printing is the platform's.
#pragma once

#include "vcl/Printers.h"

#include <utility>
#include <vector>

namespace TarvokHosei {

struct PrintContent {
    vcl::String Heading;
    std::vector<std::pair<vcl::String, vcl::String>> DesignValues; // caption, value text
    vcl::String NeutralZone;
    vcl::String ListHeading;
    std::vector<vcl::String> Lines;
    vcl::String SectionHeading;
    // The section: zone radius (cm) and depth (cm, negative where glass is removed), from the
    // centre outwards.
    std::vector<std::pair<double, double>> Profile;
    vcl::String Footer; // date and program version
};

vcl::TPrintJob LayOutPrintPage(const PrintContent& content);

// Millimetres of page per centimetre of radius and per micrometre of depth.
struct PrintScale {
    double RadiusMmPerCm;
    double DepthMmPerMicrometre;
};
PrintScale ChoosePrintScale(const std::vector<std::pair<double, double>>& profile);

} // namespace TarvokHosei
