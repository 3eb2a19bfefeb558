#pragma once
// The Big Ideas window: one shared top-level window with a large styled text area and a
// Close button. The maker icons fill it and show it; closing it only hides it.
#include <QWidget>

#include "platform/Controls.h"

class QCloseEvent;

namespace orsolan {

class BigIdeasWindow;

}  // namespace orsolan

// The one shared Big Ideas window, created on the first call (and again if the window
// was ever destroyed). Safe to call while the window is being built: it then returns the
// instance under construction.
orsolan::BigIdeasWindow& BigIdeasWindow();

namespace orsolan {

class BigIdeasWindow : public QWidget {
  Q_OBJECT

 public:
  ~BigIdeasWindow() override;

  PushButton& BigIdeasClosePushButton() const { return *closeButton_; }
  TextArea& BigIdeasTextArea() const { return *textArea_; }

  // The Close button's Action: hides the window (the one shared instance).
  void BigIdeasClosePushButton_Action(PushButton& button);
  // The window's Close event: hides the window; the close is never refused.
  void Event_Close();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  friend BigIdeasWindow& ::BigIdeasWindow();
  BigIdeasWindow();

  void Layout();
  void CreateControls();
  void _CreateControls0();

  ControlTable controls_;
  PushButton* closeButton_ = nullptr;
  TextArea* textArea_ = nullptr;
};

}  // namespace orsolan
