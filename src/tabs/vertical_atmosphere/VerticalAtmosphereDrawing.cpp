/*
 * Draws the Vertical Atmosphere diagram on any Graphics surface. LayOutVerticalAtmosphere derives
 * the plot box, an x scale for each variable slot and the vertical mapping from the surface size
 * and the choices alone. DrawVerticalAtmosphere then paints the background, the optional dotted
 * grid, the frame with titles and ticks, the curves with their legend and the tropopause markers,
 * in that order, so each layer lies over the ones before it. Menu list indices are turned into
 * model numbers on the way: variable + 3 and profile + 1. No state is kept between passes.
 */
#include "tabs/vertical_atmosphere/VerticalAtmosphereDrawing.h"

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

// These are variable numbers as the model's atmVariable takes them, the same numbering that menu
// index + 3 produces (temperature is menu 0, variable 3).
constexpr Integer kPressureVar = 1;
constexpr Integer kAltitudeVar = 2;
constexpr Integer kTemperatureVar = 3;

// Fixed tropopause of "Central Canada Winter": its level 69.
constexpr double kFixedTropopauseKm = 8.095;
constexpr double kFixedTropopauseMb = 316;

// Clamps the level count so that a negative or oversized count from the model cannot drive a loop
// past the table. A count of -1 gives 0, and that profile draws no curve.
Integer Levels(const AtmosphereModel& m, Integer p) {
  return std::clamp<Integer>(m.nLevels(p), 0, AtmosphereModel::kMaxLevels);
}

QString ProfileTitle(const AtmosphereModel& m, Integer p) {
  return QString::fromStdString(m.ProfileName(p));
}

QString VariableTitle(const AtmosphereModel& m, Integer v) {
  return QString::fromStdString(m.VariableName(v));
}

// Value range of a variable slot by the list index of its popup menu.
VariableScale ScaleOf(Integer listIndex, double left, double right) {
  // A default scale has present false and xscale 0; every branch below except the last fills it
  // in.
  VariableScale s;
  // Any list index below 2 lands here, including a negative one.
  if (listIndex < 2) {  // temperature, dew point
    s.xmin = -105, s.xmax = 45, s.tickEnd = 45, s.tickStep = 15;
  } else if (listIndex == 2) {  // relative humidity
    s.xmin = 0, s.xmax = 100, s.tickEnd = 100, s.tickStep = 10;
  } else if (listIndex == 3) {  // mixing ratio
    s.xmin = 0, s.xmax = 20, s.tickEnd = 20, s.tickStep = 2;
  } else if (listIndex == kVariableDensity) {
    // Density runs from 0 to 2 on the axis, but its ticks count tenths from 0 to 20, so tick 4
    // stands at 0.4.
    s.xmin = 0, s.xmax = 2, s.tickEnd = 20, s.tickStep = 2, s.tenths = true;
  } else if (listIndex == kVariablePressure) {
    s.xmin = 0, s.xmax = 1020, s.tickEnd = 1020, s.tickStep = 100;
  } else {
    return s;  // no variable: no range, no scale, no ticks
  }
  s.present = true;
  // The first tick is the truncated minimum, for example -105 for temperature, so ticks start at
  // the left edge of the box.
  s.tickStart = Trunc(s.xmin);
  // Pixels per unit across the box. At width 1000 the box spans 100 to 975, or 875 px; temperature
  // covers 150 ºC, giving about 5.83 px per ºC, with -105 at the left edge and 45 at the right.
  s.xscale = (right - left) / (s.xmax - s.xmin);
  return s;
}

// Distance from one dot of a dotted line to the next; at least a pixel, so every dotted
// line ends.
Integer DotStep(const DrawingSettings& s) { return std::max<Integer>(s.spaceDot, 1); }

void DrawGrid(Graphics& g, const VerticalAtmosphereLayout& L, const DrawingSettings& s,
              const VerticalAtmosphereChoices& c) {
  const Integer step = DotStep(s);
  g.ForeColor = s.gColor;
  // Vertical grid lines are drawn only when neither slot shows pressure.
  if (c.variable1 != kVariablePressure && c.variable2 != kVariablePressure) {
    for (int i = 1; i <= 9; ++i) {
      // i runs from 1 to 9, so the lines fall at 10% to 90% of the width and never on the frame.
      const double x = L.left + i * (L.right - L.left) / 10;
      // Each dot is a one-pixel segment, placed every step pixels from one pixel below the top.
      // Stopping a step short of the height keeps the last dot inside the box.
      for (Integer j = 0; j <= (L.bottom - L.top) - step; j += step)
        g.DrawLine(x, L.top + 1 + j, x, L.top + 2 + j);
    }
  }
  auto row = [&](double y) {
    for (Integer j = 0; j <= (L.right - L.left) - step; j += step)
      g.DrawLine(L.left + 1 + j, y, L.left + 2 + j, y);
  };
  if (L.axis == kAxisPressure || L.axis == kAxisLogPressure) {
    // On both pressure axes a dotted row is drawn at every 100 mb, placed by the same mapping the
    // ticks use.
    for (int p = 100; p <= 1000; p += 100) row(L.YOfPressure(p));
  } else {
    // On the height axis, rows go at i = 2, 4, …, 18 counted down from the top. Because ymin is 0
    // and ymax is 20, top + i·yscale equals bottom - (20 - i)·yscale, so the same set of rows
    // matches YOfHeight of 2 to 18 km.
    for (Integer i = Trunc(L.ymin + 2); i <= L.ymax - 2; i += 2) row(L.top + i * L.yscale);
  }
}

QString TickLabel(const VariableScale& s, Integer i) {
  // Density labels are written from the value in tenths (tick 4 from 0.4); every other label is
  // the integer itself.
  return s.tenths ? Format(i / 10.0, "#.0") : Str(i);
}

// Ticks and labels of a horizontal axis; `outward` is +1 below the box, -1 above it.
void DrawVariableTicks(Graphics& g, const VerticalAtmosphereLayout& L, const DrawingSettings& s,
                       const VariableScale& scale, Color labelColor, double labelY,
                       double edgeY, int outward) {
  // A scale with no variable has tickStep 0, and the loop below would never advance.
  if (scale.tickStep <= 0) return;
  for (Integer i = scale.tickStart; i <= scale.tickEnd; i += scale.tickStep) {
    const double v = scale.tenths ? i / 10.0 : static_cast<double>(i);
    const double x = scale.X(L.left, v);
    g.ForeColor = labelColor;
    g.DrawString(TickLabel(scale, i), x - 12, labelY);
    g.ForeColor = s.gColor;
    // The tick leaves the box edge by iTick pixels, downward when outward is +1 and upward when it
    // is -1.
    g.DrawLine(x, edgeY, x, edgeY + outward * static_cast<double>(s.iTick));
  }
}

void DrawFrameTitlesAndTicks(Graphics& g, const VerticalAtmosphereLayout& L,
                             const AtmosphereModel& m, const DrawingSettings& s,
                             const VerticalAtmosphereChoices& c, StringShape& axisTitle) {
  const double iLabel = static_cast<double>(s.iLabel);
  const double iTick = static_cast<double>(s.iTick);
  const bool second = HasSecondVariable(c);

  g.ForeColor = s.gColor;
  // One pixel is added to width and height so the rectangle's far edges fall on right and bottom.
  g.DrawRect(L.left, L.top, L.right - L.left + 1, L.bottom - L.top + 1);
  g.PenWidth = static_cast<double>(s.gPen);
  g.ForeColor = s.gColor;
  g.TextFont = QStringLiteral("Helvetica");
  g.TextSize = 24;

  const double halfW = static_cast<double>(L.W) / 2;
  // The title is made plural when a second variable is shown, and moved left to allow for the
  // extra letter.
  if (second)
    g.DrawString(QStringLiteral("Atmospheric Vertical Profiles"), halfW - 130, L.top - 2.6 * iLabel);
  else
    g.DrawString(QStringLiteral("Atmospheric Vertical Profile"), halfW - 120, L.top - 2.6 * iLabel);

  const double titleX = (L.left + L.right) / 2 - 120;
  g.TextSize = 14;
  // The first slot's ticks and labels go on the bottom edge. Label rows are placed as fractions of
  // bottom (1.05 and 1.11), so they move with the surface height.
  DrawVariableTicks(g, L, s, L.slot1, s.v1Color, 1.05 * L.bottom, L.bottom, +1);
  g.ForeColor = s.v1Color;
  g.TextSize = 16;
  // The menu index + 3 gives the model's variable number, so menu entry 0 is titled from variable
  // 3.
  g.DrawString(VariableTitle(m, c.variable1 + 3), titleX, 1.11 * L.bottom);

  if (second) {
    g.TextSize = 14;
    // The second slot's scale goes along the top edge, with ticks pointing up and labels above the
    // box.
    DrawVariableTicks(g, L, s, L.slot2, s.v2Color, L.top - 0.5 * iLabel, L.top, -1);
    g.ForeColor = s.v2Color;
    g.TextSize = 16;
    g.DrawString(VariableTitle(m, c.variable2 + 3), titleX, L.top - 1.35 * iLabel);
  }

  g.ForeColor = s.gColor;
  g.TextSize = 14;
  // Each vertical-axis tick draws its label with the baseline iTick pixels below the tick row,
  // then a tick reaching iTick pixels left of the box.
  auto tick = [&](double y, const QString& label, double labelX) {
    g.DrawString(label, labelX, y + iTick);
    g.DrawLine(L.left, y, L.left - iTick, y);
  };
  const bool pressureAxis = L.axis == kAxisPressure || L.axis == kAxisLogPressure;
  if (pressureAxis) {
    // Pressure ticks run from 100 to 1000 mb every 100. Their labels sit further left than the
    // height labels (1.5 against 1.0 iLabel) to make room for four digits.
    for (int i = 100; i <= 1000; i += 100) tick(L.YOfPressure(i), Str(i), L.left - 1.5 * iLabel);
  } else {
    for (int i = 0; i <= 20; i += 2) tick(L.YOfHeight(i), Str(i), L.left - iLabel);
  }

  axisTitle.FillColor = s.gColor;
  axisTitle.TextFont = QStringLiteral("Helvetica");
  axisTitle.TextSize = 16;
  // -1.57 radians is about a quarter turn, which sets the axis title along the vertical axis.
  axisTitle.Rotation = -1.57;
  const double middle = (L.top + L.bottom) / 2;
  if (pressureAxis) {
    axisTitle.Text = QStringLiteral("Pressure [mb]");
    g.DrawObject(axisTitle, L.left - 2.2 * iLabel, middle);
  } else {
    axisTitle.Text = QStringLiteral("Altitude above Sea Level [km]");
    g.DrawObject(axisTitle, L.left - 2 * iLabel, middle);
  }
}

// One polyline through every level of a profile; a segment with an end that is not
// a finite point (a missing value, the logarithm of a pressure that is not positive)
// is left out.
void DrawCurve(Graphics& g, const VerticalAtmosphereLayout& L, const AtmosphereModel& m,
               Integer profile, Integer variable, const VariableScale& scale) {
  const Integer n = Levels(m, profile);
  double x0 = 0, y0 = 0;
  for (Integer i = 1; i <= n; ++i) {
    // x comes from the chosen variable. y comes from the level's altitude and pressure, and
    // YOfLevel picks whichever the axis needs.
    const double x = scale.X(L.left, m.atmVariable(profile, i, variable));
    const double y = L.YOfLevel(m.atmVariable(profile, i, kAltitudeVar),
                                m.atmVariable(profile, i, kPressureVar));
    // Both ends must be finite, so one bad level drops the segments on both sides of it. The first
    // level only seeds x0 and y0.
    if (i > 1 && std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x) && std::isfinite(y))
      g.DrawLine(x0, y0, x, y);
    x0 = x, y0 = y;
  }
}

void DrawCurvesAndLegend(Graphics& g, const VerticalAtmosphereLayout& L, const AtmosphereModel& m,
                         const DrawingSettings& s, const VerticalAtmosphereChoices& c) {
  const bool second = HasSecondVariable(c);
  // List indices become profile numbers; the first entry is profile 1.
  const Integer p1 = c.profile1 + 1, p2 = c.profile2 + 1;
  g.ForeColor = s.v1Color;
  g.PenWidth = static_cast<double>(s.vPen);
  DrawCurve(g, L, m, p1, c.variable1 + 3, L.slot1);
  if (second) {
    g.ForeColor = s.v2Color;
    DrawCurve(g, L, m, p2, c.variable2 + 3, L.slot2);
  }
  g.ForeColor = s.v1Color;
  g.TextSize = 16;
  // Legend positions are fixed pixel offsets from the box's top-right corner, not fractions of the
  // surface.
  g.DrawString(ProfileTitle(m, p1), L.right - 280, L.top + 40);
  g.DrawString(VariableTitle(m, c.variable1 + 3), L.right - 240, L.top + 60);
  if (second) {
    g.ForeColor = s.v2Color;
    g.DrawString(ProfileTitle(m, p2), L.right - 280, L.top + 90);
    g.DrawString(VariableTitle(m, c.variable2 + 3), L.right - 240, L.top + 110);
  }
}

void DrawTropopauseMarker(Graphics& g, const VerticalAtmosphereLayout& L, const DrawingSettings& s,
                          double y, const VariableScale& scale) {
  // Skips a level that maps to no finite row, such as a non-positive pressure on the log axis.
  if (!std::isfinite(y)) return;
  const Integer step = DotStep(s);
  // The dotted line spans the truncated box width in one-pixel segments every step pixels, like
  // the grid rows.
  const Integer n = Trunc(L.right - L.left);
  for (Integer j = 0; j <= n; j += step) g.DrawLine(L.left + j, y, L.left + j + 1, y);
  // The label is placed at -45 on the slot's scale. On the temperature scale from -105 to 45, that
  // is 60/150 = 40% of the way across the box.
  g.DrawString(QStringLiteral("Top of Troposphere"), scale.X(L.left, -45), y - 10);
}

// Marks the tropopause of one profile: at the fixed level of "Central Canada Winter",
// otherwise at the level the lapse-rate search finds, if any.
void MarkTropopause(Graphics& g, const VerticalAtmosphereLayout& L, const AtmosphereModel& m,
                    const DrawingSettings& s, Integer profileIndex, const VariableScale& scale) {
  // The comparison uses the menu list index, not the profile number. That profile gets a fixed
  // altitude and pressure, and YOfLevel places it on whichever axis is shown.
  if (profileIndex == kCentralCanadaWinter) {
    DrawTropopauseMarker(g, L, s, L.YOfLevel(kFixedTropopauseKm, kFixedTropopauseMb), scale);
    return;
  }
  const Integer p = profileIndex + 1;
  // No marker is drawn when the lapse-rate search finds no level.
  if (const auto level = FindTropopauseLevel(m, p)) {
    const double y = L.YOfLevel(m.atmVariable(p, *level, kAltitudeVar),
                                m.atmVariable(p, *level, kPressureVar));
    DrawTropopauseMarker(g, L, s, y, scale);
  }
}

void DrawTropopauseMarkers(Graphics& g, const VerticalAtmosphereLayout& L, const AtmosphereModel& m,
                           const DrawingSettings& s, const VerticalAtmosphereChoices& c) {
  g.PenWidth = static_cast<double>(s.gPen);
  g.TextSize = 14;
  // Markers appear only for slots showing temperature. When both slots show it, each marker takes
  // its curve's colour; a single marker uses oColor.
  const bool bothTemperature =
      c.variable1 == kVariableTemperature && c.variable2 == kVariableTemperature;
  if (c.variable1 == kVariableTemperature) {
    g.ForeColor = bothTemperature ? s.v1Color : s.oColor;
    MarkTropopause(g, L, m, s, c.profile1, L.slot1);
  }
  if (c.variable2 == kVariableTemperature) {
    g.ForeColor = bothTemperature ? s.v2Color : s.oColor;
    MarkTropopause(g, L, m, s, c.profile2, L.slot2);
  }
}

}  // namespace

double VerticalAtmosphereLayout::YOfPressure(double mb) const {
  // On the log axis the pressure is mapped with the same ln × cLog10 factor used for ymin and
  // ymax, so the two ends agree.
  const double v = axis == kAxisLogPressure ? std::log(mb) * cLog10 : mb;
  // Pressure grows downward. With height 700, top is 105, bottom is 595 and yscale is 490/970 ≈
  // 0.505 on the linear axis, so 500 mb falls at 105 + 450 × 0.505 ≈ 332.
  return top + (v - ymin) * yscale;
}

VerticalAtmosphereLayout LayOutVerticalAtmosphere(double width, double height,
                                                  const VerticalAtmosphereChoices& c,
                                                  double cLog10) {
  VerticalAtmosphereLayout L;
  L.W = Trunc(width);
  L.H = Trunc(height);
  // The box takes 10% to 97.5% of the width and 15% to 85% of the height. For 800 × 700 that is
  // left 80, right 780, top 105, bottom 595.
  L.left = 0.1 * static_cast<double>(L.W);
  L.right = 0.975 * static_cast<double>(L.W);
  L.top = 0.15 * static_cast<double>(L.H);
  L.bottom = 0.85 * static_cast<double>(L.H);
  L.slot1 = ScaleOf(c.variable1, L.left, L.right);
  // With no second variable, slot2 keeps its default: present false and tickStep 0, so nothing is
  // scaled or ticked for it.
  if (HasSecondVariable(c)) L.slot2 = ScaleOf(c.variable2, L.left, L.right);
  L.cLog10 = cLog10;
  L.axis = c.verticalAxis;
  if (c.verticalAxis == kAxisPressure) {
    L.ymin = 50, L.ymax = 1020;
  } else if (c.verticalAxis == kAxisLogPressure) {
    L.ymin = std::log(50.0) * cLog10, L.ymax = std::log(1020.0) * cLog10;
  } else {
    // Any axis value other than the two pressure axes is stored as height, so YOfLevel, the grid
    // and the ticks all take the height branch.
    L.axis = kAxisHeight;
    L.ymin = 0, L.ymax = 20;
  }
  // On the height axis a box of 490 px gives 490/20 = 24.5 px per km.
  L.yscale = (L.bottom - L.top) / (L.ymax - L.ymin);
  return L;
}

std::optional<Integer> FindTropopauseLevel(const AtmosphereModel& m, Integer p) {
  auto T = [&](Integer k) { return m.atmVariable(p, k, kTemperatureVar); };
  auto Z = [&](Integer k) { return m.atmVariable(p, k, kAltitudeVar); };
  const Integer n = Levels(m, p);
  // The search starts at level 5 and stops one short of the top, since level i + 1 must exist.
  for (Integer i = 5; i <= n - 1; ++i) {
    // Equal altitudes would divide by zero, so such a level is skipped.
    if (Z(i - 1) == Z(i) || Z(i) == Z(i + 1)) continue;
    const double g1 = (T(i - 1) - T(i)) / (Z(i - 1) - Z(i));
    const double g2 = (T(i) - T(i + 1)) / (Z(i) - Z(i + 1));
    // g1 and g2 are ºC per km below and above level i; a negative value means cooling with height.
    // For T = 220, 216, 216 at Z = 10, 11, 12, g1 is -4 and g2 is 0, so level i is returned
    // because cooling turned into no cooling.
    if (std::abs(g1 - g2) > 5 || (g1 < 0 && g2 >= 0)) return i;
  }
  return std::nullopt;
}

void DrawVerticalAtmosphere(Graphics& g, const AtmosphereModel& m, const DrawingSettings& s,
                            const VerticalAtmosphereChoices& c) {
  StringShape axisTitle;
  // The background goes first so every later layer draws over it.
  FillWhiteBackground(g, s.WhiteBackground);
  g.TextFont = QStringLiteral("Helvetica");
  g.TextSize = 16;
  g.PenWidth = static_cast<double>(s.gPen);

  // The layout reads only the surface size, so the canvas and an exported picture of another size
  // each get their own box.
  const VerticalAtmosphereLayout L = LayOutVerticalAtmosphere(g.Width(), g.Height(), c, m.cLog10);
  // The grid is drawn before the frame so the frame lines lie on top of it.
  if (c.grid) DrawGrid(g, L, s, c);
  DrawFrameTitlesAndTicks(g, L, m, s, c, axisTitle);
  DrawCurvesAndLegend(g, L, m, s, c);
  DrawTropopauseMarkers(g, L, m, s, c);
}

}  // namespace orsolan
