/*
 * Builds and runs the one shared Big Ideas window. The free accessor creates it lazily, and the
 * constructor registers itself in `sharedInstance` before it builds any controls. Layout fixes the
 * size, flags and background colour, and CreateControls adds a Close button and a large editable
 * text area, then anchors both against the design size. The maker icons in other files fill the
 * text area and show the window. Both the button and the window's close box only hide the window,
 * so its text stays until the next fill.
 */
#include "content/BigIdeasWindow.h"

#include <QCloseEvent>
#include <QPalette>
#include <QPointer>

#include "platform/Anchoring.h"

namespace {

// Set by the constructor itself, so that a call of the accessor made while the window
// is being built finds the instance under construction instead of building another.
QPointer<orsolan::BigIdeasWindow> sharedInstance;

// The design size is also the reference for anchoring; keep it equal to the size that the control
// bounds below were laid out in.
constexpr int kDesignWidth = 1000;
constexpr int kDesignHeight = 756;
constexpr int kMinWidth = 1000;
constexpr int kMinHeight = 700;
constexpr int kMaxSize = 32000;

}  // namespace

// QPointer clears itself when the widget is destroyed, so a destroyed window is rebuilt on the
// next call and no dangling pointer is returned.
orsolan::BigIdeasWindow& BigIdeasWindow() {
  if (sharedInstance.isNull()) {
    // Owned by no parent: a top-level window that lives until the program ends.
    new orsolan::BigIdeasWindow();
  }
  // Valid after `new`: the constructor already stored `this`.
  return *sharedInstance;
}

namespace orsolan {

BigIdeasWindow::BigIdeasWindow() : QWidget(nullptr, Qt::Window) {
  // Must come before Layout and CreateControls, so that any accessor call made during them returns
  // this instance.
  sharedInstance = this;
  setObjectName(QStringLiteral("BigIdeasWindow"));
  // Closing this window must never end the program.
  setAttribute(Qt::WA_QuitOnClose, false);
  // Closing only hides the window, so the single instance and the text in it survive.
  setAttribute(Qt::WA_DeleteOnClose, false);
  Layout();
  CreateControls();
}

BigIdeasWindow::~BigIdeasWindow() = default;

void BigIdeasWindow::Layout() {
  resize(kDesignWidth, kDesignHeight);
  setMinimumSize(kMinWidth, kMinHeight);
  setMaximumSize(kMaxSize, kMaxSize);
  setWindowTitle(QStringLiteral("Big Ideas"));
  // Adds the title bar, system menu, close box and minimise/maximise buttons to a plain top-level
  // window.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
  // A pale window background, filled automatically because of the next line, behind the yellowish
  // text area.
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(240, 240, 206));
  setPalette(pal);
  setAutoFillBackground(true);
}

void BigIdeasWindow::CreateControls() {
  // Order matters: the controls must exist and be registered before tab order is applied and
  // before they are anchored to the 1000 x 756 design size.
  _CreateControls0();
  controls_.ApplyTabOrder();
  AnchorChildren(*this, QSize(kDesignWidth, kDesignHeight));
}

void BigIdeasWindow::_CreateControls0() {
  closeButton_ = new PushButton(this);
  closeButton_->SetName(QStringLiteral("BigIdeasClosePushButton"));
  controls_.Add(closeButton_);
  // Placed in the lower corner of the design area, below the text area (which ends at y = 708).
  closeButton_->SetBounds(900, 720, 80, 20);
  closeButton_->SetLocks(false, false, true, true);
  closeButton_->SetTabIndex(1);
  closeButton_->SetCaption(QStringLiteral("Close"));
  // The default button, so the Return key closes the window.
  closeButton_->setDefault(true);
  closeButton_->SetTextFont(QStringLiteral("Helvetica"));
  closeButton_->SetTextSize(16);
  closeButton_->SetBold(false);
  closeButton_->SetItalic(false);
  closeButton_->SetUnderline(false);
  closeButton_->SetEnabled(true);
  closeButton_->SetVisible(true);
  // Captures `this`; the button is a child of this window and is destroyed with it.
  closeButton_->Action = [this](PushButton& button) { BigIdeasClosePushButton_Action(button); };

  textArea_ = new TextArea(this);
  textArea_->SetName(QStringLiteral("BigIdeasTextArea"));
  controls_.Add(textArea_);
  // Leaves a 20-pixel margin on the left, top and right of the 1000-wide design area.
  textArea_->SetBounds(20, 20, 960, 688);
  textArea_->SetLocks(true, true, true, true);
  textArea_->SetTabIndex(2);
  textArea_->SetTextFont(QStringLiteral("Helvetica"));
  textArea_->SetTextSize(18);
  textArea_->SetBold(false);
  textArea_->SetItalic(false);
  textArea_->SetUnderline(false);
  textArea_->SetTextColor(RGB(0, 0, 0));
  textArea_->SetBackColor(RGB(240, 240, 160));
  // Left editable; each icon click replaces the whole text, so edits last only until the next
  // fill.
  textArea_->SetReadOnly(false);
  textArea_->SetHideSelection(true);
  textArea_->SetUseFocusRing(true);
  textArea_->SetAutomaticallyCheckSpelling(true);
  textArea_->SetEnabled(true);
  textArea_->SetVisible(true);
}

void BigIdeasWindow::BigIdeasClosePushButton_Action(PushButton&) { hide(); }

void BigIdeasWindow::Event_Close() { hide(); }

// Accepting the event lets the widget hide; since WA_DeleteOnClose is off, it is not deleted.
void BigIdeasWindow::closeEvent(QCloseEvent* event) {
  Event_Close();
  event->accept();
}

}  // namespace orsolan
