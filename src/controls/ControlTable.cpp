/*
 * Holds the design of every main-window control as a compile-time array and answers lookups on it.
 * Each row starts from a kind's factory, which calls Base for name, page, bounds, anchoring and
 * tab index and adds that kind's size, font and handled events. Chained Row modifiers then return
 * copies with one field changed, and the implicit conversion turns the finished Row into the
 * ControlDesign stored in kDesigns. The tab panel has to stay the first row, because
 * CreateControls places every later row on one of the panel's pages and has no panel before it.
 * HandlerName joins a control name and an EventName into the name of the window method that
 * handles that event.
 */
#include "controls/ControlTable.h"

#include <initializer_list>

namespace orsolan {

namespace {

using enum ControlEvent;

// Page numbers of the rows: 0 places a control on the window itself, and 1 to 8 follow the order
// of the captions in kTabs, from Overview to About.
constexpr int kWindow = 0, kOverview = 1, kVertical = 2, kGasLaw = 3, kCloud = 4, kBuoyancy = 5,
              kMountains = 6, kConvergence = 7, kAbout = 8;

// Font family that WithFont gives every lettered control, every text area and the tab panel.
constexpr const char* kHelvetica = "Helvetica";
// Help tag shared by the maker icons and the tab panel.
constexpr const char* kMakerHelp = "Click for Big Ideas of Tab";

// A row under construction: the kind's common values, then the row's own exceptions.
struct Row {
  // The design being built; Row only wraps it so that the modifiers below can be chained in a
  // constant expression.
  ControlDesign d;

  // Lets a finished Row stand directly as an element of the ControlDesign array.
  constexpr operator ControlDesign() const { return d; }
  // Each modifier copies the row, changes one field and returns the copy, leaving the row it was
  // called on unchanged, so a chain such as .Hidden().SeeThrough() is evaluated at compile time.
  constexpr Row Hidden() const { Row r = *this; r.d.visible = false; return r; }
  constexpr Row SeeThrough() const { Row r = *this; r.d.transparent = true; return r; }
  // Sets the text colour that ApplyDesign gives labels and text areas; the other kinds do not read
  // it.
  constexpr Row Colour(Color c) const { Row r = *this; r.d.textColor = c; return r; }
  // Starts a check box ticked; ApplyDesign sets this value after the caption and font.
  constexpr Row Ticked() const { Row r = *this; r.d.checked = true; return r; }
  constexpr Row Selected(int index) const { Row r = *this; r.d.listIndex = index; return r; }
  // Replaces the lock group the kind's factory chose; the Overview label and popup use it to stay
  // at the bottom and stretch in width.
  constexpr Row Anchored(Locks l) const { Row r = *this; r.d.locks = l; return r; }
  // Replaces the default parent name "NavigationTabPanel"; used by the two hidden controls that
  // belong to the Mountains text area.
  constexpr Row Parent(const char* p) const { Row r = *this; r.d.initialParent = p; return r; }
  // Replaces the event list rather than extending it: the count goes back to zero before the new
  // events are written, so a canvas that also takes mouse events lists Paint again. At most three
  // events fit, the size of the events array.
  constexpr Row Handles(std::initializer_list<ControlEvent> events) const {
    Row r = *this;
    r.d.eventCount = 0;
    // Writes at the current count and then advances it, so {Paint, MouseDown} fills slots 0 and 1
    // and leaves eventCount at 2.
    for (ControlEvent e : events) r.d.events[static_cast<std::size_t>(r.d.eventCount++)] = e;
    return r;
  }
};

// Sets identity, page, bounds, anchoring and tab order. Every other field keeps its ControlDesign
// default, so the row is visible, enabled, parented to the tab panel and handles no event until a
// factory or modifier says otherwise.
constexpr Row Base(const char* name, ControlKind kind, int page, int left, int top, int width,
                   int height, Locks locks, int tabIndex) {
  Row r;
  r.d.name = name;
  r.d.kind = kind;
  r.d.page = page;
  r.d.left = left;
  r.d.top = top;
  r.d.width = width;
  r.d.height = height;
  r.d.locks = locks;
  r.d.tabIndex = tabIndex;
  return r;
}

// Helvetica at the given pixel size: 16 for the one-line lettered controls, 18 for text areas and
// the tab panel.
constexpr Row WithFont(Row r, double size) {
  r.d.textFont = kHelvetica;
  r.d.textSize = size;
  return r;
}

// The tab's diagram, growing with the window in both directions.
constexpr Row DrawingCanvas(const char* name, int page, int left, int top, int width, int height) {
  // Locked on all four sides, so the canvas stretches with the window; it has tab index 0 and
  // handles only Paint unless a row adds more.
  Row r = Base(name, ControlKind::Canvas, page, left, top, width, height, kLockAll, 0);
  r.d.transparent = true;
  return r.Handles({Paint});
}

// A 20 x 20 button beside a slider that moves it by one.
constexpr Row Stepper(const char* name, int page, int left, int top, int tabIndex) {
  // Locked top and right like the slider it sits beside, so the pair keeps its spacing when the
  // window is resized; it paints itself and takes clicks.
  Row r = Base(name, ControlKind::Canvas, page, left, top, 20, 20, kLockTopRight, tabIndex);
  r.d.transparent = true;
  return r.Handles({Paint, MouseDown});
}

// The maker icon that opens the Big Ideas window; its picture is the backdrop.
constexpr Row MakerIcon(const char* name, int page, int left, int top, int tabIndex) {
  // Fixed at 150 x 55 and locked to right and bottom, so it keeps its distance from the window's
  // lower right corner.
  Row r = Base(name, ControlKind::Canvas, page, left, top, 150, 55, kLockRightBottom, tabIndex);
  r.d.transparent = true;
  r.d.helpTag = kMakerHelp;
  // Tells CreateControls to set the maker picture as the backdrop before ApplyDesign runs.
  r.d.makerIcon = true;
  return r.Handles({MouseDown});
}

constexpr Row Slider(const char* name, int page, int left, int top, int width, int tabIndex,
                     int minimum, int value, int maximum) {
  // A 16-pixel-high scroll bar locked top and right. The three numbers are the range's minimum,
  // the starting value and the maximum; the line and page steps keep their defaults of 1 and 10.
  Row r = Base(name, ControlKind::ScrollBar, page, left, top, width, 16, kLockTopRight, tabIndex);
  r.d.minimum = minimum;
  r.d.value = value;
  r.d.maximum = maximum;
  // Reports each move of the slider through ValueChanged.
  return r.Handles({ValueChanged});
}

// A one-line control of text: label, popup menu (its items) or check box (its caption).
constexpr Row Lettered(ControlKind kind, const char* name, int page, int left, int top, int width,
                       int tabIndex, const char* text) {
  // All three kinds share height 20, 16-pixel Helvetica and the top-right lock; only the meaning
  // of `text` differs by kind.
  Row r = WithFont(Base(name, kind, page, left, top, width, 20, kLockTopRight, tabIndex), 16);
  r.d.text = text;
  return r;
}

// A plain label; it handles no event.
constexpr Row Text(const char* name, int page, int left, int top, int width, int tabIndex,
                   const char* text) {
  return Lettered(ControlKind::Label, name, page, left, top, width, tabIndex, text);
}

constexpr Row Popup(const char* name, int page, int left, int top, int width, int tabIndex,
                    const char* items) {
  // Popups report a new selection through Change.
  return Lettered(ControlKind::PopupMenu, name, page, left, top, width, tabIndex, items).Handles({Change});
}

constexpr Row Check(const char* name, int page, int left, int top, int width, int tabIndex,
                    const char* caption) {
  // Check boxes report a click through Action.
  return Lettered(ControlKind::CheckBox, name, page, left, top, width, tabIndex, caption).Handles({Action});
}

constexpr Row ChallengeText(const char* name, int page, int left, int top, int width, int height,
                            int tabIndex) {
  // Locked top, right and bottom, so the text area grows taller with the window but not wider; its
  // text starts empty.
  return WithFont(Base(name, ControlKind::TextArea, page, left, top, width, height,
                       kLockTopRightBottom, tabIndex), 18);
}

constexpr Row TabPanel(const char* name, const char* tabs) {
  // Spans the whole 1024 x 756 design area on the window itself (page 0).
  Row r = WithFont(Base(name, ControlKind::TabPanel, kWindow, 0, 0, 1024, 756, kLockAll, 0), 18);
  r.d.text = tabs;
  r.d.transparent = true;
  r.d.helpTag = kMakerHelp;
  // Empty because the panel sits on the window, not on a page of a tab panel.
  r.d.initialParent = "";
  // Change reports a switch of tab.
  return r.Handles({Change});
}

// Item lists, joined by CR.
constexpr const char* kTabs =
    "Overview\rVertical Atmosphere\rIdeal Gas Law\rCloud Basics\rBuoyancy\rMountains\rConvergence\rAbout";
// Shared by the Buoyancy profile popup and both Vertical Atmosphere profile popups.
constexpr const char* kProfiles =
    "Standard Atmosphere\rTropical (15ºN)\rMid-Latitude Summer\rMid-Latitude Winter\r"
    "60ºN Summer\r60ºN Winter\rCentral Canada Winter";
// A macro lets both lists share one literal; the second list adds a "None" item by string-literal
// joining, and #undef keeps the macro out of the rest of the file.
#define ORSOLAN_VARIABLES "Temperature\rDewpoint Temperature\rRelative Humidity\rMixing Ratio\rDensity\rPressure"
constexpr const char* kVariables1 = ORSOLAN_VARIABLES;
constexpr const char* kVariables2 = ORSOLAN_VARIABLES "\rNone";
#undef ORSOLAN_VARIABLES
// Items of VerticalAxisPopupMenuA.
constexpr const char* kVerticalAxis =
    "Vertical Axis = Height\rVertical Axis = Pressure\rVertical Axis = Log(Pressure)";
// Each challenge list begins with the item "Challenges". Its letter matches the page suffix of the
// popup that shows it: A Vertical Atmosphere, B Ideal Gas Law, C Cloud Basics, D Buoyancy, E
// Mountains, F Convergence.
constexpr const char* kChallengesA =
    "Challenges\rTroposphere\rTemperature with Height\rPressure with Height\rVertical Scale\r"
    "Density with Height\rDew Point Temperature\rMixing Ratio with Height\rRelative Humidity\r"
    "Latitude and Seasons\rAverage vs Daily";
constexpr const char* kChallengesB =
    "Challenges\rVolume and Pressure\rVolume and Temperature\rVolume and Water Vapor\r"
    "Mixing Ratio and Water Vapor\rDew Point and Water Vapor\rMixing Ratio and Dew Point\r"
    "Dew Point and Pressure\rInternal vs External Pressure\rChemical Composition\rMixing Ratio\r"
    "Relative Humidity\rSaturation\rLatent Heat of Condensation\rLatent Heat of Evaporation";
// The only list whose text also ends in a CR.
constexpr const char* kChallengesC =
    "Challenges\rTemperature Lapse Rate\rDew Point Temperature Lapse Rate\rSaturation\r"
    "Saturated Temperature Lapse Rate\rCloud Base\rCloud Top\rLatent Heat of Condensation\r"
    "Latent Heat of Evaporation\rAdiabatic Rising and Sinking Air\rPressure, Height, and Condensation\r";
constexpr const char* kChallengesD =
    "Challenges\rNegative Buoyancy\rPositive Buoyancy\rNeutral Buoyancy\rSurface Heating\r"
    "Latent Heat of Condensation\rWarm Ocean Currents\rLake Effect Snows";
// Views of the Buoyancy tab, listed by VariablesPopupMenuD.
constexpr const char* kViewsD = "Temperature Profiles\rDensity Profiles\rParcel's Buoyancy Profile";
// Listed by VariableDisplayPopupMenuE, which starts at list index 4.
constexpr const char* kVariablesE =
    "Pressure\rElevation\rTemperature\rDewpoint Temperature\rRelative Humidity\rMixing Ratio\rPrecipitation";
constexpr const char* kChallengesE =
    "Challenges\rPressure\rTemperature\rEffect of Precipitation\rRain Shadow";
constexpr const char* kChallengesF =
    "Challenges\rAtmospheric Circulations\rSeasonal Change of Circulations\r"
    "Dry and Wet Seasons in Tropics\rPrecipitation\rDeserts on Land\rDeserts over Oceans";
// Scenarios of the Convergence tab, listed by ScenarioPopupMenuF.
constexpr const char* kScenariosF =
    "Average Global Winds\rJanuary Global Winds\rApril Global Winds\rJuly Global Winds\rOctober Global Winds";
// Views of the Overview tab; their popup starts hidden.
constexpr const char* kIntroductionViews =
    "Overview of Dunmarrow\r"
    "Global Map of Earth (Arid regions in brown, vegetated areas in green)\r"
    "Global Composite Satellite Image (Clouds from rising are are white, as are snow/ice)";

// Creation order 1 to 119.
constexpr ControlDesign kDesigns[] = {
    // 1 to 30
    TabPanel("NavigationTabPanel", kTabs),
    DrawingCanvas("MechanicalLiftingCanvasE", kMountains, 20, 50, 700, 685),
    Slider("MtnHeightScrollBarE", kMountains, 845, 87, 80, 1, 10, 10, 90).SeeThrough(),
    Text("MtnHeightLabelE", kMountains, 732, 85, 85, 4, "Mtn Height").SeeThrough(),
    DrawingCanvas("IntroductionCanvas", kOverview, 20, 50, 980, 600),
    DrawingCanvas("CloudBasicsCanvasC", kCloud, 19, 52, 700, 685).Handles({Paint, MouseDown, MouseDrag}),
    Slider("AltitudeScrollBarC", kCloud, 829, 52, 90, 2, 200, 1013, 1013),
    Slider("SfcTempScrollBarC", kCloud, 829, 84, 90, 3, 0, 400, 500),
    Text("AltltiudeLabelC", kCloud, 731, 50, 75, 8, "Pressure"),
    DrawingCanvas("VerticalAtmosphereCanvasA", kVertical, 20, 49, 750, 685),
    DrawingCanvas("BuoyancyCanvasD", kBuoyancy, 20, 50, 717, 687),
    Popup("AtmProfilePopupMenuD", kBuoyancy, 754, 49, 270, 1, kProfiles),
    Text("ZOutLabelE", kBuoyancy, 920, 619, 100, 7, "1000 m").Hidden(),
    Text("SfcTempOutLabelC", kCloud, 944, 82, 80, 12, "20.0ºC"),
    Text("AltitudeOutLabelC", kCloud, 944, 50, 80, 13, "1013 mb"),
    MakerIcon("QuandrelCanvasA", kVertical, 822, 678, 6),
    MakerIcon("QuandrelCanvas0", kOverview, 834, 662, 2),
    MakerIcon("QuandrelCanvasE", kMountains, 795, 685, 18),
    MakerIcon("QuandrelCanvasD", kBuoyancy, 810, 682, 8),
    Text("MtnHeightOutLabelE", kMountains, 947, 85, 75, 20, "1.0 km"),
    DrawingCanvas("AboutCanvas", kAbout, 20, 50, 984, 690),
    Popup("ChallengesPopupMenuD", kBuoyancy, 762, 267, 250, 9, kChallengesD),
    Check("ShowParcelTemperatureCheckBoxC", kCloud, 754, 174, 265, 16, "Parcel's Temperature with Altitude").Ticked(),
    ChallengeText("ChallengeTextAreaD", kBuoyancy, 749, 299, 263, 370, 10),
    ChallengeText("ChallengeTextAreaE", kMountains, 732, 309, 281, 365, 22),
    Slider("CriticalMixingRatioScrollBarE", kMountains, 799, 362, 80, 0, 20, 25, 100)
        .Hidden().SeeThrough().Parent("ChallengeTextAreaE"),
    Text("CriticalMixingRatioOutLabelE", kMountains, 896, 360, 75, 1, "2.5 g/kg")
        .Hidden().Parent("ChallengeTextAreaE"),
    ChallengeText("ChallengeTextAreaC", kCloud, 731, 306, 280, 366, 17),
    ChallengeText("ChallengeTextAreaA", kVertical, 777, 329, 238, 342, 12),
    Stepper("SfcTempDecreaseCanvasC", kCloud, 807, 82, 18),
    // 31 to 60
    Stepper("SfcTempIncreaseCanvasC", kCloud, 922, 82, 19),
    Stepper("AltitudeDecreaseCanvasC", kCloud, 807, 50, 20),
    Stepper("AltitudeIncreaseCanvasC", kCloud, 922, 50, 21),
    Text("SfcTempLabelC", kCloud, 731, 82, 75, 22, "Sfc Temp"),
    Slider("SfcTdScrollBarC", kCloud, 829, 117, 90, 23, 0, 300, 500),
    Stepper("SfcTdDecreaseCanvasC", kCloud, 807, 115, 24),
    Stepper("SfcTdIncreaseCanvasC", kCloud, 921, 115, 25),
    Text("SfcTdLabelC", kCloud, 731, 115, 75, 26, "Sfc Td"),
    Text("SfcTdOutLabelC", kCloud, 944, 115, 80, 27, "10.0ºC"),
    // The Buoyancy sliders reach down to -120 (-42.0 ºC) so that every built-in
    // sounding's surface temperature and dew point fit.
    Slider("SfcTempScrollBarD", kBuoyancy, 852, 119, 60, 16, -120, 451, 600),
    Text("SfcTempLabelD", kBuoyancy, 740, 119, 85, 17, "Sfc Temp"),
    Stepper("SfcTempDecreaseCanvasD", kBuoyancy, 828, 117, 18),
    Stepper("SfcTempIncreaseCanvasD", kBuoyancy, 915, 117, 19),
    Text("SfcTempOutLabelD", kBuoyancy, 935, 117, 85, 20, "15.1ºC"),
    Slider("SfcTdScrollBarD", kBuoyancy, 852, 154, 60, 21, -120, 333, 600),
    Text("SfcTdLabelD", kBuoyancy, 740, 152, 85, 22, "Sfc Td"),
    Stepper("SfcTdDecreaseCanvasD", kBuoyancy, 828, 152, 23),
    Stepper("SfcTdIncreaseCanvasD", kBuoyancy, 915, 152, 24),
    Text("SfcTdOutLabelD", kBuoyancy, 935, 152, 85, 25, "3.3ºC"),
    Popup("ChallengesPopupMenuC", kCloud, 732, 279, 280, 41, kChallengesC),
    Check("ShowAtmDataCheckBoxC", kCloud, 754, 149, 265, 48, "Parcel's Atmospheric Properties"),
    DrawingCanvas("GasLawCanvasB", kGasLaw, 20, 49, 700, 685),
    Text("PressureLabelB", kGasLaw, 721, 49, 112, 3, "Parcel Pressure"),
    Stepper("PressureDecreaseCanvasB", kGasLaw, 839, 49, 4),
    Slider("PressureScrollBarB", kGasLaw, 860, 51, 65, 5, 200, 1013, 1013),
    Stepper("PressureIncreaseCanvasB", kGasLaw, 926, 49, 6),
    Stepper("SfcTempIncreaseCanvasB", kGasLaw, 926, 84, 7),
    Slider("SfcTempScrollBarB", kGasLaw, 860, 86, 65, 8, 0, 100, 300),
    Stepper("SfcTempDecreaseCanvasB", kGasLaw, 839, 84, 9),
    Text("SfcTempLabelB", kGasLaw, 721, 84, 110, 11, "Surface Temp"),
    // 61 to 90
    Stepper("WaterPercentIncreaseCanvasB", kGasLaw, 926, 119, 12),
    Slider("WaterPercentScrollBarB", kGasLaw, 860, 121, 65, 13, 0, 100, 300),
    Stepper("WaterPercentDecreaseCanvasB", kGasLaw, 838, 119, 14),
    Text("WaterPercentLabelB", kGasLaw, 721, 119, 110, 16, "Percent Water"),
    Check("ShowParcelPressureCheckBoxB", kGasLaw, 755, 214, 220, 17, "Pressure Within Parcel"),
    Check("ShowExternalPressureCheckBoxB", kGasLaw, 755, 184, 220, 18, "Pressure Acting on Parcel"),
    ChallengeText("ChallengeTextAreaB", kGasLaw, 732, 334, 280, 340, 19),
    MakerIcon("QuandrelCanvasB", kGasLaw, 802, 681, 20),
    MakerIcon("QuandrelCanvasC", kCloud, 807, 682, 49),
    Text("PressureOutLabelB", kGasLaw, 947, 49, 70, 21, "1013 mb"),
    Text("SfcTempOutLabelB", kGasLaw, 947, 84, 70, 22, "10.0ºC"),
    Text("WaterPercentOutLabelB", kGasLaw, 947, 119, 70, 23, "1.00%"),
    Check("ShowIsobarsCheckBoxC", kCloud, 754, 199, 265, 50, "Altitude with Pressure"),
    Text("SfcTempLabelE", kMountains, 720, 120, 100, 27, "Sea Level T").SeeThrough(),
    Stepper("SfcTempDecreaseCanvasE", kMountains, 824, 120, 23),
    Slider("SfcTempScrollBarE", kMountains, 845, 121, 80, 2, 0, 450, 600).SeeThrough(),
    Stepper("SfcTempIncreaseCanvasE", kMountains, 927, 120, 24),
    Text("SfcTempOutLabelE", kMountains, 947, 120, 75, 19, "15.0ºC"),
    Popup("VariableDisplayPopupMenuE", kMountains, 735, 50, 270, 28, kVariablesE).Selected(4).SeeThrough(),
    Check("ShowIsobarsCheckBoxD", kBuoyancy, 762, 210, 250, 36, "Altitude with Pressure"),
    Popup("Profile1PopupMenuA", kVertical, 785, 74, 225, 39, kProfiles),
    Stepper("MtnHeightIncreaseCanvasE", kMountains, 928, 85, 33),
    Stepper("MtnHeightDecreaseCanvasE", kMountains, 824, 86, 34),
    Check("ShowIsobarsCheckBoxE", kMountains, 766, 185, 190, 35, "Pressure with Altitude"),
    Popup("IntroductionPopupMenu", kOverview, 150, 680, 650, 3, kIntroductionViews)
        .Hidden().Anchored(kLockLeftRightBottom),
    Text("OverviewLabel", kOverview, 31, 639, 962, 4, "").Colour(RGB(100, 100, 100)).Anchored(kLockLeftRightBottom),
    Check("ShowMoleculesCheckBoxB", kGasLaw, 755, 244, 220, 24, "Molecular Spacing"),
    Text("Profile1LabelA", kVertical, 785, 49, 225, 40, "Profile 1").Colour(RGB(0, 0, 255)),
    Popup("Variable1PopupMenuA", kVertical, 785, 104, 225, 41, kVariables1),
    Popup("Profile2PopupMenuA", kVertical, 785, 169, 225, 43, kProfiles),
    // 91 to 119
    Text("Profile2LabelA", kVertical, 785, 144, 225, 44, "Profile 2").Colour(RGB(255, 0, 0)),
    Popup("Variable2PopupMenuA", kVertical, 785, 199, 225, 45, kVariables2).Selected(1),
    Check("GridCheckBoxA", kVertical, 842, 239, 150, 46, "Draw Grid"),
    Popup("VerticalAxisPopupMenuA", kVertical, 785, 269, 225, 47, kVerticalAxis),
    Check("ChemicalCompositionCheckBoxB", kGasLaw, 755, 274, 220, 25, "Chemical Composition"),
    Check("ShowAtmPropertiesCheckBoxB", kGasLaw, 755, 154, 220, 26, "Atmospheric Properties"),
    Popup("ChallengesPopupMenuA", kVertical, 785, 299, 225, 48, kChallengesA),
    Popup("ChallengesPopupMenuB", kGasLaw, 740, 306, 264, 27, kChallengesB),
    Slider("SfcTdScrollBarE", kMountains, 845, 154, 80, 36, 0, 350, 600).SeeThrough(),
    Stepper("SfcTdDecreaseCanvasE", kMountains, 824, 153, 37),
    Stepper("SfcTdIncreaseCanvasE", kMountains, 927, 153, 38),
    Text("SfcTdLabelE", kMountains, 720, 154, 105, 39, "Sea Level Td").SeeThrough(),
    Text("SfcTdOutLabelE", kMountains, 947, 154, 75, 40, "5.0ºC"),
    Check("ShowCloudBaseCheckBoxE", kMountains, 766, 215, 220, 41, "Altitude of Cloud Formation"),
    Check("ShowMtnPositionCheckBoxE", kMountains, 766, 245, 232, 42, "Show Atmospheric Data ").Ticked(),
    Check("ShowCloudCheckBoxC", kCloud, 754, 224, 265, 51, "Show Cloud if Formed"),
    Check("ShowWarmingCheckBoxC", kCloud, 754, 249, 265, 52, "Warming by Condensation").Ticked(),
    Popup("VariablesPopupMenuD", kBuoyancy, 749, 80, 270, 37, kViewsD),
    Check("ShowAtmProfileCheckBoxD", kBuoyancy, 762, 185, 250, 38, "Temperature Profile"),
    Check("ShowCloudCheckBoxD", kBuoyancy, 762, 235, 250, 40, "Show Cloud Thickness"),
    DrawingCanvas("ConvergenceCanvasF", kConvergence, 20, 49, 717, 687),
    MakerIcon("QuandrelCanvasF", kConvergence, 810, 681, 1),
    ChallengeText("ChallengeTextAreaF", kConvergence, 749, 197, 263, 472, 2),
    Popup("ChallengesPopupMenuF", kConvergence, 756, 165, 250, 3, kChallengesF),
    Check("ShowClimateRegimesCheckBoxF", kConvergence, 762, 133, 250, 4, "Deserts and Rainforests"),
    Check("ShowPrecipitationCheckBoxF", kConvergence, 762, 108, 250, 5, "Precipitation ").Ticked(),
    Check("ShowConvergenceCheckBoxF", kConvergence, 762, 83, 250, 6, "Convergence and Divergence"),
    Popup("ScenarioPopupMenuF", kConvergence, 749, 49, 270, 8, kScenariosF),
    Popup("ChallengesPopupMenuE", kMountains, 748, 277, 250, 43, kChallengesE),
};

// Stops the build unless the table holds exactly 119 rows, the count that the header and
// CreateControls rely on.
static_assert(std::size(kDesigns) == 119);

}  // namespace

// Covers every ControlKind; the final empty string is returned only for a value outside the
// enumerators.
const char* KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::TabPanel: return "TabPanel";
    case ControlKind::Canvas: return "Canvas";
    case ControlKind::ScrollBar: return "ScrollBar";
    case ControlKind::Label: return "Label";
    case ControlKind::PopupMenu: return "PopupMenu";
    case ControlKind::CheckBox: return "CheckBox";
    case ControlKind::TextArea: return "TextArea";
    case ControlKind::PushButton: return "PushButton";
  }
  return "";
}

// Each name is spelled exactly as the handler methods end; the empty string is returned only for a
// value outside the enumerators.
const char* EventName(ControlEvent event) {
  switch (event) {
    case Paint: return "Paint";
    case MouseDown: return "MouseDown";
    case MouseDrag: return "MouseDrag";
    case ValueChanged: return "ValueChanged";
    case Action: return "Action";
    case Change: return "Change";
  }
  return "";
}

// Example: ("MtnHeightScrollBarE", ValueChanged) gives "MtnHeightScrollBarE_ValueChanged", which
// is the method that handles that slider and also the key under which CreateControls looks up its
// binder.
std::string HandlerName(std::string_view control, ControlEvent event) {
  std::string name(control);
  name += '_';
  name += EventName(event);
  return name;
}

// The span views the static array, so it stays valid for the whole run.
std::span<const ControlDesign> ControlDesigns() { return kDesigns; }

// Scans the 119 rows comparing exact names and returns the first match as a pointer into the
// static array.
const ControlDesign* FindControlDesign(std::string_view name) {
  for (const ControlDesign& d : kDesigns)
    if (name == d.name) return &d;
  return nullptr;
}

}  // namespace orsolan
