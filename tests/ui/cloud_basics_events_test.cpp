// The Cloud Basics tab in the main window: its sliders, switches, parcel dragging and
// saving its diagram.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <utility>

#include "app/Orsolan.h"
#include "export/DiagramExport.h"
#include "platform/MsgBox.h"
#include "platform/Picture.h"
#include "platform/PictureExport.h"
#include "platform/RecordingGraphics.h"
#include "support/FreshWindow.h"
#include "support/QtPrinters.h"
#include "tabs/cloud_basics/CloudBasicsTab.h"

namespace orsolan {
namespace {

using testing::FreshOrsolan;

// The main window on screen at the Cloud Basics tab, counting the paints of its canvas
// and the parcel ascents (through a mark left in the parcel arrays).
class CloudBasicsTabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w = &FreshOrsolan();
    Canvas* canvas = w->CloudBasicsCanvasC();
    ASSERT_NE(canvas, nullptr);
    canvas->Paint = [this, paint = canvas->Paint](Canvas& c, Graphics& g) {
      ++paints;
      paint(c, g);
    };
    w->show();
    w->NavigationTabPanel()->SetValue(3);
    Settle();
    paints = 0;
  }
  void TearDown() override { w->hide(); }

  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  // Marks the arrays so that the next ascent shows.
  void Mark() { w->pT(1013) = -999; }
  bool Lifted() const { return w->pT(1013) != -999; }

  Orsolan* w = nullptr;
  int paints = 0;
};

TEST_F(CloudBasicsTabTest, SurfaceSlidersWriteTheirLabelsAndLiftTheParcel) {
  Mark();
  w->SfcTempScrollBarC()->SetValue(455);
  Settle();
  EXPECT_EQ(w->SfcTempOutLabelC()->Text(), "25.5ºC");
  EXPECT_TRUE(Lifted());
  EXPECT_DOUBLE_EQ(w->pT(1013), 25.5);
  EXPECT_DOUBLE_EQ(w->pTd(1013), 10);
  EXPECT_GE(paints, 1);

  Mark();
  w->SfcTdScrollBarC()->SetValue(5);
  EXPECT_EQ(w->SfcTdOutLabelC()->Text(), "-19.5ºC");
  EXPECT_DOUBLE_EQ(w->pTd(1013), -19.5);

  // Equal values pass: a parcel saturated at the surface.
  w->SfcTempScrollBarC()->SetValue(5);
  EXPECT_EQ(w->SfcTdScrollBarC()->Value(), 5);
  EXPECT_EQ(w->iLCL, 1013);
}

TEST_F(CloudBasicsTabTest, DewPointRuleMovesTheOtherSliderToTheSameValue) {
  ASSERT_EQ(w->SfcTdScrollBarC()->Value(), 300);
  w->SfcTempScrollBarC()->SetValue(299);
  EXPECT_EQ(w->SfcTdScrollBarC()->Value(), 299);
  EXPECT_EQ(w->SfcTdOutLabelC()->Text(), "9.9ºC");
  EXPECT_EQ(w->SfcTempOutLabelC()->Text(), "9.9ºC");
  EXPECT_DOUBLE_EQ(w->pT(1013), 9.9);
  EXPECT_DOUBLE_EQ(w->pTd(1013), 9.9);

  w->SfcTdScrollBarC()->SetValue(420);
  EXPECT_EQ(w->SfcTempScrollBarC()->Value(), 420);
  EXPECT_EQ(w->SfcTempOutLabelC()->Text(), "22.0ºC");
  EXPECT_DOUBLE_EQ(w->pT(1013), 22);
  EXPECT_DOUBLE_EQ(w->pTd(1013), 22);
}

TEST_F(CloudBasicsTabTest, PressureSliderAndSwitchesOnlyRepaint) {
  Mark();
  w->AltitudeScrollBarC()->SetValue(500);
  Settle();
  EXPECT_EQ(w->AltitudeOutLabelC()->Text(), "500 mb");
  EXPECT_GE(paints, 1);
  EXPECT_FALSE(Lifted());
  EXPECT_DOUBLE_EQ(w->zP, 500);

  for (CheckBox* box : {w->ShowAtmDataCheckBoxC(), w->ShowParcelTemperatureCheckBoxC(),
                        w->ShowIsobarsCheckBoxC(), w->ShowCloudCheckBoxC(), w->ShowWarmingCheckBoxC()}) {
    paints = 0;
    box->SetValue(!box->Value());
    Settle();
    EXPECT_GE(paints, 1);
    EXPECT_FALSE(Lifted());
  }
  const CloudBasicsChoices c = ReadCloudBasicsChoices(*w);
  EXPECT_EQ(c.parcelLevel, 500);
  EXPECT_TRUE(c.atmData && c.isobars && c.cloud);
  EXPECT_FALSE(c.parcelTemperature || c.warming);
}

TEST_F(CloudBasicsTabTest, DraggingTheParcelAlongThePressureAxis) {
  Canvas& canvas = *w->CloudBasicsCanvasC();
  canvas.resize(700, 685);
  ScrollBar& level = *w->AltitudeScrollBarC();

  EXPECT_FALSE(w->CloudBasicsCanvasC_MouseDown(canvas, 55, 325));
  EXPECT_EQ(level.Value(), 1013);
  EXPECT_TRUE(w->CloudBasicsCanvasC_MouseDown(canvas, 70, 325));
  EXPECT_EQ(level.Value(), 450);
  EXPECT_EQ(w->AltitudeOutLabelC()->Text(), "450 mb");

  w->CloudBasicsCanvasC_MouseDrag(canvas, 84, 100);
  EXPECT_EQ(level.Value(), 221);
  w->CloudBasicsCanvasC_MouseDrag(canvas, 200, 400);  // off the band: ignored
  EXPECT_EQ(level.Value(), 221);
  w->CloudBasicsCanvasC_MouseDrag(canvas, 70, 54);  // past the top: held at 200 mb
  EXPECT_EQ(level.Value(), 200);
  w->CloudBasicsCanvasC_MouseDrag(canvas, 70, 597);  // past the foot: held at 1013 mb
  EXPECT_EQ(level.Value(), 1013);
}

// The parcel is drawn where the pointer is: the level set is the one the pressure axis
// reads at the pointer, within a pixel, on the design canvas and on a larger one.
TEST_F(CloudBasicsTabTest, TheDraggedParcelStaysUnderThePointer) {
  Canvas& canvas = *w->CloudBasicsCanvasC();
  ScrollBar& level = *w->AltitudeScrollBarC();
  for (const auto& [width, height] : {std::pair{700, 685}, std::pair{1000, 900}}) {
    canvas.resize(width, height);
    const CloudBasicsLayout L = LayOutCloudBasics(width, height, w->cLog10);
    const int x = static_cast<int>(L.left);
    // Pointing at a pressure label's tick sets that label's level.
    for (const int mb : {300, 400, 500, 700, 900}) {
      level.SetValue(1013);
      const int y = static_cast<int>(std::lround(L.Y(mb)));
      ASSERT_TRUE(w->CloudBasicsCanvasC_MouseDown(canvas, x, y)) << mb;
      EXPECT_NEAR(L.Y(static_cast<double>(level.Value())), L.Y(mb), 1) << mb << " at " << height;
    }
    // A press on the parcel itself leaves it where it is, however often it comes.
    for (const Integer mb : {201, 250, 450, 606, 850, 1000, 1012}) {
      level.SetValue(mb);
      const int y = static_cast<int>(std::lround(L.Y(static_cast<double>(mb))));
      for (int press = 0; press < 3; ++press) {
        ASSERT_TRUE(w->CloudBasicsCanvasC_MouseDown(canvas, x, y));
        EXPECT_EQ(level.Value(), mb) << "press " << press << " at " << height;
      }
    }
  }
}

// A claimed drag that leaves the axis above its top or below its foot takes the parcel
// to the end, however fast the pointer moved; a press there still misses.
TEST_F(CloudBasicsTabTest, AFastDragPastAnAxisEndReachesIt) {
  Canvas& canvas = *w->CloudBasicsCanvasC();
  canvas.resize(700, 685);
  ScrollBar& level = *w->AltitudeScrollBarC();
  ASSERT_TRUE(w->CloudBasicsCanvasC_MouseDown(canvas, 70, 150));
  w->CloudBasicsCanvasC_MouseDrag(canvas, 70, 10);
  EXPECT_EQ(level.Value(), 200);
  w->CloudBasicsCanvasC_MouseDrag(canvas, 75, 150);
  EXPECT_NE(level.Value(), 200);
  w->CloudBasicsCanvasC_MouseDrag(canvas, 65, 684);
  EXPECT_EQ(level.Value(), 1013);
  w->CloudBasicsCanvasC_MouseDrag(canvas, 70, -40);
  EXPECT_EQ(level.Value(), 200);
  w->CloudBasicsCanvasC_MouseDrag(canvas, 90, 684);  // beside the band: ignored
  EXPECT_EQ(level.Value(), 200);

  level.SetValue(600);
  EXPECT_FALSE(w->CloudBasicsCanvasC_MouseDown(canvas, 70, 10));
  EXPECT_FALSE(w->CloudBasicsCanvasC_MouseDown(canvas, 70, 684));
  EXPECT_EQ(level.Value(), 600);
}

TEST_F(CloudBasicsTabTest, SaveDiagramSavesThisTab) {
  QTemporaryDir dir;
  const auto previousDialog = SetSaveFileDialog([&](const QStringList& filters, const QString&) {
    return std::optional<SaveFileChoice>(SaveFileChoice{dir.filePath("cloud.png"), filters.front()});
  });
  QStringList messages;
  const auto previousMsgBox = SetMsgBoxHandler([&](const QString& t) { messages << t; });

  // Beneath the diagram the picture shows what the canvas shows on screen.
  EXPECT_TRUE(w->_FileSaveDiagram_Action());
  EXPECT_EQ(messages, QStringList{SavedText()});
  const QColor onScreen = w->CloudBasicsCanvasC()->grab().toImage().pixelColor(2, 2);
  EXPECT_EQ(QImage(dir.filePath("cloud.png")).pixelColor(2, 2), onScreen);

  w->AltitudeScrollBarC()->SetValue(450);
  w->ShowCloudCheckBoxC()->SetValue(true);
  w->WhiteBackground = true;
  // Once painted, as on screen before a save, so that both paints below draw what comes
  // again from the pictures the surface keeps of it.
  Picture shown(800, 700);
  DrawCloudBasicsTab(*w, shown.Graphics());
  EXPECT_TRUE(w->_FileSaveDiagram_Action());
  Picture expected(800, 700);
  DrawCloudBasicsTab(*w, expected.Graphics());
  EXPECT_EQ(QImage(dir.filePath("cloud.png")).convertToFormat(QImage::Format_RGB32), expected.Image());

  SetSaveFileDialog(previousDialog);
  SetMsgBoxHandler(previousMsgBox);
}

}  // namespace
}  // namespace orsolan
