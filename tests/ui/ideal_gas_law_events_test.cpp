// The Ideal Gas Law tab in the main window: its sliders with their coupling through
// saturation, its check boxes, its canvas and saving its diagram.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>

#include "app/Orsolan.h"
#include "export/DiagramExport.h"
#include "platform/MsgBox.h"
#include "platform/Picture.h"
#include "platform/PictureExport.h"
#include "platform/RecordingGraphics.h"
#include "platform/Text.h"
#include "support/FreshWindow.h"
#include "support/QtPrinters.h"
#include "tabs/ideal_gas_law/IdealGasLawTab.h"

namespace orsolan {
namespace {

using testing::FreshOrsolan;

constexpr double kUnset = -999;  // marks the parcel arrays to see whether an ascent ran

// The main window on screen at the Ideal Gas Law tab, counting the paints of its canvas.
class IdealGasLawTabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w = &FreshOrsolan();
    Canvas* canvas = w->GasLawCanvasB();
    ASSERT_NE(canvas, nullptr);
    canvas->Paint = [this, paint = canvas->Paint](Canvas& c, Graphics& g) {
      ++paints;
      paint(c, g);
    };
    w->show();
    w->NavigationTabPanel()->SetValue(2);
    Settle();
  }
  void TearDown() override { w->hide(); }

  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }

  // Sets the two surface sliders, lets the window settle and starts counting afresh.
  void Start(Integer temperature, Integer water) {
    w->SfcTempScrollBarB()->SetValue(temperature);
    w->WaterPercentScrollBarB()->SetValue(water);
    Settle();
    ASSERT_EQ(w->SfcTempScrollBarB()->Value(), temperature);
    ASSERT_EQ(w->WaterPercentScrollBarB()->Value(), water);
    w->pT(1013) = kUnset;
    paints = 0;
  }

  Integer Temperature() const { return w->SfcTempScrollBarB()->Value(); }
  Integer Water() const { return w->WaterPercentScrollBarB()->Value(); }
  double SurfaceDewPoint(double t, double percent) const {
    return w->CalculateDewpointTemperature(1013, MixingRatioOfWaterShare(percent), t);
  }

  // The parcel was lifted from these slider values.
  void ExpectLiftedFrom(Integer temperature, Integer water) const {
    EXPECT_DOUBLE_EQ(w->pT(1013), temperature / 10.0);
    EXPECT_DOUBLE_EQ(w->pTd(1013), SurfaceDewPoint(temperature / 10.0, water / 100.0));
    EXPECT_LE(w->pTd(1013), w->pT(1013));
  }

  Orsolan* w = nullptr;
  int paints = 0;
};

TEST_F(IdealGasLawTabTest, WaterAboveSaturationWarmsTheParcelThenTrimsTheWater) {
  Start(100, 100);
  w->WaterPercentScrollBarB()->SetValue(175);
  Settle();
  EXPECT_EQ(Temperature(), 154);
  EXPECT_EQ(Water(), 174);
  EXPECT_EQ(w->SfcTempOutLabelB()->Text(), "15.4ºC");
  EXPECT_EQ(w->WaterPercentOutLabelB()->Text(), "1.74%");
  ExpectLiftedFrom(154, 174);
  EXPECT_GE(paints, 1);

  // One more step: the dew point lies less than 0.1 ºC above 15.4 ºC, so the temperature
  // slider stays where it is; the water still goes back to saturation, and the parcel and
  // the diagram follow.
  Start(154, 174);
  w->WaterPercentScrollBarB()->SetValue(175);
  Settle();
  EXPECT_EQ(Temperature(), 154);
  EXPECT_EQ(Water(), 174);
  EXPECT_EQ(w->WaterPercentOutLabelB()->Text(), "1.74%");
  ExpectLiftedFrom(154, 174);
  EXPECT_GE(paints, 1);
}

// The water slider dragged one way from several temperatures, as a learner does: after
// every step the parcel is the one the sliders show, never supersaturated, the read-outs
// say so, and the diagram is painted anew.
TEST_F(IdealGasLawTabTest, EveryWaterStepLeavesTheParcelOfTheSliders) {
  for (Integer startT : {0, 50, 100, 154, 200, 222, 280}) {
    Start(startT, 0);
    for (Integer water = 1; water <= 300; ++water) {
      SCOPED_TRACE(::testing::Message() << "from " << startT << ", water to " << water);
      paints = 0;
      w->WaterPercentScrollBarB()->SetValue(water);
      Settle();
      ExpectLiftedFrom(Temperature(), Water());
      EXPECT_EQ(w->SfcTempOutLabelB()->Text(), Format(Temperature() / 10.0, "##.0") + QStringLiteral("ºC"));
      EXPECT_EQ(w->WaterPercentOutLabelB()->Text(), Format(Water() / 100.0, "#.00") + QStringLiteral("%"));
      ASSERT_GE(paints, 1);
      if (HasFailure()) return;
    }
  }
}

TEST_F(IdealGasLawTabTest, CouplingChainsEndAtOrBelowSaturation) {
  struct Case {
    Integer startT, startWater;
    bool moveTemperature;
    Integer to, endT, endWater;
  };
  const Case cases[] = {
      {150, 150, true, 100, 100, 121},  // cooled below the dew point: water to saturation
      {100, 100, false, 300, 240, 299}, // the most water: 24.0 ºC
      {300, 300, true, 0, 0, 60},       // the coldest
  };
  for (const Case& k : cases) {
    Start(k.startT, k.startWater);
    (k.moveTemperature ? w->SfcTempScrollBarB() : w->WaterPercentScrollBarB())->SetValue(k.to);
    Settle();
    EXPECT_EQ(Temperature(), k.endT) << k.to;
    EXPECT_EQ(Water(), k.endWater) << k.to;
    ExpectLiftedFrom(k.endT, k.endWater);
    EXPECT_GE(paints, 1);
  }
}

TEST_F(IdealGasLawTabTest, UnsaturatedMovesLiftTheParcelAndWriteTheirLabels) {
  Start(100, 100);
  w->SfcTempScrollBarB()->SetValue(0);  // 1.00 % is above saturation at 0 ºC
  Settle();
  EXPECT_EQ(w->SfcTempOutLabelB()->Text(), ".0ºC");
  EXPECT_EQ(Water(), 60);  // saturation at 0 ºC is 0.60 %

  Start(100, 100);
  w->WaterPercentScrollBarB()->SetValue(0);
  Settle();
  EXPECT_EQ(w->WaterPercentOutLabelB()->Text(), ".00%");
  EXPECT_EQ(Temperature(), 100);
  EXPECT_DOUBLE_EQ(w->pTd(1013), -273.15);  // no vapour: the ascent still runs
  EXPECT_DOUBLE_EQ(w->pT(1013), 10);
  EXPECT_GE(paints, 1);

  Start(0, 0);
  w->SfcTempScrollBarB()->SetValue(300);
  Settle();
  EXPECT_EQ(w->SfcTempOutLabelB()->Text(), "30.0ºC");
  ExpectLiftedFrom(300, 0);
}

TEST_F(IdealGasLawTabTest, PressureSliderOnlyRelabelsAndRepaints) {
  Start(100, 100);
  w->PressureScrollBarB()->SetValue(500);
  Settle();
  EXPECT_EQ(w->PressureOutLabelB()->Text(), "500 mb");
  EXPECT_EQ(w->pT(1013), kUnset);
  EXPECT_GE(paints, 1);
}

TEST_F(IdealGasLawTabTest, CheckBoxesRepaintAndTheTwoLatticesExcludeEachOther) {
  CheckBox* plain = w->ShowMoleculesCheckBoxB();
  CheckBox* coloured = w->ChemicalCompositionCheckBoxB();
  for (CheckBox* box : {w->ShowAtmPropertiesCheckBoxB(), w->ShowExternalPressureCheckBoxB(),
                        w->ShowParcelPressureCheckBoxB(), plain, coloured}) {
    Start(100, 100);
    box->SetValue(true);
    Settle();
    EXPECT_GE(paints, 1) << box->Name().toStdString();
    EXPECT_EQ(w->pT(1013), kUnset);
  }
  // The last one ticked unticked the other.
  EXPECT_TRUE(coloured->Value());
  EXPECT_FALSE(plain->Value());
  plain->SetValue(true);
  EXPECT_FALSE(coloured->Value());
  plain->SetValue(false);  // unticking touches nothing else
  EXPECT_FALSE(coloured->Value());
  coloured->SetValue(true);
  EXPECT_FALSE(plain->Value());
}

TEST_F(IdealGasLawTabTest, CanvasDrawsTheChoicesOfItsControls) {
  w->PressureScrollBarB()->SetValue(400);
  w->WaterPercentScrollBarB()->SetValue(50);
  w->ShowAtmPropertiesCheckBoxB()->SetValue(true);
  w->ShowParcelPressureCheckBoxB()->SetValue(true);
  w->ChemicalCompositionCheckBoxB()->SetValue(true);
  const IdealGasLawChoices c = ReadIdealGasLawChoices(*w);
  EXPECT_EQ(c.pressure, 400);
  EXPECT_EQ(c.water, 50);
  EXPECT_TRUE(c.atmProperties && c.parcelPressure && c.composition);
  EXPECT_FALSE(c.externalPressure || c.molecules);

  RecordingGraphics painted(700, 685), direct(700, 685);
  w->GasLawCanvasB_Paint(*w->GasLawCanvasB(), painted);
  DrawIdealGasLaw(direct, *w, *w, c);
  ASSERT_EQ(painted.Calls().size(), direct.Calls().size());
  EXPECT_EQ(painted.Strings(), direct.Strings());
  const auto texts = painted.Strings();
  EXPECT_NE(std::find(texts.begin(), texts.end(), QStringLiteral("400 mb")), texts.end());
}

TEST_F(IdealGasLawTabTest, SaveDiagramSavesThisTab) {
  QTemporaryDir dir;
  const auto previousDialog = SetSaveFileDialog([&](const QStringList& filters, const QString&) {
    return std::optional<SaveFileChoice>(SaveFileChoice{dir.filePath("gas"), filters.front()});
  });
  QStringList messages;
  const auto previousMsgBox = SetMsgBoxHandler([&](const QString& t) { messages << t; });

  w->ShowMoleculesCheckBoxB()->SetValue(true);
  w->WhiteBackground = true;
  EXPECT_TRUE(w->_FileSaveDiagram_Action());
  EXPECT_EQ(messages, QStringList{SavedText()});
  Picture expected(800, 700);
  DrawIdealGasLawTab(*w, expected.Graphics());
  EXPECT_EQ(QImage(dir.filePath("gas.png")).convertToFormat(QImage::Format_RGB32), expected.Image());
  EXPECT_DOUBLE_EQ(w->centerX, 400);

  SetSaveFileDialog(previousDialog);
  SetMsgBoxHandler(previousMsgBox);
}

}  // namespace
}  // namespace orsolan
