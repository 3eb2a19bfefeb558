// The seven text areas as a user meets them in the running program: each one checks the
// spelling of what is typed into it, knows the words of the program's own texts, hides
// its selection without the focus and shows a focus ring.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <vector>

#include "app/Orsolan.h"
#include "content/BigIdeasWindow.h"
#include "content/TeachingContent.h"
#include "controls/ControlTable.h"
#include "platform/Spelling.h"
#include "support/FreshWindow.h"
#include "support/QtPrinters.h"
#include "support/SpellingMarks.h"

namespace orsolan {
namespace {

using testing::FreshOrsolan;
using testing::MarkedWords;

struct Place {
  const char* name;
  std::function<TextArea*(Orsolan&)> area;
  std::function<void(Orsolan&)> bringUp;  // shows the area's page or window, active
};

std::vector<Place> Places() {
  const auto page = [](Integer tab) {
    return [tab](Orsolan& w) {
      w.NavigationTabPanel()->SetValue(tab);
      w.show();
      w.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    };
  };
  return {
      {"Vertical Atmosphere", [](Orsolan& w) { return w.ChallengeTextAreaA(); }, page(1)},
      {"Ideal Gas Law", [](Orsolan& w) { return w.ChallengeTextAreaB(); }, page(2)},
      {"Cloud Basics", [](Orsolan& w) { return w.ChallengeTextAreaC(); }, page(3)},
      {"Buoyancy", [](Orsolan& w) { return w.ChallengeTextAreaD(); }, page(4)},
      {"Mountains", [](Orsolan& w) { return w.ChallengeTextAreaE(); }, page(5)},
      {"Convergence", [](Orsolan& w) { return w.ChallengeTextAreaF(); }, page(6)},
      {"Big Ideas", [](Orsolan&) { return &::BigIdeasWindow().BigIdeasTextArea(); },
       [](Orsolan& w) {
         w.QuandrelCanvas0_MouseDown(*w.QuandrelCanvas0(), 0, 0);
         ::BigIdeasWindow().activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(&::BigIdeasWindow()));
       }},
  };
}

TEST(TextAreas, EachChecksWhatTheUserTypesAgainstTheDictionaryAndTheProgramsWords) {
  ASSERT_TRUE(SpellChecker::Shared().Available()) << "the American English dictionary is missing";
  Orsolan& w = FreshOrsolan();
  for (const Place& place : Places()) {
    place.bringUp(w);
    TextArea& area = *place.area(w);
    EXPECT_TRUE(area.AutomaticallyCheckSpelling()) << place.name;
    EXPECT_TRUE(area.HideSelection()) << place.name;
    EXPECT_TRUE(area.UseFocusRing()) << place.name;

    area.setFocus();
    ASSERT_TRUE(area.hasFocus()) << place.name;
    EXPECT_TRUE(area.ShowsFocus()) << place.name;
    ASSERT_FALSE(area.Text().isEmpty()) << place.name;
    EXPECT_TRUE(MarkedWords(area).isEmpty()) << place.name << ": the program's own text";
    area.moveCursor(QTextCursor::End);
    QTest::keyClicks(&area, " Teh Quandrel said LCL and Td in hPa near Dunmarrow, parcle rises ");
    EXPECT_EQ(MarkedWords(area), (QStringList{"Teh", "parcle"})) << place.name;
  }
  ::BigIdeasWindow().hide();
}

// Every word of the teaching texts and of the controls' captions and items counts as
// spelled right, though many (the names, the units) are in no dictionary.
TEST(TextAreas, EveryWordOfTheProgramsTextsIsSpelledRight) {
  FreshOrsolan();
  SpellChecker& checker = SpellChecker::Shared();
  ASSERT_TRUE(checker.Available());
  QStringList texts = content::AllTexts();
  for (const ControlDesign& d : ControlDesigns()) texts.append(QString::fromUtf8(d.text));
  int words = 0;
  for (const QString& text : texts) {
    for (const WordSpan& word : JudgedWords(text)) {
      ++words;
      EXPECT_TRUE(checker.IsCorrect(QStringView(text).mid(word.start, word.length)))
          << text.mid(word.start, word.length).toStdString();
    }
  }
  EXPECT_GT(words, 5000);
}

}  // namespace
}  // namespace orsolan
