/*
 * Draws the Ideal Gas Law diagram for the parcel at one pressure level of the model's parcel
 * arrays. It paints a white background and an optional properties table, then an oblique cube with
 * a white cloud fill, its edges, pressure arrows and a 10 by 10 by 10 lattice of molecules over
 * it. LayOutGasLawCube scales the cube's edge by the cube root of 1.3 kg/m^3 over the parcel's
 * density. Each arrow head comes from the model's CalculateArrowHead, and its aX1 to aY2 are read
 * straight after the call, so every arrow overwrites them.
 */
#include "tabs/ideal_gas_law/IdealGasLawDrawing.h"

#include <algorithm>
#include <cmath>

#include "app/DrawingSettings.h"
#include "model/AtmosphereModel.h"
#include "platform/Graphics.h"
#include "platform/Text.h"
#include "tabs/TabText.h"
#include "app/WhiteBackground.h"

namespace orsolan {

namespace {

constexpr Integer kSurface = 1013;
constexpr double kReferenceDensity = 1.3;  // kg/m^3, the density of an edge of m
// Ten per edge gives 1000 molecules, numbered 1 to 1000 by DrawLattice, so each stands for 0.1 %
// of the air and CompositionOf counts in parts per 1000.
constexpr int kLattice = 10;               // molecules along each edge of the cube
constexpr double kDot = 6;                 // molecule diameter, pixels

struct Point {
  double x, y;
};

// The six faces in the order the arrows take them.
enum Face { kLeft, kRight, kBottom, kTop, kFront, kBack, kFaces };

// The front face's lower left corner is (x0, y0), depth adds (s·cos, −s·sin), and screen y grows
// downward, so height is subtracted; each case is the middle of its face's four corners.
Point FaceCentre(const GasLawCube& k, Face f) {
  const double s = k.s, c = k.Cos(), n = k.Sin();
  switch (f) {
    case kLeft: return {k.x0 + s * c / 2, k.y0 - s * (1 + n) / 2};
    case kRight: return {k.x0 + s + s * c / 2, k.y0 - s * (1 + n) / 2};
    case kBottom: return {k.x0 + s * (1 + c) / 2, k.y0 - s * n / 2};
    case kTop: return {k.x0 + s * (1 + c) / 2, k.y0 - s * n / 2 - s};
    case kFront: return {k.x0 + s / 2, k.y0 - s / 2};
    default: return {k.x0 + s / 2 + s * c, k.y0 - s / 2 - s * n};
  }
}

// An arrow pointing at its face from outside: the offset of the shaft's far end from
// the tip, per unit of shaft length, and the head's direction in degrees. An arrow
// from inside runs the opposite way.
struct ArrowWay {
  double dx, dy, heading;
};

// Heading is a bearing with 0 up, clockwise: the left face's shaft runs left and its head points
// right (90). The front and back faces' 53 and 233 are 90 − 37 and its reverse, tied to the
// 37-degree receding angle set in LayOutGasLawCube, so they must change with it.
ArrowWay OutsideWay(const GasLawCube& k, Face f) {
  switch (f) {
    case kLeft: return {-1, 0, 90};
    case kRight: return {1, 0, 270};
    case kBottom: return {0, 1, 0};
    case kTop: return {0, -1, 180};
    case kFront: return {-k.Cos(), k.Sin(), 53};
    default: return {k.Cos(), -k.Sin(), 233};
  }
}

// The shaft runs from the tip to tip + (dx, dy); both head strokes start at the tip and go back by
// the offsets the model computes for the heading.
void DrawArrow(Graphics& g, AtmosphereModel& m, Point tip, double dx, double dy, double heading) {
  g.DrawLine(tip.x, tip.y, tip.x + dx, tip.y + dy);
  m.CalculateArrowHead(heading);
  g.DrawLine(tip.x, tip.y, tip.x - m.aX1, tip.y - m.aY1);
  g.DrawLine(tip.x, tip.y, tip.x - m.aX2, tip.y - m.aY2);
}

void DrawArrows(Graphics& g, AtmosphereModel& m, const GasLawCube& k, bool inside) {
  for (int f = kLeft; f < kFaces; ++f) {
    const ArrowWay w = OutsideWay(k, static_cast<Face>(f));
    const Point tip = FaceCentre(k, static_cast<Face>(f));
    // From inside, the shaft lies within the cube and the head turns by 180 degrees: the left
    // face's 90 becomes 270, and fmod brings the back face's 233 + 180 round to 53.
    if (inside)
      DrawArrow(g, m, tip, -w.dx * k.arrow, -w.dy * k.arrow, std::fmod(w.heading + 180, 360));
    else
      DrawArrow(g, m, tip, w.dx * k.arrow, w.dy * k.arrow, w.heading);
  }
}

void DrawEdges(Graphics& g, const GasLawCube& k) {
  const double x0 = k.x0, y0 = k.y0, s = k.s;
  const double dx = s * k.Cos(), dy = s * k.Sin();
  // Front face: left, right, bottom, top.
  g.DrawLine(x0, y0, x0, y0 - s);
  g.DrawLine(x0 + s, y0, x0 + s, y0 - s);
  g.DrawLine(x0, y0, x0 + s, y0);
  g.DrawLine(x0, y0 - s, x0 + s, y0 - s);
  // Receding edges from the bottom corners, the back bottom edge.
  g.DrawLine(x0, y0, x0 + dx, y0 - dy);
  g.DrawLine(x0 + s, y0, x0 + s + dx, y0 - dy);
  g.DrawLine(x0 + dx, y0 - dy, x0 + s + dx, y0 - dy);
  // Upper left receding edge, back left edge, upper right receding edge.
  g.DrawLine(x0, y0 - s, x0 + dx, y0 - s - dy);
  g.DrawLine(x0 + dx, y0 - dy, x0 + dx, y0 - s - dy);
  g.DrawLine(x0 + s, y0 - s, x0 + s + dx, y0 - s - dy);
  // Back face: right, top.
  g.DrawLine(x0 + s + dx, y0 - dy, x0 + s + dx, y0 - s - dy);
  g.DrawLine(x0 + dx, y0 - s - dy, x0 + s + dx, y0 - s - dy);
}

void DrawCloud(Graphics& g, const AtmosphereModel& m, const DrawingSettings& st,
               const GasLawCube& k, Integer b) {
  const double x0 = k.x0, y0 = k.y0, s = k.s, c = k.Cos(), n = k.Sin();
  g.ForeColor = RGB(255, 255, 255);
  // The cube's six-cornered outline is filled white first; DrawIdealGasLaw draws the edges, arrows
  // and molecules over it afterwards.
  g.FillPolygon({x0, y0, x0 + s, y0, x0 + s * (1 + c), y0 - s * n, x0 + s * (1 + c),
                 y0 - s * (1 + n), x0 + s * c, y0 - s * (1 + n), x0, y0 - s});
  g.ForeColor = st.gColor;
  // The share of the surface vapour that has condensed; the parcel never holds more
  // vapour than it started with, as in the properties table.
  const double surfaceW = m.pW(kSurface);
  const double w = m.pW(b) > surfaceW ? surfaceW : m.pW(b);
  // Example: 10 g/kg at the surface and 6 g/kg at b give 40.0 %; because of the clamp, a level
  // holding more than the surface gives 0 %.
  const double condensed = 100 * (surfaceW - w) / surfaceW;
  const double x = x0 + s * (0.5 + c);
  const double y = y0 - s * n / 2;
  g.DrawString(QStringLiteral("Cloud has formed as ") + Format(condensed, "##.0") + QStringLiteral("%"),
               x, y + 50);
  g.DrawString(QStringLiteral("of the water vapor has condensed."), x - 28, y + 70);
}

// Every molecule of the lattice in drawing order: depth, row, column, front to back,
// bottom to top, left to right; `colour` picks the colour of molecule n (1 to 1000).
template <class ColourOf>
void DrawLattice(Graphics& g, const GasLawCube& k, ColourOf colour) {
  const double step = k.s / (kLattice - 1);
  for (int d = 0; d < kLattice; ++d)
    for (int r = 0; r < kLattice; ++r)
      for (int c = 0; c < kLattice; ++c) {
        // Depth counts hundreds, row tens and column units: d = r = c = 0 gives 1, and d = r = c =
        // 9 gives 1000.
        g.ForeColor = colour(100 * d + 10 * r + c + 1);
        const double x = k.x0 + k.Cos() * step * d + step * c;
        const double y = k.y0 - k.Sin() * step * d - step * r;
        g.FillOval(x - kDot / 2, y - kDot / 2, kDot, kDot);
      }
}

void DrawComposition(Graphics& g, const DrawingSettings& st, const GasLawCube& k, double centerX,
                     Integer water) {
  const AirComposition air = CompositionOf(water);
  // Colours go by cumulative thresholds, and any number past the three shares is argon. With water
  // 100, oxygen is 207.405, nitrogen 773.091 and water 10, so molecules 1–207 are oxygen, 208–980
  // nitrogen, 981–990 water and 991–1000 argon.
  DrawLattice(g, k, [&](int n) {
    if (n <= air.oxygen) return st.oColor;
    if (n <= air.oxygen + air.nitrogen) return st.nColor;
    if (n <= air.oxygen + air.nitrogen + air.water) return st.wColor;
    return st.aColor;
  });
  constexpr double y = 20;
  g.ForeColor = RGB(125, 125, 125);
  // The shares are per 1000, so dividing by 10 gives the per cent shown; an oxygen share of
  // 207.405 reads 20.74 %.
  g.DrawString(QStringLiteral("Nitrogen = ") + Format(air.nitrogen / 10, "##.00") + QStringLiteral("%"),
               centerX - 295, y);
  g.ForeColor = st.oColor;
  g.DrawString(QStringLiteral("Oxygen = ") + Format(air.oxygen / 10, "##.00") + QStringLiteral("%"),
               centerX - 135, y);
  g.ForeColor = st.aColor;
  g.DrawString(QStringLiteral("Argon = ") + Format(air.argon / 10, "#.00") + QStringLiteral("%"),
               centerX + 25, y);
  g.ForeColor = st.wColor;
  g.DrawString(QStringLiteral("Water Vapor = ") + Format(air.water / 10, "#.00") + QStringLiteral("%"),
               centerX + 175, y);
}


QString DewPointText(double td) {
  return std::isnan(td) ? QStringLiteral("Doesn't Exist") : CelsiusText(td);
}

// Rows 2 to 7 of one column of the properties table: the parcel at level b, with the
// mixing ratio given.
template <class Row>
void DrawLevelRows(Graphics& g, const AtmosphereModel& m, Integer b, double mixingRatio, double x,
                   Row row) {
  g.DrawString(Str(m.pP(b)) + QStringLiteral(" mb"), x, row(2));
  g.DrawString(CelsiusText(m.pT(b)), x, row(3));
  g.DrawString(DewPointText(m.pTd(b)), x, row(4));
  g.DrawString(Format(m.pRH(b), "###.0") + QStringLiteral("%"), x, row(5));
  g.DrawString(Format(mixingRatio, "##.00") + QStringLiteral(" g/kg"), x, row(6));
  g.DrawString(Format(m.pD(b), "#.00") + QStringLiteral(" kg/m^3"), x, row(7));
}

void DrawPropertiesTable(Graphics& g, const AtmosphereModel& m, Integer b, double centerX,
                         double height) {
  const double xP = centerX - 30;
  const double xS = centerX + 120;
  const double xL = xP - 220;
  const double yH = height - 180;
  // Rows stand 22 pixels apart below the header at height − 180, so row 8 lands at height − 4.
  auto row = [&](int k) { return yH + 22 * k; };

  g.DrawString(QStringLiteral(" Atmospheric Properties"), xP + 20, yH - 22);
  static const char* const kLabels[] = {
      "              Altitude = ",
      "             Pressure = ",
      "        Temperature = ",
      "Dew Point Temperature = ",
      "       Relative Humidity = ",
      "           Mixing Ratio = ",
      "             Density = ",
      "Warming by Relase of Latent Heat = ",
  };
  for (int k = 1; k <= 8; ++k) g.DrawString(QString::fromUtf8(kLabels[k - 1]), xL, row(k));

  const double surfaceW = m.pW(kSurface);

  g.Italic = true;
  g.DrawString(QStringLiteral("Within Parcel"), xP, yH);
  g.Italic = false;
  // The parcel keeps its surface vapour until it condenses; it never holds more.
  const double w = m.pW(b) > surfaceW ? surfaceW : m.pW(b);
  // The amount by which the parcel's pT exceeds pTdry at b counts as warming from latent heat; a
  // negative difference shows as 0.
  const double warming = std::max(m.pT(b) - m.pTdry(b), 0.0);
  g.DrawString(Format(m.pZ(b), "##.000") + QStringLiteral(" km"), xP, row(1));
  DrawLevelRows(g, m, b, w, xP, row);
  g.DrawString(CelsiusText(warming), xP + 90, row(8));

  g.Italic = true;
  g.DrawString(QStringLiteral("At Surface"), xS, yH);
  g.Italic = false;
  g.DrawString(QStringLiteral("    0 km"), xS, row(1));
  DrawLevelRows(g, m, kSurface, surfaceW, xS, row);
}

}  // namespace

double GasLawCube::Cos() const { return std::cos(theta); }
double GasLawCube::Sin() const { return std::sin(theta); }

GasLawCube LayOutGasLawCube(double width, double height, double density, double pressure,
                            double DtR) {
  GasLawCube k;
  k.theta = 37 * DtR;
  // Example: a 900 × 600 surface gives m = 133.3, and a density of 0.65 kg/m^3 makes s = m ·
  // 2^(1/3) ≈ 168, so thinner air draws a bigger cube.
  k.m = std::min(width / 4.5, height / 4.5);
  k.s = k.m * std::pow(kReferenceDensity / density, 0.3333333333333333);
  // x0 centres the projected width s(1 + cos), and y0 centres the projected height s(1 + sin) and
  // then lifts the cube 100 pixels.
  k.x0 = (width - (k.s + k.s * k.Cos())) / 2;
  k.y0 = height - (height - (k.s + k.s * k.Sin())) / 2 - 100;
  // The shaft grows with pressure alone: 1013 mb gives about 0.46 m and 500 mb about 0.23 m,
  // whatever the density.
  k.arrow = pressure / 100 * k.m / 22;
  return k;
}

AirComposition CompositionOf(Integer water) {
  const double a = water / 10.0;
  return {209.5 - 0.2095 * a, 780.9 - 0.7809 * a, a, 9.3 - 0.0093 * a};
}

void DrawIdealGasLaw(Graphics& g, AtmosphereModel& m, const DrawingSettings& st,
                     const IdealGasLawChoices& c) {
  // The chosen pressure in mb serves directly as the index into the parcel arrays.
  const Integer b = c.pressure;
  const double W = g.Width(), H = g.Height();
  FillWhiteBackground(g, st.WhiteBackground);
  m.centerX = W / 2;

  g.TextFont = QStringLiteral("Helvetica");
  g.TextSize = 18;
  g.Bold = false;
  g.Italic = false;
  g.PenWidth = static_cast<double>(st.gPen);
  g.ForeColor = st.gColor;

  if (c.atmProperties) DrawPropertiesTable(g, m, b, m.centerX, H);

  const GasLawCube k = LayOutGasLawCube(W, H, m.pD(b), m.pP(b), m.DtR);
  // The cloud's white fill comes before the edges and arrows so that they stay visible on top of
  // it.
  if (m.pT(b) == m.pTd(b)) DrawCloud(g, m, st, k, b);

  g.PenWidth = static_cast<double>(st.gPen);
  g.ForeColor = st.gColor;
  DrawEdges(g, k);

  g.PenWidth = static_cast<double>(st.vPen);
  if (c.externalPressure) {
    g.ForeColor = st.pColor;
    DrawArrows(g, m, k, false);
  }
  if (c.parcelPressure) {
    g.ForeColor = RGB(0, 180, 0);
    DrawArrows(g, m, k, true);
  }

  // Both overlays paint the same lattice. The tab's check boxes untick each other, and if both
  // were on, the composition colours would cover the plain dots.
  if (c.molecules) DrawLattice(g, k, [&](int) { return st.gColor; });
  if (c.composition) DrawComposition(g, st, k, m.centerX, c.water);
}

}  // namespace orsolan
