/*
 * Connects the tab's controls to the drawing and the model. Checkbox and pressure-slider changes
 * only repaint the canvas. The two surface sliders recompute the parcel ascent and then repaint. A
 * press or drag on the canvas is mapped through the same layout the drawing uses and sets the
 * pressure slider. The surface sliders keep the dew point from exceeding the temperature by moving
 * the other slider and leaving the lift to that slider's handler.
 */
#include "tabs/cloud_basics/CloudBasicsTab.h"

#include "app/Orsolan.h"
#include "platform/Text.h"
#include "tabs/TabText.h"

namespace orsolan {

namespace {

// The ascent starts at the chart's bottom level, 1013 mb.
constexpr double kSurfacePressure = 1013;
// A level higher than the chart's 200-mb top.
constexpr Integer kTopLevel = 198;

// A surface slider value v stands for v/10 - 20 ºC.
double CloudDegrees(Integer v) { return v / 10.0 - 20; }
// For example, slider value 350 reads as 15 ºC, and 0 reads as −20 ºC.
QString CloudReadOut(Integer v) { return CelsiusText(CloudDegrees(v)); }

void RepaintCloudBasics(Orsolan& w) {
  if (Canvas* canvas = w.CloudBasicsCanvasC()) canvas->Refresh(true);
}

// A missing checkbox leaves the value at its default from CloudBasicsChoices.
void ReadSwitch(CheckBox* box, bool& value) {
  if (box) value = box->Value();
}

// A press or drag on the canvas: sets the parcel level when it lies on the band around
// the pressure axis, mapped through the axis that the diagram draws on this canvas.
bool DragParcel(Orsolan& w, Canvas& canvas, ParcelPointer pointer, int x, int y) {
  ScrollBar* level = w.AltitudeScrollBarC();
  // Without a pressure slider, the press is not claimed.
  if (!level) return false;
  // Uses the canvas's own size and the window's cLog10, the same inputs the drawing uses, so a hit
  // lands on the drawn level.
  const CloudBasicsLayout L = LayOutCloudBasics(canvas.width(), canvas.height(), w.cLog10);
  const auto value = CloudBasicsPointerLevel(L, pointer, x, y, level->Value(), level->Minimum(),
                                             level->Maximum());
  if (!value) return false;
  level->SetValue(*value);
  return true;
}

}  // namespace

void LiftCloudBasicsParcel(Orsolan& w) {
  // Dereferences both surface sliders without checking them.
  w.CalculateParcelAscent(kSurfacePressure, CloudDegrees(w.SfcTempScrollBarC()->Value()),
                          CloudDegrees(w.SfcTdScrollBarC()->Value()), kTopLevel);
  RepaintCloudBasics(w);
}

CloudBasicsChoices ReadCloudBasicsChoices(Orsolan& w) {
  CloudBasicsChoices c;
  if (ScrollBar* level = w.AltitudeScrollBarC()) c.parcelLevel = level->Value();
  ReadSwitch(w.ShowIsobarsCheckBoxC(), c.isobars);
  ReadSwitch(w.ShowCloudCheckBoxC(), c.cloud);
  ReadSwitch(w.ShowParcelTemperatureCheckBoxC(), c.parcelTemperature);
  ReadSwitch(w.ShowWarmingCheckBoxC(), c.warming);
  ReadSwitch(w.ShowAtmDataCheckBoxC(), c.atmData);
  return c;
}

void DrawCloudBasicsTab(Orsolan& w, Graphics& g) {
  // The window is passed as both the model and the drawing settings.
  DrawCloudBasics(g, w, w, ReadCloudBasicsChoices(w));
}

void Orsolan::CloudBasicsCanvasC_Paint(Canvas&, Graphics& g) { DrawCloudBasicsTab(*this, g); }

// The result tells the canvas whether the press hit the axis band; a drag's result is ignored.
bool Orsolan::CloudBasicsCanvasC_MouseDown(Canvas& canvas, int x, int y) {
  return DragParcel(*this, canvas, ParcelPointer::Press, x, y);
}

void Orsolan::CloudBasicsCanvasC_MouseDrag(Canvas& canvas, int x, int y) {
  DragParcel(*this, canvas, ParcelPointer::Drag, x, y);
}

void Orsolan::AltitudeScrollBarC_ValueChanged(ScrollBar& slider) {
  // Shows the level in whole mb.
  AltitudeOutLabelC()->SetText(Format(static_cast<double>(slider.Value()), "####") + QStringLiteral(" mb"));
  RepaintCloudBasics(*this);
}

void Orsolan::SfcTempScrollBarC_ValueChanged(ScrollBar& slider) {
  const Integer v = slider.Value();
  SfcTempOutLabelC()->SetText(CloudReadOut(v));
  ScrollBar& dewPoint = *SfcTdScrollBarC();
  // Keeps the dew point from rising above the temperature. For example, moving the temperature to
  // 300 (10 ºC) while the dew point sits at 320 (12 ºC) sets the dew point to 300. Returning here
  // keeps the parcel from being lifted a second time.
  if (v < dewPoint.Value()) {
    dewPoint.SetValue(v);  // its own handler lifts the parcel
    return;
  }
  LiftCloudBasicsParcel(*this);
}

void Orsolan::SfcTdScrollBarC_ValueChanged(ScrollBar& slider) {
  const Integer v = slider.Value();
  SfcTdOutLabelC()->SetText(CloudReadOut(v));
  ScrollBar& temperature = *SfcTempScrollBarC();
  if (temperature.Value() < v) {
    temperature.SetValue(v);  // its own handler lifts the parcel
    return;
  }
  LiftCloudBasicsParcel(*this);
}

// The switches change only what is drawn, not the ascent, so a repaint is enough.
void Orsolan::ShowAtmDataCheckBoxC_Action(CheckBox&) { RepaintCloudBasics(*this); }
void Orsolan::ShowParcelTemperatureCheckBoxC_Action(CheckBox&) { RepaintCloudBasics(*this); }
void Orsolan::ShowIsobarsCheckBoxC_Action(CheckBox&) { RepaintCloudBasics(*this); }
void Orsolan::ShowCloudCheckBoxC_Action(CheckBox&) { RepaintCloudBasics(*this); }
void Orsolan::ShowWarmingCheckBoxC_Action(CheckBox&) { RepaintCloudBasics(*this); }

}  // namespace orsolan
