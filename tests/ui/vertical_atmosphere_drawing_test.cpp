/*
 * Tests the Vertical Atmosphere diagram in two ways. LayOutVerticalAtmosphere is called directly
 * and its box edges, scales and ticks are checked. DrawVerticalAtmosphere is drawn into a
 * RecordingGraphics that logs each call, and the log is checked for positions, colours and counts.
 * The fixture supplies freshly opened soundings and the opening drawing settings to every draw.
 * Its helpers pick calls out of the log by operation, text, pen or shape, so the tests can count
 * grid dots, curve segments and tropopause markers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/DrawingSettings.h"
#include "model/AtmosphereModel.h"
#include "platform/RecordingGraphics.h"
#include "support/OpeningSettings.h"
#include "support/QtPrinters.h"
#include "tabs/vertical_atmosphere/VerticalAtmosphereDrawing.h"

namespace orsolan {
namespace {

// Stands for a missing sounding value; any comparison with it is false, so the drawing has to test
// for it explicitly.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using testing::OpeningSettings;

// DrawCall::Text is a QString, while the model hands back std::string names, so those names are
// converted before they are compared.
QString Name(const std::string& s) { return QString::fromStdString(s); }

// The soundings as the window opens them, and its drawing settings.
class VerticalAtmosphereDrawing : public ::testing::Test {
 protected:
  // Each test starts from a newly opened model. Tests that corrupt values work on a copy such as
  // m, so the fixture's soundings stay untouched.
  void SetUp() override { soundings.OpenModel(); }

  // Draws at 750 by 685 unless a size is given; ExportPictureLayout passes 800 by 700.
  RecordingGraphics Draw(const VerticalAtmosphereChoices& c, double w = 750, double h = 685) {
    return Draw(c, w, h, soundings);
  }
  // Reads settings at call time, so a test can change a setting, such as WhiteBackground, before
  // drawing.
  RecordingGraphics Draw(const VerticalAtmosphereChoices& c, double w, double h, const AtmosphereModel& m) {
    RecordingGraphics g(w, h);
    DrawVerticalAtmosphere(g, m, settings, c);
    return g;
  }

  // The DrawString calls of one text, in order.
  static std::vector<DrawCall> StringsOf(const RecordingGraphics& g, const QString& text) {
    // Keeps the drawing order, so index 0 is the first time the text was drawn.
    std::vector<DrawCall> out;
    for (const DrawCall& c : g.Calls("DrawString"))
      if (c.Text == text) out.push_back(c);
    return out;
  }

  // The calls drawn before the frame: the background fill and the grid.
  static std::vector<DrawCall> BeforeFrame(const RecordingGraphics& g) {
    // Relies on the frame being the first DrawRect. With a white background the leading fill is a
    // FillRect, so it stays in the result.
    std::vector<DrawCall> out;
    for (const DrawCall& c : g.Calls()) {
      if (c.Op == QLatin1String("DrawRect")) break;
      out.push_back(c);
    }
    return out;
  }

  // The profile curves: the lines drawn with the curve pen.
  std::vector<DrawCall> CurveSegments(const RecordingGraphics& g, Color color) const {
    // Matching both pen width and colour leaves out the one-pixel grid, ticks and frame lines.
    std::vector<DrawCall> out;
    for (const DrawCall& c : g.Calls("DrawLine"))
      if (c.PenWidth == settings.vPen && c.ForeColor == color) out.push_back(c);
    return out;
  }

  // The one-pixel horizontal dashes of the tropopause markers (with the grid off).
  static std::vector<DrawCall> MarkerDashes(const RecordingGraphics& g) {
    // Keeps horizontal lines exactly one pixel long. Grid row dots have the same shape, which is
    // why the grid must be off.
    std::vector<DrawCall> out;
    for (const DrawCall& c : g.Calls("DrawLine"))
      if (c.PenWidth == 1 && c.Args[1] == c.Args[3] && c.Args[2] - c.Args[0] == 1) out.push_back(c);
    return out;
  }

  AtmosphereModel soundings;
  // A plain member rather than a constant, because tests modify it before calling Draw.
  DrawingSettings settings = OpeningSettings();
};

// An ASSERT here returns only from this helper, and the calling test goes on.
void ExpectAt(const DrawCall& c, double x, double y) {
  ASSERT_GE(c.Args.size(), 2u);
  EXPECT_NEAR(c.Args[0], x, 1e-9) << c.Text.toStdString();
  EXPECT_NEAR(c.Args[1], y, 1e-9) << c.Text.toStdString();
}

TEST(VerticalAtmosphereLayout, PlotBoxAndScalesFollowTheSurface) {
  // One over ln 10, the factor that turns the layout's natural logs into base-10 logs for the
  // log-pressure axis.
  const double l10 = 1 / std::log(10.0);
  struct Case { double w, h, left, right, top, bottom; };
  // Both cases fit left = 0.1 w, right = 0.975 w, top = 0.15 h and bottom = 0.85 h. For example,
  // 0.975 × 750 = 731.25 and 0.85 × 685 = 582.25.
  for (const Case& k : {Case{750, 685, 75, 731.25, 102.75, 582.25}, Case{800, 700, 80, 780, 105, 595}}) {
    const auto L = LayOutVerticalAtmosphere(k.w, k.h, {}, l10);
    EXPECT_DOUBLE_EQ(L.left, k.left);
    EXPECT_DOUBLE_EQ(L.right, k.right);
    EXPECT_DOUBLE_EQ(L.top, k.top);
    EXPECT_DOUBLE_EQ(L.bottom, k.bottom);
  }

  // At 750 wide the box is 731.25 − 75 = 656.25 px across, so a span of 150 gives an xscale of
  // 4.375 px per unit.
  struct Scale { Integer index; double span; Integer start, end, step; };
  for (const Scale& s : {Scale{0, 150, -105, 45, 15}, Scale{1, 150, -105, 45, 15}, Scale{2, 100, 0, 100, 10},
                         Scale{3, 20, 0, 20, 2}, Scale{4, 2, 0, 20, 2}, Scale{5, 1020, 0, 1020, 100}}) {
    VerticalAtmosphereChoices c;
    c.variable1 = c.variable2 = s.index;
    const auto L = LayOutVerticalAtmosphere(750, 685, c, l10);
    for (const VariableScale* v : {&L.slot1, &L.slot2}) {
      EXPECT_TRUE(v->present);
      EXPECT_DOUBLE_EQ(v->xscale, 656.25 / s.span) << s.index;
      EXPECT_EQ(v->tickStart, s.start);
      EXPECT_EQ(v->tickEnd, s.end);
      EXPECT_EQ(v->tickStep, s.step);
      // The scale's right end, xmin plus span, has to land exactly on the box's right edge.
      EXPECT_DOUBLE_EQ(v->X(L.left, v->xmin + s.span), L.right);
    }
  }

  // The box is 582.25 − 102.75 = 479.5 px tall. The height axis covers 20 km, the pressure axis
  // 1020 − 50 = 970 mb, and the log axis log10 of 1020 minus log10 of 50.
  struct Axis { Integer index; double yscale; };
  for (const Axis& a : {Axis{0, 479.5 / 20}, Axis{1, 479.5 / 970},
                        Axis{2, 479.5 / (std::log(1020.0) * l10 - std::log(50.0) * l10)}}) {
    VerticalAtmosphereChoices c;
    c.verticalAxis = a.index;
    EXPECT_DOUBLE_EQ(LayOutVerticalAtmosphere(750, 685, c, l10).yscale, a.yscale) << a.index;
  }
}

TEST(VerticalAtmosphereLayout, NoneGivesTheSecondSlotNoScale) {
  VerticalAtmosphereChoices c;
  c.variable2 = kVariableNone;
  const auto L = LayOutVerticalAtmosphere(750, 685, c, 1 / std::log(10.0));
  EXPECT_FALSE(L.slot2.present);
  // An absent slot is left with a zero step and a zero scale rather than values copied from
  // another variable.
  EXPECT_EQ(L.slot2.tickStep, 0);
  EXPECT_EQ(L.slot2.xscale, 0);
}

TEST_F(VerticalAtmosphereDrawing, DefaultViewPlacesFrameTitlesTicksAndLegend) {
  const auto g = Draw({});
  const auto& m = soundings;

  const auto rect = g.Calls("DrawRect");
  ASSERT_EQ(rect.size(), 1u);
  // Width and height are one pixel more than the box: 656.25 + 1 and 479.5 + 1.
  EXPECT_EQ(rect[0].Args, (std::vector<double>{75, 102.75, 657.25, 480.5}));
  EXPECT_EQ(rect[0].ForeColor, settings.gColor);
  EXPECT_EQ(rect[0].PenWidth, 1);

  const auto title = StringsOf(g, "Atmospheric Vertical Profiles");
  ASSERT_EQ(title.size(), 1u);
  ExpectAt(title[0], 245, 37.75);
  EXPECT_EQ(title[0].TextSize, 24);
  EXPECT_EQ(title[0].TextFont, "Helvetica");

  // "-105" and "45" label both axes: bottom (blue) first, then top (red).
  const auto first = StringsOf(g, "-105");
  ASSERT_EQ(first.size(), 2u);
  // Bottom labels sit 12 px left of their tick and at 1.05 × bottom = 611.3625. Top labels sit at
  // top − 12.5 = 90.25.
  ExpectAt(first[0], 63, 1.05 * 582.25);
  EXPECT_EQ(first[0].ForeColor, settings.v1Color);
  ExpectAt(first[1], 63, 90.25);
  EXPECT_EQ(first[1].ForeColor, settings.v2Color);
  ExpectAt(StringsOf(g, "45")[0], 719.25, 1.05 * 582.25);

  const auto var1 = StringsOf(g, Name(m.VariableName(3)));
  ASSERT_EQ(var1.size(), 2u);  // axis title and legend row
  ExpectAt(var1[0], 283.125, 1.11 * 582.25);
  // Legend rows are 50 px apart: 162.75 and 212.75, just below the profile names at top + 40 and
  // top + 90.
  ExpectAt(var1[1], 491.25, 162.75);
  const auto var2 = StringsOf(g, Name(m.VariableName(4)));
  ASSERT_EQ(var2.size(), 2u);
  ExpectAt(var2[0], 283.125, 69);
  ExpectAt(var2[1], 491.25, 212.75);
  const auto profile = StringsOf(g, Name(m.ProfileName(1)));
  ASSERT_EQ(profile.size(), 2u);
  ExpectAt(profile[0], 451.25, 142.75);
  EXPECT_EQ(profile[0].ForeColor, settings.v1Color);
  ExpectAt(profile[1], 451.25, 192.75);
  EXPECT_EQ(profile[1].ForeColor, settings.v2Color);

  // Height labels 0 .. 20 km down the left edge ("0" also labels 0 ºC on both axes).
  ExpectAt(StringsOf(g, "0")[2], 50, 587.25);
  ExpectAt(StringsOf(g, "20")[0], 50, 107.75);
  EXPECT_EQ(StringsOf(g, "20")[0].ForeColor, settings.gColor);

  const auto objects = g.Calls("DrawObject");
  ASSERT_EQ(objects.size(), 1u);
  ASSERT_TRUE(objects[0].String.has_value());
  EXPECT_EQ(objects[0].String->Text, "Altitude above Sea Level [km]");
  // Compared exactly, so the drawing has to pass the literal −1.57 and not a computed quarter
  // turn.
  EXPECT_EQ(objects[0].String->Rotation, -1.57);
  EXPECT_EQ(objects[0].String->TextSize, 16);
  // The y value 342.5 is the box's vertical middle, (102.75 + 582.25) / 2.
  EXPECT_EQ(objects[0].Args, (std::vector<double>{25, 342.5}));

  // Nothing fills the background unless it is to be white.
  EXPECT_TRUE(g.Calls("FillRect").empty());
}

TEST_F(VerticalAtmosphereDrawing, ExportPictureLayout) {
  const auto g = Draw({}, 800, 700);
  ExpectAt(StringsOf(g, "Atmospheric Vertical Profiles")[0], 270, 40);
  ExpectAt(StringsOf(g, "-105")[0], 68, 624.75);
  ExpectAt(StringsOf(g, Name(soundings.ProfileName(1)))[0], 500, 145);
  ExpectAt(StringsOf(g, Name(soundings.ProfileName(1)))[1], 500, 195);
}

TEST_F(VerticalAtmosphereDrawing, WhiteBackgroundIsFilledFirst) {
  settings.WhiteBackground = true;
  const auto g = Draw({}, 800, 700);
  ASSERT_FALSE(g.Calls().empty());
  const DrawCall& fill = g.Calls().front();
  EXPECT_EQ(fill.Op, "FillRect");
  EXPECT_EQ(fill.Args, (std::vector<double>{0, 0, 800, 700}));
  EXPECT_EQ(fill.ForeColor, RGB(255, 255, 255));
  // Exactly one fill, covering the whole 800 × 700 surface in white.
  EXPECT_EQ(g.Calls("FillRect").size(), 1u);
}

TEST_F(VerticalAtmosphereDrawing, AxisLabelsOfEachVariableAndAxis) {
  VerticalAtmosphereChoices c;
  c.variable1 = kVariableDensity;
  c.variable2 = kVariablePressure;
  c.verticalAxis = kAxisPressure;
  const auto g = Draw(c);
  // Scale 4 has integer ticks 0..20 in steps of 2, which are labelled as tenths, from ".0" to
  // "2.0". That gives 11 labels 65.625 px apart.
  const std::vector<QString> density = {".0", ".2", ".4", ".6", ".8", "1.0", "1.2", "1.4", "1.6", "1.8", "2.0"};
  for (size_t i = 0; i < density.size(); ++i) {
    const auto label = StringsOf(g, density[i]);
    ASSERT_EQ(label.size(), 1u) << density[i].toStdString();
    ExpectAt(label[0], 75 + i * 656.25 / 10 - 12, 1.05 * 582.25);
  }
  // Pressure on top: 0 .. 1000, the box's right edge (1020 mb) without a tick.
  EXPECT_TRUE(StringsOf(g, "1020").empty());
  ExpectAt(StringsOf(g, "0")[0], 75 - 12, 90.25);
  // "100" .. "1000" label both the top axis and the pressure axis.
  const auto p1000 = StringsOf(g, "1000");
  ASSERT_EQ(p1000.size(), 2u);
  ExpectAt(p1000[0], 75 + 1000 * 656.25 / 1020 - 12, 90.25);
  // The pressure axis puts 50 mb at the top. So 1000 mb lies at top + 950 × 479.5 / 970, and its
  // label is 5 px lower.
  ExpectAt(p1000[1], 75 - 37.5, 102.75 + 950 * 479.5 / 970 + 5);
  EXPECT_EQ(g.Calls("DrawObject")[0].String->Text, "Pressure [mb]");
  ExpectAt(g.Calls("DrawObject")[0], 75 - 55, 342.5);

  // The top ticks point up out of the box, the bottom ones down.
  int up = 0, down = 0;
  for (const DrawCall& l : g.Calls("DrawLine")) {
    // Ticks are vertical 5 px lines with a one-pixel pen. Anything else, such as curves, is
    // skipped.
    if (l.Args[0] != l.Args[2] || l.PenWidth != 1) continue;
    if (l.Args[1] == 102.75 && l.Args[3] == 97.75) ++up;
    if (l.Args[1] == 582.25 && l.Args[3] == 587.25) ++down;
  }
  EXPECT_EQ(up, 11);
  EXPECT_EQ(down, 11);
}

TEST_F(VerticalAtmosphereDrawing, NoneDrawsNothingOfTheSecondVariable) {
  VerticalAtmosphereChoices c;
  c.variable2 = kVariableNone;
  c.grid = true;
  const auto g = Draw(c);
  EXPECT_TRUE(StringsOf(g, "Atmospheric Vertical Profiles").empty());
  ExpectAt(StringsOf(g, "Atmospheric Vertical Profile")[0], 255, 37.75);
  for (const DrawCall& call : g.Calls()) {
    EXPECT_NE(call.ForeColor, settings.v2Color) << call.Op.toStdString() << ' ' << call.Text.toStdString();
    // No NaN or infinity from the absent slot's zero scale may reach any call.
    for (double a : call.Args) EXPECT_TRUE(std::isfinite(a)) << call.Op.toStdString();
  }
  EXPECT_EQ(StringsOf(g, Name(soundings.ProfileName(1))).size(), 1u);
  EXPECT_EQ(StringsOf(g, "-105").size(), 1u);
  // The vertical grid lines stay: their dots run down the box.
  int vertical = 0;
  for (const DrawCall& d : BeforeFrame(g)) vertical += d.Args[0] == d.Args[2];
  // The nine columns of 159 dots depend only on the first variable, so they remain when the second
  // is None.
  EXPECT_EQ(vertical, 9 * 159);
}

TEST_F(VerticalAtmosphereDrawing, GridDotsOnEveryAxis) {
  // Rows in drawing order: on the height axis from 18 km down to 2 km, on the
  // pressure axes from 100 mb down to 1000 mb.
  struct Case { Integer axis; Integer variable; int columns; double firstRow, lastRow; int rows; };
  // Height rows go from top + (20 − 18) × 23.975 = 150.7 to top + 18 × 23.975 = 534.3. Pressure
  // rows run from 100 mb, top + 50 × 479.5 / 970 = 127.47, to 1000 mb, 572.36.
  const Case cases[] = {
      {kAxisHeight, 0, 9, 150.7, 534.3, 9},
      {kAxisPressure, 0, 9, 127.47, 572.36, 10},
      {kAxisLogPressure, 0, 9, 212.97, 579.10, 10},
      {kAxisHeight, kVariablePressure, 0, 150.7, 534.3, 9},  // no columns when a variable is pressure
  };
  for (const Case& k : cases) {
    VerticalAtmosphereChoices c;
    c.verticalAxis = k.axis;
    c.variable2 = k.variable;
    c.grid = true;
    const auto dots = BeforeFrame(Draw(c));
    std::vector<double> columns, rows;
    int columnDots = 0, rowDots = 0;
    for (const DrawCall& d : dots) {
      ASSERT_EQ(d.Op, "DrawLine");
      EXPECT_EQ(d.ForeColor, settings.gColor);
      EXPECT_EQ(d.PenWidth, 1);
      if (d.Args[0] == d.Args[2]) {
        EXPECT_EQ(d.Args[3] - d.Args[1], 1);
        // A column's dots are drawn one after another, so a new x starts a new column.
        if (columns.empty() || columns.back() != d.Args[0]) columns.push_back(d.Args[0]);
        ++columnDots;
      } else {
        EXPECT_EQ(d.Args[2] - d.Args[0], 1);
        if (rows.empty() || rows.back() != d.Args[1]) rows.push_back(d.Args[1]);
        ++rowDots;
      }
    }
    ASSERT_EQ(static_cast<int>(columns.size()), k.columns) << k.axis;
    EXPECT_EQ(columnDots, k.columns * 159);
    // Columns split the 656.25 px width into tenths, 65.625 px apart, and leave out both edges.
    for (int i = 0; i < k.columns; ++i) EXPECT_DOUBLE_EQ(columns[i], 75 + (i + 1) * 65.625);
    ASSERT_EQ(static_cast<int>(rows.size()), k.rows) << k.axis;
    EXPECT_EQ(rowDots, k.rows * 218);
    EXPECT_NEAR(rows.front(), k.firstRow, 0.005);
    EXPECT_NEAR(rows.back(), k.lastRow, 0.005);
  }
}

TEST_F(VerticalAtmosphereDrawing, CurvesJoinEveryLevelOnEachAxis) {
  const auto& m = soundings;
  const double T1 = m.atmVariable(1, 1, 3);
  struct Case { Integer axis; double y1; };
  // Level 1 of the standard sounding is expected at 0 km and at 1013 mb, that is, top + (1013 −
  // 50) × 479.5 / 970.
  for (const Case& k : {Case{kAxisHeight, 582.25}, Case{kAxisPressure, 102.75 + (1013 - 50) * 479.5 / 970}}) {
    VerticalAtmosphereChoices c;
    c.profile2 = kCentralCanadaWinter;
    c.verticalAxis = k.axis;
    const auto g = Draw(c);
    const auto blue = CurveSegments(g, settings.v1Color);
    const auto red = CurveSegments(g, settings.v2Color);
    ASSERT_EQ(blue.size(), 20u);
    EXPECT_EQ(red.size(), 108u);
    // 4.375 = 656.25 / 150 px per degree, measured from the scale's minimum of −105.
    EXPECT_NEAR(blue[0].Args[0], 75 + (T1 + 105) * 4.375, 1e-9);
    EXPECT_NEAR(blue[0].Args[1], k.y1, 1e-9);
    for (size_t i = 1; i < blue.size(); ++i) {  // one polyline, level by level upward
      EXPECT_EQ(blue[i].Args[0], blue[i - 1].Args[2]);
      EXPECT_EQ(blue[i].Args[1], blue[i - 1].Args[3]);
      // Screen y grows downward, so a segment drawn upward has a smaller end y.
      EXPECT_LT(blue[i].Args[3], blue[i].Args[1]);
    }
  }
  // Pressure against pressure: one straight line from 1013 mb at the bottom-left.
  VerticalAtmosphereChoices c;
  c.variable1 = kVariablePressure;
  c.variable2 = kVariableNone;
  c.verticalAxis = kAxisPressure;
  for (const DrawCall& s : CurveSegments(Draw(c), settings.v1Color)) {
    const double slope = (s.Args[3] - s.Args[1]) / (s.Args[2] - s.Args[0]);
    // x and y are both linear in pressure, so every segment has the same slope, yscale over
    // xscale.
    EXPECT_NEAR(slope, (479.5 / 970) / (656.25 / 1020), 1e-9);
  }
}

TEST_F(VerticalAtmosphereDrawing, SegmentsWithAMissingEndAreLeftOut) {
  AtmosphereModel m = soundings;
  m.atmVariable(1, 10, 3) = kNaN;                                    // a missing temperature
  m.atmVariable(1, 15, 1) = 0;                                       // log of 0 mb: -inf
  m.atmVariable(1, 18, 3) = std::numeric_limits<double>::infinity();
  VerticalAtmosphereChoices c;
  c.variable2 = kVariableNone;
  c.verticalAxis = kAxisLogPressure;
  const auto g = Draw(c, 750, 685, m);
  // Levels 10, 15 and 18 are not neighbours, so each bad level removes its own two segments: 20 −
  // 3 × 2 = 14.
  EXPECT_EQ(CurveSegments(g, settings.v1Color).size(), 20u - 6u);
  for (const DrawCall& call : g.Calls())
    for (double a : call.Args) EXPECT_TRUE(std::isfinite(a)) << call.Op.toStdString();
}

TEST_F(VerticalAtmosphereDrawing, TropopauseOfTheStandardAtmosphere) {
  // On the height axis the marker's y of 318.525 equals top + (20 − 11) × 23.975, which is 11 km.
  EXPECT_EQ(FindTropopauseLevel(soundings, 1), 12);
  VerticalAtmosphereChoices c;
  c.variable2 = kVariableTemperature;
  const auto g = Draw(c);
  const auto labels = StringsOf(g, "Top of Troposphere");
  ASSERT_EQ(labels.size(), 2u);
  ExpectAt(labels[0], 337.5, 308.525);
  EXPECT_EQ(labels[0].ForeColor, settings.v1Color);
  EXPECT_EQ(labels[0].TextSize, 14);
  ExpectAt(labels[1], 337.5, 308.525);
  EXPECT_EQ(labels[1].ForeColor, settings.v2Color);  // on top of profile 1's
  const auto dashes = MarkerDashes(g);
  // Each marker has 219 one-pixel dashes, 3 px apart, from x = 75 to 75 + 218 × 3 = 729.
  ASSERT_EQ(dashes.size(), 2u * 219u);
  EXPECT_EQ(dashes[0].Args[0], 75);
  EXPECT_NEAR(dashes[0].Args[1], 318.525, 1e-9);
  // Index 218 is the last dash of the first marker, so the second marker begins at index 219.
  EXPECT_EQ(dashes[218].Args[0], 75 + 654);
  EXPECT_EQ(dashes[219].Args[0], 75);  // profile 2's marker follows
}

TEST_F(VerticalAtmosphereDrawing, TropopauseMarkerColourAndPresence) {
  struct Case { Integer v1, v2; int markers; Color first; };
  const Case cases[] = {
      {0, 0, 2, RGB(0, 0, 255)},
      {0, 1, 1, RGB(0, 150, 0)},            // only profile 1 plots temperature
      {1, 0, 1, RGB(0, 150, 0)},            // only profile 2
      {1, 1, 0, {}},
      {0, kVariableNone, 1, RGB(0, 150, 0)},
  };
  for (const Case& k : cases) {
    VerticalAtmosphereChoices c;
    c.profile1 = c.profile2 = kCentralCanadaWinter;
    c.variable1 = k.v1;
    c.variable2 = k.v2;
    const auto labels = StringsOf(Draw(c), "Top of Troposphere");
    // Markers appear only for slots that plot variable 0. When both slots do, the first label is
    // blue; when only one does, it is green.
    ASSERT_EQ(static_cast<int>(labels.size()), k.markers) << k.v1 << ' ' << k.v2;
    if (k.markers > 0) {
      EXPECT_EQ(labels[0].ForeColor, k.first);
    }
  }
}

TEST_F(VerticalAtmosphereDrawing, CentralCanadaWinterIsMarkedAtItsFixedLevelInEitherSlot) {
  // Its search would stop at the surface inversion (level 5, 0.567 km).
  EXPECT_EQ(FindTropopauseLevel(soundings, 7), 5);
  struct Case { Integer axis; double y; };
  // Labels stand 10 px above the marker's y on every axis, as the k.y − 10 check shows.
  for (const Case& k : {Case{kAxisHeight, 388.17}, Case{kAxisPressure, 234.24}, Case{kAxisLogPressure, 395.92}}) {
    VerticalAtmosphereChoices c;
    c.profile1 = c.profile2 = kCentralCanadaWinter;
    c.variable2 = kVariableTemperature;
    c.verticalAxis = k.axis;
    const auto labels = StringsOf(Draw(c), "Top of Troposphere");
    ASSERT_EQ(labels.size(), 2u);
    for (const DrawCall& l : labels) {
      EXPECT_DOUBLE_EQ(l.Args[0], 337.5);
      EXPECT_NEAR(l.Args[1], k.y - 10, 0.005) << k.axis;
    }
  }
}

TEST_F(VerticalAtmosphereDrawing, TropopauseSearchPassesOverLevelsWithoutALapseRate) {
  AtmosphereModel m = soundings;
  // Level 6 at the altitude of level 5: an infinite lapse rate, no tropopause there.
  m.atmVariable(1, 6, 2) = m.atmVariable(1, 5, 2);
  EXPECT_EQ(FindTropopauseLevel(m, 1), 12);
  // A sounding too short for the search.
  m.nLevels(1) = 5;
  // Five levels give the search nothing to examine, and it returns no level.
  EXPECT_EQ(FindTropopauseLevel(m, 1), std::nullopt);
  // A temperature inversion above level 7 is found there.
  AtmosphereModel inversion = soundings;
  inversion.atmVariable(1, 8, 3) = inversion.atmVariable(1, 7, 3) + 1;
  // Raising level 8 above level 7 creates the inversion that the search reports as level 7.
  EXPECT_EQ(FindTropopauseLevel(inversion, 1), 7);
}

}  // namespace
}  // namespace orsolan
