/*
 * Binds each saveable tab's drawing routine to the main window and passes the current tab's index
 * to SaveDiagram.
 */
#include "app/Orsolan.h"
#include "export/DiagramExport.h"
#include "tabs/buoyancy/BuoyancyTab.h"
#include "tabs/cloud_basics/CloudBasicsTab.h"
#include "tabs/convergence/ConvergenceTab.h"
#include "tabs/ideal_gas_law/IdealGasLawTab.h"
#include "tabs/mountains/MountainsTab.h"
#include "tabs/vertical_atmosphere/VerticalAtmosphereTab.h"

namespace orsolan {

// The drawing routine of each tab that has a diagram to save, by the tab panel's value.
DiagramTable ExportableDiagrams(Orsolan& w) {
  // Cells 0 and 7 keep an empty draw, so those tabs are refused. Every cell keeps
  // kWindowBackground.
  DiagramTable t;
  // The lambdas hold w by reference, so the table must not outlive the window.
  t[1].draw = [&w](Graphics& g) { DrawVerticalAtmosphereTab(w, g); };
  t[2].draw = [&w](Graphics& g) { DrawIdealGasLawTab(w, g); };
  t[3].draw = [&w](Graphics& g) { DrawCloudBasicsTab(w, g); };
  t[4].draw = [&w](Graphics& g) { DrawBuoyancyTab(w, g); };
  t[5].draw = [&w](Graphics& g) { DrawMountainsTab(w, g); };
  t[6].draw = [&w](Graphics& g) { DrawConvergenceTab(w, g); };
  return t;
}

bool Orsolan::_FileSaveDiagram_Action() {
  TabPanel* panel = NavigationTabPanel();
  // With no panel, -1 is passed and SaveDiagram refuses it.
  return SaveDiagram(panel ? panel->Value() : -1, ExportableDiagrams(*this));
}

}  // namespace orsolan
