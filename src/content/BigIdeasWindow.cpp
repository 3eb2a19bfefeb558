#include "content/BigIdeasWindow.h"

#include <QCloseEvent>
#include <QFont>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

namespace {

// Set by the constructor itself, so that a call of the accessor made while the window
// is being built finds the instance under construction instead of building another.
QPointer<orsolan::BigIdeasWindow> sharedInstance;

QFont PixelFont(const QString& family, int px) {
  QFont f(family);
  f.setPixelSize(px);
  f.setBold(false);
  f.setItalic(false);
  f.setUnderline(false);
  return f;
}

// Design size and margins: the text area keeps 20 px to the left, top and right and
// 48 px to the bottom; the Close button keeps its distance to the right and bottom.
constexpr int kDesignWidth = 1000;
constexpr int kDesignHeight = 756;
constexpr int kMinWidth = 1000;
constexpr int kMinHeight = 700;
constexpr int kMaxSize = 32000;

constexpr int kTextLeft = 20, kTextTop = 20, kTextWidth = 960, kTextHeight = 688;
constexpr int kButtonLeft = 900, kButtonTop = 720, kButtonWidth = 80, kButtonHeight = 20;

}  // namespace

orsolan::BigIdeasWindow& BigIdeasWindow() {
  if (sharedInstance.isNull()) {
    // Owned by no parent: a top-level window that lives until the program ends.
    new orsolan::BigIdeasWindow();
  }
  return *sharedInstance;
}

namespace orsolan {

BigIdeasWindow::BigIdeasWindow() : QWidget(nullptr, Qt::Window) {
  sharedInstance = this;
  // Closing this window must never end the program.
  setAttribute(Qt::WA_QuitOnClose, false);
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
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(240, 240, 206));
  setPalette(pal);
  setAutoFillBackground(true);
}

void BigIdeasWindow::CreateControls() { _CreateControls0(); }

void BigIdeasWindow::_CreateControls0() {
  closeButton_ = new QPushButton(this);
  closeButton_->setObjectName(QStringLiteral("BigIdeasClosePushButton"));
  closeButton_->setText(QStringLiteral("Close"));
  closeButton_->setFont(PixelFont(QStringLiteral("Helvetica"), 16));
  closeButton_->setDefault(true);
  closeButton_->setEnabled(true);
  connect(closeButton_, &QPushButton::clicked, this,
          [this] { BigIdeasClosePushButton_Action(*closeButton_); });

  textArea_ = new QTextEdit(this);
  textArea_->setObjectName(QStringLiteral("BigIdeasTextArea"));
  textArea_->setFont(PixelFont(QStringLiteral("Helvetica"), 18));
  textArea_->setReadOnly(false);
  textArea_->setAcceptRichText(false);
  textArea_->setTabChangesFocus(true);
  textArea_->setLineWrapMode(QTextEdit::WidgetWidth);
  textArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  textArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette pal = textArea_->palette();
  pal.setColor(QPalette::Base, QColor(240, 240, 160));
  pal.setColor(QPalette::Text, QColor(0, 0, 0));
  textArea_->setPalette(pal);

  // Tab order: the button first, then the text area.
  setTabOrder(closeButton_, textArea_);
  PlaceControls();
}

void BigIdeasWindow::PlaceControls() {
  // Both controls keep their design distances to the edges they are anchored to: the
  // text area to all four, the button to the right and bottom only.
  const int dw = width() - kDesignWidth;
  const int dh = height() - kDesignHeight;
  if (textArea_) textArea_->setGeometry(kTextLeft, kTextTop, kTextWidth + dw, kTextHeight + dh);
  if (closeButton_)
    closeButton_->setGeometry(kButtonLeft + dw, kButtonTop + dh, kButtonWidth, kButtonHeight);
}

void BigIdeasWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceControls();
}

void BigIdeasWindow::BigIdeasClosePushButton_Action(QPushButton&) { hide(); }

void BigIdeasWindow::Event_Close() { hide(); }

void BigIdeasWindow::closeEvent(QCloseEvent* event) {
  Event_Close();
  event->accept();
}

}  // namespace orsolan
