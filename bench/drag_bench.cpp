// Drags: a control moved one way through its range, as a user drags a slider or walks a
// popup, so that every paint is of a state not painted before. A repaint of a state
// already seen can reuse what the fast way keeps (line pictures, oval masks, text
// images); a drag mostly cannot, so it measures what the kept things cost when they do
// not pay off.
//
// BM_DragTable: each tab's heaviest state, one control moved through up to 60 states;
// each state painted once the fast way and once the plain way (PainterGraphics::SetPlain),
// the order alternating from state to state, each paint on a fresh surface. Every pass
// of a drag starts from empty stores. Medians over all passes, the ratio of the medians
// (fast / plain), the median of the per-state ratios, and the first pass's median against
// the later passes' (near 1 for the fast way when emptying the stores leaves nothing
// behind); the resident memory before the first drag and after the last.
//
// BM_WayTable: each fast way of the drawing surface (raster/Switches.h) switched off in
// turn: the warm repaint of each heavy state, on against off round by round, and the
// tab's main drag run with the way on and with it off.
//
// ORSOLAN_BENCH_SCALE (1 or 2) keeps one scale; ORSOLAN_BENCH_STATE keeps the states (and
// drags) whose name contains it; ORSOLAN_DRAG_PASSES sets the passes per drag (3 unless
// set); ORSOLAN_BENCH_ROUNDS sets the warm repaint rounds of the way table (100 unless
// set); ORSOLAN_BENCH_WAY keeps the ways whose name contains it.
#include <benchmark/benchmark.h>

#include <QHash>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/Orsolan.h"
#include "gui_bench_support.h"
#include "platform/PainterGraphics.h"
#include "platform/raster/Stores.h"
#include "platform/raster/Switches.h"
#include "support/DiagramStates.h"


namespace orsolan {
namespace {

int EnvInt(const char* name, int fallback) {
  bool ok = false;
  const int n = qEnvironmentVariableIntValue(name, &ok);
  return ok && n > 0 ? n : fallback;
}

bool NameChosen(const char* variable, const char* name) {
  const QString only = qEnvironmentVariable(variable);
  return only.isEmpty() || QLatin1String(name).contains(only, Qt::CaseInsensitive);
}

using namespace bench;

// One paint of a tab on `image`, as the canvas does it, timed from the painter's begin
// to its end (the surface's waiting lines and ovals are drawn by its destructor).
double TimedPaint(QImage& image, Orsolan& w, const testing::DiagramState& state, bool plain) {
  return TimeMs([&] {
    QPainter painter(&image);
    PainterGraphics g(painter, kW, kH);
    g.SetPlain(plain);
    state.draw(w, g);
  });
}

// Resident memory of this process, in kB (0 where /proc is not there).
long ResidentKb() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return 0;
  long kb = 0;
  char line[256];
  while (std::fgets(line, sizeof line, status)) {
    if (std::sscanf(line, "VmRSS: %ld", &kb) == 1) break;
  }
  std::fclose(status);
  return kb;
}

Orsolan& OpenWindow() {
  bench::EnsureGuiApplication();
  Orsolan& w = ::Orsolan();
  w.show();
  return w;
}

const testing::DiagramState& StateNamed(const std::vector<testing::DiagramState>& states, const char* name) {
  for (const auto& s : states)
    if (QLatin1String(s.name) == QLatin1String(name)) return s;
  std::fprintf(stderr, "no diagram state named \"%s\"\n", name);
  std::abort();
}

// ---------------------------------------------------------------- the drags

constexpr int kMostStates = 60;

// A drag: from its tab's heaviest state, `count` states set one after another by `set`.
struct Drag {
  const char* name;
  const char* state;  // the heaviest state of the tab, entered before each pass
  std::function<int(Orsolan&)> count;
  std::function<void(Orsolan&, int)> set;  // the i-th state; returns with it set
};

using SliderOf = ScrollBar* (Orsolan::*)();
using PopupOf = PopupMenu* (Orsolan::*)();

// The i-th of n values spread evenly from `from` to `to`, both included.
Integer Spread(Integer from, Integer to, int i, int n) {
  if (n <= 1) return from;
  return from + static_cast<Integer>(std::lround(static_cast<double>(to - from) * i / (n - 1)));
}

int SliderStates(Integer from, Integer to) {
  return static_cast<int>(std::min<Integer>(kMostStates, std::abs(to - from) + 1));
}

// A slider moved from `from` to `to` (Top and Bottom: the slider's own bounds, At: a
// value), in even steps of whole notches.
Drag SliderDrag(const char* name, const char* state, SliderOf slider, std::function<Integer(ScrollBar&)> from,
                std::function<Integer(ScrollBar&)> to) {
  return Drag{name, state,
              [=](Orsolan& w) {
                ScrollBar& s = *(w.*slider)();
                return SliderStates(from(s), to(s));
              },
              [=](Orsolan& w, int i) {
                ScrollBar& s = *(w.*slider)();
                const Integer v = Spread(from(s), to(s), i, SliderStates(from(s), to(s)));
                s.SetValue(v);
                if (s.Value() != v) std::fprintf(stderr, "%s: slider held at %lld, not %lld\n", name,
                                                 static_cast<long long>(s.Value()), static_cast<long long>(v));
              }};
}

Integer Top(ScrollBar& s) { return s.Maximum(); }
Integer Bottom(ScrollBar& s) { return s.Minimum(); }
std::function<Integer(ScrollBar&)> At(Integer v) {
  return [v](ScrollBar&) { return v; };
}

// A popup walked through its items from the first to the last.
Drag PopupDrag(const char* name, const char* state, PopupOf popup) {
  return Drag{name, state, [=](Orsolan& w) { return static_cast<int>((w.*popup)()->ListCount()); },
              [=](Orsolan& w, int i) { (w.*popup)()->SetListIndex(i); }};
}

constexpr const char* kVertical = "Vertical Atmosphere, grid, log p, 109 levels";
constexpr const char* kGasLaw = "Ideal Gas Law, all boxes";
constexpr const char* kCloud = "Cloud Basics, heavy";
constexpr const char* kBuoyancy = "Buoyancy, heavy";
constexpr const char* kMountains = "Mountains, 9 km saturated";
constexpr const char* kConvergence = "Convergence, all overlays";

// The first drag of each tab is its main one (the way table runs only those).
std::vector<Drag> Drags() {
  // The convergence overlays show one at a time: each scenario with each overlay.
  const Drag convergence{
      "Convergence: scenarios x overlays", kConvergence,
      [](Orsolan& w) { return static_cast<int>(w.ScenarioPopupMenuF()->ListCount()) * 3; },
      [](Orsolan& w, int i) {
        w.ScenarioPopupMenuF()->SetListIndex(i / 3);
        CheckBox* overlays[3] = {w.ShowConvergenceCheckBoxF(), w.ShowPrecipitationCheckBoxF(),
                                 w.ShowClimateRegimesCheckBoxF()};
        overlays[i % 3]->SetValue(true);  // its handler unticks the other two
      }};
  return {
      PopupDrag("Vertical Atmosphere: profile 2 items", kVertical, &Orsolan::Profile2PopupMenuA),
      PopupDrag("Vertical Atmosphere: profile 1 items", kVertical, &Orsolan::Profile1PopupMenuA),
      SliderDrag("Ideal Gas Law: pressure 1013 -> 200 mb", kGasLaw, &Orsolan::PressureScrollBarB, Top, Bottom),
      // The surface slider's value v stands for v/10 - 20 ºC: 500 -> 300 is 30 -> 10 ºC.
      SliderDrag("Cloud Basics: surface 30 -> 10 C", kCloud, &Orsolan::SfcTempScrollBarC, At(500), At(300)),
      SliderDrag("Cloud Basics: parcel 1013 -> 200 mb", kCloud, &Orsolan::AltitudeScrollBarC, Top, Bottom),
      // v stands for v/10 - 30 ºC: 600 -> -120 is 30 -> -42 ºC.
      SliderDrag("Buoyancy: surface 30 -> -42 C", kBuoyancy, &Orsolan::SfcTempScrollBarD, Top, Bottom),
      // v stands for v/10 - 30 ºC. The air stays saturated as it cools (the dew point
      // follows), and below about -5 ºC nothing falls out: every colder state paints as
      // the one before, so the drag stops at -4 ºC.
      SliderDrag("Mountains: sea level 30 -> -4 C", kMountains, &Orsolan::SfcTempScrollBarE, Top, At(260)),
      SliderDrag("Mountains: height 9 -> 1 km", kMountains, &Orsolan::MtnHeightScrollBarE, Top, Bottom),
      convergence,
  };
}

bool DragChosen(const Drag& d) {
  return NameChosen("ORSOLAN_BENCH_STATE", d.state) || NameChosen("ORSOLAN_BENCH_STATE", d.name);
}

// One pass of a drag from empty stores: the fast paint of each state, and the plain
// one when `plain` is given, alternating which goes first. `same` counts the states
// whose fast picture equals an earlier one's (none, when every state is new).
void RunDrag(Orsolan& w, const testing::DiagramState& state, const Drag& d, int scale, std::vector<double>& fast,
             std::vector<double>* plain, std::vector<double>* ratios, int* same) {
  testing::Enter(w, state);
  raster::EmptyStores();
  const int n = d.count(w);
  std::vector<std::size_t> seen;  // the fast pictures so far, hashed
  for (int i = 0; i < n; ++i) {
    d.set(w, i);
    QImage a = NewSurface(scale);
    QImage b = plain ? NewSurface(scale) : QImage();
    double f = 0, p = 0;
    if (!plain || i % 2 == 0) {
      f = TimedPaint(a, w, state, false);
      if (plain) p = TimedPaint(b, w, state, true);
    } else {
      p = TimedPaint(b, w, state, true);
      f = TimedPaint(a, w, state, false);
    }
    fast.push_back(f);
    if (plain) {
      plain->push_back(p);
      if (ratios && p > 0) ratios->push_back(f / p);
    }
    if (same) {
      const std::size_t key = qHashBits(a.constBits(), static_cast<std::size_t>(a.sizeInBytes()));
      if (std::find(seen.begin(), seen.end(), key) != seen.end()) ++*same;
      seen.push_back(key);
    }
  }
}

int Passes() { return EnvInt("ORSOLAN_DRAG_PASSES", 3); }

void SetAllWays(bool on) {
  for (std::size_t k = 0; k < raster::kWays; ++k) raster::SetOn(static_cast<raster::Way>(k), on);
}

void BM_DragTable(benchmark::State& st) {
  struct Row {
    QString drag;
    int scale = 1;
    int states = 0;
    int same = 0;
    double fast = 0, plain = 0, perState = 0;
    double fastFirst = 0, plainFirst = 0;  // first pass against the later ones
  };
  std::vector<Row> rows;
  long before = 0, after = 0;
  for (auto _ : st) {
    SetAllWays(true);
    const std::vector<testing::DiagramState> states = testing::DiagramStates();
    const std::vector<Drag> drags = Drags();
    Orsolan& w = OpenWindow();
    testing::Enter(w, StateNamed(states, drags.front().state));
    before = ResidentKb();
    const int passes = Passes();
    for (const Drag& d : drags) {
      if (!DragChosen(d)) continue;
      const testing::DiagramState& state = StateNamed(states, d.state);
      for (int scale : {1, 2}) {
        if (!ScaleChosen(scale)) continue;
        Row row{QLatin1String(d.name), scale};
        std::vector<double> fast, plain, ratios;
        for (int pass = 0; pass < passes; ++pass) {
          RunDrag(w, state, d, scale, fast, &plain, &ratios, pass == 0 ? &row.same : nullptr);
          if (pass == 0) row.states = static_cast<int>(fast.size());
        }
        // With the stores emptied before each pass, the later passes should be no
        // faster than the first beyond what Qt itself keeps (the plain column).
        const auto firstAgainstRest = [&](const std::vector<double>& v) {
          const auto split = v.begin() + row.states;
          const double rest = Median(std::vector<double>(split, v.end()));
          return rest > 0 ? Median(std::vector<double>(v.begin(), split)) / rest : 0.0;
        };
        row.fastFirst = firstAgainstRest(fast);
        row.plainFirst = firstAgainstRest(plain);
        row.fast = Median(fast);
        row.plain = Median(plain);
        row.perState = Median(ratios);
        rows.push_back(row);
      }
    }
    after = ResidentKb();  // the stores of the last pass still held
    delete &w;
  }
  std::printf("\nDrags: each state new, fast against plain, %d passes from empty stores\n", Passes());
  std::printf("| %-38s | %5s | %6s | %9s | %9s | %10s | %10s | %13s | %14s |\n", "drag", "scale", "states",
              "fast ms", "plain ms", "fast/plain", "per state", "fast 1st/rest", "plain 1st/rest");
  std::printf("|%s|%s|%s|%s|%s|%s|%s|%s|%s|\n", std::string(40, '-').c_str(), std::string(7, '-').c_str(),
              std::string(8, '-').c_str(), std::string(11, '-').c_str(), std::string(11, '-').c_str(),
              std::string(12, '-').c_str(), std::string(12, '-').c_str(), std::string(15, '-').c_str(),
              std::string(16, '-').c_str());
  for (const Row& r : rows) {
    const auto ratio = [](double x) { return x > 0 ? QStringLiteral("%1x").arg(x, 0, 'f', 2) : QString(); };
    std::printf("| %-38s | %4dx | %6d | %9.3f | %9.3f | %9.2fx | %9.2fx | %13s | %14s |\n", qPrintable(r.drag),
                r.scale, r.states, r.fast, r.plain, r.plain > 0 ? r.fast / r.plain : 0.0, r.perState,
                qPrintable(ratio(r.fastFirst)), qPrintable(ratio(r.plainFirst)));
    if (r.same > 0) std::printf("|   note: %d of these states painted as an earlier one\n", r.same);
  }
  std::printf("Resident memory: %ld kB before the first drag, %ld kB after the last, growth %.1f MB; "
              "the surface's stores hold %.1f MB (at most %.1f MB)\n",
              before, after, (after - before) / 1024.0, static_cast<double>(raster::StoredBytes()) / (1 << 20),
              static_cast<double>(raster::kStoredBytesAtMost) / (1 << 20));
  std::fflush(stdout);
}

// ---------------------------------------------------------------- the ways

void BM_WayTable(benchmark::State& st) {
  struct Row {
    const char* way;
    const char* state;
    int scale = 1;
    double warmOn = 0, warmRatio = 0, dragOn = 0, dragRatio = 0;
  };
  std::vector<Row> rows;
  const int rounds = EnvInt("ORSOLAN_BENCH_ROUNDS", 100);
  for (auto _ : st) {
    SetAllWays(true);
    const std::vector<testing::DiagramState> states = testing::DiagramStates();
    const std::vector<Drag> drags = Drags();
    Orsolan& w = OpenWindow();
    int order = 0;  // flips which of on and off runs its drag first
    for (std::size_t k = 0; k < raster::kWays; ++k) {
      if (!NameChosen("ORSOLAN_BENCH_WAY", raster::kWayNames[k])) continue;
      const auto way = static_cast<raster::Way>(k);
      const char* done = nullptr;  // the drags are in tab order: the first of each tab is its main one
      for (const Drag& d : drags) {
        if (done && QLatin1String(done) == QLatin1String(d.state)) continue;
        done = d.state;
        if (!NameChosen("ORSOLAN_BENCH_STATE", d.state)) continue;
        const testing::DiagramState& state = StateNamed(states, d.state);
        for (int scale : {1, 2}) {
          if (!ScaleChosen(scale)) continue;
          // Warm: the same state again and again, on and off alternating round by round.
          testing::Enter(w, state);
          // One surface for both, since where an image lies in memory can change its
          // paints' times by a few percent; every diagram paints its whole background.
          QImage surface = NewSurface(scale);
          raster::SetOn(way, true);
          TimedPaint(surface, w, state, false);
          raster::SetOn(way, false);
          TimedPaint(surface, w, state, false);
          std::vector<double> a, b;
          for (int r = 0; r < rounds; ++r) {
            for (int turn = 0; turn < 2; ++turn) {
              const bool wayOn = (r + turn) % 2 == 0;
              raster::SetOn(way, wayOn);
              (wayOn ? a : b).push_back(TimedPaint(surface, w, state, false));
            }
          }
          // The drag, once each way from empty stores, after one run not counted: the
          // first run of a drag pays for more than the stores (Qt's own caches fill
          // too), which would count against whichever of on and off ran first.
          std::vector<double> dragOn, dragOff, priming;
          raster::SetOn(way, true);
          RunDrag(w, state, d, scale, priming, nullptr, nullptr, nullptr);
          // On, off, off, on (or the other way round), so that neither gains by going first.
          for (int turn = 0; turn < 4; ++turn) {
            const bool wayOn = ((order + turn) % 2 == 0) != (turn >= 2);
            raster::SetOn(way, wayOn);
            RunDrag(w, state, d, scale, wayOn ? dragOn : dragOff, nullptr, nullptr, nullptr);
          }
          ++order;
          raster::SetOn(way, true);
          Row row{raster::kWayNames[k], d.state, scale};
          row.warmOn = Median(a);
          row.warmRatio = Median(b) > 0 ? Median(a) / Median(b) : 0;
          row.dragOn = Median(dragOn);
          row.dragRatio = Median(dragOff) > 0 ? Median(dragOn) / Median(dragOff) : 0;
          rows.push_back(row);
        }
      }
    }
    SetAllWays(true);
    delete &w;
  }
  std::printf("\nFast ways on against off (below 1: the way pays; warm: %d rounds of the same state; drag: "
              "the tab's main drag from empty stores)\n",
              rounds);
  std::printf("| %-24s | %-44s | %5s | %10s | %7s | %10s | %7s |\n", "way", "state", "scale", "warm on ms",
              "on/off", "drag on ms", "on/off");
  std::printf("|%s|%s|%s|%s|%s|%s|%s|\n", std::string(26, '-').c_str(), std::string(46, '-').c_str(),
              std::string(7, '-').c_str(), std::string(12, '-').c_str(), std::string(9, '-').c_str(),
              std::string(12, '-').c_str(), std::string(9, '-').c_str());
  for (const Row& r : rows) {
    std::printf("| %-24s | %-44s | %4dx | %10.3f | %6.2fx | %10.3f | %6.2fx |\n", r.way, r.state, r.scale, r.warmOn,
                r.warmRatio, r.dragOn, r.dragRatio);
  }
  std::fflush(stdout);
}

BENCHMARK(BM_DragTable)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WayTable)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orsolan
