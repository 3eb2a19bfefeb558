// One whole "Save Diagram" of the Vertical Atmosphere tab: drawing on a new 800 x 700
// picture, encoding it as PNG and writing the file.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "export/DiagramExport.h"
#include "platform/PictureExport.h"
#include "gui_bench_support.h"
#include "model/AtmosphereModel.h"
#include "platform/MsgBox.h"
#include "tabs/vertical_atmosphere/VerticalAtmosphereDrawing.h"

namespace orsolan {
namespace {

void BM_SaveVerticalAtmosphereAsPng(benchmark::State& state) {
  bench::EnsureGuiApplication();
  AtmosphereModel model;
  model.OpenModel();
  const DrawingSettings s = bench::OpeningSettings();
  QTemporaryDir dir;
  const QString file = dir.filePath("diagram.png");
  const auto previousDialog = SetSaveFileDialog([&](const QStringList& filters, const QString&) {
    return std::optional<SaveFileChoice>(SaveFileChoice{file, filters.front()});
  });
  bool saved = false;
  const auto previousMsgBox = SetMsgBoxHandler([&](const QString& text) { saved = text == SavedText(); });
  DiagramTable diagrams;
  diagrams[1].draw = [&](Graphics& g) { DrawVerticalAtmosphere(g, model, s, {}); };

  for (auto _ : state) {
    SaveDiagram(1, diagrams);
    if (!saved) state.SkipWithError("the picture was not saved");
  }
  SetSaveFileDialog(previousDialog);
  SetMsgBoxHandler(previousMsgBox);
}
BENCHMARK(BM_SaveVerticalAtmosphereAsPng)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orsolan
