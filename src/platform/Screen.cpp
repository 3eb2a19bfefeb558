#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace orsolan {

ScreenSize Screen(int index) {
  const QScreen* screen = nullptr;
  if (index == 0) {
    screen = QGuiApplication::primaryScreen();
  } else {
    const QList<QScreen*> all = QGuiApplication::screens();
    QList<QScreen*> others;
    for (QScreen* s : all) {
      if (s != QGuiApplication::primaryScreen()) others << s;
    }
    if (index > 0 && index <= others.size()) screen = others[index - 1];
  }
  if (!screen) return {};
  const QRect r = screen->geometry();
  return {r.width(), r.height()};
}

}  // namespace orsolan
