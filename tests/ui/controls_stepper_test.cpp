// The stepper buttons: their glyph and their one-unit moves of the slider beside them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <vector>

#include "app/Orsolan.h"
#include "controls/Stepper.h"
#include "platform/RecordingGraphics.h"
#include "support/FreshWindow.h"
#include "support/QtPrinters.h"

namespace orsolan {
namespace {

using testing::FreshOrsolan;

struct StepperCase {
  const char* button;
  const char* slider;
  StepDirection direction;
};

// Built once by expanding each ORSOLAN_STEPPER entry of the stepper list into a row; the button
// and slider names are stringized so the test can look the controls up by name, and rows keep the
// list's order.
const std::vector<StepperCase>& AllSteppers() {
  static const std::vector<StepperCase> all = {
#define ORSOLAN_STEPPER(Button, Slider, Direction) {#Button, #Slider, StepDirection::Direction},
#include "controls/StepperList.h"
  };
  return all;
}

// For a DrawLine call the recorded arguments are x1, y1, x2, y2, so a whole line compares as one
// vector.
std::vector<double> Line(const DrawCall& c) { return c.Args; }

// The surface is always 20 wide, and only the height changes; a height of 21 shows that the apex
// and sign follow height / 2 (10 becomes 10.5) and the sign sits at height / 2 + 3 (13, 13.5). The
// minus triangle has its upright edge at x 18; the plus triangle has it at x 0.
TEST(StepperGlyph, TrianglesAndSignsFollowTheSurface) {
  struct Case {
    StepDirection direction;
    double height;
    std::vector<std::vector<double>> lines;
    QString sign;
    std::vector<double> signAt;
  };
  const Case cases[] = {
      {StepDirection::Decrease, 20, {{0, 10, 18, 0}, {0, 10, 19, 20}, {18, 0, 18, 20}}, "-", {12, 13}},
      {StepDirection::Increase, 20, {{0, 19, 18, 10}, {0, 0, 18, 10}, {0, 0, 0, 20}}, "+", {3, 13}},
      {StepDirection::Decrease, 21, {{0, 10.5, 18, 0}, {0, 10.5, 19, 21}, {18, 0, 18, 21}}, "-", {12, 13.5}},
      {StepDirection::Increase, 21, {{0, 20, 18, 10.5}, {0, 0, 18, 10.5}, {0, 0, 0, 21}}, "+", {3, 13.5}},
  };
  for (const Case& c : cases) {
    RecordingGraphics g(20, c.height);
    DrawStepper(g, c.direction);
    const auto lines = g.Calls("DrawLine");
    // Asserting the count first keeps the loop from indexing past the recorded lines.
    ASSERT_EQ(lines.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(Line(lines[i]), c.lines[i]) << c.sign.toStdString() << " line " << i + 1;
      EXPECT_EQ(lines[i].ForeColor, RGB(100, 100, 100));
      EXPECT_EQ(lines[i].PenWidth, 2);
    }
    const auto texts = g.Calls("DrawString");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Text, c.sign);
    EXPECT_EQ(texts[0].Args, c.signAt);
    EXPECT_EQ(texts[0].TextFont, QStringLiteral("Helvetica"));
    EXPECT_EQ(texts[0].TextSize, 10);
    // Three lines plus one string make four calls, so any fill or extra stroke fails this.
    EXPECT_EQ(g.Calls().size(), 4u) << "nothing is filled";
  }
}

// A left press on the canvas, as the user makes it.
void Press(Canvas& canvas, QPoint at = {10, 10}) {
  // Press and release are sent synchronously. The press lists the left button as held, and the
  // release lists no buttons held, as a real click would.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), canvas.mapToGlobal(QPointF(at)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&canvas, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), canvas.mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&canvas, &release);
}

// Each button moves only its own slider, by one, and never past the slider's ends.
// The slider's handler is replaced by a counter: what the handlers then do is theirs.
TEST(StepperPress, MovesItsSliderByOneAndStopsAtTheEnds) {
  Orsolan& w = FreshOrsolan();
  ASSERT_EQ(AllSteppers().size(), 22u);
  for (const StepperCase& s : AllSteppers()) {
    SCOPED_TRACE(s.button);
    auto* button = w.Controls().Find<Canvas>(QString::fromLatin1(s.button));
    auto* slider = w.Controls().Find<ScrollBar>(QString::fromLatin1(s.slider));
    ASSERT_TRUE(button && slider);
    int changes = 0;
    // The counter replaces the slider's handler, so this test checks only the step and the clamp,
    // not the label update.
    slider->ValueChanged = [&](ScrollBar&) { ++changes; };
    const bool up = s.direction == StepDirection::Increase;
    const Integer end = up ? slider->Maximum() : slider->Minimum();

    // Starting two units inside the end lets two presses reach the end and a third test the clamp.
    // The counter is reset afterwards because SetValue may itself fire the handler.
    slider->SetValue(up ? end - 2 : end + 2);
    changes = 0;
    // The first press is near a corner and the second uses the default point, so where the press
    // lands on the button must not matter.
    Press(*button, {1, 18});
    EXPECT_EQ(slider->Value(), up ? end - 1 : end + 1);
    Press(*button);
    EXPECT_EQ(slider->Value(), end);
    EXPECT_EQ(changes, 2);
    Press(*button);
    EXPECT_EQ(slider->Value(), end);
    EXPECT_EQ(changes, 2) << "no change at the end";
    // The press is never claimed.
    EXPECT_FALSE(button->MouseDown(*button, 5, 5));
  }
}

// This uses the opening values of the Buoyancy page: one increase leaves the dew point slider at
// 334, which its handler shows as 334 / 10 − 30 = 3.4 ºC, and one decrease leaves the temperature
// slider at 450, shown as 15.0 ºC.
TEST(StepperPress, TheSlidersOwnHandlerDoesTheRest) {
  Orsolan& w = FreshOrsolan();
  Press(*w.SfcTdIncreaseCanvasD());
  EXPECT_EQ(w.SfcTdScrollBarD()->Value(), 334);
  EXPECT_EQ(w.SfcTdOutLabelD()->Text(), QStringLiteral("3.4ºC"));
  Press(*w.SfcTempDecreaseCanvasD());
  EXPECT_EQ(w.SfcTempScrollBarD()->Value(), 450);
  EXPECT_EQ(w.SfcTempOutLabelD()->Text(), QStringLiteral("15.0ºC"));
}

}  // namespace
}  // namespace orsolan
