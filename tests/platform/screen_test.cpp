/*
 * Checks that screen 0's full size and available area match what Qt reports for the primary
 * screen, and that an index with no screen gives zero width.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "platform/Screen.h"

TEST(Screen, MainScreenSize) {
  const QRect r = QGuiApplication::primaryScreen()->geometry();
  const orsolan::ScreenSize s = orsolan::Screen(0);
  EXPECT_EQ(s.Width, r.width());
  EXPECT_EQ(s.Height, r.height());
  EXPECT_GT(s.Width, 0);
  // Index 99 stands for a screen that does not exist, so every field should come back zero.
  EXPECT_EQ(orsolan::Screen(99).Width, 0);
}

TEST(Screen, AvailableAreaIsTheScreensOwn) {
  const QRect r = QGuiApplication::primaryScreen()->availableGeometry();
  const orsolan::ScreenArea a = orsolan::ScreenAvailableArea(0);
  EXPECT_EQ(a.Left, r.x());
  EXPECT_EQ(a.Top, r.y());
  EXPECT_EQ(a.Width, r.width());
  EXPECT_EQ(a.Height, r.height());
  EXPECT_EQ(orsolan::ScreenAvailableArea(99).Width, 0);
}
