// Spell-checking of what the user types into a text area: which words are judged, the
// dictionary and its language, the underlines, the suggestions, and what stays unchanged.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <functional>

#include "platform/Controls.h"
#include "platform/Spelling.h"
#include "support/QtPrinters.h"
#include "support/SpellingMarks.h"

using namespace orsolan;
using orsolan::testing::MarkedWords;

namespace {

// Returns the text of each span that JudgedWords reports, in order, so the table below can compare
// strings instead of offsets. For example, "The air rises." gives "The", "air" and "rises", with
// the full stop left out.
QStringList Words(const QString& text) {
  QStringList out;
  for (const WordSpan& w : JudgedWords(text)) out.append(text.mid(w.start, w.length));
  return out;
}

// A dictionary of our own, in a folder of its own: `language`.aff and .dic with `words`.
void WriteDictionary(const QString& folder, const QString& language, const QStringList& words) {
  // Both files go into `folder` and are named after `language`. An ASSERT in this void helper
  // returns only from the helper, so the calling test goes on with whatever was written.
  QFile aff(QDir(folder).filePath(language + ".aff"));
  ASSERT_TRUE(aff.open(QIODevice::WriteOnly));
  aff.write("SET UTF-8\nTRY esianrtolcdugmphbyfvkwz'\n");
  QFile dic(QDir(folder).filePath(language + ".dic"));
  ASSERT_TRUE(dic.open(QIODevice::WriteOnly));
  // The .dic starts with the word count and then has one word per line. For {"colour", "favour"}
  // it reads "2\ncolour\nfavour\n".
  dic.write(QString::number(words.size()).toUtf8() + "\n" + words.join('\n').toUtf8() + "\n");
}

// An area with spell-checking on, shown, with the focus, as a user meets it.
struct Typing : ::testing::Test {
  void SetUp() override {
    // Without a dictionary every word passes and nothing is underlined, so stopping here gives a
    // clearer message than the later failures would.
    ASSERT_TRUE(SpellChecker::Shared().Available()) << "the American English dictionary is missing";
    area.resize(400, 200);
    area.SetAutomaticallyCheckSpelling(true);
    area.show();
    area.activateWindow();
    area.setFocus();
    // Key clicks must reach an active window whose focus is on the area, or typing would not land
    // in it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
  }
  void Type(const QString& text) { QTest::keyClicks(&area, text); }

  TextArea area;
};

}  // namespace

TEST(JudgedWords, LettersMakeWordsDigitsAndSingleLettersDoNot) {
  const struct {
    const char* text;
    QStringList words;
  } cases[] = {
      {"The air rises.", {"The", "air", "rises"}},
      {"Earth's air-mass isn't", {"Earth's", "air", "mass", "isn't"}},
      {"CO2 at 15.0ºC, 10km, H2O, ºC", {"at", "ºC"}},
      {"a I x y", {}},
      {"'quoted' words' end", {"quoted", "words", "end"}},
      {"Wörter über Straße", {"Wörter", "über", "Straße"}},
      {"", {}},
  };
  // The text is passed as UTF-8 so that "º", "ö" and "ß" reach JudgedWords as single characters.
  for (const auto& c : cases) EXPECT_EQ(Words(QString::fromUtf8(c.text)), c.words) << c.text;
  // The word touching a position, an apostrophe just typed included.
  EXPECT_EQ(WordAround(u"an isn' x", 7), (WordSpan{3, 4}));
  // Position 5 lies inside "isn't", so the whole word comes back: it starts at 3 and is 5 long.
  EXPECT_EQ(WordAround(u"an isn't x", 5), (WordSpan{3, 5}));
  // Position 3 sits between the two spaces, so no word touches it and the span is empty, at 3.
  EXPECT_EQ(WordAround(u"an  x", 3), (WordSpan{3, 0}));
}

TEST(SpellChecker, AmericanDictionaryWithTheProgramsWordsBeside) {
  // The checker is asked for German, but the test expects American English to be used instead.
  SpellChecker checker(SpellChecker::SystemFolders(), "de_DE");
  ASSERT_TRUE(checker.Available());
  EXPECT_EQ(checker.Language(), "en_US");
  for (const char* right : {"temperature", "Temperature", "condensation", "isn't", "Earth's"})
    EXPECT_TRUE(checker.IsCorrect(QString::fromUtf8(right))) << right;
  for (const char* wrong : {"temprature", "Quandrel", "hPa", "Dunmarrow"})
    EXPECT_FALSE(checker.IsCorrect(QString::fromUtf8(wrong))) << wrong;
  EXPECT_TRUE(checker.Suggestions(u"temprature", 5).contains("temperature"));
  EXPECT_LE(checker.Suggestions(u"teh", 3).size(), 3);

  // Words are taken from running text. After this, "QUANDREL" and "HPA" pass, and so do "Gloopy"
  // and "GLOOPY", while "quandrel", "hpa" and "gLoopy" are still rejected.
  checker.AddKnownWords(u"Ask Quandrel: pressure in hPa at Dunmarrow, gloopy air.");
  for (const char* right : {"Quandrel", "QUANDREL", "hPa", "HPA", "Dunmarrow", "gloopy", "Gloopy", "GLOOPY"})
    EXPECT_TRUE(checker.IsCorrect(QString::fromUtf8(right))) << right;
  // A name keeps its capital; a word's own form is not loosened beyond that.
  for (const char* wrong : {"quandrel", "hpa", "gLoopy"}) EXPECT_FALSE(checker.IsCorrect(QString::fromUtf8(wrong))) << wrong;
}

TEST(SpellChecker, TheLocalesEnglishWhereItsDictionaryIsInstalled) {
  QTemporaryDir dir;
  WriteDictionary(dir.path(), "en_GB", {"colour", "favour"});
  // The temporary folder comes first, followed by the first system folder, where the American
  // dictionary is expected to be.
  const QStringList folders{dir.path(), SpellChecker::SystemFolders().value(0)};
  // The locale's ".UTF-8" suffix is not part of the language name that results, which is "en_GB".
  SpellChecker british(folders, "en_GB.UTF-8");
  EXPECT_EQ(british.Language(), "en_GB");
  EXPECT_TRUE(british.IsCorrect(u"colour"));
  // With no en_AU dictionary in any folder, American English is used. Its rejection of "colour"
  // shows it is not the British list from the temporary folder.
  SpellChecker australian(folders + SpellChecker::SystemFolders(), "en_AU");  // none installed
  EXPECT_EQ(australian.Language(), "en_US");
  EXPECT_FALSE(australian.IsCorrect(u"colour"));
  SpellChecker french(folders + SpellChecker::SystemFolders(), "fr_FR");
  EXPECT_EQ(french.Language(), "en_US");
}

TEST(SpellChecker, WithoutADictionaryEveryWordPasses) {
  QTemporaryDir empty;
  // The folder is empty, so no dictionary is found. Availability, language, judgement and
  // suggestions then all take their empty forms.
  SpellChecker none({empty.path()}, "en_US");
  EXPECT_FALSE(none.Available());
  EXPECT_EQ(none.Language(), "");
  EXPECT_TRUE(none.IsCorrect(u"teh"));
  EXPECT_TRUE(none.Suggestions(u"teh", 5).isEmpty());

  TextArea area;
  // The area is given this checker in place of the shared one. That is why the misspellings typed
  // next stay unmarked.
  area.SetSpellChecker(none);
  area.SetAutomaticallyCheckSpelling(true);
  area.show();
  QTest::keyClicks(&area, "teh qick fox ");
  EXPECT_EQ(area.Text(), "teh qick fox ");
  EXPECT_TRUE(MarkedWords(area).isEmpty());
}

TEST_F(Typing, AFinishedWordThatTheDictionaryLacksIsUnderlined) {
  // "2nd" holds a digit and is never judged. "parcl" is still being typed, so it waits.
  Type("Teh air rises and the 2nd parcl");
  // The word still being typed waits; the others are judged as they end.
  EXPECT_EQ(MarkedWords(area), QStringList{"Teh"});
  Type(" ");
  EXPECT_EQ(MarkedWords(area), (QStringList{"Teh", "parcl"}));
  // Mending a word takes its underline away.
  QTest::keyClick(&area, Qt::Key_Backspace);
  QTest::keyClick(&area, Qt::Key_Backspace);
  Type("el.");
  EXPECT_EQ(MarkedWords(area), QStringList{"Teh"});
  EXPECT_EQ(area.Text(), "Teh air rises and the 2nd parcel.");
}

TEST_F(Typing, AWordIsFinishedByTheCursorOrTheFocusLeavingIt) {
  const struct {
    const char* how;
    std::function<void(TextArea&)> leave;
  } ways[] = {
      {"Home", [](TextArea& a) { QTest::keyClick(&a, Qt::Key_Home); }},
      {"Left past its start", [](TextArea& a) { for (int i = 0; i < 5; ++i) QTest::keyClick(&a, Qt::Key_Left); }},
      {"a click", [](TextArea& a) { QTest::mouseClick(a.viewport(), Qt::LeftButton, {}, QPoint(2, 2)); }},
      {"Enter", [](TextArea& a) { QTest::keyClick(&a, Qt::Key_Return); }},
      {"the focus", [](TextArea& a) { a.clearFocus(); }},
  };
  for (const auto& way : ways) {
    // Text set by the program is never judged, so "Air" can never be marked. Only the typed "qick"
    // can be.
    area.SetText("Air ");
    area.setFocus();
    area.moveCursor(QTextCursor::End);
    Type("qick");
    EXPECT_TRUE(MarkedWords(area).isEmpty()) << way.how;
    // Stepping left inside "qick" and then pressing End keeps the cursor in the word. The word
    // stays unfinished and unjudged.
    QTest::keyClick(&area, Qt::Key_Left);  // moving within the word keeps it waiting
    QTest::keyClick(&area, Qt::Key_End);
    EXPECT_TRUE(MarkedWords(area).isEmpty()) << way.how;
    way.leave(area);
    EXPECT_EQ(MarkedWords(area), QStringList{"qick"}) << way.how;
  }
}

TEST_F(Typing, OnlyTheUsersTextIsJudged) {
  // The program's own text, misspelled or unknown, is never underlined; a word the user
  // types into it or beside it is.
  area.SetText("Teh Quandrel parcle rises.");
  // The program's own text is not judged, even though "Teh", "Quandrel" and "parcle" would fail
  // the dictionary.
  EXPECT_TRUE(MarkedWords(area).isEmpty());
  QTextCursor c = area.textCursor();
  // Position 4 is just after "Teh ". "wurd " goes in before "Quandrel", and its space finishes it.
  c.setPosition(4);
  area.setTextCursor(c);
  Type("wurd ");
  EXPECT_EQ(area.Text(), "Teh wurd Quandrel parcle rises.");
  EXPECT_EQ(MarkedWords(area), QStringList{"wurd"});
  // Typing inside a program word makes it the user's.
  c.setPosition(area.Text().indexOf("parcle") + 5);
  area.setTextCursor(c);
  Type("x");
  // End moves the cursor out of the word and finishes it, as in the test above.
  QTest::keyClick(&area, Qt::Key_End);
  EXPECT_EQ(MarkedWords(area), (QStringList{"wurd", "parclxe"}));

  // Styled text the program shows is its own too.
  area.ShowStyledText("key", [](TextArea::Draft& d) {
    d.SetText("Teh parcle");
    d.SetBold(0, 3, true);
  });
  // Pending events are run first, so an underline added by queued work would show up in the check.
  QCoreApplication::processEvents();
  EXPECT_TRUE(MarkedWords(area).isEmpty());
}

TEST_F(Typing, WhatAnInputMethodCommitsIsTyped) {
  for (const char* commit : {"Teh", " air"}) {
    QInputMethodEvent event;
    event.setCommitString(QString::fromUtf8(commit));
    // Each commit goes in as typed text. The leading space of " air" finishes "Teh", while "air"
    // is spelled right.
    QApplication::sendEvent(&area, &event);
  }
  EXPECT_EQ(area.Text(), "Teh air");
  EXPECT_EQ(MarkedWords(area), QStringList{"Teh"});
}

TEST_F(Typing, PastedAndDroppedWordsAreJudgedAtOnce) {
  auto* data = new QMimeData;
  data->setText("qick brwn fox");
  // The clipboard takes ownership of `data`, so the test does not delete it.
  QApplication::clipboard()->setMimeData(data);
  area.paste();
  EXPECT_EQ(MarkedWords(area), (QStringList{"qick", "brwn"}));
  QApplication::clipboard()->setText("jumpd");
  // "jumpd" is pasted right after "fox" with no space, so the two join into "foxjumpd". It is
  // judged at once, though the cursor sits at its end.
  area.paste();
  EXPECT_EQ(area.Text(), "qick brwn foxjumpd");
  EXPECT_EQ(MarkedWords(area), (QStringList{"qick", "brwn", "foxjumpd"}));
  QApplication::clipboard()->clear();

  // Dropped below the text: it goes in at the end.
  QMimeData dropped;
  dropped.setText(" ovr");
  // This point is 5 pixels in from the viewport's bottom-left corner, below the single line of
  // text.
  const QPoint at = area.viewport()->rect().bottomLeft() + QPoint(5, -5);
  // Enter, move and drop are sent in the order a real drag delivers them.
  QDragEnterEvent enter(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(area.viewport(), &enter);
  QDragMoveEvent move(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(area.viewport(), &move);
  QDropEvent drop(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(area.viewport(), &drop);
  EXPECT_EQ(area.Text(), "qick brwn foxjumpd ovr");
  EXPECT_EQ(MarkedWords(area), (QStringList{"qick", "brwn", "foxjumpd", "ovr"}));
}

TEST_F(Typing, ARightClickOffersSuggestionsThatReplaceTheWordInOneStep) {
  Type("The temprature falls ");
  ASSERT_EQ(MarkedWords(area), QStringList{"temprature"});

  const QRect word = area.cursorRect([&] {
    QTextCursor c(area.document());
    // Position 6 falls inside "temprature", which starts at 4 after "The ". Its cursor rectangle
    // locates the word on screen.
    c.setPosition(6);
    return c;
  }());
  QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, word.center(), area.viewport()->mapToGlobal(word.center()));
  QApplication::sendEvent(area.viewport(), &menuEvent);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  const QList<QAction*> actions = menu->actions();
  int suggestions = 0;
  while (suggestions < actions.size() && !actions[suggestions]->isSeparator()) ++suggestions;
  // Suggestions are the actions before the first separator. There must be at least one, and at
  // most five.
  ASSERT_GE(suggestions, 1);
  EXPECT_LE(suggestions, 5);
  EXPECT_EQ(actions[0]->text(), "temperature");
  // The usual menu follows, whole.
  QMenu* usual = area.createStandardContextMenu();
  // After the separator, the standard menu's actions must follow in full and in the same order.
  ASSERT_EQ(actions.size() - suggestions - 1, usual->actions().size());
  for (int i = 0; i < usual->actions().size(); ++i)
    EXPECT_EQ(actions[suggestions + 1 + i]->text(), usual->actions()[i]->text());
  delete usual;

  actions[0]->trigger();
  menu->close();
  EXPECT_EQ(area.Text(), "The temperature falls ");
  EXPECT_TRUE(MarkedWords(area).isEmpty());
  // A single undo brings back the whole misspelled word, so the replacement took one step.
  area.undo();
  EXPECT_EQ(area.Text(), "The temprature falls ");
  area.redo();
  EXPECT_EQ(area.Text(), "The temperature falls ");

  // No suggestions on a word that is spelled right: the usual menu alone.
  QContextMenuEvent onRight(QContextMenuEvent::Mouse, QPoint(2, word.center().y()),
                            area.viewport()->mapToGlobal(QPoint(2, word.center().y())));
  // x = 2 on the same line hits "The", which is spelled right, so the menu should offer no
  // suggestion.
  QApplication::sendEvent(area.viewport(), &onRight);
  menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->actions().value(0)->text() == "temperature");
  menu->close();
}

TEST_F(Typing, UnderlinesChangeNeitherTextStylesCopyNorUndo) {
  // Checking is never turned on for `plain`. It serves as the same edits made without underlines.
  TextArea plain;
  plain.show();
  for (TextArea* a : {&area, &plain}) {
    a->SetText("Program text. ");
    // The first 7 characters, "Program", are bolded so that styles exist for the HTML comparison.
    a->SetBold(0, 7, true);
    a->setFocus();
    a->moveCursor(QTextCursor::End);
    QTest::keyClicks(a, "Teh qick fox ");
  }
  ASSERT_EQ(MarkedWords(area).size(), 2);
  EXPECT_EQ(area.Text(), plain.Text());
  // Matching HTML shows that the underlines are not stored as formatting in the document.
  EXPECT_EQ(area.toHtml(), plain.toHtml());
  EXPECT_EQ(area.document()->availableUndoSteps(), plain.document()->availableUndoSteps());
  QStringList copied;
  for (TextArea* a : {&area, &plain}) {
    a->selectAll();
    a->copy();
    // Text and then HTML are appended for each area, so entries 0 and 1 belong to `area` and
    // entries 2 and 3 to `plain`.
    copied << QApplication::clipboard()->mimeData()->text() << QApplication::clipboard()->mimeData()->html();
  }
  EXPECT_EQ(copied[0], copied[2]);
  EXPECT_EQ(copied[1], copied[3]);
  QApplication::clipboard()->clear();
  // Turning checking off takes every underline away.
  area.SetAutomaticallyCheckSpelling(false);
  // Turning checking off must also remove the marks already made on "Teh" and "qick".
  EXPECT_TRUE(MarkedWords(area).isEmpty());
}

// Underlines are drawn over a kept styled text, not written into it: showing it again
// shows the same kept text, not one built anew.
TEST(SpellChecking, UnderliningIsNoEditOfAKeptText) {
  TextArea area;
  area.SetAutomaticallyCheckSpelling(true);
  area.show();
  int builds = 0;
  const auto show = [&](const QString& key) {
    area.ShowStyledText(key, [&](TextArea::Draft& d) {
      // This counts each time the draft callback runs, meaning each time the text for a key is
      // built rather than reused.
      ++builds;
      d.SetText("Teh text " + key);
    });
    QCoreApplication::processEvents();
  };
  // Keys "a" and "b" are each shown twice. Two builds mean the second showing reused the kept
  // text, even after checking ran over it.
  for (const char* key : {"a", "b", "a", "b"}) show(key);
  EXPECT_EQ(builds, 2);
}
