/*
 * Shows modal plain-text messages, or passes them to a replaceable handler held in one
 * function-local static.
 */
#include "platform/MsgBox.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

#include "platform/Text.h"

namespace orsolan {

namespace {

MsgBoxHandler& CurrentHandler() {
  static MsgBoxHandler handler;
  return handler;
}

}  // namespace

void MsgBox(const QString& text) {
  // When a handler is set, it takes over entirely and no dialog appears.
  if (const MsgBoxHandler& handler = CurrentHandler()) {
    handler(text);
    return;
  }
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(QApplication::applicationDisplayName());
  // Plain format stops text that looks like markup from being shown as rich text.
  box.setTextFormat(Qt::PlainText);
  box.setText(WithLineBreaks(text));
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

MsgBoxHandler SetMsgBoxHandler(MsgBoxHandler handler) {
  return std::exchange(CurrentHandler(), std::move(handler));
}

}  // namespace orsolan
