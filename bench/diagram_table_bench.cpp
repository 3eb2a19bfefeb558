// Every diagram tab against one reference chart timed in the same run: the opening and
// the heaviest state of each tab at 1x (800 x 700) and at 2x (a 1600 x 1400 image with
// device pixel ratio 2), one input step end to end (the handler's model work plus the
// paint), a challenge popup's text refill, and "Save Diagram" as PNG. Each case
// alternates with the reference round by round, so both see the same machine load; the
// table prints medians and the ratio of each case to the reference.
//
// ORSOLAN_BENCH_ROUNDS sets the rounds per case (300 unless set); ORSOLAN_BENCH_STATE
// keeps only the states whose name contains it; ORSOLAN_BENCH_SCALE (1 or 2) keeps one
// scale.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/Orsolan.h"
#include "content/TeachingContent.h"
#include "gui_bench_support.h"
#include "platform/MsgBox.h"
#include "platform/PainterGraphics.h"
#include "platform/PictureExport.h"
#include "support/DiagramStates.h"

namespace orsolan {
namespace {

int Rounds() {
  bool ok = false;
  const int n = qEnvironmentVariableIntValue("ORSOLAN_BENCH_ROUNDS", &ok);
  return ok && n > 0 ? n : 300;
}

bool Chosen(const testing::DiagramState& state) {
  const QString only = qEnvironmentVariable("ORSOLAN_BENCH_STATE");
  return only.isEmpty() || QLatin1String(state.name).contains(only);
}

using namespace bench;

// The reference: a careful hand-written QPainter chart of 800 x 700 with 2,000
// antialiased segments (four polylines of 500 in one-pixel cosmetic pens, each pen set
// once), 100 texts and 4 polygons.
void DrawReferenceChart(QImage& image) {
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.fillRect(QRectF(0, 0, kW, kH), QColor(255, 255, 255));
  p.setPen(Qt::NoPen);
  const QColor fills[4] = {QColor(200, 220, 255), QColor(255, 220, 200), QColor(220, 255, 200),
                           QColor(240, 240, 160)};
  for (int k = 0; k < 4; ++k) {
    p.setBrush(fills[k]);
    QPolygonF poly;
    for (int i = 0; i < 7; ++i) {
      const double a = i * 2 * 3.14159265 / 7;
      poly << QPointF(200 + 400 * (k % 2) + 150 * std::cos(a), 180 + 340 * (k / 2) + 120 * std::sin(a));
    }
    p.drawPolygon(poly);
  }
  const QColor lines[4] = {QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 150, 0), QColor(75, 75, 75)};
  p.setBrush(Qt::NoBrush);
  for (int s = 0; s < 4; ++s) {
    QPen pen(lines[s], 1);
    pen.setCosmetic(true);  // a hairline at any scale
    p.setPen(pen);
    QPolygonF series;
    series.reserve(501);
    for (int i = 0; i <= 500; ++i) {
      const double x = 60 + i * 1.4;
      series << QPointF(x, 350 + 250 * std::sin(i * 0.037 * (s + 1) + s) * std::cos(i * 0.011));
    }
    p.drawPolyline(series);
  }
  QFont font(QStringLiteral("Helvetica"));
  font.setPixelSize(14);
  p.setFont(font);
  p.setPen(QColor(75, 75, 75));
  for (int i = 0; i < 100; ++i) {
    p.drawText(QPointF(20 + (i % 10) * 76, 40 + (i / 10) * 66), QStringLiteral("%1.5 km").arg(i));
  }
}

// One paint of a tab on a whole surface, as the canvas does it.
void Paint(QImage& image, Orsolan& w, const testing::DiagramState& state) {
  QPainter painter(&image);
  PainterGraphics g(painter, kW, kH);
  state.draw(w, g);
}

struct Row {
  QString what;
  double ms = 0;
  double reference = 0;
};

void PrintTable(const char* title, const std::vector<Row>& rows) {
  std::printf("\n%s\n", title);
  std::printf("| %-52s | %9s | %9s | %6s |\n", "case", "median ms", "ref ms", "ratio");
  std::printf("|%s|%s|%s|%s|\n", std::string(54, '-').c_str(), std::string(11, '-').c_str(),
              std::string(11, '-').c_str(), std::string(8, '-').c_str());
  for (const Row& r : rows) {
    if (r.reference > 0) {
      std::printf("| %-52s | %9.3f | %9.3f | %5.2fx |\n", qPrintable(r.what), r.ms, r.reference, r.ms / r.reference);
    } else {
      std::printf("| %-52s | %9.3f | %9s | %6s |\n", qPrintable(r.what), r.ms, "", "");
    }
  }
  std::fflush(stdout);
}

Orsolan& OpenWindow() {
  bench::EnsureGuiApplication();
  Orsolan& w = ::Orsolan();
  w.show();
  return w;
}

// Each chosen state at 1x and 2x: `work` timed round by round, alternating with the
// reference chart at the same scale.
template <class Work>
std::vector<Row> AgainstReference(const QString& prefix, Work&& work) {
  const int rounds = Rounds();
  std::vector<Row> rows;
  for (const testing::DiagramState& state : testing::DiagramStates()) {
    if (!Chosen(state)) continue;
    Orsolan& w = OpenWindow();
    testing::Enter(w, state);
    for (int scale : {1, 2}) {
      if (!ScaleChosen(scale)) continue;
      QImage ref = NewSurface(scale);
      QImage surface = NewSurface(scale);
      Paint(surface, w, state);  // warm-up
      std::vector<double> a, b;
      for (int r = 0; r < rounds; ++r) {
        b.push_back(TimeMs([&] { DrawReferenceChart(ref); }));
        a.push_back(TimeMs([&] { work(w, state, surface, r); }));
      }
      rows.push_back({QStringLiteral("%1%2 at %3x").arg(prefix, QLatin1String(state.name)).arg(scale), Median(a),
                      Median(b)});
    }
    delete &w;
  }
  return rows;
}

void BM_DiagramTable(benchmark::State& st) {
  std::vector<Row> rows;
  for (auto _ : st) {
    rows = AgainstReference(QString(), [](Orsolan& w, const testing::DiagramState& state, QImage& surface, int) {
      Paint(surface, w, state);
    });
  }
  PrintTable("Diagram paints (ratio to the reference chart at the same scale)", rows);
}

// One input step: the handler (model work, labels) and the paint that follows it.
void BM_InputStepTable(benchmark::State& st) {
  std::vector<Row> rows;
  for (auto _ : st) {
    rows = AgainstReference(QStringLiteral("step: "),
                            [](Orsolan& w, const testing::DiagramState& state, QImage& surface, int r) {
                              state.step(w, r % 2 == 0);
                              Paint(surface, w, state);
                            });
  }
  PrintTable("Input step end to end: handler plus paint", rows);
}

// A challenge popup moved to its next item: the handler refills the tab's text area.
void BM_TextRefillTable(benchmark::State& st) {
  const int rounds = Rounds();
  std::vector<Row> rows;
  for (auto _ : st) {
    Orsolan& w = OpenWindow();
    struct Tab {
      const char* name;
      Integer tab;
      PopupMenu* popup;
      TextArea* area;
    };
    const Tab tabs[] = {{"Vertical Atmosphere", 1, w.ChallengesPopupMenuA(), w.ChallengeTextAreaA()},
                        {"Ideal Gas Law", 2, w.ChallengesPopupMenuB(), w.ChallengeTextAreaB()},
                        {"Cloud Basics", 3, w.ChallengesPopupMenuC(), w.ChallengeTextAreaC()},
                        {"Buoyancy", 4, w.ChallengesPopupMenuD(), w.ChallengeTextAreaD()},
                        {"Mountains", 5, w.ChallengesPopupMenuE(), w.ChallengeTextAreaE()},
                        {"Convergence", 6, w.ChallengesPopupMenuF(), w.ChallengeTextAreaF()}};
    std::vector<double> all, allLaidOut;
    for (const Tab& t : tabs) {
      w.NavigationTabPanel()->SetValue(t.tab);
      QCoreApplication::processEvents();
      const Integer n = t.popup->ListCount();
      std::vector<double> a, laidOut;
      for (int r = 0; r < rounds; ++r) {
        const Integer next = (t.popup->ListIndex() + 1) % n;
        // The handler alone, then with the new text laid out in the area as it must be
        // before its paint (pageCount() finishes the layout).
        const double handler = TimeMs([&] { t.popup->SetListIndex(next); });
        const double layout = TimeMs([&] { benchmark::DoNotOptimize(t.area->document()->pageCount()); });
        a.push_back(handler);
        laidOut.push_back(handler + layout);
        t.popup->SetListIndex((next + 1) % n);
        t.area->document()->pageCount();
      }
      // The first pass over the items builds each text once; the rest reuse them.
      rows.push_back({QStringLiteral("text refill: %1").arg(QLatin1String(t.name)), Median(a), 0});
      rows.push_back({QStringLiteral("text refill and layout: %1").arg(QLatin1String(t.name)), Median(laidOut), 0});
      all.insert(all.end(), a.begin(), a.end());
      allLaidOut.insert(allLaidOut.end(), laidOut.begin(), laidOut.end());
    }
    rows.push_back({QStringLiteral("text refill: all tabs"), Median(all), 0});
    rows.push_back({QStringLiteral("text refill and layout: all tabs"), Median(allLaidOut), 0});
    delete &w;
  }
  PrintTable("Challenge popup change: text refill", rows);
}

// "Save Diagram" of each tab's heaviest state as PNG: drawing, encoding, writing.
void BM_ExportTable(benchmark::State& st) {
  const int rounds = std::max(20, Rounds() / 10);
  std::vector<Row> rows;
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("diagram.png"));
  const auto previousDialog = SetSaveFileDialog([&](const QStringList& filters, const QString&) {
    return std::optional<SaveFileChoice>(SaveFileChoice{file, filters.front()});
  });
  const auto previousMsgBox = SetMsgBoxHandler([](const QString&) {});
  for (auto _ : st) {
    const std::vector<testing::DiagramState> states = testing::DiagramStates();
    for (std::size_t i = 1; i < states.size(); i += 2) {
      Orsolan& w = OpenWindow();
      testing::Enter(w, states[i]);
      QImage ref = NewSurface(1);
      std::vector<double> a, b;
      for (int r = 0; r < rounds; ++r) {
        b.push_back(TimeMs([&] { DrawReferenceChart(ref); }));
        a.push_back(TimeMs([&] { w._FileSaveDiagram_Action(); }));
      }
      rows.push_back({QStringLiteral("PNG export: %1").arg(QLatin1String(states[i].name)), Median(a), Median(b)});
      delete &w;
    }
  }
  SetSaveFileDialog(previousDialog);
  SetMsgBoxHandler(previousMsgBox);
  PrintTable("Save Diagram as PNG (ratio to the reference chart at 1x)", rows);
}

// PNG writer settings on the heaviest Mountains picture: encoding time and file size.
void BM_PngWriterSettings(benchmark::State& st) {
  Orsolan& w = OpenWindow();
  const std::vector<testing::DiagramState> states = testing::DiagramStates();
  const testing::DiagramState* mountains = nullptr;
  for (const auto& s : states)
    if (QLatin1String(s.name) == QLatin1String("Mountains, 9 km saturated")) mountains = &s;
  testing::Enter(w, *mountains);
  QImage image = NewSurface(1);
  image.setDevicePixelRatio(1);
  Paint(image, w, *mountains);
  const int rounds = std::max(20, Rounds() / 10);
  for (auto _ : st) {
    std::printf("\nPNG writer settings, Mountains 9 km picture (800 x 700)\n");
    std::printf("| %-28s | %9s | %10s | %9s |\n", "setting", "median ms", "bytes", "lossless");
    struct Setting {
      const char* name;
      int quality;
      int compression;
      bool rgb888;  // handed over as 24-bit RGB rather than the picture's 32-bit RGB
    };
    for (const Setting s : {Setting{"default", -1, -1, false}, Setting{"quality 100 (stored)", 100, -1, false},
                            Setting{"quality 90", 90, -1, false}, Setting{"quality 80", 80, -1, false},
                            Setting{"quality 50", 50, -1, false}, Setting{"compression 20", -1, 20, false},
                            Setting{"default, RGB888", -1, -1, true}, Setting{"quality 80, RGB888", 80, -1, true},
                            Setting{"quality 50, RGB888", 50, -1, true}}) {
      std::vector<double> a;
      QByteArray bytes;
      for (int r = 0; r < rounds; ++r) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        writer.setQuality(s.quality);
        writer.setCompression(s.compression);
        a.push_back(TimeMs([&] {
          writer.write(s.rgb888 ? image.convertToFormat(QImage::Format_RGB888) : image);
        }));
        bytes = buffer.data();
      }
      const bool lossless = QImage::fromData(bytes, "png").convertToFormat(image.format()) == image;
      std::printf("| %-28s | %9.3f | %10lld | %9s |\n", s.name, Median(a), static_cast<long long>(bytes.size()),
                  lossless ? "yes" : "NO");
    }
    std::fflush(stdout);
  }
  delete &w;
}

BENCHMARK(BM_DiagramTable)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InputStepTable)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextRefillTable)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportTable)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngWriterSettings)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orsolan
