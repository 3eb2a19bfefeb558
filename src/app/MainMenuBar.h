#pragma once
// The program's one menu bar: File and Edit. Items are QActions whose objectName is
// the item's name, so they can be found by name anywhere in the bar.
#include <QAction>
#include <QMenuBar>
#include <QString>

namespace orsolan {

using MenuItem = QAction;

// The File menu's last item; the program quits through it.
class QuitMenuItem : public QAction {
  Q_OBJECT
 public:
  using QAction::QAction;
};

class MainMenuBar : public QMenuBar {
  Q_OBJECT
 public:
  MainMenuBar();
  void Untitled0();  // the File menu and its items
  void Untitled1();  // the Edit menu and its items

  // Any menu or item of the bar, found by name in the whole tree; nullptr if absent.
  MenuItem* Lookup(const QString& name) const;
  // A direct child menu of the bar, found by name.
  QMenu* Child(const QString& name) const;

 private:
  QMenu* AppendMenu(const QString& name, const QString& text);
  MenuItem* AppendItem(const QString& menuName, MenuItem* item, const QString& name,
                       const QString& text, const QString& shortcut, bool hasShortcut);
  void ActOnFocusedText(const QString& itemName);
};

}  // namespace orsolan

// The single instance, created on the first call.
orsolan::MainMenuBar& MainMenuBar();
