/*
 * Finds the k in [0, 2] that makes the colour RMS smallest and, separately, the k that makes the
 * colour blur smallest, for a fixed method and glass. KGrid builds and measures the plate for each
 * k on the 0.01 grid at most once, so both searches share evaluations. A coarse pass every 0.1
 * picks a centre, and a fine pass tries every 0.01 within 0.1 of it.
 */
#include "optics/Colour.h"

#include "optics/TraceError.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace optics {

namespace {

// 201 grid points; index i stands for k = i / 100.
constexpr int Hundredths = 200; // k = i / 100, i = 0 .. 200
constexpr int CoarseStep = 10;  // every 0.1 first
// An untraceable k scores infinity, so it loses every strict comparison in Best.
constexpr double Untraceable = std::numeric_limits<double>::infinity();

struct Figures {
    double Rms, Blur;
};

// The colour figures of each k on the 0.01 grid, worked out once when first asked for.
class KGrid {
public:
    KGrid(const Design& d, Method m, double wavelengthNm, double abbe)
        : D(d), M(m), WavelengthNm(wavelengthNm), Abbe(abbe) {}

    const Figures& At(int i) {
        // i must lie in 0..200; each slot is filled on its first request only.
        std::optional<Figures>& f = Cache[static_cast<std::size_t>(i)];
        if (!f)
            f = Evaluate(i);
        return *f;
    }

private:
    Figures Evaluate(int i) const {
        Design d = D;
        d.k = i / 100.0;
        try {
            const ColourError e = ColourOf(Plate(d, M), WavelengthNm, Abbe);
            return {std::max(e.RmsF, e.RmsC), e.BlurMax};
        } catch (const ETraceError&) {
            // A plate that cannot be traced scores infinity instead of ending the whole search.
            return {Untraceable, Untraceable};
        }
    }

    Design D;
    Method M;
    double WavelengthNm;
    double Abbe;
    std::array<std::optional<Figures>, Hundredths + 1> Cache;
};

// The grid index with the smallest figure among first..last in steps of `step`.
int Best(KGrid& grid, double Figures::*figure, int first, int last, int step) {
    // Stays -1 when every figure is infinite or NaN, since no v < infinity holds; on ties the
    // lower k is kept.
    int best = -1;
    double value = Untraceable;
    for (int i = first; i <= last; i += step) {
        const double v = grid.At(i).*figure;
        if (v < value)
            best = i, value = v;
    }
    return best;
}

double SearchK(KGrid& grid, double Figures::*figure) {
    const int coarse = Best(grid, figure, 0, Hundredths, CoarseStep);
    if (coarse < 0)
        return std::numeric_limits<double>::quiet_NaN();
    // The fine range is clamped at the ends, e.g. coarse 0 searches 0..10 and coarse 200 searches
    // 190..200.
    const int first = std::max(0, coarse - CoarseStep);
    const int last = std::min(Hundredths, coarse + CoarseStep);
    return Best(grid, figure, first, last, 1) / 100.0;
}

} // namespace

ColourBestK BestColourK(const Design& d, Method m, double wavelengthNm, double abbe) {
    KGrid grid(d, m, wavelengthNm, abbe);
    const double rms = SearchK(grid, &Figures::Rms);
    // The blur search reuses whatever grid points the RMS search already evaluated.
    return {rms, SearchK(grid, &Figures::Blur)};
}

} // namespace optics
