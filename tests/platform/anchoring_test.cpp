/*
 * Checks how anchor locks move and stretch controls when their window is resized away from its
 * design size. AnchoredRect is tested alone, on rectangles with locks in the order left, top,
 * right, bottom. The second test builds a tab panel holding a canvas, a text area, an icon and a
 * scroll bar, then resizes the window and compares each geometry.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "platform/Anchoring.h"
#include "platform/Controls.h"
#include "platform/Text.h"
#include "support/QtPrinters.h"

using namespace orsolan;

TEST(Anchoring, RectangleFromLocks) {
  // All expected rectangles are derived from this design size.
  const QSize design(1024, 756);
  struct Case {
    const char* what;
    QRect rect;
    Locks locks;
    QSize now;
    QRect expected;
  };
  const Case cases[] = {
      {"all four: stretches", {20, 50, 700, 685}, {true, true, true, true}, {1124, 700}, {20, 50, 800, 629}},
      {"top and right: moves right", {730, 80, 100, 20}, {false, true, true, false}, {1124, 700}, {830, 80, 100, 20}},
      {"right and bottom: moves with the corner", {834, 662, 150, 55}, {false, false, true, true}, {1124, 700},
       {934, 606, 150, 55}},
      {"left, right and bottom", {31, 639, 962, 20}, {true, false, true, true}, {1124, 700}, {31, 583, 1062, 20}},
      {"top, right and bottom", {730, 80, 280, 600}, {false, true, true, true}, {1024, 700}, {730, 80, 280, 544}},
      {"no locks: stays", {10, 10, 50, 50}, {}, {2000, 300}, {10, 10, 50, 50}},
      {"left only: stays", {10, 10, 50, 50}, {true, false, false, false}, {2000, 2000}, {10, 10, 50, 50}},
      {"shrinking never goes negative", {0, 0, 100, 40}, {true, true, true, true}, {1024, 700}, {0, 0, 100, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnchoredRect(c.rect, c.locks, design, c.now), c.expected) << c.what;
  }
}

TEST(Anchoring, ControlsFollowTheWindow) {
  QWidget window;
  window.resize(1024, 756);
  // The design size is given here, before any child exists.
  AnchorChildren(window, QSize(1024, 756));
  auto* panel = new TabPanel(&window);
  panel->SetLocks(true, true, true, true);
  panel->SetBounds(0, 0, 1024, 756);
  panel->SetTabDefinition("Overview" + Chr(13) + "Cloud Basics");
  QWidget* page = panel->Page(2);

  auto* canvas = new Canvas(page);
  canvas->SetLocks(true, true, true, true);
  canvas->SetBounds(20, 50, 700, 685);
  auto* text = new TextArea(page);
  text->SetLocks(false, true, true, true);
  text->SetBounds(730, 80, 280, 600);
  auto* icon = new Canvas(page);
  icon->SetLocks(false, false, true, true);
  icon->SetBounds(834, 662, 150, 55);
  auto* slider = new ScrollBar(page);
  slider->SetLocks(false, true, true, false);
  slider->SetBounds(760, 700, 150, 16);
  window.show();

  // A height loss of 56 shrinks the text area to 544 and lifts the icon to 606; the slider, locked
  // top and right, stays put.
  window.resize(1024, 700);  // to the minimum height
  EXPECT_EQ(panel->geometry(), QRect(0, 0, 1024, 700));
  EXPECT_EQ(canvas->geometry(), QRect(20, 50, 700, 629));
  EXPECT_EQ(text->geometry(), QRect(730, 80, 280, 544));
  EXPECT_EQ(icon->geometry(), QRect(834, 606, 150, 55));
  EXPECT_EQ(slider->geometry(), QRect(760, 700, 150, 16));

  // Going back to a height of 756 restores the design heights, so resizes do not build on each
  // other.
  window.resize(1124, 756);  // wider by 100
  EXPECT_EQ(canvas->geometry(), QRect(20, 50, 800, 685));
  EXPECT_EQ(text->geometry(), QRect(830, 80, 280, 600));
  EXPECT_EQ(icon->geometry(), QRect(934, 662, 150, 55));
  EXPECT_EQ(slider->geometry(), QRect(860, 700, 150, 16));
  EXPECT_EQ(canvas->Width(), 800);
  // DesignRect keeps the design rectangle while the geometry follows the window.
  EXPECT_EQ(canvas->DesignRect(), QRect(20, 50, 700, 685));

  // A control made while the window is resized is placed for the present size.
  auto* late = new Label(page);
  late->SetLocks(false, true, true, false);
  late->SetBounds(700, 10, 50, 20);
  // The label is placed 100 further right, at 700+100 = 800, from the current window width.
  EXPECT_EQ(late->geometry(), QRect(800, 10, 50, 20));
}
