/*
 * Tests the Buoyancy diagram's drawing without a window, by checking the calls a RecordingGraphics
 * records against hand-computed layouts. The fixture opens the model, then either computes a
 * parcel from slider values as the tab does (Ascend) or writes a made-up buoyancy profile straight
 * into the model (Cloud), and draws into a recording surface. The tests check the plot box and
 * scales, the stop-level search, the axis frame, titles and tick labels, the km lines and the
 * parcel curve colours. They also check the outcome and cloud texts of the right-hand column,
 * which Column groups by row, and the cloud dome and markers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "app/DrawingSettings.h"
#include "model/AtmosphereModel.h"
#include "platform/RecordingGraphics.h"
#include "platform/Text.h"
#include "support/OpeningSettings.h"
#include "support/QtPrinters.h"
#include "tabs/buoyancy/BuoyancyDrawing.h"

namespace orsolan {

using testing::OpeningSettings;
namespace {

// In the stop-level cases, a NaN surface gives no buoyant run and a NaN inside the run ends it,
// like a negative value.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The soundings as the window opens them; a parcel computed as the tab's sliders do it,
// or a made-up state for the outcome texts.
class BuoyancyDrawing : public ::testing::Test {
 protected:
  // Opens the model so that the soundings exist before Ascend converts one of them to pressure
  // levels.
  void SetUp() override { m.OpenModel(); }

  // The parcel of sounding `profile` (1..7) from sliders `t` and `td`.
  void Ascend(Integer profile, Integer t, Integer td) {
    // The choices hold a zero-based sounding index while the model takes 1..7; Layout adds the one
    // back.
    c.profile = profile - 1;
    c.sfcTemp = t;
    c.sfcTd = td;
    // The sounding must be on pressure levels before the ascent reads its surface pressure through
    // atmVariable(profile, 1, 1).
    m.ConvertAtmProfileToPressureLevels(profile);
    // Slider values are tenths of a degree offset by 30 ºC: 450 gives 15 ºC and 333 gives 3.3 ºC.
    m.CalculateParcelAscent(m.atmVariable(profile, 1, 1), t / 10.0 - 30, td / 10.0 - 30, kBuoyancyTopLevel);
    // Buoyancy is computed after the ascent, up to the same top level.
    m.CalculateBuoyancyProfile(profile, kBuoyancyTopLevel);
  }

  // A made-up parcel over the Standard Atmosphere: buoyant from the surface up to
  // `top`, condensing at `lcl`.
  void Cloud(Integer lcl, Integer top) {
    // Indices are pressures in mb, so levels at or above `top` lie between the surface and `top`
    // and are buoyant (0.1), and every level above the cloud top is negative; FindStopLevel from
    // 1013 therefore returns `top`.
    for (Integer k = 0; k <= 1020; ++k) m.pB(k) = k >= top ? 0.1 : -0.1;
    m.iLCL = lcl;
    // The parcel is saturated at the cloud top at -20 ºC, which is where the temperature view's
    // Cloud Top marker stands.
    m.pT(top) = m.pTd(top) = -20;
  }

  // The default 717 × 687 surface gives the fixed coordinates used below, such as a left edge of
  // 71.7 = W/10.
  RecordingGraphics Draw(double w = 717, double h = 687) {
    RecordingGraphics g(w, h);
    DrawBuoyancy(g, m, s, c);
    return g;
  }

  BuoyancyLayout Layout(double w = 717, double h = 687) const {
    // Uses the same view and truncated surface pressure of the chosen sounding as the drawing, so
    // positions can be recomputed.
    return LayOutBuoyancy(w, h, c.view, Trunc(m.atmVariable(c.profile + 1, 1, 1)), m.cLog10);
  }

  // The texts of the column right of the plot, by row.
  static std::map<int, QString> Column(const RecordingGraphics& g, double h = 687) {
    std::map<int, QString> rows;
    for (const DrawCall& d : g.Calls("DrawString")) {
      // Only the right-hand column is drawn at x = 367 in size 18.
      if (d.Args[0] != 367 || d.TextSize != 18) continue;
      // Rows are 25 px apart from H/4. For example, y = 171.75 + 75 gives row 3 at the default
      // height.
      const double r = (d.Args[1] - h / 4) / 25;
      // A row that is not a whole number means a text is off the grid.
      EXPECT_EQ(r, std::round(r)) << d.Text.toStdString();
      rows[static_cast<int>(r)] = d.Text;
    }
    return rows;
  }

  static std::vector<DrawCall> StringsOf(const RecordingGraphics& g, const QString& text) {
    std::vector<DrawCall> out;
    for (const DrawCall& d : g.Calls("DrawString"))
      if (d.Text == text) out.push_back(d);
    return out;
  }

  AtmosphereModel m;
  DrawingSettings s = OpeningSettings();
  BuoyancyChoices c;
};

void ExpectArgs(const DrawCall& d, const std::vector<double>& args) {
  // The argument count must match before the values are compared one by one within 1e-9.
  ASSERT_EQ(d.Args.size(), args.size()) << d.Op.toStdString();
  for (size_t i = 0; i < args.size(); ++i) EXPECT_NEAR(d.Args[i], args[i], 1e-9) << d.Op.toStdString() << " " << i;
}

void ExpectAt(const DrawCall& d, double x, double y) {
  // Only the position is checked; any further arguments are ignored.
  ASSERT_GE(d.Args.size(), 2u);
  EXPECT_NEAR(d.Args[0], x, 1e-9) << d.Text.toStdString();
  EXPECT_NEAR(d.Args[1], y, 1e-9) << d.Text.toStdString();
}

TEST(BuoyancyLayout, PlotBoxAndScalesFollowTheSurface) {
  // The reciprocal of ln 10 stands in for the model's cLog10 factor.
  const double l10 = 1 / std::log(10.0);
  struct Case { double w, h, left, right, top, bottom; };
  // The cases show left = W/10, right = W - 400, top = H/10 and bottom = 0.83·H, for example 0.83
  // × 687 = 570.21.
  for (const Case& k : {Case{717, 687, 71.7, 317, 68.7, 570.21}, Case{800, 700, 80, 400, 70, 581}}) {
    const BuoyancyLayout L = LayOutBuoyancy(k.w, k.h, 0, 1013, l10);
    EXPECT_NEAR(L.left, k.left, 1e-9);
    EXPECT_NEAR(L.right, k.right, 1e-9);
    EXPECT_NEAR(L.top, k.top, 1e-9);
    EXPECT_NEAR(L.bottom, k.bottom, 1e-9);
    EXPECT_NEAR(L.xCenter, (k.left + k.right) / 2, 1e-9);
    // The top pressure of 60 mb maps to the top edge and the surface pressure to the bottom edge.
    EXPECT_NEAR(L.Y(60), k.top, 1e-9);
    EXPECT_NEAR(L.Y(1013), k.bottom, 1e-9);
  }
  // The scale is the plot width over the axis range: 245.3 / 210 = 1.168 for -180..30 ºC, 245.3 /
  // 1.6 for 0..1.6 and 245.3 / 4 for -2..2. The tick indices are in tenths for the last two views.
  struct View { Integer view; double xMin, pxPerUnit; Integer from, to, step; };
  for (const View& v : {View{0, -180, 1.168095238, -180, 30, 30}, View{1, 0, 153.3125, 0, 16, 2},
                        View{2, -2, 61.325, -20, 20, 5}}) {
    const BuoyancyLayout L = LayOutBuoyancy(717, 687, v.view, 970, l10);
    EXPECT_EQ(L.xMin, v.xMin);
    EXPECT_NEAR(L.xScale, v.pxPerUnit, 1e-8);
    EXPECT_EQ(L.iXmin, v.from);
    EXPECT_EQ(L.iXmax, v.to);
    EXPECT_EQ(L.iXstep, v.step);
    EXPECT_NEAR(L.X(L.xMax), 317, 1e-9);
    EXPECT_NEAR(L.Y(970), 570.21, 1e-9);
  }
}

// The stop level ends the run of non-negative buoyancy; the scan never passes the top
// of the buoyancy profile, even when nothing above it is negative.
TEST_F(BuoyancyDrawing, StopLevelIsTheTopOfTheBuoyantRun) {
  // Above index 800 the buoyancy is 0.2 and below it -1, so an unbroken run from 1013 would stop
  // at 801.
  struct Case { double surface, at900, at899; Integer top; };
  for (const Case& k : {Case{0, 1, 1, -1}, Case{-0.1, 1, 1, -1}, Case{kNaN, 1, 1, -1},
                        Case{0.2, 0, -0.5, 900}, Case{0.2, kNaN, 1, 901}}) {
    for (Integer i = 0; i <= 1020; ++i) m.pB(i) = i > 800 ? 0.2 : -1;
    m.pB(1013) = k.surface;
    m.pB(900) = k.at900;
    m.pB(899) = k.at899;
    EXPECT_EQ(FindStopLevel(m, 1013), k.top) << k.surface << " " << k.at900;
  }
  // When every level is buoyant, the scan stops at kBuoyancyTopLevel.
  for (Integer i = 0; i <= 1020; ++i) m.pB(i) = 0.5;
  EXPECT_EQ(FindStopLevel(m, 1013), kBuoyancyTopLevel);
}

TEST_F(BuoyancyDrawing, FrameTitlesAndPressureAxis) {
  Ascend(1, 450, 333);
  // Zeroing the surface pressure shows that drawing sets iSfcP itself from the sounding.
  m.iSfcP = 0;
  const auto g = Draw();
  EXPECT_EQ(m.iSfcP, 1013);
  const auto lines = g.Calls("DrawLine");
  ASSERT_GE(lines.size(), 2u);
  // The first two lines are the vertical and horizontal axes of the plot box.
  ExpectArgs(lines[0], {71.7, 68.7, 71.7, 570.21});
  ExpectArgs(lines[1], {71.7, 570.21, 317, 570.21});
  EXPECT_EQ(lines[0].ForeColor, s.gColor);

  ExpectAt(StringsOf(g, "Ascent of Surface Air")[0], 119.35, 23.7);
  ExpectAt(StringsOf(g, "    Due to Buoyancy   ")[0], 119.35, 53.7);
  EXPECT_EQ(StringsOf(g, "Ascent of Surface Air")[0].TextSize, 20);
  EXPECT_EQ(StringsOf(g, "Ascent of Surface Air")[0].TextFont, "Helvetica");

  const BuoyancyLayout L = Layout();
  const auto p500 = StringsOf(g, "500");
  ASSERT_EQ(p500.size(), 1u);
  ExpectAt(p500[0], 34.2, L.Y(500) + 5);
  EXPECT_EQ(p500[0].TextSize, 12);

  const auto titles = g.Calls("DrawObject");
  ASSERT_EQ(titles.size(), 1u);
  ASSERT_TRUE(titles[0].String.has_value());
  EXPECT_EQ(titles[0].String->Text, "Pressure above Sea Level [mb]");
  // The pressure axis title stands rotated by -1.57 radians and is centred on the box's height.
  EXPECT_EQ(titles[0].String->Rotation, -1.57);
  ExpectArgs(titles[0], {21.7, (68.7 + 570.21) / 2});

  // The three coloured titles of the temperature view.
  const auto t = StringsOf(g, QString::fromStdString(m.VariableName(3)));
  ASSERT_EQ(t.size(), 1u);
  ExpectAt(t[0], 94.35, 620.21);
  EXPECT_EQ(t[0].ForeColor, s.v1Color);
  ExpectAt(StringsOf(g, "Temperature and Dew Point [ºC]")[0], 94.35, 670.21);
  // Without the white-background setting nothing is filled.
  EXPECT_TRUE(g.Calls("FillRect").empty());
}

TEST_F(BuoyancyDrawing, TickLabelsOfEachView) {
  Ascend(1, 450, 333);
  // Views 1 and 2 have nine ticks but five labels, one on every other tick.
  const std::vector<std::vector<QString>> labels = {
      {"-180", "-150", "-120", "-90", "-60", "-30", "", "30"},  // "-##" shows no digit for 0
      {".0", ".4", ".8", "1.2", "1.6"},
      {"-2.0", "-1.0", ".0", "1.0", "2.0"}};
  for (Integer view = 0; view < 3; ++view) {
    c.view = view;
    const auto g = Draw();
    const BuoyancyLayout L = Layout();
    std::vector<QString> drawn;
    // Labels sit 25 px below the box, while ticks run from the bottom edge to 5 px below it.
    for (const DrawCall& d : g.Calls("DrawString"))
      if (d.Args[1] == L.bottom + 25) drawn.push_back(d.Text);
    EXPECT_EQ(drawn, labels[view]) << view;
    int ticks = 0;
    for (const DrawCall& d : g.Calls("DrawLine"))
      ticks += d.Args[1] == L.bottom && d.Args[3] == L.bottom + 5;
    // View 0 runs -180..30 in steps of 30 (8 ticks). The others run 0..16 in steps of 2 and
    // -20..20 in steps of 5 (9 ticks each).
    EXPECT_EQ(ticks, view == 0 ? 8 : 9);
  }
}

TEST_F(BuoyancyDrawing, BuoyancyViewLabelsStandLikeTheAxisTitle) {
  Ascend(2, 600, 512);
  c.view = kBuoyancyViewBuoyancy;
  c.showAtmProfile = true;  // no sounding curve in this view
  const auto g = Draw();
  const BuoyancyLayout L = Layout();
  const auto objects = g.Calls("DrawObject");
  // The three objects are the axis title and the two rotated labels.
  ASSERT_EQ(objects.size(), 3u);
  for (int i : {1, 2}) {
    const StringShape& label = *objects[i].String;
    EXPECT_EQ(label.Text, i == 1 ? "Air Parcel Sinks" : "Air Parcel Rises");
    EXPECT_TRUE(label.Bold);
    EXPECT_EQ(label.TextSize, 20);
    EXPECT_EQ(label.Rotation, -1.57);
    EXPECT_EQ(label.TextFont, "Helvetica");
    EXPECT_EQ(label.FillColor, s.minorColor2);
    // The labels stand at -1.5 and +1.5 on the buoyancy axis, two thirds of the way down the box.
    EXPECT_NEAR(objects[i].Args[0], L.X(i == 1 ? -1.5 : 1.5), 1e-9);
    EXPECT_NEAR(objects[i].Args[1], 2 * (L.top + L.bottom) / 3, 1e-9);
  }
  // The sounding's label is not drawn in this view even though its box is ticked.
  EXPECT_TRUE(StringsOf(g, "Environmental").empty());
  ExpectAt(StringsOf(g, "with Altitude")[0], 237, 118.7);
}

TEST_F(BuoyancyDrawing, KmLinesStartAtOneKmAboveSeaLevel) {
  Ascend(7, -65, -107);  // Central Canada Winter: surface 970 mb, 0.386 km
  c.showIsobars = true;
  const auto g = Draw();
  const BuoyancyLayout L = Layout();
  std::vector<DrawCall> km;
  for (const DrawCall& d : g.Calls("DrawString"))
    if (d.Text.endsWith(" km") && d.Args[0] == 323) km.push_back(d);
  ASSERT_GE(km.size(), 10u);
  for (size_t i = 0; i < km.size(); ++i) {
    EXPECT_EQ(km[i].Text, Str(static_cast<int>(i + 1)) + " km");
    if (i) {
      EXPECT_LT(km[i].Args[1], km[i - 1].Args[1]);
    }
  }
  // Turns the first label's y, less its 3 px text offset, back into log10 pressure through the
  // layout. Interpolating the sounding's height at that pressure must give 1 km.
  const double p1 = (km[0].Args[1] - 3 - L.top) / L.yScale + L.logTop;
  EXPECT_NEAR(m.InterpolatePressureLevelsFromProfiles(7, std::pow(10.0, p1)), 1.0, 1e-3);
  // 1000 mb lies below the 970-mb surface, under the horizontal axis.
  EXPECT_GT(StringsOf(g, "1000")[0].Args[1], L.bottom);
}

TEST_F(BuoyancyDrawing, SaturatedSurfaceParcelIsOneMagentaCurve) {
  Ascend(1, 450, 450);
  // When temperature equals dew point, the parcel condenses at the surface level.
  ASSERT_EQ(m.iLCL, 1013);
  const auto g = Draw();
  int blue = 0, magenta = 0;
  for (const DrawCall& d : g.Calls("DrawLine")) {
    // Only segments drawn with the curve pen count, so the axes and isobars are left out.
    if (d.PenWidth != s.vPen) continue;
    blue += d.ForeColor == s.v1Color;
    magenta += d.ForeColor == RGB(255, 0, 255);
  }
  // A parcel saturated from the surface has no unsaturated (blue) part.
  EXPECT_EQ(blue, 0);
  EXPECT_GT(magenta, 900);
}

TEST_F(BuoyancyDrawing, RisingTropicalAirRainsFromItsCloud) {
  Ascend(2, 600, 512);
  const auto g = Draw();
  const auto rows = Column(g);
  const std::map<int, QString> expected = {
      {2, " Surface Parcel's Buoyancy = " + Format(m.pB(1013), "+#.00") + " m/s^2"},
      {3, "      Altitude Cloud Forms = " + Format(m.eZ(m.iLCL), "#.000") + " km"},
      {4, "Altitude Parcel Stops Rising = " + Format(m.eZ(FindStopLevel(m, 1013)), "##.000") + " km"},
      {6, "Rain possibly falling from cloud so"},
      {7, "the air parcel loses water vapor but"},
      {8, "retains the latent heat of condensation."},
      {10, "Falling rain evaporates in dry air below"},
      {11, "cloud cooling and adding water vapor"},
      {12, "to the air below."}};
  EXPECT_EQ(rows, expected);
  // The formatted buoyancy of this tropical parcel reads +.11 m/s².
  EXPECT_EQ(rows.at(2), " Surface Parcel's Buoyancy = +.11 m/s^2");
  // This places row 3 at 171.75 + 3 × 25.
  ExpectAt(StringsOf(g, "      Altitude Cloud Forms = 1.111 km")[0], 367, 171.75 + 75);
}

TEST_F(BuoyancyDrawing, OutcomeTextsOfTheSurfaceParcel) {
  Ascend(1, 450, 333);
  struct Case { double surface; Integer t, td; int firstRow; QString first; size_t rows; };
  for (const Case& k : {Case{0, 450, 333, 4, "Since the surface air parcel is denser than", 7},
                        Case{-0.2, 450, 333, 4, "Since the surface air parcel is denser than", 7},
                        Case{0, 450, 450, 4, "A thin layer of fog remains at the Earth's", 5},
                        Case{kNaN, 450, 450, 4, "A thin layer of fog remains at the Earth's", 5},
                        Case{kNaN, 450, 333, 2, " Surface Parcel's Buoyancy = NaN m/s^2", 1}}) {
    // Only the surface buoyancy and the slider choices change. The sliders decide whether the
    // parcel is saturated (t == td), which switches to the fog text.
    m.pB(1013) = k.surface;
    c.sfcTemp = k.t;
    c.sfcTd = k.td;
    const auto rows = Column(Draw());
    EXPECT_EQ(rows.size(), k.rows) << k.first.toStdString();
    ASSERT_TRUE(rows.count(k.firstRow));
    EXPECT_EQ(rows.at(k.firstRow), k.first);
    // A parcel that does not rise never shows a cloud altitude.
    EXPECT_FALSE(rows.count(3));
  }
}

// Precipitation or the cloud's phase, by the vapour lost, the base height and the
// temperatures at the base and the top of the cloud.
TEST_F(BuoyancyDrawing, CloudDescriptionByLossBaseAndTemperatures) {
  Ascend(1, 450, 333);
  c.showCloud = true;
  struct Case { double loss, zBase, tBase, tTop; Integer lcl; std::vector<int> rows; QString row6; };
  // With a loss of 3 or more, the cases give precipitation: snow at a -40 ºC base, rain at -10 ºC.
  // A base at the surface (level 1013) drops the evaporation rows 10 to 12.
  const QString rain = "Rain possibly falling from cloud so", snow = "Snow possibly falling from cloud so";
  const QString ice = "Due to temperatures < -40ºC throughout cloud,";
  const QString mixed = "Due to temperatures above and below -40ºC";
  const QString cold = "Due to temperatures > -40ºC throughout cloud,";
  const std::vector<int> precip = {6, 7, 8, 10, 11, 12}, precipNoFall = {6, 7, 8};
  // Below a loss of 3, the phase text also depends on the base height. At -40 ºC base and -50 ºC
  // top, a 2.5 km base reads as ice and a 2.0 km base as mixed; at 2.0 km with -40 ºC at both ends
  // there is no text.
  const std::vector<int> two = {6, 7, 9, 10}, three = {6, 7, 8, 9, 10}, none = {9, 10};
  for (const Case& k : {Case{3.0, 2.5, -40, -50, 900, precip, snow},
                        Case{5.0, 2.5, -10, -50, 900, precip, rain},
                        Case{3.0, 2.0, -10, -50, 900, precip, rain},
                        Case{3.0, 2.0, -10, -50, 1013, precipNoFall, rain},
                        Case{1.0, 2.5, -40, -50, 900, two, ice},
                        Case{1.0, 2.0, -40.5, -50, 900, two, ice},
                        Case{1.0, 2.5, -39, -40, 900, three, mixed},
                        Case{1.0, 2.0, -40, -50, 900, three, mixed},
                        Case{1.0, 2.0, -39, -40, 900, two, cold},
                        Case{1.0, 2.5, -39, -39, 900, two, cold},
                        Case{1.0, 2.0, -40, -40, 900, none, ""}}) {
    SCOPED_TRACE(k.row6.toStdString() + " loss " + std::to_string(k.loss));
    Cloud(k.lcl, 500);
    m.eZ(k.lcl) = k.zBase;
    m.pT(k.lcl) = k.tBase;
    m.pT(500) = m.pTd(500) = k.tTop;
    // Finds the saturation mixing ratio at the cloud top in MixingRatio. Setting the surface
    // mixing ratio to it plus `loss` makes `loss` the vapour lost on the way up.
    m.CalculateMixingRatiosRelativeHumidity(500, k.tTop, k.tTop);
    m.pW(1013) = m.MixingRatio + k.loss;
    const auto rows = Column(Draw());
    std::vector<int> drawn;
    for (const auto& [r, text] : rows)
      if (r > 4) drawn.push_back(r);
    EXPECT_EQ(drawn, k.rows);
    if (!k.row6.isEmpty()) {
      EXPECT_EQ(rows.at(6), k.row6);
    }
    if (rows.count(10) && k.loss < 3) {
      // Cloud texts without precipitation name the cloud-top height in row 10.
      EXPECT_EQ(rows.at(10), "the surface to air at " + Format(m.eZ(500), "##.00") + " km");
    }
  }
  // The stop level below the condensation level: no cloud.
  Cloud(400, 500);
  const auto rows = Column(Draw());
  EXPECT_EQ(rows.at(6), "The buoyant surface air rises but it");
  EXPECT_EQ(rows.at(10), "the surface air continues warming.");
}

TEST_F(BuoyancyDrawing, CloudDomeFromBaseToStopLevel) {
  Ascend(1, 450, 333);
  c.showCloud = true;
  const BuoyancyLayout L = Layout();
  struct Case { Integer lcl, top; bool dome; };
  for (const Case& k : {Case{900, 500, true}, Case{900, 899, true}, Case{900, 900, false}, Case{900, -1, false}}) {
    if (k.top > 0) Cloud(k.lcl, k.top);
    else for (Integer i = 0; i <= 1020; ++i) m.pB(i) = -1;
    const auto g = Draw();
    std::vector<DrawCall> arcs;
    for (const DrawCall& d : g.Calls("DrawObject"))
      if (d.Arc) arcs.push_back(d);
    ASSERT_EQ(arcs.size(), k.dome ? 1u : 0u) << k.top;
    EXPECT_TRUE(g.Calls("DrawString").size() > 0);
    // With the cloud box ticked, the dome is drawn and the marker labels are not.
    EXPECT_TRUE(StringsOf(g, "Cloud Forms").empty());  // the box excludes the markers
    if (!k.dome) continue;
    const ArcShape& a = *arcs[0].Arc;
    // The dome is half the plot width and twice the base-to-top height in pixels, since it is the
    // upper half of an ellipse (start π, sweep π) centred on the base.
    EXPECT_NEAR(a.Width, 245.3 / 2, 1e-9);
    EXPECT_NEAR(a.Height, 2 * (L.Y(900) - L.Y(k.top)), 1e-9);
    EXPECT_EQ(a.StartAngle, m.Pi);
    EXPECT_EQ(a.ArcAngle, m.Pi);
    EXPECT_EQ(a.FillColor, RGB(255, 255, 255));
    EXPECT_EQ(a.BorderColor, s.gColor);
    EXPECT_EQ(a.Border, 100);
    ExpectArgs(arcs[0], {L.xCenter, L.Y(900)});
    // The base line follows the dome, in the same pass.
    const auto lines = g.Calls("DrawLine");
    // The base line is half the dome's width and follows the two axes as the third line.
    ExpectArgs(lines[2], {L.xCenter - 245.3 / 4, L.Y(900), L.xCenter + 245.3 / 4, L.Y(900)});
  }
}

TEST_F(BuoyancyDrawing, CloudMarkersOnEachView) {
  Ascend(1, 450, 333);
  Cloud(900, 500);
  m.pT(900) = -5;
  m.pD(500) = 0.7;
  struct Case { Integer view; Integer top; std::vector<QString> labels; };
  for (const Case& k : {Case{0, 500, {"Cloud Forms", "Cloud Top"}}, Case{1, 500, {"Cloud Top"}},
                        Case{2, 500, {"Cloud Top"}}, Case{0, 900, {"Cloud Forms"}}, Case{1, 900, {}}}) {
    SCOPED_TRACE(k.view);
    c.view = k.view;
    Cloud(900, k.top);
    const auto g = Draw();
    const BuoyancyLayout L = Layout();
    std::vector<DrawCall> green;
    for (const DrawCall& d : g.Calls())
      if (d.ForeColor == s.oColor) green.push_back(d);
    // Each marker is four calls in the marker colour: the shaft, two head strokes and the label.
    ASSERT_EQ(green.size(), 4 * k.labels.size());
    for (size_t i = 0; i < k.labels.size(); ++i) {
      const DrawCall* marker = &green[4 * i];
      const bool forms = k.labels[i] == "Cloud Forms";
      // The top marker stands at the parcel's -20 ºC in the temperature view, its 0.7 density in
      // the density view, and zero buoyancy in the buoyancy view.
      const double xt = forms ? L.X(m.pT(900)) : k.view == 0 ? L.X(-20) : k.view == 1 ? L.X(0.7) : L.X(0);
      const double yt = L.Y(forms ? 900 : 500);
      // The shaft points left in the temperature view and right in the other views.
      const double shaft = k.view == 0 ? -30 : 30;
      ExpectArgs(marker[0], {xt, yt, xt + shaft, yt});
      // The head stroke's end is 8 px out at 120º in view 0 and at -60º otherwise.
      EXPECT_NEAR(marker[1].Args[2], xt - 8 * std::sin((210 - (k.view == 0 ? 90 : 270)) * m.DtR), 1e-9);
      EXPECT_EQ(marker[3].Text, k.labels[i]);
      const double dx = forms ? -112 : k.view == 0 ? -100 : 33;
      ExpectAt(marker[3], xt + dx, yt + 5);
      EXPECT_EQ(marker[3].TextSize, 14);
      EXPECT_EQ(marker[0].PenWidth, s.gPen);
    }
  }
}

TEST_F(BuoyancyDrawing, WhiteBackgroundAndExportSize) {
  Ascend(1, 450, 333);
  s.WhiteBackground = true;
  const auto g = Draw(800, 700);
  // The white fill must come first, so that everything else is drawn over it.
  const DrawCall& fill = g.Calls().front();
  EXPECT_EQ(fill.Op, "FillRect");
  EXPECT_EQ(fill.Args, (std::vector<double>{0, 0, 800, 700}));
  EXPECT_EQ(fill.ForeColor, RGB(255, 255, 255));
  // At 800 × 700 the horizontal axis runs from 80 to W - 400 = 400 at 0.83 × 700 = 581.
  EXPECT_EQ(g.Calls("DrawLine")[1].Args, (std::vector<double>{80, 581, 400, 581}));
  // The text column starts at W - 350.
  for (const DrawCall& d : g.Calls("DrawString"))
    if (d.Text.startsWith(" Surface Parcel's Buoyancy = ")) ExpectAt(d, 450, 175 + 50);
}

}  // namespace
}  // namespace orsolan
