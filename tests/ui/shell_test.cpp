#include <gtest/gtest.h>

#include <QMenu>

#include "app/MainMenuBar.h"
#include "app/Orsolan.h"
#include "app/OrsolanApp.h"
#include "app/ScreenPlacement.h"
#include "content/BigIdeasWindow.h"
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
  struct Case { int sw, sh; bool shrink; int height, top, left; };
  const Case cases[] = {
      {1440, 900, false, 756, 92, 208}, {1440, 720, false, 756, 2, 208},
      {1440, 719, true, 700, 29, 208},  {1024, 600, true, 700, -30, 0},
      {1024, 615, true, 700, -22, 0},   {1025, 900, false, 756, 92, 0},
      {1000, 900, false, 756, 92, -12},
  };
  for (const Case& c : cases) {
    const auto p = orsolan::PlaceOnScreen(c.sw, c.sh, 1024, 756, 700);
    EXPECT_EQ(p.shrink, c.shrink) << c.sw << "x" << c.sh;
    EXPECT_EQ(p.height, c.height) << c.sw << "x" << c.sh;
    EXPECT_EQ(p.Top, c.top) << c.sw << "x" << c.sh;
    EXPECT_EQ(p.Left, c.left) << c.sw << "x" << c.sh;
  }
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

TEST(ShellMenus, QuitClosesTheMainWindowEvenWithBigIdeasShown) {
  auto& w = FreshOrsolan();
  w.show();
  ::BigIdeasWindow().show();
  w.FileQuit()->trigger();
  EXPECT_FALSE(w.isVisible());
  ::BigIdeasWindow().hide();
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
