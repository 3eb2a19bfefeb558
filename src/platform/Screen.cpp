/*
 * Resolves a screen number to a QScreen and reports its full or available geometry, or zeros when
 * no screen has that number.
 */
#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace orsolan {

namespace {

// Screens other than the primary are numbered from 1 in Qt's list order. With B, primary A and C
// listed, 1 is B and 2 is C, while negative or larger numbers give nullptr.
const QScreen* ScreenNumber(int index) {
  if (index == 0) return QGuiApplication::primaryScreen();
  const QList<QScreen*> all = QGuiApplication::screens();
  QList<QScreen*> others;
  for (QScreen* s : all) {
    if (s != QGuiApplication::primaryScreen()) others << s;
  }
  if (index > 0 && index <= others.size()) return others[index - 1];
  return nullptr;
}

}  // namespace

ScreenSize Screen(int index) {
  const QScreen* screen = ScreenNumber(index);
  if (!screen) return {};
  const QRect r = screen->geometry();
  return {r.width(), r.height()};
}

ScreenArea ScreenAvailableArea(int index) {
  const QScreen* screen = ScreenNumber(index);
  if (!screen) return {};
  const QRect r = screen->availableGeometry();
  return {r.x(), r.y(), r.width(), r.height()};
}

}  // namespace orsolan
