// The Vertical Atmosphere tab in the main window: its choosers, its canvas and saving
// its diagram.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <functional>

#include "app/Orsolan.h"
#include "export/DiagramExport.h"
#include "platform/PictureExport.h"
#include "platform/MsgBox.h"
#include "platform/Picture.h"
#include "platform/RecordingGraphics.h"
#include "support/FreshWindow.h"
#include "support/QtPrinters.h"
#include "tabs/vertical_atmosphere/VerticalAtmosphereTab.h"

namespace orsolan {
namespace {

using testing::FreshOrsolan;

// The main window on screen at the Vertical Atmosphere tab, counting the paints of its
// canvas.
class VerticalAtmosphereTabTest : public ::testing::Test {
 protected:
  // Wraps the canvas's Paint so every paint is counted, then shows the window on tab 1 and
  // settles. The counter is cleared last, so each test counts only the paints it causes itself.
  void SetUp() override {
    Orsolan& win = FreshOrsolan();
    w = &win;
    Canvas* canvas = w->VerticalAtmosphereCanvasA();
    ASSERT_NE(canvas, nullptr);
    // The previous Paint is captured by value, so the wrapper still draws through it after
    // counting.
    canvas->Paint = [this, paint = canvas->Paint](Canvas& c, Graphics& g) {
      ++paints;
      paint(c, g);
    };
    w->show();
    w->NavigationTabPanel()->SetValue(1);
    Settle();
    paints = 0;
  }
  void TearDown() override { w->hide(); }

  // Runs the event loop three times, so that repaints queued while handling earlier events are
  // also done before a check.
  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }

  Orsolan* w = nullptr;
  int paints = 0;
};

// Every chooser must repaint the canvas. Only the five popup menus replace the text in the
// challenge text area; the grid check box leaves typed text alone.
TEST_F(VerticalAtmosphereTabTest, EveryChooserRepaintsAndOnlyThePopupsRefillTheText) {
  TextArea* text = w->ChallengeTextAreaA();
  ASSERT_NE(text, nullptr);
  struct Case { const char* control; std::function<void()> change; bool refillsText; };
  const Case cases[] = {
      {"Profile1PopupMenuA", [&] { w->Profile1PopupMenuA()->SetListIndex(3); }, true},
      {"Variable1PopupMenuA", [&] { w->Variable1PopupMenuA()->SetListIndex(2); }, true},
      {"Profile2PopupMenuA", [&] { w->Profile2PopupMenuA()->SetListIndex(6); }, true},
      {"Variable2PopupMenuA", [&] { w->Variable2PopupMenuA()->SetListIndex(6); }, true},
      {"VerticalAxisPopupMenuA", [&] { w->VerticalAxisPopupMenuA()->SetListIndex(2); }, true},
      {"GridCheckBoxA", [&] { w->GridCheckBoxA()->SetValue(true); }, false},
  };
  const QString typed = QStringLiteral("typed by the user");
  for (const Case& k : cases) {
    // Typed text is put back before each case, so a refill shows up as a change from it.
    text->SetText(typed);
    paints = 0;
    k.change();
    Settle();
    EXPECT_GE(paints, 1) << k.control;
    const QString shown = text->Text();
    // Rewrites the text area with the text for the current choices. A popup case must already have
    // shown exactly that text; the grid case must still have shown the typed text.
    w->InfoTextA();  // what the tab's text is for the choices now
    EXPECT_EQ(shown, k.refillsText ? text->Text() : typed) << k.control;
    EXPECT_NE(text->Text(), typed);
  }
}

TEST_F(VerticalAtmosphereTabTest, CanvasDrawsTheChoicesOfItsControls) {
  w->Profile1PopupMenuA()->SetListIndex(4);
  w->Variable1PopupMenuA()->SetListIndex(3);
  w->Profile2PopupMenuA()->SetListIndex(6);
  w->Variable2PopupMenuA()->SetListIndex(5);
  w->VerticalAxisPopupMenuA()->SetListIndex(1);
  w->GridCheckBoxA()->SetValue(true);
  // The choices are read back from the controls and must equal the indices and check state set
  // above.
  const VerticalAtmosphereChoices c = ReadVerticalAtmosphereChoices(*w);
  EXPECT_EQ(c.profile1, 4);
  EXPECT_EQ(c.variable1, 3);
  EXPECT_EQ(c.profile2, 6);
  EXPECT_EQ(c.variable2, 5);
  EXPECT_EQ(c.verticalAxis, 1);
  EXPECT_TRUE(c.grid);

  // Both recorders get the same size, so the canvas's paint handler and a direct draw with the
  // same choices should issue the same calls.
  RecordingGraphics painted(750, 685), direct(750, 685);
  w->VerticalAtmosphereCanvasA_Paint(*w->VerticalAtmosphereCanvasA(), painted);
  DrawVerticalAtmosphere(direct, *w, *w, c);
  ASSERT_EQ(painted.Calls().size(), direct.Calls().size());
  EXPECT_EQ(painted.Strings(), direct.Strings());
  // Comparing the last line drawn checks its coordinates, not just how many calls were made.
  EXPECT_EQ(painted.Calls("DrawLine").back().Args, direct.Calls("DrawLine").back().Args);
}

TEST_F(VerticalAtmosphereTabTest, SaveDiagramSavesThisTabAndIsRefusedOnOverviewAndAbout) {
  QTemporaryDir dir;
  int dialogs = 0;
  // The stub dialog counts each call and always answers with tab.png and the first offered filter.
  const auto previousDialog = SetSaveFileDialog([&](const QStringList& filters, const QString&) {
    ++dialogs;
    return std::optional<SaveFileChoice>(SaveFileChoice{dir.filePath("tab.png"), filters.front()});
  });
  QStringList messages;
  const auto previousMsgBox = SetMsgBoxHandler([&](const QString& t) { messages << t; });

  // Beneath the diagram the picture shows what the canvas shows on screen.
  EXPECT_TRUE(w->_FileSaveDiagram_Action());
  // Pixel (2, 2) lies outside the diagram itself, so the saved file must match the on-screen
  // background there.
  const QColor onScreen = w->VerticalAtmosphereCanvasA()->grab().toImage().pixelColor(2, 2);
  EXPECT_EQ(QImage(dir.filePath("tab.png")).pixelColor(2, 2), onScreen);

  w->WhiteBackground = true;
  w->VerticalAxisPopupMenuA()->SetListIndex(2);
  Settle();
  paints = 0;
  messages.clear();
  EXPECT_TRUE(w->_FileSaveDiagram_Action());
  EXPECT_EQ(messages, QStringList{SavedText()});
  // With WhiteBackground set, the whole saved file must equal the tab drawn into an 800 by 700
  // picture.
  Picture expected(800, 700);
  DrawVerticalAtmosphereTab(*w, expected.Graphics());
  EXPECT_EQ(QImage(dir.filePath("tab.png")).convertToFormat(QImage::Format_RGB32), expected.Image());
  Settle();
  EXPECT_EQ(paints, 0);  // saving leaves the screen alone

  // Tabs 0 and 7 refuse to save with a message and never open the dialog, so the count stays at
  // the two saves above.
  for (int tab : {0, 7}) {
    messages.clear();
    w->NavigationTabPanel()->SetValue(tab);
    EXPECT_FALSE(w->_FileSaveDiagram_Action());
    EXPECT_EQ(messages, QStringList{SaveRefusedText()});
  }
  EXPECT_EQ(dialogs, 2);
  // Restores the earlier handlers so later tests get them back.
  SetSaveFileDialog(previousDialog);
  SetMsgBoxHandler(previousMsgBox);
}

}  // namespace
}  // namespace orsolan
