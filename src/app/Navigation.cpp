// The tab panel's Change handler and the Buoyancy tab's two surface sliders.
#include "app/Navigation.h"

#include <utility>

#include "app/Orsolan.h"
#include "model/Numeric.h"
#include "platform/Text.h"
#include "tabs/ideal_gas_law/IdealGasLawTab.h"

namespace orsolan {

namespace {

constexpr Integer kTopLevel = 198;          // the Ideal Gas Law and Cloud Basics ascents
constexpr Integer kBuoyancyTopLevel = 59;
constexpr double kSurfacePressure = 1013;

// A Buoyancy slider value v stands for v/10 - 30 ºC.
double BuoyancyDegrees(Integer v) { return v / 10.0 - 30; }
QString BuoyancyReadOut(Integer v) { return Format(BuoyancyDegrees(v), "-##.0") + QStringLiteral("ºC"); }

Integer ChosenBuoyancySounding(Orsolan& w) { return w.AtmProfilePopupMenuD()->ListIndex() + 1; }

}  // namespace

void ComputeBuoyancyParcel(Orsolan& w) {
  const Integer k = ChosenBuoyancySounding(w);
  w.CalculateParcelAscent(w.atmVariable(k, 1, 1), BuoyancyDegrees(w.SfcTempScrollBarD()->Value()),
                          BuoyancyDegrees(w.SfcTdScrollBarD()->Value()), kBuoyancyTopLevel);
  w.CalculateBuoyancyProfile(k, kBuoyancyTopLevel);
  w.BuoyancyCanvasD()->Refresh(true);
}

void LoadBuoyancySounding(Orsolan& w) {
  ScrollBar& temperature = *w.SfcTempScrollBarD();
  ScrollBar& dewPoint = *w.SfcTdScrollBarD();
  const auto before = std::make_pair(temperature.Value(), dewPoint.Value());

  w.ConvertAtmProfileToPressureLevels(ChosenBuoyancySounding(w));
  temperature.SetValue(Trunc((w.atmVariable(ChosenBuoyancySounding(w), 1, 3) + 30) * 10));
  dewPoint.SetValue(Trunc((w.atmVariable(ChosenBuoyancySounding(w), 1, 4) + 30) * 10));

  // A changed value has run the sliders' handlers, the last of which computed the
  // parcel from both final values; unchanged values ran none.
  if (std::make_pair(temperature.Value(), dewPoint.Value()) == before) ComputeBuoyancyParcel(w);
}

void Orsolan::NavigationTabPanel_Change(TabPanel& panel) {
  switch (panel.Value()) {
    case 1:
      InfoTextA();
      VerticalAtmosphereCanvasA()->Refresh(true);
      break;
    case 2:
      LiftGasLawParcel(*this);
      InfoTextB();
      GasLawCanvasB()->Refresh(true);
      break;
    case 3:
      CalculateParcelAscent(kSurfacePressure, SfcTempScrollBarC()->Value() / 10.0 - 20,
                            SfcTdScrollBarC()->Value() / 10.0 - 20, kTopLevel);
      InfoTextC();
      CloudBasicsCanvasC()->Refresh(true);
      break;
    case 4:
      LoadBuoyancySounding(*this);
      InfoTextD();
      break;
    case 5:
      InfoTextE();
      MechanicalLiftingCanvasE()->Refresh(true);
      break;
    case 6:
      InfoTextF();
      ConvergenceCanvasF()->Refresh(true);
      break;
    default:  // "Overview", "About"
      break;
  }
}

void Orsolan::SfcTempScrollBarD_ValueChanged(ScrollBar& slider) {
  const Integer v = slider.Value();
  SfcTempOutLabelD()->SetText(BuoyancyReadOut(v));
  if (v < SfcTdScrollBarD()->Value()) {
    SfcTdScrollBarD()->SetValue(v);  // its handler recomputes
    return;
  }
  ComputeBuoyancyParcel(*this);
}

void Orsolan::SfcTdScrollBarD_ValueChanged(ScrollBar& slider) {
  const Integer v = slider.Value();
  SfcTdOutLabelD()->SetText(BuoyancyReadOut(v));
  if (SfcTempScrollBarD()->Value() < v) {
    SfcTempScrollBarD()->SetValue(v);  // its handler recomputes
    return;
  }
  ComputeBuoyancyParcel(*this);
}

}  // namespace orsolan
