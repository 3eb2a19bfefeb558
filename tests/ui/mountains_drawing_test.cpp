// The Mountains diagram drawn on the recording surface: layout, the crossing model
// against worked examples, the scene's elements and the location read-out.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <algorithm>
#include <utility>

#include "app/DrawingSettings.h"
#include "model/AtmosphereModel.h"
#include "platform/Fonts.h"
#include "platform/RecordingGraphics.h"
#include "support/QtPrinters.h"
#include "tabs/mountains/MountainsDrawing.h"

namespace orsolan {
namespace {

// The colour of the cloud puffs; Colored uses it to pick them out from the other ovals.
constexpr Color kCloud = RGB(230, 230, 230);
// The colour of the precipitation streaks.
constexpr Color kStreak = RGB(120, 120, 120);

// The choices are slider integers. Height counts tenths of a kilometre, so 30 is 3 km and 11 is
// 1.1 km. Temperature and dew point count tenths of a degree from −30 ºC: 550 is 25 ºC and 250 is
// −5 ºC.
MountainsChoices Choices(Integer height, Integer temperature, Integer dewPoint) {
  MountainsChoices c;
  c.height = height;
  c.temperature = temperature;
  c.dewPoint = dewPoint;
  return c;
}

class MountainsDrawing : public ::testing::Test {
 protected:
  // The settings start as defaults and get the opening colours, pens and overlay colours here,
  // before any draw.
  void SetUp() override {
    model.OpenModel();
    settings.SetOpeningColours();
    settings.SetOpeningPens();
    settings.SetOpeningOverlayColours();
  }

  // Replaces `g` with a fresh surface so the helpers see only this drawing. It returns the
  // crossing the drawing computed.
  MountainCrossing Draw(const MountainsChoices& c, double w = 700, double h = 685) {
    g = RecordingGraphics(w, h);
    return DrawMountains(g, model, settings, c);
  }

  // Every string with exactly this text, in drawing order.
  std::vector<DrawCall> StringsOf(const QString& text) const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : g.Calls("DrawString"))
      if (c.Text == text) out.push_back(c);
    return out;
  }
  // Calls of `op` in one colour. This tells the cloud-base lines, streaks, ticks, arrow and puffs
  // apart.
  std::vector<DrawCall> Colored(const QString& op, Color color) const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : g.Calls(op))
      if (c.ForeColor == color) out.push_back(c);
    return out;
  }
  // The value texts of the read-out: everything drawn at text size 18 in gColor, after
  // the title.
  std::vector<DrawCall> ValueTexts() const {
    // The title is drawn at size 24 and so never matches. The total-precipitation line shares the
    // colour and size, so its prefix excludes it.
    std::vector<DrawCall> out;
    for (const DrawCall& c : g.Calls("DrawString"))
      if (c.ForeColor == settings.gColor && c.TextSize == 18 &&
          !c.Text.startsWith(QStringLiteral("Total")))
        out.push_back(c);
    return out;
  }

  AtmosphereModel model;
  DrawingSettings settings;
  // Overwritten by each Draw; read by the helpers.
  RecordingGraphics g;
};

TEST_F(MountainsDrawing, LaysOutFromTheSurfaceSize) {
  // The box is 10 km square at (h − 80) / 10 px per km and centred across: (685 − 80) / 10 = 60.5,
  // and 350 ± 302.5. The title starts 230 px and the total 150 px left of the centre.
  struct Case { double w, h, cx, cy, left, right, top, bottom, perKm, titleX, totalX; };
  const Case cases[] = {
      {700, 685, 350, 342.5, 47.5, 652.5, 40, 645, 60.5, 120, 200},
      {800, 700, 400, 350, 90, 710, 40, 660, 62, 170, 250},
  };
  for (const Case& k : cases) {
    // The choices produce precipitation, so the total line is drawn too.
    const MountainCrossing x = Draw(Choices(30, 550, 500), k.w, k.h);  // with precipitation
    EXPECT_EQ(model.centerX, k.cx);
    EXPECT_EQ(model.centerY, k.cy);
    EXPECT_EQ(x.boxLeft, k.left);
    EXPECT_EQ(x.boxRight, k.right);
    EXPECT_EQ(x.boxTop, k.top);
    EXPECT_EQ(x.boxBottom, k.bottom);
    EXPECT_EQ(x.pxPerKmX, k.perKm);
    EXPECT_EQ(x.pxPerKmY, k.perKm);
    const auto title = StringsOf(QStringLiteral("      Relative Humidity at Locations on Mountain     "));
    ASSERT_EQ(title.size(), 1u) << k.w;
    EXPECT_EQ(title[0].Args, (std::vector<double>{k.titleX, 45})) << k.w;
    EXPECT_EQ(title[0].TextSize, 24);
    const auto total = StringsOf(QStringLiteral("Total Precipitation Per Air Parcel = 2.87 g/kg"));
    ASSERT_EQ(total.size(), 1u) << k.w;
    EXPECT_EQ(total[0].Args, (std::vector<double>{k.totalX, 70})) << k.w;
  }
  // The mountain: feet 4 km either side of the 3-km peak, in brown.
  const auto mountain = g.Calls("FillPolygon");
  ASSERT_EQ(mountain.size(), 1u);
  // The last case drawn is 800 × 700. The feet are at 400 ± 4 × 62 and the peak at 660 − 3 × 62 =
  // 474.
  EXPECT_EQ(mountain[0].Args, (std::vector<double>{152, 660, 400, 474, 648, 660}));
  EXPECT_EQ(mountain[0].ForeColor, RGB(80, 40, 0));
}

TEST_F(MountainsDrawing, OpeningStateCrossesDryAndTheLeeRepeatsTheWindward) {
  const MountainCrossing x = Draw(MountainsChoices{});
  EXPECT_DOUBLE_EQ(x.zLCL, 1.25);
  EXPECT_NEAR(model.tLCL, 2.8136, 1e-3);
  EXPECT_EQ(x.totalPrecipitation, 0);
  const double windward[] = {15, 12.563, 10.125, 7.688, 5.251};
  // Each step windward cools the parcel by about 2.437 ºC, and all five stay dry.
  for (Integer k = 1; k <= 5; ++k) EXPECT_NEAR(x.locationData(kRowTemperature, k), windward[k - 1], 1e-3) << k;
  // Without precipitation the lee location k repeats the windward location 10 − k in every row.
  for (Integer k = 6; k <= 9; ++k)
    for (Integer r = 1; r <= kLocationRows; ++r)
      EXPECT_EQ(x.locationData(r, k), x.locationData(r, 10 - k)) << r << "," << k;
  EXPECT_TRUE(g.Calls("FillOval").empty());  // no cloud at all
  EXPECT_TRUE(Colored("DrawLine", kStreak).empty());

  // Read-out: relative humidity, nine whole numbers; 50% at both feet.
  const auto values = ValueTexts();
  ASSERT_EQ(values.size(), 9u);
  EXPECT_EQ(values[0].Text, QStringLiteral("50%"));
  // The foot value stands 60 px left of its tick at 108; the lee foot value stands 6 px right of
  // its tick at 592.
  EXPECT_EQ(values[0].Args, (std::vector<double>{48, 645}));
  EXPECT_EQ(values[8].Text, QStringLiteral("50%"));
  EXPECT_EQ(values[8].Args, (std::vector<double>{598, 645}));
  // Ticks under the nine locations.
  std::vector<double> tickX;
  for (const DrawCall& c : g.Calls("DrawLine"))
    if (c.ForeColor == RGB(80, 40, 0) && c.Args[1] == 645 && c.Args[3] == 650) tickX.push_back(c.Args[0]);
  std::sort(tickX.begin(), tickX.end());
  tickX.erase(std::unique(tickX.begin(), tickX.end()), tickX.end());
  // Locations lie every 60.5 px, one kilometre apart, from 350 − 4 × 60.5 to 350 + 4 × 60.5.
  EXPECT_EQ(tickX, (std::vector<double>{108, 168.5, 229, 289.5, 350, 410.5, 471, 531.5, 592}));
}

TEST_F(MountainsDrawing, WorkedExampleWithPrecipitation) {
  MountainsChoices c = Choices(30, 550, 500);  // 3 km, 25 ºC, 20 ºC
  c.cloudBase = true;
  const MountainCrossing x = Draw(c);
  const double pressures[] = {1013, 927.35, 846.9, 771.55, 701.2, 771.55, 846.9, 927.35, 1013};
  for (Integer k = 1; k <= 9; ++k) EXPECT_NEAR(x.locationData(kRowPressure, k), pressures[k - 1], 1e-9) << k;
  EXPECT_DOUBLE_EQ(x.zLCL, 0.625);
  EXPECT_NEAR(model.tLCL, 18.91, 0.01);
  EXPECT_NEAR(model.pLCL, 941.625, 1e-9);
  const double w1 = x.locationData(kRowMixingRatio, 1);
  EXPECT_NEAR(w1 - x.locationData(kRowMixingRatio, 2), 0.3, 0.05);
  EXPECT_NEAR(w1 - x.locationData(kRowMixingRatio, 3), 2.0, 0.05);
  // Precipitation leaves the cloud only at locations 4 and 5, and 1.22 + 1.65 = 2.87.
  const double fallout[] = {0, 0, 0, 1.22, 1.65, 0, 0, 0, 0};
  for (Integer k = 1; k <= 9; ++k) EXPECT_NEAR(x.locationData(kRowPrecipitation, k), fallout[k - 1], 0.01) << k;
  EXPECT_NEAR(x.totalPrecipitation, 2.87, 0.01);
  EXPECT_EQ(x.precipBaseP, 825);
  EXPECT_EQ(x.precipTopP, 701);
  // Streaks every 4 mb from the base to the top: (825 − 701) / 4 + 1 = 32.
  EXPECT_EQ(Colored("DrawLine", kStreak).size(), 32u);  // 825, 821, ..., 701 mb
  EXPECT_EQ(x.locationData(kRowHumidity, 6), 100);
  EXPECT_NEAR(x.leeBaseZ, 1.86, 0.01);
  EXPECT_NEAR(x.locationData(kRowTemperature, 9), 31.4, 0.05);
  // The lee foot keeps the windward vapour minus what fell: 14.89 − 2.87 ≈ 12.02. It arrives
  // warmer, at 31.4 ºC against 25, so its humidity falls from 73 % to 39 %.
  EXPECT_NEAR(x.locationData(kRowMixingRatio, 9), 12.03, 0.005);
  EXPECT_NEAR(x.locationData(kRowHumidity, 9), 39, 0.5);
  EXPECT_NEAR(x.locationData(kRowHumidity, 1), 73, 0.5);
  EXPECT_NEAR(w1, 14.89, 0.005);

  // The lee cloud base stands higher: two half lines, each with its label.
  const auto bases = Colored("DrawLine", settings.oColor);
  ASSERT_EQ(bases.size(), 2u);
  // yL = 645 − 37.81 ≈ 607.19, and yB ≈ 645 − 112.5 = 532.5. The windward line ends at the centre
  // 350, where the lee line begins.
  const double yL = 645 - 60.5 * 0.625, yB = 645 - 60.5 * x.leeBaseZ;
  EXPECT_EQ(bases[0].Args, (std::vector<double>{47.5, yL, 350, yL}));
  EXPECT_EQ(bases[1].Args, (std::vector<double>{350, yB, 652.5, yB}));
  const auto labels = StringsOf(QStringLiteral("Clouds Above"));
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].Args, (std::vector<double>{230, yL + 30}));
  // Each label stands 30 px below its own line.
  EXPECT_EQ(labels[1].Args, (std::vector<double>{360, yB + 30}));
}

TEST_F(MountainsDrawing, CrossingKeepsItsBalancesForAnyInputs) {
  const MountainsChoices cases[] = {Choices(10, 450, 350), Choices(30, 550, 500), Choices(90, 550, 500),
                                    Choices(50, 400, 400), Choices(90, 0, 0),    Choices(10, 600, 600),
                                    Choices(60, 300, 100)};
  for (const MountainsChoices& c : cases) {
    const MountainCrossing x = Draw(c);
    double sum = 0;
    for (Integer k = 1; k <= 9; ++k) sum += x.locationData(kRowPrecipitation, k);
    // The per-location amounts must add up to the total. Locations 1 and 6 to 9 never precipitate,
    // whatever the inputs.
    EXPECT_NEAR(sum, x.totalPrecipitation, 1e-12) << c.height << "," << c.temperature;
    for (Integer k : {1, 6, 7, 8, 9}) EXPECT_EQ(x.locationData(kRowPrecipitation, k), 0) << k;
    for (Integer k = 1; k <= 9; ++k) {
      EXPECT_LE(x.locationData(kRowDewPoint, k), x.locationData(kRowTemperature, k)) << k;
      EXPECT_LE(x.locationData(kRowHumidity, k), 100 + 1e-9) << k;
    }
    if (x.totalPrecipitation > 0) {
      const double kept = x.locationData(kRowMixingRatio, 1) - x.totalPrecipitation;
      // What the lee foot holds is the windward foot's mixing ratio minus everything that fell.
      EXPECT_NEAR(x.locationData(kRowMixingRatio, 9), kept, 1e-9) << c.height << "," << c.temperature;
    }
  }
}

TEST_F(MountainsDrawing, SaturatedSeaLevelAirClimbsInCloudFromTheFoot) {
  const MountainCrossing x = Draw(Choices(50, 400, 400));
  EXPECT_EQ(x.zLCL, 0);
  // Slider 400 is 10 ºC at both temperature and dew point, so condensation sits at sea level.
  EXPECT_EQ(model.tLCL, 10);
  EXPECT_EQ(model.pLCL, 1013);
  for (Integer k = 2; k <= 5; ++k) EXPECT_EQ(x.locationData(kRowHumidity, k), 100) << k;
  // The first puff is the 1013-mb step at sea level, at the windward foot.
  const auto puffs = Colored("FillOval", kCloud);
  ASSERT_FALSE(puffs.empty());
  // The puff is 100 × 40 with its bottom on the box's bottom at 645. Its left edge is 87.5 px left
  // of the windward tick: 108 − 80 − 7.5 = 20.5.
  EXPECT_EQ(puffs[0].Args, (std::vector<double>{108 - 80 - 7.5, 645 - 40, 100, 40}));
}

TEST_F(MountainsDrawing, PeakAtTheCondensationLevelHasNoCapCloud) {
  // 15 ºC over 7 ºC: condensation at 1 km, the height of the peak.
  const MountainCrossing x = Draw(Choices(10, 450, 370));
  // The condensation height equals the 1-km peak, and a peak at that height makes no cloud.
  EXPECT_EQ(x.zLCL, 1);
  EXPECT_TRUE(g.Calls("FillOval").empty());
  // One notch higher the peak pokes into the cloud: a cap cloud after every windward
  // location, resting on the peak.
  Draw(Choices(11, 450, 370));
  const auto caps = [&] {
    std::vector<DrawCall> out;
    for (const DrawCall& c : Colored("FillOval", kCloud))
      if (c.Args[2] == 150) out.push_back(c);
    return out;
  }();
  ASSERT_EQ(caps.size(), 4u);
  // Cap clouds are 150 × 50, centred on the peak's x (350 − 75), with their bottom on the 1.1-km
  // peak at 645 − 66.55.
  EXPECT_EQ(caps[0].Args, (std::vector<double>{275, 645 - 1.1 * 60.5 - 50, 150, 50}));
}

TEST_F(MountainsDrawing, CloudBaseLineOfADryCrossingAndOfACloudToTheLeeFoot) {
  MountainsChoices dry;
  dry.cloudBase = true;
  Draw(dry);
  // The dry opening crossing condenses at 1.25 km, so yL = 645 − 75.625 = 569.375.
  const double yL = 645 - 60.5 * 1.25;
  auto lines = Colored("DrawLine", settings.oColor);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].Args, (std::vector<double>{47.5, yL, 652.5, yL}));
  auto labels = StringsOf(QStringLiteral("Clouds Above"));
  ASSERT_EQ(labels.size(), 1u);
  // Alone, the label sits 120 px left of the box's right edge and 5 px above the line, at size 20.
  EXPECT_EQ(labels[0].Args, (std::vector<double>{652.5 - 120, yL - 5}));
  EXPECT_EQ(labels[0].TextSize, 20);

  // Saturated sea-level air whose lee cloud reaches the lee foot: both bases lie at sea
  // level, and one line serves both sides.
  MountainsChoices wet = Choices(10, 550, 550);
  wet.cloudBase = true;
  const MountainCrossing x = Draw(wet);
  ASSERT_GT(x.totalPrecipitation, 0);
  EXPECT_EQ(x.leeBaseZ, 0);
  lines = Colored("DrawLine", settings.oColor);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].Args, (std::vector<double>{47.5, 645, 652.5, 645}));
  labels = StringsOf(QStringLiteral("Clouds Above"));
  ASSERT_EQ(labels.size(), 1u);
  // With both bases at sea level the single label goes at x 290, 30 px below the box's bottom.
  EXPECT_EQ(labels[0].Args, (std::vector<double>{290, 675}));
}

TEST_F(MountainsDrawing, BackgroundIsobarsAndWindArrow) {
  settings.WhiteBackground = true;
  MountainsChoices c;
  c.isobars = true;
  const MountainCrossing x = Draw(c);
  ASSERT_FALSE(g.Calls().empty());
  EXPECT_EQ(g.Calls()[0].Op, QStringLiteral("FillRect"));
  EXPECT_EQ(g.Calls()[0].Args, (std::vector<double>{0, 0, 700, 685}));
  EXPECT_EQ(g.Calls()[0].ForeColor, RGB(255, 255, 255));

  for (int p = 100; p <= 1000; p += 100) {
    const auto label = StringsOf(QString::number(p) + QStringLiteral(" mb"));
    ASSERT_EQ(label.size(), 1u) << p;
    // Isobar labels stand 30 px inside the box's right edge: 652.5 − 30.
    EXPECT_EQ(label[0].Args[0], 622.5);
    EXPECT_EQ(label[0].TextSize, 12);
    EXPECT_EQ(label[0].ForeColor, settings.gColor);
  }
  // The 1000-mb isobar: dots every 3 px across the box up to 35 px before its edge.
  const double y1000 = x.boxBottom - model.InterpolatePressureLevelsFromProfiles(1, 1000) * x.pxPerKmY;
  std::vector<DrawCall> dots;
  for (const DrawCall& d : Colored("DrawLine", settings.gColor))
    if (d.Args[1] == y1000) dots.push_back(d);
  // Each dot is a 1-px line from k to k + 1. k runs in steps of 3 up to 570 = 605 − 35, which
  // gives 570 / 3 + 1 = 191 dots.
  ASSERT_EQ(dots.size(), 191u);  // k = 0, 3, ..., 570
  EXPECT_EQ(dots.back().Args, (std::vector<double>{47.5 + 570, y1000, 47.5 + 571, y1000}));

  const auto arrow = Colored("DrawLine", RGB(0, 0, 255));
  ASSERT_EQ(arrow.size(), 3u);
  // The shaft runs 80 px at centerY + 10.
  EXPECT_EQ(arrow[0].Args, (std::vector<double>{27.5, 352.5, 107.5, 352.5}));
  // The barbs are 8 px long at 30° to the shaft: 8·cos 30° ≈ 6.93 back and 8·sin 30° = 4 to either
  // side.
  EXPECT_NEAR(arrow[1].Args[2], 107.5 - 6.93, 0.01);
  EXPECT_NEAR(arrow[1].Args[3], 352.5 + 4, 0.01);
  EXPECT_NEAR(arrow[2].Args[3], 352.5 - 4, 0.01);
  // The two wind labels stand 35 and 15 px above the shaft.
  EXPECT_EQ(StringsOf(QStringLiteral("Wind"))[0].Args, (std::vector<double>{27.5, 317.5}));
  EXPECT_EQ(StringsOf(QStringLiteral("Direction"))[0].Args, (std::vector<double>{27.5, 337.5}));
  // The diagram sets no font of its own: its texts are in the surface's default face.
  for (const DrawCall& s : g.Calls("DrawString")) EXPECT_EQ(s.TextFont, RecordingGraphics().TextFont);
}

// Every text of the read-out, the longest title included, ends inside the surface on the
// canvas and on the export picture, measured in the face the surface draws it in.
TEST_F(MountainsDrawing, ReadOutTextsEndInsideTheSurface) {
  for (const auto& [w, h] : {std::pair{700.0, 685.0}, std::pair{800.0, 700.0}}) {
    // Covers all seven read-out variables at both sizes, with precipitation, so the total line is
    // included.
    for (Integer item = 0; item < 7; ++item) {
      MountainsChoices c = Choices(30, 550, 500);  // with precipitation: a total line too
      c.variable = item;
      Draw(c, w, h);
      for (const DrawCall& s : g.Calls("DrawString")) {
        QString inked = s.Text;
        while (inked.endsWith(u' ')) inked.chop(1);
        // The width is measured with the face, size, weight and slant recorded for the call.
        const QFontMetricsF metrics(MakeFont(s.TextFont, s.TextSize, s.Bold, s.Italic));
        EXPECT_LE(s.Args[0] + metrics.horizontalAdvance(inked), w)
            << s.Text.toStdString() << " on " << w << " x " << h;
      }
    }
  }
}

TEST_F(MountainsDrawing, ReadOutTitlesFormatsAndOffsets) {
  struct Case { Integer item; const char* title; const char* foot; double footX; };
  const Case cases[] = {
      {0, "            Pressure at Locations on Mountain             ", "1013 mb", 28},
      {1, "             Altitude at Locations on Mountain              ", ".00 km", 28},
      {2, "          Temperature at Locations on Mountain         ", "-5.00ºC", 23},
      {3, "Dew Point Temperature at Locations on Mountain", "-10.00ºC", 23},
      {4, "      Relative Humidity at Locations on Mountain     ", "68%", 48},
      {5, "          Mixing Ratio at Locations on Mountain          ", "1.77 g/kg", 28},
      {6, "         Amount of Precipitation Leaving Cloud          ", ".00 g/kg", 28},
  };
  for (const Case& k : cases) {
    // At these choices nothing falls, so no total line is drawn and the lee foot repeats the
    // windward one.
    MountainsChoices c = Choices(60, 250, 200);  // -5 ºC over -10 ºC, no precipitation
    c.variable = k.item;
    const MountainCrossing x = Draw(c);
    ASSERT_EQ(x.totalPrecipitation, 0);
    ASSERT_EQ(StringsOf(QString::fromUtf8(k.title)).size(), 1u) << k.item;
    EXPECT_TRUE(StringsOf(QString::fromUtf8("Total Precipitation Per Air Parcel = .00 g/kg")).empty());
    const auto values = ValueTexts();
    ASSERT_EQ(values.size(), 9u) << k.item;
    EXPECT_EQ(values[0].Text, QString::fromUtf8(k.foot)) << k.item;
    // Most foot values stand 80 px left of the tick at 108. Negative temperatures and dew points
    // stand 5 px further left, and humidity 60 px left.
    EXPECT_EQ(values[0].Args, (std::vector<double>{k.footX, 645})) << k.item;
    EXPECT_EQ(values[8].Text, QString::fromUtf8(k.foot)) << k.item;  // the lee repeats it
    EXPECT_EQ(values[8].Args, (std::vector<double>{598, 645})) << k.item;
  }
  // A windward temperature of zero or above stands 80 px left of its point.
  MountainsChoices warm = Choices(10, 450, 350);
  warm.variable = 2;
  Draw(warm);
  EXPECT_EQ(ValueTexts()[0].Text, QStringLiteral("15.00ºC"));
  EXPECT_EQ(ValueTexts()[0].Args[0], 28);
  // The peak is labelled on the windward side.
  EXPECT_EQ(ValueTexts()[4].Args, (std::vector<double>{270, 645 - 60.5}));
}

TEST_F(MountainsDrawing, ReadOutOffLeavesTheSceneAlone) {
  MountainsChoices c = Choices(30, 550, 500);
  c.readOut = false;
  Draw(c);
  // Only the wind arrow's two labels remain.
  EXPECT_EQ(g.Strings(), (std::vector<QString>{QStringLiteral("Wind"), QStringLiteral("Direction")}));
  // No brown lines remain, so the location ticks go along with the read-out.
  for (const DrawCall& d : g.Calls("DrawLine")) EXPECT_NE(d.ForeColor, RGB(80, 40, 0));
}

TEST_F(MountainsDrawing, PassesWithTheSameInputsDrawTheSame) {
  const MountainsChoices c = Choices(70, 500, 420);
  Draw(c);
  const auto first = g.Calls();
  // A different drawing in between checks that nothing kept from it changes a later one. Only the
  // operations and their arguments are compared.
  Draw(Choices(90, 600, 600));  // anything in between
  Draw(c);
  ASSERT_EQ(g.Calls().size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(g.Calls()[i].Op, first[i].Op) << i;
    EXPECT_EQ(g.Calls()[i].Args, first[i].Args) << i;
  }
}

}  // namespace
}  // namespace orsolan
