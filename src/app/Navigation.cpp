// The tab panel's Change handler.
#include "app/Orsolan.h"
#include "model/Numeric.h"
#include "tabs/buoyancy/BuoyancyTab.h"

namespace orsolan {

namespace {

constexpr Integer kTopLevel = 198;          // the Ideal Gas Law and Cloud Basics ascents
constexpr double kSurfacePressure = 1013;
constexpr double kMixingRatioFactor = 622.0049440002209;

}  // namespace

void Orsolan::NavigationTabPanel_Change(TabPanel& panel) {
  switch (panel.Value()) {
    case 1:
      InfoTextA();
      VerticalAtmosphereCanvasA()->Refresh(true);
      break;
    case 2: {
      const double t = SfcTempScrollBarB()->Value() / 10.0;
      const double s = WaterPercentScrollBarB()->Value() / 100.0;
      const double w = s * kMixingRatioFactor / (100 - s);
      CalculateParcelAscent(kSurfacePressure, t, CalculateDewpointTemperature(kSurfacePressure, w, t), kTopLevel);
      InfoTextB();
      GasLawCanvasB()->Refresh(true);
      break;
    }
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
