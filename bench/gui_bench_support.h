#pragma once
// What the drawing benchmarks share: a headless application (text needs one, the main
// window's controls need widgets) and the drawing settings the main window opens with.
#include <QApplication>
#include <QImage>
#include <QInputDevice>
#include <algorithm>
#include <chrono>
#include <vector>

#include "app/DrawingSettings.h"

namespace orsolan::bench {

inline void EnsureGuiApplication() {
  if (QCoreApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt's list of input devices is made before the application, so that it is gone only
  // after the application, which deletes the devices a key event brings into it.
  (void)QInputDevice::devices();
  static int argc = 1;
  static char name[] = "orsolan_bench";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
}

inline DrawingSettings OpeningSettings() { return DrawingSettings::AtOpening(); }

// Whether ORSOLAN_BENCH_SCALE, when set, keeps `scale`.
inline bool ScaleChosen(int scale) {
  bool ok = false;
  const int only = qEnvironmentVariableIntValue("ORSOLAN_BENCH_SCALE", &ok);
  return !ok || only == scale;
}

template <class F>
double TimeMs(F&& f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A diagram's surface, 800 x 700 drawing pixels at `scale` device pixels each.
inline constexpr int kW = 800;
inline constexpr int kH = 700;
inline QImage NewSurface(int scale) {
  QImage image(kW * scale, kH * scale, QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  image.fill(QColor(255, 255, 240));
  return image;
}

}  // namespace orsolan::bench
