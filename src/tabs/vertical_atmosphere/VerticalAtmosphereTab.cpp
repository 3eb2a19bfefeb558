#include "tabs/vertical_atmosphere/VerticalAtmosphereTab.h"

#include "app/Orsolan.h"

namespace orsolan {

namespace {

void ReadIndex(PopupMenu* menu, Integer& index) {
  if (menu) index = menu->ListIndex();
}

}  // namespace

VerticalAtmosphereChoices ReadVerticalAtmosphereChoices(Orsolan& w) {
  VerticalAtmosphereChoices c;
  ReadIndex(w.Profile1PopupMenuA(), c.profile1);
  ReadIndex(w.Variable1PopupMenuA(), c.variable1);
  ReadIndex(w.Profile2PopupMenuA(), c.profile2);
  ReadIndex(w.Variable2PopupMenuA(), c.variable2);
  ReadIndex(w.VerticalAxisPopupMenuA(), c.verticalAxis);
  if (CheckBox* grid = w.GridCheckBoxA()) c.grid = grid->Value();
  return c;
}

void DrawVerticalAtmosphereTab(Orsolan& w, Graphics& g) {
  DrawVerticalAtmosphere(g, w, w, ReadVerticalAtmosphereChoices(w));
}

void Orsolan::VerticalAtmosphereCanvasA_Paint(Canvas&, Graphics& g) { DrawVerticalAtmosphereTab(*this, g); }

}  // namespace orsolan
