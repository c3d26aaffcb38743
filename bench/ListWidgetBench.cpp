// The exact list of a metre-class plate in 1 mm steps (10 001 rows) in the real window on Qt,
// from the menu choice to the moment the list widget holds the text: the optics, the texts, the
// picture and the widget together (Google Benchmark, offscreen).
#include "window/TarvokHosei.h"

#include "vcl/Platform.h"
#include "vcl/qt/QtBackend.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<TarvokHosei::TForm1> MetrePlateWindow() {
    auto form = std::make_unique<TarvokHosei::TForm1>(nullptr);
    form->CreateWindow();
    // H = 1000 cm at f/2, like the start-up design scaled up.
    form->EditKMH->UserEdited("8000");
    form->EditHKei->UserEdited("1000");
    form->Button3->Click();
    return form;
}

void ExactMillimetreListOfAMetrePlate(benchmark::State& state) {
    auto form = MetrePlateWindow();
    auto* list = vcl::qt::WidgetOf(*form->MemoHosei);
    int rows = 0;
    for (auto _ : state) {
        // Alternate the step so that every iteration lists anew: 1 mm, then back to 1 cm
        // (untimed).
        form->Menu->Find("MenuExact")->Click();
        form->Menu->Find("MenuStep1")->Click();
        benchmark::DoNotOptimize(static_cast<QPlainTextEdit*>(list)->document()->blockCount());
        state.PauseTiming();
        rows = form->MemoHosei->Lines.Count();
        form->Menu->Find("MenuStep10")->Click();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(ExactMillimetreListOfAMetrePlate)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vcl::WidgetSystem().Initialize({"Tarvok", "bench", ""});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
