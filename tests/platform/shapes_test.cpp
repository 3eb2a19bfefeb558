#include <gtest/gtest.h>

#include <numbers>

#include "ink.h"
#include "platform/Picture.h"
#include "platform/Shapes.h"
#include "support/QtPrinters.h"

using namespace orsolan;
using orsolan::test::InkBox;

namespace {

constexpr double kPi = std::numbers::pi;

// A sector of the 60 x 40 ellipse.
ArcShape Sector(double start, double sweep, Color fill) {
  ArcShape arc;
  arc.StartAngle = start;
  arc.ArcAngle = sweep;
  arc.Width = 60;
  arc.Height = 40;
  arc.FillColor = fill;
  return arc;
}

QImage DrawArc(double start, double sweep) {
  Picture pic(100, 100);
  pic.Graphics().DrawObject(Sector(start, sweep, RGB(255, 0, 0)), 50, 50);
  return pic.Image();
}

}  // namespace

TEST(ArcShape, AnglesGrowClockwiseFromThePositiveXAxis) {
  struct Case {
    const char* what;
    double start, sweep;
    QRect ink;  // the half-ellipse's box, flat side on the diameter through (50, 50)
  };
  const Case cases[] = {
      {"upper half, a dome", kPi, kPi, QRect(20, 30, 60, 20)},
      {"right half", -kPi / 2, kPi, QRect(50, 30, 30, 40)},
      {"lower half", 0, kPi, QRect(20, 50, 60, 20)},
      {"left half", kPi / 2, kPi, QRect(20, 30, 30, 40)},
  };
  for (const Case& c : cases) {
    const QImage img = DrawArc(c.start, c.sweep);
    const QRect ink = InkBox(img);
    EXPECT_NEAR(ink.left(), c.ink.left(), 1) << c.what;
    EXPECT_NEAR(ink.right(), c.ink.right(), 1) << c.what;
    EXPECT_NEAR(ink.top(), c.ink.top(), 1) << c.what;
    EXPECT_NEAR(ink.bottom(), c.ink.bottom(), 1) << c.what;
    // Filled up to the flat side: a point just inside the diameter's middle is red.
    const QPoint inside = c.ink.center();
    EXPECT_EQ(img.pixelColor(inside), QColor(255, 0, 0)) << c.what;
  }
}

TEST(ArcShape, BorderOnlyWhenAsked) {
  Picture pic(100, 100);
  ArcShape dome = Sector(kPi, kPi, RGB(255, 255, 255));
  pic.Graphics().DrawObject(dome, 50, 50);
  EXPECT_TRUE(InkBox(pic.Image()).isEmpty()) << "white on white without a border";

  dome.Border = 100;
  dome.BorderColor = RGB(0, 0, 255);
  dome.BorderWidth = 2;
  pic.Graphics().DrawObject(dome, 50, 50);
  const QImage img = pic.Image();
  EXPECT_EQ(img.pixelColor(50, 30).blue(), 255);
  EXPECT_LT(img.pixelColor(50, 30).red(), 100) << "the top of the dome is outlined";
  EXPECT_EQ(img.pixelColor(50, 40), QColor(255, 255, 255)) << "the inside stays filled";
}

TEST(StringShape, MiddleOfTheBaselineAtThePointAndTurnedAboutIt) {
  StringShape s;
  s.Text = "HEIGHT";
  s.TextFont = "Helvetica";
  s.TextSize = 20;

  Picture flat(200, 200);
  flat.Graphics().DrawObject(s, 100, 100);
  const QRect a = InkBox(flat.Image());
  ASSERT_FALSE(a.isEmpty());
  EXPECT_EQ(a.bottom(), 99);                         // on the baseline
  EXPECT_NEAR(a.left() + a.right(), 200, 4);         // centred on x = 100
  EXPECT_GT(a.width(), a.height());

  s.Rotation = -1.57;  // a quarter turn: reads upwards
  Picture turned(200, 200);
  turned.Graphics().DrawObject(s, 100, 100);
  const QRect b = InkBox(turned.Image());
  ASSERT_FALSE(b.isEmpty());
  EXPECT_NEAR(b.right(), 99, 1);                     // letters stand left of the baseline
  EXPECT_NEAR(b.top() + b.bottom(), 200, 4);         // centred on y = 100
  EXPECT_GT(b.height(), b.width());
  EXPECT_NEAR(b.height(), a.width(), 2);
  // Reading upwards: the first letter "H" is at the bottom, the last "T" at the top; the
  // T's bar is the ink furthest from the baseline in the top rows.
  const QImage img = turned.Image();
  int topRowsLeftmost = 200;
  for (int y = b.top(); y < b.top() + 3; ++y) {
    for (int x = b.left(); x <= b.right(); ++x) {
      if (img.pixelColor(x, y) != QColor(255, 255, 255)) topRowsLeftmost = std::min(topRowsLeftmost, x);
    }
  }
  EXPECT_NEAR(topRowsLeftmost, b.left(), 1) << "the T's bar";
}
