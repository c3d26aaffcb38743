// The printed pages of a design: heading, design values, neutral zone, the list settings, the
// whole list (continued on further pages when it does not fit the first at 8 pt), the section
// drawn as vectors with its scales, the analysis figures, and on every page the heading, the
// page number, the date and the version; and when the workshop's windows have been used, a page
// of their figures with the Ronchigram. It only lays out; printing is the platform's.
#pragma once

#include "vcl/Printers.h"
#include "workshop/Ronchi.h"

#include <optional>
#include <utility>
#include <vector>

namespace TarvokHosei {

// The workshop's page: the vacuum method's figures, the Ronchi test's, and the plate in use's
// Ronchigram (its dark bands filled, the pupil outlined). Empty parts are left out.
struct WorkshopContent {
    vcl::String Heading;
    vcl::String VacuumHeading;
    std::vector<vcl::String> Vacuum;
    vcl::String RonchiHeading;
    std::vector<vcl::String> Ronchi;
    std::optional<workshop::Ronchigram> Picture;
};

struct PrintContent {
    vcl::String Heading;
    std::vector<std::pair<vcl::String, vcl::String>> DesignValues; // caption, value text
    vcl::String NeutralZone;
    vcl::String Settings; // the method, the step and the unit of the list
    vcl::String ListHeading;
    std::vector<vcl::String> Lines;
    vcl::String SectionHeading;
    // The section: zone radius (cm) and depth (cm, negative where glass is removed), from the
    // centre out to the plate's edge.
    std::vector<std::pair<double, double>> Profile;
    vcl::String AnalysisHeading;
    std::vector<vcl::String> Analysis; // one figure a line
    vcl::String Footer;                // date and program version
    std::optional<WorkshopContent> Workshop;
    // Pages of other windows (the spot diagrams), after the list and before the footers.
    std::vector<vcl::TPrintPage> ExtraPages;
};

// The Ronchigram's picture size in cells on paper, and its side in mm.
inline constexpr int PrintedRonchigramCells = 160;
inline constexpr double PrintedRonchigramMm = 64;

vcl::TPrintJob LayOutPrintPage(const PrintContent& content);

// The list's font in points when it fits the first page; below 8 pt it continues on further
// pages at 8 pt instead.
inline constexpr double SmallestListPoints = 8;

// Millimetres of page per centimetre of radius and per micrometre of depth.
struct PrintScale {
    double RadiusMmPerCm;
    double DepthMmPerMicrometre;
};
PrintScale ChoosePrintScale(const std::vector<std::pair<double, double>>& profile);

// The depth scale as printed, in the unit that shows it without an exponent:
// "深さ 1 µm = 1.234 mm", "深さ 1 µm = 78.7 nm".
vcl::String DescribeDepthScale(double mmPerMicrometre);

} // namespace TarvokHosei
