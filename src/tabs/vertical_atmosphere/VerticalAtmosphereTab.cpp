/*
 * Links the Vertical Atmosphere tab's five popup menus and grid switch to its diagram. A menu
 * change refreshes the tab's text and repaints; the grid switch only repaints. On paint, every
 * chooser is read into a VerticalAtmosphereChoices and drawn with the window as both model and
 * settings.
 */
#include "tabs/vertical_atmosphere/VerticalAtmosphereTab.h"

#include "app/Orsolan.h"

namespace orsolan {

namespace {

// When a menu is absent, the index keeps its design value from VerticalAtmosphereChoices.
void ReadIndex(PopupMenu* menu, Integer& index) {
  if (menu) index = menu->ListIndex();
}

void RepaintVerticalAtmosphere(Orsolan& w) {
  if (Canvas* canvas = w.VerticalAtmosphereCanvasA()) canvas->Refresh(true);
}

// A chooser of the diagram: the tab's text follows the variables, the diagram everything.
void ChoiceChanged(Orsolan& w) {
  w.InfoTextA();
  RepaintVerticalAtmosphere(w);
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
  // The window is passed as both the model and the settings.
  DrawVerticalAtmosphere(g, w, w, ReadVerticalAtmosphereChoices(w));
}

void Orsolan::VerticalAtmosphereCanvasA_Paint(Canvas&, Graphics& g) { DrawVerticalAtmosphereTab(*this, g); }

void Orsolan::Profile1PopupMenuA_Change(PopupMenu&) { ChoiceChanged(*this); }
void Orsolan::Variable1PopupMenuA_Change(PopupMenu&) { ChoiceChanged(*this); }
void Orsolan::Profile2PopupMenuA_Change(PopupMenu&) { ChoiceChanged(*this); }
void Orsolan::Variable2PopupMenuA_Change(PopupMenu&) { ChoiceChanged(*this); }
void Orsolan::VerticalAxisPopupMenuA_Change(PopupMenu&) { ChoiceChanged(*this); }
// The grid does not affect the tab's text, so this handler only repaints.
void Orsolan::GridCheckBoxA_Action(CheckBox&) { RepaintVerticalAtmosphere(*this); }

}  // namespace orsolan
