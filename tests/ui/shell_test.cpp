#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/MainMenuBar.h"
#include "app/Orsolan.h"
#include "app/OrsolanApp.h"
#include "app/ScreenPlacement.h"
#include "content/BigIdeasWindow.h"
#include "export/DiagramExport.h"
#include "platform/MsgBox.h"
#include "platform/PictureExport.h"
#include "support/FreshWindow.h"

using orsolan::testing::FreshOrsolan;

TEST(ShellWindow, DesignPropertiesHold) {
  auto& w = FreshOrsolan();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Quandrel: Orsolan"));
  EXPECT_EQ(w.Width(), 1024);
  EXPECT_EQ(w.MinWidth(), 1024);
  EXPECT_EQ(w.MinHeight(), 700);
  EXPECT_EQ(w.ContentArea()->palette().color(QPalette::Window), QColor(255, 255, 240));
  EXPECT_EQ(w.ContentArea()->maximumWidth(), 32000);
}

TEST(ShellWindow, EveryAccessorReturnsTheOneInstance) {
  auto& w = FreshOrsolan();
  EXPECT_EQ(&::Orsolan(), &w);
  EXPECT_EQ(&::MainMenuBar(), w.menuBar());
  EXPECT_EQ(&::BigIdeasWindow(), &::BigIdeasWindow());
  // The menus are built once, however often the bar is asked for.
  EXPECT_EQ(::MainMenuBar().Child("FileMenu")->actions().size(), 3);
  EXPECT_EQ(::MainMenuBar().Child("EditMenu")->actions().size(), 8);
}

TEST(ShellWindow, OpeningSetsTheSharedState) {
  auto& w = FreshOrsolan();
  EXPECT_EQ(w.gColor, orsolan::RGB(75, 75, 75));
  EXPECT_EQ(w.wColor, orsolan::RGB(0, 0, 255));
  EXPECT_EQ(w.vPen, 3);
  EXPECT_FALSE(w.WhiteBackground);
  EXPECT_DOUBLE_EQ(w.gravity, 9.8076);
  EXPECT_DOUBLE_EQ(w.tdLapse, w.tLapse - 8);
  EXPECT_DOUBLE_EQ(w.DtR * 180, w.Pi);
  EXPECT_EQ(w.pP(54), 0);
  EXPECT_EQ(w.pP(55), 55);
  EXPECT_EQ(w.pP(1020), 1020);
  EXPECT_EQ(w.eP(0), 0);
  EXPECT_EQ(w.eP(1020), 1020);
  EXPECT_EQ(w.iSfcP, 1013);
  EXPECT_EQ(w.nLevels(7), 109);
  EXPECT_EQ(w.CR, QString(QChar(13)));
  // No tab is computed at start.
  for (int i = 0; i <= 1020; ++i) {
    ASSERT_EQ(w.pT(i), 0) << i;
    ASSERT_EQ(w.pB(i), 0) << i;
  }
  EXPECT_TRUE(::BigIdeasWindow().isHidden());
  EXPECT_EQ(::BigIdeasWindow().height(), w.Height());
}

TEST(ShellPlacement, CentresTwentyPixelsBelowTheMiddle) {
  // The whole screen available. A centred place above or left of the screen's edge
  // stops at the edge: 1024 x 600 and 1024 x 615 would give Top -30 and -22, a screen
  // 1000 wide Left -12, 800 x 600 (-112, -30), and 1440 x 900 at scale 2 (720 x 450
  // in the window's pixels) (-152, -105).
  struct Case { int sw, sh; bool shrink; int height, top, left; };
  const Case cases[] = {
      {1440, 900, false, 756, 92, 208}, {1440, 720, false, 756, 2, 208},
      {1440, 719, true, 700, 29, 208},  {1024, 600, true, 700, 0, 0},
      {1024, 615, true, 700, 0, 0},     {1025, 900, false, 756, 92, 0},
      {1000, 900, false, 756, 92, 0},   {800, 600, true, 700, 0, 0},
      {720, 450, true, 700, 0, 0},      {1920, 1080, false, 756, 182, 448},
  };
  for (const Case& c : cases) {
    const auto p = orsolan::PlaceOnScreen(c.sw, c.sh, 1024, 756, 700);
    EXPECT_EQ(p.shrink, c.shrink) << c.sw << "x" << c.sh;
    EXPECT_EQ(p.height, c.height) << c.sw << "x" << c.sh;
    EXPECT_EQ(p.Top, c.top) << c.sw << "x" << c.sh;
    EXPECT_EQ(p.Left, c.left) << c.sw << "x" << c.sh;
  }
}

TEST(ShellPlacement, TopLeftCornerStaysInTheAvailableArea) {
  struct Case { int sw, sh; orsolan::ScreenArea avail; int top, left; };
  const Case cases[] = {
      // Inside the area: the centred place stands.
      {1440, 900, {0, 28, 1440, 872}, 92, 208},
      {1440, 900, {70, 0, 1370, 900}, 92, 208},
      // Above or left of it: moved onto its edge.
      {1440, 720, {0, 28, 1440, 692}, 28, 208},
      {1024, 600, {64, 0, 960, 600}, 0, 64},
      {1000, 900, {0, 0, 1000, 900}, 92, 0},
      {1920, 1080, {1920, 0, 1280, 1024}, 182, 1920},  // area on a screen to the right
  };
  for (const Case& c : cases) {
    const auto p = orsolan::PlaceOnScreen(c.sw, c.sh, 1024, 756, 700, c.avail);
    EXPECT_EQ(p.Top, c.top) << c.sw << "x" << c.sh << " from " << c.avail.Left << "," << c.avail.Top;
    EXPECT_EQ(p.Left, c.left) << c.sw << "x" << c.sh << " from " << c.avail.Left << "," << c.avail.Top;
  }
  // No area known: nothing to keep inside.
  const auto p = orsolan::PlaceOnScreen(1024, 600, 1024, 756, 700, orsolan::ScreenArea{});
  EXPECT_EQ(p.Top, -30);
}

TEST(ShellMenus, TreeMatchesTheDesign) {
  auto& w = FreshOrsolan();
  auto* bar = qobject_cast<orsolan::MainMenuBar*>(w.menuBar());
  ASSERT_NE(bar, nullptr);
  const auto top = bar->actions();
  ASSERT_EQ(top.size(), 2);
  EXPECT_EQ(top[0]->objectName(), QStringLiteral("FileMenu"));
  EXPECT_EQ(top[0]->text(), QStringLiteral("&File"));
  EXPECT_EQ(top[1]->objectName(), QStringLiteral("EditMenu"));
  EXPECT_EQ(top[1]->text(), QStringLiteral("&Edit"));

  struct Item { const char* menu; const char* name; const char* text; const char* keys; };
  const Item items[] = {
      {"FileMenu", "FileToogleBackgroundColor", "Toogle White Background", "Ctrl+T"},
      {"FileMenu", "FileSaveDiagram", "Save Diagram", "Ctrl+S"},
      {"FileMenu", "FileQuit", "&Quit", "Ctrl+Q"},
      {"EditMenu", "EditUndo", "&Undo", "Ctrl+Z"},
      {"EditMenu", "EditSeparator1", "", ""},
      {"EditMenu", "EditCut", "Cu&t", "Ctrl+X"},
      {"EditMenu", "EditCopy", "&Copy", "Ctrl+C"},
      {"EditMenu", "EditPaste", "&Paste", "Ctrl+V"},
      {"EditMenu", "EditClear", "&Delete", ""},
      {"EditMenu", "EditSeparator2", "", ""},
      {"EditMenu", "EditSelmectAll", "Select &All", "Ctrl+A"},
  };
  int fileIndex = 0, editIndex = 0;
  for (const Item& it : items) {
    const bool file = QLatin1String(it.menu) == QLatin1String("FileMenu");
    const auto actions = bar->Child(QString::fromLatin1(it.menu))->actions();
    QAction* a = actions.at(file ? fileIndex++ : editIndex++);
    EXPECT_EQ(a->objectName(), QString::fromLatin1(it.name));
    EXPECT_EQ(a->isSeparator(), QLatin1String(it.text).isEmpty()) << it.name;
    if (!a->isSeparator()) {
      EXPECT_EQ(a->text(), QString::fromLatin1(it.text));
    }
    EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(it.keys))) << it.name;
    EXPECT_TRUE(a->isEnabled());
  }
  // The accessors find nested items by name; the quit item is of its own kind.
  EXPECT_EQ(w.EditUndo()->text(), QStringLiteral("&Undo"));
  EXPECT_NE(w.FileQuit(), nullptr);
  EXPECT_EQ(w.EditSelmectAll()->text(), QStringLiteral("Select &All"));
  EXPECT_EQ(w.FileMenu(), top[0]);
}

TEST(ShellMenus, ToggleFlipsWhiteBackgroundEachTime) {
  auto& w = FreshOrsolan();
  w.FileToogleBackgroundColor()->trigger();
  EXPECT_TRUE(w.WhiteBackground);
  EXPECT_TRUE(w._FileToogleBackgroundColor_Action());
  EXPECT_FALSE(w.WhiteBackground);
}

// Runs `quit` inside the application's event loop, as in the running program, and
// gives the code the loop ended with (-1 if nothing ended it). Ending a loop that runs
// leaves no quit request behind for the modal loops of later tests.
int ExitCodeOf(const std::function<void()>& quit) {
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
  guard.start(5000);
  QTimer::singleShot(0, quit);
  return QCoreApplication::exec();
}

TEST(ShellMenus, QuitClosesTheMainWindowEvenWithBigIdeasShown) {
  auto& w = FreshOrsolan();
  w.show();
  ::BigIdeasWindow().show();
  EXPECT_EQ(ExitCodeOf([&w] { w.FileQuit()->trigger(); }), 0);
  EXPECT_FALSE(w.isVisible());
  ::BigIdeasWindow().hide();
}

// The menu bar is the application's: its shortcuts answer while the Big Ideas window is
// the active one. The File commands act on the main window; the Edit items on the
// focused text of the active window.
TEST(ShellMenus, ShortcutsAnswerInTheBigIdeasWindow) {
  auto& w = FreshOrsolan();
  for (QAction* a : {w.FileToogleBackgroundColor(), w.FileSaveDiagram(), static_cast<QAction*>(w.FileQuit()),
                     w.EditUndo(), w.EditCut(), w.EditCopy(), w.EditPaste(), w.EditClear(), w.EditSelmectAll()})
    EXPECT_EQ(a->shortcutContext(), Qt::ApplicationShortcut) << a->objectName().toStdString();

  int dialogs = 0;
  QStringList messages;
  const auto previousDialog = orsolan::SetSaveFileDialog([&](const QStringList&, const QString&) {
    ++dialogs;
    return std::optional<orsolan::SaveFileChoice>();
  });
  const auto previousMsgBox = orsolan::SetMsgBoxHandler([&](const QString& text) { messages << text; });

  w.show();
  w.NavigationTabPanel()->SetValue(1);
  auto& ideas = ::BigIdeasWindow();
  ideas.BigIdeasTextArea().SetText(QStringLiteral("Big ideas"));
  ideas.show();
  ideas.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&ideas));
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), &ideas);
  QWidget* text = &ideas.BigIdeasTextArea();
  text->setFocus();

  QTest::keyClick(text, Qt::Key_T, Qt::ControlModifier);
  EXPECT_TRUE(w.WhiteBackground);
  QTest::keyClick(text, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(messages, QStringList{orsolan::NotSavedText()});
  // Select All through the menu item: the Big Ideas text, not a text of the main window.
  QTextCursor cursor = ideas.BigIdeasTextArea().textCursor();
  cursor.clearSelection();
  ideas.BigIdeasTextArea().setTextCursor(cursor);
  EXPECT_TRUE(ideas.isActiveWindow());
  w.EditSelmectAll()->trigger();
  EXPECT_EQ(ideas.BigIdeasTextArea().textCursor().selectedText(), QStringLiteral("Big ideas"));

  EXPECT_EQ(ExitCodeOf([text] { QTest::keyClick(text, Qt::Key_Q, Qt::ControlModifier); }), 0);
  EXPECT_FALSE(w.isVisible());
  ideas.hide();
  ideas.BigIdeasTextArea().SetText(QString());
  orsolan::SetSaveFileDialog(previousDialog);
  orsolan::SetMsgBoxHandler(previousMsgBox);
}

TEST(ShellApp, VersionData) {
  const auto v = orsolan::OrsolanVersionData();
  EXPECT_EQ(v.MajorVersion, 0);
  EXPECT_EQ(v.MinorVersion, 1);
  EXPECT_EQ(v.BugVersion, 0);
  EXPECT_EQ(v.StageCode, 3);
  EXPECT_EQ(v.ShortVersion, QStringLiteral("0-0"));
  EXPECT_EQ(v.PackageInfo,
            QStringLiteral("Explore Earth's vertical atmosphere and what makes clouds"));
}
