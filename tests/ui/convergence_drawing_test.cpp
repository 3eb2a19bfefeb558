// The Convergence diagram on the recording surface: layout, scenario tables, surface
// winds, cells, clouds and the three overlays.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "app/DrawingSettings.h"
#include "model/AtmosphereModel.h"
#include "platform/RecordingGraphics.h"
#include "support/OpeningSettings.h"
#include "support/QtPrinters.h"
#include "tabs/convergence/ConvergenceDrawing.h"

namespace orsolan {
namespace {

// Degrees-to-radians factor, passed to the scenario builder and used to turn atan2 results back
// into degrees.
constexpr double kDtR = 3.141592654 / 180;

using testing::OpeningSettings;

// Other overlay flags keep their defaults; the cell test expects those defaults to draw no labels.
ConvergenceChoices NoOverlay(Integer scenario = 0) {
  ConvergenceChoices c;
  c.scenario = scenario;
  c.showPrecipitation = false;
  return c;
}

// Before each test the model's physical values are set, then its math values, and the settings
// start as the opening ones.
class ConvergenceDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    model.SetPhysicalValues();
    model.SetMathValues();
  }

  // The default size is the on-screen canvas; drawing also writes the layout centre into the
  // model, which tests read back.
  RecordingGraphics Draw(const ConvergenceChoices& c, double w = 717, double h = 687) {
    RecordingGraphics g(w, h);
    DrawConvergence(g, model, settings, c);
    return g;
  }

  // The grey wind arrows, each as shaft and two barbs.
  static std::vector<DrawCall> WindLines(const RecordingGraphics& g) {
    std::vector<DrawCall> out;
    for (const DrawCall& c : g.Calls("DrawLine"))
      if (c.ForeColor == RGB(100, 100, 100)) out.push_back(c);
    return out;
  }

  // Direction (0 up, clockwise) and length of a shaft.
  static double Bearing(const DrawCall& shaft) {
    // Screen y grows downward, so atan2(dx, −dy) gives 0 for up and 90 for a shaft pointing right;
    // negative results are wrapped into 0..360.
    const double b = std::atan2(shaft.Args[2] - shaft.Args[0], shaft.Args[1] - shaft.Args[3]) / kDtR;
    return b < 0 ? b + 360 : b;
  }
  static double Length(const DrawCall& shaft) {
    return std::hypot(shaft.Args[2] - shaft.Args[0], shaft.Args[3] - shaft.Args[1]);
  }

  // Rotated labels: text -> positions, in drawing order.
  static std::vector<std::pair<QString, std::vector<double>>> Labels(const RecordingGraphics& g) {
    std::vector<std::pair<QString, std::vector<double>>> out;
    for (const DrawCall& c : g.Calls("DrawObject"))
      if (c.String) out.push_back({c.String->Text, c.Args});
    return out;
  }

  // The rain lines: horizontal gColor lines that end 40 pixels right of the ground line.
  static std::vector<DrawCall> RainLines(const RecordingGraphics& g, double groundX) {
    std::vector<DrawCall> out;
    for (const DrawCall& c : g.Calls("DrawLine"))
      if (c.Args[1] == c.Args[3] && std::fabs(c.Args[2] - (groundX + 40)) < 1e-9) out.push_back(c);
    return out;
  }

  AtmosphereModel model;
  DrawingSettings settings = OpeningSettings();
};

// The numbers follow panel = w / 5, ground = 0.8 w, centre x = (65 + ground) / 2, centre y = h /
// 2, degree = (h − 60) / 180 pixels and spacing = (ground − 65) / 3.5. At 717 × 687 that gives
// 143.4, 573.6, 319.3, 343.5 and 627 / 180.
TEST(ConvergenceLayout, FollowsTheSurface) {
  struct Case { double w, h, panel, ground, cx, cy, ppd, spacing; };
  for (const Case& k : {Case{717, 687, 143.4, 573.6, 319.3, 343.5, 627.0 / 180, 508.6 / 3.5},
                        Case{800, 700, 160, 640, 352.5, 350, 640.0 / 180, 575.0 / 3.5}}) {
    const ConvergenceLayout L = LayOutConvergence(k.w, k.h);
    EXPECT_NEAR(L.panelWidth, k.panel, 1e-9);
    EXPECT_NEAR(L.groundX, k.ground, 1e-9);
    EXPECT_NEAR(L.centerX, k.cx, 1e-9);
    EXPECT_NEAR(L.centerY, k.cy, 1e-9);
    EXPECT_NEAR(L.pxPerDegree, k.ppd, 1e-12);
    EXPECT_NEAR(L.columnSpacing, k.spacing, 1e-9);
    EXPECT_NEAR(L.arrowScale, k.ppd - 1, 1e-12);
  }
}

TEST(ConvergenceScenarioTables, AverageGradientsDepthsAndSpans) {
  const ConvergenceScenario t = BuildConvergenceScenario(0, kDtR);
  const double third = 10 / 11.1, mid = 20 / 11.1;
  const double pattern[] = {third, mid, third};
  for (Integer j = 1; j <= kBandCount; ++j) {
    // Bands group three to a cell; for band 5, (5 − 1) / 3 = 1 is odd, so its gradient is −20 /
    // 11.1.
    const double sign = ((j - 1) / 3) % 2 == 0 ? 1 : -1;  // changes from cell to cell
    EXPECT_NEAR(t.bandGradient[j], sign * pattern[(j - 1) % 3], 1e-6) << t.bandLatitude[j];
  }
  EXPECT_EQ(t.bandLatitude[1], 85);
  EXPECT_EQ(t.bandLatitude[18], -85);
  const double depths[] = {0.4, 0.6, 0.8, 0.8, 0.6, 0.4};
  // The spans plus five 4º gaps between cells fill the 180º exactly: 28 + 4 × 26 + 28 + 20.
  const double spans[] = {28, 26, 26, 26, 26, 28};
  for (Integer k = 1; k <= kCellCount; ++k) {
    EXPECT_DOUBLE_EQ(t.cellDepth[k], depths[k - 1]);
    EXPECT_DOUBLE_EQ(t.cellSpan[k], spans[k - 1]);
  }
  EXPECT_EQ(t.boundaryLatitude[1], 90);
  EXPECT_EQ(t.boundaryLatitude[7], -90);
}

// A band whose latitude equals a cell boundary has zero gradient; these lists set how many arrow
// bands each scenario draws.
TEST(ConvergenceScenarioTables, BandsOnABoundaryHaveNoGradient) {
  struct Case { Integer scenario; std::vector<double> still; };
  for (const Case& k : {Case{0, {}}, Case{1, {-5}}, Case{2, {}}, Case{3, {65, 5}}, Case{4, {55}}}) {
    const ConvergenceScenario t = BuildConvergenceScenario(k.scenario, kDtR);
    std::vector<double> still;
    for (Integer j = 1; j <= kBandCount; ++j)
      if (std::fabs(t.bandGradient[j]) < 1e-12) still.push_back(t.bandLatitude[j]);
    EXPECT_EQ(still, k.still) << k.scenario;
  }
  // An index that is no scenario reads no table row outside the five.
  EXPECT_EQ(BuildConvergenceScenario(7, kDtR).boundaryLatitude, BuildConvergenceScenario(0, kDtR).boundaryLatitude);
}

TEST_F(ConvergenceDrawing, LatitudeLinesLabelsAndFrameOnTheCanvas) {
  // Zeroing Cd shows that drawing sets it back to 0.02.
  model.Cd = 0;
  const auto g = Draw(NoOverlay());
  EXPECT_DOUBLE_EQ(model.Cd, 0.02);
  EXPECT_NEAR(model.centerX, 319.3, 1e-9);
  EXPECT_DOUBLE_EQ(model.centerY, 343.5);
  EXPECT_TRUE(g.Calls("FillRect").empty());

  // Dashes: one row per latitude line, from x 60 while i <= 508.
  std::map<double, std::vector<double>> rows;
  for (const DrawCall& c : g.Calls("DrawLine"))
    if (c.Args[1] == c.Args[3] && c.Args[2] - c.Args[0] == 1 && c.PenWidth == 1) rows[c.Args[1]].push_back(c.Args[0]);
  std::vector<double> ys;
  for (const auto& [y, xs] : rows) {
    ys.push_back(y);
    EXPECT_EQ(xs.front(), 60);
    EXPECT_EQ(xs.back(), 65 + 508);
    EXPECT_EQ(xs.size(), 172u);
  }
  EXPECT_EQ(ys, (std::vector<double>{30.5, 134.5, 239.5, 343.5, 447.5, 552.5, 656.5}));

  // Each latitude draws its north then its south label, and the equator comes last.
  const std::vector<QString> texts = {"90ºN", "90ºS", "60ºN", "60ºS", "30ºN", "30ºS", "0º"};
  EXPECT_EQ(g.Strings(), texts);
  const auto strings = g.Calls("DrawString");
  // Labels sit 8 below their row (30.5 + 8 = 38.5), and the equator's label is 10 further right.
  EXPECT_EQ(strings[0].Args, (std::vector<double>{25, 38.5}));
  EXPECT_EQ(strings[1].Args, (std::vector<double>{25, 664.5}));
  EXPECT_EQ(strings[6].Args, (std::vector<double>{35, 351.5}));
  EXPECT_EQ(strings[0].TextFont, "Helvetica");
  EXPECT_EQ(strings[0].TextSize, 16);
  EXPECT_EQ(strings[0].ForeColor, settings.gColor);

  // The axis at x 65 and the ground line both run from y 30 to h − 30.
  bool axis = false, ground = false;
  for (const DrawCall& c : g.Calls("DrawLine")) {
    axis |= c.Args == std::vector<double>{65, 30, 65, 657};
    ground |= c.Args == std::vector<double>{573.6, 30, 573.6, 657};
  }
  EXPECT_TRUE(axis);
  EXPECT_TRUE(ground);
}

TEST_F(ConvergenceDrawing, AverageWindsPointAsTheCellsDrive) {
  const auto lines = WindLines(Draw(NoOverlay()));
  ASSERT_EQ(lines.size(), 18u * 3 * 3);  // 18 bands, three columns, shaft and two barbs
  // Expected bearings for bands 85º to 5º; a southern band mirrors its northern partner as 180
  // minus that bearing, and remainder compares the two modulo 360, as −5 against 355.
  const double north[] = {237, 222, 234, 50, 32, 36, 207, 192, 185};
  for (int j = 0; j < 18; ++j) {
    // Each band records nine grey lines: for each of three columns, a shaft followed by its two
    // barbs.
    const DrawCall& shaft = lines[j * 9];
    const double expected = j < 9 ? north[j] : 180 - north[17 - j];
    const double bearing = Bearing(shaft);
    EXPECT_NEAR(std::remainder(bearing - expected, 360), 0, 0.5) << 85 - 10 * j;
    EXPECT_EQ(shaft.PenWidth, settings.vPen);
    // The shaft starts on the band's exact row, without the whole-pixel rounding of the dashed
    // lines.
    EXPECT_NEAR(shaft.Args[1], 343.5 - (85 - 10 * j) * 627.0 / 180, 1e-9);
    // The three columns carry the same arrow.
    EXPECT_NEAR(lines[j * 9 + 3].Args[0] - shaft.Args[0], 508.6 / 3.5, 1e-9);
    EXPECT_NEAR(Bearing(lines[j * 9 + 6]), bearing, 1e-9);
  }
  // 15ºN: about 8.9 m/s, so about 22 pixels.
  EXPECT_NEAR(Length(lines[7 * 9]), 8.9 * (627.0 / 180 - 1), 0.3);
  // Each barb is 8 pixels from the tip.
  EXPECT_EQ(lines[1].Args[0], lines[0].Args[2]);
  EXPECT_NEAR(Length(lines[1]), 8, 1e-9);
}

TEST_F(ConvergenceDrawing, BandsOnABoundaryGetNoArrows) {
  // The arrow counts are 18 minus the still bands listed in the scenario table test: scenario 3
  // has two, so 16 × 9 lines.
  for (auto [scenario, bands] : {std::pair{1, 17}, {2, 18}, {3, 16}, {4, 17}})
    EXPECT_EQ(WindLines(Draw(NoOverlay(scenario))).size(), bands * 9u) << scenario;
}

TEST_F(ConvergenceDrawing, CellsAndCloudsOnTheCanvas) {
  const auto g = Draw(NoOverlay());
  const auto cells = g.Calls("DrawRoundRect");
  ASSERT_EQ(cells.size(), 6u);
  // Widths are cell depth times panel width, 0.4 × 143.4 = 57.36; each cell starts 10 right of the
  // ground line, and its corner rounding is a third of its width and height.
  const double depths[] = {57.36, 86.04, 114.72, 114.72, 86.04, 57.36};
  const double ppd = 627.0 / 180;
  for (int k = 0; k < 6; ++k) {
    const DrawCall& c = cells[k];
    EXPECT_NEAR(c.Args[0], 583.6, 1e-9);
    EXPECT_NEAR(c.Args[2], depths[k], 1e-9);
    EXPECT_NEAR(c.Args[4], depths[k] / 3, 1e-9);
    EXPECT_NEAR(c.Args[5], c.Args[3] / 3, 1e-9);
    EXPECT_EQ(c.ForeColor, RGB(0, 0, 255));
    EXPECT_EQ(c.PenWidth, settings.vPen);
  }
  EXPECT_NEAR(cells[0].Args[1], 30, 1e-9);  // cell 1 reaches the pole
  EXPECT_NEAR(cells[0].Args[3], 28 * ppd, 1e-9);
  // Cell 1 covers 90º to 62º, and a 4º gap puts cell 2's top at 58º.
  EXPECT_NEAR(cells[1].Args[1], 343.5 - 58 * ppd, 1e-9);
  EXPECT_NEAR(cells[5].Args[1] + cells[5].Args[3], 657, 1e-9);  // cell 6 reaches the pole

  // Cell 1's heads: top edge points left (270), far edge up (0): its far-edge barbs
  // hang below a tip 3 pixels inside the edge.
  std::vector<DrawCall> heads;
  for (const DrawCall& c : g.Calls("DrawLine"))
    if (c.ForeColor == RGB(0, 0, 255)) heads.push_back(c);
  // Each cell carries eight blue head lines.
  ASSERT_EQ(heads.size(), 6u * 8);
  EXPECT_NEAR(heads[0].Args[0], 583.6 + 57.36 / 2, 1e-9);
  EXPECT_NEAR(heads[0].Args[1], 30 - 0.75, 1e-9);
  EXPECT_GT(heads[0].Args[2], heads[0].Args[0]);  // pointing left: barbs to the right
  EXPECT_NEAR(heads[6].Args[0], 573.6 + 7 + 57.36, 1e-9);
  EXPECT_GT(heads[6].Args[3], heads[6].Args[1]);  // pointing up: barbs below
  EXPECT_NEAR(heads[4].Args[1], 30 + 28 * ppd - 2, 1e-9);  // bottom edge, p / 1.5 up

  const auto objects = g.Calls("DrawObject");
  ASSERT_EQ(objects.size(), 3u);  // the three clouds, no labels
  const double widths[] = {54.72, 169.44, 54.72};
  // Each cloud is a half ellipse whose width is twice a cell's pixel depth less 60 (2 × 57.36 − 60
  // = 54.72 at 60º, 2 × 114.72 − 60 = 169.44 at the equator), standing 40 right of the ground line
  // one degree above its boundary.
  const double boundaries[] = {60, 0, -60};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(objects[i].Arc.has_value());
    const ArcShape& a = *objects[i].Arc;
    EXPECT_NEAR(a.Width, widths[i], 1e-9);
    EXPECT_EQ(a.Height, 40);
    EXPECT_NEAR(a.StartAngle, -3.141592654 / 2, 1e-12);
    EXPECT_NEAR(a.ArcAngle, 3.141592654, 1e-12);
    EXPECT_EQ(a.FillColor, RGB(255, 255, 255));
    EXPECT_EQ(a.BorderColor, settings.gColor);
    EXPECT_EQ(a.Border, 100);
    EXPECT_NEAR(objects[i].Args[0], 613.6, 1e-9);
    EXPECT_NEAR(objects[i].Args[1], 343.5 - (boundaries[i] - 1) * ppd, 1e-9);
  }
}

TEST_F(ConvergenceDrawing, PrecipitationLengthensTheRainAtTheOuterRisingBoundaries) {
  struct Case { bool precipitation; double starts[3]; };
  for (const Case& k : {Case{false, {593.6, 593.6, 593.6}}, Case{true, {583.6, 593.6, 583.6}}}) {
    ConvergenceChoices c = NoOverlay();
    c.showPrecipitation = k.precipitation;
    const auto rain = RainLines(Draw(c), 573.6);
    ASSERT_EQ(rain.size(), 3u * 14);
    for (int b = 0; b < 3; ++b) {
      EXPECT_NEAR(rain[b * 14].Args[0], k.starts[b], 1e-9) << k.precipitation << b;
      EXPECT_NEAR(rain[b * 14 + 13].Args[1] - rain[b * 14].Args[1], 39, 1e-9);
    }
  }
}

TEST_F(ConvergenceDrawing, OverlayLabelsAndSentencesStandAtTheirBoundaries) {
  const double ppd = 627.0 / 180;
  // Labels and sentences stand one degree above their boundary's latitude.
  auto row = [&](double lat) { return 343.5 - (lat - 1) * ppd; };
  // Indexed by boundary number, so entry 0 is never read.
  const double lat[] = {0, 90, 60, 30, 0, -30, -60, -90};  // by boundary number

  struct Expect { QString text; double x; int k; };
  struct Case {
    ConvergenceChoices choices;
    std::vector<Expect> labels, sentences;
    double labelSize;
    bool bold;
  };
  ConvergenceChoices conv = NoOverlay(), prec = NoOverlay(), dry = NoOverlay();
  conv.showConvergence = true;
  prec.showPrecipitation = true;
  dry.showClimateRegimes = true;
  const QString d = "Div", cv = "Conv";
  // Surface labels sit 5 right of the ground line; labels aloft add a cell's pixel depth (635.96 =
  // 578.6 + 57.36). Sentences sit a fixed distance left of the centre, for example 219.3 = 319.3 −
  // 100.
  const Case cases[] = {
      {conv,
       {{d, 578.6, 1}, {d, 578.6, 3}, {d, 578.6, 5}, {d, 578.6, 7}, {cv, 578.6, 2}, {cv, 578.6, 4}, {cv, 578.6, 6},
        {cv, 635.96, 1}, {cv, 693.32, 3}, {cv, 693.32, 5}, {cv, 635.96, 7},
        {d, 664.64, 2}, {d, 693.32, 4}, {d, 664.64, 6}},
       {{"Surface Winds Diverge", 219.3, 1}, {"Surface Winds Diverge", 219.3, 3},
        {"Surface Winds Diverge", 219.3, 5}, {"Surface Winds Diverge", 219.3, 7},
        {"Surface Winds Converge", 219.3, 2}, {"Surface Winds Converge", 219.3, 4},
        {"Surface Winds Converge", 219.3, 6}},
       16, false},
      {prec,
       {},  // placed at the equator, checked below
       {{"Sinking Dry Air Creates Clear Skies", 149.3, 1}, {"Sinking Dry Air Creates Clear Skies", 149.3, 3},
        {"Sinking Dry Air Creates Clear Skies", 149.3, 5}, {"Sinking Dry Air Creates Clear Skies", 149.3, 7},
        {"Rising Moist Air Creates Clouds and Precipitation", 79.3, 2},
        {"Rising Moist Air Creates Clouds and Precipitation", 79.3, 4},
        {"Rising Moist Air Creates Clouds and Precipitation", 79.3, 6}},
       12, true},
      {dry,
       {{"Dry", 578.6, 1}, {"Dry", 578.6, 3}, {"Dry", 578.6, 5}, {"Dry", 578.6, 7},
        {"Wet", 578.6, 2}, {"Wet", 578.6, 4}, {"Wet", 578.6, 6}},
       {{"Persistent Dry Air at Surface Creates Deserts", 99.3, 1},
        {"Persistent Dry Air at Surface Creates Deserts", 99.3, 3},
        {"Persistent Dry Air at Surface Creates Deserts", 99.3, 5},
        {"Persistent Dry Air at Surface Creates Deserts", 99.3, 7},
        {"Consistent Precipitation Creates Snow Forests", 89.3, 2},
        {"Consistent Rain Creates Rainforests", 149.3, 4},
        {"Consistent Precipitation Creates Snow Forests", 89.3, 6}},
       16, false},
  };
  for (const Case& k : cases) {
    const auto g = Draw(k.choices);
    std::vector<DrawCall> labels;
    for (const DrawCall& c : g.Calls("DrawObject"))
      if (c.String) labels.push_back(c);
    // The precipitation overlay draws only two rotated labels, both on the centre row.
    if (k.choices.showPrecipitation) {
      ASSERT_EQ(labels.size(), 2u);
      EXPECT_EQ(labels[0].String->Text, "Stratosphere");
      EXPECT_NEAR(labels[0].Args[0], 705.32, 1e-9);
      EXPECT_EQ(labels[1].String->Text, "Ground");
      EXPECT_NEAR(labels[1].Args[0], 575.6, 1e-9);
      for (const DrawCall& c : labels) {
        EXPECT_EQ(c.Args[1], 343.5);
        EXPECT_EQ(c.String->FillColor, RGB(100, 100, 255));
      }
    } else {
      ASSERT_EQ(labels.size(), k.labels.size());
    }
    for (size_t i = 0; i < k.labels.size(); ++i) {
      const Expect& e = k.labels[i];
      EXPECT_EQ(labels[i].String->Text, e.text);
      EXPECT_NEAR(labels[i].Args[0], e.x, 1e-9) << e.text.toStdString() << e.k;
      EXPECT_NEAR(labels[i].Args[1], row(lat[e.k]), 1e-9);
    }
    for (const DrawCall& c : labels) {
      EXPECT_EQ(c.String->Rotation, 1.57);
      EXPECT_EQ(c.String->TextFont, "Helvetica");
      EXPECT_EQ(c.String->TextSize, k.labelSize);
      EXPECT_EQ(c.String->Bold, k.bold);
    }

    const auto strings = g.Calls("DrawString");
    // Sentences come after the seven latitude labels, 4 below their label's row and in size 20.
    ASSERT_EQ(strings.size(), 7u + k.sentences.size());  // after the seven latitude labels
    for (size_t i = 0; i < k.sentences.size(); ++i) {
      const DrawCall& s = strings[7 + i];
      EXPECT_EQ(s.Text, k.sentences[i].text);
      EXPECT_NEAR(s.Args[0], k.sentences[i].x, 1e-9) << s.Text.toStdString();
      EXPECT_NEAR(s.Args[1], row(lat[k.sentences[i].k]) + 4, 1e-9);
      EXPECT_EQ(s.TextSize, 20);
    }
  }

  // Colours: sinking blue, rising red, dry orange, wet green.
  const auto g = Draw(conv);
  // DrawObject indexes count the three clouds drawn first, so index 3 is the first label.
  EXPECT_EQ(g.Calls("DrawObject")[3].String->FillColor, settings.v1Color);   // "Div", ground
  EXPECT_EQ(g.Calls("DrawObject")[10].String->FillColor, settings.v2Color);  // "Conv", aloft
  EXPECT_EQ(g.Calls("DrawObject")[14].String->FillColor, settings.v1Color);  // "Div", aloft
  EXPECT_EQ(g.Calls("DrawString")[7].ForeColor, settings.v1Color);
  EXPECT_EQ(g.Calls("DrawString")[11].ForeColor, settings.v2Color);
  const auto h = Draw(dry);
  // Index 7 here is the first "Wet" label, and string 13 is the last sentence, which belongs to a
  // wet boundary.
  EXPECT_EQ(h.Calls("DrawObject")[3].String->FillColor, RGB(200, 100, 0));
  EXPECT_EQ(h.Calls("DrawObject")[7].String->FillColor, settings.oColor);
  EXPECT_EQ(h.Calls("DrawString")[7].ForeColor, RGB(200, 100, 0));
  EXPECT_EQ(h.Calls("DrawString")[13].ForeColor, settings.oColor);
}

TEST_F(ConvergenceDrawing, LabelsFollowTheBoundariesOfAnotherScenario) {
  ConvergenceChoices c = NoOverlay(3);  // July: boundaries 65, 37, 5, -28, -70
  c.showConvergence = true;
  const auto g = Draw(c);
  const double ppd = 627.0 / 180;
  const auto objects = g.Calls("DrawObject");  // three clouds, then the labels
  ASSERT_EQ(objects.size(), 3u + 14);
  // Indexes are offset by the three clouds: 3 + 1 is the second label, "Div" at boundary 3 (37º),
  // one degree above at 36º.
  EXPECT_NEAR(objects[3 + 1].Args[1], 343.5 - 36 * ppd, 1e-9);                 // "Div", boundary 3
  EXPECT_NEAR(objects[3 + 4].Args[1], 343.5 - 64 * ppd, 1e-9);                 // "Conv", boundary 2
  EXPECT_NEAR(objects[3 + 7].Args[0], 578.6 + 0.5 * 143.4, 1e-9);              // "Conv" aloft, boundary 1
  EXPECT_NEAR(objects[3 + 11].Args[0], 578.6 + 0.65 * 143.4, 1e-9);            // "Div" aloft, boundary 2
  EXPECT_NEAR(objects[1].Arc->Width, 2 * 0.75 * 143.4 - 60, 1e-9);             // cloud at boundary 4
}

TEST_F(ConvergenceDrawing, ExportPictureLayoutAndWhiteBackground) {
  settings.WhiteBackground = true;
  // Default choices on an 800 × 700 picture; the white fill must come first and be the only fill.
  const auto g = Draw({}, 800, 700);
  const DrawCall& fill = g.Calls().front();
  EXPECT_EQ(fill.Op, "FillRect");
  EXPECT_EQ(fill.Args, (std::vector<double>{0, 0, 800, 700}));
  EXPECT_EQ(fill.ForeColor, RGB(255, 255, 255));
  EXPECT_EQ(g.Calls("FillRect").size(), 1u);
  EXPECT_DOUBLE_EQ(model.centerX, 352.5);
  EXPECT_DOUBLE_EQ(model.centerY, 350);
  const auto strings = g.Calls("DrawString");
  // Rows again use whole-pixel offsets: 60º gives 640 / 180 × 60 = 213.3, drawn at 213.
  EXPECT_EQ(strings[0].Args, (std::vector<double>{25, 350 - 320 + 8}));  // 90ºN
  EXPECT_EQ(strings[2].Args, (std::vector<double>{25, 350 - 213 + 8}));  // 60ºN
  EXPECT_EQ(strings[4].Args, (std::vector<double>{25, 350 - 106 + 8}));  // 30ºN
  double lastDash = 0;
  for (const DrawCall& c : g.Calls("DrawLine"))
    if (c.Args[1] == 350 && c.Args[3] == 350 && c.Args[2] - c.Args[0] == 1) lastDash = c.Args[0];
  EXPECT_EQ(lastDash, 65 + 574);  // i up to 575
  // Text sizes and pens stay the screen's.
  EXPECT_EQ(strings.back().TextSize, 20);
  EXPECT_EQ(g.Calls("DrawRoundRect")[0].PenWidth, settings.vPen);
}

}  // namespace
}  // namespace orsolan
