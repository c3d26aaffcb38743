/*
 * Builds the profile list's rows: it makes radii at the chosen step, with an extra row at the
 * plate's edge when the steps stop short, takes their depths from the classical formula or from
 * the ray-traced exact solution, and formats rows, settings and trace failures as text. MakeRows
 * is the entry point, and RowText and DescribeSettings format its output.
 */
#include "window/ProfileRows.h"

#include "window/Profile.h"

#include "optics/ExactProfile.h"
#include "optics/Plate.h"

namespace TarvokHosei {

std::int64_t LastRowIndex(double H, int stepMm) {
    // The row count rounds H to the nearest step; for example, H = 12.6 at 5 mm gives 25.2, so 25.
    return vcl::Round(H / (stepMm / 10.0));
}

double RowRadius(std::int64_t i, int stepMm) {
    // i * step / 10 rounds once, so 3 mm rows read 0.3, not 0.30000000000000004.
    return static_cast<double>(i * stepMm) / 10.0;
}

optics::Design OpticalDesign(const Design& design) {
    return {design.H, design.R, design.n, design.k};
}

std::vector<double> DepthsAt(const Design& design, ProfileMethod method,
                             const std::vector<double>& radii) {
    if (method == ProfileMethod::Exact)
        return optics::Depths(OpticalDesign(design), method, radii);
    std::vector<double> depths;
    depths.reserve(radii.size());
    const double KN = ProfileDenominator(design.n, design.R);
    // At whole centimetres r^4 and r^2 are exact, so these are the classical rows to the bit.
    for (const double r : radii)
        depths.push_back(ProfileDepthAt(r, design.k, design.H, KN));
    return depths;
}

std::optional<optics::ETraceError> ExactTraceFailure(const Design& design) {
    try {
        // Building the exact profile is the test: it either traces every zone or throws the error
        // that is returned.
        const optics::ExactProfile profile(OpticalDesign(design));
        return std::nullopt;
    } catch (const optics::ETraceError& error) {
        return error;
    }
}

vcl::String WhyNotExact(const optics::ETraceError& error) {
    const vcl::String zone =
        "半径 " + vcl::FloatToStr(RoundToSignificant(error.Radius, 4)) + " cm の光線";
    const vcl::String why = error.Reason == optics::TraceFailure::TotalReflection
                                ? zone + "が補正板の中で全反射する"
                                : zone + "が鏡に届かない（焦点に戻らない）";
    return "この設計では" + why + "ため、厳密解を光線追跡で求められません。";
}

vcl::String TraceFailureText(const optics::ETraceError& error) {
    const vcl::String zone = "半径 " + vcl::Format("%.3f", error.Radius) + " cm の光線";
    return error.Reason == optics::TraceFailure::TotalReflection
               ? zone + "が補正板の中で全反射します。"
               : zone + "が鏡に届かないか、焦点に戻りません。";
}

std::vector<ProfileRow> MakeRows(const Design& design, const ListSettings& settings) {
    const std::int64_t last = LastRowIndex(design.H, settings.StepMm);
    std::vector<double> radii;
    for (std::int64_t i = 0; i <= last; ++i)
        radii.push_back(RowRadius(i, settings.StepMm));
    // Round(H / step) steps may stop short of the edge (12.5 for H = 12.6 at 5 mm): the edge is
    // where the grinder checks the plate last, so it gets its own row.
    const bool edge = radii.back() < design.H;
    if (edge)
        radii.push_back(design.H);
    const std::vector<double> depths = DepthsAt(design, settings.Method, radii);
    std::vector<ProfileRow> rows;
    rows.reserve(radii.size());
    for (std::size_t i = 0; i < radii.size(); ++i)
        rows.push_back({radii[i], depths[i], edge && i + 1 == radii.size()});
    return rows;
}

vcl::String RowText(const ProfileRow& row, DepthUnit unit) {
    const vcl::String depth = unit == DepthUnit::Millimetre
                                  ? vcl::Format("%2.5f", row.Depth * 10) + " mm"
                                  : vcl::Format("%2.3f", row.Depth * 1e4) + " µm";
    return vcl::FloatToStr(row.Radius) + " : " + depth;
}

const char* UnitName(DepthUnit unit) {
    return unit == DepthUnit::Millimetre ? "mm" : "µm";
}

vcl::String DescribeSettings(const ListSettings& settings) {
    const char* method =
        settings.Method == ProfileMethod::Exact ? "厳密解（光線追跡）" : "4次の近似式";
    const vcl::String step =
        settings.StepMm == 10 ? vcl::String("1 cm") : vcl::IntToStr(settings.StepMm) + " mm";
    return vcl::String(method) + "、刻み " + step + "、単位 " + UnitName(settings.Unit);
}

} // namespace TarvokHosei
