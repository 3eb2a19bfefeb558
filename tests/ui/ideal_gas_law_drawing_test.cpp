/*
 * Checks the Ideal Gas Law diagram by drawing it onto a RecordingGraphics surface and inspecting
 * the recorded calls in their order: the cube's twelve edges, the cloud outline and its two lines
 * of text, the properties table, the pressure arrows, the molecule lattice and the composition
 * legend. The fixture opens the atmosphere model and lifts a parcel from the surface. Each test
 * then changes the model or the IdealGasLawChoices before calling DrawIdealGasLaw.
 * LayOutGasLawCube is tested on its own and is also used to derive the expected coordinates. The
 * helpers pick recorded calls by x position, by exact text or by the index of the first call of an
 * operation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/DrawingSettings.h"
#include "model/AtmosphereModel.h"
#include "platform/RecordingGraphics.h"
#include "platform/Text.h"
#include "support/OpeningSettings.h"
#include "support/QtPrinters.h"
#include "tabs/ideal_gas_law/IdealGasLawDrawing.h"

namespace orsolan {

using testing::OpeningSettings;
namespace {

// Passed as a dew point that is not a number, to check that the table reads "Doesn't Exist" and
// that no cloud is drawn.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The model as the window opens it, with the parcel lifted from 10.0 ºC and a water
// share of `percent` (the tab's opening state for 1.00 %).
class IdealGasLawDrawing : public ::testing::Test {
 protected:
  // OpenModel runs before the ascent so the lift starts from the opened model; every fixture test
  // begins with a parcel lifted at 10 ºC with a 1 % water share.
  void SetUp() override {
    model.OpenModel();
    Lift(10, 1);
  }

  // Turns the water share into the mixing ratio passed to the dew-point routine as factor ×
  // percent / (100 − percent): 1 % gives 622.0049 / 99 ≈ 6.283. The ascent then starts at 1013 mb
  // from `t` and that dew point, with the last argument 198 passed as it stands. A share of 100
  // would divide by zero; the callers here stay at or below 3 %.
  void Lift(double t, double percent) {
    const double w = 622.0049440002209 * percent / (100 - percent);
    model.CalculateParcelAscent(1013, t, model.CalculateDewpointTemperature(1013, w, t), 198);
  }

  // 700 × 685 is the size the layout expectations below are computed for; each call records onto a
  // new surface, so earlier drawings never mix in.
  RecordingGraphics Draw(const IdealGasLawChoices& c, double w = 700, double h = 685) {
    RecordingGraphics g(w, h);
    DrawIdealGasLaw(g, model, settings, c);
    return g;
  }

  // Keeps, in drawing order, the strings whose x lies within 1e-9 of `x`. The table tests use it
  // to take one column: 100 for the labels, 320 for the parcel, 410 for the warming and 470 for
  // the surface.
  static std::vector<DrawCall> StringsAt(const RecordingGraphics& g, double x) {
    std::vector<DrawCall> out;
    for (const DrawCall& c : g.Calls("DrawString"))
      if (std::abs(c.Args[0] - x) < 1e-9) out.push_back(c);
    return out;
  }

  // Returns the first DrawString whose text matches exactly, or nullptr when there is none.
  static const DrawCall* StringOf(const RecordingGraphics& g, const QString& text) {
    for (const DrawCall& c : g.Calls())
      if (c.Op == QLatin1String("DrawString") && c.Text == text) return &c;
    return nullptr;
  }

  // Index of the first call of `op` (calls().size() when there is none).
  static size_t FirstOf(const RecordingGraphics& g, const QString& op) {
    size_t i = 0;
    while (i < g.Calls().size() && g.Calls()[i].Op != op) ++i;
    return i;
  }

  // The model shared by the fixture's draws; tests may overwrite single entries, such as the
  // density at 1013 mb, before drawing.
  AtmosphereModel model;
  // The opening settings; a test may change one of them, such as WhiteBackground, before it draws.
  DrawingSettings settings = OpeningSettings();
};

// The expected numbers show how the layout scales. The side grows as the cube root of 1/density:
// 152.22 × (1.3 / 0.4)^(1/3) ≈ 225.47. The arrow length is proportional to pressure: 70.09 × 200 /
// 1013 ≈ 13.84. At 800 × 700 both scale by the height ratio: 152.22 × 700 / 685 ≈ 155.55.
TEST(IdealGasLawLayout, CubeAndArrowsFollowDensityPressureAndSurface) {
  // The factor from degrees to radians, with π cut to ten digits; the fixture tests use the
  // model's own DtR.
  const double DtR = 3.141592654 / 180;
  const GasLawCube k = LayOutGasLawCube(700, 685, 1.3, 1013, DtR);
  EXPECT_NEAR(k.m, 152.22, 0.005);
  EXPECT_NEAR(k.s, 152.22, 0.005);
  EXPECT_NEAR(k.x0, 213.10, 0.005);
  EXPECT_NEAR(k.y0, 364.42, 0.005);
  // The receding edges rise at 37°, so the top of the back face lies at y0 − s − s·sin 37° =
  // 364.42 − 152.22 − 91.61 ≈ 120.58.
  EXPECT_NEAR(k.y0 - k.s - k.s * std::sin(37 * DtR), 120.58, 0.01);
  EXPECT_NEAR(k.arrow, 70.09, 0.005);

  EXPECT_NEAR(LayOutGasLawCube(700, 685, 0.4, 1013, DtR).s, 225.48, 0.005);
  EXPECT_NEAR(LayOutGasLawCube(700, 685, 1.3, 200, DtR).arrow, 13.84, 0.005);

  const GasLawCube e = LayOutGasLawCube(800, 700, 1.3, 1013, DtR);
  EXPECT_NEAR(e.m, 155.56, 0.005);
  EXPECT_NEAR(e.arrow, 71.63, 0.005);
}

TEST_F(IdealGasLawDrawing, EdgesOfTheCubeInTheirOrder) {
  model.pD(1013) = 1.3;
  const auto g = Draw({});
  // The drawing records the centre as half the surface width: 700 / 2.
  EXPECT_DOUBLE_EQ(model.centerX, 350);
  const auto lines = g.Calls("DrawLine");
  ASSERT_EQ(lines.size(), 12u);
  const GasLawCube k = LayOutGasLawCube(700, 685, 1.3, 1013, model.DtR);
  const double x0 = k.x0, y0 = k.y0, s = k.s, dx = s * k.Cos(), dy = s * k.Sin();
  const std::vector<std::vector<double>> expected = {
      {x0, y0, x0, y0 - s},           {x0 + s, y0, x0 + s, y0 - s},
      {x0, y0, x0 + s, y0},           {x0, y0 - s, x0 + s, y0 - s},
      {x0, y0, x0 + dx, y0 - dy},     {x0 + s, y0, x0 + s + dx, y0 - dy},
      {x0 + dx, y0 - dy, x0 + s + dx, y0 - dy},
      {x0, y0 - s, x0 + dx, y0 - s - dy},
      {x0 + dx, y0 - dy, x0 + dx, y0 - s - dy},
      {x0 + s, y0 - s, x0 + s + dx, y0 - s - dy},
      {x0 + s + dx, y0 - dy, x0 + s + dx, y0 - s - dy},
      {x0 + dx, y0 - s - dy, x0 + s + dx, y0 - s - dy},
  };
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(lines[i].Args, expected[i]) << "edge " << i;
    EXPECT_EQ(lines[i].ForeColor, settings.gColor);
    EXPECT_EQ(lines[i].PenWidth, 1);
  }
  // Unsaturated at the surface: no cloud, no text, nothing filled.
  EXPECT_TRUE(g.Strings().empty());
  EXPECT_TRUE(g.Calls("FillPolygon").empty());
  EXPECT_TRUE(g.Calls("FillRect").empty());
}

// Tries the surface, the condensation level itself, one millibar above it and 200 mb. A cloud
// appears only at pressures strictly below iLCL, so iLCL itself draws none. The two asserts make
// sure the opening lift condenses within the slider's range, or the loop would test nothing.
TEST_F(IdealGasLawDrawing, CloudShowsExactlyAboveTheCondensationLevel) {
  ASSERT_LT(model.iLCL, 1013);
  ASSERT_GT(model.iLCL, 200);
  for (Integer b : {Integer{1013}, model.iLCL, model.iLCL - 1, Integer{200}}) {
    IdealGasLawChoices c;
    c.pressure = b;
    const auto g = Draw(c);
    const bool cloud = b < model.iLCL;
    ASSERT_EQ(g.Calls("FillPolygon").size(), cloud ? 1u : 0u) << b;
    if (!cloud) continue;
    // The white outline first, then its two lines of text, then the edges.
    EXPECT_EQ(g.Calls().front().Op, "FillPolygon");
    EXPECT_EQ(g.Calls().front().ForeColor, RGB(255, 255, 255));
    // Twelve arguments make six x, y points of the white outline.
    EXPECT_EQ(g.Calls().front().Args.size(), 12u);
    const auto texts = g.Calls("DrawString");
    ASSERT_EQ(texts.size(), 2u);
    // The condensed share as a percentage of the surface mixing ratio. For example, a surface
    // ratio of 6.28 g/kg and 3.14 g/kg left at `b` gives 50.0. "##.0" drops the leading zero, so
    // zero reads ".0".
    const double p = 100 * (model.pW(1013) - model.pW(b)) / model.pW(1013);
    EXPECT_EQ(texts[0].Text, "Cloud has formed as " + Format(p, "##.0") + "%");
    EXPECT_EQ(texts[1].Text, "of the water vapor has condensed.");
    EXPECT_EQ(texts[0].ForeColor, settings.gColor);
    // The text is placed on the cube laid out for the density at `b`, not the one at the surface.
    const GasLawCube k = LayOutGasLawCube(700, 685, model.pD(b), b, model.DtR);
    EXPECT_NEAR(texts[0].Args[0], k.x0 + k.s * (0.5 + k.Cos()), 1e-9);
    EXPECT_NEAR(texts[0].Args[1], k.y0 - k.s * k.Sin() / 2 + 50, 1e-9);
    EXPECT_NEAR(texts[1].Args[0], texts[0].Args[0] - 28, 1e-9);
    EXPECT_NEAR(texts[1].Args[1], texts[0].Args[1] + 20, 1e-9);
  }
  // At 200 mb nearly all the vapour has condensed.
  IdealGasLawChoices top;
  top.pressure = 200;
  // Rounded to one decimal, the share at 200 mb reads 100.0.
  EXPECT_EQ(Draw(top).Strings()[0], "Cloud has formed as 100.0%");
}

TEST_F(IdealGasLawDrawing, SaturatedAtTheSurfaceReportsNothingCondensed) {
  // The dew point equals the temperature, so the condensation level is the surface and the cloud
  // shows at 1013 mb with nothing condensed yet.
  model.CalculateParcelAscent(1013, 10, 10, 198);
  const auto g = Draw({});
  ASSERT_EQ(g.Calls("FillPolygon").size(), 1u);
  EXPECT_EQ(g.Strings()[0], "Cloud has formed as .0%");
}

// The parcel never holds more vapour than it started with, so the condensed share is
// never negative, even where the saturated ascent overshoots the surface mixing ratio
// just above the condensation level.
TEST_F(IdealGasLawDrawing, CondensedShareIsNeverNegative) {
  const QString prefix = "Cloud has formed as ";
  // The cloud's first line at `pressure`, or an empty string when no cloud is drawn there.
  auto cloudText = [&](Integer pressure) {
    IdealGasLawChoices c;
    c.pressure = pressure;
    for (const QString& text : Draw(c).Strings())
      if (text.startsWith(prefix)) return text;
    return QString();
  };

  // A parcel whose saturated mixing ratio at 875 mb exceeds the surface one; the assert keeps this
  // case real if the model changes.
  Lift(28, 2.05);
  ASSERT_GT(model.pW(875), model.pW(1013));
  EXPECT_EQ(cloudText(875), "Cloud has formed as .0%");

  // Every whole degree and every tenth of a per cent the dew-point rule allows.
  int overshoots = 0, clouds = 0;
  for (Integer tv = 0; tv <= 300; tv += 10) {
    for (Integer wv = 0; wv <= 300; wv += 10) {
      Lift(tv / 10.0, wv / 100.0);
      // Starts above saturation are skipped. The test is written with ! so a dew point that is not
      // a number is skipped too, since any comparison with NaN is false.
      if (!(model.pTd(1013) <= model.pT(1013))) continue;
      // Searches upward from one millibar above the condensation level (but not past 200 mb) for
      // the level with the most vapour. The strict > keeps the lowest such level on ties.
      Integer wettest = std::max<Integer>(model.iLCL - 1, 200);
      for (Integer level = wettest; level >= 200; --level)
        if (model.pW(level) > model.pW(wettest)) wettest = level;
      overshoots += model.pW(wettest) > model.pW(1013);
      // Checks four levels: the wettest, just above the condensation level, 700 mb and 200 mb. An
      // empty text means there is no cloud at that level.
      for (Integer level : {wettest, std::max<Integer>(model.iLCL - 1, 200), Integer{700}, Integer{200}}) {
        const QString text = cloudText(level);
        if (text.isEmpty()) continue;
        ++clouds;
        EXPECT_FALSE(text.mid(prefix.size()).startsWith('-'))
            << text.toStdString() << " at " << tv / 10.0 << " ºC, " << wv / 100.0 << " %, " << level << " mb";
      }
    }
  }
  // These counts keep the check from passing vacuously. The grid must contain overshooting parcels
  // and more than a hundred drawn clouds.
  EXPECT_GT(overshoots, 0);
  EXPECT_GT(clouds, 100);
}

TEST_F(IdealGasLawDrawing, PropertiesTableAtTheSurfaceAndAboveTheCloudBase) {
  IdealGasLawChoices c;
  c.atmProperties = true;
  c.pressure = 500;
  const auto g = Draw(c);
  // xP = 320, xS = 470, xL = 100, yH = 505.
  const DrawCall* title = StringOf(g, " Atmospheric Properties");
  ASSERT_NE(title, nullptr);
  // The title stands 20 px right of the parcel column and 22 px above the table's top: (320 + 20,
  // 505 − 22).
  EXPECT_EQ(title->Args, (std::vector<double>{340, 483}));
  EXPECT_EQ(title->TextFont, "Helvetica");
  EXPECT_EQ(title->TextSize, 18);
  EXPECT_FALSE(title->Italic);

  const auto labels = StringsAt(g, 100);
  ASSERT_EQ(labels.size(), 8u);
  EXPECT_EQ(labels[0].Text, "              Altitude = ");
  EXPECT_EQ(labels[3].Text, "Dew Point Temperature = ");
  EXPECT_EQ(labels[7].Text, "Warming by Relase of Latent Heat = ");
  // Rows are 22 px apart, starting one row below the top: 527 for the first and 681 for the
  // eighth, inside the 685-px height.
  for (int k = 0; k < 8; ++k) EXPECT_EQ(labels[k].Args[1], 505 + 22 * (k + 1));

  const auto parcel = StringsAt(g, 320);
  // The parcel's eighth row, the warming, is drawn at x = 410, not in this column.
  ASSERT_EQ(parcel.size(), 8u);  // heading and rows 1 to 7
  EXPECT_EQ(parcel[0].Text, "Within Parcel");
  EXPECT_TRUE(parcel[0].Italic);
  EXPECT_FALSE(parcel[1].Italic);
  EXPECT_EQ(parcel[1].Text, Format(model.pZ(500), "##.000") + " km");
  EXPECT_EQ(parcel[2].Text, "500 mb");
  EXPECT_EQ(parcel[3].Text, Format(model.pT(500), "-##.0") + "ºC");
  EXPECT_EQ(parcel[4].Text, parcel[3].Text);  // saturated: dew point = temperature
  // Above the cloud base the parcel is saturated, so this row reads 100.0%.
  EXPECT_EQ(parcel[5].Text, "100.0%");
  EXPECT_EQ(parcel[6].Text, Format(model.pW(500), "##.00") + " g/kg");
  EXPECT_EQ(parcel[7].Text, Format(model.pD(500), "#.00") + " kg/m^3");
  const auto warming = StringsAt(g, 410);
  ASSERT_EQ(warming.size(), 1u);
  // The warming is the parcel temperature minus the dry-adiabatic one at the same level. It is
  // positive at 500 mb because latent heat was released.
  EXPECT_EQ(warming[0].Text, Format(model.pT(500) - model.pTdry(500), "-##.0") + "ºC");
  EXPECT_GT(model.pT(500), model.pTdry(500));
  EXPECT_EQ(warming[0].Args[1], 505 + 22 * 8);

  const auto surface = StringsAt(g, 470);
  ASSERT_EQ(surface.size(), 8u);
  EXPECT_EQ(surface[0].Text, "At Surface");
  EXPECT_TRUE(surface[0].Italic);
  EXPECT_EQ(surface[1].Text, "    0 km");
  EXPECT_EQ(surface[2].Text, "1013 mb");
  EXPECT_EQ(surface[3].Text, "10.0ºC");
  EXPECT_EQ(surface[6].Text, Format(model.pW(1013), "##.00") + " g/kg");
  // The surface column ends at row 7 (505 + 154 = 659); it has no warming row.
  EXPECT_EQ(surface[7].Args[1], 505 + 22 * 7);
}

TEST_F(IdealGasLawDrawing, BelowTheCloudBaseBothColumnsShareTheMixingRatioAndNoWarming) {
  IdealGasLawChoices c;
  c.atmProperties = true;
  // The second pressure lies midway between the condensation level and the surface, rounded down
  // by integer division.
  for (Integer b : {model.iLCL, (model.iLCL + 1013) / 2}) {
    c.pressure = b;
    const auto g = Draw(c);
    // Nothing has condensed at or below the cloud base, so row 6 is the same in both columns and
    // the warming reads zero.
    EXPECT_EQ(StringsAt(g, 320)[6].Text, StringsAt(g, 470)[6].Text) << b;
    EXPECT_EQ(StringsAt(g, 410)[0].Text, ".0ºC") << b;
  }
}

TEST_F(IdealGasLawDrawing, DewPointThatIsNoNumberDoesNotExistAndMakesNoCloud) {
  // A dew point that is not a number at the start of the ascent.
  model.CalculateParcelAscent(1013, 10, kNaN, 198);
  IdealGasLawChoices c;
  c.atmProperties = true;
  for (Integer b : {Integer{1013}, Integer{200}}) {
    c.pressure = b;
    const auto g = Draw(c);
    EXPECT_TRUE(g.Calls("FillPolygon").empty()) << b;
    EXPECT_EQ(StringsAt(g, 320)[4].Text, "Doesn't Exist");
    EXPECT_EQ(StringsAt(g, 470)[4].Text, "Doesn't Exist");
    // The mixing ratio then reads as zero.
    EXPECT_EQ(StringsAt(g, 320)[6].Text, ".00 g/kg");
    EXPECT_EQ(StringsAt(g, 410)[0].Text, ".0ºC");
  }
}

TEST_F(IdealGasLawDrawing, ArrowsPointInFromOutsideAndOutFromInside) {
  model.pD(1013) = 1.3;
  IdealGasLawChoices c;
  c.externalPressure = true;
  c.parcelPressure = true;
  const auto g = Draw(c);
  const auto lines = g.Calls("DrawLine");
  // The twelve edges come first. Then come two sets, outside and inside, of six faces, each with
  // three lines: the shaft and two barbs.
  ASSERT_EQ(lines.size(), 12u + 2 * 6 * 3);
  const GasLawCube k = LayOutGasLawCube(700, 685, 1.3, 1013, model.DtR);
  const double L = k.arrow;

  // The left face: outside the shaft runs left of the tip and the barbs trail left
  // (pointing right); inside it runs right and the barbs trail right.
  const double tx = k.x0 + k.s * k.Cos() / 2, ty = k.y0 - k.s * (1 + k.Sin()) / 2;
  const DrawCall& out = lines[12];
  EXPECT_EQ(out.ForeColor, settings.pColor);
  EXPECT_EQ(out.PenWidth, 3);
  EXPECT_NEAR(out.Args[0], tx, 1e-9);
  EXPECT_NEAR(out.Args[1], ty, 1e-9);
  EXPECT_NEAR(out.Args[2], tx - L, 1e-9);
  EXPECT_NEAR(out.Args[3], ty, 1e-9);
  for (int barb : {13, 14}) {
    EXPECT_NEAR(lines[barb].Args[0], tx, 1e-9);
    // Each barb ends more than 6 px past the tip on the shaft's side.
    EXPECT_LT(lines[barb].Args[2], tx - 6);
  }
  // The inside set follows the outside one, 18 lines later.
  const DrawCall& in = lines[12 + 18];
  EXPECT_EQ(in.ForeColor, RGB(0, 180, 0));
  EXPECT_NEAR(in.Args[2], tx + L, 1e-9);
  for (int barb : {31, 32}) EXPECT_GT(lines[barb].Args[2], tx + 6);

  // The front face's outside arrow comes from below left, along the receding edges.
  const DrawCall& front = lines[12 + 4 * 3];
  EXPECT_NEAR(front.Args[0], k.x0 + k.s / 2, 1e-9);
  EXPECT_NEAR(front.Args[2] - front.Args[0], -L * k.Cos(), 1e-9);
  EXPECT_NEAR(front.Args[3] - front.Args[1], L * k.Sin(), 1e-9);
  // Every shaft has the same length.
  for (int a = 0; a < 12; ++a) {
    const auto& s = lines[12 + 3 * a].Args;
    EXPECT_NEAR(std::hypot(s[2] - s[0], s[3] - s[1]), L, 1e-9) << a;
  }
}

// 1000 dots form a 10 × 10 × 10 lattice spaced s / 9, so the first and last dots sit on opposite
// corners. Each dot is a 6 × 6 oval offset by 3 so that it is centred on its point.
TEST_F(IdealGasLawDrawing, LatticeReachesEveryCornerWithFixedDots) {
  model.pD(1013) = 1.3;
  IdealGasLawChoices c;
  c.molecules = true;
  const auto g = Draw(c);
  const auto dots = g.Calls("FillOval");
  ASSERT_EQ(dots.size(), 1000u);
  const GasLawCube k = LayOutGasLawCube(700, 685, 1.3, 1013, model.DtR);
  EXPECT_NEAR(dots.front().Args[0], k.x0 - 3, 1e-9);
  EXPECT_NEAR(dots.front().Args[1], k.y0 - 3, 1e-9);
  EXPECT_EQ(dots.front().Args[2], 6);
  EXPECT_EQ(dots.front().Args[3], 6);
  // Second dot: next column; last: back top right corner.
  EXPECT_NEAR(dots[1].Args[0], k.x0 + k.s / 9 - 3, 1e-9);
  EXPECT_NEAR(dots.back().Args[0], k.x0 + k.s + k.s * k.Cos() - 3, 1e-9);
  EXPECT_NEAR(dots.back().Args[1], k.y0 - k.s - k.s * k.Sin() - 3, 1e-9);
  for (const DrawCall& d : dots) ASSERT_EQ(d.ForeColor, settings.gColor);
  // The first dot comes after at least the twelve edges, at index 12 or later.
  EXPECT_GT(FirstOf(g, "FillOval"), 11u);  // after the edges
}

TEST_F(IdealGasLawDrawing, CompositionColoursAndLegend) {
  struct Case { Integer slider; int oxygen, nitrogen, water; };
  // The water slider counts hundredths of a percent. Oxygen comes first, then nitrogen and water
  // up to molecule 990, then argon for the last ten. Slider 0 gives 209 oxygen, 781 nitrogen, no
  // water and 10 argon. Slider 300 gives 203, 757, 30 and 10.
  for (const Case& k : {Case{0, 209, 990, 990}, Case{100, 207, 980, 990}, Case{300, 203, 960, 990}}) {
    IdealGasLawChoices c;
    c.composition = true;
    c.water = k.slider;
    const auto g = Draw(c);
    const auto dots = g.Calls("FillOval");
    ASSERT_EQ(dots.size(), 1000u);
    for (int n = 1; n <= 1000; ++n) {
      const Color expected = n <= k.oxygen     ? settings.oColor
                             : n <= k.nitrogen ? settings.nColor
                             : n <= k.water    ? settings.wColor
                                               : settings.aColor;
      ASSERT_EQ(dots[n - 1].ForeColor, expected) << "slider " << k.slider << " molecule " << n;
    }
  }

  IdealGasLawChoices c;
  c.composition = true;
  c.molecules = true;
  const auto g = Draw(c);
  // With both boxes ticked the plain lattice is drawn first, so its last dot, index 999, is still
  // gColor.
  EXPECT_EQ(g.Calls("FillOval").size(), 2000u);  // plain lattice, then the coloured one over it
  EXPECT_EQ(g.Calls("FillOval")[999].ForeColor, settings.gColor);
  struct Legend { const char* text; double x; Color colour; };
  // Nitrogen is labelled in a fixed grey rather than nColor. All four labels lie on y = 20, and
  // the water share shown is 1.00 % under the default choices.
  const Legend legend[] = {{"Nitrogen = 77.31%", 55, RGB(125, 125, 125)},
                           {"Oxygen = 20.74%", 215, settings.oColor},
                           {"Argon = .92%", 375, settings.aColor},
                           {"Water Vapor = 1.00%", 525, settings.wColor}};
  const auto texts = g.Calls("DrawString");
  ASSERT_EQ(texts.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(texts[i].Text, QString::fromUtf8(legend[i].text));
    EXPECT_EQ(texts[i].Args, (std::vector<double>{legend[i].x, 20}));
    EXPECT_EQ(texts[i].ForeColor, legend[i].colour);
  }
}

TEST_F(IdealGasLawDrawing, WhiteBackgroundIsFilledFirstOverTheWholeSurface) {
  settings.WhiteBackground = true;
  // The surface is 800 × 700, so both the fill and the centre follow that size, not the default.
  const auto g = Draw({}, 800, 700);
  ASSERT_FALSE(g.Calls().empty());
  const DrawCall& fill = g.Calls().front();
  EXPECT_EQ(fill.Op, "FillRect");
  EXPECT_EQ(fill.Args, (std::vector<double>{0, 0, 800, 700}));
  EXPECT_EQ(fill.ForeColor, RGB(255, 255, 255));
  EXPECT_DOUBLE_EQ(model.centerX, 400);
}

}  // namespace
}  // namespace orsolan
