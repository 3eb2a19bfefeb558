/*
 * Checks MsgBox two ways: with a handler set, each message reaches the handler as given, and
 * handlers nest because SetMsgBoxHandler returns the one it replaced; otherwise a real modal
 * QMessageBox is shown. The modal test queues a zero-delay timer before MsgBox blocks, so the
 * timer runs inside the box's own event loop, reads the box and accepts it to let MsgBox return.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/MsgBox.h"
#include "platform/Text.h"
#include "support/QtPrinters.h"

using namespace orsolan;

TEST(MsgBox, TestsSeeTheTextThroughAHandler) {
  std::vector<QString> shown;
  const MsgBoxHandler previous = SetMsgBoxHandler([&](const QString& t) { shown.push_back(t); });
  const QString text = "Picture was not saved" + Chr(13) + Chr(13) + "Advice.";
  MsgBox(text);
  MsgBox("Picture was saved");
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], text);
  EXPECT_EQ(shown[1], "Picture was saved");

  // Handlers nest: the one set before comes back.
  std::vector<QString> inner;
  const MsgBoxHandler outer = SetMsgBoxHandler([&](const QString& t) { inner.push_back(t); });
  MsgBox("x");
  SetMsgBoxHandler(outer);
  MsgBox("y");
  EXPECT_EQ(inner.size(), 1u);
  EXPECT_EQ(shown.back(), "y");
  // Putting back the handler found at the start keeps this test's capture from reaching later
  // tests.
  SetMsgBoxHandler(previous);
}

TEST(MsgBox, ShowsAModalBoxWithRealLineBreaks) {
  QString seen;
  bool modal = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    modal = box->isModal();
    seen = box->text();
    box->accept();
  });
  MsgBox("Picture was not saved" + Chr(13) + Chr(13) + "Advice.");
  EXPECT_TRUE(modal);
  EXPECT_EQ(seen, "Picture was not saved\n\nAdvice.");
}
