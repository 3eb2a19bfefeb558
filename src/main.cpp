// Orsolan: an interactive teaching program on the physics of air.
#include "app/MainMenuBar.h"
#include "app/Orsolan.h"
#include "app/OrsolanApp.h"

int main(int argc, char** argv) {
  // High-resolution drawing is always on in Qt 6.
  orsolan::OrsolanApp app(argc, argv);
  app.Constructor();
  app.SetVersionData(orsolan::OrsolanVersionData());
  app.MenuBar = &MainMenuBar();
  // Late start-up: the main window builds itself, opens, and is kept by Qt's
  // widget tree from here on.
  Orsolan();
  app.Event_Open();
  return app.exec();
}
