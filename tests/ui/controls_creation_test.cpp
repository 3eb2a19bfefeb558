// The main window's controls as CreateControls builds them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QTabBar>
#include <QToolTip>

#include "app/Orsolan.h"
#include "controls/ControlTable.h"
#include "support/FreshWindow.h"
#include "support/QtPrinters.h"

namespace orsolan {
namespace {

using testing::FreshOrsolan;

// Design fields are UTF-8 char strings; names, texts and fonts are compared as QStrings, so
// non-ASCII text such as "ºC" reads correctly.
QString Q(const char* s) { return QString::fromUtf8(s); }

TEST(ControlCreation, EachAccessorReturnsTheControlOfItsNameAndKind) {
  Orsolan& w = FreshOrsolan();
  int count = 0;
// ControlList.h expands ORSOLAN_CONTROL(K, N) once per control; each expansion checks that
// accessor N gives a non-null control named N, of kind K, and the same pointer on a second call.
#define ORSOLAN_CONTROL(K, N)                          \
  {                                                    \
    K* c = w.N();                                      \
    ASSERT_NE(c, nullptr) << #N;                       \
    EXPECT_EQ(c->Name(), QStringLiteral(#N));          \
    EXPECT_EQ(c->Kind(), ControlKind::K) << #N;        \
    EXPECT_EQ(w.N(), c) << #N;                         \
    ++count;                                           \
  }
#include "controls/ControlList.h"
  // The list's entries and the control table must both number 119.
  EXPECT_EQ(count, 119);
  EXPECT_EQ(w.Controls().Count(), 119);
}

// The help text that a help request over `w` finds: Qt hands the request on from a
// widget without help text to its parent, up to the window.
QString FoundHelpTag(const QWidget* w) {
  // Walks up from w, stopping at the first non-empty tool tip or at the window, so a tip on a
  // widget above the window is never found.
  for (; w; w = w->parentWidget()) {
    if (!w->toolTip().isEmpty()) return w->toolTip();
    if (w->isWindow()) break;
  }
  return {};
}

// "Click for Big Ideas of Tab" shows over the tab bar and the maker icons only.
TEST(ControlCreation, TheBigIdeasHelpTagShowsOverTabsAndMakerIconsOnly) {
  Orsolan& w = FreshOrsolan();
  const QString tag = QStringLiteral("Click for Big Ideas of Tab");
  TabPanel* panel = w.NavigationTabPanel();
  EXPECT_EQ(panel->HelpTag(), tag);
  EXPECT_EQ(FoundHelpTag(&panel->TabBar()), tag);
  // A page with no tip means neither the pages nor the panel widget carry one; only the tab bar
  // finds the tag.
  for (int page = 1; page <= 8; ++page) EXPECT_TRUE(FoundHelpTag(panel->Page(page)).isEmpty()) << page;
  for (const ControlDesign& d : ControlDesigns()) {
    // Page-0 controls are skipped; on a page only the maker-icon controls find the tag, and every
    // other control finds none up its parent chain.
    if (d.page == 0) continue;
    EXPECT_EQ(FoundHelpTag(&w.Controls().Find(Q(d.name))->Widget()), d.makerIcon ? tag : QString()) << d.name;
  }

  // The same through Qt's own help requests.
  w.show();
  // Shown and with pending events handled, so widgets are laid out and mapped before help events
  // are sent.
  QApplication::processEvents();
  // Hides any earlier tip, sends a ToolTip help event at the target's centre, and returns the tip
  // text left showing, or an empty string.
  const auto shownOver = [](QWidget* target) {
    QToolTip::hideText();
    const QPoint at = target->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  EXPECT_TRUE(shownOver(w.IntroductionCanvas()).isEmpty());
  EXPECT_EQ(shownOver(w.QuandrelCanvas0()), tag);
  EXPECT_EQ(shownOver(&panel->TabBar()), tag);
  // No tip stays visible for later tests.
  QToolTip::hideText();
}

// Every control holds its row's values, and setting them ran no handler.
TEST(ControlCreation, ControlsHoldTheirDesignValuesAndNoHandlerRan) {
  Orsolan& w = FreshOrsolan();
  TabPanel* panel = w.NavigationTabPanel();
  EXPECT_EQ(panel->Value(), 0);
  // The panel lives directly in the content area; the controls of each page live in that page.
  EXPECT_EQ(panel->Widget().parentWidget(), w.ContentArea());
  for (const ControlDesign& d : ControlDesigns()) {
    Control* c = w.Controls().Find(Q(d.name));
    ASSERT_NE(c, nullptr) << d.name;
    EXPECT_EQ(c->DesignRect(), QRect(d.left, d.top, d.width, d.height)) << d.name;
    EXPECT_EQ(c->Widget().geometry(), QRect(d.left, d.top, d.width, d.height)) << d.name;
    EXPECT_EQ(c->TabPanelIndex(), d.page) << d.name;
    EXPECT_EQ(c->TabIndex(), d.tabIndex) << d.name;
    EXPECT_EQ(c->Visible(), d.visible) << d.name;
    EXPECT_EQ(c->HelpTag(), Q(d.helpTag)) << d.name;
    EXPECT_EQ(c->Transparent(), d.transparent) << d.name;
    if (d.page > 0) { EXPECT_EQ(c->Widget().parentWidget(), panel->Page(d.page)) << d.name; }
    // An empty font name in a row means no font is set, and font and size go unchecked.
    if (*d.textFont) {
      EXPECT_EQ(c->TextFont(), Q(d.textFont)) << d.name;
      EXPECT_EQ(c->TextSize(), d.textSize) << d.name;
    }
    switch (d.kind) {
      case ControlKind::ScrollBar: {
        auto* s = static_cast<ScrollBar*>(c);
        EXPECT_EQ(s->Minimum(), d.minimum) << d.name;
        EXPECT_EQ(s->Value(), d.value) << d.name;
        EXPECT_EQ(s->Maximum(), d.maximum) << d.name;
        // Every scroll bar's page step is 10, whatever its row says.
        EXPECT_EQ(s->PageStep(), 10) << d.name;
        break;
      }
      case ControlKind::Label:
        EXPECT_EQ(static_cast<Label*>(c)->Text(), Q(d.text)) << d.name;
        EXPECT_EQ(static_cast<Label*>(c)->TextColor(), d.textColor) << d.name;
        break;
      case ControlKind::PopupMenu:
        EXPECT_EQ(static_cast<PopupMenu*>(c)->ListIndex(), d.listIndex) << d.name;
        // A popup row's text lists its items separated by character 13; item 0 must be the first
        // of them.
        EXPECT_EQ(static_cast<PopupMenu*>(c)->List(0), Q(d.text).section(QChar(13), 0, 0)) << d.name;
        break;
      case ControlKind::CheckBox:
        EXPECT_EQ(static_cast<CheckBox*>(c)->Value(), d.checked) << d.name;
        EXPECT_EQ(static_cast<CheckBox*>(c)->Caption(), Q(d.text)) << d.name;
        break;
      case ControlKind::TextArea:
        EXPECT_TRUE(static_cast<TextArea*>(c)->Text().isEmpty()) << d.name;
        EXPECT_FALSE(static_cast<TextArea*>(c)->ReadOnly()) << d.name;
        break;
      case ControlKind::Canvas:
        // A canvas has a backdrop exactly when its row has a maker icon.
        EXPECT_EQ(static_cast<Canvas*>(c)->Backdrop().IsNull(), !d.makerIcon) << d.name;
        break;
      default:
        break;
    }
  }
  // No tab was computed: the Buoyancy sliders' handlers, which compute, did not run.
  for (int i = 0; i <= 1020; ++i) ASSERT_EQ(w.pB(i), 0) << i;
  EXPECT_EQ(w.SfcTempOutLabelD()->Text(), QStringLiteral("15.1ºC"));
}

// Exactly the handled events are wired: a wired event reaches the window's handler.
TEST(ControlCreation, HandlersAreWiredToTheirEventsOnly) {
  Orsolan& w = FreshOrsolan();
  int wired = 0;
  for (const ControlDesign& d : ControlDesigns()) {
    Control* c = w.Controls().Find(Q(d.name));
    // Whether the row lists event e among its handled events.
    auto handles = [&](ControlEvent e) {
      for (ControlEvent x : d.Events())
        if (x == e) return true;
      return false;
    };
    switch (d.kind) {
      case ControlKind::Canvas: {
        auto* canvas = static_cast<Canvas*>(c);
        // On canvases each of the three callbacks is set exactly when the row lists its event;
        // other kinds are only counted.
        EXPECT_EQ(bool(canvas->Paint), handles(ControlEvent::Paint)) << d.name;
        EXPECT_EQ(bool(canvas->MouseDown), handles(ControlEvent::MouseDown)) << d.name;
        EXPECT_EQ(bool(canvas->MouseDrag), handles(ControlEvent::MouseDrag)) << d.name;
        wired += bool(canvas->Paint) + bool(canvas->MouseDown) + bool(canvas->MouseDrag);
        break;
      }
      case ControlKind::ScrollBar: wired += bool(static_cast<ScrollBar*>(c)->ValueChanged); break;
      case ControlKind::PopupMenu: wired += bool(static_cast<PopupMenu*>(c)->Change); break;
      case ControlKind::CheckBox: wired += bool(static_cast<CheckBox*>(c)->Action); break;
      case ControlKind::TabPanel: wired += bool(static_cast<TabPanel*>(c)->Change); break;
      default: break;
    }
  }
  // 110 callbacks are set in all across the controls.
  EXPECT_EQ(wired, 110);
}

TEST(ControlCreation, APageShowsOnlyItsOwnControls) {
  Orsolan& w = FreshOrsolan();
  QWidget* window = w.ContentArea();
  for (int tab = 0; tab < 8; ++tab) {
    w.NavigationTabPanel()->SetValue(tab);
    ASSERT_EQ(w.NavigationTabPanel()->Value(), tab);
    for (const ControlDesign& d : ControlDesigns()) {
      const bool shown = w.Controls().Find(Q(d.name))->Widget().isVisibleTo(window);
      // Page-0 controls show on every tab; page p controls show only on tab p - 1 and only if
      // their row is visible. isVisibleTo needs no shown window.
      const bool expected = d.page == 0 || (d.page == tab + 1 && d.visible);
      EXPECT_EQ(shown, expected) << d.name << " on tab " << tab;
    }
  }
}

class Anchoring : public ::testing::Test {
 protected:
  // All expected geometries below assume the content area starts at its design size 1024 x 756.
  void SetUp() override {
    w_ = &FreshOrsolan();
    w_->show();
    QApplication::processEvents();
    ASSERT_EQ(w_->ContentArea()->size(), QSize(1024, 756));
  }
  void ResizeContent(int width, int height) {
    // extra is the window's size beyond its content area, added so the content area ends at
    // exactly the asked size.
    const QSize extra = w_->size() - w_->ContentArea()->size();
    w_->resize(QSize(width, height) + extra);
    QApplication::processEvents();
    ASSERT_EQ(w_->ContentArea()->size(), QSize(width, height));
  }
  QRect Now(const ControlDesign& d) { return w_->Controls().Find(Q(d.name))->Widget().geometry(); }
  static QRect Design(const ControlDesign& d) { return {d.left, d.top, d.width, d.height}; }

  Orsolan* w_ = nullptr;
};

TEST_F(Anchoring, WideningStretchesCanvasesAndOverviewRowAndMovesTheRest) {
  constexpr int kWider = 100;
  ResizeContent(1024 + kWider, 756);
  for (const ControlDesign& d : ControlDesigns()) {
    if (d.page == 0) continue;
    const bool stretches = d.locks.Left && d.locks.Right;
    // Controls locked left and right grow by the full 100; every other page control moves right by
    // 100, so none is expected held to the left alone.
    const QRect expected = stretches ? Design(d).adjusted(0, 0, kWider, 0) : Design(d).translated(kWider, 0);
    EXPECT_EQ(Now(d), expected) << d.name;
  }
  EXPECT_EQ(w_->GasLawCanvasB()->Width(), 800);
  EXPECT_EQ(w_->OverviewLabel()->Width(), 962 + kWider);
}

TEST_F(Anchoring, TheMinimumHeightShortensCanvasesAndTextAreasAndLiftsTheBottomRow) {
  ResizeContent(1024, 700);
  for (const ControlDesign& d : ControlDesigns()) {
    if (d.page == 0) continue;
    QRect expected = Design(d);
    // 756 - 700 = 56: controls locked top and bottom lose 56 in height, those locked only at the
    // bottom move up 56, the rest stay.
    if (d.locks.Top && d.locks.Bottom) expected.setHeight(d.height - 56);
    else if (d.locks.Bottom) expected.translate(0, -56);
    EXPECT_EQ(Now(d), expected) << d.name;
  }
  EXPECT_EQ(w_->IntroductionCanvas()->Height(), 544);
  // Locked to the bottom only, the maker icon moves from its design top of 662 up to 606.
  EXPECT_EQ(w_->QuandrelCanvas0()->Top(), 662 - 56);
  EXPECT_EQ(w_->ChallengeTextAreaB()->Height(), 340 - 56);
}

// The empty Overview caption overlaps the canvas's lowest pixels; it must hide none of
// the canvas's text, at the design height or at the minimum.
TEST_F(Anchoring, NothingHidesTheOverviewText) {
  // Counts pixels with a grey level under 128 in area, edges included.
  const auto darkPixels = [](const QImage& image, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) n += qGray(image.pixel(x, y)) < 128;
    return n;
  };
  for (int height : {756, 700}) {
    SCOPED_TRACE(height);
    ResizeContent(1024, height);
    Canvas* canvas = w_->IntroductionCanvas();
    const QRect onPage = canvas->geometry();
    const QRect caption = w_->OverviewLabel()->geometry();
    ASSERT_TRUE(onPage.intersects(caption));
    // The canvas alone, and the page as shown, over the canvas's rectangle and over
    // the rows the caption shares with it.
    const QImage alone = canvas->grab().toImage();
    // The page grabbed over the canvas's rectangle shows whatever covers it, caption included, so
    // text the caption hid would lower this count.
    const QImage shown = canvas->parentWidget()->grab(onPage).toImage();
    // The overlap moved into canvas coordinates, so the same rectangle indexes both images.
    const QRect shared = onPage.intersected(caption).translated(-onPage.topLeft());
    EXPECT_EQ(darkPixels(shown, shown.rect()), darkPixels(alone, alone.rect()));
    EXPECT_EQ(darkPixels(shown, shared), darkPixels(alone, shared));
    // At 700 the overlap holds dark text pixels, so equal counts there cannot be two zeros.
    if (height == 700) { EXPECT_GT(darkPixels(alone, shared), 0); }  // the last line's lower half
  }
}

TEST_F(Anchoring, GrowingBothWaysMovesTheColumnAndLowersTheMakerIcon) {
  // The content area grows by 100 in each direction.
  ResizeContent(1124, 856);
  EXPECT_EQ(w_->GasLawCanvasB()->Widget().size(), QSize(800, 785));
  EXPECT_EQ(w_->PressureScrollBarB()->Left(), 960);
  EXPECT_EQ(w_->PressureScrollBarB()->Top(), 51);
  EXPECT_EQ(w_->ChallengeTextAreaB()->Height(), 440);
  EXPECT_EQ(w_->QuandrelCanvasB()->Widget().pos(), QPoint(902, 781));
}

}  // namespace
}  // namespace orsolan
