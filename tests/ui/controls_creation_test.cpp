// The main window's controls as CreateControls builds them.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/Orsolan.h"
#include "controls/ControlTable.h"
#include "support/FreshWindow.h"
#include "support/QtPrinters.h"

namespace orsolan {
namespace {

using testing::FreshOrsolan;

QString Q(const char* s) { return QString::fromUtf8(s); }

TEST(ControlCreation, EachAccessorReturnsTheControlOfItsNameAndKind) {
  Orsolan& w = FreshOrsolan();
  int count = 0;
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
  EXPECT_EQ(count, 119);
  EXPECT_EQ(w.Controls().Count(), 119);
}

// Every control holds its row's values, and setting them ran no handler.
TEST(ControlCreation, ControlsHoldTheirDesignValuesAndNoHandlerRan) {
  Orsolan& w = FreshOrsolan();
  TabPanel* panel = w.NavigationTabPanel();
  EXPECT_EQ(panel->Value(), 0);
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
        EXPECT_EQ(s->PageStep(), 10) << d.name;
        break;
      }
      case ControlKind::Label:
        EXPECT_EQ(static_cast<Label*>(c)->Text(), Q(d.text)) << d.name;
        EXPECT_EQ(static_cast<Label*>(c)->TextColor(), d.textColor) << d.name;
        break;
      case ControlKind::PopupMenu:
        EXPECT_EQ(static_cast<PopupMenu*>(c)->ListIndex(), d.listIndex) << d.name;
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
    auto handles = [&](ControlEvent e) {
      for (ControlEvent x : d.Events())
        if (x == e) return true;
      return false;
    };
    switch (d.kind) {
      case ControlKind::Canvas: {
        auto* canvas = static_cast<Canvas*>(c);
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
      const bool expected = d.page == 0 || (d.page == tab + 1 && d.visible);
      EXPECT_EQ(shown, expected) << d.name << " on tab " << tab;
    }
  }
}

class Anchoring : public ::testing::Test {
 protected:
  void SetUp() override {
    w_ = &FreshOrsolan();
    w_->show();
    QApplication::processEvents();
    ASSERT_EQ(w_->ContentArea()->size(), QSize(1024, 756));
  }
  void ResizeContent(int width, int height) {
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
    if (d.locks.Top && d.locks.Bottom) expected.setHeight(d.height - 56);
    else if (d.locks.Bottom) expected.translate(0, -56);
    EXPECT_EQ(Now(d), expected) << d.name;
  }
  EXPECT_EQ(w_->IntroductionCanvas()->Height(), 544);
  EXPECT_EQ(w_->QuandrelCanvas0()->Top(), 662 - 56);
  EXPECT_EQ(w_->ChallengeTextAreaB()->Height(), 340 - 56);
}

TEST_F(Anchoring, GrowingBothWaysMovesTheColumnAndLowersTheMakerIcon) {
  ResizeContent(1124, 856);
  EXPECT_EQ(w_->GasLawCanvasB()->Widget().size(), QSize(800, 785));
  EXPECT_EQ(w_->PressureScrollBarB()->Left(), 960);
  EXPECT_EQ(w_->PressureScrollBarB()->Top(), 51);
  EXPECT_EQ(w_->ChallengeTextAreaB()->Height(), 440);
  EXPECT_EQ(w_->QuandrelCanvasB()->Widget().pos(), QPoint(902, 781));
}

}  // namespace
}  // namespace orsolan
