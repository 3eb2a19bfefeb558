#include "tabs/ideal_gas_law/IdealGasLawTab.h"

#include "app/Orsolan.h"
#include "platform/Text.h"

namespace orsolan {

namespace {

constexpr double kSurfacePressure = 1013;
constexpr Integer kTopLevel = 198;
constexpr double kMixingRatioFactor = 622.0049440002209;

double SurfaceTemperature(Orsolan& w) { return w.SfcTempScrollBarB()->Value() / 10.0; }
double WaterShare(Orsolan& w) { return w.WaterPercentScrollBarB()->Value() / 100.0; }

// The dew point at the surface of the tab's water share; T only picks the formula's branch.
double SurfaceDewPoint(Orsolan& w, double t) {
  return w.CalculateDewpointTemperature(kSurfacePressure, MixingRatioOfWaterShare(WaterShare(w)), t);
}

void Repaint(Orsolan& w) {
  if (Canvas* canvas = w.GasLawCanvasB()) canvas->Refresh(true);
}

void LiftAndRepaint(Orsolan& w, double t, double td) {
  w.CalculateParcelAscent(kSurfacePressure, t, td, kTopLevel);
  Repaint(w);
}

// Ticking one of the two lattices unticks the other.
void LatticeSwitched(Orsolan& w, CheckBox& own, CheckBox* other) {
  if (own.Value() && other && other->Value()) other->SetValue(false);
  Repaint(w);
}

}  // namespace

double MixingRatioOfWaterShare(double percent) {
  return kMixingRatioFactor * percent / (100 - percent);
}

double WaterShareOfMixingRatio(double mixingRatio) {
  return 100 * mixingRatio / (mixingRatio + kMixingRatioFactor);
}

void LiftGasLawParcel(Orsolan& w) {
  const double t = SurfaceTemperature(w);
  w.CalculateParcelAscent(kSurfacePressure, t, SurfaceDewPoint(w, t), kTopLevel);
}

IdealGasLawChoices ReadIdealGasLawChoices(Orsolan& w) {
  IdealGasLawChoices c;
  if (ScrollBar* p = w.PressureScrollBarB()) c.pressure = p->Value();
  if (ScrollBar* water = w.WaterPercentScrollBarB()) c.water = water->Value();
  auto read = [](CheckBox* box, bool& value) {
    if (box) value = box->Value();
  };
  read(w.ShowAtmPropertiesCheckBoxB(), c.atmProperties);
  read(w.ShowExternalPressureCheckBoxB(), c.externalPressure);
  read(w.ShowParcelPressureCheckBoxB(), c.parcelPressure);
  read(w.ShowMoleculesCheckBoxB(), c.molecules);
  read(w.ChemicalCompositionCheckBoxB(), c.composition);
  return c;
}

void DrawIdealGasLawTab(Orsolan& w, Graphics& g) {
  DrawIdealGasLaw(g, w, w, ReadIdealGasLawChoices(w));
}

void Orsolan::GasLawCanvasB_Paint(Canvas&, Graphics& g) { DrawIdealGasLawTab(*this, g); }

void Orsolan::PressureScrollBarB_ValueChanged(ScrollBar& slider) {
  PressureOutLabelB()->SetText(Str(slider.Value()) + QStringLiteral(" mb"));
  Repaint(*this);
}

void Orsolan::SfcTempScrollBarB_ValueChanged(ScrollBar& slider) {
  SfcTempOutLabelB()->SetText(Format(slider.Value() / 10.0, "##.0") + QStringLiteral("ºC"));
  const double t = SurfaceTemperature(*this);
  const double td = SurfaceDewPoint(*this, t);
  if (td > t) {
    // Too much vapour for the new temperature: down to the saturation share, whose
    // handler lifts the parcel.
    CalculateMixingRatiosRelativeHumidity(kSurfacePressure, t, t);
    WaterPercentScrollBarB()->SetValue(Trunc(100 * WaterShareOfMixingRatio(MixingRatio)));
    return;
  }
  LiftAndRepaint(*this, t, td);
}

void Orsolan::WaterPercentScrollBarB_ValueChanged(ScrollBar& slider) {
  WaterPercentOutLabelB()->SetText(Format(slider.Value() / 100.0, "#.00") + QStringLiteral("%"));
  const double t = SurfaceTemperature(*this);
  const double td = SurfaceDewPoint(*this, t);
  if (td > t) {
    // Too much vapour for the temperature: up to the 0.1-ºC step at or below the dew
    // point, whose handler finishes. A dew point less than a step above the temperature
    // leaves that slider where it was, which fires nothing, so its handler is run here.
    ScrollBar* temperature = SfcTempScrollBarB();
    const Integer before = temperature->Value();
    temperature->SetValue(Trunc(10 * td));
    if (temperature->Value() == before) SfcTempScrollBarB_ValueChanged(*temperature);
    return;
  }
  LiftAndRepaint(*this, t, td);
}

void Orsolan::ShowAtmPropertiesCheckBoxB_Action(CheckBox&) { Repaint(*this); }
void Orsolan::ShowExternalPressureCheckBoxB_Action(CheckBox&) { Repaint(*this); }
void Orsolan::ShowParcelPressureCheckBoxB_Action(CheckBox&) { Repaint(*this); }

void Orsolan::ShowMoleculesCheckBoxB_Action(CheckBox& box) {
  LatticeSwitched(*this, box, ChemicalCompositionCheckBoxB());
}

void Orsolan::ChemicalCompositionCheckBoxB_Action(CheckBox& box) {
  LatticeSwitched(*this, box, ShowMoleculesCheckBoxB());
}

}  // namespace orsolan
