// What a Ronchi grating near the focus shows of the camera in autocollimation: the band edges on
// the horizontal diameter, how the bands bend by the rim, and the Ronchigram as a picture of
// bright, dark and outside. Figures only; drawing them is the window's.
//
// Conventions and units:
// - The grating has L lines per mm, clear and dark strips of equal width, its lines parallel to
//   y, in the plane at distance d (mm) from F along the axis, d > 0 towards the mirror. With
//   phase 0 a clear strip's centre lies on the axis; phase φ (in periods) moves the strips by
//   φ / L towards +x. A pupil point is bright when its returning ray crosses a clear strip.
// - Pupil coordinates as in Autocollimation.h: (x, y) with x² + y² <= 1, x across the lines.
//   The returning ray of a pupil point at radius ρ and azimuth α crosses the grating at
//   X(ρ) cos α, X(ρ) the height of the meridional ray (Autocollimation::HeightAt): an axial point
//   source keeps every ray in its meridional plane.
#pragma once

#include "workshop/Autocollimation.h"

#include <cstdint>
#include <vector>

namespace workshop {

struct Grating {
    double LinesPerMm;
    double DistanceMm;
    double Phase; // 0 <= phase < 1, in periods
    bool operator==(const Grating&) const = default;
};

struct BandEdge {
    double At;      // pupil radii, on the horizontal diameter, x > 0
    double Bending; // pupil radii: where the edge meets the rim, across the lines, less At;
                    // > 0 outwards. NaN when the edge does not reach the rim.
};

struct RonchiFigures {
    std::vector<BandEdge> Edges; // x > 0, from the centre out; at most 100
    bool Truncated;              // there are more than 100: bands too fine to see
    double Spacing; // pupil radii between bright bands of a perfect camera, 1/(L d tan θ)
    bool Uniform;   // no edge on the whole diameter: one even brightness
    bool Bright;    // when uniform: bright
    bool Straight;  // every edge bends less than 1 % of Spacing
};

// The edges are found on 64 even steps of ρ and each refined by bisection on the traced rays to
// 1e-12. Throws optics::ETraceError if a ray cannot be traced.
RonchiFigures RonchiFiguresOf(const Autocollimation& camera, const Grating& grating);

enum class RonchiCell : std::uint8_t { Outside, Dark, Bright };

// A square picture `size` pixels wide: pixel (i, j) has its centre at x = (2 i + 1) / size - 1,
// y = 1 - (2 j + 1) / size. X(ρ) / ρ is traced at 128 even steps of ρ and interpolated.
struct Ronchigram {
    int Size = 0;
    std::vector<RonchiCell> Cells; // row by row, top row first
    RonchiCell At(int i, int j) const {
        return Cells[static_cast<std::size_t>(j) * static_cast<std::size_t>(Size) +
                     static_cast<std::size_t>(i)];
    }
};

// The returning rays are traced once per camera; a grating then costs no tracing.
class RonchiTable {
public:
    explicit RonchiTable(const Autocollimation& camera);
    Ronchigram Draw(const Grating& grating, int size) const;

private:
    double FocusZ;
    std::vector<ReturnedRay> Rays; // at ρ = j / 128, j = 0 .. 128 (j = 0 stands for ρ -> 0)
};

// Whether a ray crossing the grating at x (mm) passes a clear strip.
bool ClearAt(const Grating& grating, double xMm);

} // namespace workshop
