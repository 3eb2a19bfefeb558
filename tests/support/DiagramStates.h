#pragma once
// Named states of the six diagram tabs, set through the main window's controls so that
// the handlers compute what they compute for a user; shared by tests and benchmarks.
#include <functional>
#include <vector>

#include "app/Orsolan.h"
#include "platform/Controls.h"
#include "tabs/buoyancy/BuoyancyTab.h"
#include "tabs/cloud_basics/CloudBasicsTab.h"
#include "tabs/convergence/ConvergenceTab.h"
#include "tabs/ideal_gas_law/IdealGasLawTab.h"
#include "tabs/mountains/MountainsTab.h"
#include "tabs/vertical_atmosphere/VerticalAtmosphereTab.h"

namespace orsolan::testing {

struct DiagramState {
  const char* name;
  Integer tab;                             // the tab panel's value, 1 .. 6
  std::function<void(Orsolan&)> set;       // moves the controls (after the tab is selected)
  std::function<void(Orsolan&, Graphics&)> draw;  // the tab's Paint
  // One input step as a user makes it (a slider moved by one, or a popup changed),
  // `forth` alternating, so that repeated steps go back and forth.
  std::function<void(Orsolan&, bool forth)> step;
};

inline void Tick(CheckBox* box) {
  if (box) box->SetValue(true);
}

inline void SlideTo(ScrollBar* s, Integer v) {
  if (s) s->SetValue(v);
}

inline void StepSlider(ScrollBar* s, bool forth) {
  if (s) s->SetValue(s->Value() + (forth ? -1 : 1));
}

inline void StepPopup(PopupMenu* p, bool forth) {
  if (p) p->SetListIndex(p->ListIndex() + (forth ? 1 : -1));
}

// Each tab's opening state and its heaviest state: every overlay switched on, the most
// levels, the tallest saturated mountain.
inline std::vector<DiagramState> DiagramStates() {
  const auto drawA = [](Orsolan& w, Graphics& g) { DrawVerticalAtmosphereTab(w, g); };
  const auto drawB = [](Orsolan& w, Graphics& g) { DrawIdealGasLawTab(w, g); };
  const auto drawC = [](Orsolan& w, Graphics& g) { DrawCloudBasicsTab(w, g); };
  const auto drawD = [](Orsolan& w, Graphics& g) { DrawBuoyancyTab(w, g); };
  const auto drawE = [](Orsolan& w, Graphics& g) { DrawMountainsTab(w, g); };
  const auto drawF = [](Orsolan& w, Graphics& g) { DrawConvergenceTab(w, g); };
  const auto stepA = [](Orsolan& w, bool f) { StepPopup(w.Profile2PopupMenuA(), f); };
  const auto stepB = [](Orsolan& w, bool f) { StepSlider(w.PressureScrollBarB(), f); };
  const auto stepC = [](Orsolan& w, bool f) { StepSlider(w.SfcTempScrollBarC(), f); };
  const auto stepD = [](Orsolan& w, bool f) { StepSlider(w.SfcTempScrollBarD(), f); };
  const auto stepE = [](Orsolan& w, bool f) { StepSlider(w.SfcTempScrollBarE(), f); };
  const auto stepF = [](Orsolan& w, bool f) { StepPopup(w.ScenarioPopupMenuF(), f); };
  const auto none = [](Orsolan&) {};
  return {
      {"Vertical Atmosphere, opening", 1, none, drawA, stepA},
      {"Vertical Atmosphere, grid, log p, 109 levels", 1,
       [](Orsolan& w) {
         w.Profile1PopupMenuA()->SetListIndex(6);
         w.Profile2PopupMenuA()->SetListIndex(5);
         w.Variable2PopupMenuA()->SetListIndex(1);
         w.VerticalAxisPopupMenuA()->SetListIndex(2);
         Tick(w.GridCheckBoxA());
       },
       drawA, stepA},
      {"Ideal Gas Law, opening", 2, none, drawB, stepB},
      {"Ideal Gas Law, all boxes", 2,
       [](Orsolan& w) {
         Tick(w.ShowAtmPropertiesCheckBoxB());
         Tick(w.ShowExternalPressureCheckBoxB());
         Tick(w.ShowParcelPressureCheckBoxB());
         Tick(w.ShowMoleculesCheckBoxB());
         Tick(w.ChemicalCompositionCheckBoxB());
         SlideTo(w.PressureScrollBarB(), 600);
       },
       drawB, stepB},
      {"Cloud Basics, opening", 3, none, drawC, stepC},
      {"Cloud Basics, heavy", 3,
       [](Orsolan& w) {
         Tick(w.ShowIsobarsCheckBoxC());
         Tick(w.ShowCloudCheckBoxC());
         Tick(w.ShowAtmDataCheckBoxC());
         SlideTo(w.SfcTempScrollBarC(), 450);
         SlideTo(w.SfcTdScrollBarC(), 400);
         SlideTo(w.AltitudeScrollBarC(), 300);
       },
       drawC, stepC},
      {"Buoyancy, opening", 4, none, drawD, stepD},
      {"Buoyancy, heavy", 4,
       [](Orsolan& w) {
         Tick(w.ShowAtmProfileCheckBoxD());
         Tick(w.ShowIsobarsCheckBoxD());
         Tick(w.ShowCloudCheckBoxD());
         SlideTo(w.SfcTempScrollBarD(), 600);
         SlideTo(w.SfcTdScrollBarD(), 590);
       },
       drawD, stepD},
      {"Mountains, opening", 5, none, drawE, stepE},
      {"Mountains, 9 km saturated", 5,
       [](Orsolan& w) {
         SlideTo(w.MtnHeightScrollBarE(), 90);
         SlideTo(w.SfcTempScrollBarE(), 600);
         SlideTo(w.SfcTdScrollBarE(), 600);
         Tick(w.ShowIsobarsCheckBoxE());
         Tick(w.ShowCloudBaseCheckBoxE());
       },
       drawE, stepE},
      {"Convergence, opening", 6, none, drawF, stepF},
      {"Convergence, all overlays", 6,
       [](Orsolan& w) {
         Tick(w.ShowConvergenceCheckBoxF());
         Tick(w.ShowPrecipitationCheckBoxF());
         Tick(w.ShowClimateRegimesCheckBoxF());
       },
       drawF, stepF},
  };
}

// Selects the state's tab and sets the state.
inline void Enter(Orsolan& w, const DiagramState& state) {
  w.NavigationTabPanel()->SetValue(state.tab);
  state.set(w);
}

}  // namespace orsolan::testing
