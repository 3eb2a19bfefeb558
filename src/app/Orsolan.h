#pragma once
// The main window: owner of all shared state (the model's soundings, arrays and
// results, the drawing settings), of the controls and of every event handler.
#include <QMainWindow>
#include <QString>

#include "app/DrawingSettings.h"
#include "app/MainMenuBar.h"
#include "model/AtmosphereModel.h"
#include "platform/Controls.h"
#include "platform/Graphics.h"

class QCloseEvent;

namespace orsolan {

class Orsolan : public QMainWindow, public AtmosphereModel, public DrawingSettings {
  Q_OBJECT

 public:
  Orsolan();
  ~Orsolan() override;

  // Hooks run once while the window is built, then its Open event.
  void Layout();
  void CreateControls();
  void AddMenuHandlers();
  void Event_Open();
  void Event_Close();

  // The design area below the menu bar (1024 x 756, minimum 1024 x 700).
  QWidget* ContentArea() const { return content_; }
  Integer Width() const;
  Integer Height() const;
  Integer MinWidth() const;
  Integer MinHeight() const;
  void SetHeight(Integer h);
  void SetTop(Integer top);
  void SetLeft(Integer left);

  ControlTable& Controls() { return controls_; }

  // Menu commands.
  bool _FileSaveDiagram_Action();
  bool _FileToogleBackgroundColor_Action();

  // Menu items, found by name in the window's menu bar.
  MenuItem* EditMenu();
  MenuItem* EditSelmectAll();
  MenuItem* EditSeparator2();
  MenuItem* EditClear();
  MenuItem* EditPaste();
  MenuItem* EditCopy();
  MenuItem* EditCut();
  MenuItem* EditSeparator1();
  MenuItem* EditUndo();
  MenuItem* FileMenu();
  QuitMenuItem* FileQuit();
  MenuItem* FileSaveDiagram();
  MenuItem* FileToogleBackgroundColor();

  // Text builders: fill a simulation tab's text area with its introduction or the
  // chosen challenge.
  void InfoTextA();
  void InfoTextB();
  void InfoTextC();
  void InfoTextD();
  void InfoTextE();
  void InfoTextF();

  // The one-character line-break text, character 13.
  QString CR;

  // Control accessors, one per control, named as the control.
#define ORSOLAN_CONTROL(Kind, Name) Kind* Name();
#include "controls/ControlList.h"
#undef ORSOLAN_CONTROL

  // Event handlers of the controls.
#include "controls/HandlerList.h"

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  MenuItem* MenuItemNamed(const char* name);

  QWidget* content_ = nullptr;
  ControlTable controls_;
};

// The canvas that shows a tab's diagram, by the tab panel's value (0 to 7).
const char* CanvasNameOfTab(Integer tab);

}  // namespace orsolan

// The single main window, created on the first call.
orsolan::Orsolan& Orsolan();
