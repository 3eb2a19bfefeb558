// The Mountains tab in the main window: its sliders' read-outs and dew-point rule, its
// choosers, its canvas and its saved diagram.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>

#include "app/Orsolan.h"
#include "export/DiagramExport.h"
#include "platform/RecordingGraphics.h"
#include "support/FreshWindow.h"
#include "support/QtPrinters.h"
#include "tabs/mountains/MountainsTab.h"

namespace orsolan {
namespace {

using testing::FreshOrsolan;

// The main window on screen at the Mountains tab, counting the paints of its canvas.
class MountainsTabTest : public ::testing::Test {
 protected:
  // SetUp wraps the canvas's Paint so that each paint bumps `paints` and then runs the previous
  // handler. It then shows the window and selects tab index 5. Because the wrap happens before the
  // tab switch, the opening paint is counted. ASSERT_NE ends SetUp early if the canvas is missing,
  // so no test touches a null canvas.
  void SetUp() override {
    w = &FreshOrsolan();
    Canvas* canvas = w->MechanicalLiftingCanvasE();
    ASSERT_NE(canvas, nullptr);
    // The old Paint is copied into the init-capture, so the new lambda calls the earlier handler
    // and not itself.
    canvas->Paint = [this, paint = canvas->Paint](Canvas& c, Graphics& g) {
      ++paints;
      paint(c, g);
    };
    w->show();
    w->NavigationTabPanel()->SetValue(5);
    Settle();
  }
  void TearDown() override { w->hide(); }

  // Three rounds of event processing let queued paints and handlers run before a test checks
  // counts or labels.
  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }

  Orsolan* w = nullptr;
  int paints = 0;
};

// The tab switch in SetUp must already have painted once. On the opening sliders the drawn
// crossing has height 1, temperature 15 and dew point 5 at location 1. The third DrawString is the
// title, padded with spaces exactly as drawn.
TEST_F(MountainsTabTest, SelectingTheTabPaintsTheOpeningDiagram) {
  EXPECT_GE(paints, 1);
  RecordingGraphics g(700, 685);
  const MountainCrossing x = DrawMountainsTab(*w, g);
  EXPECT_EQ(x.mtnHeight, 1);
  EXPECT_EQ(x.locationData(kRowTemperature, 1), 15);
  EXPECT_EQ(x.locationData(kRowDewPoint, 1), 5);
  EXPECT_EQ(g.Calls("DrawString")[2].Text,
            QStringLiteral("      Relative Humidity at Locations on Mountain     "));
}

// The slider value is in tenths of a km: 15 reads "1.5 km" and 10 reads "1.0 km", so whole values
// still show one decimal. Resetting `paints` per case makes each change prove its own repaint.
TEST_F(MountainsTabTest, HeightReadOutKeepsOneDecimal) {
  ScrollBar& height = *w->MtnHeightScrollBarE();
  Label& label = *w->MtnHeightOutLabelE();
  EXPECT_EQ(label.Text(), QStringLiteral("1.0 km"));  // as the window opens
  const std::pair<Integer, const char*> cases[] = {{15, "1.5 km"}, {90, "9.0 km"}, {10, "1.0 km"}};
  for (const auto& [value, text] : cases) {
    paints = 0;
    height.SetValue(value);
    Settle();
    EXPECT_EQ(label.Text(), QString::fromUtf8(text)) << value;
    EXPECT_GE(paints, 1) << value;
  }
}

// These sliders count tenths of a degree up from -30 ºC: 600 gives 600 / 10 - 30 = 30.0 ºC and 0
// gives -30.0 ºC. The labels are checked straight after SetValue, with no Settle.
TEST_F(MountainsTabTest, TemperatureReadOutsAtTheSliderEnds) {
  w->SfcTempScrollBarE()->SetValue(600);
  EXPECT_EQ(w->SfcTempOutLabelE()->Text(), QString::fromUtf8("30.0ºC"));
  w->SfcTdScrollBarE()->SetValue(0);
  EXPECT_EQ(w->SfcTdOutLabelE()->Text(), QString::fromUtf8("-30.0ºC"));
}

// From 350 / 350 (5.0 ºC each), lowering the temperature to 349 drags the dew point down with it.
// Raising the dew point to 351 drags the temperature up. Both sliders and both labels therefore
// end on the moved value, 4.9 or 5.1 ºC.
TEST_F(MountainsTabTest, DewPointRuleMovesTheOtherSlider) {
  ScrollBar& t = *w->SfcTempScrollBarE();
  ScrollBar& td = *w->SfcTdScrollBarE();
  struct Case { const char* name; std::function<void()> step; Integer both; const char* text; };
  const Case cases[] = {
      {"temperature down", [&] { t.SetValue(349); }, 349, "4.9ºC"},
      {"dew point up", [&] { td.SetValue(351); }, 351, "5.1ºC"},
  };
  for (const Case& k : cases) {
    // Because the rule can drag one slider along, the dew point is set both before and after the
    // temperature. That leaves both at 350 whichever pair the previous case left.
    td.SetValue(350);
    t.SetValue(350);
    td.SetValue(350);
    Settle();
    paints = 0;
    k.step();
    Settle();
    EXPECT_EQ(t.Value(), k.both) << k.name;
    EXPECT_EQ(td.Value(), k.both) << k.name;
    EXPECT_EQ(w->SfcTempOutLabelE()->Text(), QString::fromUtf8(k.text)) << k.name;
    EXPECT_EQ(w->SfcTdOutLabelE()->Text(), QString::fromUtf8(k.text)) << k.name;
    EXPECT_GE(paints, 1) << k.name;
  }
}

// Every chooser must repaint, but only the variable menu rewrites the challenge text. For the
// menu, the captured text must equal what InfoTextE writes; for each check box, the typed text
// must survive.
TEST_F(MountainsTabTest, ChoosersRepaintAndTheVariableRefillsTheText) {
  TextArea& text = *w->ChallengeTextAreaE();
  struct Case { const char* control; std::function<void()> change; bool refillsText; };
  const Case cases[] = {
      {"VariableDisplayPopupMenuE", [&] { w->VariableDisplayPopupMenuE()->SetListIndex(6); }, true},
      {"ShowIsobarsCheckBoxE", [&] { w->ShowIsobarsCheckBoxE()->SetValue(true); }, false},
      {"ShowCloudBaseCheckBoxE", [&] { w->ShowCloudBaseCheckBoxE()->SetValue(true); }, false},
      {"ShowMtnPositionCheckBoxE", [&] { w->ShowMtnPositionCheckBoxE()->SetValue(false); }, false},
  };
  const QString typed = QStringLiteral("typed by the user");
  for (const Case& k : cases) {
    text.SetText(typed);
    paints = 0;
    k.change();
    Settle();
    EXPECT_GE(paints, 1) << k.control;
    const QString shown = text.Text();
    // InfoTextE runs only after `shown` is captured. For the menu it rewrites the same text the
    // change already wrote, and for the check boxes it supplies nothing that is compared.
    w->InfoTextE();
    EXPECT_EQ(shown, k.refillsText ? text.Text() : typed) << k.control;
  }
  // The diagram reads what the choosers now hold.
  const MountainsChoices c = ReadMountainsChoices(*w);
  EXPECT_EQ(c.variable, 6);
  EXPECT_TRUE(c.isobars);
  EXPECT_TRUE(c.cloudBase);
  EXPECT_FALSE(c.readOut);
  RecordingGraphics g(700, 685);
  DrawMountainsTab(*w, g);
  // With these choices the drawing writes only the ten isobar labels, 100 to 1000 mb, and then the
  // three captions, in this order.
  EXPECT_EQ(g.Strings(), (std::vector<QString>{
      QStringLiteral("100 mb"), QStringLiteral("200 mb"), QStringLiteral("300 mb"), QStringLiteral("400 mb"),
      QStringLiteral("500 mb"), QStringLiteral("600 mb"), QStringLiteral("700 mb"), QStringLiteral("800 mb"),
      QStringLiteral("900 mb"), QStringLiteral("1000 mb"), QStringLiteral("Wind"), QStringLiteral("Direction"),
      QStringLiteral("Clouds Above")}));
}

// This slider counts tenths of g/kg, so 40 reads "4 g/kg". The drawing keeps using 2.5 g/kg: at
// 550 (25 ºC), 500 (20 ºC) and height 30 (3.0 km), the total precipitation stays near 2.87.
TEST_F(MountainsTabTest, HiddenThresholdSliderWritesOnlyItsLabel) {
  w->CriticalMixingRatioScrollBarE()->SetValue(40);
  EXPECT_EQ(w->CriticalMixingRatioOutLabelE()->Text(), QStringLiteral("4 g/kg"));
  RecordingGraphics g(700, 685);
  w->SfcTempScrollBarE()->SetValue(550);
  w->SfcTdScrollBarE()->SetValue(500);
  w->MtnHeightScrollBarE()->SetValue(30);
  EXPECT_NEAR(DrawMountainsTab(*w, g).totalPrecipitation, 2.87, 0.01);  // still 2.5 g/kg kept
}

// Entry 5 of the export table draws on a picture of the export size over the window background.
// That drawing sets the window's centre to (400, 350) and places the humidity title at (170, 45).
TEST_F(MountainsTabTest, SavedDiagramIsTheTabsDrawingOnThePicture) {
  const DiagramTable table = ExportableDiagrams(*w);
  ASSERT_TRUE(table[5].draw);
  EXPECT_EQ(table[5].background, kWindowBackground);
  RecordingGraphics g(kDiagramPictureWidth, kDiagramPictureHeight);
  table[5].draw(g);
  EXPECT_EQ(w->centerX, 400);
  EXPECT_EQ(w->centerY, 350);
  bool titled = false;
  // Each match overwrites `titled`, so the last string containing the title decides the result.
  for (const DrawCall& c : g.Calls("DrawString"))
    if (c.Text.contains(QStringLiteral("Relative Humidity")))
      titled = c.Args == std::vector<double>{170, 45};
  EXPECT_TRUE(titled);
}

}  // namespace
}  // namespace orsolan
