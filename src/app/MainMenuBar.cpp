#include "app/MainMenuBar.h"

#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace orsolan {
namespace {

// "Cmd+T" is the platform's command modifier with T: Ctrl on Linux and Windows
// (Qt itself maps Ctrl to Cmd on macOS).
QKeySequence ShortcutFromText(const QString& text) {
  QString t = text;
  t.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"));
  return QKeySequence(t);
}

}  // namespace

MainMenuBar::MainMenuBar() {
  setObjectName(QStringLiteral("MainMenuBar"));
  Untitled0();
  Untitled1();
}

QMenu* MainMenuBar::AppendMenu(const QString& name, const QString& text) {
  auto* menu = new QMenu(text, this);
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(name);
  menu->menuAction()->setVisible(true);
  addMenu(menu);
  return menu;
}

MenuItem* MainMenuBar::AppendItem(const QString& menuName, MenuItem* item, const QString& name,
                                  const QString& text, const QString& shortcut,
                                  bool hasShortcut) {
  item->setObjectName(name);
  if (text == QStringLiteral("-")) {
    item->setSeparator(true);
  } else {
    item->setText(text);
  }
  item->setVisible(true);
  if (hasShortcut && !shortcut.isEmpty()) item->setShortcut(ShortcutFromText(shortcut));
  // The bar is the application's: its shortcuts answer in every window of the program,
  // the Big Ideas window too, and not only in the main window that shows the bar.
  item->setShortcutContext(Qt::ApplicationShortcut);
  QMenu* menu = Child(menuName);
  item->setParent(menu);
  menu->addAction(item);
  return item;
}

void MainMenuBar::Untitled0() {
  AppendMenu(QStringLiteral("FileMenu"), QStringLiteral("&File"));
  const QString file = QStringLiteral("FileMenu");
  AppendItem(file, new MenuItem(), QStringLiteral("FileToogleBackgroundColor"),
             QStringLiteral("Toogle White Background"), QStringLiteral("Cmd+T"), true);
  AppendItem(file, new MenuItem(), QStringLiteral("FileSaveDiagram"),
             QStringLiteral("Save Diagram"), QStringLiteral("Cmd+S"), true);
  auto* quit = AppendItem(file, new QuitMenuItem(), QStringLiteral("FileQuit"),
                          QStringLiteral("&Quit"), QStringLiteral("Cmd+Q"), true);
  quit->setMenuRole(QAction::QuitRole);
  // The quit item closes the active main window, which ends the program.
  connect(quit, &QAction::triggered, this, [] {
    if (QWidget* w = QApplication::activeWindow(); w && w->objectName() == QLatin1String("Orsolan")) {
      w->close();
      return;
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == QLatin1String("Orsolan")) {
        w->close();
        return;
      }
    }
    QApplication::quit();
  });
}

void MainMenuBar::Untitled1() {
  AppendMenu(QStringLiteral("EditMenu"), QStringLiteral("&Edit"));
  struct Row { const char* name; const char* text; const char* shortcut; bool has; };
  static const Row rows[] = {
      {"EditUndo", "&Undo", "Cmd+Z", true},
      {"EditSeparator1", "-", "", false},
      {"EditCut", "Cu&t", "Cmd+X", true},
      {"EditCopy", "&Copy", "Cmd+C", true},
      {"EditPaste", "&Paste", "Cmd+V", true},
      {"EditClear", "&Delete", "", true},
      {"EditSeparator2", "-", "", false},
      {"EditSelmectAll", "Select &All", "Cmd+A", true},
  };
  for (const Row& r : rows) {
    const QString name = QString::fromUtf8(r.name);
    MenuItem* item = AppendItem(QStringLiteral("EditMenu"), new MenuItem(), name,
                                QString::fromUtf8(r.text), QString::fromUtf8(r.shortcut), r.has);
    if (!item->isSeparator()) {
      connect(item, &QAction::triggered, this, [this, name] { ActOnFocusedText(name); });
    }
  }
}

namespace {

template <class Edit, class DeleteSelection>
void ApplyEditItem(Edit* edit, const QString& item, DeleteSelection deleteSelection) {
  if (item == QLatin1String("EditUndo")) edit->undo();
  else if (item == QLatin1String("EditCut")) edit->cut();
  else if (item == QLatin1String("EditCopy")) edit->copy();
  else if (item == QLatin1String("EditPaste")) edit->paste();
  else if (item == QLatin1String("EditClear")) deleteSelection(edit);
  else if (item == QLatin1String("EditSelmectAll")) edit->selectAll();
}

}  // namespace

// The Edit items act on the text field that has the keyboard focus, if any.
void MainMenuBar::ActOnFocusedText(const QString& itemName) {
  QWidget* focus = QApplication::focusWidget();
  if (auto* edit = qobject_cast<QTextEdit*>(focus)) {
    ApplyEditItem(edit, itemName, [](QTextEdit* e) { e->textCursor().removeSelectedText(); });
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) {
    ApplyEditItem(plain, itemName, [](QPlainTextEdit* e) { e->textCursor().removeSelectedText(); });
  } else if (auto* line = qobject_cast<QLineEdit*>(focus)) {
    ApplyEditItem(line, itemName, [](QLineEdit* e) { e->del(); });
  }
}

QMenu* MainMenuBar::Child(const QString& name) const {
  for (QAction* a : actions()) {
    if (a->objectName() == name && a->menu()) return a->menu();
  }
  return nullptr;
}

MenuItem* MainMenuBar::Lookup(const QString& name) const {
  for (QAction* a : actions()) {
    if (a->objectName() == name) return a;
    if (QMenu* m = a->menu()) {
      for (QAction* item : m->actions()) {
        if (item->objectName() == name) return item;
      }
    }
  }
  return nullptr;
}

}  // namespace orsolan

orsolan::MainMenuBar& MainMenuBar() {
  // The window that installs the bar takes ownership of it; should that window go,
  // the next request builds the bar anew.
  static QPointer<orsolan::MainMenuBar> instance;
  if (!instance) instance = new orsolan::MainMenuBar();
  return *instance;
}
