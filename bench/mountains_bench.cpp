// The Mountains diagram drawn on the 800 x 700 picture of the export: every repaint
// works out the whole crossing anew, one step per millibar of cloud on either slope, so
// the tallest cloudy mountain is the case to watch while a slider is dragged.
#include <benchmark/benchmark.h>

#include "gui_bench_support.h"
#include "model/AtmosphereModel.h"
#include "platform/Picture.h"
#include "platform/RecordingGraphics.h"
#include "tabs/mountains/MountainsDrawing.h"

namespace orsolan {
namespace {

void DrawOnPicture(benchmark::State& state, const MountainsChoices& choices) {
  bench::EnsureGuiApplication();
  const DrawingSettings s = bench::OpeningSettings();
  AtmosphereModel model;
  model.OpenModel();
  Picture picture(800, 700, 32, RGB(255, 255, 240));
  for (auto _ : state) {
    DrawMountains(picture.Graphics(), model, s, choices);
    benchmark::DoNotOptimize(picture.Image().constBits());  // finishes the drawing
  }
}

void BM_MountainsOpening(benchmark::State& state) { DrawOnPicture(state, {}); }
BENCHMARK(BM_MountainsOpening)->Unit(benchmark::kMillisecond);

// The tallest mountain with saturated surface air, isobars and the cloud base shown.
MountainsChoices TallSaturated() {
  MountainsChoices c;
  c.height = 90;
  c.temperature = 600;
  c.dewPoint = 600;
  c.isobars = true;
  c.cloudBase = true;
  return c;
}

void BM_MountainsTallSaturated(benchmark::State& state) { DrawOnPicture(state, TallSaturated()); }
BENCHMARK(BM_MountainsTallSaturated)->Unit(benchmark::kMillisecond);

// The same crossing on a surface that only records the calls: the crossing's own work.
void BM_MountainsTallSaturatedRecorded(benchmark::State& state) {
  bench::EnsureGuiApplication();
  const DrawingSettings s = bench::OpeningSettings();
  AtmosphereModel model;
  model.OpenModel();
  const MountainsChoices c = TallSaturated();
  for (auto _ : state) {
    RecordingGraphics g(800, 700);
    benchmark::DoNotOptimize(DrawMountains(g, model, s, c));
  }
}
BENCHMARK(BM_MountainsTallSaturatedRecorded)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orsolan
