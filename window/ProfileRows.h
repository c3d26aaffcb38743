// The rows of the profile list: which zone radii are listed, their depths by the method in use,
// and each row's line of text. It neither shows nor draws them.
#pragma once

#include "window/DesignInput.h"

#include "optics/Design.h"
#include "optics/TraceError.h"
#include "vcl/SysUtils.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace TarvokHosei {

// How the depths are worked out: the classical fourth-order formula, or the exact, ray-traced
// figure.
using ProfileMethod = optics::Method;

enum class DepthUnit { Millimetre, Micrometre };

// What the list shows: the method, the step between zones in millimetres (10, 5, 2 or 1) and
// the unit of the depths.
struct ListSettings {
    ProfileMethod Method = ProfileMethod::Classical;
    int StepMm = 10;
    DepthUnit Unit = DepthUnit::Millimetre;
    friend bool operator==(const ListSettings&, const ListSettings&) = default;
};

struct ProfileRow {
    double Radius;     // cm
    double Depth;      // cm, negative where glass is removed
    bool Edge = false; // the row at the plate's edge H, after a last step that falls short of it
};

// Rows r = i * step for i = 0 .. Round(H / step); when the last falls short of H, one more row
// at H itself, so that the list, the printed list and the export always reach the plate's edge.
std::int64_t LastRowIndex(double H, int stepMm);
double RowRadius(std::int64_t i, int stepMm);

// The design as the optics see it.
optics::Design OpticalDesign(const Design& design);

// Depths (cm) at any radii (cm) of a design by a method. An exact profile that cannot be traced
// throws optics::ETraceError.
std::vector<double> DepthsAt(const Design& design, ProfileMethod method,
                             const std::vector<double>& radii);

// The one check whether a design's exact plate can be traced from the centre to the edge: why
// not, or std::nullopt. The list, the printed page and the analysis window all follow it, so
// they give one reason; MakeRows and DepthsAt make it first for the exact method and throw its
// reason.
std::optional<optics::ETraceError> ExactTraceFailure(const Design& design);

// That reason in words: "この設計では半径 1.017 cm の光線が鏡に届かない（焦点に戻らない）ため、
// 厳密解を光線追跡で求められません。"
vcl::String WhyNotExact(const optics::ETraceError& error);

// A ray the figures of a tool window need that cannot be traced, as one sentence:
// "半径 12.598 cm の光線が補正板の中で全反射します。"
vcl::String TraceFailureText(const optics::ETraceError& error);

// The rows of a design by the settings' method and step. An exact profile that cannot be traced
// throws optics::ETraceError.
std::vector<ProfileRow> MakeRows(const Design& design, const ListSettings& settings);

// "r : depth unit": "9 : -0.03646 mm" or "0.5 : -0.209 µm" in the locale's numbers.
vcl::String RowText(const ProfileRow& row, DepthUnit unit);

// The unit's name: "mm" or "µm".
const char* UnitName(DepthUnit unit);

// The settings in words, as printed above the list: "4次の近似式、刻み 1 cm、単位 mm".
vcl::String DescribeSettings(const ListSettings& settings);

} // namespace TarvokHosei
