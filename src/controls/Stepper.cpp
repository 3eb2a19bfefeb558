/*
 * Draws the stepper glyph scaled to whatever surface it is given, and steps a slider by one unit
 * without passing either end.
 */
#include "controls/Stepper.h"

#include <QString>

#include "platform/Controls.h"

namespace orsolan {

void DrawStepper(Graphics& g, StepDirection direction) {
  const double w = g.Width();
  const double h = g.Height();
  g.ForeColor = RGB(100, 100, 100);
  g.PenWidth = 2;
  if (direction == StepDirection::Decrease) {
    // Decrease points left: the apex is at the left middle and the base sits on x = w - 2. On a 20
    // x 20 surface the lines run (0,10) to (18,0), (0,10) to (19,20), and (18,0) to (18,20).
    g.DrawLine(0, h / 2, w - 2, 0);
    g.DrawLine(0, h / 2, w - 1, h);
    g.DrawLine(w - 2, 0, w - 2, h);
  } else {
    // Increase mirrors this: the apex is at (w - 2, h / 2) and the base lies on the left edge, x =
    // 0.
    g.DrawLine(0, h - 1, w - 2, h / 2);
    g.DrawLine(0, 0, w - 2, h / 2);
    g.DrawLine(0, 0, 0, h);
  }
  g.TextFont = QStringLiteral("Helvetica");
  g.TextSize = 10;
  // Each sign is shifted toward its triangle's wide base. At w = 20, "-" starts at x = 12 and "+"
  // at x = 3.
  if (direction == StepDirection::Decrease)
    g.DrawString(QStringLiteral("-"), w / 2 + 2, h / 2 + 3);
  else
    g.DrawString(QStringLiteral("+"), w / 2 - 7, h / 2 + 3);
}

void StepSlider(ScrollBar& slider, StepDirection direction) {
  const auto value = slider.Value();
  if (direction == StepDirection::Decrease) {
    if (slider.Minimum() < value) slider.SetValue(value - 1);
  } else {
    if (value < slider.Maximum()) slider.SetValue(value + 1);
  }
}

}  // namespace orsolan
