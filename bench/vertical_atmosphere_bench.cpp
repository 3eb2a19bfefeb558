// The Vertical Atmosphere diagram drawn on the 800 x 700 picture of the export: the
// canvas repaints it on every change of a chooser, so it must fit well inside a frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "gui_bench_support.h"
#include "model/AtmosphereModel.h"
#include "platform/Picture.h"
#include "tabs/vertical_atmosphere/VerticalAtmosphereDrawing.h"

namespace orsolan {
namespace {

const AtmosphereModel& Soundings() {
  static const std::unique_ptr<AtmosphereModel> model = [] {
    auto m = std::make_unique<AtmosphereModel>();
    m->OpenModel();
    return m;
  }();
  return *model;
}

void DrawOnPicture(benchmark::State& state, VerticalAtmosphereChoices choices) {
  bench::EnsureGuiApplication();
  const DrawingSettings s = bench::OpeningSettings();
  Picture picture(800, 700, 32, RGB(255, 255, 240));
  for (auto _ : state) {
    DrawVerticalAtmosphere(picture.Graphics(), Soundings(), s, choices);
    benchmark::DoNotOptimize(picture.Image().constBits());  // finishes the drawing
  }
}

void BM_VerticalAtmosphereDefault(benchmark::State& state) { DrawOnPicture(state, {}); }
BENCHMARK(BM_VerticalAtmosphereDefault)->Unit(benchmark::kMillisecond);

void BM_VerticalAtmosphereGrid(benchmark::State& state) {
  VerticalAtmosphereChoices c;
  c.grid = true;
  DrawOnPicture(state, c);
}
BENCHMARK(BM_VerticalAtmosphereGrid)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orsolan
