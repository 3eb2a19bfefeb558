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

}  // namespace
}  // namespace orsolan
