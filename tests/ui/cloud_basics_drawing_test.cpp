/*
 * Checks how the Cloud Basics chart is laid out and drawn, and how a pointer maps onto its
 * pressure axis, by reading the calls left in a RecordingGraphics. LayOutCloudBasics gives the
 * frame edges and the X, Y and Pressure maps. CloudBasicsPointerLevel turns a press or drag into a
 * whole-mb level. DrawCloudBasics paints from an AtmosphereModel whose parcel ascent has already
 * been calculated, so every draw in the fixture first lifts the parcel from 1013 mb. The tests
 * then pick calls out by operation, colour, pen width or text and compare their arguments with
 * values rebuilt from the same layout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "app/DrawingSettings.h"
#include "model/AtmosphereModel.h"
#include "platform/RecordingGraphics.h"
#include "platform/Text.h"
#include "support/OpeningSettings.h"
#include "support/QtPrinters.h"
#include "tabs/cloud_basics/CloudBasicsDrawing.h"

namespace orsolan {
namespace {

using testing::OpeningSettings;

const Color kMagenta = RGB(255, 0, 255);
const Color kLightBlue = RGB(125, 125, 255);
const Color kOrange = RGB(255, 125, 0);
const Color kWhite = RGB(255, 255, 255);

// The opened model with a parcel lifted from 1013 mb, and the opening settings.
class CloudBasicsDrawing : public ::testing::Test {
 protected:
  void SetUp() override { m.OpenModel(); }

  // Recalculates the ascent before every draw, so the picture always reflects the t and td given
  // here and never the previous test's parcel; the default 700 by 685 size is the design canvas
  // the tests measure against.
  RecordingGraphics Draw(double t, double td, const CloudBasicsChoices& c, double w = 700,
                         double h = 685) {
    m.CalculateParcelAscent(1013, t, td, 198);
    RecordingGraphics g(w, h);
    DrawCloudBasics(g, m, settings, c);
    return g;
  }

  // Keeps the DrawLine calls of exactly this colour and pen width, in drawing order, so later
  // indexes and counts follow the order the chart drew them.
  static std::vector<DrawCall> Lines(const RecordingGraphics& g, Color color, double pen) {
    std::vector<DrawCall> out;
    for (const DrawCall& c : g.Calls("DrawLine"))
      if (c.ForeColor == color && c.PenWidth == pen) out.push_back(c);
    return out;
  }
  // Returns the first DrawString with exactly this text, spaces included, or nullopt when none was
  // drawn.
  static std::optional<DrawCall> StringCall(const RecordingGraphics& g, const QString& text) {
    for (const DrawCall& c : g.Calls("DrawString"))
      if (c.Text == text) return c;
    return std::nullopt;
  }
  // Looks at every drawn string without regard to position, for values whose place the test does
  // not pin down.
  static bool Has(const RecordingGraphics& g, const QString& text) {
    const auto s = g.Strings();
    return std::find(s.begin(), s.end(), text) != s.end();
  }

  AtmosphereModel m;
  DrawingSettings settings = OpeningSettings();
};

// Compares the first two arguments, the drawing position, and streams the text with each failure
// so the message names the misplaced label.
void ExpectAt(const std::optional<DrawCall>& c, double x, double y) {
  ASSERT_TRUE(c.has_value());
  EXPECT_NEAR(c->Args[0], x, 1e-9) << c->Text.toStdString();
  EXPECT_NEAR(c->Args[1], y, 1e-9) << c->Text.toStdString();
}

// In both cases left is a tenth of the width, right is the width less 300, top a tenth of the
// height and bottom 0.85 of it; xScale spans 150 ºC over the chart width, e.g. (400 - 70) / 150 =
// 2.2 and (500 - 80) / 150 = 2.8.
TEST(CloudBasicsLayout, ChartFollowsTheSurface) {
  // The log factor handed to the layout, the same value the later tests take from m.cLog10.
  const double l10 = 1 / std::log(10.0);
  struct Case { double w, h, left, right, top, bottom, xScale; };
  for (const Case& k : {Case{700, 685, 70, 400, 68.5, 582.25, 2.2}, Case{800, 700, 80, 500, 70, 595, 2.8}}) {
    const auto L = LayOutCloudBasics(k.w, k.h, l10);
    EXPECT_DOUBLE_EQ(L.left, k.left);
    EXPECT_DOUBLE_EQ(L.right, k.right);
    EXPECT_DOUBLE_EQ(L.top, k.top);
    EXPECT_DOUBLE_EQ(L.bottom, k.bottom);
    EXPECT_DOUBLE_EQ(L.xScale, k.xScale);
    // The pressure axis runs from 200 mb at the top to 1013 mb at the bottom, and the temperature
    // axis from -120 ºC at the left to 30 ºC at the right.
    EXPECT_NEAR(L.Y(200), k.top, 1e-9);
    EXPECT_NEAR(L.Y(1013), k.bottom, 1e-9);
    EXPECT_NEAR(L.X(-120), k.left, 1e-9);
    EXPECT_NEAR(L.X(30), k.right, 1e-9);
  }
}

// Each call passes a current level of 600 and the slider ends of 200 and 1013. The horizontal band
// is left ± 14 px, so on the design canvas it runs from 56 to 84.
TEST(CloudBasicsPointerLevel, BandAndAxisMappingOnTheDesignCanvas) {
  const auto L = LayOutCloudBasics(700, 685, 1 / std::log(10.0));
  constexpr auto Press = ParcelPointer::Press;
  constexpr auto Drag = ParcelPointer::Drag;
  struct Case { ParcelPointer pointer; int x, y; std::optional<Integer> level; };
  const Case cases[] = {
      // the whole mb that the logarithmic axis reads at the pointer
      {Press, 70, 69, 200}, {Press, 70, 100, 221}, {Press, 70, 150, 259}, {Press, 70, 325, 450},
      {Press, 70, 400, 570}, {Press, 70, 500, 781}, {Press, 70, 582, 1012},
      {Press, 56, 325, 450}, {Press, 84, 325, 450}, {Press, 55, 325, std::nullopt}, {Press, 85, 325, std::nullopt},
      // beyond the axis ends a press still hits up to 15 px; the level stays within the slider
      {Press, 70, 583, 1013}, {Press, 70, 597, 1013}, {Press, 70, 54, 200},
      {Press, 70, 53, std::nullopt}, {Press, 70, 598, std::nullopt},
      // a claimed drag past an end sets that end, however far past
      {Drag, 70, 10, 200}, {Drag, 70, -100000, 200}, {Drag, 84, 598, 1013}, {Drag, 56, 100000, 1013},
      {Drag, 70, 325, 450}, {Drag, 85, 10, std::nullopt}, {Drag, 55, 325, std::nullopt}};
  // The streamed kind and position name the failing case.
  for (const Case& k : cases)
    EXPECT_EQ(CloudBasicsPointerLevel(L, k.pointer, k.x, k.y, 600, 200, 1013), k.level)
        << (k.pointer == Press ? "press " : "drag ") << k.x << "," << k.y;

  // Pressure is the inverse of the axis' Y; the level that the pointer sets is drawn
  // within a pixel of it, and a pointer on the drawn level leaves that level.
  for (Integer mb = 200; mb <= 1013; ++mb) {
    // Round-trips every whole level through Y and back to Pressure.
    const double y = L.Y(static_cast<double>(mb));
    EXPECT_NEAR(L.Pressure(y), static_cast<double>(mb), 1e-9);
    const int row = static_cast<int>(std::lround(y));
    // With the current level set to mb, a press on that level's rounded row gives mb back, so
    // repeated presses leave the parcel still.
    EXPECT_EQ(CloudBasicsPointerLevel(L, Press, 70, row, mb, 200, 1013), mb);
    // With another current level, the level read at the row must be drawn within a pixel of that
    // row.
    const auto set = CloudBasicsPointerLevel(L, Press, 70, row, 600, 200, 1013);
    ASSERT_TRUE(set.has_value());
    EXPECT_NEAR(L.Y(static_cast<double>(*set)), row, 1) << mb;
  }

  // The band follows a resized canvas.
  const auto export_ = LayOutCloudBasics(800, 700, 1 / std::log(10.0));
  // On 800 by 700 the top of the axis is at x 80 and y 70; x 65 lies 15 px left of that axis,
  // outside its ± 14 px band.
  EXPECT_EQ(CloudBasicsPointerLevel(export_, Press, 80, 70, 600, 200, 1013), 200);
  EXPECT_EQ(CloudBasicsPointerLevel(export_, Press, 65, 300, 600, 200, 1013), std::nullopt);
  // A canvas without height has no axis to map onto.
  const auto flat = LayOutCloudBasics(700, 0, 1 / std::log(10.0));
  // A zero height leaves no rows to map, so even a drag gives no level.
  EXPECT_EQ(CloudBasicsPointerLevel(flat, Press, 70, 5, 600, 200, 1013), std::nullopt);
  EXPECT_EQ(CloudBasicsPointerLevel(flat, Drag, 70, 500, 600, 200, 1013), std::nullopt);
}

// With no choices set, the frame, titles, ticks and legend are drawn. Title x values are offsets
// from 235, the middle of the chart between 70 and 400.
TEST_F(CloudBasicsDrawing, FrameTitlesTicksAndLegendOnTheDesignCanvas) {
  const auto g = Draw(20, 10, {});
  // The parcel level defaults to the surface.
  EXPECT_DOUBLE_EQ(m.zP, 1013);
  const auto lines = g.Calls("DrawLine");
  ASSERT_GE(lines.size(), 2u);
  // The first two lines drawn are the vertical pressure axis and then the bottom temperature axis.
  EXPECT_EQ(lines[0].Args, (std::vector<double>{70, 68.5, 70, 582.25}));
  EXPECT_EQ(lines[1].Args, (std::vector<double>{70, 582.25, 400, 582.25}));
  EXPECT_EQ(lines[0].ForeColor, settings.gColor);

  ExpectAt(StringCall(g, "Temperature Change"), 235 - 75, 68.5 - 45);
  ExpectAt(StringCall(g, "of Rising/Sinking Air Parcel"), 235 - 110, 68.5 - 15);
  EXPECT_EQ(StringCall(g, "Temperature Change")->TextSize, 20);
  // Tick labels are drawn 12 px left of their tick and 25 px below the bottom edge.
  ExpectAt(StringCall(g, "-120"), 70 - 12, 582.25 + 25);
  ExpectAt(StringCall(g, "30"), 400 - 12, 582.25 + 25);
  // The padding spaces are part of the legend text and must match exactly.
  const auto legend = StringCall(g, "          Temperature [ºC]           ");
  ExpectAt(legend, 125, 582.25 + 45 + 2);
  EXPECT_EQ(legend->ForeColor, RGB(0, 0, 255));
  ExpectAt(StringCall(g, " Dew Point Temperature [ºC] "), 125, 582.25 + 45 + 24);
  ExpectAt(StringCall(g, "Temperature and Dew Point [ºC]"), 117, 582.25 + 45 + 46);
  // Pressure labels come every 100 mb from 200 to 1000; the surface value 1013 gets none.
  for (int p = 200; p <= 1000; p += 100) {
    const auto label = StringCall(g, QString::number(p));
    ASSERT_TRUE(label.has_value()) << p;
    EXPECT_EQ(label->TextSize, 12);
  }
  EXPECT_FALSE(StringCall(g, "1013").has_value());

  const auto shapes = g.Calls("DrawObject");
  ASSERT_EQ(shapes.size(), 1u);  // no cloud: only the axis title
  ASSERT_TRUE(shapes[0].String.has_value());
  EXPECT_EQ(shapes[0].String->Text, "Air Pressure above Surface [mb]");
  // The axis title is rotated by -1.57 rad, close to a quarter turn, and centred on the chart's
  // height at x 20.
  EXPECT_DOUBLE_EQ(shapes[0].String->Rotation, -1.57);
  EXPECT_EQ(shapes[0].Args, (std::vector<double>{20, (68.5 + 582.25) / 2}));
}

// At the surface the parcel is a light-blue square on the pressure axis, and each path is a single
// thick segment.
TEST_F(CloudBasicsDrawing, SurfaceParcelIsALightBlueSquareWithOneSegmentPaths) {
  CloudBasicsChoices c;
  c.atmData = true;
  const auto g = Draw(20, 10, c);
  const auto fills = g.Calls("FillRect");
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].ForeColor, kLightBlue);
  // The square's half side scales with the cube root of 1.3 over the density at 1013 mb, so it
  // comes to about 10 px and the square to about 20 px.
  const double h = 10 * std::pow(1.3 / m.pD(1013), 0.3333333333333333);
  EXPECT_EQ(fills[0].Args, (std::vector<double>{70 - h, 582.25 - h, 2 * h, 2 * h}));
  EXPECT_NEAR(2 * h, 20, 1);
  // The black outline is drawn around the square.
  EXPECT_EQ(g.Calls("DrawRect")[0].ForeColor, RGB(0, 0, 0));

  // One thick temperature segment and one dew-point segment; with no height gained there is
  // neither saturated ascent nor warming gap.
  EXPECT_EQ(Lines(g, settings.v1Color, 3).size(), 1u);
  EXPECT_EQ(Lines(g, settings.v2Color, 3).size(), 1u);
  EXPECT_TRUE(Lines(g, kMagenta, 3).empty());
  EXPECT_TRUE(Lines(g, kOrange, 1).empty());

  const auto dots = g.Calls("FillOval");
  ASSERT_EQ(dots.size(), 2u);
  // Each dot is a 5 px oval with its left edge 2 px before X(t), e.g. (20 + 120) * 2.2 + 70 - 2 =
  // 376, and its top 2 px above the bottom edge.
  EXPECT_EQ(dots[0].Args, (std::vector<double>{(20 + 120) * 2.2 + 70 - 2, 580.25, 5, 5}));
  EXPECT_EQ(dots[1].Args, (std::vector<double>{(10 + 120) * 2.2 + 70 - 2, 580.25, 5, 5}));

  // The panel at the surface: nothing has condensed.
  ExpectAt(StringCall(g, "Atmospheric Properties"), 450 + 82.5, 171.25 + 25);
  // Panel rows are 25 px apart from a top at a quarter of the canvas height (171.25). Labels start
  // at x 450 and values at x 615.
  ExpectAt(StringCall(g, "         Pressure = "), 450, 171.25 + 75);
  ExpectAt(StringCall(g, "1013.0 mb"), 615, 171.25 + 75);
  ExpectAt(StringCall(g, ".000 km"), 615, 171.25 + 100);
  ExpectAt(StringCall(g, "20.0ºC"), 615, 171.25 + 125);
  ExpectAt(StringCall(g, "0.00 g/kg"), 615, 171.25 + 225);
  ExpectAt(StringCall(g, ".0ºC"), 635, 171.25 + 250);
}

// Lifting to 450 mb, above the condensation level, brings in the saturated path, the cloud, the
// warming gap and condensed water.
TEST_F(CloudBasicsDrawing, AboveTheCondensationLevelPathsCloudWarmingAndPanel) {
  CloudBasicsChoices c;
  c.parcelLevel = 450;
  c.cloud = true;
  c.atmData = true;
  const auto g = Draw(20, 10, c);
  const Integer lcl = m.iLCL;
  // The parcel level must lie above the condensation level and the condensation level above the
  // surface, otherwise the counts below do not hold.
  ASSERT_GT(lcl, 451);
  ASSERT_LT(lcl, 1013);
  const auto L = LayOutCloudBasics(700, 685, m.cLog10);

  // Above the condensation level the parcel square turns white.
  EXPECT_EQ(g.Calls("FillRect")[0].ForeColor, kWhite);
  // Blue and red to iLCL - 1, magenta from iLCL to the level above the parcel.
  const auto blue = Lines(g, settings.v1Color, 3);
  // One blue segment starts at each level from 1013 down to lcl - 1, so the last one ends at lcl -
  // 2.
  EXPECT_EQ(blue.size(), static_cast<size_t>(1013 - (lcl - 1) + 1));
  EXPECT_NEAR(blue.back().Args[3], L.Y(lcl - 2), 1e-9);
  EXPECT_EQ(Lines(g, settings.v2Color, 3).size(), blue.size());
  const auto magenta = Lines(g, kMagenta, 3);
  EXPECT_EQ(magenta.size(), static_cast<size_t>(lcl - 449 + 1));
  EXPECT_NEAR(magenta.front().Args[1], L.Y(lcl), 1e-9);
  EXPECT_NEAR(magenta.back().Args[3], L.Y(448), 1e-9);

  // The first object is the rotated axis title; the second is the cloud dome.
  const auto arcs = g.Calls("DrawObject");
  ASSERT_EQ(arcs.size(), 2u);
  ASSERT_TRUE(arcs[1].Arc.has_value());
  // The dome is 165 px wide, half the chart width, and its height is twice the distance from the
  // condensation level up to the parcel, so it is a half ellipse reaching the parcel.
  EXPECT_DOUBLE_EQ(arcs[1].Arc->Width, 165);
  EXPECT_NEAR(arcs[1].Arc->Height, 2 * (L.Y(m.pLCL) - L.Y(450)), 1e-9);
  EXPECT_DOUBLE_EQ(arcs[1].Arc->StartAngle, m.Pi);
  EXPECT_EQ(arcs[1].Arc->FillColor, kWhite);
  EXPECT_NEAR(arcs[1].Args[0], 235, 1e-9);
  EXPECT_NEAR(arcs[1].Args[1], L.Y(m.pLCL), 1e-9);
  const auto base = Lines(g, settings.gColor, 1);
  EXPECT_TRUE(std::any_of(base.begin(), base.end(), [&](const DrawCall& d) {
    return d.Args == std::vector<double>{235 - 82.5, L.Y(m.pLCL), 235 + 82.5, L.Y(m.pLCL)};
  }));

  // The warming is how much warmer the saturated parcel is than a dry parcel at the same level.
  const double warming = m.pT(450) - m.pTdry(450);
  ASSERT_GT(warming, 0);
  const auto gap = Lines(g, kOrange, 1);
  ASSERT_EQ(gap.size(), 1u);
  // The orange gap is drawn 2 px above the parcel's row, from the dry temperature to the saturated
  // one.
  EXPECT_EQ(gap[0].Args, (std::vector<double>{L.X(m.pTdry(450)), L.Y(450) - 2, L.X(m.pT(450)), L.Y(450) - 2}));
  // The chart label carries an explicit plus sign, while the panel row below shows the same number
  // with a minus.
  const QString label = Format(warming, "+##.0") + "ºC";
  ExpectAt(StringCall(g, label), L.X(m.pT(450)) + 6, L.Y(450) + 6);
  EXPECT_EQ(StringCall(g, label)->TextSize, 18);
  // Thin light-blue lines: one for each level the magenta path draws.
  EXPECT_EQ(Lines(g, kLightBlue, 1).size(), static_cast<size_t>(lcl - 449 + 1));

  EXPECT_TRUE(Has(g, "450.0 mb"));
  EXPECT_TRUE(Has(g, Format(m.pW(450), "##.00") + " g/kg"));
  // The condensed water shown is the surface mixing ratio less the mixing ratio at the parcel.
  EXPECT_TRUE(Has(g, Format(m.pW(1013) - m.pW(450), "##.00") + " g/kg"));
  ExpectAt(StringCall(g, Format(warming, "-##.0") + "ºC"), 635, 171.25 + 250);
  EXPECT_FALSE(Has(g, "0.00 g/kg"));
}

// The two paths are drawn layer by layer: wherever a temperature segment comes near a
// dew-point segment, each dew-point segment lies over its layer's temperature segment and
// under the next layer's.
TEST_F(CloudBasicsDrawing, PathsKeepTheLayerOrderWhereTheyMeet) {
  // No cloud or panel here; the test only looks at the thick temperature and dew-point segments.
  CloudBasicsChoices c;
  c.parcelLevel = 450;
  const auto g = Draw(20, 10, c);
  struct Drawn {
    std::size_t index;  // in the order of drawing
    std::size_t layer;  // 0 at the surface
    DrawCall call;
  };
  std::vector<Drawn> temperature, dewPoint;
  const auto lines = g.Calls("DrawLine");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].PenWidth != 3) continue;
    // Within each colour the segments are numbered in drawing order, which the test takes as the
    // layer counted up from the surface.
    if (lines[i].ForeColor == settings.v1Color) temperature.push_back({i, temperature.size(), lines[i]});
    if (lines[i].ForeColor == settings.v2Color) dewPoint.push_back({i, dewPoint.size(), lines[i]});
  }
  ASSERT_EQ(temperature.size(), dewPoint.size());
  ASSERT_GT(temperature.size(), 20u);
  // Two segments meet when their bounding boxes, widened by the 3 px pen, come within 2 px of each
  // other.
  const auto near = [](const DrawCall& a, const DrawCall& b) {
    const auto box = [](const DrawCall& d) {
      return std::array<double, 4>{std::min(d.Args[0], d.Args[2]), std::min(d.Args[1], d.Args[3]),
                                   std::max(d.Args[0], d.Args[2]) + 3, std::max(d.Args[1], d.Args[3]) + 3};
    };
    const auto p = box(a), q = box(b);
    return p[0] < q[2] + 2 && q[0] < p[2] + 2 && p[1] < q[3] + 2 && q[1] < p[3] + 2;
  };
  int meetings = 0;
  for (const Drawn& t : temperature)
    for (const Drawn& d : dewPoint) {
      if (!near(t.call, d.call)) continue;
      ++meetings;
      // A temperature segment must be drawn after a dew-point segment exactly when its layer is
      // higher. Within the same layer this makes the temperature come first, so the dew point lies
      // over it.
      EXPECT_EQ(t.index > d.index, t.layer > d.layer) << "layers " << t.layer << ", " << d.layer;
    }
  // Makes sure the paths do meet, so the check above is not empty.
  EXPECT_GT(meetings, 0);
}

TEST_F(CloudBasicsDrawing, AtTheCondensationLevelTheDomeIsFlatAndNothingIsMagenta) {
  // Lifts once first so that iLCL is known for the parcel level; Draw repeats the same ascent.
  m.CalculateParcelAscent(1013, 20, 10, 198);
  CloudBasicsChoices c;
  c.parcelLevel = m.iLCL;
  c.cloud = true;
  c.atmData = true;
  const auto g = Draw(20, 10, c);
  EXPECT_EQ(g.Calls("FillRect")[0].ForeColor, kWhite);
  const auto shapes = g.Calls("DrawObject");
  ASSERT_EQ(shapes.size(), 2u);
  // With the parcel at the condensation level the dome has no height, and there is no saturated
  // part to draw.
  EXPECT_DOUBLE_EQ(shapes[1].Arc->Height, 0);
  EXPECT_TRUE(Lines(g, kMagenta, 3).empty());
  EXPECT_EQ(Lines(g, settings.v1Color, 3).size(), static_cast<size_t>(1013 - m.iLCL + 1));
  // Nothing has condensed yet, and the panel's mixing ratio is still the surface value.
  EXPECT_TRUE(Has(g, "0.00 g/kg"));
  EXPECT_TRUE(Has(g, Format(m.pW(1013), "##.00") + " g/kg"));
}

// The cloud and the panel stand on this tab's own condensation level, whatever another
// diagram left in the shared one.
TEST_F(CloudBasicsDrawing, CloudAndPanelReadTheTabsOwnCondensationLevel) {
  m.CalculateParcelAscent(1013, 20, 10, 198);
  const Integer lcl = m.iLCL;
  ASSERT_GT(lcl, 700);
  // Overwrites the shared pLCL after the ascent.
  m.pLCL = 612.5;  // as the Mountains diagram may leave it
  CloudBasicsChoices c;
  c.parcelLevel = 700;
  c.cloud = true;
  c.atmData = true;
  // Draws directly instead of through Draw, which would recalculate the ascent and replace the
  // overwritten pLCL before drawing.
  RecordingGraphics g(700, 685);
  DrawCloudBasics(g, m, settings, c);
  const auto L = LayOutCloudBasics(700, 685, m.cLog10);
  const auto shapes = g.Calls("DrawObject");
  ASSERT_EQ(shapes.size(), 2u);
  ASSERT_TRUE(shapes[1].Arc.has_value());
  // The dome stands on iLCL rather than on the overwritten pLCL.
  EXPECT_NEAR(shapes[1].Args[1], L.Y(static_cast<double>(lcl)), 1e-9);
  EXPECT_NEAR(shapes[1].Arc->Height, 2 * (L.Y(static_cast<double>(lcl)) - L.Y(700)), 1e-9);
  EXPECT_FALSE(Has(g, "0.00 g/kg"));
  EXPECT_TRUE(Has(g, Format(m.pW(1013) - m.pW(700), "##.00") + " g/kg"));
}

TEST_F(CloudBasicsDrawing, SaturatedSurfaceIsMagentaAboveTheTwoLowestLayers) {
  CloudBasicsChoices c;
  c.parcelLevel = 900;
  // Equal temperature and dew point saturate the parcel at the surface, so iLCL is 1013.
  const auto g = Draw(15, 15, c);
  EXPECT_EQ(m.iLCL, 1013);
  EXPECT_EQ(g.Calls("FillRect")[0].ForeColor, kWhite);
  // Only two thick temperature segments are drawn; magenta segments start at each level from 1013
  // to 899.
  EXPECT_EQ(Lines(g, settings.v1Color, 3).size(), 2u);
  EXPECT_EQ(Lines(g, kMagenta, 3).size(), static_cast<size_t>(1013 - 899 + 1));
}

TEST_F(CloudBasicsDrawing, WarmingWithoutTemperaturePathsDrawsThinPathsAboveCondensation) {
  CloudBasicsChoices c;
  c.parcelLevel = 400;
  c.parcelTemperature = false;
  const auto g = Draw(20, 10, c);
  // With the parcel temperature off no thick line is drawn at all; the saturated path and its
  // light-blue partner come in at pen width 1.
  for (const DrawCall& d : g.Calls("DrawLine")) EXPECT_NE(d.PenWidth, 3);
  EXPECT_EQ(Lines(g, kMagenta, 1).size(), static_cast<size_t>(m.iLCL - 399 + 1));
  EXPECT_EQ(Lines(g, kLightBlue, 1).size(), static_cast<size_t>(m.iLCL - 399 + 1));
  EXPECT_EQ(Lines(g, kOrange, 1).size(), 1u);

  // Reuses the ascent left by the first draw; with warming also off, neither the thin magenta path
  // nor the orange gap is drawn.
  c.warming = false;
  RecordingGraphics none(700, 685);
  DrawCloudBasics(none, m, settings, c);
  EXPECT_TRUE(Lines(none, kMagenta, 1).empty());
  EXPECT_TRUE(Lines(none, kOrange, 1).empty());
}

// With isobars on, the chart draws a dotted line and a label for each whole km of parcel height up
// to 200 mb.
TEST_F(CloudBasicsDrawing, KmLinesMarkEveryWholeKmUpTo200Mb) {
  CloudBasicsChoices c;
  c.isobars = true;
  const auto g = Draw(20, 10, c);
  const auto L = LayOutCloudBasics(700, 685, m.cLog10);
  // The number of whole kilometres the parcel reaches by 200 mb.
  const int top = static_cast<int>(m.pZ(200));
  ASSERT_GE(top, 10);
  for (int k = 1; k <= top; ++k) {
    const auto label = StringCall(g, QString::number(k) + " km");
    ASSERT_TRUE(label.has_value()) << k;
    // Labels stand at x 406, 6 px right of the chart.
    EXPECT_DOUBLE_EQ(label->Args[0], 406);
    // The line stands at the pressure where the parcel's height reaches k.
    Integer level = 1013;
    while (m.pZ(level - 1) < k) --level;
    // The label is drawn 3 px below its line.
    const double y = label->Args[1] - 3;
    EXPECT_LE(y, L.Y(level) + 1e-9);
    EXPECT_GE(y, L.Y(level - 1) - 1e-9);
  }
  EXPECT_FALSE(Has(g, QString::number(top + 1) + " km"));
  // One dot every spaceDot pixels across the chart, for every line.
  const size_t dots = 330 / 3 + 1;
  // Takes the frame's two axis lines and the other fixed gColor thin lines away from the count,
  // leaving only the km dots.
  EXPECT_EQ(Lines(g, settings.gColor, 1).size() - 2 - 9 - 6, dots * top);
}

// Just above the condensation level the saturated ascent gives a hair more vapour than
// the surface parcel had; the panel shows at most the surface mixing ratio and never a
// negative condensed water.
TEST_F(CloudBasicsDrawing, CondensedWaterIsNeverNegative) {
  // Only the panel is wanted, so both paths are switched off.
  CloudBasicsChoices c;
  c.atmData = true;
  c.parcelTemperature = false;
  c.warming = false;
  // The panel's mixing ratio (row 8) and condensed water (row 9) at the parcel's level,
  // drawn from the last ascent.
  auto panelValues = [&](Integer level) {
    c.parcelLevel = level;
    RecordingGraphics g(700, 685);
    DrawCloudBasics(g, m, settings, c);
    QString mixing, condensed;
    for (const DrawCall& d : g.Calls("DrawString")) {
      if (d.Args[0] != 615) continue;
      if (d.Args[1] == 171.25 + 200) mixing = d.Text;
      if (d.Args[1] == 171.25 + 225) condensed = d.Text;
    }
    return std::make_pair(mixing, condensed);
  };

  // The opening temperatures at 873 mb, and 29.0/26.0 ºC at 970 mb.
  m.CalculateParcelAscent(1013, 20, 10, 198);
  // Just above the condensation level the saturated mixing ratio is above the surface value; the
  // panel still shows no negative water.
  ASSERT_GT(m.pW(873), m.pW(1013));
  EXPECT_EQ(panelValues(873), std::make_pair(QString("7.66 g/kg"), QString(".00 g/kg")));
  m.CalculateParcelAscent(1013, 29, 26, 198);
  ASSERT_GT(m.pW(970), m.pW(1013));
  EXPECT_EQ(panelValues(970).second, ".00 g/kg");

  // Every whole-degree pair of surface values (slider steps of 10), at the level just
  // above the condensation level, at the level of the most vapour above it, and at 700
  // and 200 mb.
  int overshoots = 0;
  // Slider values from 0 to 500 in steps of 10 give whole degrees from -20 to 30 ºC, with the dew
  // point never above the temperature.
  for (Integer tv = 0; tv <= 500; tv += 10) {
    for (Integer tdv = 0; tdv <= tv; tdv += 10) {
      const double t = tv / 10.0 - 20, td = tdv / 10.0 - 20;
      m.CalculateParcelAscent(1013, t, td, 198);
      const double surfaceW = m.pW(1013);
      const QString surface = Format(surfaceW, "##.00") + " g/kg";
      // Starts just above the condensation level (kept at or above 200 mb) and moves up, keeping
      // the first level with the highest mixing ratio.
      Integer wettest = std::max<Integer>(m.iLCL - 1, 200);
      for (Integer level = wettest; level >= 200; --level)
        if (m.pW(level) > m.pW(wettest)) wettest = level;
      // Counts the surface values where the saturated ascent overshoots the surface mixing ratio.
      overshoots += m.pW(wettest) > surfaceW;
      for (Integer level : {wettest, std::max<Integer>(m.iLCL - 1, 200), Integer{700}, Integer{200}}) {
        const auto [mixing, condensed] = panelValues(level);
        SCOPED_TRACE(QString("%1 / %2 ºC at %3 mb").arg(t).arg(td).arg(level).toStdString());
        ASSERT_TRUE(mixing.endsWith(" g/kg") && condensed.endsWith(" g/kg"));
        EXPECT_FALSE(condensed.startsWith('-')) << condensed.toStdString();
        EXPECT_FALSE(mixing.startsWith('-')) << mixing.toStdString();
        bool mixingRead = false, surfaceRead = false;
        // chopped(5) removes the " g/kg" unit, so the rounded values as shown are compared.
        const double shown = mixing.chopped(5).toDouble(&mixingRead);
        const double atSurface = surface.chopped(5).toDouble(&surfaceRead);
        ASSERT_TRUE(mixingRead && surfaceRead) << mixing.toStdString() << " " << surface.toStdString();
        EXPECT_LE(shown, atSurface) << mixing.toStdString();
      }
    }
  }
  // At least one overshoot must be met, otherwise the sweep would not exercise the clamp.
  EXPECT_GT(overshoots, 0);  // the sweep meets the cases that matter
}

// An 800 by 700 draw with a white background.
TEST_F(CloudBasicsDrawing, WhiteBackgroundIsFilledFirstAndTheExportScales) {
  settings.WhiteBackground = true;
  const auto g = Draw(20, 10, {}, 800, 700);
  ASSERT_FALSE(g.Calls().empty());
  const DrawCall& first = g.Calls().front();
  EXPECT_EQ(first.Op, "FillRect");
  EXPECT_EQ(first.ForeColor, kWhite);
  // The white fill covering the whole canvas is the very first call, beneath everything else.
  EXPECT_EQ(first.Args, (std::vector<double>{0, 0, 800, 700}));
  // The frame scales with the surface: the axis runs from (80, 70) to (80, 595).
  EXPECT_EQ(g.Calls("DrawLine")[0].Args, (std::vector<double>{80, 70, 80, 595}));
}

}  // namespace
}  // namespace orsolan
