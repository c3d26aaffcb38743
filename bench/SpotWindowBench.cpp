// How long the spot-diagram window takes to work out and draw everything it shows for the
// start-up design: the field's figures (optics), the four spot pictures, the plot and the text.
#include "window/SpotPicture.h"
#include "window/SpotText.h"
#include "window/TarvokSpotDesign.h"

#include <benchmark/benchmark.h>

namespace {

constexpr optics::Design Startup{12.6, 100, 1.52, 1.1};

void SpotWindowAtStartup(benchmark::State& state) {
    const auto method = static_cast<optics::Method>(state.range(0));
    const optics::Conditions c{550, 64.2, static_cast<double>(state.range(1)) / 10};
    vcl::TBitmap spot(TarvokHosei::SpotPictureSize, TarvokHosei::SpotPictureSize);
    vcl::TBitmap plot(632, 170);
    for (auto _ : state) {
        const optics::FieldView view = optics::ViewField(Startup, method, c, 1.0);
        const TarvokHosei::SpotScale scale =
            TarvokHosei::ChooseSpotScale(view, TarvokHosei::SpotPictureSize);
        for (const optics::Spot& s : view.Spots)
            TarvokHosei::DrawSpot(spot.Canvas(), spot.Width(), spot.Height(), s, view.AiryRadius,
                                  scale);
        TarvokHosei::DrawFieldPlot(plot.Canvas(), plot.Width(), plot.Height(), view, method);
        benchmark::DoNotOptimize(TarvokHosei::SpotLines(view, Startup.R));
    }
}
BENCHMARK(SpotWindowAtStartup)
    ->ArgsProduct({{0, 1}, {252, 300}})
    ->ArgNames({"exact", "mirror_mm"})
    ->Unit(benchmark::kMillisecond);

} // namespace
