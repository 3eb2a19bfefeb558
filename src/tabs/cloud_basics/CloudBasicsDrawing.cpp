/*
 * Draws a pressure–temperature chart of an air parcel lifted from 1013 mb, using the parcel arrays
 * an AtmosphereModel already holds, and maps pointer positions on that chart back to whole-mb
 * levels. DrawCloudBasics first writes the parcel level into zP and computes the warming as pT
 * minus pTdry at that level, clamped at zero. It then lays out the chart from the surface's width
 * and height and paints in a fixed order, so later layers cover earlier ones: background, axes and
 * titles, optional km lines, parcel box and cloud, paths, warming, and the optional panel. A
 * LevelHeights cache is shared by the path and warming steps within one paint.
 * CloudBasicsPointerLevel inverts the log axis through Pressure.
 */
#include "tabs/cloud_basics/CloudBasicsDrawing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "app/DrawingSettings.h"
#include "model/AtmosphereModel.h"
#include "platform/Graphics.h"
#include "platform/Shapes.h"
#include "platform/Text.h"
#include "app/WhiteBackground.h"

namespace orsolan {

namespace {

// The chart's bottom level and the first level of every path; it also bounds the LevelHeights
// cache, which holds entries 0 through 1013.
constexpr Integer kSurfaceLevel = 1013;
const Color kWhite = RGB(255, 255, 255);
const Color kBlack = RGB(0, 0, 0);
const Color kLightBlue = RGB(125, 125, 255);
const Color kMagenta = RGB(255, 0, 255);
const Color kOrange = RGB(255, 125, 0);

QString Helvetica() { return QStringLiteral("Helvetica"); }

// The heights of whole levels on the chart, each worked out once a paint: the paths
// share their levels, and a height takes a logarithm.
class LevelHeights {
 public:
  // Starts all 1014 entries as NaN, so the first lookup of each level computes its height.
  explicit LevelHeights(const CloudBasicsLayout& L)
      : L_(L), y_(static_cast<std::size_t>(kSurfaceLevel) + 1, std::numeric_limits<double>::quiet_NaN()) {}

  // A level inside 0..1013 is computed once and then returned from the cache. A level outside that
  // range is recomputed on every call and never stored. The vector is mutable, so a const
  // LevelHeights can still fill its cache while being passed by const reference.
  double operator()(Integer level) const {
    if (level < 0 || level > kSurfaceLevel) return L_.Y(static_cast<double>(level));
    double& y = y_[static_cast<std::size_t>(level)];
    if (std::isnan(y)) y = L_.Y(static_cast<double>(level));
    return y;
  }

 private:
  // Held by reference, so the layout must outlive this object; in DrawCloudBasics both are locals,
  // and L is declared first.
  const CloudBasicsLayout& L_;
  mutable std::vector<double> y_;  // NaN until worked out
};

// Segment L of a path: from level L to level L - 1.
void Segment(Graphics& g, const CloudBasicsLayout& L, const LevelHeights& heights,
             const AtmosphereModel::PressureArray& a, Integer level) {
  // The arrays are indexed by level in mb, so the array must hold both level and level - 1.
  g.DrawLine(L.X(a(level)), heights(level), L.X(a(level - 1)), heights(level - 1));
}

// The parcel above its condensation level: segments from `from` down to `to` of pT,
// leaving out those that start left of the chart.
void SaturatedPath(Graphics& g, const CloudBasicsLayout& L, const LevelHeights& heights,
                   const AtmosphereModel& m, Integer from, Integer to) {
  // Runs from the higher-pressure level toward lower pressure, so the last segment drawn ends at
  // level to - 1; nothing is drawn when from < to.
  for (Integer level = from; level >= to; --level)
    if (m.pT(level) >= L.xMin) Segment(g, L, heights, m.pT, level);
}

// Draws the axes and every fixed label in gColor, except the legend. The legend names model
// variables 3 and 4 in blue and red, with a magenta caption.
void DrawAxesAndTitles(Graphics& g, const CloudBasicsLayout& L, const AtmosphereModel& m,
                       const DrawingSettings& s) {
  const double iTick = static_cast<double>(s.iTick);
  const double iLabel = static_cast<double>(s.iLabel);

  g.ForeColor = s.gColor;
  g.DrawLine(L.left, L.top, L.left, L.bottom);
  g.DrawLine(L.left, L.bottom, L.right, L.bottom);

  g.TextSize = 20;
  g.DrawString(QStringLiteral("Temperature Change"), L.xCenter - 75, L.top - 45);
  g.DrawString(QStringLiteral("of Rising/Sinking Air Parcel"), L.xCenter - 110, L.top - 15);

  g.TextSize = 14;
  // Six ticks, at -120, -90, -60, -30, 0 and 30, matching xMin..xMax.
  for (int t = -120; t <= 30; t += 30) g.DrawLine(L.X(t), L.bottom, L.X(t), L.bottom + iTick);
  for (int t = -120; t <= 30; t += 30) g.DrawString(Format(t, "-##"), L.X(t) - 12, L.bottom + iLabel);

  g.TextSize = 16;
  const double legendY = L.bottom + 1.8 * iLabel;
  g.ForeColor = RGB(0, 0, 255);
  g.DrawString(QString::fromStdString(m.VariableName(3)), L.xCenter - 110, legendY + 2);
  g.ForeColor = RGB(255, 0, 0);
  g.DrawString(QString::fromStdString(m.VariableName(4)), L.xCenter - 110, legendY + 24);
  g.ForeColor = kMagenta;
  g.DrawString(QStringLiteral("Temperature and Dew Point [ºC]"), L.xCenter - 118, legendY + 46);

  g.ForeColor = s.gColor;
  g.TextSize = 12;
  // Pressure labels every 100 mb from 200 to 1000. On the log axis their spacing shrinks toward
  // the bottom.
  for (int p = 200; p <= 1000; p += 100) {
    const double y = L.Y(p);
    g.DrawString(Str(p), L.left - 1.5 * iLabel, y + iTick);
    g.DrawLine(L.left, y, L.left - iTick, y);
  }

  StringShape title;
  title.Text = QStringLiteral("Air Pressure above Surface [mb]");
  title.TextFont = Helvetica();
  title.TextSize = 16;
  title.FillColor = s.gColor;
  // About a quarter turn (−π/2 rounded), so the title runs along the vertical axis.
  title.Rotation = -1.57;
  g.DrawObject(title, L.left - 2 * iLabel, (L.top + L.bottom) / 2);
}

// Dotted lines at every whole km above the 1013-mb start, up to the 200-mb level.
void DrawKmLines(Graphics& g, const CloudBasicsLayout& L, const AtmosphereModel& m,
                 const DrawingSettings& s) {
  g.ForeColor = s.gColor;
  g.TextSize = 12;
  g.PenWidth = static_cast<double>(s.gPen);
  // Dash count depends on the chart width in whole pixels.
  const Integer span = Trunc(L.right - L.left);
  // Clamped to at least 1 so the dash loop advances even when spaceDot is 0 or negative.
  const Integer step = std::max<Integer>(s.spaceDot, 1);
  Integer km = 1;
  // Each step spans one 1-mb segment from level to level - 1, so the walk ends with the segment
  // that reaches 200 mb.
  for (Integer level = kSurfaceLevel; level >= 201; --level) {
    const double z0 = m.pZ(level), z1 = m.pZ(level - 1);
    // Only the segment whose altitudes bracket the next whole km passes; km then advances, so each
    // km is drawn once. The negated form also skips NaN altitudes.
    if (!(km >= z0 && z1 >= km)) continue;
    const double p0 = m.pP(level), p1 = m.pP(level - 1);
    // Linear interpolation of pressure within the segment. For example, with z0 = 0.95, z1 = 1.05,
    // p0 = 904 and p1 = 903, km 1 gives pk = 904 − 1/0.1 × 0.05 = 903.5 mb.
    const double pk = p0 + (p1 - p0) / (z1 - z0) * (static_cast<double>(km) - z0);
    const double y = L.Y(pk);
    for (Integer x = 0; x <= span; x += step) g.DrawLine(L.left + x, y, L.left + x + 1, y);
    g.DrawString(Format(static_cast<double>(km), "##") + QStringLiteral(" km"), L.right + 6, y + 3);
    ++km;
  }
}

// Draws a box on the pressure axis at the parcel's level and, once the parcel has condensed, an
// optional cloud.
void DrawParcelAndCloud(Graphics& g, const CloudBasicsLayout& L, const AtmosphereModel& m,
                        const DrawingSettings& s, const CloudBasicsChoices& c) {
  const Integer level = c.parcelLevel;
  const double y = L.Y(static_cast<double>(level));
  // Lower pressure is higher, so a level at or below iLCL means the parcel has reached its
  // condensation level.
  const bool condensed = level <= m.iLCL;

  g.PenWidth = static_cast<double>(s.gPen);
  // The half-side grows with the cube root of 1.3 / density. Density 1.3 gives h = 10 (a 20-px
  // box); density 0.65 gives about 12.6.
  const double h = 10 * std::pow(1.3 / m.pD(level), 0.3333333333333333);
  g.ForeColor = condensed ? kWhite : kLightBlue;
  g.FillRect(L.left - h, y - h, 2 * h, 2 * h);
  g.ForeColor = kBlack;
  g.DrawRect(L.left - h, y - h, 2 * h, 2 * h);

  if (condensed && c.cloud) {
    const double base = L.Y(static_cast<double>(m.iLCL));
    ArcShape dome;
    dome.ArcAngle = m.Pi;
    dome.StartAngle = m.Pi;
    dome.Width = (L.right - L.left) / 2;
    // Twice the pixel rise from the condensation level up to the parcel.
    dome.Height = 2 * (base - y);
    dome.Border = 100;
    dome.BorderColor = s.gColor;
    dome.BorderWidth = 1;
    dome.FillColor = kWhite;
    g.DrawObject(dome, L.xCenter, base);
    g.ForeColor = s.gColor;
    g.PenWidth = static_cast<double>(s.gPen);
    // Each side gets a quarter of the chart width, so the base line matches the dome's width of
    // half the chart.
    const double half = (L.right - L.left) / 4;
    g.DrawLine(L.xCenter - half, base, L.xCenter + half, base);
  }
}

// Marks the surface temperature and dew point with dots. When parcelTemperature is set, it also
// draws both paths upward in the v1 and v2 colours.
void DrawPaths(Graphics& g, const CloudBasicsLayout& L, const LevelHeights& heights,
               const AtmosphereModel& m, const DrawingSettings& s, const CloudBasicsChoices& c) {
  g.ForeColor = s.v1Color;
  g.FillOval(L.X(m.pT(kSurfaceLevel)) - 2, L.bottom - 2, 5, 5);
  g.ForeColor = s.v2Color;
  g.FillOval(L.X(m.pTd(kSurfaceLevel)) - 2, L.bottom - 2, 5, 5);

  if (!c.parcelTemperature) return;
  g.PenWidth = static_cast<double>(s.vPen);
  const bool aboveCondensation = c.parcelLevel < m.iLCL;
  // Below the condensation level, the paths stop with the segment at the parcel's own level. Above
  // it, they run to iLCL − 1, and the saturated part continues in magenta.
  const Integer last = aboveCondensation ? m.iLCL - 1 : c.parcelLevel;
  for (Integer level = kSurfaceLevel; level >= last; --level) {
    g.ForeColor = s.v1Color;
    Segment(g, L, heights, m.pT, level);
    g.ForeColor = s.v2Color;
    Segment(g, L, heights, m.pTd, level);
  }
  if (aboveCondensation) {
    g.ForeColor = kMagenta;
    SaturatedPath(g, L, heights, m, m.iLCL, c.parcelLevel - 1);
  }
}

// The negated test also rejects a NaN warming. It draws an orange bar at the parcel's height, from
// the dry-ascent temperature to the actual one, labelled with the difference.
void DrawWarming(Graphics& g, const CloudBasicsLayout& L, const LevelHeights& heights,
                 const AtmosphereModel& m, const CloudBasicsChoices& c, double warming) {
  if (!c.warming || !(warming > 0)) return;
  const Integer level = c.parcelLevel;
  const double y = L.Y(static_cast<double>(level));
  g.ForeColor = kOrange;
  g.PenWidth = 1;
  g.DrawLine(L.X(m.pTdry(level)), y - 2, L.X(m.pT(level)), y - 2);
  g.TextSize = 18;
  g.DrawString(Format(warming, "+##.0") + QStringLiteral("ºC"), L.X(m.pT(level)) + 6, y + 6);
  g.ForeColor = kLightBlue;
  // The dry-ascent path pTdry runs in light blue from iLCL up past the parcel level, for
  // comparison with the saturated path.
  for (Integer l = m.iLCL; l >= level - 1; --l) Segment(g, L, heights, m.pTdry, l);
  // When the parcel path is hidden, the saturated path is still drawn here, so the warming can be
  // compared against it.
  if (!c.parcelTemperature) {
    g.ForeColor = kMagenta;
    SaturatedPath(g, L, heights, m, m.iLCL, level - 1);
  }
}

void DrawPropertiesPanel(Graphics& g, const CloudBasicsLayout& L, const AtmosphereModel& m,
                         const DrawingSettings& s, const CloudBasicsChoices& c, double warming) {
  g.ForeColor = s.gColor;
  g.TextSize = 16;
  // The panel sits 50 px right of the chart and starts at a quarter of the height; row r lies 25
  // px below the previous row.
  const double px = L.right + 50, py = L.H / 4;
  auto row = [py](int r) { return py + 25.0 * r; };
  const Integer level = c.parcelLevel;
  // Reads zP, which DrawCloudBasics sets to the parcel level before drawing. A level at or below
  // the condensation level's pressure counts as not yet condensed.
  const bool belowCondensation = m.zP >= static_cast<double>(m.iLCL);

  g.DrawString(QStringLiteral("Atmospheric Properties"), px + 82.5, row(1));
  g.DrawString(QStringLiteral("      Within Air Parcel      "), px + 82.5, row(2));

  static const char* const kLabels[] = {
      "         Pressure = ", "          Altitude = ", "     Temperature = ",
      "        Dew Point = ", "              RH = ", "     Mixing Ratio = ",
      "Condensed Water = ", "Condensation Warming = ", "         Density = "};
  for (int i = 0; i < 9; ++i) g.DrawString(QString::fromUtf8(kLabels[i]), px, row(3 + i));

  const QString gkg = QStringLiteral(" g/kg");
  // Just above the condensation level the saturated ascent can give a hair more vapour
  // than the parcel started with; it never holds more, so nothing condensed is negative.
  const double surfaceW = m.pW(kSurfaceLevel);
  const double parcelW = m.pW(level) > surfaceW ? surfaceW : m.pW(level);
  // For example, surfaceW 10 and parcelW 6.5 show "3.50 g/kg".
  const QString condensed = belowCondensation ? QStringLiteral("0.00 g/kg")
                                              : Format(surfaceW - parcelW, "##.00") + gkg;
  // An unsaturated parcel keeps its surface vapour, so the surface mixing ratio is shown below
  // condensation.
  const double mixing = belowCondensation ? surfaceW : parcelW;
  g.DrawString(Format(m.pP(level), "####.0") + QStringLiteral(" mb"), px + 165, row(3));
  g.DrawString(Format(m.pZ(level), "##.000") + QStringLiteral(" km"), px + 165, row(4));
  g.DrawString(Format(m.pT(level), "-##.0") + QStringLiteral("ºC"), px + 165, row(5));
  g.DrawString(Format(m.pTd(level), "-##.0") + QStringLiteral("ºC"), px + 165, row(6));
  g.DrawString(Format(m.pRH(level), "###.0") + QStringLiteral("%"), px + 165, row(7));
  g.DrawString(Format(mixing, "##.00") + gkg, px + 165, row(8));
  g.DrawString(condensed, px + 165, row(9));
  // Placed 20 px further right, since this row's label is the longest.
  g.DrawString(Format(warming, "-##.0") + QStringLiteral("ºC"), px + 185, row(10));
  g.DrawString(Format(m.pD(level), "#.00") + QStringLiteral(" kg/m^3"), px + 165, row(11));
}

}  // namespace

// Linear in log(mb)·cLog10. 200 mb (logTop) maps to top, and 1013 mb (logBottom) maps to bottom.
double CloudBasicsLayout::Y(double mb) const {
  return (std::log(mb) * cLog10 - logTop) * yScale + top;
}

// Reserves a 10% margin left and top, 15% at the bottom for ticks and legend, and 300 px at the
// right for km labels and the panel. For width 1000 and height 600: left 100, right 700, top 60,
// bottom 510, and xScale = 600/150 = 4 px per ºC.
CloudBasicsLayout LayOutCloudBasics(double width, double height, double cLog10) {
  CloudBasicsLayout L;
  L.W = width;
  L.H = height;
  L.left = 0.1 * width;
  L.right = width - 300;
  L.top = 0.1 * height;
  L.bottom = 0.85 * height;
  L.xCenter = (L.left + L.right) / 2;
  L.xRange = L.xMax - L.xMin;
  L.xScale = (L.right - L.left) / L.xRange;
  L.cLog10 = cLog10;
  L.logTop = std::log(200.0) * cLog10;
  L.logBottom = std::log(1013.0) * cLog10;
  L.yScale = (L.bottom - L.top) / (L.logBottom - L.logTop);
  return L;
}

// Solves Y for mb; it is valid only while yScale is nonzero.
double CloudBasicsLayout::Pressure(double y) const {
  return std::exp(((y - top) / yScale + logTop) / cLog10);
}

std::optional<Integer> CloudBasicsPointerLevel(const CloudBasicsLayout& L, ParcelPointer pointer,
                                               int x, int y, Integer current, Integer min,
                                               Integer max) {
  const double X = x, Y = y;
  // Both kinds of pointer must lie less than 15 px from the axis horizontally.
  if (!(L.bottom > L.top) || !(std::abs(X - L.left) < 15)) return std::nullopt;
  if (pointer == ParcelPointer::Press && !(Y <= L.bottom + 15 && Y >= L.top - 15)) return std::nullopt;
  // Keeps the current level while the pointer is within half a pixel of where it is drawn.
  // Otherwise rounding could shift the level to a neighbouring value that maps to the same pixel.
  if (current >= min && current <= max && std::abs(L.Y(static_cast<double>(current)) - Y) <= 0.5)
    return current;
  // Above the top gives min and below the foot gives max; a press has already been limited to 15
  // px beyond either end.
  if (Y <= L.top) return min;
  if (Y >= L.bottom) return max;
  // Adds 0.5 before truncating, so the pressure rounds to the nearest whole mb; a failed
  // truncation yields nothing.
  const auto level = CheckedTrunc(L.Pressure(Y) + 0.5);
  if (!level) return std::nullopt;
  return std::clamp(*level, min, max);
}

void DrawCloudBasics(Graphics& g, AtmosphereModel& m, const DrawingSettings& s,
                     const CloudBasicsChoices& c) {
  // Must be written before the panel is drawn, since the panel reads zP.
  m.zP = static_cast<double>(c.parcelLevel);
  const double warming = std::max(m.pT(c.parcelLevel) - m.pTdry(c.parcelLevel), 0.0);

  g.TextFont = Helvetica();
  g.TextSize = 16;
  g.PenWidth = static_cast<double>(s.gPen);
  const CloudBasicsLayout L = LayOutCloudBasics(g.Width(), g.Height(), m.cLog10);

  FillWhiteBackground(g, s.WhiteBackground);
  DrawAxesAndTitles(g, L, m, s);
  if (c.isobars) DrawKmLines(g, L, m, s);
  DrawParcelAndCloud(g, L, m, s, c);
  // Built after the parcel box and before the two steps that share it, so one paint computes each
  // level's height once.
  const LevelHeights heights(L);
  DrawPaths(g, L, heights, m, s, c);
  DrawWarming(g, L, heights, m, c, warming);
  if (c.atmData) DrawPropertiesPanel(g, L, m, s, c, warming);
}

}  // namespace orsolan
