/*
 * Works out and draws the air crossing a mountain of the chosen height at nine locations, from the
 * windward foot (1) over the peak (5) to the lee foot (9), and returns the table it filled.
 * CrossingPass::Run fixes the order: layout, then the locations with their standard-atmosphere
 * pressures, then the sea-level air. Next comes a windward ascent, dry below the condensation
 * level and saturated above it. Last comes a lee descent that either mirrors the ascent or, once
 * water has fallen, stays saturated until the cloud water is used up and runs dry below that. The
 * model's outputs, such as MixingRatio, RelativeHumidity and dTdP, are read straight after each
 * call, and every later call overwrites them.
 */
#include "tabs/mountains/MountainsDrawing.h"

#include <algorithm>
#include <cmath>

#include "app/DrawingSettings.h"
#include "model/AtmosphereModel.h"
#include "platform/Graphics.h"
#include "platform/Text.h"
#include "app/WhiteBackground.h"

namespace orsolan {

namespace {

constexpr Integer kStandardAtmosphere = 1;  // the sounding that gives pressure with height
constexpr Integer kPressureVariable = 1;
constexpr double kFalloutThreshold = 2.5;   // g/kg of condensed water the air holds on to
// Lee location k mirrors windward location 10 − k, so 6 pairs with 4 and 9 with 1.
constexpr Integer kPeak = 5;

constexpr Color kMountainBrown = RGB(80, 40, 0);
constexpr Color kWindBlue = RGB(0, 0, 255);
constexpr Color kCloudGrey = RGB(230, 230, 230);
constexpr Color kStreakGrey = RGB(120, 120, 120);

// One pass of the crossing: the model it asks, the surface it draws on and the values it
// works out.
class CrossingPass {
 public:
  CrossingPass(Graphics& g, AtmosphereModel& m, const DrawingSettings& s, const MountainsChoices& c)
      : g_(g), m_(m), s_(s), c_(c) {}

  // Each step needs the one before: Y needs the layout, PlaceLocations the height, SeaLevelAir the
  // foot's pressure, Windward the condensation level and the sea-level water, and the branch needs
  // the precipitation that Windward sums.
  MountainCrossing Run() {
    FillWhiteBackground(g_, s_.WhiteBackground);
    LayOut();
    DrawIsobars();
    x_.mtnHeight = c_.height / 10.0;
    PlaceLocations();
    DrawMountain();
    DrawWindArrow();
    SeaLevelAir();
    Windward();
    if (x_.totalPrecipitation > 0) {
      LeeWithFallout();
      DrawStreaks();
      DrawSplitCloudBases();
    } else {
      LeeWithoutFallout();
    }
    DrawMountainsReadOut(g_, s_, x_, c_);
    return x_;
  }

 private:
  double& D(Integer row, Integer k) { return x_.locationData(row, k); }
  double pOf(double z) { return m_.InterpolateProfileData(kStandardAtmosphere, kPressureVariable, z); }
  double zOf(double p) { return m_.InterpolatePressureLevelsFromProfiles(kStandardAtmosphere, p); }
  double Y(double z) const { return x_.boxBottom - z * x_.pxPerKmY; }
  double Peak() { return D(kRowAltitude, kPeak); }
  // The point of the windward (location 1) or lee (location 9) slope at altitude z.
  double SlopeX(Integer foot, double z) {
    // A straight line runs from the foot (z = 0) to the peak (z = Peak, at centerX). Windward
    // distances are positive and lie left of centre; lee distances are negative and lie right of
    // it. Example: with the foot 4 km out and the peak at 2 km, z = 1 gives centerX − 2 ·
    // pxPerKmX.
    return x_.centerX - x_.locationDistance(foot) * x_.pxPerKmX * (Peak() - z) / Peak();
  }

  void LayOut() {
    m_.centerX = g_.Width() / 2;
    m_.centerY = g_.Height() / 2;
    x_.centerX = m_.centerX;
    x_.centerY = m_.centerY;
    // A square box, 40 pixels inside the smaller half-extent, shows 10 km each way; an 800 × 600
    // surface gives boxHalf 260 and 52 pixels per km.
    x_.boxHalf = std::min(x_.centerX, x_.centerY) - 40;
    x_.boxLeft = x_.centerX - x_.boxHalf;
    x_.boxRight = x_.centerX + x_.boxHalf;
    x_.boxTop = x_.centerY - x_.boxHalf;
    x_.boxBottom = x_.centerY + x_.boxHalf;
    x_.pxPerKmX = (x_.boxRight - x_.boxLeft) / 10;
    x_.pxPerKmY = (x_.boxBottom - x_.boxTop) / 10;
    g_.ForeColor = s_.gColor;
  }

  void DrawIsobars() {
    if (!c_.isobars) return;
    g_.TextSize = 12;
    // Isobars are dotted with a 1-pixel dash every spaceDot pixels. The floor of 1 keeps the loop
    // advancing, and last stops 35 pixels short to leave room for the label.
    const Integer step = std::max<Integer>(s_.spaceDot, 1);
    const Integer last = Trunc(x_.boxRight - x_.boxLeft - 35);
    for (Integer p = 100; p <= 1000; p += 100) {
      const double yp = Y(zOf(static_cast<double>(p)));
      for (Integer k = 0; k <= last; k += step) g_.DrawLine(x_.boxLeft + k, yp, x_.boxLeft + k + 1, yp);
      g_.DrawString(Str(p) + QStringLiteral(" mb"), x_.boxRight - 30, yp + 3);
    }
  }

  void PlaceLocations() {
    const double u = x_.mtnHeight;
    x_.locationDistance(1) = 4;
    // Distances then run 4, 3, 2, 1, 0 km and the altitudes rise evenly to the peak: for u = 2
    // they are 0, 0.5, 1, 1.5 and 2 km.
    const double slope = std::atan(u / x_.locationDistance(1));
    D(kRowAltitude, 1) = 0;
    D(kRowPressure, 1) = pOf(0);
    for (Integer k = 2; k <= kPeak; ++k) {
      x_.locationDistance(k) = x_.locationDistance(k - 1) - 1;
      D(kRowAltitude, k) = u - x_.locationDistance(k) * std::tan(slope);
      D(kRowPressure, k) = pOf(D(kRowAltitude, k));
    }
    for (Integer k = kPeak + 1; k <= kMountainLocations; ++k) {
      // Location k copies location 10 − k with its distance negated, giving −1 to −4 km on the lee
      // side.
      D(kRowPressure, k) = D(kRowPressure, 10 - k);
      D(kRowAltitude, k) = D(kRowAltitude, 10 - k);
      x_.locationDistance(k) = -x_.locationDistance(10 - k);
    }
  }

  void DrawMountain() {
    g_.ForeColor = kMountainBrown;
    g_.PenWidth = static_cast<double>(s_.vPen);
    g_.FillPolygon({x_.centerX - x_.locationDistance(1) * x_.pxPerKmX, x_.boxBottom,
                    x_.centerX, x_.boxBottom - x_.pxPerKmY * x_.mtnHeight,
                    x_.centerX - x_.locationDistance(9) * x_.pxPerKmX, x_.boxBottom});
    g_.PenWidth = static_cast<double>(s_.vPen);
  }

  void DrawWindArrow() {
    g_.ForeColor = kWindBlue;
    g_.TextSize = 18;
    const double y = x_.centerY + 10;
    const double tip = x_.boxLeft + 60;
    g_.DrawLine(x_.boxLeft - 20, y, tip, y);
    m_.CalculateArrowHead(90);
    g_.DrawLine(tip, y, tip - m_.aX1, y - m_.aY1);
    g_.DrawLine(tip, y, tip - m_.aX2, y - m_.aY2);
    g_.DrawString(QStringLiteral("Wind"), x_.boxLeft - 20, x_.centerY - 25);
    g_.DrawString(QStringLiteral("Direction"), x_.boxLeft - 20, x_.centerY - 5);
  }

  void SeaLevelAir() {
    // Both choices count tenths of a degree from −30 °C: 500 gives 20 °C and 0 gives −30 °C.
    const double T1 = c_.temperature / 10.0 - 30;
    const double Td1 = c_.dewPoint / 10.0 - 30;
    D(kRowTemperature, 1) = T1;
    D(kRowDewPoint, 1) = Td1;
    m_.CalculateMixingRatiosRelativeHumidity(D(kRowPressure, 1), T1, Td1);
    D(kRowHumidity, 1) = m_.RelativeHumidity;
    D(kRowMixingRatio, 1) = m_.MixingRatio;
    D(kRowPrecipitation, 1) = 0;
    x_.totalPrecipitation = 0;

    // The condensation level is where the dry-lapse temperature meets the dew point and the spread
    // is used up. For example, a 10 °C spread with lapses of 10 and 2 per km puts it at 1.25 km.
    x_.zLCL = (T1 - Td1) / (m_.tLapse - m_.tdLapse);
    m_.tLCL = T1 - m_.tLapse * x_.zLCL;
    m_.pLCL = pOf(x_.zLCL);
    // 0 and 1020 mb start the precipitating range so that the first max and min take real values;
    // if they stay unchanged, DrawStreaks draws nothing.
    x_.precipBaseP = 0;
    x_.precipTopP = 1020;
  }

  void Windward() {
    const double u = x_.mtnHeight;
    const double w1 = D(kRowMixingRatio, 1);
    for (Integer k = 2; k <= kPeak; ++k) {
      const double zk = D(kRowAltitude, k);
      // At or below the condensation level the air rises dry and keeps the foot's water w1, and
      // its dew point is capped at its temperature.
      if (x_.zLCL >= zk) {
        const double Tk = D(kRowTemperature, 1) - m_.tLapse * zk;
        D(kRowTemperature, k) = Tk;
        D(kRowDewPoint, k) = std::min(m_.CalculateDewpointTemperature(D(kRowPressure, k), w1, Tk), Tk);
      } else {
        RiseInCloud(k, w1);
      }
      if (u > x_.zLCL) {
        g_.ForeColor = kCloudGrey;
        g_.FillOval(x_.centerX - 75, x_.boxBottom - u * x_.pxPerKmY - 50, 150, 50);
      }
      m_.CalculateMixingRatiosRelativeHumidity(D(kRowPressure, k), D(kRowTemperature, k),
                                               D(kRowDewPoint, k));
      D(kRowHumidity, k) = m_.RelativeHumidity;
      D(kRowMixingRatio, k) = m_.MixingRatio;

      // This is the water lost since the foot, less what has already fallen, and only the excess
      // over 2.5 g/kg falls. Example: w1 = 12 and 8 g/kg at location 2 make 1.5 fall; 7 g/kg at
      // location 3 then makes 12 − 1.5 − 7 − 2.5 = 1.0 fall.
      double fallout = w1 - x_.totalPrecipitation - D(kRowMixingRatio, k);
      if (fallout > kFalloutThreshold) {
        fallout -= kFalloutThreshold;
        x_.totalPrecipitation += fallout;
      } else {
        fallout = 0;
      }
      D(kRowPrecipitation, k) = fallout;
    }
  }

  // Saturated ascent to location k, a millibar at a time, from the condensation level
  // when the cloud begins below k, otherwise from location k - 1.
  void RiseInCloud(Integer k, double w1) {
    const double u = x_.mtnHeight;
    Integer pS;
    double T;
    // When the cloud base lies between k − 1 and k, the saturated climb starts at the condensation
    // level's pressure and temperature.
    if (x_.zLCL > D(kRowAltitude, k - 1)) {
      pS = Trunc(m_.pLCL);
      T = m_.tLCL;
    } else {
      pS = Trunc(D(kRowPressure, k - 1));
      T = D(kRowTemperature, k - 1);
    }
    g_.ForeColor = kCloudGrey;
    // Pressure falls 1 mb per step down to the location's truncated pressure. Each step cools by
    // the model's saturated rate and paints a cloud puff left of the windward slope.
    for (Integer p = pS; p >= Trunc(D(kRowPressure, k)); --p) {
      const double pd = static_cast<double>(p);
      m_.CalculatedTdPsaturated(pd, T);
      T -= m_.dTdP;
      const double z = zOf(pd);
      m_.CalculateMixingRatiosRelativeHumidity(pd, T, T);
      // Levels where w1 stands at least 2.5 g/kg above the saturation mixing ratio widen the
      // pressure range that the streaks cover.
      if (w1 - m_.MixingRatio >= kFalloutThreshold) {
        x_.precipBaseP = std::max(x_.precipBaseP, pd);
        x_.precipTopP = std::min(x_.precipTopP, pd);
      }
      g_.FillOval(SlopeX(1, z) - 80 - 1.5 * u, Y(z) - 40, 100, 40);
    }
    D(kRowTemperature, k) = T;
    D(kRowDewPoint, k) = T;
  }

  void LeeCloudPuff(double z) {
    g_.FillOval(SlopeX(9, z) - 15 + x_.mtnHeight, Y(z) - 40, 100, 40);
  }

  // A lee location below the cloud, holding all the water the air kept.
  void LeeDryLocation(Integer k, double keptWater) {
    const double Tk = D(kRowTemperature, k);
    D(kRowMixingRatio, k) = keptWater;
    D(kRowDewPoint, k) = std::min(m_.CalculateDewpointTemperature(D(kRowPressure, k), keptWater, Tk), Tk);
    m_.CalculateMixingRatiosRelativeHumidity(D(kRowPressure, k), Tk, D(kRowDewPoint, k));
    D(kRowHumidity, k) = m_.RelativeHumidity;
    D(kRowPrecipitation, k) = 0;
  }

  void LeeWithFallout() {
    const double w9 = D(kRowMixingRatio, 1) - x_.totalPrecipitation;
    D(kRowMixingRatio, 9) = w9;
    double p = static_cast<double>(Trunc(D(kRowPressure, kPeak)));
    double w = D(kRowMixingRatio, kPeak);
    double T = D(kRowTemperature, kPeak);
    Integer k = kPeak + 1;
    // Saturated descent while the cloud water lasts.
    while (w9 > w && k <= kMountainLocations) {
      p += 1;
      m_.CalculatedTdPsaturated(p, T);
      T += m_.dTdP;
      g_.ForeColor = kCloudGrey;
      LeeCloudPuff(zOf(p));
      const double e = m_.CalculateVaporPressure(T);
      w = m_.epsilonGkG * e / (p - e);
      if (std::abs(D(kRowPressure, k) - p) <= 1) {
        D(kRowTemperature, k) = T;
        D(kRowDewPoint, k) = std::min(m_.CalculateDewpointTemperature(p, w, T), T);
        D(kRowHumidity, k) = 100;
        D(kRowMixingRatio, k) = w;
        D(kRowPrecipitation, k) = 0;
        ++k;
      }
    }
    // The cloud lasted past the lee foot, so every lee location is saturated and the lee cloud
    // base sits at 0 km.
    if (k > kMountainLocations) {
      x_.leeBaseZ = 0;
      return;
    }
    // Dry descent from the last level still in cloud.
    x_.leeBaseZ = zOf(p - 1);
    D(kRowTemperature, k) = (x_.leeBaseZ - D(kRowAltitude, k)) * m_.tLapse + (T - m_.dTdP);
    LeeDryLocation(k, w9);
    for (Integer j = k + 1; j <= kMountainLocations; ++j) {
      D(kRowTemperature, j) =
          (D(kRowAltitude, j - 1) - D(kRowAltitude, j)) * m_.tLapse + D(kRowTemperature, j - 1);
      LeeDryLocation(j, w9);
    }
  }

  void DrawStreaks() {
    g_.ForeColor = kStreakGrey;
    g_.PenWidth = 1;
    // Draws a 40-pixel streak every 4 mb on the windward slope, from the highest pressure of the
    // precipitating range up to its lowest.
    for (Integer p = Trunc(x_.precipBaseP); static_cast<double>(p) >= x_.precipTopP; p -= 4) {
      const double z = zOf(static_cast<double>(p));
      const double x = SlopeX(1, z);
      g_.DrawLine(x, Y(z) - 20, x, Y(z) + 20);
    }
  }

  void CloudBaseStyle() {
    g_.ForeColor = s_.oColor;
    g_.PenWidth = static_cast<double>(s_.vPen);
    g_.TextSize = 20;
  }

  // With fallout the lee cloud base may stand higher than the windward one: each half
  // of the box gets its own line. At one height a single line serves both.
  void DrawSplitCloudBases() {
    if (!c_.cloudBase) return;
    CloudBaseStyle();
    const double yL = Y(x_.zLCL);
    const double yB = Y(x_.leeBaseZ);
    const QString text = QStringLiteral("Clouds Above");
    if (x_.leeBaseZ > x_.zLCL) {
      g_.DrawLine(x_.boxLeft, yL, x_.centerX, yL);
      g_.DrawString(text, x_.centerX - 120, yL + 30);
      g_.DrawLine(x_.centerX, yB, x_.boxRight, yB);
      g_.DrawString(text, x_.centerX + 10, yB + 30);
    } else {
      g_.DrawLine(x_.boxLeft, yL, x_.boxRight, yL);
      g_.DrawString(text, x_.centerX - 60, yL + 30);
    }
  }

  void LeeWithoutFallout() {
    const double u = x_.mtnHeight;
    if (u > x_.zLCL) {
      g_.ForeColor = kCloudGrey;
      for (Integer p = Trunc(m_.pLCL); p >= Trunc(D(kRowPressure, kPeak)); --p)
        LeeCloudPuff(zOf(static_cast<double>(p)));
    }
    if (c_.cloudBase) {
      CloudBaseStyle();
      const double yL = Y(x_.zLCL);
      g_.DrawLine(x_.boxLeft, yL, x_.boxRight, yL);
      if (x_.zLCL > u)
        g_.DrawString(QStringLiteral("Clouds Above"), x_.boxRight - 120, yL - 5);
      else
        g_.DrawString(QStringLiteral("Clouds Above"), x_.centerX - 60, yL + 30);
    }
    // No water fell, so the descent retraces the ascent, and each lee location copies every row of
    // its windward mirror.
    for (Integer k = kPeak + 1; k <= kMountainLocations; ++k)
      for (Integer r = 1; r <= kLocationRows; ++r) D(r, k) = D(r, 10 - k);
  }

  Graphics& g_;
  AtmosphereModel& m_;
  const DrawingSettings& s_;
  const MountainsChoices& c_;
  MountainCrossing x_;
};

// The read-out's quantities by the popup's list index.
struct ReadOutItem {
  const char* title;
  const char* format;
  const char* unit;
  double windwardOffset;  // -80 and -85 apart for a negative temperature or dew point
  bool signedOffset;
};

// Entry i is shown from row i + 1 of locationData, so its title and units must describe that row.
constexpr ReadOutItem kReadOutItems[] = {
    {"            Pressure at Locations on Mountain             ", "####", " mb", -80, false},
    {"             Altitude at Locations on Mountain              ", "#.00", " km", -80, false},
    {"          Temperature at Locations on Mountain         ", "-###.00", "ºC", -80, true},
    {"Dew Point Temperature at Locations on Mountain", "-###.00", "ºC", -80, true},
    {"      Relative Humidity at Locations on Mountain     ", "###", "%", -60, false},
    {"          Mixing Ratio at Locations on Mountain          ", "#.00", " g/kg", -80, false},
    {"         Amount of Precipitation Leaving Cloud          ", "#.00", " g/kg", -80, false},
};
constexpr Integer kReadOutItemCount = sizeof(kReadOutItems) / sizeof(kReadOutItems[0]);

}  // namespace

MountainCrossing DrawMountains(Graphics& g, AtmosphereModel& m, const DrawingSettings& s,
                               const MountainsChoices& c) {
  return CrossingPass(g, m, s, c).Run();
}

void DrawMountainsReadOut(Graphics& g, const DrawingSettings& s, const MountainCrossing& x,
                          const MountainsChoices& c) {
  if (!c.readOut) return;
  if (c.variable < 0 || c.variable >= kReadOutItemCount) return;  // no such quantity
  const ReadOutItem& item = kReadOutItems[c.variable];

  g.PenWidth = static_cast<double>(s.gPen);
  g.ForeColor = kMountainBrown;
  const double tick = static_cast<double>(s.iTick);
  // Ticks mark each km from the centre out to 4 km, the positions of the nine locations; n = 0
  // draws the centre tick twice.
  for (int n = 0; n <= 4; ++n) {
    g.DrawLine(x.centerX + n * x.pxPerKmX, x.boxBottom, x.centerX + n * x.pxPerKmX, x.boxBottom + tick);
    g.DrawLine(x.centerX - n * x.pxPerKmX, x.boxBottom, x.centerX - n * x.pxPerKmX, x.boxBottom + tick);
  }

  g.ForeColor = s.gColor;
  g.TextSize = 24;
  g.DrawString(QString::fromUtf8(item.title), x.centerX - 230, x.boxTop + 5);
  if (x.totalPrecipitation > 0) {
    g.TextSize = 18;
    g.DrawString(QStringLiteral("Total Precipitation Per Air Parcel = ") +
                     Format(x.totalPrecipitation, QStringLiteral("##.00")) + QStringLiteral(" g/kg"),
                 x.centerX - 150, x.boxTop + 30);
  }

  g.TextSize = 18;
  const Integer row = c.variable + 1;
  const QString format = QString::fromUtf8(item.format);
  const QString unit = QString::fromUtf8(item.unit);
  for (Integer i = 1; i <= kMountainLocations; ++i) {
    const double value = x.locationData(row, i);
    double offset = 6;
    // Windward locations, the peak included, put their text left of the point, using −85 for a
    // negative signed value; lee locations sit 6 pixels to the right.
    if (i <= kPeak) offset = item.signedOffset && value < 0 ? -85 : item.windwardOffset;
    const double px = x.centerX - x.locationDistance(i) * x.pxPerKmX;
    const double py = x.boxBottom - x.locationData(kRowAltitude, i) * x.pxPerKmY;
    g.DrawString(Format(value, format) + unit, px + offset, py);
  }
}

}  // namespace orsolan
