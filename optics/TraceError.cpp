/*
 * Builds the exception's message from the failure and the zone radius, and keeps both as fields
 * for callers.
 */
#include "optics/TraceError.h"

#include <string>

namespace optics {

namespace {

std::string Describe(TraceFailure reason, double radius) {
    const char* what = reason == TraceFailure::MissesMirror ? "misses the mirror"
                                                            : "is totally reflected at the plate";
    // std::to_string prints six decimals, so 12.5 shows as 12.500000.
    return "the ray at zone radius " + std::to_string(radius) + " cm " + what;
}

} // namespace

ETraceError::ETraceError(TraceFailure reason, double radius)
    : std::runtime_error(Describe(reason, radius)), Reason(reason), Radius(radius) {}

} // namespace optics
