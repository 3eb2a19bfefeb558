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
  EXPECT_EQ(orsolan::Screen(99).Width, 0);
}
