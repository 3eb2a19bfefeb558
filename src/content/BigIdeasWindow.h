#pragma once
// The Big Ideas window: one shared top-level window with a large styled text area and a
// Close button. The maker icons fill it and show it; closing it only hides it.
#include <QWidget>

class QCloseEvent;
class QPushButton;
class QResizeEvent;
class QTextEdit;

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

  QPushButton& BigIdeasClosePushButton() const { return *closeButton_; }
  QTextEdit& BigIdeasTextArea() const { return *textArea_; }

  // The Close button's Action: hides the window (the one shared instance).
  void BigIdeasClosePushButton_Action(QPushButton& button);
  // The window's Close event: hides the shared window; the close is never refused.
  void Event_Close();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend BigIdeasWindow& ::BigIdeasWindow();
  BigIdeasWindow();

  void Layout();
  void CreateControls();
  void _CreateControls0();
  void PlaceControls();

  QPushButton* closeButton_ = nullptr;
  QTextEdit* textArea_ = nullptr;
};

}  // namespace orsolan
