/*
 * Connects the main window's Convergence controls to the shared drawing. On each paint, the
 * scenario popup and the three overlay boxes are read into a ConvergenceChoices, and the window
 * itself is handed to DrawConvergence as both the model and the drawing settings. Every control
 * change only asks the canvas to repaint, after the overlay handlers untick the other two boxes.
 */
#include "tabs/convergence/ConvergenceTab.h"

#include "app/Orsolan.h"

namespace orsolan {

namespace {

void RepaintConvergence(Orsolan& w) {
  // With no canvas there is nothing to repaint, and the call does nothing.
  if (Canvas* canvas = w.ConvergenceCanvasF()) canvas->Refresh(true);
}

// At most one overlay shows: ticking a box unticks the other two (each of their own
// handlers then finds its box unticked and only asks for a repaint).
void OverlayToggled(Orsolan& w, CheckBox& box, CheckBox* first, CheckBox* second) {
  if (box.Value()) {
    if (first) first->SetValue(false);
    if (second) second->SetValue(false);
  }
  RepaintConvergence(w);
}

}  // namespace

ConvergenceChoices ReadConvergenceChoices(Orsolan& w) {
  ConvergenceChoices c;
  // Each missing control leaves the struct's default, which is scenario 0 with only precipitation
  // on.
  if (PopupMenu* scenario = w.ScenarioPopupMenuF()) c.scenario = scenario->ListIndex();
  if (CheckBox* box = w.ShowConvergenceCheckBoxF()) c.showConvergence = box->Value();
  if (CheckBox* box = w.ShowPrecipitationCheckBoxF()) c.showPrecipitation = box->Value();
  if (CheckBox* box = w.ShowClimateRegimesCheckBoxF()) c.showClimateRegimes = box->Value();
  return c;
}

void DrawConvergenceTab(Orsolan& w, Graphics& g) {
  DrawConvergence(g, w, w, ReadConvergenceChoices(w));
}

void Orsolan::ConvergenceCanvasF_Paint(Canvas&, Graphics& g) { DrawConvergenceTab(*this, g); }

void Orsolan::ScenarioPopupMenuF_Change(PopupMenu&) { RepaintConvergence(*this); }

void Orsolan::ShowConvergenceCheckBoxF_Action(CheckBox& box) {
  OverlayToggled(*this, box, ShowPrecipitationCheckBoxF(), ShowClimateRegimesCheckBoxF());
}

void Orsolan::ShowPrecipitationCheckBoxF_Action(CheckBox& box) {
  OverlayToggled(*this, box, ShowConvergenceCheckBoxF(), ShowClimateRegimesCheckBoxF());
}

void Orsolan::ShowClimateRegimesCheckBoxF_Action(CheckBox& box) {
  OverlayToggled(*this, box, ShowConvergenceCheckBoxF(), ShowPrecipitationCheckBoxF());
}

}  // namespace orsolan
