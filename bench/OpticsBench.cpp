// How long the optics take: the exact list at start-up in 1 mm steps, the exact list of a
// 1000 cm plate in 1 mm steps, the whole analysis of the start-up design, and the field: all the
// spot-diagram window's figures, and one field angle at one colour.
#include "optics/Analysis.h"
#include "optics/Field.h"
#include "optics/Plate.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr optics::Design Startup{12.6, 100, 1.52, 1.1};

// Rows r = i × 1 mm for i = 0 … round(H / 1 mm), as the window lists them.
std::vector<double> MillimetreRows(double H) {
    std::vector<double> radii;
    const auto rows = static_cast<int>(H * 10 + 0.5);
    for (int i = 0; i <= rows; ++i)
        radii.push_back(i * 0.1);
    return radii;
}

void ExactListAtStartup(benchmark::State& state) {
    const std::vector<double> radii = MillimetreRows(Startup.H); // 127 rows
    for (auto _ : state)
        benchmark::DoNotOptimize(optics::Depths(Startup, optics::Method::Exact, radii));
    state.counters["rows"] = static_cast<double>(radii.size());
}
BENCHMARK(ExactListAtStartup)->Unit(benchmark::kMicrosecond);

// A 1000 cm plate at f/2 (R 8000 cm): 10 001 rows.
void ExactListOfAMetrePlate(benchmark::State& state) {
    const optics::Design d{1000, 8000, 1.52, 1.1};
    const std::vector<double> radii = MillimetreRows(d.H);
    for (auto _ : state)
        benchmark::DoNotOptimize(optics::Depths(d, optics::Method::Exact, radii));
    state.counters["rows"] = static_cast<double>(radii.size());
}
BENCHMARK(ExactListOfAMetrePlate)->Unit(benchmark::kMillisecond);

void AnalysisAtStartup(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            optics::Analyse(Startup, optics::Method::Classical, optics::Conditions{}));
}
BENCHMARK(AnalysisAtStartup)->Unit(benchmark::kMillisecond);

// The same with the exact plate in use: its k searches trace an exact plate for each k.
void AnalysisAtStartupExact(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            optics::Analyse(Startup, optics::Method::Exact, optics::Conditions{}));
}
BENCHMARK(AnalysisAtStartupExact)->Unit(benchmark::kMillisecond);

// Everything the spot-diagram window shows, for the start-up design (its mirror as large as the
// plate) and for a 30 cm mirror: four spots in three colours and both methods' curves.
void FieldViewAtStartup(benchmark::State& state) {
    const auto method = static_cast<optics::Method>(state.range(0));
    const optics::Conditions c{550, 64.2, static_cast<double>(state.range(1)) / 10};
    for (auto _ : state)
        benchmark::DoNotOptimize(optics::ViewField(Startup, method, c, 1.0));
}
BENCHMARK(FieldViewAtStartup)
    ->ArgsProduct({{0, 1}, {252, 300}})
    ->ArgNames({"exact", "mirror_mm"})
    ->Unit(benchmark::kMillisecond);

// One field angle (1°) at the design wavelength: the plate's camera made once.
void OneFieldAngleMono(benchmark::State& state) {
    const auto method = static_cast<optics::Method>(state.range(0));
    const optics::FieldTracer tracer(optics::CameraOf(optics::Plate(Startup, method), method, 30),
                                     {});
    const optics::ColourIndices n{Startup.n, Startup.n, Startup.n};
    for (auto _ : state)
        benchmark::DoNotOptimize(tracer.At(n, 3.14159265358979323846 / 180, false));
}
BENCHMARK(OneFieldAngleMono)->Arg(0)->Arg(1)->ArgName("exact")->Unit(benchmark::kMillisecond);

} // namespace
