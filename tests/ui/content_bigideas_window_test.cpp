// The shared Big Ideas window: its design, anchoring, and hiding instead of closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

#include "content/BigIdeasWindow.h"

namespace {

// BigIdeasWindow() returns the same instance on every call.
TEST(BigIdeasWindow, IsOneSharedWindowWithItsDesign) {
  orsolan::BigIdeasWindow& w = BigIdeasWindow();
  EXPECT_EQ(&w, &BigIdeasWindow());
  EXPECT_TRUE(w.isWindow());
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Big Ideas"));
  EXPECT_EQ(w.minimumSize(), QSize(1000, 700));
  EXPECT_EQ(w.palette().color(QPalette::Window), QColor(240, 240, 206));
  // At 1000 by 756 the text area keeps 20 px margins and stops 48 px above the bottom; the button
  // keeps 20 px from the right edge and sits 36 px above the bottom edge.
  w.resize(1000, 756);
  EXPECT_EQ(w.BigIdeasTextArea().geometry(), QRect(20, 20, 960, 688));
  EXPECT_EQ(w.BigIdeasClosePushButton().geometry(), QRect(900, 720, 80, 20));
  EXPECT_EQ(w.BigIdeasClosePushButton().text(), QStringLiteral("Close"));
  EXPECT_TRUE(w.BigIdeasClosePushButton().isDefault());
  EXPECT_EQ(w.BigIdeasClosePushButton().font().pixelSize(), 16);
  EXPECT_FALSE(w.BigIdeasTextArea().isReadOnly());
  EXPECT_EQ(w.BigIdeasTextArea().font().pixelSize(), 18);
  EXPECT_EQ(w.BigIdeasTextArea().palette().color(QPalette::Base), QColor(240, 240, 160));
  // Focus passes from the button to the text area.
  EXPECT_EQ(w.BigIdeasClosePushButton().nextInFocusChain(), &w.BigIdeasTextArea());
}

TEST(BigIdeasWindow, TextAreaFollowsAllEdgesAndButtonKeepsToTheBottomRight) {
  orsolan::BigIdeasWindow& w = BigIdeasWindow();
  w.show();  // a hidden window gets its resize events only when shown
  // At 1240 by 900 the same margins give a 1200 by 832 text area and a button at (1140, 864).
  w.resize(1240, 900);
  EXPECT_EQ(w.BigIdeasTextArea().geometry(), QRect(20, 20, 1200, 832));
  EXPECT_EQ(w.BigIdeasClosePushButton().geometry(), QRect(1140, 864, 80, 20));
  w.resize(640, 480);  // refused below the minimum
  EXPECT_EQ(w.size(), QSize(1000, 700));
  EXPECT_EQ(w.BigIdeasTextArea().geometry(), QRect(20, 20, 960, 632));
  EXPECT_EQ(w.BigIdeasClosePushButton().geometry(), QRect(900, 664, 80, 20));
  // Restores the design size and hides the window, because later tests share this window.
  w.resize(1000, 756);
  w.hide();
}

TEST(BigIdeasWindow, CloseButtonAndCloseEventOnlyHideIt) {
  // Unless closing the last window would quit, the quit check below would prove nothing.
  ASSERT_TRUE(QApplication::quitOnLastWindowClosed());
  orsolan::BigIdeasWindow& w = BigIdeasWindow();
  QPointer<orsolan::BigIdeasWindow> alive(&w);
  bool quit = false;
  QObject listening;  // ends the connection with the test
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, &listening, [&] { quit = true; });

  w.show();
  ASSERT_TRUE(w.isVisible());
  w.BigIdeasClosePushButton().click();
  EXPECT_FALSE(w.isVisible());

  w.show();
  EXPECT_TRUE(w.close());  // the close is not refused
  EXPECT_FALSE(w.isVisible());
  // Lets a pending quit run, if the close had started one.
  QCoreApplication::processEvents();
  EXPECT_FALSE(quit);
  EXPECT_FALSE(w.testAttribute(Qt::WA_QuitOnClose));
  // The QPointer would be null had the close deleted the window.
  ASSERT_FALSE(alive.isNull());
  EXPECT_EQ(&BigIdeasWindow(), alive.data());

  w.show();  // and it comes back
  EXPECT_TRUE(w.isVisible());
  w.hide();
}

}  // namespace
