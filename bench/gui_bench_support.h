#pragma once
// What the drawing benchmarks share: a headless application (text needs one, the main
// window's controls need widgets) and the drawing settings the main window opens with.
#include <QApplication>

#include "app/DrawingSettings.h"

namespace orsolan::bench {

inline void EnsureGuiApplication() {
  if (QCoreApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "orsolan_bench";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
}

inline DrawingSettings OpeningSettings() { return DrawingSettings::AtOpening(); }

}  // namespace orsolan::bench
