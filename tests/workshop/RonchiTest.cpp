// The Ronchi test: the double pass against what the optics' single pass implies, the reference
// band edges of the start-up design, and the picture against the traced rays.
#include "workshop/Ronchi.h"
#include "optics/Trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using optics::Method;
using workshop::Autocollimation;
using workshop::Grating;

constexpr optics::Design Startup{12.6, 100, 1.52, 1.1};

Autocollimation Camera(Method m, const optics::Design& d = Startup) {
    return Autocollimation(optics::Plate(d, m));
}

// A perfect camera sends every ray back along its outgoing path: through F, and at the plane d
// at d tan θ. Any slip in the refraction, the flat or the mirror would break this.
TEST(Autocollimation, ExactPlateReturnsEveryRayThroughTheFocus) {
    for (const optics::Design& d :
         {Startup, optics::Design{25, 100, 1.52, 1.1}, optics::Design{12.6, 100, 1.9, 2}}) {
        const Autocollimation camera = Camera(Method::Exact, d);
        for (int i = 1; i <= 20; ++i) {
            const double rho = i / 20.0;
            EXPECT_NEAR(camera.HeightAt(rho, 0), 0, 1e-11);
            EXPECT_NEAR(camera.HeightAt(rho, 0.1), 0.1 * rho * camera.RimTangent(), 1e-11);
        }
    }
}

// The single pass of an axial ray (optics/Trace.h) crosses the focal plane at ε; reversed, and
// doubled by the second pass, the returning ray crosses it at about 2 ε. Its mirror point seen
// from F names the pupil point. The two differ by the small change of zone between the passes:
// 3e-6 cm is 1e-4 of a strip of the coarsest grating the window is used with (4 lines/mm).
TEST(Autocollimation, DoublePassDoublesTheSinglePassAberration) {
    const optics::Plate plate(Startup, Method::Classical);
    const Autocollimation camera(plate);
    const double zF = optics::FocusFromCentre(Startup);
    const auto single = [&](double h) {
        return optics::TraceAxialRay(Startup.R, Startup.n, h, plate.At(h));
    };
    const auto seen = [&](const optics::TracedRay& r) {
        return r.MirrorPoint.Y / (r.MirrorPoint.Z - zF);
    };
    const double rim = seen(single(Startup.H));
    EXPECT_NEAR(rim, camera.RimTangent(), 5e-4 * rim);
    double largest = 0;
    for (int i = 1; i <= 20; ++i) {
        const optics::TracedRay r = single(Startup.H * i / 20);
        const double eps = optics::HeightAt(r, zF);
        largest = std::max(largest, std::abs(eps));
        EXPECT_NEAR(camera.HeightAt(seen(r) / rim, 0), 2 * eps, 3e-6)
            << "zone " << Startup.H * i / 20;
    }
    EXPECT_GT(largest, 1e-3); // cm: the classical plate's aberration is there to be doubled
}

struct EdgeRow {
    std::string Name;
    Method M;
    double DistanceMm;
    std::vector<workshop::BandEdge> Edges;
    bool Straight;
};

class ReferenceEdges : public testing::TestWithParam<EdgeRow> {};

// L = 4 lines/mm, phase 0. Edges to the 5 digits quoted, bending to 4. The classical plate's
// outer bending comes out -0.0886 and +0.1165 (quoted elsewhere as -0.0887 and +0.1163): the
// edges themselves agree to the last digit, and the single-pass estimate above gives the same.
TEST_P(ReferenceEdges, MatchTheQuotedFigures) {
    const EdgeRow& row = GetParam();
    const workshop::RonchiFigures f =
        workshop::RonchiFiguresOf(Camera(row.M), Grating{4, row.DistanceMm, 0});
    ASSERT_EQ(f.Edges.size(), row.Edges.size());
    for (std::size_t i = 0; i < f.Edges.size(); ++i) {
        EXPECT_NEAR(f.Edges[i].At, row.Edges[i].At, 6e-6) << "edge " << i;
        EXPECT_NEAR(f.Edges[i].Bending, row.Edges[i].Bending, 6e-5) << "edge " << i;
    }
    EXPECT_EQ(f.Straight, row.Straight);
    EXPECT_FALSE(f.Uniform);
}

INSTANTIATE_TEST_SUITE_P(
    StartupDesign, ReferenceEdges,
    testing::Values(EdgeRow{"ExactInside", Method::Exact, 1, {{0.24114, 0}, {0.72341, 0}}, true},
                    EdgeRow{"ExactOutside", Method::Exact, -1, {{0.24114, 0}, {0.72341, 0}}, true},
                    EdgeRow{"ClassicalOutside",
                            Method::Classical,
                            -1,
                            {{0.24556, -0.0335}, {0.724945, -0.0886}},
                            false},
                    EdgeRow{"ClassicalInside",
                            Method::Classical,
                            1,
                            {{0.23726, 0.0423}, {0.722255, 0.1165}},
                            false}),
    [](const auto& row) { return row.param.Name; });

// At the focus both plates return every ray within a quarter of a strip of the axis.
TEST(RonchiFigures, AtTheFocusThePupilIsEvenlyBright) {
    for (const Method m : {Method::Exact, Method::Classical}) {
        const workshop::RonchiFigures f = workshop::RonchiFiguresOf(Camera(m), Grating{4, 0, 0});
        EXPECT_TRUE(f.Uniform);
        EXPECT_TRUE(f.Bright);
        EXPECT_TRUE(f.Edges.empty());
        const workshop::Ronchigram picture = workshop::RonchiTable(Camera(m)).Draw({4, 0, 0}, 60);
        for (const workshop::RonchiCell cell : picture.Cells)
            EXPECT_NE(cell, workshop::RonchiCell::Dark);
    }
}

// Half a period of phase swaps clear and dark strips: the same edges, and dark at the focus.
TEST(RonchiFigures, HalfAPeriodSwapsTheStrips) {
    const Autocollimation camera = Camera(Method::Classical);
    const workshop::RonchiFigures a = workshop::RonchiFiguresOf(camera, Grating{4, 1, 0});
    const workshop::RonchiFigures b = workshop::RonchiFiguresOf(camera, Grating{4, 1, 0.5});
    ASSERT_EQ(a.Edges.size(), b.Edges.size());
    for (std::size_t i = 0; i < a.Edges.size(); ++i)
        EXPECT_NEAR(a.Edges[i].At, b.Edges[i].At, 1e-12);
    EXPECT_FALSE(workshop::RonchiFiguresOf(camera, Grating{4, 0, 0.5}).Bright);
}

// Every pixel of the picture against its own traced ray, except within a hair of an edge where
// the table's interpolation may fall either way.
TEST(Ronchigram, PixelsFollowTheTracedRays) {
    for (const Method m : {Method::Exact, Method::Classical}) {
        const Autocollimation camera = Camera(m);
        const Grating g{4, 1, 0.3};
        const workshop::Ronchigram picture = workshop::RonchiTable(camera).Draw(g, 101);
        int checked = 0;
        for (int j = 0; j < picture.Size; j += 3)
            for (int i = 0; i < picture.Size; i += 3) {
                const double x = (2.0 * i + 1) / picture.Size - 1;
                const double y = 1 - (2.0 * j + 1) / picture.Size;
                const double rho = std::hypot(x, y);
                if (rho > 1) {
                    EXPECT_EQ(picture.At(i, j), workshop::RonchiCell::Outside);
                    continue;
                }
                const double xMm = camera.HeightAt(rho, 0.1) * 10 * x / rho;
                const double u = xMm * g.LinesPerMm - g.Phase;
                const double fromEdge = std::abs(std::abs(u - std::round(u)) - 0.25);
                if (fromEdge < 1e-6)
                    continue;
                EXPECT_EQ(picture.At(i, j), workshop::ClearAt(g, xMm) ? workshop::RonchiCell::Bright
                                                                      : workshop::RonchiCell::Dark)
                    << i << ", " << j;
                ++checked;
            }
        EXPECT_GT(checked, 800);
    }
}

// Phase 0 puts a clear strip's centre on the axis; its edges sit a quarter period either side.
TEST(Ronchigram, ClearStripsAreCentredOnTheAxisAtPhaseZero) {
    const Grating g{4, 1, 0};
    EXPECT_TRUE(workshop::ClearAt(g, 0));
    EXPECT_TRUE(workshop::ClearAt(g, 0.0624));
    EXPECT_FALSE(workshop::ClearAt(g, 0.0626));
    EXPECT_FALSE(workshop::ClearAt(g, -0.0626));
    EXPECT_TRUE(workshop::ClearAt(g, 0.25));
    EXPECT_TRUE(workshop::ClearAt({4, 1, 0.25}, 0.0626));
}

} // namespace

namespace {

// A fine grating far from the focus: hundreds of bands, of which the search keeps the innermost
// hundred, in order.
TEST(RonchiFigures, TooManyBandsStopTheSearch) {
    const workshop::RonchiFigures f =
        workshop::RonchiFiguresOf(Camera(Method::Exact), Grating{200, 100, 0});
    EXPECT_TRUE(f.Truncated);
    ASSERT_EQ(f.Edges.size(), 100u);
    EXPECT_TRUE(std::is_sorted(f.Edges.begin(), f.Edges.end(),
                               [](const auto& a, const auto& b) { return a.At < b.At; }));
    // Straight bands of a perfect camera: edge m lies (m / 2 + 1/4) spacings out, m = 0, 1, ...
    EXPECT_NEAR(f.Edges[0].At, f.Spacing / 4, 1e-9);
    EXPECT_NEAR(f.Edges[99].At, f.Spacing * (99.0 / 2 + 0.25), 1e-9);
}

} // namespace
