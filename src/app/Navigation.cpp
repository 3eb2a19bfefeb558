// The tab panel's Change handler.
#include "app/Orsolan.h"
#include "model/Numeric.h"
#include "tabs/buoyancy/BuoyancyTab.h"
#include "tabs/ideal_gas_law/IdealGasLawTab.h"

namespace orsolan {

namespace {

constexpr Integer kTopLevel = 198;          // the Ideal Gas Law and Cloud Basics ascents
constexpr double kSurfacePressure = 1013;

}  // namespace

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

}  // namespace orsolan
