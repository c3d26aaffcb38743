#include "window/ProfileRows.h"

#include "window/Profile.h"

#include <algorithm>

namespace TarvokHosei {

std::int64_t LastRowIndex(double H, int stepMm) {
    return vcl::Round(H / (stepMm / 10.0));
}

double RowRadius(std::int64_t i, int stepMm) {
    // i * step / 10 rounds once, so 3 mm rows read 0.3, not 0.30000000000000004.
    return static_cast<double>(i * stepMm) / 10.0;
}

std::vector<ProfileRow> MakeRows(const Design& design, const ListSettings& settings) {
    const std::int64_t last = LastRowIndex(design.H, settings.StepMm);
    std::vector<ProfileRow> rows;
    rows.reserve(static_cast<std::size_t>(std::max<std::int64_t>(0, last + 1)));
    const double KN = ProfileDenominator(design.n, design.R);
    // At whole centimetres r^4 and r^2 are exact, so these are the classical rows to the bit.
    for (std::int64_t i = 0; i <= last; ++i) {
        const double r = RowRadius(i, settings.StepMm);
        rows.push_back({r, ProfileDepthAt(r, design.k, design.H, KN)});
    }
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

} // namespace TarvokHosei
