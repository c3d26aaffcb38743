#include "vcl/LineRaster.h"

#include <algorithm>
#include <cstdint>

namespace vcl {

namespace {

// One axis of a line: where it starts, how far it goes, and how many pixels the clip area has
// along it. A difference of two ints needs 33 bits, hence 64-bit fields.
struct Axis {
    std::int64_t start;
    std::int64_t delta;
    std::int64_t limit;
};

std::uint64_t Magnitude(std::int64_t value) {
    return static_cast<std::uint64_t>(value < 0 ? -value : value);
}

// step * minorDelta / majorLength rounded to nearest, an exact half going to the smaller value.
// step, majorLength and |minorDelta| are all below 2^32, so their product fits an unsigned
// 64-bit word and the quotient and remainder are exact on any compiler, without __int128.
std::int64_t RoundedMinorOffset(std::uint64_t step, std::uint64_t majorLength,
                                std::int64_t minorDelta) {
    const std::uint64_t product = step * Magnitude(minorDelta);
    const std::uint64_t whole = product / majorLength;
    const std::uint64_t twiceRest = 2 * (product % majorLength);
    if (minorDelta >= 0) {
        // whole + rest/length: only more than a half rounds up.
        return static_cast<std::int64_t>(whole + (twiceRest > majorLength ? 1U : 0U));
    }
    // -(whole + rest/length): a half already rounds away from zero, to the smaller value.
    return -static_cast<std::int64_t>(whole + (twiceRest >= majorLength ? 1U : 0U));
}

// Steps 0 .. length-1 along the major axis are drawn; only those landing in [0, limit) are
// visited, so a line reaching far outside costs no more than one across the clip area.
template <typename PlotMajorMinor>
void WalkMajorAxis(const Axis& major, const Axis& minor, PlotMajorMinor plot) {
    const std::uint64_t length = Magnitude(major.delta);
    const std::int64_t direction = major.delta > 0 ? 1 : -1;
    const std::int64_t lastDrawnStep = static_cast<std::int64_t>(length) - 1;
    // Position at `step` is major.start + direction * step.
    const std::int64_t firstStep =
        std::max<std::int64_t>(0, direction > 0 ? -major.start : major.start - (major.limit - 1));
    const std::int64_t lastStep = std::min<std::int64_t>(
        lastDrawnStep, direction > 0 ? major.limit - 1 - major.start : major.start);
    for (std::int64_t step = firstStep; step <= lastStep; ++step) {
        const std::int64_t minorAt =
            minor.start + RoundedMinorOffset(static_cast<std::uint64_t>(step), length, minor.delta);
        if (minorAt >= 0 && minorAt < minor.limit) {
            plot(static_cast<int>(major.start + direction * step), static_cast<int>(minorAt));
        }
    }
}

} // namespace

void RasterizeLine(TPoint from, TPoint to, int clipWidth, int clipHeight,
                   const std::function<void(int x, int y)>& plot) {
    const Axis x{from.X, std::int64_t{to.X} - from.X, clipWidth};
    const Axis y{from.Y, std::int64_t{to.Y} - from.Y, clipHeight};
    if (clipWidth <= 0 || clipHeight <= 0 || (x.delta == 0 && y.delta == 0)) {
        return;
    }
    // A 45-degree diagonal counts as y-major; its pixels are the same either way.
    if (Magnitude(x.delta) > Magnitude(y.delta)) {
        WalkMajorAxis(x, y, [&](int major, int minor) { plot(major, minor); });
    } else {
        WalkMajorAxis(y, x, [&](int major, int minor) { plot(minor, major); });
    }
}

} // namespace vcl
