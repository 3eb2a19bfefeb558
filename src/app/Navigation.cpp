// The tab panel's Change handler.
#include "app/Orsolan.h"
#include "model/Numeric.h"
#include "tabs/buoyancy/BuoyancyTab.h"
#include "tabs/cloud_basics/CloudBasicsTab.h"
#include "tabs/ideal_gas_law/IdealGasLawTab.h"

namespace orsolan {

// Prepares the tab the panel now shows. For values 1 to 6 it shows that tab's info text, and for
// some tabs it first sets up a parcel or a sounding.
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
    // No repaint is called here for tab 3.
    case 3:
      LiftCloudBasicsParcel(*this);
      InfoTextC();
      break;
    case 4:
      // No repaint is called here: the slider handlers recompute, or LoadBuoyancySounding does it
      // itself.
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
