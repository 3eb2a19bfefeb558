// The Convergence tab in the main window: its scenario popup, the overlay switches that
// keep at most one overlay on, its canvas and saving its diagram.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <functional>

#include "app/Orsolan.h"
#include "export/DiagramExport.h"
#include "platform/MsgBox.h"
#include "platform/Picture.h"
#include "platform/PictureExport.h"
#include "platform/RecordingGraphics.h"
#include "support/FreshWindow.h"
#include "support/QtPrinters.h"
#include "tabs/convergence/ConvergenceTab.h"

namespace orsolan {
namespace {

using testing::FreshOrsolan;

// The main window on screen at the Convergence tab, counting the paints of its canvas.
class ConvergenceTabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w = &FreshOrsolan();
    Canvas* canvas = w->ConvergenceCanvasF();
    ASSERT_NE(canvas, nullptr);
    canvas->Paint = [this, paint = canvas->Paint](Canvas& c, Graphics& g) {
      ++paints;
      paint(c, g);
    };
    w->show();
    w->NavigationTabPanel()->SetValue(6);
    Settle();
    paints = 0;
  }
  void TearDown() override { w->hide(); }

  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }

  // Ticks of "Convergence and Divergence", "Precipitation " and "Deserts and Rainforests".
  std::array<bool, 3> Ticks() const {
    return {w->ShowConvergenceCheckBoxF()->Value(), w->ShowPrecipitationCheckBoxF()->Value(),
            w->ShowClimateRegimesCheckBoxF()->Value()};
  }

  Orsolan* w = nullptr;
  int paints = 0;
};

TEST_F(ConvergenceTabTest, AtMostOneOverlayIsTicked) {
  EXPECT_EQ(Ticks(), (std::array<bool, 3>{false, true, false}));  // at start
  CheckBox* boxes[] = {w->ShowConvergenceCheckBoxF(), w->ShowPrecipitationCheckBoxF(),
                       w->ShowClimateRegimesCheckBoxF()};
  struct Step { int box; bool value; std::array<bool, 3> after; };
  const Step steps[] = {
      {2, true, {false, false, true}},   // deserts unticks precipitation
      {0, true, {true, false, false}},   // convergence unticks deserts
      {1, true, {false, true, false}},   // precipitation unticks convergence
      {1, false, {false, false, false}}, // unticking the only box leaves none
      {0, true, {true, false, false}},
  };
  for (const Step& s : steps) {
    paints = 0;
    boxes[s.box]->SetValue(s.value);
    Settle();
    EXPECT_EQ(Ticks(), s.after) << s.box << s.value;
    EXPECT_GE(paints, 1);
    const ConvergenceChoices c = ReadConvergenceChoices(*w);
    EXPECT_EQ((std::array<bool, 3>{c.showConvergence, c.showPrecipitation, c.showClimateRegimes}), s.after);
  }
}

TEST_F(ConvergenceTabTest, ScenarioRepaintsAndKeepsTheOverlay) {
  w->ShowClimateRegimesCheckBoxF()->SetValue(true);
  Settle();
  paints = 0;
  w->ScenarioPopupMenuF()->SetListIndex(3);
  Settle();
  EXPECT_GE(paints, 1);
  EXPECT_EQ(Ticks(), (std::array<bool, 3>{false, false, true}));

  const ConvergenceChoices c = ReadConvergenceChoices(*w);
  EXPECT_EQ(c.scenario, 3);
  RecordingGraphics painted(717, 687), direct(717, 687);
  w->ConvergenceCanvasF_Paint(*w->ConvergenceCanvasF(), painted);
  DrawConvergence(direct, *w, *w, c);
  ASSERT_EQ(painted.Calls().size(), direct.Calls().size());
  EXPECT_EQ(painted.Strings(), direct.Strings());
  EXPECT_EQ(painted.Strings().back(), "Consistent Precipitation Creates Snow Forests");
  // July has calm bands at 65ºN and 5ºN: 16 bands of three arrows, each three lines.
  int grey = 0;
  for (const DrawCall& call : painted.Calls("DrawLine")) grey += call.ForeColor == RGB(100, 100, 100);
  EXPECT_EQ(grey, 16 * 9);

  // The canvas draws at its own size; the drawing writes the centre and the drag.
  w->Cd = 0;
  RecordingGraphics resized(900, 600);
  w->ConvergenceCanvasF_Paint(*w->ConvergenceCanvasF(), resized);
  EXPECT_DOUBLE_EQ(w->centerX, (900 + 65 - 180) / 2.0);
  EXPECT_DOUBLE_EQ(w->centerY, 300);
  EXPECT_DOUBLE_EQ(w->Cd, 0.02);
}

TEST_F(ConvergenceTabTest, SaveDiagramDrawsThisTabAt800By700) {
  QTemporaryDir dir;
  int dialogs = 0;
  const auto previousDialog = SetSaveFileDialog([&](const QStringList& filters, const QString&) {
    ++dialogs;
    return std::optional<SaveFileChoice>(SaveFileChoice{dir.filePath("conv"), filters.front()});
  });
  QStringList messages;
  const auto previousMsgBox = SetMsgBoxHandler([&](const QString& t) { messages << t; });

  w->ShowConvergenceCheckBoxF()->SetValue(true);
  w->ScenarioPopupMenuF()->SetListIndex(1);
  Settle();
  const QColor onScreen = w->ConvergenceCanvasF()->grab().toImage().pixelColor(2, 2);
  paints = 0;
  EXPECT_TRUE(w->_FileSaveDiagram_Action());
  EXPECT_EQ(messages, QStringList{SavedText()});
  EXPECT_EQ(dialogs, 1);
  EXPECT_DOUBLE_EQ(w->centerX, 352.5);
  EXPECT_DOUBLE_EQ(w->centerY, 350);

  Picture expected(800, 700, 32, kWindowBackground);
  DrawConvergenceTab(*w, expected.Graphics());
  const QImage saved = QImage(dir.filePath("conv.png")).convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(saved.size(), QSize(800, 700));
  EXPECT_EQ(saved, expected.Image());
  // Beneath the diagram the picture shows what the canvas shows on screen.
  EXPECT_EQ(saved.pixelColor(2, 2), onScreen);
  Settle();
  EXPECT_EQ(paints, 0);  // saving leaves the screen alone

  SetSaveFileDialog(previousDialog);
  SetMsgBoxHandler(previousMsgBox);
}

}  // namespace
}  // namespace orsolan
