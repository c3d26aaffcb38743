// Why a ray cannot be traced through a design, as an exception the window can read. It only
// names the failure; the units that trace rays decide when to raise it.
#pragma once

#include <stdexcept>

namespace optics {

enum class TraceFailure {
    MissesMirror,    // the ray would meet the sphere beyond its hemisphere facing the plate, or not
                     // at all; for the exact plate also when no point of the mirror can send the
                     // zone's ray to the focus (the zone lies past the end of the plate's solution)
    TotalReflection, // at the figured surface, glass to air, the ray would need an angle of
                     // incidence beyond the critical angle asin(1 / n)
};

class ETraceError : public std::runtime_error {
public:
    ETraceError(TraceFailure reason, double radius);
    TraceFailure Reason;
    double Radius; // cm, the zone radius of the ray that failed
};

} // namespace optics
