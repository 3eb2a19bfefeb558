/*
 * Connects the Mountains tab's controls to its diagram. Each slider handler rewrites its read-out
 * label and asks the canvas to repaint. The paint handler reads every control into a
 * MountainsChoices and passes it to DrawMountains, with the window serving as both the atmosphere
 * model and the drawing settings. The temperature and dew-point handlers keep the dew point at or
 * below the temperature: when a move would break that, they move the other slider and leave the
 * repaint to its handler.
 */
#include "tabs/mountains/MountainsTab.h"

#include "app/Orsolan.h"
#include "platform/Text.h"
#include "tabs/TabText.h"

namespace orsolan {

namespace {

void RepaintMountains(Orsolan& w) {
  if (Canvas* canvas = w.MechanicalLiftingCanvasE()) canvas->Refresh(true);
}

}  // namespace

// The slider counts tenths of a kilometre, so a value of 25 is shown as 2.5 km with one decimal.
QString MountainHeightText(Integer v) { return Format(v / 10.0, QStringLiteral("0.0")) + QStringLiteral(" km"); }

// The slider counts tenths of a degree from -30 ºC, so 450 gives 45.0 - 30 = 15 ºC and 0 gives -30
// ºC.
QString SeaLevelDegreesText(Integer v) { return CelsiusText(v / 10.0 - 30); }

MountainsChoices ReadMountainsChoices(Orsolan& w) {
  MountainsChoices c;
  if (ScrollBar* s = w.MtnHeightScrollBarE()) c.height = s->Value();
  if (ScrollBar* s = w.SfcTempScrollBarE()) c.temperature = s->Value();
  if (ScrollBar* s = w.SfcTdScrollBarE()) c.dewPoint = s->Value();
  if (CheckBox* b = w.ShowIsobarsCheckBoxE()) c.isobars = b->Value();
  if (CheckBox* b = w.ShowCloudBaseCheckBoxE()) c.cloudBase = b->Value();
  if (CheckBox* b = w.ShowMtnPositionCheckBoxE()) c.readOut = b->Value();
  if (PopupMenu* p = w.VariableDisplayPopupMenuE()) c.variable = p->ListIndex();
  return c;
}

MountainCrossing DrawMountainsTab(Orsolan& w, Graphics& g) {
  // The window is passed twice, once as the atmosphere model and once as the drawing settings; the
  // controls are read afresh on every paint.
  return DrawMountains(g, w, w, ReadMountainsChoices(w));
}

void Orsolan::MechanicalLiftingCanvasE_Paint(Canvas&, Graphics& g) { DrawMountainsTab(*this, g); }

void Orsolan::MtnHeightScrollBarE_ValueChanged(ScrollBar& slider) {
  MtnHeightOutLabelE()->SetText(MountainHeightText(slider.Value()));
  RepaintMountains(*this);
}

void Orsolan::SfcTempScrollBarE_ValueChanged(ScrollBar& slider) {
  const Integer v = slider.Value();
  SfcTempOutLabelE()->SetText(SeaLevelDegreesText(v));
  // If the temperature drops below the dew point, the dew point is pulled down to match. For
  // example, temperature 300 with dew point 350 sets the dew point to 300. Returning here avoids a
  // second repaint.
  if (v < SfcTdScrollBarE()->Value()) {
    SfcTdScrollBarE()->SetValue(v);  // its handler repaints
    return;
  }
  RepaintMountains(*this);
}

void Orsolan::SfcTdScrollBarE_ValueChanged(ScrollBar& slider) {
  const Integer v = slider.Value();
  SfcTdOutLabelE()->SetText(SeaLevelDegreesText(v));
  // This mirrors the temperature handler: a dew point raised above the temperature lifts the
  // temperature to the same value, so dew point ≤ temperature holds after either handler.
  if (SfcTempScrollBarE()->Value() < v) {
    SfcTempScrollBarE()->SetValue(v);  // its handler repaints
    return;
  }
  RepaintMountains(*this);
}

void Orsolan::VariableDisplayPopupMenuE_Change(PopupMenu&) {
  InfoTextE();
  RepaintMountains(*this);
}

void Orsolan::ShowIsobarsCheckBoxE_Action(CheckBox&) { RepaintMountains(*this); }
void Orsolan::ShowCloudBaseCheckBoxE_Action(CheckBox&) { RepaintMountains(*this); }
void Orsolan::ShowMtnPositionCheckBoxE_Action(CheckBox&) { RepaintMountains(*this); }

// The hidden precipitation-threshold slider: its label only; the crossing keeps its own
// fixed threshold.
void Orsolan::CriticalMixingRatioScrollBarE_ValueChanged(ScrollBar& slider) {
  // The slider counts tenths of g/kg, so 25 is shown as 2.5 g/kg. The canvas is still repainted,
  // although the drawing does not read this value.
  CriticalMixingRatioOutLabelE()->SetText(Str(slider.Value() / 10.0) + QStringLiteral(" g/kg"));
  RepaintMountains(*this);
}

}  // namespace orsolan
