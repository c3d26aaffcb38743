// The vacuum method's figures as text: one figure a line, "label: value unit", in the locale's
// numbers, for the window and the printed page. It computes nothing; workshop/Vacuum does.
#pragma once

#include "vcl/SysUtils.h"
#include "workshop/Vacuum.h"

#include <optional>
#include <vector>

namespace TarvokHosei {

// What the classical plate leaves uncorrected (the analysis window's figures), in waves at
// WavelengthNm; empty when it cannot be traced.
struct ClassicalResidual {
    double PV, Rms;
    double WavelengthNm;
};

std::vector<vcl::String> VacuumLines(const workshop::VacuumFigures& figures,
                                     const workshop::VacuumSetup& setup,
                                     const std::optional<ClassicalResidual>& residual);

} // namespace TarvokHosei
