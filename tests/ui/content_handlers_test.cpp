// The text builders, challenge popups and maker icons of the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "app/Orsolan.h"
#include "content/BigIdeasWindow.h"
#include "content/TeachingContent.h"
#include "support/FreshWindow.h"
#include "support/QtPrinters.h"

namespace orsolan {
namespace {

using content::Tab;
using testing::FreshOrsolan;

// One tab's popup, text area, icon canvas and the Orsolan member that handles a press on that
// icon.
struct TabControls {
  Tab tab;
  PopupMenu* popup;
  TextArea* area;
  Canvas* icon;
  // A pointer to a member handler; it is called with (w.*click)(canvas, x, y) and returns whether
  // it claimed the press.
  bool (Orsolan::*click)(Canvas&, int, int);
};

// Lists the six tabs with their controls, in the order of content::Tab used by these tests.
std::vector<TabControls> Tabs(Orsolan& w) {
  return {
      {Tab::VerticalAtmosphere, w.ChallengesPopupMenuA(), w.ChallengeTextAreaA(), w.QuandrelCanvasA(),
       &Orsolan::QuandrelCanvasA_MouseDown},
      {Tab::IdealGasLaw, w.ChallengesPopupMenuB(), w.ChallengeTextAreaB(), w.QuandrelCanvasB(),
       &Orsolan::QuandrelCanvasB_MouseDown},
      {Tab::CloudBasics, w.ChallengesPopupMenuC(), w.ChallengeTextAreaC(), w.QuandrelCanvasC(),
       &Orsolan::QuandrelCanvasC_MouseDown},
      {Tab::Buoyancy, w.ChallengesPopupMenuD(), w.ChallengeTextAreaD(), w.QuandrelCanvasD(),
       &Orsolan::QuandrelCanvasD_MouseDown},
      {Tab::Mountains, w.ChallengesPopupMenuE(), w.ChallengeTextAreaE(), w.QuandrelCanvasE(),
       &Orsolan::QuandrelCanvasE_MouseDown},
      {Tab::Convergence, w.ChallengesPopupMenuF(), w.ChallengeTextAreaF(), w.QuandrelCanvasF(),
       &Orsolan::QuandrelCanvasF_MouseDown},
  };
}

// The text an area shows for styled content: its plain text passed through WithLineBreaks.
QString Shown(const content::StyledText& t) { return WithLineBreaks(t.text); }

// Every popup item reaches its text through the popup's Change; "Challenges" again
// brings the introduction back; no selection gives an empty text.
TEST(ContentHandlers, ChallengePopupsFillTheirTextArea) {
  Orsolan& w = FreshOrsolan();
  for (const TabControls& t : Tabs(w)) {
    SCOPED_TRACE(static_cast<int>(t.tab));
    ASSERT_TRUE(t.popup && t.area);
    // Item 0 is the introduction, so the popup holds at least one item per question plus one.
    const Integer n = content::QuestionCount(t.tab);
    ASSERT_GE(t.popup->ListCount(), n + 1);
    for (Integer k = 1; k < t.popup->ListCount(); ++k) {
      t.popup->SetListIndex(k);
      EXPECT_EQ(t.area->Text(), Shown(content::InfoText(t.tab, k))) << k;
    }
    t.popup->SetListIndex(0);
    const QString intro = t.area->Text();
    EXPECT_TRUE(intro.contains(content::IconHint()));
    EXPECT_EQ(intro, WithLineBreaks(content::IntroductionBlock(t.tab)));
    // An index of -1 clears the selection and leaves the area empty.
    t.popup->SetListIndex(-1);
    EXPECT_TRUE(t.area->Text().isEmpty());
  }
}

TEST(ContentHandlers, PopupItemsPairWithTheQuestions) {
  Orsolan& w = FreshOrsolan();
  // The number of items on each tab's popup, the introduction included.
  EXPECT_EQ(w.ChallengesPopupMenuA()->ListCount(), 11);
  EXPECT_EQ(w.ChallengesPopupMenuB()->ListCount(), 15);
  EXPECT_EQ(w.ChallengesPopupMenuC()->ListCount(), 11);  // no empty item from the trailing break
  EXPECT_EQ(w.ChallengesPopupMenuD()->ListCount(), 8);
  EXPECT_EQ(w.ChallengesPopupMenuE()->ListCount(), 5);
  EXPECT_EQ(w.ChallengesPopupMenuF()->ListCount(), 7);
  // "Rain Shadow" shows the rain-shadow question.
  w.ChallengesPopupMenuE()->SetListIndex(4);
  EXPECT_EQ(w.ChallengesPopupMenuE()->List(4), QStringLiteral("Rain Shadow"));
  EXPECT_TRUE(w.ChallengeTextAreaE()->Text().contains(QStringLiteral("rain shadow"),
                                                      Qt::CaseInsensitive));
  // A title's question mentions what the title names.
  w.ChallengesPopupMenuC()->SetListIndex(5);
  EXPECT_EQ(w.ChallengesPopupMenuC()->List(5), QStringLiteral("Cloud Base"));
  EXPECT_TRUE(w.ChallengeTextAreaC()->Text().contains(QStringLiteral("clouds form")));
}

// User typing is replaced at the next rebuild, styling and all.
TEST(ContentHandlers, RebuildReplacesWhatTheUserTyped) {
  Orsolan& w = FreshOrsolan();
  // Builds the tab's text once, so that the typed text and bold below replace it.
  w.InfoTextF();
  w.ChallengeTextAreaF()->SetText(QStringLiteral("my notes"));
  w.ChallengeTextAreaF()->SetBold(0, 2, true);
  w.InfoTextF();
  EXPECT_EQ(w.ChallengeTextAreaF()->Text(), Shown(content::InfoText(Tab::Convergence, 0)));
  // The rebuilt document carries no bold weight from the user's styling.
  EXPECT_FALSE(w.ChallengeTextAreaF()->document()->toHtml().contains(QStringLiteral("font-weight:700")));
}

TEST(ContentHandlers, VerticalAtmosphereIntroductionReadsTheVariablePopups) {
  Orsolan& w = FreshOrsolan();
  PopupMenu& v1 = *w.Variable1PopupMenuA();
  PopupMenu& v2 = *w.Variable2PopupMenuA();
  w.InfoTextA();
  const QString created = w.ChallengeTextAreaA()->Text();
  // In a fresh window the introduction ends with the definitions of variables 0 and 1.
  EXPECT_TRUE(created.endsWith(WithLineBreaks(content::VariableDefinition(0) + content::VariableDefinition(1))));

  v1.SetListIndex(3);
  v2.SetListIndex(3);
  w.InfoTextA();
  EXPECT_EQ(w.ChallengeTextAreaA()->Text(), Shown(content::InfoText(Tab::VerticalAtmosphere, 0, 3, 3)));
  // The same variable chosen in both popups is defined only once.
  EXPECT_EQ(w.ChallengeTextAreaA()->Text().count(QStringLiteral("Mixing Ratio:")), 1);

  v2.SetListIndex(6);  // "None"
  w.InfoTextA();
  EXPECT_TRUE(w.ChallengeTextAreaA()->Text().endsWith(WithLineBreaks(content::VariableDefinition(3))));

  // A question stays whatever the variables.
  w.ChallengesPopupMenuA()->SetListIndex(4);
  const QString question = w.ChallengeTextAreaA()->Text();
  v1.SetListIndex(0);
  w.InfoTextA();
  EXPECT_EQ(w.ChallengeTextAreaA()->Text(), question);
}

TEST(ContentHandlers, IconsFillAndShowTheOneBigIdeasWindow) {
  Orsolan& w = FreshOrsolan();
  orsolan::BigIdeasWindow& big = ::BigIdeasWindow();
  big.hide();
  for (const TabControls& t : Tabs(w)) {
    SCOPED_TRACE(static_cast<int>(t.tab));
    // Tries the introduction (0) and the last question on every tab.
    for (Integer k : {Integer{0}, Integer{content::QuestionCount(t.tab)}}) {
      t.popup->SetListIndex(k);
      // The icon handler opens Big Ideas but returns false, leaving the press unclaimed.
      EXPECT_FALSE((w.*t.click)(*t.icon, 10, 10));
      EXPECT_TRUE(big.isVisible());
      EXPECT_EQ(&::BigIdeasWindow(), &big);
      EXPECT_EQ(big.BigIdeasTextArea().Text(), Shown(content::BigIdeasText(t.tab, k)));
    }
  }
  // The Overview icon replaces the whole text.
  EXPECT_FALSE(w.QuandrelCanvas0_MouseDown(*w.QuandrelCanvas0(), 0, 0));
  EXPECT_EQ(big.BigIdeasTextArea().Text(), Shown(content::OverviewBigIdeasText()));

  // Closed, then shown again by the next click with the new text.
  big.BigIdeasClosePushButton().click();
  EXPECT_FALSE(big.isVisible());
  w.ChallengesPopupMenuD()->SetListIndex(2);
  w.QuandrelCanvasD_MouseDown(*w.QuandrelCanvasD(), 0, 0);
  EXPECT_TRUE(big.isVisible());
  // The text for question 2 of the Buoyancy tab begins with "Answer: ".
  EXPECT_TRUE(big.BigIdeasTextArea().Text().startsWith(QStringLiteral("Answer: ")));
  big.close();
  EXPECT_FALSE(big.isVisible());
  w.QuandrelCanvas0_MouseDown(*w.QuandrelCanvas0(), 0, 0);
  EXPECT_TRUE(big.isVisible());
  big.hide();
}

// A real press on an icon reaches its handler, which leaves the press unclaimed.
TEST(ContentHandlers, PressOnTheIconOpensBigIdeas) {
  Orsolan& w = FreshOrsolan();
  ::BigIdeasWindow().hide();
  Canvas& icon = *w.QuandrelCanvasE();
  // A real left-button press sent to the canvas, so the event goes through Qt's event delivery
  // instead of a direct call to the handler.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), icon.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&icon, &press);
  EXPECT_TRUE(::BigIdeasWindow().isVisible());
  EXPECT_EQ(::BigIdeasWindow().BigIdeasTextArea().Text(), Shown(content::BigIdeasText(Tab::Mountains, 0)));
  ::BigIdeasWindow().hide();
}

}  // namespace
}  // namespace orsolan
