// Controls drawn with a grey accent while their window is in the background.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "platform/Controls.h"
#include "platform/InactiveLook.h"
#include "support/QtPrinters.h"

namespace orsolan {
namespace {

// The contrast ratio of two colours as the web's accessibility rules measure it.
double Contrast(const QColor& a, const QColor& b) {
  auto luminance = [](const QColor& c) {
    auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(InactiveLook, AccentTurnsAReadableGreyWhereThePlatformDrawsBothStatesAlike) {
  struct Case {
    const char* name;
    QColor highlight, highlightedText;
  };
  const Case cases[] = {
      {"Fusion's blue under white", QApplication::palette().color(QPalette::Highlight),
       QApplication::palette().color(QPalette::HighlightedText)},
      {"a light accent under black", QColor(255, 200, 0), Qt::black},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QPalette platform = QApplication::palette();
    platform.setColor(QPalette::Highlight, c.highlight);  // in every group
    platform.setColor(QPalette::HighlightedText, c.highlightedText);
    ASSERT_GE(Contrast(c.highlight, c.highlightedText), 3.0);

    const QPalette p = WithInactiveLook(platform);
    const QColor grey = p.color(QPalette::Inactive, QPalette::Highlight);
    EXPECT_EQ(grey.hsvSaturation(), 0) << grey.name().toStdString();
    EXPECT_GE(Contrast(grey, p.color(QPalette::Inactive, QPalette::HighlightedText)), 3.0);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled})
      EXPECT_EQ(p.color(group, QPalette::Highlight), platform.color(group, QPalette::Highlight)) << group;
  }
}

TEST(InactiveLook, KeepsThePlatformsOwnInactiveColours) {
  QPalette platform = QApplication::palette();
  platform.setColor(QPalette::Inactive, QPalette::Highlight, QColor(80, 120, 200));
  ASSERT_NE(platform.color(QPalette::Inactive, QPalette::Highlight),
            platform.color(QPalette::Active, QPalette::Highlight));
  EXPECT_EQ(WithInactiveLook(platform), platform);
}

// The pixels of `slider` in its window as it stands on the screen, by saturation: the
// accent fills the slider's groove up to the handle; the rest of Fusion's slider is grey.
int AccentPixels(QWidget& slider) {
  QApplication::processEvents();  // the repaints that activation asked for
  const QImage shot = slider.screen()->grabWindow(slider.window()->winId()).toImage();
  const QRect r(slider.mapTo(slider.window(), QPoint(0, 0)), slider.size());
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += QColor(shot.pixel(x, y)).hsvSaturation() > 60;
  return n;
}

void Activate(QWidget& window) {
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

TEST(InactiveLook, SliderIsRedrawnGreyWhileAnotherWindowIsActiveAndBackAfter) {
  QWidget window, other;
  window.setPalette(WithInactiveLook(window.palette()));
  auto* slider = new ScrollBar(&window);
  slider->SetBounds(10, 10, 200, 20);
  slider->SetRange(0, 100);
  slider->SetValue(60);
  // The focus is elsewhere, as for most sliders: losing it would redraw the slider anyway.
  auto* button = new PushButton(&window);
  button->SetBounds(10, 40, 80, 20);
  window.resize(220, 70);
  other.resize(100, 40);
  window.show();
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
  QApplication::processEvents();  // the activations that showing asked for, before the test's own

  Activate(window);
  button->setFocus();
  EXPECT_GT(AccentPixels(*slider), 50);
  Activate(other);
  EXPECT_EQ(AccentPixels(*slider), 0);
  Activate(window);
  EXPECT_GT(AccentPixels(*slider), 50);
}

}  // namespace
}  // namespace orsolan
