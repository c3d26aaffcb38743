// How long the workshop takes: the vacuum figures of the start-up design, and a 300 × 300
// Ronchigram of both plates from scratch (exact plate, rim rays, the traced table, the picture,
// the band edges), and the same for a new grating alone.
#include "workshop/Ronchi.h"
#include "workshop/Vacuum.h"

#include <benchmark/benchmark.h>

namespace {

constexpr optics::Design Startup{12.6, 100, 1.52, 1.1};

void VacuumFiguresAtStartup(benchmark::State& state) {
    const workshop::VacuumSetup setup{workshop::GlassPresets()[0].Data, 10, 12.6, 12.6, 7};
    for (auto _ : state)
        benchmark::DoNotOptimize(workshop::VacuumFiguresOf(Startup, setup));
}
BENCHMARK(VacuumFiguresAtStartup)->Unit(benchmark::kMicrosecond);

void RonchigramsOfBothPlates(benchmark::State& state) {
    const workshop::Grating grating{4, 1, 0};
    for (auto _ : state)
        for (const optics::Method m : {optics::Method::Exact, optics::Method::Classical}) {
            const workshop::Autocollimation camera{optics::Plate(Startup, m)};
            benchmark::DoNotOptimize(workshop::RonchiTable(camera).Draw(grating, 300));
            benchmark::DoNotOptimize(workshop::RonchiFiguresOf(camera, grating));
        }
}
BENCHMARK(RonchigramsOfBothPlates)->Unit(benchmark::kMillisecond);

// A new grating on the same design: the traced tables are kept, only pictures and edges change.
void NewGratingForBothPlates(benchmark::State& state) {
    const workshop::Autocollimation exact{optics::Plate(Startup, optics::Method::Exact)};
    const workshop::Autocollimation classical{optics::Plate(Startup, optics::Method::Classical)};
    const workshop::RonchiTable exactTable(exact), classicalTable(classical);
    const workshop::Grating grating{4, -1, 0.25};
    for (auto _ : state) {
        benchmark::DoNotOptimize(exactTable.Draw(grating, 300));
        benchmark::DoNotOptimize(classicalTable.Draw(grating, 300));
        benchmark::DoNotOptimize(workshop::RonchiFiguresOf(exact, grating));
        benchmark::DoNotOptimize(workshop::RonchiFiguresOf(classical, grating));
    }
}
BENCHMARK(NewGratingForBothPlates)->Unit(benchmark::kMillisecond);

} // namespace
