/*
 * Draws the Buoyancy diagram in one pass. DrawBuoyancy reads the surface level from the chosen
 * sounding, stores it in the model and finds the stop level and the mixing ratio there before
 * anything is drawn. It then lays out the plot and calls the helpers in a fixed order: frame,
 * cloud, title, axes, optional km lines, curves, outcome texts, markers. Each helper sets the
 * colour, pen and text size it needs on the shared Graphics, and a later helper may rely on what
 * an earlier one left. One StringShape serves as both the pressure-axis title and the buoyancy
 * labels, so its font and rotation carry over. Level indices run downward in pressure, so a
 * smaller index is higher up.
 */
#include "tabs/buoyancy/BuoyancyDrawing.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "app/DrawingSettings.h"
#include "model/AtmosphereModel.h"
#include "platform/Graphics.h"
#include "platform/Shapes.h"
#include "platform/Text.h"
#include "app/WhiteBackground.h"

namespace orsolan {

namespace {

using PressureArray = AtmosphereModel::PressureArray;

const QString kHelvetica = QStringLiteral("Helvetica");
constexpr double kTopPressure = 60;  // the pressure at the top of the plot [mb]
// The curves stop at this level: their loops run while k is at least 61, so the last segment ends
// at level 60, the same value as kTopPressure.
constexpr Integer kPlotTopLevel = 60;
// Compared with the surface mixing ratio minus the one at the stop level, both in g/kg.
constexpr double kPrecipitationLoss = 3.0;  // g/kg of vapour lost before rain or snow falls
constexpr double kHighBase = 2.0;           // km
// The low-base tests in DrawCloudDescription compare with < and the high-base tests with <=.
constexpr double kIceTemperature = -40;     // ºC

QString Name(const std::string& s) { return QString::fromStdString(s); }

// Distance from one dot of a dotted line to the next; at least a pixel, so every dotted
// line ends.
Integer DotStep(const DrawingSettings& s) { return std::max<Integer>(s.spaceDot, 1); }

// One drawing pass: the surface, the model, the settings, the choices and the values
// the pass finds before it draws.
struct Pass {
  // Holds only references, so a Pass must not outlive the surface, model, settings or choices it
  // was built from.
  Pass(Graphics& g, AtmosphereModel& m, const DrawingSettings& s, const BuoyancyChoices& c)
      : g(g), m(m), s(s), c(c) {}

  Graphics& g;
  AtmosphereModel& m;
  const DrawingSettings& s;
  const BuoyancyChoices& c;
  // Surface level index, written by DrawBuoyancy before any helper runs.
  Integer iSfcP = 0;
  // Stop level from FindStopLevel; -1 when the surface parcel is not buoyant.
  Integer iTop = -1;
  // Mixing ratio at the stop level; stays 0 when iTop is -1.
  double wTop = 0;
  // Assigned after FindStopLevelAndMoisture, so only the helpers called after LayOutBuoyancy may
  // read it.
  BuoyancyLayout L;

  double H() const { return g.Height(); }

  // Segment k of a curve: from level k to level k - 1, each at the pressure `p` gives it.
  void Segment(const PressureArray& a, const PressureArray& p, Integer k) const {
    g.DrawLine(L.X(a(k)), L.Y(p(k)), L.X(a(k - 1)), L.Y(p(k - 1)));
  }
  void ParcelSegment(const PressureArray& a, Integer k) const { Segment(a, m.pP, k); }
  void SoundingSegment(const PressureArray& a, Integer k) const { Segment(a, m.eP, k); }

  // Two or three lines of a legend, 20 px apart, from `y`, beside the plot's right end.
  void Legend(const QStringList& lines, double y) const {
    // Each line sits 20 px below the last; three lines from L.top + 10 end at L.top + 50, above
    // the L.top + 60 of the parcel legends.
    for (const QString& line : lines) {
      g.DrawString(line, L.right - 80, y);
      y += 20;
    }
  }

  // A line of the text column right of the plot.
  void Row(Integer r, const QString& text) const { g.DrawString(text, L.right + 50, H() / 4 + 25.0 * r); }
  // Row r lies at a quarter of the height plus 25 px per row; on an 800 px surface, row 2 falls at
  // y = 250.
  void Rows(Integer first, const QStringList& lines) const {
    for (const QString& line : lines) Row(first++, line);
  }
};

// Records the stop level. When the parcel rises, it also records the mixing ratio of the parcel at
// that level.
void FindStopLevelAndMoisture(Pass& p) {
  p.iTop = FindStopLevel(p.m, p.iSfcP);
  p.wTop = 0;
  if (p.iTop < 0) return;
  // The model leaves its result in MixingRatio, which is read on the next line.
  p.m.CalculateMixingRatiosRelativeHumidity(p.m.pP(p.iTop), p.m.pT(p.iTop), p.m.pTd(p.iTop));
  p.wTop = p.m.MixingRatio;
}

void DrawCloud(const Pass& p) {
  const BuoyancyLayout& L = p.L;
  const Integer lcl = p.m.iLCL;
  // The dome is drawn only when the stop level is above the condensation level, which means a
  // smaller index.
  if (!(p.c.showCloud && -1 < p.iTop && p.iTop < lcl)) return;
  const double base = L.Y(p.m.pP(lcl));
  ArcShape dome;
  dome.ArcAngle = p.m.Pi;
  dome.StartAngle = p.m.Pi;
  dome.Width = (L.right - L.left) / 2;
  // The arc's height is twice the pixel rise from the cloud base to the stop level.
  dome.Height = 2 * (base - L.Y(p.m.pP(p.iTop)));
  dome.Border = 100;
  dome.BorderColor = p.s.gColor;
  dome.BorderWidth = 1;
  dome.FillColor = RGB(255, 255, 255);
  p.g.DrawObject(dome, L.xCenter, base);
  p.g.ForeColor = p.s.gColor;
  p.g.PenWidth = static_cast<double>(p.s.gPen);
  // The base line spans half the plot width, centred under the dome.
  const double half = (L.right - L.left) / 4;
  p.g.DrawLine(L.xCenter - half, base, L.xCenter + half, base);
}

void DrawHorizontalAxisTicks(const Pass& p) {
  const BuoyancyLayout& L = p.L;
  Graphics& g = p.g;
  // Density and buoyancy ticks count in tenths. For buoyancy, k from -20 to 20 in steps of 5 gives
  // ticks at -2, -1.5 … 2, and labels every 10 give -2, -1, 0, 1, 2.
  const bool tenths = p.c.view != kBuoyancyViewTemperature;
  const Integer labelStep = tenths ? 2 * L.iXstep : L.iXstep;
  const QString pattern = p.c.view == kBuoyancyViewDensity    ? QStringLiteral("#.0")
                          : p.c.view == kBuoyancyViewBuoyancy ? QStringLiteral("-#.0")
                                                              : QStringLiteral("-##");
  auto value = [&](Integer k) { return tenths ? k / 10.0 : static_cast<double>(k); };
  g.ForeColor = p.s.gColor;
  g.TextSize = 14;
  for (Integer k = L.iXmin; k <= L.iXmax; k += L.iXstep)
    g.DrawLine(L.X(value(k)), L.bottom, L.X(value(k)), L.bottom + static_cast<double>(p.s.iTick));
  for (Integer k = L.iXmin; k <= L.iXmax; k += labelStep)
    g.DrawString(Format(value(k), pattern), L.X(value(k)) - 12, L.bottom + static_cast<double>(p.s.iLabel));
}

void DrawZeroLine(const Pass& p) {
  const BuoyancyLayout& L = p.L;
  p.g.ForeColor = p.s.v2Color;
  p.g.PenWidth = static_cast<double>(p.s.gPen);
  const double x0 = L.X(0);
  // One-pixel dashes every DotStep pixels down the plot's height. In the density view X(0) is the
  // left edge.
  const Integer end = Trunc(L.bottom - L.top);
  for (Integer i = 0; i <= end; i += DotStep(p.s)) p.g.DrawLine(x0, L.top + i, x0, L.top + i + 1);
}

void DrawAxisTitles(const Pass& p) {
  const BuoyancyLayout& L = p.L;
  Graphics& g = p.g;
  const double iLabel = static_cast<double>(p.s.iLabel);
  g.TextSize = 16;
  switch (p.c.view) {
    case kBuoyancyViewTemperature:
      g.ForeColor = p.s.v1Color;
      g.DrawString(Name(p.m.VariableName(3)), L.xCenter - 100, L.bottom + 2 * iLabel);
      g.ForeColor = p.s.v2Color;
      g.DrawString(Name(p.m.VariableName(4)), L.xCenter - 100, L.bottom + 3 * iLabel);
      g.ForeColor = RGB(255, 0, 255);
      g.DrawString(QStringLiteral("Temperature and Dew Point [ºC]"), L.xCenter - 100, L.bottom + 4 * iLabel);
      break;
    case kBuoyancyViewDensity:
      g.ForeColor = p.s.gColor;
      g.DrawString(Name(p.m.VariableName(7)), L.xCenter - 100, L.bottom + 2 * iLabel);
      break;
    case kBuoyancyViewBuoyancy:
      g.ForeColor = p.s.gColor;
      g.DrawString(QStringLiteral("Buoyancy [m/s^2]"), L.xCenter - 60, L.bottom + 2 * iLabel);
      break;
    default:
      break;
  }
}

// Labels every 100 mb from 100 to 1000 beside left-hand ticks. The rotated title is then drawn
// left of the labels, halfway down the plot.
void DrawPressureAxis(const Pass& p, StringShape& title) {
  const BuoyancyLayout& L = p.L;
  Graphics& g = p.g;
  const double iLabel = static_cast<double>(p.s.iLabel);
  const double iTick = static_cast<double>(p.s.iTick);
  g.ForeColor = p.s.gColor;
  g.TextSize = 12;
  for (int mb = 100; mb <= 1000; mb += 100) {
    const double y = L.Y(mb);
    g.DrawString(Str(mb), L.left - 1.5 * iLabel, y + iTick);
    g.DrawLine(L.left, y, L.left - iTick, y);
  }
  // These settings stay on the shape, and DrawParcelCurves reuses it.
  title.FillColor = p.s.gColor;
  title.TextFont = kHelvetica;
  title.TextSize = 16;
  // -1.57 rad is about a quarter turn, so the title reads upward.
  title.Rotation = -1.57;
  title.Text = QStringLiteral("Pressure above Sea Level [mb]");
  g.DrawObject(title, L.left - 2 * iLabel, (L.top + L.bottom) / 2);
}

// A dotted line at every whole km of the sounding's altitude, labelled right of the plot.
void DrawKmLines(const Pass& p) {
  const BuoyancyLayout& L = p.L;
  const AtmosphereModel& m = p.m;
  Graphics& g = p.g;
  g.ForeColor = p.s.gColor;
  g.TextSize = 12;
  g.PenWidth = static_cast<double>(p.s.gPen);
  // The dotted line runs across the whole plot width.
  const Integer span = Trunc(L.right - L.left);
  double z = 1;
  // Walks upward from the surface, looking for the current whole km between each level and the one
  // above it. It draws at most one km line per pair of levels.
  for (Integer k = p.iSfcP; k >= kPlotTopLevel + 1; --k) {
    if (!(z >= m.eZ(k) && m.eZ(k - 1) >= z)) continue;
    // Linear interpolation of pressure in altitude. With eZ 0.9 and 1.1 km at 910 and 890 mb, z =
    // 1 gives 900 mb.
    const double pk = (z - m.eZ(k)) * (m.eP(k - 1) - m.eP(k)) / (m.eZ(k - 1) - m.eZ(k)) + m.eP(k);
    const double y = L.Y(pk);
    for (Integer i = 0; i <= span; i += DotStep(p.s)) g.DrawLine(L.left + i, y, L.left + i + 1, y);
    g.DrawString(Format(z, "##") + QStringLiteral(" km"), L.right + 6, y + 3);
    z += 1;
  }
}

void DrawSoundingCurve(const Pass& p) {
  const AtmosphereModel& m = p.m;
  Graphics& g = p.g;
  // Set before the early return, so the size is left at 16 even when no curve is drawn.
  g.TextSize = 16;
  if (!p.c.showAtmProfile) return;
  g.PenWidth = static_cast<double>(p.s.vPen);
  const PressureArray* curve = nullptr;
  QString name;
  if (p.c.view == kBuoyancyViewTemperature) {
    g.ForeColor = p.s.minorColor1;
    curve = &m.eT;
    name = QStringLiteral(" Temperature ");
  } else if (p.c.view == kBuoyancyViewDensity) {
    g.ForeColor = p.s.minorColor2;
    curve = &m.eD;
    name = QStringLiteral("      Density     ");
  } else {
    // The buoyancy view has no environmental curve.
    return;
  }
  for (Integer k = p.iSfcP; k >= kPlotTopLevel + 1; --k) p.SoundingSegment(*curve, k);
  p.Legend({QStringLiteral("Environmental"), name}, p.L.top + 10);
}

void DrawParcelCurves(const Pass& p, StringShape& label) {
  const BuoyancyLayout& L = p.L;
  const AtmosphereModel& m = p.m;
  Graphics& g = p.g;
  g.PenWidth = static_cast<double>(p.s.vPen);
  switch (p.c.view) {
    case kBuoyancyViewTemperature:
      // Below the condensation level both temperature and dew point are drawn; above it, only the
      // temperature in magenta.
      for (Integer k = p.iSfcP; k >= m.iLCL + 1; --k) {
        g.ForeColor = p.s.v1Color;
        p.ParcelSegment(m.pT, k);
        g.ForeColor = p.s.v2Color;
        p.ParcelSegment(m.pTd, k);
      }
      g.ForeColor = RGB(255, 0, 255);
      for (Integer k = m.iLCL; k >= kPlotTopLevel + 1; --k)
        if (m.pT(k + 1) >= L.xMin) p.ParcelSegment(m.pT, k);
      p.Legend({QStringLiteral("      Parcel's   "), QStringLiteral(" Temperature")}, L.top + 60);
      break;
    case kBuoyancyViewDensity:
      g.ForeColor = p.s.v1Color;
      for (Integer k = p.iSfcP; k >= kPlotTopLevel + 1; --k) p.ParcelSegment(m.pD, k);
      p.Legend({QStringLiteral("      Parcel's   "), QStringLiteral("      Density    ")}, L.top + 60);
      break;
    case kBuoyancyViewBuoyancy: {
      g.ForeColor = p.s.v2Color;
      for (Integer k = p.iSfcP; k >= kPlotTopLevel + 1; --k)
        if (m.pB(k - 1) > L.xMin) p.ParcelSegment(m.pB, k);
      p.Legend({QStringLiteral("    Parcel's     "), QStringLiteral("  Buoyancy   "), QStringLiteral("with Altitude")},
               L.top + 10);
      // The title's font and rotation stay with the shape.
      label.TextSize = 20;
      label.Bold = true;
      label.FillColor = p.s.minorColor2;
      // Both labels sit two-thirds of the way down, at -1.5 and +1.5 m/s² on either side of the
      // zero line.
      const double y = 2 * (L.top + L.bottom) / 3;
      label.Text = QStringLiteral("Air Parcel Sinks");
      g.DrawObject(label, L.X(-1.5), y);
      label.Text = QStringLiteral("Air Parcel Rises");
      g.DrawObject(label, L.X(1.5), y);
      break;
    }
    default:
      break;
  }
}

// ---------------------------------------------------------------- outcome texts

const QStringList kDenserText = {
    QStringLiteral("Since the surface air parcel is denser than"),
    QStringLiteral("the surrounding air, the parcel remains at"),
    QStringLiteral("the surface, and sky conditions don't"),
    QStringLiteral("change. Clear skies remain clear, or if"),
    QStringLiteral("clouds have been advected in by winds"),
    QStringLiteral("aloft, they remain."),
};
const QStringList kFogText = {
    QStringLiteral("A thin layer of fog remains at the Earth's"),
    QStringLiteral("surface.  If night time, the air near the"),
    QStringLiteral("ground stops cooling due to the release "),
    QStringLiteral("of latent heat of condensation."),
};
const QStringList kNoCloudText = {
    QStringLiteral("The buoyant surface air rises but it"),
    QStringLiteral("doesn't create a cloud.  Rather, it warms"),
    QStringLiteral("and adds water vapor to air above, "),
    QStringLiteral("aiding future cloud development if"),
    QStringLiteral("the surface air continues warming."),
};
const QStringList kSnowText = {
    QStringLiteral("Snow possibly falling from cloud so"),
    QStringLiteral("the air parcel loses water vapor but"),
    QStringLiteral("retains the latent heat of deposition."),
};
const QStringList kRainText = {
    QStringLiteral("Rain possibly falling from cloud so"),
    QStringLiteral("the air parcel loses water vapor but"),
    QStringLiteral("retains the latent heat of condensation."),
};
const QStringList kFallingSnowText = {
    QStringLiteral("Falling snow sublimates in dry air below"),
    QStringLiteral("cloud cooling and adding water vapor"),
    QStringLiteral("to the air below."),
};
const QStringList kFallingRainText = {
    QStringLiteral("Falling rain evaporates in dry air below"),
    QStringLiteral("cloud cooling and adding water vapor"),
    QStringLiteral("to the air below."),
};
const QStringList kIceText = {
    QStringLiteral("Due to temperatures < -40ºC throughout cloud,"),
    QStringLiteral("cloud consists of ice crystals."),
};
const QStringList kMixedText = {
    QStringLiteral("Due to temperatures above and below -40ºC"),
    QStringLiteral("within cloud, both water droplets and ice"),
    QStringLiteral("crystals make up the cloud."),
};
const QStringList kSupercooledText = {
    QStringLiteral("Due to temperatures > -40ºC throughout cloud,"),
    QStringLiteral("cloud consists of supercooled water droplets."),
};

// The cloud from the condensation level up to the stop level: what falls from it, or
// what it is made of.
void DrawCloudDescription(const Pass& p) {
  const AtmosphereModel& m = p.m;
  const Integer lcl = m.iLCL;
  // The vapour the parcel gave up between the surface and the stop level.
  const double wLoss = m.pW(p.iSfcP) - p.wTop;
  const bool highBase = m.eZ(lcl) > kHighBase;
  const double tBase = m.pT(lcl);
  const double tTop = m.pT(p.iTop);

  // Rain or snow; the base temperature alone decides which.
  if (wLoss >= kPrecipitationLoss) {
    const bool snow = tBase <= kIceTemperature;
    p.Rows(6, snow ? kSnowText : kRainText);
    // Evaporation below the cloud is described when the base is higher than 2 km or lies above the
    // surface level.
    if (highBase || lcl < p.iSfcP) p.Rows(10, snow ? kFallingSnowText : kFallingRainText);
    return;
  }

  const QStringList* phase = nullptr;
  if (highBase) {
    if (tBase <= kIceTemperature) phase = &kIceText;
    else if (tTop <= kIceTemperature) phase = &kMixedText;
    else phase = &kSupercooledText;
  } else {
    // With a low base at exactly -40 ºC and a top not below it, none of these tests holds, so no
    // phase rows are written.
    if (tBase < kIceTemperature) phase = &kIceText;
    else if (tTop < kIceTemperature) phase = &kMixedText;
    else if (tBase > kIceTemperature) phase = &kSupercooledText;
  }
  if (phase) p.Rows(6, *phase);
  p.Row(9, QStringLiteral("The rising air adds heat and water molecules from"));
  p.Row(10, QStringLiteral("the surface to air at ") + Format(m.eZ(p.iTop), "##.00") + QStringLiteral(" km"));
}

void DrawOutcome(const Pass& p) {
  const AtmosphereModel& m = p.m;
  p.g.ForeColor = p.s.gColor;
  p.g.TextSize = 18;
  // Positive means rising; the sign is shown explicitly by the "+" pattern.
  const double surfaceBuoyancy = m.pB(p.iSfcP);
  p.Row(2, QStringLiteral(" Surface Parcel's Buoyancy = ") + Format(surfaceBuoyancy, "+#.00") + QStringLiteral(" m/s^2"));

  // The slider values are compared raw, since only their order matters. Dew point below
  // temperature with no buoyancy gives the "denser" text.
  if (surfaceBuoyancy <= 0 && p.c.sfcTd < p.c.sfcTemp) {
    p.Rows(4, kDenserText);
  } else if (p.iTop < 1 && p.c.sfcTemp == p.c.sfcTd) {
    p.Rows(4, kFogText);
  } else if (surfaceBuoyancy > 0) {
    p.Row(3, QStringLiteral("      Altitude Cloud Forms = ") + Format(m.eZ(m.iLCL), "#.000") + QStringLiteral(" km"));
    p.Row(4, QStringLiteral("Altitude Parcel Stops Rising = ") + Format(m.eZ(p.iTop), "##.000") + QStringLiteral(" km"));
    // A condensation level at a smaller index than the stop level lies above it, so the parcel
    // stops before any cloud forms.
    if (m.iLCL < p.iTop)
      p.Rows(6, kNoCloudText);
    else
      DrawCloudDescription(p);
  }
}

// A green arrow whose tip touches a profile, its shaft `shaft` px to one side, labelled.
void DrawMarker(const Pass& p, const QString& label, double xt, double yt, double shaft, double direction,
                double dx) {
  Graphics& g = p.g;
  g.DrawLine(xt, yt, xt + shaft, yt);
  // The model leaves the two head offsets in aX1, aY1, aX2 and aY2. These are subtracted from the
  // tip. A negative shaft pairs with 90, a positive one with 270.
  p.m.CalculateArrowHead(direction);
  g.DrawLine(xt, yt, xt - p.m.aX1, yt - p.m.aY1);
  g.DrawLine(xt, yt, xt - p.m.aX2, yt - p.m.aY2);
  g.DrawString(label, xt + dx, yt + 5);
}

void DrawCloudMarkers(const Pass& p) {
  const BuoyancyLayout& L = p.L;
  const AtmosphereModel& m = p.m;
  p.g.ForeColor = p.s.oColor;
  p.g.PenWidth = static_cast<double>(p.s.gPen);
  p.g.TextSize = 14;
  // Markers are drawn only when the cloud dome is off. The colour, pen and text size above are
  // left set either way.
  if (p.c.showCloud) return;
  // A cloud top exists only when the stop level lies above the condensation level.
  const bool top = p.iTop > 0 && p.iTop < m.iLCL;
  const QString cloudTop = QStringLiteral("Cloud Top");
  switch (p.c.view) {
    case kBuoyancyViewTemperature:
      DrawMarker(p, QStringLiteral("Cloud Forms"), L.X(m.pT(m.iLCL)), L.Y(m.pP(m.iLCL)), -30, 90, -112);
      if (top) DrawMarker(p, cloudTop, L.X(m.pT(p.iTop)), L.Y(m.pP(p.iTop)), -30, 90, -100);
      break;
    case kBuoyancyViewDensity:
      if (top) DrawMarker(p, cloudTop, L.X(m.pD(p.iTop)), L.Y(m.pP(p.iTop)), 30, 270, 33);
      break;
    case kBuoyancyViewBuoyancy:
      if (top) DrawMarker(p, cloudTop, L.X(0), L.Y(m.pP(p.iTop)), 30, 270, 33);
      break;
    default:
      break;
  }
}

}  // namespace

// log(p)·cLog10 grows with pressure, so kTopPressure maps to top and the surface level's pressure
// maps to bottom.
double BuoyancyLayout::Y(double p) const { return (std::log(p) * cLog10 - logTop) * yScale + top; }

BuoyancyLayout LayOutBuoyancy(double width, double height, Integer view, Integer iSfcP, double cLog10) {
  BuoyancyLayout L;
  L.left = 0.1 * width;
  // 400 px on the right are kept for the km labels and the text column at right + 50.
  L.right = width - 400;
  L.top = 0.1 * height;
  L.bottom = 0.83 * height;
  L.xCenter = (L.left + L.right) / 2;
  switch (view) {
    case kBuoyancyViewDensity:
      L.xMin = 0, L.xMax = 1.6, L.iXmin = 0, L.iXmax = 16, L.iXstep = 2;
      break;
    case kBuoyancyViewBuoyancy:
      L.xMin = -2, L.xMax = 2, L.iXmin = -20, L.iXmax = 20, L.iXstep = 5;
      break;
    default:  // temperature
      // On a 1400 px surface, left = 140 and right = 1000, so xScale = 860 / 210 ≈ 4.1 px per ºC.
      L.xMin = -180, L.xMax = 30, L.iXmin = -180, L.iXmax = 30, L.iXstep = 30;
      break;
  }
  L.xRange = L.xMax - L.xMin;
  L.xScale = (L.right - L.left) / L.xRange;
  L.cLog10 = cLog10;
  L.logTop = std::log(kTopPressure) * cLog10;
  // The surface level index serves as its pressure in mb.
  L.logBottom = std::log(static_cast<double>(iSfcP)) * cLog10;
  L.yScale = (L.bottom - L.top) / (L.logBottom - L.logTop);
  return L;
}

Integer FindStopLevel(const AtmosphereModel& m, Integer iSfcP) {
  if (!(m.pB(iSfcP) > 0)) return -1;
  Integer top = iSfcP;
  // The buoyancy profile ends at its top level; the run ends there at the latest.
  for (Integer k = iSfcP; k >= kBuoyancyTopLevel && m.pB(k) >= 0; --k) top = k;
  return top;
}

void DrawBuoyancy(Graphics& g, AtmosphereModel& m, const DrawingSettings& s, const BuoyancyChoices& c) {
  Pass p(g, m, s, c);
  // The list index plus one is the sounding number. Its surface value is truncated to the level
  // index.
  p.iSfcP = Trunc(m.atmVariable(c.profile + 1, 1, 1));
  // The model keeps the surface level for its own later use.
  m.iSfcP = p.iSfcP;
  FindStopLevelAndMoisture(p);

  g.TextFont = kHelvetica;
  g.TextSize = 16;
  g.PenWidth = static_cast<double>(s.gPen);
  FillWhiteBackground(g, s.WhiteBackground);

  // The layout depends only on the surface size, the view, the surface level and the model's log
  // factor.
  p.L = LayOutBuoyancy(g.Width(), g.Height(), c.view, p.iSfcP, m.cLog10);
  const BuoyancyLayout& L = p.L;
  // Shared by DrawPressureAxis and DrawParcelCurves, in that order.
  StringShape text;
  g.ForeColor = s.gColor;
  g.PenWidth = static_cast<double>(s.gPen);
  g.DrawLine(L.left, L.top, L.left, L.bottom);
  g.DrawLine(L.left, L.bottom, L.right, L.bottom);

  DrawCloud(p);

  g.ForeColor = s.gColor;
  g.TextSize = 20;
  g.DrawString(QStringLiteral("Ascent of Surface Air"), L.xCenter - 75, L.top - 45);
  g.DrawString(QStringLiteral("    Due to Buoyancy   "), L.xCenter - 75, L.top - 15);

  DrawHorizontalAxisTicks(p);
  DrawZeroLine(p);
  DrawAxisTitles(p);
  DrawPressureAxis(p, text);
  if (c.showIsobars) DrawKmLines(p);
  DrawSoundingCurve(p);
  DrawParcelCurves(p, text);

  // Runs after the curves; the outcome texts are drawn in the column right of the plot.
  DrawOutcome(p);
  DrawCloudMarkers(p);
}

}  // namespace orsolan
