// How long the optics take: the exact list at start-up in 1 mm steps, the exact list of a
// 1000 cm plate in 1 mm steps, and the whole analysis of the start-up design.
#include "optics/Analysis.h"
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

} // namespace
