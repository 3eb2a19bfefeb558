#include "tabs/buoyancy/BuoyancyTab.h"

#include <utility>

#include "app/Orsolan.h"
#include "model/Numeric.h"
#include "platform/Text.h"
#include "tabs/TabText.h"

namespace orsolan {

namespace {

// A slider value v stands for v/10 - 30 ºC.
double Degrees(Integer v) { return v / 10.0 - 30; }
QString ReadOut(Integer v) { return CelsiusText(Degrees(v)); }

Integer ChosenSounding(Orsolan& w) { return w.AtmProfilePopupMenuD()->ListIndex() + 1; }

// A sounding's surface temperature or dew point on the sliders' scale, truncated toward
// zero; a product that binary rounding leaves a hair from a whole step counts as that
// step (-40.8 ºC gives -108, not -107).
Integer SliderValue(double degrees) { return TruncNearWhole((degrees + 30) * 10); }

void Repaint(Orsolan& w) {
  if (Canvas* canvas = w.BuoyancyCanvasD()) canvas->Refresh(true);
}

}  // namespace

BuoyancyChoices ReadBuoyancyChoices(Orsolan& w) {
  BuoyancyChoices c;
  if (PopupMenu* m = w.AtmProfilePopupMenuD()) c.profile = m->ListIndex();
  if (PopupMenu* m = w.VariablesPopupMenuD()) c.view = m->ListIndex();
  if (CheckBox* b = w.ShowAtmProfileCheckBoxD()) c.showAtmProfile = b->Value();
  if (CheckBox* b = w.ShowIsobarsCheckBoxD()) c.showIsobars = b->Value();
  if (CheckBox* b = w.ShowCloudCheckBoxD()) c.showCloud = b->Value();
  if (ScrollBar* s = w.SfcTempScrollBarD()) c.sfcTemp = s->Value();
  if (ScrollBar* s = w.SfcTdScrollBarD()) c.sfcTd = s->Value();
  return c;
}

void DrawBuoyancyTab(Orsolan& w, Graphics& g) { DrawBuoyancy(g, w, w, ReadBuoyancyChoices(w)); }

void ComputeBuoyancyParcel(Orsolan& w) {
  const Integer n = ChosenSounding(w);
  w.CalculateParcelAscent(w.atmVariable(n, 1, 1), Degrees(w.SfcTempScrollBarD()->Value()),
                          Degrees(w.SfcTdScrollBarD()->Value()), kBuoyancyTopLevel);
  w.CalculateBuoyancyProfile(n, kBuoyancyTopLevel);
  Repaint(w);
}

void LoadBuoyancySounding(Orsolan& w) {
  ScrollBar& temperature = *w.SfcTempScrollBarD();
  ScrollBar& dewPoint = *w.SfcTdScrollBarD();
  const auto before = std::make_pair(temperature.Value(), dewPoint.Value());

  const Integer n = ChosenSounding(w);
  w.ConvertAtmProfileToPressureLevels(n);
  temperature.SetValue(SliderValue(w.atmVariable(n, 1, 3)));
  dewPoint.SetValue(SliderValue(w.atmVariable(n, 1, 4)));

  // A changed value has run the sliders' handlers, the last of which computed the
  // parcel from both final values; unchanged values ran none.
  if (std::make_pair(temperature.Value(), dewPoint.Value()) == before) ComputeBuoyancyParcel(w);
}

void Orsolan::BuoyancyCanvasD_Paint(Canvas&, Graphics& g) { DrawBuoyancyTab(*this, g); }

void Orsolan::AtmProfilePopupMenuD_Change(PopupMenu&) {
  LoadBuoyancySounding(*this);
  ChallengesPopupMenuD()->SetListIndex(0);  // a shown question refills the text itself
  InfoTextD();
}

void Orsolan::SfcTempScrollBarD_ValueChanged(ScrollBar& slider) {
  const Integer v = slider.Value();
  SfcTempOutLabelD()->SetText(ReadOut(v));
  if (v < SfcTdScrollBarD()->Value()) {
    SfcTdScrollBarD()->SetValue(v);  // its handler recomputes
    return;
  }
  ComputeBuoyancyParcel(*this);
}

void Orsolan::SfcTdScrollBarD_ValueChanged(ScrollBar& slider) {
  const Integer v = slider.Value();
  SfcTdOutLabelD()->SetText(ReadOut(v));
  if (SfcTempScrollBarD()->Value() < v) {
    SfcTempScrollBarD()->SetValue(v);  // its handler recomputes
    return;
  }
  ComputeBuoyancyParcel(*this);
}

void Orsolan::VariablesPopupMenuD_Change(PopupMenu& menu) {
  InfoTextD();
  CheckBox& profile = *ShowAtmProfileCheckBoxD();
  switch (menu.ListIndex()) {
    case kBuoyancyViewTemperature:
      profile.SetVisible(true);
      profile.SetCaption(QStringLiteral("Temperature Profile"));
      Repaint(*this);
      break;
    case kBuoyancyViewDensity:
      profile.SetVisible(true);
      profile.SetCaption(QStringLiteral("Density Profile"));
      if (profile.Value())
        Repaint(*this);
      else
        profile.SetValue(true);  // its handler repaints
      break;
    case kBuoyancyViewBuoyancy:
      profile.SetVisible(false);
      ShowIsobarsCheckBoxD()->SetValue(false);
      Repaint(*this);
      break;
    default:
      break;
  }
}

void Orsolan::ShowAtmProfileCheckBoxD_Action(CheckBox&) { Repaint(*this); }
void Orsolan::ShowIsobarsCheckBoxD_Action(CheckBox&) { Repaint(*this); }
void Orsolan::ShowCloudCheckBoxD_Action(CheckBox&) { Repaint(*this); }

}  // namespace orsolan
