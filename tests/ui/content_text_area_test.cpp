// Built texts put into a real text area: one shown character per text character, and
// the style runs landing on exactly the characters they name.
#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>

#include "content/TextAreaStyling.h"
#include "platform/Fonts.h"
#include "support/QtPrinters.h"

namespace orsolan {
namespace {

using content::Tab;

// The format of the character at `pos` (not a line break).
QTextCharFormat FormatAt(const TextArea& area, int pos) {
  QTextCursor c(area.document());
  c.setPosition(pos + 1);
  return c.charFormat();
}

TEST(ContentTextArea, InfoTextIsGreyHelvetica18OnEveryCharacter) {
  TextArea area;
  area.SetText(QStringLiteral("typed by the user"));
  area.SetBold(0, 5, true);
  const content::StyledText t = content::InfoText(Tab::IdealGasLaw, 4);  // holds "20ºC"
  ASSERT_TRUE(t.text.contains(QStringLiteral("º")));
  ApplyStyledText(area, t);

  const QString shown = area.Text();
  ASSERT_EQ(shown.size(), t.text.size());
  EXPECT_EQ(shown, WithLineBreaks(t.text));
  const QString helvetica = MakeFont(QStringLiteral("Helvetica"), 18).family();
  for (int i = 0; i < shown.size(); ++i) {
    const QTextCharFormat f = FormatAt(area, i);
    ASSERT_EQ(f.property(QTextFormat::FontPixelSize).toInt(), 18) << i;
    ASSERT_EQ(f.foreground().color(), QColor(100, 100, 100)) << i;
    ASSERT_TRUE(f.fontFamilies().toStringList().contains(helvetica)) << i;
    ASSERT_NE(f.fontWeight(), QFont::Bold) << i;
  }
}

// The introduction of several paragraphs: every break is one character, so the last
// character of the text is still styled.
TEST(ContentTextArea, LineBreaksKeepPositionsAligned) {
  TextArea area;
  const content::StyledText t = content::InfoText(Tab::VerticalAtmosphere, 0, 0, 1);
  ApplyStyledText(area, t);
  EXPECT_EQ(area.document()->characterCount() - 1, t.text.size());
  EXPECT_EQ(area.document()->blockCount(), t.text.count(kCR) + 1);
  const int last = static_cast<int>(area.Text().lastIndexOf(QLatin1Char('.')));
  EXPECT_EQ(FormatAt(area, last).foreground().color(), QColor(100, 100, 100));
}

TEST(ContentTextArea, BigIdeasHeadingAloneIsBoldAfterAnyEarlierText) {
  TextArea area;
  ApplyStyledText(area, content::BigIdeasText(Tab::Buoyancy, 2));
  // The Overview text replaces it; only "Big Ideas" at 0 stays bold, not the titles.
  const content::StyledText overview = content::OverviewBigIdeasText();
  ApplyStyledText(area, overview);
  const QString shown = area.Text();
  for (int i = 0; i < shown.size(); ++i) {
    if (shown[i] == QLatin1Char('\n')) continue;
    EXPECT_EQ(FormatAt(area, i).fontWeight() == QFont::Bold, i < 9) << i;
    ASSERT_EQ(FormatAt(area, i).property(QTextFormat::FontPixelSize).toInt(), 20) << i;
  }
  // With an answer the heading follows it.
  const content::StyledText withAnswer = content::BigIdeasText(Tab::Mountains, 4);
  ApplyStyledText(area, withAnswer);
  const int at = static_cast<int>(area.Text().indexOf(QStringLiteral("Big Ideas")));
  ASSERT_GT(at, 0);
  for (int i = 0; i < area.Text().size(); ++i) {
    if (area.Text()[i] == QLatin1Char('\n')) continue;
    EXPECT_EQ(FormatAt(area, i).fontWeight() == QFont::Bold, i >= at && i < at + 9) << i;
  }
}

// Whether the styled text's own steps leave character `i` bold.
bool BoldByRuns(const content::StyledText& t, int i) {
  bool bold = false;
  for (const content::StyleRun& r : t.runs)
    if (r.kind == content::StyleRun::Kind::Bold && i >= r.start && i < r.start + r.length) bold = r.bold;
  return bold;
}

// Wherever the user leaves the cursor (or a selection) in a bold heading, the next text
// starts from the area's plain format: only its own steps make anything bold.
TEST(ContentTextArea, NewTextsStartPlainWhereverTheCursorRests) {
  struct Case {
    const char* name;
    content::StyledText first, next;
    bool select;
  };
  const Case cases[] = {
      {"tab's big ideas after the Overview's", content::OverviewBigIdeasText(), content::BigIdeasText(Tab::Mountains, 4),
       false},
      {"Overview's big ideas after a tab's", content::BigIdeasText(Tab::Buoyancy, 0), content::OverviewBigIdeasText(),
       false},
      {"tab's big ideas, heading selected", content::BigIdeasText(Tab::Convergence, 0),
       content::BigIdeasText(Tab::IdealGasLaw, 2), true},
      {"tab text after big ideas", content::OverviewBigIdeasText(), content::InfoText(Tab::CloudBasics, 0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextArea area;
    ApplyStyledText(area, c.first);
    const int heading = static_cast<int>(area.Text().indexOf(QStringLiteral("Big Ideas")));
    ASSERT_GE(heading, 0);
    QTextCursor cursor(area.document());
    cursor.setPosition(heading + (c.select ? 0 : 3));
    if (c.select) cursor.setPosition(heading + 9, QTextCursor::KeepAnchor);
    area.setTextCursor(cursor);
    ASSERT_EQ(area.textCursor().charFormat().fontWeight(), QFont::Bold);

    ApplyStyledText(area, c.next);
    const QString shown = area.Text();
    ASSERT_EQ(shown, WithLineBreaks(c.next.text));
    for (int i = 0; i < shown.size(); ++i) {
      if (shown[i] == QLatin1Char('\n')) continue;
      ASSERT_EQ(FormatAt(area, i).fontWeight() == QFont::Bold, BoldByRuns(c.next, i)) << i;
    }
  }
}

TEST(ContentTextArea, PlainTextStartsPlainToo) {
  TextArea area;
  ApplyStyledText(area, content::OverviewBigIdeasText());
  QTextCursor cursor(area.document());
  cursor.setPosition(4);
  area.setTextCursor(cursor);
  area.SetText(QStringLiteral("words"));
  for (int i = 0; i < 5; ++i) EXPECT_NE(FormatAt(area, i).fontWeight(), QFont::Bold) << i;
}

// A styled text is built once per area and shown again from what was kept, unless the
// user has typed into it since.
TEST(ContentTextArea, EachStyledTextIsBuiltOnceAndKept) {
  TextArea area;
  const content::StyledText a = content::InfoText(Tab::Buoyancy, 0);
  const content::StyledText b = content::InfoText(Tab::Buoyancy, 3);
  ApplyStyledText(area, a);
  const QTextDocument* keptA = area.document();
  ApplyStyledText(area, b);
  EXPECT_NE(area.document(), keptA);
  QTextCursor somewhere(area.document());
  somewhere.setPosition(10);
  area.setTextCursor(somewhere);
  ApplyStyledText(area, a);
  EXPECT_EQ(area.document(), keptA);
  EXPECT_EQ(area.Text(), WithLineBreaks(a.text));
  EXPECT_EQ(area.textCursor().position(), 0);

  // Typing into it: the next showing builds it anew, without the typing.
  QTextCursor typing = area.textCursor();
  typing.insertText(QStringLiteral("typed "));
  ApplyStyledText(area, a);
  EXPECT_EQ(area.Text(), WithLineBreaks(a.text));
  ApplyStyledText(area, b);
  ApplyStyledText(area, a);
  EXPECT_EQ(area.Text(), WithLineBreaks(a.text));
  EXPECT_EQ(FormatAt(area, 0).property(QTextFormat::FontPixelSize).toInt(), 18);
}

}  // namespace
}  // namespace orsolan
