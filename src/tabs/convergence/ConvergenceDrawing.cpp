/*
 * Draws a map of the global circulation in two parts. The left strip has dotted latitude lines and
 * surface wind arrows, repeated in three columns for bands every 10º from 85ºN. The right panel, a
 * fifth of the width wide, shows six circulation cells as rounded rectangles, with clouds and rain
 * at the rising boundaries. BuildConvergenceScenario turns one table row into boundary latitudes,
 * cell depths, spans and a pressure-gradient force per band. DrawConvergence lays out the picture,
 * writes centerX, centerY and Cd into the model, then draws in order, with labels before cells and
 * sentences after them. The model also serves as scratch for each wind and arrow head.
 */
#include "tabs/convergence/ConvergenceDrawing.h"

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

constexpr double kAxisX = 65;    // the latitude axis
constexpr double kMargin = 30;   // above 90ºN and below 90ºS
constexpr double kDragCoefficient = 0.02;
constexpr double kLabelRotation = 1.57;

const Color kArrowGrey = RGB(100, 100, 100);
const Color kCellBlue = RGB(0, 0, 255);
const Color kWhite = RGB(255, 255, 255);
const Color kDry = RGB(200, 100, 0);
const Color kPrecipitationLabel = RGB(100, 100, 255);

// One row of the scenario table: boundaries 2 to 6 and the six depths as listed.
struct ScenarioRow {
  double boundary[5];
  double depth[6];
};

// Indexed by scenario number; depths are halved when the scenario is built.
constexpr ScenarioRow kScenarios[kScenarioCount] = {
    {{60, 30, 0, -30, -60}, {0.8, 1.2, 1.6, 1.6, 1.2, 0.8}},                // average
    {{50, 29, -5, -33, -72}, {0.7, 1.1, 1.5, 1.6, 1.3, 1.0}},               // January
    {{52, 33, 0, -30, -67.5}, {0.8, 1.175, 1.55, 1.55, 1.175, 0.8}},        // April
    {{65, 37, 5, -28, -70}, {1.0, 1.3, 1.6, 1.5, 1.1, 0.7}},                // July
    {{55, 32, 0, -30, -70}, {0.8, 1.175, 1.55, 1.55, 1.175, 0.8}},          // October
};

// The sinking boundaries (poles and subtropics) and the rising ones.
constexpr Integer kSinking[] = {1, 3, 5, 7};
// Odd boundaries sink and even ones rise; the overlays, clouds and labels all follow this split.
constexpr Integer kRising[] = {2, 4, 6};

// A row of 1-pixel dashes across the map strip at height y.
void DottedLine(Graphics& g, const ConvergenceLayout& L, const DrawingSettings& s, double y) {
  const Integer step = std::max<Integer>(s.spaceDot, 1);  // at least a pixel, so the row ends
  // Dashes run from 5 px left of the axis to the width of the map strip.
  const Integer last = Trunc(L.W - kAxisX - L.panelWidth);
  for (Integer i = -5; i <= last; i += step) g.DrawLine(kAxisX + i, y, kAxisX + 1 + i, y);
}

// The two barbs of an arrow head whose tip is at (x, y), pointing along `bearing`.
void ArrowHead(Graphics& g, AtmosphereModel& m, double x, double y, double bearing) {
  // CalculateArrowHead writes aX1, aY1, aX2 and aY2 into the model, so they must be read before
  // the next call.
  m.CalculateArrowHead(bearing);
  g.DrawLine(x, y, x - m.aX1, y - m.aY1);
  g.DrawLine(x, y, x - m.aX2, y - m.aY2);
}

// Row of the labels and sentences of boundary k: one degree south of it.
double BoundaryRow(const ConvergenceLayout& L, const ConvergenceScenario& t, Integer k) {
  return L.YOfLatitude(t.boundaryLatitude[k] - 1);
}

void DrawLatitudeLines(Graphics& g, const ConvergenceLayout& L, const DrawingSettings& s) {
  // Draws dotted lines at ±90, ±60 and ±30 and at the equator; each offset is truncated to whole
  // pixels.
  for (int phi : {90, 60, 30}) {
    const Integer d = Trunc(phi * L.pxPerDegree);
    DottedLine(g, L, s, L.centerY - d);
    g.DrawString(Str(phi) + QStringLiteral("ºN"), 25, L.centerY - d + 8);
    DottedLine(g, L, s, L.centerY + d);
    g.DrawString(Str(phi) + QStringLiteral("ºS"), 25, L.centerY + d + 8);
  }
  DottedLine(g, L, s, L.centerY);
  g.DrawString(QStringLiteral("0º"), 35, L.centerY + 8);
}

void DrawSurfaceWinds(Graphics& g, AtmosphereModel& m, const DrawingSettings& s,
                      const ConvergenceLayout& L, const ConvergenceScenario& t) {
  g.ForeColor = kArrowGrey;
  g.PenWidth = s.vPen;
  for (Integer j = 1; j <= kBandCount; ++j) {
    // Called with the magnitude of the band's gradient; any southward force is handled below.
    m.CalculateWind(t.bandLatitude[j], 1, 1000, std::fabs(t.bandGradient[j]), 0, 0);
    const double speed = std::sqrt(m.Ufinal * m.Ufinal + m.Vfinal * m.Vfinal);
    double bearing = m.CalculateTheta(m.Ufinal, m.Vfinal);
    // Calm bands, at 0.1 or less, draw no arrows.
    if (speed <= 0.1) continue;
    // The wind is computed for a force to the north; a force to the south turns it round.
    if (t.bandGradient[j] < 0) bearing += 180;
    // Reverses the bearing and wraps it into 0..360; for example, bearing 250 gives 430, then 70.
    double direction = 180 + bearing;
    if (direction > 360)
      direction -= 360;
    else if (direction < 0)
      direction += 360;
    // dx points east and dy north; the screen's y grows downward, so the tip is at y − dy.
    const double dx = speed * std::sin(direction * m.DtR) * L.arrowScale;
    const double dy = speed * std::cos(direction * m.DtR) * L.arrowScale;
    const double y = L.YOfLatitude(t.bandLatitude[j]);
    for (double x : {L.centerX - L.columnSpacing, L.centerX, L.centerX + L.columnSpacing}) {
      g.DrawLine(x, y, x + dx, y - dy);
      ArrowHead(g, m, x + dx, y - dy, direction);
    }
  }
}

void DrawCloudsAndRain(Graphics& g, const AtmosphereModel& m, const DrawingSettings& s,
                       const ConvergenceLayout& L, const ConvergenceScenario& t,
                       const ConvergenceChoices& c, ArcShape& cloud) {
  g.PenWidth = s.gPen;
  cloud.ArcAngle = m.Pi;
  cloud.StartAngle = -m.Pi / 2;  // the half that bulges away from the ground
  cloud.Height = 40;
  cloud.Border = 100;
  cloud.BorderColor = s.gColor;
  cloud.BorderWidth = 1;
  cloud.FillColor = kWhite;
  g.ForeColor = s.gColor;
  const double x0 = L.groundX + 10;
  for (Integer k : kRising) {
    // The width follows the shallower of the two cells meeting at boundary k, less 60 px.
    cloud.Width = 2 * std::min(t.cellDepth[k - 1], t.cellDepth[k]) * L.panelWidth - 60;
    // With precipitation shown, the rain lines at boundaries 2 and 6 start at x0. At boundary 4,
    // and whenever precipitation is hidden, they start 10 px in.
    const double r = c.showPrecipitation && k != 4 ? 0 : 10;
    const double y = BoundaryRow(L, t, k);
    // Fourteen lines, 3 px apart, from 20 px above the boundary row down to 19 px below.
    for (int i = 0; i <= 39; i += 3) g.DrawLine(x0 + r, y - 20 + i, x0 + 30, y - 20 + i);
    g.DrawObject(cloud, x0 + 30, y);
    g.DrawLine(x0 + 30, y - 20, x0 + 30, y + 20);
  }
}

void DrawLabel(Graphics& g, StringShape& label, const QString& text, double x, double y) {
  label.Text = text;
  g.DrawObject(label, x, y);
}

// Sets every style field each time, so one overlay's style never carries into the next.
void StyleLabel(StringShape& label, double size, bool bold, Color fill) {
  label.TextFont = QStringLiteral("Helvetica");
  label.TextSize = size;
  label.Bold = bold;
  label.Rotation = kLabelRotation;
  label.FillColor = fill;
}

// The overlays' rotated labels in the cross-section panel, drawn before the cells.
void DrawOverlayLabels(Graphics& g, const DrawingSettings& s, const ConvergenceLayout& L,
                       const ConvergenceScenario& t, const ConvergenceChoices& c,
                       StringShape& label) {
  const double ground = L.groundX + 5;
  // A boundary's aloft label sits at the depth of the deeper cell beside it.
  auto aloft = [&](Integer k) { return ground + t.AloftDepth(k) * L.panelWidth; };
  if (c.showPrecipitation) {
    StyleLabel(label, 12, true, kPrecipitationLabel);
    // Placed 12 px beyond the deeper of cells 3 and 4, which meet at boundary 4.
    const double top = ground + std::max(t.cellDepth[3], t.cellDepth[4]) * L.panelWidth + 12;
    DrawLabel(g, label, QStringLiteral("Stratosphere"), top, L.centerY);
    DrawLabel(g, label, QStringLiteral("Ground"), L.groundX + 2, L.centerY);
  }
  if (c.showConvergence) {
    StyleLabel(label, 16, false, s.v1Color);
    // At the surface, sinking boundaries read Div and rising ones Conv; the next lines reverse
    // this aloft.
    for (Integer k : kSinking) DrawLabel(g, label, QStringLiteral("Div"), ground, BoundaryRow(L, t, k));
    label.FillColor = s.v2Color;
    for (Integer k : kRising) DrawLabel(g, label, QStringLiteral("Conv"), ground, BoundaryRow(L, t, k));
    for (Integer k : kSinking) DrawLabel(g, label, QStringLiteral("Conv"), aloft(k), BoundaryRow(L, t, k));
    label.FillColor = s.v1Color;
    for (Integer k : kRising) DrawLabel(g, label, QStringLiteral("Div"), aloft(k), BoundaryRow(L, t, k));
  }
  if (c.showClimateRegimes) {
    StyleLabel(label, 16, false, kDry);
    for (Integer k : kSinking) DrawLabel(g, label, QStringLiteral("Dry"), ground, BoundaryRow(L, t, k));
    label.FillColor = s.oColor;
    for (Integer k : kRising) DrawLabel(g, label, QStringLiteral("Wet"), ground, BoundaryRow(L, t, k));
  }
}

void DrawCells(Graphics& g, AtmosphereModel& m, const DrawingSettings& s,
               const ConvergenceLayout& L, const ConvergenceScenario& t) {
  g.PenWidth = s.vPen;
  g.ForeColor = kCellBlue;
  const double x0 = L.groundX + 10;
  for (Integer k = 1; k <= kCellCount; ++k) {
    // With the average row, cell 2 tops out at 58º and spans 60 − 30 − 4 = 26 degrees, down to
    // 32º, leaving a 2º gap on each side of a boundary.
    const double top = k == 1 ? 90 : t.boundaryLatitude[k] - 2;
    const double y0 = L.YOfLatitude(top);
    const double w = t.cellDepth[k] * L.panelWidth;
    const double ch = t.cellSpan[k] * L.pxPerDegree;
    g.DrawRoundRect(x0, y0, w, ch, w / 3, ch / 3);
    const double p = g.PenWidth;
    // The four heads sit at the middle of the top, left, bottom and right sides, in the side order
    // CellArrowBearing uses.
    ArrowHead(g, m, x0 + w / 2, y0 - p / 4, CellArrowBearing(k, 1));
    ArrowHead(g, m, x0, y0 + ch / 2, CellArrowBearing(k, 2));
    ArrowHead(g, m, x0 + w / 2, y0 + ch - p / 1.5, CellArrowBearing(k, 3));
    ArrowHead(g, m, L.groundX + 7 + w, y0 + ch / 2, CellArrowBearing(k, 4));
  }
}

// The overlays' sentences across the map strip, drawn after the cells.
void DrawOverlaySentences(Graphics& g, const DrawingSettings& s, const ConvergenceLayout& L,
                          const ConvergenceScenario& t, const ConvergenceChoices& c) {
  auto say = [&](const QString& text, double dx, Integer k) {
    g.DrawString(text, L.centerX + dx, BoundaryRow(L, t, k) + 4);
  };
  if (c.showConvergence) {
    g.ForeColor = s.v1Color;
    for (Integer k : kSinking) say(QStringLiteral("Surface Winds Diverge"), -100, k);
    g.ForeColor = s.v2Color;
    for (Integer k : kRising) say(QStringLiteral("Surface Winds Converge"), -100, k);
  }
  if (c.showPrecipitation) {
    g.ForeColor = s.v1Color;
    for (Integer k : kSinking) say(QStringLiteral("Sinking Dry Air Creates Clear Skies"), -170, k);
    g.ForeColor = s.v2Color;
    for (Integer k : kRising)
      say(QStringLiteral("Rising Moist Air Creates Clouds and Precipitation"), -240, k);
  }
  if (c.showClimateRegimes) {
    g.ForeColor = kDry;
    for (Integer k : kSinking)
      say(QStringLiteral("Persistent Dry Air at Surface Creates Deserts"), -220, k);
    g.ForeColor = s.oColor;
    for (Integer k : kRising) {
      if (k == 4)
        say(QStringLiteral("Consistent Rain Creates Rainforests"), -170, k);
      else
        say(QStringLiteral("Consistent Precipitation Creates Snow Forests"), -230, k);
    }
  }
}

}  // namespace

// For width 1000 and height 600: panelWidth 200, groundX 800, centerX 432.5, centerY 300,
// pxPerDegree 3, columnSpacing 210, and arrowScale = min(210, 3) − 1 = 2.
ConvergenceLayout LayOutConvergence(double width, double height) {
  ConvergenceLayout L;
  L.W = width;
  L.H = height;
  L.panelWidth = width / 5;
  L.groundX = width - L.panelWidth;
  L.centerX = (width + kAxisX - L.panelWidth) / 2;
  L.centerY = height / 2;
  L.pxPerDegree = (height - 2 * kMargin) / 180;
  L.columnSpacing = (width - kAxisX - L.panelWidth) / 3.5;
  L.arrowScale = std::min(L.columnSpacing, L.pxPerDegree) - 1;
  return L;
}

// The first boundary takes cell 1 and the last takes cell kCellCount; an inner boundary takes the
// deeper of its two neighbours.
double ConvergenceScenario::AloftDepth(Integer k) const {
  if (k <= 1) return cellDepth[1];
  if (k >= kBoundaryCount) return cellDepth[kCellCount];
  return std::max(cellDepth[k - 1], cellDepth[k]);
}

ConvergenceScenario BuildConvergenceScenario(Integer scenario, double DtR) {
  // An out-of-range scenario falls back to row 0.
  const ScenarioRow& row = kScenarios[scenario >= 0 && scenario < kScenarioCount ? scenario : 0];
  ConvergenceScenario t;
  // Odd boundaries get 20 and even ones 0, so each cell's pressure difference is ±20.
  for (Integer k = 1; k <= kBoundaryCount; ++k) t.boundaryPressure[k] = k % 2 == 1 ? 20 : 0;
  t.boundaryLatitude[1] = 90;
  t.boundaryLatitude[kBoundaryCount] = -90;
  for (Integer k = 2; k <= 6; ++k) t.boundaryLatitude[k] = row.boundary[k - 2];
  for (Integer k = 1; k <= kCellCount; ++k) t.cellDepth[k] = row.depth[k - 1] / 2;

  for (Integer j = 1; j <= kBandCount; ++j) {
    const double phi = 85 - 10 * (j - 1);
    t.bandLatitude[j] = phi;
    for (Integer k = 1; k <= kCellCount; ++k) {
      const double north = t.boundaryLatitude[k], south = t.boundaryLatitude[k + 1];
      if (north >= phi && phi > south) {
        // The fraction of the way through the cell becomes an angle of up to 180º, so the force is
        // zero at both edges and largest mid-cell. With the average row, 45º lies midway through
        // cell 2 (60..30), which gives sin 90º × (0 − 20) / 11.1 ≈ −1.80.
        const double rad = 180 * (north - phi) / (north - south) * DtR;
        t.bandGradient[j] =
            std::sin(rad) * (t.boundaryPressure[k] - t.boundaryPressure[k + 1]) / 11.1;
        break;
      }
    }
  }

  // Cell 1 loses 2º at its south end, inner cells lose 2º at each end, and cell 6 loses 2º at its
  // north end; with the average row, cell 1 spans 28º.
  t.cellSpan[1] = 90 - t.boundaryLatitude[2] - 2;
  for (Integer k = 2; k <= 5; ++k) t.cellSpan[k] = t.boundaryLatitude[k] - t.boundaryLatitude[k + 1] - 4;
  t.cellSpan[6] = t.boundaryLatitude[6] + 90 - 2;
  return t;
}

// Side runs 1..4 for top, left, bottom and right, clamped into that range. Odd and even cells turn
// in opposite senses, so neighbouring cells' arrows meet at each shared boundary.
double CellArrowBearing(Integer cell, Integer side) {
  static constexpr double kOdd[] = {270, 180, 90, 0};   // cells 1, 3, 5
  static constexpr double kEven[] = {90, 0, 270, 180};  // cells 2, 4, 6
  const Integer i = std::clamp<Integer>(side, 1, 4) - 1;
  return cell % 2 == 1 ? kOdd[i] : kEven[i];
}

void DrawConvergence(Graphics& g, AtmosphereModel& m, const DrawingSettings& s,
                     const ConvergenceChoices& c) {
  StringShape label;
  ArcShape cloud;
  const ConvergenceLayout L = LayOutConvergence(g.Width(), g.Height());
  // Written into the model before any wind or arrow is computed.
  m.centerX = L.centerX;
  m.centerY = L.centerY;

  FillWhiteBackground(g, s.WhiteBackground);

  g.TextFont = QStringLiteral("Helvetica");
  g.TextSize = 16;
  m.Cd = kDragCoefficient;
  g.ForeColor = s.gColor;
  g.PenWidth = s.gPen;

  DrawLatitudeLines(g, L, s);
  g.DrawLine(kAxisX, kMargin, kAxisX, L.H - kMargin);
  g.DrawLine(L.groundX, kMargin, L.groundX, L.H - kMargin);

  const ConvergenceScenario t = BuildConvergenceScenario(c.scenario, m.DtR);
  DrawSurfaceWinds(g, m, s, L, t);
  DrawCloudsAndRain(g, m, s, L, t, c, cloud);
  // Labels go before the cells and sentences after them, so each layer is drawn over the one
  // before.
  DrawOverlayLabels(g, s, L, t, c, label);
  DrawCells(g, m, s, L, t);
  g.TextSize = 20;
  DrawOverlaySentences(g, s, L, t, c);
}

}  // namespace orsolan
